/*
 * Shows the warning for a missing element data file and, while it is on screen, checks its box,
 * its title and its texts.
 */
#include "ptable/element_box.h"

#include <gtest/gtest.h>

#include "tests/support/message_box_fixture.h"

namespace {

using testing_support::MessageBoxTest;

TEST_F(MessageBoxTest, ElementDataWarningHasItsRectangleTitleAndTexts) {
    whileShown([] { ptable::showElementDataMissing(); },
               [&] {
                   lookAtWarning(15, {{12, "        PRVKYUS.DAT  not   "}, {14, " found in the current directory."}});
               });
}

}  // namespace
