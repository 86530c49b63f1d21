#pragma once

#include "SettingsStore.h"

#include <QString>

// The per-user settings object: one key of the store, sections as groups, text values. On Linux the
// key "Software\\Tallimar" is the file $XDG_CONFIG_HOME/Tallimar.conf, written through a lock file
// and an atomic rename, every write made durable before the call returns.
class TRegIniFile : public TCustomIniFile
{
public:
    explicit TRegIniFile(const std::string &key);

    std::string ReadString(const std::string &section, const std::string &ident,
                           const std::string &defaultValue) override;
    void WriteString(const std::string &section, const std::string &ident,
                     const std::string &value) override;

private:
    QString application_;
};

// Opens the settings object on a key, for the store's load and save.
std::unique_ptr<TCustomIniFile> OpenRegIniFile(const std::string &key);
