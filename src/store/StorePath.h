#pragma once

#include "store/SystemCalls.h"

#include <QString>

#include <optional>
#include <string>

// Where the settings file is.

// The store file of an application: $XDG_CONFIG_HOME/<application>.conf, or ~/.config when
// XDG_CONFIG_HOME is unset, empty or relative (as the XDG base directory rules say). Only the
// user's own file: no system-wide fallbacks.
QString StoreFileName(const QString &application);

// Makes the folder and those above it that are missing, each only for its user (0700), as the XDG
// rules ask of a configuration folder; true when the folder is there.
bool MakeFolders(const std::string &folder, const SystemCalls &calls);

// The file that reading and saving the store at path concern: path itself, or where the symbolic
// links at path lead (a dotfile manager's, also to a file not made yet when its folder is there).
// A link is followed only where its owner could have written what it leads to: the link is the
// user's own, or its owner owns the file it leads to, or, with no file there yet, the folder the
// file would be made in. Another user's link in a shared folder steers no write, root's neither.
// The kernel follows the same links under its own rules (protected_symlinks) and must reach the
// same file. No value for a link refused, a loop, or a link to a missing folder.
std::optional<std::string> StoreTarget(const std::string &path);
