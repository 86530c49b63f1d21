#pragma once

#include "core/Calendars.h"
#include "core/DateTime.h"
#include "core/ZoneRules.h"

#include <cstdint>
#include <optional>
#include <string_view>

// A moment that comes back: a birthday every year, a deadline every week. The stored target is the
// moment the person set; each later occurrence keeps its local time of day and is named in the
// calendar the date box shows, so a Persian birthday comes back on the same Persian day.
enum class Repeat { Never, Yearly, Monthly, Weekly, Daily };

// "never", "yearly", "monthly", "weekly", "daily", as the store and the command line write them.
std::optional<Repeat> ReadRepeat(std::string_view word);
std::string_view RepeatWord(Repeat repeat);

// The n-th occurrence of target (n >= 0; the 0th is the target). A day the month or the year lacks
// (the 31st in a month of 30, 29 February or Esfand 30 in another year) falls on that month's last
// day. No value outside years 1 to 9999.
std::optional<TDateTime> Occurrence(TDateTime target, Repeat repeat, CalendarKind calendar,
                                    std::int64_t n);

// The first occurrence whose moment has not come at the present (its time left, between instants,
// is above zero); the target itself when it does not repeat or has not come yet. Found from the
// distance to the present, with no walk over the occurrences in between; the target where no
// later occurrence lies within years 1 to 9999.
TDateTime NextOccurrence(TDateTime target, Repeat repeat, CalendarKind calendar,
                         const TPresent &now, const TZoneRules &zone);
