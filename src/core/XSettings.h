#pragma once

#include <map>
#include <string>
#include <string_view>

// The desktop's settings as an XSETTINGS manager publishes them (the _XSETTINGS_SETTINGS property
// of the selection owner): integers and strings by name; colours are passed over.
struct XSettings
{
    std::map<std::string, int, std::less<>> integers;
    std::map<std::string, std::string, std::less<>> strings;
};

// Reads the property's bytes, in the byte order they declare. What a broken or cut property holds
// up to the first setting that cannot be read is kept; the rest is dropped.
XSettings ParseXSettings(std::string_view bytes);
