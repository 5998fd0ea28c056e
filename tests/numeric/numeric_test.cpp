/*
 * Tests the numeric routines against exact extended-precision results and against the error each
 * one records. Most cases run through one table: each row gets fresh InputSignals and
 * RuntimeErrors, calls one routine, compares the result bit for bit, and checks that the pending
 * error number is either kIllegalFunctionCall or 0. Further tests pin the rounded exponent behind
 * db_to_ratio(3), the pending error surviving a later success, the printed field text of one
 * stored decibel value, and ties-to-even rounding of round_to_integer.
 */
#include "numeric/numeric.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>

#include "core/input.hpp"
#include "numeric/extended_bits.hpp"
#include "screen/field_format.hpp"

namespace zrvk {
namespace {

using testing::hex_text;
using testing::same_bits;

// One table row. The call takes the RuntimeErrors so the routine can record a failure into it.
// Because the comparison is bit for bit, the sign of zero counts: natural_log(-0.0) must give +0,
// not -0.
struct Case {
  const char* what;
  std::function<long double(RuntimeErrors&)> call;
  long double expected;  // compared bit for bit
  bool raises_error;     // error 5 recorded
};

// clang-format off
const Case kCases[] = {
    {"db_to_ratio(0) is exactly 1",        [](RuntimeErrors& e) { return db_to_ratio(0.0, e); }, 1.0L, false},
    {"db_to_ratio(10) is exactly 10",      [](RuntimeErrors& e) { return db_to_ratio(10.0, e); }, 10.0L, false},
    {"db_to_ratio(20) is exactly 100",     [](RuntimeErrors& e) { return db_to_ratio(20.0, e); }, 100.0L, false},
    {"db_to_ratio(30) is exactly 1000",    [](RuntimeErrors& e) { return db_to_ratio(30.0, e); }, 1000.0L, false},
    {"db_to_ratio(50) is exactly 100000",  [](RuntimeErrors& e) { return db_to_ratio(50.0, e); }, 100000.0L, false},
    {"db_to_ratio(3) is 10^0.30000000000000004 in extended",
     [](RuntimeErrors& e) { return db_to_ratio(3.0, e); }, ::powl(10.0L, static_cast<long double>(0.30000000000000004)), false},
    {"ratio_to_db(1) is 0",                [](RuntimeErrors& e) { return ratio_to_db(1.0, e); }, 0.0L, false},
    {"ratio_to_db(10) is 10",              [](RuntimeErrors& e) { return ratio_to_db(10.0, e); }, 10.0L, false},
    {"ratio_to_db(100) is 20",             [](RuntimeErrors& e) { return ratio_to_db(100.0, e); }, 20.0L, false},
    {"ratio_to_db(1000) is the double just below 30, not a base-10 logarithm",
     [](RuntimeErrors& e) { return ratio_to_db(1000.0, e); }, 29.999999999999996447286321199499070644378662109375L, false},
    {"ratio_to_db of an extended ratio narrows it to double first",
     [](RuntimeErrors& e) { return ratio_to_db(static_cast<double>(1.0L + 0x1p-60L), e); }, 0.0L, false},
    {"ratio_to_db(0) fails with 0",        [](RuntimeErrors& e) { return ratio_to_db(0.0, e); }, 0.0L, true},
    {"ratio_to_db(-1) fails with 0",       [](RuntimeErrors& e) { return ratio_to_db(-1.0, e); }, 0.0L, true},
    {"ratio_to_db(infinity) is infinity",
     [](RuntimeErrors& e) { return ratio_to_db(std::numeric_limits<double>::infinity(), e); },
     std::numeric_limits<long double>::infinity(), false},
    {"natural_log(-0) fails with +0",      [](RuntimeErrors& e) { return natural_log(-0.0, e); }, 0.0L, true},
    {"natural_log(1) is 0",                [](RuntimeErrors& e) { return natural_log(1.0, e); }, 0.0L, false},
    {"natural_log(10) is ln 10 to double", [](RuntimeErrors& e) { return natural_log(10.0, e); }, 2.302585092994045901093613792909309267997741699218750L, false},
    {"power(-8, 1/3) fails with 0",        [](RuntimeErrors& e) { return power(-8.0L, 1.0L / 3.0L, e); }, 0.0L, true},
    {"power(-2, NaN) fails with 0",
     [](RuntimeErrors& e) { return power(-2.0L, std::numeric_limits<long double>::quiet_NaN(), e); }, 0.0L, true},
    {"power(-2, 3) is -8",                 [](RuntimeErrors& e) { return power(-2.0L, 3.0L, e); }, -8.0L, false},
    {"power(-2, 0) is 1",                  [](RuntimeErrors& e) { return power(-2.0L, 0.0L, e); }, 1.0L, false},
    {"power(0, 2) is 0",                   [](RuntimeErrors& e) { return power(0.0L, 2.0L, e); }, 0.0L, false},
    {"power(10, 100000) overflows to infinity without an error",
     [](RuntimeErrors& e) { return power(10.0L, 100000.0L, e); }, std::numeric_limits<long double>::infinity(), false},
    {"absolute_value of a difference of equal values is an unsigned zero",
     [](RuntimeErrors&) { const long double y = -3.25L; return absolute_value(y - y); }, 0.0L, false},
    {"absolute_value clears the sign only",
     [](RuntimeErrors&) { return absolute_value(-(1.0L + 0x1p-63L)); }, 1.0L + 0x1p-63L, false},
    {"absolute_value(-0) is +0",           [](RuntimeErrors&) { return absolute_value(-0.0L); }, 0.0L, false},
    {"degrees_to_radians(90) is the double nearest pi/2",
     [](RuntimeErrors&) { return degrees_to_radians(90.0); }, static_cast<long double>(1.5707963267948966), false},
};
// clang-format on

TEST(NumericRoutines, GiveTheirExactResultsAndFailuresTable) {
  // Each case builds its own signals and errors, so an error recorded by one row cannot show up in
  // the pending_number check of the next.
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.what);
    InputSignals signals;
    RuntimeErrors errors(signals);
    const long double result = c.call(errors);
    // same_bits compares sign, exponent and all 64 significand bits, so a last-bit difference or a
    // wrong zero sign fails. hex_text prints both values in %La form so the failing bits can be
    // read.
    EXPECT_TRUE(same_bits(result, c.expected))
        << hex_text(result) << " != " << hex_text(c.expected);
    // A row that should fail must leave exactly kIllegalFunctionCall pending; a row that should
    // succeed must leave the number at 0.
    EXPECT_EQ(errors.pending_number(), c.raises_error ? kIllegalFunctionCall : 0u);
  }
}

// Pins the input that db_to_ratio raises 10 to for 3 dB. The result must differ from powl of the
// double 0.3, which is one bit away from 0.30000000000000004.
TEST(NumericRoutines, DbToRatioOfThreeUsesTheRoundedExponent) {
  InputSignals signals;
  RuntimeErrors errors(signals);
  // 3 * 0.1 in double is 0.30000000000000004, whose power of 10 differs in the last bits
  // of extended precision from that of the double 0.3.
  EXPECT_EQ(3.0 * kTenth, 0.30000000000000004);
  EXPECT_NE(db_to_ratio(3.0, errors), ::powl(10.0L, 0.3));
}

// natural_log(-1) fails, returns 0 and raises attention on the signals. power(-8, 0.5) also fails
// and returns 0. A later natural_log(2) still returns its true value, yet the pending number stays
// kIllegalFunctionCall.
TEST(NumericRoutines, FirstFailureOfAStepIsKept) {
  InputSignals signals;
  RuntimeErrors errors(signals);
  EXPECT_EQ(natural_log(-1.0, errors), 0.0);
  EXPECT_TRUE(signals.attention());
  EXPECT_EQ(power(-8.0L, 0.5L, errors), 0.0L);
  EXPECT_EQ(natural_log(2.0, errors), std::log(2.0));  // a later success changes nothing
  EXPECT_EQ(errors.pending_number(), kIllegalFunctionCall);
}

// The field text of width 4 gives the integer "24" four digit positions, so it is padded with two
// spaces, then followed by the point and five decimals rounded half up at the sixth. The call must
// record no error.
TEST(NumericRoutines, RatioToDbOf290PrintsWithFiveDecimals) {
  InputSignals signals;
  RuntimeErrors errors(signals);
  const long double tdb = ratio_to_db(290.0, errors);  // as calculators 2 to 4 store it
  EXPECT_EQ(field_text(tdb, 4), "  24.62398");
  EXPECT_FALSE(errors.pending());
}

// Ties go to the even neighbour: 22.5 gives 22, 23.5 gives 24, 34.5 gives 34, and -2.5 gives -2.
// Values off a tie round to nearest: 22.4 gives 22 and 22.6 gives 23. Each .5 value is exact in
// float, so these rows really are ties.
TEST(NumericRoutines, RoundToIntegerTiesToEven) {
  struct IntCase {
    float x;
    std::int32_t expected;
  };
  const IntCase cases[] = {{22.5f, 22}, {23.5f, 24}, {27.5f, 28}, {34.5f, 34}, {0.5f, 0},
                           {1.5f, 2},   {22.4f, 22}, {22.6f, 23}, {0.0f, 0},   {-2.5f, -2}};
  for (const IntCase& c : cases) {
    EXPECT_EQ(round_to_integer(c.x), c.expected) << c.x;
  }
}

}  // namespace
}  // namespace zrvk
