#include "program/main_routine.hpp"

#include <array>
#include <cmath>
#include <new>
#include <string>
#include <string_view>

#include "numeric/numeric.hpp"
#include "program/calculators/calculator_texts.hpp"
#include "program/calculators/calculators.hpp"
#include "screen/read_number.hpp"

// Screens are scripts: one step per line, each followed by its step check.
// clang-format off
namespace zrvk {

namespace {

// The out-of-memory box's numbers: the storage of the program's variables, and any other
// storage that an operation on the main routine's thread needs (pages, texts).
constexpr unsigned kCriticalErrorVariables = 1;
constexpr unsigned kCriticalErrorWorkingStorage = 2;
constexpr int kOutOfMemoryExitCode = 1;  // a failure is never reported as success

void out_of_memory(Platform& platform, unsigned storage_kind) {
  platform.show_out_of_memory_box("Critical Error #" + std::to_string(storage_kind),
                                  "Out of memory");
  platform.end_process(kOutOfMemoryExitCode);
}

constexpr std::string_view kMenuTitle = "Zorvak ZRVK, v. 1.1";
constexpr std::array<std::string_view, 7> kMenuOptions = {
    " 1. Effective Noise Temperature    ", " 2. Figure of Merit M (G/T)        ",
    " 3. M (G/T) Comparison             ", " 4. M (G/T) Comparison 2           ",
    " 5. M (G/T) Evalution              ", " 6. About ZRVK                     ",
    " 7. Exit                           ",
};

// The declarations that follow the first clear_screen do nothing but their step check.
constexpr int kDeclarationSteps = 37;

void about_screen(Program& p) {
  Console& con = p.console;
  con.clear_screen();                                   p.step(61);
  con.set_colour(7);                                    p.step(62);
  con.print_text("", true);                             p.step(63);
  con.print_text("", true);                             p.step(63);
  con.print_text(" Version 1.1 - 2025-12-06", true);    p.step(64);
  con.print_text(" Author: Ostrand", true);             p.step(65);
  con.set_colour(7);                                    p.step(66);
  con.place_cursor(25, 1);                              p.step(66);
  con.print_text(calculator_texts::kClosingLine, true); p.step(67);
  con.set_colour(15);                                   p.step(68);
}

void run_choice(Program& p, int choice) {
  switch (choice) {
    case 1: calculator_1(p); break;
    case 2: calculator_2(p); break;
    case 3: calculator_3(p); break;
    case 4: calculator_4(p); break;
    case 5: calculator_5(p); break;
    default: about_screen(p); break;
  }
}

[[noreturn]] void menu_loop(Program& p) {
  Console& con = p.console;
  for (;;) {
    con.clear_screen();                                 p.step(40);
    con.select_screen(ScreenKind::kText80x25);          p.step(41);
    con.set_title(kMenuTitle);                          p.step(42);
    con.set_colour(15);                                 p.step(43);
    CALC(p, "Zorvak ZRVK", 7);                          p.step(44);
    con.set_colour(15, 1);                              p.step(45);
    for (std::size_t k = 0; k < kMenuOptions.size(); ++k) {
      CALC(p, kMenuOptions[k], static_cast<std::int16_t>(9 + k));
                                                        p.step(static_cast<unsigned>(46 + k));
    }
    con.set_colour(15, 0);                              p.step(53);
    con.place_cursor(16, 27);                           p.step(54);
    read_number(con, "Select menu option (1-7):", p.vars.MENU);
                                                        p.step(55);
    // The choice is tested in single precision, for exact equality, 1 to 7 in order.
    int choice = 0;
    for (int option = 1; option <= 7 && choice == 0; ++option) {
      if (p.vars.MENU == static_cast<float>(option)) choice = option;
    }
                                                        p.step(56);
    if (choice == 0) continue;
    if (choice == 7) {
      reset_variables(p.vars);                          p.step(57);
      con.end_program();
    }
    con.clear_screen();                                 p.step(58);
    con.set_colour(15);                                 p.step(59);
    run_choice(p, choice);
    common_key_wait(p);
  }
}

}  // namespace

void CALC(Program& p, std::string_view text, std::int16_t row) {
  Console& con = p.console;
  const long long length = static_cast<long long>(text.size());
  // (80 - n) * 0.5 in extended precision, with the single-precision constant 0.5.
  const long double half_width = static_cast<long double>(80 - length) * 0.5f;
  const auto centre = static_cast<std::int16_t>(round_to_integer(static_cast<float>(half_width)));
                                                        p.step(kCalcLineCentre);
  const auto tab = static_cast<std::int16_t>(
      round_to_integer(static_cast<float>(std::floor(half_width))));
                                                        p.step(kCalcLineTab);
  if (p.test(kCalcLineRowTest, row == 0)) {
    con.tab_to(tab);                                    p.step(kCalcLineTabbed);
    con.print_text(text, true);                         p.step(kCalcLineTabbed);
    return;
  }
  con.place_cursor(row, centre);                        p.step(kCalcLinePlaced);
  con.print_text(text, true);                           p.step(kCalcLinePlaced);
}

void common_key_wait(Program& p) {
  for (;;) {
    const bool key_taken = poll_key(p.platform, p.errors).has_value();
                                                        p.step(70);
    if (key_taken) return;
    p.pacer.limit_rate(30, p.platform, p.errors, p.steps, 71);
                                                        p.step(71);
  }
}

void run_main_routine(Platform& platform) {
  set_up_floating_point();
  void* storage = platform.allocate(sizeof(ProgramVariables));
  if (storage == nullptr) {
    out_of_memory(platform, kCriticalErrorVariables);
    return;
  }
  auto* variables = new (storage) ProgramVariables{};
  try {
    Program program(platform, *variables);
    program.console.clear_screen();                     program.step(1);
    for (int declaration = 0; declaration < kDeclarationSteps; ++declaration) {
                                                        program.step(2);
    }
    menu_loop(program);
  } catch (const MainRoutineStopped&) {
    // The main routine has stopped for good; the platform ends the process.
  } catch (const std::bad_alloc&) {
    // Storage that an operation of a step needed was not available: the step is given up
    // at once, and the process ends after the box instead of crashing.
    out_of_memory(platform, kCriticalErrorWorkingStorage);
  }
  variables->~ProgramVariables();
  platform.release(storage);
}

}  // namespace zrvk
// clang-format on
