#pragma once
// What the two comparison calculators (3 and 4) share: they draw the same dialogue for
// two systems, A and B, on the 640 by 480 screen, and test every input against a closed
// range. Texts are code page 437 ("\xF8" is the degree sign).
#include <string_view>

namespace zrvk::comparison {

inline constexpr std::string_view kHeading =
    "    Figure of Merit M (G/T) Calculator for a linear system";
inline constexpr std::string_view kInputA =
    "                           User input for linear system A:";
inline constexpr std::string_view kInputB =
    "                           User input for linear system B:";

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

inline constexpr std::string_view kResultA = "  Calculation resu1t for linear system A:";
inline constexpr std::string_view kResultB = "  Calculation result for linear system B:";
inline constexpr std::string_view kFieldA = "  Figure of Merit M (G/T) is #####.##### dB(K^-1)  ";
inline constexpr std::string_view kFieldB = "  Figure of Merit M (G/T) is #####.##### dB(K^-1) ";
inline constexpr std::string_view kFieldDifference = "  M (G/T) difference is ####.##### dB  ";
inline constexpr std::string_view kFeature =
    "  Feature - the signal to noise ratio SNR (S/N) is proportional to M (G/T).";
inline constexpr std::string_view kClosingLine = "  Press any key to return back to menu";

static_assert(kHeading.size() == 58 && kInputA.size() == 58 && kInputB.size() == 58);
static_assert(kPromptDirectivity.size() == 58 && kPromptExternal.size() == 58 &&
              kPromptAntennaC.size() == 58 && kPromptAntennaLoss.size() == 58 &&
              kPromptLineC.size() == 58 && kPromptLineLoss.size() == 58 &&
              kPromptNoiseFigure.size() == 58);
static_assert(kResultA.size() == 41 && kResultB.size() == 41);
static_assert(kFieldA.size() == 51 && kFieldB.size() == 50 && kFieldDifference.size() == 39);
static_assert(kFeature.size() == 75 && kClosingLine.size() == 38);

// Both bounds are accepted values; the test is made on the stored double value.
inline bool outside(double value, double lowest, double highest) {
  return value < lowest || value > highest;
}

}  // namespace zrvk::comparison
