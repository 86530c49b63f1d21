#include "core/Reminders.h"

#include <gtest/gtest.h>

namespace {

using Minutes = std::vector<std::int32_t>;

TEST(ReadReminders, WholeNumbersOfDaysHoursAndMinutes)
{
    const struct
    {
        const char *text;
        std::optional<Minutes> minutes;
    } cases[] = {
        {"1d,1h,10m", Minutes{1440, 60, 10}},
        {"10m,1d", Minutes{1440, 10}}, // longest first
        {"60m,1h", Minutes{60}},       // one reminder for one time
        {"2d,36h", Minutes{2880, 2160}},
        {"none", Minutes{}},
        {"", Minutes{}},
        {"10000d", Minutes{14400000}},
        {"10001d", std::nullopt},
        {"0m", std::nullopt},
        {"1.5h", std::nullopt},
        {"1 h", std::nullopt},
        {"1H", std::nullopt},
        {"1w", std::nullopt},
        {"1d,", std::nullopt},
        {",1d", std::nullopt},
        {"-1h", std::nullopt},
        {"h", std::nullopt},
        {"99999999999m", std::nullopt},
    };
    for (const auto &c : cases)
        EXPECT_EQ(ReadReminders(c.text), c.minutes) << c.text;
    EXPECT_EQ(RemindersText({1440, 90, 60, 10}), "1d,90m,1h,10m");
    EXPECT_EQ(RemindersText({}), "none");
    EXPECT_EQ(ReadReminders(RemindersText({2880, 2160, 45})), (Minutes{2880, 2160, 45}));
}

constexpr double Minute = 1.0 / 1440;

// Steps a watch through the times left (in minutes) and says which reminder each step told.
std::vector<std::optional<std::int32_t>> Told(const Minutes &reminders,
                                              const std::vector<double> &minutesLeft)
{
    ReminderWatch watch;
    std::vector<std::optional<std::int32_t>> told;
    for (const double left : minutesLeft) {
        const ReminderStep step = WatchReminders(watch, 47000.5, left * Minute, reminders);
        watch = step.watch;
        told.push_back(step.due);
    }
    return told;
}

TEST(WatchReminders, EachIsToldOnceAtItsTime)
{
    using T = std::vector<std::optional<std::int32_t>>;
    const std::nullopt_t _ = std::nullopt;
    // Started two days ahead: each told as its time comes, once.
    EXPECT_EQ(Told({1440, 60, 10}, {2880, 1441, 1440, 1439, 61, 60, 60, 11, 10, 9, 0}),
              (T{_, _, 1440, _, _, 60, _, _, 10, _, _}));
    // Started 30 minutes ahead: the day's and the hour's reminders passed while it did not run.
    EXPECT_EQ(Told({1440, 60, 10}, {30, 20, 10, 5}), (T{_, _, 10, _}));
    // A jump over two (a resume from suspend): only the nearest is told.
    EXPECT_EQ(Told({1440, 60, 10}, {2000, 30, 20}), (T{_, 60, _}));
    // A jump past the moment itself: the moment is told, not the reminders.
    EXPECT_EQ(Told({60}, {120, -5, -6}), (T{_, _, _}));
    // The exact time of a reminder is its time.
    EXPECT_EQ(Told({60}, {61, 60}), (T{_, 60}));
}

TEST(WatchReminders, ANewOccurrenceOrSetArmsOnlyWhatIsAhead)
{
    ReminderWatch watch = WatchReminders({}, 47000.5, 2 * 1440 * Minute, {1440, 60}).watch;
    EXPECT_EQ(watch.armed, (Minutes{1440, 60}));
    // Chosen 30 minutes before: the hour's time has passed, so it is not told late.
    watch = WatchReminders(watch, 47000.5, 30 * Minute, {1440, 60, 10}).watch;
    EXPECT_EQ(watch.armed, (Minutes{10}));
    // The next occurrence, a day on: armed again.
    watch = WatchReminders(watch, 47001.5, 1470 * Minute, {1440, 60, 10}).watch;
    EXPECT_EQ(watch.armed, (Minutes{1440, 60, 10}));
    EXPECT_EQ(WatchReminders({}, 0, 100, {10}).watch.armed, Minutes{});
}

TEST(ReminderDelay, ReachesTheNextReminderOnTime)
{
    const ReminderWatch watch = WatchReminders({}, 47000.5, 61 * Minute, {60, 10}).watch;
    EXPECT_EQ(ReminderDelay(watch, 60 * Minute + 0.25 / 86400, 10), 260);
    EXPECT_EQ(ReminderDelay(watch, 61 * Minute, 10), 1000);
    EXPECT_EQ(ReminderDelay({}, 61 * Minute, 10), 1000);
}

} // namespace
