#pragma once
// Everything a screen of the program works with, owned by the main routine's thread.
#include <memory>

#include "core/steps.hpp"
#include "program/variables.hpp"
#include "screen/console.hpp"
#include "screen/keyboard.hpp"

namespace zrvk {

struct Program {
  Program(Platform& platform_in, ProgramVariables& variables)
      : platform(platform_in),
        errors(platform_in.input()),
        steps(platform_in, errors),
        console(platform_in, errors),
        vars(variables) {}

  // The step check after the step on this script line.
  void step(unsigned line) { steps.check(line); }
  // A test is a step too: the check runs before the jump that the test decides.
  bool test(unsigned line, bool condition) {
    steps.check(line);
    return condition;
  }

  Platform& platform;
  RuntimeErrors errors;
  Steps steps;
  Console console;
  Pacer pacer;
  ProgramVariables& vars;
};

}  // namespace zrvk
