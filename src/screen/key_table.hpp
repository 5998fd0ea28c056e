#pragma once
// Which key press makes which type-ahead entry, on a PC keyboard. Both the desktop
// window (host key events) and the replay tool (key names) go through this one table,
// so a named key always produces the entry a real key would.
//
// Glossary:
//   entry        - (character code, scan code); a character code of 0 marks an extended
//                  key, which a reader receives as the two bytes 0 and the scan code.
//   scan code    - the PC keyboard's code of the physical key (A=30, Q=16, Z=44, F1=59),
//                  or one of the extended codes of the PC conventions (Alt+1=120, ...).
//   codeless     - a press that makes no entry (Alt+Esc, Ctrl+5, ...): it still ends a
//                  pause, unlike a modifier pressed alone, which does nothing at all.
#include <cstdint>
#include <optional>
#include <string_view>

#include "core/input.hpp"

namespace zrvk {

// clang-format off
enum class Key {
  kCharacter,  // a key that types `character` (letters, digits, punctuation, space)
  kEnter, kEscape, kBackspace, kTab,
  kF1, kF2, kF3, kF4, kF5, kF6, kF7, kF8, kF9, kF10, kF11, kF12,
  kHome, kUp, kPageUp, kLeft, kRight, kEnd, kDown, kPageDown, kInsert, kDelete,
  kPause,      // the Pause key as the host reports it without Ctrl
  kBreak,      // the same physical key as the host reports it with Ctrl (Ctrl+Break)
  kNumLock,    // alone it does nothing; Ctrl+Num Lock pauses
  kModifier,   // Shift, Ctrl, Alt, AltGr, the logo keys, Caps Lock, Scroll Lock alone
  kOther       // any other key without a code (Print Screen, Menu, keypad 5 without Num Lock)
};
// clang-format on
inline constexpr int kKeyCount = static_cast<int>(Key::kOther) + 1;

struct Modifiers {
  bool shift = false;
  bool ctrl = false;
  bool alt = false;
};

struct KeyAction {
  enum class Kind {
    kNone,       // modifiers alone: nothing at all (does not end a pause)
    kPress,      // a key press: `entry` when it makes one (ends a pause either way)
    kPause,      // Pause, Ctrl+Num Lock
    kStop,       // Alt+F4, Ctrl+Break
    kFullScreen  // Alt+Enter: switches the display mode, makes no entry
  };
  Kind kind = Kind::kNone;
  std::optional<KeyEntry> entry;
  friend bool operator==(const KeyAction&, const KeyAction&) = default;
};

// Translates one key press (never a release). The modifiers take precedence in the order
// Alt, Ctrl, Shift, as on a PC keyboard: Ctrl+Alt+A is Alt+A.
//
// What `character` must be, for Key::kCharacter:
//   - without Ctrl and Alt (Shift and Caps Lock allowed): the code page 437 byte the key
//     types in the user's layout, already shifted ('a', 'A', '!', 0x82 for an e with an
//     acute accent). Characters typed with AltGr come this way too, without modifiers.
//     Its scan code is filled in from the US layout where the byte is ASCII. A key whose
//     character has no code page 437 byte is passed as 0 and makes no entry.
//   - with Ctrl or Alt: the ASCII character that the physical key types in the US layout,
//     without Shift ('a' to 'z' or 'A' to 'Z', '0' to '9', one of - = [ ] \ ; ' ` , . /
//     or the space; the shifted US characters such as '@' or '{' are taken as their
//     key). The desktop derives it from the hardware key code (the evdev code is the PC
//     scan code), not from the layout's key symbol, so that Alt+A is 0,30 in every layout.
//     Any other byte is a codeless press.
// For every other Key, `character` is ignored. The keypad maps onto the same keys: its
// digits, point and operators (with Num Lock) as the characters they type, its Enter as
// kEnter, and without Num Lock its cursor block as kHome ... kDelete.
KeyAction translate_key(Key key, std::uint8_t character, Modifiers modifiers);

// Parses a replay key name: Enter, Backspace, Tab, Esc (or Escape), Up, Down, Left,
// Right, Home, End, PageUp, PageDown, Insert, Delete, F1 to F12, Pause, Break, NumLock,
// Space, or one printable character, after any of the prefixes "Ctrl+", "Alt+" and
// "Shift+" in any order. Names of more than one letter ignore case. A single character
// types itself ("a" types 'a', "A" types 'A'); with Shift it types the shifted character
// of its key in the US layout ("Shift+a" types 'A', "Shift+2" types '@').
std::optional<KeyAction> key_action_for_name(std::string_view name);

// Delivers a translated key press to the input seam (window-thread side).
void deliver(const KeyAction& action, InputSignals& input);

}  // namespace zrvk
