/*
 * Resolves a path to an open folder descriptor and a name in it, following symbolic links itself
 * so that their owners can be compared. Walk cuts the path into a queue of steps and takes them
 * from the front; a link's target is put back at the front, with an ownership check behind it
 * unless the link is the walker's own. The other functions choose whether the path ends at a file
 * or a folder and whether missing folders are made. A failed walk gives no value and leaves its
 * reason in errno, to be read before another call changes it.
 */
#include "store/StorePath.h"

#include <QDir>
#include <QFile>

#include <climits>
#include <deque>
#include <unistd.h>
#include <vector>

namespace {

constexpr int LongestChain = 40; // as the kernel's
// A name that changes between the look and the step this many times is being swapped on purpose.
constexpr int ChangesBorne = 10;

// A step of the walk: a name to go to, or the check of a link met earlier, made once the walk
// stands where that link leads.
struct Step
{
    std::string name;
    bool check = false;
    // Compared in a check step with the owner of what the link led to; a name step leaves it 0.
    uid_t linkOwner = 0;
};

// Empty parts are dropped: "/a//b/" gives a and b, and "/" gives no step at all. "." and ".."
// stay, for the walk to handle.
std::deque<Step> StepsOf(const std::string &path)
{
    std::deque<Step> steps;
    std::size_t start = 0;
    while (start <= path.size()) {
        std::size_t end = path.find('/', start);
        if (end == std::string::npos)
            end = path.size();
        if (end > start)
            steps.push_back({path.substr(start, end - start)});
        start = end + 1;
    }
    return steps;
}

// The root has no parts, so an empty list must give "/" and not an empty path.
std::string Joined(const std::vector<std::string> &parts)
{
    std::string path;
    for (const std::string &part : parts)
        path += '/' + part;
    return path.empty() ? "/" : path;
}

} // namespace

QString ConfigFolder()
{
    QString folder = qEnvironmentVariable("XDG_CONFIG_HOME");
    if (folder.isEmpty() || !QDir::isAbsolutePath(folder))
        folder = QDir::homePath() + QStringLiteral("/.config");
    return QDir::cleanPath(folder);
}

QString StoreFileName(const QString &application)
{
    return ConfigFolder() + QLatin1Char('/') + application + QStringLiteral(".conf");
}

StorePlace::StorePlace(StorePlace &&other) noexcept
    : folder(other.folder), name(std::move(other.name)), folderPath(std::move(other.folderPath)),
      calls_(other.calls_)
{
    // The descriptor has one owner: without this, both destructors would close the same number,
    // which may by then belong to another file.
    other.folder = -1;
}

StorePlace::~StorePlace()
{
    if (folder >= 0)
        CloseFile(*calls_, folder);
}

std::string StorePlace::Path() const
{
    return folderPath == "/" ? '/' + name : folderPath + '/' + name;
}

// The /proc form holds only in this process and only while this place is alive, as it names the
// open descriptor by its number.
std::string StorePlace::PathThrough(const std::string &entry) const
{
    if (::access("/proc/self/fd", X_OK) == 0)
        return "/proc/self/fd/" + std::to_string(folder) + '/' + entry;
    return folderPath == "/" ? '/' + entry : folderPath + '/' + entry;
}

// Two things move together here: place.folder is the folder reached so far, and resolved holds the
// names that lead to it from the root. With toFolder the last name is entered like the others;
// without it, that name is kept in place.name and not opened.
std::optional<StorePlace> Walk(const std::string &path, const SystemCalls &calls, bool makeFolders,
                               bool *refusedLink, bool toFolder)
{
    if (refusedLink)
        *refusedLink = false;
    std::string absolute = path;
    if (absolute.empty() || absolute.front() != '/') {
        char cwd[PATH_MAX];
        if (!::getcwd(cwd, sizeof cwd))
            return std::nullopt;
        absolute = std::string(cwd) + '/' + absolute;
    }
    const auto openRoot = [&] {
        return Retrying(
            [&] { return calls.openat(AT_FDCWD, "/", O_PATH | O_DIRECTORY | O_CLOEXEC, 0); });
    };

    StorePlace place;
    place.calls_ = &calls;
    // O_PATH asks for no read permission on the folder; it is enough as a base for the calls
    // relative to it and for fstat. From here on, the destructor of place closes the folder at
    // each early return.
    place.folder = openRoot();
    if (place.folder < 0)
        return std::nullopt;
    std::vector<std::string> resolved;
    std::deque<Step> steps = StepsOf(absolute);
    if (steps.empty() && !toFolder) {
        errno = EISDIR;
        return std::nullopt;
    }
    const uid_t self = ::geteuid();
    int links = 0;
    int changes = 0;
    // What stood at a name when it was looked at is gone by the step: the step is looked at again,
    // and a walk whose names keep changing ends with EAGAIN, the store's word for that.
    const auto changed = [&](const Step &step) {
        // The count is shared by all names of the walk: ten changes are borne, and the eleventh
        // ends it.
        if (++changes > ChangesBorne) {
            errno = EAGAIN;
            return false;
        }
        steps.push_front(step);
        return true;
    };
    bool reached = false; // the file's name is found (the file may not be there)
    uid_t fileOwner = 0;  // the file's owner or, with none yet, its folder's
    // The next folder must be open before this is called, since it is usually opened relative to
    // the one closed here.
    const auto moveTo = [&](int next) {
        CloseFile(calls, place.folder);
        place.folder = next;
    };

    while (!steps.empty()) {
        const Step step = steps.front();
        steps.pop_front();
        // A check comes to the front only after all steps of its link's target are done, so the
        // walk now stands at what the link leads to: the file if its name was reached, otherwise
        // the current folder.
        if (step.check) {
            uid_t ledTo = fileOwner;
            if (!reached) {
                struct stat folder
                {
                };
                if (Retrying([&] { return calls.fstat(place.folder, &folder); }) != 0)
                    return std::nullopt;
                ledTo = folder.st_uid;
            }
            // With the walker as user 0, a link of user 1000 to a folder of user 1000 passes, and
            // the same link to a folder of user 0 is refused.
            if (step.linkOwner != ledTo) {
                if (refusedLink)
                    *refusedLink = true;
                errno = EACCES;
                return std::nullopt;
            }
            continue;
        }
        if (step.name == ".")
            continue;
        bool last = !toFolder;
        // Checks may still follow the last name, when the file was reached through a link, so only
        // a later name makes this one a folder on the way.
        for (const Step &later : steps)
            last = last && later.check;
        if (step.name == "..") {
            if (last) {
                errno = EISDIR;
                return std::nullopt;
            }
            // The parent is taken from the open folder, not from text, so it is the real one even
            // after a link. At the root, ".." is the root again and resolved is already empty.
            const int up = Retrying([&] {
                return calls.openat(place.folder, "..", O_PATH | O_DIRECTORY | O_CLOEXEC, 0);
            });
            if (up < 0)
                return std::nullopt;
            moveTo(up);
            if (!resolved.empty())
                resolved.pop_back();
            continue;
        }

        struct stat st
        {
        };
        if (Retrying([&] {
                return calls.fstatat(place.folder, step.name.c_str(), &st, AT_SYMLINK_NOFOLLOW);
            }) != 0) {
            if (errno != ENOENT)
                return std::nullopt;
            // A missing file is no failure, as a first save has yet to make it. Its folder's owner
            // stands in for the file's in the checks that follow.
            if (last) {
                struct stat folder
                {
                };
                if (Retrying([&] { return calls.fstat(place.folder, &folder); }) != 0)
                    return std::nullopt;
                reached = true;
                fileOwner = folder.st_uid;
                place.name = step.name;
                continue;
            }
            if (!makeFolders) {
                errno = ENOENT;
                return std::nullopt;
            }
            if (Retrying([&] { return calls.mkdirat(place.folder, step.name.c_str(), 0700); }) ==
                0) {
                // Opened for reading because fchown does not accept an O_PATH descriptor. If this
                // open fails, the walk goes on and looks at the name again.
                const int made = Retrying([&] {
                    return calls.openat(place.folder, step.name.c_str(),
                                        O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC, 0);
                });
                if (made >= 0) {
                    OwnAsItsFolder(calls, place.folder, made);
                    CloseFile(calls, made);
                }
            } else if (errno != EEXIST) {
                return std::nullopt;
            }
            steps.push_front(step); // looked at again, as made (or as another made it)
            continue;
        }
        if (S_ISLNK(st.st_mode)) {
            // Counts links over the whole walk, so two links that lead to each other end here at
            // the forty-first.
            if (++links > LongestChain) {
                errno = ELOOP;
                return std::nullopt;
            }
            char target[PATH_MAX];
            const ssize_t n = Retrying([&] {
                return calls.readlinkat(place.folder, step.name.c_str(), target, sizeof target);
            });
            // EINVAL means the name is no longer a link, ENOENT that it is gone.
            if (n < 0 && (errno == EINVAL || errno == ENOENT)) {
                --links; // no link after all
                if (!changed(step))
                    return std::nullopt;
                continue;
            }
            // readlinkat cuts a long target without saying so; a full buffer may hold only part of
            // it and is not followed.
            if (n <= 0 || n == ssize_t(sizeof target)) {
                errno = n == 0 ? ENOENT : errno;
                return std::nullopt;
            }
            const std::string to(target, std::size_t(n));
            // For /a/b/f, where b is another user's link to ../c, the queue becomes "..", c, the
            // check, f: the check is made in /c, before f is looked at.
            std::deque<Step> spliced = StepsOf(to);
            if (st.st_uid != self)
                spliced.push_back({{}, true, st.st_uid});
            steps.insert(steps.begin(), spliced.begin(), spliced.end());
            // A relative target goes on from the folder that holds the link, where the walk still
            // stands; an absolute one starts again at the root.
            if (to.front() == '/') {
                const int root = openRoot();
                if (root < 0)
                    return std::nullopt;
                moveTo(root);
                resolved.clear();
            }
            continue;
        }
        // Anything but a link is accepted as the last name, a folder or a pipe too; telling the
        // kinds apart is left to whoever opens it.
        if (last) {
            reached = true;
            fileOwner = st.st_uid;
            place.name = step.name;
            continue;
        }
        if (!S_ISDIR(st.st_mode)) {
            errno = ENOTDIR;
            return std::nullopt;
        }
        const int next = Retrying([&] {
            return calls.openat(place.folder, step.name.c_str(),
                                O_PATH | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC, 0);
        });
        // O_NOFOLLOW and O_DIRECTORY make the open fail if the folder was swapped for a link or a
        // file since the look, and the name is then judged afresh.
        if (next < 0 && (errno == ENOTDIR || errno == ELOOP || errno == ENOENT)) {
            if (!changed(step))
                return std::nullopt;
            continue;
        }
        if (next < 0)
            return std::nullopt;
        moveTo(next);
        resolved.push_back(step.name);
    }
    place.folderPath = Joined(resolved);
    return place;
}

std::optional<StorePlace> OpenStorePlace(const std::string &path, const SystemCalls &calls,
                                         bool makeFolders, bool *refusedLink)
{
    return Walk(path, calls, makeFolders, refusedLink, false);
}

std::optional<StorePlace> OpenStoreFolder(const std::string &path, const SystemCalls &calls,
                                          bool *refusedLink)
{
    return Walk(path, calls, false, refusedLink, true);
}

// A refused link leaves EACCES, as a plain lack of permission does, so only the flag tells them
// apart.
StoreCause WalkCause(bool refusedLink, int error)
{
    return refusedLink ? StoreCause::ForeignLink : CauseOfError(error);
}

// The last name is made as well, and the folder's descriptor is closed on return.
bool MakeFolders(const std::string &path, const SystemCalls &calls, bool *refusedLink)
{
    return Walk(path, calls, true, refusedLink, true).has_value();
}

std::optional<std::string> StoreTarget(const std::string &path, const SystemCalls &calls)
{
    const std::optional<StorePlace> place = OpenStorePlace(path, calls, false);
    if (place)
        return place->Path();
    // A file missing from an existing folder still gives a place above.
    if (errno == ENOENT)
        return path;
    return std::nullopt;
}
