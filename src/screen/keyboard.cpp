// STUB
#include "screen/keyboard.hpp"

namespace zrvk {
std::optional<KeyEntry> poll_key(Platform& platform, const RuntimeErrors&) { return platform.input().take_key(); }
PaceDecision decide_pace(std::int64_t, std::int64_t now_ms, double) { return {true, now_ms, 0, false}; }
void Pacer::limit_rate(double, Platform& platform, RuntimeErrors&, Steps& steps, unsigned line) {
  platform.sleep_ms(9);
  steps.check(line);
}
}  // namespace zrvk
