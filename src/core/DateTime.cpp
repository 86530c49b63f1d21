/*
 * Converts between calendar dates, times of day and day serials, and checks dates. Dates pass
 * through a count of days from 1970, which UnixEpochSerial shifts to the serial's own day 0. A
 * moment is split at its floor: DatePart takes the whole day and DecodeTime the rest, so both also
 * hold for negative serials. No state is kept between calls.
 */
#include "core/DateTime.h"

#include <cmath>

namespace {

// Day serial of 1 January 1970 counted from 30 December 1899.
constexpr std::int64_t UnixEpochSerial = 25569;

// Days since 1970-01-01 of a proleptic Gregorian date (H. Hinnant's days_from_civil).
std::int64_t DaysFromCivil(std::int64_t y, unsigned m, unsigned d)
{
    // Years run from March here, so a leap day falls at the end of its year: January 1970 counts
    // as month 10 of 1969.
    y -= m <= 2;
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const auto yoe = static_cast<unsigned>(y - era * 400);
    const unsigned doy = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + static_cast<std::int64_t>(doe) - 719468;
}

CivilDate CivilFromDays(std::int64_t z)
{
    z += 719468;
    // Division truncates toward zero, so a negative z is first lowered by 146096 to get the floor;
    // the remainder doe then stays within 0 to 146096.
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const auto doe = static_cast<unsigned>(z - era * 146097);
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const std::int64_t y = static_cast<std::int64_t>(yoe) + era * 400;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    const unsigned d = doy - (153 * mp + 2) / 5 + 1;
    const unsigned m = mp < 10 ? mp + 3 : mp - 9;
    return {static_cast<int>(y + (m <= 2)), static_cast<int>(m), static_cast<int>(d)};
}

constexpr double MinSerial = -693593; // 1 January 0001
constexpr double MaxSerial = 2958465; // 31 December 9999

} // namespace

bool IsLeapYear(int year)
{
    return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
}

int DaysInMonth(int year, int month)
{
    static constexpr int days[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // The month must be 1 to 12, as it indexes the table; IsValidDate tests that before it calls
    // here.
    return month == 2 && IsLeapYear(year) ? 29 : days[month - 1];
}

bool IsValidDate(int year, int month, int day)
{
    return IsYearInRange(year) && month >= 1 && month <= 12 && day >= 1 &&
           day <= DaysInMonth(year, month);
}

std::int32_t DateToSerial(const CivilDate &date)
{
    return static_cast<std::int32_t>(DaysFromCivil(date.year, static_cast<unsigned>(date.month),
                                                   static_cast<unsigned>(date.day)) +
                                     UnixEpochSerial);
}

CivilDate SerialToDate(std::int32_t serial)
{
    return CivilFromDays(static_cast<std::int64_t>(serial) - UnixEpochSerial);
}

TDateTime EncodeDateTime(const CivilDate &date, const TimeOfDay &time)
{
    const double ms =
        time.hour * 3600000.0 + time.minute * 60000.0 + time.second * 1000.0 + time.millisecond;
    return DateToSerial(date) + ms / 86400000.0;
}

bool DatePart(TDateTime moment, CivilDate &date)
{
    const double day = std::floor(moment);
    // Written as a negated range test so that NaN fails too, and so that the cast below only sees
    // values that fit.
    if (!(day >= MinSerial && day <= MaxSerial))
        return false;
    date = SerialToDate(static_cast<std::int32_t>(day));
    return true;
}

TimeOfDay DecodeTime(TDateTime moment)
{
    if (!std::isfinite(moment))
        return {0, 0, 0, 0};
    // The floor keeps the fraction positive: -0.25 gives 0.75, which is 18:00.
    const double fraction = moment - std::floor(moment);
    auto ms = static_cast<std::int32_t>(std::nearbyint(fraction * 86400000.0));
    // A fraction just under 1 can round to 86400000, which would decode as hour 24.
    if (ms >= 86400000)
        ms = 0;
    return {ms / 3600000, ms / 60000 % 60, ms / 1000 % 60, ms % 1000};
}

double TimeFraction(std::int64_t hours, std::int64_t minutes, std::int64_t seconds)
{
    constexpr long double PerHour = 1.0L / 24;
    constexpr long double PerMinute = 1.0L / 1440;
    constexpr long double PerSecond = 1.0L / 86400;
    const long double sum = static_cast<long double>(hours) * PerHour +
                            static_cast<long double>(minutes) * PerMinute +
                            static_cast<long double>(seconds) * PerSecond;
    return static_cast<double>(sum);
}
