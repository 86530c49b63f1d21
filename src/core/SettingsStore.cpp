/*
 * Keeps one countdown's title, date, zone and choices as text in a single section under one
 * settings key. Loading and saving functions open the store themselves through the given opener
 * and release it on return, so nothing is held between calls. A save gathers its values with
 * WriteString and ends in one UpdateFile, the step that keeps them. The date is number text, so
 * reading and writing it both depend on the decimal separator.
 */
#include "core/SettingsStore.h"

#include "core/Errors.h"
#include "core/NumberText.h"
#include "core/Reminders.h"

namespace {

// Back to local time where the file keeps no zone writes no empty "zone=" line.
bool ZoneToWrite(TCustomIniFile &ini, const std::string &zone)
{
    // An empty zone is still written over a stored one: with "UTC+09:00" in the file, that write
    // is what brings back local time.
    return !zone.empty() || !ini.ReadString(SettingsSection, "zone", "").empty();
}

} // namespace

void LoadSettings(const SettingsOpener &open, char decimalSeparator,
                  const std::function<void(const std::string &)> &setCaption, TDateTime &target,
                  const std::string &defaultTitle)
{
    std::string dateText;
    {
        // The inner block closes the store before the conversion, which may throw; the date's text
        // has been copied out by then.
        const std::unique_ptr<TCustomIniFile> ini = open(SettingsKey);
        dateText = ini->ReadString(SettingsSection, "date", "0");
        const std::string title = ini->ReadString(SettingsSection, "title", defaultTitle);
        setCaption(title);
    }
    target = ReadStoredDate(dateText, decimalSeparator);
}

double ReadStoredDate(const std::string &text, char decimalSeparator)
{
    try {
        return StrToFloat(text, decimalSeparator);
    } catch (const EConvertError &) {
        // Written under a locale with the other separator (the person switched the desktop's
        // language): the writer never writes grouping, so a text with the other one is that number.
        const char other = decimalSeparator == '.' ? ',' : decimalSeparator == ',' ? '.' : 0;
        // With '.' as the separator, "45000,5" fails the first reading, holds a ',' and reads as
        // 45000.5. For a separator that is neither, other is 0 and no second reading is tried.
        if (other && text.find(other) != std::string::npos) {
            try {
                return StrToFloat(text, other);
            } catch (const EConvertError &) {
            }
        }
        // The inner handler has ended, so this rethrows the first error, the one for the caller's
        // own separator.
        throw;
    }
}

void SaveSettings(const SettingsOpener &open, char decimalSeparator, TDateTime target,
                  const std::string &title, const std::optional<std::string> &zone)
{
    const std::unique_ptr<TCustomIniFile> ini = open(SettingsKey);
    ini->WriteString(SettingsSection, "date", FloatToStr(target, decimalSeparator));
    ini->WriteString(SettingsSection, "title", title);
    // No zone given leaves the stored one alone; an empty string given means local time.
    if (zone && ZoneToWrite(*ini, *zone))
        ini->WriteString(SettingsSection, "zone", *zone);
    ini->UpdateFile();
}

std::string LoadZone(const SettingsOpener &open)
{
    return open(SettingsKey)->ReadString(SettingsSection, "zone", "");
}

void SaveZone(const SettingsOpener &open, const std::string &zone)
{
    const std::unique_ptr<TCustomIniFile> ini = open(SettingsKey);
    if (!ZoneToWrite(*ini, zone))
        return;
    ini->WriteString(SettingsSection, "zone", zone);
    ini->UpdateFile();
}

CountdownChoices LoadChoices(const SettingsOpener &open)
{
    const std::unique_ptr<TCustomIniFile> ini = open(SettingsKey);
    CountdownChoices choices;
    // The default word covers an absent value, value_or a word ReadRepeat does not know.
    choices.repeat =
        ReadRepeat(ini->ReadString(SettingsSection, "repeat", "never")).value_or(Repeat::Never);
    choices.reminders = ReadReminders(ini->ReadString(SettingsSection, "remind", "none"))
                            .value_or(choices.reminders);
    // The two tests lean opposite ways so that an unknown word gives the default in both: count up
    // off, sound on.
    choices.countUp = ini->ReadString(SettingsSection, "countup", "off") == "on";
    choices.sound = ini->ReadString(SettingsSection, "sound", "on") != "off";
    return choices;
}

void SaveChoices(const SettingsOpener &open, const ChoiceChanges &changes)
{
    const std::unique_ptr<TCustomIniFile> ini = open(SettingsKey);
    // The tests ask whether a choice was given, not what it is: a countUp holding false is written
    // as "off".
    if (changes.repeat)
        ini->WriteString(SettingsSection, "repeat", std::string(RepeatWord(*changes.repeat)));
    if (changes.reminders)
        ini->WriteString(SettingsSection, "remind", RemindersText(*changes.reminders));
    if (changes.countUp)
        ini->WriteString(SettingsSection, "countup", *changes.countUp ? "on" : "off");
    if (changes.sound)
        ini->WriteString(SettingsSection, "sound", *changes.sound ? "on" : "off");
    ini->UpdateFile();
}
