#pragma once

#include <QFileSystemWatcher>
#include <QObject>
#include <QString>
#include <QTimer>

#include <sys/types.h>

// Tells when a file is changed or replaced by anyone: another copy of the program without a bus,
// another program, a sync from another machine. Its folder is watched as well as the file (a file
// replaced by a rename shows only there, and the watch on the old file is gone with it), changes
// that come together are told once a moment later, and only when the file is another than the one
// seen last (its device, inode, size or modification time).
class TFileFollower : public QObject
{
    Q_OBJECT

public:
    explicit TFileFollower(const QString &file, QObject *parent = nullptr);

Q_SIGNALS:
    void Changed();

private:
    struct Identity
    {
        bool exists = false;
        dev_t device = 0;
        ino_t inode = 0;
        off_t size = 0;
        long long modifiedNs = 0;
        bool operator==(const Identity &) const = default;
    };
    Identity Now() const;
    void Watch();
    void Look();

    QString file_;
    QFileSystemWatcher watcher_;
    QTimer settle_;
    Identity seen_;
};
