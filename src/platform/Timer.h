#pragma once

#include <QObject>
#include <QTimer>

// A window timer: ticks on the user-interface thread; a tick that falls due while its handler is
// still running (in a nested message loop, say) is dropped rather than run inside it, and ticks
// missed while the thread was busy arrive as one.
class TTimer : public QObject
{
    Q_OBJECT

public:
    explicit TTimer(QObject *parent = nullptr);

    int Interval() const { return timer_.interval(); }
    void SetInterval(int milliseconds);

    template <class Receiver> void OnTimer(Receiver *receiver, void (Receiver::*handler)())
    {
        connect(this, &TTimer::Timer, receiver, handler);
        hasHandler_ = true;
        Update();
    }

Q_SIGNALS:
    void Timer();

private:
    void Tick();
    void Update();

    QTimer timer_;
    bool hasHandler_ = false;
    bool ticking_ = false;
};
