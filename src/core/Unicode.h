#pragma once

#include <string>
#include <string_view>

// The few character properties reading a written date needs, from the Unicode version Qt has, so
// that core reads a text as the widgets show it.
enum class CharClass { Other, Letter, Mark, Digit, Number, Space, Format };

CharClass ClassOf(char32_t c);
// The value 0 to 9 of a decimal digit of any script; -1 for any other character.
int DigitValue(char32_t c);
inline bool IsLetterOrMark(char32_t c)
{
    const CharClass k = ClassOf(c);
    return k == CharClass::Letter || k == CharClass::Mark;
}
// Simple case folding: one character for one, as Qt folds a string to compare it.
char32_t CaseFolded(char32_t c);
std::u32string CaseFolded(std::u32string_view text);

// UTF-8 and back; an invalid sequence reads as U+FFFD.
std::u32string FromUtf8(std::string_view text);
std::string ToUtf8(std::u32string_view text);
