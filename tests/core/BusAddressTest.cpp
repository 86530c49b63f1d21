/*
 * Feeds D-Bus address strings to UnixSockets and compares the returned sockets, in order, with the
 * expected path or name and abstract flag.
 */
#include "core/BusAddress.h"

#include <gtest/gtest.h>

namespace {

TEST(BusAddress, TheUnixSocketsOfAnAddress)
{
    using Sockets = std::vector<BusSocket>;
    // "%2d" decodes to "-", while a cut-off or non-hex escape ("%2", "%zz") yields no socket.
    const std::pair<const char *, Sockets> cases[] = {
        {"unix:path=/run/user/1000/bus", {{"/run/user/1000/bus", false}}},
        {"unix:path=/tmp/dbus%2dtest,guid=0123", {{"/tmp/dbus-test", false}}},
        {"unix:abstract=/tmp/dbus-XYZ,guid=4567", {{"/tmp/dbus-XYZ", true}}},
        {"tcp:host=localhost,port=7;unix:path=/b", {{"/b", false}}},
        {"unix:path=/a;unix:abstract=b", {{"/a", false}, {"b", true}}},
        {"unix:tmpdir=/tmp", {}},
        {"unix:path=/a%zz", {}},
        {"unix:path=/a%2", {}},
        {"autolaunch:", {}},
        {"", {}},
    };
    for (const auto &[address, expected] : cases)
        EXPECT_EQ(UnixSockets(address), expected) << address;
}

} // namespace
