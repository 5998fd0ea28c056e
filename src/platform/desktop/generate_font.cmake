# Turns the decompressed 8 by 16 console font (PSF1, 256 glyphs in code page 437 order)
# into a C++ source: cmake -DINPUT=font.psf -DOUTPUT=font_data.cpp -P generate_font.cmake
file(READ "${INPUT}" font HEX)
string(LENGTH "${font}" hex_length)
string(SUBSTRING "${font}" 0 8 header)
# Magic 36 04, then the mode byte (bit 0: 512 glyphs) and the glyph height.
if(NOT header MATCHES "^3604(0[0246])10$")
  message(FATAL_ERROR "${INPUT}: not a PSF1 font of 256 glyphs 8 by 16 (header ${header})")
endif()
math(EXPR needed "2 * (4 + 256 * 16)")
if(hex_length LESS needed)
  message(FATAL_ERROR "${INPUT}: truncated")
endif()
set(body "")
foreach(glyph RANGE 0 255)
  set(line "    {")
  foreach(row RANGE 0 15)
    math(EXPR offset "2 * (4 + ${glyph} * 16 + ${row})")
    string(SUBSTRING "${font}" ${offset} 2 byte)
    string(APPEND line "0x${byte},")
  endforeach()
  string(APPEND body "${line}},\n")
endforeach()
file(WRITE "${OUTPUT}.tmp"
     "// Generated at build time from the console font; do not edit.\n"
     "#include \"platform/desktop/font.hpp\"\n\n"
     "namespace zrvk {\n\n"
     "const std::array<Glyph, 256> kCp437Glyphs = {{\n${body}}};\n\n"
     "}  // namespace zrvk\n")
file(RENAME "${OUTPUT}.tmp" "${OUTPUT}")
