#pragma once

#include "platform/Notifier.h"

#include <QList>

// A notifier that keeps what it is asked to send instead of sending it, and the latest action to
// run when the person would choose the notice. Installed while it lives.
class TRecordingNotifier : public TNotifier
{
public:
    TRecordingNotifier() { SetNotifier(this); }
    ~TRecordingNotifier() override { SetNotifier(nullptr); }

    void Notify(const TNotice &notice, ChosenHandler chosen) override
    {
        notices.append(notice);
        this->chosen = std::move(chosen);
    }

    QList<TNotice> notices;
    ChosenHandler chosen;
};
