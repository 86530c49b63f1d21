/*
 * Applies typing, erasing and clicks to the text of a fixed-layout date box, and reads dates from
 * pasted or command-line text. The editing functions take their positions from BoxFields and work
 * on a copy of the text; they change digit positions only, so the length and the separators
 * survive each edit. A caller passes the returned cursor and flowing mark into the next TypeDigit.
 * Calendar checks happen in ReadPastedDate and, through ReadBoxDate, in KindOfBoxDate;
 * SplitMomentText checks the time but leaves the date as text.
 */
#include "core/DateBoxEdit.h"

#include <algorithm>

namespace {

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

bool IsDigitPosition(const std::array<BoxField, 3> &fields, std::size_t i)
{
    return std::any_of(fields.begin(), fields.end(),
                       [i](const BoxField &f) { return i >= f.start && i < f.start + f.width; });
}

// Writes blanks instead of removing characters, so the field positions still hold afterwards. The
// end may lie past the text.
void BlankDigits(const std::array<BoxField, 3> &fields, std::string &text, std::size_t from,
                 std::size_t to)
{
    for (std::size_t i = from; i < std::min(to, text.size()); ++i)
        if (IsDigitPosition(fields, i))
            text[i] = ' ';
}

} // namespace

std::optional<BoxEdit> TypeDigit(const DateBoxFormat &format, std::string_view text,
                                 std::size_t from, std::size_t to, char digit, bool flowing,
                                 bool refill)
{
    const auto fields = BoxFields(format);
    std::string out(text);
    const bool selection = from < to;
    if (selection)
        BlankDigits(fields, out, from, to);
    // Finds the first field that ends after the cursor. In "24/12/2030" a cursor at 2, before the
    // separator, belongs to the month here, and the digit lands at 3.
    const auto field = std::find_if(fields.begin(), fields.end(),
                                    [from](const BoxField &f) { return from < f.start + f.width; });
    // A text shorter than its layout is refused here, which keeps the write to out[at] in range.
    if (field == fields.end() || field->start + field->width > out.size())
        return std::nullopt;
    const std::size_t at = std::max(from, field->start);
    // Old digits go only when a field is started afresh. A selection has already lost its own
    // digits, and a refill must keep the neighbours of the blank it fills.
    if (!selection && !refill && at == field->start && (at == 0 || flowing))
        BlankDigits(fields, out, field->start, field->start + field->width);
    out[at] = digit;
    std::size_t cursor = at + 1;
    // A full field sends the cursor over the separator: a digit typed at 1 in "24/12/2030" moves
    // it to 3 with flowing set, so the next digit clears the month. The last field has nowhere to
    // go on to, and the cursor stays at its end.
    const bool filled = cursor == field->start + field->width && field + 1 != fields.end();
    if (filled)
        cursor = (field + 1)->start;
    return BoxEdit{out, cursor, filled};
}

BoxEdit Erase(const DateBoxFormat &format, std::string_view text, std::size_t from, std::size_t to,
              bool backward)
{
    const auto fields = BoxFields(format);
    std::string out(text);
    if (from < to) {
        BlankDigits(fields, out, from, to);
        return {out, from};
    }
    if (backward) {
        // The index is unsigned, so it is tested before it is lowered. Backspace at 3 in
        // "24/12/2030" passes the separator and blanks the 4, leaving the cursor at 1. A position
        // that is already blank counts as well, so repeated Backspace keeps moving left.
        for (std::size_t i = std::min(from, out.size()); i-- > 0;)
            if (IsDigitPosition(fields, i)) {
                out[i] = ' ';
                return {out, i};
            }
        return {out, from};
    }
    // Delete leaves the cursor at the digit it blanked, so that one typed there fills it.
    for (std::size_t i = from; i < out.size(); ++i)
        if (IsDigitPosition(fields, i)) {
            out[i] = ' ';
            return {out, i};
        }
    return {out, from};
}

// The end of a field counts as inside it: position 2 of a day-first box is still the day, where
// TypeDigit would go on to the month. A position past the last field gives the last field.
std::size_t FieldAt(const DateBoxFormat &format, std::size_t position)
{
    const auto fields = BoxFields(format);
    for (std::size_t i = 0; i < fields.size(); ++i)
        if (position <= fields[i].start + fields[i].width)
            return i;
    return fields.size() - 1;
}

std::string WithLeadingZerosIn(const DateBoxFormat &format, std::string_view text,
                               std::size_t position)
{
    const BoxField field = BoxFields(format)[FieldAt(format, position)];
    std::string out(text);
    if (field.part == 'y' || field.start + field.width > out.size())
        return out;
    // Padding the whole text and copying one field back works because WithLeadingZeros keeps every
    // position in place.
    const std::string padded = WithLeadingZeros(format, text);
    out.replace(field.start, field.width, padded.substr(field.start, field.width));
    return out;
}

std::string WithLeadingZeros(const DateBoxFormat &format, std::string_view text)
{
    std::string out(text);
    for (const BoxField &f : BoxFields(format)) {
        if (f.part == 'y' || f.start + f.width > out.size())
            continue;
        // Blanks anywhere in the field are dropped and the digits pushed to the right. There are
        // at most f.width of them, so the count of zeros cannot go below zero.
        std::string digits;
        for (std::size_t i = f.start; i < f.start + f.width; ++i)
            if (IsDigit(out[i]))
                digits += out[i];
        if (!digits.empty())
            out.replace(f.start, f.width, std::string(f.width - digits.size(), '0') + digits);
    }
    return out;
}

std::size_t ClickPlace(const DateBoxFormat &format, std::string_view text, std::size_t position)
{
    const auto fields = BoxFields(format);
    if (std::none_of(text.begin(), text.end(), IsDigit))
        return fields[0].start;
    for (const BoxField &f : fields) {
        const std::size_t end = std::min(f.start + f.width, text.size());
        // The fields are visited from left to right, so the first one that does not end before the
        // click is the one clicked.
        if (position > end || f.start >= end)
            continue;
        // Despite its name this ends up just after the field's last digit, so a blank in front of
        // a digit is passed over. In "2 /12/2030" a click at 2 goes back to 1.
        std::size_t firstEmpty = f.start;
        for (std::size_t i = f.start; i < end; ++i)
            if (IsDigit(text[i]))
                firstEmpty = i + 1;
        return firstEmpty < end && position > firstEmpty ? firstEmpty : position;
    }
    return std::min(position, text.size());
}

namespace {

bool IsBlankOrBreak(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f';
}

// The count of digits is kept beside the value because it decides the order of the fields and
// whether a year is short: "30" and "0030" have the same value but are different years.
struct Number
{
    int value;
    std::size_t digits;
};

} // namespace

std::optional<CivilDate> ReadPastedDate(const DateBoxFormat &format, std::string_view text,
                                        int presentYear)
{
    while (!text.empty() && IsBlankOrBreak(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && IsBlankOrBreak(text.back()))
        text.remove_suffix(1);

    std::size_t i = 0;
    const auto skipBlanks = [&] {
        while (i < text.size() && text[i] == ' ')
            ++i;
    };
    const auto number = [&]() -> std::optional<Number> {
        Number n{0, 0};
        // A fifth digit is read only so that the number can be refused below; stopping there also
        // keeps the value far from overflow.
        while (i < text.size() && IsDigit(text[i]) && n.digits < 5) {
            n.value = n.value * 10 + (text[i] - '0');
            ++n.digits;
            ++i;
        }
        if (n.digits == 0 || n.digits > 4)
            return std::nullopt;
        return n;
    };
    char separator = 0;
    const auto takeSeparator = [&] {
        skipBlanks();
        if (i >= text.size())
            return false;
        const char c = text[i];
        // The first separator found fixes the one for the rest, so "24.12/2030" is refused.
        const bool taken = separator ? c == separator : IsDateSeparator(format, char32_t(c));
        if (!taken)
            return false;
        separator = c;
        ++i;
        skipBlanks();
        return true;
    };

    std::array<Number, 3> n{};
    for (std::size_t k = 0; k < 3; ++k) {
        const std::optional<Number> read = number();
        if (!read || (k < 2 && !takeSeparator()))
            return std::nullopt;
        n[k] = *read;
    }
    // One closing separator is accepted, as in "24.12.2030."; anything after it fails the next
    // test.
    if (i < text.size() && !takeSeparator())
        return std::nullopt;
    if (i != text.size())
        return std::nullopt;

    // ISO 8601 ("2030-12-24") is what machines and web pages write: a Gregorian date whatever
    // calendar the box is in.
    const bool iso = separator == '-' && n[0].digits == 4 && n[1].digits == 2 && n[2].digits == 2;
    const CalendarKind calendar = iso ? CalendarKind::Gregorian : format.calendar;
    DateBoxFormat order = format;
    // Only the order changes in this copy; the numbers are still read in the calendar chosen
    // above.
    if (n[0].digits >= 3)
        order.order = DateBoxFormat::YearMonthDay;
    const std::array<BoxField, 3> fields = BoxFields(order);
    CivilDate date{0, 0, 0};
    for (std::size_t k = 0; k < 3; ++k) {
        const char part = fields[k].part;
        if (part == 'y') {
            date.year = n[k].digits <= 2 ? ExpandTwoDigitYear(n[k].value, presentYear) : n[k].value;
        } else if (n[k].digits > 2) {
            return std::nullopt;
        } else {
            (part == 'm' ? date.month : date.day) = n[k].value;
        }
    }
    if (!IsValidDateIn(calendar, date))
        return std::nullopt;
    // The serial number is the common ground between calendars: the Gregorian date becomes a
    // serial and the serial a date of the box's calendar. It is validated first, in the calendar
    // it was written in.
    if (calendar != format.calendar)
        return DateOfSerial(format.calendar, SerialOf(calendar, date));
    return date;
}

BoxDateKind KindOfBoxDate(const DateBoxFormat &format, std::string_view text, int presentYear)
{
    if (std::none_of(text.begin(), text.end(), IsDigit))
        return BoxDateKind::Blank;
    // Unfinished fields are looked for before the date is read, because ReadBoxDate answers 0 for
    // them just as it does for a date that does not exist.
    for (const BoxField &f : BoxFields(format)) {
        const std::string_view field = f.start < text.size() ? text.substr(f.start, f.width) : "";
        if (std::none_of(field.begin(), field.end(), IsDigit))
            return BoxDateKind::Partial;
        // A blank between digits ("2 30" after a Backspace inside the year) is a field still
        // being written, not a date that does not exist.
        const auto first = std::find_if(field.begin(), field.end(), IsDigit);
        // The base of a reverse iterator points one past the digit found, so first to last spans
        // the first digit through the last. Blanks outside that span, as in " 1", do no harm.
        const auto last = std::find_if(field.rbegin(), field.rend(), IsDigit).base();
        if (!std::all_of(first, last, IsDigit))
            return BoxDateKind::Partial;
    }
    return ReadBoxDate(format, text, presentYear) != 0 ? BoxDateKind::Valid : BoxDateKind::Invalid;
}

namespace {

// A number of one or two ASCII digits.
std::optional<int> TimeFigure(std::string_view text)
{
    if (text.empty() || text.size() > 2)
        return std::nullopt;
    int value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9')
            return std::nullopt;
        value = value * 10 + (c - '0');
    }
    return value;
}

bool IsBlank(char c)
{
    return c == ' ' || c == '\t';
}

} // namespace

std::optional<MomentParts> SplitMomentText(std::string_view text)
{
    while (!text.empty() && IsBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back()))
        text.remove_suffix(1);
    // The time fields start at 0, so a text with a date alone comes out as midnight.
    MomentParts parts;
    std::string_view time;
    // "2030-12-24T18:00": the ISO form's "T" stands where the blank would.
    if (text.size() > 11 && text[10] == 'T' && text[4] == '-' && text[7] == '-') {
        parts.date = std::string(text.substr(0, 10));
        time = text.substr(11);
    } else {
        // The time can only be the last word. Without a colon there, the whole text is the date,
        // which lets a date contain blanks, as in "24. 12. 2030".
        const std::size_t blank = text.find_last_of(" \t");
        const std::string_view last =
            blank == std::string_view::npos ? text : text.substr(blank + 1);
        if (last.find(':') == std::string_view::npos) {
            parts.date = std::string(text);
            return parts;
        }
        if (blank == std::string_view::npos)
            return std::nullopt; // a time without a date
        std::string_view date = text.substr(0, blank);
        while (!date.empty() && IsBlank(date.back()))
            date.remove_suffix(1);
        parts.date = std::string(date);
        time = last;
    }
    // In the "T" form the time may lack a colon. Then first is npos and first + 1 wraps to 0, so
    // the calls below stay in range and the final test refuses the text.
    const std::size_t first = time.find(':');
    const std::size_t second = time.find(':', first + 1);
    const std::optional<int> hour = TimeFigure(time.substr(0, first));
    const std::optional<int> minute = TimeFigure(time.substr(
        first + 1, second == std::string_view::npos ? std::string_view::npos : second - first - 1));
    // Seconds left out count as 0, but a colon with nothing after it is refused, since TimeFigure
    // takes no empty text. A third colon ends up in the seconds and fails there too.
    const std::optional<int> seconds = second == std::string_view::npos
                                           ? std::optional<int>(0)
                                           : TimeFigure(time.substr(second + 1));
    if (first == std::string_view::npos || !hour || !minute || !seconds || *hour > 23 ||
        *minute > 59 || *seconds > 59)
        return std::nullopt;
    parts.hour = *hour;
    parts.minute = *minute;
    parts.second = *seconds;
    return parts;
}
