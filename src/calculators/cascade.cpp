// STUB
#include "calculators/cascade.hpp"

namespace zrvk {
// Both return 0 whatever their arguments and never record a runtime error.
long double noise_cascade(double, double, double, double, double, double, RuntimeErrors&) { return 0; }
long double noise_cascade_290(double, double, double, double, RuntimeErrors&) { return 0; }
}  // namespace zrvk
