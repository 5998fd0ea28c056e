// STUB
#include "calculators/calculators.hpp"

namespace zrvk {
void calculator_3(Program&) {}
}  // namespace zrvk
