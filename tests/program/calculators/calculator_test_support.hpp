#pragma once
// Helpers for the calculators' dialogue tests: typing a list of entries, and comparing a
// whole screen, text and colours, with an expected picture.
#include <gtest/gtest.h>

#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "screen/picture.hpp"
#include "support/dialogue.hpp"

namespace zrvk::testing {

// One replay line per entry; an empty entry is Enter alone.
inline std::string enter_all(std::initializer_list<std::string_view> entries) {
  std::string script;
  for (std::string_view entry : entries) {
    script += entry.empty() ? std::string("enter\n") : "enter " + std::string(entry) + "\n";
  }
  return script;
}

// A row of code page 437 text as Dialogue::text shows it: 80 glyphs in UTF-8.
inline std::string shown(std::string_view cp437_text) {
  return cp437_to_utf8(padded(cp437_text));
}

// The first `count` entries of a list, one replay line each.
inline std::string enter_first(std::span<const std::string_view> entries, std::size_t count) {
  std::string script;
  for (std::size_t i = 0; i < count && i < entries.size(); ++i) script += enter_all({entries[i]});
  return script;
}

// One row of an expected screen: code page 437 text in one foreground colour on black.
struct ExpectedRow {
  std::string text;
  int colour = 15;
};

// What a row shows of its foreground: the colour (0-f) of each cell with a visible glyph;
// a blank cell shows only its background and reads as a blank.
inline std::string shown_foreground(const Page& page, int row) {
  std::string shown;
  for (int column = 1; column <= page.columns(); ++column) {
    const Cell& cell = page.at(row, column);
    shown += cell.character == ' ' ? ' ' : "0123456789abcdef"[cell.foreground & 15];
  }
  return shown;
}
inline std::string shown_foreground(const ExpectedRow& row) {
  std::string shown;
  for (char byte : row.text) shown += byte == ' ' ? ' ' : "0123456789abcdef"[row.colour & 15];
  return padded(shown);
}

// Every row of the screen against the expected rows; rows past the list are blank.
inline void expect_screen(const Dialogue& dialogue, const std::vector<ExpectedRow>& rows) {
  const Page& page = dialogue.frame().page;
  ASSERT_LE(rows.size(), static_cast<std::size_t>(page.rows()));
  for (int row = 1; row <= page.rows(); ++row) {
    const std::size_t index = static_cast<std::size_t>(row - 1);
    const ExpectedRow want = index < rows.size() ? rows[index] : ExpectedRow{};
    EXPECT_EQ(dialogue.text(row), shown(want.text)) << "row " << row;
    EXPECT_EQ(shown_foreground(page, row), shown_foreground(want)) << "row " << row;
    EXPECT_EQ(dialogue.bg(row), std::string(80, '0')) << "row " << row;
  }
}

}  // namespace zrvk::testing
