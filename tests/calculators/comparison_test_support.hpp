#pragma once
// The dialogue tests of the two comparison calculators (3 and 4): the texts of their
// screens as the user reads them (code page 437: "\xF8" is the degree sign), and the
// menu they return to.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "support/dialogue.hpp"

namespace zrvk::testing::comparison {

inline constexpr std::string_view kHeading =
    "    Figure of Merit M (G/T) Calculator for a linear system";
inline constexpr std::string_view kInputA =
    "                           User input for linear system A:";
inline constexpr std::string_view kInputB =
    "                           User input for linear system B:";
inline constexpr std::string_view kDirectivity =
    "                                 Antenna directivity, dB  ";
inline constexpr std::string_view kExternal =
    "  Effective antenna temperature due to external noise, K  ";
inline constexpr std::string_view kAntennaC =
    "                          Actual antenna temperature, \xF8"
    "C  ";
inline constexpr std::string_view kAntennaLoss =
    "                          Antenna dissipative losses, dB  ";
inline constexpr std::string_view kLineC =
    "                Transmission line actual temperature, \xF8"
    "C  ";
inline constexpr std::string_view kLineLoss =
    "                              Transmission line loss, dB  ";
inline constexpr std::string_view kNoiseFigure =
    "                               Receiver noise figure, dB  ";
inline constexpr std::string_view kResultA = "  Calculation resu1t for linear system A:";
inline constexpr std::string_view kResultB = "  Calculation result for linear system B:";
inline constexpr std::string_view kFeature =
    "  Feature - the signal to noise ratio SNR (S/N) is proportional to M (G/T).";
inline constexpr std::string_view kClosingLine = "  Press any key to return back to menu";
inline constexpr std::string_view kMenuTitle = "Zorvak ZRVK, v. 1.1";

// The result lines of system A (two trailing blanks), of system B (one) and of the
// difference, for a field text such as "   19.02783".
inline std::string result_a(std::string_view field) {
  return "  Figure of Merit M (G/T) is " + std::string(field) + " dB(K^-1)  ";
}
inline std::string result_b(std::string_view field) {
  return "  Figure of Merit M (G/T) is " + std::string(field) + " dB(K^-1) ";
}
inline std::string difference(std::string_view field) {
  return "  M (G/T) difference is " + std::string(field) + " dB  ";
}

// A prompt with the entry typed after it.
inline std::string entered(std::string_view prompt, std::string_view entry) {
  return std::string(prompt) + std::string(entry);
}

// After a key the menu is drawn again on the 80 by 25 text screen (640 by 400 pixels),
// cleared.
inline void expect_menu_on_text_screen(const Dialogue& dialogue) {
  EXPECT_EQ(dialogue.frame().screen, ScreenKind::kText80x25);
  EXPECT_EQ(dialogue.frame().page.rows(), 25);
  EXPECT_EQ(pixel_height_of(dialogue.frame().screen), 400);
  EXPECT_EQ(dialogue.platform->title(), kMenuTitle);
  EXPECT_EQ(dialogue.line(7), std::string(33, ' ') + "Zorvak ZRVK");
  EXPECT_EQ(dialogue.line(16), std::string(26, ' ') + "Select menu option (1-7):");
  for (int row : {1, 6, 17, 25}) EXPECT_EQ(dialogue.line(row), "") << "row " << row;
}

}  // namespace zrvk::testing::comparison
