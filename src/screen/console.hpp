#pragma once
// The console: the current screen's page and its state, and the operations that draw on
// it. Runs on the main routine's thread only; after each operation the new frame is
// presented to the platform.
//
// Glossary:
//   scrolling area - rows 1 to 24 (1 to 29 on the 640 by 480 screen); a line break below
//                    it scrolls only these rows. The last row (25 or 30) never scrolls.
//   held flag      - set when a text's last character went into column 80 without a line
//                    break: the cursor stays at column 80 and the next non-empty text
//                    starts on the next row.
//   fit rule       - print_text moves to the next row first when the text would not fit
//                    on the rest of the current one (held flag clear, cursor not in
//                    column 1).
// While a runtime error is pending, every operation but end_program does nothing.
#include <cstdint>
#include <string>
#include <string_view>

#include "core/page.hpp"
#include "core/steps.hpp"

namespace zrvk {

class Console {
 public:
  // Starts with the 80 by 25 text screen: blank grey on black, cursor at 1,1, not shown.
  Console(Platform& platform, RuntimeErrors& errors);

  void select_screen(ScreenKind screen);
  void clear_screen();
  void set_colour(std::uint32_t foreground);
  void set_colour(std::uint32_t foreground, std::uint32_t background);
  void place_cursor(std::int32_t row, std::int32_t column);
  void print_text(std::string_view text, bool line_break);
  void print_number(float value);
  void print_number(double value);
  void tab_to(std::int16_t column);
  void set_title(std::string_view title);
  // Records exit code 0 with the platform and unwinds the main routine (throws
  // MainRoutineStopped); works while an error is pending.
  [[noreturn]] void end_program();

  // A result line through a field format, ended by a line break, without the fit rule.
  // A value that is not finite records error 5 and prints nothing.
  void print_field(std::string_view format, long double value);
  void print_field(std::string_view format, double value);

  // --- for read_number ---
  struct Snapshot {
    Page page;
    int row = 1, column = 1;
    bool held = false;
  };
  // Writes text at the cursor (character output without the fit rule), optionally
  // followed by a line break.
  void write(std::string_view text, bool line_break);
  Snapshot snapshot() const;
  void restore(const Snapshot& snapshot);  // page, cursor and held flag
  void set_input_cursor(bool shown);

  // --- inspection ---
  const Frame& frame() const { return frame_; }
  ScreenKind screen() const { return frame_.screen; }
  int row() const { return frame_.cursor_row; }
  int column() const { return frame_.cursor_column; }
  bool held() const { return held_; }
  std::uint8_t foreground() const { return foreground_; }  // 0-31 on the text screen
  std::uint8_t background() const { return background_; }
  bool error_pending() const { return errors_.pending(); }
  Platform& platform() { return platform_; }
  RuntimeErrors& errors() { return errors_; }

 private:
  void present();
  // Character output: draws the bytes at the cursor, wraps after column 80 and keeps the
  // held flag; optionally ends with one line break.
  void put_text(std::string_view text, bool line_break);
  void print_fitted(std::string_view text, bool line_break);
  void line_break();
  int scroll_bottom() const { return rows_of(frame_.screen) - 1; }
  Cell blank_cell() const;
  Cell& cursor_cell() { return frame_.page.at(frame_.cursor_row, frame_.cursor_column); }
  template <typename Real>
  void print_field_line(std::string_view format, Real value);

  Platform& platform_;
  RuntimeErrors& errors_;
  Frame frame_;
  std::uint8_t foreground_ = 7;
  std::uint8_t background_ = 0;
  bool held_ = false;
};

}  // namespace zrvk
