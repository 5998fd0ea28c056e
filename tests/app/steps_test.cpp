/*
 * Checks that set_up_floating_point leaves the x87 control word at exactly 0x037F.
 */
#include "app/steps.hpp"

#include <gtest/gtest.h>

namespace zrvk {
namespace {

TEST(FloatingPointSetUp, SetsTheX87ControlWord) {
  set_up_floating_point();
  EXPECT_EQ(x87_control_word(), 0x037F);
}

}  // namespace
}  // namespace zrvk
