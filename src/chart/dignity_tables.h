// The classical rulership and dignity tables: the one place every subsystem takes
// them from (rulers, exaltations, detriments, falls, triplicities, terms, faces,
// element codes).
//
// Sign tables are indexed by sign 1..12 (0 and 13 hold 0: no ruler), body tables
// by chart point 1..16 (0 means none). Body numbers: 1 Sun, 2 Moon, 3 Mercury,
// 4 Venus, 5 Mars, 6 Jupiter, 7 Saturn, 8 Uranus, 9 Neptune, 10 Pluto, 11 Chiron,
// 12 north node, 13 south node, 14 Selena, 15 Lilith, 16 Proserpina.
#pragma once

#include <array>

#include "chart/points.h"

namespace dignity {

using SignRow = std::array<int, 14>;  // index 0..13
using BodyRow = std::array<int, 17>;  // index 0..16

// By sign: the body exalted in the sign (also chart_state elements 1..12).
inline constexpr SignRow kExaltationRulerOfSign{0, 1, 2, 16, 6, 10, 3, 7, 8, 11, 5, 9, 4, 0};
inline constexpr SignRow kClassicalSignRuler{0, 5, 4, 3, 2, 1, 3, 4, 5, 6, 7, 7, 6, 0};
inline constexpr SignRow kModernSignRuler{0, 5, 4, 3, 2, 1, 3, 4, 10, 6, 7, 8, 9, 0};
inline constexpr SignRow kOuterSignRuler{0, 10, 11, 16, 9, 1, 16, 11, 10, 9, 8, 8, 9, 0};
inline constexpr SignRow kPlanetInDetrimentBySign{0, 4, 5, 6, 7, 8, 6, 5, 4, 3, 2, 1, 3, 0};
inline constexpr SignRow kSecondPlanetInDetrimentBySign{0, 11, 10, 9, 8, 7, 9, 10, 11, 16, 0, 0, 16, 0};
inline constexpr SignRow kPlanetInFallBySign{0, 7, 8, 11, 5, 9, 4, 1, 2, 16, 6, 10, 3, 0};
// Element code of each sign: 1 fire, 2 water, 3 air, 4 earth.
inline constexpr SignRow kElementOfSign{0, 1, 4, 3, 2, 1, 4, 3, 2, 1, 4, 3, 2, 0};

// By body: sign numbers.
inline constexpr BodyRow kFirstDomicileSign{0, 5, 4, 6, 2, 1, 9, 10, 11, 12, 8, 7, 1, 7, 2, 8, 3};
inline constexpr BodyRow kSecondDomicileSign{0, 0, 0, 3, 7, 8, 12, 11, 10, 9, 1, 2, 0, 0, 0, 0, 6};
inline constexpr BodyRow kExaltationSign{0, 1, 2, 6, 12, 10, 4, 7, 8, 11, 5, 9, 3, 9, 2, 8, 3};
inline constexpr BodyRow kDetrimentSign{0, 11, 10, 9, 8, 7, 3, 4, 5, 6, 2, 1, 9, 3, 8, 2, 9};
inline constexpr BodyRow kFallSign{0, 7, 8, 12, 6, 4, 10, 1, 2, 5, 11, 3, 9, 3, 8, 2, 9};
// 1 yang, 2 yin, 3 neutral, 0 none.
inline constexpr BodyRow kPlanetPrincipleClass{0, 1, 2, 3, 2, 1, 1, 2, 3, 2, 2, 3, 0, 0, 0, 0, 2};
// Element code of each body (1 fire, 2 water, 3 air, 4 earth).
inline constexpr BodyRow kElementOfBody{0, 1, 2, 3, 4, 1, 1, 4, 3, 2, 2, 3, 4, 4, 2, 2, 4};

// Triplicity rulers of a sign (Sun, Venus, Saturn, Venus by day for fire, earth,
// air, water; Jupiter, Moon, Mercury, Mars by night); 0 for a sign outside 1..12.
int day_triplicity_ruler(int sign);
int night_triplicity_ruler(int sign);

// Ptolemaic term ruler of a longitude: the first term of Aries also takes every
// longitude below 0, the last term of Pisces every longitude from 356 up.
int term_ruler_of(double longitude);
// Face (decan) ruler by the Chaldean cycle Mars, Sun, Venus, Mercury, Moon, Saturn,
// Jupiter from 0 Aries; below 0 the first face, 360 and above the last.
int face_ruler_of(double longitude);

}  // namespace dignity

// The 14-step cycle of rulers over the degrees, the five-degree divisions and the
// decans from 0 Aries. The alternate cycle gives Lilith where the standard one
// gives Proserpina (step 12).
inline constexpr std::array<int, 14> kDivisionRulerCycle{kMars, kSun, kVenus, kMercury, kMoon,
                                                         kSaturn, kJupiter, kPluto, kSun, kNeptune,
                                                         kUranus, kMoon, kProserpina, kChiron};
inline constexpr std::array<int, 14> kAlternateDivisionRulerCycle{kMars, kSun, kVenus, kMercury, kMoon,
                                                                  kSaturn, kJupiter, kPluto, kSun, kNeptune,
                                                                  kUranus, kMoon, kLilith, kChiron};
enum class BandTable { Standard,
                       Alternate };

// Step of the cycle for longitude x in bands of `band_width` degrees: the whole
// part of x / band_width, modulo 14 (0..13, also below 0 Aries).
int degree_band_position(double x, double band_width);
// The ruler of the band of `band_width` degrees (10 a decan, 5, or 1 a degree)
// that holds x.
int degree_band_ruler(double x, double band_width, BandTable table = BandTable::Standard);
