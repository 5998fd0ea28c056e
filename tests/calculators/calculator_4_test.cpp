/*
 * Drives the program through its fifth-to-last calculator, picked by entering 4, with scripted
 * keystrokes and checks what the screen shows. Each script types system A's five entries, then
 * system B's, through typed and comparison_script. The tests cover the final 30-row screen, the
 * results and their difference, range checks that restart the whole dialogue, and the way back to
 * the menu. Row numbers are fixed: A's prompts start on row 6, B's on row 16, and the results sit
 * on rows 11, 21 and 23.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <string_view>

#include "calculators/comparison_test_support.hpp"

namespace zrvk {
namespace {

using namespace testing;
using namespace testing::comparison;

constexpr std::string_view kTitle = "M (G/T) Comparison Calculator 2, v 1.1";
// These two note lines appear only on the final screen, between the difference and the feature
// line.
constexpr std::string_view kNoteAntennaAndLine =
    "     Note - the actual temperature of the antenna and transmission line";
constexpr std::string_view kNoteReference =
    "            taken as 290 K (16.85 \xF8"
    "C)";

// One system's five entries in prompt order: directivity, external-noise temperature,
// antenna losses, line loss, noise figure.
using Entries = std::array<std::string_view, 5>;
// Same order as Entries, so kPrompts[i] is the prompt that kWorkedA[i] answers.
constexpr std::array<std::string_view, 5> kPrompts = {kDirectivity, kExternal, kAntennaLoss,
                                                      kLineLoss, kNoiseFigure};

// System A gives 3.88033 and system B 13.10690, with a difference of 9.22656.
constexpr Entries kWorkedA = {"30", "50", "0.5", "1", "2"};
constexpr Entries kWorkedB = {"35", "35", "0.2", "0.5", "0.8"};

// With count below 5 it stops before that input, so a test can type its own entry there.
std::string typed(const Entries& entries, std::size_t count = 5) {
  return enter_first(entries, count);
}

std::string comparison_script(const Entries& a, const Entries& b) {
  return "enter 4\n" + typed(a) + typed(b);
}

// What the screen shows when the dialogue starts, and again after every restart.
void expect_start_of_system_a(const Dialogue& dialogue) {
  // At the start, the first two rows are blank and the directivity prompt is on row 6.
  expect_shown_screen(dialogue, {{""},
                                 {""},
                                 {std::string(kHeading), 2},
                                 {""},
                                 {std::string(kInputA)},
                                 {std::string(kDirectivity)}});
  // Row 6, column 59 is just after the directivity prompt, where the first entry is typed.
  EXPECT_EQ(dialogue.frame().cursor_row, 6);
  EXPECT_EQ(dialogue.frame().cursor_column, 59);
  EXPECT_EQ(dialogue.platform->title(), kTitle);
  EXPECT_EQ(dialogue.frame().screen, ScreenKind::kGraphics640x480);
  EXPECT_TRUE(dialogue.platform->boxes().empty());
}

TEST(Calculator4, FinalScreenHasTheNotesAndTheClosingLineOnRow30) {
  const Dialogue dialogue = run_dialogue(comparison_script(kWorkedA, kWorkedB));

  // The two blank rows above the heading have scrolled off, so the heading is now the first row.
  std::vector<ShownRow> rows = {{std::string(kHeading), 2}, {""}, {std::string(kInputA)}};
  for (std::size_t i = 0; i < 5; ++i) rows.push_back({entered(kPrompts[i], kWorkedA[i])});
  rows.insert(
      rows.end(),
      {{""}, {std::string(kResultA)}, {result_a("    3.88033")}, {""}, {std::string(kInputB)}});
  for (std::size_t i = 0; i < 5; ++i) rows.push_back({entered(kPrompts[i], kWorkedB[i])});
  rows.insert(rows.end(), {{""},
                           {std::string(kResultB)},
                           {result_b("   13.10690")},
                           {""},
                           {difference("   9.22656"), 11},
                           {""},
                           {std::string(kNoteAntennaAndLine), 7},
                           {std::string(kNoteReference), 7},
                           {std::string(kFeature), 7},
                           {""},
                           {""},
                           {std::string(kClosingLine), 7}});
  // Guards the expected list itself: it must fill the 30-row page exactly, or row-by-row matching
  // would compare the wrong rows.
  ASSERT_EQ(rows.size(), 30u);
  expect_shown_screen(dialogue, rows);

  EXPECT_EQ(dialogue.frame().screen, ScreenKind::kGraphics640x480);
  EXPECT_EQ(dialogue.frame().page.rows(), 30);
  EXPECT_EQ(dialogue.platform->title(), kTitle);
  EXPECT_TRUE(dialogue.platform->boxes().empty());
  EXPECT_FALSE(dialogue.platform->exit_code().has_value());
}

TEST(Calculator4, ResultsAndDifference) {
  struct Case {
    const char* name;
    Entries a, b;
    std::string_view field_a, field_b, field_difference;
  };
  // The difference shown is the magnitude: 13.10690 − 3.88033 gives 9.22656, 20 − 13.10690 gives
  // 6.89310, and 99 − (−134.62398) gives 233.62398. The worked example expects 9.22656, one unit
  // below 9.22657, the difference of the shown fields.
  const Case cases[] = {
      {"worked example", kWorkedA, kWorkedB, "    3.88033", "   13.10690", "   9.22656"},
      {"identical systems", kWorkedB, kWorkedB, "   13.10690", "   13.10690", "   0.00000"},
      // 1 K without losses and noise is exactly 0 dB(K): G/T is the directivity.
      {"1 K and nothing else",
       {"20", "1", "", "", ""},
       kWorkedB,
       "   20.00000",
       "   13.10690",
       "   6.89310"},
      // The widest results fit their fields without the overflow mark.
      {"every input of A at its upper bound, directivity 0",
       {"0", "1000000", "30", "30", "50"},
       {"99", "1", "0", "0", "0"},
       " -134.62398",
       "   99.00000",
       " 233.62398"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Dialogue dialogue = run_dialogue(comparison_script(c.a, c.b));
    EXPECT_EQ(dialogue.text(11), shown(result_a(c.field_a)));
    EXPECT_EQ(dialogue.text(21), shown(result_b(c.field_b)));
    EXPECT_EQ(dialogue.text(23), shown(difference(c.field_difference)));
    EXPECT_TRUE(dialogue.platform->boxes().empty());
  }
}

// Each input is tested right after it is typed; a value outside its range starts the
// whole dialogue again at system A's first prompt, silently, also from system B.
TEST(Calculator4, RangeTestsAcceptBothBoundsAndRestartOutsideThem) {
  struct Case {
    char system;
    std::size_t input;  // index into the prompts
    std::string_view entry;
    bool accepted;
  };
  // Both bounds of every input are accepted. An empty entry counts as 0, so it is accepted
  // everywhere except the external temperature (input 2), whose lower bound is 1.
  const Case cases[] = {
      {'A', 0, "0", true},          {'A', 0, "99", true},       {'A', 0, "", true},
      {'A', 0, "99.5", false},      {'A', 0, "-0.0001", false}, {'A', 1, "1", true},
      {'A', 1, "1000000", true},    {'A', 1, "", false},        {'A', 1, "0.5", false},
      {'A', 1, "1000000.1", false}, {'A', 2, "0", true},        {'A', 2, "30", true},
      {'A', 2, "", true},           {'A', 2, "30.01", false},   {'A', 2, "-1", false},
      {'A', 3, "0", true},          {'A', 3, "30", true},       {'A', 3, "30.01", false},
      {'A', 3, "-0.0001", false},   {'A', 4, "0", true},        {'A', 4, "50", true},
      {'A', 4, "", true},           {'A', 4, "50.5", false},    {'A', 4, "-0.0001", false},
      {'B', 0, "99.5", false},      {'B', 1, "", false},        {'B', 1, "1000000", true},
      {'B', 2, "30.01", false},     {'B', 3, "30", true},       {'B', 4, "50", true},
      {'B', 4, "50.5", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "system " << c.system << ", input " << c.input + 1
                                      << ", entry \"" << c.entry << "\"");
    const bool in_b = c.system == 'B';
    // For system B, all of A is typed first, then B's entries up to the one under test.
    std::string script = "enter 4\n" + (in_b ? typed(kWorkedA) : std::string());
    script += typed(in_b ? kWorkedB : kWorkedA, c.input) + enter_all({c.entry});
    const Dialogue dialogue = run_dialogue(script);

    if (!c.accepted) {
      expect_start_of_system_a(dialogue);
      continue;
    }
    // Accepted: the entry stays on its row and the dialogue has moved on past it (the
    // last entry of system B completes the screen, which scrolls it up by two rows).
    const int first_row = in_b ? 16 : 6;
    const bool last = in_b && c.input == 4;
    const int row = first_row + static_cast<int>(c.input) - (last ? 2 : 0);
    EXPECT_EQ(dialogue.text(row), shown(entered(kPrompts[c.input], c.entry)));
    // A cursor below the entry's row shows the entry was taken and the next step began, not a
    // restart.
    EXPECT_GT(dialogue.frame().cursor_row, row);
    EXPECT_EQ(dialogue.platform->title(), kTitle);
  }
}

TEST(Calculator4, RejectedInputOfSystemBAsksBothSystemsAgain) {
  // 50.5 exceeds the noise-figure bound of 50, so the restart asks both systems again. B's values
  // are then typed as A and A's as B. The results therefore swap, while the difference stays
  // 9.22656.
  const Dialogue dialogue = run_dialogue("enter 4\n" + typed(kWorkedA) + typed(kWorkedB, 4) +
                                         "enter 50.5\n" + typed(kWorkedB) + typed(kWorkedA));
  // The values typed after the restart are the ones used.
  EXPECT_EQ(dialogue.text(11), shown(result_a("   13.10690")));
  EXPECT_EQ(dialogue.text(21), shown(result_b("    3.88033")));
  EXPECT_EQ(dialogue.text(23), shown(difference("   9.22656")));
  // The closing line on row 30 shows the restarted dialogue ran to its end.
  EXPECT_EQ(dialogue.text(30), shown(kClosingLine));
  EXPECT_EQ(dialogue.platform->title(), kTitle);
  EXPECT_EQ(dialogue.frame().screen, ScreenKind::kGraphics640x480);
  EXPECT_TRUE(dialogue.platform->boxes().empty());
}

TEST(Calculator4, AnyKeyBringsBackTheMenuOnTheTextScreen) {
  // After the final screen, typing any key, here x, returns to the menu on the text screen.
  const Dialogue dialogue = run_dialogue(comparison_script(kWorkedA, kWorkedB) + "type x\n");
  expect_menu_on_text_screen(dialogue);
}

}  // namespace
}  // namespace zrvk
