#include "platform/Locale.h"

#include <QDate>
#include <QLocale>
#include <QRegularExpression>
#include <QTime>

namespace {

char ReadDecimalSeparator()
{
    const QString point = QLocale().decimalPoint();
    if (point.isEmpty() || point.at(0).unicode() > 0x7f)
        return '.';
    return static_cast<char>(point.at(0).unicode());
}

char &Separator()
{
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
    for (const QChar c : locale.timeFormat(QLocale::LongFormat)) {
        if (c == QLatin1Char('\''))
            quoted = !quoted;
        if (quoted || c != QLatin1Char('t'))
            timeFormat += c;
    }
    const TimeOfDay time = DecodeTime(moment);
    const QString timeText =
        locale.toString(QTime(time.hour, time.minute, time.second), timeFormat.simplified());
    CivilDate date{};
    if (!DatePart(moment, date))
        return timeText;
    // The short date format with a four-digit year, as the date box shows it: "12/15/26" could be
    // another century.
    static const QRegularExpression twoDigitYear(QStringLiteral("(?<!y)yy(?!y)"));
    const QString dateFormat =
        locale.dateFormat(QLocale::ShortFormat).replace(twoDigitYear, QStringLiteral("yyyy"));
    return locale.toString(QDate(date.year, date.month, date.day), dateFormat) + QLatin1Char(' ') +
           timeText;
}
