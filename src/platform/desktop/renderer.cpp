/*
 * Draws a Frame's page of cells into an RGB image using the 8 by 16 glyphs and a 16-colour
 * palette, and decides which blinking parts are visible for a given frame count. cell_look works
 * out how one cell should look (glyph hidden, cursor kind) from the frame and phase, render_cell
 * paints that into the pixels, and render_frame does this for every cell. effective_phase and
 * blink_half_cycle_frames tell callers whether and how often the image can change with no new
 * frame.
 */
#include "platform/desktop/renderer.hpp"

#include "platform/desktop/font.hpp"

namespace zrvk {

// Indexed by the colour numbers 0 to 15 that cell_look keeps with the mask 0x0F.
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
// The cursor changes every 8 frames and blinking text every 16; since 16 is a multiple of 8,
// waking every 8 frames also catches every text change.
constexpr std::uint64_t kCursorHalfCycleFrames = 8;
constexpr std::uint64_t kTextHalfCycleFrames = 16;
// Glyph rows run 0 to 15 from the top.
constexpr int kUnderlineRow = 14;

// Rows and columns start at 1.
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

// At 20 frames the cursor is shown (20 / 8 = 2, even) and blinking text is hidden (20 / 16 = 1,
// odd).
BlinkPhase blink_phase_at(std::uint64_t frames_shown) {
  return BlinkPhase{(frames_shown / kCursorHalfCycleFrames) % 2 == 0,
                    (frames_shown / kTextHalfCycleFrames) % 2 == 0};
}

// Parts that cannot blink are forced to shown, so two phases that differ only in them draw the
// same image.
BlinkPhase effective_phase(const Frame& frame, BlinkPhase phase) {
  const bool text_screen = frame.screen == ScreenKind::kText80x25;
  if (!text_screen || !frame.cursor_visible) phase.cursor_shown = true;
  if (!text_screen || !any_blinking_cell(frame.page)) phase.text_shown = true;
  return phase;
}

std::uint64_t blink_half_cycle_frames(const Frame& frame) {
  // The parts that effective_phase leaves hidden are the ones that blink.
  const BlinkPhase blinking = effective_phase(frame, BlinkPhase{false, false});
  if (!blinking.cursor_shown) return kCursorHalfCycleFrames;
  if (!blinking.text_shown) return kTextHalfCycleFrames;
  return 0;
}

CellLook cell_look(const Frame& frame, BlinkPhase phase, int row, int column) {
  const bool text_screen = frame.screen == ScreenKind::kText80x25;
  const Cell& cell = frame.page.at(row, column);
  CellLook look;
  look.character = cell.character;
  look.foreground = cell.foreground & 0x0F;
  look.background = cell.background & 0x0F;
  // Only a text screen hides blinking glyphs.
  look.glyph_hidden = text_screen && cell.blink && !phase.text_shown;
  const bool at_cursor = frame.cursor_visible && cursor_cell_valid(frame) &&
                         row == frame.cursor_row && column == frame.cursor_column;
  // On any other screen the cursor is a steady block, whatever the phase.
  if (at_cursor && !text_screen) {
    look.cursor = CellLook::Cursor::kXorBlock;
    look.xor_colour = frame.foreground & 0x0F;
  } else if (at_cursor && phase.cursor_shown) {
    look.cursor = CellLook::Cursor::kUnderline;
  }
  return look;
}

void render_cell(const CellLook& look, int row, int column, RgbImage& image) {
  const Glyph& glyph = kCp437Glyphs[look.character];
  for (int y = 0; y < kGlyphHeight; ++y) {
    const std::size_t line = static_cast<std::size_t>((row - 1) * kGlyphHeight + y) *
                             static_cast<std::size_t>(image.width);
    Rgb* pixel = &image.pixels[line + static_cast<std::size_t>((column - 1) * kGlyphWidth)];
    // A hidden glyph leaves the whole cell in its background colour.
    const unsigned bits = look.glyph_hidden ? 0u : glyph[static_cast<std::size_t>(y)];
    for (int x = 0; x < kGlyphWidth; ++x) {
      std::uint8_t colour = (bits & (0x80u >> x)) != 0 ? look.foreground : look.background;
      if (look.cursor == CellLook::Cursor::kXorBlock) {
        // The steady block: every pixel's colour number XOR the current foreground.
        colour = static_cast<std::uint8_t>(colour ^ look.xor_colour);
      } else if (look.cursor == CellLook::Cursor::kUnderline && y == kUnderlineRow) {
        colour = look.foreground;
      }
      pixel[x] = kPalette[colour];
    }
  }
}

RgbImage render_frame(const Frame& frame, BlinkPhase phase) {
  RgbImage image;
  image.width = kColumns * kGlyphWidth;
  // 25 rows make 400 pixel lines.
  image.height = frame.page.rows() * kGlyphHeight;
  image.pixels.resize(static_cast<std::size_t>(image.width) *
                      static_cast<std::size_t>(image.height));
  for (int row = 1; row <= frame.page.rows(); ++row) {
    for (int column = 1; column <= kColumns; ++column) {
      render_cell(cell_look(frame, phase, row, column), row, column, image);
    }
  }
  return image;
}

}  // namespace zrvk
