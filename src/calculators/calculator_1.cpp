// STUB
#include "calculators/calculators.hpp"

namespace zrvk {
void calculator_1(Program&) {}
}  // namespace zrvk
