#pragma once

#include "store/StoreFile.h"
#include "store/SystemCalls.h"

#include <string>
#include <string_view>

// Replaces the file at path (a regular file, or none yet) with contents in one step. The new file
// is made nameless in the same folder (O_TMPFILE), or, where the file system cannot, under a fresh
// temporary name; it is 0600 until it is written. Then it is given what the old file carries (its
// owner and group where the process may give them: root, or a group the user is in; its mode, its
// POSIX ACL and its extended attributes), or the default mode under the umask when there is none;
// synced, linked under a temporary name (a name that exists is passed over) and renamed over the
// old one. A process killed before the link leaves nothing; one killed between the link and the
// rename leaves a temporary, which a later replacement in that folder removes (Temporaries.h).
// Every call is checked: on any failure the old file is left byte for byte, nothing else is left
// behind, and false is returned. On a file system that keeps no mode, ACL or attributes (ENOSYS,
// ENOTSUP, EPERM from FUSE or vfat), the replacement goes on only when the new file is no more open
// than the old one was, its ACL counted. A call that a signal interrupts (EINTR) is made again.
// `old` is the file at path as opened before (OpenStoreFile): its mode, owner, ACL and attributes
// all come from that one look.
bool ReplaceFile(const std::string &path, const StoreFile &old, std::string_view contents,
                 const SystemCalls &calls = RealSystemCalls());

// The same, opening the old file first; false when something other than a regular file is there,
// or its mode cannot be read (the new file must never be more open than the old).
bool ReplaceFile(const std::string &path, std::string_view contents,
                 const SystemCalls &calls = RealSystemCalls());
