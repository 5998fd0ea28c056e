/*
 * Resets the whole program state by assigning a freshly built ProgramVariables.
 */
#include "program/variables.hpp"

namespace zrvk {

void reset_variables(ProgramVariables& variables) {
  // Each member's default initializer gives 0, so every variable becomes positive zero.
  variables = ProgramVariables{};
}

}  // namespace zrvk
