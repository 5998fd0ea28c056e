/*
 * Tests the console that a program draws its text through, checking both the console's own state
 * and the frame last presented to a scripted platform that is never run. Each test builds a Bench
 * (platform, then pending-error record, then console), calls console operations directly, and
 * compares the frame's text, foreground and background rows with pictures. A picture is built from
 * pieces of text placed at 1-based row and column positions. The table-driven tests build a fresh
 * Bench for each case, so no case sees the cursor, colours or pending error left by another.
 */
#include "screen/console.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "platform/scripted/scripted_platform.hpp"
#include "screen/field_format.hpp"
#include "screen/picture.hpp"

namespace zrvk {
namespace {

using Picture = std::vector<std::string>;

struct Piece {
  int row;
  int column;
  std::string text;
};

// A blank picture of `rows` rows with the pieces written into it.
Picture picture(int rows, const std::vector<Piece>& pieces, char fill = ' ') {
  // Rows and columns of a piece are 1-based, hence the minus one. Every row is kColumns wide, so a
  // piece running past the row end lengthens that row and can never match a screen picture.
  Picture result(static_cast<std::size_t>(rows), std::string(kColumns, fill));
  for (const Piece& piece : pieces) {
    result[static_cast<std::size_t>(piece.row - 1)].replace(
        static_cast<std::size_t>(piece.column - 1), piece.text.size(), piece.text);
  }
  return result;
}

// "1234567890123..." : every column of a long text tells where it came from.
std::string digits(int length) {
  std::string text;
  // (k + 1) % 10 makes each character the last digit of its 1-based position, so digits(12) is
  // "123456789012" and a text placed at column 1 shows each cell's own column digit.
  for (int k = 0; k < length; ++k) text += static_cast<char>('0' + (k + 1) % 10);
  return text;
}

// Gives each row its own text; label_rows and the expected pictures share it, so a row that moved
// is recognised by its label.
std::string label(int row) {
  return "row " + std::to_string(row);
}

// A console on a scripted platform that never runs: every operation is called directly.
struct Bench {
  // What the user sees: the frame last presented to the platform.
  Picture screen() const { return text_rows(platform.frame().page); }
  // In these pictures a colour number is one character: 0 to 9 as digits and higher numbers as
  // letters from 'a', so 14 reads 'e' and 30 reads 'u'.
  Picture foregrounds() const { return foreground_rows(platform.frame().page); }
  Picture backgrounds() const { return background_rows(platform.frame().page); }
  // Checks the console's cursor against the platform frame's cursor as well, so a test fails if
  // the two drift apart; the frame has no held flag to compare.
  void expect_cursor(int row, int column, bool held) const {
    EXPECT_EQ(console.row(), row);
    EXPECT_EQ(console.column(), column);
    EXPECT_EQ(console.held(), held);
    EXPECT_EQ(platform.frame().cursor_row, row);
    EXPECT_EQ(platform.frame().cursor_column, column);
  }
  // Each row labelled with its number, so that a scroll shows which row went where.
  void label_rows() {
    // Uses the row count of the current screen, 25 or 30, so it must run after any select_screen,
    // which starts the new screen blank.
    for (int row = 1; row <= rows_of(console.screen()); ++row) {
      console.place_cursor(row, 1);
      // Without a line break each label stays on its own row and the cursor is placed again for
      // the next one, so nothing scrolls.
      console.print_text(label(row), false);
    }
  }

  // Members are built in declaration order: errors reads the platform's input and the console
  // takes both, so reordering these lines would hand them objects not yet built.
  ScriptedPlatform platform;
  RuntimeErrors errors{platform.input()};
  Console console{platform, errors};
};

// Lets TEST_F bodies use the Bench members by name; the table-driven tests build their own Bench
// for each case instead.
class ConsoleTest : public ::testing::Test, public Bench {};

// These are the text screen's defaults, which select_screen also restores: 7 on 0, cursor at 1,1
// and not held, input cursor hidden.
TEST_F(ConsoleTest, StartsBlankGreyOnBlack) {
  EXPECT_EQ(console.screen(), ScreenKind::kText80x25);
  EXPECT_EQ(text_rows(console.frame().page), picture(25, {}));
  EXPECT_EQ(foreground_rows(console.frame().page), picture(25, {}, '7'));
  EXPECT_EQ(background_rows(console.frame().page), picture(25, {}, '0'));
  EXPECT_EQ(console.row(), 1);
  EXPECT_EQ(console.column(), 1);
  EXPECT_FALSE(console.held());
  EXPECT_FALSE(console.frame().cursor_visible);
}

struct Print {
  std::string text;
  bool line_break;
};

// One scenario: the cursor starts on row 1 at `column`, the prints run in order, and the screen
// and final cursor must match expected, row, cursor_column and held.
struct WrapCase {
  const char* name;
  int column;  // where the first text starts, on row 1
  std::vector<Print> prints;
  std::vector<Piece> expected;
  int row, cursor_column;
  bool held;
};

// A text that does not fit in the columns left moves to the next row first, and one longer than a
// row starts on a fresh row and then wraps. A text ending in column 80 without a line break holds
// the cursor there, and the next printed character goes to the next row. For example, 21
// characters from column 60 fill columns 60 to 80 and hold, while 22 start on row 2 and leave the
// cursor at column 23.
TEST_F(ConsoleTest, PrintTextWrapsHoldsAndFits) {
  const std::string eighty = digits(80);
  const WrapCase cases[] = {
      {"80 characters with a line break move down one row",
       1,
       {{eighty, true}},
       {{1, 1, eighty}},
       2,
       1,
       false},
      {"80 characters without a line break hold the cursor at column 80",
       1,
       {{eighty, false}},
       {{1, 1, eighty}},
       1,
       80,
       true},
      {"a held cursor sends the next text to the next row",
       1,
       {{eighty, false}, {"X", false}},
       {{1, 1, eighty}, {2, 1, "X"}},
       2,
       2,
       false},
      {"an empty text with a line break after a held cursor moves one row",
       1,
       {{eighty, false}, {"", true}},
       {{1, 1, eighty}},
       2,
       1,
       false},
      {"an empty text with a line break then leaves the next text on that row",
       1,
       {{eighty, false}, {"", true}, {"X", true}},
       {{1, 1, eighty}, {2, 1, "X"}},
       3,
       1,
       false},
      {"an empty text without a line break keeps the cursor held",
       1,
       {{eighty, false}, {"", false}},
       {{1, 1, eighty}},
       1,
       80,
       true},
      {"21 characters at column 60 stay on the row",
       60,
       {{digits(21), false}},
       {{1, 60, digits(21)}},
       1,
       80,
       true},
      {"22 characters at column 60 start on the next row",
       60,
       {{digits(22), false}},
       {{2, 1, digits(22)}},
       2,
       23,
       false},
      {"100 characters wrap their last 20 to the next row",
       1,
       {{digits(100), false}},
       {{1, 1, eighty}, {2, 1, digits(100).substr(80)}},
       2,
       21,
       false},
      {"a text too long for any row starts on a fresh row, then wraps",
       41,
       {{digits(100), true}},
       {{2, 1, eighty}, {3, 1, digits(100).substr(80)}},
       4,
       1,
       false},
      {"an empty text with a line break ends the line", 75, {{"", true}}, {}, 2, 1, false},
      {"items of one line, each fitted separately",
       1,
       {{digits(50), false}, {"abcdefghij", false}, {digits(25), false}, {"", true}},
       {{1, 1, digits(50)}, {1, 51, "abcdefghij"}, {2, 1, digits(25)}},
       3,
       1,
       false},
  };
  for (const WrapCase& c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh Bench per case leaves the fixture's own console untouched and keeps the cases
    // independent.
    Bench bench;
    bench.console.place_cursor(1, c.column);
    for (const Print& print : c.prints) bench.console.print_text(print.text, print.line_break);
    EXPECT_EQ(bench.screen(), picture(25, c.expected));
    bench.expect_cursor(c.row, c.cursor_column, c.held);
  }
}

// On the 25-row screen a line break from row 25 scrolls rows 1 to 24 up by one and leaves row 25
// in place. Rows 1 to 23 then carry label(row + 1), row 24 is blank and the cursor ends at 24,1.
TEST_F(ConsoleTest, LineBreakOnTheLastRowScrollsOnlyTheRowsAbove) {
  label_rows();
  console.set_colour(14, 2);
  console.place_cursor(25, 1);
  console.print_text("LAST ROW", true);

  std::vector<Piece> expected;
  for (int row = 1; row <= 23; ++row) expected.push_back({row, 1, label(row + 1)});
  expected.push_back({25, 1, "LAST ROW"});
  EXPECT_EQ(screen(), picture(25, expected));
  expect_cursor(24, 1, false);
  // The blanked row takes the current colours; the rows that moved keep theirs.
  EXPECT_EQ(backgrounds()[23], std::string(80, '2'));
  EXPECT_EQ(foregrounds()[23], std::string(80, 'e'));
  EXPECT_EQ(backgrounds()[22], std::string(80, '0'));
}

// Row 24 is also the bottom of the scrolling area: the break after "ROW 24" scrolls rows 1 to 24
// up, carrying that text to row 23, while row 25 keeps its label.
TEST_F(ConsoleTest, LineBreakOnRow24ScrollsTheSameWay) {
  label_rows();
  console.place_cursor(24, 1);
  console.print_text("ROW 24", true);

  std::vector<Piece> expected;
  for (int row = 1; row <= 22; ++row) expected.push_back({row, 1, label(row + 1)});
  expected.push_back({23, 1, "ROW 24"});
  expected.push_back({25, 1, label(25)});
  EXPECT_EQ(screen(), picture(25, expected));
  expect_cursor(24, 1, false);
}

// Filling the bottom-right cell holds the cursor at 25,80 instead of moving on, so no row scrolls
// until something more is printed.
TEST_F(ConsoleTest, TheLastCellTakesACharacterWithoutScrolling) {
  label_rows();
  console.place_cursor(25, 80);
  console.print_text("Z", false);

  std::vector<Piece> expected;
  for (int row = 1; row <= 25; ++row) expected.push_back({row, 1, label(row)});
  expected.push_back({25, 80, "Z"});
  EXPECT_EQ(screen(), picture(25, expected));
  expect_cursor(25, 80, true);
}

// The 30-row screen scrolls rows 1 to 29 and keeps row 30. The first break leaves FIRST TEXT on
// row 30 and puts the cursor on row 29. SECOND is printed there, and the second break moves it to
// row 28 and every label up two rows.
TEST_F(ConsoleTest, TwoLineBreaksFromRow30ScrollTheLargeScreenTwice) {
  console.select_screen(ScreenKind::kGraphics640x480);
  label_rows();
  console.place_cursor(30, 1);
  console.print_text("FIRST TEXT", true);
  console.print_text("SECOND", true);

  std::vector<Piece> expected;
  for (int row = 1; row <= 27; ++row) expected.push_back({row, 1, label(row + 2)});
  expected.push_back({28, 1, "SECOND"});
  expected.push_back({30, 1, "FIRST TEXT"});
  EXPECT_EQ(screen(), picture(30, expected));
  expect_cursor(29, 1, false);
}

// Selecting the current screen again must change neither the frame, the held cursor nor the
// colours. The comparison with the platform's frame shows that nothing different was presented
// either.
TEST_F(ConsoleTest, SelectingTheCurrentScreenChangesNothing) {
  for (const ScreenKind kind : {ScreenKind::kText80x25, ScreenKind::kGraphics640x480}) {
    SCOPED_TRACE(kind == ScreenKind::kText80x25 ? "80 by 25" : "640 by 480");
    console.select_screen(kind);
    console.set_colour(12, 3);
    console.place_cursor(5, 1);
    console.print_text(digits(80), false);  // held at 5,80
    const Frame before = console.frame();

    console.select_screen(kind);

    EXPECT_EQ(console.frame(), before);
    EXPECT_EQ(platform.frame(), before);
    EXPECT_TRUE(console.held());
    EXPECT_EQ(console.foreground(), 12);
    EXPECT_EQ(console.background(), 3);
  }
}

// Selecting a different screen discards the page, the colours, the input-cursor flag and the
// cursor position. The 640 by 480 screen starts at 15 on 0 with 30 rows; switching back gives 25
// rows at 7 on 0 with the cursor hidden.
TEST_F(ConsoleTest, SelectingAnotherScreenStartsItAfresh) {
  console.set_colour(12, 3);
  console.place_cursor(5, 1);
  console.print_text(digits(80), false);

  console.select_screen(ScreenKind::kGraphics640x480);
  EXPECT_EQ(platform.frame().screen, ScreenKind::kGraphics640x480);
  EXPECT_EQ(screen(), picture(30, {}));
  EXPECT_EQ(backgrounds(), picture(30, {}, '0'));
  EXPECT_EQ(console.foreground(), 15);
  EXPECT_EQ(console.background(), 0);
  EXPECT_EQ(platform.frame().foreground, 15);
  expect_cursor(1, 1, false);

  console.set_colour(11);
  console.set_input_cursor(true);
  console.place_cursor(30, 1);
  console.print_text("gone soon", false);

  console.select_screen(ScreenKind::kText80x25);
  EXPECT_EQ(platform.frame().screen, ScreenKind::kText80x25);
  EXPECT_EQ(pixel_height_of(platform.frame().screen), 400);
  EXPECT_EQ(screen(), picture(25, {}));
  EXPECT_EQ(foregrounds(), picture(25, {}, '7'));
  EXPECT_EQ(backgrounds(), picture(25, {}, '0'));
  EXPECT_EQ(console.foreground(), 7);
  EXPECT_EQ(console.background(), 0);
  EXPECT_FALSE(platform.frame().cursor_visible);
  expect_cursor(1, 1, false);
}

// clear_screen blanks every cell in the current colours and homes the cursor without holding it,
// while keeping the colours as set, so foreground 30 shows as 'u' in every cell.
TEST_F(ConsoleTest, ClearScreenBlanksEveryRowInTheCurrentColours) {
  label_rows();
  console.set_colour(30, 10);  // blinking yellow on green (background stored as 2)
  console.place_cursor(9, 9);
  console.clear_screen();

  EXPECT_EQ(screen(), picture(25, {}));
  EXPECT_EQ(foregrounds(), picture(25, {}, 'u'));
  EXPECT_EQ(backgrounds(), picture(25, {}, '2'));
  expect_cursor(1, 1, false);
  EXPECT_EQ(console.foreground(), 30);
  EXPECT_EQ(console.background(), 2);
}

// One set_colour call made after the colours are set to 3 on 1. A rejected call must leave both
// colours alone, so the printed 'A' shows '3' on '1'.
struct ColourCase {
  ScreenKind screen;
  std::vector<std::uint32_t> arguments;  // foreground [, background]
  bool accepted;
  char foreground, background;  // of a character printed afterwards, as in the pictures
};

// On the text screen the foreground may be 0 to 31 and the background 0 to 15, with background 15
// read back as 7 and 9 as 1. On the 640 by 480 screen both run from 0 to 15 and are stored as
// given. A call with either argument out of range records kIllegalFunctionCall and changes neither
// colour.
TEST(ConsoleColours, AcceptedRangesAndError5) {
  constexpr auto kText = ScreenKind::kText80x25;
  constexpr auto kLarge = ScreenKind::kGraphics640x480;
  // The colours before each case: 3 on 1.
  const ColourCase cases[] = {
      {kText, {15, 9}, true, 'f', '1'},
      {kText, {31}, true, 'v', '1'},
      {kText, {16, 15}, true, 'g', '7'},
      {kText, {0, 0}, true, '0', '0'},
      {kText, {32}, false, '3', '1'},
      {kText, {15, 16}, false, '3', '1'},
      {kText, {32, 2}, false, '3', '1'},
      {kText, {0xFFFFFFFFu}, false, '3', '1'},  // -1 as the unsigned value it arrives as
      {kLarge, {15, 15}, true, 'f', 'f'},
      {kLarge, {9}, true, '9', '1'},
      {kLarge, {16}, false, '3', '1'},
      {kLarge, {15, 16}, false, '3', '1'},
      {kLarge, {31, 0}, false, '3', '1'},
  };
  for (const ColourCase& c : cases) {
    SCOPED_TRACE(::testing::Message()
                 << (c.screen == kText ? "80 by 25" : "640 by 480") << " set_colour("
                 << c.arguments[0] << (c.arguments.size() > 1 ? ", " : "")
                 << (c.arguments.size() > 1 ? std::to_string(c.arguments[1]) : "") << ")");
    Bench bench;
    Console& console = bench.console;
    console.select_screen(c.screen);
    console.set_colour(3, 1);
    if (c.arguments.size() == 1) {
      console.set_colour(c.arguments[0]);
    } else {
      console.set_colour(c.arguments[0], c.arguments[1]);
    }
    EXPECT_EQ(bench.errors.pending_number(), c.accepted ? 0u : kIllegalFunctionCall);
    // Dropping the pending error is needed before printing: while an error is pending print_text
    // does nothing, so a rejected case would otherwise leave the cell blank.
    bench.errors.clear();
    console.print_text("A", false);
    const Page& page = bench.platform.frame().page;
    EXPECT_EQ(foreground_rows(page)[0][0], c.foreground);
    EXPECT_EQ(background_rows(page)[0][0], c.background);
    // The frame carries only the low four bits of the foreground, so 31 reaches it as 15.
    EXPECT_EQ(bench.platform.frame().foreground, console.foreground() & 15);
  }
}

struct CursorCase {
  ScreenKind screen;
  int row, column;
  bool accepted;
};

// Valid positions are rows 1 to 25 or 1 to 30, by screen, and columns 1 to 80. Any other position
// records kIllegalFunctionCall and leaves the cursor where it was, still held at 3,80, while an
// accepted move clears the held state.
TEST(ConsoleCursor, AcceptedPositionsAndError5) {
  constexpr auto kText = ScreenKind::kText80x25;
  constexpr auto kLarge = ScreenKind::kGraphics640x480;
  const CursorCase cases[] = {
      {kText, 25, 1, true},  {kText, 1, 80, true},   {kText, 24, 80, true},  {kText, 0, 1, false},
      {kText, 1, 0, false},  {kText, 1, 81, false},  {kText, 26, 1, false},  {kText, 50, 1, false},
      {kText, -1, 1, false}, {kLarge, 30, 1, true},  {kLarge, 29, 80, true}, {kLarge, 31, 1, false},
      {kLarge, 0, 1, false}, {kLarge, 1, 81, false},
  };
  for (const CursorCase& c : cases) {
    SCOPED_TRACE(::testing::Message() << (c.screen == kText ? "80 by 25" : "640 by 480")
                                      << " place_cursor(" << c.row << ", " << c.column << ")");
    Bench bench;
    Console& console = bench.console;
    console.select_screen(c.screen);
    console.place_cursor(3, 1);
    console.print_text(digits(80), false);  // held at 3,80

    console.place_cursor(c.row, c.column);

    EXPECT_EQ(bench.errors.pending_number(), c.accepted ? 0u : kIllegalFunctionCall);
    EXPECT_EQ(console.row(), c.accepted ? c.row : 3);
    EXPECT_EQ(console.column(), c.accepted ? c.column : 80);
    EXPECT_EQ(console.held(), !c.accepted);
  }
}

// Once an error is pending, every call below returns without touching the frame, the title or the
// colours, and without replacing the pending error number. end_program alone still acts, throwing
// MainRoutineStopped with exit code 0.
TEST_F(ConsoleTest, WhileAnErrorIsPendingNothingButEndProgramActs) {
  console.place_cursor(2, 5);
  console.print_text("before", false);
  const Frame before = console.frame();
  errors.record_error(kIllegalFunctionCall);

  console.select_screen(ScreenKind::kGraphics640x480);
  console.clear_screen();
  console.set_colour(1);
  console.set_colour(1, 1);
  console.place_cursor(9, 9);
  console.print_text("text", true);
  console.print_number(1.5f);
  console.print_number(2.5);
  console.tab_to(40);
  console.set_title("title");
  console.print_field("  x ####.##### y", 1.0L);
  console.print_field("  x ####.##### y", std::numeric_limits<double>::infinity());
  console.write("typed", true);

  EXPECT_EQ(console.frame(), before);
  EXPECT_EQ(platform.frame(), before);
  EXPECT_EQ(platform.title(), "Untitled");
  EXPECT_EQ(console.foreground(), 7);
  EXPECT_EQ(errors.pending_number(), kIllegalFunctionCall);

  EXPECT_THROW(console.end_program(), MainRoutineStopped);
  EXPECT_EQ(platform.exit_code(), 0);
}

TEST_F(ConsoleTest, EndProgramEndsWithCodeZero) {
  EXPECT_THROW(console.end_program(), MainRoutineStopped);
  EXPECT_EQ(platform.exit_code(), 0);
}

TEST_F(ConsoleTest, SetTitleHandsTheTextToTheWindow) {
  console.set_title("Zorvak ZRVK, v. 1.1");
  EXPECT_EQ(platform.title(), "Zorvak ZRVK, v. 1.1");
}

struct NumberCase {
  bool single;
  double value;  // narrowed to float when single
  int column;    // where printing starts, on row 1
  Piece expected;
  int row, cursor_column;
};

// print_number writes a sign position (a blank for a non-negative value), the number in its plain
// form and one blank, and fits the whole to the row as print_text does. " 1.234568E+07 " is 14
// characters, so from column 67 it ends in column 80, and from column 70 it moves to row 2.
// Singles show seven significant digits with E; doubles use D before the exponent.
TEST(ConsolePrintNumber, PlainFormAndOneBlankFittedToTheRow) {
  const NumberCase cases[] = {
      {true, 95, 1, {1, 1, " 95 "}, 1, 5},
      {false, -3, 1, {1, 1, "-3 "}, 1, 4},
      {false, 0.5, 1, {1, 1, " .5 "}, 1, 5},
      {true, 0, 1, {1, 1, " 0 "}, 1, 4},
      {false, -7.5, 10, {1, 10, "-7.5 "}, 1, 15},
      {true, 12345678, 1, {1, 1, " 1.234568E+07 "}, 1, 15},
      {false, 0.9999999999999999, 1, {1, 1, " 1 "}, 1, 4},
      // 14 characters from column 67 end in column 80: held there.
      {true, 12345678, 67, {1, 67, " 1.234568E+07 "}, 1, 80},
      // From column 70 they would not fit: the number starts on the next row.
      {true, 12345678, 70, {2, 1, " 1.234568E+07 "}, 2, 15},
      {false, 1.5e20, 75, {2, 1, " 1.5D+20 "}, 2, 10},
  };
  for (const NumberCase& c : cases) {
    SCOPED_TRACE(::testing::Message()
                 << (c.single ? "single " : "double ") << c.value << " at column " << c.column);
    Bench bench;
    Console& console = bench.console;
    console.place_cursor(1, c.column);
    if (c.single) {
      console.print_number(static_cast<float>(c.value));
    } else {
      console.print_number(c.value);
    }
    EXPECT_EQ(bench.screen(), picture(25, {c.expected}));
    EXPECT_EQ(console.row(), c.row);
    EXPECT_EQ(console.column(), c.cursor_column);
  }
}

// blanks lists the cells tab_to should write, drawn as '*' because the test reads them back from
// the background picture.
struct TabCase {
  int from_column;
  std::int16_t column;
  int row, cursor_column;
  std::vector<Piece> blanks;  // cells written, shown as '*' by their background
};

// tab_to takes the target column modulo 80 (85 counts as 5, and 160 counts as 0, then as 1). A
// target to the right of the cursor is reached by writing blanks on the row; one to the left moves
// to the next row and writes blanks from column 1. From column 10, tab_to(5) writes four blanks on
// row 2 and stops at column 5.
TEST(ConsoleTab, MovesRightByBlanksOrToTheNextRow) {
  const TabCase cases[] = {
      {10, 20, 1, 20, {{1, 10, "**********"}}},
      {10, 10, 1, 10, {}},
      {10, 5, 2, 5, {{2, 1, "****"}}},
      {10, 85, 2, 5, {{2, 1, "****"}}},  // 85 counts as 5
      {10, 160, 2, 1, {}},               // 160 counts as 0, then as 1
      {10, -3, 2, 1, {}},
      {1, 80, 1, 80, {{1, 1, std::string(79, '*')}}},
  };
  for (const TabCase& c : cases) {
    SCOPED_TRACE(::testing::Message()
                 << "tab_to(" << c.column << ") from column " << c.from_column);
    Bench bench;
    Console& console = bench.console;
    console.place_cursor(1, c.from_column);
    // Background 1 marks the written cells, since the untouched page has background 0 everywhere.
    console.set_colour(15, 1);
    console.tab_to(c.column);
    // Blanks are written in the current colours, so they show in the background picture.
    Picture written = background_rows(bench.platform.frame().page);
    for (std::string& row : written) {
      for (char& cell : row) cell = cell == '1' ? '*' : ' ';
    }
    EXPECT_EQ(written, picture(25, c.blanks));
    EXPECT_EQ(console.row(), c.row);
    EXPECT_EQ(console.column(), c.cursor_column);
    EXPECT_FALSE(console.held());
  }
}

// print_field ignores the fit rule. The 39-character line (24 leading, a 10-character field, 5
// trailing) starts at column 60 although only 21 columns remain, wraps its other 18 characters to
// row 4, and its closing line break leaves the cursor at 5,1.
TEST_F(ConsoleTest, PrintFieldWrapsWithoutMovingToTheNextRowFirst) {
  const char* format = "  M (G/T) difference is ####.##### dB  ";
  const std::string line = field_line(format, 1.25L).value();
  console.place_cursor(3, 60);
  console.print_field(format, 1.25L);

  EXPECT_EQ(screen(), picture(25, {{3, 60, line.substr(0, 21)}, {4, 1, line.substr(21)}}));
  expect_cursor(5, 1, false);
  EXPECT_FALSE(errors.pending());
}

// Infinity has no field text, so print_field records kIllegalFunctionCall and leaves the screen
// and cursor as they were.
TEST_F(ConsoleTest, PrintFieldOfANonFiniteValuePrintsNothing) {
  const char* format = "   Figure of merit M (G/T) is ###.##### dB(K^-1) ";
  console.place_cursor(3, 1);
  console.print_field(format, std::numeric_limits<double>::infinity());

  EXPECT_EQ(errors.pending_number(), kIllegalFunctionCall);
  EXPECT_EQ(screen(), picture(25, {}));
  expect_cursor(3, 1, false);
}

// write starts at the cursor whatever the text's length and wraps at column 80; a wrap below row
// 24 scrolls the area up instead of reaching row 25. "Prompt:" leaves the cursor at 67, then 30
// characters fill columns 67 to 80 and 16 cells of row 24. Then 70 more fill 64 cells of row 24
// and scroll once for the last 6.
TEST_F(ConsoleTest, WriteIgnoresTheFitRuleAndRestoreUndoesIt) {
  console.place_cursor(23, 60);
  console.write("Prompt:", false);
  const Console::Snapshot start = console.snapshot();
  const Frame at_start = console.frame();

  // 30 characters from column 67 do not fit, yet start right there and wrap at column 80.
  console.write(digits(30), false);
  EXPECT_EQ(screen(),
            picture(25, {{23, 60, "Prompt:" + digits(14)}, {24, 1, digits(30).substr(14)}}));
  expect_cursor(24, 17, false);

  // Wrapping below row 24 scrolls the area once.
  console.write(digits(70), false);
  EXPECT_EQ(screen(), picture(25, {{22, 60, "Prompt:" + digits(14)},
                                   {23, 1, digits(30).substr(14) + digits(64)},
                                   {24, 1, digits(70).substr(64)}}));
  expect_cursor(24, 7, false);

  // restore brings back the frame as it was when the snapshot was taken, including rows since
  // scrolled away, along with the cursor position.
  console.restore(start);
  EXPECT_EQ(platform.frame(), at_start);
  expect_cursor(23, 67, false);
}

// A snapshot taken while the cursor is held restores the held flag too, so the next print would
// again go to row 2.
TEST_F(ConsoleTest, RestorePutsBackAHeldCursor) {
  console.write(digits(80), false);
  const Console::Snapshot held = console.snapshot();
  console.write("more", true);
  EXPECT_EQ(screen(), picture(25, {{1, 1, digits(80)}, {2, 1, "more"}}));
  console.restore(held);
  EXPECT_EQ(screen(), picture(25, {{1, 1, digits(80)}}));
  expect_cursor(1, 80, true);
}

// The input-cursor flag and the foreground reach the presented frame at once, without anything
// being printed.
TEST_F(ConsoleTest, TheInputCursorFlagAndColourReachTheFrame) {
  console.select_screen(ScreenKind::kGraphics640x480);
  console.set_colour(12);
  console.set_input_cursor(true);
  EXPECT_TRUE(platform.frame().cursor_visible);
  EXPECT_EQ(platform.frame().foreground, 12);
  console.set_input_cursor(false);
  EXPECT_FALSE(platform.frame().cursor_visible);
}

}  // namespace
}  // namespace zrvk
