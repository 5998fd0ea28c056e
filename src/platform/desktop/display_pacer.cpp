/*
 * Tracks the blink clock and the frame rate limit from the caller's microsecond times: pause and
 * resume bank the elapsed blink time, take_frame spaces shown frames at least kFramePeriodUs
 * (33333 µs) apart, and next_look turns both into the next moment worth waking for.
 */
#include "platform/desktop/display_pacer.hpp"

#include <algorithm>

namespace zrvk {

namespace {
constexpr std::int64_t kMicrosecondsPerSecond = 1'000'000;
}  // namespace

// Saves the blink time so far so the count stands still; a second pause does nothing.
void DisplayPacer::pause(std::int64_t now_us) {
  if (paused_) return;
  counted_us_ = blink_elapsed_us(now_us);
  paused_ = true;
}

// Starts a new run at now; blink time from earlier runs stays in counted_us_.
void DisplayPacer::resume(std::int64_t now_us) {
  if (!paused_) return;
  run_start_us_ = now_us;
  paused_ = false;
}

// The first frame is always taken; after that, one taken at 0 blocks another until 33333.
bool DisplayPacer::take_frame(std::int64_t now_us) {
  if (paused_) return false;
  if (last_taken_us_ && now_us - *last_taken_us_ < kFramePeriodUs) return false;
  last_taken_us_ = now_us;
  return true;
}

std::int64_t DisplayPacer::blink_elapsed_us(std::int64_t now_us) const {
  if (paused_) return counted_us_;
  // A clock that went back counts as standing still.
  return counted_us_ + std::max<std::int64_t>(0, now_us - run_start_us_);
}

std::uint64_t DisplayPacer::frames_at(std::int64_t now_us) const {
  // Whole frames only, rounded down: 100000 µs gives 3.
  return static_cast<std::uint64_t>(blink_elapsed_us(now_us) * kFramesPerSecond /
                                    kMicrosecondsPerSecond);
}

std::optional<std::int64_t> DisplayPacer::next_look(std::int64_t now_us, bool frame_waiting,
                                                    std::uint64_t blink_half_cycle) const {
  if (paused_) return std::nullopt;
  std::optional<std::int64_t> look;
  if (frame_waiting) {
    look = last_taken_us_ ? std::max(now_us, *last_taken_us_ + kFramePeriodUs) : now_us;
  }
  if (blink_half_cycle > 0) {
    // The next multiple above the current count: at 10 frames with a half cycle of 8 the target is
    // 16, which needs ceil(16000000 / 30) = 533334 µs, since 533333 µs still counts 15.
    const std::uint64_t target = (frames_at(now_us) / blink_half_cycle + 1) * blink_half_cycle;
    // The first microsecond at which the count reaches the target.
    const auto target_us =
        (static_cast<std::int64_t>(target) * kMicrosecondsPerSecond + kFramesPerSecond - 1) /
        kFramesPerSecond;
    // Measured from now, so time spent paused is not counted.
    const std::int64_t change_us = now_us + (target_us - blink_elapsed_us(now_us));
    look = look ? std::min(*look, change_us) : change_us;
  }
  return look;
}

}  // namespace zrvk
