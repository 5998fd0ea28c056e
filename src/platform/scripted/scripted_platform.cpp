/*
 * Plays a scripted user against a main routine in virtual time. The routine's sleep_ms is the only
 * point where the user acts: act takes the next queued event that is not an answer, while box
 * takes the first queued answer. Once settle has set finished_, present, set_title, beep, box and
 * end_process change nothing, so the state read after run is the state at the end. conclude gives
 * exit code 0 when nothing else ended the run.
 */
#include "platform/scripted/scripted_platform.hpp"

#include <cassert>
#include <thread>

namespace zrvk {

ScriptEvent ScriptEvent::character(std::uint8_t byte) {
  ScriptEvent event;
  event.kind = Kind::kKey;
  event.key = translate_key(Key::kCharacter, byte, {});
  return event;
}

ScriptEvent ScriptEvent::named(const KeyAction& action) {
  ScriptEvent event;
  event.kind = Kind::kKey;
  event.key = action;
  return event;
}

// All bytes go into one event, and act delivers them together without a sleep between them.
ScriptEvent ScriptEvent::burst_of(std::string_view bytes) {
  ScriptEvent event;
  event.kind = Kind::kBurst;
  for (const char byte : bytes) {
    event.burst.push_back(translate_key(Key::kCharacter, static_cast<std::uint8_t>(byte), {}));
  }
  return event;
}

ScriptEvent ScriptEvent::answer_with(BoxButton button) {
  ScriptEvent event;
  event.kind = Kind::kAnswer;
  event.answer = button;
  return event;
}

ScriptEvent ScriptEvent::close() {
  ScriptEvent event;
  event.kind = Kind::kClose;
  return event;
}

// A deque, so act and box can erase an event from the front or from the middle.
ScriptedPlatform::ScriptedPlatform(std::vector<ScriptEvent> script)
    : script_(script.begin(), script.end()) {}

void ScriptedPlatform::type(std::string_view bytes) {
  for (const char byte : bytes) add(ScriptEvent::character(static_cast<std::uint8_t>(byte)));
}

void ScriptedPlatform::enter(std::string_view bytes) {
  type(bytes);
  add(ScriptEvent::named(translate_key(Key::kEnter, 0, {})));
}

void ScriptedPlatform::key(std::string_view name) {
  const std::optional<KeyAction> action = key_action_for_name(name);
  assert(action.has_value() && "unknown key name");
  // Where asserts are off, an unknown name adds nothing.
  if (action) add(ScriptEvent::named(*action));
}

void ScriptedPlatform::run(MainRoutine main_routine) {
  std::thread thread([this, main_routine] { main_routine(*this); });
  // Joined before conclude, so the state is read only once the main routine has returned.
  thread.join();
  conclude();
}

void ScriptedPlatform::run_on_calling_thread(MainRoutine main_routine) {
  main_routine(*this);
  conclude();
}

void ScriptedPlatform::conclude() {
  // Stopped without an exit of its own (the window was closed): the platform ends with 0.
  if (!finished_) {
    exit_code_ = 0;
    settle();
  }
}

void ScriptedPlatform::sleep_ms(int milliseconds) {
  clock_ms_ += milliseconds;
  if (finished_) return;
  // Only exceeding the limit ends the run: with a limit of 1000, sleeping 20 at 990 reaches 1010
  // and finishes, while reaching exactly 1000 does not.
  if (clock_ms_ > time_limit_ms_) {
    finish();
    return;
  }
  // The program sleeps only while it waits: for a key, in a pause, or to pace a loop.
  if (input_.has_key() && !input_.paused()) return;
  act();
}

void ScriptedPlatform::act() {
  // Answers wait for their box; the user's next action is the first other event.
  for (auto it = script_.begin(); it != script_.end(); ++it) {
    if (it->kind == ScriptEvent::Kind::kAnswer) continue;
    // Moved out before erase invalidates the iterator; only this one event is handled per sleep.
    const ScriptEvent event = std::move(*it);
    script_.erase(it);
    switch (event.kind) {
      case ScriptEvent::Kind::kKey:
        deliver(event.key, input_);
        break;
      case ScriptEvent::Kind::kBurst:
        for (const KeyAction& action : event.burst) deliver(action, input_);
        break;
      case ScriptEvent::Kind::kClose:
        // Only asks the routine to stop. finished_ stays unset, so conclude later records exit
        // code 0.
        input_.request_stop();
        break;
      case ScriptEvent::Kind::kAnswer:
        break;
    }
    return;
  }
  // The script is used up and the program waits for a key.
  finish();
}

void ScriptedPlatform::settle() {
  // A pause that is over has let the newest image through; one still on keeps it frozen.
  if (!input_.paused()) frame_ = latest_;
  finished_ = true;
}

void ScriptedPlatform::finish() {
  settle();
  // Settled first, so the state is kept before the stop request unwinds the routine.
  input_.request_stop();
}

void ScriptedPlatform::present(const Frame& frame) {
  if (finished_) return;
  latest_ = frame;
  if (!input_.paused()) frame_ = frame;
}

void ScriptedPlatform::set_title(const std::string& title) {
  if (!finished_) title_ = title;
}

void ScriptedPlatform::beep() {
  if (!finished_) ++beeps_;
}

// Only the first queued answer is looked at, and it is consumed even when it does not fit. A
// yes/no box with OK queued drops the OK, records the box as pending, ends the run and returns
// unwind_with.
BoxButton ScriptedPlatform::box(const std::string& title, const std::string& text, bool yes_no,
                                BoxButton unwind_with) {
  if (finished_) return unwind_with;
  BoxRecord record{title, text, std::nullopt};
  for (auto it = script_.begin(); it != script_.end(); ++it) {
    if (it->kind != ScriptEvent::Kind::kAnswer) continue;
    const bool offered = yes_no ? it->answer != BoxButton::kOk : it->answer == BoxButton::kOk;
    if (offered) record.answer = it->answer;
    script_.erase(it);
    break;
  }
  // Pushed even while pending, so format_state prints "pending" for it.
  boxes_.push_back(record);
  if (!record.answer) {
    finish();
    return unwind_with;
  }
  return *record.answer;
}

BoxButton ScriptedPlatform::show_error_box(const std::string& title, const std::string& text) {
  return box(title, text, true, BoxButton::kNo);
}

BoxButton ScriptedPlatform::show_out_of_memory_box(const std::string& title,
                                                   const std::string& text) {
  return box(title, text, false, BoxButton::kOk);
}

void ScriptedPlatform::end_process(int exit_code) {
  // The first end wins, and unlike finish it sends no stop request.
  if (finished_) return;
  exit_code_ = exit_code;
  settle();
}

void* ScriptedPlatform::allocate(std::size_t bytes) noexcept {
  if (fail_allocations_) return nullptr;
  return Platform::allocate(bytes);
}

}  // namespace zrvk
