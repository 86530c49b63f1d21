/*
 * Checks the conversion of doubles to text with up to 15 significant digits and back, with the
 * decimal separator passed in by the caller. The tables are written with a full stop and run once
 * for each separator, WithSeparator turning their text into the form under test. Refused input
 * must raise EConvertError quoting the text as given. A seeded random run then feeds values
 * through ExpectRoundTrip, which writes, reads and writes again.
 */
#include "core/NumberText.h"

#include "core/DateTime.h"
#include "core/Errors.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <random>

namespace {

std::string WithSeparator(std::string text, char separator)
{
    for (char &c : text)
        if (c == '.')
            c = separator;
    return text;
}

class UnderEachSeparator : public ::testing::TestWithParam<char>
{
};

TEST_P(UnderEachSeparator, WriterTable)
{
    const char sep = GetParam();
    // Fifteen digits are kept, so 999999999999999.5 rounds up to 1E15 while 999999999999999 stays
    // plain. Below 0.0001 the text switches to an exponent: 0.00001 is 1E-5. Negative zero loses
    // its sign.
    const std::pair<double, const char *> cases[] = {
        {0.0, "0"},
        {-0.0, "0"},
        {36526, "36526"},
        {2.5, "2.5"},
        {100, "100"},
        {0.0001, "0.0001"},
        {0.00001, "1E-5"},
        {0.00000015, "1.5E-7"},
        {999999999999999.5, "1E15"},
        {999999999999999, "999999999999999"},
        {123456789012345678.0, "1.23456789012346E17"},
        {-36521.5, "-36521.5"},
        {1e100, "1E100"},
        {-2.5e-300, "-2.5E-300"},
        {5e-324, "4.94065645841247E-324"},
        {std::numeric_limits<double>::max(), "1.79769313486232E308"},
        {0.1, "0.1"},
        {1.0 / 3, "0.333333333333333"},
        {2.0 / 3, "0.666666666666667"},
        {0.99999999999999994, "1"},
    };
    for (const auto &[value, text] : cases)
        EXPECT_EQ(FloatToStr(value, sep), WithSeparator(text, sep)) << text;
}

TEST_P(UnderEachSeparator, StoredTextOfMomentsTheDialogMakes)
{
    const char sep = GetParam();
    const std::pair<double, const char *> cases[] = {
        {0, "0"},
        {DateToSerial({2000, 1, 1}) + TimeFraction(0, 0, 0), "36526"},
        {DateToSerial({2000, 1, 1}) + TimeFraction(6, 0, 0), "36526.25"},
        {DateToSerial({1999, 12, 31}) + TimeFraction(23, 59, 59), "36525.9999884259"},
        {DateToSerial({9999, 12, 31}) + TimeFraction(23, 59, 59), "2958465.99998843"},
        {DateToSerial({1899, 12, 30}) + TimeFraction(0, 0, 1), "1.15740740740741E-5"},
        {DateToSerial({1899, 12, 30}) + TimeFraction(0, 0, 9), "0.000104166666666667"},
        {DateToSerial({1800, 1, 1}) + TimeFraction(12, 0, 0), "-36521.5"},
    };
    for (const auto &[value, text] : cases) {
        const std::string stored = WithSeparator(text, sep);
        EXPECT_EQ(FloatToStr(value, sep), stored);
        // The value read may differ from the one written in its last bits, so the stored texts are
        // compared, not the doubles.
        EXPECT_EQ(FloatToStr(StrToFloat(stored, sep), sep), stored);
    }
}

TEST_P(UnderEachSeparator, ReaderAcceptsTheGrammar)
{
    const char sep = GetParam();
    // 1.79769313486232E308 lies just above the largest double, yet it is what the writer makes of
    // that double, so the reader takes it as the maximum. An exponent mark without digits counts
    // as 0, and 1E-400 underflows to 0 without an error.
    const std::pair<const char *, double> cases[] = {
        {"36526", 36526},
        {" 36526.5 ", 36526.5},
        {"+36526.5", 36526.5},
        {"-36521.5", -36521.5},
        {"36526.5E0", 36526.5},
        {"5.", 5},
        {".5", 0.5},
        {".", 0},
        {"1E3", 1000},
        {"1e-3", 0.001},
        {"1E", 1},
        {"1E+", 1},
        {"1.5E0005", 150000},
        {"0.000104166666666667", 0.000104166666666667},
        {"1.15740740740741E-5", 1.15740740740741E-5},
        {"1E-400", 0},
        {"00000000000000000000000000012", 12},
        {"1.79769313486232E308", std::numeric_limits<double>::max()},
        {"-1.7976931348623157E308", -std::numeric_limits<double>::max()},
    };
    for (const auto &[text, value] : cases) {
        const std::string input = WithSeparator(text, sep);
        EXPECT_EQ(StrToFloat(input, sep), value) << input;
    }
}

TEST_P(UnderEachSeparator, ReaderRejectsWithTheWholeText)
{
    const char sep = GetParam();
    // The separator not in force is no grouping mark either: 36526,5 is refused under a full stop
    // and 36526.5 under a comma.
    const char other = sep == '.' ? ',' : '.';
    const std::string cases[] = {
        "",      "   ",  "-",       "+",       "E5",       std::string("36526") + other + "5",
        "1 000", "0x10", "36526\t", "\t36526", "36526.5x", "NaN",
        "INF",   "-INF", "1E400",   "1E5000",  "1.8E308",  "1E5 0",
        "--1",   "1..2",
    };
    for (const std::string &raw : cases) {
        // The other separator's text is kept as it is: that is what makes it invalid.
        const std::string text =
            raw.find(other) != std::string::npos ? raw : WithSeparator(raw, sep);
        try {
            StrToFloat(text, sep);
            ADD_FAILURE() << "accepted '" << text << "'";
        } catch (const EConvertError &error) {
            EXPECT_EQ(std::string(error.what()),
                      "'" + text + "' is not a valid floating point value");
        }
    }
}

INSTANTIATE_TEST_SUITE_P(NumberText, UnderEachSeparator, ::testing::Values('.', ','),
                         [](const auto &info) {
                             // GoogleTest takes only letters, digits and underscores in these
                             // names, so the separator is spelled out.
                             return std::string(info.param == '.' ? "FullStop" : "Comma");
                         });

TEST(StrToFloat, LongExponentsAndDigitRuns)
{
    // An exponent of a thousand zeros then 1 reads as 1; digits stop being taken at 500.
    EXPECT_EQ(StrToFloat("1E" + std::string(1000, '0') + "1", '.'), 10);
    // A thousand nines must count as too large rather than wrap round to a small exponent.
    EXPECT_THROW(StrToFloat("1E" + std::string(1000, '9'), '.'), EConvertError);
    EXPECT_EQ(StrToFloat("0." + std::string(100000, '0') + "1", '.'), 0);
    // 300 ones scaled by E-299 make 1.111..., so digits beyond a double's precision must still
    // count towards the magnitude.
    EXPECT_EQ(StrToFloat(std::string(300, '1') + "E-299", '.'),
              StrToFloat("1.11111111111111111111", '.'));
    EXPECT_THROW(StrToFloat(std::string(400, '9'), '.'), EConvertError);
    // The exponent is applied before the range is judged: 400 nines alone overflow, but with E-400
    // they are just under 1 and round to it.
    EXPECT_EQ(StrToFloat(std::string(400, '9') + "E-400", '.'), 1.0);
    EXPECT_EQ(StrToFloat("-0", '.'), 0.0);
    // 0.0 and -0.0 compare equal, so the sign needs its own check.
    EXPECT_TRUE(std::signbit(StrToFloat("-0", '.')));
}

// Writing, reading back and writing again gives the same text, and the value read lies within one
// unit in the 15th digit of the value written.
void ExpectRoundTrip(double value)
{
    const std::string first = FloatToStr(value, '.');
    const double back = StrToFloat(first, '.');
    ASSERT_EQ(FloatToStr(back, '.'), first) << value;
    if (value != 0) {
        // One unit in the 15th digit is at most 1e-14 of the value, reached when the digits start
        // with 1.00.
        ASSERT_LE(std::fabs(back - value), std::fabs(value) * 1e-14) << first;
    }
}

TEST(NumberTextRoundTrip, RandomDoublesAndRoundingBoundaries)
{
    for (double edge : {std::numeric_limits<double>::max(), std::numeric_limits<double>::min(),
                        std::numeric_limits<double>::denorm_min(), 1e15, 999999999999999.5, 1e-4,
                        0.99999999999999994, 1.0 / 86400}) {
        ExpectRoundTrip(edge);
        ExpectRoundTrip(-edge);
        ExpectRoundTrip(std::nextafter(edge, 0.0));
    }
    // A fixed seed gives the same engine output in each run, so a failing value can be met again.
    std::mt19937_64 random(20261215);
    std::uniform_int_distribution<std::uint64_t> bits;
    for (int i = 0; i < 100000; ++i) {
        std::uint64_t b = bits(random);
        double value;
        std::memcpy(&value, &b, sizeof value);
        // Random bits reach the whole exponent range, infinities and NaNs included; those are
        // passed over.
        if (!std::isfinite(value))
            continue;
        ExpectRoundTrip(value);
    }
    std::uniform_real_distribution<double> serials(-693593, 2958466);
    for (int i = 0; i < 50000; ++i)
        ExpectRoundTrip(serials(random));
    // Values whose 16th to 18th digits sit next to a rounding boundary: d.ddddddddddddddd5,
    // ...49999 and ...50001, at several magnitudes, with their neighbours.
    std::uniform_int_distribution<std::int64_t> mantissa(100000000000000, 999999999999999);
    for (int i = 0; i < 4000; ++i) {
        const std::int64_t m = mantissa(random);
        for (int suffix : {500, 499, 501, 999, 0}) {
            for (int exp10 : {-20, -5, -1, 0, 4, 10, 20}) {
                // Fifteen digits of m, then the suffix padded to three by adding 1000 and dropping
                // the leading 1: 499 stays 499 and 0 becomes 000. With m = 100000000000000, suffix
                // 500 and exp10 0 the text is 100000000000000500e-17, or 1.000000000000005,
                // halfway between two 15-digit numbers.
                const std::string text = std::to_string(m) +
                                         std::to_string(1000 + suffix).substr(1) + "e" +
                                         std::to_string(exp10 - 17);
                const double value = std::strtod(text.c_str(), nullptr);
                ExpectRoundTrip(value);
                ExpectRoundTrip(std::nextafter(value, 0.0));
                ExpectRoundTrip(std::nextafter(value, 1e300));
            }
        }
    }
}

TEST(IntToStr, PlainDecimalWithoutLocale)
{
    EXPECT_EQ(IntToStr(0), "0");
    EXPECT_EQ(IntToStr(7), "7");
    EXPECT_EQ(IntToStr(-5), "-5");
    EXPECT_EQ(IntToStr(1234567), "1234567");
    EXPECT_EQ(IntToStr(-2147483648LL), "-2147483648");
}

} // namespace
