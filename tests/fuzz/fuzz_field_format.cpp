// Field texts of random bit patterns, as doubles and as extended values, in the four
// widths, against an independent reference built from the C library's exact conversion:
// the full expansion from snprintf, rounded half up at the sixth decimal as a string.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "screen/field_format.hpp"

namespace {

constexpr int kWidths[] = {3, 4, 5, 10};

// Adds one unit to the last digit of a digit string, carrying; all nines grow a digit.
void increment(std::string& digits) {
  for (std::size_t i = digits.size(); i-- > 0;) {
    if (digits[i] != '9') {
      ++digits[i];
      return;
    }
    digits[i] = '0';
  }
  digits.insert(digits.begin(), '1');
}

// The expected field text from the exact expansion "[-]int.frac", or nothing for "inf" and
// "nan".
std::optional<std::string> expected_text(const std::string& exact, bool is_double,
                                         int digit_positions) {
  if (exact.find_first_of("in") != std::string::npos) return std::nullopt;
  const bool negative = exact[0] == '-';
  const std::string body = negative ? exact.substr(1) : exact;
  const std::size_t point = body.find('.');
  std::string integer = point == std::string::npos ? body : body.substr(0, point);
  std::string fraction = point == std::string::npos ? "" : body.substr(point + 1);
  fraction.resize(6, '0');
  // Integer and five decimals as one digit string, rounded half up on the sixth decimal.
  std::string scaled = integer + fraction.substr(0, 5);
  if (fraction[5] >= '5') increment(scaled);
  integer = scaled.substr(0, scaled.size() - 5);
  const std::string decimals = scaled.substr(scaled.size() - 5);
  while (integer.size() > 1 && integer[0] == '0') integer.erase(0, 1);
  if (is_double && integer.size() > 256) {
    // Only the 256 most significant digits count, rounded to nearest (no tie is possible).
    std::string kept = integer.substr(0, 256);
    if (integer[256] >= '5') increment(kept);
    integer = kept + std::string(integer.size() - 256, '0');
  }
  const int available = digit_positions - (negative ? 1 : 0);
  std::string text;
  std::size_t width = static_cast<std::size_t>(available < 0 ? 0 : available);
  if (integer.size() > width) {
    text = "%";
    width = integer.size();
  }
  text += std::string(width - integer.size(), ' ');
  if (negative) text += "-";
  return text + integer + "." + decimals;
}

// The exact expansion: enough decimals for every fraction bit of the value.
template <typename Value>
std::string exact_expansion(Value value, const char* format) {
  int exponent = 0;
  if (std::isfinite(value)) std::frexp(value, &exponent);
  int decimals = 70 - exponent;
  if (decimals < 8) decimals = 8;
  const int size = std::snprintf(nullptr, 0, format, decimals, value);
  if (size < 0) std::abort();
  std::vector<char> buffer(static_cast<std::size_t>(size) + 1);
  std::snprintf(buffer.data(), buffer.size(), format, decimals, value);
  return buffer.data();
}

template <typename Value>
void check(Value value, bool is_double, const char* format) {
  const std::string exact = exact_expansion(value, format);
  for (int width : kWidths) {
    const std::optional<std::string> expected = expected_text(exact, is_double, width);
    const std::optional<std::string> actual = zrvk::field_text(value, width);
    if (expected != actual) {
      std::fprintf(stderr, "B = %d, value %s\nexpected %s\nactual   %s\n", width, exact.c_str(),
                   expected ? expected->c_str() : "(none)", actual ? actual->c_str() : "(none)");
      std::abort();
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 1) return 0;
  const std::uint8_t mode = data[0];
  unsigned char bytes[10] = {};
  std::memcpy(bytes, data + 1, size - 1 < sizeof bytes ? size - 1 : sizeof bytes);
  const bool near_field = (mode & 2) != 0;  // steer the exponent to the printed range
  if ((mode & 1) == 0) {
    std::uint64_t bits = 0;
    std::memcpy(&bits, bytes, sizeof bits);
    if (near_field) {
      const std::uint64_t biased = 1023 - 40 + ((bits >> 52) & 0x7FF) % 80;
      bits = (bits & ~(std::uint64_t{0x7FF} << 52)) | (biased << 52);
    }
    double value = 0;
    std::memcpy(&value, &bits, sizeof value);
    check(value, true, "%.*f");
  } else {
    if (near_field) {
      const unsigned exponent_bits = (bytes[8] | (bytes[9] << 8)) & 0x7FFF;
      const unsigned biased = 16383 - 40 + exponent_bits % 80;
      bytes[8] = static_cast<unsigned char>(biased & 0xFF);
      bytes[9] = static_cast<unsigned char>((bytes[9] & 0x80) | (biased >> 8));
      bytes[7] |= 0x80;  // the integer bit of a normal value
    }
    long double value = 0;
    std::memcpy(&value, bytes, sizeof bytes);
    check(value, false, "%.*Lf");
  }
  return 0;
}
