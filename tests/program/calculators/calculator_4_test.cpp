/*
 * Drives menu option 4 with replayed entries for two systems, A and B, and checks what it leaves:
 * the full 30-row final screen, the result fields for several entry sets, the bounds of each
 * input, the silent restart after a rejected entry, and the menu on any key. kCalculator4's script
 * methods build the replay text, run_dialogue plays it, and the expect helpers read the resulting
 * frame.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <string_view>

#include "program/calculators/comparison_test_support.hpp"

namespace zrvk {
namespace {

using namespace testing;
using namespace testing::comparison;

// One system's five entries in prompt order: directivity, external-noise temperature,
// antenna losses, line loss, noise figure.
using Entries = std::array<std::string_view, 5>;
// The loops index this array and each Entries array with the same i, so both must keep the same
// input order.
constexpr std::array<std::string_view, 5> kPrompts = {kDirectivity, kExternal, kAntennaLoss,
                                                      kLineLoss, kNoiseFigure};

// Both worked systems also serve as the valid entries typed before a tested input in the range and
// restart tests.
constexpr Entries kWorkedA = {"30", "50", "0.5", "1", "2"};
constexpr Entries kWorkedB = {"35", "35", "0.2", "0.5", "0.8"};

// With the first prompt on row 6 and five inputs, the final results land on rows 11 (A), 21 (B)
// and 23 (difference).
const Comparison kCalculator4 = {
    4, "M (G/T) Comparison Calculator 2, v 1.1", kPrompts, kWorkedA, kWorkedB, 6};

TEST(Calculator4, FinalScreenHasTheNotesAndTheClosingLineOnRow30) {
  const Dialogue dialogue = run_dialogue(kCalculator4.script(kWorkedA, kWorkedB));

  // The heading ends on row 1 although it was drawn on row 3, because the closing lines scroll the
  // screen up by two.
  std::vector<ExpectedRow> rows = {{std::string(kHeading), 2}, {""}, {std::string(kInputA)}};
  for (std::size_t i = 0; i < 5; ++i) rows.push_back({entered(kPrompts[i], kWorkedA[i])});
  rows.insert(
      rows.end(),
      {{""}, {std::string(kResultA)}, {result_a("    3.88033")}, {""}, {std::string(kInputB)}});
  for (std::size_t i = 0; i < 5; ++i) rows.push_back({entered(kPrompts[i], kWorkedB[i])});
  // Row 23 holds the difference in colour 11, rows 25 to 27 the notes and feature line, and row 30
  // the closing line.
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
  expect_final_screen(dialogue, kCalculator4, rows);
}

TEST(Calculator4, ResultsAndDifference) {
  struct Case {
    const char* name;
    Entries a, b;
    std::string_view field_a, field_b, field_difference;
  };
  // The difference field gives the size of the gap. 20 against 13.10690 and -134.62398 against 99
  // both yield positive values. Its last digit can differ from the difference of the printed
  // fields: 9.22656, not 9.22657.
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
    expect_results(run_dialogue(kCalculator4.script(c.a, c.b)), kCalculator4, c.field_a, c.field_b,
                   c.field_difference);
  }
}

// Bounds shown by the cases: directivity 0 to 99, external temperature 1 to 1000000, both losses 0
// to 30, noise figure 0 to 50. An empty entry passes for directivity, antenna loss and noise
// figure, but fails for the external temperature.
TEST(Calculator4, RangeTestsAcceptBothBoundsAndRestartOutsideThem) {
  const RangeCase cases[] = {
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
  for (const RangeCase& c : cases) expect_range_case(kCalculator4, c);
}

// B's noise figure is rejected after all of A and four of B. Swapping the systems leaves the
// difference field unchanged.
TEST(Calculator4, RejectedInputOfSystemBAsksBothSystemsAgain) {
  // After the restart system A is given B's values and system B A's.
  const Dialogue dialogue = run_dialogue(kCalculator4.script_before('B', 4) + "enter 50.5\n" +
                                         enter_first(kWorkedB, 5) + enter_first(kWorkedA, 5));
  expect_results(dialogue, kCalculator4, "   13.10690", "    3.88033", "   9.22656");
}

TEST(Calculator4, AnyKeyBringsBackTheMenuOnTheTextScreen) {
  // The line after the entries is the key pressed on the final screen.
  const Dialogue dialogue = run_dialogue(kCalculator4.script(kWorkedA, kWorkedB) + "type x\n");
  expect_menu_on_text_screen(dialogue);
}

}  // namespace
}  // namespace zrvk
