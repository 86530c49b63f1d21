/*
 * Pins down the mapping between a civil date, its whole day number counted from 30 December 1899,
 * and a moment whose fraction is the time of day. One table runs through both conversions, so that
 * neither direction can drift from the other. The remaining cases split moments into date and time
 * on both sides of day zero, and check calendar limits and clock fractions with exact equality.
 */
#include "core/DateTime.h"

#include <gtest/gtest.h>

namespace {

struct DateCase
{
    CivilDate date;
    std::int32_t serial;
};

const DateCase Dates[] = {
    {{1899, 12, 30}, 0},     {{1899, 12, 31}, 1},    {{1900, 1, 1}, 2},
    {{1900, 3, 1}, 61},      {{1800, 1, 1}, -36522}, {{2000, 1, 1}, 36526},
    {{1999, 12, 31}, 36525}, {{2000, 2, 29}, 36585}, {{9999, 12, 31}, 2958465},
    {{1, 1, 1}, -693593},    {{1927, 5, 18}, 10000}, {{2173, 10, 13}, 99999},
};

TEST(DateSerial, CivilDatesAndSerialsBothWays)
{
    for (const auto &c : Dates) {
        EXPECT_EQ(DateToSerial(c.date), c.serial) << c.date.year << "-" << c.date.month;
        EXPECT_EQ(SerialToDate(c.serial), c.date) << c.serial;
    }
}

TEST(DateSerial, DatePartIsTheFloorAndTimeIsWhatIsLeft)
{
    CivilDate date{};
    // The floor of -36521.5 is -36522, which is 1 January 1800, and the 0.5 left above it is noon.
    ASSERT_TRUE(DatePart(-36521.5, date));
    EXPECT_EQ(date, (CivilDate{1800, 1, 1}));
    EXPECT_EQ(DecodeTime(-36521.5), (TimeOfDay{12, 0, 0, 0}));

    // Truncating would give day 0 here; the floor is -1, 29 December 1899, and leaves 0.75, or
    // 18:00.
    ASSERT_TRUE(DatePart(-0.25, date));
    EXPECT_EQ(date, (CivilDate{1899, 12, 29}));
    EXPECT_EQ(DecodeTime(-0.25), (TimeOfDay{18, 0, 0, 0}));

    // One day past 31 December 9999 and one before 1 January 0001: DatePart answers false outside
    // that range.
    EXPECT_FALSE(DatePart(2958466, date));
    EXPECT_FALSE(DatePart(-693594, date));
    EXPECT_FALSE(DatePart(1e300, date));
}

TEST(DateSerial, EncodeAndDecodeToTheMillisecond)
{
    const TDateTime t = EncodeDateTime({2026, 12, 15}, {9, 13, 35, 250});
    CivilDate date{};
    ASSERT_TRUE(DatePart(t, date));
    EXPECT_EQ(date, (CivilDate{2026, 12, 15}));
    EXPECT_EQ(DecodeTime(t), (TimeOfDay{9, 13, 35, 250}));
    // 23:59:59.9996 rounds to the next midnight, which is the start of a day.
    EXPECT_EQ(DecodeTime(1 - 0.0004 / 86400), (TimeOfDay{0, 0, 0, 0}));
}

TEST(Calendar, LeapYearsAndMonthLengths)
{
    EXPECT_TRUE(IsLeapYear(2000));
    EXPECT_FALSE(IsLeapYear(1900));
    EXPECT_TRUE(IsLeapYear(2024));
    EXPECT_FALSE(IsLeapYear(2025));
    EXPECT_TRUE(IsValidDate(2024, 2, 29));
    EXPECT_FALSE(IsValidDate(2025, 2, 29));
    EXPECT_FALSE(IsValidDate(2025, 4, 31));
    EXPECT_FALSE(IsValidDate(2025, 13, 1));
    EXPECT_FALSE(IsValidDate(0, 1, 1));
    EXPECT_FALSE(IsValidDate(10000, 1, 1));
    EXPECT_TRUE(IsValidDate(9999, 12, 31));
}

TEST(TimeFraction, SummedInExtendedPrecision)
{
    EXPECT_EQ(TimeFraction(12, 0, 0), 0.5);
    EXPECT_EQ(TimeFraction(0, 0, 0), 0.0);
    EXPECT_EQ(TimeFraction(23, 59, 59), 86399.0 / 86400);
    EXPECT_EQ(TimeFraction(6, 0, 0), 0.25);
    EXPECT_EQ(36525 + TimeFraction(23, 59, 59), 36525 + 86399.0 / 86400);
}

} // namespace
