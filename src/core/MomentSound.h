#pragma once

#include <string_view>

// How the moment is heard: once, by the notification server where it plays the sound a notice
// names, else by the program; never under do not disturb, with the desktop's event sounds off,
// with the countdown's own sound switched off, or while another countdown of the person's is
// sounding its moment. A reminder before the moment is never heard.

// Whether a notification server plays the sound a notice names ("sound-name"), as read from the
// servers' own sources, not from the "sound" capability alone:
// - GNOME Shell ("gnome-shell"): advertises "sound" and plays "sound-name" from the sound theme
//   when it shows the banner (js/ui/notificationDaemon.js, messageTray.js); it ignores
//   "suppress-sound".
// - xfce4-notifyd ("Xfce Notify Daemon"): advertises "sound" only when built with libcanberra,
//   and then plays "sound-name" and honours "suppress-sound"; Debian's is built without.
// - MATE's ("Notification Daemon", vendor "MATE") advertises "sound" but plays only "sound-file";
//   notification-daemon ("Notification Daemon", vendor "GNOME", GNOME Flashback's) advertises it
//   and plays none.
// - Plasma ("Plasma") and dunst ("dunst") advertise no "sound" and play none.
// Any other server is taken to play none: the program's alarm goes with "suppress-sound", which a
// server that plays sounds honours.
bool ServerPlaysSoundName(std::string_view name, std::string_view vendor, bool advertisesSound);

struct MomentSoundFacts
{
    bool reminder = false;     // a reminder, not the moment
    bool serverSounds = false; // the server known to take the notice plays the sound it names
    bool eventSounds = true;   // the desktop's event sounds are on
    bool doNotDisturb = false; // the desktop says do not disturb, however it says it
    bool switchedOn = true;    // the countdown's own "Sound at the moment"
};

// The hints a moment's notice carries about sound.
struct MomentSoundHints
{
    bool soundName = false;     // "sound-name": the server is to play the alarm
    bool suppressSound = false; // "suppress-sound": the server adds no sound of its own
};
MomentSoundHints SoundHints(const MomentSoundFacts &facts);

// Whether the program plays the alarm itself, after the notice, given that no other countdown of
// the person's is sounding its moment (the caller holds the claim on the alarm).
bool PlaysAlarmHere(const MomentSoundFacts &facts);
