/*
 * Checks how error text is built: a placeholder is filled in, and a closing full stop is added for
 * display where the last byte calls for one.
 */
#include "core/Errors.h"

#include <gtest/gtest.h>

namespace {

TEST(ErrorBoxText, FullStopOnlyAfterCharactersThatSortAfterIt)
{
    // A stop is added when the last byte is above '.', as '/' is, and not after a blank, a quote,
    // ',', '-' or '.' itself. The last byte of é is 0xA9, which passes only as an unsigned value.
    const std::pair<std::string, std::string> cases[] = {
        {"", ""},
        {"Failed to create key data", "Failed to create key data."},
        {"Invalid data type for 'date'", "Invalid data type for 'date'"},
        {"'' is not a valid floating point value", "'' is not a valid floating point value."},
        {"ends in a stop.", "ends in a stop."},
        {"ends in a blank ", "ends in a blank "},
        {"ends in a digit 7", "ends in a digit 7."},
        {"ends in a slash/", "ends in a slash/."},
        {"ends in a hyphen-", "ends in a hyphen-"},
        {"ends in a comma,", "ends in a comma,"},
        {"ends in \xc3\xa9", "ends in \xc3\xa9."},
    };
    for (const auto &[message, text] : cases)
        EXPECT_EQ(ErrorBoxText(message), text) << message;
}

TEST(FormatMessage, ReplacesThePlaceholder)
{
    EXPECT_EQ(FormatMessage("Failed to get data for '%s'", "date"),
              "Failed to get data for 'date'");
    EXPECT_EQ(FormatMessage("Failed to create key %s", "data"), "Failed to create key data");
    // The inserted text is not scanned again, so its own %s stays.
    EXPECT_EQ(FormatMessage("'%s' is not a valid floating point value", "%s x"),
              "'%s x' is not a valid floating point value");
}

} // namespace
