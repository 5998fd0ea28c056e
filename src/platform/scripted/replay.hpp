#pragma once
// The replay tool's engine: a key script in, the final state out. Its text format is the
// acceptance interface of the whole program and stays stable.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scripted/scripted_platform.hpp"

namespace zrvk {

struct ScriptError {
  int line = 0;
  std::string message;
};

// One command per line: type, enter, key, burst, answer, close. Blank lines and lines
// starting with '#' are skipped.
std::optional<std::vector<ScriptEvent>> parse_script(std::string_view script,
                                                     ScriptError* error = nullptr);

// title, screen, cursor, exit and box lines, the rows between bars, then fg: and bg:.
std::string format_state(const ScriptedPlatform& platform);

// Parses, runs the main routine and formats its final state.
std::string replay(std::string_view script, MainRoutine main_routine);

}  // namespace zrvk
