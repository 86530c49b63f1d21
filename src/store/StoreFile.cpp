#include "store/StoreFile.h"

#include <unistd.h>

StoreFile::StoreFile(StoreFile &&other) noexcept
    : kind(other.kind), fd(other.fd), status(other.status), calls_(other.calls_)
{
    // The moved-from object must not close the descriptor that now belongs to this one.
    other.fd = -1;
}

StoreFile::~StoreFile()
{
    if (fd >= 0)
        CloseFile(*calls_, fd);
}

std::optional<StoreFile> OpenStoreFile(const StorePlace &place, const SystemCalls &calls)
{
    // Another program may replace the file between the look and the open (another copy saving):
    // then the new one is looked at again.
    for (int tries = 0; tries < 10; ++tries) {
        StoreFile file;
        file.calls_ = &calls;
        struct stat looked
        {
        };
        if (Retrying([&] {
                return calls.fstatat(place.folder, place.name.c_str(), &looked,
                                     AT_SYMLINK_NOFOLLOW);
            }) != 0) {
            if (errno == ENOENT)
                return file;
            return std::nullopt;
        }
        if (!S_ISREG(looked.st_mode)) {
            file.kind = StoreFile::Other;
            return file;
        }
        const int fd = Retrying([&] {
            return calls.openat(place.folder, place.name.c_str(),
                                O_RDONLY | O_NONBLOCK | O_NOCTTY | O_NOFOLLOW | O_CLOEXEC, 0);
        });
        if (fd < 0) {
            if (errno == ENOENT)
                continue;
            if (errno != EACCES)
                return std::nullopt;
            // Readable by nobody but its owner: what the look saw is all there is to know.
            file.status = looked;
        } else {
            file.fd = fd;
            if (Retrying([&] { return calls.fstat(fd, &file.status); }) != 0)
                return std::nullopt;
            if (file.status.st_ino != looked.st_ino || file.status.st_dev != looked.st_dev ||
                !S_ISREG(file.status.st_mode))
                continue;
        }
        file.kind =
            file.status.st_size > LargestStoreFile ? StoreFile::TooLarge : StoreFile::Regular;
        return file;
    }
    errno = EAGAIN; // swapped at every look: the store's word for a place that keeps changing
    return std::nullopt;
}

std::optional<QByteArray> ReadStoreFile(const StoreFile &file, const SystemCalls &calls)
{
    if (file.fd < 0 || file.kind != StoreFile::Regular)
        return std::nullopt;
    QByteArray bytes;
    char buffer[16384];
    for (;;) {
        const ssize_t n = Retrying([&] { return calls.read(file.fd, buffer, sizeof buffer); });
        if (n < 0)
            return std::nullopt;
        if (n == 0)
            return bytes;
        bytes.append(buffer, n);
        // The file may have grown since its size was checked: 1048576 bytes still pass, one more
        // is refused.
        if (bytes.size() > LargestStoreFile)
            return std::nullopt;
    }
}
