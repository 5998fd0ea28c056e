// zrvk-render-frame SCRIPT OUT.ppm [cursor-hidden]: runs a replay script on the scripted
// platform and writes the final frame as the window draws it (binary PPM), with the text
// cursor in its shown half unless told otherwise. The end-to-end tests compare the
// window's screenshots with these images.
#include <cstdio>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <string_view>

#include "platform/desktop/renderer.hpp"
#include "platform/scripted/replay.hpp"
#include "program/main_routine.hpp"

int main(int argc, char** argv) {
  if (argc < 3) {
    std::cerr << "usage: zrvk-render-frame SCRIPT OUT.ppm [cursor-hidden]\n";
    return 2;
  }
  std::ifstream file(argv[1], std::ios::binary);
  if (!file) {
    std::cerr << "zrvk-render-frame: cannot read " << argv[1] << "\n";
    return 2;
  }
  const std::string script{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
  zrvk::ScriptError error;
  auto events = zrvk::parse_script(script, &error);
  if (!events) {
    std::cerr << "zrvk-render-frame: line " << error.line << ": " << error.message << "\n";
    return 2;
  }
  zrvk::ScriptedPlatform platform(std::move(*events));
  platform.run(zrvk::run_main_routine);

  zrvk::BlinkPhase phase;
  phase.cursor_shown = !(argc > 3 && std::string_view(argv[3]) == "cursor-hidden");
  const zrvk::RgbImage image = zrvk::render_frame(platform.frame(), phase);
  std::ofstream out(argv[2], std::ios::binary);
  out << "P6\n" << image.width << " " << image.height << "\n255\n";
  for (const zrvk::Rgb& pixel : image.pixels) {
    out.put(static_cast<char>(pixel.red));
    out.put(static_cast<char>(pixel.green));
    out.put(static_cast<char>(pixel.blue));
  }
  return out ? 0 : 2;
}
