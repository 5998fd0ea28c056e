// STUB
#include "screen/key_table.hpp"

namespace zrvk {
KeyAction translate_key(Key key, std::uint8_t character, Modifiers) {
  KeyAction action;
  action.kind = KeyAction::Kind::kPress;
  if (key == Key::kCharacter) action.entry = KeyEntry{character, 0};
  if (key == Key::kEnter) action.entry = KeyEntry{13, 28};
  return action;
}
std::optional<KeyAction> key_action_for_name(std::string_view name) {
  if (name == "Enter") return translate_key(Key::kEnter, 0, {});
  return std::nullopt;
}
void deliver(const KeyAction& action, InputSignals& input) {
  switch (action.kind) {
    case KeyAction::Kind::kNone: break;
    case KeyAction::Kind::kPress: case KeyAction::Kind::kFullScreen: input.key_pressed(action.entry); break;
    case KeyAction::Kind::kPause: input.pause_pressed(); break;
    case KeyAction::Kind::kStop: input.request_stop(); break;
  }
}
}  // namespace zrvk
