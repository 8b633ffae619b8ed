// Signs of the zodiac: the sign of a longitude, elements and crosses.
//
// Signs are numbered 1 Aries .. 12 Pisces. Sign tables keep slots 0 and 13 empty
// ("no sign"), so a raw sign number of 0 or 13 finds nothing in them.
#pragma once

#include "chart/points.h"

// The sign of a longitude reduced into the circle first, with a whole turn (360)
// taken as 0 Aries: always 1..12.
int sign_of(double longitude);

// The raw sign number: 1 + the whole part of longitude / 30, the fraction dropped
// toward zero. 0 <= longitude < 360 gives 1..12; exactly 360 gives 13 and
// -30 < longitude < 0 still gives 1. Held within 0..13, so that it always
// indexes a sign table.
int sign_number(double longitude);

// The degrees of a longitude past the start of its raw sign: longitude less 30
// times the whole part (toward zero) of longitude / 30. Not held to a sign.
double degrees_in_sign(double longitude);

// How many signs apart two signs 1..12 stand, counted the short way round the
// zodiac: 0..6, so Pisces and Aries are neighbours as Aries and Taurus are.
int sign_distance(int a, int b);

// Elements by their codes in the element tables.
enum Element : int { kNoElement = 0,
                     kFire = 1,
                     kWater = 2,
                     kAir = 3,
                     kEarth = 4 };

// The element of a sign 1..12 (kNoElement outside).
Element element_of_sign(int sign);
// The element of any sign number in the repeating order fire, earth, air, water
// from Aries: 13 counts as fire again, 0 as water.
Element element_in_cycle(int sign);
// The bodies of an element; none for kNoElement.
const PointSet& bodies_of_element(int element);

// The signs of each cross.
inline constexpr PointSet kCardinalSigns{1, 4, 7, 10};
inline constexpr PointSet kFixedSigns{2, 5, 8, 11};
inline constexpr PointSet kMutableSigns{3, 6, 9, 12};
