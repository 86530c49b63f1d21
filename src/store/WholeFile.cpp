/*
 * Looks for, replaces or removes one file named by a path. Each function encodes the path for the
 * file system, opens the folder that holds the file, and then works on the last name relative to
 * that folder's descriptor. The existence check answers false on a failure, while writing and
 * removing report it through FailInStore, with errno read straight after the call that set it.
 */
#include "store/WholeFile.h"

#include "core/Errors.h"
#include "store/FileReplace.h"
#include "store/StoreFile.h"
#include "store/StoreLog.h"
#include "store/StorePath.h"
#include "store/SystemCalls.h"

#include <QFile>

#include <unistd.h>

namespace {

[[noreturn]] void FailWalk(const char *pattern, const QString &path, bool refusedLink, int error)
{
    FailInStore(pattern, path, WalkCause(refusedLink, error), error);
}

} // namespace

bool WholeFileExists(const QString &path)
{
    const SystemCalls &calls = StoreCalls();
    // The false keeps a mere question from making missing folders, which a write asks for with
    // true.
    const std::optional<StorePlace> place =
        OpenStorePlace(QFile::encodeName(path).toStdString(), calls, false);
    if (!place)
        return false;
    const std::optional<StoreFile> file = OpenStoreFile(*place, calls);
    // A file too large to be read still exists, so it counts.
    return file && (file->kind == StoreFile::Regular || file->kind == StoreFile::TooLarge);
}

void WriteWholeFile(const QString &path, std::string_view contents)
{
    const SystemCalls &calls = StoreCalls();
    bool refused = false;
    const std::optional<StorePlace> place =
        OpenStorePlace(QFile::encodeName(path).toStdString(), calls, true, &refused);
    if (!place)
        FailWalk(FailedToWrite, path, refused, errno);
    const std::optional<StoreFile> old = OpenStoreFile(*place, calls);
    // No result means the look itself failed; a missing file comes back as kind Absent and goes on
    // to be created.
    if (!old)
        FailInStore(FailedToWrite, path, CauseOfError(errno), errno);
    if (old->kind == StoreFile::Other)
        FailInStore(FailedToWrite, path, StoreCause::NotRegular);
    // A file made read-only is left as it is, as the settings file is.
    if (old->kind != StoreFile::Absent &&
        ::faccessat(place->folder, place->name.c_str(), W_OK, 0) != 0)
        FailInStore(FailedToWrite, path,
                    errno == EACCES ? StoreCause::ReadOnlyFile : CauseOfError(errno), errno);
    if (!ReplaceFile(*place, *old, contents, calls))
        FailInStore(FailedToWrite, path, CauseOfError(errno), errno);
}

void RemoveEntry(const QString &path)
{
    const SystemCalls &calls = StoreCalls();
    const std::string whole = QFile::encodeName(path).toStdString();
    const std::size_t slash = whole.rfind('/');
    const std::string name = slash == std::string::npos ? whole : whole.substr(slash + 1);
    // A path ending in a slash leaves an empty name, which is refused like the two folder names.
    if (name.empty() || name == "." || name == "..")
        FailInStore(FailedToRemove, path, StoreCause::NotRegular);
    bool refused = false;
    // "/a/b" gives folder "/a" and name "b"; "/b" needs the "/" case, since the text before its
    // slash is empty; a bare "b" is looked for in the current folder.
    const std::optional<StorePlace> folder = OpenStoreFolder(slash == std::string::npos ? "."
                                                             : slash == 0               ? "/"
                                                                          : whole.substr(0, slash),
                                                             calls, &refused);
    if (!folder) {
        // A refused link is reported even when errno is ENOENT, so it can't pass for a folder that
        // isn't there.
        if (errno == ENOENT && !refused)
            return;
        FailWalk(FailedToRemove, path, refused, errno);
    }
    // With flags 0 a directory is not removed: Linux answers EISDIR, reported as not a regular
    // file. ENOENT means the name is already gone, which is the result wanted.
    if (Retrying([&] { return calls.unlinkat(folder->folder, name.c_str(), 0); }) != 0 &&
        errno != ENOENT)
        FailInStore(FailedToRemove, path,
                    errno == EISDIR ? StoreCause::NotRegular : CauseOfError(errno), errno);
}
