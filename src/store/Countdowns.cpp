/*
 * Maps each countdown name to its settings file and back. CountdownOpener and CountdownFile go
 * from name to path through CountdownStem; NamedCountdowns lists the folder and reverses it,
 * through NameOfStem or, for a cut stem, through the name stored inside the file.
 */
#include "store/Countdowns.h"

#include "core/CountdownNames.h"
#include "store/RegIniFile.h"
#include "store/StorePath.h"
#include "store/SystemCalls.h"
#include "store/WholeFile.h"

#include <QFile>

#include <algorithm>
#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>

namespace {

const QString Suffix = QStringLiteral(".conf");

} // namespace

// The name is moved into the returned function, which can therefore be called after this one has
// returned.
SettingsOpener CountdownOpener(std::optional<std::string> name)
{
    return [name = std::move(name)](const std::string &key) -> std::unique_ptr<TCustomIniFile> {
        if (key != SettingsKey)
            return OpenRegIniFile(key);
        // A countdown whose file name is cut keeps its whole name in the file.
        std::optional<std::string> kept;
        if (name && IsCutStem(CountdownStem(*name)))
            kept = name;
        return std::make_unique<TRegIniFile>(key, CountdownFile(name), kept);
    };
}

QString CountdownFolder()
{
    return ConfigFolder() + QStringLiteral("/Tallimar");
}

QString CountdownFile(const std::optional<std::string> &name)
{
    if (!name)
        return StoreFileName(QStringLiteral("Tallimar"));
    return CountdownFolder() + QLatin1Char('/') +
           QFile::decodeName(QByteArray::fromStdString(CountdownStem(*name))) + Suffix;
}

std::vector<KeptCountdown> NamedCountdowns()
{
    std::vector<KeptCountdown> found;
    const SystemCalls &calls = StoreCalls();
    // The folder is reached as a save reaches it, every link on the way judged.
    const std::optional<StorePlace> place =
        OpenStoreFolder(QFile::encodeName(CountdownFolder()).toStdString(), calls);
    if (!place)
        return found;
    // closedir closes the descriptor it was given, so the listing opens one of its own and leaves
    // place->folder open.
    const int fd = Retrying(
        [&] { return calls.openat(place->folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC, 0); });
    if (fd < 0)
        return found;
    DIR *folder = ::fdopendir(fd);
    if (!folder) {
        // When fdopendir fails, the descriptor is still this function's to close.
        CloseFile(calls, fd);
        return found;
    }
    const std::string suffix = Suffix.toStdString();
    while (const dirent *entry = ::readdir(folder)) {
        const std::string file = entry->d_name;
        // Something must stand before the suffix: "work.conf" gives the stem "work", while a bare
        // ".conf" is skipped.
        if (file.size() <= suffix.size() || !file.ends_with(suffix))
            continue;
        const std::string stem = file.substr(0, file.size() - suffix.size());
        const QString inFolder = CountdownFolder() + QLatin1Char('/') +
                                 QFile::decodeName(QByteArray::fromStdString(file));
        std::optional<std::string> name;
        if (IsCutStem(stem)) {
            // Only its file knows a long name; the file must be the one that name leads to.
            try {
                // Opening or reading may throw; the catch below passes over that one file, so the
                // others are still listed.
                TRegIniFile ini(std::string(), inFolder);
                const std::string kept = ini.ReadString(CountdownSection, CountdownNameKey, {});
                // Making the stem again from the stored name rejects a copied or renamed file,
                // whose name would otherwise lead to a different path.
                if (!kept.empty() && CountdownStem(kept) == stem)
                    name = kept;
            } catch (...) {
            }
        } else {
            name = NameOfStem(stem);
        }
        if (name)
            found.push_back({name, inFolder});
    }
    ::closedir(folder);
    // readdir gives no particular order. Names compare byte by byte, so "Work" comes before
    // "lunch".
    std::sort(found.begin(), found.end(),
              [](const KeptCountdown &a, const KeptCountdown &b) { return a.name < b.name; });
    return found;
}

void RemoveCountdownFile(const std::string &name)
{
    RemoveEntry(CountdownFile(name));
}
