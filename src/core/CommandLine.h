#pragma once

#include <string>
#include <string_view>
#include <vector>

// What the command line asks for. The program takes no arguments of its own: "--version" and
// "--help" are answered in the terminal; anything else (files dropped on the launcher, stray or
// unknown options) is ignored and the program runs.
enum class CommandLineAction { Run, Version, Help };

// The first of "--help" and "--version" among the arguments (after the program's name) decides;
// "--" ends the options, so that what follows it is ignored as well.
CommandLineAction ReadCommandLine(const std::vector<std::string_view> &arguments);

// "tallimar 1.0.0.0"
std::string VersionText(std::string_view version);

// What --help prints: what the program does, that it takes no other arguments, where the settings
// file is and the environment it reads.
std::string HelpText();

// The one line for a start with no display to show the window on.
std::string NoDisplayText();
