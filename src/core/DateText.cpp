/*
 * Defines the layout of the date box and converts between its text and dates. DateBoxFormatFrom
 * derives order and separator from a short date pattern, and BoxFields turns the order into
 * positions that the writing functions, EndField and ReadBoxDate share. Day and month take two
 * places and the year four, with one separator between fields, so a change to BoxFields moves them
 * all together. ReadBoxDate goes the other way: it reads three numbers, assigns them by field
 * order, completes a short year and returns a serial number, or 0 when the text is no date.
 */
#include "core/DateText.h"

#include "core/NumberText.h"

#include <array>
#include <cctype>

namespace {

bool IsLetter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// The cast matters: tolower is undefined for a negative char other than EOF, which a non-ASCII
// byte can be.
char Lower(char c)
{
    return static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
}

// The last `width` digits of a non-negative value, filled on the left.
std::string Padded(int value, std::size_t width, char fill)
{
    // A value too long for its field loses its leading digits, so 12030 in four places becomes
    // "2030" and the layout keeps its length.
    std::string digits = IntToStr(value);
    if (digits.size() > width)
        digits.erase(0, digits.size() - width);
    return std::string(width - digits.size(), fill) + digits;
}

} // namespace

std::array<BoxField, 3> BoxFields(const DateBoxFormat &format)
{
    std::array<char, 3> parts{'d', 'm', 'y'};
    if (format.order == DateBoxFormat::MonthDayYear)
        parts = {'m', 'd', 'y'};
    else if (format.order == DateBoxFormat::YearMonthDay)
        parts = {'y', 'm', 'd'};
    std::array<BoxField, 3> fields{};
    std::size_t start = 0;
    for (std::size_t k = 0; k < 3; ++k) {
        const std::size_t width = parts[k] == 'y' ? 4 : 2;
        fields[k] = {start, width, parts[k]};
        // The extra 1 is the separator's place. Day first gives starts 0, 3 and 6; year first
        // gives 0, 5 and 8.
        start += width + 1;
    }
    return fields;
}

DateBoxFormat DateBoxFormatFrom(std::string_view shortDateFormat)
{
    DateBoxFormat format;
    // The first field letter alone settles the order: "M/d/yyyy" gives month, day, year. An "e"
    // counts as a year, and a pattern without such a letter keeps the default order.
    for (char c : shortDateFormat) {
        const char l = Lower(c);
        if (l == 'd' || l == 'm' || l == 'y' || l == 'e') {
            format.order = l == 'd'   ? DateBoxFormat::DayMonthYear
                           : l == 'm' ? DateBoxFormat::MonthDayYear
                                      : DateBoxFormat::YearMonthDay;
            break;
        }
    }

    format.monthAsWord = shortDateFormat.find("MMM") != std::string_view::npos;

    // The separator: the first character after the first field that is not a letter or a quote.
    format.separator = '/';
    // Skips whatever precedes the first run of letters and then the run itself, so "dd.MM.yyyy"
    // stops at the first dot.
    std::size_t i = 0;
    while (i < shortDateFormat.size() && !IsLetter(shortDateFormat[i]))
        ++i;
    while (i < shortDateFormat.size() && IsLetter(shortDateFormat[i]))
        ++i;
    if (i < shortDateFormat.size()) {
        const char c = shortDateFormat[i];
        // The slash stays for a blank, as in "d MMM yyyy", because blanks stand for empty digit
        // positions in the box. It also stays for a byte of 0x80 or more, which may be just a part
        // of a character.
        if (c != ' ' && c != '\'' && static_cast<unsigned char>(c) < 0x80)
            format.separator = c;
    }
    return format;
}

std::string FieldWidths(const DateBoxFormat &format)
{
    std::string out;
    for (const BoxField &f : BoxFields(format)) {
        // Each field adds at least two characters, so an empty text marks the first field and
        // nothing else. A day-first format with "/" gives "99/99/9999".
        if (!out.empty())
            out += format.separator;
        out.append(f.width, '9');
    }
    return out;
}

std::string BoxText(const DateBoxFormat &format, const CivilDate &date)
{
    std::string out;
    for (const BoxField &f : BoxFields(format)) {
        if (!out.empty())
            out += format.separator;
        const int value = f.part == 'd' ? date.day : f.part == 'm' ? date.month : date.year;
        out += Padded(value, f.width, '0');
    }
    return out;
}

namespace {

// What a field is filled with on the left when the box writes it as the short date format does:
// zeros for the year, for a day or month the format writes with two letters ("dd", "MM") and
// wherever the format names the month; a blank for one written with one letter ("d", "M").
char FillOf(const DateBoxFormat &format, std::string_view shortDateFormat, char part)
{
    if (part == 'y' || format.monthAsWord)
        return '0';
    const char letter = part == 'd' ? 'd' : 'M';
    // The first occurrence decides. For "d/M/yyyy" both letters stand alone, and FittedBoxText
    // writes the fifth of March 2030 as " 5/ 3/2030".
    const std::size_t at = shortDateFormat.find(letter);
    if (at == std::string_view::npos)
        return '0';
    return at + 1 < shortDateFormat.size() && shortDateFormat[at + 1] == letter ? '0' : ' ';
}

} // namespace

std::string FittedBoxText(const DateBoxFormat &format, std::string_view shortDateFormat,
                          const CivilDate &date)
{
    std::string out;
    for (const BoxField &f : BoxFields(format)) {
        if (!out.empty())
            out += format.separator;
        const int value = f.part == 'd' ? date.day : f.part == 'm' ? date.month : date.year;
        out += Padded(value, f.width, FillOf(format, shortDateFormat, f.part));
    }
    return out;
}

std::optional<BoxTyping> EndField(const DateBoxFormat &format, std::string_view text,
                                  std::size_t cursor, bool closingSeparator)
{
    const auto fields = BoxFields(format);
    // The last field can be ended only when a closing separator is allowed.
    for (std::size_t field = 0; field < (closingSeparator ? 3 : 2); ++field) {
        const auto [start, width, part] = fields[field];
        // A cursor at the very start of a field matches no field, so a separator typed there
        // changes nothing.
        if (cursor > start && cursor <= start + width) {
            // The cursor goes past the separator, or to the end of the text for the last field.
            // The length test that follows also covers the reads and the replacement below.
            const std::size_t next = field < 2 ? start + width + 1 : start + width;
            if (text.size() < next)
                return std::nullopt;
            std::string digits;
            // Only digits to the left of the cursor count; those after it are dropped. In
            // "24/12/2030" with the cursor at 1 the day becomes "02" and the cursor moves to 3.
            for (std::size_t i = start; i < cursor; ++i)
                if (text[i] >= '0' && text[i] <= '9')
                    digits += text[i];
            if (digits.empty())
                return std::nullopt;
            // A day or month ended early shows as people write it with zeros, as the calendar
            // writes it; a short year keeps its blank (and so the two-digit rule).
            const char fill = part == 'y' ? ' ' : '0';
            std::string out(text);
            out.replace(start, width, std::string(width - digits.size(), fill) + digits);
            return BoxTyping{out, next};
        }
    }
    return std::nullopt;
}

bool IsDateSeparator(const DateBoxFormat &format, char32_t typed)
{
    // The cast keeps a separator byte from being sign-extended before it is compared with a code
    // point.
    return typed == U'/' || typed == U'.' || typed == U'-' ||
           typed == static_cast<unsigned char>(format.separator);
}

int ExpandTwoDigitYear(int year, int presentYear)
{
    if (year >= 100)
        return year;
    // Puts the year in the present century, then moves it on by a hundred if it lies 70 years or
    // more back. In 2075, 5 becomes 2005 and then 2105, while 6 stays 2006.
    year += presentYear / 100 * 100;
    if (presentYear - year >= 70)
        year += 100;
    return year;
}

std::int32_t ReadBoxDate(const DateBoxFormat &format, std::string_view text, int presentYear)
{
    std::size_t i = 0;
    auto skipBlanks = [&] {
        while (i < text.size() && text[i] == ' ')
            ++i;
    };
    std::array<int, 3> numbers{};
    std::array<std::size_t, 3> widths{};
    for (std::size_t field = 0; field < 3; ++field) {
        skipBlanks();
        int value = 0;
        std::size_t digits = 0;
        while (i < text.size() && text[i] >= '0' && text[i] <= '9') {
            // Further digits are counted but no longer added, so a long run cannot overflow the
            // value.
            if (value < 100000)
                value = value * 10 + (text[i] - '0');
            ++i;
            ++digits;
        }
        if (digits == 0)
            return 0;
        numbers[field] = value;
        widths[field] = digits;
        skipBlanks();
        if (field < 2) {
            // Only the box's own separator is accepted here, unlike in ReadPastedDate.
            if (i >= text.size() || text[i] != format.separator)
                return 0;
            ++i;
        }
    }
    // A closing separator is allowed, which fits a text whose last field was ended by typing one.
    if (i < text.size() && text[i] == format.separator) {
        ++i;
        skipBlanks();
    }
    if (i != text.size())
        return 0;

    int day = 0, month = 0, year = 0;
    std::size_t yearDigits = 0;
    const auto fields = BoxFields(format);
    for (std::size_t k = 0; k < 3; ++k) {
        const char part = fields[k].part;
        (part == 'd' ? day : part == 'm' ? month : year) = numbers[k];
        // The width is kept because the value cannot tell "30", a short year, from "0030", which
        // is the year 30.
        if (part == 'y')
            yearDigits = widths[k];
    }
    if (yearDigits <= 2)
        year = ExpandTwoDigitYear(year, presentYear);
    // The check comes after the short year is completed, since a leap day depends on the full
    // year.
    if (!IsValidDateIn(format.calendar, {year, month, day}))
        return 0;
    return SerialOf(format.calendar, {year, month, day});
}
