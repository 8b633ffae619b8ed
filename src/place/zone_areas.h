// The world's time-zone areas: for a place on the globe, the name of the zone of
// the time-zone database whose clock the place keeps ("Europe/Vilnius"). A place
// typed by hand takes its clock from here (place/typed_place_clock.h), as does a
// city that the user added without a zone name.
//
// The areas are those of the tz community's boundary data, shipped as
// data/zone_areas.bin (made by tools/make_zone_areas.mjs, which states the
// layout): a quadtree whose cells either lie wholly in an area, or in none (open
// sea), or hold the pieces of the areas that cross them, their rings simplified
// so that no edge strays further than the file's tolerance from the source's.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

// The file of the zone areas cannot be read or is damaged.
class ZoneAreasError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// File name of the shipped zone areas.
inline constexpr const char* kZoneAreasName = "zone_areas.bin";

// A place outside every area (in open sea beyond the territorial waters, or
// by a coast where an area stops at the shore) takes the nearest area within
// this distance; the gaps that the simplification leaves between two areas are
// far narrower.
inline constexpr double kNearAreaKm = 5;

class ZoneAreas {
public:
    // Reads the whole file. Throws ZoneAreasError when it cannot be read, is not
    // such a file or is damaged (its checksum does not match).
    explicit ZoneAreas(const std::filesystem::path& file);

    // The zone of the area that holds the place (degrees, north and east
    // positive); null outside every area or for a place off the globe.
    const std::string* area_at(double latitude, double longitude) const;

    // The area nearest to the place within max_km (0 km inside one); nothing
    // where none lies that near.
    struct Nearest {
        const std::string* zone = nullptr;
        double km = 0;
    };
    std::optional<Nearest> nearest_area(double latitude, double longitude, double max_km) const;

    // The zone whose clock the place keeps: the area it lies in, else the nearest
    // within kNearAreaKm; null where there is none.
    const std::string* zone_of_place(double latitude, double longitude) const;

    // How far a simplified edge may stray from the source's, in kilometres.
    double tolerance_km() const { return tolerance_m_ / 1000.0; }
    const std::vector<std::string>& zones() const { return zones_; }
    std::size_t point_count() const { return xs_.size(); }

private:
    enum Kind : std::uint8_t { Sea = 0,
                               Whole = 1,
                               Pieces = 2,
                               Split = 3 };
    struct Node {
        Kind kind = Sea;
        // Whole: zone_lists_[first .. first + count); Pieces: pieces_[...];
        // Split: the four children at nodes_[first .. first + 4).
        std::uint32_t first = 0, count = 0;
    };
    struct Piece {
        std::uint16_t zone = 0;
        std::int32_t min_x = 0, min_y = 0, max_x = 0, max_y = 0;
        // rings_[first_ring .. first_ring + ring_count), each a range of points.
        std::uint32_t first_ring = 0, ring_count = 0;
    };
    struct Cell {
        double top, bottom, left, right;
        // Quarter q (0 north-east, 1 north-west, 2 south-west, 3 south-east),
        // split at the middle as the boundary data's own lookup splits it.
        Cell quarter(std::uint32_t q) const;
    };
    // The root's cell: its first split falls on the equator and the prime
    // meridian.
    static const Cell kWorld;
    class Reader;

    void read_node(Reader& in, std::uint32_t at, int depth);
    bool piece_holds(const Piece& p, double x, double y) const;
    double piece_km(const Piece& p, double latitude, double longitude) const;
    void nearest_in(std::uint32_t node, const Cell& cell, double latitude, double longitude, double max_km,
                    Nearest& best) const;

    std::uint32_t tolerance_m_ = 0;
    std::vector<std::string> zones_;
    std::vector<Node> nodes_;
    std::vector<std::uint16_t> zone_lists_;
    std::vector<Piece> pieces_;
    std::vector<std::uint32_t> rings_;   // start of each ring in xs_/ys_, and one past the last
    std::vector<std::int32_t> xs_, ys_;  // longitude and latitude in units of 1e-5 degree
};

// The file read once in the program's run (it does not change while the program
// runs), shared by every session and thread. Throws ZoneAreasError as the
// constructor does; a file that failed is not read again, and every later ask
// throws its error again.
std::shared_ptr<const ZoneAreas> read_zone_areas(const std::filesystem::path& file);
