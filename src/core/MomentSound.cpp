#include "core/MomentSound.h"

bool ServerPlaysSoundName(std::string_view name, std::string_view, bool advertisesSound)
{
    if (name == "gnome-shell")
        return true;
    return name == "Xfce Notify Daemon" && advertisesSound;
}

namespace {

bool Silent(const MomentSoundFacts &facts)
{
    return facts.reminder || !facts.switchedOn || facts.doNotDisturb;
}

} // namespace

MomentSoundHints SoundHints(const MomentSoundFacts &facts)
{
    if (facts.reminder)
        return {};
    // The server follows the desktop's event sounds itself: the hint is only a request.
    const bool serverPlays = facts.serverSounds && !Silent(facts);
    return {serverPlays, !serverPlays};
}

bool PlaysAlarmHere(const MomentSoundFacts &facts)
{
    return !Silent(facts) && !facts.serverSounds && facts.eventSounds;
}
