#include "core/CommandLine.h"

#include <gtest/gtest.h>

namespace {

using A = CommandLineAction;

TEST(ReadCommandLine, OnlyHelpAndVersionAreAnsweredEverythingElseIsIgnored)
{
    struct Case
    {
        const char *name;
        std::vector<std::string_view> arguments;
        A action;
    };
    const Case cases[] = {
        {"no arguments", {"tallimar"}, A::Run},
        {"no program name at all", {}, A::Run},
        {"--version", {"tallimar", "--version"}, A::Version},
        {"--help", {"tallimar", "--help"}, A::Help},
        {"a file dropped on the launcher", {"tallimar", "/home/ann/party.ics"}, A::Run},
        {"Qt's own -platform is not taken", {"tallimar", "-platform", "offscreen"}, A::Run},
        {"an unknown option", {"tallimar", "--verbose"}, A::Run},
        {"the first of the two decides", {"tallimar", "--version", "--help"}, A::Version},
        {"after a stray argument", {"tallimar", "x", "--help"}, A::Help},
        {"after -- it is no option", {"tallimar", "--", "--help"}, A::Run},
        {"no abbreviation", {"tallimar", "--vers"}, A::Run},
        {"no single dash", {"tallimar", "-help"}, A::Run},
        {"the program's name itself", {"--help"}, A::Run},
    };
    for (const Case &c : cases)
        EXPECT_EQ(ReadCommandLine(c.arguments), c.action) << c.name;
}

TEST(CommandLineTexts, VersionHelpAndNoDisplay)
{
    EXPECT_EQ(VersionText("1.0.0.0"), "tallimar 1.0.0.0\n");
    const std::string help = HelpText();
    for (const char *part : {"Usage: tallimar [--help | --version]\n", "no other arguments",
                             "$XDG_CONFIG_HOME/Tallimar.conf", "~/.config/Tallimar.conf",
                             "XDG_CONFIG_HOME", "DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM",
                             "DBUS_SESSION_BUS_ADDRESS", "LC_NUMERIC", "tallimar(1)"})
        EXPECT_NE(help.find(part), std::string::npos) << part;
    for (std::size_t start = 0, end; (end = help.find('\n', start)) != std::string::npos;
         start = end + 1)
        EXPECT_LE(end - start, 80u) << help.substr(start, end - start); // a terminal's width
    const std::string line = NoDisplayText();
    EXPECT_EQ(line.find('\n'), line.size() - 1); // one line
    EXPECT_NE(line.find("DISPLAY"), std::string::npos);
}

} // namespace
