#pragma once
// Bit-exact comparison of extended values for tests that pin every last bit.
#include <cstdio>
#include <cstring>
#include <string>

namespace zrvk::testing {

// Equality of the 80 significant bits (sign, exponent, 64-bit significand), so that -0
// differs from +0 and every last bit counts.
inline bool same_bits(long double a, long double b) {
  return std::memcmp(&a, &b, 10) == 0;
}

// The value in hexadecimal, for failure messages.
inline std::string hex_text(long double x) {
  char text[64];
  std::snprintf(text, sizeof text, "%La", x);
  return text;
}

}  // namespace zrvk::testing
