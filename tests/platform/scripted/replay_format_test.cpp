/*
 * Checks the replay script parser and the text form of a scripted platform's final state.
 * parse_script turns script text into ScriptEvents or, given an error out-parameter, reports the
 * failing line and message; replay turns the same failure into one output line. format_state
 * prints header lines (title, screen size, cursor, exit code), then one line per message box, the
 * page rows between bars, and finally one foreground and one background colour character per cell.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/scripted/replay.hpp"
#include "program/main_routine.hpp"

namespace zrvk {
namespace {

// Only key events that carry an entry add a character, so burst, answer and close events add a
// kind and nothing else.
TEST(ReplayScript, ParsesEachCommand) {
  using Kind = ScriptEvent::Kind;
  struct Case {
    const char* script;
    std::vector<Kind> kinds;
    std::string characters;  // of the key events, in order
  };
  // "enter 5" gives the text and then a carriage return; a CR LF line end reads like LF; comment,
  // empty and blank-only lines give no events; a last line without a newline still parses; "key
  // Enter" gives the same carriage return.
  const Case cases[] = {
      {"type 12 3\n", {Kind::kKey, Kind::kKey, Kind::kKey, Kind::kKey}, "12 3"},
      {"type  x\n", {Kind::kKey, Kind::kKey}, " x"},  // everything after the first blank
      {"enter 5\n", {Kind::kKey, Kind::kKey}, "5\r"},
      {"enter\n", {Kind::kKey}, "\r"},
      {"type 1\r\nenter\r\n", {Kind::kKey, Kind::kKey}, "1\r"},
      {"# a comment\n\n   \n", {}, ""},
      {"burst abc\n", {Kind::kBurst}, ""},
      {"answer Yes\nanswer No\nanswer OK\n", {Kind::kAnswer, Kind::kAnswer, Kind::kAnswer}, ""},
      {"close", {Kind::kClose}, ""},
      {"key Enter\n", {Kind::kKey}, "\r"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.script);
    const auto events = parse_script(c.script);
    ASSERT_TRUE(events.has_value());
    std::vector<Kind> kinds;
    std::string characters;
    for (const ScriptEvent& event : *events) {
      kinds.push_back(event.kind);
      if (event.kind == Kind::kKey && event.key.entry) {
        characters += static_cast<char>(event.key.entry->character);
      }
    }
    EXPECT_EQ(kinds, c.kinds);
    EXPECT_EQ(characters, c.characters);
  }
}

TEST(ReplayScript, RejectsUnknownCommandsNamesAndAnswers) {
  struct Case {
    const char* script;
    int line;
    const char* message;
  };
  const Case cases[] = {
      {"type 1\nfrobnicate 2\n", 2, "unknown command: frobnicate"},
      {"\n# c\nkey NoSuchKey\n", 3, "unknown key name: NoSuchKey"},
      {"answer Maybe\n", 1, "unknown answer: Maybe"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.script);
    ScriptError error;
    EXPECT_FALSE(parse_script(c.script, &error).has_value());
    EXPECT_EQ(error.line, c.line);
    EXPECT_EQ(error.message, c.message);
    // replay returns the parse failure as the single line "error: line N: message" instead of a
    // state.
    EXPECT_EQ(replay(c.script, run_main_routine),
              "error: line " + std::to_string(c.line) + ": " + c.message + "\n");
  }
}

TEST(ReplayFormat, HeaderBoxesRowsAndColours) {
  ScriptedPlatform platform;
  platform.set_title("T\xF8 title");
  Frame frame;
  frame.screen = ScreenKind::kGraphics640x480;
  // The 30-row page is what the header reports as 80x30.
  frame.page = Page(30);
  frame.page.at(1, 1) = Cell{'A', 15, 1, false};
  frame.page.at(30, 80) = Cell{0xF8, 12, 4, false};
  frame.page.at(2, 3) = Cell{'b', 10, 0, true};  // blinking light green: 16 + 10
  frame.cursor_row = 27;
  frame.cursor_column = 59;
  platform.present(frame);
  // Only one Yes is queued: the first box takes it, and the second, with nothing left, prints as
  // pending.
  platform.answer(BoxButton::kYes);
  // A box line joins the title and each line of the text with " | ", then "->" and the answer.
  platform.show_error_box("Unhandled Error #5 - zrvk",
                          "Line: 353 (in main module)\nIllegal function call\nContinue?");
  platform.show_error_box("Unhandled Error #5 - zrvk",
                          "Line: 347 (in main module)\nIllegal function call\nContinue?");

  // No exit code has been set, which prints as "-".
  std::string expected =
      "title: T° title\n"
      "screen: 80x30\n"
      "cursor: 27,59\n"
      "exit: -\n"
      "box: Unhandled Error #5 - zrvk | Line: 353 (in main module) | Illegal function call | "
      "Continue? -> Yes\n"
      "box: Unhandled Error #5 - zrvk | Line: 347 (in main module) | Illegal function call | "
      "Continue? -> pending\n";
  const std::string blank(80, ' ');
  for (int row = 1; row <= 30; ++row) {
    std::string text = blank;
    if (row == 1) text = "A" + blank.substr(1);
    if (row == 2) text = "  b" + blank.substr(3);
    // The 0xF8 byte of this cell, like the one in the title, comes out as the multi-byte character
    // of the expected text, so this row is longer than 80 bytes.
    if (row == 30) text = blank.substr(1) + "°";
    expected += "|" + text + "|\n";
  }
  // Colours print as one character per cell, digits and then letters from 10 up: 15 is f, 12 is c,
  // and the blinking 16 + 10 = 26 is q. Untouched cells keep foreground 7 and background 0.
  expected += "fg:\n";
  for (int row = 1; row <= 30; ++row) {
    std::string colours(80, '7');
    if (row == 1) colours[0] = 'f';
    if (row == 2) colours[2] = 'q';
    if (row == 30) colours[79] = 'c';
    expected += colours + "\n";
  }
  expected += "bg:\n";
  for (int row = 1; row <= 30; ++row) {
    std::string colours(80, '0');
    if (row == 1) colours[0] = '1';
    if (row == 30) colours[79] = '4';
    expected += colours + "\n";
  }
  EXPECT_EQ(format_state(platform), expected);
}

TEST(ReplayFormat, OutOfMemoryBoxAndExitCode) {
  ScriptedPlatform platform;
  // With every allocation failing, the run shows the critical box, takes the queued OK and ends
  // with exit code 1.
  platform.fail_allocations(true);
  platform.answer(BoxButton::kOk);
  platform.run(run_main_routine);
  const std::string state = format_state(platform);
  // Only header and box lines are compared: the cut ends at the newline before the first page row,
  // which starts with a bar.
  EXPECT_EQ(state.substr(0, state.find("\n|") + 1),
            "title: Untitled\n"
            "screen: 80x25\n"
            "cursor: 1,1\n"
            "exit: 1\n"
            "box: Critical Error #1 | Out of memory -> OK\n");
}

}  // namespace
}  // namespace zrvk
