#include "RegIniFile.h"

#include "Errors.h"
#include "SettingsStore.h"

#include <QCoreApplication>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// What a read gave: the text, or the message of the error it raised.
QString Read(const char *ident, const char *defaultValue)
{
    try {
        return QString::fromStdString(TRegIniFile("Software\\Tallimar").ReadString("data", ident, defaultValue));
    } catch (const ERegistryException &error) {
        return QStringLiteral("error: ") + QString::fromUtf8(error.what());
    }
}

QString Write(const char *ident, const QString &value)
{
    try {
        TRegIniFile("Software\\Tallimar").WriteString("data", ident, value.toStdString());
        return {};
    } catch (const ERegistryException &error) {
        return QString::fromUtf8(error.what());
    }
}

// The settings folder is taken from XDG_CONFIG_HOME once per process; each case has its own.
void UseFolder(const QString &folder)
{
    qputenv("XDG_CONFIG_HOME", folder.toLocal8Bit());
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, folder);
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
        QTest::newRow("no file") << QByteArray("(absent)") << "0" << "Tallimar";
        QTest::newRow("no section") << QByteArray("[other]\ndate=5\n") << "0" << "Tallimar";
        QTest::newRow("both") << QByteArray("[data]\ndate=36526.5\ntitle=Launch\n") << "36526.5" << "Launch";
        QTest::newRow("title only") << QByteArray("[data]\ntitle=Launch\n") << "0" << "Launch";
        QTest::newRow("empty values") << QByteArray("[data]\ndate=\ntitle=\n") << "" << "";
        QTest::newRow("other letter case") << QByteArray("[DATA]\nDate=1\nTITLE=x\n") << "1" << "x";
        QTest::newRow("quoted with escapes")
            << QByteArray("[data]\ntitle=\"  a; b, c = \\\"d\\\" \\\\ # [e]  \"\n") << "0"
            << "  a; b, c = \"d\" \\ # [e]  ";
        QTest::newRow("comma date kept as text") << QByteArray("[data]\ndate=\"36526,5\"\n") << "36526,5" << "Tallimar";
        QTest::newRow("unquoted list") << QByteArray("[data]\ndate=1\ntitle=a, b\n") << "1"
                                       << "error: Invalid data type for 'title'";
        QTest::newRow("variant") << QByteArray("[data]\ndate=@Variant(\\0\\0\\0\\x7f\\0garbage)\n")
                                 << "error: Invalid data type for 'date'" << "Tallimar";
        QTest::newRow("byte-order mark") << QByteArray("\xef\xbb\xbf[data]\ndate=2\n") << "2" << "Tallimar";
        // The load stops at its first failure, so what a second read gives does not matter.
        QTest::newRow("broken section header")
            << QByteArray("[data\ndate=1\n") << "error: Failed to get data for 'date'" << "*";
        QTest::newRow("invalid UTF-8") << QByteArray("[data]\ntitle=a\xff\xfe z\n") << "0"
                                       << QString::fromUtf8("a\xff\xfe z");
        QTest::newRow("garbage") << QByteArray("\x01\x02=\n\n===[[]]]\n") << "0" << "Tallimar";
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
        if (title != "*")
            QCOMPARE(Read("title", "Tallimar"), title);
        QCOMPARE(Contents(file), contents);
    }

    void aMegabyteTitleReadsBack()
    {
        const QString big(1 << 20, QLatin1Char('x'));
        QCOMPARE(Write("title", big), QString());
        QCOMPARE(Read("title", "Tallimar"), big);
    }

    void titlesComeBackExactly_data()
    {
        QTest::addColumn<QString>("title");
        QTest::newRow("specials") << "; , = \" \\ # [ ] @Variant(x) %1 $HOME";
        QTest::newRow("spaces") << "  leading and trailing  ";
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

    void aFolderThatCannotBeCreatedFailsToCreateTheKey()
    {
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
            copies[copy] = fork();
            QVERIFY(copies[copy] >= 0);
            if (copies[copy] == 0) {
                int status = 0;
                try {
                    for (int i = 0; i < 40; ++i)
                        SaveSettings(OpenRegIniFile, '.', copy + 1, "copy " + std::to_string(copy + 1));
                } catch (...) {
                    status = 1;
                }
                _exit(status);
            }
        }
        for (pid_t copy : copies) {
            int status = -1;
            QCOMPARE(waitpid(copy, &status, 0), copy);
            QVERIFY(WIFEXITED(status) && WEXITSTATUS(status) == 0);
        }
        QSettings check(QSettings::NativeFormat, QSettings::UserScope, "Tallimar");
        QCOMPARE(check.status(), QSettings::NoError);
        const QString date = Read("date", "");
        QVERIFY2(date == "1" || date == "2", qPrintable(date));
        const QString title = Read("title", "");
        QVERIFY2(title == "copy 1" || title == "copy 2", qPrintable(title));
        SaveSettings(OpenRegIniFile, '.', 3, "last");
        QCOMPARE(Read("date", ""), QStringLiteral("3"));
        QCOMPARE(Read("title", ""), QStringLiteral("last"));
    }
};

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
