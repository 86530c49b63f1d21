#pragma once

#include "core/Repeat.h"
#include "core/SettingsStore.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// What the command line asks for. "--version" and "--help" are answered in the terminal, as are
// "--list" and "--set"; anything else that is no option of the program's (an unknown option, a
// stray word) is refused with one line, so that no word of a command line goes unread.
enum class CommandLineAction {
    Run, // the window, of the default countdown or the one named
    Version,
    Help,
    List,    // each countdown's name, target and title
    Set,     // store a target (and a title), or only the choices, and end
    Refused, // an option without its value, or options that do not go together: problem says
};

struct CommandLine
{
    CommandLineAction action = CommandLineAction::Run;
    std::optional<std::string> countdown; // --countdown NAME, -c NAME: a named countdown's file
    bool fresh = false;                   // --new: the next free name, its dialog open
    bool configure = false;               // --configure: the Configure dialog open at start
    std::string moment;                   // --set TEXT
    std::optional<std::string> title;     // --title TEXT, with --set
    std::optional<std::string> zone;      // --zone NAME, with --set: "local" for local time
    // With --set or alone (Set with no moment): how the countdown goes on, each read already.
    ChoiceChanges Choices() const { return {repeat, reminders, countUp, sound}; }
    std::optional<Repeat> repeat;                       // --repeat never|yearly|...
    std::optional<std::vector<std::int32_t>> reminders; // --remind 1d,1h,10m|none
    std::optional<bool> countUp;                        // --count-up on|off
    std::optional<bool> sound;                          // --sound on|off
    bool setsTarget = false;                            // --set was given
    bool json = false;                                  // --json, with --list
    std::string problem; // for Refused: one line, no "tallimar: " before it
};

// The first of "--help" and "--version" among the arguments (after the program's name) decides,
// whatever else is there; "--" ends the options (an argument after it is refused). "-session NAME",
// which a session manager adds to restart the program, is passed over.
// Options take their value as the next argument or after "=" ("--countdown=Trip").
CommandLine ReadCommandLine(const std::vector<std::string_view> &arguments);

// "tallimar 1.0.0.0"
std::string VersionText(std::string_view version);

// What --help prints: what the program does, that it takes no other arguments, where the settings
// file is and the environment it reads.
std::string HelpText();

// The one line for a start with no display to show the window on.
std::string NoDisplayText();

// A text (UTF-8) as a field of a --list line, so that each countdown stays one line of three
// fields for every tool that reads lines: a backslash, a tab and each line break written as C and
// the shell's printf write them (\\ \t \n \r \v \f), the breaks of Unicode as \u0085,
// \u2028 and \u2029.
std::string ListField(std::string_view text);
