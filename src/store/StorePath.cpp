#include "store/StorePath.h"

#include "store/Temporaries.h"

#include <QDir>
#include <QFile>

#include <climits>
#include <unistd.h>
#include <vector>

namespace {

constexpr int LongestChain = 40; // as the kernel's

} // namespace

QString StoreFileName(const QString &application)
{
    QString folder = qEnvironmentVariable("XDG_CONFIG_HOME");
    if (folder.isEmpty() || !QDir::isAbsolutePath(folder))
        folder = QDir::homePath() + QStringLiteral("/.config");
    return QDir::cleanPath(folder) + QLatin1Char('/') + application + QStringLiteral(".conf");
}

bool MakeFolders(const std::string &folder, const SystemCalls &calls)
{
    const std::string path =
        QFile::encodeName(QDir::cleanPath(QFile::decodeName(folder.c_str()))).toStdString();
    for (std::size_t end = 1; end <= path.size(); ++end) {
        if (end < path.size() && path[end] != '/')
            continue;
        const std::string part = path.substr(0, end);
        if (Retrying([&] { return calls.mkdir(part.c_str(), 0700); }) != 0 && errno != EEXIST)
            return false;
    }
    struct stat st
    {
    };
    return Retrying([&] { return calls.stat(path.c_str(), &st); }) == 0 && S_ISDIR(st.st_mode);
}

std::optional<std::string> StoreTarget(const std::string &path, const SystemCalls &calls)
{
    std::string current = path;
    std::vector<uid_t> linkOwners;
    for (;;) {
        struct stat st
        {
        };
        if (Retrying([&] { return calls.lstat(current.c_str(), &st); }) != 0) {
            if (errno != ENOENT)
                return std::nullopt;
            break;
        }
        if (!S_ISLNK(st.st_mode))
            break;
        if (linkOwners.size() == LongestChain)
            return std::nullopt;
        linkOwners.push_back(st.st_uid);
        char target[PATH_MAX];
        const ssize_t n = calls.readlink(current.c_str(), target, sizeof target);
        if (n <= 0 || n == ssize_t(sizeof target))
            return std::nullopt;
        const std::string next(target, std::size_t(n));
        current = next.front() == '/' ? next : Folder(current) + '/' + next;
    }
    if (linkOwners.empty())
        return path;

    // Who could have written what the links lead to: the file's owner or, with no file yet, the
    // owner of the folder it would be made in.
    struct stat led
    {
    };
    const bool there = Retrying([&] { return calls.stat(current.c_str(), &led); }) == 0;
    if (!there) {
        struct stat folder
        {
        };
        if (errno != ENOENT ||
            Retrying([&] { return calls.stat(Folder(current).c_str(), &folder); }) != 0 ||
            !S_ISDIR(folder.st_mode))
            return std::nullopt;
        led.st_uid = folder.st_uid;
    }
    const uid_t self = ::geteuid();
    for (const uid_t owner : linkOwners)
        if (owner != self && owner != led.st_uid)
            return std::nullopt;

    // The kernel, following the same links by its own rules, reaches the same file (or none).
    const int fd = Retrying([&] { return calls.open(path.c_str(), O_PATH | O_CLOEXEC, 0); });
    if (fd < 0)
        return !there && errno == ENOENT ? std::optional(current) : std::nullopt;
    struct stat reached
    {
    };
    const bool same = calls.fstat(fd, &reached) == 0 && there && reached.st_dev == led.st_dev &&
                      reached.st_ino == led.st_ino;
    CloseFile(calls, fd);
    return same ? std::optional(current) : std::nullopt;
}
