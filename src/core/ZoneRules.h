#pragma once

#include "core/DateTime.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// Seconds since 1970-01-01 00:00 UTC, the instants a zone's rules are written in.
using UnixSeconds = std::int64_t;

// The day serial of 1970-01-01, where UnixSeconds count from.
inline constexpr double UnixEpochSerial = 25569;

// A time zone's rules, as far as a count needs them: the offset from UTC in force at each instant.
// Platform reads them from the system's zone database; tests write their own.
class TZoneRules
{
public:
    virtual ~TZoneRules() = default;
    // Seconds east of UTC in force at the instant.
    virtual std::int32_t OffsetAt(UnixSeconds instant) const = 0;
};

// A zone of one offset at every instant: UTC, or one written "+09:00".
class TFixedOffset final : public TZoneRules
{
public:
    explicit TFixedOffset(std::int32_t offset) : offset_(offset) {}
    std::int32_t OffsetAt(UnixSeconds) const override { return offset_; }

private:
    std::int32_t offset_;
};

// The present: the date and time on a clock, and that clock's offset from UTC, read together.
struct TPresent
{
    TDateTime local;
    std::int32_t offset;
    bool operator==(const TPresent &) const = default;
};

// The offset a local date and time is read with, as RFC 5545 (3.3.5) settles the two awkward
// cases: a time in a skipped hour takes the offset before the gap, a time in a repeated hour its
// first occurrence. A moment outside years 1 to 9999 (no date a zone's rules speak of) takes
// fallback.
std::int32_t LocalOffset(const TZoneRules &zone, TDateTime local, std::int32_t fallback);

// The same instant as present, on the clock of zone. With the same offset it is present itself.
TPresent PresentIn(const TZoneRules &zone, const TPresent &present);

// A zone of one offset written as the store keeps it: "UTC", "UTC+09:00", "UTC-03:30" (offsets
// within 18 hours, as ISO 8601 writes them). No value for any other text.
std::optional<std::int32_t> ReadOffsetZone(std::string_view name);
std::string OffsetZoneName(std::int32_t offset);

// An ISO 8601 offset at the end of a date and time: "Z", "+09:00", "+0900", "+09", "-03:30".
struct TrailingOffset
{
    std::string_view moment; // the text before it
    std::int32_t offset;
};
std::optional<TrailingOffset> SplitTrailingOffset(std::string_view text);
