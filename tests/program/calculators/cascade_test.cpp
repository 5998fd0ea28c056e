#include "program/calculators/cascade.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>

#include "core/input.hpp"
#include "numeric/extended_bits.hpp"
#include "screen/field_format.hpp"

namespace zrvk {
namespace {

using testing::hex_text;
using testing::same_bits;

// The lowest antenna or line temperature that the calculators accept (compared in single
// precision against -273.15).
constexpr double kLowestAccepted = -273.1500091552734;

struct Case {
  const char* what;
  bool reduced;  // noise_cascade_290: the temperatures are not used
  double external_k, antenna_c, antenna_loss_db, line_c, line_loss_db, noise_figure_db;
  long double exact;        // compared bit for bit
  const char* five_places;  // the B = 10 field text
};

// The exact results were confirmed by an independent arbitrary-precision emulation that
// rounds every step to 53 or 64 bits as written.
// clang-format off
const Case kCases[] = {
    {"all ratios 1: the external temperature, whatever the actual temperatures",
     false, 123.456, 500, 0, -273.15, 0, 0, static_cast<long double>(123.456), "       123.45600"},
    {"all ratios 1 at the lowest accepted temperatures",
     false, 1000000, kLowestAccepted, 0, kLowestAccepted, 0, 0, 1000000.0L, "   1000000.00000"},
    {"all ratios 1, reduced form", true, 0.1, 0, 0, 0, 0, 0, static_cast<long double>(0.1),
     "         0.10000"},
    {"100 K, 20 C, 1 dB, 20 C, 2 dB, 3 dB",
     false, 100, 20, 1, 20, 2, 3, 0xf.1e955f2e35442bdp+6L, "       967.64587"},
    {"50 K, 0.5 dB, 1 dB, 2 dB at 16.85 C", false, 50, 16.85, 0.5, 16.85, 1, 2,
     0xc.c9d54234d29361fp+5L, "       409.22913"},
    {"50 K, 0.5 dB, 1 dB, 2 dB, reduced form", true, 50, 0, 0.5, 0, 1, 2,
     0xc.c9d54234d29361fp+5L, "       409.22913"},
    {"the largest inputs of calculators 1 and 2",
     false, 1000000, 500, 10, 500, 10, 50, 0xa.cea78f5d999999ap+28L, "2901047541.85000"},
    {"0 K, 10 dB losses at the lowest accepted temperatures: about -0.00090637 K",
     false, 0, kLowestAccepted, 10, kLowestAccepted, 10, 0, -0xe.d99998ac009f8p-14L,
     "        -0.00091"},
    // A loss term rounds to the absolute precision of numbers near 1: a product
    // (L - 1) * t of at most 2^-64, or a negative one of at most 2^-65 in magnitude,
    // vanishes. Just above -273.15 the temperature ratio is about 1.96e-16.
    {"a positive product below 2^-64 vanishes",
     false, 0, std::nextafter(-273.15, 0.0), 0.001, 0, 0, 0, 0.0L, "         0.00000"},
    {"a negative product below 2^-65 vanishes",
     false, 0, std::nextafter(-273.15, -300.0), 0.0005, 0, 0, 0, 0.0L, "         0.00000"},
    {"a negative product above 2^-65 leaves -2^-64",
     false, 0, std::nextafter(-273.15, -300.0), 0.001, 0, 0, 0, -290 * 0x1p-64L,
     "        -0.00000"},
    {"a positive product above 2^-64 leaves 2^-63",
     false, 0, std::nextafter(-273.15, 0.0), 0.002, 0, 0, 0, 290 * 0x1p-63L, "         0.00000"},
};
// clang-format on

TEST(NoiseCascade, ResultsTable) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.what);
    InputSignals signals;
    RuntimeErrors errors(signals);
    const long double result =
        c.reduced ? noise_cascade_290(c.external_k, c.antenna_loss_db, c.line_loss_db,
                                      c.noise_figure_db, errors)
                  : noise_cascade(c.external_k, c.antenna_c, c.antenna_loss_db, c.line_c,
                                  c.line_loss_db, c.noise_figure_db, errors);
    EXPECT_TRUE(same_bits(result, c.exact)) << hex_text(result) << " != " << hex_text(c.exact);
    EXPECT_EQ(field_text(result, 10), c.five_places);
    EXPECT_FALSE(errors.pending());
  }
}

TEST(NoiseCascade, TemperatureRatios) {
  struct RatioCase {
    double celsius;
    long double ratio;
  };
  const RatioCase cases[] = {
      {16.85, 1.0L},  // 16.85 + 273.15 is exactly 290 in double
      {-273.15, 0.0L},
      {0.0, static_cast<long double>(0.9418965517241379)},
  };
  for (const RatioCase& c : cases) {
    EXPECT_TRUE(same_bits(temperature_ratio(c.celsius), c.ratio))
        << c.celsius << ": " << hex_text(temperature_ratio(c.celsius));
  }
  EXPECT_LT(temperature_ratio(kLowestAccepted), 0.0L);
  EXPECT_GT(temperature_ratio(kLowestAccepted), -3.2e-8L);
}

}  // namespace
}  // namespace zrvk
