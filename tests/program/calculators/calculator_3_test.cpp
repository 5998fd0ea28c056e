#include <gtest/gtest.h>

#include <array>
#include <string>
#include <string_view>

#include "program/calculators/comparison_test_support.hpp"

namespace zrvk {
namespace {

using namespace testing;
using namespace testing::comparison;

// One system's seven entries in prompt order: directivity, external-noise temperature,
// antenna temperature, antenna losses, line temperature, line loss, noise figure.
using Entries = std::array<std::string_view, 7>;
constexpr Entries kPrompts = {kDirectivity, kExternal, kAntennaC,   kAntennaLoss,
                              kLineC,       kLineLoss, kNoiseFigure};

constexpr Entries kWorkedA = {"40", "50", "16.85", "0", "16.85", "0", "1"};
constexpr Entries kWorkedB = {"35", "20", "16.85", "0", "16.85", "0", "0.5"};

const Comparison kCalculator3 = {
    3, "M (G/T) Comparison Calculator, v. 1.1", kPrompts, kWorkedA, kWorkedB, 5};

TEST(Calculator3, FinalScreenHasTheHeadingScrolledAwayAndTheClosingLineOnRow30) {
  const Dialogue dialogue = run_dialogue(kCalculator3.script(kWorkedA, kWorkedB));

  std::vector<ExpectedRow> rows = {{""}, {std::string(kInputA)}};
  for (std::size_t i = 0; i < 7; ++i) rows.push_back({entered(kPrompts[i], kWorkedA[i])});
  rows.insert(
      rows.end(),
      {{""}, {std::string(kResultA)}, {result_a("   19.02783")}, {""}, {std::string(kInputB)}});
  for (std::size_t i = 0; i < 7; ++i) rows.push_back({entered(kPrompts[i], kWorkedB[i])});
  rows.insert(rows.end(), {{""},
                           {std::string(kResultB)},
                           {result_b("   17.56605")},
                           {""},
                           {difference("   1.46178"), 11},
                           {""},
                           {std::string(kFeature), 7},
                           {""},
                           {std::string(kClosingLine), 7}});
  expect_final_screen(dialogue, kCalculator3, rows);
}

TEST(Calculator3, ResultsAndDifference) {
  struct Case {
    const char* name;
    Entries a, b;
    std::string_view field_a, field_b, field_difference;
  };
  const Case cases[] = {
      {"worked example", kWorkedA, kWorkedB, "   19.02783", "   17.56605", "   1.46178"},
      {"identical systems", kWorkedA, kWorkedA, "   19.02783", "   19.02783", "   0.00000"},
      // Without losses and noise the noise temperature is the external one, whatever the
      // actual temperatures; empty entries give 0.
      {"1 K and nothing else",
       {"20", "1", "", "", "", "", ""},
       {"99", "1", "500", "0", "500", "0", "0"},
       "   20.00000",
       "   99.00000",
       "  79.00000"},
      // At -273.15 the temperature ratios are exactly 0: losses add no noise.
      {"both temperatures at absolute zero, 30 dB losses",
       {"20", "5", "-273.15", "30", "-273.15", "30", "0"},
       {"20", "1", "-273.15", "30", "-273.15", "30", "0"},
       "   13.01030",
       "   20.00000",
       "   6.98970"},
      // The widest results fit their fields without the overflow mark.
      {"every input of A at its upper bound, directivity 0",
       {"0", "1000000", "500", "30", "500", "30", "50"},
       {"99", "1", "0", "0", "0", "0", "0"},
       " -134.62405",
       "   99.00000",
       " 233.62405"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    expect_results(run_dialogue(kCalculator3.script(c.a, c.b)), kCalculator3, c.field_a, c.field_b,
                   c.field_difference);
  }
}

TEST(Calculator3, RangeTestsAcceptBothBoundsAndRestartOutsideThem) {
  const RangeCase cases[] = {
      {'A', 0, "0", true},
      {'A', 0, "99", true},
      {'A', 0, "", true},
      {'A', 0, "99.0000001", false},
      {'A', 0, "-0.0001", false},
      {'A', 1, "1", true},
      {'A', 1, "1000000", true},
      {'A', 1, "", false},
      {'A', 1, "0.999", false},
      {'A', 1, "1000000.1", false},
      {'A', 2, "-273.15", true},
      {'A', 2, "500", true},
      {'A', 2, "", true},
      {'A', 2, "500.0000001", false},
      {'A', 2, "-273.15001", false},
      {'A', 3, "0", true},
      {'A', 3, "30", true},
      {'A', 3, "-0.0001", false},
      {'A', 3, "30.0000001", false},
      {'A', 4, "-273.15", true},
      {'A', 4, "500", true},
      {'A', 4, "500.0000001", false},
      {'A', 5, "0", true},
      {'A', 5, "30", true},
      {'A', 5, "30.0000001", false},
      {'A', 5, "-0.0001", false},
      {'A', 6, "0", true},
      {'A', 6, "50", true},
      {'A', 6, "50.0000001", false},
      {'B', 0, "99", true},
      {'B', 0, "99.0000001", false},
      {'B', 1, "", false},
      {'B', 1, "1000000", true},
      {'B', 2, "500.0000001", false},
      {'B', 3, "30.0000001", false},
      {'B', 4, "-273.15", true},
      {'B', 5, "-0.0001", false},
      {'B', 6, "50", true},
      {'B', 6, "51", false},
  };
  for (const RangeCase& c : cases) expect_range_case(kCalculator3, c);
}

TEST(Calculator3, RejectedInputOfSystemBAsksBothSystemsAgain) {
  // After the restart system A is given B's values and system B A's.
  const Dialogue dialogue = run_dialogue(kCalculator3.script_before('B', 6) + "enter 51\n" +
                                         enter_first(kWorkedB, 7) + enter_first(kWorkedA, 7));
  expect_results(dialogue, kCalculator3, "   17.56605", "   19.02783", "   1.46178");
}

// No temperature below absolute zero is accepted: -273.15 passes, anything below it, by
// however little, starts the dialogue again. So the noise temperature of an accepted
// system is never zero or negative, and no error box can follow from the values that
// would otherwise make it so (30 dB losses, 0 dB noise figure, 5 K).
TEST(Calculator3, TemperaturesBelowAbsoluteZeroRestart) {
  for (char system : {'A', 'B'}) {
    for (std::size_t input : {2u, 4u}) {
      const Entries coldest = {"20", "5", "-273.15", "30", "-273.15", "30", "0"};
      const Comparison calculator = {3,        kCalculator3.title,
                                     kPrompts, system == 'A' ? coldest : kWorkedA,
                                     coldest,  kCalculator3.first_prompt_row};
      expect_range_case(calculator, {system, input, "-273.150009", false});
    }
  }
}

TEST(Calculator3, AnyKeyBringsBackTheMenuOnTheTextScreen) {
  expect_menu_on_text_screen(run_dialogue(kCalculator3.script(kWorkedA, kWorkedB) + "type x\n"));
}

}  // namespace
}  // namespace zrvk
