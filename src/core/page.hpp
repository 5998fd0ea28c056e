#pragma once
// The screen page as plain data.
//
// Glossary:
//   page      - the grid of character cells of the current screen: 80 by 25 on the text
//               screen, 80 by 30 on the 640 by 480 screen (which is drawn from cells too).
//   cell      - one character byte (code page 437) with its colours.
//   attribute - on the text screen a cell's foreground 0-15, background 0-7 and blink bit;
//               the 640 by 480 screen has foreground and background 0-15 and no blink.
//   frame     - what the platform presents: the page, which screen it is, the cursor and
//               whether the cursor is shown (only while a number is read).
#include <cassert>
#include <cstdint>
#include <vector>

namespace zrvk {

enum class ScreenKind {
  kText80x25,       // 640 by 400 pixels
  kGraphics640x480  // 80 by 30 cells
};

inline constexpr int kColumns = 80;
inline int rows_of(ScreenKind screen) {
  return screen == ScreenKind::kText80x25 ? 25 : 30;
}
inline int pixel_height_of(ScreenKind screen) {
  return screen == ScreenKind::kText80x25 ? 400 : 480;
}

struct Cell {
  std::uint8_t character = 32;
  std::uint8_t foreground = 7;  // 0-15
  std::uint8_t background = 0;  // 0-15 (0-7 on the text screen)
  bool blink = false;           // text screen only: foreground colours 16 to 31
  friend bool operator==(const Cell&, const Cell&) = default;
};

class Page {
 public:
  Page() : Page(25) {}
  explicit Page(int rows, Cell fill = Cell{}) : rows_(rows), cells_(cell_count(rows), fill) {}

  int rows() const { return rows_; }
  int columns() const { return kColumns; }
  // Rows and columns count from 1 at the top left.
  Cell& at(int row, int column) { return cells_[index(row, column)]; }
  const Cell& at(int row, int column) const { return cells_[index(row, column)]; }
  friend bool operator==(const Page&, const Page&) = default;

 private:
  static std::size_t cell_count(int rows) {
    return static_cast<std::size_t>(rows) * static_cast<std::size_t>(kColumns);
  }
  std::size_t index(int row, int column) const {
    assert(row >= 1 && row <= rows_ && column >= 1 && column <= kColumns);
    return static_cast<std::size_t>(row - 1) * kColumns + static_cast<std::size_t>(column - 1);
  }

  int rows_;
  std::vector<Cell> cells_;
};

struct Frame {
  ScreenKind screen = ScreenKind::kText80x25;
  Page page{25};
  int cursor_row = 1;
  int cursor_column = 1;
  bool cursor_visible = false;  // only while a number is read
  std::uint8_t foreground = 7;  // current colour: the 640 by 480 cursor block XORs with it
  friend bool operator==(const Frame&, const Frame&) = default;
};

}  // namespace zrvk
