#pragma once
// The program's 65 variables, in declaration order: all of the program's own state.
// Precisions: double for the inputs (and calculator 5's results), float for MENU and
// FREQ, long double (x87 80-bit extended) for the noise temperatures, dB values, G/T
// values and differences of calculators 1 to 4. Every member starts at positive zero.
#include <cstddef>

namespace zrvk {

struct ProgramVariables {
  // Calculator 1 inputs.
  double TA = 0, TAA = 0, AL = 0, TLA = 0, TL = 0, NF = 0;
  // Calculator 2 inputs.
  double GA2 = 0, TA2 = 0, TAA2 = 0, AL2 = 0, TLA2 = 0, TL2 = 0, NF2 = 0;
  // Calculator 3 inputs, system A then system B.
  double GA1 = 0, TA1 = 0, TAA1 = 0, AL1 = 0, TLA1 = 0, TL1 = 0, NF1 = 0;
  double GA0 = 0, TA0 = 0, TAA0 = 0, AL0 = 0, TLA0 = 0, TL0 = 0, NF0 = 0;
  // Calculator 4 inputs, system B before system A.
  double GA4 = 0, TA4 = 0, AL4 = 0, TL4 = 0, NF4 = 0;
  double GA3 = 0, TA3 = 0, AL3 = 0, TL3 = 0, NF3 = 0;
  // The menu choice.
  float MENU = 0;
  // Calculators 1 to 4: noise temperatures (K), their dB values, G/T and differences.
  long double TOV = 0;
  long double TOV2 = 0, TDB2 = 0, Y2 = 0;
  long double TOV1 = 0, TDB1 = 0, Y1 = 0;
  long double TOV0 = 0, TDB = 0, Y0 = 0, S = 0;
  long double TOV3 = 0, TDB3 = 0, Y3 = 0;
  long double TOV4 = 0, TDB4 = 0, Y4 = 0, S4 = 0;
  // Calculator 5.
  float FREQ = 0;
  double SFU = 0, MIN = 0, HOT = 0, COLD = 0, ATT = 0, DEG = 0, YSUN = 0, GT = 0;
};

inline constexpr std::size_t kVariableCount = 65;

// Stores zero into every variable, in declaration order.
void reset_variables(ProgramVariables& variables);

}  // namespace zrvk
