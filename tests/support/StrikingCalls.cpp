/*
 * Stands between the store and the operating system so that a test can break a chosen step. Nearly
 * every wrapper asks Hit first, which records the call and may set errno and have it fail;
 * otherwise the real call runs with the same arguments. The settings are plain globals shared by
 * all wrappers, so a test calls Reset, then sets what it needs, then runs the store through Calls.
 */
#include "StrikingCalls.h"

#include <ctime>
#include <unistd.h>

namespace Strike {

Mode mode = None;
int at = 0;
bool noTmpfile = false;
QStringList calls;
QString refused;
int refusedError = 0;
QString interruptedOnce;
qint64 written = 0;
mode_t fixedMode = 0;
std::function<void(const QString &)> beforeEach;
QString name;
time_t clockAhead = 0;
time_t clockAt = 0;

namespace {

// Returns true when the call must fail, with errno already set. The hook runs before the call is
// recorded, so it sees only earlier calls in the list. Refusals and the single interruption are
// tried before mode, yet such calls still count towards at.
bool Hit(const char *callName, const char *looksUp = nullptr)
{
    name = looksUp ? QString::fromLocal8Bit(looksUp) : QString();
    const QString call = QString::fromLatin1(callName);
    if (beforeEach)
        beforeEach(call);
    calls << call;
    // Whole names are compared: "open,write" refuses "open" but not "open nameless".
    if (!refused.isEmpty() && refused.split(u',').contains(call)) {
        errno = refusedError;
        return true;
    }
    if (interruptedOnce == call) {
        // Cleared at once, so a retry of the same call goes through; the retry is recorded as a
        // call of its own.
        interruptedOnce.clear();
        errno = EINTR;
        return true;
    }
    // The call is already in the list, so its size is this call's position: with at = 3, two
    // earlier calls pass and the third is struck. An at of 0 strikes none.
    if (mode == None || calls.size() != at)
        return false;
    // Ends the process without destructors or exit handlers, so no cleanup code runs.
    if (mode == Kill)
        _exit(99);
    errno = mode == Interrupt ? EINTR : EIO;
    return true;
}

int Open(int folder, const char *path, int flags, mode_t m)
{
    // O_TMPFILE shares a bit with O_DIRECTORY on Linux, so the whole mask is compared.
    if (Hit((flags & O_TMPFILE) == O_TMPFILE ? "open nameless" : "open", path))
        return -1;
    if (noTmpfile && (flags & O_TMPFILE) == O_TMPFILE) {
        errno = EOPNOTSUPP;
        return -1;
    }
    const int fd = ::openat(folder, path, flags, m);
    if (fd >= 0 && fixedMode && (flags & (O_CREAT | O_TMPFILE)))
        ::fchmod(fd, fixedMode);
    return fd;
}
ssize_t Write(int fd, const void *bytes, size_t count)
{
    if (Hit("write"))
        return -1;
    const ssize_t n = ::write(fd, bytes, count);
    if (n > 0)
        written += n;
    return n;
}
int Fchmod(int fd, mode_t m)
{
    return Hit("fchmod") ? -1 : ::fchmod(fd, m);
}
int Fstat(int fd, struct stat *st)
{
    return Hit("fstat") ? -1 : ::fstat(fd, st);
}
int Futimens(int fd, const timespec times[2])
{
    return Hit("futimens") ? -1 : ::futimens(fd, times);
}
int Fsync(int fd)
{
    return Hit("fsync") ? -1 : ::fsync(fd);
}
int Close(int fd)
{
    if (Hit("close")) {
        // The real close may change errno, so the struck error is kept across it.
        const int error = errno;
        ::close(fd); // a failed or interrupted close still closes
        errno = error;
        return -1;
    }
    return ::close(fd);
}
int Linkat(int fromDir, const char *from, int toDir, const char *to, int flags)
{
    return Hit("linkat") ? -1 : ::linkat(fromDir, from, toDir, to, flags);
}
int Rename(int fromDir, const char *from, int toDir, const char *to)
{
    return Hit("rename") ? -1 : ::renameat(fromDir, from, toDir, to);
}
int Unlink(int folder, const char *path, int flags)
{
    return Hit("unlink", path) ? -1 : ::unlinkat(folder, path, flags);
}
int Stat(int folder, const char *path, struct stat *st, int flags)
{
    return Hit(flags & AT_SYMLINK_NOFOLLOW ? "lstat" : "stat", path)
               ? -1
               : ::fstatat(folder, path, st, flags);
}
int Fchown(int fd, uid_t owner, gid_t group)
{
    return Hit("fchown") ? -1 : ::fchown(fd, owner, group);
}
int CopyAttributes(const char *fromPath, int fromFd, int toFd)
{
    return Hit("copy attributes") ? -1 : RealSystemCalls().copyAttributes(fromPath, fromFd, toFd);
}
ssize_t Read(int fd, void *bytes, size_t count)
{
    return Hit("read") ? -1 : ::read(fd, bytes, count);
}
int Mkdir(int folder, const char *path, mode_t m)
{
    return Hit("mkdir", path) ? -1 : ::mkdirat(folder, path, m);
}
ssize_t Readlink(int folder, const char *path, char *target, size_t size)
{
    return Hit("readlink", path) ? -1 : ::readlinkat(folder, path, target, size);
}
int Lock(int fd, int command, struct flock *lock)
{
    return Hit("lock") ? -1 : ::fcntl(fd, command, lock);
}
time_t Now(time_t *now)
{
    // A set clockAt wins over clockAhead. Reading the clock is neither recorded nor struck.
    const time_t t = clockAt ? clockAt : ::time(nullptr) + clockAhead;
    if (now)
        *now = t;
    return t;
}

} // namespace

void Reset(Mode m, int n)
{
    mode = m;
    at = n;
    calls.clear();
    refused.clear();
    interruptedOnce.clear();
    written = 0;
    fixedMode = 0;
    beforeEach = nullptr;
    name.clear();
    clockAhead = 0;
    clockAt = 0;
}

// Filled by position, so the order must follow the members of SystemCalls.
const SystemCalls Calls{Open,           Write,  Fchmod, Fstat,    Futimens, Fsync,
                        Close,          Linkat, Rename, Unlink,   Stat,     Fchown,
                        CopyAttributes, Read,   Mkdir,  Readlink, Lock,     Now};

} // namespace Strike
