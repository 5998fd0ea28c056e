#pragma once
// Host key events (X11 key symbols, modifier state and hardware key codes, as GDK reports
// them) to the keys of the PC key table. Kept free of toolkit types so that the mapping is
// a pure function, tested by a table of host events.
#include <cstdint>
#include <optional>

#include "screen/key_table.hpp"

namespace zrvk {

struct HostKeyEvent {
  unsigned keyval = 0;            // the key symbol, after the layout and Shift
  unsigned state = 0;             // the modifier mask before the press
  unsigned hardware_keycode = 0;  // on X11 the evdev code + 8
};

struct HostKey {
  Key key = Key::kOther;
  std::uint8_t character = 0;  // for Key::kCharacter: see translate_key
  Modifiers modifiers;
  friend bool operator==(const HostKey& a, const HostKey& b) {
    return a.key == b.key && a.character == b.character && a.modifiers.shift == b.modifiers.shift &&
           a.modifiers.ctrl == b.modifiers.ctrl && a.modifiers.alt == b.modifiers.alt;
  }
};

HostKey host_key(const HostKeyEvent& event);

// The code page 437 byte whose glyph is this Unicode character (upper half only: the
// lower half is ASCII); nothing when code page 437 has none.
std::optional<std::uint8_t> cp437_from_unicode(char32_t code);

}  // namespace zrvk
