#pragma once

#include "DateTime.h"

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

// "3 Days 4:5:6"
std::string CountdownTitle(const CountdownFigures &figures);

// Plain decimal, "-" when negative, no leading zeros, independent of any locale.
std::string IntToStr(std::int64_t value);
