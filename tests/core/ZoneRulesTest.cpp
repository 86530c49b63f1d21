/*
 * Tests how much time is left between two instants when a zone's clock changes between them, and
 * how offsets are looked up, carried to another zone and written as text. A set of zone tables is
 * built once and shared. Each case gives a present with the offset its clock showed and a target
 * without one, so the zone's rules must supply the target's. DaysLeft turns the two into a
 * fraction of days, and SplitDaysLeft turns that into figures. The remaining tests cover gaps,
 * moments outside the calendar and texts that only resemble an offset.
 */
#include "core/ZoneRules.h"
#include "core/Countdown.h"

#include "TransitionTable.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace {

// From tests/core/zone_cases.py: Python's zoneinfo, around each case's present and target.
const std::map<std::string, TransitionTable> &Zones()
{
    // Built on the first call and kept until the program ends, so tests may hold references into
    // it. They look zones up with at(), which throws on a name without a row.
    static const std::map<std::string, TransitionTable> zones = [] {
        // Each pair is a Unix time and the offset, in seconds east of UTC, from then on: at
        // 1806195600, 28 March 2027 01:00 UTC, Berlin goes from 3600 to 7200. Not every pair is a
        // change. New York's -14400 stands three days before the July noon of its cases, though
        // summer time began in March, so a case at another time of year needs pairs of its own.
        const std::vector<std::pair<std::string, std::vector<std::pair<UnixSeconds, std::int32_t>>>>
            rows = {
                {"Europe/Berlin",
                 {{-3787044808, 3208},
                  {1799751600, 3600},
                  {1805936340, 3600},
                  {1806195600, 7200},
                  {1815386400, 7200},
                  {1819557015, 7200},
                  {1824679800, 7200},
                  {1824944400, 3600},
                  {1831287600, 3600},
                  {10429207200, 7200}}},
                {"America/New_York",
                 {{1799773202, -18000}, {1815408000, -14400}, {1831309200, -18000}}},
                {"Australia/Lord_Howe",
                 {{1812763802, 37800}, {1828573200, 39600}, {1844386200, 37800}}},
                {"America/Sao_Paulo",
                 {{1528815602, -10800},
                  {1547301600, -7200},
                  {1560351602, -10800},
                  {1578841200, -10800}}},
                {"Pacific/Apia", {{1324936800, -36000}, {1325239200, 50400}, {1342047600, 46800}}},
            };
        std::map<std::string, TransitionTable> made;
        for (const auto &[name, table] : rows)
            made.emplace(name, TransitionTable(table));
        return made;
    }();
    return zones;
}

// A present, a target and what must be left between them. The present carries its offset because a
// repeated hour is ambiguous: 02:10 on 31 October 2027 in Berlin is two instants an hour apart.
// The target has none, and the rows fix the rule: a repeated time means its first pass, a skipped
// one takes the offset before the gap.
struct ZoneCase
{
    const char *name;
    const char *zone;
    CivilDate nowDate;
    TimeOfDay nowTime;
    std::int32_t nowOffset; // the offset the clock reads with the present
    CivilDate targetDate;
    TimeOfDay targetTime;
    // For the skipped 02:30 on 28 March, read at 3600 as 01:30 UTC, this is 31 minutes (1860000)
    // from 01:59 at 3600 and 20 minutes (1200000) from 03:10 at 7200.
    long long leftMs; // the true time left, between the two instants
    // Rounded to the nearest second, each figure with the sign of the whole: 13242614750 ms ends
    // in 14.75 s and gives 15, and 40 minutes past gives {0, 0, -40, 0}.
    CountdownFigures figures;
};

// GoogleTest finds this by its argument's type; without it a failing row would be printed as raw
// bytes.
void PrintTo(const ZoneCase &c, std::ostream *os)
{
    *os << c.name;
}

// Expected values from Python's zoneinfo (tests/core/zone_cases.py), never from the code here. A
// count that subtracts the two wall clocks is an hour off in the rows that cross a change (half
// an hour at Lord Howe, 23 hours at Apia), and counts a repeated hour twice.
const ZoneCase ZoneCases[] = {
    {"BerlinWinterToSummer",
     "Europe/Berlin",
     {2027, 1, 15},
     {12, 0, 2, 0},
     3600,
     {2027, 7, 15},
     {12, 0, 0, 0},
     15634798000LL,
     {180, 22, 59, 58}},
    {"BerlinSummerToWinter",
     "Europe/Berlin",
     {2027, 7, 15},
     {12, 0, 2, 0},
     7200,
     {2028, 1, 15},
     {12, 0, 0, 0},
     15901198000LL,
     {184, 0, 59, 58}},
    {"NewYorkWinterToSummer",
     "America/New_York",
     {2027, 1, 15},
     {12, 0, 2, 0},
     -18000,
     {2027, 7, 15},
     {12, 0, 0, 0},
     15634798000LL,
     {180, 22, 59, 58}},
    {"NewYorkSummerToWinter",
     "America/New_York",
     {2027, 7, 15},
     {12, 0, 2, 0},
     -14400,
     {2028, 1, 15},
     {12, 0, 0, 0},
     15901198000LL,
     {184, 0, 59, 58}},
    {"LordHoweWinterToSummerHalfAnHour",
     "Australia/Lord_Howe",
     {2027, 6, 15},
     {12, 0, 2, 0},
     37800,
     {2027, 12, 15},
     {12, 0, 0, 0},
     15809398000LL,
     {182, 23, 29, 58}},
    {"LordHoweSummerToWinterHalfAnHour",
     "Australia/Lord_Howe",
     {2027, 12, 15},
     {12, 0, 2, 0},
     39600,
     {2028, 6, 15},
     {12, 0, 0, 0},
     15812998000LL,
     {183, 0, 29, 58}},
    {"SaoPauloAcrossSummerTimeBefore2019",
     "America/Sao_Paulo",
     {2018, 6, 15},
     {12, 0, 2, 0},
     -10800,
     {2019, 1, 15},
     {12, 0, 0, 0},
     18485998000LL,
     {213, 22, 59, 58}},
    {"SaoPauloNoSummerTimeAfter2019",
     "America/Sao_Paulo",
     {2019, 6, 15},
     {12, 0, 2, 0},
     -10800,
     {2020, 1, 15},
     {12, 0, 0, 0},
     18489598000LL,
     {213, 23, 59, 58}},
    {"ApiaAcrossTheSkippedDay",
     "Pacific/Apia",
     {2011, 12, 29},
     {12, 0, 15, 0},
     -36000,
     {2012, 7, 15},
     {12, 0, 0, 0},
     17110785000LL,
     {198, 0, 59, 45}},
    {"ApiaTargetOnTheSkippedDay",
     "Pacific/Apia",
     {2011, 12, 29},
     {12, 0, 0, 0},
     -36000,
     {2011, 12, 30},
     {12, 0, 0, 0},
     86400000LL,
     {1, 0, 0, 0}},
    {"TargetInTheSkippedHour",
     "Europe/Berlin",
     {2027, 3, 28},
     {1, 59, 0, 0},
     3600,
     {2027, 3, 28},
     {2, 30, 0, 0},
     1860000LL,
     {0, 0, 31, 0}},
    {"TargetInTheSkippedHourAfterTheChange",
     "Europe/Berlin",
     {2027, 3, 28},
     {3, 10, 0, 0},
     7200,
     {2027, 3, 28},
     {2, 30, 0, 0},
     1200000LL,
     {0, 0, 20, 0}},
    {"TargetInTheRepeatedHourFromBefore",
     "Europe/Berlin",
     {2027, 10, 31},
     {1, 30, 0, 0},
     7200,
     {2027, 10, 31},
     {2, 30, 0, 0},
     3600000LL,
     {0, 1, 0, 0}},
    {"TargetAndNowInTheFirstRepeatedHour",
     "Europe/Berlin",
     {2027, 10, 31},
     {2, 10, 0, 0},
     7200,
     {2027, 10, 31},
     {2, 30, 0, 0},
     1200000LL,
     {0, 0, 20, 0}},
    {"TargetInTheRepeatedHourNowInTheSecond",
     "Europe/Berlin",
     {2027, 10, 31},
     {2, 10, 0, 0},
     3600,
     {2027, 10, 31},
     {2, 30, 0, 0},
     -2400000LL,
     {0, 0, -40, 0}},
    {"NowExactlyAtTheSpringChange",
     "Europe/Berlin",
     {2027, 3, 28},
     {3, 0, 0, 0},
     7200,
     {2027, 3, 28},
     {4, 0, 0, 0},
     3600000LL,
     {0, 1, 0, 0}},
    {"NowAMillisecondBeforeTheSpringChange",
     "Europe/Berlin",
     {2027, 3, 28},
     {1, 59, 59, 999},
     3600,
     {2027, 3, 28},
     {4, 0, 0, 0},
     3600001LL,
     {0, 1, 0, 0}},
    {"NowExactlyAtTheAutumnChange",
     "Europe/Berlin",
     {2027, 10, 31},
     {2, 0, 0, 0},
     3600,
     {2027, 10, 31},
     {12, 0, 0, 0},
     36000000LL,
     {0, 10, 0, 0}},
    {"NowAMillisecondBeforeTheAutumnChange",
     "Europe/Berlin",
     {2027, 10, 31},
     {2, 59, 59, 999},
     7200,
     {2027, 10, 31},
     {12, 0, 0, 0},
     36000001LL,
     {0, 10, 0, 0}},
    {"FarPastLocalMeanTime",
     "Europe/Berlin",
     {2027, 1, 15},
     {12, 0, 0, 0},
     3600,
     {1850, 1, 1},
     {12, 0, 0, 0},
     -5586796408000LL,
     {-64661, -23, -53, -28}},
    {"FarFutureBeyondTheTable",
     "Europe/Berlin",
     {2027, 1, 15},
     {12, 0, 0, 0},
     3600,
     {2300, 7, 1},
     {12, 0, 0, 0},
     8629455600000LL,
     {99877, 23, 0, 0}},
    {"SameOffsetBothEnds",
     "Europe/Berlin",
     {2027, 4, 1},
     {12, 0, 0, 250},
     7200,
     {2027, 9, 1},
     {18, 30, 15, 0},
     13242614750LL,
     {153, 6, 30, 15}},
};

class TrueTimeLeft : public ::testing::TestWithParam<ZoneCase>
{
};

TEST_P(TrueTimeLeft, IsTheTimeBetweenTheTwoInstants)
{
    const ZoneCase &c = GetParam();
    const TZoneRules &zone = Zones().at(c.zone);
    const TPresent now{EncodeDateTime(c.nowDate, c.nowTime), c.nowOffset};
    // Takes no milliseconds, unlike the present above, so a row's target must have 0 there.
    const TDateTime target =
        DateToSerial(c.targetDate) +
        TimeFraction(c.targetTime.hour, c.targetTime.minute, c.targetTime.second);
    const double left = DaysLeft(target, now, zone);
    // The limit leaves room for the steps between doubles: near 146000, about the year 2300 in
    // days from the end of 1899, neighbours are some 0.0025 ms apart.
    EXPECT_NEAR(left * 86400000.0, static_cast<double>(c.leftMs), 0.01);
    EXPECT_EQ(SplitDaysLeft(left), c.figures);
}

// The row's name becomes part of the test's name, so it must be unique and hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Zones, TrueTimeLeft, ::testing::ValuesIn(ZoneCases),
                         [](const auto &info) { return std::string(info.param.name); });

// Where both ends have one offset the count is the wall clocks' difference to the bit, so every
// figure of the plain count (its rounding at half seconds included) stays as it was.
TEST(TrueTimeLeft, OneOffsetAtBothEndsIsTheWallClocksDifferenceExactly)
{
    const TFixedOffset tokyo(9 * 3600);
    const TDateTime target = 47841.0 + 18.0 / 24;
    // EXPECT_EQ allows doubles no tolerance, so a detour through UTC seconds, with its rounding,
    // would fail. The presents lie 0.3 s short of three days before the target, half a second
    // before it and 90 s after it (a negative count); 1e-300 vanishes beside the target.
    for (double now : {target - 2.9999965, target - 0.5 / 86400, target + 90.0 / 86400, 1e-300})
        EXPECT_EQ(DaysLeft(target, {now, 9 * 3600}, tokyo), target - now);
}

// A serial no zone's rules speak of (a store edited by hand) is counted on the present's offset
// and neither fails nor reaches past the 32-bit days.
TEST(TrueTimeLeft, AMomentOutsideTheCalendarTakesThePresentsOffset)
{
    const TransitionTable &berlin = Zones().at("Europe/Berlin");
    const TPresent now{EncodeDateTime({2027, 1, 15}, {12, 0, 0, 0}), 3600};
    // Counted from the end of 1899, 3e6 days is past the year 9999 and -7e5 before the year 1.
    for (double target : {1e300, -1e300, 3e6, -7e5, std::nan("")}) {
        const double left = DaysLeft(target, now, berlin);
        // NaN equals nothing, itself included, so EXPECT_EQ could not check it.
        if (std::isnan(target)) {
            EXPECT_TRUE(std::isnan(left));
        } else {
            EXPECT_EQ(left, target - now.local) << target;
        }
    }
    // No zone here has the offset 1234, so it can only be the fallback handed in.
    EXPECT_EQ(LocalOffset(berlin, 1e300, 1234), 1234);
}

// 03:00:00 on the spring day is the first time after the gap: a serial a hair under it must not
// be read as 02:59:59.999, in the gap, an hour later.
TEST(LocalOffset, TheFirstTimeAfterAGapIsNotReadInsideIt)
{
    const TransitionTable &berlin = Zones().at("Europe/Berlin");
    const TDateTime three = DateToSerial({2027, 3, 28}) + TimeFraction(3, 0, 0);
    // Neighbouring doubles are less than a microsecond apart here. The fallback is 0, an offset
    // Berlin's rows lack, so it cannot pass for an answer.
    for (double serial : {three, std::nextafter(three, 0.0), std::nextafter(three, 1e9)})
        EXPECT_EQ(LocalOffset(berlin, serial, 0), 7200);
    EXPECT_EQ(LocalOffset(berlin, DateToSerial({2027, 3, 28}) + TimeFraction(1, 59, 59), 0), 3600);
    EXPECT_EQ(LocalOffset(berlin, DateToSerial({2027, 3, 28}) + TimeFraction(2, 0, 0), 0), 3600)
        << "the gap's first second takes the offset before it";
}

TEST(PresentIn, IsTheSameInstantOnTheOtherZonesClock)
{
    const TFixedOffset tokyo(9 * 3600), utc(0);
    const TPresent berlin{EncodeDateTime({2027, 1, 15}, {12, 30, 15, 250}), 3600};
    // 12:30:15.250 at +1 is 11:30:15.250 UTC, so Tokyo reads 20:30:15.250. Clock and offset must
    // change together to name the same instant.
    EXPECT_EQ(PresentIn(tokyo, berlin),
              (TPresent{EncodeDateTime({2027, 1, 15}, {20, 30, 15, 250}), 9 * 3600}));
    EXPECT_EQ(PresentIn(utc, berlin),
              (TPresent{EncodeDateTime({2027, 1, 15}, {11, 30, 15, 250}), 0}));
    // Across midnight and back to the day before.
    EXPECT_EQ(PresentIn(TFixedOffset(-10 * 3600), berlin),
              (TPresent{EncodeDateTime({2027, 1, 15}, {1, 30, 15, 250}), -10 * 3600}));
    EXPECT_EQ(PresentIn(TFixedOffset(14 * 3600), {EncodeDateTime({2027, 1, 15}, {23, 0, 0, 0}), 0}),
              (TPresent{EncodeDateTime({2027, 1, 16}, {13, 0, 0, 0}), 14 * 3600}));
    EXPECT_EQ(PresentIn(TFixedOffset(3600), berlin), berlin) << "one offset: untouched, to the bit";
}

TEST(OffsetZones, ReadBackWhatTheyWrite)
{
    struct Row
    {
        const char *text;
        // No value means the text must be refused, as 18:01 is, one minute past the largest offset
        // taken.
        std::optional<std::int32_t> offset;
    };
    const Row rows[] = {
        {"UTC", 0},
        {"UTC+09:00", 9 * 3600},
        {"UTC-03:30", -(3 * 3600 + 1800)},
        {"UTC+05:45", 5 * 3600 + 45 * 60},
        {"UTC+18:00", 18 * 3600},
        {"UTC+18:01", std::nullopt},
        {"UTC+9:00", std::nullopt},
        {"UTC+09:60", std::nullopt},
        {"UTC 09:00", std::nullopt},
        {"utc", std::nullopt},
        {"Asia/Tokyo", std::nullopt},
        {"", std::nullopt},
    };
    for (const Row &row : rows) {
        EXPECT_EQ(ReadOffsetZone(row.text), row.offset) << row.text;
        // Texts that were read must come back in the same spelling: 0 gives "UTC", not
        // "UTC+00:00".
        if (row.offset) {
            EXPECT_EQ(OffsetZoneName(*row.offset), row.text);
        }
    }
}

TEST(OffsetZones, TrailingOffsetOfAnIsoMoment)
{
    struct Row
    {
        const char *text;
        const char *moment; // nullptr: no offset there
        std::int32_t offset;
    };
    // Minutes may follow with or without a colon or be left out, and the sign covers them too:
    // -0330 is -12600 seconds.
    const Row rows[] = {
        {"2030-12-24T18:00:00+09:00", "2030-12-24T18:00:00", 9 * 3600},
        {"2030-12-24T18:00:00Z", "2030-12-24T18:00:00", 0},
        {"2030-12-24 18:00z", "2030-12-24 18:00", 0},
        {"2030-12-24T18:00-0330", "2030-12-24T18:00", -(3 * 3600 + 1800)},
        {"2030-12-24T18:00+05", "2030-12-24T18:00", 5 * 3600},
        {"2030-12-24 18:00 ", nullptr, 0},
        {"2030-12-24", nullptr, 0}, // the date's own dashes are no offset
        {"24.12.2030 18:00:30", nullptr, 0},
        {"2030-12-24T18:00+25:00", nullptr, 0},
    };
    for (const Row &row : rows) {
        const std::optional<TrailingOffset> split = SplitTrailingOffset(row.text);
        // ASSERT leaves the test on a mismatch; going on would compare an unexpected moment with a
        // null pointer.
        ASSERT_EQ(split.has_value(), row.moment != nullptr) << row.text;
        if (split) {
            EXPECT_EQ(split->moment, row.moment);
            EXPECT_EQ(split->offset, row.offset) << row.text;
        }
    }
}

} // namespace
