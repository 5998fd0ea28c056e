#include <cstdio>

int main() {
  std::fputs("zrvk: the desktop window is not built yet; build/zrvk-replay runs the program.\n",
             stderr);
  return 1;
}
