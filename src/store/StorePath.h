#pragma once

#include "core/Errors.h"
#include "store/SystemCalls.h"

#include <QString>

#include <optional>
#include <string>

// Where the settings file is.

// The store file of an application: $XDG_CONFIG_HOME/<application>.conf, or ~/.config when
// XDG_CONFIG_HOME is unset, empty or relative (as the XDG base directory rules say). Only the
// user's own file: no system-wide fallbacks.
QString StoreFileName(const QString &application);

// The user's configuration folder those files are in.
QString ConfigFolder();

// The folder the store's file is in, held open (O_PATH) once every link on the way to it has been
// judged, and the file's name there. Every later step names the file relative to the folder, so
// a folder swapped for a link after the look moves nothing.
class StorePlace
{
public:
    StorePlace() = default;
    StorePlace(const StorePlace &) = delete;
    StorePlace &operator=(const StorePlace &) = delete;
    StorePlace(StorePlace &&other) noexcept;
    ~StorePlace();

    int folder = -1;
    std::string name;       // the file's own name, no link at it
    std::string folderPath; // the folder's path as the walk found it, every link resolved

    // The file's path with every link resolved: where it is, for names and for messages.
    std::string Path() const;
    // A path that reaches `entry` of this folder through the folder's descriptor (under
    // /proc/self/fd), for readers that take only a path; the resolved path where there is no /proc.
    std::string PathThrough(const std::string &entry) const;

private:
    const SystemCalls *calls_ = nullptr;
    friend std::optional<StorePlace> Walk(const std::string &, const SystemCalls &, bool, bool *,
                                          bool);
};

// Walks from the root down to the folder of path, a component at a time, never letting the kernel
// follow a link: each link met (a folder's or the file's) is read and followed only where its owner
// could write what it leads to (the walker's own link, or one owned by the owner of that folder,
// of that file, or with no file yet of its folder). With makeFolders, missing folders are made
// 0700, owned as the folder they are made in. No value otherwise (errno ENOENT for a missing
// folder, EAGAIN for names that kept changing under the walk); refusedLink tells a link refused
// by that rule.
std::optional<StorePlace> OpenStorePlace(const std::string &path, const SystemCalls &calls,
                                         bool makeFolders, bool *refusedLink = nullptr);

// The folder at path itself, reached by the same walk (no folder made); its name is empty.
std::optional<StorePlace> OpenStoreFolder(const std::string &path, const SystemCalls &calls,
                                          bool *refusedLink = nullptr);

// The cause of a walk's failure, as a store error tells it.
StoreCause WalkCause(bool refusedLink, int error);

// Makes the folder at path and those above it that are missing, as the walk above does; true when
// it is there and every link on its way passed.
bool MakeFolders(const std::string &path, const SystemCalls &calls, bool *refusedLink = nullptr);

// The file the store at path is, every link resolved under the rule above (or the path itself
// where a folder on it is missing); no value for a refused link or a loop.
std::optional<std::string> StoreTarget(const std::string &path, const SystemCalls &calls);
