#include "platform/FileReplace.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <dirent.h>
#include <unistd.h>

namespace {

int OpenFile(const char *path, int flags, mode_t mode)
{
    return ::open(path, flags, mode);
}

const SystemCalls Real{OpenFile, ::write,  ::fchmod, ::fstat,  ::futimens, ::fsync,
                       ::close,  ::linkat, ::rename, ::unlink, ::stat};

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

    bool ok = !replacing || Retrying([&] { return calls.fchmod(fd, old.st_mode & 07777); }) == 0;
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
