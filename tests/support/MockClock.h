#pragma once

#include "platform/Clock.h"

// A present moment that stands still until the test moves it. Installed while it lives.
class TMockClock : public TClock
{
public:
    explicit TMockClock(TDateTime now) : now_(now) { SetClock(this); }
    ~TMockClock() override { SetClock(nullptr); }
    TMockClock(const TMockClock &) = delete;
    TMockClock &operator=(const TMockClock &) = delete;

    TDateTime Now() const override { return now_; }
    void Set(TDateTime now) { now_ = now; }
    void AdvanceSeconds(double seconds) { now_ += seconds / 86400; }

private:
    TDateTime now_;
};
