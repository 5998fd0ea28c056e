#include "screen/keyboard.hpp"

namespace zrvk {

namespace {
constexpr double kLongestPeriodMs = 60000;
constexpr int kSliceMs = 9;           // a longer wait is cut into slices, each followed by
                                      // the step check, so a stop or a pause is seen soon
constexpr int kOneSleepBelowMs = 10;  // a remainder under this is slept in one piece
constexpr double kCadenceSlackMs = 32;
}  // namespace

std::optional<KeyEntry> poll_key(Platform& platform, const RuntimeErrors& errors) {
  if (errors.pending()) return std::nullopt;
  return platform.input().take_key();
}

PaceDecision decide_pace(double recorded_ms, std::int64_t now_ms, double period_ms) {
  const auto now = static_cast<double>(now_ms);
  // No pass yet, or the clock went back: this pass starts the cadence.
  if (recorded_ms == 0 || recorded_ms > now) return {true, now, 0, false};
  const double elapsed = now - recorded_ms;
  if (elapsed == period_ms) return {true, recorded_ms + period_ms, 0, false};
  if (elapsed < period_ms) {
    auto remaining = static_cast<std::int64_t>(period_ms - elapsed);  // truncated
    if (remaining < 1) remaining = 1;
    if (remaining < kOneSleepBelowMs) return {false, 0, static_cast<int>(remaining), false};
    return {false, 0, kSliceMs, true};
  }
  if (elapsed <= period_ms + kCadenceSlackMs) return {true, recorded_ms + period_ms, 0, false};
  return {true, now, 0, false};
}

void Pacer::limit_rate(double passes_per_second, Platform& platform, RuntimeErrors& errors,
                       Steps& steps, unsigned line) {
  if (errors.pending()) return;
  // Written so that a NaN rate fails too.
  if (!(passes_per_second > 0) || !(1000 / passes_per_second <= kLongestPeriodMs)) {
    errors.record_error(kIllegalFunctionCall);
    return;
  }
  const double period_ms = 1000 / passes_per_second;
  for (;;) {
    const PaceDecision decision = decide_pace(recorded_ms_, platform.clock_ms(), period_ms);
    if (decision.done) {
      recorded_ms_ = decision.new_recorded_ms;
      return;
    }
    platform.sleep_ms(decision.sleep_ms);
    if (decision.check_after_sleep) steps.check(line);
  }
}

}  // namespace zrvk
