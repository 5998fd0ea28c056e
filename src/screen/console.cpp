#include "screen/console.hpp"

#include <cassert>

#include "screen/field_format.hpp"
#include "screen/number_text.hpp"

namespace zrvk {

namespace {

// Colours a screen starts with when it is selected.
std::uint8_t initial_foreground(ScreenKind screen) {
  return screen == ScreenKind::kText80x25 ? 7 : 15;
}

// The text screen shows foregrounds 16 to 31 as n - 16, blinking; its backgrounds keep
// only three bits. The 640 by 480 screen takes 0 to 15 for both and has no blink.
std::uint32_t foreground_limit(ScreenKind screen) {
  return screen == ScreenKind::kText80x25 ? 32 : 16;
}

Cell cell_in(ScreenKind screen, std::uint8_t character, std::uint8_t foreground,
             std::uint8_t background) {
  Cell cell;
  cell.character = character;
  cell.foreground = static_cast<std::uint8_t>(foreground & 15);
  cell.background = background;
  cell.blink = screen == ScreenKind::kText80x25 && foreground >= 16;
  return cell;
}

}  // namespace

Console::Console(Platform& platform, RuntimeErrors& errors) : platform_(platform), errors_(errors) {
  frame_.screen = ScreenKind::kText80x25;
  frame_.page = Page(rows_of(frame_.screen), blank_cell());
  frame_.foreground = foreground_;
}

Cell Console::blank_cell() const {
  return cell_in(frame_.screen, 32, foreground_, background_);
}

void Console::select_screen(ScreenKind screen) {
  if (errors_.pending() || screen == frame_.screen) return;
  frame_.screen = screen;
  foreground_ = initial_foreground(screen);
  background_ = 0;
  // A fresh screen is blank in its starting colours (on the 640 by 480 screen every
  // pixel is 0, whatever foreground a blank cell records).
  frame_.page = Page(rows_of(screen), blank_cell());
  frame_.cursor_row = 1;
  frame_.cursor_column = 1;
  frame_.cursor_visible = false;
  held_ = false;
  present();
}

void Console::clear_screen() {
  if (errors_.pending()) return;
  frame_.page = Page(rows_of(frame_.screen), blank_cell());
  frame_.cursor_row = 1;
  frame_.cursor_column = 1;
  // A held cursor belongs to the text that filled column 80; with the cursor back at
  // column 1 the next text must not start with a line break.
  held_ = false;
  present();
}

void Console::set_colour(std::uint32_t foreground) {
  if (errors_.pending()) return;
  if (foreground >= foreground_limit(frame_.screen)) {
    errors_.record_error(kIllegalFunctionCall);
    return;
  }
  foreground_ = static_cast<std::uint8_t>(foreground);
  present();
}

void Console::set_colour(std::uint32_t foreground, std::uint32_t background) {
  if (errors_.pending()) return;
  if (foreground >= foreground_limit(frame_.screen) || background >= 16) {
    errors_.record_error(kIllegalFunctionCall);
    return;
  }
  foreground_ = static_cast<std::uint8_t>(foreground);
  background_ = static_cast<std::uint8_t>(frame_.screen == ScreenKind::kText80x25 ? (background & 7)
                                                                                  : background);
  present();
}

void Console::place_cursor(std::int32_t row, std::int32_t column) {
  if (errors_.pending()) return;
  // Rows 26 to 50 on the text screen would ask for a taller text mode, which this
  // program never uses: they fail like any other row outside the screen.
  if (row < 1 || row > rows_of(frame_.screen) || column < 1 || column > kColumns) {
    errors_.record_error(kIllegalFunctionCall);
    return;
  }
  frame_.cursor_row = row;
  frame_.cursor_column = column;
  held_ = false;
  present();
}

void Console::line_break() {
  frame_.cursor_column = 1;
  if (frame_.cursor_row < scroll_bottom()) {
    ++frame_.cursor_row;
    return;
  }
  // Below the scrolling area (also from the last row): only the scrolling area moves up.
  const int bottom = scroll_bottom();
  for (int row = 1; row < bottom; ++row) {
    for (int column = 1; column <= kColumns; ++column) {
      frame_.page.at(row, column) = frame_.page.at(row + 1, column);
    }
  }
  const Cell blank = blank_cell();
  for (int column = 1; column <= kColumns; ++column) frame_.page.at(bottom, column) = blank;
  frame_.cursor_row = bottom;
}

void Console::put_text(std::string_view text, bool line_break_wanted) {
  if (held_) {
    // A held cursor owes the row a line break; an empty text pays it only when it asks
    // for one itself, and then pays it once, below.
    if (!text.empty()) {
      held_ = false;
      line_break();
    } else if (line_break_wanted) {
      held_ = false;
    }
  }
  bool broke_after_last = false;
  for (std::size_t k = 0; k < text.size(); ++k) {
    cursor_cell() =
        cell_in(frame_.screen, static_cast<std::uint8_t>(text[k]), foreground_, background_);
    ++frame_.cursor_column;
    if (frame_.cursor_column <= kColumns) continue;
    const bool last = k + 1 == text.size();
    if (last && !line_break_wanted) {
      frame_.cursor_column = kColumns;
      held_ = true;
    } else {
      line_break();
      broke_after_last = last;
    }
  }
  if (line_break_wanted && !broke_after_last) line_break();
}

void Console::print_fitted(std::string_view text, bool line_break_wanted) {
  const auto length = static_cast<long long>(text.size());
  if (!held_ && frame_.cursor_column != 1 && frame_.cursor_column + length - 1 > kColumns) {
    line_break();
  }
  put_text(text, line_break_wanted);
}

void Console::print_text(std::string_view text, bool line_break_wanted) {
  if (errors_.pending()) return;
  print_fitted(text, line_break_wanted);
  present();
}

void Console::print_number(float value) {
  if (errors_.pending()) return;
  print_fitted(plain_number_text(value) + " ", false);
  present();
}

void Console::print_number(double value) {
  if (errors_.pending()) return;
  print_fitted(plain_number_text(value) + " ", false);
  present();
}

void Console::tab_to(std::int16_t column) {
  if (errors_.pending()) return;
  int target = column;
  if (target > kColumns) target %= kColumns;
  if (target < 1) target = 1;
  int blanks = 0;
  if (target < frame_.cursor_column) {
    // The line break made here settles whatever a held cursor owed the row.
    held_ = false;
    line_break();
    blanks = target - 1;
  } else {
    blanks = target - frame_.cursor_column;
  }
  put_text(std::string(static_cast<std::size_t>(blanks), ' '), false);
  present();
}

void Console::set_title(std::string_view title) {
  if (errors_.pending()) return;
  platform_.set_title(std::string(title));
}

void Console::end_program() {
  platform_.end_process(0);
  throw MainRoutineStopped{};
}

template <typename Real>
void Console::print_field_line(std::string_view format, Real value) {
  if (errors_.pending()) return;
  const std::optional<std::string> line = field_line(format, value);
  if (!line) {
    errors_.record_error(kIllegalFunctionCall);
    return;
  }
  // A result line never moves to the next row first: it wraps where it must.
  put_text(*line, true);
  present();
}

void Console::print_field(std::string_view format, long double value) {
  print_field_line(format, value);
}

void Console::print_field(std::string_view format, double value) {
  print_field_line(format, value);
}

void Console::write(std::string_view text, bool line_break_wanted) {
  if (errors_.pending()) return;
  put_text(text, line_break_wanted);
  present();
}

Console::Snapshot Console::snapshot() const {
  return Snapshot{frame_.page, frame_.cursor_row, frame_.cursor_column, held_};
}

void Console::restore(const Snapshot& snapshot) {
  assert(snapshot.page.rows() == rows_of(frame_.screen));
  frame_.page = snapshot.page;
  frame_.cursor_row = snapshot.row;
  frame_.cursor_column = snapshot.column;
  held_ = snapshot.held;
  present();
}

void Console::set_input_cursor(bool shown) {
  frame_.cursor_visible = shown;
  present();
}

void Console::present() {
  // The 640 by 480 cursor block combines with the colour itself, never the blink bit.
  frame_.foreground = static_cast<std::uint8_t>(foreground_ & 15);
  platform_.present(frame_);
}

}  // namespace zrvk
