// The Configure dialog's date box under every locale Qt knows: whatever digits and separators a
// locale writes dates in, the box must read back what it wrote. Each locale is a row, so a failure
// names it.
#include "app/R2OUnit1.h"
#include "app/TallimarUnit2.h"
#include "core/DateTime.h"
#include "platform/DateEdit.h"
#include "platform/Locale.h"
#include "store/RegIniFile.h"

#include "MemoryStore.h"
#include "MockClock.h"
#include "ModalDriver.h"
#include "ProgramFixture.h"

#include <QAbstractItemView>
#include <QCalendar>
#include <QCalendarWidget>
#include <QSettings>
#include <QtTest>

class AllLocalesTest : public QObject
{
    Q_OBJECT

    QTemporaryDir home;
    // The present: 15 December 2026, so that two-digit years stand for 2000 to 2099.
    TMockClock clock{DateToSerial({2026, 12, 15}) + 0.5};

    // The store in memory: the file is not what this sweep is about, and saves to it would only
    // make it slower.
    MemoryStore store;

    QString Stored() { return QString::fromStdString(store.At("data", "date").text); }

    // A number text with the locale's decimal separator in place of the full stop (a separator
    // beyond ASCII stands as a full stop).
    static QString InLocale(const QLocale &locale, QString text)
    {
        const QString point = locale.decimalPoint();
        const QChar separator =
            point.size() == 1 && point.at(0).unicode() < 0x80 ? point.at(0) : QChar(u'.');
        return text.replace(QLatin1Char('.'), separator);
    }

    // The row's locale made the program's, as at a start under it.
    static QLocale UseRowsLocale()
    {
        QFETCH(QLocale, locale);
        QLocale::setDefault(locale);
        RefreshLocale();
        return locale;
    }

    // Runs a handler of the dialog; an error box would mean a failed save, which is a failure here.
    static void Run(const std::function<void()> &handler)
    {
        const SeenBox box = WithErrorBoxes(handler);
        QVERIFY2(!box.seen, qPrintable(box.text));
    }

    // A Gregorian day as the box's calendar names it, typed in the box's order: fields filled
    // with zeros and no separators, or as people write it ("4/1/2030", with a two-digit year
    // "4/1/30").
    static QString Typed(const DateBoxFormat &format, CivilDate gregorian, bool people,
                         bool twoDigitYear)
    {
        const CivilDate date = DateOfSerial(format.calendar, DateToSerial(gregorian));
        const auto field = [people](int value, int width) {
            const QString digits = QString::number(value);
            return people ? digits : digits.rightJustified(width, QLatin1Char('0'));
        };
        const QString year = twoDigitYear ? QString::number(date.year % 100).rightJustified(2, u'0')
                                          : QString::number(date.year).rightJustified(4, u'0');
        const QString day = field(date.day, 2), month = field(date.month, 2);
        const QString separator = people ? QStringLiteral("/") : QString();
        switch (format.order) {
        case DateBoxFormat::DayMonthYear:
            return day + separator + month + separator + year;
        case DateBoxFormat::MonthDayYear:
            return month + separator + day + separator + year;
        case DateBoxFormat::YearMonthDay:
            break;
        }
        return year + separator + month + separator + day;
    }

private Q_SLOTS:
    void initTestCase()
    {
        StartProgramIn(home.path());
        SetStoreOpener(store.Opener());
    }

    void cleanupTestCase()
    {
        SetStoreOpener(nullptr);
        QLocale::setDefault(QLocale::system());
        RefreshLocale();
    }

    void dateBoxReadsWhatItWrites_data()
    {
        QTest::addColumn<QLocale>("locale");
        const QList<QLocale> all = QLocale::matchingLocales(
            QLocale::AnyLanguage, QLocale::AnyScript, QLocale::AnyTerritory);
        QVERIFY(!all.isEmpty());
        for (const QLocale &locale : all)
            QTest::addRow("%s %s", qPrintable(locale.bcp47Name()),
                          qPrintable(locale.dateFormat(QLocale::ShortFormat)))
                << locale;
    }

    // What --list prints is what --set reads back, in every locale: "12/24/2030 6:00:00 PM" was
    // refused in en_US. Moments either side of noon and midnight, where the hour is written 12.
    void aListedMomentReadsBackAsTheSameMoment_data() { dateBoxReadsWhatItWrites_data(); }

    void aListedMomentReadsBackAsTheSameMoment()
    {
        UseRowsLocale();
        QStringList wrong;
        for (const auto &[date, seconds] : std::initializer_list<std::pair<QDate, int>>{
                 {QDate(2030, 12, 24), 18 * 3600},
                 {QDate(2031, 1, 5), 7 * 3600 + 30 * 60 + 15},
                 {QDate(2027, 2, 28), 5},
                 {QDate(2026, 6, 1), 12 * 3600},
                 {QDate(1900, 3, 1), 23 * 3600 + 59 * 60 + 59}}) {
            const TDateTime moment = SerialOfDay(date) + TimeFraction(0, 0, seconds);
            const QString listed = MomentText(moment);
            const std::optional<TDateTime> read = ReadMomentText(listed);
            if (read != moment)
                wrong << listed;
        }
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QStringLiteral(" | "))));
    }

    // Every editing key at every place of a stored date, then what it removed typed again, gives
    // the stored date back: no key leaves the box holding another date than the one meant
    // (Delete then the digit left the year 202; Backspace over a separator then "/" moved the
    // day).
    void everyEditUndoneByRetypingGivesTheDateBack_data() { dateBoxReadsWhatItWrites_data(); }

    void everyEditUndoneByRetypingGivesTheDateBack()
    {
        const QLocale locale = UseRowsLocale();
        TDateEdit box;
        const DateBoxFormat &format = box.Format();
        const QDate stored(2029, 12, 24);
        const auto fresh = [&] {
            box.ShowDate(stored);
            return box.displayText();
        };
        const QString shown = fresh();
        const QString separator(QLatin1Char(format.separator));
        QStringList wrong;
        const auto expect = [&](const QString &what) {
            if (box.Date() != SerialOfDay(stored) || box.displayText() != shown)
                wrong << what + QStringLiteral(" gave '") + box.displayText() + u'\'';
        };
        for (int at = 0; at <= shown.size(); ++at) {
            // A place the cursor can stand at (the mask keeps it off some separators).
            fresh();
            box.setCursorPosition(at);
            if (box.cursorPosition() != at)
                continue;
            // Delete the digit at the cursor, type it again.
            if (at < shown.size() && shown.at(at).isDigit()) {
                fresh();
                box.setCursorPosition(at);
                QTest::keyClick(&box, Qt::Key_Delete);
                QTest::keyClicks(&box, shown.mid(at, 1));
                expect(QStringLiteral("Delete at %1").arg(at));
            }
            if (at == 0)
                continue;
            // Backspace over a digit, the digit again; over a separator, the separator again.
            fresh();
            box.setCursorPosition(at);
            const QChar before = shown.at(at - 1);
            QTest::keyClick(&box, Qt::Key_Backspace);
            if (before.isDigit())
                QTest::keyClicks(&box, QString(before));
            else if (before == QLatin1Char(format.separator))
                QTest::keyClicks(&box, separator);
            else
                continue; // the blank some formats write after a separator
            expect(QStringLiteral("Backspace at %1").arg(at));
        }
        // Each field selected and cut, then typed again.
        for (const BoxField &field : BoxFields(format)) {
            fresh();
            box.setSelection(int(field.start), int(field.width));
            const QString digits = box.selectedText().remove(u' ');
            QTest::keyClick(&box, Qt::Key_X, Qt::ControlModifier);
            QTest::keyClicks(&box, digits);
            // Typed without the blank a right-aligned field shows: the same date, the same
            // digits once the field is left.
            const auto padded = [&format](const QString &text) {
                return WithLeadingZeros(format, text.toStdString());
            };
            if (box.Date() != SerialOfDay(stored) || padded(box.displayText()) != padded(shown))
                wrong << QStringLiteral("Ctrl+X of the field at %1 gave '%2'")
                             .arg(field.start)
                             .arg(box.displayText());
        }
        QVERIFY2(wrong.isEmpty(), qPrintable(shown + u' ' + wrong.join(QStringLiteral("; "))));
    }

    // What Qt writes for a day in each locale, short, long and in the locale's calendar where it
    // has one of its own, pasted into the box, is that day (two days, one whose day could pass
    // for a month).
    void aDateQtWritesPastesAsThatDay_data() { dateBoxReadsWhatItWrites_data(); }

    void aDateQtWritesPastesAsThatDay()
    {
        const QLocale locale = UseRowsLocale();
        TDateEdit box;
        QStringList wrong;
        QList<QCalendar> calendars{QCalendar()};
        if (LocaleCalendar(locale) == CalendarKind::Persian)
            calendars << QCalendar(QCalendar::System::Jalali);
        for (const QDate day : {QDate(2030, 12, 24), QDate(2031, 1, 2)})
            for (const QCalendar &calendar : calendars)
                for (const auto form : {QLocale::ShortFormat, QLocale::LongFormat}) {
                    const QString written = locale.toString(day, form, calendar);
                    if (!box.PasteText(written) ||
                        box.Date() != day.toJulianDay() - QDate(1899, 12, 30).toJulianDay())
                        wrong << written + QStringLiteral(" shows ") + box.displayText();
                }
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QStringLiteral("; "))));
    }

    void dateBoxReadsWhatItWrites()
    {
        const QLocale locale = UseRowsLocale();
        TForm2 dialog; // made under this locale, as at a start under it

        // A stored target filled into the dialog and applied unchanged is stored unchanged, also
        // one whose year lies outside the two-digit window (it moved by a century where the short
        // date format has a two-digit year).
        const struct
        {
            double target;
            const char *text;
        } unchanged[] = {
            {DateToSerial({1990, 1, 1}) + 0.5, "32874.5"},
            {DateToSerial({2150, 6, 30}) + TimeFraction(6, 30, 0), "91493.2708333333"},
            {DateToSerial({2031, 1, 2}) + TimeFraction(13, 14, 15), "47850.5515625"},
        };
        QString filled;
        for (const auto &row : unchanged) {
            Form1->TargetDate = row.target;
            Form1->SetCaption(QStringLiteral("Trip"));
            Run([&] { dialog.FormActivate(); });
            filled = dialog.DateEdit1->displayText();
            Run([&] { dialog.btnCloseCFGClick(); });
            QVERIFY2(Form1->TargetDate == row.target, qPrintable(filled));
            QCOMPARE(Stored(), InLocale(locale, QLatin1String(row.text)));
        }

        // The moment's notification gives the year with its century, in the locale's calendar:
        // Qt's Jalali one in Iran and Afghanistan, the Buddhist era (+543) in Thailand.
        const QDate christmas2030(2030, 12, 24);
        const CalendarKind kind = LocaleCalendar(locale);
        const int year2030 = kind == CalendarKind::Persian
                                 ? christmas2030.year(QCalendar(QCalendar::System::Jalali))
                             : kind == CalendarKind::Buddhist ? 2030 + 543
                                                              : 2030;
        QLocale plain = locale;
        plain.setNumberOptions(QLocale::OmitGroupSeparator);
        const QString moment = MomentText(DateToSerial({2030, 12, 24}) + 0.5);
        QVERIFY2(moment.contains(plain.toString(year2030)), qPrintable(moment));
        // The time zone is left out with what stood around it (es_ES showed "12:00:00 ()").
        static const QRegularExpression leftOver(
            QString::fromUtf8("[(\\[（【]\\s*[)\\]）】]|[,،，]\\s*$|^\\s*[,،，]"));
        QVERIFY2(!leftOver.match(moment).hasMatch(), qPrintable(moment));

        // A date typed with 0 to 9 is the date typed.
        const DateBoxFormat &format = dialog.DateEdit1->Format();
        QCOMPARE(format.calendar, kind);
        const QString typed = Typed(format, {2030, 12, 24}, false, false);
        dialog.DateEdit1->clear();
        dialog.DateEdit1->setCursorPosition(0);
        QTest::keyClicks(dialog.DateEdit1, typed);
        const std::int32_t christmasEve = DateToSerial({2030, 12, 24});
        QVERIFY2(dialog.DateEdit1->Date() == christmasEve,
                 qPrintable(dialog.DateEdit1->displayText()));
        Run([&] { dialog.btnCloseCFGClick(); });
        QCOMPARE(Form1->TargetDate, christmasEve + TimeFraction(13, 14, 15));

        // Typed as people write it, with separators and a one-digit day and month, with a four- and
        // a two-digit year: 4/1/2030 and 4/1/30.
        for (const bool twoDigits : {false, true}) {
            const QString people = Typed(format, {2030, 1, 4}, true, twoDigits);
            dialog.DateEdit1->clear();
            dialog.DateEdit1->setFocus();
            dialog.DateEdit1->setCursorPosition(0);
            QTest::keyClicks(dialog.DateEdit1, people);
            QVERIFY2(dialog.DateEdit1->Date() ==
                         QDate(2030, 1, 4).toJulianDay() - QDate(1899, 12, 30).toJulianDay(),
                     qPrintable(people + " shows " + dialog.DateEdit1->displayText()));
        }

        // Typed over the date the dialog filled in, with a two-digit year, after Tab (all of it
        // selected) and from the box's start: the year typed (the old year's digits stayed: 3130).
        const QString overTyped = Typed(format, {2030, 1, 4}, true, true);
        for (const bool tab : {true, false}) {
            Form1->TargetDate = unchanged[2].target;
            Run([&] { dialog.FormActivate(); });
            QCOMPARE(dialog.DateEdit1->Date(), DateToSerial({2031, 1, 2}));
            if (tab) {
                QFocusEvent in(QEvent::FocusIn, Qt::TabFocusReason);
                QApplication::sendEvent(dialog.DateEdit1, &in);
            } else {
                dialog.DateEdit1->setCursorPosition(0);
            }
            QTest::keyClicks(dialog.DateEdit1, overTyped);
            QVERIFY2(dialog.DateEdit1->Date() == DateToSerial({2030, 1, 4}),
                     qPrintable(overTyped + (tab ? " after Tab shows " : " shows ") +
                                dialog.DateEdit1->displayText()));
        }

        // The calendar opens on the box's date and gives it back the same.
        dialog.DateEdit1->setText(filled);
        dialog.DateEdit1->DropDown();
        QCalendarWidget *calendar = dialog.DateEdit1->Popup()->Calendar();
        QCOMPARE(calendar->selectedDate(), QDate(2031, 1, 2));
        // Enter on the calendar's grid, as a person would choose the date it opened on.
        QTest::keyClick(calendar->findChild<QAbstractItemView *>(), Qt::Key_Return);
        QVERIFY(!dialog.DateEdit1->Popup()->isVisible());
        QCOMPARE(dialog.DateEdit1->Date(), DateToSerial({2031, 1, 2}));
    }
};

QTEST_MAIN(AllLocalesTest)
#include "AllLocalesTest.moc"
