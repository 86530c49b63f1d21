#pragma once

#include <string>
#include <string_view>
#include <vector>

// A local socket a D-Bus address names: a path in the file system, or a name in Linux's abstract
// namespace.
struct BusSocket
{
    std::string name;
    bool abstract = false;
    bool operator==(const BusSocket &) const = default;
};

// The unix: sockets of a D-Bus address ("unix:path=/run/user/1000/bus", several joined by ";"),
// in order, their values unescaped (%2d is "-"). Other transports, and unix: entries with
// neither path nor abstract (a server's tmpdir), are left out.
std::vector<BusSocket> UnixSockets(std::string_view address);
