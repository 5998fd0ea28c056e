// STUB
#include "screen/read_number.hpp"

#include <cstdlib>
#include <string>

namespace zrvk {
EntryVerdict validate_entry(std::string_view, Precision) { return {true, 0}; }
namespace {
template <typename T>
void read_stub(Console& console, std::string_view prompt, T& variable) {
  console.write(prompt, false);
  variable = 0;
  std::string text;
  for (;;) {
    Platform& platform = console.platform();
    if (platform.input().stop_requested()) throw MainRoutineStopped{};
    platform.sleep_ms(10);
    auto key = platform.input().take_key();
    if (!key || key->extended()) continue;
    if (key->character == 13) break;
    text += static_cast<char>(key->character);
    variable = static_cast<T>(std::atof(text.c_str()));
  }
  console.write("", true);
}
}  // namespace
void read_number(Console& console, std::string_view prompt, float& variable) { read_stub(console, prompt, variable); }
void read_number(Console& console, std::string_view prompt, double& variable) { read_stub(console, prompt, variable); }
}  // namespace zrvk
