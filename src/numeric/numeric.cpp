// STUB: replaced by the numeric routines.
#include "numeric/numeric.hpp"

#include <cmath>

namespace zrvk {
long double power(long double base, long double exponent, RuntimeErrors&) { return std::pow(base, exponent); }
double natural_log(double x, RuntimeErrors&) { return std::log(x); }
long double absolute_value(long double x) { return std::fabs(x); }
double degrees_to_radians(double degrees) { return degrees * kDegreesToRadians; }
std::int32_t round_to_integer(float x) { return static_cast<std::int32_t>(std::nearbyint(x)); }
long double db_to_ratio(double db, RuntimeErrors& e) { return power(kTenSingle, db * kTenth, e); }
double ratio_to_db(double ratio, RuntimeErrors& e) { return natural_log(ratio, e) * kTenDouble / natural_log(kTenDouble, e); }
}  // namespace zrvk
