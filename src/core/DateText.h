#pragma once

#include "core/Calendars.h"
#include "core/DateTime.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// The date box's fixed layout: the order of its three digit fields and the separator between
// fields. Day and month take two digits, the year always four, whatever width the short date format
// gives it: most of the short formats Qt's locale data gives write two, and a two-digit field would
// show a stored year outside the two-digit window as one of another century.
struct DateBoxFormat
{
    enum Order { DayMonthYear, MonthDayYear, YearMonthDay };
    Order order = DayMonthYear;
    char separator = '/';
    bool monthAsWord = false; // the short date format names the month; the box is numeric anyway
    CalendarKind calendar = CalendarKind::Gregorian; // the fields name a day of this calendar

    bool operator==(const DateBoxFormat &) const = default;
};

// One digit field of the box: where it starts, how many digit positions it has and which part of
// the date it holds ('d', 'm' or 'y').
struct BoxField
{
    std::size_t start, width;
    char part;
};
// The box's three fields in its order: the one description of its layout that writing, typing,
// pasting and reading all go by.
std::array<BoxField, 3> BoxFields(const DateBoxFormat &format);

// Derives the layout from a short date format such as "M/d/yy" or "dd.MM.yyyy": the order from the
// first of d, m, y or e (either case), and the first character between the fields as the
// separator. A format that writes the month as a word ("d MMM yyyy") keeps its order, with "/"
// when its separator is a blank or a letter.
DateBoxFormat DateBoxFormatFrom(std::string_view shortDateFormat);

// "99/99/9999"-like layout: the field widths in box order with separators; for building a mask.
std::string FieldWidths(const DateBoxFormat &format);

// The box's text for a date with every field zero-padded ("01/02/2025"), as the calendar puts it.
std::string BoxText(const DateBoxFormat &format, const CivilDate &date);

// The box's text for a date as the short date format writes it, in the digits 0 to 9: a day or
// month that the format writes with two letters ("dd", "MM") has its leading zero, one it writes
// with one letter ("d", "M") is right-aligned with a blank ("M/d/yy" gives " 1/ 2/2025"); the year
// fills its field with zeros ("0800"), so that it reads back as written. A format that names the
// month gets leading zeros throughout.
std::string FittedBoxText(const DateBoxFormat &format, std::string_view shortDateFormat,
                          const CivilDate &date);

// The box's text and where typing goes on.
struct BoxTyping
{
    std::string text;
    std::size_t cursor;
    bool operator==(const BoxTyping &) const = default;
};

// A date separator typed with the cursor at `cursor` ends the field it is in, as people type
// "14/3/2027": the digits typed into the field so far (those before the cursor) move to its right
// end, padded as FittedBoxText pads that field (a year with blanks: a year typed with two digits
// keeps the two-digit rule), and typing goes on at the start of the next field.
// No value (the separator is refused) in the last field, or where no digit of the field precedes
// the cursor. Where the short date format ends with a separator ("yy. M. d."), one typed in the
// last field ends that field too, and typing goes on at the end.
std::optional<BoxTyping> EndField(const DateBoxFormat &format, std::string_view text,
                                  std::size_t cursor, bool closingSeparator = false);

// Whether a typed character is taken as a date separator: the box's own, "/", "." or "-".
bool IsDateSeparator(const DateBoxFormat &format, char32_t typed);

// A year below 100 in the present century, or the next one when that would put it 70 or more
// years before the present year.
int ExpandTwoDigitYear(int year, int presentYear);

// The date the box's text stands for, as a day serial: three numbers in the box's order, blanks
// skipped, naming a day of the box's calendar; a year written with one or two digits is expanded
// (ExpandTwoDigitYear, with the present year of that calendar), one written with three or four is
// that year ("0001" is year 1). 0 for a blank, partial or invalid date. Never fails.
std::int32_t ReadBoxDate(const DateBoxFormat &format, std::string_view text, int presentYear);
