#include "core/CommandLine.h"

CommandLineAction ReadCommandLine(const std::vector<std::string_view> &arguments)
{
    for (std::size_t i = 1; i < arguments.size(); ++i) {
        const std::string_view argument = arguments[i];
        if (argument == "--")
            break;
        if (argument == "--help")
            return CommandLineAction::Help;
        if (argument == "--version")
            return CommandLineAction::Version;
    }
    return CommandLineAction::Run;
}

std::string VersionText(std::string_view version)
{
    return "tallimar " + std::string(version) + "\n";
}

std::string HelpText()
{
    return "Usage: tallimar [--help | --version]\n"
           "\n"
           "Counts down the days, hours, minutes and seconds to one moment you\n"
           "choose, in a small window and on its taskbar entry. The \"?\" button (or\n"
           "\"?\" and F1 on the window) sets the date, the time and a title; \"T\" keeps\n"
           "the window above all others, \"B\" puts it back among them. The program\n"
           "takes no other arguments: anything else on the command line is ignored.\n"
           "\n"
           "  --help     show this text and exit\n"
           "  --version  show the version and exit\n"
           "\n"
           "Files:\n"
           "  $XDG_CONFIG_HOME/Tallimar.conf\n"
           "      the target and the title (section [data], keys date and title);\n"
           "      ~/.config/Tallimar.conf when XDG_CONFIG_HOME is unset, empty or not\n"
           "      an absolute path\n"
           "\n"
           "Environment:\n"
           "  XDG_CONFIG_HOME\n"
           "      the folder of the settings file\n"
           "  DISPLAY, WAYLAND_DISPLAY\n"
           "      the display to show the window on; X11 is preferred where both are\n"
           "      set, since only there can the window stay above the others\n"
           "  QT_QPA_PLATFORM\n"
           "      the display platform to use instead (xcb, wayland)\n"
           "  DBUS_SESSION_BUS_ADDRESS\n"
           "      the session bus of the desktop's notification server\n"
           "  LANGUAGE, LANG, LC_ALL, LC_MESSAGES, LC_NUMERIC, LC_TIME\n"
           "      the language of the texts, the calendar, the decimal separator of\n"
           "      the stored date and the order of the date's fields\n"
           "\n"
           "See tallimar(1).\n";
}

std::string NoDisplayText()
{
    return "tallimar: no display to show the window on: run it on a desktop, or set DISPLAY (X11) "
           "or WAYLAND_DISPLAY (Wayland) to one; for a virtual display, run it as "
           "'xvfb-run tallimar'\n";
}
