#include "screen/read_number.hpp"

#include <cfloat>
#include <charconv>
#include <cstdint>
#include <string>
#include <system_error>

namespace zrvk {

namespace {

// How much of its precision a typed number may use. A text is refused as soon as it
// leaves these bounds, so that the variable can always hold it.
struct Limits {
  std::int64_t max_leading_fraction_zeros;
  std::int64_t max_position;  // of the first significant digit: 10^(N-1) <= |x| < 10^N
  std::string_view largest;   // leading digits of the largest magnitude, at max_position
  std::int64_t max_digits;    // integer and fraction digits, when there is a fraction
  std::int64_t min_position;
  std::string_view smallest;  // leading digits of the smallest magnitude, at min_position
  bool d_exponent;            // D and d mark the exponent as well as E and e
};
constexpr Limits kSingleLimits{43, 39, "3402823", 8, -44, "1401298", false};
constexpr Limits kDoubleLimits{322, 309, "17976931", 16, -323, "4940656", true};

const Limits& limits_of(Precision precision) {
  return precision == Precision::kSingle ? kSingleLimits : kDoubleLimits;
}

bool is_digit(char c) {
  return c >= '0' && c <= '9';
}

// A decimal number text split into its parts; every part may be empty.
struct DecimalText {
  bool negative = false;
  bool leading_zero = false;         // the single 0 of a "0" or "0." mantissa
  std::string_view integer_digits;   // the digits before the point, that 0 apart
  std::string_view fraction_digits;  // the digits after the point
  bool exponent_negative = false;
  std::string_view exponent_digits;
};

std::size_t digits_from(std::string_view text, std::size_t at) {
  std::size_t end = at;
  while (end < text.size() && is_digit(text[end])) ++end;
  return end;
}

// The shape of a decimal number or of the beginning of one: an optional minus sign, a
// mantissa without superfluous leading zeros, and an exponent only after a mantissa with
// a significant digit, and not right after its point.
std::optional<DecimalText> parse_decimal(std::string_view text, const Limits& limits) {
  DecimalText number;
  std::size_t at = 0;
  if (at < text.size() && text[at] == '-') {
    number.negative = true;
    ++at;
  }
  if (at < text.size() && text[at] == '0') {
    number.leading_zero = true;
    ++at;
  } else {
    const std::size_t end = digits_from(text, at);
    number.integer_digits = text.substr(at, end - at);
    at = end;
  }
  bool point_last = false;
  if (at < text.size() && text[at] == '.') {
    const std::size_t end = digits_from(text, at + 1);
    number.fraction_digits = text.substr(at + 1, end - at - 1);
    point_last = number.fraction_digits.empty();
    at = end;
  }
  if (at == text.size()) return number;

  const char letter = text[at];
  const bool exponent_letter =
      letter == 'E' || letter == 'e' || (limits.d_exponent && (letter == 'D' || letter == 'd'));
  const bool significant = number.integer_digits.find_first_not_of('0') != std::string_view::npos ||
                           number.fraction_digits.find_first_not_of('0') != std::string_view::npos;
  if (!exponent_letter || !significant || point_last) return std::nullopt;
  ++at;
  if (at < text.size() && (text[at] == '+' || text[at] == '-')) {
    number.exponent_negative = text[at] == '-';
    ++at;
  }
  const std::size_t end = digits_from(text, at);
  number.exponent_digits = text.substr(at, end - at);
  if (end != text.size()) return std::nullopt;
  if (number.exponent_digits.size() > 1 && number.exponent_digits.front() == '0') {
    return std::nullopt;
  }
  return number;
}

// The exponent's value, held at a bound far beyond every limit so that any number of
// digits can be counted without overflow.
std::int64_t exponent_value(const DecimalText& number) {
  constexpr std::int64_t kBound = 1'000'000'000'000;
  std::int64_t value = 0;
  for (const char c : number.exponent_digits) {
    value = value * 10 + (c - '0');
    if (value > kBound) value = kBound;
  }
  return number.exponent_negative ? -value : value;
}

enum class Comparison { kSmaller, kEqual, kGreater };

// The text's significant digits against a limit's leading digits, as far as both go.
Comparison compare_leading(std::string_view digits, std::string_view limit) {
  for (std::size_t k = 0; k < digits.size() && k < limit.size(); ++k) {
    if (digits[k] < limit[k]) return Comparison::kSmaller;
    if (digits[k] > limit[k]) return Comparison::kGreater;
  }
  return Comparison::kEqual;
}

// What the limits look at. "5.0" counts as "5": a single fraction digit 0 is no fraction.
struct Measure {
  std::int64_t integer_digits = 0;
  std::int64_t fraction_digits = 0;
  std::int64_t leading_fraction_zeros = 0;
  std::int64_t position = 0;  // of the first significant digit: 10^(N-1) <= |x| < 10^N
  std::string significant;    // the digits from the first non-zero one on
  bool zero = false;          // no significant digit at all
};

Measure measure(const DecimalText& number) {
  Measure m;
  m.integer_digits = static_cast<std::int64_t>(number.integer_digits.size());
  m.fraction_digits = static_cast<std::int64_t>(number.fraction_digits.size());
  std::size_t zeros_end = number.fraction_digits.find_first_not_of('0');
  if (zeros_end == std::string_view::npos) zeros_end = number.fraction_digits.size();
  m.leading_fraction_zeros = static_cast<std::int64_t>(zeros_end);
  if (number.fraction_digits == "0") m.fraction_digits = m.leading_fraction_zeros = 0;
  // Integer digits never begin with 0, so a zero has none.
  m.zero = m.integer_digits == 0 && m.fraction_digits == m.leading_fraction_zeros;
  const std::int64_t exponent = exponent_value(number);
  if (m.integer_digits > 0) {
    m.position = m.integer_digits + exponent;
    m.significant = std::string(number.integer_digits) + std::string(number.fraction_digits);
  } else {
    m.position = exponent - m.leading_fraction_zeros;
    m.significant = std::string(number.fraction_digits.substr(zeros_end));
  }
  return m;
}

bool within_limits(const Measure& m, const Limits& limits) {
  if (m.leading_fraction_zeros > limits.max_leading_fraction_zeros) return false;
  if (m.zero) return true;
  if (m.position > limits.max_position) return false;
  if (m.position == limits.max_position &&
      compare_leading(m.significant, limits.largest) == Comparison::kGreater) {
    return false;
  }
  if (m.fraction_digits > 0) {
    const std::int64_t digits = m.integer_digits > 0 ? m.integer_digits + m.fraction_digits
                                                     : m.fraction_digits - m.leading_fraction_zeros;
    if (digits > limits.max_digits) return false;
  }
  if (m.position < limits.min_position) return false;
  if (m.position == limits.min_position &&
      compare_leading(m.significant, limits.smallest) == Comparison::kSmaller) {
    return false;
  }
  return true;
}

// The value of a valid decimal text, correctly rounded to the precision (ties to even).
// An exponent without digits is left out, so "1.5e-" is worth 1.5. A value beyond the
// largest finite one (the limits let the last digits go a little past it) is held at
// the largest finite value rather than becoming an infinity.
template <typename T>
double convert_decimal(const DecimalText& number, const Measure& m, T largest) {
  if (m.zero) return 0;  // "", "-", ".", "-0.00": zero, never a negative zero
  std::string text = number.negative ? "-" : "";
  text += number.integer_digits.empty() ? std::string_view("0") : number.integer_digits;
  text += '.';
  text += number.fraction_digits;
  if (!number.exponent_digits.empty()) {
    text += number.exponent_negative ? "e-" : "e";
    text += number.exponent_digits;
  }
  T value = 0;
  const std::from_chars_result result =
      std::from_chars(text.data(), text.data() + text.size(), value);
  if (result.ec == std::errc::result_out_of_range) {
    // Below 1 this is an underflow, which is zero (the limits let none through: their
    // smallest texts round to the smallest subnormal).
    if (m.position <= 0) return 0;
    value = number.negative ? -largest : largest;
  }
  return static_cast<double>(value);
}

// "&", "&H", "&O", "&B" alone, or followed by the digits of their base, as many as an
// unsigned 64-bit number holds.
std::optional<std::uint64_t> parse_based(std::string_view text) {
  if (text.size() == 1) return 0;
  int bits_per_digit = 0;
  std::size_t max_digits = 0;
  switch (text[1]) {
    case 'H':
    case 'h':
      bits_per_digit = 4;
      max_digits = 16;
      break;
    case 'O':
    case 'o':
      bits_per_digit = 3;
      max_digits = 22;
      break;
    case 'B':
    case 'b':
      bits_per_digit = 1;
      max_digits = 64;
      break;
    default:
      return std::nullopt;
  }
  const std::string_view digits = text.substr(2);
  if (digits.size() > max_digits) return std::nullopt;
  // 22 octal digits hold 66 bits: the first may only be 0 or 1.
  if (bits_per_digit == 3 && digits.size() == max_digits && digits.front() > '1') {
    return std::nullopt;
  }
  std::uint64_t value = 0;
  for (const char c : digits) {
    int digit = -1;
    if (is_digit(c)) digit = c - '0';
    if (c >= 'A' && c <= 'F') digit = c - 'A' + 10;
    if (c >= 'a' && c <= 'f') digit = c - 'a' + 10;
    if (digit < 0 || digit >= (1 << bits_per_digit)) return std::nullopt;
    value = value << bits_per_digit | static_cast<std::uint64_t>(digit);
  }
  return value;
}

// The number inside the quotes: a first double quote opens them and a second one, which
// must end the text, closes them. Nothing when the text cannot be one value.
std::optional<std::string_view> number_part(std::string_view text) {
  std::string_view number = text;
  if (!text.empty() && text.front() == '"') {
    const std::size_t close = text.find('"', 1);
    if (close != std::string_view::npos && close + 1 != text.size()) return std::nullopt;
    number = text.substr(1, close == std::string_view::npos ? std::string_view::npos : close - 1);
  }
  // A comma would begin a second value; a quote anywhere else belongs to no number.
  if (number.find_first_of(",\"") != std::string_view::npos) return std::nullopt;
  return number;
}

enum class EntryKey { kEnd, kErase, kTab, kBeep, kIgnore, kAppend };

EntryKey classify(std::uint8_t code) {
  switch (code) {
    case 13:
      return EntryKey::kEnd;
    case 8:
      return EntryKey::kErase;
    case 9:
      return EntryKey::kTab;
    case 7:
      return EntryKey::kBeep;
    case 10:
    case 11:
    case 12:
    case 28:
    case 29:
    case 30:
    case 31:
      return EntryKey::kIgnore;
    default:
      return EntryKey::kAppend;
  }
}

constexpr int kPollMs = 10;
constexpr std::size_t kTabWidth = 8;

// The screen as it was before the first key, with the entry written again: a removed or
// refused character leaves no trace, and a scroll the longer text caused is undone.
void redraw(Console& console, const Console::Snapshot& start, std::string_view text) {
  console.restore(start);
  // One write leaves the cursor, wrap and held flag where writing it key by key would.
  console.write(text, false);
}

template <typename T>
void read_into(Console& console, std::string_view prompt, T& variable, Precision precision) {
  console.write(prompt, false);
  variable = 0;
  const Console::Snapshot start = console.snapshot();
  console.set_input_cursor(true);
  Platform& platform = console.platform();
  InputSignals& input = platform.input();
  std::string text;
  std::size_t pending_blanks = 0;
  for (;;) {
    std::uint8_t code = ' ';
    if (pending_blanks > 0) {
      --pending_blanks;
    } else {
      platform.sleep_ms(kPollMs);
      // Taken straight from the ring: a reader that waits for keys must not be blinded
      // by an error pending from elsewhere.
      const std::optional<KeyEntry> key = input.take_key();
      if (input.stop_requested()) throw MainRoutineStopped{};
      if (!key || key->extended()) continue;
      code = key->character;
    }
    switch (classify(code)) {
      case EntryKey::kEnd:
        console.set_input_cursor(false);
        console.write("", true);
        return;
      case EntryKey::kErase:
        if (text.empty()) break;
        text.pop_back();
        redraw(console, start, text);
        variable = static_cast<T>(validate_entry(text, precision).value);
        break;
      case EntryKey::kTab:
        pending_blanks = kTabWidth - text.size() % kTabWidth;
        break;
      case EntryKey::kBeep:
        platform.beep();
        break;
      case EntryKey::kIgnore:
        break;
      case EntryKey::kAppend: {
        text.push_back(static_cast<char>(code));
        console.write(std::string_view(&text.back(), 1), false);
        EntryVerdict verdict = validate_entry(text, precision);
        if (!verdict.valid) {
          text.pop_back();
          redraw(console, start, text);
          verdict = validate_entry(text, precision);
        }
        variable = static_cast<T>(verdict.value);
        break;
      }
    }
  }
}

}  // namespace

EntryVerdict validate_entry(std::string_view text, Precision precision) {
  const std::optional<std::string_view> number = number_part(text);
  if (!number) return {};
  if (!number->empty() && number->front() == '&') {
    const std::optional<std::uint64_t> value = parse_based(*number);
    if (!value) return {};
    // Straight from the integer to the precision: one rounding, not two.
    if (precision == Precision::kSingle)
      return {true, static_cast<double>(static_cast<float>(*value))};
    return {true, static_cast<double>(*value)};
  }
  const Limits& limits = limits_of(precision);
  const std::optional<DecimalText> decimal = parse_decimal(*number, limits);
  if (!decimal) return {};
  const Measure m = measure(*decimal);
  if (!within_limits(m, limits)) return {};
  if (precision == Precision::kSingle) return {true, convert_decimal<float>(*decimal, m, FLT_MAX)};
  return {true, convert_decimal<double>(*decimal, m, DBL_MAX)};
}

void read_number(Console& console, std::string_view prompt, float& variable) {
  read_into(console, prompt, variable, Precision::kSingle);
}

void read_number(Console& console, std::string_view prompt, double& variable) {
  read_into(console, prompt, variable, Precision::kDouble);
}

}  // namespace zrvk
