#pragma once

#include <QString>

#include <optional>
#include <string>

// Starting a countdown at login: an XDG autostart entry in the user's autostart folder, one per
// countdown, that starts the program on that countdown.

// $XDG_CONFIG_HOME/autostart/org.example.tallimar.desktop for the default countdown,
// org.example.tallimar-<its file's stem>.desktop for a named one.
QString AutostartFile(const std::optional<std::string> &countdown);

// The entry's text: a valid desktop entry whose Exec starts program on the countdown, the name
// quoted as the desktop entry rules ask (a name may hold blanks, quotes, "$", "%" or "\").
QString AutostartEntry(const std::optional<std::string> &countdown, const QString &program);

// The command the entry runs the program by: "tallimar" where that is this program on the PATH,
// its own path otherwise (a build that is not installed).
QString ProgramCommand();

// Whether the countdown's entry is there, a regular file reached as a save reaches the settings.
bool StartsAtLogin(const std::optional<std::string> &countdown);

// Writes (whole, in one step) or removes the countdown's entry by the settings file's rules
// (WholeFile.h); a failure throws the store's error, with its cause, for the error box.
void SetStartAtLogin(const std::optional<std::string> &countdown, bool start);
