/*
 * Turns pages and code page 437 bytes into UTF-8 text pictures. Each byte indexes the 256-entry
 * glyph table, and append_utf8 encodes the code point it finds. rows_of_page walks a page row by
 * row and hands each cell to a small appender, so the text, foreground and background pictures
 * differ only in what that appender adds per cell.
 */
#include "screen/picture.hpp"

#include <array>

namespace zrvk {

namespace {
// Code page 437 glyphs, as Unicode code points.
constexpr std::array<char32_t, 256> kGlyphs = {
    U' ', U'☺', U'☻', U'♥', U'♦', U'♣', U'♠', U'•', U'◘', U'○', U'◙', U'♂', U'♀', U'♪', U'♫', U'☼',
    U'►', U'◄', U'↕', U'‼', U'¶', U'§', U'▬', U'↨', U'↑', U'↓', U'→', U'←', U'∟', U'↔', U'▲', U'▼',
    U' ', U'!', U'"', U'#', U'$', U'%', U'&', U'\'', U'(', U')', U'*', U'+', U',', U'-', U'.', U'/',
    U'0', U'1', U'2', U'3', U'4', U'5', U'6', U'7', U'8', U'9', U':', U';', U'<', U'=', U'>', U'?',
    U'@', U'A', U'B', U'C', U'D', U'E', U'F', U'G', U'H', U'I', U'J', U'K', U'L', U'M', U'N', U'O',
    U'P', U'Q', U'R', U'S', U'T', U'U', U'V', U'W', U'X', U'Y', U'Z', U'[', U'\\', U']', U'^', U'_',
    U'`', U'a', U'b', U'c', U'd', U'e', U'f', U'g', U'h', U'i', U'j', U'k', U'l', U'm', U'n', U'o',
    U'p', U'q', U'r', U's', U't', U'u', U'v', U'w', U'x', U'y', U'z', U'{', U'|', U'}', U'~', U'⌂',
    U'Ç', U'ü', U'é', U'â', U'ä', U'à', U'å', U'ç', U'ê', U'ë', U'è', U'ï', U'î', U'ì', U'Ä', U'Å',
    U'É', U'æ', U'Æ', U'ô', U'ö', U'ò', U'û', U'ù', U'ÿ', U'Ö', U'Ü', U'¢', U'£', U'¥', U'₧', U'ƒ',
    U'á', U'í', U'ó', U'ú', U'ñ', U'Ñ', U'ª', U'º', U'¿', U'⌐', U'¬', U'½', U'¼', U'¡', U'«', U'»',
    U'░', U'▒', U'▓', U'│', U'┤', U'╡', U'╢', U'╖', U'╕', U'╣', U'║', U'╗', U'╝', U'╜', U'╛', U'┐',
    U'└', U'┴', U'┬', U'├', U'─', U'┼', U'╞', U'╟', U'╚', U'╔', U'╩', U'╦', U'╠', U'═', U'╬', U'╧',
    U'╨', U'╤', U'╥', U'╙', U'╘', U'╒', U'╓', U'╫', U'╪', U'┘', U'┌', U'█', U'▄', U'▌', U'▐', U'▀',
    U'α', U'ß', U'Γ', U'π', U'Σ', U'σ', U'µ', U'τ', U'Φ', U'Θ', U'Ω', U'δ', U'∞', U'φ', U'ε', U'∩',
    U'≡', U'±', U'≥', U'≤', U'⌠', U'⌡', U'÷', U'≈', U'°', U'∙', U'·', U'√', U'ⁿ', U'²', U'■', U'\u00A0',
};

// Three bytes at most are enough because every glyph in the table lies below U+10000; 0xF8 maps to
// U+00B0 and becomes 0xC2 0xB0.
void append_utf8(std::string& out, char32_t code) {
  if (code < 0x80) {
    out += static_cast<char>(code);
  } else if (code < 0x800) {
    out += static_cast<char>(0xC0 | (code >> 6));
    out += static_cast<char>(0x80 | (code & 0x3F));
  } else {
    out += static_cast<char>(0xE0 | (code >> 12));
    out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (code & 0x3F));
  }
}

// Thirty-two symbols: 0-f for colours 0 to 15, and g-v for the same colours with the blink bit
// added.
constexpr char kDigits[] = "0123456789abcdefghijklmnopqrstuv";

template <typename CellToText>
std::vector<std::string> rows_of_page(const Page& page, CellToText cell_to_text) {
  std::vector<std::string> rows;
  // Rows and columns count from 1, as page.at expects, so each row string gets one piece per
  // column.
  for (int row = 1; row <= page.rows(); ++row) {
    std::string line;
    for (int column = 1; column <= page.columns(); ++column) {
      cell_to_text(line, page.at(row, column));
    }
    rows.push_back(std::move(line));
  }
  return rows;
}
}  // namespace

std::string cp437_to_utf8(std::uint8_t byte) {
  std::string out;
  append_utf8(out, kGlyphs[byte]);
  return out;
}

std::string cp437_to_utf8(std::string_view bytes) {
  std::string out;
  // The cast to uint8_t keeps bytes above 0x7F from becoming negative indexes where char is
  // signed.
  for (const char byte : bytes) append_utf8(out, kGlyphs[static_cast<std::uint8_t>(byte)]);
  return out;
}

std::vector<std::string> text_rows(const Page& page) {
  return rows_of_page(page, [](std::string& line, const Cell& cell) {
    append_utf8(line, kGlyphs[cell.character]);
  });
}

std::vector<std::string> foreground_rows(const Page& page) {
  return rows_of_page(page, [](std::string& line, const Cell& cell) {
    // A blinking colour 4 gives index 4 + 16 = 20, which is 'k'.
    line += kDigits[(cell.foreground & 15) + (cell.blink ? 16 : 0)];
  });
}

std::vector<std::string> background_rows(const Page& page) {
  // Masking with 15 keeps the background within 0-f, so the blink symbols never appear here.
  return rows_of_page(page,
                      [](std::string& line, const Cell& cell) { line += kDigits[cell.background & 15]; });
}

}  // namespace zrvk
