#include "core/SettingsStore.h"

#include "core/NumberText.h"

void LoadSettings(const SettingsOpener &open, char decimalSeparator,
                  const std::function<void(const std::string &)> &setCaption, TDateTime &target)
{
    std::string dateText;
    {
        const std::unique_ptr<TCustomIniFile> ini = open(SettingsKey);
        dateText = ini->ReadString(SettingsSection, "date", "0");
        const std::string title = ini->ReadString(SettingsSection, "title", "Tallimar");
        setCaption(title);
    }
    target = StrToFloat(dateText, decimalSeparator);
}

void SaveSettings(const SettingsOpener &open, char decimalSeparator, TDateTime target,
                  const std::string &title)
{
    const std::unique_ptr<TCustomIniFile> ini = open(SettingsKey);
    ini->WriteString(SettingsSection, "date", FloatToStr(target, decimalSeparator));
    ini->WriteString(SettingsSection, "title", title);
    ini->UpdateFile();
}
