#include "screen/keyboard.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "platform/scripted/scripted_platform.hpp"

namespace zrvk {
namespace {

// The scripted platform's virtual clock: sleeping advances it, and the scripted user acts
// while the program sleeps with the type-ahead ring empty. A key left waiting in the ring
// lets the clock run on without further actions.
struct Fixture {
  explicit Fixture(std::string_view script_keys = "x") {
    for (const char c : script_keys)
      platform.add(ScriptEvent::character(static_cast<std::uint8_t>(c)));
  }
  // Starts the clock away from 0, which stands for "no pass yet".
  void start_clock() { platform.sleep_ms(1000); }
  void limit_rate(double rate) { pacer.limit_rate(rate, platform, errors, steps, 71); }

  ScriptedPlatform platform;
  RuntimeErrors errors{platform.input()};
  Steps steps{platform, errors};
  Pacer pacer;
};

constexpr double kThirtyPerSecond = 1000.0 / 30;

struct PaceCase {
  const char* what;
  double recorded_ms;
  std::int64_t now_ms;
  double period_ms;
  PaceDecision expected;
};

TEST(Pace, DecidesFromRecordedTimeAndClock) {
  const double p = kThirtyPerSecond;
  // clang-format off
  const PaceCase cases[] = {
      {"no pass yet",                     0,      5000, p,  {true, 5000, 0, false}},
      {"the clock went back",             6000,   5000, p,  {true, 5000, 0, false}},
      {"exactly one period",              1000,   1040, 40, {true, 1040, 0, false}},
      {"long remainder: a 9 ms slice",    1000,   1000, p,  {false, 0, 9, true}},
      {"a remainder of 10.3 ms is long",  1000,   1023, p,  {false, 0, 9, true}},
      {"9.3 ms remain: one sleep",        1000,   1024, p,  {false, 0, 9, false}},
      {"4.3 ms remain: truncated",        1000,   1029, p,  {false, 0, 4, false}},
      {"0.3 ms remain: at least 1",       1000,   1033, p,  {false, 0, 1, false}},
      {"just late: the cadence goes on",  1000,   1034, p,  {true, 1000 + p, 0, false}},
      {"late by 32 ms: still the cadence", 1000,  1072, 40, {true, 1040, 0, false}},
      {"late by 33 ms: a new cadence",    1000,   1073, 40, {true, 1073, 0, false}},
      {"the fraction is kept",            1000 + p, 1067, p, {true, 1000 + 2 * p, 0, false}},
  };
  // clang-format on
  for (const PaceCase& c : cases) {
    const PaceDecision d = decide_pace(c.recorded_ms, c.now_ms, c.period_ms);
    EXPECT_EQ(d.done, c.expected.done) << c.what;
    if (d.done) {
      EXPECT_DOUBLE_EQ(d.new_recorded_ms, c.expected.new_recorded_ms) << c.what;
    }
    EXPECT_EQ(d.sleep_ms, c.expected.sleep_ms) << c.what;
    EXPECT_EQ(d.check_after_sleep, c.expected.check_after_sleep) << c.what;
  }
}

TEST(LimitRate, ThirtyPassesPerVirtualSecond) {
  Fixture f;
  f.start_clock();
  std::vector<std::int64_t> pass_ms;
  for (int k = 0; k <= 300; ++k) {
    f.limit_rate(30);
    pass_ms.push_back(f.platform.now());
  }
  // Any 30 passes in a row take a second, to the millisecond the clock rounds to; the
  // sleeps that end late do not add up.
  for (std::size_t k = 0; k + 30 < pass_ms.size(); ++k) {
    const std::int64_t span = pass_ms[k + 30] - pass_ms[k];
    EXPECT_GE(span, 999) << "pass " << k;
    EXPECT_LE(span, 1001) << "pass " << k;
  }
  EXPECT_NEAR(static_cast<double>(pass_ms.back() - pass_ms.front()), 10000, 1);
  EXPECT_FALSE(f.errors.pending());
}

TEST(LimitRate, ALoopSlowerThanTheRateIsNotHeld) {
  Fixture f;
  f.start_clock();
  f.limit_rate(30);
  f.platform.sleep_ms(500);  // a key wait entered long after the previous one
  const std::int64_t before = f.platform.now();
  f.limit_rate(30);
  EXPECT_EQ(f.platform.now(), before);
}

TEST(LimitRate, RatesOutsideTheRangeRaiseError5WithoutWaiting) {
  const double rates[] = {0, -1, 0.01, std::numeric_limits<double>::quiet_NaN()};
  for (const double rate : rates) {
    Fixture f;
    f.start_clock();
    f.limit_rate(30);
    f.limit_rate(rate);
    EXPECT_EQ(f.errors.pending_number(), kIllegalFunctionCall) << rate;
    const std::int64_t before = f.platform.now();
    f.limit_rate(30);  // nothing while the error is pending
    EXPECT_EQ(f.platform.now(), before) << rate;
  }
}

TEST(LimitRate, NothingWhileAnErrorIsPending) {
  Fixture f;
  f.start_clock();
  f.limit_rate(30);
  f.errors.record_error(kIllegalFunctionCall);
  const std::int64_t before = f.platform.now();
  f.limit_rate(30);
  f.limit_rate(0);
  EXPECT_EQ(f.platform.now(), before);
  EXPECT_EQ(f.errors.pending_number(), kIllegalFunctionCall);
  EXPECT_DOUBLE_EQ(f.pacer.recorded_ms(), 1000) << "the pace state is left as it was";
}

TEST(LimitRate, AStopEndsTheWaitAfterOneSlice) {
  Fixture f("");
  f.platform.close();
  f.platform.add(ScriptEvent::character('x'));
  f.platform.sleep_ms(1000);  // the window is closed now
  f.limit_rate(30);
  const std::int64_t before = f.platform.now();
  EXPECT_THROW(f.limit_rate(30), MainRoutineStopped);
  EXPECT_EQ(f.platform.now() - before, 9);
}

TEST(LimitRate, APauseHoldsTheWaitUntilTheNextKeyWhichIsDiscarded) {
  const ScriptEvent shift_alone =
      ScriptEvent::named(translate_key(Key::kModifier, 0, {.shift = true}));
  Fixture f("");
  f.platform.add(shift_alone);
  f.platform.key("Pause");
  for (int k = 0; k < 10; ++k) f.platform.add(shift_alone);  // does not end the pause
  f.platform.type("1");                                      // ends the pause
  f.platform.sleep_ms(1000);
  f.limit_rate(30);
  const std::int64_t before = f.platform.now();
  f.limit_rate(30);  // Pause during the first slice
  EXPECT_GE(f.platform.now() - before, 9 + 11 * 10) << "held in the pause, looking every 10 ms";
  EXPECT_FALSE(f.platform.input().paused());
  EXPECT_FALSE(poll_key(f.platform, f.errors)) << "the key that ended the pause is gone";
}

TEST(PollKey, TakesTheOldestKeyButNoneWhileAnErrorIsPending) {
  Fixture f;
  EXPECT_FALSE(poll_key(f.platform, f.errors));
  f.platform.input().key_pressed(KeyEntry{0, 72});
  f.platform.input().key_pressed(KeyEntry{13, 28});
  f.errors.record_error(kIllegalFunctionCall);
  EXPECT_FALSE(poll_key(f.platform, f.errors));
  f.errors.clear();
  EXPECT_EQ(poll_key(f.platform, f.errors), (KeyEntry{0, 72})) << "not taken while pending";
  EXPECT_EQ(poll_key(f.platform, f.errors), (KeyEntry{13, 28}));
  EXPECT_FALSE(poll_key(f.platform, f.errors));
}

}  // namespace
}  // namespace zrvk
