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

// Replaces the one "%s" of a message pattern.
std::string FormatMessage(const std::string &pattern, const std::string &argument);

// The error box shows the message with a full stop added when its last character sorts after "."
// in character-code order, so "...'date'" keeps its closing quote last and "Failed" gains one.
std::string ErrorBoxText(const std::string &message);
