#pragma once

#include <QString>

// The desktop sound theme's alarm ("alarm-clock-elapsed"), played once through libcanberra, for
// desktops whose notification server plays no sounds. Used from one thread. Playing goes on in
// libcanberra's own thread; Stop ends it early. No sound device or server: nothing is heard and
// nothing is said.
class TAlarmSound
{
public:
    TAlarmSound() = default;
    TAlarmSound(const TAlarmSound &) = delete;
    TAlarmSound &operator=(const TAlarmSound &) = delete;
    ~TAlarmSound();

    // theme: the sound theme's name (XSETTINGS Net/SoundThemeName), empty for the default one;
    // description: what the sound is about, for a sound server's list of streams.
    bool Play(const QString &theme, const QString &description);
    void Stop();

private:
    struct ca_context *context_ = nullptr;
};
