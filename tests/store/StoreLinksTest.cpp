// Symbolic links at the store's place, made by the saving user and by others: a save follows a
// link only where its owner could have written what it leads to. Each save runs in a child that
// takes the saving user's part (root makes the files and the links first); without root the test
// ends with 77, which ctest shows as skipped.
#include "core/Errors.h"
#include "core/SettingsStore.h"
#include "store/RegIniFile.h"
#include "store/WholeFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>
#include <grp.h>
#include <sched.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

bool SkippedAny = false; // a case that cannot run here: the program ends with 77 (skipped)

constexpr uid_t Nobody = 65534; // the saving user
constexpr uid_t Daemon = 1;     // another user, sharing a folder with them

const QByteArray Victim = "[victim]\nkeep=me\n";

QByteArray Contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(absent)");
}

bool Made(const QString &path, uid_t owner, mode_t mode, const QByteArray &contents = {})
{
    QFile out(path);
    if (!out.open(QIODevice::WriteOnly) || out.write(contents) != contents.size())
        return false;
    out.close();
    const QByteArray name = QFile::encodeName(path);
    return ::chown(name.constData(), owner, owner) == 0 && ::chmod(name.constData(), mode) == 0;
}

bool Folder(const QString &path, uid_t owner, mode_t mode)
{
    const QByteArray name = QFile::encodeName(path);
    return QDir().mkpath(path) && ::chown(name.constData(), owner, owner) == 0 &&
           ::chmod(name.constData(), mode) == 0;
}

QStringList Entries(const QString &folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
}

uid_t OwnerOf(const QString &path)
{
    struct stat st
    {
    };
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0 ? st.st_uid : uid_t(-1);
}

bool Link(const QString &at, const QString &to, uid_t owner)
{
    const QByteArray name = QFile::encodeName(at);
    return ::symlink(QFile::encodeName(to).constData(), name.constData()) == 0 &&
           ::lchown(name.constData(), owner, owner) == 0;
}

// Runs action in a child that takes the user's part (none for root, saver 0): its status, 3 where
// the user's part cannot be taken, -1 for a child that did not end by itself.
int AsUser(uid_t saver, const std::function<int()> &action)
{
    const pid_t child = fork();
    if (child == 0) {
        if (saver != 0) {
            const gid_t groups[] = {saver};
            if (::setgroups(1, groups) != 0 || ::setgid(saver) != 0 || ::setuid(saver) != 0)
                _exit(3);
            ::prctl(PR_SET_DUMPABLE, 1, 0, 0, 0);
        }
        try {
            _exit(action());
        } catch (...) {
            _exit(5);
        }
    }
    int status = -1;
    if (child < 0 || waitpid(child, &status, 0) != child || !WIFEXITED(status))
        return -1;
    return WEXITSTATUS(status);
}

// Saves a date and a title as the user (root when saver is 0) with the store in config: 0 saved,
// 1 the store's error for the date, 2 its error for the folder (each saying that a link was
// refused), anything else something else.
int SaveAs(uid_t saver, const QString &config)
{
    return AsUser(saver, [&] {
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(config));
        try {
            SaveSettings(OpenRegIniFile, '.', 47484.5, "Mine");
        } catch (const ERegistryException &error) {
            const std::string what = error.what();
            return what == "Failed to set data for 'date'" ? 1
                   : what == "Failed to create key data"   ? 2
                                                           : 4;
        }
        return 0;
    });
}

// Writes an autostart entry at config/autostart as the user (root when saver is 0), as Start at
// login does: 0 written, 1 refused for a link, 2 another store error, anything else something else.
int WriteEntryAs(uid_t saver, const QString &config)
{
    return AsUser(saver, [&] {
        try {
            WriteWholeFile(config + "/autostart/org.example.tallimar.desktop",
                           "[Desktop Entry]\nType=Application\nName=Tallimar\nExec=tallimar\n");
        } catch (const ERegistryException &error) {
            return error.Cause() == StoreCause::ForeignLink ? 1 : 2;
        }
        return 0;
    });
}

// Saves `times` times as pid 1 of a pid namespace of its own, as a sandboxed copy of the program
// does (bwrap --unshare-pid): ends with the count of failed saves (at most 100), or 77 where no
// namespace can be made.
pid_t StartSandboxedSaver(const QString &config, int times)
{
    const pid_t child = fork();
    if (child != 0)
        return child;
    if (::unshare(CLONE_NEWPID) != 0)
        _exit(77);
    const pid_t first = fork();
    if (first == 0) {
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(config));
        int failed = 0;
        for (int n = 0; n < times; ++n) {
            try {
                SaveSettings(OpenRegIniFile, '.', 47484.5 + n, "Sandboxed");
            } catch (...) {
                ++failed;
            }
        }
        _exit(getpid() == 1 ? std::min(failed, 100) : 78);
    }
    int status = -1;
    _exit(first > 0 && waitpid(first, &status, 0) == first && WIFEXITED(status)
              ? WEXITSTATUS(status)
              : 79);
}

} // namespace

class StoreLinksTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        if (geteuid() != 0)
            QSKIP("making files and links of other users needs root");
    }

    void aLinkIsFollowedOnlyWhereItsOwnerCouldWrite_data()
    {
        QTest::addColumn<int>("saver");
        QTest::addColumn<bool>("sharedFolder"); // the settings folder is sticky and world-writable
        QTest::addColumn<int>("linkOwner");
        QTest::addColumn<QString>("leadsTo"); // "user's file", "missing", "root's file"
        QTest::addColumn<bool>("saved");
        QTest::newRow("another user's link to the user's own file (was rewritten)")
            << int(Nobody) << true << int(Daemon) << "user's file" << false;
        QTest::newRow("another user's link to a missing file (was made 0644)")
            << int(Nobody) << true << int(Daemon) << "missing" << false;
        QTest::newRow("root saving, the user's link to root's file (root wrote it)")
            << 0 << false << int(Nobody) << "root's file" << false;
        QTest::newRow("root saving, the user's link to the user's file")
            << 0 << false << int(Nobody) << "user's file" << true;
        QTest::newRow("the user's own link to their file (stow)")
            << int(Nobody) << false << int(Nobody) << "user's file" << true;
        QTest::newRow("the user's own link to a file not made yet (stow before a save)")
            << int(Nobody) << false << int(Nobody) << "missing" << true;
    }

    void aLinkIsFollowedOnlyWhereItsOwnerCouldWrite()
    {
        QFETCH(int, saver);
        QFETCH(bool, sharedFolder);
        QFETCH(int, linkOwner);
        QFETCH(QString, leadsTo);
        QFETCH(bool, saved);
        QTemporaryDir top;
        QVERIFY(::chmod(QFile::encodeName(top.path()).constData(), 0755) == 0);
        const QString home = top.path() + "/home", config = top.path() + "/config";
        const QString rootOnly = top.path() + "/root";
        QVERIFY(Folder(home, Nobody, 0755));
        QVERIFY(Folder(rootOnly, 0, 0755));
        QVERIFY(sharedFolder ? Folder(config, 0, 01777) : Folder(config, Nobody, 0755));
        const QString target =
            leadsTo == "root's file" ? rootOnly + "/secret.rc" : home + "/dotfiles/Tallimar.conf";
        QVERIFY(Folder(home + "/dotfiles", Nobody, 0755));
        if (leadsTo == "user's file")
            QVERIFY(Made(target, Nobody, 0644, Victim));
        else if (leadsTo == "root's file")
            QVERIFY(Made(target, 0, 0640, Victim));
        const QString store = config + "/Tallimar.conf";
        QVERIFY(Link(store, target, uid_t(linkOwner)));
        const QByteArray before = Contents(target);

        QCOMPARE(SaveAs(uid_t(saver), config), saved ? 0 : 1);
        QVERIFY(QFileInfo(store).isSymLink());
        if (saved) {
            QVERIFY2(Contents(target).contains("date=47484.5"), Contents(target).constData());
        } else {
            QCOMPARE(Contents(target), before);
            QCOMPARE(QDir(QFileInfo(target).path())
                         .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot)
                         .filter(QStringLiteral(".new-")),
                     QStringList());
        }
    }

    // A link for a folder anywhere on the path is judged as the file's own link is: followed only
    // where its owner could write the folder it leads to (every folder link was followed, and
    // root wrote through a user's ~/.config -> /etc into /etc). Each row's config folder is a
    // link: "owner: at -> to", both under the test's own top folder.
    void aFolderLinkOnThePathIsJudgedToo_data()
    {
        QTest::addColumn<int>("saver");
        QTest::addColumn<QString>("link");
        QTest::addColumn<QString>("config"); // XDG_CONFIG_HOME
        QTest::addColumn<QString>("leadsTo");
        QTest::addColumn<int>("result"); // SaveAs's
        QTest::newRow("another user's link in a shared sticky folder to the user's ~/.ssh")
            << int(Nobody) << "daemon: shared/cfg -> home/.ssh"
            << "shared/cfg/tallimar"
            << "home/.ssh" << 2;
        QTest::newRow("root with the user's HOME, ~/.config -> a root-only folder (was written)")
            << 0 << "nobody: home/.config -> root"
            << "home/.config"
            << "root" << 2;
        QTest::newRow("root with the user's HOME, ~/.config deeper -> a root-only folder")
            << 0 << "nobody: home/.config -> root"
            << "home/.config/tallimar"
            << "root" << 2;
        QTest::newRow("the user's own link to their dotfiles")
            << int(Nobody) << "nobody: home/.config -> home/dotfiles"
            << "home/.config"
            << "home/dotfiles" << 0;
        QTest::newRow("root with the user's HOME, the user's link to their dotfiles")
            << 0 << "nobody: home/.config -> home/dotfiles"
            << "home/.config"
            << "home/dotfiles" << 0;
    }

    void aFolderLinkOnThePathIsJudgedToo()
    {
        QFETCH(int, saver);
        QFETCH(QString, link);
        QFETCH(QString, config);
        QFETCH(QString, leadsTo);
        QFETCH(int, result);
        QTemporaryDir top;
        const QString t = top.path() + '/';
        QVERIFY(::chmod(QFile::encodeName(top.path()).constData(), 0755) == 0);
        QVERIFY(Folder(t + "home", Nobody, 0755));
        QVERIFY(Folder(t + "home/.ssh", Nobody, 0700));
        QVERIFY(Folder(t + "home/dotfiles", Nobody, 0755));
        QVERIFY(Folder(t + "shared", 0, 01777));
        QVERIFY(Folder(t + "root", 0, 0700));
        const uid_t linkOwner = link.startsWith("daemon") ? Daemon : Nobody;
        const QString at = link.section(": ", 1).section(" -> ", 0, 0);
        QVERIFY(Link(t + at, t + link.section(" -> ", 1), linkOwner));

        QCOMPARE(SaveAs(uid_t(saver), t + config), result);
        const QString stored = t + leadsTo + config.mid(at.size()) + "/Tallimar.conf";
        if (result == 0) {
            QVERIFY2(Contents(stored).contains("date=47484.5"), qPrintable(stored));
            QCOMPARE(OwnerOf(stored), saver == 0 ? Nobody : uid_t(saver));
        } else {
            QCOMPARE(Entries(t + leadsTo), QStringList());
        }
    }

    // What root (with a user's HOME) makes in the user's folder is the user's: the folders and the
    // file. They were root's, and every later save of the user failed.
    void whatRootMakesInTheUsersFolderIsTheUsers_data()
    {
        QTest::addColumn<QString>("config");
        QTest::newRow("~/.config made") << "home/.config";
        QTest::newRow("two folders made") << "home/.config/tallimar";
        QTest::newRow("only the file made") << "home";
    }

    void whatRootMakesInTheUsersFolderIsTheUsers()
    {
        QFETCH(QString, config);
        QTemporaryDir top;
        const QString t = top.path() + '/';
        QVERIFY(::chmod(QFile::encodeName(top.path()).constData(), 0755) == 0);
        QVERIFY(Folder(t + "home", Nobody, 0755));

        QCOMPARE(SaveAs(0, t + config), 0);
        for (QString made = t + config; made != t + "home"; made = QFileInfo(made).path())
            QCOMPARE(OwnerOf(made), Nobody);
        QCOMPARE(OwnerOf(t + config + "/Tallimar.conf"), Nobody);
        QCOMPARE(SaveAs(Nobody, t + config), 0);
        QVERIFY(Contents(t + config + "/Tallimar.conf").contains("date=47484.5"));
    }

    // The autostart entry is held to the settings file's rule: a link at the entry is followed
    // only where its owner could write what it leads to. It was written by path with QSaveFile,
    // and root wrote into /etc, a user into a third user's folder. The autostart folder's owner
    // and mode, the link's owner and where it leads, for the user "nobody" (or root) saving.
    void theAutostartEntryFollowsALinkOnlyWhereASaveWould_data()
    {
        QTest::addColumn<int>("saver");
        QTest::addColumn<QString>("folder"); // "own", "sticky" (root's, 01777), "group" (0775)
        QTest::addColumn<int>("linkOwner");
        QTest::addColumn<QString>("leadsTo"); // "user's", "third user's", "root's" folder
        QTest::addColumn<bool>("written");
        QTest::newRow("the user's own link to their dotfiles")
            << int(Nobody) << "own" << int(Nobody) << "user's" << true;
        QTest::newRow("another user's link in a sticky folder to the user's folder")
            << int(Nobody) << "sticky" << int(Daemon) << "user's" << false;
        QTest::newRow("another user's link in a group-writable folder to a third user's")
            << int(Nobody) << "group" << int(Daemon) << "third user's" << false;
        QTest::newRow("root saving, the user's link to a root-only folder (root wrote in /etc)")
            << 0 << "own" << int(Nobody) << "root's" << false;
        QTest::newRow("root saving, the user's link to their own folder")
            << 0 << "own" << int(Nobody) << "user's" << true;
    }

    void theAutostartEntryFollowsALinkOnlyWhereASaveWould()
    {
        QFETCH(int, saver);
        QFETCH(QString, folder);
        QFETCH(int, linkOwner);
        QFETCH(QString, leadsTo);
        QFETCH(bool, written);
        constexpr uid_t Third = 2;
        QTemporaryDir top;
        const QString t = top.path() + '/';
        QVERIFY(::chmod(QFile::encodeName(top.path()).constData(), 0755) == 0);
        QVERIFY(Folder(t + "config", Nobody, 0755));
        const QString autostart = t + "config/autostart";
        if (folder == "own")
            QVERIFY(Folder(autostart, Nobody, 0755));
        else if (folder == "sticky")
            QVERIFY(Folder(autostart, 0, 01777));
        else
            QVERIFY(Folder(autostart, Nobody, 0775) &&
                    ::chown(QFile::encodeName(autostart).constData(), Nobody, Daemon) == 0);
        // Each folder it may lead to is open to the saver, as a careless one is: only the rule
        // keeps the entry out.
        const QString to = t + (leadsTo == "user's"         ? "dotfiles"
                                : leadsTo == "third user's" ? "third"
                                                            : "etc");
        QVERIFY(Folder(to,
                       leadsTo == "user's"   ? Nobody
                       : leadsTo == "root's" ? 0
                                             : Third,
                       leadsTo == "user's" ? 0755 : 0777));
        const QString entry = autostart + "/org.example.tallimar.desktop";
        QVERIFY(Link(entry, to + "/x.desktop", uid_t(linkOwner)));

        const int result = WriteEntryAs(uid_t(saver), t + "config");
        QCOMPARE(result, written ? 0 : 1);
        QVERIFY(QFileInfo(entry).isSymLink());
        if (written) {
            QVERIFY(Contents(to + "/x.desktop").startsWith("[Desktop Entry]"));
            QCOMPARE(OwnerOf(to + "/x.desktop"), Nobody);
        } else {
            QCOMPARE(Entries(to), QStringList());
        }
    }

    // Two copies in pid namespaces of their own (both pid 1) save one file in loops: none fails.
    // Each took the other's temporaries for its own leftovers (same pid) and removed them.
    void copiesInPidNamespacesOfTheirOwnNeverFail()
    {
        QTemporaryDir config;
        const pid_t one = StartSandboxedSaver(config.path(), 1500);
        const pid_t two = StartSandboxedSaver(config.path(), 1500);
        int first = -1, second = -1;
        QCOMPARE(waitpid(one, &first, 0), one);
        QCOMPARE(waitpid(two, &second, 0), two);
        QVERIFY(WIFEXITED(first) && WIFEXITED(second));
        if (WEXITSTATUS(first) == 77 || WEXITSTATUS(second) == 77) {
            SkippedAny = true;
            QSKIP("no pid namespace can be made here");
        }
        QCOMPARE(WEXITSTATUS(first), 0);
        QCOMPARE(WEXITSTATUS(second), 0);
        QCOMPARE(Entries(config.path()), QStringList{"Tallimar.conf"});
    }

    // Chains of the user's own relative links in other folders (dotfiles, then a shared copy):
    // each link is read from its own folder (read from the first link's folder, a two-step
    // chain was refused at load and save). Each chain names its links: at -> to.
    void aChainOfRelativeLinksIsReadFromEachLinksFolder_data()
    {
        QTest::addColumn<QStringList>("links");
        QTest::newRow("two steps")
            << QStringList{"config/Tallimar.conf -> ../dotfiles/tallimar/Tallimar.conf",
                           "dotfiles/tallimar/Tallimar.conf -> ../../shared/Tallimar.conf"};
        QTest::newRow("three steps")
            << QStringList{"config/Tallimar.conf -> ../dotfiles/Tallimar.conf",
                           "dotfiles/Tallimar.conf -> tallimar/deep/Tallimar.conf",
                           "dotfiles/tallimar/deep/Tallimar.conf -> ../../../shared/Tallimar.conf"};
        QTest::newRow("three steps, one of them absolute")
            << QStringList{"config/Tallimar.conf -> ../dotfiles/tallimar/Tallimar.conf",
                           "dotfiles/tallimar/Tallimar.conf -> TOP/dotfiles/other/Tallimar.conf",
                           "dotfiles/other/Tallimar.conf -> ../../shared/Tallimar.conf"};
    }

    void aChainOfRelativeLinksIsReadFromEachLinksFolder()
    {
        QFETCH(QStringList, links);
        QTemporaryDir top;
        QVERIFY(::chmod(QFile::encodeName(top.path()).constData(), 0755) == 0);
        for (const char *folder : {"config", "dotfiles/tallimar/deep", "dotfiles/other", "shared"})
            QVERIFY(Folder(top.path() + '/' + folder, Nobody, 0755));
        QVERIFY(Folder(top.path() + "/dotfiles", Nobody, 0755));
        QVERIFY(Folder(top.path() + "/dotfiles/tallimar", Nobody, 0755));
        const QString shared = top.path() + "/shared/Tallimar.conf";
        QVERIFY(Made(shared, Nobody, 0644, Victim));
        for (const QString &link : links) {
            const QString at = link.section(" -> ", 0, 0);
            QString to = link.section(" -> ", 1);
            to.replace("TOP", top.path());
            QVERIFY2(Link(top.path() + '/' + at, to, Nobody), qPrintable(link));
        }

        QCOMPARE(SaveAs(Nobody, top.path() + "/config"), 0);
        const QByteArray saved = Contents(shared);
        QVERIFY2(saved.contains("date=47484.5") && saved.contains("keep=me"), saved.constData());
        for (const QString &link : links)
            QVERIFY2(QFileInfo(top.path() + '/' + link.section(" -> ", 0, 0)).isSymLink(),
                     qPrintable(link));
    }

    // A chain of the user's own links is followed as far as the kernel follows one, 40 links, and
    // no further (chains of 5 to 40 refused went unseen while the longest tested had 3).
    void aChainOfLinksIsFollowedAsFarAsTheKernelFollowsOne_data()
    {
        QTest::addColumn<int>("length");
        QTest::addColumn<bool>("followed");
        for (const int length : {4, 5, 39, 40})
            QTest::addRow("%d links", length) << length << true;
        QTest::newRow("41 links, as a loop") << 41 << false;
    }

    void aChainOfLinksIsFollowedAsFarAsTheKernelFollowsOne()
    {
        QFETCH(int, length);
        QFETCH(bool, followed);
        QTemporaryDir top;
        QVERIFY(::chmod(QFile::encodeName(top.path()).constData(), 0755) == 0);
        for (const char *folder : {"config", "chain", "shared"})
            QVERIFY(Folder(top.path() + '/' + folder, Nobody, 0755));
        const QString shared = top.path() + "/shared/Tallimar.conf";
        QVERIFY(Made(shared, Nobody, 0644, Victim));
        // config/Tallimar.conf -> ../chain/1 -> 2 -> ... -> ../shared/Tallimar.conf
        QVERIFY(Link(top.path() + "/config/Tallimar.conf", "../chain/1", Nobody));
        for (int i = 1; i < length; ++i)
            QVERIFY(Link(top.path() + "/chain/" + QString::number(i),
                         i + 1 < length ? QString::number(i + 1) : "../shared/Tallimar.conf",
                         Nobody));

        const int status = SaveAs(Nobody, top.path() + "/config");
        if (followed) {
            QCOMPARE(status, 0);
            QVERIFY(Contents(shared).contains("date=47484.5"));
        } else {
            QCOMPARE(status, 1);
            QCOMPARE(Contents(shared), Victim);
        }
        QVERIFY(QFileInfo(top.path() + "/config/Tallimar.conf").isSymLink());
    }
};

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    StoreLinksTest test;
    const int failures = QTest::qExec(&test, argc, argv);
    return failures == 0 && (geteuid() != 0 || SkippedAny) ? 77 : failures;
}

#include "StoreLinksTest.moc"
