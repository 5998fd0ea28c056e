#include <gtest/gtest.h>

#include <new>
#include <optional>
#include <string>

#include "platform/scripted/scripted_platform.hpp"
#include "program/main_routine.hpp"
#include "program/program.hpp"

namespace zrvk {
namespace {

// --- the start and the out-of-memory ending ---

TEST(MainRoutineStart, VariablesThatCannotBeAllocatedEndWithTheOutOfMemoryBox) {
  struct Case {
    const char* name;
    bool answer_ok;
    std::optional<int> expected_exit;
    std::optional<BoxButton> expected_answer;
  };
  const Case cases[] = {
      // Exit code 1: the program did not run, and must not report success.
      {"answered", true, 1, BoxButton::kOk},
      {"still shown", false, std::nullopt, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ScriptedPlatform platform;
    platform.fail_allocations(true);
    if (c.answer_ok) platform.answer(BoxButton::kOk);
    platform.run(run_main_routine);
    ASSERT_EQ(platform.boxes().size(), 1u);
    EXPECT_EQ(platform.boxes()[0].title, "Critical Error #1");
    EXPECT_EQ(platform.boxes()[0].text, "Out of memory");
    EXPECT_EQ(platform.boxes()[0].answer, c.expected_answer);
    EXPECT_EQ(platform.exit_code(), c.expected_exit);
    // No step ran: nothing was drawn and the window keeps its first title.
    EXPECT_EQ(platform.title(), "Untitled");
    EXPECT_EQ(platform.frame(), Frame{});
  }
}

// A platform whose title request finds no memory, as an operation of a step might.
class TitleWithoutMemory : public ScriptedPlatform {
 public:
  void set_title(const std::string&) override { throw std::bad_alloc(); }
};

TEST(MainRoutineStart, StorageMissingInsideAStepEndsWithTheOutOfMemoryBoxNotACrash) {
  TitleWithoutMemory platform;
  platform.answer(BoxButton::kOk);
  platform.run(run_main_routine);
  ASSERT_EQ(platform.boxes().size(), 1u);
  EXPECT_EQ(platform.boxes()[0].title, "Critical Error #2");
  EXPECT_EQ(platform.boxes()[0].text, "Out of memory");
  EXPECT_EQ(platform.exit_code(), 1);
}

// --- the common key wait, on a program of its own ---

TEST(CommonKeyWait, KeyAlreadyWaitingEndsItAtOnceAndOnlyThatKeyIsTaken) {
  ScriptedPlatform platform;
  ProgramVariables variables;
  Program program(platform, variables);
  platform.input().key_pressed(KeyEntry{'a', 30});
  platform.input().key_pressed(KeyEntry{'7', 8});
  common_key_wait(program);
  EXPECT_EQ(platform.now(), 0);  // no sleep: the first poll took the key
  EXPECT_EQ(platform.input().take_key(), (KeyEntry{'7', 8}));
  EXPECT_FALSE(platform.input().has_key());
}

}  // namespace
}  // namespace zrvk
