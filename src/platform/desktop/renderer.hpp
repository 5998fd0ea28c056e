#pragma once
// Turns a presented frame into the window's image, without any toolkit: the same function
// draws the window and the reference images of the end-to-end tests.
//
// Glossary:
//   blink phase - which half of its cycle each blinking thing is in: the text screen's
//                 underline cursor (8 frames shown, 8 hidden) and the blinking foregrounds
//                 (16 shown, 16 hidden, as a VGA adapter does it).
//   colour number - 0 to 15, an index into the 16-colour palette.
#include <array>
#include <cstdint>
#include <vector>

#include "core/page.hpp"

namespace zrvk {

struct Rgb {
  std::uint8_t red = 0, green = 0, blue = 0;
  friend bool operator==(const Rgb&, const Rgb&) = default;
};

extern const std::array<Rgb, 16> kPalette;

struct BlinkPhase {
  bool cursor_shown = true;  // the text screen's underline cursor
  bool text_shown = true;    // blinking foregrounds
  friend bool operator==(const BlinkPhase&, const BlinkPhase&) = default;
};

// The phase after `frames_shown` frames at the display's pace.
BlinkPhase blink_phase_at(std::uint64_t frames_shown);

// The phase with the parts that the frame does not show set to "shown", so that two
// phases give the same image exactly when their effective phases are equal.
BlinkPhase effective_phase(const Frame& frame, BlinkPhase phase);

// Frames between the blink changes that the frame shows: the cursor's half cycle when it
// blinks, else the blinking foregrounds' when there are any, else 0 (the image stays).
std::uint64_t blink_half_cycle_frames(const Frame& frame);

struct RgbImage {
  int width = 0;
  int height = 0;
  std::vector<Rgb> pixels;  // row by row from the top left
  const Rgb& at(int x, int y) const {
    return pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                  static_cast<std::size_t>(x)];
  }
  friend bool operator==(const RgbImage&, const RgbImage&) = default;
};

// What one cell shows: two cells with equal looks have equal pixels, so a redraw can be
// limited to the cells whose look changed (the blinking cursor is one cell).
struct CellLook {
  enum class Cursor { kNone, kUnderline, kXorBlock };
  std::uint8_t character = 32;
  std::uint8_t foreground = 7;  // 0-15
  std::uint8_t background = 0;  // 0-15
  bool glyph_hidden = false;    // a blinking foreground in its hidden half
  Cursor cursor = Cursor::kNone;
  std::uint8_t xor_colour = 0;  // kXorBlock: the current foreground
  friend bool operator==(const CellLook&, const CellLook&) = default;
};
CellLook cell_look(const Frame& frame, BlinkPhase phase, int row, int column);

// 640 by 400 for the text screen, 640 by 480 for the 80 by 30 screen.
RgbImage render_frame(const Frame& frame, BlinkPhase phase);
// Redraws one cell (rows and columns from 1) of an image of the frame's size.
void render_cell(const CellLook& look, int row, int column, RgbImage& image);

}  // namespace zrvk
