#pragma once

#include <QObject>
#include <QTimer>

#include <functional>

// A window timer: ticks on the user-interface thread; a tick that falls due while its handler is
// still running (in a nested message loop, say) is dropped rather than run inside it, and ticks
// missed while the thread was busy arrive as one. Each tick is armed anew, one shot at a time:
// after the interval, or after the delay that a schedule gives at that moment.
class TTimer : public QObject
{
    Q_OBJECT

public:
    explicit TTimer(QObject *parent = nullptr);

    void SetInterval(int milliseconds);
    // Gives the delay to each next tick, asked when the tick is armed; the interval when unset.
    void SetSchedule(std::function<int()> schedule);

    template <class Receiver> void OnTimer(Receiver *receiver, void (Receiver::*handler)())
    {
        connect(this, &TTimer::Timer, receiver, handler);
        hasHandler_ = true;
        Arm();
    }

    // Arms the next tick from this moment, as after a tick.
    void Arm();
    // Precise: a coarse timer may fire up to 5 % late, which would show a second late.
    Qt::TimerType TimerType() const { return timer_.timerType(); }
    // The delay the pending tick was armed with; 0 when none is pending.
    int ArmedDelay() const { return timer_.isActive() ? armedDelay_ : 0; }

Q_SIGNALS:
    void Timer();

private:
    void Tick();

    QTimer timer_;
    std::function<int()> schedule_;
    int interval_ = 1000;
    int armedDelay_ = 0;
    bool hasHandler_ = false;
    bool ticking_ = false;
};
