#include "host/sdl/screen_reader.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

extern char** environ;

namespace {

// A program started with its standard output read here, ended with the test.
class Started {
public:
    explicit Started(std::vector<std::string> argv) {
        std::array<int, 2> pipeEnds{};
        if (pipe(pipeEnds.data()) != 0) return;
        posix_spawn_file_actions_t actions{};
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
        posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
        std::vector<char*> arguments;
        for (std::string& argument : argv) arguments.push_back(argument.data());
        arguments.push_back(nullptr);
        if (posix_spawnp(&pid_, arguments[0], &actions, nullptr, arguments.data(), environ) != 0) pid_ = -1;
        posix_spawn_file_actions_destroy(&actions);
        close(pipeEnds[1]);
        output_ = fdopen(pipeEnds[0], "r");
    }
    ~Started() { stop(); }
    Started(const Started&) = delete;
    Started& operator=(const Started&) = delete;

    // The next line it wrote, without its line end; none once it has ended.
    std::optional<std::string> line() {
        std::array<char, 512> text{};
        if (output_ == nullptr || std::fgets(text.data(), text.size(), output_) == nullptr) return std::nullopt;
        std::string read(text.data());
        if (!read.empty() && read.back() == '\n') read.pop_back();
        return read;
    }
    void stop() {
        if (pid_ > 0) {
            kill(pid_, SIGTERM);
            waitpid(pid_, nullptr, 0);
            pid_ = -1;
        }
        if (output_ != nullptr) std::fclose(output_);
        output_ = nullptr;
    }

private:
    pid_t pid_ = -1;
    std::FILE* output_ = nullptr;
};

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
    bus.stop();
    EXPECT_FALSE(sdl::screenReaderEnabled(*address)) << "no bus";
    EXPECT_FALSE(sdl::screenReaderEnabled("not an address"));
}

}  // namespace
