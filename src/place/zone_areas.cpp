#include "place/zone_areas.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <fstream>
#include <map>
#include <mutex>
#include <numbers>
#include <variant>

namespace {

constexpr double kKmPerDegree = 111.195;  // on a sphere of 6371 km
constexpr double kUnitsPerDegree = 100000;
// The quadtree's extent and the edge of the world as the boundary data's
// lookup takes them: a place on an edge is counted just inside it.
constexpr double kEdgeLatitude = 89.9999, kEdgeLongitude = 179.9999;
// Deeper than any file this program makes; a deeper tree is a damaged file.
constexpr int kMaxDepth = 40;

// FNV-1a over the bytes taken eight at a time as little-endian words, then
// the bytes left one by one: a fraction of the work of a hash byte by byte.
std::uint64_t file_checksum(const unsigned char* data, std::size_t size) {
    constexpr std::uint64_t kPrime = 0x100000001b3ULL;
    std::uint64_t h = 0xcbf29ce484222325ULL;
    std::size_t i = 0;
    for (; i + 8 <= size; i += 8) {
        std::uint64_t word = 0;
        for (int k = 7; k >= 0; --k) word = (word << 8) | data[i + k];
        h = (h ^ word) * kPrime;
    }
    for (; i < size; ++i) h = (h ^ data[i]) * kPrime;
    return h;
}

double distance_to_segment_km(double px, double py, double ax, double ay, double bx, double by) {
    const double dx = bx - ax, dy = by - ay, len2 = dx * dx + dy * dy;
    double t = len2 > 0 ? ((px - ax) * dx + (py - ay) * dy) / len2 : 0;
    t = std::clamp(t, 0.0, 1.0);
    return std::hypot(ax + t * dx - px, ay + t * dy - py);
}

}  // namespace

// Reads the file's bytes in order; any read past the end is a damaged file.
class ZoneAreas::Reader {
public:
    explicit Reader(std::vector<unsigned char> bytes)
        : bytes_(std::move(bytes)), at_(bytes_.data()), end_(bytes_.data() + bytes_.size()) {}
    std::uint8_t u8() {
        need(1);
        return *at_++;
    }
    std::uint16_t u16() {
        const std::uint16_t lo = u8();
        return static_cast<std::uint16_t>(lo | (u8() << 8));
    }
    std::uint32_t u32() {
        const std::uint32_t lo = u16();
        return lo | (static_cast<std::uint32_t>(u16()) << 16);
    }
    // A little-endian base-128 number. The points are most of the file: where
    // ten bytes are left (the longest number) the bytes are taken unchecked.
    std::uint64_t varint() {
        if (end_ - at_ >= 10) {
            std::uint64_t v = 0;
            for (int shift = 0; shift < 70; shift += 7) {
                const std::uint8_t b = *at_++;
                v |= static_cast<std::uint64_t>(b & 0x7f) << shift;
                if (!(b & 0x80)) return v;
            }
        } else {
            std::uint64_t v = 0;
            for (int shift = 0; shift < 70; shift += 7) {
                const std::uint8_t b = u8();
                v |= static_cast<std::uint64_t>(b & 0x7f) << shift;
                if (!(b & 0x80)) return v;
            }
        }
        throw ZoneAreasError("число длиннее допустимого");
    }
    std::int64_t zigzag() {
        const std::uint64_t v = varint();
        return static_cast<std::int64_t>(v >> 1) ^ -static_cast<std::int64_t>(v & 1);
    }
    // A count that the bytes left could hold, each item taking at least
    // `min_bytes`: a damaged count must not reserve the memory it claims.
    std::uint32_t count(std::size_t min_bytes) {
        const std::uint64_t n = varint();
        if (n > static_cast<std::uint64_t>(end_ - at_) / min_bytes)
            throw ZoneAreasError("число элементов больше, чем вмещает файл");
        return static_cast<std::uint32_t>(n);
    }
    std::string text(std::size_t n) {
        need(n);
        std::string s(reinterpret_cast<const char*>(at_), n);
        at_ += n;
        return s;
    }
    bool at_end() const { return at_ == end_; }
    // Checks the trailing checksum and leaves it out of what is read.
    void check_and_drop_checksum() {
        if (end_ - at_ < 8) throw ZoneAreasError("файл короче заголовка");
        end_ -= 8;
        std::uint64_t stored = 0;
        for (int i = 7; i >= 0; --i) stored = (stored << 8) | end_[i];
        if (stored != file_checksum(at_, static_cast<std::size_t>(end_ - at_)))
            throw ZoneAreasError("контрольная сумма не совпадает");
    }

private:
    void need(std::size_t n) const {
        if (n > static_cast<std::size_t>(end_ - at_)) throw ZoneAreasError("файл обрывается");
    }
    std::vector<unsigned char> bytes_;
    const unsigned char* at_;
    const unsigned char* end_;
};

ZoneAreas::ZoneAreas(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary | std::ios::ate);
    if (!in) throw ZoneAreasError("не удалось открыть файл");
    const std::streamoff size = in.tellg();
    if (size < 0) throw ZoneAreasError("не удалось прочитать файл");
    std::vector<unsigned char> bytes(static_cast<std::size_t>(size));
    in.seekg(0);
    if (!in.read(reinterpret_cast<char*>(bytes.data()), size)) throw ZoneAreasError("не удалось прочитать файл");
    // A point takes about four bytes of the file.
    xs_.reserve(bytes.size() / 4);
    ys_.reserve(bytes.size() / 4);
    Reader r(std::move(bytes));
    r.check_and_drop_checksum();
    if (r.text(4) != "VZA1") throw ZoneAreasError("это не файл часовых поясов");
    tolerance_m_ = r.u32();
    if (r.u32() != kUnitsPerDegree) throw ZoneAreasError("неизвестная единица координат");
    const std::uint16_t zone_count = r.u16();
    zones_.reserve(zone_count);
    for (std::uint16_t i = 0; i < zone_count; ++i) zones_.push_back(r.text(r.u8()));
    nodes_.emplace_back();
    read_node(r, 0, 0);
    if (nodes_[0].kind != Split || !r.at_end()) throw ZoneAreasError("нарушена структура файла");
    rings_.push_back(static_cast<std::uint32_t>(xs_.size()));
}

void ZoneAreas::read_node(Reader& in, std::uint32_t at, int depth) {
    if (depth > kMaxDepth) throw ZoneAreasError("слишком глубокое дерево");
    Node node;
    node.kind = static_cast<Kind>(in.u8());
    auto zone = [&] {
        const std::uint16_t z = in.u16();
        if (z >= zones_.size()) throw ZoneAreasError("номер пояса вне списка");
        return z;
    };
    switch (node.kind) {
        case Sea:
            break;
        case Whole: {
            node.first = static_cast<std::uint32_t>(zone_lists_.size());
            node.count = in.u8();
            for (std::uint32_t i = 0; i < node.count; ++i) zone_lists_.push_back(zone());
            break;
        }
        case Pieces: {
            node.first = static_cast<std::uint32_t>(pieces_.size());
            node.count = in.count(4);
            for (std::uint32_t i = 0; i < node.count; ++i) {
                Piece p;
                p.zone = zone();
                p.first_ring = static_cast<std::uint32_t>(rings_.size());
                p.ring_count = in.count(1);
                p.min_x = p.min_y = INT32_MAX;
                p.max_x = p.max_y = INT32_MIN;
                for (std::uint32_t k = 0; k < p.ring_count; ++k) {
                    const std::uint32_t points = in.count(2);
                    if (points < 3) throw ZoneAreasError("кольцо меньше трех точек");
                    rings_.push_back(static_cast<std::uint32_t>(xs_.size()));
                    std::int64_t x = 0, y = 0;
                    for (std::uint32_t j = 0; j < points; ++j) {
                        x += in.zigzag();
                        y += in.zigzag();
                        if (std::llabs(x) > 180 * kUnitsPerDegree || std::llabs(y) > 90 * kUnitsPerDegree)
                            throw ZoneAreasError("точка вне земного шара");
                        xs_.push_back(static_cast<std::int32_t>(x));
                        ys_.push_back(static_cast<std::int32_t>(y));
                        p.min_x = std::min(p.min_x, xs_.back());
                        p.max_x = std::max(p.max_x, xs_.back());
                        p.min_y = std::min(p.min_y, ys_.back());
                        p.max_y = std::max(p.max_y, ys_.back());
                    }
                }
                pieces_.push_back(p);
            }
            break;
        }
        case Split: {
            node.first = static_cast<std::uint32_t>(nodes_.size());
            node.count = 4;
            nodes_[at] = node;
            nodes_.resize(nodes_.size() + 4);
            for (std::uint32_t q = 0; q < 4; ++q) read_node(in, node.first + q, depth + 1);
            return;
        }
        default:
            throw ZoneAreasError("неизвестный вид ячейки");
    }
    nodes_[at] = node;
}

// Even-odd crossings over every ring of the piece, its holes among them.
bool ZoneAreas::piece_holds(const Piece& p, double x, double y) const {
    if (x < p.min_x || x > p.max_x || y < p.min_y || y > p.max_y) return false;
    bool inside = false;
    for (std::uint32_t k = p.first_ring; k < p.first_ring + p.ring_count; ++k) {
        const std::uint32_t begin = rings_[k];
        const std::uint32_t end = rings_[k + 1];
        for (std::uint32_t i = begin, j = end - 1; i < end; j = i++) {
            const double yi = ys_[i], yj = ys_[j];
            if ((yi > y) == (yj > y)) continue;
            const double xi = xs_[i], xj = xs_[j];
            if (x < (xj - xi) * (y - yi) / (yj - yi) + xi) inside = !inside;
        }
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

const std::string* ZoneAreas::area_at(double latitude, double longitude) const {
    if (!(std::fabs(latitude) <= 90) || !(std::fabs(longitude) <= 180)) return nullptr;
    // The pole is sea, as every zone meets there.
    if (latitude == 90) return nullptr;
    latitude = std::clamp(latitude, -kEdgeLatitude, kEdgeLatitude);
    longitude = std::clamp(longitude, -kEdgeLongitude, kEdgeLongitude);
    // The cells split as the boundary data's own lookup splits them, to the
    // last bit, so that a place falls into the cell whose pieces hold it.
    Cell cell = kWorld;
    const Node* node = &nodes_[0];
    while (node->kind == Split) {
        const double mid_lat = (cell.top + cell.bottom) / 2, mid_lon = (cell.left + cell.right) / 2;
        const std::uint32_t q = latitude >= mid_lat ? (longitude >= mid_lon ? 0 : 1) : (longitude < mid_lon ? 2 : 3);
        node = &nodes_[node->first + q];
        cell = cell.quarter(q);
    }
    if (node->kind == Whole) return node->count ? &zones_[zone_lists_[node->first]] : nullptr;
    if (node->kind != Pieces) return nullptr;
    const double x = longitude * kUnitsPerDegree, y = latitude * kUnitsPerDegree;
    for (std::uint32_t i = node->first; i < node->first + node->count; ++i)
        if (piece_holds(pieces_[i], x, y)) return &zones_[pieces_[i].zone];
    return nullptr;
}

// The distance from the place to the piece's edges, on a plane that is true to
// the ground around the place (the distances asked for are a few kilometres).
double ZoneAreas::piece_km(const Piece& p, double latitude, double longitude) const {
    const double x_km = std::cos(latitude * std::numbers::pi / 180) * kKmPerDegree / kUnitsPerDegree;
    const double y_km = kKmPerDegree / kUnitsPerDegree;
    const double px = longitude * kUnitsPerDegree * x_km, py = latitude * kUnitsPerDegree * y_km;
    double best = INFINITY;
    for (std::uint32_t k = p.first_ring; k < p.first_ring + p.ring_count; ++k) {
        const std::uint32_t begin = rings_[k];
        const std::uint32_t end = rings_[k + 1];
        for (std::uint32_t i = begin, j = end - 1; i < end; j = i++)
            best = std::min(best, distance_to_segment_km(px, py, xs_[j] * x_km, ys_[j] * y_km, xs_[i] * x_km,
                                                         ys_[i] * y_km));
    }
    return best;
}

void ZoneAreas::nearest_in(std::uint32_t at, const Cell& cell, double latitude, double longitude, double max_km,
                           Nearest& best) const {
    const double cos_lat = std::cos(latitude * std::numbers::pi / 180);
    const double dx = std::max({0.0, cell.left - longitude, longitude - cell.right}) * cos_lat * kKmPerDegree;
    const double dy = std::max({0.0, cell.bottom - latitude, latitude - cell.top}) * kKmPerDegree;
    const double cell_km = std::hypot(dx, dy);
    if (cell_km > max_km || cell_km >= best.km) return;
    const Node& node = nodes_[at];
    switch (node.kind) {
        case Sea:
            return;
        case Whole:
            if (node.count) best = {&zones_[zone_lists_[node.first]], cell_km};
            return;
        case Pieces: {
            const double x = longitude * kUnitsPerDegree, y = latitude * kUnitsPerDegree;
            for (std::uint32_t i = node.first; i < node.first + node.count; ++i) {
                const Piece& p = pieces_[i];
                const double km = piece_holds(p, x, y) ? 0 : piece_km(p, latitude, longitude);
                if (km <= max_km && km < best.km) best = {&zones_[p.zone], km};
            }
            return;
        }
        case Split:
            for (std::uint32_t q = 0; q < 4; ++q)
                nearest_in(node.first + q, cell.quarter(q), latitude, longitude, max_km, best);
            return;
    }
}

std::optional<ZoneAreas::Nearest> ZoneAreas::nearest_area(double latitude, double longitude, double max_km) const {
    if (!(std::fabs(latitude) <= 90) || !(std::fabs(longitude) <= 180) || !(max_km >= 0)) return std::nullopt;
    if (const std::string* zone = area_at(latitude, longitude)) return Nearest{zone, 0};
    latitude = std::clamp(latitude, -kEdgeLatitude, kEdgeLatitude);
    Nearest best{nullptr, INFINITY};
    nearest_in(0, kWorld, latitude, longitude, max_km, best);
    // Across the 180th meridian the areas go on at the other edge.
    const double reach = max_km / (kKmPerDegree * std::max(0.01, std::cos(latitude * std::numbers::pi / 180)));
    if (longitude + reach > kEdgeLongitude) nearest_in(0, kWorld, latitude, longitude - 360, max_km, best);
    if (longitude - reach < -kEdgeLongitude) nearest_in(0, kWorld, latitude, longitude + 360, max_km, best);
    if (!best.zone) return std::nullopt;
    return best;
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
