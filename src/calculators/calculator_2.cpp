// STUB
#include "calculators/calculators.hpp"

namespace zrvk {
void calculator_2(Program&) {}
}  // namespace zrvk
