/*
 * Runs the second G/T comparison dialogue: five entries for system A give its figure of merit,
 * five for system B give the other, and the absolute difference of the two is printed. Each entry
 * is range-checked right after it is read; a rejected one re-enters the loop at its top, which
 * redraws the screen and asks for system A again. Each figure is the directivity minus the dB form
 * of the noise temperature from noise_cascade_290. The only way out is the single break after the
 * closing line and reset_variables.
 */
#include <string_view>

#include "numeric/numeric.hpp"
#include "program/calculators/calculators.hpp"
#include "program/calculators/cascade.hpp"
#include "program/calculators/comparison_texts.hpp"
#include "screen/read_number.hpp"

// The comparison of two systems whose antenna and line stand at the 290 K reference
// temperature: five inputs per system, and any rejected input, of either system, starts
// the whole dialogue again. The screen is a script: one step per line, each followed by
// its step check.
// clang-format off
namespace zrvk {

namespace {

constexpr std::string_view kTitle = "M (G/T) Comparison Calculator 2, v 1.1";
constexpr std::string_view kNoteAntennaAndLine =
    "     Note - the actual temperature of the antenna and transmission line";
// The two adjacent literals keep "\xF8" apart from the following C, which would otherwise be read
// as one more hex digit of the escape.
constexpr std::string_view kNoteReference = "            taken as 290 K (16.85 \xF8" "C)";
// These lengths are fixed at compile time, so a text edit that changes the layout width fails to
// build instead of shifting the screen.
static_assert(kTitle.size() == 38);
static_assert(kNoteAntennaAndLine.size() == 71 && kNoteReference.size() == 37);

}  // namespace

// Reads, checks, computes and prints in one pass of the loop; every value goes through p.vars.
void calculator_4(Program& p) {
  using namespace comparison;
  Console& con = p.console;
  ProgramVariables& v = p.vars;
  // continue is used only for rejected entries and break only after the full script.
  for (;;) {
                                                                        // Step 227 has no statement of its own; it is
                                                                        // counted again on every restart.
                                                                        p.step(227);  // restart point
    con.set_title(kTitle);                                              p.step(228);
    con.clear_screen();                                                 p.step(229);
    con.select_screen(ScreenKind::kGraphics640x480);                    p.step(230);
    con.set_colour(2);                                                  p.step(231);
    con.print_text("", true);                                           p.step(232);
    con.print_text("", true);                                           p.step(233);
    con.print_text(kHeading, true);                                     p.step(234);
    con.set_colour(15);                                                 p.step(235);
    con.print_text("", true);                                           p.step(236);
    con.print_text(kInputA, true);                                      p.step(237);
    read_number(con, kPromptDirectivity, v.GA3);                        p.step(238);
    // Directivity is accepted from 0 to 99 dB, both ends included.
    if (p.test(239, outside(v.GA3, 0, 99))) continue;
    read_number(con, kPromptExternal, v.TA3);                           p.step(240);
    // The external-noise temperature must be at least 1 K and at most 10^6 K.
    if (p.test(241, outside(v.TA3, 1, 1000000))) continue;
    read_number(con, kPromptAntennaLoss, v.AL3);                        p.step(242);
    if (p.test(243, outside(v.AL3, 0, 30))) continue;
    read_number(con, kPromptLineLoss, v.TL3);                           p.step(244);
    if (p.test(245, outside(v.TL3, 0, 30))) continue;
    read_number(con, kPromptNoiseFigure, v.NF3);                        p.step(246);
    if (p.test(247, outside(v.NF3, 0, 50))) continue;
    con.print_text("", true);                                           p.step(248);
    // noise_cascade_290 returns (LA*LT*F - 1)*290 + TA in extended precision; with all three
    // ratios equal to 1 the bracket is 0 and TOV3 equals TA3 exactly, e.g. 100 K.
    v.TOV3 = noise_cascade_290(v.TA3, v.AL3, v.TL3, v.NF3, p.errors);   p.step(249);
    // The extended temperature is narrowed to double before its dB conversion.
    v.TDB3 = ratio_to_db(static_cast<double>(v.TOV3), p.errors);        p.step(250);
    // Directivity is widened so that the subtraction is done in extended precision.
    v.Y3 = static_cast<long double>(v.GA3) - v.TDB3;                    p.step(251);
    con.print_text(kResultA, true);                                     p.step(252);
    con.print_field(kFieldA, v.Y3);                                     p.step(253);
    con.print_text("", true);                                           p.step(254);
    con.print_text(kInputB, true);                                      p.step(255);
    read_number(con, kPromptDirectivity, v.GA4);                        p.step(256);
    if (p.test(257, outside(v.GA4, 0, 99))) continue;
    read_number(con, kPromptExternal, v.TA4);                           p.step(258);
    if (p.test(259, outside(v.TA4, 1, 1000000))) continue;
    read_number(con, kPromptAntennaLoss, v.AL4);                        p.step(260);
    if (p.test(261, outside(v.AL4, 0, 30))) continue;
    read_number(con, kPromptLineLoss, v.TL4);                           p.step(262);
    if (p.test(263, outside(v.TL4, 0, 30))) continue;
    read_number(con, kPromptNoiseFigure, v.NF4);                        p.step(264);
    if (p.test(265, outside(v.NF4, 0, 50))) continue;
    con.print_text("", true);                                           p.step(266);
    v.TOV4 = noise_cascade_290(v.TA4, v.AL4, v.TL4, v.NF4, p.errors);   p.step(267);
    v.TDB4 = ratio_to_db(static_cast<double>(v.TOV4), p.errors);        p.step(268);
    v.Y4 = static_cast<long double>(v.GA4) - v.TDB4;                    p.step(269);
    con.print_text(kResultB, true);                                     p.step(270);
    con.print_field(kFieldB, v.Y4);                                     p.step(271);
    // The difference has no sign: Y3 = 10.5 and Y4 = 12.25 both give S4 = 1.75, and so do the two
    // swapped.
    v.S4 = absolute_value(v.Y3 - v.Y4);                                 p.step(272);
    con.print_text("", true);                                           p.step(273);
    con.set_colour(11);                                                 p.step(274);
    con.print_field(kFieldDifference, v.S4);                            p.step(275);
    con.set_colour(7);                                                  p.step(276);
    // The two note lines start at row 27, column 1, below the results.
    con.place_cursor(27, 1);                                            p.step(277);
    con.print_text(kNoteAntennaAndLine, true);                          p.step(278);
    con.print_text(kNoteReference, true);                               p.step(279);
    // The feature line comes before the closing line here: its line break on row 29
    // scrolls once, and the closing line's on row 30 once more.
    con.print_text(kFeature, true);                                     p.step(280);
    con.place_cursor(30, 1);                                            p.step(281);
    con.print_text(kClosingLine, true);                                 p.step(282);
    // The entered values are reset here, before the main routine's key wait that follows the
    // return.
    reset_variables(v);                                                 p.step(283);
    break;
  }
}

}  // namespace zrvk
// clang-format on
