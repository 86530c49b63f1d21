#pragma once

#include "core/ZoneRules.h"

#include <algorithm>
#include <utility>
#include <vector>

// A zone's offsets around the instants a test looks at, from the start of each run of one offset
// (as Python's zoneinfo gives them), with the first offset before them all.
class TransitionTable final : public TZoneRules
{
public:
    explicit TransitionTable(std::vector<std::pair<UnixSeconds, std::int32_t>> rows)
        : rows_(std::move(rows))
    {}
    std::int32_t OffsetAt(UnixSeconds instant) const override
    {
        const auto after =
            std::upper_bound(rows_.begin(), rows_.end(), instant,
                             [](UnixSeconds t, const auto &row) { return t < row.first; });
        return after == rows_.begin() ? rows_.front().second : std::prev(after)->second;
    }

private:
    std::vector<std::pair<UnixSeconds, std::int32_t>> rows_;
};
