/*
 * Tests desktop::IdlePolls, which tells an event loop how long to sleep after a poll found
 * nothing. The poll helper drives it the way a loop would: advance the clock by a gap, ask
 * emptyPoll for a sleep, advance by that sleep, then report pollReturned. The tests expect the
 * first wakefulPolls empty polls to sleep zero and later ones to sleep longer and longer up to
 * 1000 ms. A long gap, a changed display version or activity() must start a fresh run.
 */
#include "host/sdl/idle_polls.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace {

using desktop::IdlePolls;

// Polls `count` times, each `gapUs` after the previous one returned, with the
// display at `version`; returns the sleeps asked for.
std::vector<std::uint32_t> poll(IdlePolls& polls, std::uint64_t& nowUs, int count, std::uint64_t gapUs,
                                std::uint64_t version = 1) {
    std::vector<std::uint32_t> sleeps;
    for (int i = 0; i < count; ++i) {
        nowUs += gapUs;
        const std::uint32_t sleepMs = polls.emptyPoll(nowUs, version);
        sleeps.push_back(sleepMs);
        // The sleep is in milliseconds and the clock in microseconds, so a sleep of 4 moves it
        // 4000. The clock passes the sleep before pollReturned, so the next gap is only gapUs.
        nowUs += sleepMs * 1000u;
        polls.pollReturned(nowUs);
    }
    return sleeps;
}

TEST(IdlePolls, ASpinOnTheKeyboardSleepsLongerAndLongerUpToTheCap) {
    IdlePolls polls;
    std::uint64_t now = 0;
    // A 2 µs gap is a tight loop. The 13 sleeping polls are 1 through 512 doubling, then three at
    // the cap.
    const auto sleeps = poll(polls, now, IdlePolls::wakefulPolls + 13, 2);
    for (int i = 0; i < IdlePolls::wakefulPolls; ++i) EXPECT_EQ(sleeps[static_cast<std::size_t>(i)], 0u) << i;
    const std::vector<std::uint32_t> sleeping(sleeps.begin() + IdlePolls::wakefulPolls, sleeps.end());
    EXPECT_EQ(sleeping,
              (std::vector<std::uint32_t>{1, 2, 4, 8, 16, 32, 64, 128, 256, 512, 1000, 1000, 1000}));
}

TEST(IdlePolls, AnythingHappeningEndsTheRun) {
    struct Case {
        const char* what;
        void (*interrupt)(IdlePolls&, std::uint64_t& now);
        std::uint64_t versionAfter;
    };
    // versionAfter is the version the later polls report. After a change to 2 they keep reporting
    // 2, so only the one change counts.
    const Case cases[] = {
        {"the program works between polls",
         [](IdlePolls& polls, std::uint64_t& now) { poll(polls, now, 1, IdlePolls::maxGapUs); }, 1},
        {"the display changes", [](IdlePolls& polls, std::uint64_t& now) { poll(polls, now, 1, 2, 2); }, 2},
        {"a key, a pause, a read or a sound", [](IdlePolls& polls, std::uint64_t&) { polls.activity(); }, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        IdlePolls polls;
        std::uint64_t now = 0;
        // Three polls past wakefulPolls, so the run is already sleeping.
        poll(polls, now, IdlePolls::wakefulPolls + 3, 2);  // asleep by now
        c.interrupt(polls, now);
        // A fresh run: its polls return at once again.
        const auto sleeps = poll(polls, now, IdlePolls::wakefulPolls - 1, 2, c.versionAfter);
        // One poll short of wakefulPolls stays inside a fresh run's wakeful stretch, so all zeros
        // means the count started again.
        EXPECT_EQ(sleeps, std::vector<std::uint32_t>(IdlePolls::wakefulPolls - 1, 0u));
    }
}

}  // namespace
