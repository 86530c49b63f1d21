#include "platform/DateEdit.h"

#include "platform/Accessible.h"
#include "platform/Application.h"
#include "platform/CalendarIcon.h"
#include "platform/Clock.h"
#include "platform/Contrast.h"
#include "platform/Controls.h"
#include "platform/Locale.h"

#include <QAccessible>
#include <QApplication>
#include <QCalendarWidget>
#include <QClipboard>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QMimeData>
#include <QRegularExpression>
#include <QScreen>
#include <QTableView>
#include <QTextCharFormat>
#include <QToolButton>
#include <QToolTip>
#include <QVBoxLayout>

#include <cstdlib>
#include <ctime>
#include <langinfo.h>
#include <optional>
#include <string>
#include <utility>

namespace {

constexpr int ButtonWidth = 20;

// Today in a calendar, by the program's clock.
CivilDate Today(CalendarKind calendar)
{
    CivilDate today{};
    DatePart(Now(), today);
    return DateOfSerial(calendar, DateToSerial(today));
}

// The text with its year of the Buddhist era (its one number of three or more digits) turned
// into the Gregorian year, so that the day is checked in the year it lies in: 29 February 2567 BE
// is a day of 2024. Empty when there is no such number or it names no Gregorian year.
QString WithGregorianYear(const QString &text, const QLocale &locale)
{
    qsizetype at = -1, length = 0;
    for (qsizetype i = 0; i < text.size();) {
        qsizetype end = i;
        while (end < text.size() && text.at(end).isDigit())
            ++end;
        if (end - i >= 3) {
            if (at >= 0)
                return {};
            at = i;
            length = end - i;
        }
        i = end > i ? end : i + 1;
    }
    if (at < 0 || length > 5)
        return {};
    int era = 0;
    for (qsizetype i = at; i < at + length; ++i)
        era = era * 10 + text.at(i).digitValue();
    const int year = era - 543;
    if (year < 1 || year > 9999)
        return {};
    QLocale plain = locale;
    plain.setNumberOptions(QLocale::OmitGroupSeparator);
    return QString(text).replace(at, length, plain.toString(year));
}

// A date in the locale's long form, with or without the weekday, with the month's name or short
// name ("Dec 24, 2030", "24. Dezember 2030"); also in English, as web pages often are.
QDate ReadWrittenDate(const QString &written, CalendarKind calendar)
{
    static const QRegularExpression weekday(
        QStringLiteral("d{3,4}[^\\sdMy']*[\\s,\u060c]*|[\\s,\u060c]*d{3,4}"));
    const QLocale own;
    for (const QLocale &locale : {own, QLocale(QLocale::English, QLocale::UnitedStates),
                                  QLocale(QLocale::English, QLocale::UnitedKingdom)}) {
        // The locale's own words in its calendar; English ones are Gregorian.
        const CalendarKind kind = locale == own ? calendar : CalendarKind::Gregorian;
        const QString text =
            kind == CalendarKind::Buddhist ? WithGregorianYear(written, locale) : written;
        if (text.isEmpty())
            continue;
        const QString longForm = locale.dateFormat(QLocale::LongFormat);
        QString bare = longForm;
        bare.remove(weekday);
        for (const QString &form : {longForm, bare}) {
            for (const QString &months :
                 {form, QString(form).replace(QLatin1String("MMMM"), QLatin1String("MMM"))}) {
                const QDate date = locale.toDate(text, months, QtCalendar(kind));
                if (date.isValid() && date.year() >= 1 && date.year() <= 9999)
                    return date;
            }
        }
        // The short form as Qt writes it, with the locale's own words and separators around the
        // numbers ("24.12.30 г.", "24/12 2030"); a two-digit year by the box's rule.
        const QString shortForm = locale.dateFormat(QLocale::ShortFormat);
        if (locale != own || !shortForm.contains(u'y'))
            continue;
        const QCalendar qtCalendar = QtCalendar(kind);
        const QDate date = locale.toDate(text, shortForm, qtCalendar);
        if (!date.isValid())
            continue;
        QCalendar::YearMonthDay parts = qtCalendar.partsFromDate(date);
        if (!shortForm.contains(QLatin1String("yyy")))
            parts.year = ExpandTwoDigitYear(parts.year % 100, Today(kind).year);
        const QDate day = qtCalendar.dateFromParts(parts);
        if (day.isValid() && day.year() >= 1 && day.year() <= 9999)
            return day;
    }
    return {};
}

DateBoxFormat InCalendar(DateBoxFormat format, CalendarKind calendar)
{
    format.calendar = calendar;
    return format;
}

// The calendars a date written in the box's calendar may also be in: a desktop's own "date"
// writes Gregorian years in every locale (glibc knows no Persian calendar, and writes the
// Buddhist era only in its short form).
QList<CalendarKind> CalendarsOfText(CalendarKind calendar)
{
    if (calendar == CalendarKind::Gregorian)
        return {calendar};
    return {calendar, CalendarKind::Gregorian};
}

// Of the days a text may stand for, the one nearest to today: "30/12/24" pasted in Persian is
// 2030 (glibc's), not 1430; "24 ธันวาคม 2030" is the year 2030, not 2030 of the Buddhist era. A
// reading in the box's own calendar always counts; a Gregorian one only within two centuries of
// today, so that a day the box's year lacks (29 February 2568 of the era) is refused, not taken
// as a day of 2568.
struct Reading
{
    QDate day;
    bool own;
};

QDate Nearest(const QList<Reading> &readings)
{
    const QDate today = DayOfSerial(DateToSerial(Today(CalendarKind::Gregorian)));
    QDate nearest;
    for (const Reading &reading : readings) {
        const QDate &day = reading.day;
        if (!day.isValid() || day.year() < 1 || day.year() > 9999 ||
            (!reading.own && std::abs(day.year() - today.year()) > 200))
            continue;
        if (!nearest.isValid() || std::abs(day.toJulianDay() - today.toJulianDay()) <
                                      std::abs(nearest.toJulianDay() - today.toJulianDay()))
            nearest = day;
    }
    return nearest;
}

// A day written as its year, month and day, read in each of the calendars it may be in; a year of
// one or two digits by the box's two-digit rule.
QList<Reading> ReadingsOf(const QList<CalendarKind> &kinds, CalendarKind own, int year,
                          int yearDigits, int month, int day)
{
    QList<Reading> days;
    for (const CalendarKind kind : kinds) {
        const int full = yearDigits <= 2 ? ExpandTwoDigitYear(year, Today(kind).year) : year;
        const CivilDate date{full, month, day};
        if (IsValidDateIn(kind, date))
            days.append({DayOfSerial(SerialOf(kind, date)), kind == own});
    }
    return days;
}

// A piece of a written date: a number (of any script's digits) or a word.
struct Piece
{
    bool number = false;
    int value = 0, digits = 0;
    QString word;
    char part = 0; // 'y', 'm' or 'd' where a word after the number says so (年, 월...)
};

QList<Piece> Pieces(const QString &text)
{
    // By code point: Adlam's and Chakma's letters and digits lie beyond the first 65536.
    const QList<uint> ucs4 = text.toUcs4();
    const std::u32string c(ucs4.cbegin(), ucs4.cend());
    const std::size_t n = c.size();
    const auto wordy = [](char32_t ch) { return QChar::isLetter(ch) || QChar::isMark(ch); };
    QList<Piece> pieces;
    for (std::size_t i = 0; i < n;) {
        Piece piece;
        if (QChar::isDigit(c[i])) {
            piece.number = true;
            while (i < n && QChar::isDigit(c[i]) && piece.digits < 6) {
                piece.value = piece.value * 10 + QChar::digitValue(c[i]);
                ++piece.digits;
                ++i;
            }
        } else if (wordy(c[i])) {
            // "ธ.ค." and "Dez." keep their inner dots; a last one is dropped.
            while (i < n &&
                   (wordy(c[i]) || (c[i] == u'.' && i + 1 < n && QChar::isLetter(c[i + 1]))))
                piece.word += QString::fromUcs4(&c[i++], 1);
        } else {
            ++i;
            continue;
        }
        static const QString years = QStringLiteral("年년"), months = QStringLiteral("月월"),
                             days = QStringLiteral("日일");
        if (!piece.number && piece.word.size() == 1 && !pieces.isEmpty() && pieces.last().number &&
            !pieces.last().part) {
            const QChar marker = piece.word.at(0);
            pieces.last().part = years.contains(marker)    ? 'y'
                                 : months.contains(marker) ? 'm'
                                 : days.contains(marker)   ? 'd'
                                                           : 0;
            if (pieces.last().part)
                continue;
        }
        pieces.append(piece);
    }
    return pieces;
}

QString Folded(QString name)
{
    while (name.endsWith(u'.'))
        name.chop(1);
    return name.toCaseFolded();
}

// How the C library (the desktop's "date", every strftime) writes dates in the locale the
// program started under: its short date's format and each month's names.
struct DesktopDateWords
{
    QString shortFormat; // "%d.%m.%Y"
    QStringList months[12];
};

DesktopDateWords DesktopDates()
{
    DesktopDateWords words;
    const auto text = [](nl_item item) { return QString::fromLocal8Bit(nl_langinfo(item)); };
    words.shortFormat = text(D_FMT);
    for (int m = 0; m < 12; ++m)
        for (const nl_item item : {nl_item(MON_1 + m), nl_item(ABMON_1 + m), nl_item(ALTMON_1 + m),
                                   nl_item(_NL_ABALTMON_1 + m)})
            if (const QString name = text(item).trimmed(); !name.isEmpty())
                words.months[m] << name;
    return words;
}

// A text in the exact shape of the C library's short date ("%d/%m-%Y", "%Y.%d.%m", Tibetan words
// around the numbers), digits already 0 to 9; none where its format names the month.
struct DesktopNumbers
{
    int year, month, day, yearDigits;
    int eraOffset; // what an era's year adds to the Gregorian one (543 for the Buddhist era)
};

// What the desktop's era adds to a Gregorian year ("%Ey" of 2000 is 2543 in lo_LA and th_TH).
int EraOffset()
{
    std::tm day{};
    day.tm_year = 2000 - 1900;
    day.tm_mday = 1;
    char written[64] = {};
    if (std::strftime(written, sizeof written, "%Ey", &day) == 0)
        return 0;
    QString digits;
    for (const char32_t c : QString::fromLocal8Bit(written).toUcs4())
        if (QChar::isDigit(c))
            digits += QChar(u'0' + QChar::digitValue(c));
    return digits.size() >= 3 ? digits.toInt() - 2000 : 0;
}

std::optional<DesktopNumbers> ReadDesktopShortDate(const QString &text, const QString &format)
{
    QString pattern;
    QList<QChar> fields;
    int eraOffset = 0;
    for (qsizetype i = 0; i < format.size(); ++i) {
        const QChar c = format.at(i);
        if (c != u'%') {
            pattern += c.isSpace() ? QStringLiteral("\\s*") : QRegularExpression::escape(c);
            continue;
        }
        // Flags and the alternative digits' modifier change nothing here: digits are 0 to 9.
        bool era = false;
        while (i + 1 < format.size() && QStringLiteral("-_0^#OE").contains(format.at(i + 1)))
            era = era || format.at(++i) == u'E';
        if (++i >= format.size())
            return std::nullopt;
        const QChar field = format.at(i);
        if (field == u'a' || field == u'A') { // a weekday's name, passed over
            pattern += QStringLiteral("\\s*[^\\s\\d]+?");
            continue;
        }
        if (!QStringLiteral("demYy").contains(field) || (era && field != u'y'))
            return std::nullopt;
        if (era) // the era's year, written in full
            eraOffset = EraOffset();
        fields << field;
        pattern += field == u'Y' || era ? QStringLiteral("\\s*(\\d{1,4})")
                                        : QStringLiteral("\\s*(\\d{1,2})");
    }
    if (fields.size() != 3)
        return std::nullopt;
    const QRegularExpressionMatch match =
        QRegularExpression(QStringLiteral("^\\s*") + pattern + QStringLiteral("\\s*$")).match(text);
    if (!match.hasMatch())
        return std::nullopt;
    DesktopNumbers numbers{-1, -1, -1, 0, eraOffset};
    for (qsizetype k = 0; k < fields.size(); ++k) {
        const QString digits = match.captured(int(k) + 1);
        const QChar field = fields[k];
        (field == u'm'                    ? numbers.month
         : field == u'd' || field == u'e' ? numbers.day
                                          : numbers.year) = digits.toInt();
        if (field == u'Y' || field == u'y')
            numbers.yearDigits = int(digits.size());
    }
    if (numbers.year < 0 || numbers.month < 0 || numbers.day < 0)
        return std::nullopt;
    return numbers;
}

// The month a word names in a calendar, in the locale or in English: its name or short name,
// either form (the genitive "декабря" and "grudnia" as much as the nominative), or the first
// three or more letters of one month's name ("Dez", "gru"); 0 for none.
int MonthOfWord(const QString &word, const QLocale &locale, CalendarKind calendar)
{
    const QString folded = Folded(word);
    const QCalendar qt = QtCalendar(calendar);
    int prefixOf = 0, prefixes = 0;
    QList<QLocale> locales{locale};
    if (calendar == CalendarKind::Gregorian)
        locales.append(QLocale(QLocale::English, QLocale::UnitedStates));
    for (const QLocale &in : locales) {
        for (int month = 1; month <= 12; ++month) {
            const QString names[] = {
                qt.monthName(in, month, QCalendar::Unspecified, QLocale::LongFormat),
                qt.monthName(in, month, QCalendar::Unspecified, QLocale::ShortFormat),
                qt.standaloneMonthName(in, month, QCalendar::Unspecified, QLocale::LongFormat),
                qt.standaloneMonthName(in, month, QCalendar::Unspecified, QLocale::ShortFormat),
            };
            bool prefix = false;
            for (const QString &name : names) {
                const QString known = Folded(name);
                if (known.isEmpty())
                    continue;
                if (known == folded)
                    return month;
                prefix = prefix || (folded.size() >= 3 && known.startsWith(folded));
            }
            if (prefix && prefixOf != month) {
                prefixOf = month;
                ++prefixes;
            }
        }
    }
    if (prefixes == 0 && calendar == CalendarKind::Gregorian) {
        // The C library's names, where Qt's differ or Qt does not know the language.
        const DesktopDateWords desktop = DesktopDates();
        for (int month = 1; month <= 12; ++month)
            for (const QString &name : desktop.months[month - 1])
                if (Folded(name) == folded)
                    return month;
    }
    return prefixes == 1 ? prefixOf : 0;
}

// A date as a desktop writes it with the month's name or with the marks of a CJK date: glibc's
// "%e %B %Y" (24 Dezember 2030, 24 декабря 2030, 24 12月 2030), "%d %b %Y" (24 gru 2030), or
// "%x" (2030年12月24日); a weekday and words such as "de" or "г." are passed over.
QDate ReadWordsDate(const QString &text, CalendarKind calendar, int namedMonth = 0)
{
    const QLocale locale;
    const QList<Piece> pieces = Pieces(text);
    int month = namedMonth, year = -1, day = -1, yearDigits = 0;
    // A month named by the desktop's words is a Gregorian one; its other words are passed over.
    QList<CalendarKind> kinds =
        namedMonth ? QList<CalendarKind>{CalendarKind::Gregorian} : CalendarsOfText(calendar);
    QList<const Piece *> numbers;
    for (const Piece &piece : pieces) {
        if (piece.number) {
            if (piece.part == 'm') {
                if (month)
                    return {};
                month = piece.value;
            } else if (piece.part == 'y') {
                year = piece.value;
                yearDigits = piece.digits;
            } else if (piece.part == 'd') {
                day = piece.value;
            } else {
                numbers.append(&piece);
            }
            continue;
        }
        if (namedMonth)
            continue;
        QList<CalendarKind> named;
        int named_month = 0;
        for (const CalendarKind kind : CalendarsOfText(calendar)) {
            const int m = MonthOfWord(piece.word, locale, kind);
            if (m && (!named_month || m == named_month)) {
                named_month = m;
                named.append(kind);
            }
        }
        if (!named_month)
            continue; // a weekday, "de", "г."
        if (month)
            return {};
        month = named_month;
        kinds = named;
    }
    if (!month)
        return {};
    // The numbers without a mark are the day and the year: the year the one of three or more
    // digits, or where both are short, the one the locale's long date writes first or last.
    if (numbers.size() + (year >= 0) + (day >= 0) != 2)
        return {};
    if (numbers.size() == 2) {
        const bool yearFirst =
            numbers[0]->digits >= 3 ||
            (numbers[1]->digits < 3 && locale.dateFormat(QLocale::LongFormat).indexOf(u'y') <
                                           locale.dateFormat(QLocale::LongFormat).indexOf(u'd'));
        year = numbers[yearFirst ? 0 : 1]->value;
        yearDigits = numbers[yearFirst ? 0 : 1]->digits;
        day = numbers[yearFirst ? 1 : 0]->value;
    } else if (numbers.size() == 1) {
        (year < 0 ? year : day) = numbers[0]->value;
        if (yearDigits == 0)
            yearDigits = numbers[0]->digits;
    }
    return Nearest(ReadingsOf(kinds, calendar, year, yearDigits, month, day));
}

// A date with a month's name as the C library writes it, found whole in the text: of several
// words ("Арван хоёрдугаар сар") or with digits ("12-р сар", Khmer "១២"); the longest one wins.
QDate ReadDesktopWordsDate(const QString &text, CalendarKind calendar, bool severalWordsOnly)
{
    const DesktopDateWords desktop = DesktopDates();
    const auto apart = [&](qsizetype at) {
        if (at < 0 || at >= text.size())
            return true;
        const QChar c = text.at(at);
        return !c.isLetterOrNumber() && !c.isMark() && !c.isSurrogate();
    };
    int month = 0;
    qsizetype start = -1, length = 0;
    for (int m = 1; m <= 12; ++m) {
        for (QString name : desktop.months[m - 1]) {
            // Without the invisible marks the pasted text was read without (Syriac's U+070F).
            name.removeIf([](QChar c) { return c.category() == QChar::Other_Format; });
            while (name.endsWith(u'.'))
                name.chop(1);
            const bool severalWords = name.contains(u' ');
            if (name.size() <= length || (severalWordsOnly && !severalWords))
                continue;
            for (qsizetype at = text.indexOf(name, 0, Qt::CaseInsensitive); at >= 0;
                 at = text.indexOf(name, at + 1, Qt::CaseInsensitive)) {
                if (apart(at - 1) &&
                    (apart(at + name.size()) || text.at(at + name.size()) == u'.')) {
                    month = m;
                    start = at;
                    length = name.size();
                    break;
                }
            }
        }
    }
    if (!month)
        return {};
    return ReadWordsDate(QString(text).replace(start, length, QLatin1Char(' ')), calendar, month);
}

} // namespace

TPopupCalendar::TPopupCalendar(QWidget *parent, CalendarKind calendar)
    : QFrame(parent, Qt::Popup), kind_(calendar)
{
    setFont(DesktopFont());
    setFrameShape(QFrame::Box);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->setSpacing(2);
    auto *header = new QHBoxLayout;
    auto button = [this, header](const QString &text, const char *tip, int months) {
        auto *b = new QToolButton(this);
        b->setText(text);
        b->setToolTip(tr(tip));
        b->setAccessibleName(tr(tip)); // read as what it does, not as its arrow
        b->setAutoRaise(true);
        b->setAutoRepeat(true);
        b->setFocusPolicy(Qt::NoFocus);
        b->setObjectName(QLatin1String(tip));
        connect(b, &QToolButton::clicked, this, [this, months] { Turn(months); });
        header->addWidget(b);
        return b;
    };
    // Right to left, the past lies to the right and the arrows point there.
    const bool rtl = QGuiApplication::isRightToLeft();
    const QString back = rtl ? QStringLiteral("\u00bb") : QStringLiteral("\u00ab");
    const QString forth = rtl ? QStringLiteral("\u00ab") : QStringLiteral("\u00bb");
    const QString backOne = rtl ? QStringLiteral("\u203a") : QStringLiteral("\u2039");
    const QString forthOne = rtl ? QStringLiteral("\u2039") : QStringLiteral("\u203a");
    button(back, QT_TR_NOOP("Previous year"), -12);
    button(backOne, QT_TR_NOOP("Previous month"), -1);
    title_ = new QLabel(this);
    title_->setAlignment(Qt::AlignCenter);
    QFont bold = title_->font();
    bold.setBold(true);
    title_->setFont(bold);
    header->addWidget(title_, 1);
    button(forthOne, QT_TR_NOOP("Next month"), 1);
    button(forth, QT_TR_NOOP("Next year"), 12);
    layout->addLayout(header);

    calendar_ = new QCalendarWidget(this);
    calendar_->setNavigationBarVisible(false);
    calendar_->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    // The locale's calendar, first day of the week and weekend.
    const QLocale locale;
    calendar_->setLocale(locale);
    calendar_->setCalendar(QtCalendar(kind_));
    calendar_->setDateRange(QDate(1, 1, 1), QDate(9999, 12, 31));
    calendar_->setFirstDayOfWeek(locale.firstDayOfWeek());
    ColourWeekdays();
    layout->addWidget(calendar_);
    connect(calendar_, &QCalendarWidget::clicked, this, &TPopupCalendar::Chosen);
    connect(calendar_, &QCalendarWidget::activated, this, &TPopupCalendar::Chosen);
    connect(calendar_, &QCalendarWidget::currentPageChanged, this, &TPopupCalendar::UpdateTitle);
    setFocusProxy(calendar_);
    // A screen reader reads each day by its full date, not as the "2" it shows.
    if (auto *days = calendar_->findChild<QTableView *>())
        ExposeCellNames(days, [this](const QModelIndex &index) { return DayName(index); });
}

QString TPopupCalendar::DayName(const QModelIndex &index) const
{
    bool number = false;
    const int day = index.data(Qt::DisplayRole).toInt(&number);
    if (!number || index.row() == 0)
        return {}; // the row of weekday names
    // The first row may start in the month before, the last two end in the month after.
    const QCalendar calendar = QtCalendar(kind_);
    QDate month(calendar_->yearShown(), calendar_->monthShown(), 1, calendar);
    if (index.row() <= 1 && day > 7)
        month = month.addMonths(-1, calendar);
    else if (index.row() >= 4 && day < 15)
        month = month.addMonths(1, calendar);
    const QDate date(month.year(calendar), month.month(calendar), day, calendar);
    const QLocale locale;
    return DateInCalendar(locale, date, locale.dateFormat(QLocale::LongFormat), kind_);
}

void TPopupCalendar::ColourWeekdays()
{
    const QPalette scheme = palette(); // the calendar inherits it, and may not have it yet
    const QColor base = scheme.color(QPalette::Base);
    QTextCharFormat workday;
    workday.setForeground(scheme.color(QPalette::Text));
    QTextCharFormat weekend;
    weekend.setForeground(ReadableColour(Qt::red, base, Qt::red, scheme));
    const QList<Qt::DayOfWeek> working = QLocale().weekdays();
    for (int day = Qt::Monday; day <= Qt::Sunday; ++day)
        calendar_->setWeekdayTextFormat(Qt::DayOfWeek(day),
                                        working.contains(Qt::DayOfWeek(day)) ? workday : weekend);
}

void TPopupCalendar::changeEvent(QEvent *event)
{
    QFrame::changeEvent(event);
    if (event->type() == QEvent::PaletteChange || event->type() == QEvent::ApplicationPaletteChange)
        ColourWeekdays();
}

void TPopupCalendar::showEvent(QShowEvent *event)
{
    ColourWeekdays(); // under the scheme in force at each drop-down
    QFrame::showEvent(event);
}

void TPopupCalendar::SetDate(const QDate &date)
{
    const QCalendar calendar = QtCalendar(kind_);
    calendar_->setSelectedDate(date);
    calendar_->setCurrentPage(date.year(calendar), date.month(calendar));
    UpdateTitle();
}

QString TPopupCalendar::Title() const
{
    return title_->text();
}

void TPopupCalendar::UpdateTitle()
{
    const QDate first(calendar_->yearShown(), calendar_->monthShown(), 1, QtCalendar(kind_));
    // The month and the year as the language writes them ("2029年12月"); English keeps "MMMM,
    // yyyy".
    title_->setText(DateInCalendar(
        QLocale(), first,
        tr("MMMM, yyyy", "the calendar's title, the month and the year, in Qt's date format"),
        kind_));
    // Its name for a screen reader: a change of it says the month turned.
    setAccessibleName(title_->text());
}

void TPopupCalendar::Turn(int months)
{
    const QCalendar calendar = QtCalendar(kind_);
    const QDate shown(calendar_->yearShown(), calendar_->monthShown(), 1, calendar);
    const QDate turned = shown.addMonths(months, calendar);
    const QDate last = turned.addMonths(1, calendar).addDays(-1);
    if (!turned.isValid() || last.year() < 1 || turned.year() > 9999)
        return;
    const QDate selected = calendar_->selectedDate();
    const int day =
        std::min(selected.isValid() ? selected.day(calendar) : 1, turned.daysInMonth(calendar));
    calendar_->setSelectedDate(QDate(turned.year(calendar), turned.month(calendar), day, calendar));
    calendar_->setCurrentPage(turned.year(calendar), turned.month(calendar));
}

void TPopupCalendar::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape) {
        close();
        return;
    }
    QFrame::keyPressEvent(event);
}

TDateEdit::TDateEdit(QWidget *parent)
    : QLineEdit(parent), shortDateFormat_(QLocale().dateFormat(QLocale::ShortFormat).toStdString()),
      format_(InCalendar(DateBoxFormatFrom(shortDateFormat_), LocaleCalendar())),
      endsWithSeparator_(!shortDateFormat_.empty() &&
                         IsDateSeparator(format_, char32_t(shortDateFormat_.back())))
{
    QString mask;
    for (const char c : FieldWidths(format_)) {
        if (c == '9') {
            mask += QLatin1Char('0');
        } else {
            mask += QLatin1Char('\\'); // the separator is literal, whatever it is
            mask += QLatin1Char(c);
        }
    }
    setInputMask(mask + QStringLiteral("; "));
    // Digits and separators read left to right in every language.
    setLayoutDirection(Qt::LeftToRight);

    button_ = new QToolButton(this);
    button_->setIcon(CalendarIcon());
    button_->setIconSize(QSize(16, 14));
    button_->setFocusPolicy(Qt::NoFocus);
    button_->setCursor(Qt::ArrowCursor);
    button_->setObjectName(QStringLiteral("CalendarButton"));
    // Named for a screen reader, with the key that drops the calendar from the box.
    button_->setAccessibleName(tr("Calendar"));
    button_->setAccessibleDescription(
        QKeySequence(Qt::ALT | Qt::Key_Down).toString(QKeySequence::NativeText));
    setTextMargins(0, 0, ButtonWidth, 0);
    PlaceButton();
    connect(button_, &QToolButton::clicked, this, &TDateEdit::DropDown);
    connect(this, &QLineEdit::textChanged, this, [this] {
        if (!toolTip().isEmpty()) {
            setToolTip({});
            setAccessibleDescription({});
            QToolTip::hideText();
        }
    });
}

void TDateEdit::MarkInvalid(const QString &why)
{
    setToolTip(why);
    setAccessibleDescription(why);
    QToolTip::showText(mapToGlobal(QPoint(0, height())), why, this);
}

std::int32_t TDateEdit::Date() const
{
    return ReadBoxDate(format_, displayText().toStdString(), Today(format_.calendar).year);
}

bool TDateEdit::IsBlank() const
{
    const QString shown = displayText();
    return std::none_of(shown.begin(), shown.end(), [](QChar c) { return c.isDigit(); });
}

void TDateEdit::ShowDate(const QDate &date)
{
    // In the digits 0 to 9, which the box's fields take and read back, whatever digits the locale
    // itself writes dates in (Arabic, Bengali, Burmese, ...), in the box's calendar. What the
    // dialog fills in is where editing starts: nothing to undo before it.
    setText(QString::fromStdString(FittedBoxText(
        format_, shortDateFormat_, DateOfSerial(format_.calendar, SerialOfDay(date)))));
    undo_.clear();
    redo_.clear();
}

void TDateEdit::SetDate(const QDate &date)
{
    const std::string text = BoxText(format_, DateOfSerial(format_.calendar, SerialOfDay(date)));
    Put(text, text.size());
}

BoxDateKind TDateEdit::Kind() const
{
    return KindOfBoxDate(format_, displayText().toStdString(), Today(format_.calendar).year);
}

DateBoxFormat LocaleDateBoxFormat()
{
    return InCalendar(DateBoxFormatFrom(QLocale().dateFormat(QLocale::ShortFormat).toStdString()),
                      LocaleCalendar());
}

QDate ReadDateText(const QString &pasted, const DateBoxFormat &format)
{
    // Marks of writing direction and other invisible characters copied with the text go; blanks of
    // every kind are blanks, digits of every script the digits 0 to 9.
    // Read by code point: Chakma and Adlam digits lie beyond the first 65536.
    QString visible, plain, asciiDigits;
    for (const char32_t c : pasted.toUcs4()) {
        if (QChar::category(c) == QChar::Other_Format)
            continue;
        const QString character = QString::fromUcs4(&c, 1);
        visible += character;
        const bool digit = c >= 0x80 && QChar::isDigit(c);
        asciiDigits += digit ? QString(QChar(u'0' + QChar::digitValue(c))) : character;
        if (digit)
            plain += QChar(u'0' + QChar::digitValue(c));
        else if (c >= 0x80 && QChar::isSpace(c))
            plain += QLatin1Char(' ');
        else
            plain += character;
    }
    // Three numbers, in the box's calendar or where the desktop writes Gregorian years in it,
    // in Gregorian: the nearer day.
    QList<Reading> days;
    for (const CalendarKind kind : CalendarsOfText(format.calendar)) {
        const std::optional<CivilDate> date =
            ReadPastedDate(InCalendar(format, kind), plain.toStdString(), Today(kind).year);
        if (date)
            days.append({DayOfSerial(SerialOf(kind, *date)), kind == format.calendar});
    }
    // As the desktop's own short date is written, where that is not the box's shape: "03/05/31"
    // in hy_AM, whose box writes 05.03.31, "24/12-2030" in fo_FO. Where both write the same
    // separator, a day both read is read in the box's order, the one the person sees.
    const QString desktopFormat = DesktopDates().shortFormat;
    if (const std::optional<DesktopNumbers> numbers = ReadDesktopShortDate(plain, desktopFormat)) {
        bool othersSeparators = false;
        for (const QChar c : desktopFormat)
            othersSeparators =
                othersSeparators || (!c.isLetterOrNumber() && !c.isSpace() && c != u'%' &&
                                     c != QLatin1Char(format.separator));
        // A year of the desktop's era (Lao's Buddhist era, which the box writes in Gregorian
        // years) is its Gregorian year; read both ways, the nearer day is taken.
        if (numbers->eraOffset != 0 && numbers->yearDigits >= 3) {
            QList<Reading> era =
                ReadingsOf({CalendarKind::Gregorian}, format.calendar,
                           numbers->year - numbers->eraOffset, 4, numbers->month, numbers->day);
            for (Reading &reading : era)
                reading.own = false; // the era's, not the box's calendar: within 200 years
            if (const QDate day = Nearest(days + era); day.isValid())
                return day;
        } else if (days.isEmpty() || othersSeparators) {
            const QDate day =
                Nearest(ReadingsOf(CalendarsOfText(format.calendar), format.calendar, numbers->year,
                                   numbers->yearDigits, numbers->month, numbers->day));
            if (day.isValid())
                return day;
        }
    }
    if (const QDate day = Nearest(days); day.isValid())
        return day;
    // Written with the month's name: in the locale's long form (its calendar's, or Gregorian where
    // the desktop writes that), else as glibc's "date" writes it.
    // Qt reads no digits beyond the first 65536 in a long form: those are read as 0 to 9 too.
    for (const QString &text : {visible, asciiDigits}) {
        QList<Reading> written{{ReadWrittenDate(text.trimmed(), format.calendar), true}};
        if (format.calendar != CalendarKind::Gregorian)
            written.append({ReadWrittenDate(text.trimmed(), CalendarKind::Gregorian), false});
        if (const QDate day = Nearest(written); day.isValid())
            return day;
    }
    // A month's name of several words as the desktop writes it, before any one of its words is
    // taken for another month ("Арван хоёрдугаар сар" read as October).
    if (const QDate day = ReadDesktopWordsDate(visible, format.calendar, true); day.isValid())
        return day;
    if (const QDate day = ReadWordsDate(visible, format.calendar); day.isValid())
        return day;
    return ReadDesktopWordsDate(visible, format.calendar, false);
}

bool TDateEdit::PasteText(const QString &pasted)
{
    const QDate written = ReadDateText(pasted, format_);
    if (!written.isValid()) {
        Beep();
        return false;
    }
    const std::string text = FittedBoxText(format_, shortDateFormat_,
                                           DateOfSerial(format_.calendar, SerialOfDay(written)));
    Put(text, text.size());
    return true;
}

void TDateEdit::DropDown()
{
    if (!popup_) {
        popup_ = new TPopupCalendar(this, format_.calendar);
        connect(popup_, &TPopupCalendar::Chosen, this, [this](const QDate &date) {
            SetDate(date);
            popup_->close();
        });
    }
    const std::int32_t serial = Date();
    const CivilDate today = Today(CalendarKind::Gregorian);
    popup_->SetDate(serial != 0 ? DayOfSerial(serial) : QDate(today.year, today.month, today.day));
    popup_->adjustSize();

    // Under the box, or above it when there is no room below on its screen.
    const QRect screen =
        (this->screen() ? this->screen() : QGuiApplication::primaryScreen())->availableGeometry();
    QPoint place = mapToGlobal(QPoint(0, height()));
    if (place.y() + popup_->height() > screen.bottom())
        place = mapToGlobal(QPoint(0, -popup_->height()));
    place.setX(std::clamp(place.x(), screen.left(),
                          std::max(screen.left(), screen.right() - popup_->width())));
    popup_->move(place);
    popup_->show();
    popup_->setFocus();
}

void TDateEdit::Put(const std::string &text, std::size_t cursor)
{
    Put(QString::fromStdString(text), int(cursor));
}

void TDateEdit::Put(const QString &text, int cursor)
{
    if (text != displayText()) {
        if (!typingRun_)
            undo_.append({displayText(), cursorPosition()});
        redo_.clear();
        setText(text);
    }
    lastPut_ = displayText();
    setCursorPosition(cursor);
}

void TDateEdit::Undo()
{
    if (undo_.isEmpty())
        return;
    redo_.append({displayText(), cursorPosition()});
    const Snapshot back = undo_.takeLast();
    setText(back.text);
    setCursorPosition(back.cursor);
}

void TDateEdit::Redo()
{
    if (redo_.isEmpty())
        return;
    undo_.append({displayText(), cursorPosition()});
    const Snapshot again = redo_.takeLast();
    setText(again.text);
    setCursorPosition(again.cursor);
}

void TDateEdit::Paste(int clipboardMode)
{
    flowing_ = filled_ = false;
    PasteText(QGuiApplication::clipboard()->text(QClipboard::Mode(clipboardMode)));
}

void TDateEdit::Cut()
{
    if (!hasSelectedText())
        return;
    copy();
    EraseSelectionOr(true);
}

void TDateEdit::EraseSelectionOr(bool backward)
{
    flowing_ = filled_ = false;
    const bool wasOverSeparator = std::exchange(overSeparator_, false);
    std::size_t from = std::size_t(hasSelectedText() ? selectionStart() : cursorPosition());
    // Backspace right after a separator goes back over it first, erasing nothing (it erased the
    // digit before it, and "/" typed then ended that field one digit short).
    if (backward && !hasSelectedText() && from > 0 && from <= std::size_t(displayText().size()) &&
        !displayText().at(int(from) - 1).isDigit() &&
        displayText().at(int(from) - 1) != QLatin1Char(' ')) {
        if (!wasOverSeparator) {
            overSeparator_ = true;
            return;
        }
        --from;
    }
    const std::size_t to = hasSelectedText() ? from + std::size_t(selectionLength()) : from;
    const bool selected = hasSelectedText();
    const BoxEdit erased = Erase(format_, displayText().toStdString(), from, to, backward);
    Put(erased.text, erased.cursor);
    // A digit typed next goes back where this one was, the rest of its field as it is.
    refillAt_ = selected ? -1 : int(erased.cursor);
}

void TDateEdit::Type(const QString &typed)
{
    // By code point: a digit or a letter beyond the first 65536 is one character typed.
    for (const char32_t c : typed.toUcs4()) {
        // Text put in from outside (a date filled in, the box cleared) ends a run too.
        if (displayText() != lastPut_)
            typingRun_ = false;
        if (!typingRun_) {
            runTyped_.clear();
            runSeparators_ = 0;
            runWhole_ = hasSelectedText() && selectionLength() == displayText().size();
        }
        if (IsDateSeparator(format_, c) && runSeparators_ == 1 && !runWhole_ && !overSeparator_)
            TypeAsAWholeDate();
        if (IsDateSeparator(format_, c))
            ++runSeparators_;
        if (QChar::isDigit(c) || IsDateSeparator(format_, c))
            runTyped_ += QString::fromUcs4(&c, 1);
        const bool flowing = flowing_, filled = filled_;
        flowing_ = filled_ = false;
        const int at = hasSelectedText() ? selectionStart() : cursorPosition();
        const QString shown = displayText();
        // The blank after a separator, in formats that write one ("2030. 12. 24."), is passed over.
        if (c == U' ' && at > 0 && at <= shown.size() &&
            (flowing || shown.at(at - 1) == QLatin1Char(format_.separator))) {
            flowing_ = flowing;
            filled_ = filled;
            continue;
        }
        if (IsDateSeparator(format_, c) && std::exchange(overSeparator_, false)) {
            flowing_ = true; // the separator is back: the next field is typed afresh
            continue;
        }
        overSeparator_ = false;
        if (IsDateSeparator(format_, c)) {
            // Right after a field filled up, typing went on in the next one already; past the last
            // field, the separator that closes a format such as "yy. M. d." is taken as written.
            if (filled || (endsWithSeparator_ && at >= shown.size() && !hasSelectedText())) {
                flowing_ = filled;
                continue;
            }
            const std::optional<BoxTyping> ended =
                EndField(format_, shown.toStdString(), std::size_t(at), endsWithSeparator_);
            if (!ended) {
                Beep();
                continue;
            }
            Put(ended->text, ended->cursor);
            typingRun_ = true;
            flowing_ = true;
            continue;
        }
        // Digits of every script are the digits 0 to 9; anything else, or a digit with no place
        // after the cursor, is refused.
        const bool refill = std::exchange(refillAt_, -1) == at && !hasSelectedText();
        const std::optional<BoxEdit> edit =
            QChar::isDigit(c) ? TypeDigit(format_, shown.toStdString(), std::size_t(at),
                                          std::size_t(hasSelectedText() ? selectionEnd() : at),
                                          char('0' + QChar::digitValue(c)), flowing, refill)
                              : std::nullopt;
        if (!edit) {
            Beep();
            continue;
        }
        Put(edit->text, edit->cursor);
        typingRun_ = true;
        flowing_ = filled_ = edit->flowing;
    }
}

void TDateEdit::TypeAsAWholeDate()
{
    // A second separator in one run of typing is a whole date typed, wherever the run began
    // ("1/5/31" typed from the middle of the day made 12/21/531): it is typed again into an empty
    // box, as over a selected date; the run stays one step to undo.
    QString blank = displayText();
    for (QChar &c : blank)
        if (c.isDigit())
            c = QLatin1Char(' ');
    const QString typedSoFar = runTyped_;
    runWhole_ = true;
    runTyped_.clear();
    runSeparators_ = 0;
    flowing_ = filled_ = overSeparator_ = false;
    Put(blank, 0);
    Type(typedSoFar);
}

void TDateEdit::PadFieldLeft(int from)
{
    // A day or month the cursor moved out of (an arrow, Home, a click) shows its leading zero,
    // as when the box is left; the field it moved into stays as it is.
    if (hasSelectedText() || from < 0 ||
        FieldAt(format_, std::size_t(from)) == FieldAt(format_, std::size_t(cursorPosition())))
        return;
    const QString padded = QString::fromStdString(
        WithLeadingZerosIn(format_, displayText().toStdString(), std::size_t(from)));
    if (padded != displayText())
        Put(padded, cursorPosition());
}

void TDateEdit::keyPressEvent(QKeyEvent *event)
{
    const int key = event->key();
    const Qt::KeyboardModifiers modifiers = event->modifiers();
    const QString text = event->text();
    if (!IsPrintable(text) ||
        (modifiers & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))) {
        typingRun_ = false;
        if (key != Qt::Key_Backspace)
            overSeparator_ = false;
        refillAt_ = -1;
    }
    if (key == Qt::Key_Down && (modifiers & Qt::AltModifier)) {
        DropDown();
        return;
    }
    if (key == Qt::Key_Escape) {
        Put(textOnFocus_, int(textOnFocus_.size()));
        return;
    }
    if (key == Qt::Key_Return || key == Qt::Key_Enter)
        return;
    if (event->matches(QKeySequence::Paste)) {
        Paste(QClipboard::Clipboard);
        return;
    }
    if (event->matches(QKeySequence::Cut)) {
        Cut();
        return;
    }
    if (event->matches(QKeySequence::Undo)) {
        Undo();
        return;
    }
    // Both redo keys people know, whatever the desktop's key scheme (X11's has only one).
    const QKeyCombination combination = event->keyCombination();
    if (event->matches(QKeySequence::Redo) || combination == (Qt::CTRL | Qt::Key_Y) ||
        combination == (Qt::CTRL | Qt::SHIFT | Qt::Key_Z)) {
        Redo();
        return;
    }
    if ((key == Qt::Key_Backspace || key == Qt::Key_Delete) && !(modifiers & Qt::ControlModifier)) {
        EraseSelectionOr(key == Qt::Key_Backspace);
        return;
    }
    const QString typed = event->text();
    if (IsPrintable(typed) &&
        !(modifiers & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))) {
        Type(typed);
        return;
    }
    // Moving about, selecting, copying, and the line edit's other editing keys (undoable too).
    flowing_ = filled_ = false;
    const Snapshot before{displayText(), cursorPosition()};
    QLineEdit::keyPressEvent(event);
    if (displayText() != before.text) {
        undo_.append(before);
        redo_.clear();
    } else {
        PadFieldLeft(before.cursor);
    }
}

void TDateEdit::inputMethodEvent(QInputMethodEvent *event)
{
    // What an input method commits is typed, character by character (full-width digits too).
    if (!event->commitString().isEmpty()) {
        Type(event->commitString());
        event->accept();
        return;
    }
    QLineEdit::inputMethodEvent(event);
}

void TDateEdit::mousePressEvent(QMouseEvent *event)
{
    flowing_ = filled_ = typingRun_ = overSeparator_ = false;
    refillAt_ = -1;
    const int cursorBefore = cursorPosition();
    QLineEdit::mousePressEvent(event);
    // A click where nothing can be typed goes where typing can start; from where it landed, not
    // where the masked line edit moved the cursor on to.
    if (event->button() == Qt::LeftButton && !(event->modifiers() & Qt::ShiftModifier) &&
        !hasSelectedText()) {
        const int landed = cursorPositionAt(event->position().toPoint());
        setCursorPosition(
            int(ClickPlace(format_, displayText().toStdString(), std::size_t(landed))));
        PadFieldLeft(cursorBefore);
    }
}

void TDateEdit::mouseReleaseEvent(QMouseEvent *event)
{
    // The middle button pastes the primary selection, read as a whole date as any paste is.
    if (event->button() == Qt::MiddleButton && rect().contains(event->position().toPoint()) &&
        QGuiApplication::clipboard()->supportsSelection()) {
        Paste(QClipboard::Selection);
        event->accept();
        return;
    }
    QLineEdit::mouseReleaseEvent(event);
}

void TDateEdit::dropEvent(QDropEvent *event)
{
    if (event->mimeData()->hasText()) {
        PasteText(event->mimeData()->text());
        event->acceptProposedAction();
        return;
    }
    event->ignore();
}

void TDateEdit::contextMenuEvent(QContextMenuEvent *event)
{
    // The line edit's own menu, in Qt's words, with every editing action the box's own.
    QMenu menu(this);
    const auto add = [&](const char *text, QKeySequence::StandardKey keys, bool enabled,
                         auto &&slot) {
        QString caption = QCoreApplication::translate("QLineEdit", text);
        const QString shortcut = QKeySequence(keys).toString(QKeySequence::NativeText);
        if (!shortcut.isEmpty())
            caption += QLatin1Char('\t') + shortcut;
        QAction *action = menu.addAction(caption);
        action->setEnabled(enabled);
        connect(action, &QAction::triggered, this, slot);
    };
    const bool selected = hasSelectedText();
    add("&Undo", QKeySequence::Undo, !undo_.isEmpty(), [this] { Undo(); });
    add("&Redo", QKeySequence::Redo, !redo_.isEmpty(), [this] { Redo(); });
    menu.addSeparator();
    add("Cu&t", QKeySequence::Cut, selected, [this] { Cut(); });
    add("&Copy", QKeySequence::Copy, selected, [this] { copy(); });
    add("&Paste", QKeySequence::Paste, !QGuiApplication::clipboard()->text().isEmpty(),
        [this] { Paste(QClipboard::Clipboard); });
    add("Delete", QKeySequence::UnknownKey, selected, [this] { EraseSelectionOr(false); });
    menu.addSeparator();
    add("Select All", QKeySequence::SelectAll, !IsBlank(), [this] { selectAll(); });
    menu.exec(event->globalPos());
}

void TDateEdit::focusInEvent(QFocusEvent *event)
{
    flowing_ = filled_ = typingRun_ = overSeparator_ = false;
    // Coming back from the calendar is not a new visit: Esc still undoes the earlier typing.
    if (event->reason() != Qt::PopupFocusReason)
        textOnFocus_ = displayText();
    // Tabbing in selects the whole date, so that what is typed replaces it; a masked line edit
    // would only move to its first blank (and tell a screen reader of that move before the focus).
    const Qt::FocusReason reason = event->reason();
    const bool tabbed = reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason ||
                        reason == Qt::ShortcutFocusReason;
    QFocusEvent plain(QEvent::FocusIn, Qt::OtherFocusReason);
    QLineEdit::focusInEvent(tabbed ? &plain : event);
    if (tabbed) {
        if (!QAccessible::isActive()) {
            selectAll();
            return;
        }
        // Qt tells a screen reader of the focus only once this handler is done: the selection
        // comes after it, so that the box is announced by its name ("Date") before its text,
        // not as a caret move. Posted, it still comes before any key that follows.
        QMetaObject::invokeMethod(
            this,
            [this] {
                if (hasFocus())
                    selectAll();
            },
            Qt::QueuedConnection);
    }
}

void TDateEdit::focusOutEvent(QFocusEvent *event)
{
    // Left for another control (not for the calendar or another window): the day and month show
    // their leading zeros, as people write them and the calendar writes them.
    if (event->reason() != Qt::PopupFocusReason && event->reason() != Qt::ActiveWindowFocusReason) {
        typingRun_ = false;
        const QString padded =
            QString::fromStdString(WithLeadingZeros(format_, displayText().toStdString()));
        if (padded != displayText())
            Put(padded, cursorPosition());
    }
    QLineEdit::focusOutEvent(event);
}

void TDateEdit::resizeEvent(QResizeEvent *event)
{
    QLineEdit::resizeEvent(event);
    PlaceButton();
}

void TDateEdit::PlaceButton()
{
    button_->setGeometry(width() - ButtonWidth - 1, 1, ButtonWidth, height() - 2);
}
