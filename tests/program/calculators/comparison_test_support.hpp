#pragma once
// The dialogue tests of the two comparison calculators (3 and 4): the texts of their
// screens (code page 437: "\xF8" is the degree sign), where they stand, and the menu they
// return to.
#include <gtest/gtest.h>

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "program/calculators/calculator_test_support.hpp"
#include "support/dialogue.hpp"

namespace zrvk::testing::comparison {

inline constexpr std::string_view kHeading =
    "    Figure of Merit M (G/T) Calculator for a linear system";
inline constexpr std::string_view kInputA =
    "                           User input for linear system A:";
inline constexpr std::string_view kInputB =
    "                           User input for linear system B:";
inline constexpr std::string_view kDirectivity =
    "                                 Antenna directivity, dB  ";
inline constexpr std::string_view kExternal =
    "  Effective antenna temperature due to external noise, K  ";
inline constexpr std::string_view kAntennaC =
    "                          Actual antenna temperature, \xF8"
    "C  ";
inline constexpr std::string_view kAntennaLoss =
    "                          Antenna dissipative losses, dB  ";
inline constexpr std::string_view kLineC =
    "                Transmission line actual temperature, \xF8"
    "C  ";
inline constexpr std::string_view kLineLoss =
    "                              Transmission line loss, dB  ";
inline constexpr std::string_view kNoiseFigure =
    "                               Receiver noise figure, dB  ";
inline constexpr std::string_view kResultA = "  Calculation resu1t for linear system A:";
inline constexpr std::string_view kResultB = "  Calculation result for linear system B:";
inline constexpr std::string_view kFeature =
    "  Feature - the signal to noise ratio SNR (S/N) is proportional to M (G/T).";
inline constexpr std::string_view kClosingLine = "  Press any key to return back to menu";
// Calculator 4's notes.
inline constexpr std::string_view kNoteAntennaAndLine =
    "     Note - the actual temperature of the antenna and transmission line";
inline constexpr std::string_view kNoteReference =
    "            taken as 290 K (16.85 \xF8"
    "C)";
inline constexpr std::string_view kMenuTitle = "Zorvak ZRVK, v. 1.1";

// The result lines of system A (two trailing blanks), of system B (one) and of the
// difference, for a field text such as "   19.02783".
inline std::string result_a(std::string_view field) {
  return "  Figure of Merit M (G/T) is " + std::string(field) + " dB(K^-1)  ";
}
inline std::string result_b(std::string_view field) {
  return "  Figure of Merit M (G/T) is " + std::string(field) + " dB(K^-1) ";
}
inline std::string difference(std::string_view field) {
  return "  M (G/T) difference is " + std::string(field) + " dB  ";
}

// A prompt with the entry typed after it.
inline std::string entered(std::string_view prompt, std::string_view entry) {
  return std::string(prompt) + std::string(entry);
}

// One comparison calculator as its dialogue tests drive it.
struct Comparison {
  int option;                                 // the menu choice
  std::string_view title;                     // the window title
  std::span<const std::string_view> prompts;  // one system's prompts, in order
  std::span<const std::string_view> valid_a;  // accepted entries of system A
  std::span<const std::string_view> valid_b;  // and of system B
  int first_prompt_row;                       // system A's first prompt, while typing

  int inputs() const { return static_cast<int>(prompts.size()); }
  // The row of an input's prompt while the dialogue is typed.
  int prompt_row(char system, std::size_t input) const {
    return first_prompt_row + static_cast<int>(input) + (system == 'B' ? inputs() + 5 : 0);
  }
  // The rows of the results on the final screen, where the closing and feature lines
  // have scrolled everything up by two rows.
  int final_result_a_row() const { return first_prompt_row + inputs(); }
  int final_result_b_row() const { return first_prompt_row + 2 * inputs() + 5; }
  int final_difference_row() const { return first_prompt_row + 2 * inputs() + 7; }

  // The menu choice and the entries of both systems.
  std::string script(std::span<const std::string_view> a,
                     std::span<const std::string_view> b) const {
    return "enter " + std::to_string(option) + "\n" + enter_first(a, a.size()) +
           enter_first(b, b.size());
  }
  // The menu choice and the valid entries that come before an input.
  std::string script_before(char system, std::size_t input) const {
    return "enter " + std::to_string(option) + "\n" +
           (system == 'B' ? enter_first(valid_a, valid_a.size()) + enter_first(valid_b, input)
                          : enter_first(valid_a, input));
  }
};

// What the screen shows when the dialogue starts, and again after every restart: the
// heading two rows above "User input for linear system A:", and the first prompt.
inline void expect_start_of_system_a(const Dialogue& dialogue, const Comparison& calculator) {
  std::vector<ExpectedRow> rows(static_cast<std::size_t>(calculator.first_prompt_row - 4));
  rows.insert(
      rows.end(),
      {{std::string(kHeading), 2}, {""}, {std::string(kInputA)}, {std::string(kDirectivity)}});
  expect_screen(dialogue, rows);
  EXPECT_TRUE(dialogue.frame().cursor_visible);
  EXPECT_EQ(dialogue.frame().cursor_row, calculator.first_prompt_row);
  EXPECT_EQ(dialogue.frame().cursor_column, 59);
  EXPECT_EQ(dialogue.platform->title(), calculator.title);
  EXPECT_EQ(dialogue.frame().screen, ScreenKind::kGraphics640x480);
  EXPECT_TRUE(dialogue.platform->boxes().empty());
}

// The final screen, while the key wait runs: all 30 rows of the 640 by 480 screen as the
// user sees them, the calculator's title, no error box, the program still running.
inline void expect_final_screen(const Dialogue& dialogue, const Comparison& calculator,
                                const std::vector<ExpectedRow>& rows) {
  ASSERT_EQ(rows.size(), 30u);
  EXPECT_EQ(dialogue.frame().screen, ScreenKind::kGraphics640x480);
  ASSERT_EQ(dialogue.frame().page.rows(), 30);
  expect_screen(dialogue, rows);
  EXPECT_EQ(dialogue.platform->title(), calculator.title);
  EXPECT_TRUE(dialogue.platform->boxes().empty());
  EXPECT_FALSE(dialogue.platform->exit_code().has_value());
}

// The three result lines of the final screen, for field texts such as "   19.02783".
inline void expect_results(const Dialogue& dialogue, const Comparison& calculator,
                           std::string_view field_a, std::string_view field_b,
                           std::string_view field_difference) {
  EXPECT_EQ(dialogue.text(calculator.final_result_a_row()), shown(result_a(field_a)));
  EXPECT_EQ(dialogue.text(calculator.final_result_b_row()), shown(result_b(field_b)));
  EXPECT_EQ(dialogue.text(calculator.final_difference_row()), shown(difference(field_difference)));
  EXPECT_EQ(dialogue.text(30), shown(kClosingLine));
  EXPECT_EQ(dialogue.platform->title(), calculator.title);
  EXPECT_EQ(dialogue.frame().screen, ScreenKind::kGraphics640x480);
  EXPECT_TRUE(dialogue.platform->boxes().empty());
}

// One entry typed after the valid entries before it: accepted, the dialogue goes on past
// it; rejected, it starts again at system A's first prompt, silently, also from system B.
struct RangeCase {
  char system;        // 'A' or 'B'
  std::size_t input;  // index into the prompts
  std::string_view entry;
  bool accepted;
};

inline void expect_range_case(const Comparison& calculator, const RangeCase& c) {
  SCOPED_TRACE(::testing::Message() << "system " << c.system << ", input " << c.input + 1
                                    << ", entry \"" << c.entry << "\"");
  const Dialogue dialogue =
      run_dialogue(calculator.script_before(c.system, c.input) + enter_all({c.entry}));
  if (!c.accepted) {
    expect_start_of_system_a(dialogue, calculator);
    return;
  }
  // The last entry of system B completes the screen, which scrolls up by two rows.
  const bool last = c.system == 'B' && static_cast<int>(c.input) == calculator.inputs() - 1;
  const int row = calculator.prompt_row(c.system, c.input) - (last ? 2 : 0);
  EXPECT_EQ(dialogue.text(row), shown(entered(calculator.prompts[c.input], c.entry)));
  EXPECT_GT(dialogue.frame().cursor_row, row);
  EXPECT_EQ(dialogue.platform->title(), calculator.title);
  EXPECT_TRUE(dialogue.platform->boxes().empty());
}

// After a key the menu is drawn again on the 80 by 25 text screen (640 by 400 pixels),
// cleared.
inline void expect_menu_on_text_screen(const Dialogue& dialogue) {
  EXPECT_EQ(dialogue.frame().screen, ScreenKind::kText80x25);
  EXPECT_EQ(dialogue.frame().page.rows(), 25);
  EXPECT_EQ(pixel_height_of(dialogue.frame().screen), 400);
  EXPECT_EQ(dialogue.platform->title(), kMenuTitle);
  EXPECT_EQ(dialogue.line(7), std::string(33, ' ') + "Zorvak ZRVK");
  EXPECT_EQ(dialogue.line(16), std::string(26, ' ') + "Select menu option (1-7):");
  for (int row : {1, 6, 17, 25}) EXPECT_EQ(dialogue.line(row), "") << "row " << row;
}

}  // namespace zrvk::testing::comparison
