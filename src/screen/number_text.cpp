#include "screen/number_text.hpp"

#include <cassert>
#include <cmath>
#include <cstdio>

namespace zrvk {

namespace {

// What sets the two precisions apart in the plain text form.
struct Precision {
  int digits;              // significant digits of the first formatting
  int largest_fixed_exp;   // fixed notation up to this decimal exponent...
  int smallest_fixed_gap;  // ...and while exponent minus digits stays at least this
  char exponent_letter;
  bool last_nine_rule;  // double: a 9 in the last digit formats again with one less
};

constexpr Precision kSingle{7, 6, -8, 'E', false};
constexpr Precision kDouble{16, 15, -17, 'D', true};

std::string format_scientific(double value, int decimals) {
  char buffer[64];
  const int length = std::snprintf(buffer, sizeof buffer, "% .*E", decimals, value);
  assert(length > 0 && static_cast<std::size_t>(length) < sizeof buffer);
  return std::string(buffer, static_cast<std::size_t>(length));
}

std::string format_fixed(double value, int decimals) {
  char buffer[64];
  const int length = std::snprintf(buffer, sizeof buffer, "% .*f", decimals, value);
  assert(length > 0 && static_cast<std::size_t>(length) < sizeof buffer);
  return std::string(buffer, static_cast<std::size_t>(length));
}

// The pieces of " d.dddE+xx": sign position, significant digits, decimal exponent.
struct Scientific {
  char sign;
  std::string digits;
  int exponent;
};

Scientific split(const std::string& text) {
  Scientific parts{text[0], {}, 0};
  std::size_t k = 1;
  for (; k < text.size() && text[k] != 'E'; ++k) {
    if (text[k] != '.') parts.digits += text[k];
  }
  parts.exponent = std::stoi(text.substr(k + 1));
  return parts;
}

// `value` holds the number exactly (a float widened to double is exact).
std::string plain_text(double value, const Precision& precision) {
  // Neither infinity nor NaN is ever stored by the input layer; should one come, a short
  // sign-and-word text is printed rather than digits that would pretend to be a value.
  if (std::isnan(value)) return " NAN";
  if (std::isinf(value)) return value < 0 ? "-INF" : " INF";

  Scientific parts = split(format_scientific(value, precision.digits - 1));
  if (precision.last_nine_rule &&
      parts.digits[static_cast<std::size_t>(precision.digits - 1)] == '9') {
    parts = split(format_scientific(value, precision.digits - 2));
  }
  const std::size_t last = parts.digits.find_last_not_of('0');
  if (last == std::string::npos) return " 0";
  const int b = static_cast<int>(last) + 1;
  const int e = parts.exponent;

  if (e <= precision.largest_fixed_exp && e - b >= precision.smallest_fixed_gap) {
    const int decimals = b - e - 1 > 0 ? b - e - 1 : 0;
    std::string text = format_fixed(value, decimals);
    // " 0.5" -> " .5": no zero stands before the point.
    if (text.size() > 2 && text[1] == '0' && text[2] == '.') text.erase(1, 1);
    return text;
  }

  std::string text(1, parts.sign);
  text += parts.digits[0];
  if (b > 1) {
    text += '.';
    text.append(parts.digits, 1, static_cast<std::size_t>(b - 1));
  }
  text += precision.exponent_letter;
  text += e < 0 ? '-' : '+';
  const int magnitude = e < 0 ? -e : e;
  if (magnitude < 10) text += '0';
  text += std::to_string(magnitude);
  return text;
}

}  // namespace

std::string plain_number_text(float value) {
  return plain_text(static_cast<double>(value), kSingle);
}

std::string plain_number_text(double value) {
  return plain_text(value, kDouble);
}

}  // namespace zrvk
