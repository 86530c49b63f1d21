/*
 * Turns the distance between two moments, held as doubles counting days, into day, hour, minute
 * and second figures, their text, and the wait until they next change. SplitCountdown leaves the
 * arithmetic to SplitDaysLeft, while DaysLeft yields a distance corrected for zone offsets. The
 * functions share no state.
 */
#include "core/Countdown.h"

#include "core/NumberText.h"

#include <algorithm>
#include <cmath>
#include <limits>

std::optional<CountdownFigures> SplitCountdown(TDateTime target, TDateTime now)
{
    if (target == 0)
        return std::nullopt;
    return SplitDaysLeft(target - now);
}

CountdownFigures SplitDaysLeft(double left)
{
    if (std::isnan(left))
        return CountdownFigures{0, 0, 0, 0};

    constexpr double Limit = 2147483648.0; // 2^31
    const double whole = std::trunc(left);
    std::int32_t days;
    // Casting an out-of-range double to an integer is undefined, so the range is checked first.
    if (whole >= Limit)
        days = std::numeric_limits<std::int32_t>::max();
    else if (whole <= -Limit)
        days = -std::numeric_limits<std::int32_t>::max();
    else
        days = static_cast<std::int32_t>(whole);

    // left - whole is exact; for an infinite distance there is no fraction left.
    const double fraction = std::isinf(left) ? 0.0 : left - whole;
    // The fraction keeps the sign of left, so -1.5 gives -1, -12, 0, 0.
    const double x = ((fraction * 24) * 60) * 60;
    const auto s = static_cast<std::int32_t>(std::nearbyint(x));

    const std::int32_t hours = s / 3600;
    const std::int32_t minutes = s / 60 - hours * 60;
    const std::int32_t seconds = s - minutes * 60 - hours * 3600;
    return CountdownFigures{days, hours, minutes, seconds};
}

double DaysLeft(TDateTime target, const TPresent &now, const TZoneRules &zone)
{
    const std::int32_t offset = LocalOffset(zone, target, now.offset);
    const double wall = target - now.local;
    if (offset == now.offset)
        return wall;
    // With offsets 3600 now and 7200 at the target, the instant comes 3600 seconds sooner than the
    // wall clocks suggest.
    return wall + static_cast<double>(now.offset - offset) / 86400;
}

int NextTickDelay(double days, int marginMs)
{
    constexpr int Longest = 1000;
    const double left = days * 86400.0; // seconds
    if (!std::isfinite(left) || std::fabs(left) > 1e12)
        return Longest;
    // The rounded seconds change when the time left falls below the next half second under it.
    const double boundary = std::ceil(left - 0.5) - 0.5;
    // For 10.25 seconds left the boundary is 9.5, so the wait is 0.75, or 760 ms with a margin of
    // 10.
    const double wait = left - boundary; // in (0, 1]
    const double milliseconds = std::ceil(wait * 1000.0) + marginMs;
    // The lower bound of 1 holds even for a negative margin.
    return milliseconds >= Longest ? Longest : std::max(1, static_cast<int>(milliseconds));
}

std::string CountdownTitle(const CountdownFigures &figures)
{
    return IntToStr(figures.days) + " Days " + CountdownClock(figures);
}

std::string CountdownClock(const CountdownFigures &figures)
{
    return IntToStr(figures.hours) + ":" + IntToStr(figures.minutes) + ":" +
           IntToStr(figures.seconds);
}
