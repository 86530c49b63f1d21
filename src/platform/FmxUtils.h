#pragma once

#include <QString>

inline constexpr int SW_SHOW = 5;

// Hands a web address or a "mailto:" address to the desktop's default handler for its scheme
// (QDesktopServices: xdg-open on Linux, given the address as one argument, no shell). The
// parameter and folder texts and the show command mean nothing to an address handler and are
// not passed on; each text must fit a buffer of 80 characters (79 and the terminator).
// The result, as callers of the shell's open routine read it (above 32 is success):
//   42  the request was handed to the desktop's handler (whether a browser then opens is the
//       desktop's affair, and is not reported);
//   2   the desktop has no handler for the address's scheme ("file not found");
//   0   a text was longer than 79 characters and nothing was done.
// It shows nothing and raises nothing.
int OpenWithShell(const QString &file, const QString &params, const QString &dir, int showCmd);
