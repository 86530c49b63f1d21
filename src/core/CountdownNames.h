#pragma once

#include <optional>
#include <string>
#include <string_view>

// Each named countdown keeps its own settings file, named after the countdown. The name is the
// person's own text (any script, blanks, "/" or ".." included); its file name is one safe entry
// of the countdowns' folder that no other name maps to.

// The longest file-name stem: with ".conf", and with the autostart entry's prefix and ".desktop",
// well under the 255 bytes a file name may have.
inline constexpr std::size_t LongestStem = 200;

// Why a name cannot be a countdown's, or nothing: it is empty, or holds a line break or another
// control character (which no launcher's command line can carry).
std::optional<std::string> NameProblem(std::string_view name);

// The file-name stem of a name: bytes that a file name cannot hold or that would make it hidden,
// a path or another name's ("/", "%", "~", "\", control characters, invalid UTF-8, a leading ".")
// written as "%XX"; everything else, letters of every script included, as typed. A stem that would
// be longer than LongestStem is cut at a character and ends in "~" and 16 hexadecimal digits of a
// hash of the whole name: its name is kept in its file (IsCutStem).
std::string CountdownStem(std::string_view name);

// Whether a stem is a cut one, whose name only its file knows.
bool IsCutStem(std::string_view stem);

// The name a stem was made of; nothing for a cut stem or for a text no name gives (a hidden
// file, a stray "%", an escape that need not be one).
std::optional<std::string> NameOfStem(std::string_view stem);
