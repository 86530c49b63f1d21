#pragma once

#include "core/DateTime.h"
#include "core/ZoneRules.h"

#include <cstdint>
#include <optional>
#include <string>

struct CountdownFigures
{
    std::int32_t days, hours, minutes, seconds;
    bool operator==(const CountdownFigures &) const = default;
};

// The days, hours, minutes and seconds from now until target; no value when no target is set
// (target is 0 or -0). The days are truncated and the left-over seconds rounded half to even, so
// 2 days 23:59:59.7 gives 2, 24, 0, 0. A distance of 2^31 days or more pins the days at
// +-2147483647; the smaller figures still come from the true fraction of a day.
std::optional<CountdownFigures> SplitCountdown(TDateTime target, TDateTime now);

// The figures of a time left in days, as SplitCountdown splits target - now.
CountdownFigures SplitDaysLeft(double left);

// The real time left in days from the present to target, between the two instants: the target's
// local date and time is read by the zone's rules in force now (LocalOffset). Where the target's
// offset is the present's, it is target - now to the bit, as on a wall clock.
double DaysLeft(TDateTime target, const TPresent &now, const TZoneRules &zone);

// Milliseconds until the shown figures of a time left (in days) next change, that is until the
// time left, rounded to whole seconds, moves on (a half-second boundary), plus marginMs so that
// the clock has surely passed it; never more than 1000. With no finite distance, 1000.
int NextTickDelay(double left, int marginMs = 10);

// "3 Days 4:5:6"
std::string CountdownTitle(const CountdownFigures &figures);
// The title line's clock: "4:5:6".
std::string CountdownClock(const CountdownFigures &figures);
