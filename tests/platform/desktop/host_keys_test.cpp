/*
 * Tests the desktop keyboard path in two steps. host_key turns a GDK event (key value, modifier
 * mask and hardware key code) into a HostKey. translate_key turns that HostKey into a KeyAction: a
 * press, nothing, pause, stop or full screen, with an optional KeyEntry. The table test sends
 * whole events through both steps. Further tests check host_key alone for function keys, cursor
 * keys and modifier masks, the pause handling through deliver and InputSignals, and the mapping
 * from Unicode to code page 437.
 */
#include "platform/desktop/host_keys.hpp"

#include <gdk/gdk.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zrvk {
namespace {

// X11 hardware key codes of a PC keyboard: the PC scan code + 8 for the main block.
constexpr unsigned kc(unsigned scan) {
  // For example, the A key has scan 30 and so key code 38. Rows that pass raw numbers such as 104,
  // 105, 127 or 135 use codes that fall outside this rule.
  return scan + 8;
}

// These are the GDK state bits that the tests put into HostKeyEvent. Alt is read as the Mod1 bit.
constexpr unsigned kShift = GDK_SHIFT_MASK;
constexpr unsigned kCtrl = GDK_CONTROL_MASK;
constexpr unsigned kAlt = GDK_MOD1_MASK;
constexpr unsigned kNumLockOn = GDK_MOD2_MASK;  // Num Lock as X reports it

// The expected outcome of one key event. The kind defaults to a press. An empty entry means the
// action carries no code at all.
struct Expected {
  KeyAction::Kind kind = KeyAction::Kind::kPress;
  std::optional<KeyEntry> entry;
};
// Builds a character entry, whose scan byte is 0. extended builds the other form: character 0 and
// the scan code given.
Expected typed(int character) {
  return {KeyAction::Kind::kPress, KeyEntry{static_cast<std::uint8_t>(character), 0}};
}
Expected extended(int scan) {
  return {KeyAction::Kind::kPress, KeyEntry{0, static_cast<std::uint8_t>(scan)}};
}
// A press that yields no code, such as the euro sign, which has no code page 437 byte.
const Expected kCodeless{KeyAction::Kind::kPress, std::nullopt};
const Expected kNothing{KeyAction::Kind::kNone, std::nullopt};
const Expected kPauses{KeyAction::Kind::kPause, std::nullopt};
const Expected kStops{KeyAction::Kind::kStop, std::nullopt};
const Expected kFullScreen{KeyAction::Kind::kFullScreen, std::nullopt};

struct Case {
  std::string name;
  HostKeyEvent event;
  Expected expected;
};

// Builds the failure text for an action: its kind number and, if it has an entry, the character
// and scan bytes.
std::string describe(const KeyAction& action) {
  std::string text = "kind " + std::to_string(static_cast<int>(action.kind));
  if (action.entry) {
    text += " entry " + std::to_string(action.entry->character) + "," +
            std::to_string(action.entry->scan);
  }
  return text;
}

// Sends the event through host_key and then translate_key, so each row checks both steps together.
void check(const Case& c) {
  const HostKey key = host_key(c.event);
  const KeyAction action = translate_key(key.key, key.character, key.modifiers);
  const bool same_kind = action.kind == c.expected.kind;
  // The entries must first agree on being present. A press with an entry does not match kCodeless,
  // even though both are presses.
  bool same_entry = action.entry.has_value() == c.expected.entry.has_value();
  if (same_entry && action.entry) {
    // A character entry is read as its one byte; an extended one as 0 and its scan code.
    same_entry = action.entry->character == c.expected.entry->character &&
                 (action.entry->character != 0 || action.entry->scan == c.expected.entry->scan);
  }
  // One expectation covers kind and entry, and the message shows the action that was actually
  // produced.
  EXPECT_TRUE(same_kind && same_entry) << c.name << ": got " << describe(action);
}

// Worked rows: Ctrl with a letter gives its control code (Ctrl+A gives 1, Ctrl+Z gives 26). Alt
// with a letter gives the physical key's scan, so Alt+Q gives 16 even on a layout where that key
// types a. Alt with the digits 1 to 0 gives 120 to 129, whatever Shift does to the character.
// Ctrl+Tab gives 148.
TEST(DesktopKeys, EveryRowOfTheKeyTable) {
  const std::vector<Case> cases = {
      // Keys that type a character: the character, in the layout's case.
      {"a", {GDK_KEY_a, 0, kc(30)}, typed('a')},
      {"Shift+a", {GDK_KEY_A, kShift, kc(30)}, typed('A')},
      {"Shift+1", {GDK_KEY_exclam, kShift, kc(2)}, typed('!')},
      {"space", {GDK_KEY_space, 0, kc(57)}, typed(' ')},
      {"keypad 7 with Num Lock", {GDK_KEY_KP_7, kNumLockOn, kc(71)}, typed('7')},
      {"keypad point", {GDK_KEY_KP_Decimal, kNumLockOn, kc(83)}, typed('.')},
      {"e acute", {GDK_KEY_eacute, 0, kc(3)}, typed(0x82)},
      {"degree sign", {GDK_KEY_degree, kShift, kc(41)}, typed(0xF8)},
      {"euro sign (not in code page 437)", {GDK_KEY_EuroSign, 0, kc(18)}, kCodeless},
      {"a key that types nothing", {GDK_KEY_Menu, 0, 135}, kCodeless},
      // Enter, Esc, Backspace, Tab and their combinations.
      {"Enter", {GDK_KEY_Return, 0, kc(28)}, typed(13)},
      {"keypad Enter", {GDK_KEY_KP_Enter, 0, 104}, typed(13)},
      {"Ctrl+Enter", {GDK_KEY_Return, kCtrl, kc(28)}, typed(10)},
      {"Esc", {GDK_KEY_Escape, 0, kc(1)}, typed(27)},
      {"Backspace", {GDK_KEY_BackSpace, 0, kc(14)}, typed(8)},
      {"Ctrl+Backspace", {GDK_KEY_BackSpace, kCtrl, kc(14)}, typed(127)},
      {"Alt+Backspace", {GDK_KEY_BackSpace, kAlt, kc(14)}, extended(14)},
      {"Tab", {GDK_KEY_Tab, 0, kc(15)}, typed(9)},
      {"Shift+Tab", {GDK_KEY_ISO_Left_Tab, kShift, kc(15)}, extended(15)},
      {"Ctrl+Tab", {GDK_KEY_Tab, kCtrl, kc(15)}, extended(148)},
      // Ctrl with letters and the punctuation that has control codes.
      {"Ctrl+A", {GDK_KEY_a, kCtrl, kc(30)}, typed(1)},
      {"Ctrl+Shift+A", {GDK_KEY_A, kCtrl | kShift, kc(30)}, typed(1)},
      {"Ctrl+Z", {GDK_KEY_z, kCtrl, kc(44)}, typed(26)},
      {"Ctrl+Z with Num Lock on", {GDK_KEY_z, kCtrl | kNumLockOn, kc(44)}, typed(26)},
      {"Ctrl+[", {GDK_KEY_bracketleft, kCtrl, kc(26)}, typed(27)},
      {"Ctrl+\\", {GDK_KEY_backslash, kCtrl, kc(43)}, typed(28)},
      {"Ctrl+]", {GDK_KEY_bracketright, kCtrl, kc(27)}, typed(29)},
      {"Ctrl+6", {GDK_KEY_6, kCtrl, kc(7)}, typed(30)},
      {"Ctrl+minus", {GDK_KEY_minus, kCtrl, kc(12)}, typed(31)},
      {"Ctrl+2", {GDK_KEY_2, kCtrl, kc(3)}, extended(3)},
      // Alt with letters and digits, named by the physical key.
      {"Alt+A", {GDK_KEY_a, kAlt, kc(30)}, extended(30)},
      {"Alt+Z", {GDK_KEY_z, kAlt, kc(44)}, extended(44)},
      {"Alt+Q on a layout where that key types a", {GDK_KEY_a, kAlt, kc(16)}, extended(16)},
      {"Alt+1", {GDK_KEY_1, kAlt, kc(2)}, extended(120)},
      {"Alt+Shift+1", {GDK_KEY_exclam, kAlt | kShift, kc(2)}, extended(120)},
      {"Alt+9", {GDK_KEY_9, kAlt, kc(10)}, extended(128)},
      {"Alt+0", {GDK_KEY_0, kAlt, kc(11)}, extended(129)},
      // Modifiers and locks alone: nothing at all.
      {"Shift alone", {GDK_KEY_Shift_L, 0, kc(42)}, kNothing},
      {"right Ctrl alone", {GDK_KEY_Control_R, 0, 105}, kNothing},
      {"Alt alone", {GDK_KEY_Alt_L, 0, kc(56)}, kNothing},
      {"Caps Lock", {GDK_KEY_Caps_Lock, 0, kc(58)}, kNothing},
      {"Num Lock", {GDK_KEY_Num_Lock, 0, kc(69)}, kNothing},
      {"Scroll Lock", {GDK_KEY_Scroll_Lock, 0, kc(70)}, kNothing},
      // Combinations without a code.
      {"Alt+Esc", {GDK_KEY_Escape, kAlt, kc(1)}, kCodeless},
      {"Alt+Tab", {GDK_KEY_Tab, kAlt, kc(15)}, kCodeless},
      {"Ctrl+point", {GDK_KEY_period, kCtrl, kc(52)}, kCodeless},
      {"Ctrl+3", {GDK_KEY_3, kCtrl, kc(4)}, kCodeless},
      // The keys with effects of their own.
      {"Alt+Enter", {GDK_KEY_Return, kAlt, kc(28)}, kFullScreen},
      {"Pause", {GDK_KEY_Pause, 0, 127}, kPauses},
      {"Ctrl+Num Lock", {GDK_KEY_Num_Lock, kCtrl, kc(69)}, kPauses},
      {"Alt+F4", {GDK_KEY_F4, kAlt, kc(62)}, kStops},
      {"Alt+F4 with Num Lock on", {GDK_KEY_F4, kAlt | kNumLockOn, kc(62)}, kStops},
      {"Ctrl+Break", {GDK_KEY_Break, kCtrl, 127}, kStops},
  };
  // Every row runs, so a single failure does not hide the later ones.
  for (const Case& c : cases) check(c);
}

// HostKeys are compared as text, so a mismatch shows the key number, the character and which of
// Shift, Ctrl and Alt are set.
std::string describe(const HostKey& key) {
  return "key " + std::to_string(static_cast<int>(key.key)) + " character " +
         std::to_string(key.character) + (key.modifiers.shift ? " Shift" : "") +
         (key.modifiers.ctrl ? " Ctrl" : "") + (key.modifiers.alt ? " Alt" : "");
}

// F1 to F12, the cursor block and its keypad twins (Num Lock off) reach their rows of the
// key table; what each row makes in each column is the key table's own tests.
TEST(DesktopKeys, FunctionAndCursorKeysReachTheirRows) {
  // For n = 0 the key code is kc(59) = 67, for n = 9 it is kc(68), and for n = 10 it is kc(87) =
  // 95. The expected Key counts up from Key::kF1, so the cast relies on the F-key enumerators
  // being consecutive.
  for (unsigned n = 0; n < 12; ++n) {
    // F11 and F12 came later and stand apart from F1 to F10 in the PC scan codes.
    const HostKeyEvent event{GDK_KEY_F1 + n, 0, n < 10 ? kc(59 + n) : kc(87 + n - 10)};
    // Function keys are expected with character 0 and no modifiers, since the event's mask is 0.
    const HostKey expected{static_cast<Key>(static_cast<unsigned>(Key::kF1) + n), 0, {}};
    EXPECT_EQ(describe(host_key(event)), describe(expected)) << "F" << n + 1;
  }
  struct Row {
    const char* name;
    unsigned keyval, keypad_keyval, keycode;
    Key key;
  };
  const Row rows[] = {
      {"Home", GDK_KEY_Home, GDK_KEY_KP_Home, 110, Key::kHome},
      {"Up", GDK_KEY_Up, GDK_KEY_KP_Up, 111, Key::kUp},
      {"Page Up", GDK_KEY_Page_Up, GDK_KEY_KP_Page_Up, 112, Key::kPageUp},
      {"Left", GDK_KEY_Left, GDK_KEY_KP_Left, 113, Key::kLeft},
      {"Right", GDK_KEY_Right, GDK_KEY_KP_Right, 114, Key::kRight},
      {"End", GDK_KEY_End, GDK_KEY_KP_End, 115, Key::kEnd},
      {"Down", GDK_KEY_Down, GDK_KEY_KP_Down, 116, Key::kDown},
      {"Page Down", GDK_KEY_Page_Down, GDK_KEY_KP_Page_Down, 117, Key::kPageDown},
      {"Insert", GDK_KEY_Insert, GDK_KEY_KP_Insert, 118, Key::kInsert},
      {"Delete", GDK_KEY_Delete, GDK_KEY_KP_Delete, 119, Key::kDelete},
  };
  // The main-block key is sent with its real key code and the keypad twin with key code 0. Both
  // must reach the same Key, so the keypad key value alone is enough for host_key to find the row.
  for (const Row& row : rows) {
    const HostKey expected{row.key, 0, {}};
    EXPECT_EQ(describe(host_key({row.keyval, 0, row.keycode})), describe(expected)) << row.name;
    EXPECT_EQ(describe(host_key({row.keypad_keyval, 0, 0})), describe(expected))
        << "keypad " << row.name;
  }
}

// The modifier mask picks the column of the key table: Shift, Ctrl and Alt count; the locks
// do not.
TEST(DesktopKeys, ModifierMasksPickTheColumn) {
  // One mask bit pattern and the modifiers it must produce. F5 is the key in every row, so only
  // the modifiers can differ.
  struct Case {
    const char* name;
    unsigned state;
    Modifiers modifiers;
  };
  const Case cases[] = {
      {"none", 0, {}},
      {"Shift", kShift, {.shift = true}},
      {"Ctrl", kCtrl, {.ctrl = true}},
      {"Alt", kAlt, {.alt = true}},
      {"Ctrl+Alt+Shift", kCtrl | kAlt | kShift, {.shift = true, .ctrl = true, .alt = true}},
      {"Num Lock on", kNumLockOn, {}},
      {"Caps Lock on", GDK_LOCK_MASK, {}},
      {"Alt with Num Lock on", kAlt | kNumLockOn, {.alt = true}},
  };
  // Num Lock (Mod2) and Caps Lock (the GDK lock bit) must leave all three modifiers unset, even
  // when they are combined with Alt.
  for (const Case& c : cases) {
    const HostKey expected{Key::kF5, 0, c.modifiers};
    EXPECT_EQ(describe(host_key({GDK_KEY_F5, c.state, kc(63)})), describe(expected)) << c.name;
  }
}

// Pause sets paused, and Shift alone, a kNothing key, leaves it set. The next real key, 6, ends
// the pause and is swallowed, so no key is left waiting. The key after that, 7, is delivered and
// can be taken as '7'.
TEST(DesktopKeys, TheKeyThatEndsAPauseIsSwallowedButModifiersDoNotEndIt) {
  InputSignals input;
  const auto press = [&](HostKeyEvent event) {
    const HostKey key = host_key(event);
    deliver(translate_key(key.key, key.character, key.modifiers), input);
  };
  press({GDK_KEY_Pause, 0, 127});
  EXPECT_TRUE(input.paused());
  press({GDK_KEY_Shift_L, 0, kc(42)});
  EXPECT_TRUE(input.paused());
  press({GDK_KEY_6, 0, kc(7)});
  EXPECT_FALSE(input.paused());
  EXPECT_FALSE(input.has_key());
  press({GDK_KEY_7, 0, kc(8)});
  const std::optional<KeyEntry> entry = input.take_key();
  ASSERT_TRUE(entry.has_value());
  EXPECT_EQ(entry->character, '7');
}

// ASCII maps to itself, and Latin and box-drawing characters map to their code page bytes (U+00E9
// to 0x82, U+2592 to 0xB1). Characters outside the page, such as U+20AC and U+00C0, give nullopt,
// and so does the control character newline.
TEST(DesktopKeys, CodePage437FromUnicode) {
  struct Case {
    char32_t code;
    std::optional<std::uint8_t> byte;
  };
  const Case cases[] = {
      {U'a', 'a'},
      {U'~', '~'},
      {U'\u00C7', 0x80},
      {U'\u00E9', 0x82},
      {U'\u00B0', 0xF8},
      {U'\u00B2', 0xFD},
      {U'\u00A0', 0xFF},
      {U'\u2592', 0xB1},
      {U'\u03C0', 0xE3},
      {U'\u20AC', std::nullopt},
      {U'\u00C0', std::nullopt},
      {U'\n', std::nullopt},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(cp437_from_unicode(c.code), c.byte) << "U+" << std::hex << unsigned{c.code};
  }
}

}  // namespace
}  // namespace zrvk
