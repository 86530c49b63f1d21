#include "platform/Timer.h"

TTimer::TTimer(QObject *parent) : QObject(parent)
{
    timer_.setSingleShot(true);
    // A coarse timer may fire up to 5 % late, which would show a second late.
    timer_.setTimerType(Qt::PreciseTimer);
    connect(&timer_, &QTimer::timeout, this, &TTimer::Tick);
}

void TTimer::SetInterval(int milliseconds)
{
    interval_ = milliseconds;
    Arm();
}

void TTimer::SetSchedule(std::function<int()> schedule)
{
    schedule_ = std::move(schedule);
    Arm();
}

void TTimer::Arm()
{
    if (!hasHandler_ || interval_ <= 0) {
        timer_.stop();
        return;
    }
    armedDelay_ = schedule_ ? schedule_() : interval_;
    timer_.start(armedDelay_);
}

void TTimer::Tick()
{
    if (ticking_) {
        Arm(); // the handler is still running; this tick is dropped, the next one kept
        return;
    }
    ticking_ = true;
    Q_EMIT Timer();
    ticking_ = false;
    Arm();
}
