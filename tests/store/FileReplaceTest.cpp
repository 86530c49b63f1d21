// The all-or-nothing replacement of a file, struck at each of its system calls: a kill (in a child
// process) leaves the whole old or the whole new file, a failure leaves the old one byte for byte,
// and neither leaves anything else behind for good.
#include "store/FileReplace.h"
#include "store/StorePath.h"
#include "store/Temporaries.h"

#include "StrikingCalls.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <acl/libacl.h>
#include <cerrno>
#include <grp.h>
#include <sys/acl.h>
#include <sys/wait.h>
#include <sys/xattr.h>
#include <unistd.h>

namespace {

// A case that cannot run here (no root, a file system without ACLs or user attributes) is skipped;
// the program then ends with 77, which ctest shows as skipped rather than passed.
bool SkippedAny = false;
#define SKIP_HERE(reason)                                                                          \
    do {                                                                                           \
        SkippedAny = true;                                                                         \
        QSKIP(reason);                                                                             \
    } while (false)

const QByteArray Old = "[data]\ndate=47484.5\ntitle=Trip\n";
const QByteArray New = "[data]\ndate=47000.25\ntitle=" + QByteArray(5000, 't') + "\n";

QByteArray Contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(absent)");
}

QStringList Entries(const QString &folder)
{
    return QDir(folder).entryList(
        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

mode_t ModeOf(const QString &path)
{
    struct stat st
    {
    };
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? st.st_mode & 07777 : 0;
}

// The old file written with a modification time ahead of the clock, so that every replacement
// makes the same calls (the new file's time is then moved past the old one's).
bool PutFile(const QString &path, const QByteArray &contents)
{
    QFile out(path);
    if (!out.open(QIODevice::WriteOnly) || out.write(contents) != contents.size())
        return false;
    out.close();
    timespec ahead{};
    clock_gettime(CLOCK_REALTIME, &ahead);
    ahead.tv_sec += 3600;
    const timespec times[2] = {ahead, ahead};
    return ::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, 0) == 0;
}

// The folder of path, opened with the real calls: the calls struck are the replacement's own.
std::optional<StorePlace> PlaceOf(const QString &path)
{
    return OpenStorePlace(QFile::encodeName(path).toStdString(), RealSystemCalls(), false);
}

bool Replace(const QString &path, const QByteArray &contents)
{
    const std::optional<StorePlace> place = PlaceOf(path);
    if (!place)
        return false;
    const std::optional<StoreFile> old = OpenStoreFile(*place, Strike::Calls);
    return old && ReplaceFile(*place, *old,
                              std::string_view(contents.constData(), size_t(contents.size())),
                              Strike::Calls);
}

} // namespace

class FileReplaceTest : public QObject
{
    Q_OBJECT

    QTemporaryDir *dir = nullptr;
    QString file;

    // The calls a whole replacement makes, counted on a folder of its own.
    QStringList CallsOfAReplacement()
    {
        QTemporaryDir scratch;
        const QString path = scratch.path() + "/Tallimar.conf";
        if (!PutFile(path, Old))
            return {};
        Strike::Reset();
        if (!Replace(path, New))
            return {};
        return Strike::calls;
    }

    void PutOld()
    {
        QFile::remove(file);
        for (const QString &name : Entries(dir->path()))
            QFile::remove(dir->path() + "/" + name);
        QVERIFY(PutFile(file, Old));
        QCOMPARE(::chmod(QFile::encodeName(file).constData(), 0640), 0);
    }

    static void AddRoutes()
    {
        QTest::addColumn<bool>("noTmpfile");
        QTest::newRow("nameless until whole (O_TMPFILE)") << false;
        QTest::newRow("named from the start (no O_TMPFILE)") << true;
    }

private Q_SLOTS:
    void init()
    {
        dir = new QTemporaryDir;
        file = dir->path() + "/Tallimar.conf";
        Strike::Reset();
    }

    void cleanup()
    {
        Strike::Reset();
        Strike::noTmpfile = false;
        delete dir;
    }

    void killedAtAnyCallLeavesTheOldOrTheNewFile_data() { AddRoutes(); }

    void killedAtAnyCallLeavesTheOldOrTheNewFile()
    {
        QFETCH(bool, noTmpfile);
        Strike::noTmpfile = noTmpfile;
        const QStringList calls = CallsOfAReplacement();
        QVERIFY(calls.contains("rename"));
        const int rename = int(calls.indexOf("rename")) + 1;
        // The new file gets its name from the open after the nameless one fails, or the link.
        const int named = int(noTmpfile ? calls.indexOf("open", calls.indexOf("open nameless"))
                                        : calls.indexOf("linkat")) +
                          1;
        for (int n = 1; n <= calls.size(); ++n) {
            const QString where = QString("killed at call %1, %2").arg(n).arg(calls.at(n - 1));
            PutOld();
            const pid_t child = fork();
            QVERIFY(child >= 0);
            if (child == 0) {
                Strike::Reset(Strike::Kill, n);
                Replace(file, New);
                _exit(0);
            }
            int status = 0;
            QCOMPARE(waitpid(child, &status, 0), child);
            QVERIFY2(WIFEXITED(status) && WEXITSTATUS(status) == 99, qPrintable(where));
            // The new file is in place once it has been renamed there, and not before.
            QVERIFY2(Contents(file) == (n > rename ? New : Old), qPrintable(where));
            QVERIFY2(ModeOf(file) == 0640, qPrintable(where));
            QStringList left = Entries(dir->path());
            left.removeOne("Tallimar.conf");
            if (n > named && n <= rename) {
                // Killed between naming the new file and the rename: its name stays until a
                // replacement in the folder finds it a minute old (a process in a sandbox of its
                // own looks gone while it saves).
                QVERIFY2(left.size() == 1 && left.front().startsWith(".Tallimar.conf.new-"),
                         qPrintable(where + ": " + left.join(' ')));
                Strike::Reset();
                QVERIFY(Replace(file, New));
                QCOMPARE(Entries(dir->path()).size(), 2);
                Strike::clockAhead = 61;
                QVERIFY(Replace(file, New));
                left = Entries(dir->path());
                left.removeOne("Tallimar.conf");
            }
            QVERIFY2(left.isEmpty(), qPrintable(where + ": left " + left.join(' ')));
        }
    }

    void aFailureAtAnyCallLeavesTheOldFileByteForByte_data() { AddRoutes(); }

    void aFailureAtAnyCallLeavesTheOldFileByteForByte()
    {
        QFETCH(bool, noTmpfile);
        Strike::noTmpfile = noTmpfile;
        const QStringList calls = CallsOfAReplacement();
        const int rename = int(calls.indexOf("rename")) + 1;
        QVERIFY(rename > 0);
        // The sweep for leftovers (its folder's open) and the locks that tell a live save's files
        // are no part of the save: where they fail, it goes on.
        const int sweep = int(calls.indexOf("open nameless"));
        QCOMPARE(calls.value(sweep - 1), QStringLiteral("open"));
        for (int n = 1; n <= calls.size(); ++n) {
            const QString where = QString("failed at call %1, %2").arg(n).arg(calls.at(n - 1));
            PutOld();
            Strike::Reset(Strike::Fail, n);
            const bool replaced = Replace(file, New);
            Strike::Reset();
            // After the rename only the folder's sync is left, and the new file is whole by then.
            const bool goesOn = n > rename || n == sweep || calls.at(n - 1) == "lock";
            QVERIFY2(replaced == goesOn, qPrintable(where));
            QVERIFY2(Contents(file) == (goesOn ? New : Old), qPrintable(where));
            QVERIFY2(ModeOf(file) == 0640, qPrintable(where));
            QVERIFY2(Entries(dir->path()) == QStringList{"Tallimar.conf"},
                     qPrintable(where + ": " + Entries(dir->path()).join(' ')));
        }
    }

    // A signal that interrupts any one call (EINTR) does not fail the replacement: the call is made
    // again (a close has closed all the same). Each failed the save before, except the writes.
    void anInterruptedCallIsMadeAgain_data() { AddRoutes(); }

    void anInterruptedCallIsMadeAgain()
    {
        QFETCH(bool, noTmpfile);
        Strike::noTmpfile = noTmpfile;
        const QStringList calls = CallsOfAReplacement();
        QVERIFY(calls.size() > 5);
        for (int n = 1; n <= calls.size(); ++n) {
            const QString where = QString("interrupted at call %1, %2").arg(n).arg(calls.at(n - 1));
            PutOld();
            Strike::Reset(Strike::Interrupt, n);
            const bool replaced = Replace(file, New);
            Strike::Reset();
            QVERIFY2(replaced, qPrintable(where));
            QVERIFY2(Contents(file) == New, qPrintable(where));
            QVERIFY2(ModeOf(file) == 0640, qPrintable(where));
            QVERIFY2(Entries(dir->path()) == QStringList{"Tallimar.conf"},
                     qPrintable(where + ": " + Entries(dir->path()).join(' ')));
        }
    }

    // The order of the calls, written out: the old file is looked at once (its mode, owner, ACL
    // and attributes all from the descriptor opened), the new file is written while only its user
    // may open it and is given the old one's mode after, synced before it gets a name, and the
    // folder is synced after the rename. The sweeps above strike at the calls a replacement makes,
    // so they would pass with a sync gone or the mode given first.
    void theCallsComeInThisOrder_data()
    {
        QTest::addColumn<bool>("noTmpfile");
        QTest::addColumn<QStringList>("order");
        QTest::newRow("nameless until whole (O_TMPFILE)")
            << false
            << QStringList{
                   "lstat",  "open",   "fstat",           "open",   "open nameless", "write",
                   "fchown", "fchmod", "copy attributes", "fstat",  "futimens",      "fsync",
                   "lock",   "linkat", "close",           "rename", "open",          "fsync",
                   "close",  "close"};
        QTest::newRow("named from the start (no O_TMPFILE)")
            << true << QStringList{"lstat",
                                   "open",
                                   "fstat",
                                   "open",
                                   "open nameless",
                                   "open",
                                   "lock",
                                   "write",
                                   "fchown",
                                   "fchmod",
                                   "copy attributes",
                                   "fstat",
                                   "futimens",
                                   "fsync",
                                   "close",
                                   "rename",
                                   "open",
                                   "fsync",
                                   "close",
                                   "close"};
    }

    void theCallsComeInThisOrder()
    {
        QFETCH(bool, noTmpfile);
        QFETCH(QStringList, order);
        Strike::noTmpfile = noTmpfile;
        QCOMPARE(CallsOfAReplacement(), order);
    }

    // What the old file carries stays with the new one: its ACL (a mask turned into group bits gave
    // the group read and write), its extended attributes, its owner and group.
    void whatTheFileCarriesIsKept_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("ACL with a mask (the group gained read and write)") << "acl";
        QTest::newRow("an extended attribute (was gone)") << "xattr";
        QTest::newRow("owner and group, saved by root (became root's)") << "owner";
    }

    void whatTheFileCarriesIsKept()
    {
        QFETCH(QString, kind);
        const QByteArray path = QFile::encodeName(file);
        PutOld();
        QCOMPARE(::chmod(path.constData(), 0600), 0);
        if (kind == "acl") {
            acl_t acl = acl_from_text("u::rw-,u:daemon:rw-,g::---,m::rw-,o::---");
            QVERIFY(acl);
            const int set = acl_set_file(path.constData(), ACL_TYPE_ACCESS, acl);
            acl_free(acl);
            if (set != 0)
                SKIP_HERE("this file system keeps no ACL");
        } else if (kind == "xattr") {
            if (::setxattr(path.constData(), "user.tag", "kept", 4, 0) != 0)
                SKIP_HERE("this file system keeps no user attributes");
        } else if (geteuid() != 0) {
            SKIP_HERE("giving a file to another user needs root");
        } else {
            QCOMPARE(::chown(path.constData(), 65534, 65534), 0);
        }
        const auto aclText = [&] {
            acl_t acl = acl_get_file(path.constData(), ACL_TYPE_ACCESS);
            char *text = acl ? acl_to_text(acl, nullptr) : nullptr;
            const QByteArray result(text ? text : "(none)");
            acl_free(text);
            acl_free(acl);
            return result;
        };
        struct stat before
        {
        };
        QCOMPARE(::stat(path.constData(), &before), 0);
        const QByteArray aclBefore = aclText();

        QVERIFY(Replace(file, New));
        QCOMPARE(Contents(file), New);
        struct stat after
        {
        };
        QCOMPARE(::stat(path.constData(), &after), 0);
        QVERIFY(after.st_ino != before.st_ino);
        QCOMPARE(after.st_mode, before.st_mode);
        QCOMPARE(after.st_uid, before.st_uid);
        QCOMPARE(after.st_gid, before.st_gid);
        QCOMPARE(aclText(), aclBefore);
        if (kind == "xattr") {
            char value[16] = {};
            QCOMPARE(::getxattr(path.constData(), "user.tag", value, sizeof value), ssize_t(4));
            QCOMPARE(QByteArray(value), QByteArray("kept"));
        }
    }

    // A user who is not root saves: the group stays where it is one of the user's; a file of
    // another user in the user's folder becomes the user's, as before. In a child that takes the
    // user "nobody" (65534) with the groups 65534 and 100.
    void aUserKeepsTheGroupOrMakesTheFileTheirs_data()
    {
        QTest::addColumn<int>("owner");
        QTest::addColumn<int>("group");
        QTest::addColumn<int>("ownerAfter");
        QTest::addColumn<int>("groupAfter");
        QTest::addColumn<int>("mode");
        QTest::newRow("another of the user's groups (became the primary group)")
            << 65534 << 100 << 65534 << 100 << 0640;
        QTest::newRow("another user's file in the user's folder")
            << 0 << 0 << 65534 << 65534 << 0644;
        QTest::newRow("another user's file in one of the user's groups: the group stays")
            << 0 << 100 << 65534 << 100 << 0644;
        QTest::newRow("another user's file the user cannot read")
            << 0 << 0 << 65534 << 65534 << 0600;
    }

    void aUserKeepsTheGroupOrMakesTheFileTheirs()
    {
        QFETCH(int, owner);
        QFETCH(int, group);
        QFETCH(int, ownerAfter);
        QFETCH(int, groupAfter);
        QFETCH(int, mode);
        if (geteuid() != 0)
            SKIP_HERE("taking another user's part needs root");
        const QByteArray path = QFile::encodeName(file);
        PutOld();
        QCOMPARE(::chmod(path.constData(), mode_t(mode)), 0);
        QCOMPARE(::chown(path.constData(), uid_t(owner), gid_t(group)), 0);
        QCOMPARE(::chown(QFile::encodeName(dir->path()).constData(), 65534, 65534), 0);
        const pid_t child = fork();
        QVERIFY(child >= 0);
        if (child == 0) {
            const gid_t groups[] = {65534, 100};
            if (::setgroups(2, groups) != 0 || ::setgid(65534) != 0 || ::setuid(65534) != 0)
                _exit(3);
            _exit(ReplaceFile(path.toStdString(), New.toStdString()) ? 0 : 1);
        }
        int status = 0;
        QCOMPARE(waitpid(child, &status, 0), child);
        QVERIFY(WIFEXITED(status));
        QCOMPARE(WEXITSTATUS(status), 0);
        QCOMPARE(Contents(file), New);
        struct stat after
        {
        };
        QCOMPARE(::stat(path.constData(), &after), 0);
        QCOMPARE(int(after.st_uid), ownerAfter);
        QCOMPARE(int(after.st_gid), groupAfter);
        QCOMPARE(after.st_mode & 07777, mode_t(mode));
    }

    // A file system that keeps no mode or attributes (vfat through FUSE: fchmod gives ENOSYS):
    // the save goes on when the new file is no more open than the old (every later save failed),
    // and fails, leaving the old file, when it would be more open.
    void aFileSystemWithoutModesSavesWhenNoMoreOpen_data()
    {
        QTest::addColumn<QString>("call");
        QTest::addColumn<int>("error");
        QTest::addColumn<int>("oldMode");
        QTest::addColumn<bool>("saved");
        QTest::addColumn<int>("modeAfter");
        // The file system makes every file 0644, as a vfat mount's fmask does.
        QTest::newRow("no chmod, new file as closed as the old")
            << "fchmod" << ENOSYS << 0644 << true << 0644;
        QTest::newRow("no chmod, new file more open: refused")
            << "fchmod" << ENOSYS << 0600 << false << 0600;
        QTest::newRow("chmod not permitted, as closed")
            << "fchmod" << EPERM << 0644 << true << 0644;
        QTest::newRow("no ACL or attributes, the mode given")
            << "copy attributes" << ENOTSUP << 0600 << true << 0600;
        QTest::newRow("an input-output error is no unsupported call")
            << "fchmod" << EIO << 0644 << false << 0644;
    }

    void aFileSystemWithoutModesSavesWhenNoMoreOpen()
    {
        QFETCH(QString, call);
        QFETCH(int, error);
        QFETCH(int, oldMode);
        QFETCH(bool, saved);
        QFETCH(int, modeAfter);
        PutOld();
        QCOMPARE(::chmod(QFile::encodeName(file).constData(), mode_t(oldMode)), 0);
        Strike::Reset();
        Strike::fixedMode = 0644;
        Strike::refused = call;
        Strike::refusedError = error;
        const bool replaced = Replace(file, New);
        Strike::Reset();
        QCOMPARE(replaced, saved);
        QCOMPARE(Contents(file), saved ? New : Old);
        QCOMPARE(ModeOf(file), mode_t(modeAfter));
        QCOMPARE(Entries(dir->path()), QStringList{"Tallimar.conf"});
    }

    void theNewFileIsNeverMoreOpenThanTheOld_data()
    {
        QTest::addColumn<int>("oldMode"); // 0: no old file
        QTest::addColumn<bool>("statFails");
        QTest::addColumn<int>("newMode"); // 0: not replaced
        QTest::newRow("private store stays private") << 0600 << false << 0600;
        QTest::newRow("read by the group stays so") << 0640 << false << 0640;
        QTest::newRow("no old file: the umask decides") << 0 << false << 0640;
        QTest::newRow("old mode unreadable (a 0600 store became 0644)") << 0600 << true << 0;
    }

    void theNewFileIsNeverMoreOpenThanTheOld()
    {
        QFETCH(int, oldMode);
        QFETCH(bool, statFails);
        QFETCH(int, newMode);
        if (oldMode) {
            PutOld();
            QCOMPARE(::chmod(QFile::encodeName(file).constData(), mode_t(oldMode)), 0);
        }
        const mode_t mask = ::umask(027);
        if (statFails)
            Strike::Reset(Strike::Fail, 1); // the first call reads the old file's mode
        const bool replaced = Replace(file, New);
        ::umask(mask);
        QCOMPARE(Strike::calls.value(0), QStringLiteral("lstat"));
        QCOMPARE(replaced, newMode != 0);
        if (replaced) {
            QCOMPARE(int(ModeOf(file)), newMode);
            QCOMPARE(Contents(file), New);
        } else {
            QCOMPARE(int(ModeOf(file)), oldMode);
            QCOMPARE(Contents(file), Old);
        }
    }

    // A scratch temporary written whole and held: open, lock, write, in that order; a failure at
    // any of them leaves no file, an interrupted one is made again.
    void aTemporaryIsWholeOrNotThere_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("at");
        QTest::addColumn<QStringList>("calls");
        const int fail = Strike::Fail, interrupt = Strike::Interrupt;
        QTest::newRow("open fails") << fail << 1 << QStringList{"open"};
        QTest::newRow("write fails")
            << fail << 3 << QStringList{"open", "lock", "write", "unlink", "close"};
        QTest::newRow("open interrupted")
            << interrupt << 1 << QStringList{"open", "open", "lock", "write"};
        QTest::newRow("write interrupted")
            << interrupt << 3 << QStringList{"open", "lock", "write", "write"};
        // A file system without record locks: written all the same, held by nobody.
        QTest::newRow("lock fails") << fail << 2 << QStringList{"open", "lock", "write"};
    }

    void aTemporaryIsWholeOrNotThere()
    {
        QFETCH(int, mode);
        QFETCH(int, at);
        QFETCH(QStringList, calls);
        const std::optional<StorePlace> place = PlaceOf(file);
        QVERIFY(place);
        Strike::Reset(Strike::Mode(mode), at);
        const Temporary written = WriteTemporary(
            Strike::Calls, *place, std::string_view(New.constData(), size_t(New.size())));
        const QStringList made = Strike::calls;
        Strike::Reset();
        QCOMPARE(made, calls);
        const std::string name =
            written.name.empty() ? std::string() : place->folderPath + '/' + written.name;
        if (written.fd >= 0)
            ::close(written.fd);
        QCOMPARE(!name.empty(), mode == Strike::Interrupt || calls.last() == "write");
        if (!name.empty()) {
            QCOMPARE(Contents(QString::fromStdString(name)), New);
            QCOMPARE(int(ModeOf(QString::fromStdString(name))), 0600);
        } else {
            QCOMPARE(Entries(dir->path()), QStringList());
        }
    }

    // A temporary name that is there already (a killed save's, or another process's) is passed
    // over for the next: it made the save fail (O_EXCL).
    void aNameThatIsThereIsPassedOver()
    {
        const std::optional<StorePlace> place = PlaceOf(file);
        QVERIFY(place);
        const QString taken = QString::fromStdString(NextTemporaryName(*place));
        const QString prefix = dir->path() + '/' + taken.left(taken.lastIndexOf('-') + 1);
        const int next = taken.mid(taken.lastIndexOf('-') + 1).toInt() + 1;
        for (int n = next; n < next + 10; ++n)
            QVERIFY(QFile(prefix + QString::number(n)).open(QIODevice::WriteOnly));
        const Temporary written = WriteTemporary(RealSystemCalls(), *place, "x");
        ::close(written.fd);
        QCOMPARE(dir->path() + '/' + QString::fromStdString(written.name),
                 prefix + QString::number(next + 10));
        QCOMPARE(Entries(dir->path()).size(), 11);
    }

    // What killed saves left is removed once it surely belongs to no live save: another run's
    // (its random part not this run's), a minute old, held by nobody; where no lock can tell, a
    // day old. Pids tell nothing: a sandbox's copies are pid 1 or 2 every run, alive or not.
    void leftoversOfKilledSavesAreRemoved_data()
    {
        QTest::addColumn<QString>("pid");  // "own", or a number
        QTest::addColumn<QString>("run");  // "this", "another", or "none" (an older name)
        QTest::addColumn<int>("age");      // seconds, on the store's clock
        QTest::addColumn<QString>("lock"); // "none", "held" (a live save), "unknown" (no locks)
        QTest::addColumn<bool>("removed");
        QTest::newRow("another run's, a minute old, held by nobody")
            << "own"
            << "another" << 61 << "none" << true;
        // Each second short of a minute is a save that may still be at work (one at 6 to 59 s
        // went unseen while the rows stopped at 5 and 61).
        for (const int young : {5, 6, 30, 59})
            QTest::addRow("another run's, %d s old (a save at work)", young)
                << "own"
                << "another" << young << "none" << false;
        QTest::newRow("another run's, a minute to the second") << "own"
                                                               << "another" << 60 << "none" << true;
        QTest::newRow("another run's, held by a live save in another pid namespace (was removed)")
            << "own"
            << "another" << 3600 << "held" << false;
        QTest::newRow("a sandbox's pid 1, a minute old (was kept: pid 1 lives)")
            << "1"
            << "another" << 61 << "none" << true;
        QTest::newRow("this run's own, old (at work)") << "own"
                                                       << "this" << 3600 << "none" << false;
        QTest::newRow("an older version's name, a minute old") << "1"
                                                               << "none" << 61 << "none" << true;
        QTest::newRow("no lock tells, an hour old") << "1"
                                                    << "another" << 3600 << "unknown" << false;
        QTest::newRow("no lock tells, a day old") << "1"
                                                  << "another" << 86400 << "unknown" << true;
    }

    void leftoversOfKilledSavesAreRemoved()
    {
        QFETCH(QString, pid);
        QFETCH(QString, run);
        QFETCH(int, age);
        QFETCH(QString, lock);
        QFETCH(bool, removed);
        PutOld();
        std::string name =
            TemporaryNamePrefix("Tallimar.conf", pid == "own" ? long(getpid()) : pid.toLong());
        name += run == "this" ? RunMark() + "-1" : run == "another" ? "0123456789abcdef-1" : "1";
        const QString leftover = dir->path() + '/' + QString::fromStdString(name);
        const QString usersOwn = dir->path() + "/Tallimar.conf.new-backup";
        for (const QString &path : {leftover, usersOwn}) {
            QFile out(path);
            QVERIFY(out.open(QIODevice::WriteOnly));
        }
        // A live save holds its file with a lock of its own open file description.
        const int holder = ::open(QFile::encodeName(leftover).constData(), O_RDWR | O_CLOEXEC);
        QVERIFY(holder >= 0);
        if (lock == "held") {
            struct flock held
            {
            };
            held.l_type = F_WRLCK;
            held.l_whence = SEEK_SET;
            QCOMPARE(::fcntl(holder, F_OFD_SETLK, &held), 0);
        }
        // The store's clock exactly that long after the leftover's status change.
        struct stat made
        {
        };
        QCOMPARE(::stat(QFile::encodeName(leftover).constData(), &made), 0);
        Strike::clockAt = made.st_ctime + age;
        if (lock == "unknown") {
            Strike::refused = QStringLiteral("lock");
            Strike::refusedError = ENOLCK;
        }
        const bool replaced = Replace(file, New);
        ::close(holder);
        QVERIFY(replaced);
        QCOMPARE(!QFile::exists(leftover), removed);
        QVERIFY(QFile::exists(usersOwn));
        QCOMPARE(Contents(file), New);
    }

    // Two leftovers that are one file (a hard link between two killed saves' names) go in the
    // same sweep. Removing the first name moved the file's status change to now, and the second
    // was then taken for a young save at work and kept a minute longer.
    void twoNamesOfOneLeftoverGoInTheSameSweep()
    {
        PutOld();
        const std::string prefix = TemporaryNamePrefix("Tallimar.conf", 1);
        const QString first =
            dir->path() + '/' + QString::fromStdString(prefix + "0123456789abcdef-1");
        const QString second =
            dir->path() + '/' + QString::fromStdString(prefix + "fedcba9876543210-1");
        {
            QFile out(first);
            QVERIFY(out.open(QIODevice::WriteOnly));
        }
        QCOMPARE(
            ::link(QFile::encodeName(first).constData(), QFile::encodeName(second).constData()), 0);
        struct stat made
        {
        };
        QCOMPARE(::stat(QFile::encodeName(first).constData(), &made), 0);
        // The sweep's clock stands a minute after the leftovers were made; the real one must have
        // left that second, so that a removal moves the change time visibly.
        QTRY_VERIFY_WITH_TIMEOUT(::time(nullptr) > made.st_ctime, 5000);
        Strike::clockAt = made.st_ctime + 60;
        QVERIFY(Replace(file, New));
        QCOMPARE(Entries(dir->path()), QStringList{"Tallimar.conf"});
    }

    // The temporary is never open to another user while it exists: made 0600, given the old
    // file's mode only once written. Watched at every call of a replacement by the user "nobody",
    // through the route without O_TMPFILE (it was made 0644 under the umask, and a watcher that
    // opened it then read the contents later).
    void theTemporaryIsNeverOpenToOthers_data()
    {
        QTest::addColumn<int>("oldMode");
        QTest::newRow("a private store") << 0600;
        QTest::newRow("a store the group may read") << 0640;
    }

    void theTemporaryIsNeverOpenToOthers()
    {
        QFETCH(int, oldMode);
        if (geteuid() != 0)
            SKIP_HERE("watching as another user needs root");
        PutOld();
        QCOMPARE(::chmod(QFile::encodeName(file).constData(), mode_t(oldMode)), 0);
        QCOMPARE(::chmod(QFile::encodeName(dir->path()).constData(), 0755), 0);
        const mode_t mask = ::umask(022);
        Strike::Reset();
        Strike::noTmpfile = true;
        QStringList opened;
        Strike::beforeEach = [&](const QString &call) {
            for (const QString &name : Entries(dir->path())) {
                if (!name.startsWith(".Tallimar.conf.new-"))
                    continue;
                const QByteArray temporary = QFile::encodeName(dir->path() + "/" + name);
                if (::setegid(65534) != 0 || ::seteuid(65534) != 0)
                    return;
                const int fd = ::open(temporary.constData(), O_RDONLY | O_CLOEXEC);
                const bool restored = ::seteuid(0) == 0 && ::setegid(0) == 0;
                if (fd >= 0) {
                    ::close(fd);
                    opened << call;
                }
                if (!restored)
                    _exit(3);
            }
        };
        const bool replaced = Replace(file, New);
        Strike::Reset();
        ::umask(mask);
        QVERIFY(replaced);
        QCOMPARE(opened, QStringList());
        QCOMPARE(int(ModeOf(file)), oldMode);
    }

    // The store's link is read once: changed after that, at any later step of the save, it moves
    // nothing (the kernel's own lookup at the open or the rename followed the new link to a file
    // nobody had checked).
    void aLinkChangedAfterItWasReadMovesNothing_data()
    {
        QTest::addColumn<QString>("changedAt"); // the call before which the link is changed
        QTest::newRow("before the old file's look") << "lstat";
        QTest::newRow("before the new file is made") << "open nameless";
        QTest::newRow("before the rename") << "rename";
    }

    void aLinkChangedAfterItWasReadMovesNothing()
    {
        QFETCH(QString, changedAt);
        const QString link = dir->path() + "/Tallimar.conf";
        const QString lookedAt = dir->path() + "/looked-at.conf";
        const QString other = dir->path() + "/other.conf";
        QVERIFY(PutFile(lookedAt, Old));
        QVERIFY(PutFile(other, Old));
        QVERIFY(QFile::link("looked-at.conf", link));
        bool read = false;
        Strike::beforeEach = [&](const QString &call) {
            read = read || call == "readlink";
            if (!read || call != changedAt)
                return;
            changedAt.clear();
            QFile::remove(link);
            QFile::link("other.conf", link);
        };
        const bool replaced =
            ReplaceFile(QFile::encodeName(link).toStdString(),
                        std::string_view(New.constData(), size_t(New.size())), Strike::Calls);
        Strike::Reset();
        QVERIFY2(changedAt.isEmpty(), "the store made no such call");
        QVERIFY(replaced);
        QCOMPARE(Contents(lookedAt), New);
        QCOMPARE(Contents(other), Old);
    }

    // The folder is looked up once: swapped for a link to another folder (by whoever may write its
    // parent) at any later step, the save still goes into the folder that was walked to, and
    // nothing is made where the link leads (the temporary and the rename followed it there).
    void aFolderSwappedForALinkMovesNothing_data()
    {
        QTest::addColumn<QString>("changedAt"); // the call before which the folder is swapped
        QTest::newRow("before the old file's status is read") << "fstat";
        QTest::newRow("before the new file is made") << "open nameless";
        QTest::newRow("before the rename") << "rename";
        QTest::newRow("before the folder's sync") << "fsync";
    }

    void aFolderSwappedForALinkMovesNothing()
    {
        QFETCH(QString, changedAt);
        const QString folder = dir->path() + "/config", moved = dir->path() + "/config.moved";
        const QString elsewhere = dir->path() + "/elsewhere";
        QVERIFY(QDir().mkpath(folder) && QDir().mkpath(elsewhere));
        QVERIFY(PutFile(folder + "/Tallimar.conf", Old));
        QVERIFY(PutFile(elsewhere + "/Tallimar.conf", Old));
        Strike::beforeEach = [&](const QString &call) {
            if (call != changedAt)
                return;
            changedAt.clear();
            QDir().rename(folder, moved);
            QFile::link(elsewhere, folder);
        };
        const bool replaced =
            ReplaceFile(QFile::encodeName(folder + "/Tallimar.conf").toStdString(),
                        std::string_view(New.constData(), size_t(New.size())), Strike::Calls);
        Strike::Reset();
        QVERIFY2(changedAt.isEmpty(), "the store made no such call");
        QVERIFY(replaced);
        QCOMPARE(Contents(moved + "/Tallimar.conf"), New);
        QCOMPARE(Entries(elsewhere), QStringList{"Tallimar.conf"});
        QCOMPARE(Contents(elsewhere + "/Tallimar.conf"), Old);
    }

    // Where the ACL cannot be carried over, the new file is compared with what the old ACL
    // granted: with group::--- under a mask rw-, the mode's group bits are the mask, and a plain
    // 0660 would give the group what it never had (it was saved so). The owning group has what
    // its entry grants under the mask, no more: where modes are not kept either (a vfat-like
    // mount that makes every file 0660), group::rw- under mask r-- granted read alone.
    void anAclThatGaveTheGroupNothingIsNotOpenedUp_data()
    {
        QTest::addColumn<QByteArray>("acl");
        QTest::addColumn<QString>("refused");
        QTest::addColumn<int>("madeWith"); // the mode every new file gets; 0 for the asked one
        QTest::addColumn<bool>("saved");
        const QString acls = QStringLiteral("copy attributes");
        const QString aclsAndModes = QStringLiteral("copy attributes,fchmod");
        QTest::newRow("group::--- under mask rw- (was saved 0660)")
            << QByteArray("u::rw-,u:daemon:rw-,g::---,m::rw-,o::---") << acls << 0 << false;
        QTest::newRow("group::r-- under mask rw- (the group gains write)")
            << QByteArray("u::rw-,u:daemon:rw-,g::r--,m::rw-,o::---") << acls << 0 << false;
        QTest::newRow("group::rw- under mask rw-: no more open")
            << QByteArray("u::rw-,u:daemon:r--,g::rw-,m::rw-,o::---") << acls << 0 << true;
        QTest::newRow("group::rw- under mask r--, made 0660 (the mask ignored: saved)")
            << QByteArray("u::rw-,u:daemon:r--,g::rw-,m::r--,o::---") << aclsAndModes << 0660
            << false;
        QTest::newRow("group::rw- under mask r--, made 0640: no more open")
            << QByteArray("u::rw-,u:daemon:r--,g::rw-,m::r--,o::---") << aclsAndModes << 0640
            << true;
    }

    void anAclThatGaveTheGroupNothingIsNotOpenedUp()
    {
        QFETCH(QByteArray, acl);
        QFETCH(QString, refused);
        QFETCH(int, madeWith);
        QFETCH(bool, saved);
        PutOld();
        const QByteArray path = QFile::encodeName(file);
        acl_t set = acl_from_text(acl.constData());
        QVERIFY(set);
        const int given = acl_set_file(path.constData(), ACL_TYPE_ACCESS, set);
        acl_free(set);
        if (given != 0)
            SKIP_HERE("this file system keeps no ACL");
        const mode_t mask = acl.contains("m::r--") ? 0640 : 0660;
        QCOMPARE(int(ModeOf(file)), int(mask));
        Strike::Reset();
        Strike::refused = refused;
        Strike::refusedError = EPERM;
        Strike::fixedMode = mode_t(madeWith);
        const bool replaced = Replace(file, New);
        Strike::Reset();
        QCOMPARE(replaced, saved);
        QCOMPARE(Contents(file), saved ? New : Old);
        QCOMPARE(Entries(dir->path()), QStringList{"Tallimar.conf"});
    }
};

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    FileReplaceTest test;
    const int failures = QTest::qExec(&test, argc, argv);
    return failures == 0 && SkippedAny ? 77 : failures;
}
#include "FileReplaceTest.moc"
