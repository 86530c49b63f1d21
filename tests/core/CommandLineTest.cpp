/*
 * Feeds whole argument lists to ReadCommandLine and compares the CommandLine it returns, field by
 * field, with tables of expected values. The action tells what the program would do next; for a
 * refused line the problem text holds the single message to print. Further tests pin the texts for
 * version, help and a missing display, and the escaping ListField does for --list. The tests share
 * no state, so a row can be added or moved without touching another.
 */
#include "core/CommandLine.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

using A = CommandLineAction;

// Every word is the program's or refused: an unknown option opened the window, a stray word
// after --set was ignored with status 0.
TEST(ReadCommandLine, HelpAndVersionAreAnsweredAndNoWordGoesUnread)
{
    // One row: the words as the program gets them, its own name first, and what must come back.
    // The name is printed when an expectation fails, so it should say what the row is about.
    struct Case
    {
        const char *name;
        std::vector<std::string_view> arguments;
        A action;
        // Rows that are not refused leave this out and so also check that no problem text is set
        // on an accepted line.
        const char *problem = "";
    };
    // The first word is passed over whatever it says: {"--help"} alone runs the program, while
    // {"tallimar", "--help"} asks for help. The empty list is a row too, so the reader may not
    // take for granted that a first word exists.
    const Case cases[] = {
        {"no arguments", {"tallimar"}, A::Run},
        {"no program name at all", {}, A::Run},
        {"--version", {"tallimar", "--version"}, A::Version},
        {"--help", {"tallimar", "--help"}, A::Help},
        {"the first of the two decides", {"tallimar", "--version", "--help"}, A::Version},
        {"help is answered whatever else is there", {"tallimar", "x", "--help"}, A::Help},
        {"the program's name itself", {"--help"}, A::Run},
        {"a session manager's restart", {"tallimar", "-session", "10d2f3"}, A::Run},
        {"an unknown option (was: the window opened)",
         {"tallimar", "--bogus"},
         A::Refused,
         "'--bogus' is no option of the program (see 'tallimar --help')"},
        {"no abbreviation",
         {"tallimar", "--vers"},
         A::Refused,
         "'--vers' is no option of the program (see 'tallimar --help')"},
        {"no single dash",
         {"tallimar", "-help"},
         A::Refused,
         "'-help' is no option of the program (see 'tallimar --help')"},
        {"Qt's own -platform is not the program's",
         {"tallimar", "-platform", "offscreen"},
         A::Refused,
         "'-platform' is no option of the program (see 'tallimar --help')"},
        {"a flag given a value",
         {"tallimar", "--list=all"},
         A::Refused,
         "'--list=all' is no option of the program (see 'tallimar --help')"},
        {"a file dropped on the launcher",
         {"tallimar", "/home/ann/party.ics"},
         A::Refused,
         "'/home/ann/party.ics' is no option: a name or a text with blanks goes in quotes (see "
         "'tallimar --help')"},
        {"stray words after --set (was: status 0)",
         {"tallimar", "--set", "2031-01-01", "extra", "words"},
         A::Refused,
         "'extra' is no option: a name or a text with blanks goes in quotes (see 'tallimar "
         "--help')"},
        {"after -- there is nothing of the program's",
         {"tallimar", "--", "--help"},
         A::Refused,
         "'--help' is no option: the program takes no other arguments (see 'tallimar --help')"},
        {"a -- at the end is no word", {"tallimar", "--list", "--"}, A::List},
    };
    for (const Case &c : cases) {
        // Refusals are compared word for word, hint included, so rewording a message in
        // ReadCommandLine means changing its rows here. Where several words are wrong the message
        // names the first: "extra words" after --set gives 'extra'.
        const CommandLine line = ReadCommandLine(c.arguments);
        EXPECT_EQ(line.action, c.action) << c.name;
        EXPECT_EQ(line.problem, c.problem) << c.name;
    }
}

// Accepted lines and the values they carry. An option's value may stand in the next word or after
// "=", and the order of the options makes no difference: --title before --set gives the same kind
// of result as after it.
TEST(ReadCommandLine, CountdownsListAndSet)
{
    // Every row gives all fields, so an option that leaks into a field it has no business with is
    // caught as well.
    struct Case
    {
        const char *name;
        std::vector<std::string_view> arguments;
        A action;
        // Unset and empty are different answers here and for the title: {} means the option was
        // not given, while --title "" gives a title that is set and empty.
        std::optional<std::string> countdown;
        std::string moment;
        std::optional<std::string> title;
        // Written as 0 or 1 at the end of a row, fresh first: "1, 0" is --new and "0, 1" is
        // --configure.
        bool fresh, configure;
    };
    // A separate word after -c is taken as the name even if it looks like an option, so "-c
    // --list" names a countdown "--list". Help is the exception: "--countdown --help" is answered
    // with the help. Joined by "=", as in "--countdown=--help", the same word is a name again, so
    // that is the form to use for names that are not known beforehand.
    const Case cases[] = {
        {"a named countdown", {"tallimar", "--countdown", "Trip"}, A::Run, "Trip", "", {}, 0, 0},
        {"the short form", {"tallimar", "-c", "Trip"}, A::Run, "Trip", "", {}, 0, 0},
        {"with =", {"tallimar", "--countdown=Trip to Oslo"}, A::Run, "Trip to Oslo", "", {}, 0, 0},
        {"a name like an option", {"tallimar", "-c", "--list"}, A::Run, "--list", "", {}, 0, 0},
        // Names an autostart entry passes in one argument: each was read as an option, and
        // "--countdown --help" at login printed the usage instead of opening a window.
        {"one argument, --help",
         {"tallimar", "--countdown=--help"},
         A::Run,
         "--help",
         "",
         {},
         0,
         0},
        {"one argument, --version",
         {"tallimar", "--countdown=--version"},
         A::Run,
         "--version",
         "",
         {},
         0,
         0},
        {"one argument, --", {"tallimar", "--countdown=--"}, A::Run, "--", "", {}, 0, 0},
        {"one argument, -c", {"tallimar", "--countdown=-c"}, A::Run, "-c", "", {}, 0, 0},
        {"one argument, --set=x",
         {"tallimar", "--countdown=--set=x"},
         A::Run,
         "--set=x",
         "",
         {},
         0,
         0},
        {"the last one counts", {"tallimar", "-c", "a", "-c", "b"}, A::Run, "b", "", {}, 0, 0},
        {"the dialog at start", {"tallimar", "-c", "a", "--configure"}, A::Run, "a", "", {}, 0, 1},
        {"a new one", {"tallimar", "--new"}, A::Run, {}, "", {}, 1, 0},
        {"list", {"tallimar", "--list"}, A::List, {}, "", {}, 0, 0},
        {"list for scripts", {"tallimar", "--json", "--list"}, A::List, {}, "", {}, 0, 0},
        {"set",
         {"tallimar", "--set", "2030-12-24 18:00"},
         A::Set,
         {},
         "2030-12-24 18:00",
         {},
         0,
         0},
        {"set a named one with a title",
         {"tallimar", "--title", "Eve", "--set=2030-12-24", "-c", "Xmas"},
         A::Set,
         "Xmas",
         "2030-12-24",
         "Eve",
         0,
         0},
        {"an empty title", {"tallimar", "--set", "x", "--title", ""}, A::Set, {}, "x", "", 0, 0},
        {"help before a missing value",
         {"tallimar", "--countdown", "--help"},
         A::Help,
         {},
         "",
         {},
         0,
         0},
    };
    for (const Case &c : cases) {
        const CommandLine line = ReadCommandLine(c.arguments);
        // The problem text goes into the message, so a row refused by mistake shows the reason at
        // once instead of just two differing actions.
        EXPECT_EQ(line.action, c.action) << c.name << ": " << line.problem;
        EXPECT_EQ(line.countdown, c.countdown) << c.name;
        EXPECT_EQ(line.moment, c.moment) << c.name;
        EXPECT_EQ(line.title, c.title) << c.name;
        EXPECT_EQ(line.fresh, c.fresh) << c.name;
        EXPECT_EQ(line.configure, c.configure) << c.name;
    }
}

TEST(ReadCommandLine, AZoneGoesWithTheTargetItIsFor)
{
    // The same request in both orders and both spellings, value apart and value after "=". The
    // first list has to name its type, since a nested brace list gives the loop nothing to deduce
    // from; the second then takes the same type.
    for (const std::vector<std::string_view> &arguments :
         {std::vector<std::string_view>{"tallimar", "--set", "2030-12-24 18:00", "--zone",
                                        "Asia/Tokyo"},
          {"tallimar", "--zone=Asia/Tokyo", "--set=2030-12-24 18:00"}}) {
        const CommandLine line = ReadCommandLine(arguments);
        EXPECT_EQ(line.action, A::Set) << line.problem;
        EXPECT_EQ(line.zone, "Asia/Tokyo");
        EXPECT_EQ(line.moment, "2030-12-24 18:00");
    }
    // Compared with nullopt and not with an empty string: the caller must be able to tell "no zone
    // given" from a zone that was given.
    EXPECT_EQ(ReadCommandLine({"tallimar", "--set", "2030-12-24"}).zone, std::nullopt)
        << "no zone given: the countdown keeps the one it has";
}

// Lines made of known options that still make no sense together or lack something. The exact
// wording is left open here; what counts is that the line is refused with a message.
TEST(ReadCommandLine, RefusesWhatCannotBeDoneWithALine)
{
    // Four kinds of line: an option at the end without its value; a countdown name that is empty
    // or holds a line break or a tab; --title or --zone without the --set they belong to; and
    // options that exclude one another, such as --list with -c or --new with -c.
    const std::vector<std::vector<std::string_view>> refused = {
        {"tallimar", "--countdown"},
        {"tallimar", "-c"},
        {"tallimar", "--set"},
        {"tallimar", "--set", "2030-12-24", "--title"},
        {"tallimar", "--countdown", ""},
        {"tallimar", "--countdown=a\nb"},
        {"tallimar", "--countdown", "tab\there"},
        {"tallimar", "--title", "Eve"},
        {"tallimar", "--list", "--set", "2030-12-24"},
        {"tallimar", "--list", "-c", "Trip"},
        {"tallimar", "--new", "-c", "Trip"},
        {"tallimar", "--set", "2030-12-24", "--configure"},
        {"tallimar", "--set", "2030-12-24", "--new"},
        {"tallimar", "--zone", "Asia/Tokyo"},
        {"tallimar", "--set", "2030-12-24", "--zone"},
        {"tallimar", "--list", "--zone", "UTC"},
    };
    for (const auto &arguments : refused) {
        const CommandLine line = ReadCommandLine(arguments);
        // The words joined by blanks stand in for a row name, so a failure shows the line that was
        // read.
        std::string said;
        for (const std::string_view argument : arguments)
            said += std::string(argument) + ' ';
        EXPECT_EQ(line.action, A::Refused) << said;
        EXPECT_FALSE(line.problem.empty()) << said;
        // The message has to stay on one line even when the refused word holds a line break
        // itself, as in "--countdown=a\nb"; echoing that word unchanged would fail here.
        EXPECT_EQ(line.problem.find('\n'), std::string::npos) << said;
    }
}

TEST(CommandLineTexts, VersionHelpAndNoDisplay)
{
    EXPECT_EQ(VersionText("1.0.0.0"), "tallimar 1.0.0.0\n");
    const std::string help = HelpText();
    // Searched as plain substrings, so the text around them may change freely.
    // "drop-down\ncalendar" also pins a line break: wrapping that paragraph of the help
    // differently fails the test although no word has changed.
    for (const char *part : {"Usage: tallimar [--countdown NAME]",
                             "--list",
                             "--set DATE",
                             "--title TEXT",
                             "--new",
                             "--configure",
                             "-c, --countdown NAME",
                             "drop-down\ncalendar",
                             "$XDG_CONFIG_HOME/Tallimar.conf",
                             "~/.config/Tallimar.conf",
                             "$XDG_CONFIG_HOME/Tallimar/NAME.conf",
                             "autostart",
                             "Exit status",
                             "XDG_CONFIG_HOME",
                             "DISPLAY",
                             "WAYLAND_DISPLAY",
                             "QT_QPA_PLATFORM",
                             "DBUS_SESSION_BUS_ADDRESS",
                             "LC_NUMERIC",
                             "tallimar(1)"})
        EXPECT_NE(help.find(part), std::string::npos) << part;
    // Walks the help from one line break to the next; end is set in the condition before the body
    // reads it. Widths are counted in bytes without the break, and a line of exactly 80 passes.
    for (std::size_t start = 0, end; (end = help.find('\n', start)) != std::string::npos;
         start = end + 1)
        EXPECT_LE(end - start, 80u) << help.substr(start, end - start); // a terminal's width
    const std::string line = NoDisplayText();
    // The first line break must be the last character. For an empty text both sides would be npos,
    // as size() - 1 wraps around, so the search for DISPLAY below is what rules that case out.
    EXPECT_EQ(line.find('\n'), line.size() - 1); // one line
    EXPECT_NE(line.find("DISPLAY"), std::string::npos);
}

} // namespace

namespace {

// How the countdown goes on, stored with --set or alone (no window), each value read here so that
// a wrong one is refused before anything is written.
TEST(ReadCommandLine, RepeatRemindAndCountUp)
{
    // An unset optional means the option was not on the line, which must stay distinct from a
    // choice such as "off" or "none": a caller that stores the choices has to know which ones to
    // leave alone.
    struct Case
    {
        const char *name;
        std::vector<std::string_view> arguments;
        A action;
        std::optional<Repeat> repeat;
        // Minutes before the target, in the order written: "1d,10m" gives 1440 and 10, since a day
        // is 24 * 60 minutes. "none" gives an empty list that is set, M{}, as against {} for no
        // --remind at all.
        std::optional<std::vector<std::int32_t>> reminders;
        std::optional<bool> countUp;
        // The action is Set for all these rows, so this flag is what tells a line with a new
        // target from one that changes just the repeat, the reminders, the count or the sound.
        bool setsTarget;
        std::optional<bool> sound;
    };
    using M = std::vector<std::int32_t>;
    const Case cases[] = {
        {"alone",
         {"tallimar", "-c", "Mum", "--repeat", "yearly"},
         A::Set,
         Repeat::Yearly,
         {},
         {},
         false,
         {}},
        {"with --set",
         {"tallimar", "--set", "2031-05-04 09:00", "--repeat=weekly", "--remind", "1d,10m"},
         A::Set,
         Repeat::Weekly,
         M{1440, 10},
         {},
         true,
         {}},
        {"no reminders", {"tallimar", "--remind", "none"}, A::Set, {}, M{}, {}, false, {}},
        {"count up on", {"tallimar", "--count-up", "on"}, A::Set, {}, {}, true, false, {}},
        {"count up off", {"tallimar", "--count-up=off"}, A::Set, {}, {}, false, false, {}},
        {"never again",
         {"tallimar", "--repeat", "never"},
         A::Set,
         Repeat::Never,
         {},
         {},
         false,
         {}},
        {"sound off", {"tallimar", "--sound", "off"}, A::Set, {}, {}, {}, false, false},
        {"sound on with --set",
         {"tallimar", "--set", "2031-05-04", "--sound=on"},
         A::Set,
         {},
         {},
         {},
         true,
         true},
    };
    for (const Case &c : cases) {
        const CommandLine line = ReadCommandLine(c.arguments);
        EXPECT_EQ(line.action, c.action) << c.name << ": " << line.problem;
        EXPECT_EQ(line.repeat, c.repeat) << c.name;
        EXPECT_EQ(line.reminders, c.reminders) << c.name;
        EXPECT_EQ(line.countUp, c.countUp) << c.name;
        EXPECT_EQ(line.sound, c.sound) << c.name;
        EXPECT_EQ(line.setsTarget, c.setsTarget) << c.name;
    }
}

// Pins the messages in full, as they list what may be written instead. Choices are matched by
// exact case: "yearly" is read in the test above, "Yearly" is refused here.
TEST(ReadCommandLine, WrongChoicesAreRefusedSayingWhatIsRead)
{
    // The rows need no name because the message identifies them. Two rules have an edge worth
    // knowing: --list goes with no other option except --json, and --json without --list gets the
    // same message whether it stands alone or beside --set.
    const struct
    {
        std::vector<std::string_view> arguments;
        const char *problem;
    } cases[] = {
        {{"tallimar", "--repeat", "annually"},
         "'annually' is no repeat (write never, yearly, monthly, weekly or daily)"},
        {{"tallimar", "--repeat", "Yearly"},
         "'Yearly' is no repeat (write never, yearly, monthly, weekly or daily)"},
        {{"tallimar", "--remind", "1 hour"},
         "'1 hour' is no list of reminders (write 1d,1h,10m: whole days, hours or minutes "
         "before; or none)"},
        {{"tallimar", "--remind", ""},
         "'' is no list of reminders (write 1d,1h,10m: whole days, hours or minutes before; or "
         "none)"},
        {{"tallimar", "--count-up", "yes"}, "'yes' is neither on nor off"},
        {{"tallimar", "--sound", "loud"}, "'loud' is neither on nor off"},
        {{"tallimar", "--repeat"}, "option '--repeat' needs a value"},
        {{"tallimar", "--list", "--repeat", "daily"}, "'--list' goes with no other option"},
        {{"tallimar", "--json"}, "'--json' goes with '--list'"},
        {{"tallimar", "--set", "2031-01-01", "--json"}, "'--json' goes with '--list'"},
        {{"tallimar", "--new", "--remind", "1h"},
         "'--repeat', '--remind', '--count-up' and '--sound' store a choice without a window: they "
         "go with "
         "no '--new' or '--configure'"},
    };
    for (const auto &c : cases) {
        const CommandLine line = ReadCommandLine(c.arguments);
        EXPECT_EQ(line.action, A::Refused) << c.problem;
        EXPECT_EQ(line.problem, c.problem);
    }
}

} // namespace

namespace {

// A title or a name with a line break in it split its --list line in two (a field each way).
TEST(ListField, EachCountdownStaysOneLineOfThreeFields)
{
    struct Case
    {
        const char *name, *text, *field;
    };
    // The last row holds the neighbours of the separators: U+2027 comes just before U+2028 and
    // U+202A just after U+2029, so a range check that is one too wide at either end fails there.
    const Case cases[] = {
        {"plain", "New year", "New year"},
        {"a line break", "two\nlines", "two\\nlines"},
        {"a carriage return", "two\r\nlines", "two\\r\\nlines"},
        {"a tab", "a\tb", "a\\tb"},
        {"a backslash, so that \\n reads back as two characters", "a\\nb", "a\\\\nb"},
        {"vertical tab and form feed", "a\vb\fc", "a\\vb\\fc"},
        {"Unicode's next line, line and paragraph separators", "a\u0085b\u2028c\u2029d",
         "a\\u0085b\\u2028c\\u2029d"},
        {"other letters beyond ASCII stay", "Zeit \u00e4\u2027\u202a", "Zeit \u00e4\u2027\u202a"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ListField(c.text), c.field);
    }
}

} // namespace
