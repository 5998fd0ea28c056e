#pragma once
#include <cstdint>
#include <string_view>

#include "app/program.hpp"

namespace zrvk {

// The whole program on the calling thread: the floating-point set-up, the variables, and
// the menu loop. Returns once the main routine has stopped for good; the exit code is
// what it gave platform.end_process(), or 0 when it stopped on a stop request.
void run_main_routine(Platform& platform);

// Prints a text centred on a row of the 80-column screen (row 0: from a tab column).
void CALC(Program& program, std::string_view text, std::int16_t row);

// The common key wait: polls for a key at most 30 times per second.
void common_key_wait(Program& program);

}  // namespace zrvk
