#include "store/Temporaries.h"

#include <csignal>
#include <ctime>
#include <dirent.h>
#include <unistd.h>

namespace {

// Passing over this many names that exist means something is wrong with the folder.
constexpr int NamesTried = 100;
constexpr time_t LeftoverAge = 60; // seconds

} // namespace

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

std::string NextTemporaryName(const std::string &path)
{
    static unsigned serial = 0;
    return TemporaryNamePrefix(path, ::getpid()) + std::to_string(++serial);
}

int CreateTemporary(const SystemCalls &calls, const std::string &path, std::string &name)
{
    for (int tried = 0; tried < NamesTried; ++tried) {
        name = NextTemporaryName(path);
        const int fd = Retrying([&] {
            return calls.open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                              0600);
        });
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    errno = EEXIST;
    return -1;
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

bool LinkTemporary(const SystemCalls &calls, int fd, const std::string &path, std::string &name)
{
    std::string self = "/proc/self/fd/";
    self += std::to_string(fd);
    for (int tried = 0; tried < NamesTried; ++tried) {
        name = NextTemporaryName(path);
        int linked = Retrying([&] {
            return calls.linkat(AT_FDCWD, self.c_str(), AT_FDCWD, name.c_str(), AT_SYMLINK_FOLLOW);
        });
        // Without /proc, the descriptor itself (which only a privileged process may link).
        if (linked != 0 && errno == ENOENT)
            linked = Retrying(
                [&] { return calls.linkat(fd, "", AT_FDCWD, name.c_str(), AT_EMPTY_PATH); });
        if (linked == 0)
            return true;
        if (errno != EEXIST)
            return false;
    }
    return false;
}

std::string WriteTemporary(const SystemCalls &calls, const std::string &path,
                           std::string_view contents)
{
    std::string name;
    const int fd = CreateTemporary(calls, path, name);
    if (fd < 0)
        return {};
    const bool written = WriteAll(calls, fd, contents);
    if (CloseFile(calls, fd) && written)
        return name;
    RemoveFile(name, calls);
    return {};
}

void RemoveFile(const std::string &path, const SystemCalls &calls)
{
    Retrying([&] { return calls.unlink(path.c_str()); });
}

void RemoveLeftovers(const SystemCalls &calls, const std::string &path)
{
    const std::string folder = Folder(path);
    std::string prefix = ".";
    prefix += BaseName(path);
    prefix += ".new-";
    DIR *dir = ::opendir(folder.c_str());
    if (!dir)
        return;
    const pid_t self = ::getpid();
    const time_t now = ::time(nullptr);
    while (const dirent *entry = ::readdir(dir)) {
        const std::string_view name = entry->d_name;
        if (name.substr(0, prefix.size()) != prefix)
            continue;
        long pid = 0;
        std::size_t i = prefix.size();
        while (i < name.size() && name[i] >= '0' && name[i] <= '9' && pid < 1000000000)
            pid = pid * 10 + (name[i++] - '0');
        if (i == prefix.size() || i >= name.size() || name[i] != '-')
            continue;
        std::string leftover = folder;
        leftover += '/';
        leftover += name;
        bool gone = pid == self;
        if (!gone) {
            struct stat st
            {
            };
            // Only "no such process" is gone: EPERM is a live process of another user.
            gone = calls.kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH &&
                   calls.lstat(leftover.c_str(), &st) == 0 && now - st.st_mtime >= LeftoverAge;
        }
        if (gone)
            RemoveFile(leftover, calls);
    }
    ::closedir(dir);
}
