#pragma once
// Field formats: a result line with one numeric field "#...#.#####" of B digit positions
// and five decimals. The digits come from the exact decimal expansion of the stored
// value, rounded once, half up.
#include <optional>
#include <string>
#include <string_view>

namespace zrvk {

struct FieldFormat {
  std::string leading;
  int digit_positions = 0;  // B
  std::string trailing;
};
FieldFormat parse_field_format(std::string_view format);

// The field text, or nothing for a value that is not finite.
std::optional<std::string> field_text(long double value, int digit_positions);
std::optional<std::string> field_text(double value, int digit_positions);

// The whole line (leading text, field text, trailing text), or nothing for a value that
// is not finite.
std::optional<std::string> field_line(std::string_view format, long double value);
std::optional<std::string> field_line(std::string_view format, double value);

}  // namespace zrvk
