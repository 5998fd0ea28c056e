#pragma once
// What the two comparison calculators (3 and 4) share: they draw the same dialogue for
// two systems, A and B, on the 640 by 480 screen, and test every input against a closed
// range. Texts are code page 437 ("\xF8" is the degree sign).
#include <string_view>

#include "program/calculators/calculator_texts.hpp"

namespace zrvk::comparison {

using namespace calculator_texts;

inline constexpr std::string_view kHeading =
    "    Figure of Merit M (G/T) Calculator for a linear system";
inline constexpr std::string_view kInputA =
    "                           User input for linear system A:";
inline constexpr std::string_view kInputB =
    "                           User input for linear system B:";

inline constexpr std::string_view kResultA = "  Calculation resu1t for linear system A:";
inline constexpr std::string_view kResultB = "  Calculation result for linear system B:";
inline constexpr std::string_view kFieldA = "  Figure of Merit M (G/T) is #####.##### dB(K^-1)  ";
inline constexpr std::string_view kFieldB = "  Figure of Merit M (G/T) is #####.##### dB(K^-1) ";
inline constexpr std::string_view kFieldDifference = "  M (G/T) difference is ####.##### dB  ";
inline constexpr std::string_view kFeature =
    "  Feature - the signal to noise ratio SNR (S/N) is proportional to M (G/T).";

static_assert(kHeading.size() == 58 && kInputA.size() == 58 && kInputB.size() == 58);
static_assert(kResultA.size() == 41 && kResultB.size() == 41);
static_assert(kFieldA.size() == 51 && kFieldB.size() == 50 && kFieldDifference.size() == 39);
static_assert(kFeature.size() == 75);

}  // namespace zrvk::comparison
