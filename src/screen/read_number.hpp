#pragma once
// Numeric input: the line editor. The validation is a pure function of the entry text
// and the variable's precision; read_number wraps it with echo, snapshot and redraw.
#include <string_view>

#include "screen/console.hpp"

namespace zrvk {

enum class Precision { kSingle, kDouble };

struct EntryVerdict {
  bool valid = false;
  // The value of a valid text in the variable's precision (a float's value held
  // exactly in the double); 0 for an invalid one.
  double value = 0;
};

// Whether the entry text (as typed, quotes included) is a number of the precision, or
// the beginning of one, and its value.
EntryVerdict validate_entry(std::string_view text, Precision precision);

// Prints the prompt, reads one number with each keystroke validated, and stores it.
// Throws MainRoutineStopped when a stop is requested while it waits.
void read_number(Console& console, std::string_view prompt, float& variable);
void read_number(Console& console, std::string_view prompt, double& variable);

}  // namespace zrvk
