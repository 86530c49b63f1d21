/*
 * Converts between day serials and dates of the three calendars, and checks such dates. Gregorian
 * dates go straight to the functions of DateTime.h, and Buddhist ones do so after a shift of the
 * year by 543. Persian dates go through Julian day numbers: the first day of the year is computed
 * from the cycle, then the day within the year is added or split into month and day.
 */
#include "core/Calendars.h"

namespace {

constexpr std::int64_t JulianDayOfSerialZero = 2415019; // 30 December 1899
constexpr int BuddhistEra = 543;

// The Persian calendar by the 2820-year cycle (Birashk), as Qt's Jalali calendar reckons it: a
// year is 365 + 683/2820 days, counted from 1 Farvardin 475 (Julian day 2121446).
constexpr std::int64_t CycleDays = 1029983, CycleYears = 2820, Persian475 = 2121446;

// Rounds towards minus infinity where C++ division rounds towards zero: -7 by 2 gives -4, not -3.
// Years before 475 need this, or their first day would come out a day late.
std::int64_t FloorDiv(std::int64_t a, std::int64_t b)
{
    return a / b - (a % b != 0 && (a < 0) != (b < 0));
}

// Julian day of 1 Farvardin of a year counted astronomically (0 is the year before 1).
std::int64_t Nowruz(std::int64_t year)
{
    return Persian475 + FloorDiv((year - 475) * CycleDays, CycleYears);
}

// Closes the gap of a count without a year 0: -1 becomes 0 and -2 becomes -1, so that years can be
// subtracted.
std::int64_t Astronomical(int year)
{
    return year > 0 ? year : year + 1;
}

// The rounded starts of two years lie 365 or 366 days apart: 1379 has 366 days, 1378 has 365.
bool IsPersianLeapYear(int year)
{
    const std::int64_t a = Astronomical(year);
    return Nowruz(a + 1) - Nowruz(a) == 366;
}

// Six months of 31 days come first, then months of 30: 1 of month 7 is day 187 by either branch.
int PersianDayOfYear(int month, int day)
{
    return (month <= 7 ? (month - 1) * 31 : 6 * 31 + (month - 7) * 30) + day;
}

constexpr std::int32_t FirstSerial = -693593; // 1 January 1
constexpr std::int32_t LastSerial = 2958465;  // 31 December 9999

} // namespace

int DaysInMonthIn(CalendarKind calendar, int year, int month)
{
    switch (calendar) {
    case CalendarKind::Persian:
        return month <= 6 ? 31 : month <= 11 ? 30 : IsPersianLeapYear(year) ? 30 : 29;
    case CalendarKind::Buddhist:
        return DaysInMonth(year - BuddhistEra, month);
    case CalendarKind::Gregorian:
        break;
    }
    return DaysInMonth(year, month);
}

bool IsValidDateIn(CalendarKind calendar, const CivilDate &date)
{
    switch (calendar) {
    case CalendarKind::Gregorian:
        return IsValidDate(date.year, date.month, date.day);
    case CalendarKind::Buddhist:
        return IsValidDate(date.year - BuddhistEra, date.month, date.day);
    case CalendarKind::Persian:
        break;
    }
    // The month is checked before its length is asked for, since DaysInMonthIn gives a length for
    // any number. The serial is checked last because a Persian year runs about 621 behind the
    // Gregorian: 9500 would lie past 31 December 9999.
    if (!IsYearInRange(date.year) || date.month < 1 || date.month > 12 || date.day < 1 ||
        date.day > DaysInMonthIn(calendar, date.year, date.month))
        return false;
    const std::int32_t serial = SerialOf(calendar, date);
    return serial >= FirstSerial && serial <= LastSerial;
}

std::int32_t SerialOf(CalendarKind calendar, const CivilDate &date)
{
    switch (calendar) {
    case CalendarKind::Gregorian:
        return DateToSerial(date);
    case CalendarKind::Buddhist:
        return DateToSerial({date.year - BuddhistEra, date.month, date.day});
    case CalendarKind::Persian:
        break;
    }
    // Day 1 of the year is the new year's day itself, hence the 1 taken off.
    const std::int64_t julian =
        Nowruz(Astronomical(date.year)) + PersianDayOfYear(date.month, date.day) - 1;
    return static_cast<std::int32_t>(julian - JulianDayOfSerialZero);
}

CivilDate DateOfSerial(CalendarKind calendar, std::int32_t serial)
{
    switch (calendar) {
    case CalendarKind::Gregorian:
        return SerialToDate(serial);
    case CalendarKind::Buddhist: {
        const CivilDate gregorian = SerialToDate(serial);
        return {gregorian.year + BuddhistEra, gregorian.month, gregorian.day};
    }
    case CalendarKind::Persian:
        break;
    }
    const std::int64_t julian = serial + JulianDayOfSerialZero;
    // The estimate can fall one year short, since Nowruz drops the fraction of a day. The 365th
    // day after Persian475 gives 475 here, though 476 starts on it; the loop below then moves up.
    // The product needs 64 bits for late dates.
    std::int64_t year = FloorDiv((julian - Persian475) * CycleYears, CycleDays) + 475;
    while (Nowruz(year + 1) <= julian)
        ++year;
    while (Nowruz(year) > julian)
        --year;
    const int dayOfYear = static_cast<int>(julian - Nowruz(year)) + 1;
    // Serial 36526 (1 January 2000) is day 287 of 1378: (287 - 187) / 30 + 7 gives month 10, which
    // starts on day 277, so the day is 11.
    const int month = dayOfYear <= 6 * 31 ? (dayOfYear - 1) / 31 + 1 : (dayOfYear - 187) / 30 + 7;
    const int day = dayOfYear - PersianDayOfYear(month, 1) + 1;
    return {static_cast<int>(year > 0 ? year : year - 1), month, day};
}
