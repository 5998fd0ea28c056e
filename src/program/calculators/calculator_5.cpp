/*
 * Runs the Y-sun dialogue: it reads frequency, solar flux, beam width, sun and sky power levels,
 * zenith attenuation and sun elevation, testing each entry (the two levels together) right after
 * reading. A failed test only prints a red error line with the value and unit; the dialogue still
 * moves on to the next entry. The Y-sun difference is stored only when the sun level is above the
 * sky level. The figure of merit is computed and printed only when all_inputs_hold accepts every
 * value; either way five blank lines and the closing line follow, then the variables are reset.
 */
#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>

#include "numeric/numeric.hpp"
#include "program/calculators/calculator_texts.hpp"
#include "program/calculators/calculators.hpp"
#include "screen/read_number.hpp"

namespace zrvk {

namespace {

// Set as the console title right after the first screen clear.
constexpr std::string_view kTitle = " M (G/T) Evalution (Y-sun method) Calculator, v. 1.1";
constexpr std::string_view kHeading = "    M (G/T) Evalution (Y-sun method) for a linear system ";
constexpr std::string_view kUserInput = "                                              User input:";
constexpr std::string_view kPromptFrequency =
    "                              Measurement frequency, Ghz  ";
constexpr std::string_view kPromptFlux =
    "                                   Solar flux SFU, units  ";
constexpr std::string_view kPromptBeamWidth =
    "                                   Antenna HPBW, minutes  ";
constexpr std::string_view kPromptSun =
    "                                    Power sun level, dBm  ";
constexpr std::string_view kPromptSky =
    "                                    Power sky level, dBm  ";
constexpr std::string_view kPromptAttenuation =
    "                      Zenith atmospheric attenuation, dB  ";
constexpr std::string_view kPromptElevation =
    "                                Sun elevation angle, deg  ";
constexpr std::string_view kInputError =
    "                                             INPUT ERROR:";
constexpr std::string_view kResultLabel = "   Calculation result:";
constexpr std::string_view kYSunFormat = "   Y-sun level is ###.##### dB ";
constexpr std::string_view kGTFormat = "   Figure of merit M (G/T) is ###.##### dB(K^-1) ";

// Each prompt is 58 characters, so every entry starts in column 59, as for the shared prompts.
static_assert(kTitle.size() == 52 && kHeading.size() == 57 && kUserInput.size() == 57);
static_assert(kPromptFrequency.size() == 58 && kPromptFlux.size() == 58 &&
              kPromptBeamWidth.size() == 58 && kPromptSun.size() == 58 && kPromptSky.size() == 58 &&
              kPromptAttenuation.size() == 58 && kPromptElevation.size() == 58);
static_assert(kInputError.size() == 57 && kResultLabel.size() == 22 && kYSunFormat.size() == 31 &&
              kGTFormat.size() == 49);

// The lower bound of the frequency and of the flux is the single-precision 0.1; the flux
// is narrowed to single precision for that one comparison only.
constexpr float kLowestFrequencyOrFlux = 0.1f;
// The highest accepted frequency is 15 GHz, itself accepted.
constexpr float kHighestFrequency = 15.0f;
constexpr float kSquare = 2.0f;  // the exponent of both squares, exact in every precision

// The frequency is compared as a float against float bounds, both ends accepted.
bool frequency_fails(float freq) {
  return freq < kLowestFrequencyOrFlux || freq > kHighestFrequency;
}
// Only the lower flux bound is tested on the float-narrowed value; the upper one uses the double,
// so 1000.0 passes and 1000.0001 fails.
bool flux_fails(double sfu) {
  return static_cast<float>(sfu) < kLowestFrequencyOrFlux || sfu > 1000.0;
}
// From 6 minutes up to 21600 minutes (360 degrees), both ends accepted.
bool beam_width_fails(double min) {
  return min < 6.0 || min > 21600.0;
}
// Equal levels fail as well, so a pass leaves the sun level strictly above the sky level.
bool levels_fail(double hot, double cold) {
  return cold >= hot;
}
// Zenith attenuation from 0 to 10 dB, both ends accepted.
bool attenuation_fails(double att) {
  return att < 0.0 || att > 10.0;
}
// Below 29 degrees the entry is rejected; within the range sin(elevation) stays at least about
// 0.485, which bounds the division by s in the computation.
bool elevation_fails(double deg) {
  return deg < 29.0 || deg > 90.0;
}

// The check before the computation: thirteen comparisons, every one of them evaluated.
bool all_inputs_hold(const ProgramVariables& v) {
  // The terms restate the per-entry bounds as conditions to hold, and they are tested again here
  // because a failed entry does not stop the dialogue.
  const std::array<bool, 13> terms = {
      static_cast<float>(v.SFU) >= kLowestFrequencyOrFlux,
      v.SFU <= 1000.0,
      v.FREQ >= kLowestFrequencyOrFlux,
      v.FREQ <= kHighestFrequency,
      v.HOT > v.COLD,
      v.HOT != v.COLD,
      v.COLD != v.HOT,
      v.DEG >= 29.0,
      v.DEG <= 90.0,
      v.ATT >= 0.0,
      v.ATT <= 10.0,
      v.MIN >= 6.0,
      v.MIN <= 21600.0,
  };
  // A single false term, e.g. DEG = 28.5 failing DEG >= 29, rejects the whole computation.
  return std::all_of(terms.begin(), terms.end(), [](bool term) { return term; });
}

// G/T in dB(K^-1) from the measurement. Each temporary is rounded once in the precision
// named: "extended" is the x87 80-bit format, everything else double.
double y_sun_figure_of_merit(const ProgramVariables& v, RuntimeErrors& errors) {
  // k = 1 + 401.4 / MIN^2; for MIN = 30, m = 900 and k is about 1.446.
  const long double m = power(static_cast<long double>(v.MIN), kSquare, errors);  // extended
  long double k = static_cast<long double>(401.4) / m;                            // extended
  k = k + 1.0L;                                                                   // extended
  const double a = v.ATT * kTenth;
  const double r = degrees_to_radians(v.DEG);
  const double s = std::sin(r);
  // The zenith term is divided by sin(elevation): at 90 degrees s = 1 and e equals a, at 30
  // degrees e is about 2a.
  const double e = a / s;
  const long double l = power(kTenSingle, static_cast<long double>(e), errors);    // extended
  // The parentheses make k*l the first rounded product, before the constant factor.
  long double p = (k * l) * static_cast<long double>(38.6083939939);               // extended
  const long double f = power(static_cast<long double>(v.FREQ), kSquare, errors);  // extended
  p = p * f;                                                                       // extended
  // YSUN comes from step 341 of this pass, because the gate that guards this call also requires
  // HOT > COLD.
  const long double ratio = db_to_ratio(v.YSUN, errors);                           // extended
  p = (ratio - 1.0L) * p;                                                          // extended
  // The quotient in extended precision, narrowed to double (+infinity beyond its range).
  const double g = static_cast<double>(p / static_cast<long double>(v.SFU));
  // The dB value of the narrowed quotient becomes GT.
  return ratio_to_db(g, errors);
}

}  // namespace

// The dialogue is a script: one step per line, each followed by its step check. A failed
// input test prints its error line and the dialogue goes on with the next input.
// clang-format off
void calculator_5(Program& p) {
  Console& con = p.console;
  ProgramVariables& v = p.vars;
  con.clear_screen();                                                       p.step(300);
  con.set_title(kTitle);                                                    p.step(301);
  con.print_text("", true);                                                 p.step(302);
  con.print_text("", true);                                                 p.step(303);
  con.set_colour(2);                                                        p.step(304);
  con.print_text(kHeading, true);                                           p.step(305);
  con.set_colour(15);                                                       p.step(306);
  con.print_text("", true);                                                 p.step(307);
  con.print_text(kUserInput, true);                                         p.step(308);

  // Each block reads an entry, tests it, and on failure prints the error text, the value and its
  // unit on one line.
  read_number(con, kPromptFrequency, v.FREQ);                               p.step(310);
  if (p.test(311, frequency_fails(v.FREQ))) {
    con.set_colour(12);                                                     p.step(312);
    // print_text with false keeps the cursor on the line, so the number and the unit follow the
    // error text.
    con.print_text(kInputError, false); con.print_number(v.FREQ); con.print_text("GHz", true);
                                                                            p.step(313);
  }
  // Colour 15 is restored after each block, whether or not its test failed.
  con.set_colour(15);                                                       p.step(314);

  read_number(con, kPromptFlux, v.SFU);                                     p.step(315);
  if (p.test(316, flux_fails(v.SFU))) {
    con.set_colour(12);                                                     p.step(317);
    con.print_text(kInputError, false); con.print_number(v.SFU); con.print_text("units", true);
                                                                            p.step(318);
  }
  con.set_colour(15);                                                       p.step(319);

  read_number(con, kPromptBeamWidth, v.MIN);                                p.step(320);
  if (p.test(321, beam_width_fails(v.MIN))) {
    con.set_colour(12);                                                     p.step(322);
    con.print_text(kInputError, false); con.print_number(v.MIN); con.print_text("minutes", true);
                                                                            p.step(323);
  }
  con.set_colour(15);                                                       p.step(324);

  // Both levels are read before their single test, and a failure prints both values.
  read_number(con, kPromptSun, v.HOT);                                      p.step(325);
  read_number(con, kPromptSky, v.COLD);                                     p.step(326);
  if (p.test(327, levels_fail(v.HOT, v.COLD))) {
    con.set_colour(12);                                                     p.step(328);
    con.print_text(kInputError, false); con.print_number(v.HOT); con.print_text("dB", false);
    con.print_number(v.COLD); con.print_text("dB", true);                   p.step(329);
  }
  con.set_colour(15);                                                       p.step(330);

  read_number(con, kPromptAttenuation, v.ATT);                              p.step(331);
  if (p.test(332, attenuation_fails(v.ATT))) {
    con.set_colour(12);                                                     p.step(333);
    con.print_text(kInputError, false); con.print_number(v.ATT); con.print_text("dB", true);
                                                                            p.step(334);
  }
  con.set_colour(15);                                                       p.step(335);

  // No colour step after the last block: a failed elevation test leaves light red.
  read_number(con, kPromptElevation, v.DEG);                                p.step(336);
  if (p.test(337, elevation_fails(v.DEG))) {
    con.set_colour(12);                                                     p.step(338);
    con.print_text(kInputError, false); con.print_number(v.DEG); con.print_text("deg", true);
                                                                            p.step(339);
  }

  // If the test fails, YSUN keeps whatever it held before; it is not used then, because
  // all_inputs_hold fails too.
  if (p.test(341, v.HOT > v.COLD)) {
    v.YSUN = v.HOT - v.COLD;                                                p.step(341);
  }
  if (p.test(343, all_inputs_hold(v))) {
    // The step number is kLineYSunGT (347), the line that the runtime-error box reports for faults
    // in this computation.
    v.GT = y_sun_figure_of_merit(v, p.errors);                              p.step(kLineYSunGT);
    con.set_colour(15);                                                     p.step(348);
    con.print_text("", true);                                               p.step(349);
    con.print_text(kResultLabel, true);                                     p.step(350);
    con.print_field(kYSunFormat, v.YSUN);                                   p.step(kLineYSunLevelLine);
    con.print_field(kGTFormat, v.GT);                                       p.step(kLineYSunGTLine);
    con.print_text("", true);                                               p.step(354);
  }
  // The five blank lines are printed whether or not a result was shown.
  for (int empty_line = 0; empty_line < 5; ++empty_line) {
    con.print_text("", true);                                               p.step(355);
  }
  con.set_colour(7);                                                        p.step(356);
  // The closing line goes to row 25, column 1, in light grey.
  con.place_cursor(25, 1);                                                  p.step(357);
  con.print_text(calculator_texts::kClosingLine, true);                     p.step(357);
  // Entered values are cleared before the main routine's common key wait.
  reset_variables(v);                                                       p.step(358);
}
// clang-format on

}  // namespace zrvk
