#include "screen/key_table.hpp"

#include <array>
#include <cctype>
#include <string>

namespace zrvk {

namespace {

enum class Effect : std::uint8_t {
  kEntry,     // the entry (character, scan)
  kTyped,     // the character the host says the key typed, with this row's scan code
  kCodeless,  // a press without an entry
  kNothing,   // no action at all
  kPause,
  kStop,
  kFullScreen,
};

struct Cell {
  Effect effect = Effect::kNothing;
  std::uint8_t character = 0;
  std::uint8_t scan = 0;
};

constexpr Cell entry(int character, int scan) {
  return {Effect::kEntry, static_cast<std::uint8_t>(character), static_cast<std::uint8_t>(scan)};
}
constexpr Cell extended(int scan) {
  return entry(0, scan);
}
constexpr Cell typed(int scan) {
  return {Effect::kTyped, 0, static_cast<std::uint8_t>(scan)};
}
constexpr Cell kCodeless{Effect::kCodeless, 0, 0};
constexpr Cell kNothing{Effect::kNothing, 0, 0};
constexpr Cell kPause{Effect::kPause, 0, 0};
constexpr Cell kStop{Effect::kStop, 0, 0};
constexpr Cell kFullScreen{Effect::kFullScreen, 0, 0};

// A named key (Key other than kCharacter), or, for Key::kCharacter, the key of the US
// layout that types `base` without Shift and `shifted` with it.
struct Row {
  Key key;
  char base;
  char shifted;
  Cell normal, shift, ctrl, alt;
};

constexpr Row named(Key key, Cell normal, Cell shift, Cell ctrl, Cell alt) {
  return {key, 0, 0, normal, shift, ctrl, alt};
}
// A character key whose Ctrl combination is codeless or given.
constexpr Row character(char base, char shifted, int scan, Cell ctrl, Cell alt) {
  return {Key::kCharacter, base, shifted, typed(scan), typed(scan), ctrl, alt};
}
// A letter key: Ctrl gives the letter's place in the alphabet, Alt its scan code.
constexpr Row letter(char base, int scan) {
  return character(base, static_cast<char>(base - 'a' + 'A'), scan, entry(base - 'a' + 1, scan),
                   extended(scan));
}
// A digit key: Alt+1 to Alt+9 and Alt+0 give 120 to 129.
constexpr Row digit(char base, char shifted, int scan, Cell ctrl) {
  return character(base, shifted, scan, ctrl, extended(base == '0' ? 129 : base - '1' + 120));
}

// clang-format off
constexpr std::array kKeyTable = {
    //     key             normal         Shift          Ctrl           Alt
    named(Key::kEnter,     entry(13, 28), entry(13, 28), entry(10, 28), kFullScreen),  // Enter; Alt switches the display mode
    named(Key::kEscape,    entry(27, 1),  entry(27, 1),  entry(27, 1),  kCodeless),    // Esc
    named(Key::kBackspace, entry(8, 14),  entry(8, 14),  entry(127, 14), extended(14)), // Backspace
    named(Key::kTab,       entry(9, 15),  extended(15),  extended(148), kCodeless),    // Tab
    named(Key::kF1,        extended(59),  extended(84),  extended(94),  extended(104)),  // F1
    named(Key::kF2,        extended(60),  extended(85),  extended(95),  extended(105)),  // F2
    named(Key::kF3,        extended(61),  extended(86),  extended(96),  extended(106)),  // F3
    named(Key::kF4,        extended(62),  extended(87),  extended(97),  kStop),          // F4; Alt+F4 closes
    named(Key::kF5,        extended(63),  extended(88),  extended(98),  extended(108)),  // F5
    named(Key::kF6,        extended(64),  extended(89),  extended(99),  extended(109)),  // F6
    named(Key::kF7,        extended(65),  extended(90),  extended(100), extended(110)),  // F7
    named(Key::kF8,        extended(66),  extended(91),  extended(101), extended(111)),  // F8
    named(Key::kF9,        extended(67),  extended(92),  extended(102), extended(112)),  // F9
    named(Key::kF10,       extended(68),  extended(93),  extended(103), extended(113)),  // F10
    named(Key::kF11,       extended(133), extended(133), extended(137), extended(139)),  // F11
    named(Key::kF12,       extended(134), extended(134), extended(138), extended(140)),  // F12
    named(Key::kHome,      extended(71),  extended(71),  extended(119), extended(151)),  // Home
    named(Key::kUp,        extended(72),  extended(72),  extended(141), extended(152)),  // Up
    named(Key::kPageUp,    extended(73),  extended(73),  extended(132), extended(153)),  // Page Up
    named(Key::kLeft,      extended(75),  extended(75),  extended(115), extended(155)),  // Left
    named(Key::kRight,     extended(77),  extended(77),  extended(116), extended(157)),  // Right
    named(Key::kEnd,       extended(79),  extended(79),  extended(117), extended(159)),  // End
    named(Key::kDown,      extended(80),  extended(80),  extended(145), extended(160)),  // Down
    named(Key::kPageDown,  extended(81),  extended(81),  extended(118), extended(161)),  // Page Down
    named(Key::kInsert,    extended(82),  extended(82),  extended(146), extended(162)),  // Insert
    named(Key::kDelete,    extended(83),  extended(83),  extended(147), extended(163)),  // Delete
    named(Key::kPause,     kPause,        kPause,        kStop,         kPause),       // Pause; Ctrl+Pause is Ctrl+Break
    named(Key::kBreak,     kStop,         kStop,         kStop,         kStop),        // Break only ever comes with Ctrl
    named(Key::kNumLock,   kNothing,      kNothing,      kPause,        kNothing),     // Num Lock; Ctrl+Num Lock pauses
    named(Key::kModifier,  kNothing,      kNothing,      kNothing,      kNothing),     // Shift, Ctrl, Alt and the locks alone
    named(Key::kOther,     kCodeless,     kCodeless,     kCodeless,     kCodeless),    // keys without a code

    //        base  Shift  scan  Ctrl           (Alt)
    digit(    '1',  '!',   2,    kCodeless),                                          // 1
    digit(    '2',  '@',   3,    extended(3)),                                        // 2; Ctrl+2 is the NUL key
    digit(    '3',  '#',   4,    kCodeless),                                          // 3
    digit(    '4',  '$',   5,    kCodeless),                                          // 4
    digit(    '5',  '%',   6,    kCodeless),                                          // 5
    digit(    '6',  '^',   7,    entry(30, 7)),                                       // 6; Ctrl+6 is Ctrl+^
    digit(    '7',  '&',   8,    kCodeless),                                          // 7
    digit(    '8',  '*',   9,    kCodeless),                                          // 8
    digit(    '9',  '(',   10,   kCodeless),                                          // 9
    digit(    '0',  ')',   11,   kCodeless),                                          // 0
    character('-',  '_',   12,   entry(31, 12), extended(130)),                       // minus; Ctrl is Ctrl+_
    character('=',  '+',   13,   kCodeless,     extended(131)),                       // equals
    letter(   'q',         16),                                                       // Q
    letter(   'w',         17),                                                       // W
    letter(   'e',         18),                                                       // E
    letter(   'r',         19),                                                       // R
    letter(   't',         20),                                                       // T
    letter(   'y',         21),                                                       // Y
    letter(   'u',         22),                                                       // U
    letter(   'i',         23),                                                       // I
    letter(   'o',         24),                                                       // O
    letter(   'p',         25),                                                       // P
    character('[',  '{',   26,   entry(27, 26), extended(26)),                        // left bracket; Ctrl is Esc
    character(']',  '}',   27,   entry(29, 27), extended(27)),                        // right bracket
    letter(   'a',         30),                                                       // A
    letter(   's',         31),                                                       // S
    letter(   'd',         32),                                                       // D
    letter(   'f',         33),                                                       // F
    letter(   'g',         34),                                                       // G
    letter(   'h',         35),                                                       // H
    letter(   'j',         36),                                                       // J
    letter(   'k',         37),                                                       // K
    letter(   'l',         38),                                                       // L
    character(';',  ':',   39,   kCodeless,     extended(39)),                        // semicolon
    character('\'', '"',   40,   kCodeless,     extended(40)),                        // apostrophe
    character('`',  '~',   41,   kCodeless,     extended(41)),                        // grave accent
    character('\\', '|',   43,   entry(28, 43), extended(43)),                        // backslash
    letter(   'z',         44),                                                       // Z
    letter(   'x',         45),                                                       // X
    letter(   'c',         46),                                                       // C
    letter(   'v',         47),                                                       // V
    letter(   'b',         48),                                                       // B
    letter(   'n',         49),                                                       // N
    letter(   'm',         50),                                                       // M
    character(',',  '<',   51,   kCodeless,     extended(51)),                        // comma
    character('.',  '>',   52,   kCodeless,     extended(52)),                        // point
    character('/',  '?',   53,   kCodeless,     extended(53)),                        // slash
    character(' ',  ' ',   57,   entry(32, 57), entry(32, 57)),                       // space
};
// clang-format on

// Every named key has exactly one row, in the order of the enumeration, and the
// character rows cover the 26 letters, the 10 digits and 12 further keys of the US layout.
constexpr bool named_rows_in_order() {
  for (int k = 1; k < kKeyCount; ++k) {
    if (kKeyTable[static_cast<std::size_t>(k - 1)].key != static_cast<Key>(k)) return false;
  }
  return kKeyTable[static_cast<std::size_t>(kKeyCount - 1)].key == Key::kCharacter;
}
constexpr bool every_letter_and_digit_has_a_row() {
  for (char c = 'a'; c <= 'z'; ++c) {
    bool found = false;
    for (const Row& row : kKeyTable) found = found || row.base == c;
    if (!found) return false;
  }
  for (char c = '0'; c <= '9'; ++c) {
    bool found = false;
    for (const Row& row : kKeyTable) found = found || row.base == c;
    if (!found) return false;
  }
  return true;
}
constexpr std::size_t kNamedRows = kKeyCount - 1;
constexpr std::size_t kCharacterRows = 26 + 10 + 12;
static_assert(kKeyTable.size() == kNamedRows + kCharacterRows);
static_assert(named_rows_in_order());
static_assert(every_letter_and_digit_has_a_row());

// The row of the US key that types `character` with or without Shift.
const Row* character_row(std::uint8_t character) {
  if (character == 0 || character > 127) return nullptr;
  for (std::size_t k = kNamedRows; k < kKeyTable.size(); ++k) {
    const Row& row = kKeyTable[k];
    if (static_cast<std::uint8_t>(row.base) == character ||
        static_cast<std::uint8_t>(row.shifted) == character) {
      return &row;
    }
  }
  return nullptr;
}

KeyAction action_of(const Cell& cell, std::uint8_t typed_character) {
  KeyAction action;
  switch (cell.effect) {
    case Effect::kEntry:
      action.kind = KeyAction::Kind::kPress;
      action.entry = KeyEntry{cell.character, cell.scan};
      break;
    case Effect::kTyped:
      action.kind = KeyAction::Kind::kPress;
      // A character of 0 would read as an extended key: the key makes no entry instead.
      if (typed_character != 0) action.entry = KeyEntry{typed_character, cell.scan};
      break;
    case Effect::kCodeless:
      action.kind = KeyAction::Kind::kPress;
      break;
    case Effect::kNothing:
      action.kind = KeyAction::Kind::kNone;
      break;
    case Effect::kPause:
      action.kind = KeyAction::Kind::kPause;
      break;
    case Effect::kStop:
      action.kind = KeyAction::Kind::kStop;
      break;
    case Effect::kFullScreen:
      action.kind = KeyAction::Kind::kFullScreen;
      break;
  }
  return action;
}

const Cell& column(const Row& row, Modifiers modifiers) {
  if (modifiers.alt) return row.alt;
  if (modifiers.ctrl) return row.ctrl;
  if (modifiers.shift) return row.shift;
  return row.normal;
}

std::string lower(std::string_view text) {
  std::string result(text);
  for (char& c : result) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return result;
}

struct KeyName {
  std::string_view name;  // lower case
  Key key;
};
constexpr std::array<KeyName, 30> kKeyNames = {{
    {"enter", Key::kEnter},
    {"backspace", Key::kBackspace},
    {"tab", Key::kTab},
    {"esc", Key::kEscape},
    {"escape", Key::kEscape},
    {"up", Key::kUp},
    {"down", Key::kDown},
    {"left", Key::kLeft},
    {"right", Key::kRight},
    {"home", Key::kHome},
    {"end", Key::kEnd},
    {"pageup", Key::kPageUp},
    {"pagedown", Key::kPageDown},
    {"insert", Key::kInsert},
    {"delete", Key::kDelete},
    {"pause", Key::kPause},
    {"break", Key::kBreak},
    {"numlock", Key::kNumLock},
    {"f1", Key::kF1},
    {"f2", Key::kF2},
    {"f3", Key::kF3},
    {"f4", Key::kF4},
    {"f5", Key::kF5},
    {"f6", Key::kF6},
    {"f7", Key::kF7},
    {"f8", Key::kF8},
    {"f9", Key::kF9},
    {"f10", Key::kF10},
    {"f11", Key::kF11},
    {"f12", Key::kF12},
}};

std::optional<Key> named_key(std::string_view name) {
  const std::string wanted = lower(name);
  for (const KeyName& entry : kKeyNames) {
    if (entry.name == wanted) return entry.key;
  }
  return std::nullopt;
}

}  // namespace

KeyAction translate_key(Key key, std::uint8_t character, Modifiers modifiers) {
  if (key != Key::kCharacter) {
    return action_of(column(kKeyTable[static_cast<std::size_t>(key) - 1], modifiers), character);
  }
  const Row* row = character_row(character);
  if (!modifiers.ctrl && !modifiers.alt) {
    // The host's character stands, whatever the layout; the scan code only where the
    // US layout knows the key.
    return action_of(typed(row ? row->normal.scan : 0), character);
  }
  if (!row) return action_of(kCodeless, 0);
  return action_of(column(*row, modifiers), character);
}

std::optional<KeyAction> key_action_for_name(std::string_view name) {
  Modifiers modifiers;
  for (bool more = true; more;) {
    more = false;
    for (const auto& [prefix, flag] : {std::pair<std::string_view, bool*>{"ctrl+", &modifiers.ctrl},
                                       {"alt+", &modifiers.alt},
                                       {"shift+", &modifiers.shift}}) {
      if (name.size() > prefix.size() && lower(name.substr(0, prefix.size())) == prefix) {
        *flag = true;
        name.remove_prefix(prefix.size());
        more = true;
      }
    }
  }
  if (name.size() == 1) {
    auto byte = static_cast<std::uint8_t>(name.front());
    if (byte < 32 || byte > 126) return std::nullopt;
    if (modifiers.shift && !modifiers.ctrl && !modifiers.alt) {
      if (const Row* row = character_row(byte)) byte = static_cast<std::uint8_t>(row->shifted);
    }
    return translate_key(Key::kCharacter, byte, modifiers);
  }
  if (lower(name) == "space") return translate_key(Key::kCharacter, ' ', modifiers);
  const std::optional<Key> key = named_key(name);
  if (!key) return std::nullopt;
  return translate_key(*key, 0, modifiers);
}

void deliver(const KeyAction& action, InputSignals& input) {
  switch (action.kind) {
    case KeyAction::Kind::kNone:
      break;
    case KeyAction::Kind::kPress:
    case KeyAction::Kind::kFullScreen:
      input.key_pressed(action.entry);
      break;
    case KeyAction::Kind::kPause:
      input.pause_pressed();
      break;
    case KeyAction::Kind::kStop:
      input.request_stop();
      break;
  }
}

}  // namespace zrvk
