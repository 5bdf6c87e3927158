/*
 * Starts the machine without a display and runs the program. It checks that the program prints the
 * graphics driver error, ends with status 1 and leaves the text screen untouched.
 */
#include <gtest/gtest.h>

#include "app/elemarium.h"
#include "platform/text_console.h"
#include "tests/support/test_host.h"

namespace {

TEST(StartUp, WithoutADisplayTheGraphicsDriverFailsAndTheProgramEndsWithStatusOne) {
    testing_support::TestHost host;
    platform::MachineConfig config;
    config.hasDisplay = false;
    platform::startMachine(config, host);
    ::testing::internal::CaptureStdout();
    int status = -1;
    // The test host ends the program by throwing ProgramEnded, so the status is caught here.
    try {
        app::runElemarium();
    } catch (const testing_support::ProgramEnded& ended) {
        status = ended.status;
    }
    EXPECT_EQ(::testing::internal::GetCapturedStdout(), "Unable to inicialize EGAVGA driver.          ");
    EXPECT_EQ(status, 1);
    EXPECT_EQ(platform::textBuffer()[0], (platform::Cell{' ', 0x07}));  // nothing was drawn
}

}  // namespace
