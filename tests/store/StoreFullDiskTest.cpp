// Saves on a nearly full disk: a small tmpfs filled to leave 0, 1, 2, ... free blocks. Each save
// either keeps both new values or leaves the old file byte for byte and fails with its message;
// it never leaves a temporary file behind. Needs root for the mount (CI runs as root): without it
// the test exits with 77, which ctest shows as skipped. The mount lives in a private mount
// namespace of this process and goes away with it.
#include "core/Errors.h"
#include "core/SettingsStore.h"
#include "store/RegIniFile.h"
#include "store/WholeFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <unistd.h>

namespace {

constexpr int Block = 4096;

QByteArray Contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(absent)");
}

// Fills the file system at folder with one file, then gives back `free` blocks.
bool FillLeaving(const QString &folder, int free)
{
    const int fd =
        ::open(QFile::encodeName(folder + "/filler").constData(), O_WRONLY | O_CREAT, 0600);
    if (fd < 0)
        return false;
    const QByteArray chunk(Block, 'f');
    off_t size = 0;
    for (;;) {
        const ssize_t n = ::write(fd, chunk.constData(), chunk.size());
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        size += n;
    }
    const bool full = errno == ENOSPC;
    const off_t kept = size - off_t(free) * Block;
    const bool ok = full && kept >= 0 && ftruncate(fd, kept - kept % Block) == 0;
    ::close(fd);
    return ok;
}

} // namespace

class StoreFullDiskTest : public QObject
{
    Q_OBJECT

    QTemporaryDir mountPoint;

private Q_SLOTS:
    void init()
    {
        QVERIFY(mount("tmpfs", QFile::encodeName(mountPoint.path()).constData(), "tmpfs", 0,
                      "size=64k,mode=0755") == 0);
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(mountPoint.path()));
    }

    void cleanup() { umount(QFile::encodeName(mountPoint.path()).constData()); }

    // Why the store writes the file itself: on the same full disk, QSettings 6.4 replaces the file
    // with what fitted in the disk and still reports no error. Kept as the fault's evidence.
    void qsettingsAloneReplacesTheFileWithAPartOfIt()
    {
        const QString file = mountPoint.path() + "/Tallimar.conf";
        {
            QSettings settings(file, QSettings::IniFormat);
            settings.setValue("data/date", "47484.5");
            settings.setValue("data/title", "Trip");
        }
        QVERIFY(FillLeaving(mountPoint.path(), 1)); // room for the lock file, not for the new file
        QSettings settings(file, QSettings::IniFormat);
        settings.setValue("data/date", "47000.25");
        settings.setValue("data/title", QString(6000, 't'));
        settings.sync();
        if (settings.status() != QSettings::NoError)
            QSKIP("this Qt reports the failed write");
        QVERIFY(Contents(file) != QByteArray("[data]\ndate=47484.5\ntitle=Trip\n"));
        qInfo("QSettings said NoError and left %lld bytes of the new file",
              qlonglong(Contents(file).size()));
    }

    void eachSaveKeepsBothOrLeavesTheOldFile_data()
    {
        QTest::addColumn<int>("freeBlocks");
        QTest::addColumn<int>("titleLength");
        QTest::addColumn<QString>("expected"); // "fails", "saves" or "either"
        for (const int length : {4, 6000}) {
            // The fault: on a full disk the old file was replaced by a cut-off one, with no error.
            QTest::addRow("0 free blocks, title of %d (lost the date)", length)
                << 0 << length << "fails";
            // Every fill level up to the room both files need.
            for (int free = 1; free < 8; ++free)
                QTest::addRow("%d free blocks, title of %d", free, length)
                    << free << length << "either";
            QTest::addRow("8 free blocks, title of %d", length) << 8 << length << "saves";
        }
    }

    void eachSaveKeepsBothOrLeavesTheOldFile()
    {
        QFETCH(int, freeBlocks);
        QFETCH(int, titleLength);
        QFETCH(QString, expected);
        const QString file = mountPoint.path() + "/Tallimar.conf";
        SaveSettings(OpenRegIniFile, '.', 47484.5, "Trip");
        const QByteArray before = Contents(file);
        QCOMPARE(before, QByteArray("[data]\ndate=47484.5\ntitle=Trip\n"));
        QVERIFY(FillLeaving(mountPoint.path(), freeBlocks));

        const std::string title(titleLength, 't');
        QString error;
        StoreCause cause = StoreCause::Unknown;
        try {
            SaveSettings(OpenRegIniFile, '.', 47000.25, title);
        } catch (const ERegistryException &e) {
            error = QString::fromUtf8(e.what());
            cause = e.Cause();
        }

        if (error.isEmpty()) {
            QVERIFY2(expected != "fails", "the save reported success");
            QCOMPARE(Contents(file), QByteArray("[data]\ndate=47000.25\ntitle=") +
                                         QByteArray::fromStdString(title) + "\n");
            TRegIniFile ini("Software\\Tallimar");
            QCOMPARE(ini.ReadString("data", "date", "0"), std::string("47000.25"));
            QCOMPARE(ini.ReadString("data", "title", ""), title);
        } else {
            QVERIFY2(expected != "saves", qPrintable(error));
            QCOMPARE(error, QStringLiteral("Failed to set data for 'date'"));
            QCOMPARE(int(cause), int(StoreCause::DiskFull)); // said on the error box
            QCOMPARE(Contents(file), before);
        }
        const QStringList left =
            QDir(mountPoint.path())
                .entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot,
                           QDir::Name);
        QCOMPARE(left, (QStringList{"Tallimar.conf", "filler"}));
    }

    // Start at login on a full disk: the entry is written whole or not at all, and the failure
    // says why. QSaveFile by path left a 0-byte entry (nothing started at login) and no error.
    void theAutostartEntryIsWholeOrAbsentOnAFullDisk_data()
    {
        QTest::addColumn<bool>("old"); // an entry is there already
        QTest::newRow("a new entry (was left with 0 bytes)") << false;
        QTest::newRow("an entry replaced") << true;
    }

    void theAutostartEntryIsWholeOrAbsentOnAFullDisk()
    {
        QFETCH(bool, old);
        const QString autostart = mountPoint.path() + "/autostart";
        const QString entry = autostart + "/org.example.tallimar-x.desktop";
        QVERIFY(QDir().mkpath(autostart));
        const QByteArray before = "[Desktop Entry]\nType=Application\nName=Old\nExec=tallimar\n";
        if (old)
            WriteWholeFile(entry, std::string_view(before.constData(), std::size_t(before.size())));
        QVERIFY(FillLeaving(mountPoint.path(), 0));
        const std::string text = "[Desktop Entry]\nType=Application\nName=Tallimar: x\n"
                                 "Exec=tallimar --countdown=x\n";
        QString error;
        StoreCause cause = StoreCause::Unknown;
        try {
            WriteWholeFile(entry, text);
        } catch (const ERegistryException &e) {
            error = QString::fromUtf8(e.what());
            cause = e.Cause();
        }
        QCOMPARE(error, QStringLiteral("Failed to write '%1'").arg(entry));
        QCOMPARE(int(cause), int(StoreCause::DiskFull));
        QCOMPARE(Contents(entry), old ? before : QByteArray("(absent)"));
        QCOMPARE(QDir(autostart).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 old ? QStringList{"org.example.tallimar-x.desktop"} : QStringList());
    }
};

int main(int argc, char *argv[])
{
    // Each need checked on its own, so that the skip names the one that is missing (a chroot is
    // root and still cannot: its "/" is no mount point to make private).
    const char *missing = nullptr;
    int error = 0;
    if (geteuid() != 0) {
        missing = "mounting a tmpfs needs root";
    } else if (unshare(CLONE_NEWNS) != 0) {
        error = errno;
        missing = "no rights to make a mount namespace";
    } else if (mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) {
        error = errno;
        missing = error == EINVAL ? "\"/\" is not a mount point (a chroot?), so no private mount "
                                    "of it can be made"
                                  : "\"/\" cannot be made a private mount";
    }
    if (missing) {
        std::printf("SKIP: %s%s%s%s\n", missing, error ? " (" : "",
                    error ? std::strerror(error) : "", error ? ")" : "");
        return 77;
    }
    QCoreApplication app(argc, argv);
    StoreFullDiskTest test;
    return QTest::qExec(&test, argc, argv);
}
#include "StoreFullDiskTest.moc"
