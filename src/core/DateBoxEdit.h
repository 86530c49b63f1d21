#pragma once

#include "core/DateText.h"

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

// How the date box's text changes as a person edits it. The text always has the box's layout: a
// digit or a blank at each digit position, the separator between the fields. Texts are in the
// digits 0 to 9; positions are cursor positions, 0 before the first character.

// An edit's outcome. `flowing`: the cursor came to the start of a field because the person is
// typing on (a separator typed, or the field before typed full); a digit typed there starts the
// field afresh.
struct BoxEdit
{
    std::string text;
    std::size_t cursor;
    bool flowing = false;
    bool operator==(const BoxEdit &) const = default;
};

// A digit typed with [from, to) selected (from == to: no selection). A selection loses its digits
// first. A digit typed at a field's first position where the person starts that field (the box's
// start, or `flowing`) clears the field's old digits; elsewhere it replaces the digit under the
// cursor. With refill (the digit goes where Delete or Backspace just blanked one) it only fills
// that place. No value when there is no digit position at or after the cursor.
std::optional<BoxEdit> TypeDigit(const DateBoxFormat &format, std::string_view text,
                                 std::size_t from, std::size_t to, char digit, bool flowing,
                                 bool refill = false);

// Backspace (backward) or Delete: the selection's digits are blanked, else the digit position
// before (backward) or after the cursor, passing over a separator; Delete leaves the cursor at the
// digit it blanked. Nothing to erase is no error.
BoxEdit Erase(const DateBoxFormat &format, std::string_view text, std::size_t from, std::size_t to,
              bool backward);

// The text with each day and month field that holds digits written with its leading zero, as the
// calendar writes it (" 1" and "1 " become "01"); the year, blank fields and the rest as they are.
std::string WithLeadingZeros(const DateBoxFormat &format, std::string_view text);

// The same for the one field with the digit position at or before `position` (the field the
// cursor was in), the rest as it is: a field the person leaves within the box.
std::string WithLeadingZerosIn(const DateBoxFormat &format, std::string_view text,
                               std::size_t position);

// Which field (0 to 2) a cursor position belongs to: the one it is in or at the end of.
std::size_t FieldAt(const DateBoxFormat &format, std::size_t position);

// Where a click at `position` leaves the cursor so that typing can start there: at the first digit
// position of a box with no digit; at the first empty position of a field clicked past its last
// digit; elsewhere where it landed.
std::size_t ClickPlace(const DateBoxFormat &format, std::string_view text, std::size_t position);

// A pasted text as one whole date of the box's calendar, or none: blanks around it dropped, three
// numbers in the box's order (year first when the first has 3 or 4 digits, as "2030-12-24") with
// one kind of separator ("/", ".", "-" or the box's); short years by the two-digit rule. An ISO
// 8601 date ("2030-12-24") is Gregorian in every calendar and comes back in the box's.
std::optional<CivilDate> ReadPastedDate(const DateBoxFormat &format, std::string_view text,
                                        int presentYear);

// What the box holds, for saying why a date cannot be used.
enum class BoxDateKind { Blank, Partial, Invalid, Valid };
BoxDateKind KindOfBoxDate(const DateBoxFormat &format, std::string_view text, int presentYear);

// A moment written on a command line: a date, then a blank and a time of day ("2030-12-24 18:00",
// "24.12.2030 18:00:30"), or an ISO 8601 date and time joined by "T"; a date alone is its
// midnight. The date's text is left for the date box's reading; the time is hours 0 to 23,
// minutes and seconds 0 to 59. None where the time cannot be read.
struct MomentParts
{
    std::string date;
    int hour = 0, minute = 0, second = 0;
    bool operator==(const MomentParts &) const = default;
};
std::optional<MomentParts> SplitMomentText(std::string_view text);
