#pragma once

#include "store/StorePath.h"
#include "store/SystemCalls.h"

#include <QByteArray>

#include <optional>
#include <string>

// The largest store file that is read; a file of this program holds a few hundred bytes.
inline constexpr qint64 LargestStoreFile = 1 << 20;

// What stands at the store's place, opened once: its kind, and for a regular file a descriptor to
// read it from and its status (mode, owner, size, times) read from that descriptor.
class StoreFile
{
public:
    enum Kind { Absent, Regular, TooLarge, Other };

    StoreFile() = default;
    StoreFile(const StoreFile &) = delete;
    StoreFile &operator=(const StoreFile &) = delete;
    StoreFile(StoreFile &&other) noexcept;
    ~StoreFile();

    Kind kind = Absent;
    // -1 where the user may replace the file but not read it (another user's file in the user's
    // folder), or where none is open.
    int fd = -1;
    struct stat status
    {
    };

private:
    const SystemCalls *calls_ = nullptr;
    friend std::optional<StoreFile> OpenStoreFile(const StorePlace &, const SystemCalls &);
};

// Opens what stands at the store's place without following a link (one put there after the walk is
// something other than a file): a named pipe or a device is never opened (an open of a pipe waits
// for a writer), only told apart. No value when its kind or status cannot be read, or it changed
// between the look and the open at every try (errno EAGAIN).
std::optional<StoreFile> OpenStoreFile(const StorePlace &place, const SystemCalls &calls);

// The bytes of a regular store file, from its start; no value when it cannot be read or has grown
// beyond LargestStoreFile.
std::optional<QByteArray> ReadStoreFile(const StoreFile &file, const SystemCalls &calls);
