#pragma once
// Texts and tests that the calculators share. Texts are code page 437 ("\xF8" is the degree sign).
#include <string_view>

namespace zrvk::calculator_texts {

// Every prompt ends two blanks after its text, so that each entry starts in column 59.
inline constexpr std::string_view kPromptDirectivity =
    "                                 Antenna directivity, dB  ";
inline constexpr std::string_view kPromptExternal =
    "  Effective antenna temperature due to external noise, K  ";
inline constexpr std::string_view kPromptAntennaC =
    "                          Actual antenna temperature, \xF8"
    "C  ";
inline constexpr std::string_view kPromptAntennaLoss =
    "                          Antenna dissipative losses, dB  ";
inline constexpr std::string_view kPromptLineC =
    "                Transmission line actual temperature, \xF8"
    "C  ";
inline constexpr std::string_view kPromptLineLoss =
    "                              Transmission line loss, dB  ";
inline constexpr std::string_view kPromptNoiseFigure =
    "                               Receiver noise figure, dB  ";
inline constexpr std::string_view kClosingLine = "  Press any key to return back to menu";

static_assert(kPromptDirectivity.size() == 58 && kPromptExternal.size() == 58 &&
              kPromptAntennaC.size() == 58 && kPromptAntennaLoss.size() == 58 &&
              kPromptLineC.size() == 58 && kPromptLineLoss.size() == 58 &&
              kPromptNoiseFigure.size() == 58);
static_assert(kClosingLine.size() == 38);

// No temperature below absolute zero: the bound is compared as the double it is, so
// -273.15 itself passes and nothing colder does.
inline constexpr double kAbsoluteZeroCelsius = -273.15;

// Both bounds are accepted values; the test is made on the stored double value.
inline bool outside(double value, double lowest, double highest) {
  return value < lowest || value > highest;
}

}  // namespace zrvk::calculator_texts
