#include "platform/desktop/host_keys.hpp"

#include <gdk/gdk.h>

#include <array>
#include <string>
#include <unordered_map>

#include "screen/picture.hpp"

namespace zrvk {

namespace {

struct KeyvalRow {
  unsigned keyval;
  Key key;
};

// Keys that are not characters, with their keypad twins (Num Lock off).
constexpr KeyvalRow kNamedKeys[] = {
    {GDK_KEY_Return, Key::kEnter},
    {GDK_KEY_KP_Enter, Key::kEnter},
    {GDK_KEY_ISO_Enter, Key::kEnter},
    {GDK_KEY_Escape, Key::kEscape},
    {GDK_KEY_BackSpace, Key::kBackspace},
    {GDK_KEY_Tab, Key::kTab},
    {GDK_KEY_ISO_Left_Tab, Key::kTab},
    {GDK_KEY_KP_Tab, Key::kTab},
    {GDK_KEY_F1, Key::kF1},
    {GDK_KEY_F2, Key::kF2},
    {GDK_KEY_F3, Key::kF3},
    {GDK_KEY_F4, Key::kF4},
    {GDK_KEY_F5, Key::kF5},
    {GDK_KEY_F6, Key::kF6},
    {GDK_KEY_F7, Key::kF7},
    {GDK_KEY_F8, Key::kF8},
    {GDK_KEY_F9, Key::kF9},
    {GDK_KEY_F10, Key::kF10},
    {GDK_KEY_F11, Key::kF11},
    {GDK_KEY_F12, Key::kF12},
    {GDK_KEY_Home, Key::kHome},
    {GDK_KEY_KP_Home, Key::kHome},
    {GDK_KEY_Up, Key::kUp},
    {GDK_KEY_KP_Up, Key::kUp},
    {GDK_KEY_Page_Up, Key::kPageUp},
    {GDK_KEY_KP_Page_Up, Key::kPageUp},
    {GDK_KEY_Left, Key::kLeft},
    {GDK_KEY_KP_Left, Key::kLeft},
    {GDK_KEY_Right, Key::kRight},
    {GDK_KEY_KP_Right, Key::kRight},
    {GDK_KEY_End, Key::kEnd},
    {GDK_KEY_KP_End, Key::kEnd},
    {GDK_KEY_Down, Key::kDown},
    {GDK_KEY_KP_Down, Key::kDown},
    {GDK_KEY_Page_Down, Key::kPageDown},
    {GDK_KEY_KP_Page_Down, Key::kPageDown},
    {GDK_KEY_Insert, Key::kInsert},
    {GDK_KEY_KP_Insert, Key::kInsert},
    {GDK_KEY_Delete, Key::kDelete},
    {GDK_KEY_KP_Delete, Key::kDelete},
    // Pause comes as Break while Ctrl is down.
    {GDK_KEY_Pause, Key::kPause},
    {GDK_KEY_Break, Key::kBreak},
    {GDK_KEY_Num_Lock, Key::kNumLock},
    // Modifiers and locks alone make nothing, not even the end of a pause.
    {GDK_KEY_Shift_L, Key::kModifier},
    {GDK_KEY_Shift_R, Key::kModifier},
    {GDK_KEY_Control_L, Key::kModifier},
    {GDK_KEY_Control_R, Key::kModifier},
    {GDK_KEY_Alt_L, Key::kModifier},
    {GDK_KEY_Alt_R, Key::kModifier},
    {GDK_KEY_Meta_L, Key::kModifier},
    {GDK_KEY_Meta_R, Key::kModifier},
    {GDK_KEY_Super_L, Key::kModifier},
    {GDK_KEY_Super_R, Key::kModifier},
    {GDK_KEY_Hyper_L, Key::kModifier},
    {GDK_KEY_Hyper_R, Key::kModifier},
    {GDK_KEY_Caps_Lock, Key::kModifier},
    {GDK_KEY_Shift_Lock, Key::kModifier},
    {GDK_KEY_Scroll_Lock, Key::kModifier},
    {GDK_KEY_ISO_Level3_Shift, Key::kModifier},
    {GDK_KEY_ISO_Level5_Shift, Key::kModifier},
    {GDK_KEY_Mode_switch, Key::kModifier},
};

// The unshifted character of the main block's keys on a US layout, by PC scan code
// (= evdev code = X11 hardware key code - 8). Ctrl and Alt combinations are named by the
// physical key, whatever the layout, as a PC keyboard names them.
constexpr unsigned kX11KeycodeOffset = 8;
// clang-format off
constexpr std::array<char, 58> kUnshiftedByScan = {
    0,   0,   '1', '2', '3', '4', '5', '6', '7', '8', '9', '0', '-', '=', 0,   0,    // 0-15
    'q', 'w', 'e', 'r', 't', 'y', 'u', 'i', 'o', 'p', '[', ']', 0,   0,   'a', 's',  // 16-31
    'd', 'f', 'g', 'h', 'j', 'k', 'l', ';', '\'', '`', 0,  '\\', 'z', 'x', 'c', 'v', // 32-47
    'b', 'n', 'm', ',', '.', '/', 0,   0,   0,   ' ',                                // 48-57
};
// clang-format on

char unshifted_of_scan(unsigned hardware_keycode) {
  if (hardware_keycode < kX11KeycodeOffset) return 0;
  const unsigned scan = hardware_keycode - kX11KeycodeOffset;
  return scan < kUnshiftedByScan.size() ? kUnshiftedByScan[scan] : 0;
}

char32_t decode_utf8(const std::string& text) {
  const auto byte = [&](std::size_t i) {
    return static_cast<char32_t>(static_cast<unsigned char>(text[i]));
  };
  if (text.size() == 1) return byte(0);
  if (text.size() == 2) return ((byte(0) & 0x1F) << 6) | (byte(1) & 0x3F);
  if (text.size() == 3)
    return ((byte(0) & 0x0F) << 12) | ((byte(1) & 0x3F) << 6) | (byte(2) & 0x3F);
  return 0;
}

}  // namespace

std::optional<std::uint8_t> cp437_from_unicode(char32_t code) {
  // Built once from the glyph table the screen pictures use, so the two never disagree.
  static const std::unordered_map<char32_t, std::uint8_t> upper_half = [] {
    std::unordered_map<char32_t, std::uint8_t> table;
    for (unsigned byte = 0x80; byte <= 0xFF; ++byte) {
      table.emplace(decode_utf8(cp437_to_utf8(static_cast<std::uint8_t>(byte))),
                    static_cast<std::uint8_t>(byte));
    }
    return table;
  }();
  if (code >= 0x20 && code < 0x7F) return static_cast<std::uint8_t>(code);
  const auto found = upper_half.find(code);
  if (found == upper_half.end()) return std::nullopt;
  return found->second;
}

HostKey host_key(const HostKeyEvent& event) {
  HostKey result;
  result.modifiers.shift = (event.state & GDK_SHIFT_MASK) != 0;
  result.modifiers.ctrl = (event.state & GDK_CONTROL_MASK) != 0;
  result.modifiers.alt = (event.state & GDK_MOD1_MASK) != 0;
  for (const KeyvalRow& row : kNamedKeys) {
    if (row.keyval == event.keyval) {
      result.key = row.key;
      return result;
    }
  }

  const char32_t code = gdk_keyval_to_unicode(event.keyval);
  if (code == 0) return result;  // a key that types nothing
  result.key = Key::kCharacter;
  if (result.modifiers.ctrl || result.modifiers.alt) {
    if (const char unshifted = unshifted_of_scan(event.hardware_keycode); unshifted != 0) {
      result.character = static_cast<std::uint8_t>(unshifted);
    } else if ((code >= 'a' && code <= 'z') || (code >= 'A' && code <= 'Z')) {
      // A letter on a key outside the PC block (an unusual keyboard): named by its symbol.
      result.character = static_cast<std::uint8_t>(code | 0x20);
    }
    return result;
  }
  // Without Ctrl and Alt the layout's character; 0 (a press without an entry) when code
  // page 437 has no such character.
  result.character = cp437_from_unicode(code).value_or(0);
  return result;
}

}  // namespace zrvk
