/*
 * Parses a replay script, runs the main routine on a scripted platform fed with its events, and
 * reads 1-based rows of the final frame's page.
 */
#include "support/dialogue.hpp"

#include <gtest/gtest.h>

#include "platform/scripted/replay.hpp"
#include "program/main_routine.hpp"
#include "screen/picture.hpp"

namespace zrvk::testing {

std::string Dialogue::text(int row) const {
  // Rows count from 1, so row 0 or a row past the page makes at() throw std::out_of_range.
  return text_rows(frame().page).at(static_cast<std::size_t>(row - 1));
}

std::string Dialogue::fg(int row) const {
  return foreground_rows(frame().page).at(static_cast<std::size_t>(row - 1));
}

std::string Dialogue::bg(int row) const {
  return background_rows(frame().page).at(static_cast<std::size_t>(row - 1));
}

std::string Dialogue::line(int row) const {
  std::string row_text = text(row);
  // On an all-blank row find_last_not_of gives npos, which wraps to 0 after adding one, so the
  // whole row is erased.
  row_text.erase(row_text.find_last_not_of(' ') + 1);
  return row_text;
}

std::string Dialogue::state() const {
  return format_state(*platform);
}

Dialogue run_dialogue(std::string_view script) {
  ScriptError error;
  std::optional<std::vector<ScriptEvent>> events = parse_script(script, &error);
  // A failed parse still runs the program, with no events.
  EXPECT_TRUE(events.has_value()) << "script line " << error.line << ": " << error.message;
  Dialogue dialogue{
      std::make_unique<ScriptedPlatform>(events.value_or(std::vector<ScriptEvent>{}))};
  dialogue.platform->run(run_main_routine);
  return dialogue;
}

std::string padded(std::string_view text) {
  std::string row(text);
  // Rows of 80 or more characters are returned unchanged.
  if (row.size() < 80) row.append(80 - row.size(), ' ');
  return row;
}

}  // namespace zrvk::testing
