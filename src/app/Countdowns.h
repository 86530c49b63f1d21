#pragma once

#include "core/CommandLine.h"

#include <QString>

#include <optional>
#include <string>

// The countdowns from the command line and from the window's menu.

// Which countdown this run keeps (none: the default one): the store's settings key opens its file
// from now on.
void SetCountdown(std::optional<std::string> name);
const std::optional<std::string> &CurrentCountdown();

// Prints each countdown (the default one first, then the named ones) as a line of its name, its
// target in the locale's date and time, and its title, separated by tabs. Returns the exit status.
int ListCountdowns(bool json = false);

// Stores the target (and the title, or the stored one) of the countdown in force through the
// store's checked save, and has a running window of it read it again. A date that cannot be read
// changes nothing: one line on stderr and status 2; a failed save, its message and status 1.
int SetCountdownTarget(const CommandLine &line);

// "Countdown 2", "Countdown 3", ...: the first whose file is not there and that no running
// program keeps.
std::string NextFreeCountdown();

// Starts the program on the countdown, its Configure dialog open; true when it started.
bool StartCountdown(const std::string &name);
