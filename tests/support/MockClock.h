#pragma once

#include "platform/Clock.h"

// A present moment that stands still until the test moves it. Installed while it lives. Its zone
// has one offset (UTC unless the test gives another) unless the test gives it rules of its own.
class TMockClock : public TClock
{
public:
    explicit TMockClock(TDateTime now) : now_(now) { SetClock(this); }
    ~TMockClock() override { SetClock(nullptr); }
    TMockClock(const TMockClock &) = delete;
    TMockClock &operator=(const TMockClock &) = delete;

    TPresent Present() const override { return {now_, offset_}; }
    const TZoneRules &LocalZone() const override { return zone_ ? *zone_ : fixed_; }
    void Set(TDateTime now) { now_ = now; }
    void AdvanceSeconds(double seconds) { now_ += seconds / 86400; }
    // The present's offset, and the rules targets are read with; the caller keeps the rules and
    // sets the offset they give at the present.
    void SetZone(const TZoneRules *zone, std::int32_t offset)
    {
        zone_ = zone;
        offset_ = offset;
        fixed_ = TFixedOffset(offset);
    }

private:
    TDateTime now_;
    std::int32_t offset_ = 0;
    const TZoneRules *zone_ = nullptr;
    TFixedOffset fixed_{0};
};
