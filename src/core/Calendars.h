#pragma once

#include "core/DateTime.h"

#include <cstdint>

// The civil calendars dates are written in. The store always keeps the Gregorian day serial; a
// calendar only changes how a day is named.
enum class CalendarKind {
    Gregorian,
    Persian,  // the Solar Hijri calendar of Iran and Afghanistan, arithmetically (2820-year cycle)
    Buddhist, // Thailand's: Gregorian months and days, the year counted from 543 BC
};

int DaysInMonthIn(CalendarKind calendar, int year, int month);

// A date of the calendar that exists and lies within 1 January 1 and 31 December 9999 (Gregorian).
bool IsValidDateIn(CalendarKind calendar, const CivilDate &date);

// The day serial of a valid date of the calendar, and the date of a serial (within years 1 to 9999
// Gregorian; a Persian year before 1 comes out as 0 or less).
std::int32_t SerialOf(CalendarKind calendar, const CivilDate &date);
CivilDate DateOfSerial(CalendarKind calendar, std::int32_t serial);
