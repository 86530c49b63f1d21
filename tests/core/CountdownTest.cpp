#include "core/Countdown.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

// A target "left" days ahead of a fixed present moment (1 January 2030, 10:00). The present is
// chosen so that target - now gives back the intended distance exactly or to within a rounding that
// does not move any figure.
constexpr double Now = 47119.0 + 10.0 / 24;

struct Case
{
    const char *name;
    double target; // absolute target serial
    double now;
    CountdownFigures figures;
    const char *title;
};

void PrintTo(const Case &c, std::ostream *os)
{
    *os << c.name;
}

double Sec(double s)
{
    return s / 86400;
}

class SplitCountdownTable : public ::testing::TestWithParam<Case>
{
};

TEST_P(SplitCountdownTable, FiguresAndTitle)
{
    const Case &c = GetParam();
    const auto figures = SplitCountdown(c.target, c.now);
    ASSERT_TRUE(figures.has_value());
    EXPECT_EQ(*figures, c.figures);
    EXPECT_EQ(CountdownTitle(*figures), c.title);
}

const Case Cases[] = {
    {"TwelveHours", Now + 0.5, Now, {0, 12, 0, 0}, "0 Days 12:0:0"},
    {"ThreeDaysFourHours", 3 + Sec(4 * 3600 + 5 * 60 + 6), 0x1p-60, {3, 4, 5, 6}, "3 Days 4:5:6"},
    {"JustUnderCarry", 2 + Sec(86399.4), 0x1p-60, {2, 23, 59, 59}, "2 Days 23:59:59"},
    {"CarryStaysOutOfDays", 2 + Sec(86399.7), 0x1p-60, {2, 24, 0, 0}, "2 Days 24:0:0"},
    {"CarryPast", -(2 + Sec(86399.7)), 0x1p-60, {-2, -24, 0, 0}, "-2 Days -24:0:0"},
    {"FourTenthsOfASecond", Now + Sec(0.4), Now, {0, 0, 0, 0}, "0 Days 0:0:0"},
    {"HalfSecondBefore", Sec(0.5), 0x1p-80, {0, 0, 0, 0}, "0 Days 0:0:0"},
    {"HalfSecondAfter", -Sec(0.5), 0x1p-80, {0, 0, 0, 0}, "0 Days 0:0:0"},
    {"NinetySecondsPast", Now - Sec(90), Now, {0, 0, -1, -30}, "0 Days 0:-1:-30"},
    {"DayAndMorePast",
     -(1 + Sec(2 * 3600 + 3 * 60 + 4)),
     0x1p-60,
     {-1, -2, -3, -4},
     "-1 Days -2:-3:-4"},
    {"TinyTargetIsFarPast", 1e-300, Now, {-47119, -10, 0, 0}, "-47119 Days -10:0:0"},
    {"LastDayOfYear9999",
     2958465 + Sec(86399),
     46000.0,
     {2912465, 23, 59, 59},
     "2912465 Days 23:59:59"},
    {"FarBeyondDaysRange", 1e300, Now, {2147483647, 0, 0, 0}, "2147483647 Days 0:0:0"},
    {"FarBeforeDaysRange", -1e300, Now, {-2147483647, 0, 0, 0}, "-2147483647 Days 0:0:0"},
    {"JustPastDaysRange", 2147483648.5, 0x1p-60, {2147483647, 12, 0, 0}, "2147483647 Days 12:0:0"},
    // -2^31 whole days fits an int32 but lies outside the range shown: pinned like +2^31.
    {"JustBeforeDaysRange",
     -2147483648.5,
     0x1p-60,
     {-2147483647, -12, 0, 0},
     "-2147483647 Days -12:0:0"},
    {"LastDayInsideTheRange",
     -2147483647.5,
     0x1p-60,
     {-2147483647, -12, 0, 0},
     "-2147483647 Days -12:0:0"},
    {"InfiniteDistance",
     std::numeric_limits<double>::infinity(),
     Now,
     {2147483647, 0, 0, 0},
     "2147483647 Days 0:0:0"},
};

INSTANTIATE_TEST_SUITE_P(Countdown, SplitCountdownTable, ::testing::ValuesIn(Cases),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(SplitCountdown, ZeroOfEitherSignIsNoTarget)
{
    EXPECT_FALSE(SplitCountdown(0.0, Now).has_value());
    EXPECT_FALSE(SplitCountdown(-0.0, Now).has_value());
}

TEST(SplitCountdown, PastFiguresAreTheNegativesOfTheSameTimeAhead)
{
    for (double left : {0.25, 1.5, 3.75, 100.123456, 0.99999, 12345.678}) {
        const auto ahead = SplitCountdown(left, 0x1p-70);
        const auto past = SplitCountdown(-left, 0x1p-70);
        ASSERT_TRUE(ahead && past);
        EXPECT_EQ(past->days, -ahead->days) << left;
        EXPECT_EQ(past->hours, -ahead->hours) << left;
        EXPECT_EQ(past->minutes, -ahead->minutes) << left;
        EXPECT_EQ(past->seconds, -ahead->seconds) << left;
    }
}

} // namespace

namespace {

// The next tick lands just after the time left, rounded to whole seconds, next changes: at the
// next half second below it (the rounding boundary), plus 10 ms; never more than 1000 ms away.
TEST(NextTickDelay, LandsJustPastTheNextRoundingBoundary)
{
    constexpr double Present = 46371.0 + 10.0 / 24;
    struct Case
    {
        const char *name;
        double left; // seconds from the present to the target
        int delay;
    };
    const Case cases[] = {
        {"WholeSecond", 10.0, 510},
        {"JustAfterABoundary", 10.499, 1000},
        {"JustBeforeABoundary", 10.501, 11},
        {"QuarterPast", 10.25, 760},
        {"TargetPassed", -90.0, 510},
        {"InTheHalfSecondAfterTheTarget", -0.3, 210},
        {"FarAhead", 3e6 * 86400 + 0.75, 260},
    };
    for (const Case &c : cases) {
        const int delay = NextTickDelay((Present + c.left / 86400) - Present);
        EXPECT_NEAR(delay, c.delay, 1) << c.name;
    }
    EXPECT_EQ(NextTickDelay(std::numeric_limits<double>::infinity()), 1000);
    EXPECT_EQ(NextTickDelay(-std::numeric_limits<double>::infinity()), 1000);
    EXPECT_EQ(NextTickDelay(std::numeric_limits<double>::quiet_NaN()), 1000);
    EXPECT_EQ(NextTickDelay(1e300), 1000);
}

} // namespace
