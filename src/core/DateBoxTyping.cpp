#include "core/DateBoxTyping.h"

#include "core/Unicode.h"

#include <algorithm>
#include <optional>
#include <utility>

DateBoxTyping::DateBoxTyping(DateBoxFormat format, bool endsWithSeparator)
    : format_(format), endsWithSeparator_(endsWithSeparator)
{}

void DateBoxTyping::EndRun(bool backspace)
{
    typingRun_ = false;
    if (!backspace)
        overSeparator_ = false;
    refillAt_ = npos;
}

void DateBoxTyping::Put(BoxView &view, const std::string &text, std::size_t cursor)
{
    if (text != view.text) {
        if (!typingRun_)
            undo_.push_back({view.text, view.cursor});
        redo_.clear();
        view.text = text;
    }
    lastPut_ = view.text;
    view.cursor = cursor;
    view.selectionStart = view.selectionLength = 0;
}

void DateBoxTyping::PadFieldLeft(BoxView &view, std::size_t from)
{
    // A day or month the cursor moved out of (an arrow, Home, a click) shows its leading zero,
    // as when the box is left; the field it moved into stays as it is.
    if (view.Selected() || FieldAt(format_, from) == FieldAt(format_, view.cursor))
        return;
    const std::string padded = WithLeadingZerosIn(format_, view.text, from);
    if (padded != view.text)
        Put(view, padded, view.cursor);
}

DateBoxTyping::Step DateBoxTyping::Apply(const BoxView &view, const BoxKey &key)
{
    Step step{view};
    switch (key.kind) {
    case BoxKey::Character:
        Type(step, key.character);
        break;
    case BoxKey::Backspace:
    case BoxKey::Delete:
        EndRun(key.kind == BoxKey::Backspace);
        Erase(step, key.kind == BoxKey::Backspace);
        break;
    case BoxKey::Cut:
    case BoxKey::DeleteSelection:
        EndRun();
        if (view.Selected())
            Erase(step, key.kind == BoxKey::Cut);
        break;
    case BoxKey::Undo:
    case BoxKey::Redo: {
        EndRun();
        std::vector<Snapshot> &from = key.kind == BoxKey::Undo ? undo_ : redo_;
        std::vector<Snapshot> &to = key.kind == BoxKey::Undo ? redo_ : undo_;
        if (from.empty())
            break;
        to.push_back({view.text, view.cursor});
        const Snapshot back = from.back();
        from.pop_back();
        step.view = {back.text, back.cursor};
        break;
    }
    case BoxKey::Put:
        EndRun();
        flowing_ = filled_ = false;
        Put(step.view, key.text, key.position);
        break;
    case BoxKey::Fill:
        EndRun();
        flowing_ = filled_ = false;
        step.view = {key.text, key.position};
        lastPut_ = key.text;
        undo_.clear();
        redo_.clear();
        break;
    case BoxKey::Restore:
        EndRun();
        Put(step.view, textOnFocus_, textOnFocus_.size());
        break;
    case BoxKey::Moved:
        EndRun();
        flowing_ = filled_ = false;
        if (view.text != key.before.text) {
            undo_.push_back({key.before.text, key.before.cursor});
            redo_.clear();
        } else {
            PadFieldLeft(step.view, key.before.cursor);
        }
        break;
    case BoxKey::Click:
        EndRun();
        flowing_ = filled_ = false;
        // A click where nothing can be typed goes where typing can start, from where it landed.
        if (!view.Selected() && key.position != BoxKey::Nowhere) {
            step.view.cursor = ClickPlace(format_, view.text, key.position);
            PadFieldLeft(step.view, key.before.cursor);
        }
        break;
    case BoxKey::FocusIn:
        EndRun();
        flowing_ = filled_ = false;
        if (!key.fromPopup)
            textOnFocus_ = view.text;
        break;
    case BoxKey::FocusOut:
        typingRun_ = false;
        // The day and month show their leading zeros, as people write them and the calendar does.
        if (const std::string padded = WithLeadingZeros(format_, view.text); padded != view.text)
            Put(step.view, padded, view.cursor);
        break;
    case BoxKey::Refused:
        EndRun();
        break;
    }
    return step;
}

void DateBoxTyping::Erase(Step &step, bool backward)
{
    BoxView &view = step.view;
    flowing_ = filled_ = false;
    const bool wasOverSeparator = std::exchange(overSeparator_, false);
    std::size_t from = view.Selected() ? view.selectionStart : view.cursor;
    // Backspace right after a separator goes back over it first, erasing nothing (it erased the
    // digit before it, and "/" typed then ended that field one digit short).
    if (backward && !view.Selected() && from > 0 && from <= view.text.size() &&
        DigitValue(char32_t(view.text[from - 1])) < 0 && view.text[from - 1] != ' ') {
        if (!wasOverSeparator) {
            overSeparator_ = true;
            return;
        }
        --from;
    }
    const bool selected = view.Selected();
    const std::size_t to = selected ? from + view.selectionLength : from;
    const BoxEdit erased = ::Erase(format_, view.text, from, to, backward);
    Put(view, erased.text, erased.cursor);
    // A digit typed next goes back where this one was, the rest of its field as it is.
    refillAt_ = selected ? npos : erased.cursor;
}

void DateBoxTyping::Type(Step &step, char32_t c)
{
    BoxView &view = step.view;
    // Text put in from outside (a date filled in, the box cleared) ends a run too.
    if (view.text != lastPut_)
        typingRun_ = false;
    if (!typingRun_) {
        runTyped_.clear();
        runSeparators_ = 0;
        runWhole_ = view.Selected() && view.selectionLength == view.text.size();
    }
    const bool separator = IsDateSeparator(format_, c);
    const int digit = DigitValue(c);
    if (separator && runSeparators_ == 1 && !runWhole_ && !overSeparator_) {
        runTyped_ += c;
        TypeAsAWholeDate(step);
        return;
    }
    if (separator)
        ++runSeparators_;
    if (digit >= 0 || separator)
        runTyped_ += c;
    const bool flowing = flowing_, filled = filled_;
    flowing_ = filled_ = false;
    const std::size_t at = view.Selected() ? view.selectionStart : view.cursor;
    // The blank after a separator, in formats that write one ("2030. 12. 24."), is passed over.
    if (c == U' ' && at > 0 && at <= view.text.size() &&
        (flowing || view.text[at - 1] == format_.separator)) {
        flowing_ = flowing;
        filled_ = filled;
        return;
    }
    if (separator && std::exchange(overSeparator_, false)) {
        flowing_ = true; // the separator is back: the next field is typed afresh
        return;
    }
    overSeparator_ = false;
    if (separator) {
        // Right after a field filled up, typing went on in the next one already; past the last
        // field, the separator that closes a format such as "yy. M. d." is taken as written.
        if (filled || (endsWithSeparator_ && at >= view.text.size() && !view.Selected())) {
            flowing_ = filled;
            return;
        }
        const std::optional<BoxTyping> ended = EndField(format_, view.text, at, endsWithSeparator_);
        if (!ended) {
            step.beep = true;
            return;
        }
        Put(view, ended->text, ended->cursor);
        typingRun_ = true;
        flowing_ = true;
        return;
    }
    // Digits of every script are the digits 0 to 9; anything else, or a digit with no place
    // after the cursor, is refused.
    const bool refill = std::exchange(refillAt_, npos) == at && !view.Selected();
    const std::optional<BoxEdit> edit =
        digit >= 0 ? TypeDigit(format_, view.text, at,
                               view.Selected() ? view.selectionStart + view.selectionLength : at,
                               char('0' + digit), flowing, refill)
                   : std::nullopt;
    if (!edit) {
        step.beep = true;
        return;
    }
    Put(view, edit->text, edit->cursor);
    typingRun_ = true;
    flowing_ = filled_ = edit->flowing;
}

void DateBoxTyping::TypeAsAWholeDate(Step &step)
{
    // A second separator in one run of typing is a whole date typed, wherever the run began: it
    // is typed again into an empty box, as over a selected date; the run stays one step to undo.
    std::string blank = step.view.text;
    for (char &c : blank)
        if (c >= '0' && c <= '9')
            c = ' ';
    const std::u32string typedSoFar = runTyped_;
    runWhole_ = true;
    runTyped_.clear();
    runSeparators_ = 0;
    flowing_ = filled_ = overSeparator_ = false;
    Put(step.view, blank, 0);
    for (const char32_t c : typedSoFar)
        Type(step, c);
}
