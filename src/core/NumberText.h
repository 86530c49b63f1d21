#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// A whole number as plain decimal, "-" when negative, no leading zeros, independent of any locale.
std::string IntToStr(std::int64_t value);

// The number text of the stored target: the general format with 15 significant digits. Fixed
// notation from 0.0001 up to below 1E15, scientific ("1.5E-7") outside; no thousands separator.
std::string FloatToStr(double value, char decimalSeparator);

// Reads number text: spaces around, an optional sign, digits with at most one separator, and an
// optional exponent. Throws EConvertError "'%s' is not a valid floating point value" for anything
// else and for a value beyond the range of a double.
double StrToFloat(std::string_view text, char decimalSeparator);
