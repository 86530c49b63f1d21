#include "Timer.h"

TTimer::TTimer(QObject *parent) : QObject(parent)
{
    timer_.setInterval(1000);
    connect(&timer_, &QTimer::timeout, this, &TTimer::Tick);
}

void TTimer::SetInterval(int milliseconds)
{
    timer_.setInterval(milliseconds);
    Update();
}

void TTimer::Update()
{
    if (hasHandler_ && timer_.interval() > 0)
        timer_.start();
    else
        timer_.stop();
}

void TTimer::Tick()
{
    if (ticking_)
        return;
    ticking_ = true;
    Q_EMIT Timer();
    ticking_ = false;
}
