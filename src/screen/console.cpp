// STUB
#include "screen/console.hpp"

namespace zrvk {
Console::Console(Platform& platform, RuntimeErrors& errors) : platform_(platform), errors_(errors) {}
void Console::select_screen(ScreenKind) {}
void Console::clear_screen() {}
void Console::set_colour(std::uint32_t) {}
void Console::set_colour(std::uint32_t, std::uint32_t) {}
void Console::place_cursor(std::int32_t, std::int32_t) {}
void Console::print_text(std::string_view, bool) {}
void Console::print_number(float) {}
void Console::print_number(double) {}
void Console::tab_to(std::int16_t) {}
void Console::set_title(std::string_view title) { platform_.set_title(std::string(title)); }
void Console::end_program() {
  platform_.end_process(0);
  throw MainRoutineStopped{};
}
void Console::print_field(std::string_view, long double) {}
void Console::print_field(std::string_view, double) {}
void Console::write(std::string_view, bool) {}
Console::Snapshot Console::snapshot() const { return {}; }
void Console::restore(const Snapshot&) {}
void Console::set_input_cursor(bool) {}
void Console::present() { platform_.present(frame_); }
}  // namespace zrvk
