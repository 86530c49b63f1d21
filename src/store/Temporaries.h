#pragma once

#include "store/StorePath.h"
#include "store/SystemCalls.h"

#include <string>
#include <string_view>

// The files a save makes beside the store for a moment: ".<name>.new-<pid>-<run>-<n>", where <run>
// is random for each run of the program, so that no other copy (another pid namespace gives the
// same pid) can own the name. Each is held with a record lock while it has its name. Their names
// never block a save, and what a killed save leaves is cleared away without touching another's.

// This run's random part of the names: 16 hexadecimal digits.
const std::string &RunMark();

// The name prefix of every temporary of the file `name`, ".<name>.new-", and of those of one
// process, ".<name>.new-<pid>-".
std::string TemporariesPrefix(const std::string &name);
std::string TemporaryNamePrefix(const std::string &name, long pid);

// A name (in the store's folder) for the next temporary of the store; each call gives another.
std::string NextTemporaryName(const StorePlace &place);

// Holds fd's file with a record lock of its open file description, which tells a live save's
// file from a leftover; where the file system keeps no such locks, nothing is held.
void HoldWhileNamed(const SystemCalls &calls, int fd);

// Opens a new file 0600 (before any byte is in it) under a fresh temporary name beside the store,
// held; a name that exists already is passed over for the next. The descriptor, or -1; `name` gets
// the name.
int CreateTemporary(const SystemCalls &calls, const StorePlace &place, std::string &name);

// Gives the open file fd a fresh temporary name beside the store (a link through /proc, or of the
// descriptor itself where there is no /proc), holding it first; a name that exists is passed over.
bool LinkTemporary(const SystemCalls &calls, int fd, const StorePlace &place, std::string &name);

// A temporary written whole and held: its name in the store's folder and its open descriptor.
struct Temporary
{
    std::string name;
    int fd = -1;
};

// Writes contents into a new temporary beside the store, only for its user, with every call
// checked; an empty name (and no file) when that cannot be done.
Temporary WriteTemporary(const SystemCalls &calls, const StorePlace &place,
                         std::string_view contents);

// Removes the temporary's name, then lets it go.
void RemoveTemporary(const SystemCalls &calls, const StorePlace &place, const Temporary &temporary);

// Removes what killed saves left beside the store: a temporary of another run (its random part not
// this run's) once it is a minute old and nobody holds it, or, where that cannot be told, once it
// is a day old. Nothing else of that folder is touched.
void RemoveLeftovers(const SystemCalls &calls, const StorePlace &place);

// Removes the entry of the store's folder, made again where a signal interrupts it.
void RemoveFile(const SystemCalls &calls, const StorePlace &place, const std::string &name);

// Writes all bytes, made again where a signal interrupts a write.
bool WriteAll(const SystemCalls &calls, int fd, std::string_view bytes);
