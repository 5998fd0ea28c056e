#include "screen/keyboard.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <vector>

namespace zrvk {
namespace {

// A platform with nothing but a virtual clock: sleeping advances it, and a test may act
// as the user at each sleep.
class ClockPlatform : public Platform {
 public:
  explicit ClockPlatform(std::int64_t start_ms) : clock_ms_(start_ms) {}
  InputSignals& input() override { return input_; }
  std::int64_t clock_ms() override { return clock_ms_; }
  void sleep_ms(int milliseconds) override {
    sleeps.push_back(milliseconds);
    clock_ms_ += milliseconds;
    if (on_sleep) on_sleep();
  }
  void present(const Frame&) override {}
  void set_title(const std::string&) override {}
  void beep() override {}
  BoxButton show_error_box(const std::string&, const std::string&) override {
    return BoxButton::kYes;
  }
  BoxButton show_out_of_memory_box(const std::string&, const std::string&) override {
    return BoxButton::kOk;
  }
  std::string program_name() override { return "zrvk"; }
  void end_process(int) override {}

  void advance(std::int64_t milliseconds) { clock_ms_ += milliseconds; }

  std::vector<int> sleeps;
  std::function<void()> on_sleep;

 private:
  InputSignals input_;
  std::int64_t clock_ms_;
};

struct Fixture {
  explicit Fixture(std::int64_t start_ms = 100000) : platform(start_ms) {}
  ClockPlatform platform;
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
  // Passes returned in each of ten successive virtual seconds, after the first pass.
  f.pacer.limit_rate(30, f.platform, f.errors, f.steps, 71);
  const std::int64_t start = f.platform.clock_ms();
  std::vector<int> passes(10, 0);
  for (;;) {
    f.pacer.limit_rate(30, f.platform, f.errors, f.steps, 71);
    const std::int64_t second = (f.platform.clock_ms() - start - 1) / 1000;
    if (second >= 10) break;
    ++passes[static_cast<std::size_t>(second)];
  }
  for (std::size_t s = 0; s < passes.size(); ++s) EXPECT_EQ(passes[s], 30) << "second " << s;
  for (const int sleep : f.platform.sleeps) EXPECT_LE(sleep, 9);
  EXPECT_FALSE(f.errors.pending());
}

TEST(LimitRate, ALoopSlowerThanTheRateIsNotHeld) {
  Fixture f;
  f.pacer.limit_rate(30, f.platform, f.errors, f.steps, 71);
  f.platform.advance(500);  // a key wait entered long after the previous one
  f.pacer.limit_rate(30, f.platform, f.errors, f.steps, 71);
  EXPECT_TRUE(f.platform.sleeps.empty());
}

TEST(LimitRate, RatesOutsideTheRangeRaiseError5WithoutWaiting) {
  const double rates[] = {0, -1, 0.01, std::numeric_limits<double>::quiet_NaN()};
  for (const double rate : rates) {
    Fixture f;
    f.pacer.limit_rate(rate, f.platform, f.errors, f.steps, 71);
    EXPECT_EQ(f.errors.pending_number(), kIllegalFunctionCall) << rate;
    EXPECT_TRUE(f.platform.sleeps.empty()) << rate;
  }
}

TEST(LimitRate, NothingWhileAnErrorIsPending) {
  Fixture f;
  f.pacer.limit_rate(30, f.platform, f.errors, f.steps, 71);
  f.errors.record_error(kIllegalFunctionCall);
  f.pacer.limit_rate(30, f.platform, f.errors, f.steps, 71);
  f.pacer.limit_rate(0, f.platform, f.errors, f.steps, 71);
  EXPECT_TRUE(f.platform.sleeps.empty());
  EXPECT_EQ(f.errors.pending_number(), kIllegalFunctionCall);
}

TEST(LimitRate, AStopEndsTheWaitAfterOneSlice) {
  Fixture f;
  f.pacer.limit_rate(30, f.platform, f.errors, f.steps, 71);
  f.platform.on_sleep = [&] { f.platform.input().request_stop(); };
  EXPECT_THROW(f.pacer.limit_rate(30, f.platform, f.errors, f.steps, 71), MainRoutineStopped);
  EXPECT_EQ(f.platform.sleeps, std::vector<int>{9});
}

TEST(LimitRate, APauseHoldsTheWaitUntilTheNextKeyWhichIsDiscarded) {
  Fixture f;
  f.pacer.limit_rate(30, f.platform, f.errors, f.steps, 71);
  int sleeps = 0;
  f.platform.on_sleep = [&] {
    ++sleeps;
    if (sleeps == 1) f.platform.input().pause_pressed();
    if (sleeps == 50) f.platform.input().key_pressed(KeyEntry{'x', 45});
  };
  f.pacer.limit_rate(30, f.platform, f.errors, f.steps, 71);
  EXPECT_GE(sleeps, 50) << "held in the pause until the key";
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
