/*
 * Collects month and weekday names, date patterns and today's date from Qt's locales and the C
 * library, for the date reader to work with. GatheredDateWords builds the whole set anew on each
 * call. The two-argument ReadDateText hands it, with the text and the box's format, to the
 * three-argument overload and turns the resulting day serial into a QDate. Text passes from Qt as
 * UTF-8.
 */
#include "platform/DateWords.h"
#include "core/Unicode.h"

#include "platform/Clock.h"
#include "platform/Locale.h"

#include <QLocale>

#include <ctime>
#include <langinfo.h>

// The warning threshold keeps the debug lines below silent by default.
Q_LOGGING_CATEGORY(lcDate, "tallimar.date", QtWarningMsg)

namespace {

std::string Utf8(const QString &text)
{
    return text.toStdString();
}

CalendarWords WordsIn(const QLocale &locale, QCalendar::System system)
{
    const QCalendar calendar(system);
    CalendarWords words;
    for (int month = 1; month <= 12; ++month) {
        const auto m = std::size_t(month - 1);
        const auto name = [&](bool standalone, QLocale::FormatType type) {
            return Utf8(
                standalone
                    ? calendar.standaloneMonthName(locale, month, QCalendar::Unspecified, type)
                    : calendar.monthName(locale, month, QCalendar::Unspecified, type));
        };
        // Many languages inflect a month beside a day number (Russian "марта", but "март" alone),
        // so both forms are kept.
        words.months[m] = name(false, QLocale::LongFormat);
        words.shortMonths[m] = name(false, QLocale::ShortFormat);
        words.standaloneMonths[m] = name(true, QLocale::LongFormat);
        words.standaloneShortMonths[m] = name(true, QLocale::ShortFormat);
    }
    // Qt counts Monday as 1 and Sunday as 7, so index 0 is Monday.
    for (int day = Qt::Monday; day <= Qt::Sunday; ++day) {
        words.weekdays[std::size_t(day - 1)] = Utf8(locale.dayName(day, QLocale::LongFormat));
        words.shortWeekdays[std::size_t(day - 1)] = Utf8(locale.dayName(day, QLocale::ShortFormat));
    }
    return words;
}

LocaleDateWords LocaleWords(const QLocale &locale, bool persian)
{
    LocaleDateWords words;
    words.longForm = Utf8(locale.dateFormat(QLocale::LongFormat));
    words.shortForm = Utf8(locale.dateFormat(QLocale::ShortFormat));
    words.gregorian = WordsIn(locale, QCalendar::System::Gregorian);
    if (persian)
        words.persian = WordsIn(locale, QCalendar::System::Jalali);
    return words;
}

// What the desktop's era adds to a Gregorian year ("%Ey" of 2000 is 2543 in lo_LA and th_TH).
int EraOffset()
{
    // The zeroed month is January; tm_year counts from 1900, so 2000 is 100.
    std::tm day{};
    day.tm_year = 2000 - 1900;
    day.tm_mday = 1;
    char written[64] = {};
    if (std::strftime(written, sizeof written, "%Ey", &day) == 0)
        return 0;
    int year = 0, digits = 0;
    for (const char32_t c : QString::fromLocal8Bit(written).toUcs4())
        if (const int digit = DigitValue(c); digit >= 0)
            year = year * 10 + digit, ++digits;
    // Two digits are no count to subtract from: "00" without an era, or "12" for a Japanese era
    // year, gives 0, while "2543" gives 543.
    return digits >= 3 ? year - 2000 : 0;
}

// A month gets up to four names; empty ones are dropped, repeats stay.
DesktopDateWords DesktopWords()
{
    DesktopDateWords words;
    // Copied at once, since a later nl_langinfo call may overwrite the returned text.
    const auto text = [](nl_item item) { return QString::fromLocal8Bit(nl_langinfo(item)); };
    words.shortFormat = Utf8(text(D_FMT));
    for (int m = 0; m < 12; ++m)
        for (const nl_item item : {nl_item(MON_1 + m), nl_item(ABMON_1 + m), nl_item(ALTMON_1 + m),
                                   nl_item(_NL_ABALTMON_1 + m)})
            if (const QString name = text(item).trimmed(); !name.isEmpty())
                words.months[std::size_t(m)].push_back(Utf8(name));
    words.eraOffset = EraOffset();
    return words;
}

} // namespace

CivilDate Today(CalendarKind calendar)
{
    CivilDate today{};
    DatePart(Now(), today);
    // The serial names the same day in either calendar, so it carries the date across.
    return DateOfSerial(calendar, DateToSerial(today));
}

DateWords GatheredDateWords()
{
    const QLocale own;
    DateWords words;
    words.today = Today(CalendarKind::Gregorian);
    words.own = LocaleWords(own, true);
    words.englishUS = LocaleWords(QLocale(QLocale::English, QLocale::UnitedStates), false);
    words.englishUK = LocaleWords(QLocale(QLocale::English, QLocale::UnitedKingdom), false);
    words.desktop = DesktopWords();
    return words;
}

DateBoxFormat LocaleDateBoxFormat()
{
    DateBoxFormat format = DateBoxFormatFrom(Utf8(QLocale().dateFormat(QLocale::ShortFormat)));
    // The pattern gives only order and separator, so the calendar is set separately.
    format.calendar = LocaleCalendar();
    return format;
}

QDate ReadDateText(const QString &text, const DateBoxFormat &format)
{
    const std::optional<DateRead> read = ReadDateText(Utf8(text), format, GatheredDateWords());
    if (!read) {
        qCDebug(lcDate) << "no date in" << text;
        return {};
    }
    qCDebug(lcDate) << "read" << text << "by" << NameOf(read->reader);
    return DayOfSerial(read->serial);
}
