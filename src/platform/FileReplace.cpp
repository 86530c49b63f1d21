#include "platform/FileReplace.h"

#include <acl/libacl.h>
#include <attr/libattr.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <dirent.h>
#include <unistd.h>

namespace {

// A call that a signal interrupted is made again.
template <class Call> auto Retrying(const Call &call)
{
    decltype(call()) result;
    do
        result = call();
    while (result == -1 && errno == EINTR);
    return result;
}

int OpenFile(const char *path, int flags, mode_t mode)
{
    return ::open(path, flags, mode);
}

int CopyAttributes(const char *fromPath, int fromFd, int toFd)
{
    // The access ACL (with the mode) first, then the other attributes; those the ACL is kept in
    // are left to the first (libattr skips them by /etc/xattr.conf).
    if (perm_copy_fd(fromPath, fromFd, nullptr, toFd, nullptr) != 0)
        return -1;
    return attr_copy_fd(fromPath, fromFd, nullptr, toFd, nullptr, nullptr);
}

const SystemCalls Real{OpenFile, ::write,  ::fchmod, ::fstat, ::futimens, ::fsync,       ::close,
                       ::linkat, ::rename, ::unlink, ::stat,  ::fchown,   CopyAttributes};

// The error of a file system that does not keep what was asked of it.
bool NotKept(int error)
{
    return error == ENOSYS || error == ENOTSUP || error == EOPNOTSUPP || error == EPERM;
}

// The new file is no more open than the old: no permission bit the old lacks.
bool NoMoreOpen(const SystemCalls &calls, int fd, mode_t oldMode)
{
    struct stat now
    {
    };
    return Retrying([&] { return calls.fstat(fd, &now); }) == 0 &&
           (now.st_mode & 07777 & ~(oldMode & 07777)) == 0;
}

// Gives the new file what the old one carries: owner and group, mode, ACL, attributes.
bool CarryOver(const SystemCalls &calls, const std::string &path, int oldFd, const struct stat &old,
               int fd)
{
    // The owner and group first: a change of owner clears set-user-ID bits. A user who may not
    // give the file the old owner keeps the group where it is one of the user's; where not even
    // that, the file is the user's (as a direct write by another user would not be possible).
    if (Retrying([&] { return calls.fchown(fd, old.st_uid, old.st_gid); }) != 0) {
        if (errno != EPERM && !NotKept(errno))
            return false;
        if (Retrying([&] { return calls.fchown(fd, uid_t(-1), old.st_gid); }) != 0 &&
            errno != EPERM && !NotKept(errno))
            return false;
    }
    if (Retrying([&] { return calls.fchmod(fd, old.st_mode & 07777); }) != 0 &&
        !(NotKept(errno) && NoMoreOpen(calls, fd, old.st_mode)))
        return false;
    if (oldFd >= 0 &&
        Retrying([&] { return calls.copyAttributes(path.c_str(), oldFd, fd); }) != 0 &&
        !(NotKept(errno) && NoMoreOpen(calls, fd, old.st_mode)))
        return false;
    return true;
}

std::string Folder(const std::string &path)
{
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

std::string BaseName(const std::string &path)
{
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Closes a descriptor. On Linux a close that a signal interrupted has closed it all the same (to
// call it again could close another one), and the data was synced before: that is success.
bool CloseFile(const SystemCalls &calls, int fd)
{
    return calls.close(fd) == 0 || errno == EINTR;
}

bool WriteAll(const SystemCalls &calls, int fd, std::string_view bytes)
{
    while (!bytes.empty()) {
        const ssize_t n = calls.write(fd, bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

// Removes what replacements killed between link and rename left in the folder: files of our
// pattern whose process is gone. A live process's file is in the middle of its own replacement.
void RemoveLeftovers(const SystemCalls &calls, const std::string &path)
{
    const std::string folder = Folder(path);
    std::string prefix = ".";
    prefix += BaseName(path);
    prefix += ".new-";
    DIR *dir = ::opendir(folder.c_str());
    if (!dir)
        return;
    while (const dirent *entry = ::readdir(dir)) {
        const std::string_view name = entry->d_name;
        if (name.substr(0, prefix.size()) != prefix)
            continue;
        long pid = 0;
        std::size_t i = prefix.size();
        while (i < name.size() && name[i] >= '0' && name[i] <= '9' && pid < 1000000000)
            pid = pid * 10 + (name[i++] - '0');
        if (i == prefix.size() || i >= name.size() || name[i] != '-' || pid == ::getpid())
            continue;
        if (::kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH) {
            std::string leftover = folder;
            leftover += '/';
            leftover += name;
            Retrying([&] { return calls.unlink(leftover.c_str()); });
        }
    }
    ::closedir(dir);
}

// The rename is made to last; the new contents were synced before it, and the old file is gone
// by now, so a failure here is no reason to report the save as failed.
void SyncFolder(const SystemCalls &calls, const std::string &folder)
{
    const int dir =
        Retrying([&] { return calls.open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC, 0); });
    if (dir < 0)
        return;
    Retrying([&] { return calls.fsync(dir); });
    CloseFile(calls, dir);
}

} // namespace

const SystemCalls &RealSystemCalls()
{
    return Real;
}

bool WriteNewFile(const std::string &path, std::string_view contents, const SystemCalls &calls)
{
    const int fd = Retrying([&] {
        return calls.open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    });
    if (fd < 0)
        return false;
    const bool written = WriteAll(calls, fd, contents);
    if (CloseFile(calls, fd) && written)
        return true;
    RemoveFile(path, calls);
    return false;
}

void RemoveFile(const std::string &path, const SystemCalls &calls)
{
    Retrying([&] { return calls.unlink(path.c_str()); });
}

std::string TemporaryNamePrefix(const std::string &path, long pid)
{
    // Appended piece by piece: GCC 12 warns wrongly (-Wrestrict) about a chain of + here.
    std::string prefix = Folder(path);
    prefix += "/.";
    prefix += BaseName(path);
    prefix += ".new-";
    prefix += std::to_string(pid);
    prefix += '-';
    return prefix;
}

bool ReplaceFile(const std::string &path, std::string_view contents, const SystemCalls &calls)
{
    struct stat old
    {
    };
    bool replacing = true;
    if (Retrying([&] { return calls.stat(path.c_str(), &old); }) != 0) {
        if (errno != ENOENT)
            return false; // its mode is unknown: the new file might be more open than the old
        replacing = false;
    } else if (!S_ISREG(old.st_mode)) {
        return false;
    }

    // The old file, for its ACL and attributes.
    int oldFd = -1;
    if (replacing) {
        oldFd = Retrying(
            [&] { return calls.open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW, 0); });
        // Another user's file that this user may replace but not read: its ACL and attributes
        // cannot be read either, and the new file is this user's (no more open than the mode).
        if (oldFd < 0 && errno != EACCES)
            return false;
    }
    struct OldCloser
    {
        const SystemCalls &calls;
        int fd;
        ~OldCloser()
        {
            if (fd >= 0)
                CloseFile(calls, fd);
        }
    } oldCloser{calls, oldFd};

    RemoveLeftovers(calls, path);
    const std::string folder = Folder(path);
    static unsigned serial = 0;
    std::string temporary = TemporaryNamePrefix(path, ::getpid());
    temporary += std::to_string(++serial);

    // Nameless until it is whole; where the file system cannot, named from the start.
    bool named = false;
    int fd = Retrying(
        [&] { return calls.open(folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666); });
    if (fd < 0 && (errno == EOPNOTSUPP || errno == EISDIR || errno == EINVAL)) {
        named = true;
        fd = Retrying([&] {
            return calls.open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        });
    }
    if (fd < 0)
        return false;

    bool ok = !replacing || CarryOver(calls, path, oldFd, old, fd);
    ok = ok && WriteAll(calls, fd, contents);
    if (ok && replacing) {
        // QSettings takes a file whose size and modification time (to the millisecond) are those
        // it read before as unchanged. A new file of the same size written within the same
        // millisecond would be read as the old one: its time is moved a millisecond on.
        struct stat written
        {
        };
        const auto ms = [](const timespec &t) {
            return static_cast<long long>(t.tv_sec) * 1000 + t.tv_nsec / 1000000;
        };
        ok = Retrying([&] { return calls.fstat(fd, &written); }) == 0;
        if (ok && ms(written.st_mtim) <= ms(old.st_mtim)) {
            const long long later = ms(old.st_mtim) + 1;
            const timespec times[2] = {{0, UTIME_OMIT}, {later / 1000, (later % 1000) * 1000000}};
            ok = Retrying([&] { return calls.futimens(fd, times); }) == 0;
        }
    }
    ok = ok && Retrying([&] { return calls.fsync(fd); }) == 0;
    if (ok && !named) {
        std::string self = "/proc/self/fd/";
        self += std::to_string(fd);
        ok = Retrying([&] {
                 return calls.linkat(AT_FDCWD, self.c_str(), AT_FDCWD, temporary.c_str(),
                                     AT_SYMLINK_FOLLOW);
             }) == 0;
        // Without /proc, the descriptor itself (which only a privileged process may link).
        if (!ok && errno == ENOENT)
            ok = Retrying([&] {
                     return calls.linkat(fd, "", AT_FDCWD, temporary.c_str(), AT_EMPTY_PATH);
                 }) == 0;
        named = ok;
    }
    ok = CloseFile(calls, fd) && ok;
    ok = ok && Retrying([&] { return calls.rename(temporary.c_str(), path.c_str()); }) == 0;
    if (!ok) {
        if (named)
            Retrying([&] { return calls.unlink(temporary.c_str()); });
        return false;
    }
    SyncFolder(calls, folder);
    return true;
}
