// zrvk-replay [FILE]: runs the program on the scripted platform with the key script in
// FILE (standard input when absent) and prints its final state.
#include "platform/scripted/replay.hpp"

#include <fstream>
#include <iostream>
#include <iterator>
#include <string>

#include "program/main_routine.hpp"

int main(int argc, char** argv) {
  std::string script;
  if (argc > 1) {
    std::ifstream file(argv[1], std::ios::binary);
    if (!file) {
      std::cerr << "zrvk-replay: cannot read " << argv[1] << "\n";
      return 2;
    }
    script.assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
  } else {
    script.assign(std::istreambuf_iterator<char>(std::cin), std::istreambuf_iterator<char>());
  }
  const std::string state = zrvk::replay(script, zrvk::run_main_routine);
  std::cout << state;
  return state.rfind("error:", 0) == 0 ? 2 : 0;
}
