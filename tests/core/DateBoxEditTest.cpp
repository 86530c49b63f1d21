/*
 * Exercises the editing rules of a date box whose text has a fixed width: two places for day and
 * month, four for the year, blanks where no digit stands and separators that stay put. Typing,
 * erasing and clicking work on that text and a cursor position counted in characters from 0 to 10,
 * with the DateBoxFormat telling which field lies where. Further tests cover the leading zeros
 * given to fields, the reading of pasted dates, the judging of what the box holds, and the
 * splitting of a command line's date and time.
 */
#include "core/DateBoxEdit.h"

#include <gtest/gtest.h>

namespace {

// The box has a four-digit year even where the short format has "yy". The formats made by
// InCalendar copy ja and gb, so they must stay below these: globals of one file are initialized in
// the order they are written.
const DateBoxFormat us = DateBoxFormatFrom("M/d/yy");
const DateBoxFormat gb = DateBoxFormatFrom("dd/MM/yyyy");
const DateBoxFormat de = DateBoxFormatFrom("dd.MM.yy");
const DateBoxFormat ja = DateBoxFormatFrom("yyyy/MM/dd");
const DateBoxFormat ko = DateBoxFormatFrom("yy. M. d.");

DateBoxFormat InCalendar(DateBoxFormat format, CalendarKind calendar)
{
    // The format came in by value, so ja and gb keep their own calendar.
    format.calendar = calendar;
    return format;
}
// Iran's box in the Persian calendar, Thailand's in the Buddhist era.
const DateBoxFormat fa = InCalendar(ja, CalendarKind::Persian);
const DateBoxFormat th = InCalendar(gb, CalendarKind::Buddhist);

TEST(DateBoxEdit, DigitsTypedOverWhatIsThere)
{
    struct Case
    {
        const char *name;
        const DateBoxFormat &format;
        const char *text;
        // Equal values are a plain cursor; otherwise the characters from "from" up to but not
        // including "to" are selected.
        std::size_t from, to;
        char digit;
        // True while typing runs on from a separator or a field just filled. At a field's start
        // the digit then clears the rest of the field; when false it replaces one digit only,
        // except at the start of the box, where the field is cleared either way.
        bool flowing;
        // The new text and cursor. The third value is given only where a digit completes its field
        // and the cursor steps over the separator: "1 " and "2" make "12", and the cursor goes
        // from 1 to 3.
        std::optional<BoxEdit> expected;
    };
    const std::optional<BoxEdit> refused;
    // A selection is blanked first, separators excepted, and the digit goes to its start. In the
    // last case places 5 to 9 of "2030.12.24" are blanked to "2030.  .  ", then "1" lands at 5 and
    // the cursor at 6. A selection inside one field leaves the field's other digit: "9" over the
    // "2" of "24" gives "94".
    const Case cases[] = {
        {"over the whole box selected (was typed into the old year: 3130)", us, "12/24/2030", 0, 10,
         '1', false, BoxEdit{"1 /  /    ", 1}},
        {"over part of a field selected", us, "12/24/2030", 3, 4, '9', false,
         BoxEdit{"12/94/2030", 4}},
        {"at the box's start the field starts afresh", us, "12/24/2030", 0, 0, '1', false,
         BoxEdit{"1 /24/2030", 1}},
        {"after a separator typed the field starts afresh (was 54)", ja, "2031/ 1/24", 8, 8, '5',
         true, BoxEdit{"2031/ 1/5 ", 9}},
        {"a field typed full flows into the next, which starts afresh", ja, "2031/12/24", 5, 5, '1',
         true, BoxEdit{"2031/1 /24", 6}},
        {"one digit corrected at a field's start", us, " 1/24/2030", 3, 3, '2', false,
         BoxEdit{" 1/24/2030", 4}},
        {"one digit corrected in the middle of the year", us, "12/24/2030", 7, 7, '1', false,
         BoxEdit{"12/24/2130", 8}},
        {"a field typed full moves on", gb, "1 /  /    ", 1, 1, '2', false,
         BoxEdit{"12/  /    ", 3, true}},
        {"the last field typed full stays at the end", gb, "24/12/203 ", 9, 9, '1', false,
         BoxEdit{"24/12/2031", 10}},
        {"at the end of a full field, into the next", us, "12/24/2030", 2, 2, '3', false,
         BoxEdit{"12/34/2030", 4}},
        {"past the last field", us, "12/24/2030", 10, 10, '1', false, refused},
        {"past the last field flowing", de, "24.12.2030", 10, 10, '1', true, refused},
        {"over a selection to the end", ko, "2030.12.24", 5, 10, '1', false,
         BoxEdit{"2030.1 .  ", 6}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(TypeDigit(c.format, c.text, c.from, c.to, c.digit, c.flowing), c.expected)
            << c.name;
}

// Where Delete or Backspace just blanked a digit, the digit typed there fills it and leaves the
// rest of its field (at the box's start it cleared the field: Delete, "2" made 24/12 into 2/12).
TEST(DateBoxEdit, ADigitTypedWhereOneWasErasedOnlyFillsItsPlace)
{
    EXPECT_EQ(TypeDigit(gb, " 4/12/2029", 0, 0, '2', false, true), (BoxEdit{"24/12/2029", 1}));
    // The same text and cursor as above; only the last argument differs, so it alone decides
    // between "24" and "2 ".
    EXPECT_EQ(TypeDigit(gb, " 4/12/2029", 0, 0, '2', false, false), (BoxEdit{"2 /12/2029", 1}));
    EXPECT_EQ(TypeDigit(ja, " 029/12/24", 0, 0, '2', false, true), (BoxEdit{"2029/12/24", 1}));
    // Flowing would start the month afresh and give "1 "; the erased place takes precedence, and
    // the "2" stays.
    EXPECT_EQ(TypeDigit(ja, "2029/ 2/24", 5, 5, '1', true, true), (BoxEdit{"2029/12/24", 6}));
}

TEST(DateBoxEdit, BackspaceAndDeleteAtEveryPosition)
{
    struct Case
    {
        const char *name;
        const char *text;
        std::size_t from, to;
        // True for Backspace, false for Delete.
        bool backward;
        BoxEdit expected;
    };
    // Separators are stepped over, not erased. Backspace at 6 passes the "/" at 5 and blanks the
    // digit at 4, leaving the cursor there; Delete at 2 passes the "/" and blanks 3. With nothing
    // to erase, text and cursor come back unchanged, and with a selection both keys do the same.
    const Case cases[] = {
        {"backspace at the end (was refused)", "12/24/2030", 10, 10, true, {"12/24/203 ", 9}},
        {"backspace over a separator", "12/24/2030", 6, 6, true, {"12/2 /2030", 4}},
        {"backspace at the start", "12/24/2030", 0, 0, true, {"12/24/2030", 0}},
        {"backspace over a selection", "12/24/2030", 1, 7, true, {"1 /  / 030", 1}},
        {"delete before a separator: the cursor at the blank (typing went past it)",
         "12/24/2030",
         2,
         2,
         false,
         {"12/ 4/2030", 3}},
        {"delete at the end", "12/24/2030", 10, 10, false, {"12/24/2030", 10}},
        {"delete of everything selected", "12/24/2030", 0, 10, false, {"  /  /    ", 0}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(Erase(us, c.text, c.from, c.to, c.backward), c.expected) << c.name;
}

// A field left with one digit shows its leading zero, as people write it ("1408/10/ 4" showed a
// blank where nobody writes one); the year keeps its blanks (the two-digit rule).
TEST(DateBoxEdit, FieldsLeftShowTheirLeadingZeros)
{
    struct Case
    {
        const char *name, *text, *expected;
    };
    const Case cases[] = {
        {"day and month padded on the left", " 1/ 5/2031", "01/05/2031"},
        {"a digit typed at a field's start", "1 /5 /2031", "01/05/2031"},
        {"a short year kept", "12/24/31  ", "12/24/31  "},
        {"a blank field kept blank", "12/  /2030", "12/  /2030"},
        {"a blank box kept", "  /  /    ", "  /  /    "},
        {"a full date unchanged", "12/24/2030", "12/24/2030"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(WithLeadingZeros(us, c.text), c.expected) << c.name;
    // With the year first the padded fields sit elsewhere, so the year has to be found through the
    // format and not by its position.
    const DateBoxFormat persian = DateBoxFormatFrom("yyyy/MM/dd");
    EXPECT_EQ(WithLeadingZeros(persian, "1408/10/4 "), "1408/10/04");
}

TEST(DateBoxEdit, AClickLandsWhereTypingCanStart)
{
    struct Case
    {
        const char *name;
        const char *text;
        std::size_t clicked, expected;
    };
    // A click beyond the digits of a field falls back to just after the last one: in "24/1 /    "
    // place 5 becomes 4. An empty field takes the cursor to its start, and a wholly blank box to 0
    // wherever the click fell. Blanks on the left do not count as free room, so " 4" is full and 2
    // stays 2.
    const Case cases[] = {
        {"blank box, its empty right part (was past the last field)", "  /  /    ", 10, 0},
        {"blank box, in the middle", "  /  /    ", 4, 0},
        {"past the last digit of a field", "24/1 /    ", 5, 4},
        {"in an empty year", "24/12/    ", 10, 6},
        {"in a full field, where it landed", "24/12/2030", 4, 4},
        {"at the end of a full box", "24/12/2030", 10, 10},
        {"before the last digit of a field", "24/12/20  ", 7, 7},
        {"a field padded on the left is full", " 4/ 1/2030", 2, 2},
    };
    for (const Case &c : cases)
        EXPECT_EQ(ClickPlace(gb, c.text, c.clicked), c.expected) << c.name;
}

TEST(DateBoxEdit, APastedTextIsAWholeDateOrNone)
{
    struct Case
    {
        const char *name;
        const DateBoxFormat &format;
        const char *text;
        // In the calendar of the box, not always Gregorian.
        std::optional<CivilDate> expected;
    };
    const std::optional<CivilDate> none;
    const CivilDate christmasEve{2030, 12, 24};
    // Both separators must be of one kind, and the numbers are read in the box's order or with the
    // year first; "24/12/2030" is not swapped around to suit a month-first box. A dashed
    // year-first date is checked as Gregorian before it is converted: 2024-02-29 passes and
    // becomes 2567 (2024 + 543), while 2025-02-29 is refused.
    const Case cases[] = {
        {"blanks around (was 2 Jan 2420)", us, " 12/24/2030 ", christmasEve},
        {"line breaks around", us, "\r\n12/24/2030\n\t", christmasEve},
        {"de_DE with a blank before (was the year 1220)", de, " 24.12.2030", christmasEve},
        {"another of the separators", de, "24/12/2030", christmasEve},
        {"dashes", us, "12-24-2030", christmasEve},
        {"ISO 8601 in a month-first box", us, "2030-12-24", christmasEve},
        {"ISO 8601 in a day-first box", gb, "2030-12-24", christmasEve},
        {"year first with slashes", gb, "2030/12/24", christmasEve},
        {"ko_KR as written", ko, "2030. 12. 24.", christmasEve},
        {"two-digit year", us, "12/24/30", christmasEve},
        {"one-digit fields", us, "1/5/31", CivilDate{2031, 1, 5}},
        {"four-digit year below 100", gb, "01/01/0099", CivilDate{99, 1, 1}},
        {"three-digit year is that year", gb, "1/1/800", CivilDate{800, 1, 1}},
        {"three-digit year first", us, "800-1-1", CivilDate{800, 1, 1}},
        {"a year-first two-digit year in a year-first box", ja, "30/12/24", christmasEve},
        {"month names are for the locale's reader", us, "Dec 24, 2030", none},
        {"two separators of different kinds", us, "12/24-2030", none},
        {"not finished", us, "12/24", none},
        {"one number too many", us, "12/24/2030/5", none},
        {"a letter after it", us, "12/24/2030x", none},
        {"a line break inside", us, "12/24\n/2030", none},
        {"a five-digit year", us, "12/24/20301", none},
        {"a three-digit day", gb, "024/12/2030", none},
        {"a day that does not exist", gb, "29/02/2025", none},
        {"year 0", gb, "01/01/0000", none},
        {"day-first text in a month-first box", us, "24/12/2030", none},
        {"empty", us, "  \n", none},
        // The box's own forms are read in its calendar; ISO 8601 is Gregorian in every one. The
        // Persian and Thai dates of 24 December 2030 are 3 Dey 1409 and 24/12/2573.
        {"th_TH ISO (was 24 December 1487)", th, "2030-12-24", CivilDate{2573, 12, 24}},
        {"fa_IR ISO (was 14 March 2652)", fa, "2030-12-24", CivilDate{1409, 10, 3}},
        {"th_TH ISO leap day of a Gregorian leap year", th, "2024-02-29", CivilDate{2567, 2, 29}},
        {"th_TH ISO day that Gregorian lacks", th, "2025-02-29", none},
        {"fa_IR ISO day that Gregorian lacks", fa, "2030-02-30", none},
        {"th_TH in the box's own form stays Buddhist", th, "24/12/2573", CivilDate{2573, 12, 24}},
        {"fa_IR in the box's own form stays Persian", fa, "1409/10/03", CivilDate{1409, 10, 3}},
        {"fa_IR 30 Esfand of a Persian leap year", fa, "1403/12/30", CivilDate{1403, 12, 30}},
    };
    // 2026 stands for the present year, which decides the century of a two-digit year: "30"
    // becomes 2030.
    for (const Case &c : cases)
        EXPECT_EQ(ReadPastedDate(c.format, c.text, 2026), c.expected) << c.name;
}

TEST(DateBoxEdit, WhatTheBoxHolds)
{
    // Partial wins over Invalid while a field is empty or has a blank between its digits. Blanks
    // at a field's edge are mere padding, so a year of one digit is already complete, and Invalid
    // is left for full dates that the calendar lacks.
    const std::pair<const char *, BoxDateKind> cases[] = {
        {"  /  /    ", BoxDateKind::Blank},
        {"12/24/    ", BoxDateKind::Partial},
        {"12/  /2030", BoxDateKind::Partial},
        {"  /24/2030", BoxDateKind::Partial},
        {"12/24/2   ", BoxDateKind::Valid},
        {"02/30/2030", BoxDateKind::Invalid},
        {"13/01/2030", BoxDateKind::Invalid},
        {"12/24/2030", BoxDateKind::Valid},
        // A blank inside a field is a field still being written (was "does not exist").
        {"12/24/2 30", BoxDateKind::Partial},
        {"12/24/20 0", BoxDateKind::Partial},
        {"12/24/ 030", BoxDateKind::Valid},
        {"12/ 4/2030", BoxDateKind::Valid},
    };
    for (const auto &[text, kind] : cases)
        EXPECT_EQ(KindOfBoxDate(us, text, 2026), kind) << text;
}

} // namespace

namespace {

TEST(SplitMomentText, DateAndTimeOfACommandLine)
{
    struct Case
    {
        const char *text;
        // The date as text, not yet checked, then hours, minutes and seconds; nullopt where a time
        // was written but is wrong.
        std::optional<MomentParts> parts;
    };
    // A colon in the last part is what makes it a time. Without one the whole text stays the date,
    // so "24 Dezember 2030" does not lose its year to the hours, and even a trailing "T" is kept.
    // With one, hours end at 23, minutes and seconds at 59, and a date must come before it:
    // "18:00" alone is refused.
    const Case cases[] = {
        {"2030-12-24 18:00", MomentParts{"2030-12-24", 18, 0, 0}},
        {"2030-12-24T18:00:30", MomentParts{"2030-12-24", 18, 0, 30}},
        {"  24.12.2030   7:05:09 ", MomentParts{"24.12.2030", 7, 5, 9}},
        {"2030-12-24", MomentParts{"2030-12-24", 0, 0, 0}},
        {"24 Dezember 2030", MomentParts{"24 Dezember 2030", 0, 0, 0}},
        {"24 Dezember 2030 23:59:59", MomentParts{"24 Dezember 2030", 23, 59, 59}},
        {"12/24/2030 0:0", MomentParts{"12/24/2030", 0, 0, 0}},
        {"2030-12-24 24:00", std::nullopt},
        {"2030-12-24 18:60", std::nullopt},
        {"2030-12-24 18:00:60", std::nullopt},
        {"2030-12-24 18", MomentParts{"2030-12-24 18", 0, 0, 0}}, // no time: the date box judges
        {"2030-12-24 18:", std::nullopt},
        {"2030-12-24 :30", std::nullopt},
        {"2030-12-24 1:2:3:4", std::nullopt},
        {"2030-12-24 123:00", std::nullopt},
        {"2030-12-24T", MomentParts{"2030-12-24T", 0, 0, 0}},
        {"18:00", std::nullopt},
        {"", MomentParts{"", 0, 0, 0}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(SplitMomentText(c.text), c.parts) << c.text;
}

} // namespace

namespace {

// A day or month the cursor leaves within the box gets its leading zero; only that field.
TEST(DateBoxEdit, TheFieldLeftGetsItsLeadingZero)
{
    // The last argument is a cursor position, not a field number: 1 lies in the month, 4 in the
    // day and 8 in the year.
    EXPECT_EQ(WithLeadingZerosIn(us, "1 / 5/2031", 1), "01/ 5/2031");
    EXPECT_EQ(WithLeadingZerosIn(us, "1 / 5/2031", 4), "1 /05/2031");
    EXPECT_EQ(WithLeadingZerosIn(us, "1 / 5/2031", 8), "1 / 5/2031"); // the year as it is
    EXPECT_EQ(WithLeadingZerosIn(ja, "2031/1 / 5", 6), "2031/01/ 5");
    EXPECT_EQ(WithLeadingZerosIn(us, "  /  /    ", 1), "  /  /    "); // a blank field stays
    // The place just before a separator still belongs to the field on its left, and 10, behind the
    // last character, to the last field.
    EXPECT_EQ(FieldAt(us, 0), 0u);
    EXPECT_EQ(FieldAt(us, 2), 0u); // at the end of the month
    EXPECT_EQ(FieldAt(us, 3), 1u);
    EXPECT_EQ(FieldAt(us, 10), 2u);
}

} // namespace
