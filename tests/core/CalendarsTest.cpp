/*
 * Checks the conversion between dates of three calendars and serial day numbers, with the
 * Gregorian DateToSerial as the common yardstick. Fixed pairs pin known days in both directions,
 * impossible dates mark the limits, and a sweep over three centuries shows that no day is skipped
 * or doubled. The last test sets the calendar in a DateBoxFormat, so that typed text must end at
 * the same serial numbers.
 */
#include "core/Calendars.h"
#include "core/DateText.h"

#include <gtest/gtest.h>

namespace {

using K = CalendarKind;

// Days of the Persian and the Buddhist calendar with their Gregorian day, as Iran's and Thailand's
// calendars name them.
TEST(Calendars, KnownDays)
{
    struct Case
    {
        const char *name;
        K calendar;
        CivilDate date;
        CivilDate gregorian;
    };
    // A Buddhist year is the Gregorian one plus 543 with month and day unchanged: 2573 - 543 =
    // 2030. A Persian year begins in March, so 1409/10/3 still falls in December 2030.
    const Case cases[] = {
        {"Nowruz 1404", K::Persian, {1404, 1, 1}, {2025, 3, 21}},
        {"3 Dey 1409", K::Persian, {1409, 10, 3}, {2030, 12, 24}},
        {"30 Esfand 1403, a leap year", K::Persian, {1403, 12, 30}, {2025, 3, 20}},
        {"29 Esfand 1404, a common year", K::Persian, {1404, 12, 29}, {2026, 3, 20}},
        {"30 Esfand 1399", K::Persian, {1399, 12, 30}, {2021, 3, 20}},
        {"Nowruz 1300", K::Persian, {1300, 1, 1}, {1921, 3, 21}},
        {"the first day of 1900", K::Persian, {1278, 10, 11}, {1900, 1, 1}},
        {"the last day of 2200", K::Persian, {1579, 10, 10}, {2200, 12, 31}},
        {"24 December 2573 BE", K::Buddhist, {2573, 12, 24}, {2030, 12, 24}},
        {"29 February 2567 BE (2024)", K::Buddhist, {2567, 2, 29}, {2024, 2, 29}},
        {"Gregorian", K::Gregorian, {2030, 12, 24}, {2030, 12, 24}},
    };
    for (const Case &c : cases) {
        EXPECT_TRUE(IsValidDateIn(c.calendar, c.date)) << c.name;
        // Each direction is compared with the Gregorian serial by itself, so two errors that
        // cancel out in a round trip still show.
        EXPECT_EQ(SerialOf(c.calendar, c.date), DateToSerial(c.gregorian)) << c.name;
        EXPECT_EQ(DateOfSerial(c.calendar, DateToSerial(c.gregorian)), c.date) << c.name;
    }
}

TEST(Calendars, DaysThatDoNotExist)
{
    struct Case
    {
        const char *name;
        K calendar;
        CivilDate date;
    };
    // The two range cases by number: Nowruz of 9379 falls in Gregorian 9379 + 621 = 10000, and 543
    // BE is 543 - 543 = year 0.
    const Case cases[] = {
        {"30 Esfand of a common year", K::Persian, {1404, 12, 30}},
        {"31 Mehr (the second half has 30 days)", K::Persian, {1404, 7, 31}},
        {"32 Farvardin", K::Persian, {1404, 1, 32}},
        {"month 13", K::Persian, {1404, 13, 1}},
        {"year 0", K::Persian, {0, 1, 1}},
        {"beyond 9999 Gregorian", K::Persian, {9379, 1, 1}},
        {"29 February 2568 BE (2025)", K::Buddhist, {2568, 2, 29}},
        {"before year 1 Gregorian", K::Buddhist, {543, 12, 31}},
    };
    for (const Case &c : cases)
        EXPECT_FALSE(IsValidDateIn(c.calendar, c.date)) << c.name;
    // Both places where Persian month lengths change: from month 6 to 7, and month 12 between a
    // leap and a common year.
    EXPECT_EQ(DaysInMonthIn(K::Persian, 1403, 12), 30);
    EXPECT_EQ(DaysInMonthIn(K::Persian, 1404, 12), 29);
    EXPECT_EQ(DaysInMonthIn(K::Persian, 1404, 6), 31);
    EXPECT_EQ(DaysInMonthIn(K::Persian, 1404, 7), 30);
}

// Every day from 1900 to 2200 names one day of each calendar and back, and the days run on without
// a gap: each next serial is the next day of the calendar.
TEST(Calendars, EveryDayFrom1900To2200RoundTrips)
{
    for (const K calendar : {K::Gregorian, K::Persian, K::Buddhist}) {
        // Starting from the day before the range lets the first pass check a real step, in the
        // Persian calendar from 1278/10/10 to 1278/10/11.
        CivilDate previous = DateOfSerial(calendar, DateToSerial({1899, 12, 31}));
        for (std::int32_t serial = DateToSerial({1900, 1, 1});
             serial <= DateToSerial({2200, 12, 31}); ++serial) {
            const CivilDate date = DateOfSerial(calendar, serial);
            ASSERT_TRUE(IsValidDateIn(calendar, date)) << int(calendar) << " " << serial;
            ASSERT_EQ(SerialOf(calendar, date), serial) << int(calendar) << " " << serial;
            const bool nextDay = date.day == previous.day + 1 && date.month == previous.month &&
                                 date.year == previous.year;
            // The old month must have been used up to its full length, so 1403/12/30 to 1404/1/1
            // passes but 1403/12/29 to 1404/1/1 would not.
            const bool nextMonth =
                date.day == 1 &&
                previous.day == DaysInMonthIn(calendar, previous.year, previous.month) &&
                ((date.month == previous.month + 1 && date.year == previous.year) ||
                 (date.month == 1 && previous.month == 12 && date.year == previous.year + 1));
            ASSERT_TRUE(nextDay || nextMonth) << int(calendar) << " " << serial;
            previous = date;
        }
    }
}

// The date box in a calendar: its dates read in that calendar, two-digit years in its century.
TEST(Calendars, TheDateBoxReadsItsCalendar)
{
    DateBoxFormat persian = DateBoxFormatFrom("yyyy/M/d");
    persian.calendar = K::Persian;
    DateBoxFormat thai = DateBoxFormatFrom("d/M/yy");
    thai.calendar = K::Buddhist;
    const std::int32_t christmasEve = DateToSerial({2030, 12, 24});
    // The last argument is a year of the box's own calendar and picks the century for two-digit
    // years: 09 beside 1405 gives 1409. Blanks that pad a field are accepted, and a day that does
    // not exist reads as 0.
    EXPECT_EQ(ReadBoxDate(persian, "1409/10/ 3", 1405), christmasEve);
    EXPECT_EQ(ReadBoxDate(persian, "  09/10/ 3", 1405), christmasEve); // was the Gregorian 2009
    EXPECT_EQ(ReadBoxDate(persian, "1403/12/30", 1405), DateToSerial({2025, 3, 20}));
    EXPECT_EQ(ReadBoxDate(persian, "1404/12/30", 1405), 0); // not a leap year
    EXPECT_EQ(ReadBoxDate(thai, "24/12/2573", 2569), christmasEve);
    EXPECT_EQ(ReadBoxDate(thai, "24/12/73  ", 2569), christmasEve); // was 2073
    EXPECT_EQ(ReadBoxDate(thai, "29/02/2568", 2569), 0);
    EXPECT_EQ(ExpandTwoDigitYear(9, 1405), 1409);
    EXPECT_EQ(ExpandTwoDigitYear(73, 2569), 2573);
}

} // namespace
