/*
 * Reads and writes the reminder list, and tracks which reminders are still to be told.
 * ReadReminders yields minutes longest first without duplicates, and WatchReminders needs that
 * order to find the due ones at the front of the armed list. The caller keeps the returned watch
 * for the next step, and ReminderDelay tells from it how long to wait.
 */
#include "core/Reminders.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace {

constexpr std::int64_t Longest = 10000LL * 1440; // minutes: ten thousand days
constexpr int LongestDelay = 1000;

// The time left in whole milliseconds, as the clock gives the present: a reminder's time is then
// met exactly, not a rounding error away.
std::int64_t MillisecondsLeft(double left)
{
    const double ms = left * 86400000.0;
    // Clamped first, since llround has no defined result for a value beyond its range.
    return ms > 9e15 ? std::int64_t(9e15) : ms < -9e15 ? std::int64_t(-9e15) : std::llround(ms);
}

std::int64_t Ms(std::int32_t minutes)
{
    return std::int64_t(minutes) * 60000;
}

} // namespace

std::optional<std::vector<std::int32_t>> ReadReminders(std::string_view text)
{
    std::vector<std::int32_t> minutes;
    if (text.empty() || text == "none")
        return minutes;
    std::size_t start = 0;
    // The bound includes the text's end, so a trailing comma yields an empty item and is refused:
    // "1d," leaves start at 3, equal to the size.
    while (start <= text.size()) {
        std::size_t end = text.find(',', start);
        if (end == std::string_view::npos)
            end = text.size();
        const std::string_view item = text.substr(start, end - start);
        // At least a digit and a unit; at most nine digits, so neither count nor its product with
        // 1440 can overflow.
        if (item.size() < 2 || item.size() > 10)
            return std::nullopt;
        std::int64_t count = 0;
        for (const char c : item.substr(0, item.size() - 1)) {
            if (c < '0' || c > '9')
                return std::nullopt;
            count = count * 10 + (c - '0');
        }
        const char unit = item.back();
        const std::int64_t each = unit == 'd' ? 1440 : unit == 'h' ? 60 : unit == 'm' ? 1 : 0;
        if (each == 0 || count == 0 || count * each > Longest)
            return std::nullopt;
        minutes.push_back(std::int32_t(count * each));
        start = end + 1;
    }
    std::sort(minutes.begin(), minutes.end(), std::greater<>());
    minutes.erase(std::unique(minutes.begin(), minutes.end()), minutes.end());
    return minutes;
}

std::string RemindersText(const std::vector<std::int32_t> &minutes)
{
    if (minutes.empty())
        return "none";
    std::string text;
    for (const std::int32_t m : minutes) {
        if (!text.empty())
            text += ',';
        // Days are tried before hours, as every multiple of 1440 is also one of 60: 2880 gives
        // "2d", 120 gives "2h" and 90 stays "90m".
        if (m % 1440 == 0)
            text += std::to_string(m / 1440) + 'd';
        else if (m % 60 == 0)
            text += std::to_string(m / 60) + 'h';
        else
            text += std::to_string(m) + 'm';
    }
    return text;
}

ReminderStep WatchReminders(const ReminderWatch &previous, TDateTime occurrence, double left,
                            const std::vector<std::int32_t> &reminders)
{
    const std::int64_t msLeft = MillisecondsLeft(left);
    // A changed set arms everything anew, and this step tells nothing. A reminder whose time is
    // exactly now is not armed, as the test below is strict.
    if (occurrence != previous.occurrence || reminders != previous.reminders) {
        ReminderWatch watch{occurrence, reminders, {}};
        if (occurrence != 0)
            for (const std::int32_t r : reminders)
                if (msLeft > Ms(r))
                    watch.armed.push_back(r);
        return {watch, std::nullopt};
    }
    ReminderStep step{previous, std::nullopt};
    if (msLeft <= 0) {
        step.watch.armed.clear(); // the moment itself is told
        return step;
    }
    // Longest first: those whose time has come are the first ones, the nearest the last of them.
    auto &armed = step.watch.armed;
    // With 1440, 60 and 10 armed and 30 minutes left, this stops at 10: 60 is told, 1440 is
    // dropped with it, and 10 stays armed.
    const auto ahead =
        std::find_if(armed.begin(), armed.end(), [&](std::int32_t r) { return Ms(r) < msLeft; });
    if (ahead != armed.begin()) {
        step.due = *std::prev(ahead);
        armed.erase(armed.begin(), ahead);
    }
    return step;
}

int ReminderDelay(const ReminderWatch &watch, double left, int marginMs)
{
    const std::int64_t msLeft = MillisecondsLeft(left);
    std::int64_t nearest = LongestDelay;
    for (const std::int32_t r : watch.armed)
        nearest = std::min(nearest, msLeft - Ms(r));
    // An overdue reminder counts as 0, so only the margin is waited; one 250 ms away with a margin
    // of 10 gives 260.
    const std::int64_t milliseconds = std::max<std::int64_t>(0, nearest) + marginMs;
    return milliseconds >= LongestDelay ? LongestDelay : std::max(1, int(milliseconds));
}
