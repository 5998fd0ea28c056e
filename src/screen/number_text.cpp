// STUB
#include "screen/number_text.hpp"

namespace zrvk {
std::string plain_number_text(float) { return " 0"; }
std::string plain_number_text(double) { return " 0"; }
}  // namespace zrvk
