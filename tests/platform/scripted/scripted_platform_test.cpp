/*
 * Drives a ScriptedPlatform by hand, as the program would, to check how scripted keys, bursts,
 * answers, pauses and the virtual clock behave. Events are queued with type, add or answer; keys
 * reach input().take_key only after sleep_ms moves virtual time on, and a run ends once
 * input().stop_requested turns true. The last test instead runs the main routine through
 * run_dialogue and checks only the exit code.
 */
#include "platform/scripted/scripted_platform.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "support/dialogue.hpp"

namespace zrvk {
namespace {

// Takes keys as the program's input does: a 10 ms look, then one key, until a stop.
std::vector<KeyEntry> read_until_stopped(ScriptedPlatform& platform) {
  std::vector<KeyEntry> keys;
  // Ends only on a stop request, which also comes when the script is used up or the time limit
  // passes.
  while (!platform.input().stop_requested()) {
    platform.sleep_ms(10);
    if (const std::optional<KeyEntry> key = platform.input().take_key()) keys.push_back(*key);
  }
  return keys;
}

std::string characters_of(const std::vector<KeyEntry>& keys) {
  std::string text;
  for (const KeyEntry& key : keys) text += static_cast<char>(key.character);
  return text;
}

TEST(ScriptedPlatform, SlowTypistDropsNothing) {
  ScriptedPlatform platform;
  const std::string text = "1234567890123456789012345678901234567890";  // far beyond 15
  // Keys from type arrive one at a time, so none of the forty is lost to the type-ahead limit.
  platform.type(text);
  EXPECT_EQ(characters_of(read_until_stopped(platform)), text);
  EXPECT_TRUE(platform.script_used_up());
  EXPECT_EQ(platform.exit_code(), std::nullopt);  // used up: the program still runs
}

TEST(ScriptedPlatform, BurstArrivesAtOnceAndTheTypeAheadLimitApplies) {
  ScriptedPlatform platform;
  // All twenty keys arrive at one moment: only the first fifteen fit, so 'p' to 't' are dropped.
  platform.add(ScriptEvent::burst_of("abcdefghijklmnopqrst"));
  platform.type("z");
  // Fifteen keys fit; the rest of the burst is lost; the next key comes after them.
  EXPECT_EQ(characters_of(read_until_stopped(platform)), "abcdefghijklmnoz");
}

TEST(ScriptedPlatform, AnswersWaitForTheirBoxAndMustBeOneOfItsButtons) {
  struct Case {
    const char* name;
    std::vector<BoxButton> queued;
    bool error_box;                     // otherwise the out-of-memory box
    std::optional<BoxButton> expected;  // nothing: pending, and the run ends
  };
  // Only the first queued answer is tried: OK does not fit the error box, and the Yes behind it is
  // not used either.
  const Case cases[] = {
      {"Yes", {BoxButton::kYes}, true, BoxButton::kYes},
      {"No", {BoxButton::kNo}, true, BoxButton::kNo},
      {"OK to the out-of-memory box", {BoxButton::kOk}, false, BoxButton::kOk},
      {"no answer queued", {}, true, std::nullopt},
      {"OK is no button of the error box", {BoxButton::kOk, BoxButton::kYes}, true, std::nullopt},
      {"Yes is no button of the out-of-memory box", {BoxButton::kYes}, false, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ScriptedPlatform platform;
    // Answers are queued before any box exists and wait for one.
    for (const BoxButton button : c.queued) platform.answer(button);
    platform.type("x");  // a key after the answer still comes first
    // One 10 ms step delivers the typed key.
    platform.sleep_ms(10);
    const std::optional<KeyEntry> first = platform.input().take_key();
    ASSERT_TRUE(first.has_value());
    EXPECT_EQ(first->character, 'x');
    if (c.error_box) {
      platform.show_error_box("title", "line 1\nline 2\nline 3");
    } else {
      platform.show_out_of_memory_box("title", "text");
    }
    // A box without a fitting answer is still recorded, with an empty answer, and requests a stop.
    ASSERT_EQ(platform.boxes().size(), 1u);
    EXPECT_EQ(platform.boxes()[0].answer, c.expected);
    EXPECT_EQ(platform.input().stop_requested(), !c.expected.has_value());
  }
}

TEST(ScriptedPlatform, ImageStaysFrozenWhileThePauseIsOn) {
  Frame before;
  before.cursor_row = 3;
  Frame during = before;
  during.cursor_row = 4;
  struct Case {
    const char* name;
    bool key_ends_pause;
    int expected_row;
  };
  const Case cases[] = {{"still paused when the run ends", false, 3},
                        {"pause ended by a key", true, 4}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ScriptedPlatform platform;
    if (c.key_ends_pause) platform.type("k");
    platform.present(before);
    // A frame presented during the pause is held back: it shows only once a key ends the pause, so
    // without a key the image stays the one from before.
    platform.input().pause_pressed();
    platform.present(during);
    read_until_stopped(platform);
    EXPECT_EQ(platform.frame().cursor_row, c.expected_row);
  }
}

TEST(ScriptedPlatform, VirtualTimeLimitEndsARunawayWait) {
  ScriptedPlatform platform;
  // The stop comes at most one 10 ms step past the limit, which the two checks below bound.
  platform.set_time_limit_ms(1000);
  platform.type("k");  // taken by nobody: the platform never acts again
  while (!platform.input().stop_requested()) platform.sleep_ms(10);
  EXPECT_GT(platform.now(), 1000);
  EXPECT_LE(platform.now(), 1010);
  // Reaching the time limit sets no exit code.
  EXPECT_EQ(platform.exit_code(), std::nullopt);
}

TEST(ScriptedPlatformThreads, RunsTheMainRoutineOnItsOwnThreadToTheEnd) {
  // enter 7 and close both end the program with exit code 0; a script used up while the program
  // still runs leaves it unset.
  const testing::Dialogue exit = testing::run_dialogue("enter 7\n");
  EXPECT_EQ(exit.platform->exit_code(), 0);
  const testing::Dialogue closed = testing::run_dialogue("close\n");
  EXPECT_EQ(closed.platform->exit_code(), 0);
  const testing::Dialogue used_up = testing::run_dialogue("type 1\n");
  EXPECT_EQ(used_up.platform->exit_code(), std::nullopt);
}

}  // namespace
}  // namespace zrvk
