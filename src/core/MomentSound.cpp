#include "core/MomentSound.h"

bool NamesAlarmSound(const MomentSoundFacts &facts)
{
    return !facts.reminder && facts.serverSounds;
}

bool PlaysAlarmHere(const MomentSoundFacts &facts)
{
    return !facts.reminder && !facts.serverSounds && facts.eventSounds && !facts.doNotDisturb;
}
