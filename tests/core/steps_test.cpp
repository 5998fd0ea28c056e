#include "core/steps.hpp"

#include <gtest/gtest.h>
#include <xmmintrin.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/scripted/scripted_platform.hpp"
#include "program/main_routine.hpp"
#include "program/program.hpp"

namespace zrvk {
namespace {

TEST(FloatingPointSetUp, SetsTheX87ControlWord) {
  set_up_floating_point();
  EXPECT_EQ(x87_control_word(), 0x037F);
}

// Records the floating-point state of the main routine's thread at its first call into
// the platform, which comes right after the set-up.
class FloatingPointProbe : public ScriptedPlatform {
 public:
  void* allocate(std::size_t bytes) noexcept override {
    if (!seen_control_word) {
      seen_control_word = x87_control_word();
      seen_mxcsr = _mm_getcsr();
    }
    return ScriptedPlatform::allocate(bytes);
  }
  std::optional<std::uint16_t> seen_control_word;
  std::optional<unsigned> seen_mxcsr;
};

TEST(FloatingPointSetUp, MainRoutineThreadGetsFullPrecisionAndKeepsItsSseState) {
  // A new thread inherits its creator's state: start it from a thread whose x87 unit
  // rounds to 53 bits and whose SSE unit flushes denormals, so that the main routine
  // must set the one and leave the other as it found it.
  const std::uint16_t saved_control_word = x87_control_word();
  const unsigned saved_mxcsr = _mm_getcsr();
  const std::uint16_t double_precision = 0x027F;
  __asm__ volatile("fldcw %0" : : "m"(double_precision));
  const unsigned flushing_mxcsr = saved_mxcsr | 0x8040;  // flush to zero, denormals are zero
  _mm_setcsr(flushing_mxcsr);

  FloatingPointProbe platform;
  platform.run(run_main_routine);

  __asm__ volatile("fldcw %0" : : "m"(saved_control_word));
  _mm_setcsr(saved_mxcsr);
  ASSERT_TRUE(platform.seen_control_word.has_value());
  EXPECT_EQ(*platform.seen_control_word, 0x037F);
  EXPECT_EQ(*platform.seen_mxcsr, flushing_mxcsr);
}

TEST(StepCheckDecision, FollowsStopThenPauseThenError) {
  struct Case {
    bool stop, paused, error;
    CheckAction expected;
  };
  const Case cases[] = {
      {false, false, false, CheckAction::kContinue},
      {false, false, true, CheckAction::kShowErrorBox},
      {false, true, false, CheckAction::kWaitPause},
      {false, true, true, CheckAction::kWaitPause},  // the pause is waited out first
      {true, false, false, CheckAction::kStop},
      {true, false, true, CheckAction::kStop},  // a pending stop wins: no box
      {true, true, false, CheckAction::kStop},
      {true, true, true, CheckAction::kStop},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(decide_check(c.stop, c.paused, c.error), c.expected)
        << "stop " << c.stop << " paused " << c.paused << " error " << c.error;
  }
}

TEST(ErrorBox, TitleAndTextForIllegalFunctionCall) {
  EXPECT_EQ(Steps::error_box_title(5, "zrvk"), "Unhandled Error #5 - zrvk");
  EXPECT_EQ(Steps::error_box_text(5, 347),
            "Line: 347 (in main module)\nIllegal function call\nContinue?");
}

// Notes whether the pause was still on when the error box came up.
class PauseWatchingPlatform : public ScriptedPlatform {
 public:
  BoxButton show_error_box(const std::string& title, const std::string& text) override {
    paused_at_box.push_back(input().paused());
    return ScriptedPlatform::show_error_box(title, text);
  }
  std::vector<bool> paused_at_box;
};

// A tiny program whose steps are written by each test, run on the test's own thread.
class StepCheck : public ::testing::Test {
 protected:
  PauseWatchingPlatform platform;
  ProgramVariables variables;
  Program program{platform, variables};

  // A step in which two operations fail: only the first error counts.
  void failing_step() {
    program.errors.record_error(kIllegalFunctionCall);
    program.errors.record_error(kIllegalFunctionCall + 1);
  }
  // Runs the check; true when the main routine stopped for good.
  bool stopped_by_check(unsigned line) {
    try {
      program.step(line);
    } catch (const MainRoutineStopped&) {
      return true;
    }
    return false;
  }
};

TEST_F(StepCheck, FirstErrorOfTheStepIsReportedWithTheStepsLine) {
  platform.answer(BoxButton::kYes);
  failing_step();
  EXPECT_FALSE(stopped_by_check(347));
  ASSERT_EQ(platform.boxes().size(), 1u);
  EXPECT_EQ(platform.boxes()[0].title, "Unhandled Error #5 - zrvk");
  EXPECT_EQ(platform.boxes()[0].text,
            "Line: 347 (in main module)\nIllegal function call\nContinue?");
}

TEST_F(StepCheck, IdleCheckAfterAnAnsweredErrorShowsNothingMore) {
  platform.answer(BoxButton::kYes);
  failing_step();
  EXPECT_FALSE(stopped_by_check(347));
  EXPECT_FALSE(program.errors.pending());
  EXPECT_FALSE(platform.input().attention());
  EXPECT_FALSE(stopped_by_check(348));  // the next step runs and succeeds
  EXPECT_EQ(platform.boxes().size(), 1u);
}

TEST(StepCheckOutcome, StopPauseAndAnswer) {
  struct Case {
    const char* name;
    bool error, stop, pause;
    std::vector<ScriptEvent> script;
    bool expect_stopped;
    std::optional<BoxButton> expect_box;  // nothing: no box shown
    std::optional<int> expect_exit;
  };
  const std::vector<Case> cases = {
      {"Yes goes on with the next step",
       true,
       false,
       false,
       {ScriptEvent::answer_with(BoxButton::kYes)},
       false,
       BoxButton::kYes,
       std::nullopt},
      {"No ends with exit code 0",
       true,
       false,
       false,
       {ScriptEvent::answer_with(BoxButton::kNo)},
       true,
       BoxButton::kNo,
       0},
      {"a pending stop wins over the box",
       true,
       true,
       false,
       {ScriptEvent::answer_with(BoxButton::kYes)},
       true,
       std::nullopt,
       std::nullopt},
      {"the pause is waited out, then the box",
       true,
       false,
       true,
       {ScriptEvent::character('x'), ScriptEvent::answer_with(BoxButton::kYes)},
       false,
       BoxButton::kYes,
       std::nullopt},
      {"a stop during the pause ends without a box",
       true,
       false,
       true,
       {ScriptEvent::close()},
       true,
       std::nullopt,
       std::nullopt},
      {"a pause alone halts until a key",
       false,
       false,
       true,
       {ScriptEvent::character('x')},
       false,
       std::nullopt,
       std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PauseWatchingPlatform own_platform;
    for (const ScriptEvent& event : c.script) own_platform.add(event);
    ProgramVariables own_variables;
    Program tiny(own_platform, own_variables);
    if (c.pause) own_platform.input().pause_pressed();
    if (c.error) tiny.errors.record_error(kIllegalFunctionCall);
    if (c.stop) own_platform.input().request_stop();

    bool stopped = false;
    try {
      tiny.step(347);
    } catch (const MainRoutineStopped&) {
      stopped = true;
    }

    EXPECT_EQ(stopped, c.expect_stopped);
    EXPECT_EQ(own_platform.exit_code(), c.expect_exit);
    if (c.expect_box) {
      ASSERT_EQ(own_platform.boxes().size(), 1u);
      EXPECT_EQ(own_platform.boxes()[0].answer, c.expect_box);
      EXPECT_FALSE(own_platform.paused_at_box[0]);
    } else {
      EXPECT_TRUE(own_platform.boxes().empty());
    }
    if (c.pause && !stopped) {
      // Halted in 10 ms looks; the key that ended the pause never reaches the program.
      EXPECT_GE(own_platform.now(), 10);
      EXPECT_FALSE(own_platform.input().paused());
      EXPECT_FALSE(own_platform.input().has_key());
    }
  }
}

}  // namespace
}  // namespace zrvk
