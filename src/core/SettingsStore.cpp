#include "core/SettingsStore.h"

#include "core/Errors.h"
#include "core/NumberText.h"

void LoadSettings(const SettingsOpener &open, char decimalSeparator,
                  const std::function<void(const std::string &)> &setCaption, TDateTime &target,
                  const std::string &defaultTitle)
{
    std::string dateText;
    {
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
        if (other && text.find(other) != std::string::npos) {
            try {
                return StrToFloat(text, other);
            } catch (const EConvertError &) {
            }
        }
        throw;
    }
}

void SaveSettings(const SettingsOpener &open, char decimalSeparator, TDateTime target,
                  const std::string &title, const std::optional<std::string> &zone)
{
    const std::unique_ptr<TCustomIniFile> ini = open(SettingsKey);
    ini->WriteString(SettingsSection, "date", FloatToStr(target, decimalSeparator));
    ini->WriteString(SettingsSection, "title", title);
    if (zone)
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
    ini->WriteString(SettingsSection, "zone", zone);
    ini->UpdateFile();
}
