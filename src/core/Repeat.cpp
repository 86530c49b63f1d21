/*
 * Finds when a repeating target next comes. NextOccurrence estimates from the local clocks how
 * many periods have passed, then tries a few counts around that until DaysLeft says one is still
 * ahead. Occurrence works out each candidate from the original target, not from the one before, so
 * a day cut short by one month returns in the next that has it.
 */
#include "core/Repeat.h"

#include "core/Countdown.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

// The position of a word is the numeric value of its Repeat, in both directions, so the order must
// match the enum.
constexpr std::array<std::string_view, 5> Words = {"never", "yearly", "monthly", "weekly", "daily"};

// The date in the calendar's months and years, and months counted from year 0.
std::int64_t MonthIndex(const CivilDate &date)
{
    return std::int64_t(date.year) * 12 + (date.month - 1);
}

std::optional<TDateTime> InMonth(CalendarKind calendar, std::int64_t month, int day, double time)
{
    // Floor division, so that month -1 gives year -1 and month 12 rather than year 0.
    const std::int64_t year = month >= 0 ? month / 12 : -((-month + 11) / 12);
    const int inYear = int(month - year * 12) + 1;
    // Keeps the year small enough for the cast to int below.
    if (year < -10000 || year > 20000)
        return std::nullopt;
    CivilDate date{int(year), inYear, 1};
    // Persian years before 1 are still days of Gregorian year 1 and on; the range is the serial's.
    const int last = DaysInMonthIn(calendar, date.year, date.month);
    if (last <= 0)
        return std::nullopt;
    // A day the month lacks becomes its last: day 31 in a month of 30 gives 30.
    date.day = std::min(day, last);
    if (!IsValidDateIn(calendar, date))
        return std::nullopt;
    return SerialOf(calendar, date) + time;
}

} // namespace

std::optional<Repeat> ReadRepeat(std::string_view word)
{
    for (std::size_t i = 0; i < Words.size(); ++i)
        if (Words[i] == word)
            return Repeat(i);
    return std::nullopt;
}

std::string_view RepeatWord(Repeat repeat)
{
    return Words[std::size_t(repeat)];
}

std::optional<TDateTime> Occurrence(TDateTime target, Repeat repeat, CalendarKind calendar,
                                    std::int64_t n)
{
    CivilDate gregorian{};
    if (n < 0 || !DatePart(target, gregorian))
        return std::nullopt;
    const double day = std::floor(target);
    const double time = target - day; // exact: both are near each other
    switch (repeat) {
    case Repeat::Never:
        return n == 0 ? std::optional<TDateTime>(target) : std::nullopt;
    case Repeat::Daily:
    case Repeat::Weekly: {
        const double moved = day + double(n) * (repeat == Repeat::Weekly ? 7 : 1);
        CivilDate check{};
        // Used only as a range check; the date itself is not needed.
        if (!DatePart(moved, check))
            return std::nullopt;
        return moved + time;
    }
    case Repeat::Monthly:
    case Repeat::Yearly: {
        const CivilDate date = DateOfSerial(calendar, std::int32_t(day));
        // Bounds n before it is multiplied by 12 and added to the month index.
        if (n > 12 * 20000)
            return std::nullopt;
        return InMonth(calendar, MonthIndex(date) + n * (repeat == Repeat::Yearly ? 12 : 1),
                       date.day, time);
    }
    }
    return std::nullopt;
}

TDateTime NextOccurrence(TDateTime target, Repeat repeat, CalendarKind calendar,
                         const TPresent &now, const TZoneRules &zone)
{
    // A target that never repeats, is unset or is still ahead stays as it is.
    if (repeat == Repeat::Never || target == 0 || DaysLeft(target, now, zone) > 0)
        return target;
    // How many occurrences lie between, by the local clocks; one before that is the first looked
    // at, as the offsets of the two ends may differ by up to a day.
    std::int64_t estimate = 0;
    switch (repeat) {
    case Repeat::Never:
        break;
    case Repeat::Daily:
        estimate = std::int64_t(std::floor(now.local - target));
        break;
    case Repeat::Weekly:
        estimate = std::int64_t(std::floor((now.local - target) / 7));
        break;
    case Repeat::Monthly:
    case Repeat::Yearly: {
        const CivilDate from = DateOfSerial(calendar, std::int32_t(std::floor(target)));
        const CivilDate to = DateOfSerial(calendar, std::int32_t(std::floor(now.local)));
        estimate = MonthIndex(to) - MonthIndex(from);
        if (repeat == Repeat::Yearly)
            estimate = std::int64_t(std::floor(double(estimate) / 12));
        break;
    }
    }
    // Starts at 1 or later, as occurrence 0 is the target already due. For a daily target 45000.5
    // and local time 45010.25 the estimate is 9; with equal offsets, 8 and 9 are past and 10 gives
    // 45010.5.
    for (std::int64_t n = std::max<std::int64_t>(1, estimate - 1); n <= estimate + 3; ++n) {
        const std::optional<TDateTime> next = Occurrence(target, repeat, calendar, n);
        // Past the range of dates there is no next one, so the due target is kept.
        if (!next)
            return target;
        if (DaysLeft(*next, now, zone) > 0)
            return *next;
    }
    return target;
}
