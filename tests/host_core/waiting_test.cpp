#include "host/core/waiting.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <vector>

#include "platform/display_blink.h"
#include "platform/input.h"
#include "platform/keyboard.h"
#include "platform/pointer.h"
#include "platform/text_console.h"
#include "tests/support/test_host.h"

namespace {

using Time = std::optional<std::uint64_t>;

// A sleep that nothing would ever end, or a wait that never does.
struct SleptForEver {};

// A host of virtual time: input arrives at set times, and a sleep moves the
// clock on to its wake-up time or the next arrival, whichever comes first.
class ClockHost final : public host_core::WaitingHost {
public:
    struct Arrival {
        std::uint64_t atMs;
        std::function<void()> deliver;
    };
    std::deque<Arrival> arrivals;  // in the order of their times
    Time ownChange;
    std::uint64_t now = 0;
    std::vector<Time> sleeps;  // the wake-up time each sleep was given
    int presents = 0;

    std::uint64_t nowMs() override { return now; }
    void takeArrivedInput() override {
        while (!arrivals.empty() && arrivals.front().atMs <= now) {
            arrivals.front().deliver();
            arrivals.pop_front();
        }
    }
    void present() override { ++presents; }
    // The change comes once, as a host's own changes do.
    Time nextOwnChange(std::uint64_t nowMs) override {
        if (ownChange && *ownChange <= nowMs) ownChange.reset();
        return ownChange;
    }
    void sleepUntil(Time wakeAtMs) override {
        sleeps.push_back(wakeAtMs);
        if (sleeps.size() > 1000) throw SleptForEver{};  // a wait that never ends
        const Time until = host_core::earliest(wakeAtMs, arrivals.empty() ? Time{} : Time{arrivals.front().atMs});
        if (!until) throw SleptForEver{};
        now = std::max(now, *until);
    }
};

void pressA() {
    platform::deliverKey({0x1E, 'a', false});
    platform::deliverKey({0x1E, 0, true});
}

class Waiting : public ::testing::Test {
protected:
    testing_support::MachineFixture machine;
    ClockHost host;
};

// A wait for a key sleeps on past a queued pointer event, which stays for
// its reader; a wait for any input returns on it at once.
TEST_F(Waiting, AWaitForAKeySleepsPastAQueuedPointerEvent) {
    platform::setCursorShape(platform::CursorShape::hidden);  // nothing blinks
    platform::deliverPointer({platform::PointerAction::leftPress, false, 1, 1});
    host_core::waitForInput(host, platform::Awaited::anyInput);
    EXPECT_TRUE(host.sleeps.empty());

    host.arrivals.push_back({500, pressA});
    host_core::waitForInput(host, platform::Awaited::key);
    EXPECT_EQ(host.sleeps, std::vector<Time>{Time{}});  // once, with no time limit
    EXPECT_EQ(host.now, 500u);
    EXPECT_EQ(platform::queuedKeyCount(), 1);
    EXPECT_EQ(platform::queuedPointerEventCount(), 1);
    EXPECT_GE(host.presents, 1);  // the display was shown before sleeping
}

// While the cursor blinks, a wait wakes at each flip and shows the display,
// and it wakes for the host's own change when that comes first.
TEST_F(Waiting, WaitsWakeForTheBlinkAndTheHostsOwnChanges) {
    const platform::Blinking cursor{true, false};
    ASSERT_EQ(platform::blinkingOnDisplay(), cursor);
    host.arrivals.push_back({1000, pressA});
    host_core::waitForInput(host, platform::Awaited::key);
    ASSERT_GE(host.sleeps.size(), 3u);
    std::uint64_t at = 0;
    for (std::size_t i = 0; i + 1 < host.sleeps.size(); ++i) {
        const Time flip = platform::nextBlinkFlip(at, cursor);
        EXPECT_EQ(host.sleeps[i], flip) << "sleep " << i;
        ASSERT_TRUE(flip && *flip > at && *flip - at < 300);  // the cursor flips about every 267 ms
        at = *flip;
    }
    EXPECT_EQ(host.now, 1000u);
    EXPECT_GE(host.presents, static_cast<int>(host.sleeps.size()));

    host.ownChange = host.now + 10;
    host.arrivals.push_back({1100, pressA});
    host_core::waitForInput(host, platform::Awaited::anyInput);  // the key queued before is input already
    host.sleeps.clear();
    platform::flushKeyQueue();
    host_core::waitForInput(host, platform::Awaited::key);
    ASSERT_FALSE(host.sleeps.empty());
    EXPECT_EQ(host.sleeps.front(), Time{1010});
}

// A pause takes its whole time, taking input as it comes; a pause that input
// may end ends when it arrives, and at once when input is queued already.
TEST_F(Waiting, PausesTakeTheirTimeOrEndOnInput) {
    platform::setCursorShape(platform::CursorShape::hidden);
    host.arrivals.push_back({50, pressA});
    host_core::pause(host, 200);
    EXPECT_EQ(host.now, 200u);
    EXPECT_EQ(platform::queuedKeyCount(), 1);
    EXPECT_EQ(host.sleeps, (std::vector<Time>{Time{200}, Time{200}}));

    host.sleeps.clear();
    host_core::pauseUntilInput(host, 100);
    EXPECT_EQ(host.now, 200u);
    EXPECT_TRUE(host.sleeps.empty());

    platform::flushKeyQueue();
    host.arrivals.push_back({260, pressA});
    host_core::pauseUntilInput(host, 100);
    EXPECT_EQ(host.now, 260u);
    EXPECT_EQ(platform::queuedKeyCount(), 1);

    platform::flushKeyQueue();
    host_core::pauseUntilInput(host, 100);  // nothing arrives: the whole time
    EXPECT_EQ(host.now, 360u);
    EXPECT_EQ(platform::queuedKeyCount(), 0);
}

}  // namespace
