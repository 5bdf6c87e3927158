#include "host/core/data_files.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The build reads the names from the element table's and the substance
// list's headers: the files it lays out, bundles and installs are the ones
// the program opens, in the same order.
TEST(DataFiles, TheBuildNamesTheFilesTheProgramOpens) {
    EXPECT_EQ(std::string(ELEMARIUM_DATA_FILE_NAMES), "prvkyus.dat,vzorceus.ndx");
    EXPECT_EQ(host_core::dataFileNameList(), "prvkyus.dat, vzorceus.ndx");
}

}  // namespace
