#include "app/R2OUnit1.h"
#include "app/TallimarUnit2.h"

#include "ProgramFixture.h"
#include "platform/Application.h"
#include "platform/Edit.h"
#include "platform/Locale.h"

#include "ModalDriver.h"

#include <QFile>
#include <QLineEdit>
#include <QSettings>
#include <QtTest>

// The main window's creation loads the title and the target from the store file, under the
// decimal separator of each row's locale.
class SettingsLoadTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> settingsHome;

private Q_SLOTS:
    void initTestCase()
    {
        settingsHome.reset(new QTemporaryDir);
        StartProgramIn(settingsHome->path(), false);
    }

    // Each row under the locale of its name: en_US writes numbers with ".", de_DE with ",".
    void load_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QByteArray>("contents");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<double>("target");
        QTest::addColumn<QString>("box");

        for (const QString &locale : {QStringLiteral("en_US"), QStringLiteral("de_DE")}) {
            const bool comma = locale == "de_DE";
            auto row = [&](const char *name, const QByteArray &contents, const QString &caption,
                           double target, const QString &box) {
                QTest::addRow("%s: %s", qPrintable(locale), name)
                    << locale << contents << caption << target << box;
            };
            auto rejected = [&](const char *name, const QByteArray &date) {
                row(name, "[data]\ndate=\"" + date + "\"\ntitle=Kept\n", "Kept", 0,
                    "'" + QString::fromUtf8(date) + "' is not a valid floating point value.");
            };
            row("first start", "(absent)", "Tallimar", 0, "");
            row("title without date", "[data]\ntitle=Launch\n", "Launch", 0, "");
            row("empty title", "[data]\ndate=0\ntitle=\n", "", 0, "");
            row("title with spaces", "[data]\ntitle=\"  Launch  \"\n", "  Launch  ", 0, "");
            row("whole day under either separator", "[data]\ndate=36526\ntitle=x\n", "x", 36526,
                "");
            // A date written under the other locale is read too (the person switched the desktop's
            // language; it was rejected, and the target lost): the writer never writes grouping.
            if (comma) {
                row("comma date", "[data]\ndate=\"36526,5\"\ntitle=x\n", "x", 36526.5, "");
                row("full-stop date, written under en_US", "[data]\ndate=36526.25\ntitle=x\n", "x",
                    36526.25, "");
                rejected("grouped", "36.526,5");
            } else {
                row("full-stop date", "[data]\ndate=36526.5\ntitle=x\n", "x", 36526.5, "");
                row("comma date, written under de_DE", "[data]\ndate=\"36526,25\"\ntitle=x\n", "x",
                    36526.25, "");
                rejected("grouped", "36,526.5");
                row("spaces and exponent", "[data]\ndate=\" 36526.5E0 \"\ntitle=x\n", "x", 36526.5,
                    "");
            }
            // One row for each kind of text the reader rejects; its grammar is the number-text
            // table's.
            rejected("empty date", "");
            rejected("no number", "tomorrow");
            rejected("beyond the range of a double", "1E400");
            row("date not text", "[data]\ndate=@Variant(\\0\\0\\0\\x7f\\0garbage)\ntitle=x\n",
                "Tallimar", 0, "Invalid data type for 'date'");
            row("title not text", "[data]\ndate=36526\ntitle=a, b\n", "Tallimar", 0,
                "Invalid data type for 'title'");
            // QSettings calls the file broken, but reads [data] whole (this showed "Failed to get
            // data for 'date'").
            row("broken section header elsewhere", "[o\nk=v\n[data]\ndate=36526\ntitle=x\n", "x",
                36526, "");
        }
    }

    void load()
    {
        QFETCH(QString, locale);
        QLocale::setDefault(QLocale(locale));
        RefreshLocale();
        QFETCH(QByteArray, contents);
        QFETCH(QString, caption);
        QFETCH(double, target);
        QFETCH(QString, box);

        QTemporaryDir home;
        qputenv("XDG_CONFIG_HOME", home.path().toLocal8Bit());
        const QString file = home.path() + "/Tallimar.conf";
        if (contents != "(absent)") {
            QFile out(file);
            QVERIFY(out.open(QIODevice::WriteOnly));
            out.write(contents);
        }

        int boxes = 0;
        TForm1 *form = nullptr;
        const SeenBox seen = WithErrorBoxes([&] { Application->CreateForm(form); }, &boxes);
        QCOMPARE(boxes, box.isEmpty() ? 0 : 1);
        QCOMPARE(seen.text, box);
        if (seen.seen)
            QCOMPARE(seen.caption, QStringLiteral("Tallimar"));
        QCOMPARE(form->Caption(), caption);
        QCOMPARE(form->TargetDate, target);

        // The window still opens, with the prompt when no target was loaded.
        form->show();
        if (target == 0)
            QCOMPARE(form->Edit1->text(), QStringLiteral("Press"));
        else
            QVERIFY(form->Edit1->text().toInt() < -9000);
        form->hide();
        Application->SetTitle(QStringLiteral("Tallimar"));

        QFile in(file);
        if (in.open(QIODevice::ReadOnly))
            QCOMPARE(in.readAll(), contents);
        else
            QCOMPARE(QByteArray("(absent)"), contents);
    }
};

QTEST_MAIN(SettingsLoadTest)
#include "SettingsLoadTest.moc"
