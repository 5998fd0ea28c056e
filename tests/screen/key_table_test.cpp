/*
 * Checks translate_key, which turns a host key, the byte it typed and the modifier flags into a
 * KeyAction, and key_action_for_name, which builds the same actions from names such as
 * "Ctrl+Break". Expected actions come from small helpers. They are compared through describe,
 * which renders each action as one string so a mismatch prints readably. One table holds single
 * cases for typing, editing, pause and stop keys. A second table checks function and cursor keys
 * in four modifier columns, and a loop derives every letter's Ctrl and Alt entries from the
 * keyboard rows.
 */
#include "screen/key_table.hpp"

#include <gtest/gtest.h>

#include <ostream>

namespace zrvk {
namespace {

using Kind = KeyAction::Kind;

// Modifier sets built with designated initializers; the fields not named keep their default
// values, so kShift differs from kNone only in shift.
constexpr Modifiers kNone{};
constexpr Modifiers kShift{.shift = true};
constexpr Modifiers kCtrl{.ctrl = true};
constexpr Modifiers kAlt{.alt = true};

// Both ints are narrowed to std::uint8_t, so the table can pass plain numbers and character
// literals alike; press(0x82, 0) carries byte 130 and scan code 0.
KeyAction press(int character, int scan) {
  return {Kind::kPress,
          KeyEntry{static_cast<std::uint8_t>(character), static_cast<std::uint8_t>(scan)}};
}
// An extended key is a press whose character byte is 0 and whose scan code alone tells the key,
// e.g. ext(72) for Up in the names test.
KeyAction ext(int scan) {
  return press(0, scan);
}
// Actions without a key entry: kCodeless is a press with no entry, and the other three are the
// no-effect, pause and stop outcomes.
const KeyAction kCodeless{Kind::kPress, std::nullopt};
const KeyAction kNothing{Kind::kNone, std::nullopt};
const KeyAction kPauses{Kind::kPause, std::nullopt};
const KeyAction kStops{Kind::kStop, std::nullopt};

// The non-press kinds return their word at once and ignore any entry, while press and full screen
// append " character,scan" when an entry is present, so press('a', 30) renders as "press 97,30"
// and kCodeless as plain "press".
std::string describe(const KeyAction& action) {
  std::string text;
  switch (action.kind) {
    case Kind::kNone:
      return "nothing";
    case Kind::kPress:
      text = "press";
      break;
    case Kind::kPause:
      return "pause";
    case Kind::kStop:
      return "stop";
    case Kind::kFullScreen:
      text = "full screen";
      break;
  }
  // std::to_string prints the bytes as decimal numbers, so 0 or 0x82 show as digits rather than
  // raw characters in a failure message.
  if (action.entry) {
    text +=
        " " + std::to_string(action.entry->character) + "," + std::to_string(action.entry->scan);
  }
  return text;
}

// One row of the main table: a label for failures, the key, host byte and modifiers passed to
// translate_key, and the action it must give.
struct Case {
  const char* what;
  Key key;
  std::uint8_t character;
  Modifiers modifiers;
  KeyAction expected;
};

// clang-format off
const Case kCases[] = {
    // Keys that type a character: the host's character, with the key's scan code.
    {"a",                 Key::kCharacter, 'a',  kNone,  press('a', 30)},
    {"A with Shift",      Key::kCharacter, 'A',  kShift, press('A', 30)},
    {"A with Caps Lock",  Key::kCharacter, 'A',  kNone,  press('A', 30)},
    {"5",                 Key::kCharacter, '5',  kNone,  press('5', 6)},
    {"point",             Key::kCharacter, '.',  kNone,  press('.', 52)},
    {"plus",              Key::kCharacter, '+',  kShift, press('+', 13)},
    {"space",             Key::kCharacter, ' ',  kNone,  press(' ', 57)},
    {"tilde",             Key::kCharacter, '~',  kShift, press('~', 41)},
    {"a byte above 127",  Key::kCharacter, 0x82, kNone,  press(0x82, 0)},
    {"no character byte", Key::kCharacter, 0,    kNone,  kCodeless},
    // Enter, Esc, Backspace, Tab.
    {"Enter",             Key::kEnter,     0,    kNone,  press(13, 28)},
    {"Shift+Enter",       Key::kEnter,     0,    kShift, press(13, 28)},
    {"Ctrl+Enter",        Key::kEnter,     0,    kCtrl,  press(10, 28)},
    {"Alt+Enter",         Key::kEnter,     0,    kAlt,   {Kind::kFullScreen, std::nullopt}},
    {"Esc",               Key::kEscape,    0,    kNone,  press(27, 1)},
    {"Alt+Esc",           Key::kEscape,    0,    kAlt,   kCodeless},
    {"Backspace",         Key::kBackspace, 0,    kNone,  press(8, 14)},
    {"Ctrl+Backspace",    Key::kBackspace, 0,    kCtrl,  press(127, 14)},
    {"Alt+Backspace",     Key::kBackspace, 0,    kAlt,   ext(14)},
    {"Tab",               Key::kTab,       0,    kNone,  press(9, 15)},
    {"Shift+Tab",         Key::kTab,       0,    kShift, ext(15)},
    {"Ctrl+Tab",          Key::kTab,       0,    kCtrl,  ext(148)},
    {"Alt+Tab",           Key::kTab,       0,    kAlt,   kCodeless},
    // Ctrl with a letter, either case and with Shift too: 1 to 26.
    {"Ctrl+A",            Key::kCharacter, 'a',  kCtrl,  press(1, 30)},
    {"Ctrl+Shift+A",      Key::kCharacter, 'A',  Modifiers{.shift = true, .ctrl = true}, press(1, 30)},
    {"Ctrl+G",            Key::kCharacter, 'g',  kCtrl,  press(7, 34)},
    {"Ctrl+M",            Key::kCharacter, 'm',  kCtrl,  press(13, 50)},
    {"Ctrl+Z",            Key::kCharacter, 'z',  kCtrl,  press(26, 44)},
    // Ctrl with brackets, backslash, 6 and minus; Ctrl+2; the codeless ones.
    {"Ctrl+[",            Key::kCharacter, '[',  kCtrl,  press(27, 26)},
    {"Ctrl+\\",           Key::kCharacter, '\\', kCtrl,  press(28, 43)},
    {"Ctrl+]",            Key::kCharacter, ']',  kCtrl,  press(29, 27)},
    {"Ctrl+6",            Key::kCharacter, '6',  kCtrl,  press(30, 7)},
    {"Ctrl+^ (Shift+6)",  Key::kCharacter, '^',  kCtrl,  press(30, 7)},
    {"Ctrl+minus",        Key::kCharacter, '-',  kCtrl,  press(31, 12)},
    {"Ctrl+2",            Key::kCharacter, '2',  kCtrl,  ext(3)},
    {"Ctrl+@ (Shift+2)",  Key::kCharacter, '@',  kCtrl,  ext(3)},
    {"Ctrl+1",            Key::kCharacter, '1',  kCtrl,  kCodeless},
    {"Ctrl+5",            Key::kCharacter, '5',  kCtrl,  kCodeless},
    {"Ctrl+0",            Key::kCharacter, '0',  kCtrl,  kCodeless},
    {"Ctrl+point",        Key::kCharacter, '.',  kCtrl,  kCodeless},
    {"Ctrl+byte above 127", Key::kCharacter, 0x82, kCtrl, kCodeless},
    // Alt with a letter: 0 and the letter key's scan code; Ctrl+Alt is Alt.
    {"Alt+A",             Key::kCharacter, 'a',  kAlt,   ext(30)},
    {"Alt+Z",             Key::kCharacter, 'Z',  kAlt,   ext(44)},
    {"Alt+Q",             Key::kCharacter, 'q',  kAlt,   ext(16)},
    {"Alt+P",             Key::kCharacter, 'p',  kAlt,   ext(25)},
    {"Alt+L",             Key::kCharacter, 'l',  kAlt,   ext(38)},
    {"Alt+M",             Key::kCharacter, 'm',  kAlt,   ext(50)},
    {"Ctrl+Alt+A",        Key::kCharacter, 'a',  Modifiers{.ctrl = true, .alt = true}, ext(30)},
    // Alt with a digit: 120 to 128 for 1 to 9, 129 for 0.
    {"Alt+1",             Key::kCharacter, '1',  kAlt,   ext(120)},
    {"Alt+5",             Key::kCharacter, '5',  kAlt,   ext(124)},
    {"Alt+9",             Key::kCharacter, '9',  kAlt,   ext(128)},
    {"Alt+0",             Key::kCharacter, '0',  kAlt,   ext(129)},
    // Modifiers and locks alone do nothing at all; Pause and Ctrl+Num Lock pause; Ctrl+Break,
    // Ctrl+Pause (a host may report the key either way with Ctrl) and Alt+F4 stop.
    {"Shift alone",       Key::kModifier,  0,    kShift, kNothing},
    {"Ctrl alone",        Key::kModifier,  0,    kCtrl,  kNothing},
    {"Num Lock alone",    Key::kNumLock,   0,    kNone,  kNothing},
    {"Ctrl+Num Lock",     Key::kNumLock,   0,    kCtrl,  kPauses},
    {"Pause",             Key::kPause,     0,    kNone,  kPauses},
    {"Ctrl+Break",        Key::kBreak,     0,    kCtrl,  kStops},
    {"Ctrl+Pause",        Key::kPause,     0,    kCtrl,  kStops},
    {"Alt+F4",            Key::kF4,        0,    kAlt,   kStops},
    {"a key without code", Key::kOther,    0,    kNone,  kCodeless},
};
// clang-format on

TEST(KeyTable, EveryRowMakesItsEntry) {
  // Each row is translated on its own; because whole descriptions are compared, a result with the
  // right kind but a missing or different entry still fails, and the row's label is printed.
  for (const Case& c : kCases) {
    const KeyAction action = translate_key(c.key, c.character, c.modifiers);
    EXPECT_EQ(describe(action), describe(c.expected)) << c.what;
  }
}

// F1 to F12 and the cursor block: the scan code without modifiers (the same with Shift
// unless given), with Shift, Ctrl and Alt. 0 in the Alt column: Alt+F4 stops instead.
struct ExtendedRow {
  Key key;
  // Plain ints that ext narrows to a byte; every listed code fits, the largest being 163 for
  // Alt+Delete.
  int normal, shift, ctrl, alt;
};
// clang-format off
const ExtendedRow kExtendedRows[] = {
    {Key::kF1, 59, 84, 94, 104},   {Key::kF2, 60, 85, 95, 105},   {Key::kF3, 61, 86, 96, 106},
    {Key::kF4, 62, 87, 97, 0},     {Key::kF5, 63, 88, 98, 108},   {Key::kF6, 64, 89, 99, 109},
    {Key::kF7, 65, 90, 100, 110},  {Key::kF8, 66, 91, 101, 111},  {Key::kF9, 67, 92, 102, 112},
    {Key::kF10, 68, 93, 103, 113}, {Key::kF11, 133, 133, 137, 139}, {Key::kF12, 134, 134, 138, 140},
    {Key::kHome, 71, 71, 119, 151},     {Key::kUp, 72, 72, 141, 152},
    {Key::kPageUp, 73, 73, 132, 153},   {Key::kLeft, 75, 75, 115, 155},
    {Key::kRight, 77, 77, 116, 157},    {Key::kEnd, 79, 79, 117, 159},
    {Key::kDown, 80, 80, 145, 160},     {Key::kPageDown, 81, 81, 118, 161},
    {Key::kInsert, 82, 82, 146, 162},   {Key::kDelete, 83, 83, 147, 163},
};
// clang-format on

TEST(KeyTable, FunctionAndCursorKeysInEveryColumn) {
  for (const ExtendedRow& row : kExtendedRows) {
    // Rows carry no label, so the key's enum value is streamed to identify a failing row.
    const int k = static_cast<int>(row.key);
    EXPECT_EQ(describe(translate_key(row.key, 0, kNone)), describe(ext(row.normal))) << k;
    EXPECT_EQ(describe(translate_key(row.key, 0, kShift)), describe(ext(row.shift))) << k;
    EXPECT_EQ(describe(translate_key(row.key, 0, kCtrl)), describe(ext(row.ctrl))) << k;
    // The 0 in Alt+F4's column selects kStops; ext(0) would instead be a press with entry 0,0 and
    // would not match.
    EXPECT_EQ(describe(translate_key(row.key, 0, kAlt)),
              describe(row.alt == 0 ? kStops : ext(row.alt)))
        << k;
  }
}

// Expected entries are derived instead of listed: a letter's scan code is its row's first code
// plus its position, so 'e', fourth in the top row, gets 16 + 3 = 19. Ctrl gives the letter's
// alphabet position with that code, 'e' - 'a' + 1 = 5, and Alt gives character 0 with the same
// code.
TEST(KeyTable, EveryLetterWithCtrlAndAlt) {
  // The PC scan codes of the letter keys, row by row of the keyboard.
  const std::string_view rows[] = {"qwertyuiop", "asdfghjkl", "zxcvbnm"};
  // First scan codes of the rows starting with q, a and z; the letters along a row take
  // consecutive codes, e.g. 'l' at index 8 gets 30 + 8 = 38.
  const int first_scan[] = {16, 30, 44};
  for (int r = 0; r < 3; ++r) {
    for (std::size_t k = 0; k < rows[r].size(); ++k) {
      const char letter = rows[r][k];
      const int scan = first_scan[r] + static_cast<int>(k);
      // Only lowercase bytes are sent here; the Ctrl+Shift+A row of the main table covers the
      // uppercase case.
      const auto byte = static_cast<std::uint8_t>(letter);
      EXPECT_EQ(describe(translate_key(Key::kCharacter, byte, kCtrl)),
                describe(press(letter - 'a' + 1, scan)))
          << letter;
      EXPECT_EQ(describe(translate_key(Key::kCharacter, byte, kAlt)), describe(ext(scan)))
          << letter;
    }
  }
}

// A name and its expected action; std::nullopt means key_action_for_name must reject the name.
struct NameCase {
  const char* name;
  std::optional<KeyAction> expected;
};

// The rows show that prefixes and key names are accepted in either case (alt+a, f5), that
// modifiers may come in any order, that Shift or an uppercase letter picks the shifted character,
// and that "Ctrl++" is Ctrl with the plus key while "Ctrl+" names no key.
TEST(KeyNames, NamesMakeTheEntriesOfTheirKeys) {
  // clang-format off
  const NameCase cases[] = {
      {"Enter", press(13, 28)},     {"Backspace", press(8, 14)}, {"Tab", press(9, 15)},
      {"Esc", press(27, 1)},        {"Escape", press(27, 1)},    {"Up", ext(72)},
      {"Down", ext(80)},            {"Left", ext(75)},           {"Right", ext(77)},
      {"Home", ext(71)},            {"End", ext(79)},            {"PageUp", ext(73)},
      {"PageDown", ext(81)},        {"Insert", ext(82)},         {"Delete", ext(83)},
      {"F1", ext(59)},              {"F10", ext(68)},            {"F11", ext(133)},
      {"F12", ext(134)},            {"f5", ext(63)},
      {"Pause", kPauses},           {"Break", kStops},           {"Ctrl+Break", kStops},
      {"Ctrl+NumLock", kPauses},    {"Alt+F4", kStops},
      {"Alt+Enter", KeyAction{Kind::kFullScreen, std::nullopt}},
      {"Shift+Tab", ext(15)},       {"Ctrl+Enter", press(10, 28)},
      {"a", press('a', 30)},        {"A", press('A', 30)},       {"Shift+a", press('A', 30)},
      {"7", press('7', 8)},         {"Shift+2", press('@', 3)},  {"Space", press(' ', 57)},
      {"Alt+A", ext(30)},           {"alt+a", ext(30)},          {"Ctrl+G", press(7, 34)},
      {"Shift+Ctrl+A", press(1, 30)}, {"Ctrl+Shift+F1", ext(94)}, {"Ctrl+Alt+A", ext(30)},
      {"Alt+Shift+F1", ext(104)},   {"Ctrl+2", ext(3)},          {"Ctrl+[", press(27, 26)},
      {"Ctrl++", kCodeless},
      // Not a key.
      {"", std::nullopt},           {"Ctrl+", std::nullopt},     {"F13", std::nullopt},
      {"Foo", std::nullopt},        {"Ctrl+Foo", std::nullopt},
  };
  // clang-format on
  for (const NameCase& c : cases) {
    const std::optional<KeyAction> action = key_action_for_name(c.name);
    // ASSERT ends the test at the first name whose acceptance differs, so the dereferences below
    // only run when both optionals hold a value.
    ASSERT_EQ(action.has_value(), c.expected.has_value()) << c.name;
    if (action) {
      EXPECT_EQ(describe(*action), describe(*c.expected)) << c.name;
    }
  }
}

}  // namespace
}  // namespace zrvk
