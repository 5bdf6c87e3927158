/*
 * Checks the three identification answers of the video BIOS layer. For each adapter and monochrome
 * setting it starts a fresh machine and compares the display combination code, whether video
 * addressing is reported, and whether EGA information is present with the matching monochrome
 * flag.
 */
#include <gtest/gtest.h>

#include "platform/video_bios.h"
#include "tests/support/test_host.h"

using namespace platform;

namespace {

// What each adapter's video BIOS answers to the three identification queries.
TEST(VideoBios, AnswersAsEachAdapterWould) {
    struct Case {
        Adapter adapter;
        bool mono;
        std::optional<std::uint8_t> combination;
        bool addressing;
        bool ega;
    };
    const Case cases[] = {
        {Adapter::vga, false, 8, true, true},
        {Adapter::vga, true, 7, true, true},
        {Adapter::mcga, false, 12, false, false},
        {Adapter::mcga, true, 11, false, false},
        {Adapter::ega, false, std::nullopt, false, true},
        {Adapter::ega, true, std::nullopt, false, true},
        {Adapter::cga, false, std::nullopt, false, false},
    };
    for (const Case& c : cases) {
        // Adapter index times two plus mono gives each row its own trace number.
        SCOPED_TRACE(static_cast<int>(c.adapter) * 2 + c.mono);
        testing_support::TestHost host;
        startMachine({c.adapter, c.mono}, host);
        // EGA and CGA give no combination code, and MCGA reports neither addressing nor EGA
        // information.
        EXPECT_EQ(displayCombinationCode(), c.combination);
        EXPECT_EQ(videoAddressingSupported(), c.addressing);
        EXPECT_EQ(egaInformation().has_value(), c.ega);
        if (c.ega) {
            // Dereferenced only after has_value was checked true on the line above.
            EXPECT_EQ(egaInformation()->monochrome, c.mono);
        }
    }
}

}  // namespace
