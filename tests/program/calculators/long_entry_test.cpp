// An entry longer than the 22 columns after its prompt continues on the next row, and every
// later line of the dialogue lands one row lower. What a calculator places on a given row
// (its notes, the closing line) stays there.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "program/calculators/calculator_entries.hpp"
#include "program/calculators/comparison_test_support.hpp"

namespace zrvk {
namespace {

namespace comparison = testing::comparison;

// A row of the final screen and its text in code page 437 (trailing blanks may be left out).
struct Row {
  int row;
  std::string text;
};

struct LongEntryCase {
  int calculator;  // the menu choice
  std::string title;
  ScreenKind screen;
  std::string first_value;          // typed as these digits, twenty zeros and "e-20"
  std::vector<std::string> others;  // the entries after the first, as typed
  int entry_row;                    // the first prompt's row on the final screen
  std::string first_prompt;
  std::vector<Row> rows;  // further rows of the final screen
};

TEST(Calculators, LongEntryMovesTheLaterLinesDown) {
  const std::string closing = testing::kClosingLine;
  const std::string cascade_note =
      "     Note - the input of the lossless equivalent antenna is the reference";
  const std::string directivity(comparison::kDirectivity);
  const std::string external(comparison::kExternal);
  const LongEntryCase cases[] = {
      {1,
       "Effective Noise Temperature Calculator, v. 1.1",
       ScreenKind::kText80x25,
       "100",
       {"20", "1", "20", "2", "3"},
       5,
       testing::kCascadePrompts[0],
       {{7, testing::kCascadePrompts[1] + "20"},
        {13, "  Calculation result:"},
        {14, "  The overall effective noise temperature is        967.64587 K"},
        {18, cascade_note},
        {25, closing}}},
      {2,
       "M (G/T) Calculator, v. 1.1",
       ScreenKind::kText80x25,
       "35",
       {"50", "20", "0.5", "20", "1", "1"},
       5,
       directivity,
       {{7, testing::kCascadePrompts[0] + "50"},
        {14, "  Calculation resu1t:"},
        {15, "  Figure of Merit M (G/T) is   10.57519 dB(K^-1)"},
        {19, cascade_note},
        {25, closing}}},
      // The difference line's break on row 29 scrolls once more, so the first row of the
      // final screen is "User input for linear system A:".
      {3,
       "M (G/T) Comparison Calculator, v. 1.1",
       ScreenKind::kGraphics640x480,
       "40",
       {"50", "16.85", "0", "16.85", "0", "1", "35", "20", "16.85", "0", "16.85", "0", "0.5"},
       2,
       directivity,
       {{1, std::string(comparison::kInputA)},
        {4, external + "50"},
        {12, comparison::result_a("   19.02783")},
        {24, comparison::result_b("   17.56605")},
        {26, comparison::difference("   1.46178")},
        {28, std::string(comparison::kFeature)},
        {29, ""},
        {30, closing}}},
      // The notes keep their rows, so the difference line now stands right above them.
      {4,
       "M (G/T) Comparison Calculator 2, v 1.1",
       ScreenKind::kGraphics640x480,
       "30",
       {"50", "0.5", "1", "2", "35", "35", "0.2", "0.5", "0.8"},
       4,
       directivity,
       {{6, external + "50"},
        {12, comparison::result_a("    3.88033")},
        {22, comparison::result_b("   13.10690")},
        {24, comparison::difference("   9.22656")},
        {25, std::string(comparison::kNoteAntennaAndLine)},
        {26, std::string(comparison::kNoteReference)},
        {27, std::string(comparison::kFeature)},
        {30, closing}}},
  };
  for (const LongEntryCase& c : cases) {
    SCOPED_TRACE(::testing::Message() << "calculator " << c.calculator);
    const std::string entry = c.first_value + std::string(20, '0') + "e-20";
    std::vector<std::string> entries = {entry};
    entries.insert(entries.end(), c.others.begin(), c.others.end());
    const testing::Dialogue dialogue =
        testing::run_dialogue(testing::entries_script(c.calculator, entries));
    EXPECT_EQ(dialogue.text(c.entry_row), testing::shown(c.first_prompt + entry.substr(0, 22)));
    EXPECT_EQ(dialogue.text(c.entry_row + 1), testing::shown(entry.substr(22)));
    for (const Row& row : c.rows) {
      EXPECT_EQ(dialogue.text(row.row), testing::shown(row.text)) << "row " << row.row;
    }
    EXPECT_EQ(dialogue.frame().screen, c.screen);
    EXPECT_EQ(dialogue.platform->title(), c.title);
    EXPECT_TRUE(dialogue.platform->boxes().empty());
  }
}

}  // namespace
}  // namespace zrvk
