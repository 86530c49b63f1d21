/*
 * Writes numbers as text and reads them back without consulting any locale: the caller supplies
 * the decimal separator. FloatToStr takes 15 digits and an exponent from RoundTo15 and only lays
 * them out. StrToFloat scans the text by hand, reduces it to bare digits with a power of ten and
 * leaves the conversion itself to std::from_chars. The two meet at the top of the range, where the
 * rounded text of the largest double lies beyond every double and needs WrittenFromLargestDouble
 * to be read back.
 */
#include "core/NumberText.h"

#include "core/Errors.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <system_error>

namespace {

// The 15 significant digits of |value| (trailing zeros dropped) and E with |value| ~ 0.D x 10^E.
struct RoundedDigits
{
    std::string digits;
    int exponent;
};

// The magnitude must be finite and not negative, since the fixed positions below rely on the
// "d.ddd...e+XX" form; FloatToStr handles zero, NaN and infinity before it calls this.
RoundedDigits RoundTo15(double magnitude)
{
    // Stage one: 18 significant digits, from the exact binary value, ties to even.
    char buffer[64];
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, magnitude, std::chars_format::scientific, 17);
    const std::string_view text(buffer, static_cast<std::size_t>(result.ptr - buffer));
    // "d.ddddddddddddddddde+XX"
    std::string digits;
    digits.reserve(18);
    digits += text[0];
    digits.append(text.substr(2, 17));
    int exponent10 = 0;
    const auto e = text.find('e');
    // from_chars accepts a minus sign but no plus, so a "+" is stepped over.
    std::from_chars(text.data() + e + (text[e + 1] == '+' ? 2 : 1), text.data() + text.size(),
                    exponent10);

    // Stage two: cut after the 15th digit, the 16th rounding half up.
    const bool up = digits[15] >= '5';
    digits.resize(15);
    // The point moves from behind the first digit to before it: 123 is 1.23e+02 here and leaves
    // with digits "123" and exponent 3.
    int exponent = exponent10 + 1;
    if (up) {
        int i = 14;
        while (i >= 0 && digits[static_cast<std::size_t>(i)] == '9')
            digits[static_cast<std::size_t>(i--)] = '0';
        // All 15 digits were nines, so the carry leaves a single 1 one place higher:
        // 9.999999999999999 becomes "1" with exponent 2, which is 10.
        if (i < 0) {
            digits.clear();
            digits.push_back('1');
            ++exponent;
        } else {
            ++digits[static_cast<std::size_t>(i)];
        }
    }
    while (digits.size() > 1 && digits.back() == '0')
        digits.pop_back();
    return {digits, exponent};
}

[[noreturn]] void Reject(std::string_view text)
{
    throw EConvertError(NotAValidFloatingPointValue, std::string(text));
}

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

// The writer gives "1.79769313486232E308" for the largest doubles, a text just beyond the range;
// it must read back as the largest double, so that every stored target reads again.
bool WrittenFromLargestDouble(std::string_view digits, std::int64_t leading)
{
    constexpr std::string_view Largest = "179769313486232";
    digits = digits.substr(0, digits.find('e'));
    while (!digits.empty() && digits.back() == '0')
        digits.remove_suffix(1);
    // Only a number with its leading digit at 10^308 and no more than 15 significant digits can be
    // the writer's text for the largest double.
    if (leading != 308 || digits.size() > Largest.size())
        return false;
    std::string padded(digits);
    padded.resize(Largest.size(), '0');
    // With equal lengths the text order is the numeric order: "18" padded to 15 digits sorts after
    // Largest, so 1.8E308 stays refused.
    return padded <= Largest;
}

} // namespace

std::string IntToStr(std::int64_t value)
{
    char buffer[24];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

std::string FloatToStr(double value, char decimalSeparator)
{
    // Negative zero compares equal to 0 as well, so it is written without a sign.
    if (value == 0)
        return "0";
    if (std::isnan(value))
        return "NAN";
    if (std::isinf(value))
        return value < 0 ? "-INF" : "INF";

    const auto [digits, exponent] = RoundTo15(std::fabs(value));
    std::string out;
    if (value < 0)
        out += '-';
    // 0.0001 is 0.1 x 10^-3 and is the smallest power of ten in fixed notation; 1E15 is 0.1 x
    // 10^16 and is the first in scientific.
    if (exponent >= -3 && exponent <= 15) {
        if (exponent >= 1) {
            const auto whole = static_cast<std::size_t>(exponent);
            // The digits end before the units place, so zeros fill the gap: "12" with exponent 4
            // gives 1200.
            if (digits.size() <= whole) {
                out += digits;
                out.append(whole - digits.size(), '0');
            } else {
                out.append(digits, 0, whole);
                out += decimalSeparator;
                out.append(digits, whole);
            }
        } else {
            out += '0';
            out += decimalSeparator;
            out.append(static_cast<std::size_t>(-exponent), '0');
            out += digits;
        }
    } else {
        out += digits[0];
        if (digits.size() > 1) {
            out += decimalSeparator;
            out.append(digits, 1);
        }
        out += 'E';
        // Scientific notation shows one digit before the separator, so its exponent is one less
        // than that of the 0.D form.
        const int shown = exponent - 1;
        if (shown < 0)
            out += '-';
        char buffer[8];
        const auto result = std::to_chars(buffer, buffer + sizeof buffer, std::abs(shown));
        out.append(buffer, result.ptr);
    }
    return out;
}

double StrToFloat(std::string_view text, char decimalSeparator)
{
    std::size_t i = 0;
    const std::size_t n = text.size();
    while (i < n && text[i] == ' ')
        ++i;
    bool negative = false;
    if (i < n && (text[i] == '+' || text[i] == '-'))
        negative = text[i++] == '-';

    // The significant digits, leading zeros dropped, and how many stood after the separator.
    std::string digits;
    std::int64_t fractionDigits = 0;
    bool took = false;
    for (; i < n && IsDigit(text[i]); ++i) {
        took = true;
        if (!digits.empty() || text[i] != '0')
            digits += text[i];
    }
    if (i < n && text[i] == decimalSeparator) {
        took = true;
        for (++i; i < n && IsDigit(text[i]); ++i) {
            ++fractionDigits;
            // A leading zero is dropped from digits but still counted as a place: "0.0012" gives
            // "12" with four fraction digits, so scale is -4 and leading -3.
            if (!digits.empty() || text[i] != '0')
                digits += text[i];
        }
    }
    if (!took)
        Reject(text);

    std::int64_t exponent = 0;
    if (i < n && (text[i] == 'E' || text[i] == 'e')) {
        ++i;
        bool negativeExponent = false;
        if (i < n && (text[i] == '+' || text[i] == '-'))
            negativeExponent = text[i++] == '-';
        // The bound keeps exponent at 4999 or less, whatever the text's length; digits left unread
        // then fail the end-of-text check.
        while (i < n && IsDigit(text[i]) && exponent < 500)
            exponent = exponent * 10 + (text[i++] - '0');
        if (negativeExponent)
            exponent = -exponent;
    }
    while (i < n && text[i] == ' ')
        ++i;
    if (i != n)
        Reject(text);

    if (digits.empty())
        return negative ? -0.0 : 0.0;

    // value = digits x 10^scale; the leading digit stands at 10^(scale + count - 1).
    const std::int64_t scale = exponent - fractionDigits;
    const std::int64_t leading = scale + static_cast<std::int64_t>(digits.size()) - 1;
    // Values far outside the range are settled here by their leading digit; those near its ends go
    // on to from_chars, which knows the exact limits.
    if (leading > 309)
        Reject(text);
    if (leading < -400)
        return negative ? -0.0 : 0.0;

    std::string normal = std::move(digits);
    normal += 'e';
    char buffer[24];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, scale).ptr;
    normal.append(buffer, end);
    double value = 0;
    const auto result = std::from_chars(normal.data(), normal.data() + normal.size(), value,
                                        std::chars_format::scientific);
    // from_chars reports too large and too small alike and leaves value unset, so the sign of
    // leading tells them apart; a value too small becomes zero.
    if (result.ec == std::errc::result_out_of_range) {
        if (leading > 0 && !WrittenFromLargestDouble(normal, leading))
            Reject(text);
        value = leading > 0 ? std::numeric_limits<double>::max() : 0.0;
    } else if (result.ec != std::errc() || std::isinf(value)) {
        Reject(text);
    }
    return negative ? -value : value;
}
