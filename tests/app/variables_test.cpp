/*
 * Checks ProgramVariables: its 65 members, their order, their types, their layout, their zero
 * start and what reset_variables leaves. A table built by a macro records each member's name, its
 * offsetof and a member pointer. The pointer is held in a variant whose alternative index stands
 * for the member's precision. Every test walks that table in declaration order and uses std::visit
 * to reach each member with its own type.
 */
#include "app/variables.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <limits>
#include <string>
#include <type_traits>
#include <variant>
#include <vector>

namespace zrvk {
namespace {

using Member = std::variant<double ProgramVariables::*, float ProgramVariables::*,
                            long double ProgramVariables::*>;

// One table row; member.index() is 0, 1 or 2 for double, float or long double.
struct Variable {
  const char* name;
  std::size_t offset;
  Member member;
};

// The program's variables in their declaration order, each with its precision (the type
// of its member pointer).
#define ZRVK_VARIABLE(name)                                          \
  Variable {                                                         \
#name, offsetof(ProgramVariables, name), &ProgramVariables::name \
  }
// A function-local static, built on first call; its order must be the struct's declaration order,
// because the layout test derives each expected offset from the one before.
const std::vector<Variable>& declared_variables() {
  static const std::vector<Variable> table = {
      ZRVK_VARIABLE(TA),   ZRVK_VARIABLE(TAA),  ZRVK_VARIABLE(AL),   ZRVK_VARIABLE(TLA),
      ZRVK_VARIABLE(TL),   ZRVK_VARIABLE(NF),   ZRVK_VARIABLE(GA2),  ZRVK_VARIABLE(TA2),
      ZRVK_VARIABLE(TAA2), ZRVK_VARIABLE(AL2),  ZRVK_VARIABLE(TLA2), ZRVK_VARIABLE(TL2),
      ZRVK_VARIABLE(NF2),  ZRVK_VARIABLE(GA1),  ZRVK_VARIABLE(TA1),  ZRVK_VARIABLE(TAA1),
      ZRVK_VARIABLE(AL1),  ZRVK_VARIABLE(TLA1), ZRVK_VARIABLE(TL1),  ZRVK_VARIABLE(NF1),
      ZRVK_VARIABLE(GA0),  ZRVK_VARIABLE(TA0),  ZRVK_VARIABLE(TAA0), ZRVK_VARIABLE(AL0),
      ZRVK_VARIABLE(TLA0), ZRVK_VARIABLE(TL0),  ZRVK_VARIABLE(NF0),  ZRVK_VARIABLE(GA4),
      ZRVK_VARIABLE(TA4),  ZRVK_VARIABLE(AL4),  ZRVK_VARIABLE(TL4),  ZRVK_VARIABLE(NF4),
      ZRVK_VARIABLE(GA3),  ZRVK_VARIABLE(TA3),  ZRVK_VARIABLE(AL3),  ZRVK_VARIABLE(TL3),
      ZRVK_VARIABLE(NF3),  ZRVK_VARIABLE(MENU), ZRVK_VARIABLE(TOV),  ZRVK_VARIABLE(TOV2),
      ZRVK_VARIABLE(TDB2), ZRVK_VARIABLE(Y2),   ZRVK_VARIABLE(TOV1), ZRVK_VARIABLE(TDB1),
      ZRVK_VARIABLE(Y1),   ZRVK_VARIABLE(TOV0), ZRVK_VARIABLE(TDB),  ZRVK_VARIABLE(Y0),
      ZRVK_VARIABLE(S),    ZRVK_VARIABLE(TOV3), ZRVK_VARIABLE(TDB3), ZRVK_VARIABLE(Y3),
      ZRVK_VARIABLE(TOV4), ZRVK_VARIABLE(TDB4), ZRVK_VARIABLE(Y4),   ZRVK_VARIABLE(S4),
      ZRVK_VARIABLE(FREQ), ZRVK_VARIABLE(SFU),  ZRVK_VARIABLE(MIN),  ZRVK_VARIABLE(HOT),
      ZRVK_VARIABLE(COLD), ZRVK_VARIABLE(ATT),  ZRVK_VARIABLE(DEG),  ZRVK_VARIABLE(YSUN),
      ZRVK_VARIABLE(GT),
  };
  return table;
}
#undef ZRVK_VARIABLE

// The values equal the variant's alternative indices, so member.index() compares directly against
// them.
enum Precision : std::size_t { kDouble = 0, kSingle = 1, kExtended = 2 };

// MENU is the 38th member and FREQ the 57th; positions 39 to 56 run from TOV through S4.
Precision precision_by_position(std::size_t position) {  // counted from 1
  if (position == 38 || position == 57) return kSingle;  // MENU and FREQ
  if (position >= 39 && position <= 56) return kExtended;
  return kDouble;
}

template <typename T>
std::size_t aligned(std::size_t offset) {
  // Rounds up to the next multiple of the type's alignment, e.g. offset 12 with alignment 8 gives
  // (12 + 7) / 8 * 8 = 16.
  return (offset + alignof(T) - 1) / alignof(T) * alignof(T);
}

static_assert(std::is_standard_layout_v<ProgramVariables>);
// The 64-bit mantissa is what makes the reset test's last-bit fill distinguishable from 1.0.
static_assert(std::numeric_limits<long double>::digits == 64, "x87 80-bit extended");

TEST(ProgramVariables, SixtyFiveInDeclarationOrderWithTheirPrecisions) {
  const std::vector<Variable>& table = declared_variables();
  ASSERT_EQ(table.size(), kVariableCount);
  ASSERT_EQ(kVariableCount, 65u);
  // Laid out one after another exactly as declared, with nothing between them: an
  // extra, missing or reordered member shifts an offset or the size.
  std::size_t expected_offset = 0;
  // Kept for the struct's trailing padding, which rounds its size to the largest member alignment.
  std::size_t largest_alignment = 1;
  for (std::size_t i = 0; i < table.size(); ++i) {
    const Variable& v = table[i];
    SCOPED_TRACE(std::string("variable ") + std::to_string(i + 1) + " " + v.name);
    EXPECT_EQ(v.member.index(), precision_by_position(i + 1));
    std::visit(
        [&](auto pointer) {
          using T = std::remove_reference_t<decltype(std::declval<ProgramVariables&>().*pointer)>;
          // Each member is expected at the first offset aligned for its type after the previous
          // one, so any gap, extra member or swap moves an offset.
          expected_offset = aligned<T>(expected_offset);
          EXPECT_EQ(v.offset, expected_offset);
          expected_offset += sizeof(T);
          largest_alignment = std::max(largest_alignment, alignof(T));
        },
        v.member);
  }
  expected_offset =
      (expected_offset + largest_alignment - 1) / largest_alignment * largest_alignment;
  EXPECT_EQ(sizeof(ProgramVariables), expected_offset);
}

// value == 0 also holds for -0.0, which only signbit tells apart; a NaN fails the comparison and
// so counts as not zero.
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
  for (const Variable& v : declared_variables()) {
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
    for (const Variable& v : declared_variables()) {
      std::visit(
          [&](auto pointer) {
            using T = std::remove_reference_t<decltype(variables.*pointer)>;
            // Narrowed to each member's own type, so float and double members get 1.0 for the
            // last-bit fill while keeping infinity and NaN.
            variables.*pointer = static_cast<T>(fill.value);
          },
          v.member);
    }
    // An extended variable holds all 64 mantissa bits until it is reset.
    if (!std::isnan(fill.value)) {
      // TOV is long double, so this proves the fill reached an extended member with all its bits
      // before the reset.
      EXPECT_EQ(variables.TOV, fill.value);
    }
    reset_variables(variables);
    for (const Variable& v : declared_variables()) {
      EXPECT_TRUE(is_positive_zero(variables, v.member)) << v.name;
    }
  }
}

}  // namespace
}  // namespace zrvk
