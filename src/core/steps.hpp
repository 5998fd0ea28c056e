#pragma once
// Steps, runtime errors and the main routine's floating-point set-up.
//
// Glossary:
//   step          - one statement of the main routine's script; each is followed by
//                   Steps::check with the step's line number.
//   runtime error - a failing operation inside a step calls RuntimeErrors::record_error
//                   and returns its failure result; the step runs to its end, and the
//                   check after it shows the error box. The first error of a step wins.
//   stopped       - the main routine runs no further step; MainRoutineStopped unwinds its
//                   thread to the top of the main routine, which returns.
#include <cstdint>

#include "core/platform.hpp"

namespace zrvk {

inline constexpr unsigned kIllegalFunctionCall = 5;

// Thrown only to unwind the main routine's thread when it stops for good (a stop
// request, No in the error box, Exit). Never caught inside the dialogue.
struct MainRoutineStopped {};

class RuntimeErrors {
 public:
  explicit RuntimeErrors(InputSignals& signals) : signals_(signals) {}

  // Keeps the first error raised since the last step check.
  void record_error(unsigned number);
  bool pending() const { return pending_ != 0; }
  unsigned pending_number() const { return pending_; }
  void clear() { pending_ = 0; }

 private:
  InputSignals& signals_;
  unsigned pending_ = 0;  // 0: none pending
};

// The decisions of one step check, as a pure function of what it sees.
enum class CheckAction {
  kContinue,     // nothing needs attention, or an answered error: next step
  kWaitPause,    // sleep 10 ms and look again
  kStop,         // stop for good
  kShowErrorBox  // show the box, then Yes: continue, No: stop
};
CheckAction decide_check(bool stop_requested, bool paused, bool error_pending);

class Steps {
 public:
  Steps(Platform& platform, RuntimeErrors& errors) : platform_(platform), errors_(errors) {}

  // The step check after the step with this line number. Returns when the next step may
  // run; throws MainRoutineStopped when the main routine stops for good.
  void check(unsigned line) {
    if (!platform_.input().attention()) return;
    check_slow(line);
  }

  // The texts of the error box for error `number` at `line`.
  static std::string error_box_title(unsigned number, const std::string& program_name);
  static std::string error_box_text(unsigned number, unsigned line);

 private:
  void check_slow(unsigned line);

  Platform& platform_;
  RuntimeErrors& errors_;
};

// x87 control word of the calling thread to 0x037F (64-bit significand, nearest-even,
// all exceptions masked); the SSE state is left as the thread started with it.
void set_up_floating_point();
std::uint16_t x87_control_word();

}  // namespace zrvk
