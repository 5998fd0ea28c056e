/*
 * Tests the conversion of a number into a fixed-point field of B digit positions before the point
 * and five after it. field_text right-aligns the rounded value in B + 6 characters; when the value
 * needs more, it returns the text unpadded with a leading '%'; and it returns nothing for a value
 * that is not finite. field_line places that text between the leading and trailing text that
 * parse_field_format finds around the '#' run of a result line. Double and extended inputs are
 * checked separately, since the same decimal can be stored on different sides of a rounding tie in
 * each.
 */
#include "screen/field_format.hpp"

#include <gtest/gtest.h>

#include <cfloat>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

namespace zrvk {
namespace {

// The four values of B; WidthCase::text is indexed in this same order.
constexpr int kWidths[] = {3, 4, 5, 10};

// One value in the precisions it applies to, and its field text for B = 3, 4, 5 and 10.
struct WidthCase {
  const char* what;
  double as_double;
  long double as_extended;
  // Only the precisions flagged true are checked, because some decimals land above a tie in one
  // precision and below it in the other.
  bool in_double;
  bool in_extended;
  const char* text[4];
};

// clang-format off
const WidthCase kWidthCases[] = {
    {"0", 0.0, 0.0L, true, true,
     {"  0.00000", "   0.00000", "    0.00000", "         0.00000"}},
    {"negative zero", -0.0, -0.0L, true, true,
     {" -0.00000", "  -0.00000", "   -0.00000", "        -0.00000"}},
    {"-0.000004", -0.000004, -0.000004L, true, true,
     {" -0.00000", "  -0.00000", "   -0.00000", "        -0.00000"}},
    {"0.5", 0.5, 0.5L, true, true,
     {"  0.50000", "   0.50000", "    0.50000", "         0.50000"}},
    {"0.999996", 0.999996, 0.999996L, true, true,
     {"  1.00000", "   1.00000", "    1.00000", "         1.00000"}},
    {"290.015625, a tie stored exactly", 290.015625, 290.015625L, true, true,
     {"290.01563", " 290.01563", "  290.01563", "       290.01563"}},
    {"-290.015625", -290.015625, -290.015625L, true, true,
     {"%-290.01563", "-290.01563", " -290.01563", "      -290.01563"}},
    {"-99.5", -99.5, -99.5L, true, true,
     {"-99.50000", " -99.50000", "  -99.50000", "       -99.50000"}},
    {"-999.5", -999.5, -999.5L, true, true,
     {"%-999.50000", "-999.50000", " -999.50000", "      -999.50000"}},
    {"999.999995, stored just above", 999.999995, 999.999995L, true, true,
     {"%1000.00000", "1000.00000", " 1000.00000", "      1000.00000"}},
    {"12345.6", 12345.6, 12345.6L, true, true,
     {"%12345.60000", "%12345.60000", "12345.60000", "     12345.60000"}},
    {"-1234.5", -1234.5, -1234.5L, true, true,
     {"%-1234.50000", "%-1234.50000", "-1234.50000", "     -1234.50000"}},
    {"2900000000", 2900000000.0, 2900000000.0L, true, true,
     {"%2900000000.00000", "%2900000000.00000", "%2900000000.00000", "2900000000.00000"}},
    {"0.000005 in double, stored just above", 0.000005, 0, true, false,
     {"  0.00001", "   0.00001", "    0.00001", "         0.00001"}},
    {"0.000005 in extended, stored just below", 0, 0.000005L, false, true,
     {"  0.00000", "   0.00000", "    0.00000", "         0.00000"}},
    {"99.999995 in double, stored just below", 99.999995, 0, true, false,
     {" 99.99999", "  99.99999", "   99.99999", "        99.99999"}},
    {"99.999995 in extended, stored just above", 0, 99.999995L, false, true,
     {"100.00000", " 100.00000", "  100.00000", "       100.00000"}},
    // Beyond the listed values: the smallest magnitudes, and a negative widened field.
    {"the smallest subnormal", 0x1p-1074, 0x1p-16445L, true, true,
     {"  0.00000", "   0.00000", "    0.00000", "         0.00000"}},
    {"-0.000005 in double rounds away from zero", -0.000005, 0, true, false,
     {" -0.00001", "  -0.00001", "   -0.00001", "        -0.00001"}},
    {"-999999.999995 in double, stored just below", -999999.999995, 0, true, false,
     {"%-999999.99999", "%-999999.99999", "%-999999.99999", "   -999999.99999"}},
    {"2^64 + 2^11 in extended needs all 64 significand bits", 0, 0x1p64L + 0x1p11L, false, true,
     {"%18446744073709553664.00000", "%18446744073709553664.00000",
      "%18446744073709553664.00000", "%18446744073709553664.00000"}},
    {"an extended fraction with 64 significant bits", 0, 1.0L + 0x1p-63L, false, true,
     {"  1.00000", "   1.00000", "    1.00000", "         1.00000"}},
};
// clang-format on

TEST(FieldFormat, FieldTextsForTheFourWidthsTable) {
  // With B = 3 the field is 9 characters, so "290.01563" fits exactly while "-290.01563" needs 10
  // and comes back as "%-290.01563". The exact tie 290.015625 rounds away from zero, to 290.01563.
  // A value that rounds to zero keeps its minus sign, so -0.000004 gives "-0.00000".
  for (const WidthCase& c : kWidthCases) {
    for (int w = 0; w < 4; ++w) {
      SCOPED_TRACE(std::string(c.what) + ", B = " + std::to_string(kWidths[w]));
      if (c.in_double) {
        EXPECT_EQ(field_text(c.as_double, kWidths[w]), c.text[w]) << "double";
      }
      if (c.in_extended) {
        EXPECT_EQ(field_text(c.as_extended, kWidths[w]), c.text[w]) << "extended";
      }
    }
  }
}

// Infinities of either sign and NaN give no text at any width, and field_line then gives no line
// either.
TEST(FieldFormat, ValuesThatAreNotFiniteGiveNoText) {
  const double double_cases[] = {std::numeric_limits<double>::infinity(),
                                 -std::numeric_limits<double>::infinity(),
                                 std::numeric_limits<double>::quiet_NaN()};
  const long double extended_cases[] = {std::numeric_limits<long double>::infinity(),
                                        -std::numeric_limits<long double>::infinity(),
                                        -std::numeric_limits<long double>::quiet_NaN()};
  for (int w : kWidths) {
    for (double v : double_cases) EXPECT_EQ(field_text(v, w), std::nullopt) << v;
    for (long double v : extended_cases) EXPECT_EQ(field_text(v, w), std::nullopt) << v;
  }
  EXPECT_EQ(field_line("   Figure of merit M (G/T) is ###.##### dB(K^-1) ",
                       std::numeric_limits<double>::infinity()),
            std::nullopt);
}

// Copies the significand into the first eight bytes and the sign and exponent into the next two,
// the in-memory layout of the 80-bit extended format on x86; any bytes beyond those stay zero.
long double from_encoding(std::uint64_t significand, std::uint16_t sign_exponent) {
  long double value = 0;
  std::memcpy(&value, &significand, sizeof significand);
  std::memcpy(reinterpret_cast<unsigned char*>(&value) + 8, &sign_exponent, sizeof sign_exponent);
  return value;
}

// Raw extended encodings that arithmetic never makes: those the unit rejects as invalid
// operands count as not finite; a pseudo-subnormal is a tiny finite value.
TEST(FieldFormat, UnusualExtendedEncodings) {
  struct Case {
    const char* what;
    std::uint64_t significand;
    std::uint16_t sign_exponent;
    std::optional<std::string> text;
  };
  const Case cases[] = {
      {"unnormal near 1", 0x4000000000000000u, 0x3FFF, std::nullopt},
      {"pseudo-infinity", 0, 0x7FFF, std::nullopt},
      {"pseudo-NaN", 0x0000000000000001u, 0xFFFF, std::nullopt},
      {"pseudo-subnormal", 0x8000000000000000u, 0x8000, "  -0.00000"},
      {"one", 0x8000000000000000u, 0x3FFF, "   1.00000"},
  };
  // With width 4 the field is 10 characters: each encoding must give either no text or, for the
  // finite cases, a padded field that keeps its sign.
  for (const Case& c : cases) {
    EXPECT_EQ(field_text(from_encoding(c.significand, c.sign_exponent), 4), c.text) << c.what;
  }
}

const char kNoiseTemperature[] = "  The overall effective noise temperature is ##########.##### K";
const char kFigureOfMerit2[] = "  Figure of Merit M (G/T) is ####.##### dB(K^-1)  ";
const char kFigureOfMeritA[] = "  Figure of Merit M (G/T) is #####.##### dB(K^-1)  ";
const char kFigureOfMeritB[] = "  Figure of Merit M (G/T) is #####.##### dB(K^-1) ";
const char kDifference[] = "  M (G/T) difference is ####.##### dB  ";
const char kYSun[] = "   Y-sun level is ###.##### dB ";
const char kYSunGT[] = "   Figure of merit M (G/T) is ###.##### dB(K^-1) ";

// leading runs up to the first '#', digit_positions counts the '#' before the point, and trailing
// is what follows the five after it. In kYSun that is 18 characters, 3 positions and " dB ".
TEST(FieldFormat, ParsesTheResultLines) {
  struct Case {
    const char* format;
    std::size_t leading;
    int digit_positions;
    const char* trailing;
  };
  const Case cases[] = {
      {kNoiseTemperature, 45, 10, " K"},       {kFigureOfMerit2, 29, 4, " dB(K^-1)  "},
      {kFigureOfMeritA, 29, 5, " dB(K^-1)  "}, {kFigureOfMeritB, 29, 5, " dB(K^-1) "},
      {kDifference, 24, 4, " dB  "},           {kYSun, 18, 3, " dB "},
      {kYSunGT, 30, 3, " dB(K^-1) "}};
  for (const Case& c : cases) {
    const FieldFormat field = parse_field_format(c.format);
    EXPECT_EQ(field.leading, std::string(c.format, c.leading)) << c.format;
    EXPECT_EQ(field.digit_positions, c.digit_positions) << c.format;
    EXPECT_EQ(field.trailing, c.trailing) << c.format;
  }
}

TEST(FieldFormat, WholeResultLines) {
  struct Case {
    const char* format;
    bool extended;
    long double extended_value;
    double double_value;
    const char* line;
  };
  // clang-format off
  const Case cases[] = {
      {kNoiseTemperature, true, 1234.5678912L, 0,
       "  The overall effective noise temperature is       1234.56789 K"},
      {kNoiseTemperature, true, 290.0L, 0,
       "  The overall effective noise temperature is        290.00000 K"},
      {kFigureOfMerit2, true, -3.25L, 0, "  Figure of Merit M (G/T) is   -3.25000 dB(K^-1)  "},
      {kFigureOfMerit2, true, 12.3456789L, 0, "  Figure of Merit M (G/T) is   12.34568 dB(K^-1)  "},
      {kFigureOfMeritA, true, -134.5L, 0, "  Figure of Merit M (G/T) is  -134.50000 dB(K^-1)  "},
      {kFigureOfMeritB, true, -134.5L, 0, "  Figure of Merit M (G/T) is  -134.50000 dB(K^-1) "},
      {kDifference, true, 0.000004L, 0, "  M (G/T) difference is    0.00000 dB  "},
      {kYSun, false, 0, 12.345675, "   Y-sun level is  12.34567 dB "},
      {kYSunGT, false, 0, -7.5, "   Figure of merit M (G/T) is  -7.50000 dB(K^-1) "},
  };
  // clang-format on
  for (const Case& c : cases) {
    // Each line is the leading text, the field right-aligned in digit_positions + 6 characters,
    // and the trailing text. 12.345675 as a double gives 12.34567, which with ties rounding away
    // from zero means the stored double lies below the tie.
    const std::optional<std::string> line =
        c.extended ? field_line(c.format, c.extended_value) : field_line(c.format, c.double_value);
    EXPECT_EQ(line, c.line);
  }
}

// Doubles of 10^256 and more keep their 256 most significant digits, rounded to nearest;
// every later digit prints as 0.
TEST(FieldFormat, LargeDoublesKeepTwoHundredFiftySixDigits) {
  // digits holds the 256 kept digits and zeros the remaining integer digits: 1e300 has 301 integer
  // digits, so 256 + 45.
  struct Case {
    double value;
    const char* digits;  // the 256 kept digits
    std::size_t zeros;   // the integer digits after them
  };
  const Case cases[] = {
      // The 257th digit of the stored 10^300 is 7: the 256th rounds up from 8 to 9.
      {1e300,
       "10000000000000000525047602552044202487044685811081591549158541155118024579889081957863"
       "71375080447864043704443832883878176942523235360430575644792184786706982848387200926575"
       "803737830233794788090059368953234970799945081119038967640880074652742780142494579259",
       45},
      // The 257th digit of the largest double is 2: the 256th stays.
      {DBL_MAX,
       "17976931348623157081452742373170435679807056752584499659891747680315726078002853876058"
       "95586327668781715404589535143824642343213268894641827684675467035375169860499105765512"
       "820762454900903893289440758685084551339423045832369032229481658085593321233482747978",
       53},
      // The 257th digit is 5 with non-zero digits after it: above the half, so the 256th
      // rounds up from 3 to 4. Calculator 5 shows it as the Y-sun level of a sun level of
      // 10000000000000032e284 dBm over a sky level of 0.
      {1.0000000000000032e300,
       "10000000000000031752402680585488521246357146958993354305622776002401664751098127592617"
       "51411929632308897164885761220116754262482640603836530273807829088693343592607515955289"
       "947976595173460523369700829605260218227447392261976985773622346937186328327624487034",
       45},
  };
  for (const Case& c : cases) {
    char value[32];
    std::snprintf(value, sizeof value, "%.17g", c.value);
    SCOPED_TRACE(value);
    ASSERT_EQ(std::string(c.digits).size(), 256u);
    // Both widths overflow at this size, so the text is '%' followed by the unpadded digits, and a
    // negative value keeps its '-' right after the '%'.
    const std::string expected = "%" + std::string(c.digits) + std::string(c.zeros, '0') + ".00000";
    EXPECT_EQ(field_text(c.value, 3), expected);
    EXPECT_EQ(field_text(-c.value, 10), "%-" + expected.substr(1));
  }
  const std::optional<std::string> line = field_line(kYSun, 1e300);
  ASSERT_TRUE(line);
  // The line is 18 leading characters, '%', 301 integer digits, ".00000" and 4 trailing
  // characters: 330 in all.
  EXPECT_EQ(line->size(), 330u);
  EXPECT_EQ(*line, "   Y-sun level is %" + std::string(cases[0].digits) + std::string(45, '0') +
                       ".00000 dB ");
  // Below 10^256 every digit is exact: 2^850 has 256 digits.
  char exact[400];
  // Below 10^256 the C library's exact "%.0f" serves as the reference, with the '%' that a
  // 3-position field needs.
  std::snprintf(exact, sizeof exact, "%%%.0f.00000", 0x1p850);
  EXPECT_EQ(field_text(0x1p850, 3), exact);
}

// Extended values print their exact expansion at any magnitude; the C library's
// conversion is exact too and serves as the reference for integers.
TEST(FieldFormat, ExtendedValuesPrintTheirExactExpansion) {
  const long double cases[] = {LDBL_MAX, 0x1p2000L, 1e760L, 0x1p64L - 1, -0x1p1000L};
  for (long double v : cases) {
    std::vector<char> reference(6000);
    // The reference includes the '%' an overflowing 10-position field takes, since every value
    // here needs more than 16 characters.
    std::snprintf(reference.data(), reference.size(), "%%%.5Lf", v);
    EXPECT_EQ(field_text(v, 10), std::string(reference.data())) << static_cast<double>(v);
  }
  // LDBL_MAX has 4933 integer digits; the 7 are the '%', the point and the five decimals.
  EXPECT_EQ(field_text(LDBL_MAX, 10)->size(), 4933u + 7u);
  // 1e10 / 3 needs exactly B + 6 = 16 characters, so it fills the field with neither padding nor
  // '%'.
  EXPECT_EQ(field_text(1e10L / 3, 10), "3333333333.33333");
}

}  // namespace
}  // namespace zrvk
