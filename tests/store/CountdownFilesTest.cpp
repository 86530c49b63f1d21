#include "store/Countdowns.h"
#include "store/RegIniFile.h"

#include "core/CountdownNames.h"
#include "core/SettingsStore.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

#include <unistd.h>

namespace {

void Save(const std::optional<std::string> &name, double target, const std::string &title)
{
    SaveSettings(CountdownOpener(name), '.', target, title);
}

std::pair<double, std::string> Load(const std::optional<std::string> &name)
{
    std::string title;
    double target = 0;
    LoadSettings(
        CountdownOpener(name), '.', [&title](const std::string &t) { title = t; }, target);
    return {target, title};
}

std::string Repeated(const char *piece, int times)
{
    std::string text;
    for (int i = 0; i < times; ++i)
        text += piece;
    return text;
}

} // namespace

class CountdownFilesTest : public QObject
{
    Q_OBJECT

    QTemporaryDir home_;

private Q_SLOTS:
    // Qt Test runs this before each test function. removeRecursively takes the folder itself too,
    // hence the mkpath.
    void init()
    {
        QVERIFY(QDir(home_.path()).removeRecursively());
        QVERIFY(QDir().mkpath(home_.path()));
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(home_.path()));
    }

    // Every name is one file inside the countdowns' folder, its own, and comes back as typed:
    // a name must never reach another folder, hide its file or share it with another name.
    void everyNameIsOneFileOfItsOwnAndComesBack()
    {
        // The two long x names differ only in their last byte, so cutting alone would make them
        // collide; 150 Cyrillic letters are 300 bytes in UTF-8.
        const std::vector<std::string> names = {
            "Trip",
            "a/b",
            "../../escape",
            "..",
            ".",
            ".hidden",
            " blanks ",
            "100%",
            "~x",
            "誕生日",
            "Отпуск",
            "سفر",
            Repeated("x", 300),
            Repeated("x", 300) + "y",
            Repeated("д", 150),
            Repeated("/", 90),
        };
        double target = 47000;
        // The targets count up from 47000 to 47015, so a name that shared another's file would
        // read back the wrong number below.
        for (const std::string &name : names)
            Save(name, target++, "title of " + name);
        Save(std::nullopt, 1, "the default one");

        const QStringList files = QDir(CountdownFolder()).entryList(QDir::Files | QDir::Hidden);
        QCOMPARE(files.size(), qsizetype(names.size()));
        for (const QString &file : files) {
            QVERIFY2(!file.startsWith(u'.'), qPrintable(file));
            QVERIFY2(QFile::encodeName(file).size() <= 255, qPrintable(file));
        }
        // Nothing made outside the folders the store keeps.
        QCOMPARE(
            QDir(home_.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
            QStringList({QStringLiteral("Tallimar"), QStringLiteral("Tallimar.conf")}));

        std::vector<std::string> listed;
        for (const KeptCountdown &kept : NamedCountdowns())
            listed.push_back(*kept.name);
        // Only the expected names are sorted: NamedCountdowns must itself list them in byte order.
        std::vector<std::string> sorted = names;
        std::sort(sorted.begin(), sorted.end());
        QVERIFY(listed == sorted);

        target = 47000;
        for (const std::string &name : names) {
            const auto [read, title] = Load(name);
            QCOMPARE(read, target++);
            QCOMPARE(title, "title of " + name);
        }
        QCOMPARE(Load(std::nullopt).second, std::string("the default one"));
    }

    // What the folder holds beside the countdowns' own files is no countdown: a temporary of a
    // save, a file named by hand, a cut name whose file says another name.
    void strayFilesAreNoCountdowns()
    {
        Save("Trip", 47000, "Trip");
        const std::string cut = CountdownStem(Repeated("z", 300));
        // All strays get the same well-formed contents, so only their file names, or for the cut
        // one the mismatch with the name inside, can rule them out. In x%zz the percent sign is
        // followed by no hex digits.
        for (const std::string &stray :
             {std::string(".Tallimar.conf.new-1-0123456789abcdef-1"), std::string("%41.conf"),
              std::string("x%zz.conf"), std::string("notes.txt"), cut + ".conf"}) {
            QFile file(CountdownFolder() + u'/' + QString::fromStdString(stray));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("[countdown]\nname=something else\n");
        }
        const std::vector<KeptCountdown> kept = NamedCountdowns();
        QCOMPARE(kept.size(), std::size_t(1));
        QCOMPARE(*kept[0].name, std::string("Trip"));
    }

    void removeTakesOnlyThatFile()
    {
        Save("a/b", 47000, "x");
        Save("a", 47001, "y");
        RemoveCountdownFile("a/b");
        QVERIFY(!QFileInfo::exists(CountdownFile("a/b")));
        QVERIFY(QFileInfo::exists(CountdownFile("a")));
        RemoveCountdownFile("never there"); // nothing to remove is no error
    }

    // A countdown's file that is a link goes as a link: what it leads to stays byte for byte.
    // The link was followed, and "rm1.conf -> ../Tallimar.conf" deleted the default countdown.
    void removeTakesTheLinkNotWhatItLeadsTo_data()
    {
        QTest::addColumn<QString>("leadsTo"); // relative to the countdowns' folder; HOME for home_
        QTest::newRow("the default countdown's file") << "../Tallimar.conf";
        QTest::newRow("another countdown's file") << "kept.conf";
        QTest::newRow("a file outside the folders, by its whole path") << "HOME/notes.txt";
        QTest::newRow("nothing (a dangling link)") << "missing.conf";
    }

    void removeTakesTheLinkNotWhatItLeadsTo()
    {
        QFETCH(QString, leadsTo);
        Save(std::nullopt, 47000, "the default one");
        Save("kept", 47001, "kept");
        {
            QFile notes(home_.path() + "/notes.txt");
            QVERIFY(notes.open(QIODevice::WriteOnly));
            notes.write("[data]\ndate=1\n");
        }
        const auto contents = [this] {
            QByteArray all;
            for (const QString &file :
                 {QStringLiteral("Tallimar.conf"), QStringLiteral("Tallimar/kept.conf"),
                  QStringLiteral("notes.txt")}) {
                QFile in(home_.path() + u'/' + file);
                all += file.toUtf8() + ": " + (in.open(QIODevice::ReadOnly) ? in.readAll() : "-");
            }
            return all;
        };
        const QByteArray before = contents();
        const QString link = CountdownFile("rm1");
        QString to = leadsTo;
        to.replace(QStringLiteral("HOME"), home_.path());
        QCOMPARE(::symlink(QFile::encodeName(to).constData(), QFile::encodeName(link).constData()),
                 0);

        RemoveCountdownFile("rm1");
        QCOMPARE(contents(), before);
        QVERIFY(!QFileInfo(link).isSymLink());
    }
};

QTEST_GUILESS_MAIN(CountdownFilesTest)
#include "CountdownFilesTest.moc"
