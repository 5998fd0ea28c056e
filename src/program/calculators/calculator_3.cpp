/*
 * Reads system A's seven numbers and prints its M (G/T) as v.Y1. It then reads system B's into the
 * variables ending in 0, prints v.Y0, and finally prints the difference v.S in colour 11. Both
 * systems use the same prompts and the same arithmetic as calculator_2: noise_cascade, ratio_to_db
 * of the narrowed temperature, and the directivity minus that. The whole screen is drawn on the
 * 640 by 480 screen.
 */
#include <string_view>

#include "numeric/numeric.hpp"
#include "program/calculators/calculators.hpp"
#include "program/calculators/cascade.hpp"
#include "program/calculators/comparison_texts.hpp"
#include "screen/read_number.hpp"

// The comparison of two systems given with their actual temperatures: system A's result
// is printed before system B is read, and any rejected input, of either system, starts
// the whole dialogue again. The screen is a script: one step per line, each followed by
// its step check.
// clang-format off
namespace zrvk {

namespace {

constexpr std::string_view kTitle = "M (G/T) Comparison Calculator, v. 1.1";
// Pins the title's length, so an edit that changes it stops the build.
static_assert(kTitle.size() == 37);

}  // namespace

void calculator_3(Program& p) {
  using namespace comparison;
  Console& con = p.console;
  ProgramVariables& v = p.vars;
  for (;;) {
                                                                        // A restart clears the screen, so system A's printed
                                                                        // result is erased along with everything else.
                                                                        p.step(166);  // restart point
    con.set_title(kTitle);                                              p.step(167);
    con.clear_screen();                                                 p.step(168);
    // Selected again after each clear_screen, on every pass through the restart point.
    con.select_screen(ScreenKind::kGraphics640x480);                    p.step(169);
    con.set_colour(2);                                                  p.step(170);
    con.print_text("", true);                                           p.step(171);
    con.print_text(kHeading, true);                                     p.step(172);
    con.set_colour(15);                                                 p.step(173);
    con.print_text("", true);                                           p.step(174);
    con.print_text(kInputA, true);                                      p.step(175);
    read_number(con, kPromptDirectivity, v.GA1);                        p.step(176);
    // The bounds go to outside as low, then high. They are wider than calculator_2's: 99 for the
    // directivity and 30 for each loss, against 80 and 10.
    if (p.test(177, outside(v.GA1, 0, 99))) continue;
    read_number(con, kPromptExternal, v.TA1);                           p.step(178);
    if (p.test(179, outside(v.TA1, 1, 1000000))) continue;
    read_number(con, kPromptAntennaC, v.TAA1);                          p.step(180);
    if (p.test(181, outside(v.TAA1, kAbsoluteZeroCelsius, 500))) continue;
    read_number(con, kPromptAntennaLoss, v.AL1);                        p.step(182);
    if (p.test(183, outside(v.AL1, 0, 30))) continue;
    read_number(con, kPromptLineC, v.TLA1);                             p.step(184);
    if (p.test(185, outside(v.TLA1, kAbsoluteZeroCelsius, 500))) continue;
    read_number(con, kPromptLineLoss, v.TL1);                           p.step(186);
    if (p.test(187, outside(v.TL1, 0, 30))) continue;
    read_number(con, kPromptNoiseFigure, v.NF1);                        p.step(188);
    if (p.test(189, outside(v.NF1, 0, 50))) continue;
    con.print_text("", true);                                           p.step(190);
    v.TOV1 = noise_cascade(v.TA1, v.TAA1, v.AL1, v.TLA1, v.TL1, v.NF1, p.errors);
                                                                        p.step(191);
    // The same narrowing to double as in calculator_2, before ratio_to_db.
    v.TDB1 = ratio_to_db(static_cast<double>(v.TOV1), p.errors);        p.step(kLineSystemADecibels);
    // v.Y1 is kept until v.S is computed after system B.
    v.Y1 = static_cast<long double>(v.GA1) - v.TDB1;                    p.step(193);
    con.print_text(kResultA, true);                                     p.step(194);
    con.print_field(kFieldA, v.Y1);                                     p.step(195);
    con.print_text("", true);                                           p.step(196);
    con.print_text(kInputB, true);                                      p.step(197);
    // System B reuses every prompt and limit, writing to the variables ending in 0.
    read_number(con, kPromptDirectivity, v.GA0);                        p.step(198);
    if (p.test(199, outside(v.GA0, 0, 99))) continue;
    read_number(con, kPromptExternal, v.TA0);                           p.step(200);
    if (p.test(201, outside(v.TA0, 1, 1000000))) continue;
    read_number(con, kPromptAntennaC, v.TAA0);                          p.step(202);
    if (p.test(203, outside(v.TAA0, kAbsoluteZeroCelsius, 500))) continue;
    read_number(con, kPromptAntennaLoss, v.AL0);                        p.step(204);
    if (p.test(205, outside(v.AL0, 0, 30))) continue;
    read_number(con, kPromptLineC, v.TLA0);                             p.step(206);
    if (p.test(207, outside(v.TLA0, kAbsoluteZeroCelsius, 500))) continue;
    read_number(con, kPromptLineLoss, v.TL0);                           p.step(208);
    if (p.test(209, outside(v.TL0, 0, 30))) continue;
    read_number(con, kPromptNoiseFigure, v.NF0);                        p.step(210);
    if (p.test(211, outside(v.NF0, 0, 50))) continue;
    con.print_text("", true);                                           p.step(212);
    v.TOV0 = noise_cascade(v.TA0, v.TAA0, v.AL0, v.TLA0, v.TL0, v.NF0, p.errors);
                                                                        p.step(213);
    // System B's decibels go to v.TDB, which has no suffix.
    v.TDB = ratio_to_db(static_cast<double>(v.TOV0), p.errors);         p.step(kLineSystemBDecibels);
    v.Y0 = static_cast<long double>(v.GA0) - v.TDB;                     p.step(215);
    con.print_text(kResultB, true);                                     p.step(216);
    con.print_field(kFieldB, v.Y0);                                     p.step(217);
    // The order does not matter: with v.Y1 = 2.5 and v.Y0 = -1, v.Y0 - v.Y1 is -3.5, and v.S is
    // 3.5.
    v.S = absolute_value(v.Y0 - v.Y1);                                  p.step(218);
    // Colour 11 covers only the blank line and the difference; colour 7 follows for the closing
    // lines.
    con.set_colour(11);                                                 p.step(219);
    con.print_text("", true);                                           p.step(220);
    con.print_field(kFieldDifference, v.S);                             p.step(221);
    con.set_colour(7);                                                  p.step(222);
    // Row 30 is the last row of the 80 by 30 screen that the 640 by 480 mode gives.
    con.place_cursor(30, 1);                                            p.step(223);
    // The closing line comes before the feature line here: both line breaks scroll
    // rows 1 to 29, and the closing line stays on row 30.
    con.print_text(kClosingLine, true);                                 p.step(224);
    con.print_text(kFeature, true);                                     p.step(225);
    // The loop's only break, reached once both systems and the difference have been printed.
    reset_variables(v);                                                 p.step(226);
    break;
  }
}

}  // namespace zrvk
// clang-format on
