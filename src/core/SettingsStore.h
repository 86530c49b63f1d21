#pragma once

#include "core/DateTime.h"
#include "core/Repeat.h"

#include <cstdint>
#include <vector>

#include <functional>
#include <memory>
#include <optional>
#include <string>

// A per-user store of text values in sections, opened on one settings key.
class TCustomIniFile
{
public:
    virtual ~TCustomIniFile() = default;
    // The value's text; the default when the section or the value is absent. Throws
    // ERegistryException for a value that is present but cannot be read or is not text.
    virtual std::string ReadString(const std::string &section, const std::string &ident,
                                   const std::string &defaultValue) = 0;
    // Sets the value, replacing any earlier one, to be kept by UpdateFile. Throws
    // ERegistryException ("Failed to create key %s" when the section cannot be made).
    virtual void WriteString(const std::string &section, const std::string &ident,
                             const std::string &value) = 0;
    // Keeps every value written since the store was opened, all of them or none, durably. Throws
    // ERegistryException "Failed to set data for '%s'" naming the first value not kept.
    virtual void UpdateFile() = 0;
};

// Opens the store on a settings key such as "Software\\Tallimar". Opening writes nothing.
using SettingsOpener = std::function<std::unique_ptr<TCustomIniFile>(const std::string &key)>;

inline constexpr const char *SettingsKey = "Software\\Tallimar";
inline constexpr const char *SettingsSection = "data";

// The stored date's number text with the user's decimal separator; a text that does not read with
// it but reads with the other one ("." or ",") is taken too: one written under another locale.
// Anything else fails as StrToFloat does.
double ReadStoredDate(const std::string &text, char decimalSeparator);

// Reads the stored title into the caption, releases the store, then converts the stored date into
// target. A failure ends the load where it happens: the caption is set before the date is
// converted, and target is written only when the conversion succeeds. With no stored title the
// caption is defaultTitle ("Tallimar"; a named countdown's name).
void LoadSettings(const SettingsOpener &open, char decimalSeparator,
                  const std::function<void(const std::string &)> &setCaption, TDateTime &target,
                  const std::string &defaultTitle = "Tallimar");

// The zone the countdown keeps its moment in (the "zone" value): an IANA name, "UTC+09:00", or
// empty (absent) for local time. ReadString's failures pass through.
std::string LoadZone(const SettingsOpener &open);
// Keeps the zone alone; no other value is written. Local time ("") where the file keeps no zone
// writes nothing at all (SaveSettings likewise).
void SaveZone(const SettingsOpener &open, const std::string &zone);

// How the countdown goes on (the "repeat", "remind", "countup" and "sound" values): a file without
// them, or with a value this program cannot read (a later version's), goes on as one that never
// repeats, reminds of nothing, counts on below zero and sounds its moment. ReadString's failures
// pass through.
struct CountdownChoices
{
    Repeat repeat = Repeat::Never;
    std::vector<std::int32_t> reminders; // minutes before the moment, longest first
    bool countUp = false;
    bool sound = true; // "Sound at the moment"
    bool operator==(const CountdownChoices &) const = default;
};
CountdownChoices LoadChoices(const SettingsOpener &open);

// The choices to keep; those left empty stay as they are.
struct ChoiceChanges
{
    std::optional<Repeat> repeat = std::nullopt;
    std::optional<std::vector<std::int32_t>> reminders = std::nullopt;
    std::optional<bool> countUp = std::nullopt, sound = std::nullopt;
    bool Any() const { return repeat || reminders || countUp || sound; }
};
// Keeps the choices given, in one step; those not given, and every other value, stay as they are.
void SaveChoices(const SettingsOpener &open, const ChoiceChanges &changes);

// Writes the target's number text, then the title (and the zone, when one is given), and keeps
// them in one step: after a failure the store holds the earlier values whole.
void SaveSettings(const SettingsOpener &open, char decimalSeparator, TDateTime target,
                  const std::string &title, const std::optional<std::string> &zone = std::nullopt);
