// The entry validator against the C library's conversions, and the line editor's
// invariants under random typing.
//
// The first byte chooses the precision, and whether the rest is the text itself or a list
// of tokens that reach the limits quickly (the digits of the largest and smallest values,
// exponents next to them, runs of digits). Checks:
//   - an accepted text has the value the C library gives its number (strtof for single
//     precision, strtod for double, strtoull for &H, &O and &B), with an exponent that has
//     no digits yet left out and a value beyond the largest finite one held at that value;
//   - the value is finite, of the variable's precision, and never a negative zero;
//   - every prefix of an accepted text is accepted, unless the text's mantissa is out of
//     range by itself and a negative exponent brings it back (such a text cannot be typed);
//   - typing the bytes one by one (8 erases): the text on the screen stays valid, a refused
//     character leaves the stored value as it was, and the value is always the text's.
#include <cerrno>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <string>
#include <string_view>

#include "screen/read_number.hpp"

namespace {

using zrvk::Precision;
using zrvk::validate_entry;

[[noreturn]] void fail(const char* what, std::string_view text) {
  std::fprintf(stderr, "%s: \"%.*s\"\n", what, static_cast<int>(text.size()), text.data());
  std::abort();
}

bool same(double a, double b) {
  return a == b && std::signbit(a) == std::signbit(b);
}

std::string_view number_of(std::string_view text) {
  if (!text.empty() && text.front() == '"') {
    text.remove_prefix(1);
    if (!text.empty() && text.back() == '"') text.remove_suffix(1);
  }
  return text;
}

// Where the exponent letter stands in the number, or npos.
std::size_t exponent_at(std::string_view number) {
  return number.find_first_of("EeDd");
}

double expected_value(std::string_view text, Precision precision) {
  const std::string_view number = number_of(text);
  if (!number.empty() && number.front() == '&') {
    if (number.size() <= 2) return 0;
    const char letter = static_cast<char>(number[1] | 0x20);
    const int base = letter == 'h' ? 16 : letter == 'o' ? 8 : 2;
    const std::string digits(number.substr(2));
    errno = 0;
    const unsigned long long value = std::strtoull(digits.c_str(), nullptr, base);
    if (errno != 0) fail("based digits out of range", text);
    return precision == Precision::kSingle ? static_cast<double>(static_cast<float>(value))
                                           : static_cast<double>(value);
  }
  if (number.find_first_of("123456789") == std::string_view::npos) return 0;
  std::string c_text(number);
  for (char& c : c_text) {
    if (c == 'D' || c == 'd' || c == 'E') c = 'e';
  }
  char* end = nullptr;
  double value = 0;
  if (precision == Precision::kSingle) {
    const float single = std::strtof(c_text.c_str(), &end);
    value = std::isinf(single) ? std::copysign(static_cast<double>(FLT_MAX), single) : single;
  } else {
    value = std::strtod(c_text.c_str(), &end);
    if (std::isinf(value)) value = std::copysign(DBL_MAX, value);
  }
  // What the C library leaves unread can only be an exponent still without digits.
  const std::string_view rest(end);
  if (!(rest.empty() || rest == "e" || rest == "e+" || rest == "e-")) {
    fail("the C library stops early", text);
  }
  return value;
}

// Pieces of texts next to the limits of both precisions.
// clang-format off
constexpr std::string_view kTokens[] = {
    "0", "1", "2", "3", "4", "5", "6", "7", "8", "9", ".", "-", "+", "e", "E", "d", "D",
    "\"", ",", "&H", "&O", "&B", "A", "f", " ", "\b",
    "3402823", "3.402823", "3.4028235", "1401298", "1.401298",                  // single
    "17976931", "1.7976931", "1.79769313486232", "4940656", "4.940656",         // double
    "e38", "e39", "e-45", "e-46", "e308", "e309", "e-324", "e-323",
    "0000000000", "9999999999", "16777217", "5000000000000000001",
};
// clang-format on

std::string from_tokens(std::string_view bytes) {
  std::string text;
  for (const char byte : bytes) {
    text += kTokens[static_cast<unsigned char>(byte) % std::size(kTokens)];
  }
  return text;
}

void check_accepted(std::string_view text, Precision precision, double value) {
  if (!std::isfinite(value)) fail("not finite", text);
  if (precision == Precision::kSingle && static_cast<double>(static_cast<float>(value)) != value) {
    fail("not a single-precision value", text);
  }
  if (value == 0 && std::signbit(value)) fail("negative zero", text);
  if (!same(value, expected_value(text, precision) + 0.0)) fail("value differs", text);

  for (std::size_t k = 0; k < text.size(); ++k) {
    if (validate_entry(text.substr(0, k), precision).valid) continue;
    const std::string_view number = number_of(text);
    const std::size_t letter = exponent_at(number);
    const bool negative_exponent =
        letter != std::string_view::npos && number.find('-', letter) != std::string_view::npos;
    const bool mantissa_out_of_range = letter != std::string_view::npos &&
                                       !validate_entry(number.substr(0, letter), precision).valid;
    if (!negative_exponent || !mantissa_out_of_range) fail("a prefix is refused", text);
  }
}

void type_one_by_one(std::string_view keys, Precision precision) {
  std::string text;
  double stored = 0;
  for (const char key : keys) {
    if (key == 8) {
      if (!text.empty()) text.pop_back();
    } else {
      const double before = stored;
      text.push_back(key);
      if (!validate_entry(text, precision).valid) {
        text.pop_back();
        if (!same(validate_entry(text, precision).value, before))
          fail("refusal changed value", text);
      }
    }
    const zrvk::EntryVerdict verdict = validate_entry(text, precision);
    if (!verdict.valid) fail("the screen text became invalid", text);
    stored = verdict.value;
  }
  for (std::size_t k = 0; k <= text.size(); ++k) {
    if (!validate_entry(std::string_view(text).substr(0, k), precision).valid) {
      fail("a typed text has a refused prefix", text);
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 1 || size > 200) return 0;
  const Precision precision = (data[0] & 1) ? Precision::kDouble : Precision::kSingle;
  const std::string_view bytes(reinterpret_cast<const char*>(data + 1), size - 1);
  const std::string tokens = (data[0] & 2) ? from_tokens(bytes) : std::string();
  const std::string_view text = (data[0] & 2) ? std::string_view(tokens) : bytes;
  const zrvk::EntryVerdict verdict = validate_entry(text, precision);
  if (verdict.valid) {
    check_accepted(text, precision, verdict.value);
  } else if (verdict.value != 0) {
    fail("a refused text has a value", text);
  }
  type_one_by_one(text, precision);
  return 0;
}
