#include "app/R2OUnit1.h"
#include "app/TallimarUnit2.h"

#include "ProgramFixture.h"
#include "platform/Application.h"
#include "platform/ClickLabel.h"
#include "platform/Clock.h"
#include "platform/Controls.h"
#include "platform/DateEdit.h"
#include "platform/Edit.h"
#include "platform/Locale.h"
#include "platform/SpinEdit.h"
#include "store/RegIniFile.h"
#include "store/StorePath.h"

#include "MemoryStore.h"
#include "MockClock.h"
#include "ModalDriver.h"
#include "Spoken.h"
#include "app/Countdowns.h"
#include "store/Countdowns.h"

#include <QCalendarWidget>
#include <QClipboard>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QToolButton>
#include <QtTest>

// What the date box shows and takes under a locale: en_US gives it "MM/DD/YYYY" (its short date
// format "M/d/yy" has a two-digit year; the box always has four), en_GB "DD/MM/YYYY".
struct BoxTexts
{
    QString blank, target, typed, partial, april31, month13, feb29of2025, feb29of2024, march15,
        march16, year1800, blankInYear;
};

const QHash<QString, BoxTexts> &TextsByLocale()
{
    static const QHash<QString, BoxTexts> texts{
        {"en_US",
         {"  /  /    ", " 1/ 2/2031", "12312030", "02/  /    ", "04/31/2025", "13/01/2025",
          "02/29/2025", "02/29/2024", "03/15/2025", "03/16/2025", " 1/ 1/1800", "12/24/2 30"}},
        {"en_GB",
         {"  /  /    ", "02/01/2031", "31122030", "02/  /    ", "31/04/2025", "01/13/2025",
          "29/02/2025", "29/02/2024", "15/03/2025", "16/03/2025", "01/01/1800", "24/12/2 30"}},
    };
    return texts;
}

// The Configure dialog driven with keys and the mouse as a person would. Every test runs under each
// locale of the global table; init() makes the dialog anew under it, as a start under it would.
class ConfigureDialogTest : public QObject
{
    Q_OBJECT

    QTemporaryDir home;
    BoxTexts box;
    // 15 December 2026, noon: two-digit years stand for 2000 to 2099.
    const double present = DateToSerial({2026, 12, 15}) + 0.5;
    TMockClock clock{present};

    // Shows the dialog from "?" and runs drive once it is up and active; the dialog must be closed
    // by drive, or it is closed with its close box afterwards.
    void RunDialog(const std::function<void()> &drive)
    {
        WhenShown(Form2, [this, drive] {
            QVERIFY(QTest::qWaitForWindowActive(Form2));
            // The window is active before the widgets learn of it (a busy machine shows the gap):
            // focus moves into the dialog when the application has made it the active window.
            QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget *>(Form2));
            drive();
            if (Form2->isVisible())
                Form2->close();
        });
        QTest::mouseClick(Form1->Button1, Qt::LeftButton);
    }

    QString Stored(const char *ident)
    {
        QSettings settings(StoreFileName(QStringLiteral("Tallimar")), QSettings::IniFormat);
        return settings.value(QStringLiteral("data/") + ident, QStringLiteral("(absent)"))
            .toString();
    }

    static QString Text(QWidget *w)
    {
        if (auto *spin = qobject_cast<TRxSpinEdit *>(w))
            return spin->Text();
        return static_cast<QLineEdit *>(w)->displayText();
    }

    static void Type(QWidget *w, const QString &text) { QTest::keyClicks(w, text); }

    void ResetTarget(double target, const QString &caption)
    {
        Form1->TargetDate = target;
        Form1->SetCaption(caption);
    }

private Q_SLOTS:
    void initTestCase_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::newRow("en_US") << "en_US";
        QTest::newRow("en_GB") << "en_GB";
    }

    void initTestCase()
    {
        StartProgramIn(home.path());
        Form1->show();
        QVERIFY(QTest::qWaitForWindowExposed(Form1));
    }

    void init()
    {
        QFETCH_GLOBAL(QString, locale);
        clock.Set(present);
        Application->SetTitle(QStringLiteral("Tallimar"));
        QLocale::setDefault(QLocale(locale));
        RefreshLocale();
        box = TextsByLocale().value(locale);
        Application->CreateForm(Form2); // the earlier dialog stays hidden until the end
    }

    void layoutAndSettings()
    {
        QCOMPARE(Form2->windowTitle(), QStringLiteral("Configure"));
        QVERIFY(!Form2->isVisible());
        QCOMPARE(Form2->Label2->text(), QStringLiteral("Time (h/m/s):"));
        QCOMPARE(Form2->Label7->text(), QStringLiteral("Date:"));
        QCOMPARE(Form2->Label8->text(), QStringLiteral("Title:"));
        QCOMPARE(Form2->Label1->text(), QStringLiteral("Tallimar"));
        QCOMPARE(Form2->GroupBox1->title(), QStringLiteral("Setup"));
        QCOMPARE(Form2->GroupBox2->title(), QStringLiteral("About"));
        QCOMPARE(Form2->btnCloseCFG->text(), QStringLiteral("OK"));
        QCOMPARE(Form2->btnCloseCFG->property("ModalResult").toInt(), int(mrOk));
        QCOMPARE(Form2->Edit1->text(), QStringLiteral("Tallimar"));
        QCOMPARE(Form2->spHour->MaxValue(), 23);
        QCOMPARE(Form2->spMin->MaxValue(), 59);
        QCOMPARE(Form2->spSec->MaxValue(), 59);
        QCOMPARE(Text(Form2->spHour), QStringLiteral("0"));
        QCOMPARE(Form2->DateEdit1->displayText(), box.blank);
        QVERIFY(Form2->windowFlags().testFlag(Qt::WindowMaximizeButtonHint) ||
                !Form2->windowFlags().testFlag(Qt::CustomizeWindowHint));
    }

    // Several dialogs may be open at once: a named countdown's says whose it is (three "--new"
    // dialogs were all "Configure"), and with a zone of its own, that zone too.
    void theCaptionNamesTheCountdownAndItsZone_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("zone");
        QTest::addColumn<QString>("caption");
        QTest::newRow("the default countdown") << ""
                                               << ""
                                               << "Configure";
        QTest::newRow("the default countdown in a zone") << ""
                                                         << "UTC+09:00"
                                                         << "Configure (UTC+09:00)";
        QTest::newRow("a named countdown") << "Trip"
                                           << ""
                                           << "Configure — Trip";
        QTest::newRow("a named countdown in a zone") << "Trip"
                                                     << "UTC+09:00"
                                                     << "Configure — Trip (UTC+09:00)";
    }

    void theCaptionNamesTheCountdownAndItsZone()
    {
        QFETCH(QString, name);
        QFETCH(QString, zone);
        QFETCH(QString, caption);
        SetCountdown(name.isEmpty() ? std::nullopt : std::optional(name.toStdString()));
        Form1->SetZone(zone.toStdString());
        QString shown;
        RunDialog([&] { shown = Form2->windowTitle(); });
        SetCountdown(std::nullopt);
        Form1->SetZone("");
        QCOMPARE(shown, caption);
    }

    void everyControlHasANameAScreenReaderSpeaks()
    {
        Form2->spHour->SetValue(13);
        VerifySpoken({
            {Form2->spHour, "Hours", "13"},
            {Form2->spMin, "Minutes", "0"},
            {Form2->spSec, "Seconds", "0"},
            {Form2->DateEdit1, "Date", ""},
            {Form2->Edit1, "Title", "Tallimar"},
            {Form2->btnCloseCFG, "OK", ""},
            {Form2->Label4, "http://www.example.org/tallimar", ""},
            {Form2->Label5, "E-Mail:  tallimar@example.com", ""},
            {Form2->Label6, "http://example.com/", ""},
        });
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(Form2->Label7->buddy(), static_cast<QWidget *>(Form2->DateEdit1));
        QCOMPARE(Form2->Label8->buddy(), static_cast<QWidget *>(Form2->Edit1));
        QCOMPARE(Form2->Label2->buddy(), static_cast<QWidget *>(Form2->spHour));
        Form2->spHour->SetValue(0);
    }

    void firstShowingFocusesOkAndEnterAppliesAtOnce()
    {
        QWidget *focused = nullptr;
        RunDialog([&] {
            focused = QApplication::focusWidget();
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        });
        QCOMPARE(focused, static_cast<QWidget *>(Form2->btnCloseCFG));
        QVERIFY(!Form2->isVisible());
        // A blank date and 0:0:0 is no target; the title box's text becomes the caption.
        QCOMPARE(Form1->TargetDate, 0.0);
        QCOMPARE(Stored("date"), QStringLiteral("0"));
        QCOMPARE(Stored("title"), QStringLiteral("Tallimar"));
        QCOMPARE(Form1->Caption(), QStringLiteral("Tallimar"));
    }

    void tabCyclesThroughTheSixControlsInOrder()
    {
        QList<QWidget *> seen;
        RunDialog([&] {
            Form2->btnCloseCFG->setFocus();
            for (int i = 0; i < 7; ++i) {
                seen << QApplication::focusWidget();
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            }
        });
        const QList<QWidget *> expected{Form2->btnCloseCFG, Form2->DateEdit1, Form2->spHour,
                                        Form2->spMin,       Form2->spSec,     Form2->Edit1,
                                        Form2->btnCloseCFG};
        QCOMPARE(seen.size(), expected.size());
        for (int i = 0; i < expected.size(); ++i)
            QVERIFY2(seen[i] == expected[i] || seen[i]->parentWidget() == expected[i],
                     qPrintable(QString::number(i)));
    }

    void fillsFromTheTargetAndOkWithoutChangesKeepsIt()
    {
        const double target = DateToSerial({2031, 1, 2}) + TimeFraction(13, 14, 15);
        ResetTarget(target, QStringLiteral("Launch"));
        Form2->Edit1->setText(QStringLiteral("left over"));
        QString date, hour, minute, second, title;
        RunDialog([&] {
            date = Form2->DateEdit1->displayText();
            hour = Text(Form2->spHour);
            minute = Text(Form2->spMin);
            second = Text(Form2->spSec);
            title = Form2->Edit1->text();
            Form2->btnCloseCFG->setFocus();
            QTest::keyClick(Form2->btnCloseCFG, Qt::Key_Space);
        });
        QCOMPARE(date, box.target);
        QCOMPARE(hour, QStringLiteral("13"));
        QCOMPARE(minute, QStringLiteral("14"));
        QCOMPARE(second, QStringLiteral("15"));
        QCOMPARE(title, QStringLiteral("Launch"));
        QCOMPARE(Form1->TargetDate, target);
        QCOMPARE(Form1->Caption(), QStringLiteral("Launch"));
        QCOMPARE(Stored("date"), QStringLiteral("47850.5515625")); // 2 January 2031, 13:14:15
        QCOMPARE(Stored("title"), QStringLiteral("Launch"));
    }

    // Another copy (or program) saves while the dialog is open, the person having changed the
    // hour: the untouched fields take the other's date, minutes, seconds and title, the hour keeps
    // what was typed, and OK stores just that. OK wrote the dialog's old date and title back.
    void anotherSaveWhileOpenReachesOnlyTheUntouchedFields()
    {
        ResetTarget(DateToSerial({2031, 1, 2}) + TimeFraction(13, 14, 15), QStringLiteral("Mine"));
        QString date, title;
        std::int64_t hour = 0, minute = 0, second = 0;
        RunDialog([&] {
            Form2->spHour->SetValue(7);
            SaveSettings(StoreOpener(), DecimalSeparator(),
                         DateToSerial({2031, 3, 4}) + TimeFraction(15, 20, 30), "The other's");
            Form1->FollowFile();
            date = Form2->DateEdit1->displayText();
            hour = Form2->spHour->Value();
            minute = Form2->spMin->Value();
            second = Form2->spSec->Value();
            title = Form2->Edit1->text();
            Form2->btnCloseCFG->setFocus();
            QTest::keyClick(Form2->btnCloseCFG, Qt::Key_Space);
        });
        QCOMPARE(date, Form2->DateEdit1->displayText());
        QCOMPARE(Form2->DateEdit1->Date(), DateToSerial({2031, 3, 4}));
        QCOMPARE(hour, std::int64_t(7));
        QCOMPARE(minute, std::int64_t(20));
        QCOMPARE(second, std::int64_t(30));
        QCOMPARE(title, QStringLiteral("The other's"));
        QCOMPARE(Stored("date"), QStringLiteral("47911.3059027778")); // 4 March 2031, 7:20:30
        QCOMPARE(Stored("title"), QStringLiteral("The other's"));
    }

    // In every locale, also where the short date format has a two-digit year (en_US).
    void aTargetBefore1899FillsAndReappliesWithAFourDigitYear()
    {
        ResetTarget(-36521.5, QStringLiteral("Old"));
        QString date;
        RunDialog([&] {
            date = Form2->DateEdit1->displayText();
            Form2->btnCloseCFG->click();
        });
        QCOMPARE(date, box.year1800);
        QCOMPARE(Form1->TargetDate, -36521.5);
    }

    void typingADateATimeAndATitleApplies()
    {
        ResetTarget(0, QStringLiteral("Tallimar"));
        RunDialog([&] {
            QTest::mouseClick(Form2->DateEdit1, Qt::LeftButton, {}, QPoint(3, 10));
            Form2->DateEdit1->setCursorPosition(0);
            Type(Form2->DateEdit1, box.typed);
            QTest::mouseClick(Form2->spHour, Qt::LeftButton, {}, QPoint(10, 10));
            Form2->spHour->selectAll();
            Type(Form2->spHour, "99"); // the second 9 refused: 99 hours never shows
            QTest::keyClick(Form2->spHour, Qt::Key_Tab);
            Form2->spMin->selectAll();
            Type(Form2->spMin, "5");
            QTest::keyClick(Form2->spMin, Qt::Key_Tab);
            Form2->spSec->selectAll();
            Type(Form2->spSec, "-3");
            QTest::keyClick(Form2->spSec, Qt::Key_Tab);
            Form2->Edit1->selectAll();
            Type(Form2->Edit1, "New year");
            QTest::mouseClick(Form2->btnCloseCFG, Qt::LeftButton);
        });
        QVERIFY(!Form2->isVisible());
        const double expected = DateToSerial({2030, 12, 31}) + TimeFraction(9, 5, 0);
        QCOMPARE(Form1->TargetDate, expected);
        QCOMPARE(Form1->Caption(), QStringLiteral("New year"));
        QCOMPARE(Stored("date"), QStringLiteral("47848.3784722222")); // 31 December 2030, 9:05
        QCOMPARE(Stored("title"), QStringLiteral("New year"));
        // The countdown shows it at once (it showed the old count until the next tick), and the
        // next tick is armed less than a second away.
        QCOMPARE(Form1->windowTitle(), QStringLiteral("1476 Days 21:5:0 \u2014 New year"));
        QCOMPARE(Form1->Edit1->text(), QStringLiteral("1476"));
        QVERIFY(Form1->Timer1->ArmedDelay() > 0 && Form1->Timer1->ArmedDelay() <= 1000);
    }

    void closeBoxAppliesNothingAndEditsShowAgainWithoutATarget()
    {
        ResetTarget(0, QStringLiteral("Kept"));
        const QString storedDate = Stored("date");
        RunDialog([&] {
            Form2->Edit1->setText(QStringLiteral("Not applied"));
            Form2->spHour->SetValue(5);
            Form2->close();
        });
        QCOMPARE(Form1->TargetDate, 0.0);
        QCOMPARE(Form1->Caption(), QStringLiteral("Kept"));
        QCOMPARE(Stored("date"), storedDate);
        QString title;
        RunDialog([&] {
            title = Form2->Edit1->text();
            QCOMPARE(Text(Form2->spHour), QStringLiteral("5"));
            Form2->close();
        });
        QCOMPARE(title, QStringLiteral("Not applied"));
    }

    // With no target set, the first showing holds the stored title (it held the form's own
    // "Tallimar", and "OK" with a new date stored that over the person's title).
    void aStoredTitleIsNeverReplacedByTheDefault()
    {
        ResetTarget(0, QStringLiteral("My Birthday"));
        QString first;
        RunDialog([&] {
            first = Form2->Edit1->text();
            Form2->DateEdit1->setText(box.target);
            QTest::mouseClick(Form2->btnCloseCFG, Qt::LeftButton);
        });
        QCOMPARE(first, QStringLiteral("My Birthday"));
        QCOMPARE(Stored("title"), QStringLiteral("My Birthday"));
        QCOMPARE(Form1->Caption(), QStringLiteral("My Birthday"));
    }

    // A title is one line: line breaks pasted into the box become blanks, in the box, the caption
    // and the file alike (the file and the title bar got a line break the box did not show).
    void aTitleIsOneLine_data()
    {
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<QString>("kept");
        QTest::newRow("LF") << "Line1\nLine2"
                            << "Line1 Line2";
        QTest::newRow("CR LF is one break") << "Line1\r\nLine2"
                                            << "Line1 Line2";
        QTest::newRow("CR") << "Line1\rLine2"
                            << "Line1 Line2";
        QTest::newRow("Unicode line separator")
            << QString::fromUtf8("Line1\u2028Line2") << "Line1 Line2";
        QTest::newRow("a break at the end") << "Party\n"
                                            << "Party ";
        QTest::newRow("a tab is kept") << "Party\ttime"
                                       << "Party\ttime";
    }

    void aTitleIsOneLine()
    {
        QFETCH(QString, pasted);
        QFETCH(QString, kept);
        ResetTarget(DateToSerial({2031, 1, 2}) + 0.5, QStringLiteral("Before"));
        QString shown;
        RunDialog([&] {
            QApplication::clipboard()->setText(pasted);
            Form2->Edit1->setFocus();
            Form2->Edit1->selectAll();
            QTest::keyClick(Form2->Edit1, Qt::Key_V, Qt::ControlModifier);
            shown = Form2->Edit1->text();
            QTest::mouseClick(Form2->btnCloseCFG, Qt::LeftButton);
        });
        QCOMPARE(shown, kept);
        QCOMPARE(Form1->Caption(), kept);
        QCOMPARE(Stored("title"), kept);
    }

    void anEmptyTitleIsStoredAndBecomesAnEmptyCaption()
    {
        ResetTarget(0, QStringLiteral("Before"));
        RunDialog([&] {
            Form2->Edit1->setFocus();
            Form2->Edit1->selectAll();
            QTest::keyClick(Form2->Edit1, Qt::Key_Backspace);
            QTest::mouseClick(Form2->btnCloseCFG, Qt::LeftButton);
        });
        QCOMPARE(Form1->Caption(), QString());
        QCOMPARE(Stored("title"), QString());
        QCOMPARE(Form1->windowTitle(), Application->Title());
    }

    void escNeverClosesAndEnterInABoxDoesNothing()
    {
        ResetTarget(0, QStringLiteral("Tallimar"));
        bool stillOpen = false;
        RunDialog([&] {
            for (QWidget *w :
                 {static_cast<QWidget *>(Form2->Edit1), static_cast<QWidget *>(Form2->spMin),
                  static_cast<QWidget *>(Form2->DateEdit1), static_cast<QWidget *>(Form2)}) {
                w->setFocus();
                QTest::keyClick(w, Qt::Key_Escape);
                QTest::keyClick(w, Qt::Key_Return);
                QTest::keyClick(w, Qt::Key_Enter);
            }
            stillOpen = Form2->isVisible();
            Form2->close();
        });
        QVERIFY(stillOpen);
    }

    void focusReturnsToTheControlThatLastHadIt()
    {
        ResetTarget(0, QStringLiteral("Tallimar"));
        RunDialog([&] {
            Form2->spMin->setFocus();
            Form2->close();
        });
        QWidget *focused = nullptr;
        RunDialog([&] {
            focused = QApplication::focusWidget();
            Form2->close();
        });
        QVERIFY(focused == Form2->spMin || focused->parentWidget() == Form2->spMin);
    }

    void dateBoxTypingAndKeys()
    {
        RunDialog([&] {
            TDateEdit *dateBox = Form2->DateEdit1;
            dateBox->clear();
            QTest::mouseClick(dateBox, Qt::LeftButton, {}, QPoint(3, 10));
            dateBox->setCursorPosition(0);
            Type(dateBox, "0x2/");
            QCOMPARE(dateBox->displayText(), box.partial);
            QCOMPARE(dateBox->Date(), 0); // partial
            QTest::keyClick(dateBox, Qt::Key_Return);
            QVERIFY(Form2->isVisible());
            // Esc undoes the typing since the box received the focus.
            QTest::keyClick(dateBox, Qt::Key_Escape);
            QCOMPARE(dateBox->displayText(), box.blank);

            // Invalid dates read as 0.
            dateBox->setText(box.april31);
            QCOMPARE(dateBox->Date(), 0);
            dateBox->setText(box.month13);
            QCOMPARE(dateBox->Date(), 0);
            dateBox->setText(box.feb29of2025);
            QCOMPARE(dateBox->Date(), 0);
            dateBox->setText(box.feb29of2024);
            QCOMPARE(dateBox->Date(), DateToSerial({2024, 2, 29}));
            Form2->close();
        });
    }

    // A whole date typed from inside a field is that date, whatever the field it began in: typed
    // from the "4" of 12/24/2029, "1/5/31" stored 21 December 531. One Ctrl+Z brings the old
    // date back.
    void aWholeDateTypedFromInsideAFieldIsThatDate_data()
    {
        QTest::addColumn<int>("at");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QDate>("usDate"); // read month first
        QTest::addColumn<QDate>("gbDate"); // read day first
        QTest::newRow("from the second field's last digit (was 12/21/531)")
            << 4 << "1/5/31" << QDate(2031, 1, 5) << QDate(2031, 5, 1);
        QTest::newRow("from the first field's last digit")
            << 1 << "1/5/2031" << QDate(2031, 1, 5) << QDate(2031, 5, 1);
        QTest::newRow("from inside the year")
            << 8 << "3/4/2032" << QDate(2032, 3, 4) << QDate(2032, 4, 3);
        QTest::newRow("with two-digit fields")
            << 4 << "11/12/2030" << QDate(2030, 11, 12) << QDate(2030, 12, 11);
    }

    void aWholeDateTypedFromInsideAFieldIsThatDate()
    {
        QFETCH_GLOBAL(QString, locale);
        QFETCH(int, at);
        QFETCH(QString, typed);
        QFETCH(QDate, usDate);
        QFETCH(QDate, gbDate);
        const QDate expected = locale == QLatin1String("en_US") ? usDate : gbDate;
        RunDialog([&] {
            TDateEdit *dateBox = Form2->DateEdit1;
            dateBox->ShowDate(QDate(2029, 12, 24));
            const QString stored = dateBox->displayText();
            dateBox->setFocus(Qt::MouseFocusReason);
            dateBox->setCursorPosition(at);
            Type(dateBox, typed);
            QCOMPARE(dateBox->Date(), SerialOfDay(expected));
            QTest::keyClick(dateBox, Qt::Key_Z, Qt::ControlModifier);
            QCOMPARE(dateBox->displayText(), stored);
            Form2->close();
        });
    }

    // A day or month left with one digit by an arrow, End or a click shows its leading zero,
    // as when the box is left (it showed "1 /24/2030" until then).
    void aFieldLeftWithinTheBoxGetsItsLeadingZero()
    {
        QFETCH_GLOBAL(QString, locale);
        RunDialog([&] {
            TDateEdit *dateBox = Form2->DateEdit1;
            dateBox->ShowDate(QDate(2030, 12, 24));
            dateBox->setFocus(Qt::MouseFocusReason);
            dateBox->setCursorPosition(0);
            QTest::keyClick(dateBox, Qt::Key_Delete); // the first field's first digit
            const QString blanked = dateBox->displayText();
            QTest::keyClick(dateBox, Qt::Key_End);
            const QString expected = locale == QLatin1String("en_US")
                                         ? QStringLiteral("02/24/2030")  // 12 less its 1
                                         : QStringLiteral("04/12/2030"); // 24 less its 2
            QVERIFY2(blanked != expected, qPrintable(blanked));
            QCOMPARE(dateBox->displayText(), expected);
            Form2->close();
        });
    }

    // "OK" with a box that holds no date, or a time without a date, stored a moment on 30 December
    // 1899 without a word: now it beeps and the dialog stays open with the date box selected and
    // saying why; nothing is applied.
    void okRefusesWhatIsNoDate_data()
    {
        QTest::addColumn<QString>("date"); // which of the locale's box texts, or "blank"
        QTest::addColumn<int>("hour");
        QTest::addColumn<int>("second");
        QTest::addColumn<QString>("why");
        const QString invalid = QStringLiteral("This date does not exist.");
        const QString noDate =
            QStringLiteral("Enter a date, or set the time to 0:00:00 to clear the target.");
        QTest::newRow("31 April (was 30 Dec 1899 12:00)") << "april31" << 12 << 0 << invalid;
        QTest::newRow("month 13, at midnight (was 30 Dec 1899)") << "month13" << 0 << 0 << invalid;
        QTest::newRow("29 February of a common year") << "feb29of2025" << 12 << 0 << invalid;
        QTest::newRow("partly typed (was: does not exist)")
            << "partial" << 9 << 0 << QStringLiteral("This date is not complete.");
        QTest::newRow("a blank inside the year (was: does not exist)")
            << "blankInYear" << 9 << 0 << QStringLiteral("This date is not complete.");
        QTest::newRow("blank with a time (was 30 Dec 1899 09:00)") << "blank" << 9 << 0 << noDate;
        QTest::newRow("blank with one second") << "blank" << 0 << 1 << noDate;
    }

    void okRefusesWhatIsNoDate()
    {
        QFETCH(QString, date);
        QFETCH(int, hour);
        QFETCH(int, second);
        QFETCH(QString, why);
        const QHash<QString, QString> texts{
            {"april31", box.april31},         {"month13", box.month13},
            {"feb29of2025", box.feb29of2025}, {"partial", box.partial},
            {"blankInYear", box.blankInYear}, {"blank", box.blank}};
        const double target = DateToSerial({2031, 1, 2}) + 0.5;
        ResetTarget(target, QStringLiteral("Kept"));
        RunDialog([] { Form2->btnCloseCFG->click(); }); // stores it
        const QString storedDate = Stored("date"), storedTitle = Stored("title");
        QCOMPARE(storedDate, QStringLiteral("47850.5"));
        bool stillOpen = false, focused = false, selected = false;
        QString tip, description, tipAfterTyping, order;
        int beeps = 0;
        RunDialog([&] {
            Form2->DateEdit1->setText(texts.value(date));
            Form2->spHour->SetValue(hour);
            Form2->spMin->SetValue(0);
            Form2->spSec->SetValue(second);
            Form2->Edit1->setText(QStringLiteral("Changed"));
            const int before = Beeps();
            QTest::mouseClick(Form2->btnCloseCFG, Qt::LeftButton);
            beeps = Beeps() - before;
            stillOpen = Form2->isVisible() && Form2->ModalResult() == mrNone;
            focused = QApplication::focusWidget() == Form2->DateEdit1;
            selected = Form2->DateEdit1->selectedText() == Form2->DateEdit1->displayText();
            tip = Form2->DateEdit1->toolTip();
            description = Form2->DateEdit1->accessibleDescription();
            QTest::keyClick(Form2->DateEdit1, Qt::Key_1); // the sign goes with the next change
            tipAfterTyping = Form2->DateEdit1->toolTip();
            order = Form2->DateEdit1->Order();
            Form2->close(); // the close box still changes nothing
        });
        QVERIFY(stillOpen);
        QCOMPARE(beeps, 1);
        QVERIFY(focused);
        QVERIFY(selected);
        // Why, and the order the box wants; after the next change the order alone.
        QCOMPARE(order, QLocale().language() == QLocale::English &&
                                QLocale().territory() == QLocale::UnitedStates
                            ? QStringLiteral("month/day/year")
                            : QStringLiteral("day/month/year"));
        QCOMPARE(tip, why + u'\n' + order);
        QCOMPARE(description, why + u'\n' + order);
        QCOMPARE(tipAfterTyping, order);
        QCOMPARE(Form1->TargetDate, target);
        QCOMPARE(Form1->Caption(), QStringLiteral("Kept"));
        QCOMPARE(Stored("date"), storedDate);
        QCOMPARE(Stored("title"), storedTitle);
    }

    // As before: a blank date at 0:00:00 clears the target.
    void aBlankDateAtMidnightClearsTheTarget()
    {
        ResetTarget(DateToSerial({2031, 1, 2}) + 0.5, QStringLiteral("Kept"));
        RunDialog([] {
            Form2->DateEdit1->clear();
            Form2->spHour->SetValue(0);
            Form2->spMin->SetValue(0);
            Form2->spSec->SetValue(0);
            QTest::mouseClick(Form2->btnCloseCFG, Qt::LeftButton);
        });
        QVERIFY(!Form2->isVisible());
        QCOMPARE(Form1->TargetDate, 0.0);
        QCOMPARE(Stored("date"), QStringLiteral("0"));
    }

    // Esc in the date box undoes the whole visit to it, also after a date picked in the calendar:
    // coming back from the calendar is not a new visit.
    // Undo in a dialog shown again goes back no further than what it filled in (brought back the
    // date an earlier visit had typed over).
    void undoInADialogShownAgainStopsAtWhatItFilledIn()
    {
        ResetTarget(DateToSerial({2031, 1, 2}), QStringLiteral("Tallimar"));
        RunDialog([&] {
            Form2->DateEdit1->setFocus(Qt::TabFocusReason);
            QTRY_VERIFY(Form2->DateEdit1->hasSelectedText());
            Type(Form2->DateEdit1, box.typed);
            QTest::mouseClick(Form2->btnCloseCFG, Qt::LeftButton);
        });
        QCOMPARE(Form1->TargetDate, double(DateToSerial({2030, 12, 31})));
        QString filled, undone;
        RunDialog([&] {
            TDateEdit *dateBox = Form2->DateEdit1;
            filled = dateBox->displayText();
            dateBox->setFocus(Qt::MouseFocusReason);
            QTest::keyClick(dateBox, Qt::Key_Z, Qt::ControlModifier);
            undone = dateBox->displayText();
            Form2->close();
        });
        QVERIFY(filled.contains(QLatin1String("31")));
        QCOMPARE(undone, filled);
    }

    void escAfterAPickInTheCalendarUndoesTheVisit()
    {
        ResetTarget(0, QStringLiteral("Tallimar"));
        RunDialog([&] {
            TDateEdit *dateBox = Form2->DateEdit1;
            dateBox->setText(box.march15);
            Form2->Edit1->setFocus();
            QTest::mouseClick(dateBox, Qt::LeftButton, {}, QPoint(3, 10));
            QCOMPARE(QApplication::focusWidget(), dateBox);
            QTest::mouseClick(dateBox->Button(), Qt::LeftButton);
            QVERIFY(dateBox->Popup()->isVisible());
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            QVERIFY(!dateBox->Popup()->isVisible());
            QCOMPARE(dateBox->displayText(), box.march16);
            QTRY_COMPARE(QApplication::focusWidget(), dateBox);
            QTest::keyClick(dateBox, Qt::Key_Escape);
            QCOMPARE(dateBox->displayText(), box.march15);
            Form2->close();
        });
    }

    void calendarPopup()
    {
        RunDialog([&] {
            TDateEdit *dateBox = Form2->DateEdit1;
            dateBox->setText(box.march15);
            dateBox->setFocus();
            QTest::keyClick(dateBox, Qt::Key_Down, Qt::AltModifier);
            TPopupCalendar *popup = dateBox->Popup();
            QVERIFY(popup && popup->isVisible());
            QCOMPARE(popup->Title(), QStringLiteral("March, 2025"));
            QVERIFY(popup->geometry().top() >=
                    dateBox->mapToGlobal(QPoint(0, dateBox->height())).y());
            QTest::mouseClick(popup->findChild<QToolButton *>("Next month"), Qt::LeftButton);
            QCOMPARE(popup->Title(), QStringLiteral("April, 2025"));
            QTest::mouseClick(popup->findChild<QToolButton *>("Next year"), Qt::LeftButton);
            QCOMPARE(popup->Title(), QStringLiteral("April, 2026"));
            QTest::mouseClick(popup->findChild<QToolButton *>("Previous year"), Qt::LeftButton);
            QTest::mouseClick(popup->findChild<QToolButton *>("Previous month"), Qt::LeftButton);
            QCOMPARE(popup->Title(), QStringLiteral("March, 2025"));

            // Esc closes and changes nothing.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
            QVERIFY(!popup->isVisible());
            QCOMPARE(dateBox->displayText(), box.march15);

            // Enter puts the chosen date in, with leading zeros, and closes.
            QTest::mouseClick(dateBox->Button(), Qt::LeftButton);
            QVERIFY(popup->isVisible());
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            QVERIFY(!popup->isVisible());
            QCOMPARE(dateBox->displayText(), box.march16);

            // A blank box opens on today: the present moment's date, not a date of the box.
            dateBox->clear();
            dateBox->DropDown();
            QCOMPARE(popup->Calendar()->selectedDate(), QDate(2026, 12, 15));
            popup->close();
            clock.Set(DateToSerial({2027, 1, 1}) - 0.5 / 86400); // the last half second of 2026
            dateBox->DropDown();
            QCOMPARE(popup->Calendar()->selectedDate(), QDate(2026, 12, 31));
            popup->close();
            Form2->close();
        });
    }

    void mainWindowKeepsTickingWhileTheDialogIsOpen()
    {
        // Five days ahead, 20 ms before the shown second changes: the tick comes at once.
        ResetTarget(Now() + 5 + 0.52 / 86400, QStringLiteral("Tick"));
        Form1->Timer1->Arm();
        QString before, during;
        RunDialog([&] {
            Form2->Edit1->setFocus();
            before = Application->Title();
            clock.AdvanceSeconds(0.04);
            QTRY_VERIFY_WITH_TIMEOUT(Application->Title() != before, 500);
            during = Application->Title();
            Form2->close();
        });
        QCOMPARE(during, QStringLiteral("5 Days 0:0:0"));
    }

    // A save that fails changes nothing: the window went on counting the new date under the old
    // title while the file kept both old values, and the next start went back to them.
    void aFailedSaveChangesNothingAndKeepsTheDialogOpen()
    {
        const double before = DateToSerial({2030, 12, 24}) + 0.75;
        ResetTarget(before, QStringLiteral("Trip"));
        MemoryStore failing;
        failing.cannotCreateSection = true;
        SetStoreOpener(failing.Opener());
        SeenBox box;
        bool openAfterTheBox = false;
        QString typedTitle;
        std::int32_t typedDay = 0;
        box = WithErrorBoxes([&] {
            RunDialog([&] {
                Form2->spHour->SetValue(12);
                Form2->spMin->SetValue(0);
                Form2->spSec->SetValue(0);
                Form2->Edit1->setText(QStringLiteral("Wedding"));
                Form2->DateEdit1->ShowDate(QDate(2040, 1, 1));
                Form2->btnCloseCFG->click();
                QTest::qWait(50); // the modal result, had it been set, closes the dialog now
                openAfterTheBox = Form2->isVisible();
                typedTitle = Form2->Edit1->text();
                typedDay = Form2->DateEdit1->Date();
            });
        });
        SetStoreOpener(nullptr);
        QCOMPARE(box.text, QStringLiteral("Failed to create key data."));
        QVERIFY(openAfterTheBox);
        QCOMPARE(typedTitle, QStringLiteral("Wedding"));
        QCOMPARE(typedDay, DateToSerial({2040, 1, 1}));
        QCOMPARE(Form1->TargetDate, before);
        QCOMPARE(Form1->Caption(), QStringLiteral("Trip"));
        QVERIFY2(Form1->windowTitle().endsWith(QStringLiteral(" — Trip")),
                 qPrintable(Form1->windowTitle()));

        // Once the store works again, the same OK applies both together.
        RunDialog([&] {
            Form2->DateEdit1->ShowDate(QDate(2040, 1, 1));
            Form2->spHour->SetValue(12);
            Form2->Edit1->setText(QStringLiteral("Wedding"));
            Form2->btnCloseCFG->click();
        });
        QCOMPARE(Form1->TargetDate, DateToSerial({2040, 1, 1}) + 0.5);
        QCOMPARE(Form1->Caption(), QStringLiteral("Wedding"));
        QCOMPARE(Stored("title"), QStringLiteral("Wedding"));
    }
};

QTEST_MAIN(ConfigureDialogTest)
#include "ConfigureDialogTest.moc"
