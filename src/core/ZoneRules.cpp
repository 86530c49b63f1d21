#include "core/ZoneRules.h"

#include <cmath>

namespace {

constexpr double FirstSerial = -693593;    // 1 January 0001
constexpr double PastLastSerial = 2958466; // 1 January 10000
constexpr std::int32_t LongestOffset = 18 * 3600;
constexpr std::int64_t MillisecondsADay = 86400000;

std::int64_t FloorDiv(std::int64_t a, std::int64_t b)
{
    return a / b - (a % b != 0 && (a < 0) != (b < 0));
}

// Milliseconds since 1970 on the clock the serial was read from: the nearest one, so that a time
// written as 03:00:00 is not taken for 02:59:59.999 by a serial a hair under it.
std::int64_t SerialMilliseconds(TDateTime serial)
{
    return std::llround((serial - UnixEpochSerial) * static_cast<double>(MillisecondsADay));
}

std::optional<int> TwoDigits(std::string_view text)
{
    if (text.size() != 2 || text[0] < '0' || text[0] > '9' || text[1] < '0' || text[1] > '9')
        return std::nullopt;
    return (text[0] - '0') * 10 + (text[1] - '0');
}

// "09:00", "0900", "09" after the sign.
std::optional<std::int32_t> OffsetFigures(std::string_view text)
{
    std::optional<int> hours = TwoDigits(text.substr(0, 2));
    std::optional<int> minutes = 0;
    if (text.size() == 5 && text[2] == ':')
        minutes = TwoDigits(text.substr(3));
    else if (text.size() == 4)
        minutes = TwoDigits(text.substr(2));
    else if (text.size() != 2)
        return std::nullopt;
    if (!hours || !minutes || *minutes > 59 || *hours * 3600 + *minutes * 60 > LongestOffset)
        return std::nullopt;
    return *hours * 3600 + *minutes * 60;
}

} // namespace

std::int32_t LocalOffset(const TZoneRules &zone, TDateTime local, std::int32_t fallback)
{
    if (!(local >= FirstSerial && local < PastLastSerial))
        return fallback;
    // The local time taken as if it were UTC; a real instant lies within 18 hours of it.
    const UnixSeconds wall = FloorDiv(SerialMilliseconds(local), 1000);
    // The offsets a day to either side: the two in force around any change near this time.
    const std::int32_t before = zone.OffsetAt(wall - 86400);
    const std::int32_t after = zone.OffsetAt(wall + 86400);
    // Before the change, or the first of a repeated hour: the offset before it reads back.
    if (zone.OffsetAt(wall - before) == before)
        return before;
    if (zone.OffsetAt(wall - after) == after)
        return after;
    // Neither reads back: the time was skipped, and the offset before the gap holds.
    return before;
}

TPresent PresentIn(const TZoneRules &zone, const TPresent &present)
{
    if (!(present.local >= FirstSerial && present.local < PastLastSerial))
        return present;
    const std::int64_t instant =
        SerialMilliseconds(present.local) - std::int64_t{present.offset} * 1000;
    const std::int32_t offset = zone.OffsetAt(FloorDiv(instant, 1000));
    if (offset == present.offset)
        return present;
    const std::int64_t local = instant + std::int64_t{offset} * 1000;
    const std::int64_t day = FloorDiv(local, MillisecondsADay);
    return {UnixEpochSerial + static_cast<double>(day) +
                static_cast<double>(local - day * MillisecondsADay) / MillisecondsADay,
            offset};
}

std::optional<std::int32_t> ReadOffsetZone(std::string_view name)
{
    if (!name.starts_with("UTC"))
        return std::nullopt;
    name.remove_prefix(3);
    if (name.empty())
        return 0;
    if (name.size() != 6 || name[3] != ':' || (name[0] != '+' && name[0] != '-'))
        return std::nullopt;
    const std::optional<std::int32_t> figures = OffsetFigures(name.substr(1));
    if (!figures)
        return std::nullopt;
    return name[0] == '-' ? -*figures : *figures;
}

std::string OffsetZoneName(std::int32_t offset)
{
    if (offset == 0)
        return "UTC";
    const std::int32_t size = offset < 0 ? -offset : offset;
    const auto two = [](int n) { return std::string{char('0' + n / 10), char('0' + n % 10)}; };
    return std::string("UTC") + (offset < 0 ? '-' : '+') + two(size / 3600) + ':' +
           two(size / 60 % 60);
}

std::optional<TrailingOffset> SplitTrailingOffset(std::string_view text)
{
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t'))
        text.remove_suffix(1);
    if (text.ends_with('Z') || text.ends_with('z')) {
        text.remove_suffix(1);
        return TrailingOffset{text, 0};
    }
    // The sign stands after a time's last figure ("18:00+09:00"), never inside a date ("2030-12").
    for (std::size_t size : {6, 5, 3}) {
        if (text.size() <= size + 1)
            continue;
        const char sign = text[text.size() - size];
        const char last = text[text.size() - size - 1];
        if ((sign != '+' && sign != '-') || last < '0' || last > '9')
            continue;
        const std::string_view moment = text.substr(0, text.size() - size);
        if (moment.find(':') == std::string_view::npos)
            continue;
        const std::optional<std::int32_t> figures =
            OffsetFigures(text.substr(text.size() - size + 1));
        if (!figures)
            return std::nullopt;
        return TrailingOffset{moment, sign == '-' ? -*figures : *figures};
    }
    return std::nullopt;
}
