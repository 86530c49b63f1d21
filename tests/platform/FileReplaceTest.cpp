// The all-or-nothing replacement of a file, struck at each of its system calls: a kill (in a child
// process) leaves the whole old or the whole new file, a failure leaves the old one byte for byte,
// and neither leaves anything else behind for good.
#include "platform/FileReplace.h"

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

// Counts the calls of a replacement and strikes at one of them.
namespace Strike {
enum Mode { None, Kill, Fail, Interrupt };
Mode mode = None;
int at = 0;
bool noTmpfile = false; // the file system has no O_TMPFILE
QStringList calls;

QString refused; // a call that fails with refusedError at every making, as a file system refuses it
int refusedError = 0;

bool Hit(const char *name)
{
    calls << QString::fromLatin1(name);
    if (refused == QLatin1String(name)) {
        errno = refusedError;
        return true;
    }
    if (mode == None || calls.size() != at)
        return false;
    if (mode == Kill)
        _exit(99);
    errno = mode == Interrupt ? EINTR : EIO;
    return true;
}

void Reset(Mode m = None, int n = 0)
{
    mode = m;
    at = n;
    calls.clear();
    refused.clear();
}

int Open(const char *path, int flags, mode_t m)
{
    if (Hit((flags & O_TMPFILE) == O_TMPFILE ? "open nameless" : "open"))
        return -1;
    if (noTmpfile && (flags & O_TMPFILE) == O_TMPFILE) {
        errno = EOPNOTSUPP;
        return -1;
    }
    return ::open(path, flags, m);
}
ssize_t Write(int fd, const void *bytes, size_t count)
{
    return Hit("write") ? -1 : ::write(fd, bytes, count);
}
int Fchmod(int fd, mode_t m)
{
    return Hit("fchmod") ? -1 : ::fchmod(fd, m);
}
int Fstat(int fd, struct stat *st)
{
    return Hit("fstat") ? -1 : ::fstat(fd, st);
}
int Futimens(int fd, const timespec times[2])
{
    return Hit("futimens") ? -1 : ::futimens(fd, times);
}
int Fsync(int fd)
{
    return Hit("fsync") ? -1 : ::fsync(fd);
}
int Close(int fd)
{
    if (Hit("close")) {
        const int error = errno;
        ::close(fd); // a failed or interrupted close still closes
        errno = error;
        return -1;
    }
    return ::close(fd);
}
int Linkat(int fromDir, const char *from, int toDir, const char *to, int flags)
{
    return Hit("linkat") ? -1 : ::linkat(fromDir, from, toDir, to, flags);
}
int Rename(const char *from, const char *to)
{
    return Hit("rename") ? -1 : ::rename(from, to);
}
int Unlink(const char *path)
{
    return Hit("unlink") ? -1 : ::unlink(path);
}
int Stat(const char *path, struct stat *st)
{
    return Hit("stat") ? -1 : ::stat(path, st);
}
int Fchown(int fd, uid_t owner, gid_t group)
{
    return Hit("fchown") ? -1 : ::fchown(fd, owner, group);
}
int CopyAttributes(const char *fromPath, int fromFd, int toFd)
{
    return Hit("copy attributes") ? -1 : RealSystemCalls().copyAttributes(fromPath, fromFd, toFd);
}

const SystemCalls Calls{Open,   Write,  Fchmod, Fstat, Futimens, Fsync,         Close,
                        Linkat, Rename, Unlink, Stat,  Fchown,   CopyAttributes};
} // namespace Strike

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

bool Replace(const QString &path, const QByteArray &contents)
{
    return ReplaceFile(QFile::encodeName(path).toStdString(),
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
                // Killed between naming the new file and the rename: its name stays until the
                // next replacement in the folder removes it.
                QVERIFY2(left.size() == 1 && left.front().startsWith(".Tallimar.conf.new-"),
                         qPrintable(where + ": " + left.join(' ')));
                Strike::Reset();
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
        for (int n = 1; n <= calls.size(); ++n) {
            const QString where = QString("failed at call %1, %2").arg(n).arg(calls.at(n - 1));
            PutOld();
            Strike::Reset(Strike::Fail, n);
            const bool replaced = Replace(file, New);
            Strike::Reset();
            // After the rename only the folder's sync is left, and the new file is whole by then.
            QVERIFY2(replaced == (n > rename), qPrintable(where));
            QVERIFY2(Contents(file) == (n > rename ? New : Old), qPrintable(where));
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

    // The order of the calls, written out: the new file is synced before it gets a name, and the
    // folder after the rename. The sweeps above strike at the calls a replacement makes, so they
    // would pass with either sync gone.
    void theCallsComeInThisOrder_data()
    {
        QTest::addColumn<bool>("noTmpfile");
        QTest::addColumn<QStringList>("order");
        QTest::newRow("nameless until whole (O_TMPFILE)")
            << false
            << QStringList{
                   "stat",   "open",  "open nameless", "fchown", "fchmod", "copy attributes",
                   "write",  "fstat", "futimens",      "fsync",  "linkat", "close",
                   "rename", "open",  "fsync",         "close",  "close"};
        QTest::newRow("named from the start (no O_TMPFILE)")
            << true << QStringList{"stat",   "open",     "open nameless",   "open",
                                   "fchown", "fchmod",   "copy attributes", "write",
                                   "fstat",  "futimens", "fsync",           "close",
                                   "rename", "open",     "fsync",           "close",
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
        const mode_t mask = umask(022); // a new file is made 0644
        Strike::Reset();
        Strike::refused = call;
        Strike::refusedError = error;
        const bool replaced = Replace(file, New);
        Strike::Reset();
        umask(mask);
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
        QCOMPARE(Strike::calls.value(0), QStringLiteral("stat"));
        QCOMPARE(replaced, newMode != 0);
        if (replaced) {
            QCOMPARE(int(ModeOf(file)), newMode);
            QCOMPARE(Contents(file), New);
        } else {
            QCOMPARE(int(ModeOf(file)), oldMode);
            QCOMPARE(Contents(file), Old);
        }
    }

    // A new file written whole (the store's scratch file): open, write, close, in that order; a
    // failure at any of them leaves no file, an interrupted one is made again.
    void aNewFileIsWholeOrNotThere_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("at");
        QTest::addColumn<QStringList>("calls");
        const int fail = Strike::Fail, interrupt = Strike::Interrupt;
        QTest::newRow("open fails") << fail << 1 << QStringList{"open"};
        QTest::newRow("write fails")
            << fail << 2 << QStringList{"open", "write", "close", "unlink"};
        QTest::newRow("close fails")
            << fail << 3 << QStringList{"open", "write", "close", "unlink"};
        QTest::newRow("open interrupted")
            << interrupt << 1 << QStringList{"open", "open", "write", "close"};
        QTest::newRow("write interrupted")
            << interrupt << 2 << QStringList{"open", "write", "write", "close"};
        QTest::newRow("close interrupted: closed all the same")
            << interrupt << 3 << QStringList{"open", "write", "close"};
    }

    void aNewFileIsWholeOrNotThere()
    {
        QFETCH(int, mode);
        QFETCH(int, at);
        QFETCH(QStringList, calls);
        Strike::Reset(Strike::Mode(mode), at);
        const std::string path = QFile::encodeName(file).toStdString();
        const bool written = WriteNewFile(
            path, std::string_view(New.constData(), size_t(New.size())), Strike::Calls);
        const QStringList made = Strike::calls;
        Strike::Reset();
        QCOMPARE(made, calls);
        QCOMPARE(written, mode == Strike::Interrupt);
        if (written) {
            QCOMPARE(Contents(file), New);
            QCOMPARE(int(ModeOf(file)), 0600);
        } else {
            QCOMPARE(Entries(dir->path()), QStringList());
        }
    }

    void leftoversOfKilledReplacementsAreRemovedNextTime()
    {
        PutOld();
        const pid_t gone = fork();
        if (gone == 0)
            _exit(0);
        QCOMPARE(waitpid(gone, nullptr, 0), gone);
        const std::string path = QFile::encodeName(file).toStdString();
        const QString dead = QString::fromStdString(TemporaryNamePrefix(path, gone) + "1");
        const QString alive = QString::fromStdString(TemporaryNamePrefix(path, getppid()) + "1");
        const QString usersOwn = dir->path() + "/Tallimar.conf.new-backup";
        for (const QString &name : {dead, alive, usersOwn}) {
            QFile out(name);
            QVERIFY(out.open(QIODevice::WriteOnly));
        }
        QVERIFY(Replace(file, New));
        QVERIFY(!QFile::exists(dead));
        QVERIFY(QFile::exists(alive)); // a replacement still under way in another process
        QVERIFY(QFile::exists(usersOwn));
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
