#pragma once
// The plain text form of a number, as print_number writes it (without its trailing
// blank): " 95", "-3", " .5", " 1.234568E+07", " 1D+16".
#include <string>

namespace zrvk {

std::string plain_number_text(float value);
std::string plain_number_text(double value);

}  // namespace zrvk
