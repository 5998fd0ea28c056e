/*
 * Tests the desktop renderer: the palette, the glyph table, image sizes, per-cell drawing, both
 * cursors, blinking, and redrawing only the cells that changed. Frames start from text_frame (the
 * default Frame, an 80 by 25 text screen) or from graphics_frame (640 by 480, a 30-row page,
 * foreground 15). render_frame turns a Frame and a BlinkPhase into an RgbImage, and pixels are
 * read back as colour numbers through kPalette. BlinkPhase holds the cursor half and the text
 * half. effective_phase sets to true the halves a frame does not show, and cell_look with
 * render_cell must rebuild the same image one cell at a time.
 */
#include "platform/desktop/renderer.hpp"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "platform/desktop/font.hpp"

namespace zrvk {
namespace {

// The colour number a pixel shows, by looking it up in the palette.
int colour_at(const RgbImage& image, int x, int y) {
  // Searches the 16 palette entries in order. Any pixel outside the palette gives -1, so an
  // assertion fails instead of matching a wrong colour.
  for (int colour = 0; colour < 16; ++colour) {
    if (kPalette[static_cast<std::size_t>(colour)] == image.at(x, y)) return colour;
  }
  return -1;
}

// Byte y of the glyph is pixel row y, and its bit 7 is the leftmost pixel. For x = 3 the mask is
// 0x10.
bool glyph_bit(std::uint8_t character, int x, int y) {
  return (kCp437Glyphs[character][static_cast<std::size_t>(y)] & (0x80 >> x)) != 0;
}

// A default Frame is the text screen with a blank page, drawn grey on black.
Frame text_frame() {
  return Frame{};
}

// 30 rows of 16 pixels make the 480-pixel height checked below.
Frame graphics_frame() {
  Frame frame;
  frame.screen = ScreenKind::kGraphics640x480;
  frame.page = Page(30);
  frame.foreground = 15;
  return frame;
}

// Formats a colour as "RR GG BB" in hexadecimal, to match the table's strings and make mismatches
// readable.
std::string hex(const Rgb& colour) {
  char text[16];
  std::snprintf(text, sizeof text, "%02X %02X %02X", unsigned{colour.red}, unsigned{colour.green},
                unsigned{colour.blue});
  return text;
}

// What the user sees of each colour number: a full block in it as the foreground, and a blank
// on it as the background, on both screens (the text screen's backgrounds are 0 to 7).
TEST(Palette, EachColourNumberShowsItsColourOnBothScreens) {
  struct Case {
    std::uint8_t number;
    const char* name;
    const char* rgb;
  };
  const Case cases[] = {
      {0, "black", "00 00 00"},        {1, "blue", "00 00 AA"},
      {2, "green", "00 AA 00"},        {3, "cyan", "00 AA AA"},
      {4, "red", "AA 00 00"},          {5, "magenta", "AA 00 AA"},
      {6, "brown", "AA 55 00"},        {7, "grey", "AA AA AA"},
      {8, "dark grey", "55 55 55"},    {9, "light blue", "55 55 FF"},
      {10, "light green", "55 FF 55"}, {11, "light cyan", "55 FF FF"},
      {12, "light red", "FF 55 55"},   {13, "light magenta", "FF 55 FF"},
      {14, "yellow", "FF FF 55"},      {15, "bright white", "FF FF FF"},
  };
  constexpr std::uint8_t kFullBlock = 0xDB;
  // The frame is a copy, so each screen starts from its own blank page.
  for (Frame frame : {text_frame(), graphics_frame()}) {
    const bool text_screen = frame.screen == ScreenKind::kText80x25;
    // On the text screen only numbers 0 to 7 are tested as backgrounds, so rows 8 to 15 skip the
    // blank cell.
    const auto has_background = [&](const Case& c) { return !text_screen || c.number < 8; };
    for (const Case& c : cases) {
      // Colour n gets a full block in column n+1 of row 1 and a blank on background n below it in
      // row 2. Sampling x = n*8+4 at y = 8 and y = 24 reads the middle of each cell.
      frame.page.at(1, c.number + 1) = Cell{kFullBlock, c.number, 0, false};
      if (has_background(c)) frame.page.at(2, c.number + 1) = Cell{' ', 7, c.number, false};
    }
    const RgbImage image = render_frame(frame, {});
    for (const Case& c : cases) {
      SCOPED_TRACE(::testing::Message() << (text_screen ? "text screen, " : "640 by 480 screen, ")
                                        << int{c.number} << " " << c.name);
      const int x = c.number * 8 + 4;
      EXPECT_EQ(hex(image.at(x, 8)), c.rgb) << "foreground";
      if (has_background(c)) {
        EXPECT_EQ(hex(image.at(x, 16 + 8)), c.rgb) << "background";
      }
    }
  }
}

// Checks recognisable glyphs at fixed codes: the degree sign at 0xF8, a solid block at 0xDB, the
// light shade's first two rows at 0xB0, a blank space and a non-blank 'A'.
TEST(Glyphs, AreCodePage437InOrder) {
  // The degree sign, a full block and the light shade identify the order beyond ASCII.
  const Glyph degree = {0x00, 0x38, 0x6c, 0x6c, 0x38, 0x00, 0x00, 0x00,
                        0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00};
  EXPECT_EQ(kCp437Glyphs[0xF8], degree);
  Glyph full;
  full.fill(0xFF);
  EXPECT_EQ(kCp437Glyphs[0xDB], full);
  EXPECT_EQ(kCp437Glyphs[0xB0][0], 0x11);
  EXPECT_EQ(kCp437Glyphs[0xB0][1], 0x44);
  Glyph blank{};
  EXPECT_EQ(kCp437Glyphs[' '], blank);
  EXPECT_NE(kCp437Glyphs['A'], blank);
}

// Cells are 8 by 16 pixels, so 80 columns by 25 rows gives 640 by 400, and 30 rows gives 480.
TEST(Renderer, SizesFollowTheScreen) {
  const RgbImage text = render_frame(text_frame(), {});
  EXPECT_EQ(text.width, 640);
  EXPECT_EQ(text.height, 400);
  const RgbImage graphics = render_frame(graphics_frame(), {});
  EXPECT_EQ(graphics.width, 640);
  EXPECT_EQ(graphics.height, 480);
}

// Every pixel of the cell must be the foreground where the glyph bit is set and the background
// elsewhere. For row 25, column 80 on the text screen the cell starts at x 632, y 384, the
// bottom-right corner.
TEST(Renderer, DrawsEachCellFromItsGlyphAndColours) {
  struct Case {
    ScreenKind screen;
    int row, column;
    Cell cell;
  };
  const Case cases[] = {
      {ScreenKind::kText80x25, 1, 1, {'A', 14, 1, false}},
      {ScreenKind::kText80x25, 25, 80, {0xF8, 15, 4, false}},
      {ScreenKind::kText80x25, 7, 40, {0xB1, 2, 7, false}},
      {ScreenKind::kGraphics640x480, 30, 80, {'Z', 11, 9, false}},
      {ScreenKind::kGraphics640x480, 16, 27, {'5', 15, 0, false}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message()
                 << "row " << c.row << " column " << c.column << " char " << int{c.cell.character});
    Frame frame = c.screen == ScreenKind::kText80x25 ? text_frame() : graphics_frame();
    frame.page.at(c.row, c.column) = c.cell;
    const RgbImage image = render_frame(frame, {});
    const int left = (c.column - 1) * 8;
    const int top = (c.row - 1) * 16;
    for (int y = 0; y < 16; ++y) {
      for (int x = 0; x < 8; ++x) {
        const int expected =
            glyph_bit(c.cell.character, x, y) ? c.cell.foreground : c.cell.background;
        ASSERT_EQ(colour_at(image, left + x, top + y), expected) << "pixel " << x << "," << y;
      }
    }
    // The neighbours keep the blank page's grey on black: nothing spills over.
    if (c.column > 1) {
      EXPECT_EQ(colour_at(image, left - 1, top), 0);
    }
    if (c.row > 1) {
      EXPECT_EQ(colour_at(image, left, top - 1), 0);
    }
  }
}

// The cursor cell at row 16, column 52 starts at pixel 408, 240. In the shown half only pixel row
// 14 of that cell changes, to colour 15. The hidden half must equal a frame whose cursor is not
// visible.
TEST(Renderer, TextCursorIsABlinkingUnderlineOnPixelRow14) {
  Frame frame = text_frame();
  frame.page.at(16, 52) = Cell{'7', 15, 1, false};
  frame.cursor_row = 16;
  frame.cursor_column = 52;
  frame.cursor_visible = true;
  const RgbImage shown = render_frame(frame, {true, true});
  const RgbImage hidden = render_frame(frame, {false, true});
  frame.cursor_visible = false;
  const RgbImage not_reading = render_frame(frame, {true, true});
  EXPECT_EQ(hidden, not_reading);
  const int left = 51 * 8;
  const int top = 15 * 16;
  for (int y = 0; y < 16; ++y) {
    for (int x = 0; x < 8; ++x) {
      const int expected = y == 14 ? 15 : colour_at(not_reading, left + x, top + y);
      ASSERT_EQ(colour_at(shown, left + x, top + y), expected) << "pixel " << x << "," << y;
    }
  }
  // Everything outside the cursor's cell is the same picture.
  RgbImage outside = shown;
  // Copies pixel row 14 back from the image without the cursor. The pixels are stored row by row,
  // 640 to a row. After that the two images must match exactly.
  for (int x = 0; x < 8; ++x)
    outside.pixels[static_cast<std::size_t>((top + 14) * 640 + left + x)] =
        not_reading.at(left + x, top + 14);
  EXPECT_EQ(outside, not_reading);
}

// The graphics cursor XORs every pixel of its cell with the current foreground, in both blink
// phases. For foreground 2 on '8' (colour 12 on 1), glyph pixels become 14 and the rest become 3.
TEST(Renderer, GraphicsCursorIsASteadyBlockXoredWithTheForeground) {
  struct Case {
    std::uint8_t current_foreground;
    Cell cell;
  };
  const Case cases[] = {
      {15, {'A', 15, 0, false}},  // bright white and black swap
      {15, {' ', 15, 0, false}},  // a blank cell becomes a bright white block
      {2, {'8', 12, 1, false}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "foreground " << int{c.current_foreground});
    Frame frame = graphics_frame();
    frame.foreground = c.current_foreground;
    frame.page.at(27, 60) = c.cell;
    frame.cursor_row = 27;
    frame.cursor_column = 60;
    frame.cursor_visible = true;
    for (const BlinkPhase phase : {BlinkPhase{true, true}, BlinkPhase{false, false}}) {
      const RgbImage image = render_frame(frame, phase);
      for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 8; ++x) {
          const int plain =
              glyph_bit(c.cell.character, x, y) ? c.cell.foreground : c.cell.background;
          ASSERT_EQ(colour_at(image, 59 * 8 + x, 26 * 16 + y), plain ^ c.current_foreground)
              << "pixel " << x << "," << y;
        }
      }
    }
  }
}

// Cell (3,3) covers x 16 to 23 and y 32 to 47. In the hidden text half it shows only its
// background, 1, while the non-blinking cell next to it at x 24 still shows its glyph.
TEST(Renderer, BlinkingForegroundsShowOnlyTheBackgroundInTheirHiddenHalf) {
  Frame frame = text_frame();
  frame.page.at(3, 3) = Cell{'X', 12, 1, true};
  frame.page.at(3, 4) = Cell{'X', 12, 1, false};
  const RgbImage shown = render_frame(frame, {true, true});
  const RgbImage hidden = render_frame(frame, {true, false});
  for (int y = 0; y < 16; ++y) {
    for (int x = 0; x < 8; ++x) {
      const int glyph_colour = glyph_bit('X', x, y) ? 12 : 1;
      ASSERT_EQ(colour_at(shown, 16 + x, 32 + y), glyph_colour);
      ASSERT_EQ(colour_at(hidden, 16 + x, 32 + y), 1);
      ASSERT_EQ(colour_at(hidden, 24 + x, 32 + y), glyph_colour);  // not blinking
    }
  }
}

// The cursor half flips every 8 frames and the text half every 16. After 24 frames both are off:
// 24/8 = 3 is odd, and 24/16 = 1 is odd.
TEST(BlinkPhase, CursorHalvesAreEightFramesTextHalvesSixteen) {
  struct Case {
    std::uint64_t frames;
    BlinkPhase expected;
  };
  const Case cases[] = {
      {0, {true, true}},   {7, {true, true}},    {8, {false, true}},   {15, {false, true}},
      {16, {true, false}}, {24, {false, false}}, {31, {false, false}}, {32, {true, true}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(blink_phase_at(c.frames), c.expected) << "after " << c.frames << " frames";
  }
}

// effective_phase keeps only the halves a frame can show. blink_half_cycle_frames gives 8 while
// the cursor is visible, 16 for blinking cells alone, and 0 when nothing blinks. The graphics
// screen gives 0 even with a visible cursor and a blinking cell.
TEST(BlinkPhase, OnlyWhatTheFrameShowsCountsForARedraw) {
  const Frame idle = text_frame();
  Frame reading = text_frame();
  reading.cursor_visible = true;
  Frame blinking = text_frame();
  blinking.page.at(1, 1).blink = true;
  Frame reading_blinking = reading;
  reading_blinking.page.at(1, 1).blink = true;
  Frame graphics = graphics_frame();
  graphics.cursor_visible = true;
  graphics.page.at(1, 1).blink = true;  // the 640 by 480 screen has no blink
  struct Case {
    const char* name;
    const Frame& frame;
    BlinkPhase phase;
    BlinkPhase expected;
    std::uint64_t half_cycle;  // frames between the blink changes the frame shows
  };
  const Case cases[] = {
      {"idle text screen", idle, {false, false}, {true, true}, 0},
      {"reading a number", reading, {false, false}, {false, true}, 8},
      {"a blinking cell", blinking, {false, false}, {true, false}, 16},
      {"both", reading_blinking, {false, false}, {false, false}, 8},
      {"640 by 480 screen", graphics, {false, false}, {true, true}, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(effective_phase(c.frame, c.phase), c.expected) << c.name;
    EXPECT_EQ(blink_half_cycle_frames(c.frame), c.half_cycle) << c.name;
    // Equal effective phases must mean equal images.
    EXPECT_EQ(render_frame(c.frame, c.phase), render_frame(c.frame, c.expected)) << c.name;
  }
}

// Starts from the image before the change and redraws only the cells whose cell_look differs. The
// result must equal a full render of the after state while touching at most 2 cells. Typing '7'
// touches the old cursor cell and the new one at column 53.
TEST(Renderer, RedrawingTheCellsWhoseLookChangedGivesTheFullImage) {
  Frame menu = text_frame();
  menu.page.at(7, 35) = Cell{'Z', 15, 0, false};
  menu.page.at(9, 23) = Cell{'1', 15, 1, false};
  menu.cursor_row = 16;
  menu.cursor_column = 52;
  menu.cursor_visible = true;
  Frame typed = menu;
  typed.page.at(16, 52) = Cell{'7', 15, 0, false};
  typed.cursor_column = 53;
  Frame blinking = menu;
  blinking.page.at(3, 3) = Cell{'!', 12, 0, true};
  Frame done = typed;
  done.cursor_visible = false;
  Frame graphics = graphics_frame();
  graphics.cursor_row = 5;
  graphics.cursor_column = 59;
  graphics.cursor_visible = true;
  Frame graphics_typed = graphics;
  graphics_typed.page.at(5, 59) = Cell{'3', 15, 0, false};
  graphics_typed.cursor_column = 60;
  Frame graphics_colour = graphics;
  // Only the foreground changes here, yet the cursor cell must still be redrawn, because the
  // block's colours are XORed with the foreground.
  graphics_colour.foreground = 11;

  struct Case {
    const char* name;
    const Frame& before;
    BlinkPhase before_phase;
    const Frame& after;
    BlinkPhase after_phase;
  };
  const Case cases[] = {
      {"a key typed", menu, {true, true}, typed, {true, true}},
      {"the cursor blinks off", menu, {true, true}, menu, {false, true}},
      {"a blinking cell hides", blinking, {true, true}, blinking, {true, false}},
      {"the input ends", typed, {true, true}, done, {false, true}},
      {"a key typed on the 640 by 480 screen",
       graphics,
       {true, true},
       graphics_typed,
       {false, false}},
      {"the current colour changes under the block",
       graphics,
       {true, true},
       graphics_colour,
       {true, true}},
  };
  for (const Case& c : cases) {
    RgbImage image = render_frame(c.before, c.before_phase);
    int redrawn = 0;
    // page.rows() is 25 or 30 depending on the screen, and columns run from 1 to kColumns, so
    // every cell of the page is compared.
    for (int row = 1; row <= c.after.page.rows(); ++row) {
      for (int column = 1; column <= kColumns; ++column) {
        const CellLook look = cell_look(c.after, c.after_phase, row, column);
        if (look == cell_look(c.before, c.before_phase, row, column)) continue;
        render_cell(look, row, column, image);
        ++redrawn;
      }
    }
    EXPECT_EQ(image, render_frame(c.after, c.after_phase)) << c.name;
    EXPECT_LE(redrawn, 2) << c.name;
  }
}

}  // namespace
}  // namespace zrvk
