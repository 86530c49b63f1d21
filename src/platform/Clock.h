#pragma once

#include "core/DateTime.h"
#include "core/ZoneRules.h"

#include <memory>
#include <string>

// Where the program reads the present moment: local wall-clock time to the millisecond with its
// offset from UTC, and the local zone's rules. Tests put a clock of their own in its place
// (SetClock) and set or move the present as they need.
class TClock
{
public:
    virtual ~TClock() = default;
    // The system clock in the local time zone, following a change of the zone (TZ or
    // /etc/localtime) at the next reading.
    virtual TPresent Present() const;
    // The local zone's rules, those the last Present() read with: the C library's, as the clock's
    // reading itself, so that a target and the present with one offset count as wall clocks.
    virtual const TZoneRules &LocalZone() const;
};

// Makes clock the one that Now() reads; nullptr puts the system clock back. The caller keeps it.
void SetClock(const TClock *clock);

// The present, from the clock in force.
TPresent Present();
// Its local date and time.
TDateTime Now();
const TZoneRules &LocalZone();

// A zone a countdown keeps its moment in: an IANA name the system knows ("Asia/Tokyo", through
// QTimeZone, which reads the same zone files as the C library) or a fixed offset ("UTC+09:00").
// None for a name that is neither.
std::unique_ptr<TZoneRules> NamedZone(const std::string &name);
