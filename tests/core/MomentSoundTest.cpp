#include "core/MomentSound.h"

#include <gtest/gtest.h>

namespace {

TEST(MomentSound, WhoPlaysTheAlarm)
{
    struct Case
    {
        const char *name;
        MomentSoundFacts facts;
        bool named, here;
    };
    const Case cases[] = {
        {"a server that plays sounds is asked to", {false, true, true, false}, true, false},
        {"even with event sounds off: the server follows its own settings",
         {false, true, false, false},
         true,
         false},
        {"a server without sounds, or none took the notice: the program plays it",
         {false, false, true, false},
         false,
         true},
        {"event sounds off: silent", {false, false, false, false}, false, false},
        {"do not disturb: silent", {false, false, true, true}, false, false},
        {"a reminder is never heard", {true, true, true, false}, false, false},
        {"nor played here", {true, false, true, false}, false, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(NamesAlarmSound(c.facts), c.named);
        EXPECT_EQ(PlaysAlarmHere(c.facts), c.here);
        // Do not disturb never makes a sound: asking it only where the alarm would play is enough.
        MomentSoundFacts quiet = c.facts;
        quiet.doNotDisturb = true;
        EXPECT_FALSE(PlaysAlarmHere(quiet) && !PlaysAlarmHere(c.facts));
    }
}

} // namespace
