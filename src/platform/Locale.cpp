/*
 * Turns dates, times and digits into the text of the user's locale, and keeps the decimal
 * separator. A moment is split into time and date; the date then goes through LocaleCalendar to
 * DateInCalendar, which for the Buddhist era passes through a day serial to find the year. The
 * separator is cached until RefreshLocale reads it again, while MomentText takes the default
 * locale anew at each call.
 */
#include "platform/Locale.h"

#include <QDate>
#include <QLocale>
#include <QRegularExpression>
#include <QTime>

namespace {

char ReadDecimalSeparator()
{
    const QString point = QLocale().decimalPoint();
    // The result is one char, so a separator beyond ASCII, such as U+066B, cannot be carried; the
    // test for empty keeps at(0) in range.
    if (point.isEmpty() || point.at(0).unicode() > 0x7f)
        return '.';
    return static_cast<char>(point.at(0).unicode());
}

char &Separator()
{
    // Read at the first call only; the reference returned lets RefreshLocale overwrite it.
    static char separator = ReadDecimalSeparator();
    return separator;
}

} // namespace

char DecimalSeparator()
{
    return Separator();
}

void RefreshLocale()
{
    Separator() = ReadDecimalSeparator();
}

QString MomentText(TDateTime moment)
{
    const QLocale locale;
    // The long time format names the time zone ("t"); the moment is local wall-clock time, so the
    // zone is left out, quoted text kept.
    QString timeFormat;
    bool quoted = false;
    // The quotes themselves are copied too, so the format stays well formed; a doubled quote flips
    // the flag twice and changes nothing.
    for (const QChar c : locale.timeFormat(QLocale::LongFormat)) {
        if (c == QLatin1Char('\''))
            quoted = !quoted;
        if (quoted || c != QLatin1Char('t'))
            timeFormat += c;
    }
    // What stood around the zone goes with it: "H:mm:ss (t)" left "()", "h:mm:ss AP, t" a comma.
    static const QRegularExpression emptyBrackets(
        QStringLiteral("[(\\[\uff08\u3010]\\s*[)\\]\uff09\u3011]"));
    static const QRegularExpression danglingCommas(
        QStringLiteral("^[\\s,\u060c\uff0c]+|[\\s,\u060c\uff0c]+$"));
    // Brackets go first: "H:mm:ss, ()" then ends in a comma that the second pattern can strip.
    timeFormat.remove(emptyBrackets);
    timeFormat.remove(danglingCommas);
    const TimeOfDay time = DecodeTime(moment);
    const QString timeText =
        locale.toString(QTime(time.hour, time.minute, time.second), timeFormat.simplified());
    CivilDate date{};
    // Without a date part the time stands alone.
    if (!DatePart(moment, date))
        return timeText;
    // The short date format with a four-digit year, as the date box shows it: "12/15/26" could be
    // another century. In the locale's calendar.
    static const QRegularExpression twoDigitYear(QStringLiteral("(?<!y)yy(?!y)"));
    // The lookarounds match exactly two y's: "dd/MM/yy" becomes "dd/MM/yyyy", and a "yyyy" is left
    // as it is.
    const QString dateFormat =
        locale.dateFormat(QLocale::ShortFormat).replace(twoDigitYear, QStringLiteral("yyyy"));
    return DateInCalendar(locale, QDate(date.year, date.month, date.day), dateFormat,
                          LocaleCalendar(locale)) +
           QLatin1Char(' ') + timeText;
}

CalendarKind LocaleCalendar(const QLocale &locale)
{
    const QLocale::Language language = locale.language();
    const QLocale::Territory territory = locale.territory();
    if ((language == QLocale::Persian &&
         (territory == QLocale::Iran || territory == QLocale::Afghanistan)) ||
        (language == QLocale::Pashto && territory == QLocale::Afghanistan))
        return CalendarKind::Persian;
    if (language == QLocale::Thai && territory == QLocale::Thailand)
        return CalendarKind::Buddhist;
    return CalendarKind::Gregorian;
}

QCalendar QtCalendar(CalendarKind calendar)
{
    return QCalendar(calendar == CalendarKind::Persian ? QCalendar::System::Jalali
                                                       : QCalendar::System::Gregorian);
}

QString DateInCalendar(const QLocale &locale, const QDate &date, const QString &format,
                       CalendarKind calendar)
{
    if (calendar != CalendarKind::Buddhist)
        return locale.toString(date, format, QtCalendar(calendar));
    // The era's year, quoted into the format in the locale's digits.
    QLocale plain = locale;
    // Otherwise the year 2569 could come out as "2,569".
    plain.setNumberOptions(QLocale::OmitGroupSeparator);
    const QString year = plain.toString(DateOfSerial(calendar, SerialOfDay(date)).year);
    static const QRegularExpression years(QStringLiteral("y+"));
    QString withEra = format;
    // For 2026 "d/M/yyyy" becomes "d/M/'2569'"; day and month are still filled in from the
    // Gregorian date. A "yy" gets the full year as well.
    withEra.replace(years, QLatin1Char('\'') + year + QLatin1Char('\''));
    return locale.toString(date, withEra);
}

std::int32_t SerialOfDay(const QDate &date)
{
    // 30 December 1899 is serial 0, so 1 January 1900 is 2; DayOfSerial must count from the same
    // day.
    return static_cast<std::int32_t>(date.toJulianDay() - QDate(1899, 12, 30).toJulianDay());
}

QDate DayOfSerial(std::int32_t serial)
{
    return QDate(1899, 12, 30).addDays(serial);
}

QString InLocaleDigits(const QString &text, const QLocale &locale)
{
    const QList<uint> zero = locale.zeroDigit().toUcs4();
    if (zero.size() != 1 || zero.front() == u'0')
        return text;
    QString written;
    for (const QChar c : text) {
        if (c >= u'0' && c <= u'9') {
            // The digits follow their zero in order: with U+0660 as zero, '7' becomes U+0667.
            // Working in UCS-4 also covers digits that need a surrogate pair.
            const char32_t digit = char32_t(zero.front() + (c.unicode() - u'0'));
            written += QString::fromUcs4(&digit, 1);
        } else {
            written += c;
        }
    }
    return written;
}
