#pragma once
#include <cstdint>
#include <string_view>

#include "program/program.hpp"

namespace zrvk {

// The whole program on the calling thread: the floating-point set-up, the variables, and
// the menu loop. Returns once the main routine has stopped for good; the exit code is
// what it gave platform.end_process(), or 0 when it stopped on a stop request.
void run_main_routine(Platform& platform);

// The script lines of CALC's own steps: an error inside CALC reports these, never the
// line of the step that called it.
inline constexpr unsigned kCalcLineCentre = 1001;
inline constexpr unsigned kCalcLineTab = 1002;
inline constexpr unsigned kCalcLineRowTest = 1003;
inline constexpr unsigned kCalcLineTabbed = 1004;
inline constexpr unsigned kCalcLinePlaced = 1005;

// Prints a text centred on a row of the 80-column screen (row 0: from a tab column).
void CALC(Program& program, std::string_view text, std::int16_t row);

// The common key wait: polls for a key at most 30 times per second.
void common_key_wait(Program& program);

}  // namespace zrvk
