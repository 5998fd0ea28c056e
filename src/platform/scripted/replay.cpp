/*
 * Turns a key script into the final state of a run, as text. parse_script reads the script line by
 * line into ScriptEvents and stops at the first bad line. replay hands those events to a
 * ScriptedPlatform, runs the main routine on it and passes the platform to format_state.
 * format_state writes the title, screen size, cursor, exit code and boxes, then the text rows and
 * the two colour grids.
 */
#include "platform/scripted/replay.hpp"

#include "screen/picture.hpp"

namespace zrvk {

namespace {
// Only the end is trimmed, so "Up \t\r" becomes "Up", while leading blanks stay and make a name
// unknown.
std::string_view trim_end(std::string_view line) {
  while (!line.empty() && (line.back() == '\r' || line.back() == ' ' || line.back() == '\t')) {
    line.remove_suffix(1);
  }
  return line;
}

// Returns the same words that an answer line accepts, so a box's answer prints as a script would
// give it.
const char* button_name(BoxButton button) {
  switch (button) {
    case BoxButton::kYes:
      return "Yes";
    case BoxButton::kNo:
      return "No";
    case BoxButton::kOk:
      return "OK";
  }
  return "?";
}
}  // namespace

// line_number is shared with fail by reference, so an error names the line being parsed, counted
// from 1. On the first error, the events gathered so far are dropped.
std::optional<std::vector<ScriptEvent>> parse_script(std::string_view script, ScriptError* error) {
  std::vector<ScriptEvent> events;
  int line_number = 0;
  auto fail = [&](std::string message) -> std::optional<std::vector<ScriptEvent>> {
    if (error) *error = ScriptError{line_number, std::move(message)};
    return std::nullopt;
  };
  while (!script.empty()) {
    ++line_number;
    const std::size_t end = script.find('\n');
    std::string_view line = script.substr(0, end);
    // A last line without '\n' has end equal to npos, so the rest of the script is taken and the
    // loop ends. A final '\n' empties the script and adds no blank line.
    script.remove_prefix(end == std::string_view::npos ? script.size() : end + 1);
    // TEXT is everything after the first blank, so only a carriage return is trimmed.
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    // A '#' counts only in the first column: " # note" splits at its leading blank into an empty
    // command and fails as unknown.
    if (trim_end(line).empty() || line.front() == '#') continue;
    const std::size_t blank = line.find(' ');
    const std::string_view command = line.substr(0, blank);
    const std::string_view text =
        blank == std::string_view::npos ? std::string_view{} : line.substr(blank + 1);
    // "type ab " gives three character events, the trailing blank included; "enter" alone gives
    // just Enter.
    if (command == "type" || command == "enter") {
      for (const char byte : text) {
        events.push_back(ScriptEvent::character(static_cast<std::uint8_t>(byte)));
      }
      if (command == "enter")
        events.push_back(ScriptEvent::named(translate_key(Key::kEnter, 0, {})));
    } else if (command == "key") {
      const std::optional<KeyAction> action = key_action_for_name(trim_end(text));
      if (!action) return fail("unknown key name: " + std::string(text));
      events.push_back(ScriptEvent::named(*action));
    } else if (command == "burst") {
      events.push_back(ScriptEvent::burst_of(text));
    } else if (command == "answer") {
      const std::string_view button = trim_end(text);
      if (button == "Yes") {
        events.push_back(ScriptEvent::answer_with(BoxButton::kYes));
      } else if (button == "No") {
        events.push_back(ScriptEvent::answer_with(BoxButton::kNo));
      } else if (button == "OK") {
        events.push_back(ScriptEvent::answer_with(BoxButton::kOk));
      } else {
        return fail("unknown answer: " + std::string(text));
      }
    } else if (trim_end(command) == "close") {
      events.push_back(ScriptEvent::close());
    } else {
      return fail("unknown command: " + std::string(command));
    }
  }
  return events;
}

// Each box becomes one line with its text split at '\n': title T with text "a\nb", answered Yes,
// gives "box: T | a | b -> Yes".
std::string format_state(const ScriptedPlatform& platform) {
  const Frame& frame = platform.frame();
  std::string out;
  out += "title: " + cp437_to_utf8(platform.title()) + "\n";
  out += "screen: 80x" + std::to_string(frame.page.rows()) + "\n";
  out += "cursor: " + std::to_string(frame.cursor_row) + "," + std::to_string(frame.cursor_column) +
         "\n";
  out += "exit: " + (platform.exit_code() ? std::to_string(*platform.exit_code()) : "-") + "\n";
  for (const BoxRecord& box : platform.boxes()) {
    out += "box: " + cp437_to_utf8(box.title);
    std::string_view text = box.text;
    while (true) {
      const std::size_t end = text.find('\n');
      out += " | " + cp437_to_utf8(text.substr(0, end));
      if (end == std::string_view::npos) break;
      text.remove_prefix(end + 1);
    }
    out += " -> ";
    out += box.answer ? button_name(*box.answer) : "pending";
    out += "\n";
  }
  for (const std::string& row : text_rows(frame.page)) out += "|" + row + "|\n";
  out += "fg:\n";
  for (const std::string& row : foreground_rows(frame.page)) out += row + "\n";
  out += "bg:\n";
  for (const std::string& row : background_rows(frame.page)) out += row + "\n";
  return out;
}

std::string replay(std::string_view script, MainRoutine main_routine) {
  ScriptError error;
  std::optional<std::vector<ScriptEvent>> events = parse_script(script, &error);
  if (!events) return "error: line " + std::to_string(error.line) + ": " + error.message + "\n";
  ScriptedPlatform platform(std::move(*events));
  platform.run(main_routine);
  return format_state(platform);
}

}  // namespace zrvk
