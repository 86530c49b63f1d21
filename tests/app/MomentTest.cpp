#include "app/R2OUnit1.h"
#include "app/TallimarUnit2.h"

#include "ProgramFixture.h"
#include "platform/Application.h"
#include "platform/DateEdit.h"
#include "platform/Locale.h"
#include "platform/SpinEdit.h"
#include "platform/Timer.h"

#include "MockClock.h"
#include "ModalDriver.h"
#include "RecordingNotifier.h"

#include <QFile>
#include <QPushButton>
#include <QtTest>

// When the present reaches the target, the main window announces it once: a notice with the
// countdown's title and the moment, sent through the notifier, whose default action brings the
// window back.
class MomentTest : public QObject
{
    Q_OBJECT

    QTemporaryDir config;
    // 15 December 2026, 10:00:00.000
    static constexpr double Present = 46371.0 + 10.0 / 24;
    TMockClock clock{Present};
    TRecordingNotifier notifier;

    static double Seconds(double seconds) { return seconds / 86400; }

    // The clock moves on to the given seconds after Present, and the timer ticks.
    void TickAt(double seconds)
    {
        clock.Set(Present + Seconds(seconds));
        Form1->Timer1Timer();
    }

    // Sets the target as "OK" does: TargetDate first, then the watch.
    static void SetTarget(double target)
    {
        Form1->TargetDate = target;
        Form1->WatchTarget();
    }

    // Shows the dialog from "?", puts the date and time into its boxes and clicks "OK".
    void ApplyInDialog(const QDate &date, int hour, int minute, int second)
    {
        WhenShown(Form2, [=] {
            QVERIFY(QTest::qWaitForWindowActive(Form2));
            Form2->DateEdit1->ShowDate(date);
            Form2->spHour->SetValue(hour);
            Form2->spMin->SetValue(minute);
            Form2->spSec->SetValue(second);
            QTest::mouseClick(Form2->btnCloseCFG, Qt::LeftButton);
        });
        QTest::mouseClick(Form1->Button1, Qt::LeftButton);
        QVERIFY(!Form2->isVisible());
    }

private Q_SLOTS:
    void initTestCase()
    {
        StartProgramIn(config.path());
        Form1->show();
        QVERIFY(QTest::qWaitForWindowExposed(Form1));
    }

    void init()
    {
        QLocale::setDefault(QLocale(QStringLiteral("en_US")));
        RefreshLocale();
        clock.Set(Present);
        notifier.notices.clear();
        notifier.chosen = nullptr;
    }

    void cleanup()
    {
        SetTarget(0);
        Form1->SetCaption(QStringLiteral("Tallimar"));
        QFile::remove(config.filePath(QStringLiteral("Tallimar.conf")));
    }

    // The moment's date as the locale writes it, with a four-digit year in every locale (a
    // two-digit one could be another century).
    void theMomentsDateHasItsCentury_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("date");
        QTest::newRow("en_US (was 12/15/26)") << "en_US"
                                              << "12/15/2026 ";
        QTest::newRow("de_DE (was 15.12.26)") << "de_DE"
                                              << "15.12.2026 ";
        QTest::newRow("ko_KR (was 26. 12. 15.)") << "ko_KR"
                                                 << "2026. 12. 15. ";
        QTest::newRow("ja_JP") << "ja_JP"
                               << "2026/12/15 ";
        QTest::newRow("ar_EG in its digits")
            << "ar_EG" << QString::fromUtf8("١٥‏/١٢‏/٢٠٢٦ ");
    }

    void theMomentsDateHasItsCentury()
    {
        QFETCH(QString, locale);
        QFETCH(QString, date);
        QLocale::setDefault(QLocale(locale));
        const QString text = MomentText(Present);
        QVERIFY2(text.startsWith(date), qPrintable(text));
    }

    // The time zone of the long time format is left out, and what stood around it with it.
    void theMomentsTimeHasNoZoneLeftOver_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("text");
        QTest::newRow("es_ES (was 10:00:00 ())") << "es_ES"
                                                 << "15/12/2026 10:00:00";
        QTest::newRow("ca_ES (was 10:00:00 ())") << "ca_ES"
                                                 << "15/12/2026 10:00:00";
        QTest::newRow("be_BY (was 10:00:00,)") << "be_BY"
                                               << "15.12.2026 10:00:00";
        QTest::newRow("en_US") << "en_US"
                               << "12/15/2026 10:00:00 AM";
    }

    void theMomentsTimeHasNoZoneLeftOver()
    {
        QFETCH(QString, locale);
        QFETCH(QString, text);
        QLocale::setDefault(QLocale(locale));
        QCOMPARE(MomentText(Present), text);
    }

    void theMomentIsAnnouncedOnceWithTheTitleAndTheMoment_data()
    {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("summary");
        QTest::newRow("titled") << "Launch"
                                << "Launch";
        QTest::newRow("an empty title gives the program's name") << ""
                                                                 << "Tallimar";
        QTest::newRow("a title with a tab, kept as it is") << "Party\ttime"
                                                           << "Party\ttime";
    }

    void theMomentIsAnnouncedOnceWithTheTitleAndTheMoment()
    {
        QFETCH(QString, caption);
        QFETCH(QString, summary);
        Form1->SetCaption(caption);
        SetTarget(Present + Seconds(2));
        for (double at : {0.0, 1.0, 1.49, 1.51, 1.999})
            TickAt(at);
        QVERIFY(notifier.notices.isEmpty());
        TickAt(2.01);
        QCOMPARE(notifier.notices.size(), 1);
        const TNotice &notice = notifier.notices.constFirst();
        QCOMPARE(notice.appName, QStringLiteral("Tallimar"));
        QCOMPARE(notice.icon, QStringLiteral("tallimar"));
        QCOMPARE(notice.desktopEntry, QStringLiteral("org.example.tallimar"));
        QCOMPARE(notice.summary, summary);
        // A four-digit year, as the date box shows it (was 12/15/26).
        QCOMPARE(notice.body, QStringLiteral("The countdown to 12/15/2026 10:00:02 AM has ended."));
        // The count goes on below zero, and nothing more is sent.
        for (double at : {2.5, 3.0, 60.0, 86404.0})
            TickAt(at);
        QCOMPARE(Application->Title(), QStringLiteral("-1 Days 0:0:-2"));
        QCOMPARE(notifier.notices.size(), 1);
    }

    // The moment gets a tick of its own, just after it, rather than waiting for the next second's.
    void theMomentHasATickOfItsOwn()
    {
        SetTarget(Present + Seconds(2));
        TickAt(1.5005);
        Form1->Timer1->Arm();
        QCOMPARE(Form1->Timer1->ArmedDelay(), 510);
        // Not armed (no target): the second's tick alone.
        SetTarget(0);
        Form1->Timer1->Arm();
        QCOMPARE(Form1->Timer1->ArmedDelay(), 1000);
    }

    void aTargetAlreadyDueIsNotAnnounced_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("stored, at the start") << "start";
        QTest::newRow("set in the past with OK") << "ok";
        QTest::newRow("set with OK to the present second") << "ok now";
    }

    void aTargetAlreadyDueIsNotAnnounced()
    {
        QFETCH(QString, how);
        if (how == QLatin1String("start")) {
            // 10 seconds before the present.
            QFile file(config.filePath(QStringLiteral("Tallimar.conf")));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("[data]\ndate=46371.4165509259\ntitle=Past\n");
            file.close();
            Form1->FormCreate();
            QCOMPARE(Form1->TargetDate, 46371.4165509259);
        } else if (how == QLatin1String("ok")) {
            ApplyInDialog(QDate(2026, 12, 15), 9, 59, 0);
            QCOMPARE(Form1->TargetDate, 46371.0 + (9 * 3600 + 59 * 60) / 86400.0);
        } else {
            ApplyInDialog(QDate(2026, 12, 15), 10, 0, 0);
            QCOMPARE(Form1->TargetDate, Present);
        }
        for (double at : {0.0, 0.5, 1.0, 2.0, 3600.0})
            TickAt(at);
        QVERIFY(notifier.notices.isEmpty());
    }

    // After the announcement, a new target set with "OK" is announced when its own moment comes;
    // one set just ahead of the present, between two ticks, too.
    void aNewTargetSetWithOkIsAnnouncedAgain()
    {
        SetTarget(Present + Seconds(1));
        TickAt(1.01);
        QCOMPARE(notifier.notices.size(), 1);
        clock.Set(Present + Seconds(2));
        ApplyInDialog(QDate(2026, 12, 15), 10, 0, 5);
        TickAt(4.99);
        QCOMPARE(notifier.notices.size(), 1);
        TickAt(5.01);
        QCOMPARE(notifier.notices.size(), 2);
        QCOMPARE(notifier.notices.constLast().body,
                 QStringLiteral("The countdown to 12/15/2026 10:00:05 AM has ended."));

        // Set at 10:00:05.6 for 10:00:06: the next tick (10:00:06.01) is already past it.
        clock.Set(Present + Seconds(5.6));
        ApplyInDialog(QDate(2026, 12, 15), 10, 0, 6);
        TickAt(6.01);
        QCOMPARE(notifier.notices.size(), 3);
    }

    void choosingTheNoticeBringsTheWindowBack()
    {
        SetTarget(Present + Seconds(1));
        TickAt(1.01);
        QCOMPARE(notifier.notices.size(), 1);
        QVERIFY(notifier.chosen);
        Form1->showMinimized();
        QTRY_VERIFY(Form1->isMinimized());
        notifier.chosen(QString());
        QVERIFY(!Form1->isMinimized());
        QVERIFY(Form1->isVisible());
        QVERIFY(QTest::qWaitForWindowActive(Form1));
    }
};

QTEST_MAIN(MomentTest)
#include "MomentTest.moc"
