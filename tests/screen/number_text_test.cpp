#include "screen/number_text.hpp"

#include <gtest/gtest.h>

#include <cfloat>
#include <limits>
#include <string>

namespace zrvk {
namespace {

enum class Width { kSingle, kDouble };

struct Case {
  Width width;
  double value;  // for kSingle, narrowed to float before printing
  std::string expected;
};

std::string text_of(const Case& c) {
  return c.width == Width::kSingle ? plain_number_text(static_cast<float>(c.value))
                                   : plain_number_text(c.value);
}

TEST(PlainNumberText, FixedAndExponentForms) {
  const Case cases[] = {
      {Width::kSingle, 95, " 95"},
      {Width::kDouble, 95, " 95"},
      {Width::kSingle, -3, "-3"},
      {Width::kDouble, -3, "-3"},
      {Width::kSingle, 0.5, " .5"},
      {Width::kDouble, -0.5, "-.5"},
      {Width::kSingle, 0, " 0"},
      {Width::kDouble, 0, " 0"},
      {Width::kDouble, -0.0, " 0"},
      {Width::kSingle, 15.5, " 15.5"},
      {Width::kSingle, 1234.5678, " 1234.568"},
      {Width::kDouble, 1234.5678, " 1234.5678"},
      {Width::kSingle, 0.0001, " .0001"},
      {Width::kDouble, -0.00001, "-.00001"},
      {Width::kSingle, 1000000, " 1000000"},
      {Width::kSingle, 10000000, " 1E+07"},
      {Width::kSingle, 12345678, " 1.234568E+07"},
      {Width::kSingle, -12345678, "-1.234568E+07"},
      {Width::kDouble, 12345678, " 12345678"},
      {Width::kDouble, 1e15, " 1000000000000000"},
      {Width::kDouble, 1e16, " 1D+16"},
      {Width::kDouble, 1.0 / 3.0, " .3333333333333333"},
      {Width::kDouble, 1.5e20, " 1.5D+20"},
      {Width::kDouble, -1.5e20, "-1.5D+20"},
      {Width::kDouble, 2.5e-300, " 2.5D-300"},
      // The 16th digit is 9: the value is printed from 15 significant digits.
      {Width::kDouble, 0.9999999999999999, " 1"},
      {Width::kDouble, 123456789012345.9, " 123456789012346"},
      {Width::kDouble, 0.1234567890123459, " .123456789012346"},
      // A 9 elsewhere than in the 16th digit changes nothing.
      {Width::kDouble, 0.9, " .9"},
      // Where fixed notation ends: the largest exponent and the most leading zeros.
      {Width::kSingle, 9999999, " 9999999"},
      {Width::kSingle, 99999999, " 1E+08"},
      {Width::kSingle, 1e-7, " .0000001"},
      {Width::kSingle, 1.5e-7, " 1.5E-07"},
      {Width::kSingle, 1e-8, " 1E-08"},
      {Width::kDouble, 1e-16, " .0000000000000001"},
      {Width::kDouble, 1e-17, " 1D-17"},
      {Width::kDouble, 1.2345e-14, " 1.2345D-14"},
      // The ends of each precision's range.
      {Width::kSingle, FLT_MAX, " 3.402823E+38"},
      {Width::kSingle, std::numeric_limits<float>::denorm_min(), " 1.401298E-45"},
      {Width::kDouble, DBL_MAX, " 1.797693134862316D+308"},
      {Width::kDouble, std::numeric_limits<double>::denorm_min(), " 4.940656458412465D-324"},
      // Never stored by the input layer; printed as a sign and a word, never as digits.
      {Width::kSingle, std::numeric_limits<double>::infinity(), " INF"},
      {Width::kDouble, -std::numeric_limits<double>::infinity(), "-INF"},
      {Width::kDouble, std::numeric_limits<double>::quiet_NaN(), " NAN"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(text_of(c), c.expected)
        << (c.width == Width::kSingle ? "single " : "double ") << c.value;
  }
}

}  // namespace
}  // namespace zrvk
