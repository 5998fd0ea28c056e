#pragma once
// The main routine's only window on the world.
//
// Call-order contract:
//   1. The platform is constructed, opens its window (title "Untitled", the 80 by 25 text
//      screen, 640 by 400 pixels) and then runs the main routine it is handed on a thread
//      of its own, once.
//   2. Every member below except input()'s window-thread half is called from the main
//      routine's thread only. The platform's own threads touch the InputSignals (through
//      its window-thread half) and their own copy of the last presented frame, nothing else.
//   3. present() hands over a complete copy; the platform never reads the console itself.
//   4. show_error_box() and show_out_of_memory_box() block the main routine's thread until
//      the user answers.
//   5. end_process() records the exit code and asks the platform to end the process once
//      the main routine's thread has unwound; it returns, and the caller unwinds at once.
//      When the main routine stops without calling it (a stop request), the code is 0.
#include <cstddef>
#include <cstdint>
#include <string>

#include "core/input.hpp"
#include "core/page.hpp"

namespace zrvk {

enum class BoxButton { kYes, kNo, kOk };

class Platform;

// The whole program, run by a platform that knows nothing else of it. Returns once the
// program has stopped for good.
using MainRoutine = void (*)(Platform& platform);

class Platform {
 public:
  virtual ~Platform() = default;

  // The type-ahead ring and the stop, pause and attention flags.
  virtual InputSignals& input() = 0;

  // A millisecond clock (whole milliseconds, rounded to nearest) and sleeping.
  virtual std::int64_t clock_ms() = 0;
  virtual void sleep_ms(int milliseconds) = 0;

  // The newest picture of the current screen; presented about 30 times per second.
  virtual void present(const Frame& frame) = 0;
  // Code page 437 text; reaches the window asynchronously.
  virtual void set_title(const std::string& title) = 0;
  virtual void beep() = 0;

  // A modal box with the error icon, kept on top, owned by the window. The error box has
  // Yes (the default) and No; the out-of-memory box has OK. Text lines are separated by
  // '\n'. Each returns the button chosen.
  virtual BoxButton show_error_box(const std::string& title, const std::string& text) = 0;
  virtual BoxButton show_out_of_memory_box(const std::string& title, const std::string& text) = 0;

  // The name the program was started under, without its directory (for box titles).
  virtual std::string program_name() = 0;

  virtual void end_process(int exit_code) = 0;

  // Storage for the program's variables; nullptr when memory is exhausted. Tests inject
  // a failure here.
  virtual void* allocate(std::size_t bytes) noexcept;
  virtual void release(void* storage) noexcept;
};

}  // namespace zrvk
