/*
 * Turns the program's arguments into one CommandLine and holds the fixed texts the terminal gets.
 * Reading takes three steps: a first pass looks for help, version and "--", a second reads each
 * option with its value, and the checks after it refuse combinations that make no sense. The first
 * problem met ends the reading, and its text goes into the result. ListField is separate: it
 * escapes a text so that it fits in one field of a line of output.
 */
#include "core/CommandLine.h"

#include "core/CountdownNames.h"
#include "core/Reminders.h"

namespace {

// "'" + value + rest, appended piece by piece: GCC 12 warns wrongly (-Wrestrict) about a chain of
// + on a temporary string at -O3.
std::string Quoted(std::string_view value, const char *rest)
{
    std::string text = "'";
    text += value;
    text += rest;
    return text;
}

} // namespace

CommandLine ReadCommandLine(const std::vector<std::string_view> &arguments)
{
    CommandLine line;
    std::vector<std::string_view> options;
    // Kept for the end, so that a problem among the options before "--" is reported first. A "--"
    // with nothing after it is accepted.
    std::optional<std::string_view> afterOptions; // the first argument after "--"
    // Starts at 1 to pass over the program's name.
    for (std::size_t i = 1; i < arguments.size(); ++i) {
        const std::string_view argument = arguments[i];
        if (argument == "--") {
            if (i + 1 < arguments.size())
                afterOptions = arguments[i + 1];
            break;
        }
        // This pass does not know which arguments are values, so "--title --help" shows the help
        // too. Unknown options before it do not matter, as nothing has been judged yet; after "--"
        // it is not looked for.
        if (argument == "--help" || argument == "--version") {
            line.action =
                argument == "--help" ? CommandLineAction::Help : CommandLineAction::Version;
            return line;
        }
        options.push_back(argument);
    }
    // Returns a copy of the line as read so far, so fields of earlier options may be filled in a
    // refused result. The action has to be looked at before any of them.
    const auto refuse = [&line](std::string problem) {
        line.action = CommandLineAction::Refused;
        line.problem = std::move(problem);
        return line;
    };
    bool list = false, set = false;
    for (std::size_t i = 0; i < options.size(); ++i) {
        const std::string_view argument = options[i];
        std::string_view option = argument;
        std::optional<std::string_view> value;
        // Only the first "=" divides, so "--title=a=b" has the value "a=b". The short form is not
        // split: "-c=Trip" ends as an unknown option.
        if (argument.starts_with("--") && argument.find('=') != std::string_view::npos) {
            option = argument.substr(0, argument.find('='));
            value = argument.substr(argument.find('=') + 1);
        }
        // A new option with a value has to be named here as well as in the chain below, which
        // reads the value without checking that there is one.
        const bool takesValue = option == "--countdown" || option == "-c" || option == "--set" ||
                                option == "--title" || option == "--zone" || option == "--repeat" ||
                                option == "--remind" || option == "--count-up" ||
                                option == "--sound";
        if (takesValue && !value) {
            // The next argument is taken as the value even if it looks like an option: "--title
            // --list" stores the title "--list". Only what stands before "--" counts, so "--title
            // -- Trip" lacks its value. "--title=" has one, an empty text.
            if (i + 1 >= options.size())
                return refuse("option '" + std::string(option) + "' needs a value");
            value = options[++i];
        }
        if (option == "--countdown" || option == "-c") {
            // A name is checked before it is kept, and the problem found is passed on word for
            // word.
            if (const std::optional<std::string> problem = NameProblem(*value))
                return refuse(*problem);
            line.countdown = std::string(*value);
        } else if (option == "--set") {
            set = true;
            // Kept as text, as the title and the zone are; whether it is a date is not decided
            // here. An option given twice keeps its last value.
            line.moment = std::string(*value);
        } else if (option == "--title") {
            line.title = std::string(*value);
        } else if (option == "--zone") {
            line.zone = std::string(*value);
        } else if (option == "--repeat") {
            line.repeat = ReadRepeat(*value);
            if (!line.repeat)
                return refuse(Quoted(*value, "' is no repeat (write never, yearly, monthly, "
                                             "weekly or daily)"));
        } else if (option == "--remind") {
            line.reminders = ReadReminders(*value);
            // An empty value is refused whatever ReadReminders makes of it; the way to ask for no
            // reminders is "none".
            if (!line.reminders || value->empty())
                return refuse(Quoted(*value, "' is no list of reminders (write 1d,1h,10m: "
                                             "whole days, hours or minutes before; or none)"));
        } else if (option == "--count-up" || option == "--sound") {
            if (*value != "on" && *value != "off")
                return refuse(Quoted(*value, "' is neither on nor off"));
            (option == "--sound" ? line.sound : line.countUp) = *value == "on";
        } else if (argument == "--list") {
            // The options without a value are compared by the whole argument, not by the part
            // before "=", so "--list=x" matches none of them and is refused below.
            list = true;
        } else if (argument == "--json") {
            line.json = true;
        } else if (argument == "--new") {
            line.fresh = true;
        } else if (argument == "--configure") {
            line.configure = true;
        } else if (argument == "-session" && i + 1 < options.size()) {
            // A session manager restarting the program names its session: no word for us.
            ++i;
        } else if (argument.size() > 1 && argument.front() == '-') {
            // A "-session" that comes last, with no name after it, ends up here too. A lone "-"
            // does not: it is treated as a stray word.
            return refuse(
                Quoted(argument, "' is no option of the program (see 'tallimar --help')"));
        } else {
            // Typically the rest of an unquoted text: in "--title My trip" the title is "My", and
            // "trip" arrives here.
            return refuse(Quoted(argument, "' is no option: a name or a text with blanks goes in "
                                           "quotes (see 'tallimar --help')"));
        }
    }
    if (afterOptions)
        return refuse(Quoted(*afterOptions, "' is no option: the program takes no other "
                                            "arguments (see 'tallimar --help')"));
    // From here on only combinations are judged, each option being valid by itself. The order of
    // the checks decides which message is given when several rules are broken.
    const bool choices = line.Choices().Any();
    if (list && (set || choices || line.title || line.zone || line.fresh || line.configure ||
                 line.countdown))
        return refuse("'--list' goes with no other option");
    // "--json" is left out of the check above because it is the one option "--list" goes with.
    if (line.json && !list)
        return refuse("'--json' goes with '--list'");
    if (choices && (line.fresh || line.configure))
        return refuse("'--repeat', '--remind', '--count-up' and '--sound' store a choice without "
                      "a window: they go with no '--new' or '--configure'");
    // The title and the zone belong to a target being stored, so they are refused even beside a
    // choice such as "--repeat yearly".
    if (line.title && !set)
        return refuse("'--title' goes with '--set'");
    if (line.zone && !set)
        return refuse("'--zone' goes with '--set'");
    if (set && (line.fresh || line.configure))
        return refuse("'--set' stores a target without a window: it goes with no '--new' or "
                      "'--configure'");
    if (line.fresh && line.countdown)
        return refuse("'--new' picks a name of its own: it goes with no '--countdown'");
    // The action Set covers both a new target and choices alone, so this flag tells them apart; an
    // empty moment does not, as "--set=" gives one too.
    line.setsTarget = set;
    // The checks above have left at most one of these kinds. "--new", "--configure" and
    // "--countdown" alone all end as Run, with their fields saying which window to open.
    line.action = list             ? CommandLineAction::List
                  : set || choices ? CommandLineAction::Set
                                   : CommandLineAction::Run;
    return line;
}

std::string VersionText(std::string_view version)
{
    return "tallimar " + std::string(version) + "\n";
}

// The text is written by hand and not derived from ReadCommandLine, so an option added, renamed or
// given other rules there has to be changed here as well. The line breaks and the indentation are
// part of the text.
std::string HelpText()
{
    return "Usage: tallimar [--countdown NAME] [--configure]\n"
           "       tallimar --new\n"
           "       tallimar [--countdown NAME] --set DATE [--title TEXT] [--zone ZONE]\n"
           "       tallimar [--countdown NAME] [--repeat R] [--remind LIST]\n"
           "                [--count-up on|off] [--sound on|off]\n"
           "       tallimar --list [--json] | --help | --version\n"
           "\n"
           "Counts down the days, hours, minutes and seconds to one moment you\n"
           "choose, in a small window and on its taskbar entry. The \"?\" button (or\n"
           "\"?\" and F1 on the window) sets the date (typed, or from a drop-down\n"
           "calendar), the time and a title; \"T\" keeps the window above all others,\n"
           "\"B\" puts it back among them. The window's menu (right click, the Menu\n"
           "key or Shift+F10) makes a new countdown, starts one at login and\n"
           "removes one. Anything else on the command line is refused.\n"
           "\n"
           "  -c, --countdown NAME  the countdown NAME, kept in a file of its own;\n"
           "                        without it, the default countdown\n"
           "  --configure           open the Configure dialog at start\n"
           "  --new                 start a new countdown under the next free name\n"
           "                        and open its Configure dialog\n"
           "  --list                print each countdown's name, target and title\n"
           "                        (with --json: as JSON, for scripts)\n"
           "  --set DATE            store the target (\"2030-12-24 18:00\", or the date\n"
           "                        as the Configure dialog reads it, then the time)\n"
           "                        and exit; a window of that countdown shows it\n"
           "  --title TEXT          with --set: store TEXT as the title\n"
           "  --zone ZONE           with --set: keep the moment in the time zone ZONE\n"
           "                        (\"Asia/Tokyo\", \"UTC+09:00\") or in local time\n"
           "                        (\"local\"); a DATE ending in \"+09:00\" or \"Z\" too\n"
           "  --repeat R            the moment comes back: never, yearly, monthly,\n"
           "                        weekly or daily, at the same time of day; a day\n"
           "                        a month or a year lacks (the 31st, 29 February)\n"
           "                        is that month's last day\n"
           "  --remind LIST         a notice before the moment: \"1d,1h,10m\" (days,\n"
           "                        hours, minutes before), or \"none\"\n"
           "  --count-up on|off     after the moment, count the time since it\n"
           "  --sound on|off        sound an alarm at the moment (on by default)\n"
           "                        (with --set, or alone: these store the choice\n"
           "                        and exit)\n"
           "  --help                show this text and exit\n"
           "  --version             show the version and exit\n"
           "\n"
           "Files:\n"
           "  $XDG_CONFIG_HOME/Tallimar.conf\n"
           "      the default countdown's target and title (section [data], keys\n"
           "      date and title); ~/.config/Tallimar.conf when XDG_CONFIG_HOME is\n"
           "      unset, empty or not an absolute path\n"
           "  $XDG_CONFIG_HOME/Tallimar/NAME.conf\n"
           "      a named countdown's (\"/\", \"%\", \"~\", \"\\\" and a leading \".\" of\n"
           "      NAME written as %XX)\n"
           "  $XDG_CONFIG_HOME/autostart/org.example.tallimar[-NAME].desktop\n"
           "      a countdown started at login\n"
           "\n"
           "Environment:\n"
           "  XDG_CONFIG_HOME\n"
           "      the folder of the settings files\n"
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
           "Exit status: 0 when done; 1 with no display, or when a target cannot\n"
           "be stored; 2 for a date that cannot be read or options that do not go\n"
           "together.\n"
           "\n"
           "See tallimar(1).\n";
}

// Brings its own "tallimar: " and line end, unlike the problem of a refused command line, which
// has no such prefix.
std::string NoDisplayText()
{
    return "tallimar: no display to show the window on: run it on a desktop, or set DISPLAY (X11) "
           "or WAYLAND_DISPLAY (Wayland) to one; for a virtual display, run it as "
           "'xvfb-run tallimar'\n";
}

std::string ListField(std::string_view text)
{
    std::string field;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        const std::string_view rest = text.substr(i);
        // The backslash is escaped as well, so that the field can be read back without doubt: a
        // real tab becomes \t, while a typed backslash and t become \\t.
        if (c == '\\' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f') {
            field += '\\';
            field += c == '\\'   ? '\\'
                     : c == '\t' ? 't'
                     : c == '\n' ? 'n'
                     : c == '\r' ? 'r'
                     : c == '\v' ? 'v'
                                 : 'f';
        } else if (rest.starts_with("\u0085") || rest.starts_with("\u2028") ||
                   rest.starts_with("\u2029")) {
            // These breaks take several bytes in UTF-8: U+0085 two, U+2028 and U+2029 three. The
            // loop steps over one byte itself, so one or two more are skipped here; otherwise the
            // remaining bytes would be copied after the escape as broken UTF-8.
            const bool nextLine = rest.starts_with("\u0085");
            field += nextLine ? "\\u0085" : rest.starts_with("\u2028") ? "\\u2028" : "\\u2029";
            i += nextLine ? 1 : 2;
        } else {
            // Every other byte goes through unchanged, so longer UTF-8 characters are copied piece
            // by piece and stay whole.
            field += c;
        }
    }
    return field;
}
