#pragma once
// poll_key and limit_rate, on the main routine's thread.
#include <cstdint>
#include <optional>

#include "app/steps.hpp"
#include "platform/input.hpp"

namespace zrvk {

// The oldest key of the type-ahead ring, removed; nothing when the ring is empty or an
// error is pending. Never waits.
std::optional<KeyEntry> poll_key(Platform& platform, const RuntimeErrors& errors);

// limit_rate's cadence as a pure function. `recorded_ms` is the time of the last pass
// (0 before the first call).
struct PaceDecision {
  bool done = false;               // return to the caller
  std::int64_t new_recorded_ms = 0;
  int sleep_ms = 0;                // when not done: sleep this long, then look again
  bool check_after_sleep = false;  // a 9 ms slice: run the step check after it
};
PaceDecision decide_pace(std::int64_t recorded_ms, std::int64_t now_ms, double period_ms);

class Pacer {
 public:
  // Keeps the calling loop to at most `passes_per_second`; n <= 0 or a period above
  // 60000 ms records error 5. Sleeps in slices of at most 9 ms, each followed by
  // steps.check(line), so that a stop or a pause takes effect within about 10 ms.
  void limit_rate(double passes_per_second, Platform& platform, RuntimeErrors& errors,
                  Steps& steps, unsigned line);
  std::int64_t recorded_ms() const { return recorded_ms_; }

 private:
  std::int64_t recorded_ms_ = 0;
};

}  // namespace zrvk
