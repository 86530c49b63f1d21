#pragma once

#include "core/DateBoxEdit.h"

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

// What the date box shows: its text (in the box's layout, digits 0 to 9), the cursor, and the
// selection [selectionStart, selectionStart + selectionLength).
struct BoxView
{
    std::string text;
    std::size_t cursor = 0, selectionStart = 0, selectionLength = 0;
    bool Selected() const { return selectionLength > 0; }
    bool operator==(const BoxView &) const = default;
};

// What the person (or the dialog) does to the box.
struct BoxKey
{
    enum Kind {
        Character, // a character typed (a key, or one of an input method's text)
        Backspace,
        Delete,
        Cut,             // the selection erased, after it was copied
        DeleteSelection, // the menu's Delete
        Undo,
        Redo,
        Put,      // a text put in whole (a paste read, a day chosen in the calendar), undoably
        Fill,     // the dialog fills the box in: where editing starts, nothing to undo before it
        Restore,  // Esc: the text the box had when the focus came
        Moved,    // a key the line edit itself handled (arrows, Home, selecting); `before` it
        Click,    // a click; a left one puts the cursor at `position` (else Nowhere), from `before`
        FocusIn,  // `fromPopup`: back from the calendar, not a new visit
        FocusOut, // left for another control
        Refused,  // a key the box takes no part in; ends a run
    };
    BoxKey(Kind what, char32_t typed = 0) : kind(what), character(typed) {}
    BoxKey(Kind what, std::string put, std::size_t cursor)
        : kind(what), text(std::move(put)), position(cursor)
    {}

    Kind kind;
    char32_t character = 0;
    std::string text;         // Put, Fill
    std::size_t position = 0; // Click: where it landed; Put: the cursor after
    static constexpr std::size_t Nowhere = std::size_t(-1);
    BoxView before;         // Moved, Click
    bool fromPopup = false; // FocusIn
};

// The date box's typing as a value: a step per key, from what the box shows to what it shows
// next. A run of typed characters is one step to undo, back to the text the run began on; a
// click, another key or the focus ends a run.
class DateBoxTyping
{
public:
    DateBoxTyping(DateBoxFormat format, bool endsWithSeparator);

    struct Step
    {
        BoxView view;
        bool beep = false;
    };
    Step Apply(const BoxView &view, const BoxKey &key);

    bool CanUndo() const { return !undo_.empty(); }
    bool CanRedo() const { return !redo_.empty(); }

private:
    struct Snapshot
    {
        std::string text;
        std::size_t cursor;
    };

    void Type(Step &step, char32_t c);
    void TypeAsAWholeDate(Step &step);
    void Erase(Step &step, bool backward);
    void Put(BoxView &view, const std::string &text, std::size_t cursor);
    void PadFieldLeft(BoxView &view, std::size_t from);
    // Any key but typing: the run ends, a Backspace's pass over a separator too unless it is one.
    void EndRun(bool backspace = false);

    DateBoxFormat format_;
    bool endsWithSeparator_; // the short date format ends with one ("yy. M. d.")
    std::string textOnFocus_;
    bool flowing_ = false; // typing goes on into the field the cursor is at the start of
    bool filled_ = false;  // ... because the field before was typed full: a separator is spare
    std::vector<Snapshot> undo_, redo_;
    bool typingRun_ = false;
    // Backspace went back over the separator before the cursor (the mask keeps the cursor after
    // it): a separator typed now puts it back with the fields as they were, a second Backspace
    // erases the digit before it.
    bool overSeparator_ = false;
    // The run's typed digits and separators, and whether it began over the whole date selected
    // (or was typed again as a whole date): a second separator in a run is a whole date typed.
    std::u32string runTyped_;
    int runSeparators_ = 0;
    bool runWhole_ = false;
    std::string lastPut_;         // what the box's own last edit left
    std::size_t refillAt_ = npos; // where Delete or Backspace just blanked a digit
    static constexpr std::size_t npos = std::size_t(-1);
};
