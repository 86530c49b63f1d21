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

// Why the settings store failed, where it can tell: said on a line of its own under the message.
enum class StoreCause {
    Unknown,      // nothing more to say
    ForeignLink,  // a link on the way that another user could change
    DiskFull,     // ENOSPC, EDQUOT
    ReadOnly,     // the folder (or its file system) may not be written: EROFS, EACCES, EPERM
    ReadOnlyFile, // the file itself was made read-only
    NotRegular,   // a folder, a pipe, a device stands at the file's place
    TooLarge,     // larger than the largest settings file
    Changed,      // the path kept changing under the store's walk (EAGAIN, as the store gives it)
    SystemError,  // another errno, said as the system says it
};

// The cause an errno value is; Unknown for 0.
StoreCause CauseOfError(int error);

// A failed operation of the per-user settings store, with its cause (and errno, for SystemError).
class ERegistryException : public EProgramError
{
public:
    ERegistryException(const std::string &pattern, const std::string &argument,
                       StoreCause cause = StoreCause::Unknown, int error = 0)
        : EProgramError(pattern, argument), cause_(cause), error_(error)
    {}

    StoreCause Cause() const { return cause_; }
    int Error() const { return error_; }

private:
    StoreCause cause_;
    int error_;
};

// The messages of the program's errors; "%s" stands for the value, section or text concerned.
inline constexpr const char *NotAValidFloatingPointValue =
    "'%s' is not a valid floating point value";
inline constexpr const char *FailedToGetData = "Failed to get data for '%s'";
inline constexpr const char *InvalidDataType = "Invalid data type for '%s'";
inline constexpr const char *FailedToCreateKey = "Failed to create key %s";
inline constexpr const char *FailedToSetData = "Failed to set data for '%s'";
inline constexpr const char *FailedToWrite = "Failed to write '%s'";
inline constexpr const char *FailedToRemove = "Failed to remove '%s'";

// The error box shows the message with a full stop added when its last character sorts after "."
// in character-code order, so "...'date'" keeps its closing quote last and "Failed" gains one.
std::string ErrorBoxText(const std::string &message);
