/*
 * Runs the M (G/T) dialogue: it reads seven numbers with a range check after each, and any
 * rejection restarts from the cleared screen. It then turns the noise_cascade temperature into
 * decibels with ratio_to_db and subtracts that from v.GA2 to give v.Y2. v.Y2 is printed into a
 * field, with notes below it. As in calculator_1, steps and checks carry their own numbers through
 * p.step and p.test.
 */
#include <string_view>

#include "numeric/numeric.hpp"
#include "program/calculators/calculator_texts.hpp"
#include "program/calculators/calculators.hpp"
#include "program/calculators/cascade.hpp"
#include "screen/read_number.hpp"

// The dialogue is a script: one step per line, each followed by its step check.
// clang-format off
namespace zrvk {

namespace {

constexpr std::string_view kTitle = "M (G/T) Calculator, v. 1.1";
constexpr std::string_view kHeading = "    Figure of Merit M (G/T) Calculator for a linear system";
constexpr std::string_view kUserInput = "                                              User input :";
constexpr std::string_view kResultLabel = "  Calculation resu1t:";
constexpr std::string_view kResultFormat = "  Figure of Merit M (G/T) is ####.##### dB(K^-1)  ";

// Pins each text's length, so an edit that changes one stops the build.
static_assert(kTitle.size() == 26 && kHeading.size() == 58 && kUserInput.size() == 58);
static_assert(kResultLabel.size() == 21 && kResultFormat.size() == 50);

}  // namespace

using namespace calculator_texts;

void calculator_2(Program& p) {
  Console& con = p.console;
  ProgramVariables& v = p.vars;
  for (;;) {
                                                                          // Every continue below lands here and redraws the
                                                                          // whole screen.
                                                                          p.step(115);  // restart point
    con.set_title(kTitle);                                                p.step(116);
    con.clear_screen();                                                   p.step(117);
    con.set_colour(2);                                                    p.step(118);
    con.print_text("", true);                                             p.step(119);
    con.print_text("", true);                                             p.step(120);
    con.print_text(kHeading, true);                                       p.step(121);
    con.set_colour(15);                                                   p.step(122);
    con.print_text("", true);                                             p.step(123);
    con.print_text(kUserInput, true);                                     p.step(124);
    read_number(con, kPromptDirectivity, v.GA2);                          p.step(125);
    // v.GA2 must lie within 0 to 80. The comparisons are strict, so 0 and 80 pass, while 80.1
    // restarts the dialogue.
    if (p.test(126, v.GA2 < 0.0 || v.GA2 > 80.0)) continue;
    read_number(con, kPromptExternal, v.TA2);                             p.step(127);
    // The lower bound here is 1, not 0 as in calculator_1, so entering zero restarts the dialogue.
    if (p.test(128, v.TA2 < 1.0 || v.TA2 > 1000000.0)) continue;
    read_number(con, kPromptAntennaC, v.TAA2);                            p.step(129);
    if (p.test(130, v.TAA2 < kAbsoluteZeroCelsius || v.TAA2 > 500.0)) continue;
    read_number(con, kPromptAntennaLoss, v.AL2);                          p.step(131);
    if (p.test(132, v.AL2 < 0.0 || v.AL2 > 10.0)) continue;
    read_number(con, kPromptLineC, v.TLA2);                               p.step(133);
    if (p.test(134, v.TLA2 < kAbsoluteZeroCelsius || v.TLA2 > 500.0)) continue;
    read_number(con, kPromptLineLoss, v.TL2);                             p.step(135);
    if (p.test(136, v.TL2 < 0.0 || v.TL2 > 10.0)) continue;
    read_number(con, kPromptNoiseFigure, v.NF2);                          p.step(137);
    if (p.test(138, v.NF2 < 0.0 || v.NF2 > 50.0)) continue;
    break;
  }
  // Reached only after all seven checks have passed.
  v.TOV2 = noise_cascade(v.TA2, v.TAA2, v.AL2, v.TLA2, v.TL2, v.NF2, p.errors);
                                                                          p.step(139);
  // The extended noise temperature is narrowed to double by the conversion; its double
  // result widens exactly into the extended variable.
  v.TDB2 = ratio_to_db(static_cast<double>(v.TOV2), p.errors);          p.step(140);
  // The decibel value is subtracted from v.GA2 widened to long double: with v.GA2 = 35 and v.TDB2
  // = 30, v.Y2 is 5.
  v.Y2 = static_cast<long double>(v.GA2) - v.TDB2;                        p.step(141);
  con.print_text("", true);                                               p.step(142);
  con.print_text(kResultLabel, true);                                     p.step(143);
  // Four '#' before the point and five after it, followed by the unit dB(K^-1).
  con.print_field(kResultFormat, v.Y2);                                   p.step(144);
  con.set_colour(7);                                                      p.step(145);
  con.place_cursor(20, 1);                                                p.step(146);
  con.print_text("     Note - the input of the lossless equivalent antenna is the reference", true);
                                                                          p.step(147);
  con.print_text("            point for the overall noise temperature of the radio receiving", true);
                                                                          p.step(148);
  con.print_text("            system", true);                               p.step(149);
  con.print_text("  Feature - the signal to noise ratio SNR (S/N) is proportional to M (G/T).", true);
                                                                          p.step(150);
  con.place_cursor(25, 1);                                                p.step(151);
  con.print_text(kClosingLine, true);                                     p.step(152);
  // Cleared after v.Y2 is printed. The colour stays at 7 from the notes, while calculator_1 sets
  // 15 before returning.
  reset_variables(v);                                                     p.step(153);
}

}  // namespace zrvk
// clang-format on
