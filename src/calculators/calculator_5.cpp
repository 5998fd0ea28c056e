// STUB
#include "calculators/calculators.hpp"

namespace zrvk {
void calculator_5(Program&) {}
}  // namespace zrvk
