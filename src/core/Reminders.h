#pragma once

#include "core/DateTime.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// A word before the moment comes: each reminder is a whole number of minutes before it, told once
// for each occurrence of the moment.

// The reminders of "1d,1h,10m" (any whole numbers of d, h or m, a comma between two), "none" or
// "" for none; longest first, each once. No value for any other text, or for a reminder of 0 or
// of more than 10000 days.
std::optional<std::vector<std::int32_t>> ReadReminders(std::string_view text);
// "1d,1h,10m" as ReadReminders reads it, each in its largest whole unit; "none" for none.
std::string RemindersText(const std::vector<std::int32_t> &minutes);

// Which reminders of the occurrence watched are still to be told.
struct ReminderWatch
{
    TDateTime occurrence = 0;
    std::vector<std::int32_t> reminders; // the set the watch was armed with
    std::vector<std::int32_t> armed;     // those still ahead when armed, and not yet told
    bool operator==(const ReminderWatch &) const = default;
};

struct ReminderStep
{
    ReminderWatch watch;
    std::optional<std::int32_t> due; // the reminder to tell now, in minutes before the moment
};

// One step, from the time left (in days) to the occurrence in force. Another occurrence or another
// set of reminders arms those still ahead, so a reminder whose time passed while the program did
// not run (or before it was chosen) is never told late. An armed reminder is told once its time
// has come and the moment has not; where several came at once (a resume from suspend), only the
// nearest to the moment is told.
ReminderStep WatchReminders(const ReminderWatch &previous, TDateTime occurrence, double left,
                            const std::vector<std::int32_t> &reminders);

// Milliseconds until the next armed reminder's time, plus marginMs; 1000 or more when none is
// armed or the nearest is further away.
int ReminderDelay(const ReminderWatch &watch, double left, int marginMs = 10);
