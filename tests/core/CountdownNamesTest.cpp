/*
 * Turns countdown names into file stems with CountdownStem and reads them back with NameOfStem.
 * Short names must survive the round trip unchanged, while a name too long for a stem is cut and
 * marked, and from then on NameOfStem answers nullopt for it. ExpectSafe holds the file-name rules
 * that the tables of plain and of long names share. NameProblem is tested apart, as it judges the
 * name a user gives and not the stem.
 */
#include "core/CountdownNames.h"

#include <gtest/gtest.h>

#include <set>

namespace {

// Every stem must be one plain entry of a folder: no "/", not hidden, not "." or "..", no NUL, and
// with ".conf" or the autostart entry's name around it within the 255 bytes a name may have.
void ExpectSafe(const std::string &stem, const std::string &why)
{
    EXPECT_FALSE(stem.empty()) << why;
    EXPECT_EQ(stem.find('/'), std::string::npos) << why;
    EXPECT_EQ(stem.find('\0'), std::string::npos) << why;
    EXPECT_NE(stem.front(), '.') << why;
    // The prefix is 21 bytes and 8 more are kept for what follows, so a stem may take up to 226
    // bytes.
    EXPECT_LE(std::string("org.example.tallimar-").size() + stem.size() + 8, 255u) << why;
}

TEST(CountdownStem, WritesWhatAFileNameCannotHoldAsEscapes)
{
    struct Case
    {
        const char *why;
        std::string name, stem;
    };
    // An escape is "%" and two upper-case hex digits for one byte, so "/" (0x2F) becomes "%2F".
    // Only a leading dot is escaped, which is why ".." gives "%2E." and "v1.0" stays.
    const Case cases[] = {
        {"plain", "Birthday", "Birthday"},
        {"blanks kept", "Trip to Oslo ", "Trip to Oslo "},
        {"a slash is no folder", "a/b", "a%2Fb"},
        {"dot-dot", "..", "%2E."},
        {"one dot", ".", "%2E"},
        {"leading dot would hide it", ".plan", "%2Eplan"},
        {"inner dots kept", "v1.0", "v1.0"},
        {"the escape's own sign", "100%", "100%25"},
        {"the cut stem's sign", "~home", "%7Ehome"},
        {"a backslash", "C:\\x", "C:%5Cx"},
        {"a line break", "a\nb", "a%0Ab"},
        {"Cyrillic as typed", "День рождения", "День рождения"},
        {"Japanese as typed", "誕生日", "誕生日"},
        {"Persian as typed", "سفر", "سفر"},
        {"an emoji", "🎂", "🎂"},
        {"invalid UTF-8 bytes", std::string("a\xff\xc3", 3), "a%FF%C3"},
        {"an overlong slash", std::string("\xc0\xaf", 2), "%C0%AF"},
    };
    for (const Case &c : cases) {
        const std::string stem = CountdownStem(c.name);
        EXPECT_EQ(stem, c.stem) << c.why;
        ExpectSafe(stem, c.why);
        EXPECT_EQ(NameOfStem(stem), c.name) << c.why;
    }
}

TEST(CountdownStem, ALongNameIsCutAtACharacterAndMarkedWithItsHash)
{
    const std::string latin(300, 'x');
    std::string cyrillic;
    for (int i = 0; i < 150; ++i)
        cyrillic += "д"; // 300 bytes, two a letter
    // The 84 slashes are far below the limit as typed but take 252 bytes once escaped: the length
    // that counts is the escaped one.
    for (const std::string &name : {latin, cyrillic, latin + "/", std::string(84, '/')}) {
        const std::string stem = CountdownStem(name);
        ExpectSafe(stem, name);
        EXPECT_LE(stem.size(), LongestStem);
        EXPECT_TRUE(IsCutStem(stem)) << name;
        EXPECT_EQ(NameOfStem(stem), std::nullopt) << "only its file knows the name";
        // A "~" in a name is written "%7E", so a bare one can only be the mark; 17 is the "~" and
        // the 16 characters after it.
        const std::size_t mark = stem.rfind('~');
        EXPECT_EQ(stem.size() - mark, 17u);
        if (name == cyrillic) {
            EXPECT_EQ(mark % 2, 0u) << "cut inside a letter";
        }
    }
    // At the limit a name is whole; one byte more and it is cut.
    EXPECT_EQ(CountdownStem(std::string(200, 'y')), std::string(200, 'y'));
    EXPECT_TRUE(IsCutStem(CountdownStem(std::string(201, 'y'))));
}

TEST(CountdownStem, DistinctNamesGetDistinctStems)
{
    const std::string longer(300, 'z');
    // "a/b" becomes "a%2Fb", so the name "a%2Fb" must have its own "%" escaped to stay apart. The
    // long names share their first 300 bytes, and only the hash separates them.
    const std::vector<std::string> names = {
        "a/b", "a%2Fb", "a%b",        "a~b",        "a b",        "a  b",
        ".x",  "%2Ex",  "x",          "X",          "..",         ".",
        "%2E", longer,  longer + "1", longer + "2", "1" + longer, std::string(199, 'z') + "/",
    };
    std::set<std::string> stems;
    for (const std::string &name : names)
        EXPECT_TRUE(stems.insert(CountdownStem(name)).second) << name;
}

TEST(NameOfStem, RefusesTextsNoNameGives)
{
    // "%41" and "%2e" are well-formed escapes, yet refused: "A" needs none and the hex digits are
    // upper case. Accepting them would give one name several stems.
    for (const char *stem : {"", ".hidden", ".Tallimar.conf.new-1-abc-1", "a%", "a%4", "a%zz",
                             "%41", "a/b", "x~0123456789ABCDEF", "%2e"})
        EXPECT_EQ(NameOfStem(stem), std::nullopt) << stem;
}

TEST(NameProblem, EmptyAndControlCharactersOnly)
{
    EXPECT_NE(NameProblem(""), std::nullopt);
    EXPECT_NE(NameProblem("a\nb"), std::nullopt);
    EXPECT_NE(NameProblem("tab\there"), std::nullopt);
    // ".." and "/" are fine as names because CountdownStem escapes them.
    for (const char *fine : {"..", "/", " ", "День", "a%b"})
        EXPECT_EQ(NameProblem(fine), std::nullopt) << fine;
}

} // namespace
