#pragma once
// The noise-temperature cascade of a lossy antenna, a line and a receiver, referred to
// the input of the lossless equivalent antenna. Inputs in K, degrees C and dB (double);
// the result in K (extended). Neither form can fail: every power has the base 10.
#include "core/steps.hpp"

namespace zrvk {

// (t + 273.15) / 290: the sum and the quotient each rounded to double, then widened
// exactly. 16.85 degrees C gives exactly 1, -273.15 exactly 0.
long double temperature_ratio(double celsius);

long double noise_cascade(double external_k, double antenna_c, double antenna_loss_db,
                          double line_c, double line_loss_db, double noise_figure_db,
                          RuntimeErrors& errors);

// Antenna and line at the 290 K reference temperature.
long double noise_cascade_290(double external_k, double antenna_loss_db, double line_loss_db,
                              double noise_figure_db, RuntimeErrors& errors);

}  // namespace zrvk
