/*
 * Looks up character classes, digit values and case folds by binary search in the included tables,
 * and converts text between UTF-8 and code points. ClassOf and DigitValue share one range search,
 * while folding has a table of its own. The functions keep no state, so they can be called in any
 * order.
 */
#include "core/Unicode.h"

#include <algorithm>
#include <cstdint>
#include <iterator>

namespace {

// Both ends belong to the range. The search needs the ranges sorted by first and not overlapping.
struct ClassRange
{
    char32_t first, last;
    CharClass kind;
};

// The table must be sorted by from, which the lower_bound search compares.
struct CaseFold
{
    char32_t from, to;
};

#include "core/UnicodeTables.inc"

// The range of the table a character lies in; none for a character of no class.
const ClassRange *RangeOf(char32_t c)
{
    const auto *range =
        std::upper_bound(std::begin(ClassRanges), std::end(ClassRanges), c,
                         [](char32_t v, const ClassRange &r) { return v < r.first; });
    // upper_bound finds the first range starting after c, so the range before it is the one
    // candidate; c may still lie in the gap past that range's last.
    if (range == std::begin(ClassRanges) || c > (range - 1)->last)
        return nullptr;
    return range - 1;
}

} // namespace

CharClass ClassOf(char32_t c)
{
    const ClassRange *range = RangeOf(c);
    return range ? range->kind : CharClass::Other;
}

int DigitValue(char32_t c)
{
    if (c >= U'0' && c <= U'9')
        return int(c - U'0');
    // In a run starting at U+0660, U+0663 is 3 past the start and gives 3; the remainder by 10
    // lets one range hold several runs.
    const ClassRange *range = RangeOf(c);
    if (!range || range->kind != CharClass::Digit)
        return -1;
    return int((c - range->first) % 10); // each run of digits starts at a zero
}

char32_t CaseFolded(char32_t c)
{
    const auto *fold = std::lower_bound(std::begin(CaseFolds), std::end(CaseFolds), c,
                                        [](const CaseFold &f, char32_t v) { return f.from < v; });
    // lower_bound stops at the first from not below c, so equality must be checked; a character
    // without a fold comes back unchanged.
    return fold != std::end(CaseFolds) && fold->from == c ? fold->to : c;
}

std::u32string CaseFolded(std::u32string_view text)
{
    std::u32string folded;
    folded.reserve(text.size());
    for (const char32_t c : text)
        folded += CaseFolded(c);
    return folded;
}

std::u32string FromUtf8(std::string_view text)
{
    std::u32string out;
    out.reserve(text.size());
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    for (std::size_t i = 0; i < text.size();) {
        const unsigned lead = byte(i);
        std::size_t length = 1;
        // least is the smallest value that needs this length: E0 80 80 decodes to 0, below 0x800,
        // and is refused as overlong.
        char32_t value = lead, least = 0;
        if (lead >= 0xF0 && lead <= 0xF4)
            length = 4, value = lead & 0x07, least = 0x10000;
        else if (lead >= 0xE0)
            length = 3, value = lead & 0x0F, least = 0x800;
        else if (lead >= 0xC2 && lead < 0xE0)
            length = 2, value = lead & 0x1F, least = 0x80;
        else if (lead >= 0x80)
            length = 0;
        // Checking the length first keeps the loop's reads inside the text when a sequence is cut
        // off at the end.
        bool valid = length > 0 && i + length <= text.size();
        for (std::size_t k = 1; valid && k < length; ++k) {
            valid = (byte(i + k) & 0xC0) == 0x80;
            value = (value << 6) | (byte(i + k) & 0x3F);
        }
        valid = valid && value >= least && value <= 0x10FFFF && (value < 0xD800 || value > 0xDFFF);
        out += valid ? value : U'\uFFFD';
        // A failed sequence uses up one byte, so what follows is still read: C3 41 gives U+FFFD,
        // then 'A'.
        i += valid ? length : 1;
    }
    return out;
}

std::string ToUtf8(std::u32string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (const char32_t c : text) {
        if (c < 0x80) {
            out += char(c);
        } else if (c < 0x800) {
            // U+00E9 becomes C3 A9: its upper bits, 3, go into the lead byte and its low six,
            // 0x29, into the next.
            out += char(0xC0 | (c >> 6));
            out += char(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            out += char(0xE0 | (c >> 12));
            out += char(0x80 | ((c >> 6) & 0x3F));
            out += char(0x80 | (c & 0x3F));
        } else {
            out += char(0xF0 | (c >> 18));
            out += char(0x80 | ((c >> 12) & 0x3F));
            out += char(0x80 | ((c >> 6) & 0x3F));
            out += char(0x80 | (c & 0x3F));
        }
    }
    return out;
}
