#pragma once
// The replay scripts and the restart picture of the calculators that ask one input per row.
#include <string>
#include <vector>

#include "program/calculators/calculator_test_support.hpp"

namespace zrvk::testing {

inline const std::string kClosingLine = "  Press any key to return back to menu";

// The prompts of the six inputs of the noise-temperature cascade, in code page 437.
inline const std::vector<std::string> kCascadePrompts = {
    "  Effective antenna temperature due to external noise, K  ",
    "                          Actual antenna temperature, \xF8"
    "C  ",
    "                          Antenna dissipative losses, dB  ",
    "                Transmission line actual temperature, \xF8"
    "C  ",
    "                              Transmission line loss, dB  ",
    "                               Receiver noise figure, dB  ",
};

// One entry of a dialogue: which input, and what is typed there.
struct Entry {
  std::size_t index;
  std::string value;
};

// The entries with one of them replaced.
inline std::vector<std::string> replaced(std::vector<std::string> entries, const Entry& entry) {
  entries.at(entry.index) = entry.value;
  return entries;
}

// The entries before the given one, then its value: a dialogue that ends on that input.
inline std::vector<std::string> up_to(const std::vector<std::string>& entries, const Entry& entry) {
  std::vector<std::string> typed(entries.begin(),
                                 entries.begin() + static_cast<std::ptrdiff_t>(entry.index));
  typed.push_back(entry.value);
  return typed;
}

// Picks the menu option, then types each entry and Enter (Enter alone for an empty one).
inline std::string entries_script(int option, const std::vector<std::string>& entries) {
  std::string script = enter_all({std::to_string(option)});
  for (const std::string& entry : entries) script += enter_all({entry});
  return script;
}

// After a rejected value: a cleared screen with the heading on row 3, the user-input line
// on row 5 and the first prompt on row 6, waiting for its entry in column 59.
inline void expect_waiting_at_first_prompt(const Dialogue& dialogue, const std::string& title,
                                           const std::string& heading,
                                           const std::string& user_input,
                                           const std::string& first_prompt) {
  expect_screen(dialogue, {{}, {}, {heading, 2}, {}, {user_input}, {first_prompt}});
  EXPECT_TRUE(dialogue.frame().cursor_visible);
  EXPECT_EQ(dialogue.frame().cursor_row, 6);
  EXPECT_EQ(dialogue.frame().cursor_column, 59);
  EXPECT_EQ(dialogue.platform->title(), title);
  EXPECT_TRUE(dialogue.platform->boxes().empty());
}

}  // namespace zrvk::testing
