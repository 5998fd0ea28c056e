/*
 * Checks the first calculator, reached with entries_script(1, ...), through whole dialogues on the
 * scripted platform. Each test types up to six inputs in prompt order and reads the final screen:
 * the worked example with colours, the 16-character result field, both ends of every range, and
 * the silent return to the first prompt when a value lies outside one. Expected rows are indexed
 * from 0 while dialogue.line counts from 1, so rows[12] and line(13) name the same result row.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "program/calculators/calculator_entries.hpp"

namespace zrvk {
namespace {

using testing::entries_script;
using testing::Entry;
using testing::expect_screen;
using testing::expect_waiting_at_first_prompt;
using testing::ExpectedRow;
using testing::kClosingLine;
using testing::replaced;
using testing::run_dialogue;
using testing::up_to;

const std::string kTitle = "Effective Noise Temperature Calculator, v. 1.1";
const std::string kHeading = "  Effective Noise Temperature Calculator for a linear system";
const std::string kUserInput = "                                              User input:";
// The same six prompts follow the directivity prompt in the second calculator.
const std::vector<std::string>& kPrompts = testing::kCascadePrompts;
const std::string kResultLead = "  The overall effective noise temperature is ";
const std::vector<std::string> kWorkedEntries = {"100", "20", "1", "20", "2", "3"};

TEST(Calculator1, WorkedExampleLeavesTheWholeScreen) {
  const testing::Dialogue dialogue = run_dialogue(entries_script(1, kWorkedEntries));
  // One entry per row of the 25-row screen; a second field, where given, is the row's colour: 2
  // for the heading, 7 for the notes and the closing line.
  std::vector<ExpectedRow> rows(25);
  rows[1] = {kHeading, 2};
  rows[3] = {kUserInput};
  for (std::size_t k = 0; k < kPrompts.size(); ++k) rows[4 + k] = {kPrompts[k] + kWorkedEntries[k]};
  rows[11] = {"  Calculation result:"};
  rows[12] = {kResultLead + "       967.64587 K"};
  rows[17] = {"     Note - the input of the lossless equivalent antenna is the reference", 7};
  rows[18] = {"            point for the overall noise temperature of the radio receiving", 7};
  rows[19] = {"            system   ", 7};
  rows[20] = {"  Feature - the signal to noise ratio SNR (S/N) is inversely proportional", 7};
  rows[21] = {"            to the overall effective noise temperature", 7};
  rows[24] = {kClosingLine, 7};
  expect_screen(dialogue, rows);
  EXPECT_EQ(dialogue.platform->title(), kTitle);
  // The result is left in foreground 15 with a hidden cursor at row 24, column 1, no box and no
  // exit code.
  EXPECT_EQ(dialogue.frame().foreground, 15);
  EXPECT_FALSE(dialogue.frame().cursor_visible);
  EXPECT_EQ(dialogue.frame().cursor_row, 24);
  EXPECT_EQ(dialogue.frame().cursor_column, 1);
  EXPECT_TRUE(dialogue.platform->boxes().empty());
  EXPECT_FALSE(dialogue.platform->exit_code().has_value());
}

TEST(Calculator1, ResultLines) {
  struct Case {
    std::vector<std::string> entries;
    std::string field;
  };
  // Empty entries count as 0, which every range here accepts, giving 0 K. The field is 16
  // characters wide: 2901047541.85000 fills all of them.
  const Case cases[] = {
      {{"", "", "", "", "", ""}, "         0.00000"},
      {kWorkedEntries, "       967.64587"},
      // The largest entries fill the field exactly, without the overflow mark.
      {{"1000000", "500", "10", "500", "10", "50"}, "2901047541.85000"},
      {{"50", "16.85", "0.5", "16.85", "1", "2"}, "       409.22913"},
      // Both parts at absolute zero with the largest losses: nothing below zero.
      {{"0", "-273.15", "10", "-273.15", "10", "0"}, "         0.00000"},
  };
  for (const Case& c : cases) {
    const testing::Dialogue dialogue = run_dialogue(entries_script(1, c.entries));
    EXPECT_EQ(dialogue.line(13), kResultLead + c.field + " K")
        << ::testing::PrintToString(c.entries);
  }
}

TEST(Calculator1, EveryBoundIsAccepted) {
  // Both ends of each range: input 0 from 0 to 1000000, inputs 1 and 3 from -273.15 to 500, inputs
  // 2 and 4 from 0 to 10, and input 5 from 0 to 50.
  const Entry cases[] = {
      {0, "0"},       {0, "1000000"}, {1, "-273.15"}, {1, "500"}, {2, "0"}, {2, "10"},
      {3, "-273.15"}, {3, "500"},     {4, "0"},       {4, "10"},  {5, "0"}, {5, "50"},
  };
  for (const Entry& c : cases) {
    const testing::Dialogue dialogue = run_dialogue(entries_script(1, replaced(kWorkedEntries, c)));
    // Reaching the result heading shows the whole set was accepted; the prompt row must show the
    // entry as typed, with the prompt passed through cp437_to_utf8 to match line().
    EXPECT_EQ(dialogue.line(12), "  Calculation result:") << c.index << ": " << c.value;
    EXPECT_EQ(dialogue.line(5 + static_cast<int>(c.index)),
              cp437_to_utf8(kPrompts[c.index] + c.value))
        << c.index << ": " << c.value;
  }
}

TEST(Calculator1, ValueJustOutsideABoundRestartsSilently) {
  // Each value lies just past one bound; the dialogue must be back at the first prompt with no
  // box.
  const Entry cases[] = {
      {0, "-1"},
      {0, "1000001"},
      {1, "500.01"},
      {1, "-273.15001"},
      // No temperature below absolute zero, however little below.
      {1, "-273.150005"},
      {3, "-273.1500091552734"},
      {2, "10.01"},
      {2, "-.5"},
      {3, "500.01"},
      {3, "-273.15001"},
      {4, "10.01"},
      {4, "-.5"},
      {5, "50.5"},
      {5, "-.001"},
  };
  for (const Entry& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.index << ": " << c.value);
    expect_waiting_at_first_prompt(run_dialogue(entries_script(1, up_to(kWorkedEntries, c))),
                                   kTitle, kHeading, kUserInput, kPrompts[0]);
  }
}

TEST(Calculator1, RestartAsksEveryInputAgain) {
  // 11 exceeds the third input's bound of 10, so the dialogue restarts; the worked entries typed
  // next give the worked result, and each prompt row shows only the second pass's entry.
  std::vector<std::string> entries = {"100", "20", "11"};
  entries.insert(entries.end(), kWorkedEntries.begin(), kWorkedEntries.end());
  const testing::Dialogue dialogue = run_dialogue(entries_script(1, entries));
  for (std::size_t k = 0; k < kPrompts.size(); ++k) {
    EXPECT_EQ(dialogue.line(5 + static_cast<int>(k)),
              cp437_to_utf8(kPrompts[k] + kWorkedEntries[k]));
  }
  EXPECT_EQ(dialogue.line(13), kResultLead + "       967.64587 K");
}

}  // namespace
}  // namespace zrvk
