/*
 * Checks the settings store against real files, folders, links and access rights. A fresh
 * temporary configuration folder is set up before each test function and data row, and the
 * environment variable leads the store to it. Read() and Write() open the store anew on each call
 * and turn its exceptions into text, so one comparison covers both value and error. Many tests
 * also compare the file's bytes, mode or inode before and after, to show that failed saves and
 * plain reads change nothing.
 */
#include "platform/RegIniFile.h"

#include "core/Errors.h"
#include "core/SettingsStore.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSettings>
#include <QSize>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// What a read gave: the text, or the message of the error it raised.
QString Read(const char *ident, const char *defaultValue)
{
    // A new store object is made for this read, so the answer comes from the file and not from
    // what an earlier save left in memory.
    try {
        return QString::fromStdString(
            TRegIniFile("Software\\Tallimar").ReadString("data", ident, defaultValue));
    } catch (const ERegistryException &error) {
        return QStringLiteral("error: ") + QString::fromUtf8(error.what());
    }
}

// Gives an empty string when the save worked, else the error's message. UpdateFile() is inside the
// try, so a failure while the file is written is reported like one from WriteString().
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

// Each case has its own settings folder.
void UseFolder(const QString &folder)
{
    qputenv("XDG_CONFIG_HOME", folder.toLocal8Bit());
}

// A file that exists but cannot be opened also gives "(absent)". Tests that take away read access
// restore it before they compare.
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
    // Qt Test runs this before every test function and every data row, so no row sees a file left
    // by another.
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
        // Some tests leave the folder read-only. Entries cannot be removed from such a folder, so
        // write access comes back before the temporary folder is deleted.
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
        // A key that is present with nothing after it gives an empty text. The default is for a
        // missing key.
        QTest::newRow("empty values") << QByteArray("[data]\ndate=\ntitle=\n") << ""
                                      << "";
        QTest::newRow("other letter case") << QByteArray("[DATA]\nDate=1\nTITLE=x\n") << "1"
                                           << "x";
        // The quotes keep the outer blanks, the semicolon, comma and hash sign as text, and the
        // backslash escapes inside them are undone.
        QTest::newRow("quoted with escapes")
            << QByteArray("[data]\ntitle=\"  a; b, c = \\\"d\\\" \\\\ # [e]  \"\n") << "0"
            << "  a; b, c = \"d\" \\ # [e]  ";
        QTest::newRow("comma date kept as text")
            << QByteArray("[data]\ndate=\"36526,5\"\n") << "36526,5"
            << "Tallimar";
        // An unquoted comma makes the value a list in Qt's INI format. It is refused as the wrong
        // type instead of being joined into a guess.
        QTest::newRow("unquoted list") << QByteArray("[data]\ndate=1\ntitle=a, b\n") << "1"
                                       << "error: Invalid data type for 'title'";
        // The error belongs to the one key: the title is still read and gives its default.
        QTest::newRow("variant") << QByteArray("[data]\ndate=@Variant(\\0\\0\\0\\x7f\\0garbage)\n")
                                 << "error: Invalid data type for 'date'"
                                 << "Tallimar";
        QTest::newRow("byte-order mark") << QByteArray("\xef\xbb\xbf[data]\ndate=2\n") << "2"
                                         << "Tallimar";
        // The load stops at its first failure, so what a second read gives does not matter.
        QTest::newRow("broken section header")
            << QByteArray("[data\ndate=1\n") << "error: Failed to get data for 'date'"
            << "*";
        // Bytes that are not valid UTF-8 are replaced as QString::fromUtf8() replaces them, and
        // the rest of the title survives.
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
        // For "(absent)" no file is written. Contents() gives the same word at the end, which
        // proves that reading did not create one. The stream closes at the end of this block, so
        // the bytes are on disk before the first read.
        if (contents != "(absent)") {
            QFile out(file);
            QVERIFY(out.open(QIODevice::WriteOnly));
            out.write(contents);
        }
        QCOMPARE(Read("date", "0"), date);
        // A star marks a row whose title is not checked.
        if (title != "*")
            QCOMPARE(Read("title", "Tallimar"), title);
        QCOMPARE(Contents(file), contents);
    }

    void aLongTitleReadsBackAndOneTooLongForTheFileIsNotKept()
    {
        QCOMPARE(Write("date", "36526"), QString());
        // The section line, the date line and "title=" need about 25 bytes, so this title leaves
        // some 75 free under the limit. The 200 characters added later take the file over it.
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
        QTest::newRow("link to nothing") << "dangling link"
                                         << "0" << failedSet;
        // The save must go through the link: the target takes the new date, and the link itself
        // stays a link.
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
        // Builds a file of exactly the wanted size. The loop overshoots, the cut leaves one byte
        // free and the line break fills it: for 100 bytes, 99 are kept and one is added. The real
        // values come first, so the cut falls in the padding.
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
            // The path field is a small fixed array and must also hold the closing zero, hence
            // "less than". The check protects the copy on the next line.
            QVERIFY(size_t(path.size()) < sizeof address.sun_path);
            strcpy(address.sun_path, path.constData());
            QCOMPARE(bind(sock, reinterpret_cast<sockaddr *>(&address), sizeof address), 0);
            // Closing the socket does not remove its entry from the folder, so the file stays
            // there for the store to find.
            close(sock);
        } else if (kind == "link to /dev/null") {
            QCOMPARE(symlink("/dev/null", path), 0);
        } else if (kind == "link to fifo") {
            // The target lies outside the configuration folder, so the listing at the end still
            // expects a single entry.
            QCOMPARE(mkfifo(QFile::encodeName(elsewhere), 0600), 0);
            QCOMPARE(symlink(QFile::encodeName(elsewhere), path), 0);
        } else if (kind == "dangling link") {
            QCOMPARE(symlink(QFile::encodeName(elsewhere), path), 0);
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
        // stat() follows a link and lstat() looks at the link itself. For the link to nothing
        // stat() fails and the zeroed structure stays zero, so the later mode and inode
        // comparisons still hold, 0 against 0.
        QCOMPARE(stat(path, &before) == 0, kind != "dangling link");
        QCOMPARE(lstat(path, &linkBefore), 0);
        // Contents are read from regular files alone. Opening a pipe without a writer would block
        // right here, outside the alarm.
        const QByteArray bytesBefore = S_ISREG(before.st_mode) ? Contents(file) : QByteArray();

        alarm(20); // a hang fails the test instead of stalling the run
        QCOMPARE(Read("date", "0"), date);
        QCOMPARE(Write("date", "7"), saved);
        alarm(0);

        struct stat after
        {
        }, linkAfter{};
        QCOMPARE(lstat(path, &linkAfter), 0);
        // The mode includes the file type, so a link, pipe or socket that was replaced by a
        // regular file would show here.
        QCOMPARE(linkAfter.st_mode, linkBefore.st_mode);
        if (saved.isEmpty()) {
            // The date was changed and the title beside it was not, so the save kept what it did
            // not write.
            QCOMPARE(Read("date", "0"), QStringLiteral("7"));
            QCOMPARE(Read("title", "Tallimar"), QStringLiteral("x"));
        } else {
            QCOMPARE(stat(path, &after) == 0, kind != "dangling link");
            QCOMPARE(after.st_mode, before.st_mode);
            // An equal inode means the same object, not a copy renamed over it with the same mode.
            QCOMPARE(after.st_ino, before.st_ino);
            if (S_ISREG(before.st_mode))
                QCOMPARE(Contents(file), bytesBefore);
        }
        // No temporary file is left behind.
        const QStringList left =
            QDir(config).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot);
        // QDir::System in the filter is what makes pipes, sockets and broken links appear in the
        // list. Without it, those rows would come back empty.
        QCOMPARE(left, QStringList{"Tallimar.conf"});
    }

    void aRelativeConfigFolderIsIgnored()
    {
        QTemporaryDir work;
        const QString previousHome = qEnvironmentVariable("HOME");
        // With the relative folder ignored, the store falls back to .config under HOME, so HOME
        // has to point into the temporary folder before the save.
        qputenv("HOME", home->path().toLocal8Bit());
        UseFolder(QStringLiteral("relative/config"));
        const QString cwd = QDir::currentPath();
        // A relative path would be resolved from here, so a folder wrongly created would show up
        // in this empty directory.
        QDir::setCurrent(work.path());
        QCOMPARE(Write("date", "3"), QString());
        // The old directory is restored before the temporary one is deleted at the end of the
        // function.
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
        // Read again after a save, because the user's file now exists but has no date. The planted
        // date must not fill that gap.
        QCOMPARE(Read("date", "0"), QStringLiteral("0"));
        qunsetenv("XDG_CONFIG_DIRS");
    }

    void aSaveKeepsBothValuesInOneStepAndWhatElseTheFileHolds()
    {
        QFile out(file);
        QVERIFY(out.open(QIODevice::WriteOnly));
        // The section and keys are spelled with capitals, and a quoted text, a true list and a
        // typed value stand beside them. A save that parsed and rewrote these others could change
        // their meaning.
        out.write("[General]\nx=1\n\n[DATA]\nDate=1\nTitle=Old\nother=\"a, b\"\nlist=a, "
                  "b\n\n[more]\nsize=@Size(3 4)\n");
        out.close();
        struct stat before
        {
        };
        QCOMPARE(stat(QFile::encodeName(file), &before), 0);
        // Both values go in with one call. The '.' is the decimal separator used for the date's
        // text.
        SaveSettings(OpenRegIniFile, '.', 47484.5, "Trip");
        struct stat after
        {
        };
        QCOMPARE(stat(QFile::encodeName(file), &after), 0);
        QVERIFY(after.st_ino != before.st_ino); // a new file renamed into place, not rewritten
        QCOMPARE(after.st_mode, before.st_mode);
        // The old spelling "Date" and "Title" is reused instead of adding lower-case twins. The
        // two other keys of the section change places but keep their raw text, and the other
        // sections are unchanged.
        QCOMPARE(Contents(file),
                 QByteArray("[General]\nx=1\n\n[DATA]\nDate=47484.5\nTitle=Trip\nlist=a, b\n"
                            "other=\"a, b\"\n\n[more]\nsize=@Size(3 4)\n"));
        // QSettings reads the result as an independent parser. Keys of the General section are
        // addressed without a prefix, hence plain "x".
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
        QTest::newRow("empty") << "";
        QTest::newRow("unicode") << QString::fromUtf8("Jõulud — 🎄 \u00e9t\u00e9");
        // Written without quotes, this would read back as a list and raise the type error.
        QTest::newRow("list-like") << "a, b";
        // Line breaks have to be escaped in the file, or the second line would be taken for a key
        // of its own.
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
        // The folder is still writable, so a new file could be renamed over this one whatever its
        // mode. The save has to refuse because of the file itself.
        QCOMPARE(Write("date", "7"), QStringLiteral("Failed to set data for 'date'"));
        // Read access is needed again before Contents() can show that the bytes are unchanged.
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
        // The same mode blocks different steps: on the file it forbids writing, on the folder it
        // forbids creating or renaming entries. Both must end in the same error with the old
        // contents intact.
        chmod((readOnlyFolder ? config : file).toLocal8Bit(), 0555);
        QCOMPARE(Write("date", "47000.25"), QStringLiteral("Failed to set data for 'date'"));
        QCOMPARE(Contents(file), before);
        chmod(file.toLocal8Bit(), 0644);
    }

    void aFolderThatCannotBeCreatedFailsToCreateTheKey()
    {
        // The folder is made read-only first, so the missing levels below it cannot be created.
        // The message names the key and not the value, since the save fails before a value is
        // written.
        chmod(config.toLocal8Bit(), 0555);
        UseFolder(config + "/missing/deeper");
        QCOMPARE(Write("date", "1"), QStringLiteral("Failed to create key data"));
    }

    void aBrokenFileIsRewrittenWholeBySave()
    {
        QFile out(file);
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write("[data\ndate=1\n");
        out.close();
        // Reading such a file is an error, but saving over it is not: the broken text is dropped
        // and a valid file takes its place, so the store can be used again.
        QCOMPARE(Write("date", "2"), QString());
        QCOMPARE(Write("title", "t"), QString());
        QCOMPARE(Read("date", "0"), QStringLiteral("2"));
        QCOMPARE(Read("title", "x"), QStringLiteral("t"));
    }

    void twoCopiesSavingAtOnceKeepTheFileWholeAndTheLastSaveWins()
    {
        // Two processes, as two running copies of the program would be, each saving many times.
        pid_t copies[2];
        for (int copy = 0; copy < 2; ++copy) {
            // The child starts with a copy of the environment, so both processes save to the same
            // file.
            copies[copy] = fork();
            QVERIFY(copies[copy] >= 0);
            if (copies[copy] == 0) {
                int status = 0;
                // An exception must not leave this block in the child, where it would unwind into
                // a second copy of the test runner. It becomes exit status 1, which the parent
                // checks.
                try {
                    for (int i = 0; i < 40; ++i)
                        SaveSettings(OpenRegIniFile, '.', copy + 1,
                                     "copy " + std::to_string(copy + 1));
                } catch (...) {
                    status = 1;
                }
                // Ends the child without running destructors. A normal return would let it delete
                // the temporary folder the other processes still use.
                _exit(status);
            }
        }
        for (pid_t copy : copies) {
            int status = -1;
            QCOMPARE(waitpid(copy, &status, 0), copy);
            QVERIFY(WIFEXITED(status) && WEXITSTATUS(status) == 0);
        }
        // A file mixed from two saves could be malformed, so its syntax is checked first. Which
        // copy finished last is left open, so either value is accepted.
        QSettings check(file, QSettings::IniFormat);
        QCOMPARE(check.status(), QSettings::NoError);
        const QString date = Read("date", "");
        QVERIFY2(date == "1" || date == "2", qPrintable(date));
        const QString title = Read("title", "");
        QVERIFY2(title == "copy 1" || title == "copy 2", qPrintable(title));
        // Made after both copies have ended, so nothing competes with it and its values must be
        // the ones that stay.
        SaveSettings(OpenRegIniFile, '.', 3, "last");
        QCOMPARE(Read("date", ""), QStringLiteral("3"));
        QCOMPARE(Read("title", ""), QStringLiteral("last"));
    }
};

// Written out instead of using QTEST_MAIN because the rights must be given up before anything else
// runs. The group goes first: once the user is no longer root, the process may not change its
// group. If either call fails, the program ends with 2 instead of running tests whose access
// checks would mean nothing.
int main(int argc, char *argv[])
{
    // Access rights are what these tests are about, and root ignores them.
    if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0))
        return 2;
    QCoreApplication app(argc, argv);
    RegIniFileTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "RegIniFileTest.moc"
