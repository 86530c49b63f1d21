#include "store/Temporaries.h"

#include <cstdio>
#include <ctime>
#include <dirent.h>
#include <sys/random.h>
#include <unistd.h>
#include <utility>
#include <vector>

namespace {

// Passing over this many names that exist means something is wrong with the folder.
constexpr int NamesTried = 100;
constexpr time_t LeftoverAge = 60;      // seconds: younger, a save may still be at work on it
constexpr time_t UnknowableAge = 86400; // where no lock tells whether a save holds it

// Whether a process holds the leftover (its save is alive, whatever pid namespace it runs in);
// -1 where that cannot be told.
int Held(const SystemCalls &calls, int folder, const char *name)
{
    const int fd = Retrying([&] {
        return calls.openat(folder, name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC,
                            0);
    });
    if (fd < 0)
        return -1;
    struct flock lock
    {
    };
    lock.l_type = F_WRLCK;
    lock.l_whence = SEEK_SET;
    const int asked = Retrying([&] { return calls.lock(fd, F_OFD_GETLK, &lock); });
    CloseFile(calls, fd);
    if (asked != 0)
        return -1;
    return lock.l_type != F_UNLCK ? 1 : 0;
}

} // namespace

const std::string &RunMark()
{
    // Made again in a forked child: its files are not its parent's.
    static pid_t madeIn = 0;
    static std::string mark;
    if (madeIn == ::getpid())
        return mark;
    unsigned char bytes[8] = {};
    if (::getrandom(bytes, sizeof bytes, GRND_NONBLOCK) != ssize_t(sizeof bytes)) {
        // No entropy yet (early boot): the time and the pid still tell runs apart.
        timespec now{};
        ::clock_gettime(CLOCK_REALTIME, &now);
        const unsigned long long mixed = static_cast<unsigned long long>(now.tv_nsec) ^
                                         static_cast<unsigned long long>(now.tv_sec) << 20 ^
                                         static_cast<unsigned long long>(::getpid()) << 44;
        for (std::size_t i = 0; i < sizeof bytes; ++i)
            bytes[i] = static_cast<unsigned char>(mixed >> (8 * i));
    }
    char text[17];
    for (std::size_t i = 0; i < sizeof bytes; ++i)
        std::snprintf(text + 2 * i, 3, "%02x", bytes[i]);
    mark.assign(text, 16);
    madeIn = ::getpid();
    return mark;
}

std::string TemporariesPrefix(const std::string &name)
{
    // Appended piece by piece: GCC 12 warns wrongly (-Wrestrict) about a chain of + here.
    std::string prefix = ".";
    prefix += name;
    prefix += ".new-";
    return prefix;
}

std::string TemporaryNamePrefix(const std::string &name, long pid)
{
    std::string prefix = TemporariesPrefix(name);
    prefix += std::to_string(pid);
    prefix += '-';
    return prefix;
}

std::string NextTemporaryName(const StorePlace &place)
{
    static unsigned serial = 0;
    std::string name = TemporaryNamePrefix(place.name, ::getpid());
    name += RunMark();
    name += '-';
    name += std::to_string(++serial);
    return name;
}

void HoldWhileNamed(const SystemCalls &calls, int fd)
{
    struct flock lock
    {
    };
    lock.l_type = F_WRLCK;
    lock.l_whence = SEEK_SET;
    if (Retrying([&] { return calls.lock(fd, F_OFD_SETLK, &lock); }) != 0 && errno == EBADF) {
        lock.l_type = F_RDLCK; // opened only to be read
        Retrying([&] { return calls.lock(fd, F_OFD_SETLK, &lock); });
    }
}

int CreateTemporary(const SystemCalls &calls, const StorePlace &place, std::string &name)
{
    for (int tried = 0; tried < NamesTried; ++tried) {
        name = NextTemporaryName(place);
        const int fd = Retrying([&] {
            return calls.openat(place.folder, name.c_str(),
                                O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        });
        if (fd >= 0)
            HoldWhileNamed(calls, fd);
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

bool LinkTemporary(const SystemCalls &calls, int fd, const StorePlace &place, std::string &name)
{
    HoldWhileNamed(calls, fd);
    std::string self = "/proc/self/fd/";
    self += std::to_string(fd);
    for (int tried = 0; tried < NamesTried; ++tried) {
        name = NextTemporaryName(place);
        int linked = Retrying([&] {
            return calls.linkat(AT_FDCWD, self.c_str(), place.folder, name.c_str(),
                                AT_SYMLINK_FOLLOW);
        });
        // Without /proc, the descriptor itself (which only a privileged process may link).
        if (linked != 0 && errno == ENOENT)
            linked = Retrying(
                [&] { return calls.linkat(fd, "", place.folder, name.c_str(), AT_EMPTY_PATH); });
        if (linked == 0)
            return true;
        if (errno != EEXIST)
            return false;
    }
    return false;
}

Temporary WriteTemporary(const SystemCalls &calls, const StorePlace &place,
                         std::string_view contents)
{
    Temporary temporary;
    temporary.fd = CreateTemporary(calls, place, temporary.name);
    if (temporary.fd < 0)
        return {};
    if (WriteAll(calls, temporary.fd, contents))
        return temporary;
    RemoveTemporary(calls, place, temporary);
    return {};
}

void RemoveTemporary(const SystemCalls &calls, const StorePlace &place, const Temporary &temporary)
{
    RemoveFile(calls, place, temporary.name);
    if (temporary.fd >= 0)
        CloseFile(calls, temporary.fd);
}

void RemoveFile(const SystemCalls &calls, const StorePlace &place, const std::string &name)
{
    Retrying([&] { return calls.unlinkat(place.folder, name.c_str(), 0); });
}

void RemoveLeftovers(const SystemCalls &calls, const StorePlace &place)
{
    const std::string prefix = TemporariesPrefix(place.name);
    const int listed = Retrying(
        [&] { return calls.openat(place.folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC, 0); });
    if (listed < 0)
        return;
    DIR *dir = ::fdopendir(listed);
    if (!dir) {
        CloseFile(calls, listed);
        return;
    }
    // Every leftover's age is read before any is removed: removing one name of a file with two
    // moves the other's status change, which made it look young and kept it a sweep longer.
    std::vector<std::pair<std::string, time_t>> found;
    const time_t now = calls.time(nullptr);
    while (const dirent *entry = ::readdir(dir)) {
        const std::string_view name = entry->d_name;
        if (name.substr(0, prefix.size()) != prefix)
            continue;
        std::size_t i = prefix.size();
        while (i < name.size() && name[i] >= '0' && name[i] <= '9')
            ++i;
        if (i == prefix.size() || i >= name.size() || name[i] != '-')
            continue;
        const std::string_view run = name.substr(i + 1);
        if (run.substr(0, RunMark().size()) == RunMark())
            continue; // this run's own, at work
        // The age from the status change, which nobody can set back (a save sets the
        // modification time to the old file's).
        struct stat st
        {
        };
        if (Retrying([&] {
                return calls.fstatat(place.folder, entry->d_name, &st, AT_SYMLINK_NOFOLLOW);
            }) != 0 ||
            !S_ISREG(st.st_mode))
            continue;
        found.emplace_back(name, now - st.st_ctime);
    }
    ::closedir(dir);
    for (const auto &[name, age] : found) {
        if (age < LeftoverAge)
            continue;
        const int held = Held(calls, place.folder, name.c_str());
        if (held == 0 || (held < 0 && age >= UnknowableAge))
            RemoveFile(calls, place, name);
    }
}
