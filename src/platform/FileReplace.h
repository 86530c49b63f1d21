#pragma once

#include <string>
#include <string_view>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/types.h>

// The system calls a file replacement makes, so that tests can fail or end it at any one of them.
struct SystemCalls
{
    int (*open)(const char *path, int flags, mode_t mode);
    ssize_t (*write)(int fd, const void *bytes, size_t count);
    int (*fchmod)(int fd, mode_t mode);
    int (*fstat)(int fd, struct stat *st);
    int (*futimens)(int fd, const timespec times[2]);
    int (*fsync)(int fd);
    int (*close)(int fd);
    int (*linkat)(int fromDir, const char *from, int toDir, const char *to, int flags);
    int (*rename)(const char *from, const char *to);
    int (*unlink)(const char *path);
    int (*stat)(const char *path, struct stat *st);
    int (*fchown)(int fd, uid_t owner, gid_t group);
    // Gives the file at toFd the POSIX ACL and the extended attributes of the file at fromFd
    // (fromPath names it for messages); -1 with errno where one of them cannot be given.
    int (*copyAttributes)(const char *fromPath, int fromFd, int toFd);
};

const SystemCalls &RealSystemCalls();

// Replaces the file at path (a regular file, or none yet) with contents in one step: the new file
// is made nameless in the same folder (O_TMPFILE), given what the old file carries (its owner and
// group where the process may give them: root, or a group the user is in; its mode, its POSIX ACL
// and its extended attributes), or the default mode under the umask when there is none; written,
// synced, then linked under a temporary name and
// renamed over the old one. A process killed before the link leaves nothing; one killed in the two
// calls between the link and the rename leaves a file ".<name>.new-<pid>-<n>", which the next
// replacement in that folder removes. Where the file system has no O_TMPFILE, the new file is
// named from the start. Every call is checked: on any failure the old file is left byte for byte,
// nothing else is left behind, and false is returned. On a file system that keeps no mode, ACL or
// attributes (ENOSYS, ENOTSUP, EPERM from FUSE or vfat), the replacement goes on when the new file
// is no more open than the old, and fails otherwise. A call that a signal interrupts (EINTR) is
// made again. When the old file's mode cannot be read, nothing is written: the new file must never
// be more open than the old.
bool ReplaceFile(const std::string &path, std::string_view contents,
                 const SystemCalls &calls = RealSystemCalls());

// Writes contents into a new file at path (which must not exist yet), readable and writable only by
// its user, with every call checked and made again where a signal interrupts it; false, and no
// file left, when that cannot be done.
bool WriteNewFile(const std::string &path, std::string_view contents,
                  const SystemCalls &calls = RealSystemCalls());

// Removes the file at path, made again where a signal interrupts it.
void RemoveFile(const std::string &path, const SystemCalls &calls = RealSystemCalls());

// The name a replacement of path gives its new file between the link and the rename, for a
// process id: ".<name>.new-<pid>-" and a number.
std::string TemporaryNamePrefix(const std::string &path, long pid);
