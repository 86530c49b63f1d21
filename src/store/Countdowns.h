#pragma once

#include "core/SettingsStore.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <string>
#include <vector>

// The countdowns a person keeps: the default one in Tallimar.conf, and each named one in a file of
// its own in the folder Tallimar beside it (CountdownNames.h gives the file's name).

// The store of one countdown: the settings key opens that countdown's file, other keys theirs.
SettingsOpener CountdownOpener(std::optional<std::string> name);

// The folder of the named countdowns' files.
QString CountdownFolder();
// The settings file of the countdown with that name; the default one's for none.
QString CountdownFile(const std::optional<std::string> &name);

struct KeptCountdown
{
    std::optional<std::string> name; // none for the default countdown
    QString file;
};

// The named countdowns that have a file, sorted by name, each read back from its file name, or
// for a long name from the file itself; a file no name gives (a hidden one, a temporary, one put
// there by hand) is passed over.
std::vector<KeptCountdown> NamedCountdowns();

// Removes the name a named countdown's file is known by (a link as a link, never the file it
// leads to), as RemoveEntry does; throws the store's error with its cause.
void RemoveCountdownFile(const std::string &name);

// The section and key a long name is kept under in its own file (its file name is cut).
inline constexpr const char *CountdownSection = "countdown";
inline constexpr const char *CountdownNameKey = "name";
