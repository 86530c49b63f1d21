/*
 * Builds error texts and sorts errno values into the causes the settings store can report.
 * FormatMessage also supplies the text that EProgramError passes to its base class.
 */
#include "core/Errors.h"

#include <cerrno>

std::string FormatMessage(const std::string &pattern, const std::string &argument)
{
    const auto at = pattern.find("%s");
    // A pattern without a placeholder comes back unchanged and the argument is dropped.
    if (at == std::string::npos)
        return pattern;
    return pattern.substr(0, at) + argument + pattern.substr(at + 2);
}

std::string ErrorBoxText(const std::string &message)
{
    // The cast makes bytes above 127 sort after the full stop even where char is signed.
    if (!message.empty() && static_cast<unsigned char>(message.back()) > '.')
        return message + ".";
    return message;
}

StoreCause CauseOfError(int error)
{
    switch (error) {
    case 0:
        return StoreCause::Unknown;
    case ENOSPC:
    case EDQUOT:
        return StoreCause::DiskFull;
    case EROFS:
    case EACCES:
    case EPERM:
        return StoreCause::ReadOnly;
    case EISDIR:
        return StoreCause::NotRegular;
    case EFBIG:
        return StoreCause::TooLarge;
    case EAGAIN:
        return StoreCause::Changed;
    default:
        return StoreCause::SystemError;
    }
}
