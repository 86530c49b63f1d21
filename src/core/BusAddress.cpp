/*
 * Splits a D-Bus address at ";" into entries and each unix: entry at "," into key=value pairs, and
 * collects the sockets they name in the order they stand. Nothing is reported as an error: an
 * entry that yields no usable name is skipped and reading goes on with the next.
 */
#include "core/BusAddress.h"

#include <optional>

namespace {

int HexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// A value with its %XX escapes undone; none where an escape is broken.
std::optional<std::string> Unescaped(std::string_view value)
{
    std::string out;
    for (std::size_t i = 0; i < value.size(); ++i) {
        if (value[i] != '%') {
            out += value[i];
            continue;
        }
        // The length test comes first, so that both digits exist before they are read; a value
        // ending in "%2" counts as broken.
        if (i + 2 >= value.size() || HexValue(value[i + 1]) < 0 || HexValue(value[i + 2]) < 0)
            return std::nullopt;
        // "%2d" gives 2 * 16 + 13 = 45, the code of "-".
        out += char(HexValue(value[i + 1]) * 16 + HexValue(value[i + 2]));
        i += 2;
    }
    return out;
}

} // namespace

std::vector<BusSocket> UnixSockets(std::string_view address)
{
    std::vector<BusSocket> sockets;
    while (!address.empty()) {
        const std::size_t end = address.find(';');
        std::string_view entry = address.substr(0, end);
        // The entry is cut off the address before it is examined, so that the continue below still
        // moves the loop on.
        address = end == std::string_view::npos ? std::string_view() : address.substr(end + 1);
        constexpr std::string_view Unix = "unix:";
        if (entry.substr(0, Unix.size()) != Unix)
            continue;
        entry.remove_prefix(Unix.size());
        std::optional<BusSocket> found;
        while (!entry.empty()) {
            const std::size_t comma = entry.find(',');
            const std::string_view pair = entry.substr(0, comma);
            entry = comma == std::string_view::npos ? std::string_view() : entry.substr(comma + 1);
            const std::size_t equals = pair.find('=');
            if (equals == std::string_view::npos)
                continue;
            const std::string_view key = pair.substr(0, equals);
            if (key != "path" && key != "abstract")
                continue;
            const std::optional<std::string> value = Unescaped(pair.substr(equals + 1));
            // A broken or empty value leaves found as it was; of several good pairs in one entry
            // the last one wins.
            if (value && !value->empty())
                found = BusSocket{*value, key == "abstract"};
        }
        if (found)
            sockets.push_back(*found);
    }
    return sockets;
}
