/*
 * Plays scripts of a person's steps against DateBoxTyping and checks the text left in the box and
 * the number of beeps. Drive turns each step into a BoxKey, passes it to Apply with the current
 * BoxView and takes the view that comes back as the start of the next step. One DateBoxTyping
 * serves a whole script, so undo steps, the open typing run and the text Esc brings back carry
 * over from step to step. For moves and clicks the view is changed first and its former state
 * handed over in the key, as with a control that has already moved its cursor.
 */
#include "core/DateBoxTyping.h"

#include "core/Unicode.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace {

// What a DateBoxTyping is built from, kept together with the short format it was derived from.
struct Box
{
    const char *shortFormat;
    DateBoxFormat format;
    bool endsWithSeparator;
};

// The format must not be empty, as its last byte is read, and that byte has to be a whole ASCII
// character. "yy. M. d." ends with a separator, "M/d/yy" does not.
Box BoxOf(const char *shortFormat)
{
    const std::string written = shortFormat;
    const DateBoxFormat format = DateBoxFormatFrom(written);
    return {shortFormat, format, IsDateSeparator(format, char32_t(written.back()))};
}

// A person's steps, as words: "type:TEXT", "bs", "del", "undo", "redo", "cut", "esc", "home",
// "end", "left", "right", "all" (Ctrl+A), "tab" (the focus comes in, the date selected), "leave"
// (the focus goes to another control), "click:N" (a click landing at N), "fill:TEXT" (the dialog
// fills the box in), "put:TEXT" (a paste or the calendar's day).
struct Driven
{
    BoxView view;
    int beeps = 0;
};

// Starts from an empty box without focus, so a script that needs a date in it begins with "fill:"
// or types one.
Driven Drive(const Box &box, const std::vector<std::string> &steps)
{
    DateBoxTyping typing(box.format, box.endsWithSeparator);
    Driven driven;
    BoxView &view = driven.view;
    // A 9 in the mask stands for a digit's place and becomes a blank; other characters are kept as
    // separators. A mask of 99/99/9999 thus starts as "  /  /    ".
    for (const char c : FieldWidths(box.format)) // a blank box
        view.text += c == '9' ? ' ' : c;
    const auto apply = [&](const BoxKey &key) {
        const DateBoxTyping::Step step = typing.Apply(view, key);
        view = step.view;
        driven.beeps += step.beep;
    };
    // The old view has to be copied into the key before the cursor changes, or the typing could
    // not tell which field was left.
    const auto move = [&](std::size_t cursor, bool selectAll = false) {
        BoxKey moved{BoxKey::Moved};
        moved.before = view;
        view.cursor = cursor;
        view.selectionStart = 0;
        view.selectionLength = selectAll ? view.text.size() : 0;
        apply(moved);
    };
    for (const std::string &step : steps) {
        // Split at the first colon, with everything after it kept as it stands: "fill: 1/ 2/2031"
        // fills in a text that begins with a blank.
        const std::size_t colon = step.find(':');
        const std::string word = step.substr(0, colon);
        const std::string arg = colon == std::string::npos ? "" : step.substr(colon + 1);
        if (word == "type") {
            // One key per character, so separators in the text go through the same path as digits
            // and each refused character beeps by itself.
            for (const char32_t c : FromUtf8(arg))
                apply({BoxKey::Character, c});
        } else if (word == "bs" || word == "del" || word == "undo" || word == "redo" ||
                   word == "cut" || word == "esc" || word == "leave") {
            // The last branch takes whatever is left, which is "leave". A word added to the
            // condition above needs its own branch here, or it would count as the focus going out.
            apply({word == "bs"     ? BoxKey::Backspace
                   : word == "del"  ? BoxKey::Delete
                   : word == "undo" ? BoxKey::Undo
                   : word == "redo" ? BoxKey::Redo
                   : word == "cut"  ? BoxKey::Cut
                   : word == "esc"  ? BoxKey::Restore
                                    : BoxKey::FocusOut});
        } else if (word == "home" || word == "end" || word == "left" || word == "right") {
            // The cursor is unsigned and not clamped here, so a script must not go left from the
            // start or right from the end.
            move(word == "home"   ? 0
                 : word == "end"  ? view.text.size()
                 : word == "left" ? view.cursor - 1
                                  : view.cursor + 1);
        } else if (word == "all") {
            move(view.text.size(), true);
        } else if (word == "tab") {
            // The selection is set after Apply, because the returned view replaces the current one
            // and would wipe out a selection made before.
            apply({BoxKey::FocusIn});
            view.selectionStart = 0;
            view.selectionLength = view.text.size();
            view.cursor = view.text.size();
        } else if (word == "click") {
            // Apply may move the cursor again: in an empty box "click:9" ends at the start, which
            // the row typing a whole date after it shows.
            BoxKey click{BoxKey::Click};
            click.before = view;
            click.position = std::stoul(arg);
            view.cursor = click.position;
            view.selectionLength = 0;
            apply(click);
        } else if (word == "fill" || word == "put") {
            BoxKey put{word == "fill" ? BoxKey::Fill : BoxKey::Put};
            put.text = arg;
            put.position = arg.size();
            apply(put);
        } else {
            // A misspelt step fails the test instead of being skipped; the steps after it still
            // run.
            ADD_FAILURE() << "no step " << step;
        }
    }
    return driven;
}

std::string Shown(const std::vector<std::string> &steps)
{
    std::ostringstream out;
    for (const std::string &step : steps)
        out << step << ' ';
    return out.str();
}

TEST(DateBoxTyping, KeySequences)
{
    // The rows refer to these boxes by reference, so they have to be declared before the table and
    // live as long as it does.
    const Box us = BoxOf("M/d/yy"), gb = BoxOf("dd/MM/yyyy"), ja = BoxOf("yyyy/MM/dd"),
              ko = BoxOf("yy. M. d.");
    struct Case
    {
        const char *name;
        const Box &box;
        std::vector<std::string> steps;
        const char *shown;
        int beeps = 0;
    };
    // Positions count from 0 with the separators: in 12/24/2030 "click:8" lands on the 3 of the
    // year, so typing 4 gives 12/24/2040. A year typed with two digits stays that way in its four
    // places, hence the two blanks after 31.
    const Case cases[] = {
        {"a whole date typed over the date selected (was 1/5/3130)",
         us,
         {"fill: 1/ 2/2031", "tab", "type:1/5/31"},
         "01/05/31  "},
        {"a whole date typed from inside a field (was 12/21/531)",
         us,
         {"fill:12/24/2030", "click:1", "type:1/5/31"},
         "01/05/31  "},
        {"year first, typed over (was 2031/01/54, refused)",
         ja,
         {"fill:2030/12/24", "tab", "type:2031/1/5"},
         "2031/01/5 "},
        {"the blanks and the closing full stop of \"yy. M. d.\" pass",
         ko,
         {"fill:2030.12.24", "tab", "type:2031. 1. 5."},
         "2031.01.05"},
        {"a digit with no place beeps", us, {"fill:12/24/2030", "end", "type:1"}, "12/24/2030", 1},
        {"a letter beeps and changes nothing",
         gb,
         {"fill:24/12/2030", "tab", "type:x"},
         "24/12/2030",
         1},
        {"backspace twice after the last separator, then the year",
         us,
         {"type:12/24/2030", "bs", "bs", "type:31"},
         "12/24/2031"},
        {"backspace over the separator and the separator typed back (was 2 December 2031)",
         us,
         {"fill:12/24/2030", "end", "bs", "bs", "bs", "bs", "bs", "type:/2031"},
         "12/24/2031"},
        {"a digit typed where Delete blanked one only fills its place (the 8 was refused)",
         us,
         {"fill:12/24/2030", "tab", "end", "left", "del", "type:8"},
         "12/24/2038"},
        {"a typing run is one step to undo (was 1/5/3)",
         us,
         {"fill:12/24/2030", "tab", "type:1/5/31", "undo"},
         "12/24/2030"},
        {"and one to redo",
         us,
         {"fill:12/24/2030", "tab", "type:1/5/31", "undo", "redo"},
         "01/05/31  "},
        {"a new edit after an undo leaves nothing to redo",
         us,
         {"fill:12/24/2030", "tab", "type:1", "undo", "click:8", "type:4", "redo"},
         "12/24/2040"},
        {"nothing to undo before what the dialog filled in",
         us,
         {"fill:12/24/2030", "tab", "type:1", "fill: 1/ 2/2031", "undo"},
         " 1/ 2/2031"},
        {"a paste is a step of its own",
         us,
         {"fill:12/24/2030", "click:8", "type:4", "put:01/05/2031", "undo"},
         "12/24/2040"},
        {"Esc brings back what the box had when the focus came",
         gb,
         {"fill:24/12/2030", "tab", "type:5/1/31", "esc"},
         "24/12/2030"},
        {"Esc after a whole run, then undo brings the run back",
         gb,
         {"fill:24/12/2030", "tab", "type:5/1/31", "esc", "undo"},
         "05/01/31  "},
        {"a field left within the box shows its leading zero",
         gb,
         {"type:5", "click:6"},
         "05/  /    "},
        {"leaving the box pads the day and the month", us, {"type:1", "leave"}, "01/  /    "},
        {"a click in an empty box goes to its start",
         gb,
         {"click:9", "type:24/12/2030"},
         "24/12/2030"},
        {"cut takes the selection", us, {"fill:12/24/2030", "tab", "cut"}, "  /  /    "},
    };
    // The steps are printed on failure, so the script can be followed without looking up its row.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const Driven driven = Drive(c.box, c.steps);
        EXPECT_EQ(driven.view.text, c.shown) << Shown(c.steps);
        EXPECT_EQ(driven.beeps, c.beeps) << Shown(c.steps);
    }
}

} // namespace
