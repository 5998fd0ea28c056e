#pragma once
// Which key press makes which type-ahead entry, on a PC keyboard. Both the desktop
// window (host key events) and the replay tool (key names) go through this one table,
// so a named key always produces the entry a real key would.
#include <cstdint>
#include <optional>
#include <string_view>

#include "platform/input.hpp"

namespace zrvk {

enum class Key {
  kCharacter,  // a key that types `character` (letters, digits, punctuation, space)
  kEnter, kEscape, kBackspace, kTab,
  kF1, kF2, kF3, kF4, kF5, kF6, kF7, kF8, kF9, kF10, kF11, kF12,
  kHome, kUp, kPageUp, kLeft, kRight, kEnd, kDown, kPageDown, kInsert, kDelete,
  kPause, kBreak, kNumLock,
  kModifier,   // Shift, Ctrl, Alt, Caps Lock, Num Lock, Scroll Lock alone
  kOther       // any other key without a code
};

struct Modifiers {
  bool shift = false;
  bool ctrl = false;
  bool alt = false;
};

struct KeyAction {
  enum class Kind {
    kNone,   // modifiers alone: nothing at all (does not end a pause)
    kPress,  // a key press: `entry` when it makes one (ends a pause either way)
    kPause,  // Pause, Ctrl+Num Lock
    kStop,   // Alt+F4, Ctrl+Break
    kFullScreen  // Alt+Enter: switches the display mode, makes no entry
  };
  Kind kind = Kind::kNone;
  std::optional<KeyEntry> entry;
};

// `character` is the code page 437 byte the key types (for Key::kCharacter), or the
// unshifted ASCII letter or digit of the key for Ctrl and Alt combinations.
KeyAction translate_key(Key key, std::uint8_t character, Modifiers modifiers);

// Parses a replay key name such as "Enter", "F4", "Alt+A", "Ctrl+Break", "Shift+Tab".
std::optional<KeyAction> key_action_for_name(std::string_view name);

// Delivers a translated key press to the input seam (window-thread side).
void deliver(const KeyAction& action, InputSignals& input);

}  // namespace zrvk
