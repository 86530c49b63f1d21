#pragma once

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/types.h>

// The system calls the store makes, so that tests can fail, interrupt or end it at any one of them.
// Names are looked up relative to a folder's descriptor: once the store has judged the links on
// its way to the file's folder, nothing is looked up by the whole path again.
struct SystemCalls
{
    int (*openat)(int folder, const char *name, int flags, mode_t mode);
    ssize_t (*write)(int fd, const void *bytes, size_t count);
    int (*fchmod)(int fd, mode_t mode);
    int (*fstat)(int fd, struct stat *st);
    int (*futimens)(int fd, const timespec times[2]);
    int (*fsync)(int fd);
    int (*close)(int fd);
    int (*linkat)(int fromDir, const char *from, int toDir, const char *to, int flags);
    int (*renameat)(int fromDir, const char *from, int toDir, const char *to);
    int (*unlinkat)(int folder, const char *name, int flags);
    int (*fstatat)(int folder, const char *name, struct stat *st, int flags);
    int (*fchown)(int fd, uid_t owner, gid_t group);
    // Gives the file at toFd the POSIX ACL and the extended attributes of the file at fromFd
    // (fromPath names it for messages); -1 with errno where one of them cannot be given.
    int (*copyAttributes)(const char *fromPath, int fromFd, int toFd);
    ssize_t (*read)(int fd, void *bytes, size_t count);
    int (*mkdirat)(int folder, const char *name, mode_t mode);
    ssize_t (*readlinkat)(int folder, const char *name, char *target, size_t size);
    // fcntl's record locks (F_OFD_SETLK, F_OFD_GETLK): what tells a live save's files.
    int (*lock)(int fd, int command, struct flock *lock);
    time_t (*time)(time_t *now); // the clock a leftover's age is read by
};

const SystemCalls &RealSystemCalls();

// The calls the settings file is read and saved with: the real ones, unless a test has put others
// in their place (nullptr puts the real ones back).
const SystemCalls &StoreCalls();
void SetStoreCalls(const SystemCalls *calls);

// A call that a signal interrupted is made again.
template <class Call> auto Retrying(const Call &call)
{
    decltype(call()) result;
    do
        result = call();
    while (result == -1 && errno == EINTR);
    return result;
}

// Closes a descriptor. On Linux a close that a signal interrupted has closed it all the same (to
// call it again could close another one): that is success.
bool CloseFile(const SystemCalls &calls, int fd);

// What this process makes in another user's folder (a file of the store, a folder on the way to
// it) is given to that user, as the rest of their configuration: a later save of theirs must be
// able to replace or fill it. Where this process may not give it away, it stays its own.
void OwnAsItsFolder(const SystemCalls &calls, int folder, int fd);
