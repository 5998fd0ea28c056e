#pragma once
// The platform in memory, for tests and the replay tool. Time is virtual: sleeping only
// advances the clock, and that is when the scripted user acts. A slow typist: the next
// scripted event happens when the program sleeps with the type-ahead ring empty (or
// while the pause is on), so no key is ever dropped except in a burst.
//
// The run ends when the program sleeps waiting for a key and the script is used up,
// when it shows a box for which no fitting answer is queued (the next queued answer is
// not one of the box's buttons: the user could not have given it), or when the process
// ends. The state at that moment is kept; the main routine is then unwound with a stop
// request.
//
// The frame kept is the one the user sees: while the pause is on the window shows no new
// image, so a frame presented during a pause shows only once the pause is over.
#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "core/platform.hpp"
#include "screen/key_table.hpp"

namespace zrvk {

struct ScriptEvent {
  enum class Kind { kKey, kBurst, kAnswer, kClose };
  Kind kind = Kind::kKey;
  KeyAction key;                       // kKey
  std::vector<KeyAction> burst;        // kBurst: all arrive at once
  BoxButton answer = BoxButton::kYes;  // kAnswer

  static ScriptEvent character(std::uint8_t byte);
  static ScriptEvent named(const KeyAction& action);
  static ScriptEvent burst_of(std::string_view bytes);
  static ScriptEvent answer_with(BoxButton button);
  static ScriptEvent close();
};

struct BoxRecord {
  std::string title;
  std::string text;                 // lines separated by '\n'
  std::optional<BoxButton> answer;  // nothing: still pending when the run ended
};

class ScriptedPlatform : public Platform {
 public:
  explicit ScriptedPlatform(std::vector<ScriptEvent> script = {});

  // --- building the script ---
  void add(ScriptEvent event) { script_.push_back(std::move(event)); }
  void type(std::string_view bytes);        // character keys, one by one
  void enter(std::string_view bytes = {});  // bytes, then Enter
  void key(std::string_view name);          // a named key ("Up", "Alt+F4", ...); asserts it exists
  void answer(BoxButton button) { add(ScriptEvent::answer_with(button)); }
  void close() { add(ScriptEvent::close()); }
  // Makes the allocation of the program's variables fail.
  void fail_allocations(bool fail) { fail_allocations_ = fail; }
  // A bound on virtual time, so that a runaway program cannot hang a test.
  void set_time_limit_ms(std::int64_t limit) { time_limit_ms_ = limit; }

  // Runs the main routine on a thread of its own until the run ends.
  void run(MainRoutine main_routine);
  // The same on the calling thread, for runs by the thousand: starting a thread costs
  // more than a short run. The calling thread keeps the main routine's x87 control word.
  void run_on_calling_thread(MainRoutine main_routine);

  // --- the state when the run ended ---
  const std::string& title() const { return title_; }
  const Frame& frame() const { return frame_; }                // the image the user sees
  std::optional<int> exit_code() const { return exit_code_; }  // nothing: still running
  const std::vector<BoxRecord>& boxes() const { return boxes_; }
  int beeps() const { return beeps_; }
  std::int64_t now() const { return clock_ms_; }
  bool script_used_up() const { return script_.empty(); }

  // --- Platform ---
  InputSignals& input() override { return input_; }
  std::int64_t clock_ms() override { return clock_ms_; }
  void sleep_ms(int milliseconds) override;
  void present(const Frame& frame) override;
  void set_title(const std::string& title) override;
  void beep() override;
  BoxButton show_error_box(const std::string& title, const std::string& text) override;
  BoxButton show_out_of_memory_box(const std::string& title, const std::string& text) override;
  std::string program_name() override { return "zrvk"; }
  void end_process(int exit_code) override;
  void* allocate(std::size_t bytes) noexcept override;

 private:
  void act();       // the scripted user's next action
  void conclude();  // after the main routine has returned
  void settle();    // keeps the state as the user sees it now
  void finish();    // keeps the state and unwinds the main routine
  BoxButton box(const std::string& title, const std::string& text, bool yes_no,
                BoxButton unwind_with);

  std::deque<ScriptEvent> script_;
  InputSignals input_;
  std::int64_t clock_ms_ = 0;
  std::int64_t time_limit_ms_ = 24LL * 3600 * 1000;
  bool finished_ = false;
  bool fail_allocations_ = false;
  std::string title_ = "Untitled";
  Frame frame_;   // shown in the window
  Frame latest_;  // presented last, perhaps during a pause
  std::optional<int> exit_code_;
  std::vector<BoxRecord> boxes_;
  int beeps_ = 0;
};

}  // namespace zrvk
