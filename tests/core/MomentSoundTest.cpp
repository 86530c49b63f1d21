/*
 * Checks who sounds the alarm when the moment comes: the notification server, the program itself
 * or nobody. The first table settles which servers count as playing a named sound. The second
 * takes that ability as a given fact, adds the user's settings, and compares the hints meant for
 * the server with the program's own decision to play. Rows share no state, so their order is free.
 */
#include "core/MomentSound.h"

#include <gtest/gtest.h>

namespace {

TEST(MomentSound, WhichServersPlayTheSoundANoticeNames)
{
    struct Case
    {
        const char *name, *vendor;
        // The claim is needed but not enough: Xfce without it gives false, and MATE with it gives
        // false too. The vendor alone does not decide either, as the two GNOME rows differ.
        bool advertises, plays;
    };
    const Case cases[] = {
        {"gnome-shell", "GNOME", true, true},
        {"Xfce Notify Daemon", "Xfce", true, true},
        {"Xfce Notify Daemon", "Xfce", false, false}, // built without libcanberra
        // Both advertise "sound" and play no "sound-name" (no alarm at all was heard there).
        {"Notification Daemon", "MATE", true, false},
        {"Notification Daemon", "GNOME", true, false},
        {"Plasma", "KDE", false, false},
        {"dunst", "knopwob", false, false},
        {"mock-notify", "test vendor", true, false}, // unknown: the program plays it
    };
    for (const Case &c : cases)
        EXPECT_EQ(ServerPlaysSoundName(c.name, c.vendor, c.advertises), c.plays)
            << c.name << " / " << c.vendor << (c.advertises ? " advertising sound" : "");
}

TEST(MomentSound, WhoPlaysTheAlarm)
{
    struct Case
    {
        const char *name;
        MomentSoundFacts facts; // reminder, server sounds, event sounds, do not disturb, switch
        bool soundName, suppress, here;
    };
    // Event sounds off silences only the program's own playing; a server that plays sounds is
    // still given the name. Reminder rows expect all three false, so a reminder, unlike a silenced
    // alarm, does not ask for suppression.
    const Case cases[] = {
        {"a server that plays sounds is asked to",
         {false, true, true, false, true},
         true,
         false,
         false},
        {"the server follows its own event sounds",
         {false, true, false, false, true},
         true,
         false,
         false},
        {"any other server: the program, and no second sound from the server",
         {false, false, true, false, true},
         false,
         true,
         true},
        {"event sounds off: silent", {false, false, false, false, true}, false, true, false},
        {"do not disturb: silent everywhere", {false, false, true, true, true}, false, true, false},
        {"do not disturb with a server that plays sounds (it would ring in the meeting)",
         {false, true, true, true, true},
         false,
         true,
         false},
        {"the countdown's sound switched off",
         {false, false, true, false, false},
         false,
         true,
         false},
        {"switched off, a server that plays sounds",
         {false, true, true, false, false},
         false,
         true,
         false},
        {"a reminder is never heard", {true, true, true, false, true}, false, false, false},
        {"nor played here", {true, false, true, false, true}, false, false, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const MomentSoundHints hints = SoundHints(c.facts);
        EXPECT_EQ(hints.soundName, c.soundName);
        EXPECT_EQ(hints.suppressSound, c.suppress);
        // Both functions get the same facts and decide separately, so a rule changed in one must
        // be matched in the other.
        EXPECT_EQ(PlaysAlarmHere(c.facts), c.here);
        // Never two: the server's and the program's at once.
        EXPECT_FALSE(hints.soundName && PlaysAlarmHere(c.facts));
    }
}

} // namespace
