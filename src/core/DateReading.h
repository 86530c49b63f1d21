#pragma once

#include "core/DateText.h"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// How a pasted or typed-in text becomes a day. The words and forms a locale writes dates with are
// data the platform gathers (from Qt's locale and the C library's); texts are UTF-8.

// A calendar's month and weekday names in one language; a name may be empty where it has none.
struct CalendarWords
{
    std::array<std::string, 12> months, shortMonths, standaloneMonths, standaloneShortMonths;
    std::array<std::string, 7> weekdays, shortWeekdays; // Monday first
};

// A locale's date forms in Qt's format letters ("dddd, MMMM d, yyyy") and its names.
struct LocaleDateWords
{
    std::string longForm, shortForm;
    CalendarWords gregorian{}, persian{}; // the Buddhist era names Gregorian months
    const CalendarWords &In(CalendarKind calendar) const
    {
        return calendar == CalendarKind::Persian ? persian : gregorian;
    }
};

// How the C library (the desktop's "date", every strftime) writes dates: its short date's format
// ("%d.%m.%Y"), each month's names (every form it has) and what its era adds to a Gregorian year
// (543 where "%Ey" writes the Buddhist era).
struct DesktopDateWords
{
    std::string shortFormat;
    std::array<std::vector<std::string>, 12> months;
    int eraOffset = 0;
};

struct DateWords
{
    CivilDate today; // Gregorian
    LocaleDateWords own, englishUS, englishUK;
    DesktopDateWords desktop;
};

// Which of the ways of writing a date a text was read as, for the diagnostics.
enum class DateReader {
    BoxNumbers,   // three numbers in the box's order, or ISO 8601
    DesktopShort, // the C library's short date
    LongForm,     // the locale's long or short form, or English
    DesktopWords, // a month's name as the C library writes it
    Words,        // numbers and a month's name in any order the locale allows
};
const char *NameOf(DateReader reader);

struct DateRead
{
    std::int32_t serial; // the day serial
    DateReader reader;
};

// Reads texts with one locale's words, prepared once for all of them.
class DateTextReader
{
public:
    explicit DateTextReader(DateWords words);
    ~DateTextReader();
    DateTextReader(const DateTextReader &) = delete;
    DateTextReader &operator=(const DateTextReader &) = delete;
    // As ReadDateText.
    std::optional<DateRead> Read(std::string_view text, const DateBoxFormat &format) const;

    struct Words;

private:
    std::unique_ptr<const Words> words_;
};

// The day a text stands for in the box's format and calendar: three numbers in the box's order,
// an ISO 8601 date, the desktop's short date, or a date written out with a month's name in the
// locale (or English, or as the C library writes it). Marks of writing direction are passed over,
// digits of every script read as 0 to 9. Of the days a text may stand for (in the box's calendar
// or, where the desktop writes Gregorian years in it, in Gregorian) the one nearest today. None
// where the text is no date of years 1 to 9999.
std::optional<DateRead> ReadDateText(std::string_view text, const DateBoxFormat &format,
                                     const DateWords &words);

// A name compared as people write it: case folded, its last dots dropped ("Dez." is "dez").
std::u32string FoldedName(std::u32string_view name);
