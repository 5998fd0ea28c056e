/*
 * Checks the second calculator, M (G/T), through whole scripted dialogues as the first
 * calculator's tests do. A directivity prompt comes ahead of the six shared cascade prompts, so
 * there are seven entries and every later row sits one lower. The result is a 10-character field
 * in dB(K^-1), the directivity less 10·log10 of the noise temperature.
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

const std::string kTitle = "M (G/T) Calculator, v. 1.1";
const std::string kHeading = "    Figure of Merit M (G/T) Calculator for a linear system";
const std::string kUserInput = "                                              User input :";
// Built once at start-up: the directivity prompt followed by a copy of the shared cascade prompts.
const std::vector<std::string> kPrompts = [] {
  std::vector<std::string> prompts = {"                                 Antenna directivity, dB  "};
  prompts.insert(prompts.end(), testing::kCascadePrompts.begin(), testing::kCascadePrompts.end());
  return prompts;
}();
const std::string kResultLead = "  Figure of Merit M (G/T) is ";
const std::string kResultTrail = " dB(K^-1)";  // and two blanks, which line() drops
const std::vector<std::string> kWorkedEntries = {"35", "50", "20", "0.5", "20", "1", "1"};

TEST(Calculator2, WorkedExampleLeavesTheWholeScreen) {
  const testing::Dialogue dialogue = run_dialogue(entries_script(2, kWorkedEntries));
  // The seven prompts take rows[4] to rows[10], so the result heading is at rows[12] and the
  // result at rows[13].
  std::vector<ExpectedRow> rows(25);
  rows[1] = {kHeading, 2};
  rows[3] = {kUserInput};
  for (std::size_t k = 0; k < kPrompts.size(); ++k) rows[4 + k] = {kPrompts[k] + kWorkedEntries[k]};
  rows[12] = {"  Calculation resu1t:"};
  // The whole-screen check keeps the two trailing blanks that line() drops in ResultLines.
  rows[13] = {kResultLead + "  10.57519" + kResultTrail + "  "};
  rows[18] = {"     Note - the input of the lossless equivalent antenna is the reference", 7};
  rows[19] = {"            point for the overall noise temperature of the radio receiving", 7};
  rows[20] = {"            system", 7};
  rows[21] = {"  Feature - the signal to noise ratio SNR (S/N) is proportional to M (G/T).", 7};
  rows[24] = {kClosingLine, 7};
  expect_screen(dialogue, rows);
  EXPECT_EQ(dialogue.platform->title(), kTitle);
  // No colour is set after the closing line: grey stays into the key wait.
  EXPECT_EQ(dialogue.frame().foreground, 7);
  EXPECT_EQ(dialogue.frame().cursor_row, 24);
  EXPECT_EQ(dialogue.frame().cursor_column, 1);
  EXPECT_TRUE(dialogue.platform->boxes().empty());
}

TEST(Calculator2, ResultLines) {
  struct Case {
    std::vector<std::string> entries;
    std::string field;
  };
  // Directivity 80 with a noise temperature of 1 K gives 80 − 10·log10(1) = 80. With the largest
  // values the noise temperature is the first calculator's 2901047541.85 K, and 0 − 10·log10 of it
  // is −94.62555.
  const Case cases[] = {
      {kWorkedEntries, "  10.57519"},
      {{"80", "1", "0", "0", "0", "0", "0"}, "  80.00000"},
      // The largest noise temperature: the minus sign takes a digit position.
      {{"0", "1000000", "500", "10", "500", "10", "50"}, " -94.62555"},
      // Empty entries are 0, which every input but the external-noise temperature accepts.
      {{"", "1", "", "", "", "", ""}, "   0.00000"},
      // Absolute zero with the largest losses leaves exactly the external 1 K.
      {{"80", "1", "-273.15", "10", "-273.15", "10", "0"}, "  80.00000"},
  };
  for (const Case& c : cases) {
    const testing::Dialogue dialogue = run_dialogue(entries_script(2, c.entries));
    EXPECT_EQ(dialogue.line(14), kResultLead + c.field + kResultTrail)
        << ::testing::PrintToString(c.entries);
  }
}

TEST(Calculator2, EveryBoundIsAccepted) {
  // Both ends of each range: input 0 from 0 to 80, input 1 from 1 to 1000000, inputs 2 and 4 from
  // -273.15 to 500, inputs 3 and 5 from 0 to 10, and input 6 from 0 to 50.
  const Entry cases[] = {
      {0, "0"},  {0, "80"},      {1, "1"},   {1, "1000000"}, {2, "-273.15"}, {2, "500"}, {3, "0"},
      {3, "10"}, {4, "-273.15"}, {4, "500"}, {5, "0"},       {5, "10"},      {6, "0"},   {6, "50"},
  };
  for (const Entry& c : cases) {
    const testing::Dialogue dialogue = run_dialogue(entries_script(2, replaced(kWorkedEntries, c)));
    EXPECT_EQ(dialogue.line(13), "  Calculation resu1t:") << c.index << ": " << c.value;
    EXPECT_EQ(dialogue.line(5 + static_cast<int>(c.index)),
              cp437_to_utf8(kPrompts[c.index] + c.value))
        << c.index << ": " << c.value;
  }
}

TEST(Calculator2, ValueJustOutsideABoundRestartsSilently) {
  // Each value lies just outside one range; the dialogue must be back at the first prompt with no
  // box.
  const Entry cases[] = {
      {0, "-.5"},
      {0, "80.01"},
      {1, ".5"},
      {1, "1000001"},
      {1, ""},  // an empty entry is 0, below the external-noise temperature's bound
      {2, "500.01"},
      {2, "-273.15001"},
      // No temperature below absolute zero, however little below.
      {2, "-273.150009"},
      {4, "-273.150009"},
      {3, "10.01"},
      {3, "-.5"},
      {4, "500.01"},
      {5, "10.01"},
      {5, "-.5"},
      {6, "50.5"},
  };
  for (const Entry& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.index << ": " << c.value);
    expect_waiting_at_first_prompt(run_dialogue(entries_script(2, up_to(kWorkedEntries, c))),
                                   kTitle, kHeading, kUserInput, kPrompts[0]);
  }
}

}  // namespace
}  // namespace zrvk
