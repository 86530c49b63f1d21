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

// The file the store at path is: path itself, or where its links lead (also to a file not made yet
// in a folder that is there). A link is followed only where its owner could write what it leads to
// (the user's own link, or the owner's of that file or of its folder), and where the kernel, by its
// own rules, reaches the same file. No value otherwise, or for a loop.
std::optional<std::string> StoreTarget(const std::string &path, const SystemCalls &calls);
