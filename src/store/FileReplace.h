#pragma once

#include "store/StoreFile.h"
#include "store/SystemCalls.h"

#include <string>
#include <string_view>

// Replaces the store's file with contents in one step, all or nothing: the new file is written
// while only its user may open it (nameless where the file system can), given what `old` (the one
// look at it, OpenStoreFile) carries: owner, group, mode, ACL, attributes, and renamed over it.
// Where the file system keeps no mode or ACL, only when no more open than the old; false on any
// failure, the old file then byte for byte as it was. Interrupted calls are made again.
// A new file made in another user's folder (by root, with that user's environment) is that
// user's, with the folder's group, as a replaced file keeps its owner.
bool ReplaceFile(const StorePlace &place, const StoreFile &old, std::string_view contents,
                 const SystemCalls &calls = RealSystemCalls());

// The same for the file at path, its place and the old file opened first; false when something
// other than a regular file is there, or its mode cannot be read (the new file must never be more
// open than the old).
bool ReplaceFile(const std::string &path, std::string_view contents,
                 const SystemCalls &calls = RealSystemCalls());
