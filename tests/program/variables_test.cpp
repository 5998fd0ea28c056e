#include "program/variables.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <limits>
#include <type_traits>
#include <variant>
#include <vector>

namespace zrvk {
namespace {

using Member = std::variant<double ProgramVariables::*, float ProgramVariables::*,
                            long double ProgramVariables::*>;

// A precision is the index of its type among the member pointers of Member.
enum Precision : std::size_t { kDouble = 0, kSingle = 1, kExtended = 2 };

struct Variable {
  const char* name;
  Member member;
  Precision precision;  // what the variable holds its value in: every digit of a result
                        // that passes through it depends on this
};

#define ZRVK_VAR(name, precision) \
  { #name, &ProgramVariables::name, precision }
const std::vector<Variable>& all_variables() {
  // clang-format off
  static const std::vector<Variable> table = {
      // The inputs of calculators 1 to 4.
      ZRVK_VAR(TA, kDouble),   ZRVK_VAR(TAA, kDouble),  ZRVK_VAR(AL, kDouble),
      ZRVK_VAR(TLA, kDouble),  ZRVK_VAR(TL, kDouble),   ZRVK_VAR(NF, kDouble),
      ZRVK_VAR(GA2, kDouble),  ZRVK_VAR(TA2, kDouble),  ZRVK_VAR(TAA2, kDouble),
      ZRVK_VAR(AL2, kDouble),  ZRVK_VAR(TLA2, kDouble), ZRVK_VAR(TL2, kDouble),
      ZRVK_VAR(NF2, kDouble),  ZRVK_VAR(GA1, kDouble),  ZRVK_VAR(TA1, kDouble),
      ZRVK_VAR(TAA1, kDouble), ZRVK_VAR(AL1, kDouble),  ZRVK_VAR(TLA1, kDouble),
      ZRVK_VAR(TL1, kDouble),  ZRVK_VAR(NF1, kDouble),  ZRVK_VAR(GA0, kDouble),
      ZRVK_VAR(TA0, kDouble),  ZRVK_VAR(TAA0, kDouble), ZRVK_VAR(AL0, kDouble),
      ZRVK_VAR(TLA0, kDouble), ZRVK_VAR(TL0, kDouble),  ZRVK_VAR(NF0, kDouble),
      ZRVK_VAR(GA4, kDouble),  ZRVK_VAR(TA4, kDouble),  ZRVK_VAR(AL4, kDouble),
      ZRVK_VAR(TL4, kDouble),  ZRVK_VAR(NF4, kDouble),  ZRVK_VAR(GA3, kDouble),
      ZRVK_VAR(TA3, kDouble),  ZRVK_VAR(AL3, kDouble),  ZRVK_VAR(TL3, kDouble),
      ZRVK_VAR(NF3, kDouble),
      // The menu choice.
      ZRVK_VAR(MENU, kSingle),
      // The noise temperatures, dB values, G/T values and differences of calculators 1 to 4.
      ZRVK_VAR(TOV, kExtended),  ZRVK_VAR(TOV2, kExtended), ZRVK_VAR(TDB2, kExtended),
      ZRVK_VAR(Y2, kExtended),   ZRVK_VAR(TOV1, kExtended), ZRVK_VAR(TDB1, kExtended),
      ZRVK_VAR(Y1, kExtended),   ZRVK_VAR(TOV0, kExtended), ZRVK_VAR(TDB, kExtended),
      ZRVK_VAR(Y0, kExtended),   ZRVK_VAR(S, kExtended),    ZRVK_VAR(TOV3, kExtended),
      ZRVK_VAR(TDB3, kExtended), ZRVK_VAR(Y3, kExtended),   ZRVK_VAR(TOV4, kExtended),
      ZRVK_VAR(TDB4, kExtended), ZRVK_VAR(Y4, kExtended),   ZRVK_VAR(S4, kExtended),
      // Calculator 5: the frequency, then the other inputs and the results.
      ZRVK_VAR(FREQ, kSingle),
      ZRVK_VAR(SFU, kDouble),  ZRVK_VAR(MIN, kDouble),  ZRVK_VAR(HOT, kDouble),
      ZRVK_VAR(COLD, kDouble), ZRVK_VAR(ATT, kDouble),  ZRVK_VAR(DEG, kDouble),
      ZRVK_VAR(YSUN, kDouble), ZRVK_VAR(GT, kDouble),
  };
  // clang-format on
  return table;
}
#undef ZRVK_VAR

static_assert(std::numeric_limits<long double>::digits == 64, "x87 80-bit extended");

TEST(ProgramVariables, EachHoldsItsValueInItsPrecision) {
  ASSERT_EQ(all_variables().size(), kVariableCount);
  for (const Variable& v : all_variables()) {
    EXPECT_EQ(v.member.index(), v.precision) << v.name;
  }
}

bool is_positive_zero(const ProgramVariables& variables, const Member& member) {
  return std::visit(
      [&](auto pointer) {
        const auto value = variables.*pointer;
        return value == 0 && !std::signbit(value);
      },
      member);
}

TEST(ProgramVariables, CreatedAtPositiveZero) {
  const ProgramVariables variables;
  for (const Variable& v : all_variables()) {
    EXPECT_TRUE(is_positive_zero(variables, v.member)) << v.name;
  }
}

TEST(ProgramVariables, ResetStoresPositiveZeroIntoEveryVariable) {
  // Values that a careless reset would leave behind: non-zero, negative zero, infinity,
  // a NaN (which compares unequal to everything) and the extended format's last bit.
  const long double extended_last_bit = 1.0L + std::numeric_limits<long double>::epsilon();
  struct Fill {
    const char* name;
    long double value;
  };
  const Fill fills[] = {
      {"one", 1.0L},
      {"negative zero", -0.0L},
      {"infinity", std::numeric_limits<long double>::infinity()},
      {"NaN", std::numeric_limits<long double>::quiet_NaN()},
      {"64-bit mantissa", extended_last_bit},
  };
  for (const Fill& fill : fills) {
    SCOPED_TRACE(fill.name);
    ProgramVariables variables;
    for (const Variable& v : all_variables()) {
      std::visit(
          [&](auto pointer) {
            using T = std::remove_reference_t<decltype(variables.*pointer)>;
            variables.*pointer = static_cast<T>(fill.value);
          },
          v.member);
    }
    // An extended variable holds all 64 mantissa bits until it is reset.
    if (!std::isnan(fill.value)) {
      EXPECT_EQ(variables.TOV, fill.value);
    }
    reset_variables(variables);
    for (const Variable& v : all_variables()) {
      EXPECT_TRUE(is_positive_zero(variables, v.member)) << v.name;
    }
  }
}

}  // namespace
}  // namespace zrvk
