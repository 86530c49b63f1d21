#include "platform/Clock.h"

#include <ctime>

namespace {

const TClock SystemClock;
const TClock *CurrentClock = &SystemClock;

} // namespace

TDateTime TClock::Now() const
{
    timespec ts{};
    clock_gettime(CLOCK_REALTIME, &ts);
    // localtime_r, unlike localtime, does not look at the zone again by itself: without tzset the
    // zone of the first reading would hold for the life of the process.
    tzset();
    tm local{};
    localtime_r(&ts.tv_sec, &local);
    return EncodeDateTime({local.tm_year + 1900, local.tm_mon + 1, local.tm_mday},
                          {local.tm_hour, local.tm_min, local.tm_sec > 59 ? 59 : local.tm_sec,
                           static_cast<int>(ts.tv_nsec / 1000000)});
}

void SetClock(const TClock *clock)
{
    CurrentClock = clock ? clock : &SystemClock;
}

TDateTime Now()
{
    return CurrentClock->Now();
}
