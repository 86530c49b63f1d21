#include "store/RegIniFile.h"
#include "store/StoreFile.h"
#include "store/Temporaries.h"
#include "store/Text.h"

#include "core/Errors.h"
#include "core/SettingsStore.h"

#include "StoreBehaviour.h"
#include "StrikingCalls.h"

#include <QCoreApplication>
#include <QDataStream>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QSize>
#include <QTemporaryDir>
#include <QTimeZone>
#include <QtTest>

#include <csignal>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// What a read gave: the text, or the message of the error it raised.
QString Read(const char *ident, const char *defaultValue)
{
    try {
        return ToQString(TRegIniFile("Software\\Tallimar").ReadString("data", ident, defaultValue));
    } catch (const ERegistryException &error) {
        return QStringLiteral("error: ") + QString::fromUtf8(error.what());
    }
}

QString Write(const char *ident, const QString &value)
{
    try {
        TRegIniFile ini("Software\\Tallimar");
        ini.WriteString("data", ident, value.toStdString());
        ini.UpdateFile();
        return {};
    } catch (const ERegistryException &error) {
        return QString::fromUtf8(error.what());
    }
}

// The cause a failed save of the date gives, with its errno; Unknown (0) when it saved.
std::pair<StoreCause, int> CauseOfWrite(const QString &value)
{
    try {
        TRegIniFile ini("Software\\Tallimar");
        ini.WriteString("data", "date", value.toStdString());
        ini.UpdateFile();
        return {StoreCause::Unknown, 0};
    } catch (const ERegistryException &error) {
        return {error.Cause(), error.Error()};
    }
}

// Saves a date and the title with the store's clock a minute on, when leftovers are old enough.
void SaveAMinuteLater(const char *title)
{
    Strike::Reset();
    Strike::clockAhead = 61;
    SetStoreCalls(&Strike::Calls);
    SaveSettings(OpenRegIniFile, '.', 47000.25, title);
    SetStoreCalls(nullptr);
    Strike::Reset();
}

// Each case has its own settings folder.
void UseFolder(const QString &folder)
{
    qputenv("XDG_CONFIG_HOME", folder.toLocal8Bit());
}

QByteArray Contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(absent)");
}

} // namespace

class RegIniFileTest : public QObject
{
    Q_OBJECT

    QTemporaryDir *home = nullptr;
    QString config, file;

private Q_SLOTS:
    void init()
    {
        home = new QTemporaryDir;
        config = home->path() + "/config";
        file = config + "/Tallimar.conf";
        UseFolder(config);
        QDir().mkpath(config);
    }
    void cleanup()
    {
        chmod(config.toLocal8Bit(), 0755);
        delete home;
    }

    void readsWhatIsThereAndLeavesTheFileAlone_data()
    {
        QTest::addColumn<QByteArray>("contents"); // "(absent)" for no file
        QTest::addColumn<QString>("date");
        QTest::addColumn<QString>("title");
        QTest::newRow("no file") << QByteArray("(absent)") << "0"
                                 << "Tallimar";
        QTest::newRow("no section") << QByteArray("[other]\ndate=5\n") << "0"
                                    << "Tallimar";
        QTest::newRow("both") << QByteArray("[data]\ndate=36526.5\ntitle=Launch\n") << "36526.5"
                              << "Launch";
        QTest::newRow("title only") << QByteArray("[data]\ntitle=Launch\n") << "0"
                                    << "Launch";
        QTest::newRow("empty values") << QByteArray("[data]\ndate=\ntitle=\n") << ""
                                      << "";
        QTest::newRow("other letter case") << QByteArray("[DATA]\nDate=1\nTITLE=x\n") << "1"
                                           << "x";
        QTest::newRow("quoted with escapes")
            << QByteArray("[data]\ntitle=\"  a; b, c = \\\"d\\\" \\\\ # [e]  \"\n") << "0"
            << "  a; b, c = \"d\" \\ # [e]  ";
        QTest::newRow("comma date kept as text")
            << QByteArray("[data]\ndate=\"36526,5\"\n") << "36526,5"
            << "Tallimar";
        QTest::newRow("unquoted list") << QByteArray("[data]\ndate=1\ntitle=a, b\n") << "1"
                                       << "error: Invalid data type for 'title'";
        QTest::newRow("variant") << QByteArray("[data]\ndate=@Variant(\\0\\0\\0\\x7f\\0garbage)\n")
                                 << "error: Invalid data type for 'date'"
                                 << "Tallimar";
        QTest::newRow("byte-order mark") << QByteArray("\xef\xbb\xbf[data]\ndate=2\n") << "2"
                                         << "Tallimar";
        // QSettings calls these files broken, but still reads every key it can.
        QTest::newRow("broken section header elsewhere (failed to get data)")
            << QByteArray("[o\nk=v\n[data]\ndate=1\ntitle=x\n") << "1"
            << "x";
        QTest::newRow("the section's own header without its bracket")
            << QByteArray("[data\ndate=1\n") << "1"
            << "Tallimar";
        QTest::newRow("a line without =") << QByteArray("[data]\nstray\ndate=2\n") << "2"
                                          << "Tallimar";
        QTest::newRow("date with a zero in it: read up to it")
            << QByteArray("[data]\ndate=36526.5\\0garbage\n") << "36526.5"
            << "Tallimar";
        QTest::newRow("invalid UTF-8")
            << QByteArray("[data]\ntitle=a\xff\xfe z\n") << "0" << QString::fromUtf8("a\xff\xfe z");
        QTest::newRow("garbage") << QByteArray("\x01\x02=\n\n===[[]]]\n") << "0"
                                 << "Tallimar";
    }

    void readsWhatIsThereAndLeavesTheFileAlone()
    {
        QFETCH(QByteArray, contents);
        QFETCH(QString, date);
        QFETCH(QString, title);
        if (contents != "(absent)") {
            QFile out(file);
            QVERIFY(out.open(QIODevice::WriteOnly));
            out.write(contents);
        }
        QCOMPARE(Read("date", "0"), date);
        QCOMPARE(Read("title", "Tallimar"), title);
        QCOMPARE(Contents(file), contents);
    }

    void aLongTitleReadsBackAndOneTooLongForTheFileIsNotKept()
    {
        QCOMPARE(Write("date", "36526"), QString());
        const QString big(LargestStoreFile - 100, QLatin1Char('x'));
        QCOMPARE(Write("title", big), QString());
        QCOMPARE(Read("title", "Tallimar"), big);
        // The next start would not read a file over the limit, and would lose the target with it.
        const QByteArray before = Contents(file);
        QCOMPARE(Write("title", big + QString(200, QLatin1Char('y'))),
                 QStringLiteral("Failed to set data for 'title'"));
        QCOMPARE(Contents(file), before);
        QCOMPARE(Read("date", "0"), QStringLiteral("36526"));
    }

    // Whatever stands where the store file should be: the load never hangs and gives the defaults
    // or its error, the save fails with its error box, and neither changes what is there.
    void whatStandsAtTheStoresPlace_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("date");  // what the load reads, or its error
        QTest::addColumn<QString>("saved"); // the save's error, or empty when it saves
        const QString failedSet = QStringLiteral("Failed to set data for 'date'");
        QTest::newRow("named pipe (hung the start)") << "fifo"
                                                     << "0" << failedSet;
        QTest::newRow("folder") << "folder"
                                << "0" << failedSet;
        QTest::newRow("socket") << "socket"
                                << "0" << failedSet;
        QTest::newRow("link to a device") << "link to /dev/null"
                                          << "0" << failedSet;
        QTest::newRow("link to a pipe") << "link to fifo"
                                        << "0" << failedSet;
        // A dotfile manager (GNU stow) links before the first save: the file is made where the
        // link leads and the link stays (every save failed).
        QTest::newRow("link to nothing yet, in a folder that is there") << "dangling link"
                                                                        << "0"
                                                                        << "";
        QTest::newRow("link to nothing in a folder that is not there")
            << "link into a missing folder"
            << "0" << failedSet;
        QTest::newRow("links in a loop") << "link loop"
                                         << "0" << failedSet;
        QTest::newRow("link to a regular file") << "link to file"
                                                << "5"
                                                << "";
        QTest::newRow("over 1 MiB (stalled the start)")
            << "huge"
            << "error: Failed to get data for 'date'" << failedSet;
        QTest::newRow("exactly 1 MiB") << "1 MiB"
                                       << "5"
                                       << "";
    }

    void whatStandsAtTheStoresPlace()
    {
        QFETCH(QString, kind);
        QFETCH(QString, date);
        QFETCH(QString, saved);
        const QByteArray path = QFile::encodeName(file);
        const QString elsewhere = home->path() + "/elsewhere";
        const QByteArray valid = "[data]\ndate=5\ntitle=x\n";
        auto padded = [&](qint64 size) {
            QByteArray bytes = valid + "[padding]\n";
            for (int i = 0; bytes.size() < size; ++i)
                bytes += "k" + QByteArray::number(i) + "=v\n";
            bytes.truncate(size - 1);
            return bytes + "\n";
        };
        auto writeFile = [](const QString &name, const QByteArray &bytes) {
            QFile out(name);
            return out.open(QIODevice::WriteOnly) && out.write(bytes) == bytes.size();
        };
        if (kind == "fifo") {
            QCOMPARE(mkfifo(path, 0600), 0);
        } else if (kind == "folder") {
            QVERIFY(QDir().mkdir(file));
        } else if (kind == "socket") {
            const int sock = socket(AF_UNIX, SOCK_STREAM, 0);
            sockaddr_un address{};
            address.sun_family = AF_UNIX;
            QVERIFY(size_t(path.size()) < sizeof address.sun_path);
            strcpy(address.sun_path, path.constData());
            QCOMPARE(bind(sock, reinterpret_cast<sockaddr *>(&address), sizeof address), 0);
            close(sock);
        } else if (kind == "link to /dev/null") {
            QCOMPARE(symlink("/dev/null", path), 0);
        } else if (kind == "link to fifo") {
            QCOMPARE(mkfifo(QFile::encodeName(elsewhere), 0600), 0);
            QCOMPARE(symlink(QFile::encodeName(elsewhere), path), 0);
        } else if (kind == "dangling link") {
            QCOMPARE(symlink("../elsewhere", path), 0); // relative, as stow makes them
        } else if (kind == "link into a missing folder") {
            QCOMPARE(symlink(QFile::encodeName(elsewhere + "/missing/Tallimar.conf"), path), 0);
        } else if (kind == "link loop") {
            QCOMPARE(symlink(QFile::encodeName(elsewhere), path), 0);
            QCOMPARE(symlink(path, QFile::encodeName(elsewhere)), 0);
        } else if (kind == "link to file") {
            QVERIFY(writeFile(elsewhere, valid));
            QCOMPARE(symlink(QFile::encodeName(elsewhere), path), 0);
        } else if (kind == "huge") {
            QVERIFY(writeFile(file, padded(LargestStoreFile + 1)));
        } else if (kind == "1 MiB") {
            QVERIFY(writeFile(file, padded(LargestStoreFile)));
        }
        struct stat before
        {
        }, linkBefore{};
        const bool linkToNothing =
            kind == "dangling link" || kind == "link into a missing folder" || kind == "link loop";
        QCOMPARE(stat(path, &before) == 0, !linkToNothing);
        QCOMPARE(lstat(path, &linkBefore), 0);
        const QByteArray bytesBefore = S_ISREG(before.st_mode) ? Contents(file) : QByteArray();

        alarm(20); // a hang fails the test instead of stalling the run
        QCOMPARE(Read("date", "0"), date);
        QCOMPARE(Write("date", "7"), saved);
        alarm(0);

        struct stat after
        {
        }, linkAfter{};
        QCOMPARE(lstat(path, &linkAfter), 0);
        QCOMPARE(linkAfter.st_mode, linkBefore.st_mode);
        if (saved.isEmpty()) {
            QCOMPARE(Read("date", "0"), QStringLiteral("7"));
            QCOMPARE(Read("title", "Tallimar"),
                     kind == "dangling link" ? QStringLiteral("Tallimar") : QStringLiteral("x"));
            if (kind == "dangling link") { // the link stays, its target is now a file
                QCOMPARE(QFileInfo(file).symLinkTarget(), elsewhere);
                QVERIFY(QFileInfo(elsewhere).isFile());
                QVERIFY(!QFileInfo(elsewhere).isSymLink());
            }
        } else {
            QCOMPARE(stat(path, &after) == 0, !linkToNothing);
            QCOMPARE(after.st_mode, before.st_mode);
            QCOMPARE(after.st_ino, before.st_ino);
            if (S_ISREG(before.st_mode))
                QCOMPARE(Contents(file), bytesBefore);
        }
        // No temporary file is left behind.
        const QStringList left =
            QDir(config).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot);
        QCOMPARE(left, QStringList{"Tallimar.conf"});
    }

    void aRelativeConfigFolderIsIgnored()
    {
        QTemporaryDir work;
        const QString previousHome = qEnvironmentVariable("HOME");
        qputenv("HOME", home->path().toLocal8Bit());
        UseFolder(QStringLiteral("relative/config"));
        const QString cwd = QDir::currentPath();
        QDir::setCurrent(work.path());
        QCOMPARE(Write("date", "3"), QString());
        QDir::setCurrent(cwd);
        qputenv("HOME", previousHome.toLocal8Bit());
        QVERIFY(!QFile::exists(work.path() + "/relative"));
        QCOMPARE(Contents(home->path() + "/.config/Tallimar.conf"), QByteArray("[data]\ndate=3\n"));
    }

    void onlyTheUsersOwnFileIsRead()
    {
        // A file in the system-wide folders is another program's, not the user's target.
        const QString system = home->path() + "/xdg";
        QDir().mkpath(system);
        QFile out(system + "/Tallimar.conf");
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write("[data]\ndate=47484.5\ntitle=Planted\n");
        out.close();
        qputenv("XDG_CONFIG_DIRS", system.toLocal8Bit());
        QCOMPARE(Read("date", "0"), QStringLiteral("0"));
        QCOMPARE(Read("title", "Tallimar"), QStringLiteral("Tallimar"));
        QCOMPARE(Write("title", "Mine"), QString());
        QCOMPARE(Read("date", "0"), QStringLiteral("0"));
        qunsetenv("XDG_CONFIG_DIRS");
    }

    void aSaveKeepsBothValuesInOneStepAndWhatElseTheFileHolds()
    {
        QFile out(file);
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write("[General]\nx=1\n\n[DATA]\nDate=1\nTitle=Old\nother=\"a, b\"\nlist=a, "
                  "b\n\n[more]\nsize=@Size(3 4)\n");
        out.close();
        struct stat before
        {
        };
        QCOMPARE(stat(QFile::encodeName(file), &before), 0);
        SaveSettings(OpenRegIniFile, '.', 47484.5, "Trip");
        struct stat after
        {
        };
        QCOMPARE(stat(QFile::encodeName(file), &after), 0);
        QVERIFY(after.st_ino != before.st_ino); // a new file renamed into place, not rewritten
        QCOMPARE(after.st_mode, before.st_mode);
        QCOMPARE(Contents(file),
                 QByteArray("[General]\nx=1\n\n[DATA]\nDate=47484.5\nTitle=Trip\nother=\"a, b\"\n"
                            "list=a, b\n\n[more]\nsize=@Size(3 4)\n"));
        QSettings check(file, QSettings::IniFormat);
        QCOMPARE(check.value("x").toString(), QStringLiteral("1"));
        QCOMPARE(check.value("DATA/list").toStringList(), (QStringList{"a", "b"}));
        QCOMPARE(check.value("more/size").toSize(), QSize(3, 4));
    }

    void titlesComeBackExactly_data()
    {
        QTest::addColumn<QString>("title");
        QTest::newRow("specials") << "; , = \" \\ # [ ] @Variant(x) %1 $HOME";
        QTest::newRow("spaces") << "  leading and trailing  ";
        QTest::newRow("a trailing blank") << "Party ";
        QTest::newRow("empty") << "";
        QTest::newRow("unicode") << QString::fromUtf8("Jõulud — 🎄 \u00e9t\u00e9");
        QTest::newRow("list-like") << "a, b";
        QTest::newRow("line breaks") << "one\ntwo\r\nthree\ttab";
    }

    void titlesComeBackExactly()
    {
        QFETCH(QString, title);
        QCOMPARE(Write("title", title), QString());
        QCOMPARE(Read("title", "Tallimar"), title);
    }

    void anUnreadableStoreGivesTheDefaults()
    {
        QFile out(file);
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write("[data]\ndate=5\ntitle=x\n");
        out.close();
        chmod(file.toLocal8Bit(), 0);
        QCOMPARE(Read("date", "0"), QStringLiteral("0"));
        QCOMPARE(Read("title", "Tallimar"), QStringLiteral("Tallimar"));
        QCOMPARE(Write("date", "7"), QStringLiteral("Failed to set data for 'date'"));
        chmod(file.toLocal8Bit(), 0644);
        QCOMPARE(Contents(file), QByteArray("[data]\ndate=5\ntitle=x\n"));
    }

    void writesThatCannotBeMadeDurableFailAndLeaveTheFileWhole_data()
    {
        QTest::addColumn<bool>("readOnlyFolder");
        QTest::newRow("read-only file") << false;
        QTest::newRow("read-only folder") << true;
    }

    void writesThatCannotBeMadeDurableFailAndLeaveTheFileWhole()
    {
        QFETCH(bool, readOnlyFolder);
        QCOMPARE(Write("date", "36526"), QString());
        QCOMPARE(Write("title", "Before"), QString());
        const QByteArray before = Contents(file);
        chmod((readOnlyFolder ? config : file).toLocal8Bit(), 0555);
        QCOMPARE(Write("date", "47000.25"), QStringLiteral("Failed to set data for 'date'"));
        QCOMPARE(Contents(file), before);
        chmod(file.toLocal8Bit(), 0644);
    }

    // A save remembers what QSettings read from the text it wrote, so the next save need not read
    // it again; a file another program changed since (to the same size, within the same
    // second) is read again, and its change is kept.
    void aFileChangedSinceTheLastSaveIsReadAgain()
    {
        QFile out(file);
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write("[data]\ndate=1\ntitle=T\n[other]\nkey=aaaa\n");
        out.close();
        QCOMPARE(Write("date", "2"), QString());
        QByteArray changed = Contents(file);
        changed.replace("key=aaaa", "key=bbbb");
        QVERIFY(out.open(QIODevice::ReadWrite)); // in place: the same file, the same size
        out.write(changed);
        out.close();
        QCOMPARE(Write("date", "3"), QString());
        QCOMPARE(Contents(file), QByteArray("[data]\ndate=3\ntitle=T\n[other]\nkey=bbbb\n"));
    }

    // A failed save says why, for the error box's second line: the cause mapped from what the
    // system said, not only "Failed to set data" for every one of them.
    void aFailedSaveSaysWhy_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::addColumn<int>("cause");
        QTest::addColumn<int>("error"); // errno, where the cause is the system's own words
        QTest::newRow("the file made read-only")
            << "read-only file" << int(StoreCause::ReadOnlyFile) << 0;
        QTest::newRow("the folder made read-only")
            << "read-only folder" << int(StoreCause::ReadOnly) << EACCES;
        QTest::newRow("a read-only file system") << "EROFS" << int(StoreCause::ReadOnly) << EROFS;
        QTest::newRow("a full disk") << "ENOSPC" << int(StoreCause::DiskFull) << ENOSPC;
        QTest::newRow("a full quota") << "EDQUOT" << int(StoreCause::DiskFull) << EDQUOT;
        QTest::newRow("an input/output error") << "EIO" << int(StoreCause::SystemError) << EIO;
        QTest::newRow("a folder at the file's place")
            << "folder" << int(StoreCause::NotRegular) << 0;
        QTest::newRow("a date that makes the file too large")
            << "too large" << int(StoreCause::TooLarge) << 0;
    }

    void aFailedSaveSaysWhy()
    {
        QFETCH(QString, fault);
        QFETCH(int, cause);
        QFETCH(int, error);
        QCOMPARE(Write("date", "36526"), QString());
        QString value = QStringLiteral("47000.25");
        if (fault == "read-only file" || fault == "read-only folder") {
            QCOMPARE(::chmod(QFile::encodeName(fault == "read-only file" ? file : config), 0555),
                     0);
        } else if (fault == "folder") {
            QVERIFY(QFile::remove(file) && QDir().mkdir(file));
        } else if (fault == "too large") {
            value = QString(LargestStoreFile, u'9');
        } else {
            Strike::Reset();
            Strike::refused = QStringLiteral("write");
            Strike::refusedError = fault == "EROFS"    ? EROFS
                                   : fault == "ENOSPC" ? ENOSPC
                                   : fault == "EDQUOT" ? EDQUOT
                                                       : EIO;
            SetStoreCalls(&Strike::Calls);
        }
        const auto [said, errorSaid] = CauseOfWrite(value);
        SetStoreCalls(nullptr);
        Strike::Reset();
        ::chmod(QFile::encodeName(file), 0644);
        ::chmod(QFile::encodeName(config), 0755);
        QCOMPARE(int(said), cause);
        if (error)
            QCOMPARE(errorSaid, error);
    }

    // A folder on the way swapped with a link while the save walks to it (renameat2's exchange,
    // as an attacker or a dotfiles tool does): a swap once is walked again and saved; names that
    // keep changing end the save, saying so. The cause was "Invalid argument" (the name was a
    // folder again when its link was read) or "Not a directory" (a link again when opened).
    void aFolderSwappedUnderTheWalkSaysSo_data()
    {
        QTest::addColumn<QString>("swapBefore"); // the calls on "cur" before which it is swapped
        QTest::addColumn<int>("times");          // at most this many swaps
        QTest::addColumn<int>("cause");          // Unknown: saved
        QTest::newRow("once, as it is opened (was Not a directory)") << "open" << 1 << 0;
        QTest::newRow("once, as its link is read (was Invalid argument)") << "readlink" << 1 << 0;
        QTest::newRow("at every step (was Invalid argument or Not a directory)")
            << "open,readlink" << 1000 << int(StoreCause::Changed);
    }

    void aFolderSwappedUnderTheWalkSaysSo()
    {
        QFETCH(QString, swapBefore);
        QFETCH(int, times);
        QFETCH(int, cause);
        // "cur" is a folder and "other" a link to "elsewhere", or the other way round.
        QVERIFY(QDir(config).mkpath("cur") && QDir(config).mkpath("elsewhere"));
        QCOMPARE(::symlink("elsewhere", QFile::encodeName(config + "/other").constData()), 0);
        const QByteArray cur = QFile::encodeName(config + "/cur");
        const QByteArray other = QFile::encodeName(config + "/other");
        if (swapBefore == "readlink") // a link when looked at first
            QCOMPARE(::renameat2(AT_FDCWD, cur, AT_FDCWD, other, RENAME_EXCHANGE), 0);
        UseFolder(config + "/cur");
        Strike::Reset();
        int swaps = 0;
        Strike::beforeEach = [&](const QString &call) {
            if (Strike::name == "cur" && swapBefore.split(u',').contains(call) && swaps < times &&
                ::renameat2(AT_FDCWD, cur, AT_FDCWD, other, RENAME_EXCHANGE) == 0)
                ++swaps;
        };
        SetStoreCalls(&Strike::Calls);
        const auto [said, error] = CauseOfWrite(QStringLiteral("47000.25"));
        SetStoreCalls(nullptr);
        Strike::Reset();
        UseFolder(config);
        QVERIFY(swaps > 0);
        QCOMPARE(int(said), cause);
        const QByteArray written =
            Contents(config + "/cur/Tallimar.conf") + Contents(config + "/elsewhere/Tallimar.conf");
        QCOMPARE(written.contains("date=47000.25"), cause == 0);
    }

    // The folders a save makes are the user's alone, as the XDG rules ask of a configuration
    // folder (they were 0755 under the usual umask); one that is there keeps its mode.
    void foldersASaveMakesAreTheUsersAlone()
    {
        chmod(config.toLocal8Bit(), 0751);
        UseFolder(config + "/missing/deeper");
        const mode_t mask = umask(022);
        const QString written = Write("date", "1");
        umask(mask);
        QCOMPARE(written, QString());
        QCOMPARE(Read("date", ""), QStringLiteral("1"));
        for (const QString &folder : {config + "/missing", config + "/missing/deeper"}) {
            struct stat st
            {
            };
            QCOMPARE(::stat(folder.toLocal8Bit().constData(), &st), 0);
            QCOMPARE(st.st_mode & 07777, mode_t(0700));
        }
        struct stat kept
        {
        };
        QCOMPARE(::stat(config.toLocal8Bit().constData(), &kept), 0);
        QCOMPARE(kept.st_mode & 07777, mode_t(0751));
    }

    void aFolderThatCannotBeCreatedFailsToCreateTheKey()
    {
        chmod(config.toLocal8Bit(), 0555);
        UseFolder(config + "/missing/deeper");
        QCOMPARE(Write("date", "1"), QStringLiteral("Failed to create key data"));
    }

    // Only the date and title lines change; what else the file holds stays byte for byte, whatever
    // QSettings makes of it.
    void aSaveChangesOnlyTheDateAndTitleLines_data()
    {
        QTest::addColumn<QByteArray>("before");
        QTest::addColumn<QByteArray>("after");
        QTest::newRow("no file") << QByteArray("(absent)")
                                 << QByteArray("[data]\ndate=47484.5\ntitle=Trip\n");
        QTest::newRow("a broken header elsewhere (only [data] was kept)")
            << QByteArray("[o\nk=v\n[data]\ndate=1\ntitle=Old\n")
            << QByteArray("[o\nk=v\n[data]\ndate=47484.5\ntitle=Trip\n");
        QTest::newRow("comments, key order, bytes that are not UTF-8, a value Qt cannot decode")
            << QByteArray("; mine\n[z]\nb=2\na=\xff\n[data]\n; when\ntitle=Old\n"
                          "v=@Variant(\\0\\0\\0\\x7f\\0garbage)\ndate=1\n")
            << QByteArray("; mine\n[z]\nb=2\na=\xff\n[data]\n; when\ntitle=Trip\n"
                          "v=@Variant(\\0\\0\\0\\x7f\\0garbage)\ndate=47484.5\n");
        QTest::newRow("names in other letter case keep their spelling")
            << QByteArray("[Data]\nTITLE=Old\n")
            << QByteArray("[Data]\nTITLE=Trip\ndate=47484.5\n");
        QTest::newRow("a title of the wrong type is replaced")
            << QByteArray("[data]\ndate=1\ntitle=a, b\n")
            << QByteArray("[data]\ndate=47484.5\ntitle=Trip\n");
    }

    void aSaveChangesOnlyTheDateAndTitleLines()
    {
        QFETCH(QByteArray, before);
        QFETCH(QByteArray, after);
        if (before != "(absent)") {
            QFile out(file);
            QVERIFY(out.open(QIODevice::WriteOnly));
            out.write(before);
        }
        SaveSettings(OpenRegIniFile, '.', 47484.5, "Trip");
        QCOMPARE(Contents(file), after);
        QCOMPARE(Read("date", "0"), QStringLiteral("47484.5"));
        QCOMPARE(Read("title", ""), QStringLiteral("Trip"));
    }

    // Files that QSettings itself wrote, one "OK" later: every other key reads back as it did (type
    // and value), every byte outside the two lines is the same, and the title comes back exactly.
    void filesQSettingsWroteKeepEveryOtherValue_data()
    {
        QTest::addColumn<QVariantMap>("others");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QByteArray>("titleLine"); // as written in the file
        const QString bom(QChar(0xfeff));
        const QTimeZone helsinki("Europe/Helsinki");
        QVERIFY(helsinki.isValid());
        QTest::newRow("a date-time with a UTC offset (read back 6 hours off)")
            << QVariantMap{{"times/offset",
                            QDateTime(QDate(2026, 12, 15), QTime(18, 30), QTimeZone(-6 * 3600))}}
            << "Trip" << QByteArray("Trip");
        QTest::newRow("a date-time in a named zone (became local time)")
            << QVariantMap{{"times/zoned", QDateTime(QDate(2026, 7, 1), QTime(9, 0), helsinki)}}
            << "Trip" << QByteArray("Trip");
        QTest::newRow("a date before 4713 BC (wrapped to the year 11.7 million)")
            << QVariantMap{{"times/ancient", QDate(-5000, 3, 1)}} << "Trip" << QByteArray("Trip");
        QTest::newRow("a list with a zero in an item (became a string list)")
            << QVariantMap{{"lists/nul", QVariantList{QString::fromUtf8("a\0b", 3), "c"}}} << "Trip"
            << QByteArray("Trip");
        QTest::newRow("a title with U+FEFF first (lost)")
            << QVariantMap{} << bom + "Trip" << QByteArray("\\xfeffTrip");
        QTest::newRow("a title with U+FEFF after an escape (lost)")
            << QVariantMap{} << "\t" + bom + "Trip" << QByteArray("\\t\\xfeffTrip");
        QTest::newRow("bytes, maps, numbers, sizes and odd names")
            << QVariantMap{{"bytes/b", QByteArray("\0\xff=;,", 6)},
                           {"nested/map", QVariantMap{{"a", QVariantList{1, "x"}}}},
                           {"numbers/d", 3.25},
                           {"numbers/size", QSize(3, 4)},
                           {QString::fromUtf8("odd s\u00e9ction/k\u00e9y %1"), "v"},
                           {"general", "at the top"}}
            << "Trip" << QByteArray("Trip");
    }

    void filesQSettingsWroteKeepEveryOtherValue()
    {
        QFETCH(QVariantMap, others);
        QFETCH(QString, title);
        QFETCH(QByteArray, titleLine);
        {
            QSettings settings(file, QSettings::IniFormat);
            for (auto it = others.cbegin(); it != others.cend(); ++it)
                settings.setValue(it.key(), it.value());
            settings.setValue("data/date", "1");
            settings.setValue("data/title", "Old");
        }
        const QByteArray before = Contents(file);
        // What a fresh start reads from the bytes: read from a copy under a new name, since
        // QSettings answers for a file it has just written from memory, not from the file.
        int copies = 0;
        const auto serialized = [this, &copies] {
            const QString copy = home->path() + "/copy" + QString::number(++copies) + ".conf";
            QFile::copy(file, copy);
            QSettings settings(copy, QSettings::IniFormat);
            QMap<QString, QByteArray> values;
            for (const QString &key : settings.allKeys()) {
                QByteArray bytes;
                QDataStream stream(&bytes, QIODevice::WriteOnly);
                stream << settings.value(key);
                values.insert(key, bytes);
            }
            values.remove("data/date");
            values.remove("data/title");
            return values;
        };
        const QMap<QString, QByteArray> valuesBefore = serialized();
        QCOMPARE(valuesBefore.size(), others.size());

        SaveSettings(OpenRegIniFile, '.', 47484.5, title.toStdString());

        QByteArray expected = before;
        QVERIFY(expected.contains("\ndate=1\n") && expected.contains("\ntitle=Old\n"));
        expected.replace("\ndate=1\n", "\ndate=47484.5\n");
        expected.replace("\ntitle=Old\n", "\ntitle=" + titleLine + "\n");
        QCOMPARE(Contents(file), expected);
        QCOMPARE(serialized(), valuesBefore);
        QCOMPARE(Read("title", ""), title);
        QCOMPARE(QSettings(file, QSettings::IniFormat).value("data/title").toString(), title);
    }

    // A signal that interrupts the save's open of the file or its making of the folder (EINTR) is
    // no failure: the call is made again (the save failed).
    void anInterruptedReadOrFolderIsMadeAgain_data()
    {
        QTest::addColumn<QString>("call");
        QTest::addColumn<bool>("folderThere");
        QTest::newRow("the read's open") << "open" << true;
        QTest::newRow("mkdir") << "mkdir" << false;
    }

    void anInterruptedReadOrFolderIsMadeAgain()
    {
        QFETCH(QString, call);
        QFETCH(bool, folderThere);
        if (folderThere)
            QVERIFY(Write("date", "1").isEmpty());
        else
            QVERIFY(QDir(config).removeRecursively());
        Strike::Reset();
        Strike::interruptedOnce = call;
        SetStoreCalls(&Strike::Calls);
        const QString error = Write("date", "47484.5");
        const QStringList calls = Strike::calls;
        SetStoreCalls(nullptr);
        Strike::Reset();
        QCOMPARE(error, QString());
        QVERIFY2(calls.count(call) >= 2, qPrintable(calls.join(' ')));
        QCOMPARE(Read("date", ""), QStringLiteral("47484.5"));
    }

    // A save writes the file once and reads the whole edited text once from one scratch file:
    // at most twice the file's bytes (each value's edit was read from a scratch file of its own,
    // and the old file from one more: four times).
    void aSaveWritesAtMostTwiceTheFile()
    {
        QVERIFY(Write("other", QString(4000, QLatin1Char('o'))).isEmpty());
        SaveSettings(OpenRegIniFile, '.', 47484.5, "Trip");
        Strike::Reset();
        SetStoreCalls(&Strike::Calls);
        SaveSettings(OpenRegIniFile, '.', 47000.25, "Next");
        const qint64 written = Strike::written;
        SetStoreCalls(nullptr);
        Strike::Reset();
        const qint64 size = QFileInfo(file).size();
        QVERIFY2(written <= 2 * size, qPrintable(QString("%1 of %2").arg(written).arg(size)));
        QCOMPARE(Read("title", ""), QStringLiteral("Next"));
    }

    // What an earlier run with the same pid left (a sandbox gives the program the same pid every
    // run) never stands in a save's way, and goes once it is a minute old and held by nobody; it
    // made every first save fail, and a sandboxed copy removed the other's files as its own.
    void aLeftoverOfThisPidFromAnEarlierRunIsRemoved()
    {
        QVERIFY(Write("date", "1").isEmpty());
        const std::string prefix = TemporaryNamePrefix("Tallimar.conf", getpid());
        QStringList leftovers;
        for (const char *serial : {"check1", "1", "2", "3", "0123456789abcdef-1"}) {
            leftovers << config + '/' + QString::fromStdString(prefix + serial);
            QFile out(leftovers.back());
            QVERIFY(out.open(QIODevice::WriteOnly));
        }
        const auto folder = [&] {
            return QDir(config).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
        };
        SaveSettings(OpenRegIniFile, '.', 47484.5, "Trip");
        QCOMPARE(Read("title", ""), QStringLiteral("Trip"));
        QCOMPARE(folder().size(), 1 + leftovers.size()); // young: perhaps another copy's at work

        SaveAMinuteLater("Next");
        QCOMPARE(folder(), QStringList{"Tallimar.conf"});
        QCOMPARE(Read("title", ""), QStringLiteral("Next"));
    }

    // The behaviour every store shares (the same table runs against the store in memory).
    void storeBehaviour_data()
    {
        QTest::addColumn<int>("index");
        for (std::size_t i = 0; i < StoreCases().size(); ++i)
            QTest::newRow(StoreCases()[i].name) << int(i);
    }

    void storeBehaviour()
    {
        QFETCH(int, index);
        QCOMPARE(QString::fromStdString(RunStoreCase(StoreCases().at(index), OpenRegIniFile)),
                 QString());
    }

    // A write cut short halfway (the file size limit, which needs no full disk and no root):
    // the error box's message, and the old file as it was.
    void aWriteCutShortLeavesTheOldFile()
    {
        SaveSettings(OpenRegIniFile, '.', 47484.5, "Trip");
        const QByteArray before = Contents(file);
        const pid_t child = fork();
        QVERIFY(child >= 0);
        if (child == 0) {
            signal(SIGXFSZ, SIG_IGN); // the write fails with EFBIG instead of ending the process
            const rlimit limit{4096, 4096};
            setrlimit(RLIMIT_FSIZE, &limit);
            try {
                SaveSettings(OpenRegIniFile, '.', 47000.25, std::string(8000, 't'));
            } catch (const ERegistryException &error) {
                _exit(std::string(error.what()) == "Failed to set data for 'date'" ? 0 : 2);
            }
            _exit(1); // the save reported success
        }
        int status = -1;
        QCOMPARE(waitpid(child, &status, 0), child);
        QVERIFY(WIFEXITED(status));
        QCOMPARE(WEXITSTATUS(status), 0);
        QCOMPARE(Contents(file), before);
        QCOMPARE(QDir(config).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 QStringList{"Tallimar.conf"});
    }

    // Each save is read with QSettings from a scratch file beside the store before the file is
    // replaced. A save killed while it writes one (here by the file size limit's signal) leaves
    // the old file and that scratch file; a later save removes it once it is a minute old (a
    // younger one may be another process's, in a sandbox of its own), and a save leaves nothing
    // but the store.
    void aScratchFileAKilledSaveLeavesIsRemovedByTheNext()
    {
        SaveSettings(OpenRegIniFile, '.', 47484.5, "Trip");
        const QByteArray before = Contents(file);
        const pid_t child = fork();
        QVERIFY(child >= 0);
        if (child == 0) {
            const rlimit noCore{0, 0}, limit{4096, 4096};
            setrlimit(RLIMIT_CORE, &noCore);
            setrlimit(RLIMIT_FSIZE, &limit);
            try {
                SaveSettings(OpenRegIniFile, '.', 47000.25, std::string(8000, 't'));
            } catch (...) {
            }
            _exit(1); // not killed
        }
        int status = -1;
        QCOMPARE(waitpid(child, &status, 0), child);
        QVERIFY(WIFSIGNALED(status));
        QCOMPARE(WTERMSIG(status), SIGXFSZ);
        QCOMPARE(Contents(file), before);
        const auto folder = [this] {
            return QDir(config).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
        };
        const QStringList left = folder();
        QVERIFY2(left.size() == 2 && left.contains("Tallimar.conf") &&
                     left.filter(QRegularExpression("^\\.Tallimar\\.conf\\.new-")).size() == 1,
                 qPrintable(left.join(' ')));

        SaveSettings(OpenRegIniFile, '.', 47000.25, "Next");
        QCOMPARE(folder(), left);
        SaveAMinuteLater("Next");
        QCOMPARE(folder(), QStringList{"Tallimar.conf"});
        QCOMPARE(Read("title", ""), QStringLiteral("Next"));
    }

    void twoCopiesSavingAtOnceKeepTheFileWholeAndTheLastSaveWins()
    {
        // Two processes, as two running copies of the program would be, each saving many times.
        pid_t copies[2];
        for (int copy = 0; copy < 2; ++copy) {
            copies[copy] = fork();
            QVERIFY(copies[copy] >= 0);
            if (copies[copy] == 0) {
                int status = 0;
                try {
                    // Each save's title names its date, so a file holding one save's date and
                    // another's title shows.
                    for (int i = 1; i <= 40; ++i) {
                        const int date = (copy + 1) * 100 + i;
                        SaveSettings(OpenRegIniFile, '.', date, "copy of " + std::to_string(date));
                    }
                } catch (...) {
                    status = 1;
                }
                _exit(status);
            }
        }
        // Meanwhile the file is read over and over, as a start of the program would read it: it
        // holds one save's pair whole every time.
        int running = 2, reads = 0;
        QStringList mixed;
        while (running > 0) {
            for (pid_t &copy : copies) {
                int status = -1;
                if (copy > 0 && waitpid(copy, &status, WNOHANG) == copy) {
                    QVERIFY(WIFEXITED(status) && WEXITSTATUS(status) == 0);
                    copy = 0;
                    --running;
                }
            }
            TRegIniFile ini("Software\\Tallimar");
            const std::string date = ini.ReadString("data", "date", "");
            const std::string title = ini.ReadString("data", "title", "");
            ++reads;
            if (!date.empty() && title != "copy of " + date)
                mixed << QString::fromStdString(date + " with " + title);
        }
        QVERIFY(reads > 1);
        QCOMPARE(mixed, QStringList());
        QSettings check(file, QSettings::IniFormat);
        QCOMPARE(check.status(), QSettings::NoError);
        const QString date = Read("date", "");
        QVERIFY2(date.toInt() > 100 && date.toInt() <= 240, qPrintable(date));
        QCOMPARE(Read("title", ""), "copy of " + date);
        SaveSettings(OpenRegIniFile, '.', 3, "last");
        QCOMPARE(Read("date", ""), QStringLiteral("3"));
        QCOMPARE(Read("title", ""), QStringLiteral("last"));
    }
};

int main(int argc, char *argv[])
{
    // Access rights are what these tests are about, and root ignores them.
    if (geteuid() == 0) {
        if (setgid(65534) != 0 || setuid(65534) != 0)
            return 2;
        // A process that changed its user is no longer dumpable where fs.suid_dumpable is 0 or 2,
        // and the leak checker of the sanitizer builds could then not attach to it at exit.
        if (prctl(PR_SET_DUMPABLE, 1, 0, 0, 0) != 0)
            return 2;
    }
    QCoreApplication app(argc, argv);
    RegIniFileTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "RegIniFileTest.moc"
