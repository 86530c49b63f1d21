#pragma once

#include "store/SystemCalls.h"

#include <string>
#include <string_view>

// The files a save makes beside the store for a moment: ".<name>.new-<pid>-<n>". Their names never
// block a save, and what a killed save leaves is cleared away without touching another save's.

// The name prefix of a temporary of path for a process id: ".<name>.new-<pid>-".
std::string TemporaryNamePrefix(const std::string &path, long pid);

// A name for the next temporary of path; each call gives another.
std::string NextTemporaryName(const std::string &path);

// Opens a new file 0600 (before any byte is in it) under a fresh temporary name beside path; a
// name that exists already is passed over for the next. The descriptor, or -1; `name` gets the
// name.
int CreateTemporary(const SystemCalls &calls, const std::string &path, std::string &name);

// Gives the open file fd a fresh temporary name beside path (a link through /proc, or of the
// descriptor itself where there is no /proc); a name that exists is passed over for the next.
bool LinkTemporary(const SystemCalls &calls, int fd, const std::string &path, std::string &name);

// Writes contents into a new temporary beside path, only for its user, with every call checked; its
// name, or an empty one (and no file) when that cannot be done.
std::string WriteTemporary(const SystemCalls &calls, const std::string &path,
                           std::string_view contents);

// Removes what killed saves left beside path: a gone process's temporaries a minute old (one in
// another pid namespace looks gone while it saves), and any of our own pid (an earlier run's).
void RemoveLeftovers(const SystemCalls &calls, const std::string &path);

// Removes the file at path, made again where a signal interrupts it.
void RemoveFile(const std::string &path, const SystemCalls &calls);

// The folder of a path and its last part.
std::string Folder(const std::string &path);
std::string BaseName(const std::string &path);

// Writes all bytes, made again where a signal interrupts a write.
bool WriteAll(const SystemCalls &calls, int fd, std::string_view bytes);
