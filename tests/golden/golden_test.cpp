// Every golden screen recorded again from the program and compared with the
// committed record: the English screens, and the walk through every screen
// in Czech and in German. With ELEMARIUM_GOLDEN_UPDATE=1 in the environment the
// records are written instead (tests/golden/update.sh).

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <ostream>
#include <string>

#include "tests/golden/first_difference.h"
#include "tests/golden/golden_cases.h"
#include "tests/golden/language_walk.h"
#include "tests/scenario/headless_run.h"
#include "tests/support/test_names.h"

namespace golden {

// Failure reports name the case rather than dump its bytes.
void PrintTo(const ScreenCase& screenCase, std::ostream* out) { *out << screenCase.name; }

}  // namespace golden

namespace {

const std::filesystem::path goldenDirectory = ELEMARIUM_GOLDEN_DIR;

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

// Records the case again and compares it with its record in `screens`, a
// folder of the golden directory (or writes the record).
void expectItsRecord(const golden::ScreenCase& screenCase, const std::string& screens) {
    const std::filesystem::path path = goldenDirectory / screens / (screenCase.name + ".txt");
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

std::string nameOf(const ::testing::TestParamInfo<golden::ScreenCase>& param) {
    return testing_support::caseName(param.param.name);
}

class GoldenScreen : public ::testing::TestWithParam<golden::ScreenCase> {};

TEST_P(GoldenScreen, MatchesItsRecord) { expectItsRecord(GetParam(), "screens"); }

INSTANTIATE_TEST_SUITE_P(Screens, GoldenScreen, ::testing::ValuesIn(golden::goldenCases()), nameOf);

// The walk through every screen in Czech and in German, each language's
// records in a folder of its own.
const golden::WalkLanguage czech{"cs", 'v', "kof", "xyz"};
const golden::WalkLanguage german{"de", 'f', "Kof", "xyz"};

class CzechScreen : public ::testing::TestWithParam<golden::ScreenCase> {};
class GermanScreen : public ::testing::TestWithParam<golden::ScreenCase> {};

TEST_P(CzechScreen, MatchesItsRecord) { expectItsRecord(GetParam(), "screens-cs"); }
TEST_P(GermanScreen, MatchesItsRecord) { expectItsRecord(GetParam(), "screens-de"); }

INSTANTIATE_TEST_SUITE_P(Walk, CzechScreen, ::testing::ValuesIn(golden::languageWalk(czech)), nameOf);
INSTANTIATE_TEST_SUITE_P(Walk, GermanScreen, ::testing::ValuesIn(golden::languageWalk(german)), nameOf);

}  // namespace
