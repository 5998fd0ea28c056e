#pragma once
// Pages as text pictures: for the replay tool's output and for tests that compare whole
// screens.
#include <string>
#include <vector>

#include "core/page.hpp"

namespace zrvk {

// The UTF-8 form of a code page 437 byte's glyph (0xF8 is "°").
std::string cp437_to_utf8(std::uint8_t byte);
std::string cp437_to_utf8(std::string_view bytes);

// One string per row, each exactly 80 glyphs in UTF-8.
std::vector<std::string> text_rows(const Page& page);
// One string per row: each cell's foreground as 0-f, or g-v for the blinking 16 to 31.
std::vector<std::string> foreground_rows(const Page& page);
// One string per row: each cell's background as 0-f.
std::vector<std::string> background_rows(const Page& page);

}  // namespace zrvk
