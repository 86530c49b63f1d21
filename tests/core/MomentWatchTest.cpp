#include "core/MomentWatch.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// 24 December 2030, 18:00:00: the target of most rows; times are given in seconds from it.
constexpr double Moment = 47841.0 + 18.0 / 24;

double At(double seconds)
{
    return Moment + seconds / 86400;
}

// One tick (or a start, or an "OK") of the program: the target in force, the present, and whether
// that step announces the moment.
struct Step
{
    double target;
    double now;
    bool announce;
};

struct Case
{
    const char *name;
    std::vector<Step> steps; // from a fresh watch (the program's start)
};

void PrintTo(const Case &c, std::ostream *os)
{
    *os << c.name;
}

class WatchMomentTable : public ::testing::TestWithParam<Case>
{
};

TEST_P(WatchMomentTable, AnnouncesOnceWhenThePresentPassesTheTarget)
{
    MomentWatch watch;
    int index = 0;
    for (const Step &step : GetParam().steps) {
        const MomentStep next = WatchMoment(watch, step.target, step.target - step.now);
        EXPECT_EQ(next.announce, step.announce) << "step " << index;
        watch = next.watch;
        ++index;
    }
}

const double T = Moment;

const Case Cases[] = {
    {"CrossingOnANormalTick",
     {{T, At(-2.49), false},
      {T, At(-1.49), false},
      {T, At(-0.49), false},
      {T, At(0.01), true},
      {T, At(0.51), false},
      {T, At(1.51), false}}},
    {"TheTickAtTheVeryMoment", {{T, At(-0.5), false}, {T, At(0), true}, {T, At(0.001), false}}},
    {"ATickThatJumpsOverTheMomentSuspendAndResume",
     {{T, At(-3600), false},
      {T, At(-3599), false},
      {T, At(7 * 3600), true},
      {T, At(7 * 3600 + 1), false}}},
    {"StartAfterTheMoment", {{T, At(0.5), false}, {T, At(1.5), false}, {T, At(86400), false}}},
    {"StartAtTheMomentItself", {{T, At(0), false}, {T, At(1), false}}},
    {"TargetSetInThePast",
     {{0, At(-10), false}, {T, At(5), false}, {T, At(6), false}, {T, At(7), false}}},
    {"ClockSetBackThenForwardAfterTheAnnouncement",
     {{T, At(-1), false},
      {T, At(0.01), true},
      {T, At(-3600), false},
      {T, At(-3599), false},
      {T, At(0.01), false},
      {T, At(1), false}}},
    {"ClockSetBackBeforeTheMomentStaysArmed",
     {{T, At(-60), false}, {T, At(-7200), false}, {T, At(-1), false}, {T, At(0.2), true}}},
    {"ANewTargetAfterAnAnnouncementArmsAgain",
     {{T, At(-1), false},
      {T, At(0.01), true},
      {T + 60.0 / 86400, At(1), false},
      {T + 60.0 / 86400, At(59), false},
      {T + 60.0 / 86400, At(60.01), true}}},
    {"ANewTargetInThePastAfterAnAnnouncementStaysQuiet",
     {{T, At(-1), false}, {T, At(0.01), true}, {T - 1, At(1), false}, {T - 1, At(2), false}}},
    {"ATargetMovedLaterBeforeItsMoment",
     {{T, At(-5), false},
      {At(30), At(-4), false},
      {At(30), At(0.5), false},
      {At(30), At(30), true}}},
    {"ATargetMovedEarlierIntoThePastIsNotAnnounced",
     {{T, At(-5), false}, {At(-10), At(-4), false}, {At(-10), At(-3), false}}},
    {"NoTarget", {{0, At(-1), false}, {0, At(0), false}, {0, At(1), false}}},
    {"TargetClearedJustBeforeItsMoment",
     {{T, At(-2), false}, {0, At(-1), false}, {0, At(1), false}}},
    {"TargetClearedAndSetAgainArms",
     {{T, At(-3), false}, {0, At(-2), false}, {T, At(-1), false}, {T, At(0.01), true}}},
    {"NegativeTargetBeforeDayZero",
     {{-2.25, -2.25 - 1.0 / 86400, false}, {-2.25, -2.25 + 0.01 / 86400, true}}},
};

INSTANTIATE_TEST_SUITE_P(Steps, WatchMomentTable, ::testing::ValuesIn(Cases),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(MomentDelay, WakesJustAfterAnArmedMomentWithinTheNextSecond)
{
    const MomentWatch armed{T, true};
    const MomentWatch quiet{T, false};
    struct Row
    {
        MomentWatch watch;
        double now;
        int delay;
    };
    const Row rows[] = {
        {armed, At(-0.4895), 500}, // 489.5 ms to the moment, rounded up, then the margin
        {armed, At(-0.0015), 12},
        {armed, At(-0.0004), 11}, // part of a millisecond rounds up
        {armed, At(0), 10},       // at the moment: only the margin
        {armed, At(0.5), 1},      // already past (a late tick): as soon as possible
        {armed, At(-0.9855), 996},
        {armed, At(-0.9955), 1000}, // 996 + 10 is past a second: the
                                    // second's tick comes first
        {armed, At(-3600), 1000},
        {quiet, At(-0.4895), 1000},
        {MomentWatch{}, At(-0.4895), 1000},
    };
    for (const Row &row : rows)
        EXPECT_EQ(MomentDelay(row.watch, T - row.now), row.delay) << (row.now - T) * 86400 << " s";
}

} // namespace
