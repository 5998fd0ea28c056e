#include "platform/desktop/display_pacer.hpp"

#include <gtest/gtest.h>

#include <optional>

namespace zrvk {
namespace {

constexpr std::int64_t kMs = 1000;

TEST(DisplayPacer, ShowsAFrameAtOnceButAtMostThirtyPerSecond) {
  DisplayPacer pacer(0);
  struct Case {
    std::int64_t at_us;
    bool taken;
  };
  const Case cases[] = {
      {5 * kMs, true},   // the first frame, at once
      {6 * kMs, false},  // too soon after it
      {5 * kMs + kFramePeriodUs - 1, false},
      {5 * kMs + kFramePeriodUs, true},  // a frame period later
      {1000 * kMs, true},                // after a quiet spell, at once again
      {1010 * kMs, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(pacer.take_frame(c.at_us), c.taken) << "at " << c.at_us << " us";
  }
}

TEST(DisplayPacer, BlinkFramesCountThirtyPerSecondAndStandStillWhilePaused) {
  DisplayPacer pacer(100 * kMs);
  struct Case {
    const char* event;  // "pause", "resume" or nothing
    std::int64_t at_us;
    std::uint64_t frames;
  };
  const Case cases[] = {
      {nullptr, 100 * kMs, 0},
      {nullptr, 100 * kMs + kFramePeriodUs, 0},  // 33333 us is a hair short of a frame
      {nullptr, 100 * kMs + kFramePeriodUs + 1, 1},
      {nullptr, 1100 * kMs, 30},
      {"pause", 1100 * kMs, 30},
      {nullptr, 9000 * kMs, 30},
      {"resume", 9000 * kMs, 30},
      {nullptr, 9500 * kMs, 45},
      {nullptr, 10'000 * kMs, 60},
      {"resume", 10'000 * kMs, 60},  // a resume without a pause changes nothing
      {nullptr, 10'100 * kMs, 63},
  };
  for (const Case& c : cases) {
    const std::string event = c.event != nullptr ? c.event : "";
    if (event == "pause") pacer.pause(c.at_us);
    if (event == "resume") pacer.resume(c.at_us);
    EXPECT_EQ(pacer.frames_at(c.at_us), c.frames) << event << " at " << c.at_us << " us";
  }
}

TEST(DisplayPacer, PausedItTakesNoFrameAndNeverLooks) {
  DisplayPacer pacer(0);
  pacer.pause(10 * kMs);
  EXPECT_FALSE(pacer.take_frame(20 * kMs));
  EXPECT_EQ(pacer.next_look(20 * kMs, true, 8), std::nullopt);
  EXPECT_EQ(pacer.phase_at(5000 * kMs), blink_phase_at(0));
  pacer.resume(5000 * kMs);
  EXPECT_TRUE(pacer.take_frame(5000 * kMs));
}

TEST(DisplayPacer, LooksAgainOnlyForAWaitingFrameOrTheNextBlinkChange) {
  // Eight frames of the pace end at 266 667 us, sixteen at 533 334 us.
  struct Case {
    const char* name;
    std::optional<std::int64_t> last_taken_us;
    std::int64_t now_us;
    bool frame_waiting;
    std::uint64_t half_cycle;
    std::optional<std::int64_t> expected;
  };
  const Case cases[] = {
      {"nothing waits, nothing blinks", 0, 10 * kMs, false, 0, std::nullopt},
      {"a frame waits for its turn", 0, 10 * kMs, true, 0, kFramePeriodUs},
      {"a frame waits, its turn has come", 0, 50 * kMs, true, 0, 50 * kMs},
      {"a frame waits, none taken yet", std::nullopt, 10 * kMs, true, 0, 10 * kMs},
      {"the cursor blinks", 0, 10 * kMs, false, 8, 266'667},
      {"on the change itself, the next one", 0, 266'667, false, 8, 533'334},
      {"blinking text only", 0, 10 * kMs, false, 16, 533'334},
      {"a waiting frame comes first", 0, 250 * kMs, true, 8, 250 * kMs},
      {"a blink change comes first", 240 * kMs, 250 * kMs, true, 8, 266'667},
  };
  for (const Case& c : cases) {
    DisplayPacer pacer(0);
    if (c.last_taken_us) {
      ASSERT_TRUE(pacer.take_frame(*c.last_taken_us)) << c.name;
    }
    const std::optional<std::int64_t> look =
        pacer.next_look(c.now_us, c.frame_waiting, c.half_cycle);
    EXPECT_EQ(look, c.expected) << c.name;
    if (look && c.half_cycle > 0 && !c.frame_waiting) {
      // The look falls on the first microsecond of the new phase.
      EXPECT_NE(pacer.phase_at(*look - 1), pacer.phase_at(*look)) << c.name;
    }
  }
}

TEST(DisplayPacer, BlinkChangesAfterAPauseAreShiftedByIt) {
  DisplayPacer pacer(0);
  pacer.pause(100 * kMs);
  pacer.resume(1100 * kMs);
  // 266 667 us of blink time less the 100 ms before the pause.
  EXPECT_EQ(pacer.next_look(1100 * kMs, false, 8), 1100 * kMs + 166'667);
}

}  // namespace
}  // namespace zrvk
