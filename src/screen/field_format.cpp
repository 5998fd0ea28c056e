// STUB
#include "screen/field_format.hpp"

namespace zrvk {
FieldFormat parse_field_format(std::string_view) { return {}; }
std::optional<std::string> field_text(long double, int) { return std::string(); }
std::optional<std::string> field_text(double, int) { return std::string(); }
std::optional<std::string> field_line(std::string_view format, long double) { return std::string(format); }
std::optional<std::string> field_line(std::string_view format, double) { return std::string(format); }
}  // namespace zrvk
