/*
 * Checks that entering 7 at the start ends the program with exit code 0 and sets the window title.
 */
#include <gtest/gtest.h>

#include "support/dialogue.hpp"

namespace zrvk {
namespace {

TEST(MainRoutine, ExitEndsWithCodeZero) {
  const testing::Dialogue dialogue = testing::run_dialogue("enter 7\n");
  EXPECT_EQ(dialogue.platform->exit_code(), 0);
  EXPECT_EQ(dialogue.platform->title(), "Zorvak ZRVK, v. 1.1");
}

}  // namespace
}  // namespace zrvk
