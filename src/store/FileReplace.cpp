#include "store/FileReplace.h"

#include "store/Temporaries.h"

#include <acl/libacl.h>
#include <sys/acl.h>

#include <cstdio>
#include <unistd.h>

namespace {

// The error of a file system that does not keep what was asked of it.
bool NotKept(int error)
{
    return error == ENOSYS || error == ENOTSUP || error == EOPNOTSUPP || error == EPERM;
}

// What the old file granted, as permission bits. With an ACL, the mode's group bits are its mask:
// the owning group had what its entry grants under the mask, no more.
mode_t Granted(const StoreFile &old)
{
    const mode_t mode = old.status.st_mode & 07777;
    acl_t acl = old.fd >= 0 ? acl_get_fd(old.fd) : nullptr;
    if (!acl)
        return mode;
    mode_t user = 0, group = 0, other = 0, mask = 07;
    bool extended = false;
    acl_entry_t entry;
    for (int which = ACL_FIRST_ENTRY; acl_get_entry(acl, which, &entry) == 1;
         which = ACL_NEXT_ENTRY) {
        acl_tag_t tag;
        acl_permset_t set;
        if (acl_get_tag_type(entry, &tag) != 0 || acl_get_permset(entry, &set) != 0)
            continue;
        const mode_t bits = (acl_get_perm(set, ACL_READ) == 1 ? 4 : 0) |
                            (acl_get_perm(set, ACL_WRITE) == 1 ? 2 : 0) |
                            (acl_get_perm(set, ACL_EXECUTE) == 1 ? 1 : 0);
        switch (tag) {
        case ACL_USER_OBJ:
            user = bits;
            break;
        case ACL_GROUP_OBJ:
            group = bits;
            break;
        case ACL_OTHER:
            other = bits;
            break;
        case ACL_MASK:
            mask = bits;
            extended = true;
            break;
        default:
            extended = true;
        }
    }
    acl_free(acl);
    if (!extended)
        return mode;
    return (mode & 07000) | user << 6 | (group & mask) << 3 | other;
}

// The new file is no more open than the old one was: no permission its mode gives that the old
// file did not grant.
bool NoMoreOpen(const SystemCalls &calls, int fd, const StoreFile &old)
{
    struct stat now
    {
    };
    return Retrying([&] { return calls.fstat(fd, &now); }) == 0 &&
           (now.st_mode & 07777 & ~Granted(old)) == 0;
}

// Gives the new file what the old one carries: owner and group, mode, ACL, attributes.
bool CarryOver(const SystemCalls &calls, const StorePlace &place, const StoreFile &old, int fd)
{
    // The owner and group first: a change of owner clears set-user-ID bits. A user who may not
    // give the file the old owner keeps the group where it is one of the user's; where not even
    // that, the file is the user's (as a direct write by another user would not be possible).
    const struct stat &was = old.status;
    if (Retrying([&] { return calls.fchown(fd, was.st_uid, was.st_gid); }) != 0) {
        if (errno != EPERM && !NotKept(errno))
            return false;
        if (Retrying([&] { return calls.fchown(fd, uid_t(-1), was.st_gid); }) != 0 &&
            errno != EPERM && !NotKept(errno))
            return false;
    }
    if (Retrying([&] { return calls.fchmod(fd, was.st_mode & 07777); }) != 0 &&
        !(NotKept(errno) && NoMoreOpen(calls, fd, old)))
        return false;
    if (old.fd >= 0 &&
        Retrying([&] { return calls.copyAttributes(place.Path().c_str(), old.fd, fd); }) != 0 &&
        !(NotKept(errno) && NoMoreOpen(calls, fd, old)))
        return false;
    return true;
}

// The process's umask, read without changing it (another thread may be making files meanwhile).
mode_t Umask()
{
    if (FILE *status = std::fopen("/proc/self/status", "re")) {
        char line[256];
        unsigned mask = 0;
        bool found = false;
        while (!found && std::fgets(line, sizeof line, status))
            found = std::sscanf(line, "Umask: %o", &mask) == 1;
        std::fclose(status);
        if (found)
            return mode_t(mask);
    }
    const mode_t mask = ::umask(022);
    ::umask(mask);
    return mask;
}

// The rename is made to last; the new contents were synced before it, and the old file is gone
// by now, so a failure here is no reason to report the save as failed.
void SyncFolder(const SystemCalls &calls, const StorePlace &place)
{
    const int dir = Retrying(
        [&] { return calls.openat(place.folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC, 0); });
    if (dir < 0)
        return;
    Retrying([&] { return calls.fsync(dir); });
    CloseFile(calls, dir);
}

} // namespace

bool ReplaceFile(const StorePlace &place, const StoreFile &old, std::string_view contents,
                 const SystemCalls &calls)
{
    if (old.kind == StoreFile::Other)
        return false;
    const bool replacing = old.kind != StoreFile::Absent;
    RemoveLeftovers(calls, place);

    // Nameless until it is whole; where the file system cannot, named from the start. Only for
    // its user until it is written.
    std::string temporary;
    bool named = false;
    int fd = Retrying(
        [&] { return calls.openat(place.folder, ".", O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600); });
    if (fd < 0 && (errno == EOPNOTSUPP || errno == EISDIR || errno == EINVAL)) {
        named = true;
        fd = CreateTemporary(calls, place, temporary);
    }
    if (fd < 0)
        return false;

    bool ok = WriteAll(calls, fd, contents);
    if (ok && replacing) {
        ok = CarryOver(calls, place, old, fd);
    } else if (ok) {
        const mode_t mode = 0666 & ~Umask();
        ok = Retrying([&] { return calls.fchmod(fd, mode); }) == 0 || NotKept(errno);
        OwnAsItsFolder(calls, place.folder, fd);
    }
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
        if (ok && ms(written.st_mtim) <= ms(old.status.st_mtim)) {
            const long long later = ms(old.status.st_mtim) + 1;
            const timespec times[2] = {{0, UTIME_OMIT}, {later / 1000, (later % 1000) * 1000000}};
            ok = Retrying([&] { return calls.futimens(fd, times); }) == 0;
        }
    }
    ok = ok && Retrying([&] { return calls.fsync(fd); }) == 0;
    if (ok && !named)
        ok = named = LinkTemporary(calls, fd, place, temporary);
    ok = CloseFile(calls, fd) && ok;
    ok = ok && Retrying([&] {
                   return calls.renameat(place.folder, temporary.c_str(), place.folder,
                                         place.name.c_str());
               }) == 0;
    if (!ok) {
        const int error = errno;
        if (named)
            RemoveFile(calls, place, temporary);
        errno = error;
        return false;
    }
    SyncFolder(calls, place);
    return true;
}

bool ReplaceFile(const std::string &path, std::string_view contents, const SystemCalls &calls)
{
    const std::optional<StorePlace> place = OpenStorePlace(path, calls, false);
    if (!place)
        return false;
    const std::optional<StoreFile> old = OpenStoreFile(*place, calls);
    return old && ReplaceFile(*place, *old, contents, calls);
}
