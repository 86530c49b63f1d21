#pragma once

#include "DateTime.h"

#include <functional>
#include <memory>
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
    // Sets the value, durably, replacing any earlier one. Throws ERegistryException.
    virtual void WriteString(const std::string &section, const std::string &ident,
                             const std::string &value) = 0;
};

// Opens the store on a settings key such as "Software\\Tallimar", creating the key when absent.
using SettingsOpener = std::function<std::unique_ptr<TCustomIniFile>(const std::string &key)>;

inline constexpr const char *SettingsKey = "Software\\Tallimar";
inline constexpr const char *SettingsSection = "data";

// Reads the stored title into the caption, releases the store, then converts the stored date into
// target. A failure ends the load where it happens: the caption is set before the date is
// converted, and target is written only when the conversion succeeds.
void LoadSettings(const SettingsOpener &open, char decimalSeparator,
                  const std::function<void(const std::string &)> &setCaption, TDateTime &target);

// Writes the target's number text, then the title. What was written before a failure stays.
void SaveSettings(const SettingsOpener &open, char decimalSeparator, TDateTime target,
                  const std::string &title);
