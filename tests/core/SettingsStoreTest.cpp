#include "core/SettingsStore.h"

#include "core/Errors.h"

#include "MemoryStore.h"
#include "StoreBehaviour.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <vector>

void PrintTo(const StoreCase &c, std::ostream *os)
{
    *os << c.name;
}

namespace {

struct LoadCase
{
    const char *name;
    std::optional<MemoryStore::Value> date, title;
    char separator;
    std::optional<std::string> caption; // no value: the caption was not set
    double target;
    const char *error;
};

void PrintTo(const LoadCase &c, std::ostream *os)
{
    *os << c.name;
}

class LoadTable : public ::testing::TestWithParam<LoadCase>
{
};

TEST_P(LoadTable, CaptionTargetAndError)
{
    const LoadCase &c = GetParam();
    MemoryStore store;
    if (c.date)
        store.At("data", "date") = *c.date;
    if (c.title)
        store.At("data", "title") = *c.title;
    std::optional<std::string> caption;
    double target = 0;
    std::string error;
    try {
        LoadSettings(
            store.Opener(), c.separator, [&](const std::string &title) { caption = title; },
            target);
    } catch (const std::exception &e) {
        error = e.what();
    }
    EXPECT_EQ(caption, c.caption);
    EXPECT_EQ(target, c.target);
    EXPECT_EQ(error, c.error);
    EXPECT_EQ(store.live, 0) << "the settings object is released on every way out";
    EXPECT_EQ(store.openedKey, "Software\\Tallimar");
}

using V = MemoryStore::Value;
const V NotText{"1", false};
const V Unreadable{"", true, false};

// What the load does with what the store gives; the number text's own grammar is the number-text
// table's.
const LoadCase LoadCases[] = {
    {"FirstStart", {}, {}, '.', "Tallimar", 0, ""},
    {"TitleWithoutDate", {}, V{"Launch"}, '.', "Launch", 0, ""},
    {"DateWithoutTitle", V{"36526.5"}, {}, '.', "Tallimar", 36526.5, ""},
    {"DateZero", V{"0"}, V{"Launch"}, '.', "Launch", 0, ""},
    {"Stored", V{"36526.5"}, V{"Launch"}, '.', "Launch", 36526.5, ""},
    {"StoredUnderComma", V{"36526,5"}, V{"Launch"}, ',', "Launch", 36526.5, ""},
    {"EmptyTitle", V{"36526"}, V{""}, '.', "", 36526, ""},
    {"TitleKeepsSpaces", V{"0"}, V{"  two  "}, '.', "  two  ", 0, ""},
    {"EmptyDate", V{""}, V{"Launch"}, '.', "Launch", 0, "'' is not a valid floating point value"},
    // Written under one locale, read under another (the target was lost, and the next OK
    // overwrote it): the writer never writes grouping, so one separator of the other kind is
    // unambiguous.
    {"CommaWrittenReadUnderFullStop", V{"36526,5"}, V{"Launch"}, '.', "Launch", 36526.5, ""},
    {"FullStopWrittenReadUnderComma", V{"47850.5515625"}, V{"Launch"}, ',', "Launch", 47850.5515625,
     ""},
    {"NegativeUnderTheOtherSeparator", V{"-2,25"}, V{"Launch"}, '.', "Launch", -2.25, ""},
    {"TwoSeparatorsStillFail", V{"1.234,5"}, V{"Launch"}, ',', "Launch", 0,
     "'1.234,5' is not a valid floating point value"},
    {"TwoOfTheOtherStillFail", V{"36,526,5"}, V{"Launch"}, '.', "Launch", 0,
     "'36,526,5' is not a valid floating point value"},
    {"AnotherCharacterStillFails", V{"36526;5"}, V{"Launch"}, ',', "Launch", 0,
     "'36526;5' is not a valid floating point value"},
    {"DateNotText", NotText, V{"Launch"}, '.', {}, 0, "Invalid data type for 'date'"},
    {"TitleNotText", V{"36526"}, NotText, '.', {}, 0, "Invalid data type for 'title'"},
    {"DateUnreadable", Unreadable, V{"Launch"}, '.', {}, 0, "Failed to get data for 'date'"},
    {"TitleUnreadable", V{"36526"}, Unreadable, '.', {}, 0, "Failed to get data for 'title'"},
};

INSTANTIATE_TEST_SUITE_P(Settings, LoadTable, ::testing::ValuesIn(LoadCases),
                         [](const auto &info) { return std::string(info.param.name); });

// The save's own part: it opens the settings key, writes the date's number text, then the title,
// then asks the store to keep both (UpdateFile), and stops at the first failure. That the store
// then keeps both or neither is the store's part (the behaviour table below, and the file store's
// own tests).
struct SaveCase
{
    const char *name;
    bool cannotCreateSection;
    const char *cannotSet;
    bool commitFails;
    std::vector<std::string> calls;
    const char *error;
};

void PrintTo(const SaveCase &c, std::ostream *os)
{
    *os << c.name;
}

class SaveTable : public ::testing::TestWithParam<SaveCase>
{
};

TEST_P(SaveTable, WritesInOrderThenKeepsBoth)
{
    const SaveCase &c = GetParam();
    MemoryStore store;
    store.cannotCreateSection = c.cannotCreateSection;
    store.cannotSet = c.cannotSet;
    store.commitFails = c.commitFails;
    std::string error;
    try {
        SaveSettings(store.Opener(), ',', 36526.5, "New title");
    } catch (const ERegistryException &e) {
        error = e.what();
    }
    EXPECT_EQ(store.calls, c.calls);
    EXPECT_EQ(error, c.error);
    EXPECT_EQ(store.live, 0) << "the settings object is released on every way out";
}

const std::string Open = "open Software\\Tallimar", WriteDate = "write data/date=36526,5",
                  WriteTitle = "write data/title=New title", Update = "update";

const SaveCase SaveCases[] = {
    {"Saved", false, "", false, {Open, WriteDate, WriteTitle, Update}, ""},
    {"SectionCannotBeCreated", true, "", false, {Open, WriteDate}, "Failed to create key data"},
    {"DateCannotBeSet", false, "date", false, {Open, WriteDate}, "Failed to set data for 'date'"},
    {"TitleCannotBeSet",
     false,
     "title",
     false,
     {Open, WriteDate, WriteTitle},
     "Failed to set data for 'title'"},
    {"UpdateFails",
     false,
     "",
     true,
     {Open, WriteDate, WriteTitle, Update},
     "Failed to set data for 'date'"},
};

INSTANTIATE_TEST_SUITE_P(Settings, SaveTable, ::testing::ValuesIn(SaveCases),
                         [](const auto &info) { return std::string(info.param.name); });

// The behaviour every store shares, here against the store in memory (the settings file runs the
// same table in its own tests).
class MemoryStoreBehaviour : public ::testing::TestWithParam<StoreCase>
{
};

TEST_P(MemoryStoreBehaviour, Case)
{
    MemoryStore store;
    EXPECT_EQ(RunStoreCase(GetParam(), store.Opener()), "");
}

INSTANTIATE_TEST_SUITE_P(Store, MemoryStoreBehaviour, ::testing::ValuesIn(StoreCases()),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(Settings, SaveOverwritesBothAndLoadReadsThemBack)
{
    MemoryStore store;
    store.At("data", "date") = NotText;
    store.At("data", "title") = V{"Old"};
    SaveSettings(store.Opener(), '.', 1.0 / 86400, "  spaced; \"quoted\" = [x]  ");
    std::string caption;
    double target = 0;
    LoadSettings(
        store.Opener(), '.', [&](const std::string &t) { caption = t; }, target);
    EXPECT_EQ(store.At("data", "date").text, "1.15740740740741E-5");
    EXPECT_EQ(target, 1.15740740740741E-5);
    EXPECT_EQ(caption, "  spaced; \"quoted\" = [x]  ");
}

} // namespace

namespace {

// A named countdown with no title yet is called by its name; a stored title, even an empty one,
// is kept.
TEST(Settings, WithNoStoredTitleTheCaptionIsTheDefaultGiven)
{
    MemoryStore store;
    std::string caption;
    double target = 0;
    const auto setCaption = [&](const std::string &t) { caption = t; };
    LoadSettings(store.Opener(), '.', setCaption, target);
    EXPECT_EQ(caption, "Tallimar");
    LoadSettings(store.Opener(), '.', setCaption, target, "Trip");
    EXPECT_EQ(caption, "Trip");
    store.At("data", "title") = V{""};
    LoadSettings(store.Opener(), '.', setCaption, target, "Trip");
    EXPECT_EQ(caption, "");
}

} // namespace

namespace {

// Each choice is a value of its own; one written leaves the others, and the target, as they were.
TEST(Settings, ChoicesAreKeptOneByOne)
{
    MemoryStore store;
    EXPECT_EQ(LoadChoices(store.Opener()), CountdownChoices{}); // a file of today's reads as today
    store.At("data", "date") = V{"47000.5"};
    SaveChoices(store.Opener(), {.repeat = Repeat::Yearly});
    SaveChoices(store.Opener(), {.reminders = std::vector<std::int32_t>{1440, 10}});
    SaveChoices(store.Opener(), {.countUp = true});
    SaveChoices(store.Opener(), {.sound = false});
    EXPECT_EQ(store.At("data", "repeat").text, "yearly");
    EXPECT_EQ(store.At("data", "remind").text, "1d,10m");
    EXPECT_EQ(store.At("data", "countup").text, "on");
    EXPECT_EQ(store.At("data", "sound").text, "off");
    EXPECT_EQ(store.At("data", "date").text, "47000.5");
    EXPECT_EQ(LoadChoices(store.Opener()),
              (CountdownChoices{Repeat::Yearly, {1440, 10}, true, false}));
    SaveChoices(store.Opener(), {.sound = true});
    EXPECT_EQ(store.At("data", "sound").text, "on");
    // A later version's words are read as today's, not as an error.
    store.At("data", "repeat") = V{"fortnightly"};
    store.At("data", "remind") = V{"1w"};
    store.At("data", "countup") = V{"maybe"};
    store.At("data", "sound") = V{"quiet"};
    EXPECT_EQ(LoadChoices(store.Opener()), CountdownChoices{});
}

} // namespace

namespace {

// Back to local time where the file keeps no zone adds no empty "zone=" line; where it keeps one,
// the empty value is written (the choice is local time from now on).
TEST(Settings, LocalTimeWritesAZoneOnlyWhereOneWasKept)
{
    MemoryStore store;
    SaveZone(store.Opener(), "");
    SaveSettings(store.Opener(), '.', 47000.5, "Trip", std::string());
    const auto &data = store.sections["data"];
    EXPECT_EQ(data.count("zone"), 0u);
    SaveZone(store.Opener(), "Asia/Tokyo");
    EXPECT_EQ(store.At("data", "zone").text, "Asia/Tokyo");
    SaveZone(store.Opener(), "");
    EXPECT_EQ(store.At("data", "zone").text, "");
    store.At("data", "zone") = V{"UTC+09:00"};
    SaveSettings(store.Opener(), '.', 47000.5, "Trip", std::string());
    EXPECT_EQ(store.At("data", "zone").text, "");
}

} // namespace
