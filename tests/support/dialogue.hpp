#pragma once
// Dialogue tests: run the whole program on the scripted platform with a replay script and
// look at what the user would see when the run ends.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scripted/scripted_platform.hpp"

namespace zrvk::testing {

struct Dialogue {
  std::unique_ptr<ScriptedPlatform> platform;

  const Frame& frame() const { return platform->frame(); }
  // Row r (from 1) as 80 UTF-8 glyphs, the foreground digits (0-f, g-v blinking) and the
  // background digits.
  std::string text(int row) const;
  std::string fg(int row) const;
  std::string bg(int row) const;
  // Row r without its trailing blanks.
  std::string line(int row) const;
  // The whole state in the replay tool's format.
  std::string state() const;
};

// Runs a script of replay commands ("enter 1\nenter 20\n..."); fails the test on a
// script error.
Dialogue run_dialogue(std::string_view script);

// A row of the expected picture padded with blanks to 80 columns.
std::string padded(std::string_view text);

}  // namespace zrvk::testing
