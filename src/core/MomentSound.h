#pragma once

// How the moment is heard: where the notification server plays the sound a notice names, it is
// asked to; else the program plays the alarm itself, unless the desktop's event sounds are off or
// the server says do not disturb. A reminder before the moment is never heard.
struct MomentSoundFacts
{
    bool reminder = false;     // a reminder, not the moment
    bool serverSounds = false; // the server that took the notice plays the sound it names
    bool eventSounds = true;   // the desktop's event sounds are on
    bool doNotDisturb = false; // the server says do not disturb
};

// Whether the notice names the alarm's sound (its "sound-name" hint) for the server to play.
bool NamesAlarmSound(const MomentSoundFacts &facts);
// Whether the program plays the alarm itself, after the notice. Do not disturb only ever
// silences, so that a sender asks the server for it only where this is true without it.
bool PlaysAlarmHere(const MomentSoundFacts &facts);
