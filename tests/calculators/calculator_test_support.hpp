#pragma once
// Whole-screen expectations for the calculators' dialogue tests.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "screen/picture.hpp"
#include "support/dialogue.hpp"

namespace zrvk::testing {

// One row of an expected screen: its text in code page 437 bytes, the foreground of the
// cells that the text covers and the foreground of the rest of the row; background 0.
struct ExpectedRow {
  std::string text;
  char text_fg = 'f';
  char rest_fg = 'f';
};

// The replay script that picks the menu option and types each entry followed by Enter.
inline std::string entries_script(int option, const std::vector<std::string>& entries) {
  std::string script = "enter " + std::to_string(option) + "\n";
  for (const std::string& entry : entries)
    script += entry.empty() ? "enter\n" : "enter " + entry + "\n";
  return script;
}

inline void expect_screen(const Dialogue& dialogue, const std::vector<ExpectedRow>& rows) {
  ASSERT_EQ(rows.size(), static_cast<std::size_t>(dialogue.frame().page.rows()));
  for (std::size_t index = 0; index < rows.size(); ++index) {
    const int row = static_cast<int>(index) + 1;
    const ExpectedRow& expected = rows[index];
    std::string fg(expected.text.size(), expected.text_fg);
    fg.resize(80, expected.rest_fg);
    EXPECT_EQ(dialogue.text(row), cp437_to_utf8(padded(expected.text))) << "row " << row;
    EXPECT_EQ(dialogue.fg(row), fg) << "row " << row;
    EXPECT_EQ(dialogue.bg(row), std::string(80, '0')) << "row " << row;
  }
}

}  // namespace zrvk::testing
