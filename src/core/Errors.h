#pragma once

#include <stdexcept>
#include <string>

// Number text that cannot be read.
class EConvertError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// A failed operation of the per-user settings store.
class ERegistryException : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// The messages of the program's errors; "%s" stands for the value, section or text concerned.
inline constexpr const char *NotAValidFloatingPointValue =
    "'%s' is not a valid floating point value";
inline constexpr const char *FailedToGetData = "Failed to get data for '%s'";
inline constexpr const char *InvalidDataType = "Invalid data type for '%s'";
inline constexpr const char *FailedToCreateKey = "Failed to create key %s";
inline constexpr const char *FailedToSetData = "Failed to set data for '%s'";

// Replaces the one "%s" of a message pattern.
std::string FormatMessage(const std::string &pattern, const std::string &argument);

// The error box shows the message with a full stop added when its last character sorts after "."
// in character-code order, so "...'date'" keeps its closing quote last and "Failed" gains one.
std::string ErrorBoxText(const std::string &message);
