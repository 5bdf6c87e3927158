#include "host/sdl/screen_reader.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "tests/sdl/started_program.h"

namespace {

using sdl_test::Started;

// Only this path counts as a socket, so the runtime folder of user 1001 has none.
bool socketsAt(const std::string& path) { return path == "/run/user/1000/bus"; }

TEST(ScreenReader, TheSessionBusIsTheOneNamedElseTheUsersOwnSocket) {
    struct Case {
        const char* what;
        std::optional<std::string> variable;
        std::optional<std::string> runtime;
        std::optional<std::string> address;
    };
    const Case cases[] = {
        {"named", "unix:path=/tmp/dbus-x", "/run/user/1000", "unix:path=/tmp/dbus-x"},
        {"the user's socket", std::nullopt, "/run/user/1000", "unix:path=/run/user/1000/bus"},
        {"no socket in the runtime folder", std::nullopt, "/run/user/1001", std::nullopt},
        {"no desktop session", std::nullopt, std::nullopt, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(sdl::sessionBusAddress(c.variable, c.runtime, socketsAt), c.address);
    }
}

// A private session bus with a stand-in for the accessibility bus's service.
TEST(ScreenReader, TheAccessibilityBusTellsWhetherAScreenReaderRuns) {
    // --print-address makes the daemon's first output line its address. --nofork keeps it in the
    // started child.
    Started bus({"dbus-daemon", "--session", "--nofork", "--print-address"});
    const std::optional<std::string> address = bus.line();
    ASSERT_TRUE(address && !address->empty()) << "no private session bus: dbus-daemon (Debian package dbus-daemon, "
                                                 "installed by scripts/setup.sh) did not start";
    for (const bool enabled : {true, false}) {
        SCOPED_TRACE(enabled ? "a screen reader runs" : "none runs");
        Started service({ELEMARIUM_BUS_STAND_IN, *address, enabled ? "true" : "false"});
        ASSERT_EQ(service.line(), std::optional<std::string>("ready"));
        EXPECT_EQ(sdl::screenReaderEnabled(*address), enabled);
    }
    EXPECT_FALSE(sdl::screenReaderEnabled(*address)) << "no service on the bus";
    // Stopping the daemon leaves the address pointing at nothing.
    bus.stop();
    EXPECT_FALSE(sdl::screenReaderEnabled(*address)) << "no bus";
    EXPECT_FALSE(sdl::screenReaderEnabled("not an address"));
}

}  // namespace
