#include "platform/FileFollower.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <sys/stat.h>

namespace {

// Changes that come within this many milliseconds are one: a save writes, renames and syncs.
constexpr int SettleMs = 100;

} // namespace

TFileFollower::TFileFollower(const QString &file, QObject *parent)
    : QObject(parent), file_(QFileInfo(file).absoluteFilePath())
{
    settle_.setSingleShot(true);
    settle_.setInterval(SettleMs);
    connect(&settle_, &QTimer::timeout, this, &TFileFollower::Look);
    connect(&watcher_, &QFileSystemWatcher::fileChanged, &settle_, qOverload<>(&QTimer::start));
    connect(&watcher_, &QFileSystemWatcher::directoryChanged, &settle_,
            qOverload<>(&QTimer::start));
    seen_ = Now();
    Watch();
}

TFileFollower::Identity TFileFollower::Now() const
{
    struct stat st
    {
    };
    Identity now;
    if (::stat(QFile::encodeName(file_).constData(), &st) != 0)
        return now;
    now.exists = true;
    now.device = st.st_dev;
    now.inode = st.st_ino;
    now.size = st.st_size;
    now.modifiedNs = static_cast<long long>(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
    return now;
}

void TFileFollower::Watch()
{
    // The file's folder, or where it is missing the nearest folder above it that is there, so
    // that a first save (which makes the folder) is seen too.
    QString folder = QFileInfo(file_).path();
    while (!QFileInfo(folder).isDir() && folder != QDir::rootPath())
        folder = QFileInfo(folder).path();
    const QStringList watched = watcher_.directories() + watcher_.files();
    if (!watched.isEmpty())
        watcher_.removePaths(watched);
    watcher_.addPath(folder);
    if (QFileInfo::exists(file_))
        watcher_.addPath(file_);
}

void TFileFollower::Look()
{
    Watch(); // a replaced file, or a folder made meanwhile, is watched anew
    const Identity now = Now();
    if (now == seen_)
        return;
    seen_ = now;
    if (now.exists)
        Q_EMIT Changed();
}
