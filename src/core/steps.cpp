/*
 * Turns pending runtime errors, stop requests and pauses into what happens after each step.
 * record_error keeps one error and raises attention; check_slow clears attention, then loops on
 * decide_check, sleeping through a pause, unwinding on a stop or a No, and clearing the error
 * after Yes. The x87 control word is also set and read here.
 */
#include "core/steps.hpp"

#include <cfloat>
#include <string>

// The extended arithmetic relies on a 64-bit significand; where long double differs, the build
// fails here.
static_assert(LDBL_MANT_DIG == 64, "long double must be the x87 80-bit extended format");

namespace zrvk {

namespace {
constexpr int kPauseLookMs = 10;

const char* error_message(unsigned number) {
  switch (number) {
    case kIllegalFunctionCall:
      return "Illegal function call";
    default:
      return "Unprintable error";
  }
}
}  // namespace

void RuntimeErrors::record_error(unsigned number) {
  // A later error in the same step is dropped, so the box reports the first.
  if (pending_ != 0) return;
  pending_ = number;
  signals_.raise_attention();
}

CheckAction decide_check(bool stop_requested, bool paused, bool error_pending) {
  // A stop that is pending when a failing step ends wins over its error box; a pause is
  // waited out before the box.
  if (stop_requested) return CheckAction::kStop;
  if (paused) return CheckAction::kWaitPause;
  if (error_pending) return CheckAction::kShowErrorBox;
  return CheckAction::kContinue;
}

std::string Steps::error_box_title(unsigned number, const std::string& program_name) {
  return "Unhandled Error #" + std::to_string(number) + " - " + program_name;
}

std::string Steps::error_box_text(unsigned number, unsigned line) {
  return "Line: " + std::to_string(line) + " (in main module)\n" + error_message(number) +
         "\nContinue?";
}

void Steps::check_slow(unsigned line) {
  InputSignals& input = platform_.input();
  // Cleared before the flags are read, so a request raised during this check sets attention again
  // rather than being lost.
  input.clear_attention();
  for (;;) {
    switch (decide_check(input.stop_requested(), input.paused(), errors_.pending())) {
      case CheckAction::kContinue:
        return;
      case CheckAction::kWaitPause:
        platform_.sleep_ms(kPauseLookMs);
        break;
      case CheckAction::kStop:
        throw MainRoutineStopped{};
      case CheckAction::kShowErrorBox: {
        const unsigned number = errors_.pending_number();
        const BoxButton answer = platform_.show_error_box(
            error_box_title(number, platform_.program_name()), error_box_text(number, line));
        // Any answer but Yes ends the process with exit code 0 and unwinds; Yes drops the error so
        // the next step runs.
        if (answer != BoxButton::kYes) {
          platform_.end_process(0);
          throw MainRoutineStopped{};
        }
        errors_.clear();
        return;
      }
    }
  }
}

void set_up_floating_point() {
#if defined(__x86_64__) || defined(__i386__)
  const std::uint16_t control_word = 0x037F;
  __asm__ volatile("fldcw %0" : : "m"(control_word));
#endif
}

std::uint16_t x87_control_word() {
  std::uint16_t control_word = 0;
#if defined(__x86_64__) || defined(__i386__)
  __asm__ volatile("fnstcw %0" : "=m"(control_word));
#endif
  return control_word;
}

}  // namespace zrvk
