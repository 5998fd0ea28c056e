#include "screen/field_format.hpp"

#include <bit>
#include <cstdint>
#include <cstring>
#include <vector>

// Glossary:
//   field          - B digit positions "#", a point and five decimal positions.
//   magnitude      - |value| = m * 2^e exactly, with an integer m below 2^64: the
//                    significand and exponent as the encoding holds them.
//   rounded        - the magnitude rounded once, half up, at the fifth decimal; the
//                    digits after the sixth decimal play no part (half up on the sixth
//                    digit is the same as rounding the exact value half away from zero).
//   overflow mark  - "%" before a field widened to hold every integer digit.

namespace zrvk {

namespace {

constexpr int kDecimals = 5;
constexpr std::uint32_t kScaleDecimals = 100000;  // 10^kDecimals
// Doubles of 10^256 and more print only their 256 most significant digits.
constexpr std::size_t kDoubleSignificantDigits = 256;

// The magnitude of a finite value as m * 2^exponent (exact), read from the encoding so
// that no arithmetic touches the value.
struct Binary {
  std::uint64_t mantissa = 0;
  int exponent = 0;
};

struct Decoded {
  bool finite = false;
  bool negative = false;
  Binary magnitude;
};

Decoded decode(double value) {
  const auto bits = std::bit_cast<std::uint64_t>(value);
  const auto biased = static_cast<int>((bits >> 52) & 0x7FF);
  const std::uint64_t fraction = bits & ((std::uint64_t{1} << 52) - 1);
  Decoded decoded;
  decoded.negative = (bits >> 63) != 0;
  if (biased == 0x7FF) return decoded;  // infinity or NaN
  decoded.finite = true;
  if (biased == 0) {
    decoded.magnitude = {fraction, -1074};  // zero or subnormal
  } else {
    decoded.magnitude = {fraction | (std::uint64_t{1} << 52), biased - 1075};
  }
  return decoded;
}

Decoded decode(long double value) {
  // The x87 format: a 64-bit significand with an explicit integer bit, then the 15-bit
  // biased exponent and the sign.
  std::uint64_t significand = 0;
  std::uint16_t sign_exponent = 0;
  std::memcpy(&significand, &value, sizeof significand);
  std::memcpy(&sign_exponent, reinterpret_cast<const unsigned char*>(&value) + 8,
              sizeof sign_exponent);
  const int biased = sign_exponent & 0x7FFF;
  const bool integer_bit = (significand >> 63) != 0;
  Decoded decoded;
  decoded.negative = (sign_exponent & 0x8000) != 0;
  // Infinities and NaNs, and the encodings the unit itself rejects as invalid operands
  // (a non-zero exponent without the integer bit), are not finite. Arithmetic never makes
  // the latter; only a raw bit pattern can hold one.
  if (biased == 0x7FFF || (biased != 0 && !integer_bit)) return decoded;
  decoded.finite = true;
  // Exponent 0: zero, subnormal, or a pseudo-subnormal (integer bit set), which the unit
  // reads with the exponent of the smallest normal, as this does.
  decoded.magnitude = {significand, (biased == 0 ? 1 : biased) - 16383 - 63};
  return decoded;
}

// The decimal digits of m * 2^shift (shift >= 0), without leading zeros ("0" for zero).
// Limbs of nine decimal digits, least significant first; the largest extended value has
// 4933 digits, so the work is bounded.
std::string shifted_integer_digits(std::uint64_t mantissa, int shift) {
  constexpr std::uint64_t kLimb = 1000000000;
  std::vector<std::uint64_t> limbs;
  do {
    limbs.push_back(mantissa % kLimb);
    mantissa /= kLimb;
  } while (mantissa != 0);
  while (shift > 0) {
    const int step = shift < 32 ? shift : 32;  // a limb times 2^32 stays below 2^62
    shift -= step;
    std::uint64_t carry = 0;
    for (std::uint64_t& limb : limbs) {
      const std::uint64_t product = (limb << step) + carry;
      limb = product % kLimb;
      carry = product / kLimb;
    }
    while (carry != 0) {
      limbs.push_back(carry % kLimb);
      carry /= kLimb;
    }
  }
  std::string digits = std::to_string(limbs.back());
  for (std::size_t i = limbs.size() - 1; i-- > 0;) {
    const std::string limb = std::to_string(limbs[i]);
    digits.append(9 - limb.size(), '0');
    digits += limb;
  }
  return digits;
}

std::string uint128_digits(unsigned __int128 value) {
  std::string reversed;
  do {
    reversed.push_back(static_cast<char>('0' + static_cast<int>(value % 10)));
    value /= 10;
  } while (value != 0);
  return std::string(reversed.rbegin(), reversed.rend());
}

// Integer digits and five decimals of the rounded magnitude.
struct Rounded {
  std::string integer_digits;
  std::string decimals;
};

Rounded round_magnitude(Binary magnitude) {
  if (magnitude.exponent >= 0) {  // an integer: the decimals are all zero
    return {shifted_integer_digits(magnitude.mantissa, magnitude.exponent),
            std::string(kDecimals, '0')};
  }
  // N = floor(m * 2^-k * 10^5 + 1/2) = (2 * m * 10^5 + 2^k) >> (k + 1). With m below 2^64
  // the product is below 2^82; for k above 100 the magnitude is below 2^-36 and N is 0.
  const int k = -magnitude.exponent;
  unsigned __int128 scaled = 0;
  if (k <= 100) {
    const unsigned __int128 twice =
        static_cast<unsigned __int128>(magnitude.mantissa) * 2u * kScaleDecimals;
    const unsigned __int128 half = static_cast<unsigned __int128>(1) << k;
    scaled = (twice + half) >> (k + 1);
  }
  const std::string integer = uint128_digits(scaled / kScaleDecimals);
  std::string decimals = uint128_digits(scaled % kScaleDecimals);
  decimals.insert(0, static_cast<std::size_t>(kDecimals) - decimals.size(), '0');
  return {integer, decimals};
}

// Keeps the 256 most significant digits of an integer, rounded to nearest, and zeros the
// rest. A tie cannot arise: a double of 10^256 or more is a multiple of 2^797, while a
// tie would need its digits after the 256th to be 5 followed by at most 52 zeros, i.e. a
// value divisible by 2 no more than 52 times. The code rounds a tie up, like the field.
void keep_significant_digits(std::string& digits) {
  if (digits.size() <= kDoubleSignificantDigits) return;
  const bool round_up = digits[kDoubleSignificantDigits] >= '5';
  for (std::size_t i = kDoubleSignificantDigits; i < digits.size(); ++i) digits[i] = '0';
  if (!round_up) return;
  std::size_t i = kDoubleSignificantDigits;
  while (i > 0) {
    --i;
    if (digits[i] != '9') {
      ++digits[i];
      return;
    }
    digits[i] = '0';
  }
  digits.insert(digits.begin(), '1');  // all nines carried into a new leading digit
}

std::string assemble(bool negative, const Rounded& rounded, int digit_positions) {
  const std::size_t integer_count = rounded.integer_digits.size();
  // A minus sign takes one of the digit positions.
  const int available = digit_positions - (negative ? 1 : 0);
  std::size_t positions = available > 0 ? static_cast<std::size_t>(available) : 0;
  std::string text;
  if (integer_count > positions) {
    text += '%';
    positions = integer_count;
  }
  text.append(positions - integer_count, ' ');
  if (negative) text += '-';
  text += rounded.integer_digits;
  text += '.';
  text += rounded.decimals;
  return text;
}

template <typename Value>
std::optional<std::string> line_of(std::string_view format, Value value) {
  const FieldFormat field = parse_field_format(format);
  std::optional<std::string> text = field_text(value, field.digit_positions);
  if (!text) return std::nullopt;
  return field.leading + *text + field.trailing;
}

}  // namespace

FieldFormat parse_field_format(std::string_view format) {
  FieldFormat field;
  const std::size_t first = format.find('#');
  if (first == std::string_view::npos) {
    field.leading = std::string(format);
    return field;
  }
  field.leading = std::string(format.substr(0, first));
  std::size_t at = first;
  while (at < format.size() && format[at] == '#') ++at;
  field.digit_positions = static_cast<int>(at - first);
  if (at < format.size() && format[at] == '.') {
    ++at;
    for (int i = 0; i < kDecimals && at < format.size() && format[at] == '#'; ++i) ++at;
  }
  field.trailing = std::string(format.substr(at));
  return field;
}

std::optional<std::string> field_text(long double value, int digit_positions) {
  const Decoded decoded = decode(value);
  if (!decoded.finite) return std::nullopt;
  return assemble(decoded.negative, round_magnitude(decoded.magnitude), digit_positions);
}

std::optional<std::string> field_text(double value, int digit_positions) {
  const Decoded decoded = decode(value);
  if (!decoded.finite) return std::nullopt;
  Rounded rounded = round_magnitude(decoded.magnitude);
  keep_significant_digits(rounded.integer_digits);
  return assemble(decoded.negative, rounded, digit_positions);
}

std::optional<std::string> field_line(std::string_view format, long double value) {
  return line_of(format, value);
}

std::optional<std::string> field_line(std::string_view format, double value) {
  return line_of(format, value);
}

}  // namespace zrvk
