#include "program/calculators/cascade.hpp"

#include "numeric/numeric.hpp"

// Every long double operation below rounds once to the 64-bit significand; every double
// operation once to 53 bits. The grouping is binding: the fifth printed decimal of a
// noise temperature of some 10^9 K depends on each rounding, so each operation has its own
// named temporary and nothing is regrouped or fused.

namespace zrvk {

namespace {

constexpr double kCelsiusOffset = 273.15;  // stored as 273.14999999999997726...
constexpr double kReferenceDivisor = 290.0;
constexpr float kReferenceMultiplier = 290.0f;  // exact in extended
constexpr long double kOne = 1.0L;

// ((L - 1) * t + 1) - 1 in extended: the addition and subtraction of 1 round the term to
// the absolute precision of numbers near 1, as the formula is written.
long double loss_term(long double loss_ratio, long double temperature) {
  const long double excess = loss_ratio - kOne;
  const long double weighted = excess * temperature;
  const long double raised = weighted + kOne;
  return raised - kOne;
}

}  // namespace

long double temperature_ratio(double celsius) {
  const double kelvin = celsius + kCelsiusOffset;
  const double ratio = kelvin / kReferenceDivisor;
  return ratio;
}

long double noise_cascade(double external_k, double antenna_c, double antenna_loss_db,
                          double line_c, double line_loss_db, double noise_figure_db,
                          RuntimeErrors& errors) {
  const long double TA = external_k;  // exact
  // db_to_ratio gives the same value on every evaluation, so each ratio is taken once.
  const long double LA = db_to_ratio(antenna_loss_db, errors);
  const long double tA = temperature_ratio(antenna_c);
  const long double EA = loss_term(LA, tA);
  const long double LT = db_to_ratio(line_loss_db, errors);
  const long double tL = temperature_ratio(line_c);
  const long double EL = loss_term(LT, tL);
  const long double line_referred = LA * EL;
  const long double U = EA + line_referred;
  const long double P = LA * LT;
  const long double F = db_to_ratio(noise_figure_db, errors);
  const long double excess_noise = F - kOne;
  const long double ER = excess_noise * P;
  const long double V = U + ER;
  const long double scaled = V * kReferenceMultiplier;
  return scaled + TA;
}

long double noise_cascade_290(double external_k, double antenna_loss_db, double line_loss_db,
                              double noise_figure_db, RuntimeErrors& errors) {
  const long double TA = external_k;  // exact
  const long double LA = db_to_ratio(antenna_loss_db, errors);
  const long double LT = db_to_ratio(line_loss_db, errors);
  const long double P = LA * LT;
  const long double F = db_to_ratio(noise_figure_db, errors);
  const long double product = P * F;
  const long double Q = product - kOne;
  const long double scaled = Q * kReferenceMultiplier;
  return scaled + TA;
}

}  // namespace zrvk
