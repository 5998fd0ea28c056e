#pragma once
// When the window thread looks at the presented frames, without any toolkit. A frame that
// arrives is shown at once, but at most 30 frames per second; between frames the window
// thread sleeps until the next blink change that the shown frame makes visible, or until
// the next frame when nothing blinks. The blinking keeps the pace of a display that shows
// 30 frames per second, and stands still while the pause is on.
//
// Times are microseconds of a monotonic clock.
#include <cstdint>
#include <optional>

#include "platform/desktop/renderer.hpp"

namespace zrvk {

inline constexpr std::int64_t kFramesPerSecond = 30;
inline constexpr std::int64_t kFramePeriodUs = 1'000'000 / kFramesPerSecond;

class DisplayPacer {
 public:
  explicit DisplayPacer(std::int64_t start_us = 0) : run_start_us_(start_us) {}

  void pause(std::int64_t now_us);
  void resume(std::int64_t now_us);
  bool paused() const { return paused_; }

  // Whether a waiting frame may be shown now; when it may, notes it as shown.
  bool take_frame(std::int64_t now_us);
  // Frames of the blink's pace counted so far, less the time spent paused.
  std::uint64_t frames_at(std::int64_t now_us) const;
  BlinkPhase phase_at(std::int64_t now_us) const { return blink_phase_at(frames_at(now_us)); }
  // When to look again: when a waiting frame may be shown (now at the earliest), or when
  // the frame count next reaches a multiple of the shown frame's blink half cycle (0:
  // nothing blinks), whichever comes first. Nothing while paused, or when only a new frame
  // can change the image.
  std::optional<std::int64_t> next_look(std::int64_t now_us, bool frame_waiting,
                                        std::uint64_t blink_half_cycle) const;

 private:
  std::int64_t blink_elapsed_us(std::int64_t now_us) const;

  std::int64_t counted_us_ = 0;  // blink time before the current run
  std::int64_t run_start_us_;    // start of the current run
  bool paused_ = false;
  std::optional<std::int64_t> last_taken_us_;
};

}  // namespace zrvk
