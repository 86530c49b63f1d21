#pragma once

#include <stdexcept>
#include <string>

// Replaces the one "%s" of a message pattern.
std::string FormatMessage(const std::string &pattern, const std::string &argument);

// An error of the program's own: its message, and the pattern and value it was made of, so that
// the message can be said in the person's language.
class EProgramError : public std::runtime_error
{
public:
    EProgramError(const std::string &pattern, const std::string &argument)
        : std::runtime_error(FormatMessage(pattern, argument)), pattern_(pattern),
          argument_(argument)
    {}
    explicit EProgramError(const std::string &message) : EProgramError(message, {}) {}

    const std::string &Pattern() const { return pattern_; }
    const std::string &Argument() const { return argument_; }

private:
    std::string pattern_, argument_;
};

// Number text that cannot be read.
class EConvertError : public EProgramError
{
public:
    using EProgramError::EProgramError;
};

// A failed operation of the per-user settings store.
class ERegistryException : public EProgramError
{
public:
    using EProgramError::EProgramError;
};

// The messages of the program's errors; "%s" stands for the value, section or text concerned.
inline constexpr const char *NotAValidFloatingPointValue =
    "'%s' is not a valid floating point value";
inline constexpr const char *FailedToGetData = "Failed to get data for '%s'";
inline constexpr const char *InvalidDataType = "Invalid data type for '%s'";
inline constexpr const char *FailedToCreateKey = "Failed to create key %s";
inline constexpr const char *FailedToSetData = "Failed to set data for '%s'";

// The error box shows the message with a full stop added when its last character sorts after "."
// in character-code order, so "...'date'" keeps its closing quote last and "Failed" gains one.
std::string ErrorBoxText(const std::string &message);
