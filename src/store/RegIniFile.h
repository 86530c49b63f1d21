#pragma once

#include "core/SettingsStore.h"

#include <QList>
#include <QMap>
#include <QString>
#include <QVariant>

#include <optional>

// What a store file holds for the reads of a settings object, read once.
struct StoreFileContents
{
    enum State { Absent, Unreadable, RefusedLink, TooLarge, Read } state = Absent;
    QMap<QString, QVariant> values; // "section/key" (a bare key for [General]) to value
};

// The per-user settings object: one key of the store, sections as groups, text values. On Linux the
// key "Software\\Tallimar" is the file Tallimar.conf in the user's configuration folder
// (StorePath.h), in the INI format of QSettings, which reads it. It is read only when it is a
// regular file of at most 1 MiB. A save changes only the lines of the values it writes, every other
// byte of the file stays (CheckedEdit.h), and it replaces the whole file in one step
// (FileReplace.h): the file always holds one save's values whole, and a failed save leaves it byte
// for byte as it was.
class TRegIniFile : public TCustomIniFile
{
public:
    // The key's file in the configuration folder: "Software\\Tallimar" is Tallimar.conf.
    explicit TRegIniFile(const std::string &key);
    // The same store on another file (a named countdown's, CountdownOpener), keeping a whole name
    // in the file with every save where the file's name is cut.
    TRegIniFile(const std::string &key, const QString &fileName,
                std::optional<std::string> keptName = std::nullopt);

    std::string ReadString(const std::string &section, const std::string &ident,
                           const std::string &defaultValue) override;
    void WriteString(const std::string &section, const std::string &ident,
                     const std::string &value) override;
    void UpdateFile() override;

    const QString &FileName() const { return fileName_; }

private:
    struct Pending
    {
        QString section, ident, value;
    };
    using Contents = StoreFileContents;
    const Contents &Stored();

    QString fileName_;
    // A countdown whose file name is cut keeps its whole name in the file, with every save.
    std::optional<std::string> keptName_;
    std::optional<Contents> contents_;
    QList<Pending> pending_;
};

// Opens the settings object on a key, for the store's load and save.
std::unique_ptr<TCustomIniFile> OpenRegIniFile(const std::string &key);

// Where the windows open the store: the settings file, unless a test has put another store in its
// place (an empty opener puts the file back).
const SettingsOpener &StoreOpener();
void SetStoreOpener(SettingsOpener opener);
