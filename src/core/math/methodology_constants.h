#pragma once
// The constants and coefficients of the method: the computations use these definitions and the
// report's methodology pages print them, so the printed method and the program cannot drift
// apart. Every constant stays exactly as the method states it (pi as 3.14, the two degree
// factors); none is to be "improved". Header only, no Qt.
#include <array>

namespace kretos::methodology {

// Degrees to radians (rad per degree). The program has two factors on purpose, each for its own
// computations; every figure it prints was produced with them. Neither is to be replaced by
// pi/180 to full precision, nor made equal to the other: the results would move in their last
// digits.
inline constexpr double kDegGeometry = 0.01745329;    // profile geometry, probe read-outs
inline constexpr double kDegPullForce = 0.0174532925; // installation pull force
// Pi as the area, weight and drag formulas of the pull-back force use it.
inline constexpr double kPi = 3.14;

// Pull-back force.
inline constexpr double kZeroL1 = 0.001;            // m, replaces a zero length of BA
inline constexpr double kArcTolerancePercent = 0.1; // the arc iteration stops below this change

// Allowable bending stress by the slenderness D/t: limits (MPa) and the three formulas.
inline constexpr double kSlendernessLimit1 = 10342; // 1.5 million psi
inline constexpr double kSlendernessLimit2 = 20684; // 3 million psi
inline constexpr double kBendingRange1 = 0.75;
inline constexpr double kBendingRange2 = 0.84, kBendingRange2Slope = 1.74;
inline constexpr double kBendingRange3 = 0.72, kBendingRange3Slope = 0.58;

// Minimum bend radius from practice: this many outer diameters.
inline constexpr double kPracticeDiameters = 1200;

// DCA rule: soil coefficients in the order of the soil list, and the diameter term.
inline constexpr std::array<const char*, 6> kDcaSoils = {
    "Piaski bardzo zagęszczone", "Piaski średnio zagęszczone",
    "Piaski o niskiej gęstości", "Iły spoiste",
    "Iły o średniej spoistości", "Iły o niskiej spoistości"};
inline constexpr std::array<double, 6> kDcaSoilCoefficients = {8500,  9400,  10200,
                                                               10500, 11500, 12500};
inline constexpr double kDcaSmallDiameter = 400; // mm, below it R = D * 206 / SMYS
inline constexpr double kDcaLargeDiameter = 700; // mm, above it the 1250 rule
inline constexpr double kDcaSmallFactor = 206;
inline constexpr double kDcaMiddleFactor = 1400;
inline constexpr double kDcaLargeFactor = 1250;

// Installation stresses.
inline constexpr double kTensileLimit = 0.9; // of SMYS
inline constexpr double kElasticBuckling = 0.88;
inline constexpr double kBucklingRange1 = 0.55, kBucklingRange2 = 1.6, kBucklingRange3 = 6.2;
inline constexpr double kBucklingRange2Base = 0.45, kBucklingRange2Slope = 0.18;
inline constexpr double kBucklingRange3Factor = 1.31, kBucklingRange3Term = 1.15;
inline constexpr double kHoopSafety = 1.5;           // critical hoop stress divided by it
inline constexpr double kCombinedAxialFactor = 1.25; // over SMYS in the second criterion
inline constexpr double kCombinedLimit = 1.0;

// Operating stresses.
inline constexpr double kThermalExpansion = 1.2e-05; // 1/°C
inline constexpr double kGroundwaterUnitWeight = 11; // kN/m3
inline constexpr double kShearLimit = 0.45;          // of SMYS
inline constexpr double kBarToKpa = 100;

// Traffic loads, kPa, by the cover H in m. Cars: c0 + c1 H + ... + c5 H^5 + cs sqrt(H) for
// H <= kCarRange; trams and railway: a0 + a1 H + ... + a5 H^5 for H <= kRailRange.
inline constexpr double kCarRange = 4;
inline constexpr double kRailRange = 8;
inline constexpr std::array<double, 6> kCarPolynomial = {1024.50674230557,  2288.2856611904,
                                                         -748.674233790233, 212.449130791778,
                                                         -34.0534741842757, 2.26298801547932};
inline constexpr double kCarSqrt = -2695.59838308278;
inline constexpr std::array<double, 6> kTramPolynomial = {11.346,  -1.2321, 0.3343,
                                                          -0.1309, 0.0197,  -0.001};
inline constexpr std::array<double, 6> kRailwayPolynomial = {80.403, 13.567, -19.875,
                                                             5.4458, -0.618, 0.0256};

} // namespace kretos::methodology
