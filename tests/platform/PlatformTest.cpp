#include "core/Unicode.h"
#include "platform/Application.h"
#include "platform/Autostart.h"
#include "platform/ClickLabel.h"
#include "platform/Clock.h"
#include "platform/Form.h"
#include "platform/Instance.h"
#include "platform/Locale.h"
#include "platform/Timer.h"
#include "store/Countdowns.h"

#include "ModalDriver.h"

#include <QAccessible>
#include <QCalendar>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFontDatabase>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QtTest>

#include <chrono>
#include <ctime>
#include <memory>

#include <stdexcept>

namespace {

// A modal form whose one button both carries a result and fails in its handler. The throw happens
// inside Guard, so the exception is stopped there and does not travel through Qt's signal code,
// which cannot carry one.
class ThrowingForm : public TForm
{
public:
    ThrowingForm()
    {
        // The button gets its ModalResult and its handler before Loaded() runs, so Loaded() sees a
        // finished form.
        auto *ok = new QPushButton(QStringLiteral("OK"), this);
        ok->setProperty("ModalResult", mrOk);
        connect(ok, &QPushButton::clicked, this, [this] {
            Application->Guard([] { throw std::runtime_error("Failed to set data for 'date'"); });
        });
        Loaded();
        okButton = ok;
    }
    QPushButton *okButton;
};

// A caption of five lines over a link 68 pixels below it, as the About text stands over its links.
class CaptionForm : public TForm
{
public:
    // The caption covers rows 16 to 80 and the link starts at row 84, so three blank rows lie
    // between them. Five lines share 65 pixels, 13 for a line. The families are given in order: a
    // glyph missing from the first is taken from the next.
    explicit CaptionForm(const QString &text, const QStringList &families)
    {
        caption = new QLabel(text, this);
        // Plain text keeps the "<b>&amp;" in the test strings as literal characters. With Qt's
        // automatic format the label could read them as markup.
        caption->setTextFormat(Qt::PlainText);
        QFont font;
        font.setFamilies(families);
        font.setPointSizeF(8);
        caption->setFont(font);
        caption->setGeometry(8, 16, 281, 65);
        link = new QLabel(QStringLiteral("http://example.com/"), this);
        link->setGeometry(8, 16 + 68, 141, 13);
        setFixedSize(320, 120);
        Loaded();
    }
    QLabel *caption;
    QLabel *link;
};

} // namespace

class PlatformTest : public QObject
{
    Q_OBJECT

    TApplication app;
    TForm *mainForm = nullptr;
    // A second form, there to show that the application title joins the caption of mainForm and
    // leaves this one alone.
    TForm *other = nullptr;

private Q_SLOTS:
    // The Persian calendar names every day from 1900 to 2200 as Qt's Jalali calendar (which the
    // drop-down shows) names it, the Buddhist era as the Gregorian calendar plus 543 years.
    void theCalendarsNameEachDayAsQtDoes()
    {
        const QCalendar jalali(QCalendar::System::Jalali);
        // Serial day 0. 1 January 1900 is therefore serial 2, and 1 January 1970 is 25569, the
        // number the clock test uses.
        const QDate zero(1899, 12, 30);
        // About 110,000 days are walked, so the comparisons are plain ifs and a message is built
        // just for a mismatch. QFAIL leaves the function, which makes the day it names the first
        // wrong one.
        for (QDate day(1900, 1, 1); day <= QDate(2200, 12, 31); day = day.addDays(1)) {
            const auto serial = std::int32_t(zero.daysTo(day));
            const CivilDate persian = DateOfSerial(CalendarKind::Persian, serial);
            const CivilDate expected{day.year(jalali), day.month(jalali), day.day(jalali)};
            if (persian != expected)
                QFAIL(qPrintable(day.toString(Qt::ISODate)));
            const CivilDate buddhist = DateOfSerial(CalendarKind::Buddhist, serial);
            // Month and day stay as they are and the year alone moves: 29 February 2000 becomes 29
            // February 2543.
            if (buddhist != CivilDate{day.year() + 543, day.month(), day.day()})
                QFAIL(qPrintable(day.toString(Qt::ISODate)));
        }
        QCOMPARE(LocaleCalendar(QLocale(QStringLiteral("fa_IR"))), CalendarKind::Persian);
        QCOMPARE(LocaleCalendar(QLocale(QStringLiteral("ps_AF"))), CalendarKind::Persian);
        QCOMPARE(LocaleCalendar(QLocale(QStringLiteral("th_TH"))), CalendarKind::Buddhist);
        QCOMPARE(LocaleCalendar(QLocale(QStringLiteral("ar_SA"))), CalendarKind::Gregorian);
        QCOMPARE(LocaleCalendar(QLocale(QStringLiteral("en_US"))), CalendarKind::Gregorian);
    }

    // One window per settings file: every way to write the file's path gives one bus name (a
    // name made from the path as typed opened a second window through a linked folder).
    // Core reads pasted dates with its own character tables: they must be Qt's, code point for
    // code point, or a paste reads otherwise than the box shows it.
    void coreCharacterClassesAreQts()
    {
        int differences = 0;
        for (char32_t c = 0; c <= 0x10FFFF && differences < 10; ++c) {
            if (c >= 0xD800 && c <= 0xDFFF)
                continue;
            const CharClass expected =
                QChar::isSpace(c)                                  ? CharClass::Space
                : QChar::category(c) == QChar::Number_DecimalDigit ? CharClass::Digit
                : QChar::isNumber(c)                               ? CharClass::Number
                : QChar::isLetter(c)                               ? CharClass::Letter
                : QChar::isMark(c)                                 ? CharClass::Mark
                : QChar::category(c) == QChar::Other_Format        ? CharClass::Format
                                                                   : CharClass::Other;
            const int digit = expected == CharClass::Digit ? QChar::digitValue(c) : -1;
            const char32_t folded = QChar::toCaseFolded(c);
            if (ClassOf(c) != expected || DigitValue(c) != digit || CaseFolded(c) != folded) {
                qWarning("U+%04X: class %d (Qt %d), digit %d (Qt %d), folded U+%04X (Qt U+%04X)",
                         unsigned(c), int(ClassOf(c)), int(expected), DigitValue(c), digit,
                         unsigned(CaseFolded(c)), unsigned(folded));
                ++differences;
            }
        }
        QCOMPARE(differences, 0);
    }

    // One window per settings file: every way to write the file's path gives one bus name (a
    // name made from the path as typed opened a second window through a linked folder).
    void oneBusNameForEverySpellingOfTheStorePath()
    {
        QTemporaryDir top;
        QVERIFY(QDir(top.path()).mkpath(QStringLiteral("home/.config")));
        QVERIFY(QDir(top.path()).mkpath(QStringLiteral("other")));
        const QString config = top.path() + QStringLiteral("/home/.config");
        QVERIFY(QFile::link(config, top.path() + QStringLiteral("/link")));
        // The link's target is relative, so it is resolved from the folder the link stands in and
        // not from the current directory.
        QVERIFY(QFile::link(QStringLiteral("home/.config"), top.path() + QStringLiteral("/rel")));
        // The settings file does not exist yet, as on a first start. Resolving the full path of a
        // missing file yields nothing in Qt, so the name has to hold with just the folder present.
        const QString name = InstanceBusName(config + QStringLiteral("/Tallimar.conf"));
        QVERIFY(name.startsWith(QStringLiteral("org.example.tallimar.Store_")));
        for (const QString &spelling :
             {QStringLiteral("/link/Tallimar.conf"), QStringLiteral("/rel/Tallimar.conf"),
              QStringLiteral("/home/../home/.config/Tallimar.conf"),
              QStringLiteral("//home//.config//Tallimar.conf"),
              QStringLiteral("/home/./.config/./Tallimar.conf"),
              QStringLiteral("/other/../link/Tallimar.conf")})
            QVERIFY2(InstanceBusName(top.path() + spelling) == name, qPrintable(spelling));
        // At this point other/ holds no link, so the same file name in another folder is another
        // store. The check has to come before the link is made below, which turns the two into
        // one.
        QVERIFY(InstanceBusName(top.path() + QStringLiteral("/other/Tallimar.conf")) != name);
        // Another folder whose settings file is a link to this one's: the same file, one name.
        QFile made(config + QStringLiteral("/Tallimar.conf"));
        // The file is created first so that the link made next has a real target to resolve to.
        QVERIFY(made.open(QIODevice::WriteOnly));
        made.close();
        QVERIFY(QFile::link(config + QStringLiteral("/Tallimar.conf"),
                            top.path() + QStringLiteral("/other/Tallimar.conf")));
        QCOMPARE(InstanceBusName(top.path() + QStringLiteral("/other/Tallimar.conf")), name);
        // The file's own name counts as well as its folder: two files side by side get two bus
        // names.
        QVERIFY(InstanceBusName(config + QStringLiteral("/Other.conf")) != name);
    }

    // The autostart entry's Exec starts the countdown of that very name, whatever it holds: the
    // desktop entry rules reserve quotes, "$", "`", "\\" and "%" inside a quoted argument, and the
    // value's own escape doubles every "\\" again.
    void theAutostartEntryStartsThatCountdown_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("exec");
        QTest::newRow("plain") << "Trip"
                               << "Exec=tallimar --countdown=Trip";
        QTest::newRow("a slash") << "Launch/2031"
                                 << "Exec=tallimar --countdown=Launch/2031";
        QTest::newRow("blanks") << "Trip to Oslo"
                                << "Exec=tallimar \"--countdown=Trip to Oslo\"";
        QTest::newRow("a percent is no field code") << "100%"
                                                    << "Exec=tallimar \"--countdown=100%%\"";
        QTest::newRow("a dollar is no variable") << "$HOME"
                                                 << "Exec=tallimar \"--countdown=\\\\$HOME\"";
        QTest::newRow("quotes") << "say \"hi\""
                                << "Exec=tallimar \"--countdown=say \\\\\"hi\\\\\"\"";
        QTest::newRow("a backslash") << "a\\b"
                                     << "Exec=tallimar \"--countdown=a\\\\\\\\b\"";
        QTest::newRow("backquotes") << "`x`"
                                    << "Exec=tallimar \"--countdown=\\\\`x\\\\`\"";
        QTest::newRow("a leading dash") << "-x"
                                        << "Exec=tallimar --countdown=-x";
        QTest::newRow("Cyrillic") << "Отпуск"
                                  << "Exec=tallimar \"--countdown=Отпуск\"";
        // Names that are options: the name goes in the same argument, so none is read as one.
        QTest::newRow("--help (printed the usage at login)") << "--help"
                                                             << "Exec=tallimar --countdown=--help";
        QTest::newRow("--") << "--"
                            << "Exec=tallimar --countdown=--";
        QTest::newRow("--set=x") << "--set=x"
                                 << "Exec=tallimar --countdown=--set=x";
    }

    void theAutostartEntryStartsThatCountdown()
    {
        QFETCH(QString, name);
        QFETCH(QString, exec);
        const QString entry = AutostartEntry(name.toStdString(), QStringLiteral("tallimar"));
        // The entry is split into lines and a whole line must match, so extra text after the
        // expected command fails the test too.
        QVERIFY2(entry.split(u'\n').contains(exec), qPrintable(entry));
        QVERIFY(entry.startsWith(QStringLiteral("[Desktop Entry]\nType=Application\n")));
        QVERIFY(entry.contains(QStringLiteral("\nName=Tallimar: ")));
    }

    void eachCountdownHasItsOwnFileAndEntry()
    {
        QTemporaryDir home;
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.path()));
        QCOMPARE(CountdownFile(std::nullopt), home.path() + QStringLiteral("/Tallimar.conf"));
        QCOMPARE(CountdownFile("a/b"), home.path() + QStringLiteral("/Tallimar/a%2Fb.conf"));
        QCOMPARE(CountdownFile(".."), home.path() + QStringLiteral("/Tallimar/%2E..conf"));
        QCOMPARE(AutostartFile(std::nullopt),
                 home.path() + QStringLiteral("/autostart/org.example.tallimar.desktop"));
        QCOMPARE(AutostartFile("a b"),
                 home.path() + QStringLiteral("/autostart/org.example.tallimar-a b.desktop"));
        QCOMPARE(AutostartEntry(std::nullopt, QStringLiteral("/opt/t t/tallimar"))
                     .split(u'\n')
                     .filter(QStringLiteral("Exec="))
                     .value(0),
                 QStringLiteral("Exec=\"/opt/t t/tallimar\""));
        QVERIFY(!StartsAtLogin("x"));
        SetStartAtLogin("x", true);
        QVERIFY(StartsAtLogin("x"));
        QVERIFY(!StartsAtLogin(std::nullopt));
        SetStartAtLogin("x", false);
        QVERIFY(!StartsAtLogin("x"));
        SetStartAtLogin("x", false); // nothing there: nothing to do
        qunsetenv("XDG_CONFIG_HOME");
    }

    // Chinese lines from a fallback font with taller lines keep their size, set at the caption's
    // own line spacing (they were drawn at 7 pt); Latin lines keep their own spacing and text.
    void linesFromATallerFallbackFontAreSetCloserBeforeTheyShrink_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("closer");
        // The tag and entity on the fourth line and the double blank on the last are there because
        // the closer setting uses rich text. Unescaped, the tag would vanish, the entity would
        // turn into "&", and the two blanks would collapse into one.
        QTest::newRow("Chinese") << QStringLiteral(
                                        "Tallimar \u4e3a\u4f60\u9009\u5b9a\u7684\u90a3\u4e00"
                                        "\u523b\u5012\u8ba1\u65f6\uff1a\n"
                                        "\u663e\u793a\u5269\u4f59\u7684\u5929\u6570\n"
                                        "\u663e\u793a\u5728\u5b83\u7684\u7a97\u53e3\n"
                                        "\u8bf7\u5728\u4e0b\u9762 <b>&amp;\n"
                                        "\u5728\u4f60\u66f4\u6539\u4e4b\u524d  x")
                                 << true;
        QTest::newRow("Latin") << QStringLiteral("Tallimar counts down\nthe days\nin its window\n"
                                                 "Set the date <b>&amp;\nkept for you  x")
                               << false;
    }

    void linesFromATallerFallbackFontAreSetCloserBeforeTheyShrink()
    {
        QFETCH(QString, text);
        QFETCH(bool, closer);
        // Droid Sans Fallback's lines are 1.35 of its size, DejaVu Sans's 1.2.
        QVERIFY2(QFontDatabase::hasFamily(QStringLiteral("Droid Sans Fallback")),
                 "the font package fonts-droid-fallback is not installed");
        // By the ratios above, at 96 dpi 8 pt is about 10.7 pixels, so five lines take about 72
        // pixels in the fallback font and 64 in the first. The label has 65, which is why the
        // Chinese text alone needs closer lines.
        CaptionForm form(text,
                         {QStringLiteral("DejaVu Sans"), QStringLiteral("Droid Sans Fallback")});
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        // The size must still be 8 pt in both rows: closing up the lines has to be enough without
        // shrinking the letters.
        QCOMPARE(form.caption->font().pointSizeF(), 8.0);
        // A switch to rich text is the visible sign that the line spacing was changed. The Latin
        // row must remain plain text.
        QCOMPARE(form.caption->textFormat() == Qt::RichText, closer);
        QVERIFY2(form.caption->geometry().bottom() < form.link->y(),
                 qPrintable(QStringLiteral("bottom %1").arg(form.caption->geometry().bottom())));
        // A screen reader must get the text as it was given, line breaks and double blank
        // included, not the markup used to draw it.
        QCOMPARE(QAccessible::queryAccessibleInterface(form.caption)->text(QAccessible::Name),
                 text);
        // Four steps of DejaVu Sans's line spacing, and the last line's full height, which its
        // letters reach into (Noto Sans CJK's were cut at a 12 pt desktop font).
        const QFontMetricsF own(QFont(QStringLiteral("DejaVu Sans"), 8));
        // Built from the label's own font, whose family list includes the fallback, so it measures
        // the taller glyphs too. The metrics above know the first family's spacing.
        const QFontMetricsF drawnIn(form.caption->font());
        const QString last = text.section(u'\n', -1);
        // The huge rectangle leaves the line unconstrained, so the height is what the text needs
        // and not what a box allows it.
        const qreal lastHeight = drawnIn.boundingRect(QRectF(0, 0, 1e6, 1e6), 0, last).height();
        if (closer)
            QVERIFY2(form.caption->height() >= 4 * std::ceil(own.lineSpacing()) + lastHeight,
                     qPrintable(QStringLiteral("%1 for a last line of %2")
                                    .arg(form.caption->height())
                                    .arg(lastHeight)));
        // Drawn whole: five lines of ink apart from each other, with a blank row above the first
        // and below the last (a line cut at the label's edge would ink its edge row).
        const QImage drawn = form.caption->grab().toImage();
        QString rows;
        // Reduces the picture to one character a row, "#" for a row with a pixel darker than
        // mid-grey and "." for one without. Faint smoothing around the letters does not count as
        // ink.
        for (int y = 0; y < drawn.height(); ++y) {
            bool ink = false;
            for (int x = 0; x < drawn.width() && !ink; ++x)
                ink = qGray(drawn.pixel(x, y)) < 128;
            rows += ink ? u'#' : u'.';
        }
        QVERIFY2(rows.startsWith(u'.') && rows.endsWith(u'.'), qPrintable(rows));
        // Neighbouring ink rows form one run and the blank rows split them: ".##..###." would give
        // two runs. Lines that touch would merge and bring the count below five.
        QCOMPARE(rows.split(u'.', Qt::SkipEmptyParts).size(), 5);
    }

    // Qt Test calls this once before any test function, although it stands among them.
    // Initialize() comes before the forms, and CreateForm() fills in the two member pointers that
    // the later tests use without a null check.
    void initTestCase()
    {
        app.Initialize();
        app.SetTitle(QStringLiteral("Tallimar"));
        app.CreateForm(mainForm);
        app.CreateForm(other);
        mainForm->SetCaption(QStringLiteral("Tallimar"));
        other->SetCaption(QStringLiteral("Configure"));
    }

    void mainWindowTitleJoinsApplicationTitleAndCaption_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("expected");
        // Title and caption are equal, so the text appears once instead of on both sides of a
        // dash.
        QTest::newRow("same") << "Tallimar"
                              << "Tallimar"
                              << "Tallimar";
        QTest::newRow("countdown") << "3 Days 4:5:6"
                                   << "Tallimar"
                                   << "3 Days 4:5:6 \u2014 Tallimar";
        // An empty caption adds neither text nor dash, so the title does not end in a dangling
        // separator.
        QTest::newRow("empty caption") << "3 Days 4:5:6"
                                       << ""
                                       << "3 Days 4:5:6";
        QTest::newRow("own caption") << "0 Days 0:-1:-30"
                                     << "Launch"
                                     << "0 Days 0:-1:-30 \u2014 Launch";
    }

    void mainWindowTitleJoinsApplicationTitleAndCaption()
    {
        QFETCH(QString, title);
        QFETCH(QString, caption);
        QFETCH(QString, expected);
        // Both orders of change must refresh the native title.
        mainForm->SetCaption(caption);
        app.SetTitle(title);
        QCOMPARE(mainForm->windowTitle(), expected);
        // Throwaway values in between make the window title wrong on purpose. Without them the
        // second comparison could pass on the title left from the first.
        app.SetTitle(QStringLiteral("x"));
        mainForm->SetCaption(QStringLiteral("y"));
        app.SetTitle(title);
        mainForm->SetCaption(caption);
        QCOMPARE(mainForm->windowTitle(), expected);
        QCOMPARE(other->windowTitle(), QStringLiteral("Configure"));
        // Puts back what initTestCase() set, because the next row and the later tests use the same
        // application object.
        app.SetTitle(QStringLiteral("Tallimar"));
        mainForm->SetCaption(QStringLiteral("Tallimar"));
    }

    void escapingErrorShowsTheErrorBoxAndTheProgramGoesOn()
    {
        app.SetTitle(QStringLiteral("12 Days 3:4:5"));
        bool after = false;
        const SeenBox box = WithErrorBoxes([&] {
            app.Guard([] { throw std::runtime_error("Failed to create key data"); });
            after = true;
        });
        QVERIFY(after);
        QVERIFY(box.seen);
        QCOMPARE(box.text, QStringLiteral("Failed to create key data."));
        QCOMPARE(box.caption, QStringLiteral("12 Days 3:4:5"));
        // Read as the program's box saying its message, not as "alert 12 Days 3:4:5", a count
        // that stands still while the box is up; the message once, from its text (a description
        // that repeated it was read a second time).
        QCOMPARE(box.spokenName, QStringLiteral("Tallimar"));
        QCOMPARE(box.spokenDescription, QString());
        QCOMPARE(box.icon, QMessageBox::Critical);
        QCOMPARE(box.buttons, 1);
        QVERIFY(box.applicationModal);
        app.SetTitle(QStringLiteral("Tallimar"));
    }

    void modalButtonClosesTheFormEvenWhenItsHandlerFails()
    {
        ThrowingForm form;
        int result = -1;
        SeenBox box;
        // Has to be set up before ShowModal(), which does not return until the form is closed. The
        // click then comes from inside the modal loop.
        WhenShown(&form, [&] { form.okButton->click(); });
        box = WithErrorBoxes([&] { result = form.ShowModal(); });
        // The handler's failure shows its box but does not cancel the button's result: the form
        // still closes and reports mrOk.
        QCOMPARE(result, int(mrOk));
        QVERIFY(!form.isVisible());
        QCOMPARE(box.text, QStringLiteral("Failed to set data for 'date'"));
    }

    void closingAModalFormGivesCancel()
    {
        ThrowingForm form;
        // Closes the form as the window's close button would, with no button clicked, so no
        // ModalResult is there to report.
        WhenShown(&form, [&] { form.close(); });
        QCOMPARE(form.ShowModal(), int(mrCancel));
        QVERIFY(!form.isVisible());
    }

    void stayOnTopKeepsPlaceAndVisibility()
    {
        mainForm->show();
        mainForm->move(183, 108);
        QVERIFY(QTest::qWaitForWindowExposed(mainForm));
        // Qt hides a window when its flags change, and the window may come back elsewhere. The
        // place is read once the window is exposed, then compared after the hint is set and again
        // after it is removed.
        const QPoint place = mainForm->pos();
        // Showing the window again after the change could look like the user activating it. The
        // count must stay 0 through both style changes.
        int activations = 0;
        auto connection = connect(mainForm, &TForm::Activate, this, [&] { ++activations; });
        mainForm->SetFormStyle(fsStayOnTop);
        QVERIFY(mainForm->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        QVERIFY(mainForm->isVisible());
        QCOMPARE(mainForm->pos(), place);
        mainForm->SetFormStyle(fsNormal);
        QVERIFY(!mainForm->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        QVERIFY(mainForm->isVisible());
        QCOMPARE(mainForm->pos(), place);
        QCOMPARE(activations, 0);
        // The handler writes to a local variable, so the connection must be gone before this
        // function ends. The form outlives it.
        disconnect(connection);
        mainForm->hide();
    }

    void timerNeverReentersItsHandler()
    {
        struct Receiver : QObject
        {
            int depth = 0, maxDepth = 0, ticks = 0;
            void Tick()
            {
                ++ticks;
                maxDepth = std::max(maxDepth, ++depth);
                // The first tick alone runs the nested loop. Its 120 ms span about six intervals
                // of 20 ms, time enough for a timer that could re-enter to do so, which would
                // raise maxDepth to 2.
                if (ticks == 1) {
                    // A nested message loop, as an error box runs, lasting several intervals.
                    QEventLoop loop;
                    QTimer::singleShot(120, &loop, &QEventLoop::quit);
                    loop.exec();
                }
                --depth;
            }
        } receiver;
        // Declared after the receiver, so it is destroyed first and cannot tick into an object
        // that is gone.
        TTimer timer;
        timer.SetInterval(20);
        timer.OnTimer(&receiver, &Receiver::Tick);
        // Three ticks show that the timer goes on after the nested loop ended, and did not just
        // stop to avoid re-entry.
        QTRY_VERIFY_WITH_TIMEOUT(receiver.ticks >= 3, 2000);
        QCOMPARE(receiver.maxDepth, 1);
    }

    void lateTicksArriveAsOne()
    {
        struct Receiver : QObject
        {
            int ticks = 0;
            void Tick() { ++ticks; }
        } receiver;
        TTimer timer;
        timer.SetInterval(10);
        timer.OnTimer(&receiver, &Receiver::Tick);
        QElapsedTimer busy;
        busy.start();
        while (busy.elapsed() < 200) {
        } // the thread is busy for twenty intervals
        QCoreApplication::processEvents();
        QCOMPARE(receiver.ticks, 1); // the twenty ticks missed arrive as one
        // and the timer goes on from there
        QTRY_VERIFY_WITH_TIMEOUT(receiver.ticks >= 2, 1000);
    }

    void timerArmsEachTickWithTheScheduleOfThatMoment()
    {
        struct Receiver : QObject
        {
            int ticks = 0;
            void Tick() { ++ticks; }
        } receiver;
        QList<int> asked; // the ticks counted when the schedule was asked
        TTimer timer;
        timer.SetInterval(1000);
        // Gives 30 ms on the first call, 5 on the second and a minute from the third on, so no
        // further tick comes while the test is looking. The count noted at each call tells when it
        // was made.
        timer.SetSchedule([&] {
            asked << receiver.ticks;
            return asked.size() == 1 ? 30 : asked.size() == 2 ? 5 : 60000;
        });
        QElapsedTimer elapsed;
        elapsed.start();
        timer.OnTimer(&receiver, &Receiver::Tick);
        // The schedule's 30 wins over the 1000 set by SetInterval().
        QCOMPARE(timer.ArmedDelay(), 30);
        QTRY_VERIFY_WITH_TIMEOUT(receiver.ticks >= 2, 1000);
        // The two delays add up, 30 + 5 = 35 ms, so neither tick may come early.
        QVERIFY(elapsed.elapsed() >= 35);
        // The schedule is asked after the handler has run. Asked before it, the list would read 0,
        // 0, 1.
        QCOMPARE(asked, (QList<int>{0, 1, 2})); // asked anew after each tick
        QCOMPARE(timer.ArmedDelay(), 60000);
    }

    // The desktop announces a change of the regional settings to the application: the decimal
    // separator is read anew, once.
    void aLocaleChangeIsReadAgain()
    {
        // Setting the default locale does not announce itself, so the test sends the event.
        // sendEvent() delivers at once and leaves ownership here, which is why one event object
        // serves twice.
        QEvent change(QEvent::LocaleChange);
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        QCoreApplication::sendEvent(qApp, &change);
        QCOMPARE(DecimalSeparator(), ',');
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        QCoreApplication::sendEvent(qApp, &change);
        QCOMPARE(DecimalSeparator(), '.');
    }

    // The present is the system clock's time in the local zone, to the millisecond: within 2 s of
    // the seconds since 1970 the C++ clock gives, moved by the zone's offset (a reading whose
    // nanoseconds were taken for milliseconds was up to 16 minutes ahead).
    void thePresentIsTheSystemClockInTheLocalZone_data()
    {
        QTest::addColumn<QByteArray>("zone");
        QTest::addColumn<int>("offset"); // seconds east of UTC
        // The sign in a POSIX TZ string is the reverse of the usual one: it is what must be added
        // to local time to reach UTC. "-5:30" is thus 5.5 hours east, 5.5 * 3600 = 19800 seconds.
        QTest::newRow("UTC") << QByteArray("UTC0") << 0;
        QTest::newRow("half-hour zone east") << QByteArray("<+0530>-5:30") << 19800;
        QTest::newRow("west") << QByteArray("<-07>7") << -25200;
    }

    void thePresentIsTheSystemClockInTheLocalZone()
    {
        QFETCH(QByteArray, zone);
        QFETCH(int, offset);
        const QByteArray previous = qgetenv("TZ");
        qputenv("TZ", zone);
        for (int i = 0; i < 20; ++i) {
            const TPresent present = TClock().Present();
            QCOMPARE(present.offset, offset);
            const double read = present.local;
            const double seconds =
                std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch())
                    .count();
            const double expected = (seconds + offset) / 86400 + 25569; // 1 January 1970
            QVERIFY2(std::abs(read - expected) * 86400 < 2,
                     qPrintable(QString::number((read - expected) * 86400) + " s"));
            QTest::qSleep(7); // readings at other milliseconds
        }
        if (previous.isEmpty())
            qunsetenv("TZ");
        else
            qputenv("TZ", previous);
    }

    // Both readers of zone rules give the offsets of Python's zoneinfo (written down when this
    // test was, from the same zone files): the C library's for the local zone, Qt's for a zone a
    // countdown keeps. Rows at each side of a change, before the first change (local mean time)
    // and past the last one written in the file (its rule for later years).
    void zoneReadersGiveTheZoneFilesOffsets_data()
    {
        QTest::addColumn<QByteArray>("zone");
        QTest::addColumn<qint64>("instant"); // seconds since 1970 UTC
        QTest::addColumn<int>("offset");
        QTest::newRow("Europe/Berlin 1850-01-01T12:00:00Z")
            << QByteArray("Europe/Berlin") << qint64(-3786782400) << 3208;
        QTest::newRow("Europe/Berlin 2027-03-28T00:59:59Z")
            << QByteArray("Europe/Berlin") << qint64(1806195599) << 3600;
        QTest::newRow("Europe/Berlin 2027-03-28T01:00:00Z")
            << QByteArray("Europe/Berlin") << qint64(1806195600) << 7200;
        QTest::newRow("Europe/Berlin 2027-10-31T00:59:59Z")
            << QByteArray("Europe/Berlin") << qint64(1824944399) << 7200;
        QTest::newRow("Europe/Berlin 2027-10-31T01:00:00Z")
            << QByteArray("Europe/Berlin") << qint64(1824944400) << 3600;
        QTest::newRow("Europe/Berlin 2300-07-01T12:00:00Z")
            << QByteArray("Europe/Berlin") << qint64(10429473600) << 7200;
        QTest::newRow("America/New_York 2027-03-14T06:59:59Z")
            << QByteArray("America/New_York") << qint64(1805007599) << -18000;
        QTest::newRow("America/New_York 2027-03-14T07:00:00Z")
            << QByteArray("America/New_York") << qint64(1805007600) << -14400;
        QTest::newRow("Australia/Lord_Howe 2027-10-02T15:30:00Z")
            << QByteArray("Australia/Lord_Howe") << qint64(1822491000) << 39600;
        QTest::newRow("Australia/Lord_Howe 2027-10-02T15:29:59Z")
            << QByteArray("Australia/Lord_Howe") << qint64(1822490999) << 37800;
        QTest::newRow("America/Sao_Paulo 2018-12-01T12:00:00Z")
            << QByteArray("America/Sao_Paulo") << qint64(1543665600) << -7200;
        QTest::newRow("America/Sao_Paulo 2019-12-01T12:00:00Z")
            << QByteArray("America/Sao_Paulo") << qint64(1575201600) << -10800;
        QTest::newRow("Pacific/Apia 2011-12-30T09:59:59Z")
            << QByteArray("Pacific/Apia") << qint64(1325239199) << -36000;
        QTest::newRow("Pacific/Apia 2011-12-30T10:00:00Z")
            << QByteArray("Pacific/Apia") << qint64(1325239200) << 50400;
        QTest::newRow("Asia/Tokyo 2030-12-24T09:00:00Z")
            << QByteArray("Asia/Tokyo") << qint64(1924333200) << 32400;
    }

    void zoneReadersGiveTheZoneFilesOffsets()
    {
        QFETCH(QByteArray, zone);
        QFETCH(qint64, instant);
        QFETCH(int, offset);
        const QByteArray previous = qgetenv("TZ");
        qputenv("TZ", zone);
        const TClock clock;
        clock.Present(); // takes the zone in, as every tick does
        const std::int32_t local = clock.LocalZone().OffsetAt(instant);
        if (previous.isEmpty())
            qunsetenv("TZ");
        else
            qputenv("TZ", previous);
        tzset();
        QCOMPARE(local, offset);
        const std::unique_ptr<TZoneRules> named = NamedZone(zone.toStdString());
        QVERIFY(named);
        QCOMPARE(named->OffsetAt(instant), offset);
    }

    void namedZonesAreThoseTheSystemKnows()
    {
        QVERIFY(NamedZone("Asia/Tokyo"));
        QCOMPARE(NamedZone("UTC+05:45")->OffsetAt(0), 5 * 3600 + 45 * 60);
        QCOMPARE(NamedZone("UTC")->OffsetAt(0), 0);
        for (const char *unknown : {"", "Mars/Olympus_Mons", "asia/tokyo ", "../../etc/passwd"})
            QVERIFY2(!NamedZone(unknown), unknown);
    }

    void thePresentFollowsAChangeOfTheTimeZone_data()
    {
        QTest::addColumn<QByteArray>("from");
        QTest::addColumn<QByteArray>("to");
        QTest::addColumn<int>("minutes"); // how far the local clock moves
        QTest::newRow("UTC to three hours east")
            << QByteArray("UTC0") << QByteArray("<+03>-3") << 180;
        // Helsinki is 120 minutes ahead of UTC and New York 300 behind, so the clock moves by
        // -420. The strings carry no summer time rules, so this holds all year.
        QTest::newRow("Helsinki to New York") << QByteArray("EET-2") << QByteArray("EST5") << -420;
        QTest::newRow("half-hour zone") << QByteArray("UTC0") << QByteArray("<+0530>-5:30") << 330;
    }

    void thePresentFollowsAChangeOfTheTimeZone()
    {
        QFETCH(QByteArray, from);
        QFETCH(QByteArray, to);
        QFETCH(int, minutes);
        const QByteArray previous = qgetenv("TZ");
        qputenv("TZ", from);
        const TDateTime before = Now();
        qputenv("TZ", to); // as a desktop's clock settings change it, with the program running
        // The C library's localtime_r() need not look at TZ again, so this reading fails if the
        // zone in use is the one from the first call.
        const TDateTime after = Now();
        if (previous.isEmpty())
            qunsetenv("TZ");
        else
            qputenv("TZ", previous);
        const double moved = (after - before) * 24 * 60;
        // The tolerance of 0.05 minutes is 3 seconds, which allows for the time that passes
        // between the two readings.
        QVERIFY2(std::abs(moved - minutes) < 0.05, qPrintable(QString::number(moved)));
    }

    void preferredPlatform_data()
    {
        QTest::addColumn<QByteArray>("chosen");
        QTest::addColumn<QByteArray>("display");
        QTest::addColumn<QByteArray>("wayland");
        QTest::addColumn<QString>("platform"); // empty: Qt's own choice
        // A list split by semicolons is tried by Qt from left to right. With an X display present
        // xcb comes first, even when a Wayland display is there too.
        QTest::newRow("X11 session")
            << QByteArray() << QByteArray(":0") << QByteArray() << "xcb;wayland";
        QTest::newRow("Wayland with XWayland (T did nothing)")
            << QByteArray() << QByteArray(":0") << QByteArray("wayland-0") << "xcb;wayland";
        QTest::newRow("Wayland alone")
            << QByteArray() << QByteArray() << QByteArray("wayland-0") << "wayland;xcb";
        QTest::newRow("no display") << QByteArray() << QByteArray() << QByteArray() << "";
        // A choice already made wins over both displays, and the function leaves it to Qt.
        QTest::newRow("the user chose")
            << QByteArray("wayland") << QByteArray(":0") << QByteArray("wayland-0") << "";
    }

    void preferredPlatform()
    {
        QFETCH(QByteArray, chosen);
        QFETCH(QByteArray, display);
        QFETCH(QByteArray, wayland);
        QFETCH(QString, platform);
        // A null result means that Qt should decide. It is turned into an empty string to match
        // the rows, since QString::fromLatin1() could not tell the two apart anyway.
        const char *preferred = PreferredPlatform(chosen, display, wayland);
        QCOMPARE(QString::fromLatin1(preferred ? preferred : ""), platform);
    }

    // The events in the order the X server delivers a real double click: press, release, press,
    // double click, release. QTest::mouseDClick sends the double click alone.
    void aRealDoubleClickOnALinkIsOneClick()
    {
        TClickLabel label(QStringLiteral("http://example.com/"));
        label.resize(120, 14);
        int clicks = 0;
        connect(&label, &TClickLabel::Click, this, [&] { ++clicks; });
        const QPointF at(5, 5);
        // On a release the button is no longer among those held down, so the state passed differs
        // from the other events, as it does in events from a real mouse.
        const auto send = [&](QEvent::Type type) {
            QMouseEvent event(type, at, label.mapToGlobal(at), Qt::LeftButton,
                              type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton,
                              Qt::NoModifier);
            QApplication::sendEvent(&label, &event);
        };
        send(QEvent::MouseButtonPress);
        send(QEvent::MouseButtonRelease);
        QCOMPARE(clicks, 1);
        send(QEvent::MouseButtonPress);
        send(QEvent::MouseButtonDblClick);
        // This release follows a press just as the first one did, yet it belongs to the double
        // click and must not count.
        send(QEvent::MouseButtonRelease);
        QCOMPARE(clicks, 1);
        // A later single click counts again.
        send(QEvent::MouseButtonPress);
        send(QEvent::MouseButtonRelease);
        QCOMPARE(clicks, 2);
    }
};

// Makes the QApplication, then the test object, and runs the slots. The moc output is included
// below because the class with Q_OBJECT is declared in this source file.
QTEST_MAIN(PlatformTest)
#include "PlatformTest.moc"
