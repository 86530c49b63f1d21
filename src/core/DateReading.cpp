#include "core/DateReading.h"

#include "core/DateBoxEdit.h"
#include "core/Unicode.h"

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <memory>
#include <utility>

namespace {

using Text = std::u32string;
using TextView = std::u32string_view;

CivilDate TodayIn(const DateWords &words, CalendarKind calendar)
{
    return DateOfSerial(calendar, DateToSerial(words.today));
}

bool IsSpace(char32_t c)
{
    return ClassOf(c) == CharClass::Space;
}

Text Trimmed(TextView text)
{
    while (!text.empty() && IsSpace(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && IsSpace(text.back()))
        text.remove_suffix(1);
    return Text(text);
}

// The calendars a date written in the box's calendar may also be in: a desktop's own "date"
// writes Gregorian years in every locale (glibc knows no Persian calendar, and writes the
// Buddhist era only in its short form).
std::vector<CalendarKind> CalendarsOfText(CalendarKind calendar)
{
    if (calendar == CalendarKind::Gregorian)
        return {calendar};
    return {calendar, CalendarKind::Gregorian};
}

// A day a text may stand for; `own` where it was read in the box's calendar.
struct Reading
{
    std::int32_t serial;
    bool own;
};

// Of the days a text may stand for, the one nearest to today: "30/12/24" pasted in Persian is
// 2030 (glibc's), not 1430; "24 ธันวาคม 2030" is the year 2030, not 2030 of the Buddhist era. A
// reading in the box's own calendar always counts; a Gregorian one only within two centuries of
// today, so that a day the box's year lacks (29 February 2568 of the era) is refused, not taken
// as a day of 2568.
std::optional<std::int32_t> Nearest(const std::vector<Reading> &readings, const DateWords &words)
{
    const std::int32_t today = DateToSerial(words.today);
    std::optional<std::int32_t> nearest;
    for (const Reading &reading : readings) {
        if (!reading.own && std::abs(SerialToDate(reading.serial).year - words.today.year) > 200)
            continue;
        if (!nearest || std::abs(reading.serial - today) < std::abs(*nearest - today))
            nearest = reading.serial;
    }
    return nearest;
}

// A day written as its year, month and day, read in each of the calendars it may be in; a year of
// one or two digits by the box's two-digit rule.
std::vector<Reading> ReadingsOf(const std::vector<CalendarKind> &kinds, CalendarKind own,
                                const DateWords &words, int year, int yearDigits, int month,
                                int day)
{
    std::vector<Reading> days;
    for (const CalendarKind kind : kinds) {
        const int full =
            yearDigits <= 2 ? ExpandTwoDigitYear(year, TodayIn(words, kind).year) : year;
        const CivilDate date{full, month, day};
        if (IsValidDateIn(kind, date))
            days.push_back({SerialOf(kind, date), kind == own});
    }
    return days;
}

// The digits of every script as 0 to 9.
Text WithPlainDigits(TextView text)
{
    Text plain(text);
    for (char32_t &c : plain)
        if (const int digit = DigitValue(c); digit >= 0)
            c = U'0' + char32_t(digit);
    return plain;
}

// A calendar's names case folded, as code points: read for every text, folded once.
struct FoldedNames
{
    std::vector<Text> months, shortMonths, weekdays, shortWeekdays; // a form's choices, in order
    std::array<std::vector<Text>, 12> monthWords; // each month's names, their last dots dropped
};

FoldedNames Folded(const CalendarWords &names)
{
    FoldedNames folded;
    const auto fold = [](const std::string &name) { return CaseFolded(FromUtf8(name)); };
    for (const auto *list : {&names.months, &names.standaloneMonths})
        for (const std::string &name : *list)
            folded.months.push_back(fold(name));
    for (const auto *list : {&names.shortMonths, &names.standaloneShortMonths})
        for (const std::string &name : *list)
            folded.shortMonths.push_back(fold(name));
    for (std::size_t d = 0; d < 7; ++d) {
        folded.weekdays.push_back(fold(names.weekdays[d]));
        folded.shortWeekdays.push_back(fold(names.shortWeekdays[d]));
    }
    for (std::size_t m = 0; m < 12; ++m)
        for (const std::string *name :
             {&names.months[m], &names.shortMonths[m], &names.standaloneMonths[m],
              &names.standaloneShortMonths[m]})
            if (Text known = FoldedName(FromUtf8(*name)); !known.empty())
                folded.monthWords[m].push_back(std::move(known));
    return folded;
}

struct FoldedLocale
{
    const LocaleDateWords *raw;
    FoldedNames gregorian, persian;
    const FoldedNames &In(CalendarKind calendar) const
    {
        return calendar == CalendarKind::Persian ? persian : gregorian;
    }
};

} // namespace

struct DateTextReader::Words
{
    const DateWords raw;
    FoldedLocale own, englishUS, englishUK;
    // The C library's month names folded, without the invisible marks a paste is read without
    // (Syriac's U+070F): each month's, for a word, and those found whole in a text.
    std::array<std::vector<Text>, 12> desktopMonths, desktopMonthsVisible;

    explicit Words(DateWords words) : raw(std::move(words))
    {
        for (auto [folded, locale] :
             {std::pair{&own, &raw.own}, std::pair{&englishUS, &raw.englishUS},
              std::pair{&englishUK, &raw.englishUK}})
            *folded = {locale, Folded(locale->gregorian), Folded(locale->persian)};
        for (std::size_t m = 0; m < 12; ++m) {
            for (const std::string &written : raw.desktop.months[m]) {
                desktopMonths[m].push_back(FoldedName(FromUtf8(written)));
                Text visible;
                for (const char32_t c : FromUtf8(written))
                    if (ClassOf(c) != CharClass::Format)
                        visible += c;
                desktopMonthsVisible[m].push_back(FoldedName(visible));
            }
        }
    }
};

namespace {

using Words = DateTextReader::Words;

// --- Reading by a form of Qt's format letters ----------------------------------------------

// The numbers a form found, as written: the year with its digit count; the weekday (Monday 0)
// where the form names one.
struct FormParts
{
    int year = -1, yearDigits = 0, month = -1, day = -1, weekday = -1;
};

// Where a name of a list stands at `at` in a folded text: the longest one; its length, or 0.
std::size_t LongestNameAt(TextView folded, std::size_t at, const std::vector<Text> &names,
                          std::size_t count, int &index)
{
    std::size_t best = 0;
    for (std::size_t i = 0; i < names.size(); ++i) {
        const Text &name = names[i];
        if (!name.empty() && name.size() > best && folded.substr(at, name.size()) == name) {
            best = name.size();
            index = int(i % count);
        }
    }
    return best;
}

// A text read whole by a form as Qt reads dates with it: "d" a day of one or two digits, "dd" of
// two, "M" and "MM" the month alike, "MMM" a short month name, "MMMM" a month's name, "yy" two
// digits, "yyyy" four (or five, an era's), "ddd" and "dddd" a weekday's name; quoted text and any
// other character as written, letters case folded; a blank matches blanks.
std::optional<FormParts> ReadByForm(TextView folded, std::string_view form,
                                    const FoldedNames &names, std::size_t longestYear = 4)
{
    const Text pattern = FromUtf8(form);
    FormParts parts;
    std::size_t at = 0;
    const auto skipBlanks = [&] {
        while (at < folded.size() && IsSpace(folded[at]))
            ++at;
    };
    const auto number = [&](std::size_t least,
                            std::size_t most) -> std::optional<std::pair<int, int>> {
        int value = 0, digits = 0;
        while (at < folded.size() && std::size_t(digits) < most && folded[at] >= U'0' &&
               folded[at] <= U'9') {
            value = value * 10 + int(folded[at++] - U'0');
            ++digits;
        }
        if (std::size_t(digits) < least)
            return std::nullopt;
        return std::pair{value, digits};
    };
    const auto literal = [&](char32_t c) {
        if (IsSpace(c)) {
            skipBlanks();
            return true;
        }
        if (at < folded.size() && folded[at] == CaseFolded(c)) {
            ++at;
            return true;
        }
        return false;
    };
    for (std::size_t i = 0; i < pattern.size();) {
        const char32_t c = pattern[i];
        if (c == U'\'') {
            // Quoted text; two quotes are one.
            if (i + 1 < pattern.size() && pattern[i + 1] == U'\'') {
                if (!literal(U'\''))
                    return std::nullopt;
                i += 2;
                continue;
            }
            for (++i; i < pattern.size(); ++i) {
                if (pattern[i] == U'\'') {
                    if (i + 1 < pattern.size() && pattern[i + 1] == U'\'') {
                        if (!literal(U'\''))
                            return std::nullopt;
                        ++i;
                        continue;
                    }
                    break;
                }
                if (!literal(pattern[i]))
                    return std::nullopt;
            }
            ++i;
            continue;
        }
        std::size_t run = 1;
        while (i + run < pattern.size() && pattern[i + run] == c)
            ++run;
        if (c != U'd' && c != U'M' && c != U'y') {
            for (std::size_t k = 0; k < run; ++k)
                if (!literal(c))
                    return std::nullopt;
            i += run;
            continue;
        }
        i += run;
        if (c == U'd' && run >= 3) {
            int index = 0;
            const std::size_t length = LongestNameAt(
                folded, at, run == 3 ? names.shortWeekdays : names.weekdays, 7, index);
            if (length == 0)
                return std::nullopt;
            at += length;
            parts.weekday = index;
        } else if (c == U'M' && run >= 3) {
            int index = 0;
            const std::size_t length =
                LongestNameAt(folded, at, run == 3 ? names.shortMonths : names.months, 12, index);
            if (length == 0)
                return std::nullopt;
            at += length;
            parts.month = index + 1;
        } else {
            const bool year = c == U'y';
            const std::size_t least = year ? (run == 2 ? 2 : 4) : run;
            const auto read = number(least, year ? (run == 2 ? 2 : longestYear) : 2);
            if (!read)
                return std::nullopt;
            (year ? parts.year : c == U'M' ? parts.month : parts.day) = read->first;
            if (year)
                parts.yearDigits = read->second;
        }
    }
    if (at != folded.size() || parts.year < 0 || parts.month < 0 || parts.day < 0)
        return std::nullopt;
    return parts;
}

// The form without its weekday and what stands beside it ("dddd, d. MMMM yyyy" is
// "d. MMMM yyyy", "d MMMM yyyy، dddd" is "d MMMM yyyy").
std::string WithoutWeekday(std::string_view form)
{
    Text bare = FromUtf8(form);
    const std::size_t at = bare.find(U"ddd");
    if (at == Text::npos)
        return std::string(form);
    const auto apart = [](char32_t c) { return IsSpace(c) || c == U',' || c == U'\u060c'; };
    const auto field = [](char32_t c) { return c == U'd' || c == U'M' || c == U'y' || c == U'\''; };
    std::size_t after = at;
    while (after < bare.size() && bare[after] == U'd')
        ++after;
    // Its own punctuation after it ("dddd.") and the blanks and commas that part it from the rest;
    // where it comes last, those before it.
    while (after < bare.size() && !field(bare[after]) && !apart(bare[after]))
        ++after;
    while (after < bare.size() && apart(bare[after]))
        ++after;
    std::size_t before = at;
    if (after == bare.size())
        while (before > 0 && apart(bare[before - 1]))
            --before;
    bare.erase(before, after - before);
    return ToUtf8(bare);
}

// A date in the locale's long form, with or without the weekday, with the month's name or short
// name ("Dec 24, 2030", "24. Dezember 2030"); also in English, as web pages often are. Then the
// short form as Qt writes it, with the locale's own words and separators around the numbers
// ("24.12.30 г.", "24/12 2030"); a two-digit year by the box's rule.
std::optional<std::int32_t> ReadLongForm(TextView text, CalendarKind calendar, const Words &w)
{
    const DateWords &words = w.raw;
    const Text folded = CaseFolded(WithPlainDigits(text));
    for (const FoldedLocale *in : {&w.own, &w.englishUS, &w.englishUK}) {
        const LocaleDateWords *locale = in->raw;
        // The locale's own words in its calendar; English ones are Gregorian.
        const CalendarKind kind = in == &w.own ? calendar : CalendarKind::Gregorian;
        const FoldedNames &names = in->In(kind);
        const auto day = [&](const FormParts &parts, bool fullYear) -> std::optional<std::int32_t> {
            // The Buddhist era's year is its one number of three or more digits.
            if (kind == CalendarKind::Buddhist && (parts.yearDigits < 3 || parts.yearDigits > 5))
                return std::nullopt;
            CivilDate date{parts.year, parts.month, parts.day};
            if (!fullYear)
                date.year = ExpandTwoDigitYear(parts.year % 100, TodayIn(words, kind).year);
            if (!IsValidDateIn(kind, date))
                return std::nullopt;
            const std::int32_t serial = SerialOf(kind, date);
            // A weekday that is not the day's makes the text no date of this form.
            if (parts.weekday >= 0 && parts.weekday != ((serial % 7) + 7 + 5) % 7)
                return std::nullopt;
            return serial;
        };
        const std::size_t longestYear = kind == CalendarKind::Buddhist ? 5 : 4;
        const std::string bare = WithoutWeekday(locale->longForm);
        for (const std::string &form : {locale->longForm, bare}) {
            std::string shortNames = form;
            if (const std::size_t at = shortNames.find("MMMM"); at != std::string::npos)
                shortNames.erase(at, 1);
            for (const std::string &months : {form, shortNames})
                if (const auto parts = ReadByForm(folded, months, names, longestYear))
                    if (const auto serial = day(*parts, true))
                        return serial;
        }
        const std::string &shortForm = locale->shortForm;
        if (in != &w.own || shortForm.find('y') == std::string::npos)
            continue;
        if (const auto parts = ReadByForm(folded, shortForm, names))
            if (const auto serial = day(*parts, shortForm.find("yyy") != std::string::npos))
                return serial;
    }
    return std::nullopt;
}

// --- Reading the C library's short date ---------------------------------------------------

// A text in the exact shape of the C library's short date ("%d/%m-%Y", "%Y.%d.%m", Tibetan words
// around the numbers), digits already 0 to 9; none where its format names the month.
struct DesktopNumbers
{
    int year = -1, month = -1, day = -1, yearDigits = 0;
    bool era = false; // the year is the era's (%Ey)
};

std::optional<DesktopNumbers> ReadDesktopShortDate(TextView text, std::string_view format)
{
    // What the format asks at each step: a character (a blank: any blanks), a weekday's name (a
    // run of anything but blanks and digits) or a number of at most `digits` digits.
    struct Step
    {
        char32_t character = 0;
        bool weekday = false;
        int digits = 0;
        char field = 0; // 'd', 'm' or 'y'
    };
    std::vector<Step> steps;
    DesktopNumbers numbers;
    const Text pattern = FromUtf8(format);
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const char32_t c = pattern[i];
        if (c != U'%') {
            steps.push_back({c});
            continue;
        }
        // Flags and the alternative digits' modifier change nothing here: digits are 0 to 9.
        bool era = false;
        while (i + 1 < pattern.size() && Text(U"-_0^#OE").find(pattern[i + 1]) != Text::npos)
            era = era || pattern[++i] == U'E';
        if (++i >= pattern.size())
            return std::nullopt;
        const char32_t field = pattern[i];
        if (field == U'a' || field == U'A') {
            steps.push_back({0, true});
            continue;
        }
        if (Text(U"demYy").find(field) == Text::npos || (era && field != U'y'))
            return std::nullopt;
        numbers.era = numbers.era || era;
        const char part = field == U'm' ? 'm' : field == U'd' || field == U'e' ? 'd' : 'y';
        steps.push_back({0, false, field == U'Y' || era ? 4 : 2, part});
    }
    if (std::count_if(steps.begin(), steps.end(), [](const Step &s) { return s.field; }) != 3)
        return std::nullopt;
    const auto skipBlanks = [&](std::size_t at) {
        while (at < text.size() && IsSpace(text[at]))
            ++at;
        return at;
    };
    const auto isDigit = [](char32_t c) { return c >= U'0' && c <= U'9'; };
    // Matched as a regular expression would, trying shorter runs where a longer one fails.
    std::function<bool(std::size_t, std::size_t, DesktopNumbers &)> match =
        [&](std::size_t step, std::size_t at, DesktopNumbers &found) -> bool {
        if (step == steps.size())
            return skipBlanks(at) == text.size();
        const Step &s = steps[step];
        if (s.character) {
            if (IsSpace(s.character))
                return match(step + 1, skipBlanks(at), found);
            return at < text.size() && text[at] == s.character && match(step + 1, at + 1, found);
        }
        at = skipBlanks(at);
        if (s.weekday) {
            for (std::size_t end = at + 1;
                 end <= text.size() && !IsSpace(text[end - 1]) && !isDigit(text[end - 1]); ++end)
                if (match(step + 1, end, found))
                    return true;
            return false;
        }
        std::size_t most = at;
        while (most < text.size() && most - at < std::size_t(s.digits) && isDigit(text[most]))
            ++most;
        for (std::size_t end = most; end > at; --end) {
            int value = 0;
            for (std::size_t k = at; k < end; ++k)
                value = value * 10 + int(text[k] - U'0');
            (s.field == 'm' ? found.month : s.field == 'd' ? found.day : found.year) = value;
            if (s.field == 'y')
                found.yearDigits = int(end - at);
            if (match(step + 1, end, found))
                return true;
        }
        return false;
    };
    if (!match(0, skipBlanks(0), numbers))
        return std::nullopt;
    return numbers;
}

// --- Reading numbers and a month's name -------------------------------------------------------

// Which part of a date a number is, where a mark after it says so (年, 월...).
enum class DatePart { Unknown, Year, Month, Day };

// A piece of a written date: a number (of any script's digits) or a word.
struct Piece
{
    bool number = false;
    int value = 0, digits = 0;
    Text word;
    DatePart part = DatePart::Unknown;
};

std::vector<Piece> Pieces(TextView c)
{
    const std::size_t n = c.size();
    std::vector<Piece> pieces;
    for (std::size_t i = 0; i < n;) {
        Piece piece;
        if (DigitValue(c[i]) >= 0) {
            piece.number = true;
            while (i < n && DigitValue(c[i]) >= 0 && piece.digits < 6) {
                piece.value = piece.value * 10 + DigitValue(c[i]);
                ++piece.digits;
                ++i;
            }
        } else if (IsLetterOrMark(c[i])) {
            // "ธ.ค." and "Dez." keep their inner dots; a last one is dropped.
            while (i < n && (IsLetterOrMark(c[i]) ||
                             (c[i] == U'.' && i + 1 < n && ClassOf(c[i + 1]) == CharClass::Letter)))
                piece.word += c[i++];
        } else {
            ++i;
            continue;
        }
        if (!piece.number && piece.word.size() == 1 && !pieces.empty() && pieces.back().number &&
            pieces.back().part == DatePart::Unknown) {
            const char32_t marker = piece.word[0];
            const DatePart part = marker == U'年' || marker == U'년'   ? DatePart::Year
                                  : marker == U'月' || marker == U'월' ? DatePart::Month
                                  : marker == U'日' || marker == U'일' ? DatePart::Day
                                                                       : DatePart::Unknown;
            if (part != DatePart::Unknown) {
                pieces.back().part = part;
                continue;
            }
        }
        pieces.push_back(piece);
    }
    return pieces;
}

// The month a word names in a calendar, in the locale or in English: its name or short name,
// either form (the genitive "декабря" and "grudnia" as much as the nominative), or the first
// three or more letters of one month's name ("Dez", "gru"); 0 for none.
int MonthOfWord(TextView word, CalendarKind calendar, const Words &w)
{
    const Text folded = FoldedName(word);
    int prefixOf = 0, prefixes = 0;
    std::vector<const FoldedNames *> locales{&w.own.In(calendar)};
    if (calendar == CalendarKind::Gregorian)
        locales.push_back(&w.englishUS.gregorian);
    for (const FoldedNames *in : locales) {
        for (int month = 1; month <= 12; ++month) {
            bool prefix = false;
            for (const Text &known : in->monthWords[std::size_t(month - 1)]) {
                if (known == folded)
                    return month;
                prefix = prefix || (folded.size() >= 3 && known.starts_with(folded));
            }
            if (prefix && prefixOf != month) {
                prefixOf = month;
                ++prefixes;
            }
        }
    }
    if (prefixes == 0 && calendar == CalendarKind::Gregorian) {
        // The C library's names, where Qt's differ or Qt does not know the language.
        for (int month = 1; month <= 12; ++month)
            for (const Text &name : w.desktopMonths[std::size_t(month - 1)])
                if (name == folded)
                    return month;
    }
    return prefixes == 1 ? prefixOf : 0;
}

// Whether the locale's long date writes the year before the day.
bool YearBeforeDay(const DateWords &words)
{
    const std::string &form = words.own.longForm;
    return form.find('y') < form.find('d');
}

// A date as a desktop writes it with the month's name or with the marks of a CJK date: glibc's
// "%e %B %Y" (24 Dezember 2030, 24 декабря 2030, 24 12月 2030), "%d %b %Y" (24 gru 2030), or
// "%x" (2030年12月24日); a weekday and words such as "de" or "г." are passed over. A month
// already named by the desktop's words (`namedMonth`) is a Gregorian one.
std::optional<std::int32_t> ReadWordsDate(TextView text, CalendarKind calendar, const Words &w,
                                          int namedMonth = 0)
{
    const DateWords &words = w.raw;
    const std::vector<Piece> pieces = Pieces(text);
    int month = namedMonth, year = -1, day = -1, yearDigits = 0;
    std::vector<CalendarKind> kinds =
        namedMonth ? std::vector<CalendarKind>{CalendarKind::Gregorian} : CalendarsOfText(calendar);
    std::vector<const Piece *> numbers;
    for (const Piece &piece : pieces) {
        if (piece.number) {
            switch (piece.part) {
            case DatePart::Month:
                if (month)
                    return std::nullopt;
                month = piece.value;
                break;
            case DatePart::Year:
                year = piece.value;
                yearDigits = piece.digits;
                break;
            case DatePart::Day:
                day = piece.value;
                break;
            case DatePart::Unknown:
                numbers.push_back(&piece);
                break;
            }
            continue;
        }
        if (namedMonth)
            continue;
        std::vector<CalendarKind> named;
        int wordMonth = 0;
        for (const CalendarKind kind : CalendarsOfText(calendar)) {
            const int m = MonthOfWord(piece.word, kind, w);
            if (m && (!wordMonth || m == wordMonth)) {
                wordMonth = m;
                named.push_back(kind);
            }
        }
        if (!wordMonth)
            continue; // a weekday, "de", "г."
        if (month)
            return std::nullopt;
        month = wordMonth;
        kinds = named;
    }
    if (!month)
        return std::nullopt;
    // The numbers without a mark are the day and the year: the year the one of three or more
    // digits, or where both are short, the one the locale's long date writes first or last.
    if (numbers.size() + (year >= 0) + (day >= 0) != 2)
        return std::nullopt;
    if (numbers.size() == 2) {
        const bool yearFirst =
            numbers[0]->digits >= 3 ||
            (numbers[1]->digits < 3 && numbers[0]->digits < 3 && YearBeforeDay(words));
        year = numbers[yearFirst ? 0 : 1]->value;
        yearDigits = numbers[yearFirst ? 0 : 1]->digits;
        day = numbers[yearFirst ? 1 : 0]->value;
    } else if (numbers.size() == 1) {
        (year < 0 ? year : day) = numbers[0]->value;
        if (yearDigits == 0)
            yearDigits = numbers[0]->digits;
    }
    return Nearest(ReadingsOf(kinds, calendar, words, year, yearDigits, month, day), words);
}

// A date with a month's name as the C library writes it, found whole in the text: of several
// words ("Арван хоёрдугаар сар") or with digits ("12-р сар", Khmer "១២"); the longest one wins.
std::optional<std::int32_t> ReadDesktopWordsDate(TextView text, CalendarKind calendar,
                                                 const Words &w, bool severalWordsOnly)
{
    const Text folded = CaseFolded(text);
    const auto apart = [&](std::size_t at) {
        if (at >= text.size())
            return true;
        const CharClass k = ClassOf(text[at]);
        return k != CharClass::Letter && k != CharClass::Mark && k != CharClass::Digit &&
               k != CharClass::Number && text[at] < 0x10000;
    };
    int month = 0;
    std::size_t start = 0, length = 0;
    for (int m = 1; m <= 12; ++m) {
        for (const Text &name : w.desktopMonthsVisible[std::size_t(m - 1)]) {
            const bool severalWords = name.find(U' ') != Text::npos;
            if (name.size() <= length || (severalWordsOnly && !severalWords))
                continue;
            for (std::size_t at = folded.find(name); at != Text::npos;
                 at = folded.find(name, at + 1)) {
                if ((at == 0 || apart(at - 1)) &&
                    (apart(at + name.size()) || text[at + name.size()] == U'.')) {
                    month = m;
                    start = at;
                    length = name.size();
                    break;
                }
            }
        }
    }
    if (!month)
        return std::nullopt;
    Text rest(text.substr(0, start));
    rest += U' ';
    rest += text.substr(start + length);
    return ReadWordsDate(rest, calendar, w, month);
}

DateBoxFormat InCalendar(DateBoxFormat format, CalendarKind calendar)
{
    format.calendar = calendar;
    return format;
}

} // namespace

const char *NameOf(DateReader reader)
{
    switch (reader) {
    case DateReader::BoxNumbers:
        return "the box's numbers";
    case DateReader::DesktopShort:
        return "the desktop's short date";
    case DateReader::LongForm:
        return "the locale's form";
    case DateReader::DesktopWords:
        return "the desktop's month names";
    case DateReader::Words:
        return "numbers and a month's name";
    }
    return "";
}

std::u32string FoldedName(std::u32string_view name)
{
    while (!name.empty() && name.back() == U'.')
        name.remove_suffix(1);
    return CaseFolded(name);
}

DateTextReader::DateTextReader(DateWords words)
    : words_(std::make_unique<const Words>(std::move(words)))
{}

DateTextReader::~DateTextReader() = default;

std::optional<DateRead> ReadDateText(std::string_view text, const DateBoxFormat &format,
                                     const DateWords &words)
{
    return DateTextReader(words).Read(text, format);
}

std::optional<DateRead> DateTextReader::Read(std::string_view pasted,
                                             const DateBoxFormat &format) const
{
    const Words &w = *words_;
    const DateWords &words = w.raw;
    // Marks of writing direction and other invisible characters copied with the text go; blanks of
    // every kind are blanks, digits of every script the digits 0 to 9.
    Text visible, plain;
    for (const char32_t c : FromUtf8(pasted)) {
        const CharClass kind = ClassOf(c);
        if (kind == CharClass::Format)
            continue;
        visible += c;
        plain += kind == CharClass::Digit                ? U'0' + char32_t(DigitValue(c))
                 : kind == CharClass::Space && c >= 0x80 ? U' '
                                                         : c;
    }
    const auto found = [](std::optional<std::int32_t> serial,
                          DateReader reader) -> std::optional<DateRead> {
        if (!serial)
            return std::nullopt;
        return DateRead{*serial, reader};
    };
    // Three numbers, in the box's calendar or where the desktop writes Gregorian years in it,
    // in Gregorian: the nearer day.
    std::vector<Reading> days;
    const std::string plainText = ToUtf8(plain);
    for (const CalendarKind kind : CalendarsOfText(format.calendar))
        if (const auto date =
                ReadPastedDate(InCalendar(format, kind), plainText, TodayIn(words, kind).year))
            days.push_back({SerialOf(kind, *date), kind == format.calendar});
    // As the desktop's own short date is written, where that is not the box's shape: "03/05/31"
    // in hy_AM, whose box writes 05.03.31, "24/12-2030" in fo_FO. Where both write the same
    // separator, a day both read is read in the box's order, the one the person sees.
    const std::string &desktopFormat = words.desktop.shortFormat;
    if (const auto numbers = ReadDesktopShortDate(plain, desktopFormat)) {
        const Text desktopText = FromUtf8(desktopFormat);
        const bool othersSeparators =
            std::any_of(desktopText.begin(), desktopText.end(), [&](char32_t c) {
                const CharClass k = ClassOf(c);
                return k != CharClass::Letter && k != CharClass::Digit && k != CharClass::Number &&
                       k != CharClass::Space && c != U'%' && c != char32_t(format.separator);
            });
        // A year of the desktop's era (Lao's Buddhist era, which the box writes in Gregorian
        // years) is its Gregorian year; read both ways, the nearer day is taken.
        if (numbers->era && words.desktop.eraOffset != 0 && numbers->yearDigits >= 3) {
            std::vector<Reading> both = days;
            for (Reading reading : ReadingsOf({CalendarKind::Gregorian}, format.calendar, words,
                                              numbers->year - words.desktop.eraOffset, 4,
                                              numbers->month, numbers->day)) {
                reading.own = false; // the era's, not the box's calendar: within 200 years
                both.push_back(reading);
            }
            if (const auto day = Nearest(both, words))
                return found(day, std::any_of(days.begin(), days.end(),
                                              [&](const Reading &r) { return r.serial == *day; })
                                      ? DateReader::BoxNumbers
                                      : DateReader::DesktopShort);
        } else if (days.empty() || othersSeparators) {
            if (const auto day = Nearest(
                    ReadingsOf(CalendarsOfText(format.calendar), format.calendar, words,
                               numbers->year, numbers->yearDigits, numbers->month, numbers->day),
                    words))
                return found(day, DateReader::DesktopShort);
        }
    }
    if (const auto day = Nearest(days, words))
        return found(day, DateReader::BoxNumbers);
    // Written with the month's name: in the locale's long form (its calendar's, or Gregorian where
    // the desktop writes that), else as glibc's "date" writes it.
    const Text trimmed = Trimmed(visible);
    std::vector<Reading> written;
    if (const auto day = ReadLongForm(trimmed, format.calendar, w))
        written.push_back({*day, true});
    if (format.calendar != CalendarKind::Gregorian)
        if (const auto day = ReadLongForm(trimmed, CalendarKind::Gregorian, w))
            written.push_back({*day, false});
    if (const auto day = Nearest(written, words))
        return found(day, DateReader::LongForm);
    // A month's name of several words as the desktop writes it, before any one of its words is
    // taken for another month ("Арван хоёрдугаар сар" read as October).
    if (const auto day = ReadDesktopWordsDate(visible, format.calendar, w, true))
        return found(day, DateReader::DesktopWords);
    if (const auto day = ReadWordsDate(visible, format.calendar, w))
        return found(day, DateReader::Words);
    return found(ReadDesktopWordsDate(visible, format.calendar, w, false),
                 DateReader::DesktopWords);
}
