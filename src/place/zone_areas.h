// The world's time-zone areas: for a place on the globe, the name of the zone of
// the time-zone database whose clock the place keeps ("Europe/Vilnius"). A place
// typed by hand takes its clock from here (place/place_clock.h), as does a
// city that the user added without a zone name.
//
// The areas are those of the tz community's boundary data, shipped as
// data/zone_areas.bin (made by tools/make_zone_areas.mjs, which states the
// layout): a quadtree whose cells either lie wholly in one or more areas, or in
// none (open sea), or hold the pieces of the areas that cross them, their rings
// simplified so that no edge strays further than the file's tolerance from the
// source's. The file is read into memory once, checked there and looked up
// there: a change to the file while the program runs changes nothing.
//
// The boundary data gives a few places to two areas (Xinjiang to Asia/Urumqi and
// Asia/Shanghai, the West Bank to Asia/Hebron and Asia/Jerusalem, Abkhazia to
// Asia/Tbilisi and Europe/Moscow, Kafia Kingi to Africa/Juba and
// Africa/Khartoum). There the areas come in one fixed order, whatever cell the
// place falls into: the area that covers less ground first (the more local of
// the two), then by name.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

// The file of the zone areas cannot be read; what() is the reason in a few plain
// words for the user ("файла нет", "файл поврежден", ...).
class ZoneAreasError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The CRC-32C (Castagnoli) of the bytes: the file's last four bytes hold that
// of all the bytes before them.
std::uint32_t crc32c(const unsigned char* bytes, std::size_t size);

// File name of the shipped zone areas.
inline constexpr const char* kZoneAreasName = "zone_areas.bin";

// A place outside every area (in open sea beyond the territorial waters, or
// by a coast where an area stops at the shore) takes the nearest area within
// this distance; the gaps that the simplification leaves between two areas are
// far narrower.
inline constexpr double kNearAreaKm = 5;

// Far more than the file will ever need (it has some 6 MB): a larger file is
// refused before it is read.
inline constexpr std::uint64_t kMaxZoneAreasBytes = 64ULL << 20;

class ZoneAreas {
public:
    // Reads the whole file and checks it: its checksum, and every table and
    // point against the others, so that a look-up never leaves them. Throws
    // ZoneAreasError when the file is missing, cannot be read, is too large, of
    // another version or damaged.
    explicit ZoneAreas(const std::filesystem::path& file);
    ~ZoneAreas();
    ZoneAreas(const ZoneAreas&) = delete;
    ZoneAreas& operator=(const ZoneAreas&) = delete;

    // Every zone whose area holds the place (degrees, north and east
    // positive), in the order of preference; where no area holds it, the
    // nearest within kNearAreaKm (those equally near, should the areas share
    // the coast); empty where there is none, or for a place off the globe.
    std::vector<const std::string*> zones_of_place(double latitude, double longitude) const;

    // The first of zones_of_place; null where there is none.
    const std::string* zone_of_place(double latitude, double longitude) const;

    // The first zone, in the order of preference, whose area holds the place;
    // null outside every area or for a place off the globe.
    const std::string* area_at(double latitude, double longitude) const;

    // The area nearest to the place within max_km (0 km inside one; the first
    // in the order of preference of those equally near); nothing where none
    // lies that near.
    struct Nearest {
        const std::string* zone = nullptr;
        double km = 0;
    };
    std::optional<Nearest> nearest_area(double latitude, double longitude, double max_km) const;

    // How far a simplified edge may stray from the source's, in kilometres.
    double tolerance_km() const { return tolerance_m_ / 1000.0; }
    const std::vector<std::string>& zones() const { return zones_; }
    // The ground each zone's area covers, in km², by the index of zones().
    const std::vector<std::uint32_t>& zone_km2() const { return zone_km2_; }
    std::size_t point_count() const { return point_count_; }

    // The rings of the areas' pieces as read: each point's longitude and
    // latitude in units of 1e-5 degree, the last point joined to the first.
    struct Point {
        std::int32_t x, y;
    };
    std::size_t ring_count() const { return ring_count_; }
    std::vector<Point> ring(std::size_t index) const;

private:
    enum Kind : std::uint8_t { Sea = 0,
                               Whole = 1,
                               Pieces = 2,
                               Split = 3 };
    struct Node {
        Kind kind;
        // Whole: entries of the zone list; Pieces: pieces; Split: the first of
        // the four children.
        std::uint32_t first, count;
    };
    struct Piece {
        std::uint16_t zone;
        std::int32_t west, south, east, north;
        std::uint32_t first_ring, ring_count;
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
    class Bytes;
    class Memory;
    class RingPoints;

    void check_tables();
    Node node(std::uint32_t index) const;
    Piece piece(std::uint32_t index) const;
    std::uint16_t listed_zone(std::uint32_t index) const;
    RingPoints ring_points(std::uint32_t ring) const;
    // The leaf of the tree that holds the place, already on the globe's cell.
    Node leaf_at(double latitude, double longitude) const;
    // Zone numbers of every area holding the place, in the order of preference.
    std::vector<std::uint16_t> areas_holding(double latitude, double longitude) const;
    bool piece_holds(const Piece& p, double x, double y) const;
    double piece_km(const Piece& p, double latitude, double longitude) const;
    struct Distances;
    void nearest_in(const Node& node, const Cell& cell, double latitude, double longitude, double max_km,
                    Distances& found) const;
    std::vector<std::uint16_t> nearest_zones(double latitude, double longitude, double max_km,
                                             double& km) const;
    void sort_by_preference(std::vector<std::uint16_t>& zones) const;

    // The file's bytes, as read and checked.
    std::unique_ptr<Memory> memory_;
    std::size_t size_ = 0;

    std::uint32_t tolerance_m_ = 0;
    std::vector<std::string> zones_;
    std::vector<std::uint32_t> zone_km2_;
    std::vector<std::uint16_t> preference_;  // by zone number: 0 for the first preferred
    std::uint32_t node_count_ = 0, zone_list_count_ = 0, piece_count_ = 0, ring_count_ = 0;
    const unsigned char* nodes_ = nullptr;
    const unsigned char* zone_list_ = nullptr;
    const unsigned char* pieces_ = nullptr;
    const unsigned char* rings_ = nullptr;
    const unsigned char* points_ = nullptr;
    std::size_t point_count_ = 0;
};

// The file read once in the program's run (a change to it while the program
// runs is not seen), shared by every session and thread. Throws ZoneAreasError
// as the constructor does; a file that failed is not read again, and every
// later ask throws its error again.
std::shared_ptr<const ZoneAreas> read_zone_areas(const std::filesystem::path& file);
