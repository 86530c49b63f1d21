/*
 * Checks that a date written as text is read back as the day it was written from. Two sweeps write
 * every day of four centuries with the helpers here, WrittenByForm and WrittenByDesktop, and
 * compare the serial from DateTextReader with the one they started from; these writers share no
 * code with the reader's parsing. A table then covers single texts that a sweep does not produce,
 * along with the reader expected to recognise them, and the last test covers the digits of
 * different scripts. Locale names and forms come from the fixtures, and the present day is fixed,
 * so results do not depend on the clock or on the system's locale.
 */
#include "core/DateReading.h"

#include "DateWordsFixtures.h"
#include "core/Unicode.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace fixtures;

// Handed to the readers as the present day, against which a year can be judged near or far.
// Changing it moves the centre of the spans below and can change what a two-digit year means.
constexpr CivilDate Today{2027, 1, 4};

// American and British English go in beside the locale's own words whatever the locale is, which
// is why an English date can be expected to paste in a Persian or Thai box.
DateWords WordsOf(const LocaleDateWords &own, const DesktopDateWords &desktop)
{
    return {Today, own, enUS, enGB, desktop};
}

DateBoxFormat BoxOf(const LocaleDateWords &locale, CalendarKind calendar)
{
    // The short form says nothing about the calendar, so that is set separately after the format
    // is made.
    DateBoxFormat format = DateBoxFormatFrom(locale.shortForm);
    format.calendar = calendar;
    return format;
}

// Monday 0 to Sunday 6; day 0 was a Saturday.
std::size_t WeekdayOf(std::int32_t serial)
{
    // The remainder of a negative serial is negative in C++, so 7 is added before 5 shifts
    // Saturday to its place. Serial 2 gives (2 + 7 + 5) % 7 = 0, a Monday; serial -1 gives 11 % 7
    // = 4, a Friday.
    return std::size_t(((serial % 7) + 7 + 5) % 7);
}

// The digits 0 to 9 in a script whose zero is `zero` (U'0' for none).
std::string InDigits(const std::string &text, char32_t zero)
{
    // Works on whole code points, since digits of other scripts take several bytes in UTF-8. With
    // U+06F0 as zero a 7 becomes U+06F7; separators and letters stay as they are.
    std::u32string out;
    for (const char32_t c : FromUtf8(text))
        out += c >= U'0' && c <= U'9' ? zero + (c - U'0') : c;
    return ToUtf8(out);
}

// The width is a minimum: 7 at width 2 gives "07", and 2030 is not cut. The test on the size keeps
// the unsigned difference from wrapping around.
std::string Padded(int value, std::size_t width)
{
    std::string digits = std::to_string(value);
    return std::string(digits.size() < width ? width - digits.size() : 0, '0') + digits;
}

// A day written by a form of Qt's letters, as Qt writes it: d dd M MM MMM MMMM yy yyyy ddd dddd,
// quoted text as it stands.
std::string WrittenByForm(const std::string &form, std::int32_t serial, CalendarKind calendar,
                          const CalendarWords &names)
{
    // The date is split in the calendar asked for, but the weekday is taken from the serial, as
    // the week runs on alike in all of these calendars.
    const CivilDate date = DateOfSerial(calendar, serial);
    std::string out;
    for (std::size_t i = 0; i < form.size();) {
        const char c = form[i];
        // A quote in the form needs its closing partner; with none, find gives npos and the index
        // would wrap to the start again.
        if (c == '\'') {
            const std::size_t end = form.find('\'', i + 1);
            out += form.substr(i + 1, end - i - 1);
            i = end + 1;
            continue;
        }
        // Counts equal letters in a row, as their number picks the way of writing: in "d. MMMM
        // yyyy" the runs are 1, 1, 1, 4, 1 and 4 long.
        std::size_t run = 1;
        while (i + run < form.size() && form[i + run] == c)
            ++run;
        const auto m = std::size_t(date.month - 1);
        // Anything but d, M and y is copied as it is, byte for byte. That holds for letters beyond
        // ASCII too, such as those in the Pashto form, because no byte of theirs in UTF-8 equals
        // an ASCII letter.
        if (c == 'd')
            out += run == 1   ? std::to_string(date.day)
                   : run == 2 ? Padded(date.day, 2)
                   : run == 3 ? names.shortWeekdays[WeekdayOf(serial)]
                              : names.weekdays[WeekdayOf(serial)];
        else if (c == 'M')
            out += run == 1   ? std::to_string(date.month)
                   : run == 2 ? Padded(date.month, 2)
                   : run == 3 ? names.shortMonths[m]
                              : names.months[m];
        else if (c == 'y')
            out += run == 2 ? Padded(date.year % 100, 2) : std::to_string(date.year);
        else
            out += std::string(run, c);
        i += run;
    }
    return out;
}

// A Gregorian day as glibc's strftime writes "%e %B %Y" (long) or "%d %b %Y" in the locale.
std::string WrittenByDesktop(std::int32_t serial, const DesktopDateWords &desktop, bool longNames)
{
    // The long way takes the first of the month's names and a day without padding, the short way
    // the second name and a day of two digits: for the fifth that is "5" and "05".
    const CivilDate date = SerialToDate(serial);
    const std::vector<std::string> &names = desktop.months[std::size_t(date.month - 1)];
    return (longNames ? std::to_string(date.day) : Padded(date.day, 2)) + " " +
           names[longNames ? 0 : 1] + " " + std::to_string(date.year);
}

// Drops which reader recognised the text, as the sweeps compare days alone; an unread text stays
// nullopt and so differs from every serial.
std::optional<std::int32_t> Read(const std::string &text, const DateBoxFormat &format,
                                 const DateTextReader &words)
{
    const std::optional<DateRead> read = words.Read(text, format);
    return read ? std::optional(read->serial) : std::nullopt;
}

// Every day of a span of 400 years pastes as itself in each form people write it in, in the box
// of each calendar. The years lie where the box's calendar is the nearer reading.
struct SweepCase
{
    // One locale and calendar to sweep. Locale and desktop words are held by reference, so they
    // must be objects that outlive the tests, as the fixtures do.
    const char *name;
    const LocaleDateWords &locale;
    const DesktopDateWords &desktop;
    CalendarKind calendar;
    CivilDate first;  // of the span, in the calendar
    char32_t zero;    // the locale's digits
    // Written out by hand for each locale, because the punctuation that goes with the weekday
    // differs and could not be cut off by one rule.
    const char *bare; // the long form without its weekday
};

// googletest finds this by its name and argument type and prints the row's name in place of the
// struct's bytes.
void PrintTo(const SweepCase &c, std::ostream *out)
{
    *out << c.name;
}

class EveryDayOfFourCenturies : public testing::TestWithParam<SweepCase>
{
};

TEST_P(EveryDayOfFourCenturies, PastesAsItself)
{
    const SweepCase &c = GetParam();
    // Built once for the whole sweep. 400 Gregorian years are 146097 days, and each is read in
    // four forms with two sets of digits, over a million texts in all.
    const DateTextReader words(WordsOf(c.locale, c.desktop));
    const DateBoxFormat box = BoxOf(c.locale, c.calendar);
    const CalendarWords &names = c.locale.In(c.calendar);
    const std::string bare = c.bare;
    std::string shortNames = c.locale.longForm;
    // Takes one M out, so "MMMM" becomes "MMM" and the month is written by its short name. The
    // long form must contain MMMM, or erase throws.
    shortNames.erase(shortNames.find("MMMM"), 1);
    std::string boxForm = c.locale.shortForm;
    // Two digits cannot tell the four centuries of the span apart, so a short form with yy is
    // written with the full year.
    if (boxForm.find("yyyy") == std::string::npos)
        boxForm.replace(boxForm.find("yy"), 2, "yyyy");
    const std::int32_t first = SerialOf(c.calendar, c.first);
    // The day before the same month's first, 400 years on: from 1 January 1827 the span runs to 31
    // December 2226.
    const std::int32_t last = SerialOf(c.calendar, {c.first.year + 400, c.first.month, 1}) - 1;
    int failures = 0;
    // Stops once five texts have failed, so a broken reader does not flood the output. The count
    // is looked at between days, so the last day may add a few more.
    for (std::int32_t serial = first; serial <= last && failures < 5; ++serial) {
        for (const std::string &form : {boxForm, c.locale.longForm, bare, shortNames}) {
            for (const char32_t zero : {U'0', c.zero}) {
                const std::string text =
                    InDigits(WrittenByForm(form, serial, c.calendar, names), zero);
                const std::optional<std::int32_t> read = Read(text, box, words);
                // An optional with no value is unequal to any serial, so a refused text fails too
                // and is reported as -1.
                if (read != serial) {
                    ADD_FAILURE() << text << " read as " << (read ? *read : -1) << ", not "
                                  << serial;
                    ++failures;
                }
            }
        }
    }
}

// The Persian year 1206 and the Buddhist year 2370 both begin in 1827, so those spans cover nearly
// the same days as the first Gregorian one.
INSTANTIATE_TEST_SUITE_P(Calendars, EveryDayOfFourCenturies,
                         testing::Values(SweepCase{"Gregorian",
                                                   enGB,
                                                   enGBDesktop,
                                                   CalendarKind::Gregorian,
                                                   {1827, 1, 1},
                                                   U'0',
                                                   "d MMMM yyyy"},
                                         SweepCase{"GregorianInGerman",
                                                   deDE,
                                                   deDEDesktop,
                                                   CalendarKind::Gregorian,
                                                   {1900, 1, 1},
                                                   U'0',
                                                   "d. MMMM yyyy"},
                                         SweepCase{"Persian",
                                                   faIR,
                                                   faIRDesktop,
                                                   CalendarKind::Persian,
                                                   {1206, 1, 1},
                                                   U'\u06F0',
                                                   "d MMMM yyyy"},
                                         SweepCase{"PersianInPashto",
                                                   psAF,
                                                   psAFDesktop,
                                                   CalendarKind::Persian,
                                                   {1206, 1, 1},
                                                   U'\u06F0',
                                                   "د yyyy د MMMM d"},
                                         SweepCase{"Buddhist",
                                                   thTH,
                                                   thTHDesktop,
                                                   CalendarKind::Buddhist,
                                                   {2370, 1, 1},
                                                   U'\u0E50',
                                                   "d MMMM yyyy"}),
                         [](const testing::TestParamInfo<SweepCase> &info) {
                             // googletest puts this into the test's name, so rows need distinct
                             // names made of letters and digits, without blanks or punctuation.
                             return std::string(info.param.name);
                         });

// A Gregorian day pasted in a Persian or Thai box, as a web page or the desktop's "date" writes it,
// is that day wherever it lies within two centuries of today (was: only days near today).
class GregorianDaysInAnotherCalendarsBox : public testing::TestWithParam<SweepCase>
{
};

// These boxes count their own years, so what is tested is the choice of calendar: 2030 has to be
// taken as a Gregorian year although the box would also accept a year of its own calendar.
TEST_P(GregorianDaysInAnotherCalendarsBox, PasteAsThemselves)
{
    const SweepCase &c = GetParam();
    const DateTextReader words(WordsOf(c.locale, c.desktop));
    const DateBoxFormat box = BoxOf(c.locale, c.calendar);
    // About two hundred years to either side of Today, starting and ending within a year rather
    // than at its turn.
    const std::int32_t first = DateToSerial({1827, 6, 1});
    const std::int32_t last = DateToSerial({2227, 5, 31});
    int failures = 0;
    for (std::int32_t serial = first; serial <= last && failures < 5; ++serial) {
        const CivilDate day = SerialToDate(serial);
        // Each day is written four ways: year first with hyphens, the desktop's long and short
        // forms with the locale's month names, and American English with the month in front.
        for (const std::string &text :
             {std::to_string(day.year) + "-" + Padded(day.month, 2) + "-" + Padded(day.day, 2),
              WrittenByDesktop(serial, c.desktop, true), WrittenByDesktop(serial, c.desktop, false),
              WrittenByForm("MMMM d, yyyy", serial, CalendarKind::Gregorian, enUS.gregorian)}) {
            const std::optional<std::int32_t> read = Read(text, box, words);
            if (read != serial) {
                ADD_FAILURE() << text << " read as " << (read ? *read : -1) << ", not " << serial;
                ++failures;
            }
        }
    }
}

// The start, the digits and the bare form are left empty, as this sweep has its own span and its
// own ways of writing.
INSTANTIATE_TEST_SUITE_P(
    Calendars, GregorianDaysInAnotherCalendarsBox,
    testing::Values(SweepCase{"Persian", faIR, faIRDesktop, CalendarKind::Persian, {}, U'0', ""},
                    SweepCase{"Buddhist", thTH, thTHDesktop, CalendarKind::Buddhist, {}, U'0', ""}),
    [](const testing::TestParamInfo<SweepCase> &info) { return std::string(info.param.name); });

// Also checks which reader took the text, so a date that comes out right by another path than
// intended still fails.
TEST(DateReading, TextsOfEachReader)
{
    const DateWords gb = WordsOf(enGB, enGBDesktop), de = WordsOf(deDE, deDEDesktop),
                    hu = WordsOf(huHU, huHUDesktop), fa = WordsOf(faIR, faIRDesktop),
                    th = WordsOf(thTH, thTHDesktop), us = WordsOf(enUS, enUSDesktop);
    // A copy of the Persian words with a short form that has a two-digit year and quoted text in
    // it. It is changed before WordsOf is called, so the reader's words are made from the new
    // form.
    LocaleDateWords faWithWords = faIR;
    faWithWords.shortForm = "yy/M/d 'ه.ش.'";
    const DateWords faWords = WordsOf(faWithWords, faIRDesktop);
    // The words are held by reference, so the sets above must outlive the rows. The expected
    // reader defaults to Words, the one for texts that follow neither the box's numbers nor the
    // locale's long form.
    struct Case
    {
        const char *name;
        std::string text;
        const DateWords &words;
        CalendarKind calendar;
        std::optional<CivilDate> day; // Gregorian; none: refused
        DateReader reader = DateReader::Words;
    };
    // Expected days are Gregorian whatever the box's calendar: 24/12/2573 in the Thai box is 2030,
    // as 2573 - 543 = 2030, and 09/10/3 in the Persian one is the third day of the tenth month of
    // 1409, again 24 December 2030.
    const Case cases[] = {
        {"a two-digit year after a month's name (day and year were swapped)", "24 Dec 30", gb,
         CalendarKind::Gregorian, CivilDate{2030, 12, 24}},
        {"a two-digit year before a month's name, year first", "30. dec. 24.", hu,
         CalendarKind::Gregorian, CivilDate{2030, 12, 24}},
        {"a two-digit year of a long form in German", "5. März 07", de, CalendarKind::Gregorian,
         CivilDate{2007, 3, 5}},
        {"a two-digit year with the short month in English", "Mar 5, 07", us,
         CalendarKind::Gregorian, CivilDate{2007, 3, 5}},
        {"a short form with words, two-digit year in the Persian calendar", "09/10/3 ه.ش.", faWords,
         CalendarKind::Persian, CivilDate{2030, 12, 24}, DateReader::LongForm},
        {"the era's year in the desktop's short date", "24/12/2573", th, CalendarKind::Buddhist,
         CivilDate{2030, 12, 24}, DateReader::BoxNumbers},
        {"an ASCII 9 among Arabic-Indic digits", "\u0662\u0664/\u0661\u0662/\u06609", gb,
         CalendarKind::Gregorian, CivilDate{2009, 12, 24}, DateReader::BoxNumbers},
        {"Persian digits and ASCII mixed", "\u06F1\u06F4\u06F0\u06F9/10/3", fa,
         CalendarKind::Persian, CivilDate{2030, 12, 24}, DateReader::BoxNumbers},
        {"marks of direction around a date", "\u200f24/12/2030\u200e", gb, CalendarKind::Gregorian,
         CivilDate{2030, 12, 24}, DateReader::BoxNumbers},
        {"the long form with its weekday", "Tuesday, 24 December 2030", gb, CalendarKind::Gregorian,
         CivilDate{2030, 12, 24}, DateReader::LongForm},
        {"a weekday that is not the day's is passed over", "Monday, 24 December 2030", gb,
         CalendarKind::Gregorian, CivilDate{2030, 12, 24}},
        {"the month's name with a last dot", "24 Dez. 2030", de, CalendarKind::Gregorian,
         CivilDate{2030, 12, 24}},
        {"a day the month lacks", "31 April 2030", gb, CalendarKind::Gregorian, std::nullopt},
        {"no year", "24 December", gb, CalendarKind::Gregorian, std::nullopt},
        {"the year 10000", "24 December 10000", gb, CalendarKind::Gregorian, std::nullopt},
        {"words alone", "next Tuesday", gb, CalendarKind::Gregorian, std::nullopt},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        DateBoxFormat box = DateBoxFormatFrom(c.words.own.shortForm);
        box.calendar = c.calendar;
        const std::optional<DateRead> read = ReadDateText(c.text, box, c.words);
        // Ends the test at the first mismatch, which makes it sound to use the expected day below:
        // if a date was read, the row has one.
        ASSERT_EQ(read.has_value(), c.day.has_value()) << c.text;
        if (!read)
            continue;
        EXPECT_EQ(SerialToDate(read->serial), *c.day) << c.text;
        // Compares the readers by name, so a failure shows words instead of the numbers of an
        // enumeration.
        EXPECT_STREQ(NameOf(read->reader), NameOf(c.reader)) << c.text;
    }
}

// Each script's ten digits, each one among the others and among 0 to 9 (an ASCII 9 among
// Arabic-Indic digits was read as nothing).
TEST(Unicode, EveryScriptsDigitsAreZeroToNine)
{
    // The zeros of ten scripts; the other nine digits follow their zero directly. The last two lie
    // beyond U+FFFF, so they fail if a character is cut to 16 bits anywhere on the way.
    for (const char32_t zero : {U'0', U'\u0660', U'\u06F0', U'\u0966', U'\u09E6', U'\u0E50',
                                U'\u1040', U'\uFF10', U'\U00011136', U'\U0001E950'}) {
        for (int digit = 0; digit <= 9; ++digit) {
            EXPECT_EQ(DigitValue(zero + char32_t(digit)), digit) << std::hex << std::uint32_t(zero);
            EXPECT_EQ(ClassOf(zero + char32_t(digit)), CharClass::Digit);
        }
    }
    // A superscript two, a circled one and the Chinese nine stand for numbers but are not decimal
    // digits, so they must give -1 just as a letter or a slash does.
    for (const char32_t other : {U'a', U'/', U'\u00B2', U'\u2460', U'\u4E5D'})
        EXPECT_EQ(DigitValue(other), -1) << std::hex << std::uint32_t(other);
}

} // namespace
