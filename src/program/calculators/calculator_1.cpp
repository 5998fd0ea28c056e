/*
 * Runs the effective noise temperature dialogue. It draws the heading, reads six numbers into v
 * and checks the range of each, then prints the noise_cascade result and fixed notes. A rejected
 * number continues the loop, so the screen is cleared and every number is asked again from the
 * first. Each statement is followed by p.step with its own number, and each check goes through
 * p.test with one, so the numbers follow the dialogue's script.
 */
#include <string_view>

#include "program/calculators/calculator_texts.hpp"
#include "program/calculators/calculators.hpp"
#include "program/calculators/cascade.hpp"
#include "screen/read_number.hpp"

// The dialogue is a script: one step per line, each followed by its step check.
// clang-format off
namespace zrvk {

namespace {

constexpr std::string_view kTitle = "Effective Noise Temperature Calculator, v. 1.1";
constexpr std::string_view kHeading = "  Effective Noise Temperature Calculator for a linear system";
constexpr std::string_view kUserInput = "                                              User input:";
constexpr std::string_view kResultLabel = "  Calculation result:";
constexpr std::string_view kResultFormat = "  The overall effective noise temperature is ##########.##### K";

// Pins each text's length, so an edit that changes one stops the build instead of shifting the
// screen layout.
static_assert(kTitle.size() == 46 && kHeading.size() == 60 && kUserInput.size() == 57);
static_assert(kResultLabel.size() == 21 && kResultFormat.size() == 63);

}  // namespace

using namespace calculator_texts;

void calculator_1(Program& p) {
  Console& con = p.console;
  ProgramVariables& v = p.vars;
  for (;;) {
                                                                          // Every continue below lands here, before the title
                                                                          // is set and the screen is cleared.
                                                                          p.step(75);  // restart point
    con.set_title(kTitle);                                                p.step(76);
    con.clear_screen();                                                   p.step(77);
    con.print_text("", true);                                             p.step(78);
    con.print_text("", true);                                             p.step(79);
    con.set_colour(2);                                                    p.step(80);
    con.print_text(kHeading, true);                                       p.step(81);
    con.set_colour(15);                                                   p.step(82);
    con.print_text("", true);                                             p.step(83);
    con.print_text(kUserInput, true);                                     p.step(84);
    read_number(con, kPromptExternal, v.TA);                              p.step(85);
    // The comparisons are strict, so both ends pass: 0 and 1000000 are accepted, while -0.5 and
    // 1000000.5 restart the dialogue.
    if (p.test(86, v.TA < 0.0 || v.TA > 1000000.0)) continue;
    read_number(con, kPromptAntennaC, v.TAA);                             p.step(87);
    // Rejected below kAbsoluteZeroCelsius or above 500, so entering 600 starts the whole dialogue
    // again.
    if (p.test(88, v.TAA < kAbsoluteZeroCelsius || v.TAA > 500.0)) continue;
    read_number(con, kPromptAntennaLoss, v.AL);                           p.step(89);
    if (p.test(90, v.AL < 0.0 || v.AL > 10.0)) continue;
    read_number(con, kPromptLineC, v.TLA);                                p.step(91);
    if (p.test(92, v.TLA < kAbsoluteZeroCelsius || v.TLA > 500.0)) continue;
    read_number(con, kPromptLineLoss, v.TL);                              p.step(93);
    if (p.test(94, v.TL < 0.0 || v.TL > 10.0)) continue;
    read_number(con, kPromptNoiseFigure, v.NF);                           p.step(95);
    if (p.test(96, v.NF < 0.0 || v.NF > 50.0)) continue;
    // Reached only when all six checks have passed, so noise_cascade gets numbers inside these
    // ranges.
    break;
  }
  v.TOV = noise_cascade(v.TA, v.TAA, v.AL, v.TLA, v.TL, v.NF, p.errors); p.step(97);
  con.print_text("", true);                                               p.step(98);
  con.print_text(kResultLabel, true);                                     p.step(99);
  // The picture has ten '#' before the point and five after it, followed by " K".
  con.print_field(kResultFormat, v.TOV);                                  p.step(100);
  con.set_colour(7);                                                      p.step(101);
  // The notes start at row 19, whatever row the dialogue ended on.
  con.place_cursor(19, 1);                                                p.step(102);
  con.print_text("     Note - the input of the lossless equivalent antenna is the reference", true);
                                                                          p.step(103);
  con.print_text("            point for the overall noise temperature of the radio receiving", true);
                                                                          p.step(104);
  con.print_text("            system   ", true);                            p.step(105);
  con.print_text("  Feature - the signal to noise ratio SNR (S/N) is inversely proportional", true);
                                                                          p.step(106);
  con.print_text("            to the overall effective noise temperature", true);
                                                                          p.step(107);
  con.place_cursor(25, 1);                                                p.step(108);
  con.print_text(kClosingLine, true);                                     p.step(109);
  // Cleared only after the result has been printed from v.TOV.
  reset_variables(v);                                                     p.step(110);
  // Returns with colour 15 selected.
  con.set_colour(15);                                                     p.step(111);
}

}  // namespace zrvk
// clang-format on
