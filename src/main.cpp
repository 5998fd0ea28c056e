// The desktop program: the window on the main thread, the main routine on its own.
#include "platform/desktop/desktop_platform.hpp"
#include "program/main_routine.hpp"

int main(int argc, char** argv) {
  return zrvk::run_desktop(argc, argv, zrvk::run_main_routine);
}
