/*
 * Fills the table of system calls with the real ones, keeps the pointer to the table in force, and
 * offers helpers that work through the table they are given. SetStoreCalls stores only the
 * pointer, without a lock, so a table must outlive its use.
 */
#include "store/SystemCalls.h"

#include <acl/libacl.h>
#include <attr/libattr.h>

#include <cstdio>
#include <ctime>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// openat and fcntl take variable arguments, so the table's fixed signatures need these wrappers.
int OpenFile(int folder, const char *name, int flags, mode_t mode)
{
    return ::openat(folder, name, flags, mode);
}

int Lock(int fd, int command, struct flock *lock)
{
    return ::fcntl(fd, command, lock);
}

int CopyAttributes(const char *fromPath, int fromFd, int toFd)
{
    // The access ACL (with the mode) first, then the other attributes; those the ACL is kept in
    // are left to the first (libattr skips them by /etc/xattr.conf).
    if (perm_copy_fd(fromPath, fromFd, nullptr, toFd, nullptr) != 0)
        return -1;
    return attr_copy_fd(fromPath, fromFd, nullptr, toFd, nullptr, nullptr);
}

// The order must follow the struct's fields: fsync and close, for one, share a type, and swapping
// them would still compile.
const SystemCalls Real{OpenFile,       ::write,  ::fchmod,   ::fstat,      ::futimens, ::fsync,
                       ::close,        ::linkat, ::renameat, ::unlinkat,   ::fstatat,  ::fchown,
                       CopyAttributes, ::read,   ::mkdirat,  ::readlinkat, Lock,       ::time};

// Being local, the pointer is set before its first use, even during static initialisation.
const SystemCalls *&InForce()
{
    static const SystemCalls *calls = &Real;
    return calls;
}

} // namespace

const SystemCalls &RealSystemCalls()
{
    return Real;
}

const SystemCalls &StoreCalls()
{
    return *InForce();
}

void SetStoreCalls(const SystemCalls *calls)
{
    InForce() = calls ? calls : &Real;
}

bool CloseFile(const SystemCalls &calls, int fd)
{
    return calls.close(fd) == 0 || errno == EINTR;
}

void OwnAsItsFolder(const SystemCalls &calls, int folder, int fd)
{
    struct stat parent
    {
    };
    if (Retrying([&] { return calls.fstat(folder, &parent); }) == 0 && parent.st_uid != ::geteuid())
        Retrying([&] { return calls.fchown(fd, parent.st_uid, parent.st_gid); });
}
