#pragma once
// Numeric routines and decibel conversions. Each runs in a fixed precision; a routine
// that fails records error 5 and returns 0, and the step goes on with that 0.
#include <cstdint>

#include "core/steps.hpp"

namespace zrvk {

// Stored constants, as the formulas use them.
inline constexpr double kTenth = 0.1;       // every x * 0.1
inline constexpr float kTenSingle = 10.0f;  // the base of every power of ten
inline constexpr double kTenDouble = 10.0;  // ratio_to_db's factor and log argument
inline constexpr double kDegreesToRadians = 0.017453292519943295;

// Extended power; a negative base with a non-integral exponent is error 5 (result 0).
long double power(long double base, long double exponent, RuntimeErrors& errors);
// Double natural logarithm; x <= 0 (negative zero included) is error 5 (result 0).
double natural_log(double x, RuntimeErrors& errors);
long double absolute_value(long double x);
double degrees_to_radians(double degrees);
// To nearest, ties to even.
std::int32_t round_to_integer(float x);
// 10^(x * 0.1): the product in double, the power in extended.
long double db_to_ratio(double db, RuntimeErrors& errors);
// 10 * ln(r) / ln(10) in double; an extended ratio is narrowed to double by the caller's
// conversion to the parameter type.
double ratio_to_db(double ratio, RuntimeErrors& errors);

}  // namespace zrvk
