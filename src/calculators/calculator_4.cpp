// STUB
#include "calculators/calculators.hpp"

namespace zrvk {
void calculator_4(Program&) {}
}  // namespace zrvk
