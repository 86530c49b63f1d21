#pragma once

#include <QString>

inline constexpr int SW_SHOW = 5;

// Hands a web address or a "mailto:" address to the desktop's default handler for its scheme
// (xdg-open on Linux, given the address as one argument, no shell). Each text is copied into a
// buffer of 80 characters, so a text longer than 79 characters is refused without being opened.
// Returns a value above 32 when the request was handed on, 0 or an error number otherwise; it
// never reports a failure by itself.
int OpenWithShell(const QString &file, const QString &params, const QString &dir, int showCmd);
