#include <gtest/gtest.h>

#include <array>
#include <string>
#include <string_view>

#include "calculators/comparison_test_support.hpp"

namespace zrvk {
namespace {

using namespace testing;
using namespace testing::comparison;

constexpr std::string_view kTitle = "M (G/T) Comparison Calculator, v. 1.1";

// One system's seven entries in prompt order: directivity, external-noise temperature,
// antenna temperature, antenna losses, line temperature, line loss, noise figure.
using Entries = std::array<std::string_view, 7>;
constexpr std::array<std::string_view, 7> kPrompts = {
    kDirectivity, kExternal, kAntennaC, kAntennaLoss, kLineC, kLineLoss, kNoiseFigure};

constexpr Entries kWorkedA = {"40", "50", "16.85", "0", "16.85", "0", "1"};
constexpr Entries kWorkedB = {"35", "20", "16.85", "0", "16.85", "0", "0.5"};

std::string typed(const Entries& entries, std::size_t count = 7) {
  return enter_first(entries, count);
}

std::string comparison_script(const Entries& a, const Entries& b) {
  return "enter 3\n" + typed(a) + typed(b);
}

// What the screen shows when the dialogue starts, and again after every restart.
void expect_start_of_system_a(const Dialogue& dialogue) {
  expect_shown_screen(dialogue, {{""},
                                 {std::string(kHeading), 2},
                                 {""},
                                 {std::string(kInputA)},
                                 {std::string(kDirectivity)}});
  EXPECT_EQ(dialogue.frame().cursor_row, 5);
  EXPECT_EQ(dialogue.frame().cursor_column, 59);
  EXPECT_EQ(dialogue.platform->title(), kTitle);
  EXPECT_EQ(dialogue.frame().screen, ScreenKind::kGraphics640x480);
  EXPECT_TRUE(dialogue.platform->boxes().empty());
}

TEST(Calculator3, FinalScreenHasTheHeadingScrolledAwayAndTheClosingLineOnRow30) {
  const Dialogue dialogue = run_dialogue(comparison_script(kWorkedA, kWorkedB));

  std::vector<ShownRow> rows = {{""}, {std::string(kInputA)}};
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
  ASSERT_EQ(rows.size(), 30u);
  expect_shown_screen(dialogue, rows);

  EXPECT_EQ(dialogue.frame().screen, ScreenKind::kGraphics640x480);
  EXPECT_EQ(dialogue.frame().page.rows(), 30);
  EXPECT_EQ(dialogue.platform->title(), kTitle);
  EXPECT_TRUE(dialogue.platform->boxes().empty());
  EXPECT_FALSE(dialogue.platform->exit_code().has_value());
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
    const Dialogue dialogue = run_dialogue(comparison_script(c.a, c.b));
    EXPECT_EQ(dialogue.text(12), shown(result_a(c.field_a)));
    EXPECT_EQ(dialogue.text(24), shown(result_b(c.field_b)));
    EXPECT_EQ(dialogue.text(26), shown(difference(c.field_difference)));
    EXPECT_TRUE(dialogue.platform->boxes().empty());
  }
}

// Each input is tested right after it is typed; a value outside its range starts the
// whole dialogue again at system A's first prompt, silently, also from system B.
TEST(Calculator3, RangeTestsAcceptBothBoundsAndRestartOutsideThem) {
  struct Case {
    char system;
    std::size_t input;  // index into the prompts
    std::string_view entry;
    bool accepted;
  };
  const Case cases[] = {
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
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "system " << c.system << ", input " << c.input + 1
                                      << ", entry \"" << c.entry << "\"");
    const bool in_b = c.system == 'B';
    std::string script = "enter 3\n" + (in_b ? typed(kWorkedA) : std::string());
    script += typed(in_b ? kWorkedB : kWorkedA, c.input) + enter_all({c.entry});
    const Dialogue dialogue = run_dialogue(script);

    if (!c.accepted) {
      expect_start_of_system_a(dialogue);
      continue;
    }
    // Accepted: the entry stays on its row and the dialogue has moved on past it (the
    // last entry of system B completes the screen, which scrolls it up by two rows).
    const int first_row = in_b ? 17 : 5;
    const bool last = in_b && c.input == 6;
    const int row = first_row + static_cast<int>(c.input) - (last ? 2 : 0);
    EXPECT_EQ(dialogue.text(row), shown(entered(kPrompts[c.input], c.entry)));
    EXPECT_GT(dialogue.frame().cursor_row, row);
    EXPECT_EQ(dialogue.platform->title(), kTitle);
  }
}

TEST(Calculator3, RejectedInputOfSystemBAsksBothSystemsAgain) {
  const Dialogue dialogue = run_dialogue("enter 3\n" + typed(kWorkedA) + typed(kWorkedB, 6) +
                                         "enter 51\n" + typed(kWorkedB) + typed(kWorkedA));
  // The values typed after the restart are the ones used.
  EXPECT_EQ(dialogue.text(12), shown(result_a("   17.56605")));
  EXPECT_EQ(dialogue.text(24), shown(result_b("   19.02783")));
  EXPECT_EQ(dialogue.text(26), shown(difference("   1.46178")));
  EXPECT_EQ(dialogue.text(30), shown(kClosingLine));
  EXPECT_EQ(dialogue.platform->title(), kTitle);
  EXPECT_EQ(dialogue.frame().screen, ScreenKind::kGraphics640x480);
  EXPECT_TRUE(dialogue.platform->boxes().empty());
}

// No temperature below absolute zero is accepted: -273.15 passes, anything below it, by
// however little, starts the dialogue again. So the noise temperature of an accepted
// system is never zero or negative, and no error box can follow from the inputs that
// would otherwise have made it so.
TEST(Calculator3, TemperaturesBelowAbsoluteZeroRestart) {
  struct Case {
    char system;
    std::size_t input;
  };
  const Case cases[] = {{'A', 2}, {'A', 4}, {'B', 2}, {'B', 4}};
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "system " << c.system << ", input " << c.input + 1);
    Entries entries = {"20", "5", "-273.15", "30", "-273.15", "30", "0"};
    entries[c.input] = "-273.150009";
    const bool in_b = c.system == 'B';
    const std::string script =
        "enter 3\n" + (in_b ? typed(kWorkedA) : std::string()) + typed(entries, c.input + 1);
    expect_start_of_system_a(run_dialogue(script));
  }
}

TEST(Calculator3, AnyKeyBringsBackTheMenuOnTheTextScreen) {
  const Dialogue dialogue = run_dialogue(comparison_script(kWorkedA, kWorkedB) + "type x\n");
  expect_menu_on_text_screen(dialogue);
}

}  // namespace
}  // namespace zrvk
