#include "program/main_routine.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/scripted/scripted_platform.hpp"
#include "program/program.hpp"
#include "screen/picture.hpp"
#include "support/dialogue.hpp"

namespace zrvk {
namespace {

using testing::Dialogue;
using testing::padded;
using testing::run_dialogue;

constexpr const char* kMenuTitle = "Zorvak ZRVK, v. 1.1";
const std::vector<std::string> kOptions = {
    " 1. Effective Noise Temperature    ", " 2. Figure of Merit M (G/T)        ",
    " 3. M (G/T) Comparison             ", " 4. M (G/T) Comparison 2           ",
    " 5. M (G/T) Evalution              ", " 6. About ZRVK                     ",
    " 7. Exit                           ",
};
constexpr const char* kPrompt = "Select menu option (1-7):";
constexpr const char* kClosingLine = "  Press any key to return back to menu";

// An 80-column row of `base` with `count` cells from `column` (from 1) set to `mark`.
std::string row_of(char base, int column = 1, int count = 0, char mark = ' ') {
  std::string row(80, base);
  for (int i = 0; i < count; ++i) row[static_cast<std::size_t>(column - 1 + i)] = mark;
  return row;
}

std::string text_at(int column, const std::string& text) {
  return padded(std::string(static_cast<std::size_t>(column - 1), ' ') + text);
}

struct Picture {
  std::vector<std::string> text, fg, bg;
};

// The menu waiting for its choice, with `typed` echoed after the prompt. The blank cells
// keep the foreground of the screen's last clearing: grey when the menu is drawn first,
// bright white when it is drawn again after its own colours were set.
Picture menu_picture(char blank_fg, const std::string& typed = "") {
  Picture p;
  for (int row = 1; row <= 25; ++row) {
    p.text.push_back(padded(""));
    p.fg.push_back(row_of(blank_fg));
    p.bg.push_back(row_of('0'));
  }
  p.text[6] = text_at(34, "Zorvak ZRVK");
  p.fg[6] = row_of(blank_fg, 34, 11, 'f');
  for (int k = 0; k < 7; ++k) {
    const auto row = static_cast<std::size_t>(8 + k);
    p.text[row] = text_at(22, kOptions[static_cast<std::size_t>(k)]);
    p.fg[row] = row_of(blank_fg, 22, 35, 'f');
    p.bg[row] = row_of('0', 22, 35, '1');  // blue only under the option's own characters
  }
  const std::string prompt_line = std::string(kPrompt) + typed;
  p.text[15] = text_at(27, prompt_line);
  p.fg[15] = row_of(blank_fg, 27, static_cast<int>(prompt_line.size()), 'f');
  return p;
}

void expect_picture(const Dialogue& d, const Picture& expected) {
  ASSERT_EQ(d.frame().page.rows(), static_cast<int>(expected.text.size()));
  for (int row = 1; row <= d.frame().page.rows(); ++row) {
    const auto i = static_cast<std::size_t>(row - 1);
    EXPECT_EQ(d.text(row), expected.text[i]) << "text of row " << row;
    EXPECT_EQ(d.fg(row), expected.fg[i]) << "foreground of row " << row;
    EXPECT_EQ(d.bg(row), expected.bg[i]) << "background of row " << row;
  }
}

void expect_cursor(const Dialogue& d, int row, int column) {
  EXPECT_EQ(d.frame().cursor_row, row);
  EXPECT_EQ(d.frame().cursor_column, column);
}

// --- CALC, on a program of its own ---

TEST(Calc, CentresByRoundingHalvesToEven) {
  struct Case {
    std::size_t length;
    std::int16_t row;
    int expected_column;
  };
  const Case cases[] = {
      {11, 7, 34},   // 34.5 -> 34
      {35, 9, 22},   // 22.5 -> 22
      {25, 12, 28},  // 27.5 -> 28
      {0, 3, 40},    // the empty text: only the line break
      {78, 5, 1},    // the widest text that still fits
      {25, 0, 27},   // row 0: tab to the column rounded down
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("length " + std::to_string(c.length) + " row " + std::to_string(c.row));
    ScriptedPlatform platform;
    ProgramVariables variables;
    Program program(platform, variables);
    const std::string text(c.length, 'x');
    CALC(program, text, c.row);
    const int printed_row = c.row == 0 ? 1 : c.row;
    const Page& page = program.console.frame().page;
    for (int column = 1; column <= 80; ++column) {
      const bool inside =
          column >= c.expected_column && column < c.expected_column + static_cast<int>(c.length);
      EXPECT_EQ(page.at(printed_row, column).character, inside ? 'x' : ' ') << "column " << column;
    }
    EXPECT_EQ(program.console.row(), printed_row + 1);  // the line break after the text
    EXPECT_EQ(program.console.column(), 1);
    EXPECT_TRUE(platform.boxes().empty());
  }
}

TEST(Calc, TooLongTextReportsCalcsOwnLineAndPrintsFromTheOldCursor) {
  struct Case {
    std::size_t length;
    int old_row, old_column;
    int printed_row, printed_column;
  };
  const Case cases[] = {
      {79, 5, 1, 5, 1},  // centring column 0
      {80, 5, 1, 5, 1},  // centring column 0
      {81, 5, 1, 5, 1},  // a negative centring column
      {79, 5, 3, 6, 1},  // does not fit after column 3: the next row first
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("length " + std::to_string(c.length) + " from column " +
                 std::to_string(c.old_column));
    ScriptedPlatform platform;
    platform.answer(BoxButton::kYes);
    ProgramVariables variables;
    Program program(platform, variables);
    program.console.place_cursor(c.old_row, c.old_column);
    const std::string text(c.length, 'x');
    CALC(program, text, 9);
    ASSERT_EQ(platform.boxes().size(), 1u);
    EXPECT_EQ(platform.boxes()[0].text, "Line: " + std::to_string(kCalcLinePlaced) +
                                            " (in main module)\nIllegal function call\nContinue?");
    const Page& page = program.console.frame().page;
    EXPECT_EQ(page.at(c.printed_row, c.printed_column).character, 'x');
    EXPECT_EQ(page.at(9, 2).character, ' ');  // nothing at the requested row
  }
}

// --- the menu ---

TEST(Menu, FirstPicture) {
  const Dialogue d = run_dialogue("");
  EXPECT_EQ(d.platform->title(), kMenuTitle);
  EXPECT_EQ(d.frame().screen, ScreenKind::kText80x25);
  expect_picture(d, menu_picture('7'));
  expect_cursor(d, 16, 52);  // the echo starts right after the prompt
  EXPECT_TRUE(d.frame().cursor_visible);
  EXPECT_EQ(d.platform->exit_code(), std::nullopt);
  EXPECT_TRUE(d.platform->boxes().empty());
}

TEST(Menu, TypedChoiceIsEchoedAfterThePrompt) {
  const Dialogue d = run_dialogue("type 12");
  expect_picture(d, menu_picture('7', "12"));
  expect_cursor(d, 16, 54);
}

TEST(Menu, AnyValueThatIsNoOptionDrawsTheMenuAgain) {
  for (const char* entry : {"0", "8", "1.5", "-1", ""}) {
    SCOPED_TRACE(std::string("entry '") + entry + "'");
    const Dialogue d = run_dialogue(std::string("enter ") + entry + "\n");
    // Drawn again: the typed text is gone, and the clearing used the menu's own white.
    expect_picture(d, menu_picture('f'));
    expect_cursor(d, 16, 52);
    EXPECT_EQ(d.platform->exit_code(), std::nullopt);
    EXPECT_TRUE(d.platform->boxes().empty());
  }
}

TEST(Menu, ExitEndsAtOnceWithCodeZero) {
  // 7.0000001 is 7 in single precision.
  for (const char* entry : {"7", "7.0", "7.0000001"}) {
    SCOPED_TRACE(entry);
    const Dialogue d = run_dialogue(std::string("enter ") + entry + "\nenter 6\n");
    EXPECT_EQ(d.platform->exit_code(), 0);
    EXPECT_EQ(d.platform->title(), kMenuTitle);
    // Nothing is drawn after the choice: the menu stays as typed, and no key after it
    // was taken.
    expect_picture(d, menu_picture('7', entry));
    expect_cursor(d, 17, 1);
    EXPECT_FALSE(d.platform->script_used_up());
  }
}

TEST(Menu, ChoiceIsComparedInSinglePrecision) {
  // 2.0000001 is 2 in single precision (not in double): it enters calculator 2.
  const Dialogue exact = run_dialogue("enter 2\n");
  const Dialogue rounded = run_dialogue("enter 2.0000001\n");
  EXPECT_EQ(rounded.state(), exact.state());
  EXPECT_NE(rounded.line(16), std::string(26, ' ') + kPrompt);
}

TEST(Menu, EveryScreenLooksTheSameWhicheverScreenCameBefore) {
  // Accepted inputs for each choice; every screen ends with the key wait.
  const std::vector<std::string> runs = {
      "enter 1\nenter 20\nenter 20\nenter 1\nenter 20\nenter 1\nenter 1\n",
      "enter 2\nenter 30\nenter 20\nenter 20\nenter 1\nenter 20\nenter 1\nenter 1\n",
      "enter 3\nenter 30\nenter 20\nenter 20\nenter 1\nenter 20\nenter 1\nenter 1\n"
      "enter 35\nenter 2\nenter -20\nenter 0\nenter 500\nenter 30\nenter 50\n",
      "enter 4\nenter 30\nenter 20\nenter 1\nenter 1\nenter 1\n"
      "enter 99\nenter 1000000\nenter 30\nenter 0\nenter 0\n",
      "enter 5\nenter 12\nenter 100\nenter 30\nenter -50\nenter -60\nenter 1\nenter 45\n",
      "enter 6\n",
  };
  for (std::size_t k = 0; k < runs.size(); ++k) {
    const std::string alone = run_dialogue(runs[k]).state();
    ASSERT_NE(alone.find(kClosingLine), std::string::npos) << alone;  // in the key wait
    for (std::size_t before = 0; before < runs.size(); ++before) {
      SCOPED_TRACE("choice " + std::to_string(k + 1) + " after " + std::to_string(before + 1));
      EXPECT_EQ(run_dialogue(runs[before] + "key Esc\n" + runs[k]).state(), alone);
    }
  }
}

// --- the About screen and the key wait ---

Picture about_picture() {
  Picture p;
  for (int row = 1; row <= 25; ++row) {
    p.text.push_back(padded(""));
    p.fg.push_back(row_of('f'));
    p.bg.push_back(row_of('0'));
  }
  p.text[1] = padded(" Version 1.1 - 2025-12-06");
  p.fg[1] = row_of('f', 1, 25, '7');
  p.text[2] = padded(" Author: Ostrand");
  p.fg[2] = row_of('f', 1, 16, '7');
  p.fg[23] = row_of('7');  // blanked by the scroll in the grey of the closing line
  p.text[24] = padded(kClosingLine);
  p.fg[24] = row_of('f', 1, 38, '7');
  return p;
}

TEST(About, FinalPictureWhileTheKeyWaitRuns) {
  const Dialogue d = run_dialogue("enter 6\n");
  expect_picture(d, about_picture());
  expect_cursor(d, 24, 1);
  EXPECT_FALSE(d.frame().cursor_visible);
  EXPECT_EQ(d.platform->title(), kMenuTitle);
  EXPECT_EQ(d.platform->exit_code(), std::nullopt);
}

TEST(About, AnyKeyReturnsToTheMenu) {
  const Dialogue d = run_dialogue("enter 6\nkey F1\n");
  expect_picture(d, menu_picture('f'));
}

TEST(KeyWait, KeyTypedAheadEndsItAndTheNextReachesTheMenuInput) {
  const Dialogue waiting = run_dialogue("enter 6\nburst a7\n");
  expect_picture(waiting, menu_picture('f', "7"));
  const Dialogue ended = run_dialogue("enter 6\nburst a7\nenter\n");
  EXPECT_EQ(ended.platform->exit_code(), 0);
}

TEST(Pause, SwallowsTheKeyThatEndsIt) {
  struct Case {
    const char* name;
    const char* script;
    std::optional<int> expected_exit;
  };
  // Were the key after Pause not swallowed, each script would leave a different choice.
  const Case cases[] = {
      {"in the key wait", "enter 6\nkey Pause\ntype 1\ntype 2\nenter 7\n", 0},
      {"in the menu's input", "key Pause\ntype 5\nenter 7\n", 0},
      {"in the key wait, no further key", "enter 6\nkey Pause\ntype 1\n", std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Dialogue d = run_dialogue(c.script);
    EXPECT_EQ(d.platform->exit_code(), c.expected_exit);
  }
  // Still waiting: the About screen stays until a further key.
  const Dialogue waiting = run_dialogue("enter 6\nkey Pause\ntype 1\n");
  expect_picture(waiting, about_picture());
}

TEST(Stop, ClosingTheWindowEndsWithCodeZero) {
  struct Case {
    const char* name;
    const char* script;
    int expected_row;
    std::string expected_line;
  };
  const std::string menu_row = std::string(26, ' ') + kPrompt;
  const Case cases[] = {
      {"close during the input", "type 12\nclose\ntype 3\n", 16, menu_row + "12"},
      {"Alt+F4 during the input", "type 4\nkey Alt+F4\n", 16, menu_row + "4"},
      {"Ctrl+Break during the input", "key Ctrl+Break\n", 16, menu_row},
      {"close during the key wait", "enter 6\nclose\n", 25, kClosingLine},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Dialogue d = run_dialogue(c.script);
    EXPECT_EQ(d.platform->exit_code(), 0);
    EXPECT_TRUE(d.platform->boxes().empty());
    EXPECT_EQ(d.line(c.expected_row), c.expected_line);
  }
}

}  // namespace
}  // namespace zrvk
