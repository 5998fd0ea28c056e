#include "numeric/numeric.hpp"

#include <cmath>

// Every routine here runs in the precision its signature names: long double is the x87
// extended format under the main routine's control word (64-bit significand, nearest-even),
// double and float are SSE, rounded to their own type after each operation.

namespace zrvk {

long double power(long double base, long double exponent, RuntimeErrors& errors) {
  if (base < 0.0L) {
    // A NaN exponent differs from its floor, so it fails here too.
    const long double whole = std::floor(exponent);
    if (exponent != whole) {
      errors.record_error(kIllegalFunctionCall);
      return 0.0L;
    }
  }
  // The C library's extended power, unchanged: x^0 is 1 for every x, a negative base with
  // an integral exponent gives the signed power, overflow gives infinity.
  return ::powl(base, exponent);
}

double natural_log(double x, RuntimeErrors& errors) {
  if (x <= 0.0) {  // negative zero included; a NaN passes on to the library
    errors.record_error(kIllegalFunctionCall);
    return 0.0;
  }
  return std::log(x);
}

long double absolute_value(long double x) {
  return std::fabs(x);
}

double degrees_to_radians(double degrees) {
  return degrees * kDegreesToRadians;
}

std::int32_t round_to_integer(float x) {
  // lrint follows the current rounding mode, which the program never changes from the
  // default of nearest, ties to even.
  return static_cast<std::int32_t>(std::lrint(x));
}

long double db_to_ratio(double db, RuntimeErrors& errors) {
  const double exponent = db * kTenth;         // rounded to double: 3 dB gives 0.30000000000000004
  const long double wide_exponent = exponent;  // exact
  const long double base = kTenSingle;         // exact
  return power(base, wide_exponent, errors);   // base 10 > 0: cannot fail
}

double ratio_to_db(double ratio, RuntimeErrors& errors) {
  const double scaled_log = natural_log(ratio, errors) * kTenDouble;
  // ln(10) afresh for each conversion, after the ratio's logarithm.
  const double log_ten = natural_log(kTenDouble, errors);
  return scaled_log / log_ten;
}

}  // namespace zrvk
