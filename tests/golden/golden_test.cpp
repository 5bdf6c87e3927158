// Every golden screen recorded again from the program and compared with the
// committed record. With ELEMARIUM_GOLDEN_UPDATE=1 in the environment the
// records are written instead (tests/golden/update.sh).

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <ostream>
#include <string>

#include "tests/golden/first_difference.h"
#include "tests/golden/golden_cases.h"
#include "tests/scenario/headless_run.h"
#include "tests/support/test_names.h"

namespace golden {

// Failure reports name the case rather than dump its bytes.
void PrintTo(const ScreenCase& screenCase, std::ostream* out) { *out << screenCase.name; }

}  // namespace golden

namespace {

const std::filesystem::path screensDirectory = ELEMARIUM_GOLDEN_DIR "/screens";

bool updating() {
    const char* update = std::getenv("ELEMARIUM_GOLDEN_UPDATE");
    return update != nullptr && std::string(update) == "1";
}

bool writeFile(const std::filesystem::path& path, const std::string& text) {
    std::filesystem::create_directories(path.parent_path());
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (file == nullptr) return false;
    const bool written = std::fwrite(text.data(), 1, text.size(), file) == text.size();
    return std::fclose(file) == 0 && written;
}

class GoldenScreen : public ::testing::TestWithParam<golden::ScreenCase> {};

TEST_P(GoldenScreen, MatchesItsRecord) {
    const golden::ScreenCase& screenCase = GetParam();
    const std::filesystem::path path = screensDirectory / (screenCase.name + ".txt");
    const std::string actual = golden::recordScreens(screenCase);
    if (updating()) {
        ASSERT_TRUE(writeFile(path, actual)) << "cannot write " << path;
        return;
    }
    ASSERT_TRUE(std::filesystem::exists(path)) << "no golden record " << path << "; tests/golden/update.sh makes it";
    const std::string difference = golden::describeFirstDifference(scenario::readFile(path), actual);
    EXPECT_TRUE(difference.empty()) << "the screens of " << screenCase.name << " differ from " << path
                                    << " (- recorded, + now):\n"
                                    << difference;
}

INSTANTIATE_TEST_SUITE_P(Screens, GoldenScreen, ::testing::ValuesIn(golden::goldenCases()),
                         [](const ::testing::TestParamInfo<golden::ScreenCase>& param) {
                             return testing_support::caseName(param.param.name);
                         });

}  // namespace
