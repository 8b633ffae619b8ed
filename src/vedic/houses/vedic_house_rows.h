// Small terms the rows of the planets-in-houses readings share.
#pragma once

#include <initializer_list>
#include <stdexcept>
#include <string>

#include "reading/reading_context.h"

namespace vedic_rows {

// True when p is none of the points listed (an anareta or alcocoden test).
inline bool none_of(int p, std::initializer_list<int> points) {
    for (int q : points)
        if (p == q) return false;
    return true;
}

// One of the points stands in house h; in a sign.
inline bool any_in_house(const Reading& c, std::initializer_list<Point> points, int h) {
    for (Point p : points)
        if (c.in_house(p, h)) return true;
    return false;
}
inline bool any_in_sign(const Reading& c, std::initializer_list<Point> points, double sign) {
    for (Point p : points)
        if (c.vsign(p) == sign) return true;
    return false;
}
// The Sun, Mars, Saturn, Rahu or Ketu in house h.
inline bool malefic_in_house(const Reading& c, int h) {
    return any_in_house(c, {kSun, kMars, kSaturn, kNorthNode, kSouthNode}, h);
}

// The first of the houses listed, in their order, that holds the sign of point
// p; 0 when none does (a reading's chain of houses).
inline int first_house_holding(const Reading& c, Point p, std::initializer_list<int> houses) {
    for (int h : houses)
        if (c.in_house(p, h)) return h;
    return 0;
}

// The ruler of the natal cusp n as a point number.
inline int ruler_of(const Reading& c, int n) { return static_cast<int>(c.cusp_ruler(n)); }

// The whole-sign house 1..12 that holds the sign of the lord of house n. The
// strength pass gives every lord a sign 1..12, so a lord that no house holds is
// a fault of the program, not of the chart.
inline int lord_house(const Reading& c, int n) {
    for (int h = 1; h <= 12; ++h)
        if (c.lord_in_house(n, h)) return h;
    throw std::logic_error("the lord of house " + std::to_string(n) + " stands in no whole-sign house");
}

// The house-lord tables: a case per lord finds the lord's house (held in the
// context's value) and its rows test it.
template <int N>
void find_lord_house(Reading& c) {
    c.value = lord_house(c, N);
}
template <int M>
bool lord_at(const Reading& c) {
    return c.value == M;
}

}  // namespace vedic_rows
