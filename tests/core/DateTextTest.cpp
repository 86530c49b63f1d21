#include "core/DateText.h"

#include <gtest/gtest.h>

namespace {

using F = DateBoxFormat;

TEST(DateBoxFormat, FromShortDateFormatsOfSeveralLocales)
{
    struct Case
    {
        const char *locale, *shortFormat;
        F expected;
        const char *widths;
    };
    const Case cases[] = {
        // A two-digit year in the format still gets a four-digit field.
        {"en_US", "M/d/yy", {F::MonthDayYear, '/', false}, "99/99/9999"},
        {"en_GB", "dd/MM/yyyy", {F::DayMonthYear, '/', false}, "99/99/9999"},
        {"de_DE", "dd.MM.yy", {F::DayMonthYear, '.', false}, "99.99.9999"},
        {"ja_JP", "yyyy/MM/dd", {F::YearMonthDay, '/', false}, "9999/99/99"},
        {"C", "d MMM yyyy", {F::DayMonthYear, '/', true}, "99/99/9999"},
        {"upper case", "YYYY-MM-DD", {F::YearMonthDay, '-', false}, "9999-99-99"},
        {"era first", "ee/MM/dd", {F::YearMonthDay, '/', false}, "9999/99/99"},
        {"no letters", "--", {F::DayMonthYear, '/', false}, "99/99/9999"},
        {"ko_KR", "yy. M. d.", {F::YearMonthDay, '.', false}, "9999.99.99"},
    };
    for (const Case &c : cases) {
        const F format = DateBoxFormatFrom(c.shortFormat);
        EXPECT_EQ(format, c.expected) << c.locale;
        EXPECT_EQ(FieldWidths(format), c.widths) << c.locale;
    }
}

TEST(DateBoxText, WrittenWithLeadingZerosOrFittedWithBlanks)
{
    const F us = DateBoxFormatFrom("M/d/yy");
    const F gb = DateBoxFormatFrom("dd/MM/yyyy");
    const F ja = DateBoxFormatFrom("yyyy/MM/dd");
    EXPECT_EQ(BoxText(us, {2025, 1, 2}), "01/02/2025");
    EXPECT_EQ(BoxText(gb, {2025, 1, 2}), "02/01/2025");
    EXPECT_EQ(BoxText(ja, {800, 12, 31}), "0800/12/31");
}

// A separator typed as people write dates ("14/3/2027") ends the field: what was typed into it
// moves to its right end, filled as the box fills a date it writes itself.
TEST(DateBoxTyping, ASeparatorEndsTheField)
{
    struct Case
    {
        const char *name, *shortFormat, *text;
        std::size_t cursor;
        std::optional<BoxTyping> expected;
    };
    const std::optional<BoxTyping> refused;
    const Case cases[] = {
        // Zeros, as the calendar writes them, though the format writes none: a blank where
        // people write nothing showed " 1/ 5/2031".
        {"en_US one-digit month (was a blank)", "M/d/yy", "3 /  /    ", 1,
         BoxTyping{"03/  /    ", 3}},
        {"en_US one-digit day (was a blank)", "M/d/yy", "03/1 /    ", 4,
         BoxTyping{"03/01/    ", 6}},
        {"fr_FR month after a full day", "dd/MM/yyyy", "14/3 /    ", 4, BoxTyping{"14/03/    ", 6}},
        {"de_DE", "dd.MM.yy", "14.3 .    ", 4, BoxTyping{"14.03.    ", 6}},
        {"ja_JP month", "yyyy/MM/dd", "2027/3 /  ", 6, BoxTyping{"2027/03/  ", 8}},
        // Blanks, not zeros: "0027" would be the year 27, "  27" keeps the two-digit rule.
        {"two-digit year ended early stays two digits", "yyyy/MM/dd", "27  /  /  ", 2,
         BoxTyping{"  27/  /  ", 5}},
        {"three-digit year ended early", "yyyy/MM/dd", "800 /  /  ", 3, BoxTyping{" 800/  /  ", 5}},
        {"ko_KR", "yy. M. d.", "2027.3 .  ", 6, BoxTyping{"2027.03.  ", 8}},
        {"digits after the cursor are dropped", "dd/MM/yyyy", "12/34/    ", 4,
         BoxTyping{"12/03/    ", 6}},
        {"refused in the last field", "dd/MM/yyyy", "14/03/20  ", 8, refused},
        {"refused with nothing typed in the field", "dd/MM/yyyy", "14/  /    ", 3, refused},
        {"refused at the very start", "dd/MM/yyyy", "  /  /    ", 0, refused},
        {"refused after blanks only", "dd/MM/yyyy", "14/  /    ", 5, refused},
    };
    for (const Case &c : cases)
        EXPECT_EQ(EndField(DateBoxFormatFrom(c.shortFormat), c.text, c.cursor), c.expected)
            << c.name;
}

// In a format that closes with a separator ("yy. M. d."), one typed after a one-digit day ends the
// day as the others end theirs (it was refused with a beep).
TEST(DateBoxTyping, AClosingSeparatorEndsTheLastField)
{
    const F ko = DateBoxFormatFrom("yy. M. d.");
    EXPECT_EQ(EndField(ko, "2031. 1.5 ", 9, true), (BoxTyping{"2031. 1.05", 10}));
    EXPECT_EQ(EndField(ko, "2031. 1.  ", 8, true), std::nullopt);
    EXPECT_EQ(EndField(ko, "2031. 1.5 ", 9), std::nullopt);
}

TEST(DateBoxTyping, SeparatorsTakenBesidesTheBoxsOwn)
{
    const F de = DateBoxFormatFrom("dd.MM.yy");
    for (const char32_t c : {U'.', U'/', U'-'})
        EXPECT_TRUE(IsDateSeparator(de, c));
    EXPECT_TRUE(IsDateSeparator(DateBoxFormatFrom("yyyy\u5e74"), U'/'));
    for (const char32_t c : {U' ', U',', U'0', U'a', U'\u060c'})
        EXPECT_FALSE(IsDateSeparator(de, c));
}

TEST(DateBoxText, FittedAsTheShortDateFormatWritesIt)
{
    struct Case
    {
        const char *shortFormat;
        CivilDate date;
        const char *text;
    };
    const Case cases[] = {
        {"M/d/yy", {2025, 1, 2}, " 1/ 2/2025"},
        {"M/d/yy", {2025, 11, 12}, "11/12/2025"},
        // Years outside the two-digit window keep their century.
        {"M/d/yy", {1990, 1, 1}, " 1/ 1/1990"},
        {"dd.MM.yy", {2150, 6, 30}, "30.06.2150"},
        {"M/d/yy", {1, 1, 1}, " 1/ 1/0001"},
        {"dd/MM/yyyy", {2025, 1, 2}, "02/01/2025"},
        {"yy. M. d.", {2025, 1, 2}, "2025. 1. 2"},
        {"d.M.yyyy", {800, 3, 4}, " 4. 3.0800"},
        {"yyyy/M/d", {2031, 1, 2}, "2031/ 1/ 2"},
        {"d MMM yyyy", {2031, 1, 2}, "02/01/2031"},
        // Separators the box does not take (a right-to-left mark, CJK characters) become "/"; the
        // digits are 0 to 9 whatever the locale writes dates in.
        {"d\u200f/M\u200f/yyyy", {2031, 1, 2}, " 2/ 1/2031"},
        {"yyyy\u5e74M\u6708d\u65e5", {2031, 1, 2}, "2031/ 1/ 2"},
    };
    for (const Case &c : cases) {
        const F format = DateBoxFormatFrom(c.shortFormat);
        EXPECT_EQ(FittedBoxText(format, c.shortFormat, c.date), c.text) << c.shortFormat;
        EXPECT_EQ(ReadBoxDate(format, c.text, 2026), DateToSerial(c.date)) << c.shortFormat;
    }
}

TEST(TwoDigitYears, WindowAroundThePresentYear)
{
    const std::tuple<int, int, int> cases[] = {
        {0, 1999, 2000},    {29, 1999, 2029}, {30, 1999, 1930}, {99, 1999, 1999},
        {0, 2025, 2000},    {55, 2025, 2055}, {99, 2025, 2099}, {100, 2025, 100},
        {2024, 2025, 2024}, {56, 2026, 2056}, {0, 2070, 2100},  {1, 2070, 2001},
    };
    for (const auto &[year, present, expected] : cases)
        EXPECT_EQ(ExpandTwoDigitYear(year, present), expected) << year << " in " << present;
}

TEST(ReadBoxDate, TextsToSerialsAndInvalidOnesToZero)
{
    const F us = DateBoxFormatFrom("M/d/yy");
    const F gb = DateBoxFormatFrom("dd/MM/yyyy");
    const F de = DateBoxFormatFrom("dd.MM.yy");
    const F ja = DateBoxFormatFrom("yyyy/MM/dd");
    struct Case
    {
        const F &format;
        const char *text;
        int present;
        std::int32_t serial;
    };
    const Case cases[] = {
        {gb, "01/01/2000", 2025, 36526},
        {gb, " 1/ 1/2000", 2025, 36526},
        {gb, "01/01/2000/", 2025, 36526},
        {gb, "01/01/2000 / ", 2025, 36526},
        {us, "12/31/99", 1999, 36525},
        {us, "12/31/99", 2025, DateToSerial({2099, 12, 31})},
        {de, "29.02.24", 2025, DateToSerial({2024, 2, 29})},
        {ja, "9999/12/31", 2025, 2958465},
        // A year typed with one or two digits follows the two-digit rule, with three or four it
        // is that year.
        {us, "12/31/99  ", 2025, DateToSerial({2099, 12, 31})},
        {us, "12/31/  99", 1999, 36525},
        {us, " 1/ 1/5   ", 2025, DateToSerial({2005, 1, 1})},
        {ja, "0001/01/01", 2025, DateToSerial({1, 1, 1})}, // was put in this century: 2001
        {gb, "01/01/0099", 2025, DateToSerial({99, 1, 1})},
        {gb, "01/01/199 ", 2025, DateToSerial({199, 1, 1})},
        {gb, "24/12/2030", 2025, DateToSerial({2030, 12, 24})},
        {gb, "01/01/0000", 2025, 0},
        {gb, "  /  /    ", 2025, 0},
        {gb, "01/  /2025", 2025, 0},
        {gb, "31/04/2025", 2025, 0},
        {gb, "01/13/2025", 2025, 0},
        {gb, "29/02/2025", 2025, 0},
        {gb, "00/01/2025", 2025, 0},
        {gb, "01/01/2025/1", 2025, 0},
        {gb, "01.01.2025", 2025, 0},
        {gb, "", 2025, 0},
        {de, "1.1.", 2025, 0},
    };
    for (const Case &c : cases)
        EXPECT_EQ(ReadBoxDate(c.format, c.text, c.present), c.serial)
            << c.text << " in " << c.present;
}

} // namespace
