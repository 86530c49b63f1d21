/*
 * Turns a countdown's name into a file-name stem and back. CountdownStem walks the name one UTF-8
 * character at a time, escapes what SequenceLength or MustEscape singles out, and cuts a long
 * result, ending it in a hash. NameOfStem undoes the escapes and then runs CountdownStem on the
 * result as a check, so a change to the escaping affects both directions and the stems of files
 * already stored. Neither calls NameProblem; an empty name gives an empty stem, which NameOfStem
 * refuses.
 */
#include "core/CountdownNames.h"

#include <cstdint>

namespace {

constexpr char Hex[] = "0123456789ABCDEF";
constexpr std::size_t HashDigits = 16;

// The length of the valid UTF-8 sequence at text[at], or 0.
std::size_t SequenceLength(std::string_view text, std::size_t at)
{
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(at);
    if (lead < 0x80)
        return 1;
    std::size_t length = 0;
    // The smallest code point that needs this many bytes goes in least. Without it the bytes C0 AF
    // would pass as a second spelling of "/": their value is 0x2F, below 0x80.
    char32_t least = 0, value = 0;
    if ((lead & 0xE0) == 0xC0) {
        length = 2, least = 0x80, value = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3, least = 0x800, value = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4, least = 0x10000, value = lead & 0x07;
    } else {
        return 0;
    }
    if (at + length > text.size())
        return 0;
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(at + i) & 0xC0) != 0x80)
            return 0;
        value = (value << 6) | (byte(at + i) & 0x3F);
    }
    // Overlong forms, values past the last code point and surrogates are not valid UTF-8.
    if (value < least || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF))
        return 0;
    return length;
}

// "%" and "~" are escaped because they carry meaning in a stem, an escape and a cut. A dot matters
// only in front, so ".." becomes "%2E.".
bool MustEscape(unsigned char byte, bool first)
{
    return byte < 0x20 || byte == 0x7F || byte == '/' || byte == '%' || byte == '~' ||
           byte == '\\' || (first && byte == '.');
}

// FNV-1a: distinct long names get distinct stems; no one gains from a collision of their own.
std::uint64_t Hash(std::string_view text)
{
    std::uint64_t hash = 14695981039346656037ull;
    for (const char c : text) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 1099511628211ull;
    }
    return hash;
}

// Lower-case letters give -1 because CountdownStem writes upper-case digits, so "%2f" is refused.
int HexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

} // namespace

std::optional<std::string> NameProblem(std::string_view name)
{
    if (name.empty())
        return "a countdown's name cannot be empty";
    for (const char c : name)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F)
            return "a countdown's name cannot hold a line break or another control character";
    return std::nullopt;
}

std::string CountdownStem(std::string_view name)
{
    std::string stem;
    std::size_t whole = 0; // the stem's length at the end of the last whole character
    // 200 - 1 - 16 leaves 183 bytes in front of the "~" and the hash.
    const std::size_t room = LongestStem - 1 - HashDigits;
    for (std::size_t at = 0; at < name.size();) {
        const std::size_t length = SequenceLength(name, at);
        const auto byte = static_cast<unsigned char>(name[at]);
        // An invalid sequence is escaped one byte at a time, and reading resumes at the very next
        // byte.
        if (length == 0 || (length == 1 && MustEscape(byte, at == 0))) {
            stem += '%';
            stem += Hex[byte >> 4];
            stem += Hex[byte & 0xF];
            at += 1;
        } else {
            stem.append(name.substr(at, length));
            at += length;
        }
        // This stops moving once the stem outgrows the room, so the cut splits neither a character
        // nor an escape.
        if (stem.size() <= room)
            whole = stem.size();
    }
    // A stem of 184 to 200 bytes is past the room for a cut one but still fits whole.
    if (stem.size() <= LongestStem)
        return stem;
    stem.resize(whole);
    stem += '~';
    const std::uint64_t hash = Hash(name);
    for (int shift = 60; shift >= 0; shift -= 4)
        stem += Hex[(hash >> shift) & 0xF];
    return stem;
}

bool IsCutStem(std::string_view stem)
{
    return stem.find('~') != std::string_view::npos;
}

std::optional<std::string> NameOfStem(std::string_view stem)
{
    if (stem.empty() || IsCutStem(stem) || stem.size() > LongestStem)
        return std::nullopt;
    std::string name;
    for (std::size_t at = 0; at < stem.size();) {
        if (stem[at] != '%') {
            const std::size_t length = SequenceLength(stem, at);
            if (length == 0 ||
                (length == 1 && MustEscape(static_cast<unsigned char>(stem[at]), at == 0)))
                return std::nullopt;
            name.append(stem.substr(at, length));
            at += length;
            continue;
        }
        // Both hexadecimal digits must lie inside the stem before they are read.
        if (at + 2 >= stem.size())
            return std::nullopt;
        const int high = HexValue(stem[at + 1]), low = HexValue(stem[at + 2]);
        if (high < 0 || low < 0)
            return std::nullopt;
        name += static_cast<char>(high * 16 + low);
        at += 3;
    }
    // Only the one spelling CountdownStem writes: "%41" for "A" would be a second file for it.
    if (CountdownStem(name) != stem)
        return std::nullopt;
    return name;
}
