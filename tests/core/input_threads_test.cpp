#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "core/input.hpp"
#include "screen/key_table.hpp"

namespace zrvk {
namespace {

KeyEntry numbered(int k) {
  return KeyEntry{static_cast<std::uint8_t>(1 + k % 250), static_cast<std::uint8_t>(k / 250)};
}

TEST(TypeAhead, SixteenKeysWhileNothingReadsKeepTheFirstFifteen) {
  InputSignals input;
  for (int k = 0; k < 16; ++k) input.key_pressed(numbered(k));
  for (int k = 0; k < 15; ++k) {
    const std::optional<KeyEntry> key = input.take_key();
    ASSERT_TRUE(key) << "key " << k;
    EXPECT_EQ(*key, numbered(k)) << "key " << k;
  }
  EXPECT_FALSE(input.take_key());
  EXPECT_FALSE(input.has_key());
}

TEST(TypeAhead, KeepsOrderAcrossTheEndOfTheRing) {
  // Indices wrap from the last slot to the first many times; a full ring refuses and an
  // emptied one accepts again.
  TypeAheadRing ring;
  int next_in = 0, next_out = 0;
  for (int round = 0; round < 40; ++round) {
    const int batch = 1 + round % 15;
    for (int k = 0; k < batch; ++k) ASSERT_TRUE(ring.push(numbered(next_in++)));
    if (batch == 15) {
      EXPECT_FALSE(ring.push(numbered(999)));
    }
    for (int k = 0; k < batch; ++k) {
      const std::optional<KeyEntry> key = ring.pop();
      ASSERT_TRUE(key);
      EXPECT_EQ(*key, numbered(next_out++)) << "round " << round;
    }
    EXPECT_TRUE(ring.empty());
  }
}

TEST(TypeAhead, TheKeyAfterPauseEndsThePauseAndIsDiscarded) {
  InputSignals input;
  deliver(translate_key(Key::kPause, 0, {}), input);
  EXPECT_TRUE(input.paused());
  EXPECT_TRUE(input.attention());

  // Shift alone does nothing at all; Pause again keeps the pause on.
  deliver(translate_key(Key::kModifier, 0, {}), input);
  deliver(translate_key(Key::kPause, 0, {}), input);
  EXPECT_TRUE(input.paused());

  deliver(translate_key(Key::kCharacter, '5', {}), input);
  EXPECT_FALSE(input.paused());
  EXPECT_FALSE(input.has_key()) << "the key that ends the pause reaches nobody";

  deliver(translate_key(Key::kCharacter, '6', {}), input);
  ASSERT_TRUE(input.has_key());
  EXPECT_EQ(input.take_key()->character, '6');
}

TEST(TypeAhead, ACodelessPressAlsoEndsThePause) {
  InputSignals input;
  input.pause_pressed();
  deliver(translate_key(Key::kEscape, 0, Modifiers{.alt = true}), input);
  EXPECT_FALSE(input.paused());
  EXPECT_FALSE(input.has_key());
}

TEST(TypeAhead, StopIsSetOnceWithAttention) {
  InputSignals input;
  EXPECT_FALSE(input.attention());
  deliver(translate_key(Key::kF4, 0, Modifiers{.alt = true}), input);
  EXPECT_TRUE(input.stop_requested());
  EXPECT_TRUE(input.attention());
  input.clear_attention();
  EXPECT_FALSE(input.attention());
  EXPECT_TRUE(input.stop_requested()) << "a stop request is never cleared";
}

// The window thread writes, the main routine's thread reads, without a lock: every key
// pushed arrives once and in order, and a key refused when the ring is full is the only
// one lost. Run under ThreadSanitizer too.
TEST(TypeAheadThreads, OneWriterOneReaderKeepEveryKeyInOrder) {
  TypeAheadRing ring;
  constexpr int kKeys = 50000;
  std::thread writer([&] {
    for (int k = 0; k < kKeys; ++k) {
      while (!ring.push(numbered(k))) std::this_thread::yield();
    }
  });
  std::vector<KeyEntry> received;
  received.reserve(kKeys);
  while (static_cast<int>(received.size()) < kKeys) {
    if (const std::optional<KeyEntry> key = ring.pop()) {
      received.push_back(*key);
    } else {
      std::this_thread::yield();
    }
  }
  writer.join();
  for (std::size_t k = 0; k < received.size(); ++k) {
    ASSERT_EQ(received[k], numbered(static_cast<int>(k))) << "key " << k;
  }
  ASSERT_EQ(received.size(), static_cast<std::size_t>(kKeys));
  EXPECT_TRUE(ring.empty());
}

TEST(TypeAheadThreads, RequestsFromTheWindowThreadReachTheStepCheck) {
  // The reader does what the step check does: on attention it clears the flag, then looks
  // at the requests. Pauses come and go with keys; the final stop must be seen.
  InputSignals input;
  std::thread window([&] {
    for (int k = 0; k < 2000; ++k) {
      input.pause_pressed();
      input.key_pressed(numbered(k));  // ends the pause, discarded
      input.key_pressed(numbered(k));  // reaches the ring unless it is full
    }
    input.request_stop();
  });
  int keys = 0;
  for (;;) {
    while (input.take_key()) ++keys;
    if (input.attention()) {
      input.clear_attention();
      if (input.stop_requested()) break;
    }
    std::this_thread::yield();
  }
  window.join();
  while (input.take_key()) ++keys;
  EXPECT_GT(keys, 0);
  EXPECT_LE(keys, 2000);
  EXPECT_FALSE(input.paused());
}

}  // namespace
}  // namespace zrvk
