#include "platform/desktop/renderer.hpp"

#include "platform/desktop/font.hpp"

namespace zrvk {

const std::array<Rgb, 16> kPalette = {{
    {0x00, 0x00, 0x00},
    {0x00, 0x00, 0xAA},
    {0x00, 0xAA, 0x00},
    {0x00, 0xAA, 0xAA},
    {0xAA, 0x00, 0x00},
    {0xAA, 0x00, 0xAA},
    {0xAA, 0x55, 0x00},
    {0xAA, 0xAA, 0xAA},
    {0x55, 0x55, 0x55},
    {0x55, 0x55, 0xFF},
    {0x55, 0xFF, 0x55},
    {0x55, 0xFF, 0xFF},
    {0xFF, 0x55, 0x55},
    {0xFF, 0x55, 0xFF},
    {0xFF, 0xFF, 0x55},
    {0xFF, 0xFF, 0xFF},
}};

namespace {
constexpr std::uint64_t kCursorHalfCycleFrames = 8;
constexpr std::uint64_t kTextHalfCycleFrames = 16;
constexpr int kUnderlineRow = 14;

bool any_blinking_cell(const Page& page) {
  for (int row = 1; row <= page.rows(); ++row) {
    for (int column = 1; column <= page.columns(); ++column) {
      if (page.at(row, column).blink) return true;
    }
  }
  return false;
}

bool cursor_cell_valid(const Frame& frame) {
  return frame.cursor_row >= 1 && frame.cursor_row <= frame.page.rows() &&
         frame.cursor_column >= 1 && frame.cursor_column <= frame.page.columns();
}
}  // namespace

BlinkPhase blink_phase_at(std::uint64_t frames_shown) {
  return BlinkPhase{(frames_shown / kCursorHalfCycleFrames) % 2 == 0,
                    (frames_shown / kTextHalfCycleFrames) % 2 == 0};
}

BlinkPhase effective_phase(const Frame& frame, BlinkPhase phase) {
  const bool text_screen = frame.screen == ScreenKind::kText80x25;
  if (!text_screen || !frame.cursor_visible) phase.cursor_shown = true;
  if (!text_screen || !any_blinking_cell(frame.page)) phase.text_shown = true;
  return phase;
}

RgbImage render_frame(const Frame& frame, BlinkPhase phase) {
  const bool text_screen = frame.screen == ScreenKind::kText80x25;
  RgbImage image;
  image.width = kColumns * kGlyphWidth;
  image.height = frame.page.rows() * kGlyphHeight;
  image.pixels.resize(static_cast<std::size_t>(image.width) *
                      static_cast<std::size_t>(image.height));

  const bool cursor_drawn = frame.cursor_visible && cursor_cell_valid(frame);
  for (int row = 1; row <= frame.page.rows(); ++row) {
    for (int column = 1; column <= kColumns; ++column) {
      const Cell& cell = frame.page.at(row, column);
      const std::uint8_t background = cell.background & 0x0F;
      const std::uint8_t foreground = cell.foreground & 0x0F;
      // A blinking foreground shows only the background in its hidden half.
      const bool glyph_hidden = text_screen && cell.blink && !phase.text_shown;
      const bool is_cursor_cell =
          cursor_drawn && row == frame.cursor_row && column == frame.cursor_column;
      const Glyph& glyph = kCp437Glyphs[cell.character];
      for (int y = 0; y < kGlyphHeight; ++y) {
        const int image_y = (row - 1) * kGlyphHeight + y;
        for (int x = 0; x < kGlyphWidth; ++x) {
          const bool set = !glyph_hidden && (glyph[static_cast<std::size_t>(y)] & (0x80 >> x)) != 0;
          std::uint8_t colour = set ? foreground : background;
          if (is_cursor_cell) {
            if (!text_screen) {
              // The steady block: every pixel's colour number XOR the current foreground.
              colour = static_cast<std::uint8_t>((colour ^ frame.foreground) & 0x0F);
            } else if (y == kUnderlineRow && phase.cursor_shown) {
              colour = foreground;
            }
          }
          const int image_x = (column - 1) * kGlyphWidth + x;
          image.pixels[static_cast<std::size_t>(image_y) * static_cast<std::size_t>(image.width) +
                       static_cast<std::size_t>(image_x)] = kPalette[colour];
        }
      }
    }
  }
  return image;
}

}  // namespace zrvk
