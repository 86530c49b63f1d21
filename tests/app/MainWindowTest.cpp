#include "app/R2OUnit1.h"
#include "app/TallimarUnit2.h"

#include "ProgramFixture.h"
#include "app/Countdowns.h"
#include "core/Countdown.h"
#include "core/SettingsStore.h"
#include "platform/Application.h"
#include "platform/Clock.h"
#include "platform/Edit.h"
#include "store/Countdowns.h"
#include "store/RegIniFile.h"

#include "platform/Translations.h"

#include "MockClock.h"
#include "ModalDriver.h"
#include "RecordingNotifier.h"
#include "Spoken.h"

#include <QDialog>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QWindow>
#include <QtTest>

#include <cmath>

class MainWindowTest : public QObject
{
    Q_OBJECT

    QTemporaryDir config;
    // 15 December 2026, 10:00:00.000
    static constexpr double Present = 46371.0 + 10.0 / 24;

    QStringList Row() const
    {
        return {Form1->Edit1->text(), Form1->Edit2->text(), Form1->Edit3->text(),
                Form1->Edit4->text()};
    }

    // The first and last pixel columns of a box's inner area with text in them.
    static std::pair<int, int> InkedColumns(TEdit *edit)
    {
        const QImage image = edit->grab().toImage();
        const QRect inner = edit->contentsRect().adjusted(2, 2, -2, -2);
        int first = -1, last = -1;
        for (int x = inner.left(); x <= inner.right(); ++x)
            for (int y = inner.top(); y <= inner.bottom(); ++y)
                if (qGray(image.pixel(x, y)) < 128) {
                    if (first < 0)
                        first = x;
                    last = x;
                    break;
                }
        return {first, last};
    }

private Q_SLOTS:
    void initTestCase()
    {
        StartProgramIn(config.path());
        InstallTranslations(); // as the program does: English plurals under the C locale
    }

    // Whatever a test leaves behind, the next one starts from the program as it was started.
    void cleanup()
    {
        if (Form2->isVisible())
            Form2->close();
        Form1->TargetDate = 0;
        Form1->Choices = {};
        Form1->Timer1->Arm();
        Form1->SetFormStyle(fsNormal);
        Form1->Button2->setEnabled(true);
        Form1->Button3->setEnabled(false);
        Form1->SetCaption(QStringLiteral("Tallimar"));
        Form1->Timer1Timer();
        Application->SetTitle(QStringLiteral("Tallimar"));
    }

    // The windows are designed in MS Sans Serif, which a Linux desktop does not have; each widget
    // shows in the family Qt itself takes for it (its substitute), at the designed size and weight,
    // and so does every widget inside them (the boxes of a spin box, say).
    void widgetsShowTheDesignFontsSubstitute_data()
    {
        QTest::addColumn<int>("form");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("points");
        QTest::addColumn<bool>("bold");
        QTest::newRow("main window") << 1 << "Form1" << 8 << false;
        QTest::newRow("caption Days") << 1 << "Label2" << 12 << true;
        QTest::newRow("figure box") << 1 << "Edit4" << 14 << false;
        QTest::newRow("button B") << 1 << "Button3" << 8 << true;
        QTest::newRow("dialog") << 2 << "Form2" << 8 << false;
        QTest::newRow("dialog's heading") << 2 << "Label1" << 14 << false;
        QTest::newRow("date box") << 2 << "DateEdit1" << 8 << false;
        QTest::newRow("title box") << 2 << "Edit1" << 8 << false;
        QTest::newRow("hour box") << 2 << "spHour" << 8 << false;
        QTest::newRow("a link") << 2 << "Label4" << 8 << false;
    }

    void widgetsShowTheDesignFontsSubstitute()
    {
        QFETCH(int, form);
        QFETCH(QString, name);
        QFETCH(int, points);
        QFETCH(bool, bold);
        QWidget *window = form == 1 ? static_cast<QWidget *>(Form1) : Form2;
        QWidget *widget =
            window->objectName() == name ? window : window->findChild<QWidget *>(name);
        QVERIFY(widget);
        QFont designed(QStringLiteral("MS Sans Serif"), points);
        designed.setBold(bold);
        const QString shown = QFontInfo(designed).family();
        QVERIFY2(shown != "MS Sans Serif", qPrintable(shown));
        QCOMPARE(QFontInfo(widget->font()).family(), shown);
        QCOMPARE(widget->font().pointSizeF(), double(points));
        QCOMPARE(widget->font().bold(), bold);
        for (QWidget *inside : widget->findChildren<QWidget *>())
            if (!inside->isWindow())
                QVERIFY2(QFontInfo(inside->font()).family() == shown,
                         qPrintable(inside->objectName() + " " + inside->metaObject()->className() +
                                    " " + QFontInfo(inside->font()).family()));
    }

    // A coarse timer may fire up to 5 % late: with ticks armed 10 ms after the second changes,
    // the count would then show a second late.
    void theTimerIsPrecise() { QCOMPARE(Form1->Timer1->TimerType(), Qt::PreciseTimer); }

    void startsWithThePromptAndTheProgramTitle()
    {
        QCOMPARE(Form1->TargetDate, 0.0);
        Form1->show();
        QCOMPARE(Row(), (QStringList{"Press", "?", "to", "Set"}));
        QCOMPARE(Application->Title(), QStringLiteral("Tallimar"));
        QCOMPARE(Form1->Caption(), QStringLiteral("Tallimar"));
        QCOMPARE(Form1->windowTitle(), QStringLiteral("Tallimar"));
        QVERIFY(Form1->Button2->isEnabled());
        QVERIFY(!Form1->Button3->isEnabled());
        // A fixed size: it cannot be resized or maximised.
        QCOMPARE(Form1->minimumSize(), Form1->maximumSize());
        QVERIFY(!Form1->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
        for (TEdit *edit : {Form1->Edit1, Form1->Edit2, Form1->Edit3, Form1->Edit4})
            QVERIFY(edit->isReadOnly());
        QVERIFY(QTest::qWaitForWindowExposed(Form1));
    }

    void figuresShowTheMomentTheWindowIsShown()
    {
        TMockClock clock(Present);
        // A fresh window, so that its first showing is what is tested.
        TForm1 window;
        window.TargetDate = Present + 3 + 4.0 / 24 + 30.0 / 86400;
        window.show();
        QCOMPARE(window.Edit1->text(), QStringLiteral("3"));
        QCOMPARE(window.Edit2->text(), QStringLiteral("4"));
        QCOMPARE(window.Edit3->text(), QStringLiteral("0"));
        QCOMPARE(window.Edit4->text(), QStringLiteral("30"));
        QCOMPARE(Application->Title(), QStringLiteral("3 Days 4:0:30"));
    }

    // The present set and moved by the test: the figures of each tick, and how long until the next
    // one, which lands just after the shown second changes (never more than a second away).
    void ticksShowTheTrueCountAndLandWhenItChanges_data()
    {
        QTest::addColumn<double>("target"); // seconds after the present, or 0 for no target
        QTest::addColumn<double>("moved");  // seconds the clock then moves (a jump when large)
        QTest::addColumn<QString>("title"); // the application title after the tick
        QTest::addColumn<int>("delay");     // the next tick's delay, in milliseconds
        const double day = 86400;
        QTest::newRow("whole second") << 10.0 << 0.0 << "0 Days 0:0:10" << 510;
        QTest::newRow("just before a rounding boundary") << 10.0 << 0.499 << "0 Days 0:0:10" << 11;
        QTest::newRow("just after a rounding boundary") << 10.0 << 0.501 << "0 Days 0:0:9" << 1000;
        QTest::newRow("quarter past") << 10.25 << 0.0 << "0 Days 0:0:10" << 760;
        QTest::newRow("three quarters") << 10.75 << 0.0 << "0 Days 0:0:11" << 260;
        QTest::newRow("a day ahead: the carry stays out of the days")
            << day + 0.25 << 0.5 << "0 Days 24:0:0" << 260;
        QTest::newRow("the clock crosses midnight") << 50410.0 << 50399.9 << "0 Days 0:0:10" << 610;
        QTest::newRow("target passed") << -90.0 << 0.0 << "0 Days 0:-1:-30" << 510;
        QTest::newRow("clock jumps back an hour") << 10.0 << -3600.0 << "0 Days 1:0:10" << 510;
        QTest::newRow("clock jumps forward a day") << 10.0 << day << "0 Days -23:-59:-50" << 510;
        QTest::newRow("no target: once a second") << 0.0 << 0.3 << "Tallimar" << 1000;
    }

    void ticksShowTheTrueCountAndLandWhenItChanges()
    {
        QFETCH(double, target);
        QFETCH(double, moved);
        QFETCH(QString, title);
        QFETCH(int, delay);
        TMockClock clock(Present);
        Application->SetTitle(QStringLiteral("Tallimar"));
        Form1->TargetDate = target == 0 ? 0 : Present + target / 86400;
        clock.AdvanceSeconds(moved);
        Form1->Timer1Timer();
        Form1->Timer1->Arm(); // as after a tick of the timer
        QCOMPARE(Application->Title(), title);
        // To the millisecond, give or take the rounding of the serials.
        QVERIFY2(std::abs(Form1->Timer1->ArmedDelay() - delay) <= 1,
                 qPrintable(QString::number(Form1->Timer1->ArmedDelay())));
    }

    // A countdown kept in a zone of its own counts to that zone's date and time, whatever the
    // machine's zone (a count read on the local clock was nine hours off here).
    void aCountdownKeptInAZoneCountsToThatZonesMoment()
    {
        TMockClock clock(Present); // the machine in UTC
        Form1->SetZone("UTC+09:00");
        Form1->TargetDate = Present + (9 * 3600 + 10) / 86400.0; // Tokyo's clock, 10 s ahead
        Form1->Timer1Timer();
        QCOMPARE(Application->Title(), QStringLiteral("0 Days 0:0:10"));
        Form1->SetZone("");
        Form1->Timer1Timer();
        QCOMPARE(Application->Title(), QStringLiteral("0 Days 9:0:10"));
        Form1->SetZone("Nowhere/Atlantis"); // a file from a machine that knows other zones
        QCOMPARE(Form1->Zone, std::string());
        Form1->TargetDate = 0;
    }

    // "Time zone…" by keyboard: typing filters the zones, Enter takes the one in view, and the
    // zone alone is saved; "Local time" goes back.
    void theZoneIsChosenByTypingAndSavedAlone()
    {
        TMockClock clock(Present);
        const auto choose = [](const QString &typed) {
            QTimer::singleShot(0, [typed] {
                QWidget *dialog = QApplication::activeModalWidget();
                QVERIFY(dialog && dialog->objectName() == QLatin1String("ZoneDialog"));
                auto *filter = dialog->findChild<QLineEdit *>(QStringLiteral("ZoneFilter"));
                // The filter is where typing goes as the dialog opens.
                const bool typedThere = filter && dialog->focusWidget() == filter;
                if (!typedThere)
                    static_cast<QDialog *>(dialog)->reject();
                QVERIFY(typedThere);
                QTest::keyClicks(filter, typed);
                QTest::keyClick(filter, Qt::Key_Return);
            });
            QMenu menu;
            Form1->CountdownMenu(&menu);
            menu.findChild<QAction *>(QStringLiteral("TimeZone"))->trigger();
        };
        choose(QStringLiteral("tokyo"));
        QCOMPARE(Form1->Zone, std::string("Asia/Tokyo"));
        QCOMPARE(LoadZone(StoreOpener()), std::string("Asia/Tokyo"));
        choose(QStringLiteral("new york"));
        QCOMPARE(Form1->Zone, std::string("America/New_York"));
        // Typing that matches no zone leaves local time, which no typing hides.
        QTimer::singleShot(0, [] {
            auto *filter = QApplication::activeModalWidget()->findChild<QLineEdit *>(
                QStringLiteral("ZoneFilter"));
            QTest::keyClicks(filter, QStringLiteral("zzz"));
            QTest::keyClick(filter, Qt::Key_Return);
        });
        QMenu menu;
        Form1->CountdownMenu(&menu);
        menu.findChild<QAction *>(QStringLiteral("TimeZone"))->trigger();
        QCOMPARE(Form1->Zone, std::string());
        QCOMPARE(LoadZone(StoreOpener()), std::string());
    }

    void taskbarTextFollowsEveryTickAndKeepsTheLastLine()
    {
        TMockClock clock(Present);
        Form1->TargetDate = Present - 90.0 / 86400;
        Form1->Timer1Timer();
        QCOMPARE(Row(), (QStringList{"0", "0", "-1", "-30"}));
        QCOMPARE(Application->Title(), QStringLiteral("0 Days 0:-1:-30"));
        QCOMPARE(Form1->windowTitle(), QStringLiteral("0 Days 0:-1:-30 \u2014 Tallimar"));

        // The real timer drives the same handler, armed for the moment the figures change: 30 ms
        // before a boundary, the tick comes within a few tens of milliseconds.
        Form1->TargetDate = Present + 10.52 / 86400;
        Form1->Timer1->Arm();
        QVERIFY(Form1->Timer1->ArmedDelay() <= 45);
        clock.AdvanceSeconds(0.5);
        QTRY_COMPARE_WITH_TIMEOUT(Application->Title(), QStringLiteral("0 Days 0:0:10"), 500);

        // A cleared target shows what a start without one shows (the last count stood still).
        Form1->TargetDate = -0.0;
        Form1->Timer1Timer();
        QCOMPARE(Row(), (QStringList{"Press", "?", "to", "Set"}));
        QCOMPARE(Application->Title(), QStringLiteral("Tallimar"));
        QCOMPARE(Form1->windowTitle(), QStringLiteral("Tallimar"));
    }

    void everyControlHasANameAScreenReaderSpeaks()
    {
        TMockClock clock(Present);
        Form1->TargetDate = Present + 3 + 4.0 / 24 + 5.0 / 1440 + 6.0 / 86400;
        Form1->Timer1Timer();
        VerifySpoken({
            {Form1->Edit1, "Days", "3"},
            {Form1->Edit2, "Hours", "4"},
            {Form1->Edit3, "Minutes", "5"},
            {Form1->Edit4, "Seconds", "6"},
            {Form1->Button1, "Help/Setup", ""},
            {Form1->Button2, "Always On Top", ""},
            {Form1->Button3, "Disable Always On Top", ""},
        });
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(Form1->Label2->buddy(), static_cast<QWidget *>(Form1->Edit1));
        QCOMPARE(Form1->Label5->buddy(), static_cast<QWidget *>(Form1->Edit4));
    }

    void tinyTargetIsAFarPastMomentNotThePrompt()
    {
        Form1->TargetDate = 1e-300;
        Form1->Timer1Timer();
        QVERIFY(Form1->Edit1->text().toInt() < -40000);
        QVERIFY(Application->Title().startsWith('-'));
    }

    // Every figure the program can reach shows whole, from its first character: the sign of a
    // count in the past is never scrolled out of sight (the Days box showed only the last five
    // characters).
    void everyFigureIsShownWholeSignFirst_data()
    {
        QTest::addColumn<double>("target");
        QTest::addColumn<QString>("days");
        QTest::addColumn<bool>("smaller"); // drawn smaller than the box's own font
        QTest::newRow("a day and a half ahead") << Present + 1.5 << "1" << false;
        QTest::newRow("99999.6 days ago (showed 99999, no minus)")
            << Present - 99999.6 << "-99999" << true;
        QTest::newRow("a mistyped date: 30 December 1899, noon (showed 46370)")
            << 0.5 << "-46370" << true;
        QTest::newRow("2000000.6 days ahead (showed 00000)")
            << Present + 2000000.6 << "2000000" << true;
        QTest::newRow("31 December 9999, the latest date") << 2958465.5 << "2912094" << true;
        QTest::newRow("1 January 0001, the earliest date") << -693592.5 << "-739963" << true;
        QTest::newRow("pinned far ahead") << Present + 3e9 << "2147483647" << true;
        QTest::newRow("pinned far back") << Present - 3e9 << "-2147483647" << true;
    }

    void everyFigureIsShownWholeSignFirst()
    {
        QFETCH(double, target);
        QFETCH(QString, days);
        QFETCH(bool, smaller);
        TMockClock clock(Present);
        Form1->show();
        QVERIFY(QTest::qWaitForWindowExposed(Form1));
        Form1->TargetDate = target;
        Form1->Timer1Timer();
        TEdit *box = Form1->Edit1;
        QCOMPARE(box->text(), days);
        QCOMPARE(QFontInfo(box->font()).family(), QFontInfo(QFont("MS Sans Serif")).family());
        QCOMPARE(box->font().pointSizeF() < 14, smaller);
        // The whole text is in sight: the box's left end is at its first character and its right
        // end past its last, and what is drawn ends inside the box.
        const QRect inner = box->contentsRect();
        const int y = inner.center().y();
        QCOMPARE(box->cursorPositionAt(QPoint(inner.left() + 2, y)), 0);
        QCOMPARE(box->cursorPositionAt(QPoint(inner.right() - 2, y)), days.size());
        const double width = QFontMetricsF(box->font()).horizontalAdvance(days);
        QVERIFY2(width < inner.width() - 4, qPrintable(QString::number(width)));
        // As large as it can be: a quarter point more would not fit.
        if (smaller) {
            QFont larger = box->font();
            larger.setPointSizeF(larger.pointSizeF() + 0.25);
            const double largerWidth = QFontMetricsF(larger).horizontalAdvance(days);
            QVERIFY2(std::ceil(largerWidth) + 1 > box->TextRoom(),
                     qPrintable(QString::number(box->font().pointSizeF())));
        }
        const auto [first, last] = InkedColumns(box);
        QVERIFY2(first >= 0 && first <= inner.left() + 6, qPrintable(QString::number(first)));
        QVERIFY2(last < inner.right() - 2, qPrintable(QString::number(last)));
        // The smaller figures fit their boxes at the box's own font.
        for (TEdit *edit : {Form1->Edit2, Form1->Edit3, Form1->Edit4})
            QCOMPARE(edit->font().pointSizeF(), 14.0);
    }

    void stayOnTopStateTable()
    {
        Form1->show();
        QVERIFY(QTest::qWaitForWindowExposed(Form1));
        // One native window for the window's whole life: T and B change its state in place.
        const QWindow *native = Form1->windowHandle();
        const WId id = Form1->winId();
        int unmapped = 0; // the window was hidden and shown again (gone from the taskbar a moment)
        connect(native, &QWindow::visibleChanged, this,
                [&](bool visible) { unmapped += !visible; });
        const QPoint place = Form1->pos();
        const QStringList row = Row();
        const QString title = Form1->windowTitle();
        QTest::mouseClick(Form1->Button2, Qt::LeftButton);
        QCOMPARE(Form1->FormStyle(), fsStayOnTop);
        QVERIFY(Form1->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        QVERIFY(!Form1->Button2->isEnabled());
        QVERIFY(Form1->Button3->isEnabled());
        QVERIFY(Form1->isVisible());
        QCOMPARE(Form1->pos(), place);
        QCOMPARE(Row(), row);
        QCOMPARE(Form1->windowTitle(), title);

        QCOMPARE(Form1->windowHandle(), native);
        QVERIFY(Form1->windowHandle()->flags().testFlag(Qt::WindowStaysOnTopHint));

        QTest::mouseClick(Form1->Button3, Qt::LeftButton);
        QCOMPARE(Form1->FormStyle(), fsNormal);
        QVERIFY(!Form1->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        QVERIFY(!Form1->windowHandle()->flags().testFlag(Qt::WindowStaysOnTopHint));
        QVERIFY(Form1->Button2->isEnabled());
        QVERIFY(!Form1->Button3->isEnabled());
        QVERIFY(Form1->isVisible());
        QCOMPARE(Form1->pos(), place);
        QCOMPARE(Form1->windowHandle(), native);
        QCOMPARE(Form1->winId(), id);
        QCOMPARE(unmapped, 0);
        disconnect(native, nullptr, this, nullptr);
    }

    // A daily countdown set days ago counts to today's moment, tells it once as it comes, and goes
    // on at once to tomorrow's; the stored target stays the one set.
    void aRepeatingCountdownTellsEachOccurrenceOnceAndGoesOn()
    {
        TMockClock clock(Present);
        TRecordingNotifier notifier;
        const double set = Present - 10 + 5.0 / 86400; // ten days ago, 10:00:05
        Form1->TargetDate = set;
        Form1->Choices.repeat = Repeat::Daily;
        Form1->WatchTarget();
        Form1->Timer1Timer();
        QCOMPARE(Application->Title(), QStringLiteral("0 Days 0:0:5"));
        clock.AdvanceSeconds(5);
        Form1->Timer1Timer();
        QCOMPARE(notifier.notices.size(), 1);
        QVERIFY(!notifier.notices[0].reminder);
        QCOMPARE(notifier.notices[0].body,
                 QStringLiteral("The countdown to 15 Dec 2026 10:00:05 has ended."));
        QCOMPARE(Application->Title(), QStringLiteral("1 Days 0:0:0"));
        clock.AdvanceSeconds(1);
        Form1->Timer1Timer();
        QCOMPARE(notifier.notices.size(), 1);
        QCOMPARE(Form1->TargetDate, set);
    }

    // Reminders an hour and ten minutes before: each told once, as an ordinary notice, at its
    // time; one chosen after its time had passed is not told late.
    void remindersAreToldOnceAtTheirTime()
    {
        TMockClock clock(Present);
        TRecordingNotifier notifier;
        Form1->SetCaption(QStringLiteral("Launch"));
        Form1->TargetDate = Present + 61.0 / 1440;
        Form1->Choices.reminders = {60, 10};
        Form1->WatchTarget();
        Form1->Timer1Timer();
        QCOMPARE(notifier.notices.size(), 0);
        clock.AdvanceSeconds(60);
        Form1->Timer1Timer();
        clock.AdvanceSeconds(1);
        Form1->Timer1Timer();
        QCOMPARE(notifier.notices.size(), 1);
        QCOMPARE(notifier.notices[0].summary, QStringLiteral("In 1 hour: Launch"));
        QVERIFY(notifier.notices[0].reminder);
        clock.AdvanceSeconds(50 * 60 - 1);
        Form1->Timer1Timer();
        QCOMPARE(notifier.notices.size(), 2);
        QCOMPARE(notifier.notices[1].summary, QStringLiteral("In 10 minutes: Launch"));
        // A day's reminder chosen now, less than a day before: its time has passed.
        Form1->Choices.reminders = {1440, 60, 10};
        Form1->WatchTarget();
        clock.AdvanceSeconds(60);
        Form1->Timer1Timer();
        QCOMPARE(notifier.notices.size(), 2);
    }

    // Counting up, the boxes and the title show the time since the moment, without minus signs.
    void countingUpShowsTheTimeSince_data()
    {
        QTest::addColumn<bool>("countUp");
        QTest::addColumn<QStringList>("boxes");
        QTest::addColumn<QString>("title");
        QTest::newRow("count on below zero (as the window always did)")
            << false << QStringList{"-1", "-2", "-3", "-4"} << "-1 Days -2:-3:-4";
        QTest::newRow("count up") << true << QStringList{"1", "2", "3", "4"}
                                  << "1 Days 2:3:4 since";
    }

    void countingUpShowsTheTimeSince()
    {
        QFETCH(bool, countUp);
        QFETCH(QStringList, boxes);
        QFETCH(QString, title);
        TMockClock clock(Present);
        Form1->Choices.countUp = countUp;
        Form1->TargetDate = Present - (86400 + 2 * 3600 + 3 * 60 + 4) / 86400.0;
        Form1->WatchTarget();
        Form1->Timer1Timer();
        QCOMPARE(Row(), boxes);
        QCOMPARE(Application->Title(), title);
    }

    // Each choice of the menu is one line of the countdown's file, and the menu shows it checked.
    void theChoiceMenusKeepEachChoiceInTheFile()
    {
        TMockClock clock(Present);
        const QString file = config.path() + QStringLiteral("/Tallimar.conf");
        QFile::remove(file);
        const auto trigger = [](const char *name) {
            QMenu menu;
            Form1->CountdownMenu(&menu);
            QAction *item = menu.findChild<QAction *>(QLatin1String(name));
            QVERIFY2(item && item->isCheckable(), name);
            item->trigger();
        };
        trigger("Repeat_yearly");
        trigger("Remind_60");
        trigger("Remind_10");
        trigger("CountUp");
        QFile stored(file);
        QVERIFY(stored.open(QIODevice::ReadOnly));
        QCOMPARE(stored.readAll(),
                 QByteArray("[data]\nrepeat=yearly\nremind=\"1h,10m\"\ncountup=on\n"));
        QMenu menu;
        Form1->CountdownMenu(&menu);
        for (const char *checked : {"Repeat_yearly", "Remind_60", "Remind_10", "CountUp"})
            QVERIFY2(menu.findChild<QAction *>(QLatin1String(checked))->isChecked(), checked);
        for (const char *unchecked : {"Repeat_never", "Remind_1440", "CountOnBelowZero"})
            QVERIFY2(!menu.findChild<QAction *>(QLatin1String(unchecked))->isChecked(), unchecked);
        QFile::remove(file);
    }

    // The window's menu adds to the window and changes none of its buttons and keys: a new
    // countdown and start at login always, removal only on a named countdown.
    void theMenuOffersWhatTheCountdownAllows_data()
    {
        QTest::addColumn<bool>("named");
        QTest::addColumn<QStringList>("items");
        QTest::newRow("the default countdown")
            << false
            << QStringList{"New countdown", "Start at login",   "Time zone…",         "Repeat",
                           "Remind me",     "After the moment", "Sound at the moment"};
        QTest::newRow("a named countdown")
            << true << QStringList{"New countdown",       "Start at login",
                                   "Time zone…",          "Repeat",
                                   "Remind me",           "After the moment",
                                   "Sound at the moment", "Remove this countdown…"};
    }

    void theMenuOffersWhatTheCountdownAllows()
    {
        QFETCH(bool, named);
        QFETCH(QStringList, items);
        SetCountdown(named ? std::optional<std::string>("Trip") : std::nullopt);
        QMenu menu;
        Form1->CountdownMenu(&menu);
        QStringList shown;
        for (QAction *action : menu.actions())
            if (!action->isSeparator())
                shown << action->text();
        SetCountdown(std::nullopt);
        QCOMPARE(shown, items);
    }

    // "Start at login" shows whether the entry is there, and makes or removes it.
    void startAtLoginWritesAndRemovesTheEntry()
    {
        QMenu menu;
        QAction *login =
            Form1->CountdownMenu(&menu)->findChild<QAction *>(QStringLiteral("StartAtLogin"));
        QVERIFY(login && login->isCheckable() && !login->isChecked());
        const QString entry =
            config.path() + QStringLiteral("/autostart/org.example.tallimar.desktop");
        login->trigger();
        QVERIFY(QFileInfo::exists(entry));
        QMenu again;
        login = Form1->CountdownMenu(&again)->findChild<QAction *>(QStringLiteral("StartAtLogin"));
        QVERIFY(login->isChecked());
        login->trigger();
        QVERIFY(!QFileInfo::exists(entry));
    }

    // A target set from the command line reaches the window at once: the boxes, the title.
    void aReloadShowsTheStoredTargetAtOnce()
    {
        TMockClock clock(Present);
        SaveSettings(StoreOpener(), '.', Present + 2 + 3.0 / 24, "From the terminal");
        Form1->ReloadSettings();
        QCOMPARE(Row(), QStringList({"2", "3", "0", "0"}));
        QCOMPARE(Form1->Caption(), QStringLiteral("From the terminal"));
        SaveSettings(StoreOpener(), '.', 0, "Tallimar");
    }

    // The figures and the taskbar's count read in the digits the locale's calendar and the
    // moment's notice use (Arabic showed 0-9 in the window, ٠-٩ in its calendar and notice).
    void theFiguresReadInTheLocalesDigits_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("days");  // 1234 days, as the locale writes them
        QTest::addColumn<QString>("hours"); // and 5 hours
        QTest::newRow("en_US") << "en_US"
                               << "1234"
                               << "5";
        QTest::newRow("he_IL") << "he_IL"
                               << "1234"
                               << "5";
        QTest::newRow("ar_EG (was 1234)")
            << "ar_EG" << QString::fromUtf8("١٢٣٤") << QString::fromUtf8("٥");
        QTest::newRow("fa_IR (was 1234)")
            << "fa_IR" << QString::fromUtf8("۱۲۳۴") << QString::fromUtf8("۵");
        QTest::newRow("bn_BD (was 1234)")
            << "bn_BD" << QString::fromUtf8("১২৩৪") << QString::fromUtf8("৫");
    }

    void theFiguresReadInTheLocalesDigits()
    {
        QFETCH(QString, locale);
        QFETCH(QString, days);
        QFETCH(QString, hours);
        const QLocale before;
        QLocale::setDefault(QLocale(locale));
        TMockClock clock(Present);
        Form1->TargetDate = Present + 1234 + 5.0 / 24;
        Form1->Timer1Timer();
        QLocale::setDefault(before);
        QCOMPARE(Form1->Edit1->text(), days);
        QVERIFY2(Application->Title().startsWith(days), qPrintable(Application->Title()));
        QCOMPARE(Form1->Edit2->text(), hours);
    }

    void tabNeverMovesTheFocus()
    {
        Form1->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(Form1));
        for (QWidget *child : Form1->findChildren<QWidget *>())
            QVERIFY2(!(child->focusPolicy() & Qt::TabFocus), qPrintable(child->objectName()));
        QWidget *before = QApplication::focusWidget();
        QTest::keyClick(Form1, Qt::Key_Tab);
        QTest::keyClick(Form1, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), before);
    }

    void questionMarkShowsTheDialogModally()
    {
        bool wasModal = false;
        QTimer::singleShot(50, Form2, [&] {
            wasModal = Form2->isVisible() && QApplication::activeModalWidget() == Form2;
            Form2->close();
        });
        QTest::mouseClick(Form1->Button1, Qt::LeftButton);
        QVERIFY(wasModal);
        QVERIFY(!Form2->isVisible());
        QVERIFY(Form1->isVisible());
    }

    // Keys the main window answers (it answered none): "?" and F1 open the dialog, "T" and "B" do
    // what their buttons do, where those are enabled; a key with Ctrl or Alt is no button's.
    void keysDoWhatTheButtonsDo_data()
    {
        QTest::addColumn<bool>("onTopBefore");
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<bool>("dialogOpened");
        QTest::addColumn<bool>("onTopAfter");
        const int none = Qt::NoModifier, shift = Qt::ShiftModifier;
        QTest::newRow("?") << false << int(Qt::Key_Question) << "?" << shift << true << false;
        QTest::newRow("F1") << false << int(Qt::Key_F1) << "" << none << true << false;
        QTest::newRow("t") << false << int(Qt::Key_T) << "t" << none << false << true;
        QTest::newRow("T") << false << int(Qt::Key_T) << "T" << shift << false << true;
        QTest::newRow("b") << true << int(Qt::Key_B) << "b" << none << false << false;
        QTest::newRow("B") << true << int(Qt::Key_B) << "B" << shift << false << false;
        QTest::newRow("t when on top already stays")
            << true << int(Qt::Key_T) << "t" << none << false << true;
        QTest::newRow("b when not on top stays")
            << false << int(Qt::Key_B) << "b" << none << false << false;
        QTest::newRow("Ctrl+T is no button's")
            << false << int(Qt::Key_T) << "\x14" << int(Qt::ControlModifier) << false << false;
        QTest::newRow("Alt+T is the menu's, not the button's")
            << false << int(Qt::Key_T) << "t" << int(Qt::AltModifier) << false << false;
        QTest::newRow("Alt+B neither")
            << true << int(Qt::Key_B) << "b" << int(Qt::AltModifier) << false << true;
        QTest::newRow("a letter of no button")
            << false << int(Qt::Key_X) << "x" << none << false << false;
    }

    void keysDoWhatTheButtonsDo()
    {
        QFETCH(bool, onTopBefore);
        QFETCH(int, key);
        QFETCH(QString, text);
        QFETCH(int, modifiers);
        QFETCH(bool, dialogOpened);
        QFETCH(bool, onTopAfter);
        Form1->show();
        Form1->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(Form1));
        if (onTopBefore)
            QTest::mouseClick(Form1->Button2, Qt::LeftButton);
        QCOMPARE(Form1->FormStyle(), onTopBefore ? fsStayOnTop : fsNormal);
        bool opened = false;
        QTimer::singleShot(50, Form2, [&] {
            opened = Form2->isVisible() && QApplication::activeModalWidget() == Form2;
            Form2->close();
        });
        // To the box that has the focus, as a person's key goes; it passes them on to the window.
        Form1->Edit1->setFocus();
        QKeyEvent press(QEvent::KeyPress, key, Qt::KeyboardModifiers(modifiers), text);
        QApplication::sendEvent(Form1->Edit1, &press);
        QTest::qWait(100);
        QCOMPARE(opened, dialogOpened);
        QCOMPARE(Form1->FormStyle(), onTopAfter ? fsStayOnTop : fsNormal);
        QCOMPARE(Form1->Button2->isEnabled(), !onTopAfter);
        QCOMPARE(Form1->Button3->isEnabled(), onTopAfter);
    }

    // The dialog belongs to the main window: the window system keeps it with it (one taskbar
    // entry), and its frame still has the minimise, maximise and close buttons.
    void theDialogBelongsToTheMainWindow()
    {
        Form1->show();
        QVERIFY(QTest::qWaitForWindowExposed(Form1));
        QWindow *owner = nullptr;
        Qt::WindowFlags flags;
        QTimer::singleShot(50, Form2, [&] {
            owner = Form2->windowHandle()->transientParent();
            flags = Form2->windowHandle()->flags();
            Form2->close();
        });
        QTest::mouseClick(Form1->Button1, Qt::LeftButton);
        QCOMPARE(owner, Form1->windowHandle());
        QCOMPARE(flags & Qt::WindowType_Mask, Qt::Dialog);
        for (const Qt::WindowType hint :
             {Qt::WindowMinimizeButtonHint, Qt::WindowMaximizeButtonHint, Qt::WindowCloseButtonHint,
              Qt::WindowTitleHint})
            QVERIFY(flags.testFlag(hint));
    }

    // A window whose place would put any of it off its screen's available area moves in just
    // enough, frame and all; one that fits keeps its place. The offscreen screen is 800 by 800,
    // and its windows have a frame of 2 on every side.
    void windowsStayOnTheScreen_data()
    {
        QTest::addColumn<QPoint>("place");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QPoint>("shown");
        QTest::newRow("fits: the place is kept")
            << QPoint(183, 108) << QSize(235, 58) << QPoint(183, 108);
        QTest::newRow("fits exactly at the corner")
            << QPoint(596, 696) << QSize(200, 100) << QPoint(596, 696);
        QTest::newRow("over the right edge")
            << QPoint(700, 100) << QSize(200, 100) << QPoint(596, 100);
        QTest::newRow("over the bottom edge (a dialog at scale 2)")
            << QPoint(261, 198) << QSize(335, 650) << QPoint(261, 146);
        QTest::newRow("off the top left") << QPoint(-50, -20) << QSize(200, 100) << QPoint(0, 0);
        QTest::newRow("larger than the screen: its top left corner shows")
            << QPoint(100, 100) << QSize(900, 900) << QPoint(0, 0);
    }

    void windowsStayOnTheScreen()
    {
        QFETCH(QPoint, place);
        QFETCH(QSize, size);
        QFETCH(QPoint, shown);
        QCOMPARE(QGuiApplication::primaryScreen()->availableGeometry(), QRect(0, 0, 800, 800));
        Form1->hide();
        TForm window;
        window.setFixedSize(size);
        window.move(place);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCOMPARE(window.pos(), shown);
        Form1->show();
    }

    void onTopStepsAsideWhileTheDialogOrAnErrorBoxIsUp()
    {
        QTest::mouseClick(Form1->Button2, Qt::LeftButton);
        bool topmostDuringDialog = true;
        QTimer::singleShot(50, Form2, [&] {
            topmostDuringDialog = Form1->windowFlags().testFlag(Qt::WindowStaysOnTopHint);
            Form2->close();
        });
        QTest::mouseClick(Form1->Button1, Qt::LeftButton);
        QVERIFY(!topmostDuringDialog);
        QVERIFY(Form1->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        QVERIFY(Form1->isVisible());

        bool topmostDuringBox = true;
        QTimer poll;
        connect(&poll, &QTimer::timeout, this, [&] {
            if (QApplication::activeModalWidget())
                topmostDuringBox = Form1->windowFlags().testFlag(Qt::WindowStaysOnTopHint);
        });
        poll.start(5);
        WithErrorBoxes([] { Application->Guard([] { throw std::runtime_error("x"); }); });
        poll.stop();
        QVERIFY(!topmostDuringBox);
        QVERIFY(Form1->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        QCOMPARE(Form1->FormStyle(), fsStayOnTop);
    }

    void closingTheMainWindowEndsTheProgramAlsoOnTop()
    {
        QTest::mouseClick(Form1->Button2, Qt::LeftButton);
        QTimer::singleShot(0, Form1, [] { Form1->close(); });
        QTimer failsafe;
        failsafe.setSingleShot(true);
        connect(&failsafe, &QTimer::timeout, this, [] { QCoreApplication::exit(7); });
        failsafe.start(5000);
        QCOMPARE(QApplication::exec(), 0);
    }
};

QTEST_MAIN(MainWindowTest)
#include "MainWindowTest.moc"
