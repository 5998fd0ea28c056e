#pragma once
// The five calculators. Each is one straight script of steps with its own restart
// point; each ends with its closing line and reset_variables, and the main routine's
// common key wait follows.
#include "program/program.hpp"

namespace zrvk {

// Line numbers that the runtime-error box reports.
inline constexpr unsigned kLineSystemADecibels = 192;
inline constexpr unsigned kLineSystemBDecibels = 214;
inline constexpr unsigned kLineYSunGT = 347;
inline constexpr unsigned kLineYSunLevelLine = 351;
inline constexpr unsigned kLineYSunGTLine = 353;

void calculator_1(Program& program);  // effective noise temperature
void calculator_2(Program& program);  // figure of merit M (G/T)
void calculator_3(Program& program);  // M (G/T) comparison
void calculator_4(Program& program);  // M (G/T) comparison 2
void calculator_5(Program& program);  // M (G/T) evaluation by the Y-sun method

}  // namespace zrvk
