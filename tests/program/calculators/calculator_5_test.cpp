/*
 * Drives menu option 5, which asks seven entries one per row on the 25-row text screen. The tests
 * check the Y-sun and G/T lines on rows 14 and 15, the bounds that still give a result, the
 * light-red INPUT ERROR lines under a failed block, how long entries wrap and scroll, and the
 * error box for failing arithmetic. Each test builds its replay with entries_script, mostly from
 * kWorkedEntries with worked_with replacing single entries, then reads rows of the returned
 * Dialogue.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "program/calculators/calculator_entries.hpp"

namespace zrvk {
namespace {

using testing::entries_script;
using testing::expect_screen;
using testing::ExpectedRow;
using testing::kClosingLine;
using testing::run_dialogue;

const std::string kTitle = " M (G/T) Evalution (Y-sun method) Calculator, v. 1.1";
const std::string kHeading = "    M (G/T) Evalution (Y-sun method) for a linear system ";
const std::string kUserInput = "                                              User input:";
// 22 columns remain on a row after each prompt for its entry, so longer entries wrap to the next
// row.
const std::vector<std::string> kPrompts = {
    "                              Measurement frequency, Ghz  ",
    "                                   Solar flux SFU, units  ",
    "                                   Antenna HPBW, minutes  ",
    "                                    Power sun level, dBm  ",
    "                                    Power sky level, dBm  ",
    "                      Zenith atmospheric attenuation, dB  ",
    "                                Sun elevation angle, deg  ",
};
// The prompts that each input block asks: the sun and sky levels form one block.
const std::vector<std::vector<std::size_t>> kBlockPrompts = {{0}, {1}, {2}, {3, 4}, {5}, {6}};
const std::string kInputError = "                                             INPUT ERROR:";
const std::string kYSunLead = "   Y-sun level is ";
const std::string kGTLead = "   Figure of merit M (G/T) is ";
// The sun and sky levels -50 and -60 give the Y-sun level of 10 dB that the result and bound cases
// keep.
const std::vector<std::string> kWorkedEntries = {"4", "150", "60", "-50", "-60", "0.1", "45"};

// Changes are keyed by entry index, and at() throws for an index past the seventh entry.
std::vector<std::string> worked_with(std::map<std::size_t, std::string> changes) {
  std::vector<std::string> entries = kWorkedEntries;
  for (const auto& [index, value] : changes) entries.at(index) = value;
  return entries;
}

std::string y_sun_line(const std::string& field) {
  return kYSunLead + field + " dB";
}
std::string gt_line(const std::string& field) {
  return kGTLead + field + " dB(K^-1)";
}

TEST(Calculator5, WorkedExampleLeavesTheWholeScreen) {
  const testing::Dialogue dialogue = run_dialogue(entries_script(5, kWorkedEntries));
  std::vector<ExpectedRow> rows(25);
  rows[1] = {kHeading, 2};
  rows[3] = {kUserInput};
  // Prompts stand on rows 5 to 11 with the typed text after them, and row 13 heads the result.
  for (std::size_t k = 0; k < kPrompts.size(); ++k) rows[4 + k] = {kPrompts[k] + kWorkedEntries[k]};
  rows[12] = {"   Calculation result:"};
  rows[13] = {"   Y-sun level is  10.00000 dB "};
  rows[14] = {"   Figure of merit M (G/T) is  16.29005 dB(K^-1) "};
  rows[24] = {kClosingLine, 7};
  expect_screen(dialogue, rows);
  // The checks also cover the window title, colour 7 with the cursor on row 24, and the absence of
  // any error box.
  EXPECT_EQ(dialogue.platform->title(), kTitle);
  EXPECT_EQ(dialogue.frame().foreground, 7);
  EXPECT_EQ(dialogue.frame().cursor_row, 24);
  EXPECT_TRUE(dialogue.platform->boxes().empty());
}

TEST(Calculator5, ResultFields) {
  struct Case {
    std::vector<std::string> entries;
    std::string y_sun;
    std::string gt;
  };
  // Y-sun is the sun level less the sky level, so it stays 10 while flux, attenuation and
  // elevation move only G/T. 3050 less 0 needs more room than the field and takes the % mark.
  const Case cases[] = {
      {kWorkedEntries, " 10.00000", " 16.29005"},
      {worked_with({{1, "1000"}, {5, "0"}, {6, "90"}}), " 10.00000", "  7.90954"},
      {worked_with({{5, "10"}, {6, "29"}}), " 10.00000", " 36.77528"},
      // A level of 1000 dB or more widens both fields after the overflow mark.
      {worked_with({{3, "3050"}, {4, "0"}}), "%3050.00000", "%3056.74762"},
  };
  for (const Case& c : cases) {
    const testing::Dialogue dialogue = run_dialogue(entries_script(5, c.entries));
    EXPECT_EQ(dialogue.line(14), y_sun_line(c.y_sun)) << ::testing::PrintToString(c.entries);
    EXPECT_EQ(dialogue.line(15), gt_line(c.gt)) << ::testing::PrintToString(c.entries);
    EXPECT_TRUE(dialogue.platform->boxes().empty());
  }
}

// Each case moves one input alone to a bound. The result heading, a Y-sun of 10 and a G/T line
// must appear, and row 16 stays empty, so no error line followed. Unlike 0.0999999 below,
// 0.099999999 passes.
TEST(Calculator5, EveryBoundGivesAResult) {
  const std::map<std::size_t, std::string> cases[] = {
      {{0, "0.1"}},
      {{0, "15"}},
      {{1, "0.1"}},
      {{1, "1000"}},
      {{2, "6"}},
      {{2, "21600"}},
      {{5, "0"}},
      {{5, "10"}},
      {{6, "29"}},
      {{6, "90"}},
      // Narrows to the single-precision 0.1 for its bound.
      {{1, "0.099999999"}},
  };
  for (const auto& changes : cases) {
    const std::vector<std::string> entries = worked_with(changes);
    const testing::Dialogue dialogue = run_dialogue(entries_script(5, entries));
    SCOPED_TRACE(::testing::PrintToString(entries));
    EXPECT_EQ(dialogue.line(13), "   Calculation result:");
    EXPECT_EQ(dialogue.line(14), y_sun_line(" 10.00000"));
    EXPECT_EQ(dialogue.line(15).substr(0, kGTLead.size()), kGTLead);
    EXPECT_EQ(dialogue.line(16), "");
  }
}

// Each block is checked once. A failed block prints its error under its own prompts and the
// dialogue moves on, so errors stack. The echo drops a leading zero, shows empty as 0, puts a
// minus where the sign blank stands and writes a D exponent. The sun level must exceed the sky
// level, since -50 against -50 fails.
TEST(Calculator5, InputErrorLinesFollowTheirBlocks) {
  struct Case {
    std::vector<std::string> entries;
    std::map<std::size_t, std::vector<std::string>> errors;  // block -> its error rows
  };
  const Case cases[] = {
      {worked_with({{0, ""}}), {{0, {kInputError + " 0 GHz"}}}},
      {worked_with({{0, "0.09"}}), {{0, {kInputError + " .09 GHz"}}}},
      {worked_with({{1, "0.0999999"}}), {{1, {kInputError + " .0999999 units"}}}},
      {worked_with({{1, "1000.5"}}), {{1, {kInputError + " 1000.5 units"}}}},
      {worked_with({{2, "5.9"}}), {{2, {kInputError + " 5.9 minutes"}}}},
      // A number too long for the rest of the row starts on the next one.
      {worked_with({{2, "1.234567890123456e300"}}),
       {{2, {kInputError, " 1.234567890123456D+300 minutes"}}}},
      {worked_with({{3, ""}, {4, ""}}), {{3, {kInputError + " 0 dB 0 dB"}}}},
      {worked_with({{3, "-60"}, {4, "-50"}}), {{3, {kInputError + "-60 dB-50 dB"}}}},
      {worked_with({{3, "-50"}, {4, "-50"}}), {{3, {kInputError + "-50 dB-50 dB"}}}},
      {worked_with({{5, "-1"}}), {{4, {kInputError + "-1 dB"}}}},
      {worked_with({{6, "28.9"}}), {{5, {kInputError + " 28.9 deg"}}}},
      {{"0.09", "0.0999999", "5.9", "-60", "-50", "-1", "28.9"},
       {{0, {kInputError + " .09 GHz"}},
        {1, {kInputError + " .0999999 units"}},
        {2, {kInputError + " 5.9 minutes"}},
        {3, {kInputError + "-60 dB-50 dB"}},
        {4, {kInputError + "-1 dB"}},
        {5, {kInputError + " 28.9 deg"}}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.entries));
    const testing::Dialogue dialogue = run_dialogue(entries_script(5, c.entries));
    // Every input is asked once, each error line right below its block; no result.
    int row = 5;
    for (std::size_t block = 0; block < kBlockPrompts.size(); ++block) {
      for (std::size_t prompt : kBlockPrompts[block]) {
        EXPECT_EQ(dialogue.text(row++), testing::shown(kPrompts[prompt] + c.entries[prompt]));
      }
      const auto error = c.errors.find(block);
      if (error == c.errors.end()) continue;
      for (const std::string& error_row : error->second) {
        EXPECT_EQ(dialogue.line(row), error_row);
        const std::string fg = dialogue.fg(row);
        // Error text is drawn in colour c along its whole length.
        EXPECT_EQ(fg.substr(0, error_row.size()), std::string(error_row.size(), 'c')) << row;
        ++row;
      }
    }
    // No result appears: every row after the last error stays empty down to the closing line on
    // row 25.
    for (; row <= 24; ++row) EXPECT_EQ(dialogue.line(row), "") << row;
    EXPECT_EQ(dialogue.line(25), kClosingLine);
    EXPECT_TRUE(dialogue.platform->boxes().empty());
  }
}

// An entry longer than the 22 columns after its prompt: the digits followed by twenty
// zeros and the exponent that takes them back, less `decimals` more.
std::string long_form(const std::string& digits, int decimals = 0) {
  // long_form("4") is "4", twenty zeros and "e-20": 25 characters worth 4. long_form("1", 1) ends
  // in "e-21" and is worth 0.1, the worked attenuation.
  return digits + std::string(20, '0') + "e-" + std::to_string(20 + decimals);
}

// 28 lies below the elevation bound of 29, so the last block fails. The error echoes the value as
// 28, not the typed text.
TEST(Calculator5, FailedElevationLeavesLightRedForTheEmptyLines) {
  const std::vector<std::string> entries = {
      long_form("4"),   long_form("150"),  long_form("60"), long_form("-50"),
      long_form("-60"), long_form("1", 1), long_form("28"),
  };
  const testing::Dialogue dialogue = run_dialogue(entries_script(5, entries));
  // Every entry takes two rows; the error line and the empty lines after it scroll the
  // screen, and the rows blanked by those scrolls keep the light red of the failed test.
  std::vector<ExpectedRow> rows(25);
  // The seven two-row entries push the heading off the top, leaving the user-input line on row 2.
  rows[1] = {kUserInput};
  for (std::size_t k = 0; k < kPrompts.size(); ++k) {
    // Each entry splits at 22 characters: the first part ends the prompt row, the rest opens the
    // next row.
    rows[2 + 2 * k] = {kPrompts[k] + entries[k].substr(0, 22)};
    rows[3 + 2 * k] = {entries[k].substr(22)};
  }
  rows[16] = {kInputError + " 28 deg", 12};
  rows[24] = {kClosingLine, 7};
  expect_screen(dialogue, rows);
  // Rows 18 to 21 report foreground f on every cell, rows 22 and 23 keep c from the error, and row
  // 24 is back to 7.
  for (int row = 18; row <= 21; ++row) EXPECT_EQ(dialogue.fg(row), std::string(80, 'f')) << row;
  EXPECT_EQ(dialogue.fg(22), std::string(80, 'c'));
  EXPECT_EQ(dialogue.fg(23), std::string(80, 'c'));
  EXPECT_EQ(dialogue.fg(24), std::string(80, '7'));
}

// Sun and sky levels that make the arithmetic fail raise boxes titled Unhandled Error #5, each
// naming a line and asking Continue?. Answering Yes goes on to the result screen, and No ends the
// program with exit code 0.
TEST(Calculator5, RuntimeErrorsReachTheErrorBox) {
  struct Case {
    std::string sun, sky;
    std::vector<std::string> answers;
    std::vector<unsigned> lines;    // of the boxes shown, in order
    std::string y_sun_row, gt_row;  // after Yes
  };
  const Case cases[] = {
      // 10^(0.1 Y) is exactly 1: the logarithm of zero.
      {"1E-19", "0", {"Yes"}, {347}, y_sun_line("  0.00000"), gt_line("  0.00000")},
      {"1E-19", "0", {"No"}, {347}, "", ""},
      // G/T beyond the double range: its line prints nothing.
      {"3100", "0", {"Yes"}, {353}, y_sun_line("%3100.00000"), ""},
      {"3100", "0", {"No"}, {353}, "", ""},
      // The level itself is infinite: neither line prints.
      {"1E308", "-1E308", {"Yes", "Yes"}, {351, 353}, "", ""},
      {"1E308", "-1E308", {"No"}, {351}, "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.sun + " " + c.sky + " " + c.answers.front());
    std::string script = entries_script(5, worked_with({{3, c.sun}, {4, c.sky}}));
    // There is one answer line per expected box. After No the program exits at that box, so no
    // later box shows.
    for (const std::string& answer : c.answers) script += "answer " + answer + "\n";
    const testing::Dialogue dialogue = run_dialogue(script);
    const auto& boxes = dialogue.platform->boxes();
    ASSERT_EQ(boxes.size(), c.lines.size());
    for (std::size_t k = 0; k < boxes.size(); ++k) {
      EXPECT_EQ(boxes[k].title, "Unhandled Error #5 - zrvk");
      EXPECT_EQ(boxes[k].text, "Line: " + std::to_string(c.lines[k]) +
                                   " (in main module)\nIllegal function call\nContinue?");
    }
    if (c.answers.back() == "No") {
      EXPECT_EQ(dialogue.platform->exit_code(), 0);
      continue;
    }
    // After Yes the program is still running on the final screen, and the result rows hold
    // whatever could be printed.
    EXPECT_FALSE(dialogue.platform->exit_code().has_value());
    EXPECT_EQ(dialogue.line(13), "   Calculation result:");
    EXPECT_EQ(dialogue.line(14), c.y_sun_row);
    EXPECT_EQ(dialogue.line(15), c.gt_row);
    EXPECT_EQ(dialogue.line(25), kClosingLine);
  }
}

}  // namespace
}  // namespace zrvk
