#pragma once

#include "core/DateTime.h"

// Whether the moment a countdown counts to has just come, so that it is announced once: when the
// present passes the target while the program watches it, whether on a normal tick or on the first
// tick after a jump of the clock (a suspend and resume, a clock or time-zone change).
struct MomentWatch
{
    TDateTime target = 0; // the target this watch was set for
    bool armed = false;   // its moment is still to come, or has come and is not yet announced
    bool operator==(const MomentWatch &) const = default;
};

struct MomentStep
{
    MomentWatch watch; // the state for the next step
    bool announce;     // the moment has come: announce it now
};

// One step of the watch, from its previous state, the target in force and the time left to it in
// days (DaysLeft: between instants, so a moment in a repeated hour comes once). A target other
// than the one watched (a start, a new target) is armed when its moment is still ahead, so a
// target already due is never announced. An armed target whose time left has run out is announced,
// once: setting the clock back and forward again does not arm it anew. Target 0 is never armed.
MomentStep WatchMoment(const MomentWatch &previous, TDateTime target, double left);

// Milliseconds until the armed target's moment, left days away, plus marginMs so that the clock
// has surely reached it; 1000 or more when the watch is not armed or the moment is further away.
int MomentDelay(const MomentWatch &watch, double left, int marginMs = 10);
