#include "core/SettingsStore.h"

#include "core/Errors.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <vector>

namespace {

// An in-memory store that can be told to fail at any of its steps.
struct MemoryStore
{
    struct Value
    {
        std::string text;
        bool isText = true;
        bool readable = true;
    };
    std::map<std::string, std::map<std::string, Value>> sections;
    std::string openedKey;
    int live = 0;
    bool cannotCreateSection = false;
    std::string cannotSet; // the value name whose write fails
    bool commitFails = false;

    class Ini : public TCustomIniFile
    {
    public:
        explicit Ini(MemoryStore &store) : store_(store) { ++store_.live; }
        ~Ini() override { --store_.live; }

        std::string ReadString(const std::string &section, const std::string &ident,
                               const std::string &defaultValue) override
        {
            const auto s = store_.sections.find(section);
            if (s == store_.sections.end())
                return defaultValue;
            const auto v = s->second.find(ident);
            if (v == s->second.end())
                return defaultValue;
            if (!v->second.readable)
                throw ERegistryException(FormatMessage(FailedToGetData, ident));
            if (!v->second.isText)
                throw ERegistryException(FormatMessage(InvalidDataType, ident));
            return v->second.text;
        }

        void WriteString(const std::string &section, const std::string &ident,
                         const std::string &value) override
        {
            if (store_.cannotCreateSection)
                throw ERegistryException(FormatMessage(FailedToCreateKey, section));
            if (store_.cannotSet == ident)
                throw ERegistryException(FormatMessage(FailedToSetData, ident));
            staged_.push_back({section, ident, value});
        }

        void UpdateFile() override
        {
            if (staged_.empty())
                return;
            if (store_.commitFails)
                throw ERegistryException(FormatMessage(FailedToSetData, staged_.front().ident));
            for (const Staged &s : staged_)
                store_.sections[s.section][s.ident] = Value{s.value};
            staged_.clear();
        }

    private:
        struct Staged
        {
            std::string section, ident, value;
        };
        MemoryStore &store_;
        std::vector<Staged> staged_; // kept only by UpdateFile, all together
    };

    SettingsOpener Opener()
    {
        return [this](const std::string &key) {
            openedKey = key;
            return std::make_unique<Ini>(*this);
        };
    }
};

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
        store.sections["data"]["date"] = *c.date;
    if (c.title)
        store.sections["data"]["title"] = *c.title;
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

const LoadCase LoadCases[] = {
    {"FirstStart", {}, {}, '.', "Tallimar", 0, ""},
    {"TitleWithoutDate", {}, V{"Launch"}, '.', "Launch", 0, ""},
    {"DateWithoutTitle", V{"36526.5"}, {}, '.', "Tallimar", 36526.5, ""},
    {"DateZero", V{"0"}, V{"Launch"}, '.', "Launch", 0, ""},
    {"Stored", V{"36526.5"}, V{"Launch"}, '.', "Launch", 36526.5, ""},
    {"StoredUnderComma", V{"36526,5"}, V{"Launch"}, ',', "Launch", 36526.5, ""},
    {"WholeDayUnderEither", V{"36526"}, V{"x"}, ',', "x", 36526, ""},
    {"SpacesAround", V{" 36526.5 "}, V{"x"}, '.', "x", 36526.5, ""},
    {"NegativeSerial", V{"-36521.5"}, V{"x"}, '.', "x", -36521.5, ""},
    {"Scientific", V{"1.15740740740741E-5"}, V{"x"}, '.', "x", 1.15740740740741E-5, ""},
    {"EmptyTitle", V{"36526"}, V{""}, '.', "", 36526, ""},
    {"TitleKeepsSpaces", V{"0"}, V{"  two  "}, '.', "  two  ", 0, ""},
    {"EmptyDate", V{""}, V{"Launch"}, '.', "Launch", 0, "'' is not a valid floating point value"},
    {"OtherSeparator", V{"36526,5"}, V{"Launch"}, '.', "Launch", 0,
     "'36526,5' is not a valid floating point value"},
    {"SpaceInside", V{"36 526.5"}, V{"Launch"}, '.', "Launch", 0,
     "'36 526.5' is not a valid floating point value"},
    {"DateNotText", NotText, V{"Launch"}, '.', {}, 0, "Invalid data type for 'date'"},
    {"TitleNotText", V{"36526"}, NotText, '.', {}, 0, "Invalid data type for 'title'"},
    {"DateUnreadable", Unreadable, V{"Launch"}, '.', {}, 0, "Failed to get data for 'date'"},
    {"TitleUnreadable", V{"36526"}, Unreadable, '.', {}, 0, "Failed to get data for 'title'"},
};

INSTANTIATE_TEST_SUITE_P(Settings, LoadTable, ::testing::ValuesIn(LoadCases),
                         [](const auto &info) { return std::string(info.param.name); });

struct SaveCase
{
    const char *name;
    bool cannotCreateSection;
    const char *cannotSet;
    bool commitFails;
    const char *date, *title; // what the store holds afterwards
    const char *error;
};

void PrintTo(const SaveCase &c, std::ostream *os)
{
    *os << c.name;
}

class SaveTable : public ::testing::TestWithParam<SaveCase>
{
};

TEST_P(SaveTable, StepsAndFailures)
{
    const SaveCase &c = GetParam();
    MemoryStore store;
    store.cannotCreateSection = c.cannotCreateSection;
    store.cannotSet = c.cannotSet;
    store.commitFails = c.commitFails;
    store.sections["data"]["date"] = V{"1"};
    store.sections["data"]["title"] = V{"Old"};
    std::string error;
    try {
        SaveSettings(store.Opener(), ',', 36526.5, "New title");
    } catch (const ERegistryException &e) {
        error = e.what();
    }
    auto text = [&](const char *ident) {
        const auto &values = store.sections["data"];
        const auto v = values.find(ident);
        return v == values.end() ? std::string("(absent)") : v->second.text;
    };
    EXPECT_EQ(text("date"), c.date);
    EXPECT_EQ(text("title"), c.title);
    EXPECT_EQ(error, c.error);
    EXPECT_EQ(store.live, 0);
}

// Both values are kept in one step, so a failure at any step keeps the earlier pair whole.
const SaveCase SaveCases[] = {
    {"Saved", false, "", false, "36526,5", "New title", ""},
    {"SectionCannotBeCreated", true, "", false, "1", "Old", "Failed to create key data"},
    {"DateCannotBeSet", false, "date", false, "1", "Old", "Failed to set data for 'date'"},
    {"TitleCannotBeSet", false, "title", false, "1", "Old", "Failed to set data for 'title'"},
    {"CommitFails", false, "", true, "1", "Old", "Failed to set data for 'date'"},
};

INSTANTIATE_TEST_SUITE_P(Settings, SaveTable, ::testing::ValuesIn(SaveCases),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(Settings, SaveOverwritesBothAndLoadReadsThemBack)
{
    MemoryStore store;
    store.sections["data"]["date"] = NotText;
    store.sections["data"]["title"] = V{"Old"};
    SaveSettings(store.Opener(), '.', 1.0 / 86400, "  spaced; \"quoted\" = [x]  ");
    std::string caption;
    double target = 0;
    LoadSettings(
        store.Opener(), '.', [&](const std::string &t) { caption = t; }, target);
    EXPECT_EQ(store.sections["data"]["date"].text, "1.15740740740741E-5");
    EXPECT_EQ(target, 1.15740740740741E-5);
    EXPECT_EQ(caption, "  spaced; \"quoted\" = [x]  ");
}

} // namespace
