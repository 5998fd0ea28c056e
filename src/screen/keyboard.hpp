#pragma once
// poll_key and limit_rate, on the main routine's thread.
//
// Glossary:
//   pass     - one call of limit_rate by the loop it paces.
//   period   - 1000 / n milliseconds between passes, for n passes per second.
//   cadence  - the recorded time of the last pass advances by exactly one period while the
//              loop keeps up, so that sleeps that end a little late do not lower the
//              average rate; a loop that falls far behind starts a new cadence instead.
#include <cstdint>
#include <optional>

#include "core/input.hpp"
#include "core/steps.hpp"

namespace zrvk {

// The oldest key of the type-ahead ring, removed; nothing when the ring is empty or an
// error is pending. Never waits.
std::optional<KeyEntry> poll_key(Platform& platform, const RuntimeErrors& errors);

// limit_rate's cadence as a pure function. `recorded_ms` is the time of the last pass
// (0 before the first call). It keeps the fraction of a period that is not a whole number
// of milliseconds, or 30 passes per second would become 30.3.
struct PaceDecision {
  bool done = false;               // return to the caller
  double new_recorded_ms = 0;      // when done
  int sleep_ms = 0;                // when not done: sleep this long, then look again
  bool check_after_sleep = false;  // a 9 ms slice: run the step check after it
  friend bool operator==(const PaceDecision&, const PaceDecision&) = default;
};
PaceDecision decide_pace(double recorded_ms, std::int64_t now_ms, double period_ms);

class Pacer {
 public:
  // Keeps the calling loop to at most `passes_per_second`; n <= 0 or a period above
  // 60000 ms records error 5. Sleeps in slices of at most 9 ms, each followed by
  // steps.check(line), so that a stop or a pause takes effect within about 10 ms.
  // Does nothing while an error is pending.
  void limit_rate(double passes_per_second, Platform& platform, RuntimeErrors& errors, Steps& steps,
                  unsigned line);
  double recorded_ms() const { return recorded_ms_; }

 private:
  double recorded_ms_ = 0;
};

}  // namespace zrvk
