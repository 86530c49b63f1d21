#include "core/Repeat.h"

#include "core/Countdown.h"

#include "TransitionTable.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace {

// A zone of one offset, and Berlin's 2027 from Python's zoneinfo: +2 from 28 March 01:00 UTC
// (1806195600), +1 again from 31 October 01:00 UTC (1824944400).
const TransitionTable Utc({{0, 0}});
const TransitionTable Berlin({{0, 3600}, {1806195600, 7200}, {1824944400, 3600}});

constexpr double Nine = 9.0 / 24; // 09:00
constexpr double Noon = 0.5;

struct Case
{
    const char *name;
    Repeat repeat;
    CalendarKind calendar;
    double target; // day serials, worked out by hand or with Python's datetime
    double now;    // the present's local clock
    double next;
    const TransitionTable *zone = &Utc;
};

// The offset the present reads with, as the clock would give it with its local time.
TPresent PresentAt(double local, const TransitionTable &zone)
{
    return {local, LocalOffset(zone, local, 0)};
}

TEST(NextOccurrence, IsTheFirstOneStillToCome)
{
    const Case cases[] = {
        // 29 February 2024 comes back on the last day of February, and on the 29th again in 2028.
        {"yearly from 29 February, in a common year", Repeat::Yearly, CalendarKind::Gregorian,
         45351 + Noon, 45700, 45716 + Noon},
        {"yearly from 29 February, in the next leap year", Repeat::Yearly, CalendarKind::Gregorian,
         45351 + Noon, 46447, 46812 + Noon},
        {"yearly from 31 December, at the turn of the year", Repeat::Yearly,
         CalendarKind::Gregorian, 46387 + Noon, 46388, 46752 + Noon},
        {"yearly: this year's is still ahead", Repeat::Yearly, CalendarKind::Gregorian,
         46387 + Noon, 46752, 46752 + Noon},
        // The 31st falls on each month's last day: 28 February, 30 April, and back on the 31st.
        {"monthly from 31 January, in February", Repeat::Monthly, CalendarKind::Gregorian,
         46418 + Noon, 46430, 46446 + Noon},
        {"monthly from 31 January, in March (back to the 31st)", Repeat::Monthly,
         CalendarKind::Gregorian, 46418 + Noon, 46447, 46477 + Noon},
        {"monthly from 31 January, in April", Repeat::Monthly, CalendarKind::Gregorian,
         46418 + Noon, 46478, 46507 + Noon},
        {"monthly from 31 January, in December", Repeat::Monthly, CalendarKind::Gregorian,
         46418 + Noon, 46722, 46752 + Noon},
        {"monthly from 31 January, a year on", Repeat::Monthly, CalendarKind::Gregorian,
         46418 + Noon, 46753, 46783 + Noon},
        // Berlin: Monday 22 March 2027 09:00; the next Monday lies after the change to summer
        // time and is still 09:00 on the clock.
        {"weekly across the change to summer time", Repeat::Weekly, CalendarKind::Gregorian,
         46468 + Nine, 46473 + 10.0 / 24, 46475 + Nine, &Berlin},
        {"weekly across the change to winter time", Repeat::Weekly, CalendarKind::Gregorian,
         46468 + Nine, 46686, 46692 + Nine, &Berlin},
        {"daily on the night of the change", Repeat::Daily, CalendarKind::Gregorian, 46468 + Nine,
         46474 + 2.5 / 24, 46474 + Nine, &Berlin},
        {"daily, an hour after today's", Repeat::Daily, CalendarKind::Gregorian, 46468 + Nine,
         46474 + 10.0 / 24, 46475 + Nine, &Berlin},
        // Esfand 30 of the leap year 1403 (20 March 2025): Esfand 29 in 1404 (20 March 2026), and
        // Esfand 30 again in the next leap year, 1408 (20 March 2030).
        {"Persian yearly from Esfand 30, in a common year", Repeat::Yearly, CalendarKind::Persian,
         45736 + Noon, 45737, 46101 + Noon},
        {"Persian yearly from Esfand 30, in the next leap year", Repeat::Yearly,
         CalendarKind::Persian, 45736 + Noon, 47198, 47562 + Noon},
        // The Buddhist era's days are the Gregorian ones: 29 February BE 2567 (2024).
        {"Buddhist yearly from 29 February", Repeat::Yearly, CalendarKind::Buddhist, 45351 + Noon,
         45700, 45716 + Noon},
        // The moment itself is past once it is now: the count goes on to the next one at once.
        {"the moment exactly now", Repeat::Daily, CalendarKind::Gregorian, 46391 + Noon,
         46391 + Noon, 46392 + Noon},
        {"a second before the moment", Repeat::Daily, CalendarKind::Gregorian, 46391 + Noon,
         46391 + Noon - 1.0 / 86400, 46391 + Noon},
        // 15 June 1900: 127 years on, found at once.
        {"yearly from far in the past", Repeat::Yearly, CalendarKind::Gregorian, 167 + Noon,
         46553 + 0.75, 46919 + Noon},
        {"daily from far in the past", Repeat::Daily, CalendarKind::Gregorian, 167 + Noon,
         46553 + 0.75, 46554 + Noon},
        {"a target still ahead is the next one", Repeat::Weekly, CalendarKind::Gregorian,
         46475 + Nine, 46391, 46475 + Nine},
        {"no repeat: the target, passed or not", Repeat::Never, CalendarKind::Gregorian,
         45351 + Noon, 46391, 45351 + Noon},
    };
    for (const Case &c : cases) {
        const TDateTime next =
            NextOccurrence(c.target, c.repeat, c.calendar, PresentAt(c.now, *c.zone), *c.zone);
        EXPECT_DOUBLE_EQ(next, c.next) << c.name;
        if (c.repeat != Repeat::Never) {
            EXPECT_GT(DaysLeft(next, PresentAt(c.now, *c.zone), *c.zone), 0) << c.name;
        }
    }
}

TEST(NextOccurrence, KeepsTheTimeOfDayToTheMillisecond)
{
    const double target = 46468 + 9.0 / 24 + 30.0 / 1440 + 15.25 / 86400; // 09:30:15.250
    const TDateTime next = NextOccurrence(target, Repeat::Weekly, CalendarKind::Gregorian,
                                          PresentAt(46480, Berlin), Berlin);
    EXPECT_EQ(DecodeTime(next), (TimeOfDay{9, 30, 15, 250}));
    EXPECT_DOUBLE_EQ(std::floor(next), 46482);
}

TEST(Repeat, WordsReadBack)
{
    for (const Repeat r :
         {Repeat::Never, Repeat::Yearly, Repeat::Monthly, Repeat::Weekly, Repeat::Daily})
        EXPECT_EQ(ReadRepeat(RepeatWord(r)), r);
    for (const char *wrong : {"", "Yearly", "annually", "year", "weekly "})
        EXPECT_EQ(ReadRepeat(wrong), std::nullopt) << wrong;
}

TEST(Occurrence, EndsWithTheYear9999)
{
    EXPECT_EQ(Occurrence(2958465 + Noon, Repeat::Daily, CalendarKind::Gregorian, 1), std::nullopt);
    EXPECT_EQ(Occurrence(2958101 + Noon, Repeat::Yearly, CalendarKind::Gregorian, 1), std::nullopt);
    EXPECT_DOUBLE_EQ(*Occurrence(46391 + Noon, Repeat::Daily, CalendarKind::Gregorian, 0),
                     46391 + Noon);
}

} // namespace
