/*
 * Tests validate_entry, which judges a whole text for a precision and gives its value, and
 * read_number, which writes a prompt to the Console and reads keys until Enter, keeping only
 * characters that leave a valid text. Values are compared as %.17g strings after the expected one
 * is rounded to the variable's precision with held, so single-precision results must match
 * exactly. The Reading fixture depends on member order: errors takes the platform's input and
 * console takes both. Each test queues keys and closes the platform before calling read_number,
 * and a closed platform makes read_number throw MainRoutineStopped, which leaves an unfinished
 * reading to inspect.
 */
#include "screen/read_number.hpp"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <string>

#include "platform/scripted/scripted_platform.hpp"

namespace zrvk {
namespace {

// Short aliases keep each table row on one line.
constexpr Precision kS = Precision::kSingle;
constexpr Precision kD = Precision::kDouble;

// A value as the variable of the precision holds it.
double held(Precision precision, double value) {
  // A single-precision variable stores a float, so the expected value goes through float first;
  // held(kS, 0.1) is the float nearest 0.1 widened back to double, not 0.1 itself.
  return precision == kS ? static_cast<double>(static_cast<float>(value)) : value;
}

// Seventeen significant digits tell any two distinct doubles apart, so equal strings mean equal
// values, and a failure shows the full digits.
std::string describe(double value) {
  char text[64];
  std::snprintf(text, sizeof text, "%.17g", value);
  return text;
}

struct VerdictCase {
  const char* text;
  Precision precision;
  // For invalid rows, the value checked is always 0, whatever the value field holds.
  bool valid;
  double value;  // when valid, in the precision's own rounding
};

// Whole texts as the validation sees them, partial ones included.
TEST(ValidateEntry, ShapesLimitsAndValues) {
  // clang-format off
  const VerdictCase cases[] = {
      // Texts that give 0 without a conversion.
      {"", kS, true, 0},           {"-", kS, true, 0},          {".", kD, true, 0},
      {"-.", kD, true, 0},         {"0.", kS, true, 0},         {"-0.000", kD, true, 0},
      {"&", kS, true, 0},          {"&H", kS, true, 0},         {"&o", kD, true, 0},
      {"\"\"", kS, true, 0},       {"\"", kD, true, 0},
      // Decimal shapes.
      {"0.5", kS, true, 0.5},      {".5", kS, true, 0.5},       {"-.5", kD, true, -0.5},
      {"-0.5", kD, true, -0.5},    {"5e3", kS, true, 5000},     {"5.0e3", kD, true, 5000},
      {".5e1", kD, true, 5},       {"1E-2", kD, true, 0.01},    {"1e+0", kS, true, 1},
      {"+5", kS, false, 0},        {" 5", kS, false, 0},        {"5 ", kD, false, 0},
      {"05", kS, false, 0},        {"00", kD, false, 0},        {"5.5.", kS, false, 0},
      {"5-", kD, false, 0},        {"--5", kD, false, 0},       {"e3", kS, false, 0},
      {"0e3", kS, false, 0},       {"0.0e3", kD, false, 0},     {"5.e3", kD, false, 0},
      {"1e05", kD, false, 0},      {"1e00", kD, false, 0},      {"1e+-1", kD, false, 0},
      {"1e1.", kD, false, 0},      {"1x", kS, false, 0},
      // D marks the exponent for double precision only.
      {"1D5", kD, true, 100000},   {"1d-1", kD, true, 0.1},     {"1D5", kS, false, 0},
      {"1D", kS, false, 0},
      // An exponent without digits: the mantissa's value.
      {"1e", kS, true, 1},         {"1.5E-", kD, true, 1.5},    {"2e+", kS, true, 2},
      {"-7d", kD, true, -7},
      // Quotes and commas.
      {"\"12\"", kD, true, 12},    {"\"12", kS, true, 12},      {"\"12\"3", kD, false, 0},
      {"\"1,2\"", kD, false, 0},   {"1,", kS, false, 0},        {"1\"", kS, false, 0},
      {"\"&H1F\"", kS, true, 31},  {"\"\"\"", kS, false, 0},
      // Hexadecimal, octal and binary.
      {"&H1F", kS, true, 31},      {"&h1f", kD, true, 31},      {"&O17", kS, true, 15},
      {"&B101", kD, true, 5},      {"&HG", kS, false, 0},       {"&O8", kD, false, 0},
      {"&B2", kD, false, 0},       {"&X1", kD, false, 0},       {"-&H1", kD, false, 0},
      {"&HFFFFFFFFFFFFFFFF", kD, true, 18446744073709551615.0},
      {"&H1FFFFFFFFFFFFFFF", kD, true, 2305843009213693951.0},
      {"&H10000000000000000", kD, false, 0},
      {"&O1777777777777777777777", kD, true, 18446744073709551615.0},
      {"&O2000000000000000000000", kD, false, 0},
      {"&O777777777777777777777", kD, true, 9223372036854775807.0},
      {"&B" "1111111111111111111111111111111111111111111111111111111111111111", kS, true, 18446744073709551615.0},
      {"&B" "11111111111111111111111111111111111111111111111111111111111111111", kS, false, 0},
      // Straight from the integer to single precision: 2^24 + 1 rounds to even.
      {"&H1000001", kS, true, 16777216},
      {"&H1000003", kS, true, 16777220},
      // Single precision: largest magnitudes.
      {"3.402823e38", kS, true, 3.402823e38}, {"3.402824e38", kS, false, 0},
      {"-3.402823E38", kS, true, -3.402823e38},
      {"1e38", kS, true, 1e38},    {"1e39", kS, false, 0},      {"9e38", kS, false, 0},
      {"340282300000000000000000000000000000000", kS, true, 3.402823e38},
      {"340282400000000000000000000000000000000", kS, false, 0},
      {"3402823999999999999999999999999999999999e-1", kS, true, FLT_MAX},
      // Past the largest finite float but within the limits: held at the largest.
      {"3.4028239e38", kS, true, FLT_MAX},    {"-3.4028239e38", kS, true, -FLT_MAX},
      {"3.4028235e38", kS, true, FLT_MAX},
      // Single precision: smallest magnitudes.
      {"1.4e-45", kS, true, 1.4e-45},  {"1e-45", kS, true, 1.4e-45},
      {"1e-46", kS, false, 0},     {"1.3e-45", kS, false, 0},   {"1.402e-45", kS, true, 1.4e-45},
      {"0.00000000000000000000000000000000000000000001", kS, true, 1e-44},
      {"0.000000000000000000000000000000000000000000001", kS, false, 0},
      {"0.0000000000000000000000000000000000000000000", kS, true, 0},
      {"0.00000000000000000000000000000000000000000000", kS, false, 0},
      // Single precision: digit counts.
      {"1.2345678", kS, true, 1.2345678},   {"1.23456789", kS, false, 0},
      {"12345678.0", kS, true, 12345678},   {"12345678.00", kS, false, 0},
      {"0.12345678", kS, true, 0.12345678}, {"0.123456789", kS, false, 0},
      {"0.0012345678", kS, true, 0.0012345678}, {"123456789012", kS, true, 123456789012.0},
      // Halfway texts round to even, in one rounding to single precision.
      {"16777217", kS, true, 16777216},     {"16777219", kS, true, 16777220},
      {"16777217000000000000000000001e-21", kS, true, 16777218},
      // Double precision.
      {"1.7976931e308", kD, true, 1.7976931e308}, {"1.8e308", kD, false, 0},
      {"1e309", kD, false, 0},     {"1.79769319e308", kD, true, DBL_MAX},
      {"1.234567890123456", kD, true, 1.234567890123456},
      {"1.2345678901234567", kD, false, 0},
      {"4.940656e-324", kD, true, 4.9406564584124654e-324},
      {"4.940655e-324", kD, false, 0}, {"4e-324", kD, true, 4.9406564584124654e-324},
      {"1e-324", kD, false, 0},    {"9007199254740993", kD, true, 9007199254740992.0},
  };
  // clang-format on
  for (const VerdictCase& c : cases) {
    // Each text is judged whole, so the partial texts met while typing ("", "-", "&H", "1e") must
    // be valid here too.
    const EntryVerdict verdict = validate_entry(c.text, c.precision);
    const char* precision = c.precision == kS ? " (single)" : " (double)";
    EXPECT_EQ(verdict.valid, c.valid) << c.text << precision;
    // An invalid verdict must carry the value 0, and a valid one the expected value rounded to the
    // precision.
    EXPECT_EQ(describe(verdict.value), describe(c.valid ? held(c.precision, c.value) : 0))
        << c.text << precision;
  }
}

// Exponent digits must all count toward the exponent; if they were read into a 32-bit counter,
// .1e4294967297 would become .1e1 = 1 and pass.
TEST(ValidateEntry, AnExponentOfAnyLengthIsCountedInFull) {
  EXPECT_FALSE(validate_entry("1e99999999999999999999999", kD).valid);
  EXPECT_FALSE(validate_entry("1e-99999999999999999999999", kD).valid);
  EXPECT_FALSE(validate_entry(".1e4294967297", kS).valid);  // 2^32 + 1: no wrap-around
}

// A reading on the scripted platform, called straight from the test's thread: the
// scripted user types whenever read_number sleeps.
struct Reading {
  // Declared first because the two members below are built from it.
  ScriptedPlatform platform;
  RuntimeErrors errors{platform.input()};
  Console console{platform, errors};

  // Row r without its trailing blanks, as bytes.
  std::string line(int row) const {
    std::string text;
    for (int column = 1; column <= kColumns; ++column) {
      text += static_cast<char>(console.frame().page.at(row, column).character);
    }
    // On an all-blank row find_last_not_of gives npos, and npos + 1 wraps to 0, so the row becomes
    // the empty string.
    return text.substr(0, text.find_last_not_of(' ') + 1);
  }
};

// With the cursor in column 1, typed text starts in column 59, and 22 characters reach column 80
// exactly.
const std::string kPrompt58 = std::string(46, ' ') + "Frequency:  ";  // 58 characters

struct TypingCase {
  const char* typed;
  Precision precision;
  const char* screen;  // what stays after the prompt
  // The value the variable must end with, before rounding by held.
  double value;
};

// Characters that would make the text invalid are refused and the rest are kept, so "1e39" leaves
// "1e3" and "5.5.5" leaves "5.55"; for single precision, "1D5" keeps 1 and 5 because D is refused.
TEST(ReadNumber, TypedTextsLeaveTheirValidPartOnTheScreen) {
  // clang-format off
  const TypingCase cases[] = {
      {"", kS, "", 0},                      {"-", kD, "-", 0},
      {"&H", kS, "&H", 0},                  {"\"\"", kD, "\"\"", 0},
      {"3.402823e38", kS, "3.402823e38", 3.402823e38},
      {"3.402824e38", kS, "3.402824e3", 3402.824},
      {"1e39", kS, "1e3", 1000},            {"1.4e-45", kS, "1.4e-45", 1.4e-45},
      {"1e-46", kS, "1e-4", 1e-4},          {"1.23456789", kS, "1.2345678", 1.2345678},
      {"12345678.00", kS, "12345678.0", 12345678},
      {"123456789012", kS, "123456789012", 123456789012.0},
      {"1D5", kS, "15", 15},                {"1D5", kD, "1D5", 100000},
      {"1.7976931e308", kD, "1.7976931e308", 1.7976931e308},
      {"1.8e308", kD, "1.8e30", 1.8e30},
      {"1.2345678901234567", kD, "1.234567890123456", 1.234567890123456},
      {"+5", kD, "5", 5},                   {"05", kD, "0", 0},
      {"5.5.5", kD, "5.55", 5.55},          {"1,5", kD, "15", 15},
      {"5-3", kD, "53", 53},                {"-.5", kD, "-.5", -0.5},
      {"&H1F", kD, "&H1F", 31},             {"&O17", kS, "&O17", 15},
      {"&B101", kD, "&B101", 5},            {"&HG", kD, "&H", 0},
      {"&H123456789ABCDEF01", kD, "&H123456789ABCDEF0", static_cast<double>(0x123456789ABCDEF0ULL)},
      {"\"12\"3", kD, "\"12\"", 12},        {"1a2", kD, "12", 12},
      {"1 2", kD, "12", 12},                {"1\x1b" "2", kS, "12", 12},
      {"1\xf8" "2", kS, "12", 12},          {"1e", kS, "1e", 1},
      {"3.4028239e38", kS, "3.4028239e38", FLT_MAX},
      {"16777217000000000000000000001e-21", kS, "16777217000000000000000000001e-21", 16777218},
      // Ending in column 80, Enter moves down one row; one more character wraps.
      {"1234567890123456789012", kD, "1234567890123456789012", 1234567890123456789012.0},
      {"12345678901234567890123", kD, "12345678901234567890123", 12345678901234567890123.0},
  };
  // clang-format on
  for (const TypingCase& c : cases) {
    // A fresh Reading for each row, so no screen content or queued keys carry over.
    Reading r;
    r.console.place_cursor(3, 1);
    r.platform.enter(c.typed);
    // Starting at 99 rather than 0 shows that the reading wrote the variable.
    double value = 99;
    float single = 99;
    if (c.precision == kS) {
      r.console.write(std::string(9, 'x'), false);  // a prompt need not start in column 1
      read_number(r.console, "Choice:", single);
      value = single;
      EXPECT_EQ(r.line(3), std::string(9, 'x') + "Choice:" + c.screen) << c.typed;
    } else {
      // After the 58-character prompt, row 3 holds 22 characters of the entry, and the rest
      // continues on row 4.
      read_number(r.console, kPrompt58, value);
      const std::string expected = kPrompt58 + c.screen;
      EXPECT_EQ(r.line(3), expected.substr(0, 80)) << c.typed;
      // Row 4 holds whatever passed column 80, or nothing.
      EXPECT_EQ(r.line(4), expected.size() > 80 ? expected.substr(80) : "") << c.typed;
    }
    EXPECT_EQ(describe(value), describe(held(c.precision, c.value))) << c.typed;
    // Enter: column 1 of the row below the end of the entry.
    const bool wrapped = c.precision == kD && kPrompt58.size() + std::string(c.screen).size() > 80;
    EXPECT_EQ(r.console.row(), wrapped ? 5 : 4) << c.typed;
    EXPECT_EQ(r.console.column(), 1) << c.typed;
    // The cursor is hidden once the reading ends; the next test shows it visible while reading.
    EXPECT_FALSE(r.console.frame().cursor_visible) << c.typed;
  }
}

// At column 70 the 14-character prompt does not fit on the row but is written anyway, so the break
// falls after 11 characters: 69 blanks and "Select opti" on row 3, "on:" on row 4. With the
// platform closed, the reading stops at its first key wait, after the variable has been set to 0.
TEST(ReadNumber, PromptIsWrittenWithoutTheFitRuleAndTheVariableStartsAtZero) {
  Reading r;
  r.console.place_cursor(3, 70);
  float variable = 42;
  r.platform.close();
  EXPECT_THROW(read_number(r.console, "Select option:", variable), MainRoutineStopped);
  EXPECT_EQ(variable, 0);
  EXPECT_EQ(r.line(3), std::string(69, ' ') + "Select opti");
  EXPECT_EQ(r.line(4), "on:");
  EXPECT_TRUE(r.console.frame().cursor_visible) << "shown while reading";
}

TEST(ReadNumber, BackspaceRemovesAndUndoesTheWrapItCaused) {
  Reading r;
  r.console.place_cursor(10, 1);
  // 22 digits end in column 80; the 23rd goes to column 1 of the next row.
  r.platform.type("1234567890123456789012");
  r.platform.type("3");
  // The first Backspace removes the 3 and takes the cursor back to row 10; the second removes the
  // 2 in column 80.
  r.platform.key("Backspace");
  r.platform.key("Backspace");
  r.platform.close();
  double value = 0;
  EXPECT_THROW(read_number(r.console, kPrompt58, value), MainRoutineStopped);
  EXPECT_EQ(r.line(10), kPrompt58 + "123456789012345678901");
  EXPECT_EQ(r.line(11), "");
  // The reading stopped, yet the variable holds the 21 digits left on screen.
  EXPECT_EQ(value, 123456789012345678901.0);
  EXPECT_EQ(r.console.row(), 10);
  // Column 80 is where the removed 2 stood and where the next character would go.
  EXPECT_EQ(r.console.column(), 80);
}

// Two readings of the same 23 digits started on row 24. In r, the wrapping character scrolls the
// page up one row, so the prompt moves to row 23 and "top line" is lost. In s, a Backspace after
// it removes that character and undoes the scroll: "top line" returns, the entry is back on row
// 24, and console.held() is true afterward.
TEST(ReadNumber, AnEntryWrappingOnTheBottomRowScrollsAndBackspaceUndoesTheScroll) {
  Reading r;
  r.console.place_cursor(1, 1);
  r.console.print_text("top line", false);
  r.console.place_cursor(24, 1);
  r.platform.type("12345678901234567890123");
  // Shared by both readings; s overwrites the value r left.
  double value = 0;
  r.platform.close();
  EXPECT_THROW(read_number(r.console, kPrompt58, value), MainRoutineStopped);
  EXPECT_EQ(r.line(1), "") << "scrolled away";
  EXPECT_EQ(r.line(23), kPrompt58 + "1234567890123456789012");
  EXPECT_EQ(r.line(24), "3");

  Reading s;
  s.console.place_cursor(1, 1);
  s.console.print_text("top line", false);
  s.console.place_cursor(24, 1);
  s.platform.type("12345678901234567890123");
  s.platform.key("Backspace");
  s.platform.close();
  EXPECT_THROW(read_number(s.console, kPrompt58, value), MainRoutineStopped);
  EXPECT_EQ(s.line(1), "top line") << "the scroll is undone";
  EXPECT_EQ(s.line(23), "");
  EXPECT_EQ(s.line(24), kPrompt58 + "1234567890123456789012");
  EXPECT_EQ(value, 1234567890123456789012.0);
  EXPECT_EQ(s.console.row(), 24);
  EXPECT_EQ(s.console.column(), 80);
  EXPECT_TRUE(s.console.held());
}

// The text is 1, then 12; two Backspaces empty it, the third finds nothing to remove, and 7
// becomes the whole entry. Only the two Ctrl+G presses count as beeps, and Tab, the extended keys
// and control bytes 10 and 28 leave the text unchanged.
TEST(ReadNumber, EditingKeys) {
  Reading r;
  r.console.place_cursor(2, 1);
  r.platform.type("1");
  r.platform.key("Ctrl+G");  // beeps, no text
  r.platform.key("Tab");     // blanks, each refused
  r.platform.key("Up");      // extended keys are ignored
  r.platform.key("F1");
  r.platform.key("Ctrl+Enter");  // 10: ignored
  r.platform.key("Ctrl+\\");     // 28: ignored
  r.platform.key("Ctrl+G");
  r.platform.type("2");
  r.platform.key("Backspace");
  r.platform.key("Backspace");
  r.platform.key("Backspace");  // on an empty text: nothing
  r.platform.type("7");
  r.platform.enter();
  double value = 0;
  read_number(r.console, "N ", value);
  EXPECT_EQ(r.platform.beeps(), 2);
  EXPECT_EQ(r.line(2), "N 7");
  EXPECT_EQ(value, 7);
  // Enter leaves the cursor on the row below the entry.
  EXPECT_EQ(r.console.row(), 3);
}

// The 3 queued after the close never arrives. The reading stops with "N 12" on screen and 12 in
// the variable, and the cursor stays in column 5 of row 5, right after the text, because no line
// break is written.
TEST(ReadNumber, AStopEndsTheReadingAtOnceWithoutALineBreak) {
  Reading r;
  r.console.place_cursor(5, 1);
  r.platform.type("12");
  r.platform.close();
  r.platform.type("3");  // never read
  double value = 0;
  EXPECT_THROW(read_number(r.console, "N ", value), MainRoutineStopped);
  EXPECT_EQ(value, 12);
  EXPECT_EQ(r.line(5), "N 12");
  EXPECT_EQ(r.console.row(), 5);
  EXPECT_EQ(r.console.column(), 5);
}

// Pause is taken during the reading without halting it; the 2 only ends the pause and is
// discarded, so the reading sees 1, then 3.
TEST(ReadNumber, PauseDoesNotHaltTheReadingButSwallowsTheNextKey) {
  Reading r;
  r.platform.type("1");
  r.platform.key("Pause");
  r.platform.type("2");  // ends the pause, never reaches the reading
  r.platform.type("3");
  r.platform.enter();
  double value = 0;
  read_number(r.console, "N ", value);
  EXPECT_EQ(value, 13);
  EXPECT_EQ(r.line(1), "N 13");
  EXPECT_FALSE(r.platform.input().paused());
}

// burst_of queues "5", a carriage return and "6" at once. The first reading ends at the carriage
// return and leaves the 6 queued for the second, which then ends at the final Enter.
TEST(ReadNumber, KeysAfterEnterStayForTheNextReader) {
  Reading r;
  r.platform.add(ScriptEvent::burst_of("5\r6"));
  r.platform.enter();
  float first = 0, second = 0;
  // An empty prompt writes nothing before the entry.
  read_number(r.console, "", first);
  read_number(r.console, "", second);
  EXPECT_EQ(first, 5);
  EXPECT_EQ(second, 6);
}

}  // namespace
}  // namespace zrvk
