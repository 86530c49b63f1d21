#pragma once

#include "core/DateTime.h"

// Where the program reads the present moment: local wall-clock time to the millisecond. Tests put
// a clock of their own in its place (SetClock) and set or move the present as they need.
class TClock
{
public:
    virtual ~TClock() = default;
    // The system clock in the local time zone, following a change of the zone (TZ or
    // /etc/localtime) at the next reading.
    virtual TDateTime Now() const;
};

// Makes clock the one that Now() reads; nullptr puts the system clock back. The caller keeps it.
void SetClock(const TClock *clock);

// The present moment, from the clock in force.
TDateTime Now();
