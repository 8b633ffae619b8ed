#include "place/zone_areas.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cmath>
#include <limits>
#include <map>
#include <mutex>
#include <numbers>
#include <variant>

#include "common/error_words.h"

namespace {

constexpr double kKmPerDegree = 111.195;  // on a sphere of 6371 km
constexpr std::int64_t kUnitsPerDegree = 100000;
constexpr std::int64_t kMaxX = 180 * kUnitsPerDegree, kMaxY = 90 * kUnitsPerDegree;
// The quadtree's extent and the edge of the world as the boundary data's
// lookup takes them: a place on an edge is counted just inside it.
constexpr double kEdgeLatitude = 89.9999, kEdgeLongitude = 179.9999;
// Areas nearer to a place than this to each other are equally near: the
// points are whole units of about a metre, and a border that two areas share
// may be measured from either end.
constexpr double kSameDistanceKm = 0.001;
// Deeper than any file this program makes; a deeper tree is a damaged file.
constexpr int kMaxDepth = 40;

// The fixed part of the file: the version's mark, the tolerance, the unit and
// the six counts.
constexpr std::size_t kHeaderBytes = 36;
constexpr std::size_t kNodeBytes = 8, kPieceBytes = 28;

// The reasons a user is given, after «Не удалось прочитать карту часовых поясов».
constexpr const char* kMissing = "файла нет";
constexpr const char* kNoAccess = "нет доступа к файлу";
constexpr const char* kTooLarge = "файл слишком велик";
constexpr const char* kOtherVersion = "файл другой версии";
constexpr const char* kDamaged = "файл поврежден";

std::uint16_t load16(const unsigned char* p) { return static_cast<std::uint16_t>(p[0] | (p[1] << 8)); }
std::uint32_t load32(const unsigned char* p) {
    return static_cast<std::uint32_t>(p[0]) | (static_cast<std::uint32_t>(p[1]) << 8) |
           (static_cast<std::uint32_t>(p[2]) << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}
std::int32_t load_i32(const unsigned char* p) { return static_cast<std::int32_t>(load32(p)); }

// CRC-32C (Castagnoli), eight bytes a step from eight tables: it tells every
// change of one or two bits, or of a run of up to 32, in a file of this size.
using CrcTables = std::array<std::array<std::uint32_t, 256>, 8>;
constexpr CrcTables make_crc_tables() {
    CrcTables t{};
    for (std::uint32_t i = 0; i < 256; ++i) {
        std::uint32_t c = i;
        for (int k = 0; k < 8; ++k) c = (c & 1) ? (c >> 1) ^ 0x82f63b78U : c >> 1;
        t[0][i] = c;
    }
    for (std::size_t s = 1; s < 8; ++s)
        for (std::uint32_t i = 0; i < 256; ++i) t[s][i] = (t[s - 1][i] >> 8) ^ t[0][t[s - 1][i] & 0xff];
    return t;
}
constexpr CrcTables kCrc = make_crc_tables();

}  // namespace

std::uint32_t crc32c(const unsigned char* p, std::size_t n) {
    std::uint32_t c = 0xffffffffU;
    for (; n >= 8; p += 8, n -= 8) {
        const std::uint32_t lo = load32(p) ^ c, hi = load32(p + 4);
        c = kCrc[7][lo & 0xff] ^ kCrc[6][(lo >> 8) & 0xff] ^ kCrc[5][(lo >> 16) & 0xff] ^ kCrc[4][lo >> 24] ^
            kCrc[3][hi & 0xff] ^ kCrc[2][(hi >> 8) & 0xff] ^ kCrc[1][(hi >> 16) & 0xff] ^ kCrc[0][hi >> 24];
    }
    for (; n > 0; --n) c = kCrc[0][(c ^ *p++) & 0xff] ^ (c >> 8);
    return ~c;
}

namespace {

// Where the two i16 of a step are this mark and 0, the step is the two i32
// that follow.
constexpr std::uint16_t kLongStep = 0x8000;

double distance_to_segment_km(double px, double py, double ax, double ay, double bx, double by) {
    const double dx = bx - ax, dy = by - ay, len2 = dx * dx + dy * dy;
    double t = len2 > 0 ? ((px - ax) * dx + (py - ay) * dy) / len2 : 0;
    t = std::clamp(t, 0.0, 1.0);
    return std::hypot(ax + t * dx - px, ay + t * dy - py);
}

// Why the file could not be opened or read, in the user's words.
std::string read_failure(int error_number, const std::filesystem::path& file) {
    switch (error_number) {
        case ENOENT:
        case ENOTDIR: return kMissing;
        case EACCES:
        case EPERM: return kNoAccess;
        default:
            return error_words::cause_or_log(error_number, "Карта часовых поясов «" + file.string() + "» не прочитана",
                                             false);
    }
}

struct Fd {
    int fd;
    ~Fd() {
        if (fd >= 0) close(fd);
    }
};

}  // namespace

// Memory of the program's own for the file's bytes, written once by the read
// and read-only after it. It is asked for in huge pages where the system gives
// them: a fresh process then takes a few faults for the whole file, not one for
// each of some 1,500 small pages (each of which costs as much as a whole huge
// page on some machines).
class ZoneAreas::Memory {
public:
    explicit Memory(std::size_t size) : size_(size) {
        // Room for the bytes from a huge page's start on.
        span_ = (size + 2 * kHugePage - 1) / kHugePage * kHugePage;
        at_ = mmap(nullptr, span_, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (at_ == MAP_FAILED) return;
        const std::uintptr_t start = (reinterpret_cast<std::uintptr_t>(at_) + kHugePage - 1) / kHugePage * kHugePage;
        bytes_ = reinterpret_cast<unsigned char*>(start);
        madvise(bytes_, (size + kHugePage - 1) / kHugePage * kHugePage, MADV_HUGEPAGE);
    }
    ~Memory() {
        if (at_ != MAP_FAILED) munmap(at_, span_);
    }
    Memory(const Memory&) = delete;
    Memory& operator=(const Memory&) = delete;
    // Null where the memory could not be had.
    unsigned char* bytes() const { return bytes_; }
    // Once the bytes are read: the pages after them given back, and the rest
    // made read-only.
    void seal() {
        const std::size_t used = (size_ + kSmallPage - 1) / kSmallPage * kSmallPage;
        const std::size_t end = static_cast<std::size_t>(static_cast<unsigned char*>(at_) + span_ - bytes_);
        if (end > used) madvise(bytes_ + used, end - used, MADV_DONTNEED);
        mprotect(bytes_, used, PROT_READ);
    }

private:
    static constexpr std::size_t kHugePage = 2 << 20, kSmallPage = 4096;
    std::size_t size_, span_ = 0;
    void* at_ = MAP_FAILED;
    unsigned char* bytes_ = nullptr;
};

// The points of one ring, one after another: the first as two i32, each
// other as its step from the one before. The look-ups and the check of the
// file read every ring through this one decoder: the check makes sure that
// each point lies on the globe and that the ring ends exactly at its last
// byte, so that a look-up meets the rings only as the tool wrote them. The
// sums are taken in 64 bits, where no run of i32 steps in a file of this size
// can overflow them.
class ZoneAreas::RingPoints {
public:
    RingPoints(const unsigned char* at, const unsigned char* end) : at_(at), end_(end) {}
    // Moves to the next point; false after the last, or at bytes that are no
    // step (too few left, or a long step's pad that is not zero).
    bool next() {
        const std::ptrdiff_t left = end_ - at_;
        if (!started_) {
            started_ = true;
            if (left < 8) return false;
            x_ = load_i32(at_);
            y_ = load_i32(at_ + 4);
            at_ += 8;
        } else if (left >= 4 && load16(at_) != kLongStep) {
            x_ += static_cast<std::int16_t>(load16(at_));
            y_ += static_cast<std::int16_t>(load16(at_ + 2));
            at_ += 4;
        } else if (left >= 12 && load16(at_ + 2) == 0) {
            x_ += load_i32(at_ + 4);
            y_ += load_i32(at_ + 8);
            at_ += 12;
        } else {
            return false;
        }
        return true;
    }
    // Once next() gave false: whether the bytes ended right after the last
    // point.
    bool ended() const { return at_ == end_; }
    std::int64_t x() const { return x_; }
    std::int64_t y() const { return y_; }

private:
    const unsigned char* at_;
    const unsigned char* end_;
    bool started_ = false;
    std::int64_t x_ = 0, y_ = 0;
};

// The distance of each zone found within a search's reach, by zone number
// (infinite for the others), and the least of them.
struct ZoneAreas::Distances {
    std::vector<double> km;
    double nearest = INFINITY;
    void add(std::uint16_t zone, double d) {
        km[zone] = std::min(km[zone], d);
        nearest = std::min(nearest, d);
    }
};

// Reads a table of the file in order, each read checked against its end.
class ZoneAreas::Bytes {
public:
    Bytes(const unsigned char* at, const unsigned char* end) : at_(at), end_(end) {}
    std::uint8_t u8() {
        need(1);
        return *at_++;
    }
    std::uint32_t u32() {
        need(4);
        const std::uint32_t v = load32(at_);
        at_ += 4;
        return v;
    }
    const unsigned char* at() const { return at_; }

private:
    void need(std::size_t n) const {
        if (n > static_cast<std::size_t>(end_ - at_)) throw ZoneAreasError(kDamaged);
    }
    const unsigned char* at_;
    const unsigned char* end_;
};

ZoneAreas::ZoneAreas(const std::filesystem::path& file) {
    const Fd in{open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK)};
    if (in.fd < 0) throw ZoneAreasError(read_failure(errno, file));
    struct stat st {};
    if (fstat(in.fd, &st) != 0) throw ZoneAreasError(read_failure(errno, file));
    if (S_ISDIR(st.st_mode)) throw ZoneAreasError(read_failure(EISDIR, file));
    if (!S_ISREG(st.st_mode)) throw ZoneAreasError(kDamaged);
    // The size first: a huge file is refused before any of it is read.
    if (static_cast<std::uint64_t>(st.st_size) > kMaxZoneAreasBytes) throw ZoneAreasError(kTooLarge);
    const auto size = static_cast<std::size_t>(st.st_size);
    if (size < kHeaderBytes + 4) throw ZoneAreasError(kDamaged);

    // The whole file into the program's own memory, once: the areas are
    // checked there and looked up there, whatever becomes of the file while
    // the program runs (written over in place, cut short, removed).
    memory_ = std::make_unique<Memory>(size);
    if (!memory_->bytes()) throw ZoneAreasError(read_failure(errno, file));
    std::size_t got = 0;
    while (got < size) {
        const ssize_t n = read(in.fd, memory_->bytes() + got, size - got);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) throw ZoneAreasError(read_failure(errno, file));
        // Cut short while being read: the checks below refuse what came.
        if (n == 0) break;
        got += static_cast<std::size_t>(n);
    }
    memory_->seal();
    size_ = got;
    const unsigned char* const bytes = memory_->bytes();
    if (size_ < kHeaderBytes + 4) throw ZoneAreasError(kDamaged);
    if (bytes[0] != 'V' || bytes[1] != 'Z' || bytes[2] != 'A') throw ZoneAreasError(kDamaged);
    if (bytes[3] != '2') throw ZoneAreasError(kOtherVersion);
    if (crc32c(bytes, size_ - 4) != load32(bytes + size_ - 4)) throw ZoneAreasError(kDamaged);
    check_tables();
}

ZoneAreas::~ZoneAreas() = default;

// Every table against the others and every point, so that the file is used
// only as the tool made it.
void ZoneAreas::check_tables() {
    const unsigned char* const bytes = memory_->bytes();
    const unsigned char* const end = bytes + size_ - 4;  // before the checksum
    Bytes header(bytes + 4, end);
    tolerance_m_ = header.u32();
    if (header.u32() != kUnitsPerDegree) throw ZoneAreasError(kDamaged);
    const std::uint32_t zone_count = header.u32();
    node_count_ = header.u32();
    zone_list_count_ = header.u32();
    piece_count_ = header.u32();
    ring_count_ = header.u32();
    const std::uint32_t point_bytes = header.u32();
    if (zone_count == 0 || zone_count > std::numeric_limits<std::uint16_t>::max() || node_count_ == 0)
        throw ZoneAreasError(kDamaged);

    Bytes names(header.at(), end);
    zones_.reserve(zone_count);
    zone_km2_.reserve(zone_count);
    for (std::uint32_t i = 0; i < zone_count; ++i) {
        zone_km2_.push_back(names.u32());
        const std::uint8_t length = names.u8();
        std::string name;
        for (std::uint8_t k = 0; k < length; ++k) {
            const char c = static_cast<char>(names.u8());
            if (c < 0x21 || c > 0x7e) throw ZoneAreasError(kDamaged);
            name += c;
        }
        if (name.empty()) throw ZoneAreasError(kDamaged);
        zones_.push_back(std::move(name));
    }
    // The tables' places, each on a multiple of four; all in 64 bits, where no
    // count of the header can overflow them.
    auto aligned = [](std::uint64_t at) { return (at + 3) / 4 * 4; };
    const std::uint64_t zones_end = static_cast<std::uint64_t>(names.at() - bytes);
    const std::uint64_t nodes_at = aligned(zones_end);
    const std::uint64_t list_at = nodes_at + std::uint64_t{node_count_} * kNodeBytes;
    const std::uint64_t list_end = list_at + std::uint64_t{zone_list_count_} * 2;
    const std::uint64_t pieces_at = aligned(list_end);
    const std::uint64_t rings_at = pieces_at + std::uint64_t{piece_count_} * kPieceBytes;
    const std::uint64_t points_at = rings_at + (std::uint64_t{ring_count_} + 1) * 4;
    const std::uint64_t points_end = points_at + point_bytes;
    if (aligned(points_end) + 4 != size_) throw ZoneAreasError(kDamaged);
    for (auto [from, to] : {std::pair{zones_end, nodes_at}, {list_end, pieces_at}, {points_end, size_ - 4}})
        for (std::uint64_t i = from; i < to; ++i)
            if (bytes[i] != 0) throw ZoneAreasError(kDamaged);
    nodes_ = bytes + nodes_at;
    zone_list_ = bytes + list_at;
    pieces_ = bytes + pieces_at;
    rings_ = bytes + rings_at;
    points_ = bytes + points_at;

    for (std::uint32_t i = 0; i < zone_list_count_; ++i)
        if (listed_zone(i) >= zone_count) throw ZoneAreasError(kDamaged);

    // The tree, breadth first: each split's children are the next four nodes
    // not yet placed, after the split itself, so that every node but the root
    // has one parent, which comes before it, and every way down ends.
    std::uint64_t next_child = 1, level_end = 1;
    int depth = 0;
    for (std::uint32_t i = 0; i < node_count_; ++i) {
        if (i == level_end) {
            level_end = next_child;
            if (++depth > kMaxDepth) throw ZoneAreasError(kDamaged);
        }
        const std::uint32_t word = load32(nodes_ + std::size_t{i} * kNodeBytes);
        const std::uint64_t first = word >> 2, count = load32(nodes_ + std::size_t{i} * kNodeBytes + 4);
        bool sound = false;
        switch (word & 3) {
            case Sea: sound = first == 0 && count == 0; break;
            case Whole: sound = count > 0 && first + count <= zone_list_count_; break;
            case Pieces: sound = count > 0 && first + count <= piece_count_; break;
            case Split:
                sound = count == 4 && first == next_child && first > i;
                next_child += 4;
                break;
        }
        if (!sound) throw ZoneAreasError(kDamaged);
    }
    if (next_child != node_count_) throw ZoneAreasError(kDamaged);

    // The rings take the points in order, and the pieces the rings in order;
    // every point is read once here, through the look-up's own decoder, and
    // each piece's bounds must be those of its points.
    if (load32(rings_) != 0 || load32(rings_ + std::size_t{ring_count_} * 4) != point_bytes)
        throw ZoneAreasError(kDamaged);
    for (std::uint32_t r = 0; r < ring_count_; ++r)
        if (load32(rings_ + std::size_t{r} * 4) > load32(rings_ + std::size_t{r} * 4 + 4))
            throw ZoneAreasError(kDamaged);
    std::uint32_t next_ring = 0;
    for (std::uint32_t i = 0; i < piece_count_; ++i) {
        const unsigned char* at = pieces_ + std::size_t{i} * kPieceBytes;
        if (load16(at) >= zone_count || load16(at + 2) != 0) throw ZoneAreasError(kDamaged);
        const Piece p = piece(i);
        if (p.first_ring != next_ring || p.ring_count == 0 || p.ring_count > ring_count_ - next_ring)
            throw ZoneAreasError(kDamaged);
        next_ring += p.ring_count;
        std::int64_t west = kMaxX, south = kMaxY, east = -kMaxX, north = -kMaxY;
        for (std::uint32_t r = p.first_ring; r < next_ring; ++r) {
            RingPoints points = ring_points(r);
            std::size_t count = 0;
            while (points.next()) {
                const std::int64_t x = points.x(), y = points.y();
                if (x < -kMaxX || x > kMaxX || y < -kMaxY || y > kMaxY) throw ZoneAreasError(kDamaged);
                west = std::min(west, x);
                east = std::max(east, x);
                south = std::min(south, y);
                north = std::max(north, y);
                ++count;
            }
            if (!points.ended() || count < 3) throw ZoneAreasError(kDamaged);
            point_count_ += count;
        }
        if (west != p.west || south != p.south || east != p.east || north != p.north) throw ZoneAreasError(kDamaged);
    }
    if (next_ring != ring_count_) throw ZoneAreasError(kDamaged);

    // The order of preference: less ground first, then by name.
    std::vector<std::uint16_t> order(zone_count);
    for (std::uint32_t z = 0; z < zone_count; ++z) order[z] = static_cast<std::uint16_t>(z);
    std::sort(order.begin(), order.end(), [&](std::uint16_t a, std::uint16_t b) {
        return zone_km2_[a] != zone_km2_[b] ? zone_km2_[a] < zone_km2_[b] : zones_[a] < zones_[b];
    });
    preference_.resize(zone_count);
    for (std::uint32_t rank = 0; rank < zone_count; ++rank) preference_[order[rank]] = static_cast<std::uint16_t>(rank);
}

// The look-ups below read the tables as the check of the file left them:
// every index within its table, every child after its split.
ZoneAreas::Node ZoneAreas::node(std::uint32_t index) const {
    const unsigned char* at = nodes_ + std::size_t{index} * kNodeBytes;
    const std::uint32_t word = load32(at);
    return {static_cast<Kind>(word & 3), word >> 2, load32(at + 4)};
}

ZoneAreas::Piece ZoneAreas::piece(std::uint32_t index) const {
    const unsigned char* at = pieces_ + std::size_t{index} * kPieceBytes;
    return {load16(at), load_i32(at + 4), load_i32(at + 8), load_i32(at + 12),
            load_i32(at + 16), load32(at + 20), load32(at + 24)};
}

std::uint16_t ZoneAreas::listed_zone(std::uint32_t index) const { return load16(zone_list_ + std::size_t{index} * 2); }

ZoneAreas::RingPoints ZoneAreas::ring_points(std::uint32_t ring) const {
    return {points_ + load32(rings_ + std::size_t{ring} * 4), points_ + load32(rings_ + std::size_t{ring} * 4 + 4)};
}

std::vector<ZoneAreas::Point> ZoneAreas::ring(std::size_t index) const {
    std::vector<Point> points;
    if (index >= ring_count_) return points;
    for (RingPoints r = ring_points(static_cast<std::uint32_t>(index)); r.next();)
        points.push_back({static_cast<std::int32_t>(r.x()), static_cast<std::int32_t>(r.y())});
    return points;
}

// Even-odd crossings over every ring of the piece, its holes among them.
bool ZoneAreas::piece_holds(const Piece& p, double x, double y) const {
    if (x < p.west || x > p.east || y < p.south || y > p.north) return false;
    bool inside = false;
    auto edge = [&](double xi, double yi, double xj, double yj) {
        if ((yi > y) != (yj > y) && x < (xj - xi) * (y - yi) / (yj - yi) + xi) inside = !inside;
    };
    for (std::uint32_t r = p.first_ring; r < p.first_ring + p.ring_count; ++r) {
        RingPoints points = ring_points(r);
        if (!points.next()) continue;
        const double x0 = static_cast<double>(points.x()), y0 = static_cast<double>(points.y());
        double px = x0, py = y0;
        while (points.next()) {
            edge(static_cast<double>(points.x()), static_cast<double>(points.y()), px, py);
            px = static_cast<double>(points.x());
            py = static_cast<double>(points.y());
        }
        edge(x0, y0, px, py);
    }
    return inside;
}

const ZoneAreas::Cell ZoneAreas::kWorld{kEdgeLatitude, -kEdgeLatitude, -kEdgeLongitude, kEdgeLongitude};

ZoneAreas::Cell ZoneAreas::Cell::quarter(std::uint32_t q) const {
    const double mid_lat = (top + bottom) / 2, mid_lon = (left + right) / 2;
    switch (q) {
        case 0: return {top, mid_lat, mid_lon, right};
        case 1: return {top, mid_lat, left, mid_lon};
        case 2: return {mid_lat, bottom, left, mid_lon};
        default: return {mid_lat, bottom, mid_lon, right};
    }
}

ZoneAreas::Node ZoneAreas::leaf_at(double latitude, double longitude) const {
    // The cells split as the boundary data's own lookup splits them, to the
    // last bit, so that a place falls into the cell whose pieces hold it.
    Cell cell = kWorld;
    Node n = node(0);
    while (n.kind == Split) {
        const double mid_lat = (cell.top + cell.bottom) / 2, mid_lon = (cell.left + cell.right) / 2;
        const std::uint32_t q = latitude >= mid_lat ? (longitude >= mid_lon ? 0 : 1) : (longitude < mid_lon ? 2 : 3);
        n = node(n.first + q);
        cell = cell.quarter(q);
    }
    return n;
}

void ZoneAreas::sort_by_preference(std::vector<std::uint16_t>& zones) const {
    std::sort(zones.begin(), zones.end(), [&](std::uint16_t a, std::uint16_t b) { return preference_[a] < preference_[b]; });
    zones.erase(std::unique(zones.begin(), zones.end()), zones.end());
}

std::vector<std::uint16_t> ZoneAreas::areas_holding(double latitude, double longitude) const {
    std::vector<std::uint16_t> zones;
    if (!(std::fabs(latitude) <= 90) || !(std::fabs(longitude) <= 180)) return zones;
    // The pole is sea, as every zone meets there.
    if (latitude == 90) return zones;
    latitude = std::clamp(latitude, -kEdgeLatitude, kEdgeLatitude);
    longitude = std::clamp(longitude, -kEdgeLongitude, kEdgeLongitude);
    const Node leaf = leaf_at(latitude, longitude);
    if (leaf.kind == Whole) {
        for (std::uint32_t i = leaf.first; i < leaf.first + leaf.count; ++i) zones.push_back(listed_zone(i));
    } else if (leaf.kind == Pieces) {
        const double x = longitude * kUnitsPerDegree, y = latitude * kUnitsPerDegree;
        for (std::uint32_t i = leaf.first; i < leaf.first + leaf.count; ++i) {
            const Piece p = piece(i);
            if (piece_holds(p, x, y)) zones.push_back(p.zone);
        }
    }
    sort_by_preference(zones);
    return zones;
}

const std::string* ZoneAreas::area_at(double latitude, double longitude) const {
    const std::vector<std::uint16_t> zones = areas_holding(latitude, longitude);
    return zones.empty() ? nullptr : &zones_[zones.front()];
}

// The distance from the place to the piece's edges, on a plane that is true to
// the ground around the place (the distances asked for are a few kilometres).
double ZoneAreas::piece_km(const Piece& p, double latitude, double longitude) const {
    const double x_km = std::cos(latitude * std::numbers::pi / 180) * kKmPerDegree / kUnitsPerDegree;
    const double y_km = kKmPerDegree / kUnitsPerDegree;
    const double px = longitude * kUnitsPerDegree * x_km, py = latitude * kUnitsPerDegree * y_km;
    double best = INFINITY;
    for (std::uint32_t r = p.first_ring; r < p.first_ring + p.ring_count; ++r) {
        RingPoints points = ring_points(r);
        if (!points.next()) continue;
        const double x0 = static_cast<double>(points.x()) * x_km, y0 = static_cast<double>(points.y()) * y_km;
        double ax = x0, ay = y0;
        while (points.next()) {
            const double bx = static_cast<double>(points.x()) * x_km, by = static_cast<double>(points.y()) * y_km;
            best = std::min(best, distance_to_segment_km(px, py, ax, ay, bx, by));
            ax = bx;
            ay = by;
        }
        best = std::min(best, distance_to_segment_km(px, py, ax, ay, x0, y0));
    }
    return best;
}

void ZoneAreas::nearest_in(const Node& n, const Cell& cell, double latitude, double longitude, double max_km,
                           Distances& found) const {
    const double cos_lat = std::cos(latitude * std::numbers::pi / 180);
    const double dx = std::max({0.0, cell.left - longitude, longitude - cell.right}) * cos_lat * kKmPerDegree;
    const double dy = std::max({0.0, cell.bottom - latitude, latitude - cell.top}) * kKmPerDegree;
    const double cell_km = std::hypot(dx, dy);
    // A cell no nearer than the nearest area found so far may still hold one
    // as near: only farther cells are left out.
    if (cell_km > max_km || cell_km > found.nearest + kSameDistanceKm) return;
    switch (n.kind) {
        case Sea:
            return;
        case Whole:
            for (std::uint32_t i = n.first; i < n.first + n.count; ++i) found.add(listed_zone(i), cell_km);
            return;
        case Pieces: {
            const double x = longitude * kUnitsPerDegree, y = latitude * kUnitsPerDegree;
            for (std::uint32_t i = n.first; i < n.first + n.count; ++i) {
                const Piece p = piece(i);
                const double d = piece_holds(p, x, y) ? 0 : piece_km(p, latitude, longitude);
                if (d <= max_km) found.add(p.zone, d);
            }
            return;
        }
        case Split:
            for (std::uint32_t q = 0; q < 4; ++q)
                nearest_in(node(n.first + q), cell.quarter(q), latitude, longitude, max_km, found);
            return;
    }
}

std::vector<std::uint16_t> ZoneAreas::nearest_zones(double latitude, double longitude, double max_km,
                                                    double& km) const {
    std::vector<std::uint16_t> zones;
    if (!(std::fabs(latitude) <= 90) || !(std::fabs(longitude) <= 180) || !(max_km >= 0)) return zones;
    km = 0;
    zones = areas_holding(latitude, longitude);
    if (!zones.empty()) return zones;
    latitude = std::clamp(latitude, -kEdgeLatitude, kEdgeLatitude);
    Distances found{std::vector<double>(zones_.size(), INFINITY)};
    nearest_in(node(0), kWorld, latitude, longitude, max_km, found);
    // Across the 180th meridian the areas go on at the other edge.
    const double reach = max_km / (kKmPerDegree * std::max(0.01, std::cos(latitude * std::numbers::pi / 180)));
    if (longitude + reach > kEdgeLongitude) nearest_in(node(0), kWorld, latitude, longitude - 360, max_km, found);
    if (longitude - reach < -kEdgeLongitude) nearest_in(node(0), kWorld, latitude, longitude + 360, max_km, found);
    km = found.nearest;
    if (!(km <= max_km)) return zones;
    for (std::size_t z = 0; z < found.km.size(); ++z)
        if (found.km[z] <= km + kSameDistanceKm) zones.push_back(static_cast<std::uint16_t>(z));
    sort_by_preference(zones);
    return zones;
}

std::optional<ZoneAreas::Nearest> ZoneAreas::nearest_area(double latitude, double longitude, double max_km) const {
    double km = 0;
    const std::vector<std::uint16_t> zones = nearest_zones(latitude, longitude, max_km, km);
    if (zones.empty()) return std::nullopt;
    return Nearest{&zones_[zones.front()], km};
}

std::vector<const std::string*> ZoneAreas::zones_of_place(double latitude, double longitude) const {
    double km = 0;
    std::vector<const std::string*> names;
    for (std::uint16_t z : nearest_zones(latitude, longitude, kNearAreaKm, km)) names.push_back(&zones_[z]);
    return names;
}

const std::string* ZoneAreas::zone_of_place(double latitude, double longitude) const {
    const auto near = nearest_area(latitude, longitude, kNearAreaKm);
    return near ? near->zone : nullptr;
}

std::shared_ptr<const ZoneAreas> read_zone_areas(const std::filesystem::path& file) {
    static std::mutex mutex;
    static std::map<std::filesystem::path, std::variant<std::shared_ptr<const ZoneAreas>, std::string>> files;
    const std::lock_guard<std::mutex> lock(mutex);
    auto it = files.find(file);
    if (it == files.end()) {
        try {
            it = files.emplace(file, std::make_shared<const ZoneAreas>(file)).first;
        } catch (const ZoneAreasError& e) {
            it = files.emplace(file, std::string(e.what())).first;
        }
    }
    if (const auto* error = std::get_if<std::string>(&it->second)) throw ZoneAreasError(*error);
    return std::get<std::shared_ptr<const ZoneAreas>>(it->second);
}
