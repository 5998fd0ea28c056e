#pragma once
// The 8 by 16 glyphs of code page 437, generated at build time from the system's console
// font. Row 0 is the top; bit 7 of a row is its leftmost pixel.
#include <array>
#include <cstdint>

namespace zrvk {

inline constexpr int kGlyphWidth = 8;
inline constexpr int kGlyphHeight = 16;

using Glyph = std::array<std::uint8_t, kGlyphHeight>;
extern const std::array<Glyph, 256> kCp437Glyphs;

}  // namespace zrvk
