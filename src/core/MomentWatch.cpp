/*
 * Steps a watch that announces a target once, and works out how long to wait before the next step.
 * The caller must pass the returned watch back in.
 */
#include "core/MomentWatch.h"

#include <algorithm>
#include <cmath>

MomentStep WatchMoment(const MomentWatch &previous, TDateTime target, double left)
{
    if (target != previous.target)
        return {{target, target != 0 && left > 0}, false};
    if (previous.armed && left <= 0)
        return {{target, false}, true};
    return {previous, false};
}

int MomentDelay(const MomentWatch &watch, double days, int marginMs)
{
    constexpr int Longest = 1000;
    if (!watch.armed)
        return Longest;
    const double left = days * 86400000.0; // milliseconds
    // Also catches NaN, before anything is cast to int.
    if (!(left < Longest))
        return Longest;
    const double milliseconds = std::ceil(left) + marginMs;
    return milliseconds >= Longest ? Longest : std::max(1, static_cast<int>(milliseconds));
}
