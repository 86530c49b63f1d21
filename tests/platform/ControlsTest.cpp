// The Configure dialog's controls on their own: the date box typed as people type dates, in every
// script's digits; the spin box's keys and reading; the calendar button's picture at every scale.
#include "platform/Controls.h"
#include "platform/CalendarIcon.h"
#include "platform/DateEdit.h"
#include "platform/Locale.h"
#include "platform/SpinEdit.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCalendarWidget>
#include <QClipboard>
#include <QDate>
#include <QImage>
#include <QLineEdit>
#include <QMenu>
#include <QPixmap>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>
#include <QtTest>

#include <limits>

namespace {

// Types text into a widget key by key, as a keyboard of any script does: each character, by code
// point, is the text of its key (QTest::keyClicks passes only Latin-1).
void Type(QWidget *widget, const QString &text)
{
    // toUcs4 gives whole code points. Walking the QString itself would cut a Chakma digit or an
    // emoji, which take two UTF-16 units each, into two keys.
    for (const char32_t c : text.toUcs4()) {
        const QString character = QString::fromUcs4(&c, 1);
        // Qt's key codes for letters are those of the capitals, so ASCII goes through
        // QKeySequence: "a" becomes Key_A. Beyond ASCII the code point serves as the key, and the
        // event's text carries the character.
        const int key = c < 0x80 ? int(QKeySequence(character)[0].key()) : int(c);
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, character);
        // Sent straight to the widget and handled before sendEvent returns, so callers can read
        // the box at once and need no active window.
        QApplication::sendEvent(widget, &press);
        QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, character);
        QApplication::sendEvent(widget, &release);
    }
}

// Days since 30 December 1899, the count that TDateEdit::Date() is compared with: 24 December 2030
// is 47841 and 1 January of the year 1 is -693593. The starting day itself is 0, which the tables
// below use for no valid date.
int Serial(int year, int month, int day)
{
    return int(QDate(year, month, day).toJulianDay() - QDate(1899, 12, 30).toJulianDay());
}

} // namespace

// QtTest runs each private slot as a test and, where a slot of the same name ending in _data
// exists, once for every row that slot makes. The date tests set the process's default locale
// before they create a box, since the order of the fields, the separator and the calendar follow
// from it. Beeps() is a running count, so tests compare the difference over their own steps.
class ControlsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Runs after every row, a failed one included, so one row's locale does not leak into the
    // next.
    void cleanup() { QLocale::setDefault(QLocale::c()); }

    // A date typed with separators and one-digit days and months is that date, in each order of
    // the fields and with both widths of year (a separator was refused: the digits after it slid
    // into the wrong fields, and "OK" stored 30 December 1899).
    void datesTypedAsPeopleWriteThem_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("typed");
        // The blanks of unfilled places count: a two-digit year leaves two of them, as in
        // "14.03.27  ".
        QTest::addColumn<QString>("shown");
        QTest::addColumn<int>("date");  // 0: no valid date
        QTest::addColumn<int>("beeps"); // refused keys
        const int march14 = Serial(2027, 3, 14);
        // The separator after the 3 closes the month before it is full: the 3 moves to the right
        // behind a zero, and 2027 starts in the year field.
        QTest::newRow("fr_FR day first, 4-digit year (was 14/32/027)")
            << "fr_FR"
            << "14/3/2027"
            << "14/03/2027" << march14 << 0;
        // Nothing closes the last field, so 27 stays at the left of its four places and is still
        // read as 2027.
        QTest::newRow("de_DE day first, 2-digit year (was 14.32.7)")
            << "de_DE"
            << "14.3.27"
            << "14.03.27  " << march14 << 0;
        QTest::newRow("hi_IN one-letter fields pad with zeros (were blanks)")
            << "hi_IN"
            << "14/3/27"
            << "14/03/27  " << march14 << 0;
        QTest::newRow("en_US month first (was 31/42/7)") << "en_US"
                                                         << "3/14/27"
                                                         << "03/14/27  " << march14 << 0;
        // The year field has four digits in every locale; Qt's short formats mostly give two.
        QTest::newRow("en_US four-digit year (was 12/24/20, 24 Dec 2020)")
            << "en_US"
            << "12/24/2030"
            << "12/24/2030" << Serial(2030, 12, 24) << 0;
        QTest::newRow("de_DE four-digit year (was 24.12.20)")
            << "de_DE"
            << "24.12.2030"
            << "24.12.2030" << Serial(2030, 12, 24) << 0;
        // The blank after a separator is swallowed in silence, and so is the full stop that closes
        // a Korean date. Rows below show where such keys do beep: a blank after a lone "1", and a
        // "/" after a full French year.
        QTest::newRow("ko_KR as written, blanks and closing full stop (was 20.30.12, no date)")
            << "ko_KR"
            << "2030. 12. 24."
            << "2030.12.24" << Serial(2030, 12, 24) << 0;
        // Four typed digits are the year as it stands, here the year 1, whose serial is negative.
        // A date is therefore missing when the serial is 0, not when it is below 1.
        QTest::newRow("a year of four digits below 100 is that year (was 2001)")
            << "en_GB"
            << "01/01/0001"
            << "01/01/0001" << Serial(1, 1, 1) << 0;
        QTest::newRow("a three-digit year is that year (not put in this century)")
            << "en_GB"
            << "1/1/800"
            << "01/01/800 " << Serial(800, 1, 1) << 0;
        // A year that comes first is closed by a separator, so 800 moves right behind a blank,
        // where a month gets a zero. The day, last here, is closed by nothing and stays at the
        // left.
        QTest::newRow("a three-digit year typed first") << "ja_JP"
                                                        << "800/1/1"
                                                        << " 800/01/1 " << Serial(800, 1, 1) << 0;
        QTest::newRow("a two-digit year still follows the two-digit rule")
            << "en_GB"
            << "24/12/30"
            << "24/12/30  " << Serial(2030, 12, 24) << 0;
        // The ninth digit finds all eight places full: it beeps once and the date already there is
        // kept.
        QTest::newRow("a digit past the last field beeps (was dropped)")
            << "en_US"
            << "12/24/20301"
            << "12/24/2030" << Serial(2030, 12, 24) << 1;
        QTest::newRow("a blank where no separator precedes it beeps") << "en_GB"
                                                                      << "1 "
                                                                      << "1 /  /    " << 0 << 1;
        QTest::newRow("ja_JP year first, 4-digit year (was 2027/31/4)")
            << "ja_JP"
            << "2027/3/14"
            << "2027/03/14" << march14 << 0;
        QTest::newRow("ko_KR year first, 2-digit year") << "ko_KR"
                                                        << "27.3.14"
                                                        << "  27.03.14" << march14 << 0;
        // "-" and "." close a field here although the box itself shows "/"; the text keeps the
        // box's own separator.
        QTest::newRow("a dash or a full stop ends a field too")
            << "en_GB"
            << "1-2.2030"
            << "01/02/2030" << Serial(2030, 2, 1) << 0;
        QTest::newRow("the box's own separator when it is none of those")
            << "nl_NL"
            << "14-3-2027"
            << "14-03-2027" << march14 << 0;
        QTest::newRow("digits without separators fill the fields as before")
            << "en_GB"
            << "24122030"
            << "24/12/2030" << Serial(2030, 12, 24) << 0;
        QTest::newRow("a separator before any digit beeps") << "fr_FR"
                                                            << "/"
                                                            << "  /  /    " << 0 << 1;
        // Only the surplus key is lost: the second "/" beeps once, and the 3 after it still lands
        // in the month.
        QTest::newRow("a second separator beeps") << "fr_FR"
                                                  << "14//3/2027"
                                                  << "14/03/2027" << march14 << 1;
        QTest::newRow("a separator in the last field beeps")
            << "fr_FR"
            << "1/2/2030/"
            << "01/02/2030" << Serial(2030, 2, 1) << 1;
        QTest::newRow("a letter beeps") << "fr_FR"
                                        << "1a"
                                        << "1 /  /    " << 0 << 1;
        // Digits of other scripts, typed on their keyboards, are the digits 0 to 9.
        QTest::newRow("Persian digits")
            << "en_GB" << QString::fromUtf8("۱۴/۳/۲۰۲۷") << "14/03/2027" << march14 << 0;
        QTest::newRow("Arabic-Indic digits")
            << "en_GB" << QString::fromUtf8("١٤/٣/٢٠٢٧") << "14/03/2027" << march14 << 0;
        QTest::newRow("Devanagari digits")
            << "en_GB" << QString::fromUtf8("१४/३/२०२७") << "14/03/2027" << march14 << 0;
        // Beyond the first 65536 a character comes as two halves of one key's text.
        QTest::newRow("Chakma digits (were refused, the box left blank)")
            << "en_GB" << QString::fromUtf8("𑄷𑄺/𑄹/𑄸𑄶𑄸𑄽") << "14/03/2027" << march14 << 0;
        // The emoji's two halves must be refused as one key: a single beep, and the digits on
        // either side join to 14.
        QTest::newRow("an emoji beeps (made 04/03/2027)")
            << "en_GB" << QString::fromUtf8("1😀4/3/2027") << "14/03/2027" << march14 << 1;
    }

    void datesTypedAsPeopleWriteThem()
    {
        QFETCH(QString, locale);
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        QFETCH(int, date);
        QFETCH(int, beeps);
        QLocale::setDefault(QLocale(locale));
        TDateEdit box;
        box.show();
        box.setFocus();
        // Typing has to start in the first field, wherever gaining the focus left the cursor.
        box.setCursorPosition(0);
        const int before = Beeps();
        Type(&box, typed);
        // Text, date and beeps are compared apart: a refused key can leave the right date behind,
        // and a text that looks right can be read as another day.
        QCOMPARE(box.displayText(), shown);
        QCOMPARE(box.Date(), date);
        QCOMPARE(Beeps() - before, beeps);
    }

    // A person edits what is already there: tabs in and types over it, types over it from its
    // start, corrects a digit, erases at the end, clicks into a blank box, pastes. Each row starts
    // from a date the dialog filled in (or a blank box) and takes the steps in order.
    void editingWhatIsThere_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QDate>("filled"); // invalid: a blank box
        // Steps run in order. "tab", "backtab" and "leave" move the focus by keys; the others are
        // a word, a colon and an argument, such as "type:1/5/31", "key:Ctrl+Z", "cursor:8" or
        // "clip:" with the text to put on the clipboard.
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<int>("date");
        QTest::addColumn<int>("beeps");
        const QDate stored(2030, 12, 24);
        const int jan5 = Serial(2031, 1, 5), christmasEve = Serial(2030, 12, 24);
        // A lambda with a deduced return type drops the reference that newRow returns, and a
        // QTestData cannot be copied, so this hands back a pointer and the rows begin with "*row".
        const auto row = [](const char *name) { return &QTest::newRow(name); };
        *row("en_US tab, 1/5/31 (was 1/5/3130)")
            << "en_US" << stored << QStringList{"tab", "type:1/5/31"} << "01/05/31  " << jan5 << 0;
        *row("en_GB tab, 5/1/31 (was 05/01/3130)")
            << "en_GB" << stored << QStringList{"tab", "type:5/1/31"} << "05/01/31  " << jan5 << 0;
        *row("de_DE tab, 5.1.31 (was 05.01.3130)")
            << "de_DE" << stored << QStringList{"tab", "type:5.1.31"} << "05.01.31  " << jan5 << 0;
        *row("ja_JP tab, 2031/1/5 (was 2031/01/54, refused)")
            << "ja_JP" << stored << QStringList{"tab", "type:2031/1/5"} << "2031/01/5 " << jan5
            << 0;
        *row("ko_KR tab, 2031. 1. 5. (the closing full stop beeped)")
            << "ko_KR" << stored << QStringList{"tab", "type:2031. 1. 5."} << "2031.01.05" << jan5
            << 0;
        *row("en_US from the start without tab, 1/5/31")
            << "en_US" << stored << QStringList{"key:Home", "type:1/5/31"} << "01/05/31  " << jan5
            << 0;
        *row("one digit of the year corrected")
            << "en_US" << stored << QStringList{"cursor:8", "type:4"} << "12/24/2040"
            << Serial(2040, 12, 24) << 0;
        *row("backspace twice at the end, then 31 (nothing was erased, beeps)")
            << "en_US" << QDate()
            << QStringList{"type:12/24/2030", "key:Backspace", "key:Backspace", "type:31"}
            << "12/24/2031" << Serial(2031, 12, 24) << 0;
        *row("delete at the end does nothing, quietly")
            << "en_US" << stored << QStringList{"key:End", "key:Del"} << "12/24/2030"
            << christmasEve << 0;
        *row("ctrl+a at the end, then typed over (selected nothing, beeped)")
            << "en_US" << stored << QStringList{"key:End", "key:Ctrl+A", "type:1/5/31"}
            << "01/05/31  " << jan5 << 0;
        *row("ctrl+a, ctrl+v at the end of a blank box (did nothing)")
            << "en_US" << QDate()
            << QStringList{"key:End", "clip:12/24/2030", "key:Ctrl+A", "key:Ctrl+V"} << "12/24/2030"
            << christmasEve << 0;
        *row("a click in the blank box's empty right part, then typed (every digit beeped)")
            << "en_GB" << QDate() << QStringList{"click:right", "type:24/12/2030"} << "24/12/2030"
            << christmasEve << 0;
        *row("a click there, ctrl+a, then typed")
            << "en_GB" << QDate() << QStringList{"click:right", "key:Ctrl+A", "type:24/12/2030"}
            << "24/12/2030" << christmasEve << 0;
        *row("a click past the last digit of a field")
            << "en_GB" << QDate() << QStringList{"type:24/1", "click:5", "type:2/2030"}
            << "24/12/2030" << christmasEve << 0;
        *row("undo after typing over, redo")
            << "en_US" << stored << QStringList{"tab", "type:1", "key:Ctrl+Z"} << "12/24/2030"
            << christmasEve << 0;
        *row("redo") << "en_US" << stored
                     << QStringList{"tab", "type:1", "key:Ctrl+Z", "key:Ctrl+Shift+Z"}
                     << "1 /  /    " << 0 << 0;
        *row("shift+tab in, 1/5/31 (was typed into the old date)")
            << "en_US" << stored << QStringList{"backtab", "type:1/5/31"} << "01/05/31  " << jan5
            << 0;
        *row("shift+tab in selects it all: one digit replaces the date (was 1/24/2030)")
            << "en_US" << stored << QStringList{"backtab", "type:1"} << "1 /  /    " << 0 << 0;
        // A new edit after an undo starts a new history: redo has nothing left to bring back.
        *row("redo after a new edit brings nothing back (dropped the new edit)")
            << "en_US" << stored
            << QStringList{"tab", "type:1", "key:Ctrl+Z", "cursor:8", "type:4", "key:Ctrl+Shift+Z"}
            << "12/24/2040" << Serial(2040, 12, 24) << 0;
        // Edits that stored another date than the one meant.
        *row("tab, end, left, delete, 8 (the 8 was refused: the year 203 stored)")
            << "en_US" << stored << QStringList{"tab", "key:End", "key:Left", "key:Del", "type:8"}
            << "12/24/2038" << Serial(2038, 12, 24) << 0;
        *row("backspace over the separator, then /2031 (was 2 December 2031)")
            << "en_US" << stored
            << QStringList{"key:End",       "key:Backspace", "key:Backspace", "key:Backspace",
                           "key:Backspace", "key:Backspace", "type:/2031"}
            << "12/24/2031" << Serial(2031, 12, 24) << 0;
        *row("a typing run undone at once (was 1/5/3, 5 January 2003)")
            << "en_US" << stored << QStringList{"tab", "type:1/5/31", "key:Ctrl+Z"} << "12/24/2030"
            << christmasEve << 0;
        *row("ctrl+y redoes the run (did nothing)")
            << "en_US" << stored << QStringList{"tab", "type:1/5/31", "key:Ctrl+Z", "key:Ctrl+Y"}
            << "01/05/31  " << jan5 << 0;
        // A field left with one digit shows its zero, as people write it.
        *row("fa_IR 1408/10/4, then Tab on (was 1408/10/ 4)")
            << "fa_IR" << QDate() << QStringList{"type:1408/10/4", "leave"} << "1408/10/04"
            << Serial(2029, 12, 24) << 0; // Nowruz 1408 fell on 20 March 2029
        *row("en_US a month typed alone, then Tab on")
            << "en_US" << QDate() << QStringList{"type:1", "leave"} << "01/  /    " << 0 << 0;
        *row("cut all") << "en_US" << stored << QStringList{"tab", "key:Ctrl+X"} << "  /  /    "
                        << 0 << 0;
        *row("a digit with no place still beeps")
            << "en_US" << stored << QStringList{"key:End", "type:1"} << "12/24/2030" << christmasEve
            << 1;
        // Pasted: read as one whole date, shown fitted, or refused with the box as it was.
        const auto paste = [&](const char *name, const char *locale, const QString &text,
                               const QString &shown, int date) {
            *row(name) << locale << QDate() << QStringList{"clip:" + text, "key:Ctrl+V"} << shown
                       << date << (date == 0 ? 1 : 0);
        };
        // These rows start from a blank box. A date of 0 marks a refusal, for which the helper
        // expects one beep and the blank mask; the other rows must take the text without a beep.
        paste("blanks around (was 1/2 /2420)", "en_US", " 12/24/2030 ", "12/24/2030", christmasEve);
        paste("line breaks around", "en_US", "\n12/24/2030\r\n", "12/24/2030", christmasEve);
        paste("no-break spaces and direction marks around", "en_US",
              QString::fromUtf8("\u00a0\u200e12/24/2030\u200e\u00a0"), "12/24/2030", christmasEve);
        // Read as year, month, day although this box has the month first.
        paste("ISO 8601", "en_US", "2030-12-24", "12/24/2030", christmasEve);
        // Typed, 12/24/30 stays as two digits and two blanks in the year; pasted, the date is
        // known as a whole and written out with its full year.
        paste("a two-digit year, shown with four", "en_US", "12/24/30", "12/24/2030", christmasEve);
        paste("medium form (was 4 Feb 2030)", "en_US", "Dec 24, 2030", "12/24/2030", christmasEve);
        paste("long form with the weekday", "en_US", "Tuesday, December 24, 2030", "12/24/2030",
              christmasEve);
        paste("de_DE with a blank before (was the year 1220)", "de_DE", " 24.12.2030", "24.12.2030",
              christmasEve);
        paste("de_DE long form", "de_DE", "24. Dezember 2030", "24.12.2030", christmasEve);
        paste("de_DE medium form", "de_DE", "24. Dez. 2030", "24.12.2030", christmasEve);
        // Month names are taken in English as well as in the locale's own language.
        paste("English in de_DE", "de_DE", "December 24, 2030", "24.12.2030", christmasEve);
        paste("Persian digits", "en_US", QString::fromUtf8("۱۲/۲۴/۲۰۳۰"), "12/24/2030",
              christmasEve);
        // Pasted, the year is filled to 0800, where the same keys typed leave "800 ". Neither
        // moves it into another century.
        paste("a three-digit year is that year", "en_GB", "1/1/800", "01/01/0800",
              Serial(800, 1, 1));
        paste("garbage refused", "en_US", "hello", "  /  /    ", 0);
        // No missing part is supplied: 12/24 without a year is refused, not given the present one.
        paste("not finished refused", "en_US", "12/24", "  /  /    ", 0);
        // 30 February is neither carried into March nor cut to the month's last day.
        paste("a day that does not exist refused", "en_US", "02/30/2030", "  /  /    ", 0);
        // There is no month 24, and the fields are not swapped to make the text fit.
        paste("day first in a month-first box refused", "en_US", "24/12/2030", "  /  /    ", 0);
        // Line breaks are trimmed at the ends only; one between two dates leaves open which of
        // them is meant.
        paste("two lines refused", "en_US", "12/24/2030\n12/25/2030", "  /  /    ", 0);
        *row("a refused paste keeps what the box had")
            << "en_US" << stored << QStringList{"clip:hello", "key:Ctrl+V"} << "12/24/2030"
            << christmasEve << 1;
        *row("the context menu's paste")
            << "en_US" << QDate() << QStringList{"clip: 12/24/2030 ", "menu:&Paste"} << "12/24/2030"
            << christmasEve << 0;
        *row("the context menu's undo")
            << "en_US" << stored << QStringList{"tab", "type:1", "menu:&Undo"} << "12/24/2030"
            << christmasEve << 0;
    }

    void editingWhatIsThere()
    {
        QFETCH(QString, locale);
        QFETCH(QDate, filled);
        QFETCH(QStringList, steps);
        QFETCH(QString, shown);
        QFETCH(int, date);
        QFETCH(int, beeps);
        QLocale::setDefault(QLocale(locale));
        // A line edit on each side of the date box gives Tab and Shift+Tab somewhere to come from
        // and to go to.
        QWidget window;
        auto *layout = new QVBoxLayout(&window);
        auto *before = new QLineEdit(&window);
        auto *box = new TDateEdit(&window);
        auto *after = new QLineEdit(&window);
        layout->addWidget(before);
        layout->addWidget(box);
        layout->addWidget(after);
        // Rows that start with QDate() keep the box as it was created, blank.
        if (filled.isValid())
            box->ShowDate(filled);
        window.show();
        // focusWidget() is null while none of the application's windows is active, so the focus
        // checks below depend on this wait.
        QVERIFY(QTest::qWaitForWindowActive(&window));
        before->setFocus();
        // Read after the box has been filled, so only beeps caused by the steps count.
        const int beepsBefore = Beeps();
        for (const QString &step : steps) {
            // All that follows the first colon; "tab" has no colon and gives an empty text.
            const QString arg = step.section(QLatin1Char(':'), 1);
            if (step == "tab") {
                // The key goes to the box before, and Qt moves the focus on with Tab as the
                // reason, on which a QLineEdit selects its text. A plain setFocus() gives another
                // reason and would not test typing over a selected date.
                QTest::keyClick(before, Qt::Key_Tab);
                QCOMPARE(QApplication::focusWidget(), box);
                continue;
            }
            if (step == "leave") { // Tab on to the box after it
                QTest::keyClick(box, Qt::Key_Tab);
                QCOMPARE(QApplication::focusWidget(), after);
                continue;
            }
            if (step == "backtab") { // Shift+Tab from the box after it
                // The focus is put in the last box first, so that the Shift+Tab after it enters
                // the date box from behind, by a key as a person would.
                after->setFocus(Qt::OtherFocusReason);
                QTest::keyClick(after, Qt::Key_Backtab, Qt::ShiftModifier);
                QCOMPARE(QApplication::focusWidget(), box);
                continue;
            }
            // Rows that do not tab in get the focus without a selection, so typing overwrites at
            // the cursor instead of replacing the whole date. A box that already has the focus is
            // left alone.
            if (QApplication::focusWidget() != box)
                box->setFocus(Qt::OtherFocusReason);
            if (step.startsWith("type:")) {
                Type(box, arg);
            } else if (step.startsWith("key:")) {
                // Reads a name such as "Ctrl+Shift+Z" into a key and its modifiers. Each step
                // holds one combination, so the first entry is the whole of it.
                const QKeyCombination key = QKeySequence(arg)[0];
                QTest::keyClick(box, key.key(), key.keyboardModifiers());
            } else if (step.startsWith("cursor:")) {
                // In "12/24/2030" position 8 is just before the 3, so a 4 typed there makes the
                // year 2040.
                box->setCursorPosition(arg.toInt());
            } else if (step.startsWith("clip:")) {
                QApplication::clipboard()->setText(step.mid(5));
            } else if (step == "click:right") {
                // Left of the calendar button, right of the text.
                QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(box->width() - 26, 10));
            } else if (step.startsWith("click:")) {
                // Where a click puts the cursor at that position, past the field's last digit.
                int x = 0;
                // Walks right pixel by pixel until a click would put the cursor at the wanted
                // position, or to the box's edge if none does. After "24/1", position 5 is behind
                // the month's empty second place, and the 2 typed next must still complete the 12.
                while (x < box->width() && box->cursorPositionAt(QPoint(x, 10)) < arg.toInt())
                    ++x;
                QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(x + 1, 10));
            } else if (step.startsWith("menu:")) {
                // Queued before the menu is asked for. The comparisons can follow as soon as
                // sendEvent returns, so the menu has to be worked while it is open, from the event
                // loop that runs meanwhile; a call placed after sendEvent would come too late.
                QTimer::singleShot(0, [arg] {
                    auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
                    // Leaves only the lambda when it fails, but the failure is recorded and the
                    // row counts as failed.
                    QVERIFY(menu);
                    // An action's text can carry its shortcut after a tab character, so just the
                    // part before it is compared. The "&" that marks the access key belongs to
                    // that part, which is why the rows write "&Paste".
                    for (QAction *action : menu->actions())
                        if (action->text().section(QLatin1Char('\t'), 0, 0) == arg)
                            action->trigger();
                    // trigger() does not close a menu as a click on it would, so it is closed
                    // here, whether or not an action matched.
                    menu->close();
                });
                QContextMenuEvent menuEvent(QContextMenuEvent::Mouse, QPoint(5, 5),
                                            box->mapToGlobal(QPoint(5, 5)));
                QApplication::sendEvent(box, &menuEvent);
            } else {
                // A misspelt step must not be skipped in silence, or its row could pass without
                // having done what it says.
                QFAIL(qPrintable("unknown step " + step));
            }
        }
        QCOMPARE(box->displayText(), shown);
        QCOMPARE(box->Date(), date);
        QCOMPARE(Beeps() - beepsBefore, beeps);
    }

    // Iran and Afghanistan write dates in the Persian calendar, Thailand in the Buddhist era: the
    // box takes and shows that calendar's days (they were read as Gregorian years 1409 and 2573).
    void theLocalesCalendar_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("action"); // "type:" or "paste:" text
        QTest::addColumn<QString>("shown");
        QTest::addColumn<int>("date");
        const int christmasEve = Serial(2030, 12, 24);
        QTest::newRow("fa_IR 3 Dey 1409 in Persian digits (was the year 1409)")
            << "fa_IR" << QString::fromUtf8("type:۱۴۰۹/۱۰/۰۳") << "1409/10/03" << christmasEve;
        // 09 is read as 1409, not as 2009 or the year 9. Closed by a separator, it stands at the
        // right of the year's four places.
        QTest::newRow("fa_IR a two-digit year in its own century")
            << "fa_IR" << QString::fromUtf8("type:۰۹/۱۰/۳") << "  09/10/3 " << christmasEve;
        // 1403 is a leap year of the Persian calendar, so it ends on 30 Esfand, 20 March 2025. The
        // fa_AF row below takes the day after it, the first of 1404, as 21 March.
        QTest::newRow("fa_IR 30 Esfand of a leap year") << "fa_IR"
                                                        << "type:1403/12/30"
                                                        << "1403/12/30" << Serial(2025, 3, 20);
        // The typed text stays in the box, where it can be corrected, and only the date becomes 0;
        // the day is not cut to the 29th.
        QTest::newRow("fa_IR 30 Esfand of a common year does not exist") << "fa_IR"
                                                                         << "type:1404/12/30"
                                                                         << "1404/12/30" << 0;
        QTest::newRow("fa_AF") << "fa_AF"
                               << "type:1404/1/1"
                               << "1404/01/1 " << Serial(2025, 3, 21);
        // A pasted day of one digit gets a blank before it here, while a typed field gets a zero
        // when a separator closes it.
        QTest::newRow("fa_IR pasted in Persian digits")
            << "fa_IR" << QString::fromUtf8("paste:۱۴۰۹/۱۰/۰۳") << "1409/10/ 3" << christmasEve;
        QTest::newRow("fa_IR pasted in the long form")
            << "fa_IR" << QString::fromUtf8("paste:۳ دی ۱۴۰۹") << "1409/10/ 3" << christmasEve;
        QTest::newRow("th_TH 24/12/2573 (was the year 2573)") << "th_TH"
                                                              << "type:24/12/2573"
                                                              << "24/12/2573" << christmasEve;
        QTest::newRow("th_TH a two-digit year in the era's century")
            << "th_TH"
            << "type:24/12/73"
            << "24/12/73  " << christmasEve;
        QTest::newRow("th_TH 29 February of a common year does not exist") << "th_TH"
                                                                           << "type:29/2/2568"
                                                                           << "29/02/2568" << 0;
        QTest::newRow("th_TH pasted in the long form")
            << "th_TH" << QString::fromUtf8("paste:24 ธันวาคม 2573") << "24/12/2573" << christmasEve;
        // The ISO form is Gregorian here too and is then shown in the box's era: 2030 + 543 =
        // 2573. Taken as a year of the era, 2030 would be 1487.
        QTest::newRow("th_TH pasted ISO 8601 is Gregorian (was 24 December 1487)")
            << "th_TH" << QString::fromUtf8("paste:2030-12-24") << "24/12/2573" << christmasEve;
        QTest::newRow("fa_IR pasted ISO 8601 is Gregorian (was 14 March 2652)")
            << "fa_IR" << QString::fromUtf8("paste:2030-12-24") << "1409/10/ 3" << christmasEve;
        QTest::newRow("fa_IR pasted ISO 8601 in Persian digits")
            << "fa_IR" << QString::fromUtf8("paste:۲۰۳۰-۱۲-۲۴") << "1409/10/ 3" << christmasEve;
        // 2567 is 2024, a leap year. The day must be checked against the Gregorian year, since
        // 2567 does not divide by 4 and would seem to have no 29 February.
        QTest::newRow("th_TH long form of a leap day of the era (was refused)")
            << "th_TH" << QString::fromUtf8("paste:29 กุมภาพันธ์ 2567") << "29/ 2/2567"
            << Serial(2024, 2, 29);
        // The reverse case: 2568 divides by 4 but is 2025, without that day. "refuse:" expects
        // PasteText to turn the text down, and the empty third column is replaced in the test by
        // what the box showed before.
        QTest::newRow("th_TH long form of a leap day the era's year lacks (was 28 February)")
            << "th_TH" << QString::fromUtf8("refuse:29 กุมภาพันธ์ 2568") << "" << 0;
        QTest::newRow("ar_SA stays Gregorian") << "ar_SA"
                                               << "type:24/12/2030"
                                               << "24/12/2030" << christmasEve;
    }

    void theLocalesCalendar()
    {
        QFETCH(QString, locale);
        QFETCH(QString, action);
        QFETCH(QString, shown);
        QFETCH(int, date);
        QLocale::setDefault(QLocale(locale));
        TDateEdit box;
        box.show();
        box.setFocus();
        box.setCursorPosition(0);
        // Taken before the action, since a refused paste must leave exactly this text.
        const QString before = box.displayText();
        if (action.startsWith("type:")) {
            Type(&box, action.mid(5));
        } else if (action.startsWith("refuse:")) {
            QVERIFY(!box.PasteText(action.mid(7)));
            shown = before;
        } else {
            // Called directly, without clipboard or keys, so this checks the reading of the text
            // alone; the result says whether it was taken.
            QVERIFY(box.PasteText(action.mid(6)));
        }
        QCOMPARE(box.displayText(), shown);
        QCOMPARE(box.Date(), date);
    }

    // A screen reader reads each day of the drop-down by its full date, the days of the months
    // before and after included (it read "30", "2").
    void theDropDownsDaysAreReadByTheirFullDates_data()
    {
        // Row and column are places in the calendar's table model, where row 0 holds the weekday
        // names and the weeks start below it. With Sunday in column 0, 1 January 2030, a Tuesday,
        // is at row 1, column 2. The 31st is 30 days on, four rows and two columns, at row 5,
        // column 4.
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("name");
        // For a heading DayName gives an empty text, as there is no date to read out.
        QTest::newRow("the weekday names keep theirs") << 0 << 0 << "";
        QTest::newRow("a day of the month before") << 1 << 0 << "Sunday, December 30, 2029";
        QTest::newRow("the first") << 1 << 2 << "Tuesday, January 1, 2030";
        QTest::newRow("the last") << 5 << 4 << "Thursday, January 31, 2030";
        QTest::newRow("a day of the month after") << 6 << 0 << "Sunday, February 3, 2030";
    }

    void theDropDownsDaysAreReadByTheirFullDates()
    {
        QFETCH(int, row);
        QFETCH(int, column);
        QFETCH(QString, name);
        // A default-built QLocale copies the present default, kept here so it can be put back.
        const QLocale before;
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        TPopupCalendar popup(nullptr, CalendarKind::Gregorian);
        popup.SetDate(QDate(2030, 1, 1));
        // QCalendarWidget shows its days in a table view of its own, which its public interface
        // does not give out, so it is looked up among the children.
        const QAbstractItemModel *model = popup.Calendar()->findChild<QTableView *>()->model();
        const QString said = popup.DayName(model->index(row, column));
        // Put back before the comparison, because QCOMPARE returns from the function when it
        // fails.
        QLocale::setDefault(before);
        QCOMPARE(said, name);
    }

    // The drop-down in the locale's calendar: its months, the first day of its week, its weekend
    // in red, and the title in its words; a day chosen there is that day.
    void theDropDownInTheLocalesCalendar_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("title");
        // Qt numbers the weekdays from Monday, 1, to Sunday, 7; the weekend column uses the same
        // numbers.
        QTest::addColumn<int>("firstDay");
        QTest::addColumn<QList<int>>("weekend");
        QTest::newRow("fa_IR: Dey 1409, Saturday first, Friday off")
            << "fa_IR" << QString::fromUtf8("دی, ۱۴۰۹") << int(Qt::Saturday)
            << QList<int>{Qt::Friday};
        QTest::newRow("th_TH: December 2573")
            << "th_TH" << QString::fromUtf8("ธันวาคม, 2573") << int(Qt::Sunday)
            << QList<int>{Qt::Saturday, Qt::Sunday};
        QTest::newRow("he_IL: Friday and Saturday off")
            << "he_IL" << QString::fromUtf8("דצמבר, 2030") << int(Qt::Sunday)
            << QList<int>{Qt::Friday, Qt::Saturday};
        QTest::newRow("de_DE") << "de_DE"
                               << "Dezember, 2030" << int(Qt::Monday)
                               << QList<int>{Qt::Saturday, Qt::Sunday};
    }

    void theDropDownInTheLocalesCalendar()
    {
        QFETCH(QString, locale);
        QFETCH(QString, title);
        QFETCH(int, firstDay);
        QFETCH(QList<int>, weekend);
        QLocale::setDefault(QLocale(locale));
        TDateEdit box;
        box.show();
        // A QDate names a day and belongs to no calendar, so each locale is given the same day and
        // shows it in its own year and month.
        box.ShowDate(QDate(2030, 12, 24));
        box.DropDown();
        TPopupCalendar *popup = box.Popup();
        QCOMPARE(popup->Title(), title);
        QCalendarWidget *calendar = popup->Calendar();
        QCOMPARE(int(calendar->firstDayOfWeek()), firstDay);
        // All seven days are checked, so a working day painted red fails as well as a day off that
        // is not.
        for (int day = Qt::Monday; day <= Qt::Sunday; ++day) {
            // A red of the design's hue, darkened to read on white.
            const QColor colour =
                calendar->weekdayTextFormat(Qt::DayOfWeek(day)).foreground().color();
            // Hue runs in a circle, so red lies on both sides of 0. Black and grey have no hue and
            // give -1, which would pass the first half; their saturation of 0 rules them out.
            const bool red =
                (colour.hslHue() <= 10 || colour.hslHue() >= 350) && colour.hslSaturation() >= 128;
            QVERIFY2(red == weekend.contains(day), qPrintable(QString::number(day)));
        }
        QCOMPARE(calendar->selectedDate(), QDate(2030, 12, 24));
        // The next month, chosen with Enter: its day of the same number.
        popup->findChild<QToolButton *>(QStringLiteral("Next month"))->click();
        // Enter goes to the view inside the calendar, which holds the days, and accepts the
        // selected one.
        QTest::keyClick(calendar->findChild<QAbstractItemView *>(), Qt::Key_Return);
        const QCalendar own = QtCalendar(LocaleCalendar());
        // The step is one month of the locale's own calendar: from 24 December 2030 it leads to 24
        // January 2031 in de_DE but to 23 January in fa_IR, as the month Dey has 30 days.
        const QDate next = QDate(2030, 12, 24).addMonths(1, own);
        QCOMPARE(box.Date(), Serial(next.year(), next.month(), next.day()));
    }

    // Cut and copy give the selected text to the clipboard, as in any box.
    void cutAndCopyFillTheClipboard()
    {
        QLocale::setDefault(QLocale(QStringLiteral("en_GB")));
        TDateEdit box;
        box.ShowDate(QDate(2030, 12, 24));
        box.show();
        box.setFocus();
        // Emptied first, so text left by an earlier test cannot pass for the copy.
        QApplication::clipboard()->clear();
        box.selectAll();
        QTest::keyClick(&box, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("24/12/2030"));
        // Two characters from position 3 of "24/12/2030" are the month. Cutting them blanks their
        // places, while the separators and the year stay where they are.
        box.setSelection(3, 2);
        QTest::keyClick(&box, Qt::Key_X, Qt::ControlModifier);
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("12"));
        QCOMPARE(box.displayText(), QStringLiteral("24/  /2030"));
    }

    // One table for the spin box: its keys, what it takes when typed or pasted, how it reads and
    // when it limits. Each row starts from the text given, in a box for 0 to 23.
    void spinBox_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("action"); // a key, "type:" text, "paste:" text or "leave"
        QTest::addColumn<QString>("after");
        QTest::addColumn<qlonglong>("value");
        const qlonglong largest = std::numeric_limits<qint64>::max();
        QTest::newRow("up at the top stays") << "23"
                                             << "Up"
                                             << "23" << 23LL;
        QTest::newRow("down at the bottom stays") << "0"
                                                  << "Down"
                                                  << "0" << 0LL;
        // An empty box counts as 0, so one step up gives 1.
        QTest::newRow("up from empty") << ""
                                       << "Up"
                                       << "1" << 1LL;
        // The page keys step by 10. In the next row 5 - 10 would be -5 and is limited to 0.
        QTest::newRow("page up") << "5"
                                 << "PgUp"
                                 << "15" << 15LL;
        QTest::newRow("page down to the bottom") << "5"
                                                 << "PgDown"
                                                 << "0" << 0LL;
        // Pasted numbers beyond 64 bits read as the largest of their sign; a step must not
        // overflow.
        QTest::newRow("largest, up (overflowed)") << "9223372036854775807"
                                                  << "Up"
                                                  << "23" << 23LL;
        QTest::newRow("beyond 64 bits, page up (overflowed)") << "99999999999999999999999"
                                                              << "PgUp"
                                                              << "23" << 23LL;
        QTest::newRow("smallest, down (overflowed)") << "-9223372036854775808"
                                                     << "Down"
                                                     << "0" << 0LL;
        QTest::newRow("below 64 bits, page down (overflowed)") << "-99999999999999999999999"
                                                               << "PgDown"
                                                               << "0" << 0LL;
        // One step up from so low is still far below the minimum, so the result is 0 and not 1.
        QTest::newRow("below 64 bits, up") << "-99999999999999999999999"
                                           << "Up"
                                           << "0" << 0LL;
        // Each refused key is dropped by itself, so the digits on either side of "b." join to 12.
        QTest::newRow("letters refused, digits taken") << ""
                                                       << "type:a1b.2"
                                                       << "12" << 12LL;
        // A typed number past a bound is refused as it is typed: the box showed 25 and the
        // target became 23:00.
        QTest::newRow("typed 25 refused at the 5 (was shown, 23 stored)") << ""
                                                                          << "type:25"
                                                                          << "2" << 2LL;
        QTest::newRow("typed 23, the top, taken") << ""
                                                  << "type:23"
                                                  << "23" << 23LL;
        QTest::newRow("a digit after 12 refused (was 125)") << "12"
                                                            << "type:5"
                                                            << "12" << 12LL;
        // A minus is let through as the start of a number although the minimum is 0; the 3 would
        // make -3 and is refused. What remains reads as 0.
        QTest::newRow("typed -3 refused at the 3") << ""
                                                   << "type:-3"
                                                   << "-" << 0LL;
        // A zero after the 3 would make 30, over 23: the limit goes by the digit's value, whatever
        // its script.
        QTest::newRow("a Persian digit past the top refused")
            << "3" << QString::fromUtf8("type:۰") << "3" << 3LL;
        QTest::newRow("a lone minus reads as 0") << ""
                                                 << "type:-"
                                                 << "-" << 0LL;
        // Typed digits of other scripts are turned into 0 to 9 as they arrive. Pasted ones stay in
        // the box as they are, as rows below show, and are converted only when the value is read.
        QTest::newRow("Persian digits") << "" << QString::fromUtf8("type:۱۲") << "12" << 12LL;
        QTest::newRow("Arabic-Indic digits") << "" << QString::fromUtf8("type:١٢") << "12" << 12LL;
        QTest::newRow("Devanagari digits") << "" << QString::fromUtf8("type:१२") << "12" << 12LL;
        // A character beyond the first 65536 is one key's text of two halves.
        QTest::newRow("Chakma digits (were shown as typed and read as 0)")
            << "" << QString::fromUtf8("type:𑄷𑄸") << "12" << 12LL;
        QTest::newRow("an emoji is refused (was shown, and the box read as 0)")
            << "1" << QString::fromUtf8("type:😀") << "1" << 1LL;
        QTest::newRow("pasted Chakma digits read")
            << "" << QString::fromUtf8("paste:𑄸𑄹") << QString::fromUtf8("𑄸𑄹") << 23LL;
        // Since a paste is not filtered, the reading has to cope: a text that is not a number as a
        // whole gives 0, not the 1 it begins with.
        QTest::newRow("pasted text passes unfiltered") << ""
                                                       << "paste:1x2"
                                                       << "1x2" << 0LL;
        // 2^63 is one beyond the largest: it must not wrap to the smallest, nor its negation to
        // the negation of the smallest (undefined behaviour).
        QTest::newRow("pasted 2^63 reads as the largest (was the smallest)")
            << ""
            << "paste:9223372036854775808"
            << "9223372036854775808" << largest;
        // Both signs stop at 9223372036854775807, so a value read from the box can be negated
        // without overflow.
        QTest::newRow("pasted -2^63 reads as minus the largest (was undefined)")
            << ""
            << "paste:-9223372036854775808"
            << "-9223372036854775808" << -largest;
        QTest::newRow("pasted digits of another script read")
            << "" << QString::fromUtf8("paste:۲۳") << QString::fromUtf8("۲۳") << 23LL;
        // Reading does not limit: 99 is returned as it stands, and only leaving the box, two rows
        // on, makes it 23.
        QTest::newRow("read unlimited") << "99"
                                        << "none"
                                        << "99" << 99LL;
        QTest::newRow("huge reads as the largest") << "99999999999999999999999"
                                                   << "none"
                                                   << "99999999999999999999999" << largest;
        QTest::newRow("leaving limits above") << "99"
                                              << "leave"
                                              << "23" << 23LL;
        QTest::newRow("leaving limits below") << "-3"
                                              << "leave"
                                              << "0" << 0LL;
        // A text that is no number has nothing to limit and is kept, not replaced by the 0 it
        // reads as.
        QTest::newRow("leaving keeps what is no number") << "abc"
                                                         << "leave"
                                                         << "abc" << 0LL;
        QTest::newRow("Enter and Esc do nothing") << "7"
                                                  << "Enter"
                                                  << "7" << 7LL;
    }

    void spinBox()
    {
        QFETCH(QString, text);
        QFETCH(QString, action);
        QFETCH(QString, after);
        QFETCH(qlonglong, value);
        QWidget dialog;
        auto *layout = new QVBoxLayout(&dialog);
        auto *box = new TRxSpinEdit(&dialog);
        // Gives Tab a place to go, so that leaving the box really moves the focus.
        auto *next = new QLineEdit(&dialog);
        layout->addWidget(box);
        layout->addWidget(next);
        box->SetMinValue(0);
        box->SetMaxValue(23);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        box->setFocus();
        // Sets the text past the filter for typed keys, so a row can start from 99, -3 or "abc".
        box->SetText(text);
        if (action.startsWith("type:")) {
            Type(box, action.mid(5));
        } else if (action.startsWith("paste:")) {
            QApplication::clipboard()->setText(action.mid(6));
            QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
        } else if (action == "leave") {
            QTest::keyClick(box, Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), next);
        } else if (action == "Enter") {
            QTest::keyClick(box, Qt::Key_Return);
            QTest::keyClick(box, Qt::Key_Escape);
        } else if (action != "none") {
            // "none" is kept out of this branch because it names no key; "PgUp" and "PgDown" are
            // names that QKeySequence knows.
            QTest::keyClick(box, QKeySequence(action)[0].key());
        }
        QCOMPARE(box->Text(), after);
        QCOMPARE(qlonglong(box->Value()), value);
    }

    // The calendar button's picture is drawn for the screen it is on: at 1.5 and 2 device pixels
    // per pixel it has as many pixels, and is no blown-up copy of the small one.
    void calendarPictureIsSharpAtEveryScale_data()
    {
        QTest::addColumn<qreal>("scale");
        QTest::addColumn<int>("mode");
        QTest::newRow("1.5, enabled") << 1.5 << int(QIcon::Normal);
        QTest::newRow("2 (was a blown-up bitmap), enabled") << 2.0 << int(QIcon::Normal);
        QTest::newRow("2, disabled") << 2.0 << int(QIcon::Disabled);
        QTest::newRow("3, enabled") << 3.0 << int(QIcon::Normal);
    }

    void calendarPictureIsSharpAtEveryScale()
    {
        QFETCH(qreal, scale);
        QFETCH(int, mode);
        const QIcon icon = CalendarIcon();
        // Gives whole pixels at each scale in the table: 24 by 21, 32 by 28 and 48 by 42.
        const QSize size(16, 14);
        // Drawn at one device pixel per pixel, whatever the screen's own ratio, to be the source
        // of the blown-up copy.
        const QImage small = icon.pixmap(size, 1.0, QIcon::Mode(mode))
                                 .toImage()
                                 .convertToFormat(QImage::Format_ARGB32);
        const QPixmap big = icon.pixmap(size, scale, QIcon::Mode(mode));
        QCOMPARE(big.size(), (size * scale));
        // More pixels must not mean a larger picture: on screen it still takes 16 by 14.
        QCOMPARE(big.deviceIndependentSize().toSize(), size);
        // A copy of the small picture blown up would match it, scaled back: the big one has
        // detail of its own.
        const QImage image = big.toImage().convertToFormat(QImage::Format_ARGB32);
        // FastTransformation repeats pixels without blending, so at scale 2 each becomes a block
        // of two by two, just as a stretched bitmap would look.
        const QImage blownUp =
            small.scaled(big.size(), Qt::IgnoreAspectRatio, Qt::FastTransformation);
        int differing = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                differing += image.pixel(x, y) != blownUp.pixel(x, y);
        // More pixels than one row holds must differ, over 32 of 896 at scale 2, so a few stray
        // ones do not count as detail.
        QVERIFY2(differing > image.width(), qPrintable(QString::number(differing)));
        // The disabled picture is grey: no red or navy in it.
        if (mode == QIcon::Disabled) {
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x) {
                    const QColor c = image.pixelColor(x, y);
                    // In a grey, red and blue are nearly equal; in red or navy they are far apart.
                    // A fully transparent pixel shows no colour, so its components are not judged.
                    QVERIFY(c.alpha() == 0 || std::abs(c.red() - c.blue()) < 40);
                }
        }
    }
};

// Makes a main function that creates the QApplication the widgets need and runs the class's slots.
// The .moc file is included because a Q_OBJECT class declared in a .cpp needs its meta-object code
// in the same unit.
QTEST_MAIN(ControlsTest)
#include "ControlsTest.moc"
