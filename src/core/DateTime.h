#pragma once

#include <cstdint>

// A moment as a day serial: whole days since 30 December 1899 (day 0), the fraction the time of
// day. Moments before day 0 are negative; the date part is the floor, so -36521.5 is 1 January
// 1800, 12:00. The value 0 stands for "no target set".
using TDateTime = double;

struct CivilDate
{
    int year, month, day;
    bool operator==(const CivilDate &) const = default;
};

struct TimeOfDay
{
    int hour, minute, second, millisecond;
    bool operator==(const TimeOfDay &) const = default;
};

// The years a date may lie in, Gregorian, wherever a date is read, kept or shown.
constexpr int FirstYear = 1, LastYear = 9999;
constexpr bool IsYearInRange(int year)
{
    return year >= FirstYear && year <= LastYear;
}

bool IsLeapYear(int year);
int DaysInMonth(int year, int month);
bool IsValidDate(int year, int month, int day);

// Proleptic Gregorian; the date must be valid (years 1 to 9999).
std::int32_t DateToSerial(const CivilDate &date);
CivilDate SerialToDate(std::int32_t serial);

// The present moment as the clock gives it: the day serial plus the time of day in milliseconds,
// as a fraction of a day.
TDateTime EncodeDateTime(const CivilDate &date, const TimeOfDay &time);

// The date part of a moment (the floor of the serial), or no date when it lies outside years 1 to
// 9999.
bool DatePart(TDateTime moment, CivilDate &date);

// The time of day of a moment, rounded to the nearest millisecond; a moment that rounds up to the
// next midnight gives 00:00:00.000.
TimeOfDay DecodeTime(TDateTime moment);

// hours/24 + minutes/1440 + seconds/86400, summed in extended precision and rounded to a double.
double TimeFraction(std::int64_t hours, std::int64_t minutes, std::int64_t seconds);
