// The chart points as every point array indexes them, and named groups of them.
#pragma once

#include <array>
#include <cstddef>
#include <initializer_list>

// Index of a chart point in the point arrays (natal_positions, karmic_status, ...).
// Slot 17 is no point.
enum Point : int {
    kAscendant = 0,
    kSun = 1,
    kMoon = 2,
    kMercury = 3,
    kVenus = 4,
    kMars = 5,
    kJupiter = 6,
    kSaturn = 7,
    kUranus = 8,
    kNeptune = 9,
    kPluto = 10,
    kChiron = 11,
    kNorthNode = 12,
    kSouthNode = 13,
    kSelena = 14,
    kLilith = 15,
    kProserpina = 16,
    kMC = 18,
    kPartOfFortune = 19,
    kCrossOfFate = 20,
};

// The chart point a number holds (an anareta, a cusp ruler, a point handed from
// a driver): its whole part when it lies in 0..20, else -1, which names no point.
constexpr int point_of(double v) { return v >= 0 && v <= 20 ? static_cast<int>(v) : -1; }
// The same with 0 for a number that names no point: a safe index that equals no
// planet, as a planet variable no stage has set reads.
constexpr int point_held(double v) { return point_of(v) < 0 ? 0 : point_of(v); }

// A small group of chart points, in the order given. Groups join with +.
class PointSet {
public:
    constexpr PointSet(std::initializer_list<int> points) {
        for (int p : points) points_[size_++] = p;
    }
    constexpr const int* begin() const { return points_.data(); }
    constexpr const int* end() const { return points_.data() + size_; }
    constexpr std::size_t size() const { return size_; }
    constexpr bool contains(int p) const {
        for (int q : *this)
            if (q == p) return true;
        return false;
    }
    friend constexpr PointSet operator+(PointSet a, const PointSet& b) {
        for (int p : b) a.points_[a.size_++] = p;
        return a;
    }

private:
    std::array<int, 12> points_{};
    std::size_t size_ = 0;
};

// The bodies of each element.
inline constexpr PointSet kFireBodies{kSun, kMars, kJupiter};
inline constexpr PointSet kEarthBodies{kVenus, kSaturn, kProserpina};
inline constexpr PointSet kAirBodies{kMercury, kUranus, kChiron};
inline constexpr PointSet kWaterBodies{kMoon, kNeptune, kPluto};
// The yin bodies: the Moon, Venus, Saturn, Neptune and Proserpina.
inline constexpr PointSet kYinBodies{kMoon, kVenus, kSaturn, kNeptune, kProserpina};
// The two nodes of the Moon, and Selena with Lilith.
inline constexpr PointSet kLunarNodes{kNorthNode, kSouthNode};
inline constexpr PointSet kSelenaAndLilith{kSelena, kLilith};
