#include "platform/Clock.h"

#include <QByteArray>
#include <QDateTime>
#include <QTimeZone>

#include <ctime>

namespace {

// The C library's rules for the zone tzset() last took in: TZ, else /etc/localtime. It reads
// every zone's whole history and its rule for years past the table, with no file read per call.
class CLibraryZone final : public TZoneRules
{
public:
    std::int32_t OffsetAt(UnixSeconds instant) const override
    {
        const auto seconds = static_cast<time_t>(instant);
        tm local{};
        if (!localtime_r(&seconds, &local))
            return 0;
        return static_cast<std::int32_t>(local.tm_gmtoff);
    }
};

class QtZone final : public TZoneRules
{
public:
    explicit QtZone(QTimeZone zone) : zone_(std::move(zone)) {}
    std::int32_t OffsetAt(UnixSeconds instant) const override
    {
        return zone_.offsetFromUtc(QDateTime::fromSecsSinceEpoch(instant, QTimeZone::utc()));
    }

private:
    QTimeZone zone_;
};

const CLibraryZone SystemZone;
const TClock SystemClock;
const TClock *CurrentClock = &SystemClock;

} // namespace

TPresent TClock::Present() const
{
    timespec ts{};
    clock_gettime(CLOCK_REALTIME, &ts);
    // localtime_r, unlike localtime, does not look at the zone again by itself: without tzset the
    // zone of the first reading would hold for the life of the process.
    tzset();
    tm local{};
    localtime_r(&ts.tv_sec, &local);
    return {EncodeDateTime({local.tm_year + 1900, local.tm_mon + 1, local.tm_mday},
                           {local.tm_hour, local.tm_min, local.tm_sec > 59 ? 59 : local.tm_sec,
                            static_cast<int>(ts.tv_nsec / 1000000)}),
            static_cast<std::int32_t>(local.tm_gmtoff)};
}

const TZoneRules &TClock::LocalZone() const
{
    return SystemZone;
}

void SetClock(const TClock *clock)
{
    CurrentClock = clock ? clock : &SystemClock;
}

TPresent Present()
{
    return CurrentClock->Present();
}

TDateTime Now()
{
    return CurrentClock->Present().local;
}

const TZoneRules &LocalZone()
{
    return CurrentClock->LocalZone();
}

std::unique_ptr<TZoneRules> NamedZone(const std::string &name)
{
    if (const std::optional<std::int32_t> offset = ReadOffsetZone(name))
        return std::make_unique<TFixedOffset>(*offset);
    const QByteArray id = QByteArray::fromStdString(name);
    if (name.empty() || !QTimeZone::isTimeZoneIdAvailable(id))
        return nullptr;
    return std::make_unique<QtZone>(QTimeZone(id));
}
