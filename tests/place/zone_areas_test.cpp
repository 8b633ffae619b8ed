// The time-zone areas as shipped: the lookup against the boundary data they
// were made from, places on both sides of real borders and by the edges of
// the lookup's cells, places that the data gives to two areas, the geometry's
// edge cases in small files, and files that are not what they should be or
// that change under a running program.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <climits>
#include <cmath>
#include <functional>
#include <fstream>
#include <map>
#include <numbers>
#include <sstream>
#include <string>
#include <vector>

#include "place/zone_areas.h"
#include "support/temp_folder.h"
#include "support/zone_areas_file.h"

namespace {

const std::filesystem::path kShipped = DATA_DIR "/zone_areas.bin";

const ZoneAreas& shipped() {
    static const std::shared_ptr<const ZoneAreas> areas = read_zone_areas(kShipped);
    return *areas;
}

std::string zone_or_sea(const std::string* zone) { return zone ? *zone : "sea"; }

std::vector<std::string> names(const std::vector<const std::string*>& zones) {
    std::vector<std::string> out;
    for (const std::string* z : zones) out.push_back(*z);
    return out;
}

// Every zone whose area holds the place, in the order of preference; none
// for open sea (zones_of_place would give the nearest area there).
std::vector<std::string> areas_at(const ZoneAreas& areas, double latitude, double longitude) {
    if (!areas.area_at(latitude, longitude)) return {};
    return names(areas.zones_of_place(latitude, longitude));
}

// A place and the zones the package the areas were made from gives there, in
// the order of preference of the file (its Etc/GMT zones, open sea, as none).
struct SourcePlace {
    double latitude, longitude;
    std::vector<std::string> zones;
};

std::vector<SourcePlace> source_places(const std::string& file) {
    std::vector<SourcePlace> places;
    std::ifstream in(SOURCE_DIR "/tests/place/data/" + file);
    EXPECT_TRUE(in) << file;
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream fields(line);
        SourcePlace p{};
        std::string answer;
        EXPECT_TRUE(fields >> p.latitude >> p.longitude >> answer) << line;
        if (answer.rfind("Etc/GMT", 0) == 0) answer.clear();
        for (std::size_t at = 0; at < answer.size();) {
            const std::size_t bar = std::min(answer.find('|', at), answer.size());
            p.zones.push_back(answer.substr(at, bar - at));
            at = bar + 1;
        }
        places.push_back(std::move(p));
    }
    return places;
}

std::string joined(const std::vector<std::string>& zones) {
    std::string out;
    for (const std::string& z : zones) out += (out.empty() ? "" : "|") + z;
    return out.empty() ? "sea" : out;
}

// Whether some place within `km` of the point has those zones, in that
// order, looked for on circles around it: how far the simplified areas may
// put the point from where the source put it.
bool zones_within(const ZoneAreas& areas, double latitude, double longitude, double km,
                  const std::vector<std::string>& zones) {
    const double cos_lat = std::max(0.05, std::cos(latitude * std::numbers::pi / 180));
    for (double r : {0.1, 0.25, 0.5, 0.75, 1.0}) {
        for (int k = 0; k < 48; ++k) {
            const double a = 2 * std::numbers::pi * k / 48;
            const double lat = latitude + r * km * std::sin(a) / 111.195;
            const double lon = longitude + r * km * std::cos(a) / (111.195 * cos_lat);
            if (areas_at(areas, lat, lon) == zones) return true;
        }
    }
    return false;
}

// Each point of the file is answered as the package the areas were made from
// answers it, every zone in the file's order of preference, or lies so near a
// border or a coast that the simplified rings may put it on the other side:
// within the tolerance (a border shared by two areas is simplified once for
// both, so the two sides never part) and a few metres of rounding of a place
// that is on the package's side.
TEST(ZoneAreas, AnswerAsTheBoundaryDataTheyWereMadeFrom) {
    const ZoneAreas& areas = shipped();
    ASSERT_GT(areas.tolerance_km(), 0);
    ASSERT_LT(areas.tolerance_km(), 1) << "well under a kilometre";
    const std::vector<SourcePlace> places = source_places("zone_area_points.txt");
    ASSERT_GE(places.size(), 3000u);
    std::size_t exact = 0, two = 0;
    for (const SourcePlace& p : places) {
        two += p.zones.size() > 1;
        const std::vector<std::string> got = areas_at(areas, p.latitude, p.longitude);
        if (got == p.zones) {
            ++exact;
            continue;
        }
        EXPECT_TRUE(zones_within(areas, p.latitude, p.longitude, areas.tolerance_km() + 0.005, p.zones))
            << p.latitude << " " << p.longitude << ": " << joined(got) << ", the package says " << joined(p.zones);
    }
    EXPECT_GT(two, 10u) << "places in two areas among the points";
    // Off by the simplification alone: a few points in a hundred, all by a border.
    EXPECT_GT(exact, places.size() * 95 / 100) << exact << " of " << places.size();
}

// By the corners and edges of the lookup's cells, far from every border and
// coast, the areas reach exactly as far as the source's: the simplification
// cuts no corner of a cell, and the whole units do not stop short of its edge.
TEST(ZoneAreas, CellCornersAndEdgesAsTheSource) {
    const ZoneAreas& areas = shipped();
    const std::vector<SourcePlace> places = source_places("zone_area_cell_edges.txt");
    ASSERT_GE(places.size(), 3000u);
    std::size_t in_areas = 0;
    for (const SourcePlace& p : places) {
        in_areas += !p.zones.empty();
        EXPECT_EQ(joined(areas_at(areas, p.latitude, p.longitude)), joined(p.zones)) << p.latitude << " " << p.longitude;
    }
    EXPECT_GT(in_areas, places.size() / 2);
}

// Real places a few kilometres from real borders, each with the zone that
// keeps its clock.
TEST(ZoneAreas, PlacesOnBothSidesOfBorders) {
    const struct {
        const char* place;
        double latitude, longitude;
        const char* zone;
    } cases[] = {
        {"New South Wales near Kyogle", -28.75, 153.0, "Australia/Sydney"},
        {"Gold Coast, across the Queensland border", -28.0167, 153.4, "Australia/Brisbane"},
        {"Victoria, 11 km from South Australia", -37.0, 141.1, "Australia/Melbourne"},
        {"Mount Gambier, South Australia", -37.8333, 140.7833, "Australia/Adelaide"},
        {"Пагегяй, Lithuania", 55.1333, 21.9167, "Europe/Vilnius"},
        {"Советск, across the Neman", 55.0833, 21.8833, "Europe/Kaliningrad"},
        {"Калининград", 54.71, 20.51, "Europe/Kaliningrad"},
        {"Усть-Нера", 64.5667, 143.2, "Asia/Ust-Nera"},
        {"Нарва, Estonia", 59.3776, 28.1903, "Europe/Tallinn"},
        {"Ивангород, across the Narva", 59.3706, 28.2106, "Europe/Moscow"},
        {"Бадахос, Spain", 38.8794, -6.9707, "Europe/Madrid"},
        {"Элваш, Portugal", 38.8815, -7.1628, "Europe/Lisbon"},
        {"Киев", 50.45, 30.5167, "Europe/Kyiv"},
        {"Window Rock, Navajo Nation", 35.6806, -109.0526, "America/Denver"},
        {"Tuba City, Navajo Nation", 36.135, -111.24, "America/Denver"},
        {"Kykotsmovi, Hopi land inside the Navajo Nation", 35.8786, -110.6256, "America/Phoenix"},
        {"Phoenix", 33.45, -112.07, "America/Phoenix"},
        {"Evansville, Indiana on central time", 37.97, -87.57, "America/Chicago"},
        {"Gary, Indiana on central time", 41.59, -87.35, "America/Chicago"},
        {"Indianapolis", 39.77, -86.16, "America/Indiana/Indianapolis"},
        {"Vincennes, Indiana", 38.68, -87.53, "America/Indiana/Vincennes"},
        {"Knox, Indiana", 41.2956, -86.625, "America/Indiana/Knox"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(zone_or_sea(shipped().area_at(c.latitude, c.longitude)), c.zone) << c.place;
        EXPECT_EQ(names(shipped().zones_of_place(c.latitude, c.longitude)), std::vector<std::string>{c.zone})
            << c.place;
    }
}

// Where the boundary data gives a place to two areas, both come, the one that
// covers less ground first, whichever cell of the lookup the place falls into.
TEST(ZoneAreas, OverlappingAreasComeInOneOrder) {
    const ZoneAreas& areas = shipped();
    const struct {
        const char* place;
        double latitude, longitude;
        std::vector<std::string> zones;
    } cases[] = {
        {"Xinjiang, 39°44′ 90°42′", 39 + 44 / 60.0, 90 + 42 / 60.0, {"Asia/Urumqi", "Asia/Shanghai"}},
        {"Xinjiang, 39°12′ 90°21′, 60 km away in another cell", 39 + 12 / 60.0, 90 + 21 / 60.0, {"Asia/Urumqi", "Asia/Shanghai"}},
        {"Урумчи", 43.8, 87.6, {"Asia/Urumqi", "Asia/Shanghai"}},
        {"Сухум", 43.0, 40 + 59 / 60.0, {"Asia/Tbilisi", "Europe/Moscow"}},
        {"Очамчира", 42 + 43 / 60.0, 41 + 28 / 60.0, {"Asia/Tbilisi", "Europe/Moscow"}},
        {"off Сухум, 2 km beyond the territorial waters the two share", 42.818, 40.794, {"Asia/Tbilisi", "Europe/Moscow"}},
        {"Рамалла, a Palestinian town: Hebron's area alone", 31 + 54 / 60.0, 35 + 12 / 60.0, {"Asia/Hebron"}},
        {"Ариэль, the West Bank outside the Palestinian towns", 32 + 6 / 60.0, 35 + 10 / 60.0, {"Asia/Hebron", "Asia/Jerusalem"}},
        {"Kafia Kingi", 9 + 16 / 60.0, 24 + 25 / 60.0, {"Africa/Juba", "Africa/Khartoum"}},
        {"Kalapani", 30.2, 80.99, {"Asia/Kathmandu", "Asia/Kolkata"}},
        {"Doklam", 27.3, 89.0, {"Asia/Thimphu", "Asia/Shanghai"}},
        {"the disputed north of Bhutan", 27.9473, 90.9615, {"Asia/Thimphu", "Asia/Shanghai"}},
        {"the Southern Patagonian Ice Field", -49.4972, -73.2493, {"America/Argentina/Rio_Gallegos", "America/Punta_Arenas"}},
        {"Mont Blanc", 45.8315, 6.8666, {"Europe/Rome", "Europe/Paris"}},
        {"an island of the Danube", 45.7281, 18.9478, {"Europe/Zagreb", "Europe/Belgrade"}},
        {"the Moselle", 49.7030, 6.4878, {"Europe/Luxembourg", "Europe/Berlin"}},
        {"Koualou, between Benin and Burkina Faso", 11.0137, 0.9388, {"Africa/Porto-Novo", "Africa/Ouagadougou"}},
        {"the Tumen", 42.8667, 130.2541, {"Asia/Pyongyang", "Asia/Shanghai"}},
        {"the Mamoré at Guajará-Mirim", -10.7916, -65.3591, {"America/Porto_Velho", "America/La_Paz"}},
        {"an island off Quebec in Hudson Bay", 55.6617, -77.1959, {"America/Iqaluit", "America/Toronto"}},
        {"the Missaguash, between Nova Scotia and New Brunswick", 45.8716, -64.2570, {"America/Moncton", "America/Halifax"}},
        {"the border on Saint Martin", 18.0557, -63.0166, {"America/Lower_Princes", "America/Marigot"}},
        {"the mouth of the Kraburi", 9.8728, 98.3719, {"Asia/Bangkok", "Asia/Yangon"}},
        {"Вильнюс, in one area", 54.6833, 25.2833, {"Europe/Vilnius"}},
        {"Тбилиси, in Georgia's area alone", 41.7167, 44.7833, {"Asia/Tbilisi"}},
        {"Пекин, in Shanghai's area alone", 39.9, 116.4, {"Asia/Shanghai"}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(names(areas.zones_of_place(c.latitude, c.longitude)), c.zones) << c.place;
        EXPECT_EQ(zone_or_sea(areas.zone_of_place(c.latitude, c.longitude)), c.zones.front()) << c.place;
        const bool off_the_coast = std::string(c.place).rfind("off ", 0) == 0;
        EXPECT_EQ(zone_or_sea(areas.area_at(c.latitude, c.longitude)), off_the_coast ? "sea" : c.zones.front())
            << c.place;
    }
    // Over the whole of each overlap, cell by cell: wherever both areas hold a
    // place, they come in the same order.
    const struct {
        double south, north, west, east;
        std::vector<std::string> zones;
    } overlaps[] = {
        {35.5, 49.0, 73.5, 96.0, {"Asia/Urumqi", "Asia/Shanghai"}},
        {42.4, 43.6, 40.0, 42.2, {"Asia/Tbilisi", "Europe/Moscow"}},
        {31.3, 32.6, 34.9, 35.6, {"Asia/Hebron", "Asia/Jerusalem"}},
        {8.6, 10.8, 23.4, 25.3, {"Africa/Juba", "Africa/Khartoum"}},
    };
    for (const auto& o : overlaps) {
        int both = 0;
        for (double lat = o.south; lat <= o.north; lat += (o.north - o.south) / 40)
            for (double lon = o.west; lon <= o.east; lon += (o.east - o.west) / 40) {
                const std::vector<std::string> got = names(areas.zones_of_place(lat, lon));
                if (got.size() < 2) continue;
                ++both;
                EXPECT_EQ(got, o.zones) << lat << " " << lon;
            }
        EXPECT_GT(both, 20) << o.zones.front();
    }
    // The order comes from the ground each area covers in the data.
    const auto km2 = [&](const std::string& zone) {
        const auto at = std::find(areas.zones().begin(), areas.zones().end(), zone);
        return areas.zone_km2().at(static_cast<std::size_t>(at - areas.zones().begin()));
    };
    // Georgia with Abkhazia and South Ossetia, Lithuania: the land and a
    // little more for the territorial waters.
    EXPECT_GT(km2("Asia/Tbilisi"), 69700u);
    EXPECT_LT(km2("Asia/Tbilisi"), 69700 * 1.15);
    EXPECT_GT(km2("Europe/Vilnius"), 65300u);
    EXPECT_LT(km2("Europe/Vilnius"), 65300 * 1.15);
}

// Every place that two areas hold, as found along every edge of every ring
// (a hair's breadth to either side of its middle), lies in one of the overlaps
// that data/README.md names, and its zones come in the order named there; each
// named overlap is found.
TEST(ZoneAreas, EveryOverlapIsNamed) {
    const ZoneAreas& areas = shipped();
    const std::vector<std::vector<std::string>> named = {
        {"Asia/Urumqi", "Asia/Shanghai"},
        {"Asia/Hebron", "Asia/Jerusalem"},
        {"Asia/Tbilisi", "Europe/Moscow"},
        {"Africa/Juba", "Africa/Khartoum"},
        {"Asia/Kathmandu", "Asia/Kolkata"},
        {"Asia/Thimphu", "Asia/Shanghai"},
        {"America/Argentina/Rio_Gallegos", "America/Punta_Arenas"},
        {"Europe/Rome", "Europe/Paris"},
        {"Europe/Zagreb", "Europe/Belgrade"},
        {"Europe/Luxembourg", "Europe/Berlin"},
        {"Africa/Porto-Novo", "Africa/Ouagadougou"},
        {"Asia/Pyongyang", "Asia/Shanghai"},
        {"America/Porto_Velho", "America/La_Paz"},
        {"America/Iqaluit", "America/Toronto"},
        {"America/Moncton", "America/Halifax"},
        {"America/Lower_Princes", "America/Marigot"},
        {"Asia/Bangkok", "Asia/Yangon"},
        {"America/Dawson", "America/Anchorage"},
        {"America/Vancouver", "America/Los_Angeles"},
        {"America/Moncton", "America/New_York"},
        {"America/Sitka", "America/Vancouver"},
        {"Europe/Amsterdam", "Europe/Berlin"},
        {"Europe/Athens", "Europe/Istanbul"},
        {"Europe/Ljubljana", "Europe/Zagreb"},
        {"Europe/Madrid", "Europe/Paris"},
    };
    std::map<std::string, int> found;
    for (std::size_t r = 0; r < areas.ring_count(); ++r) {
        const std::vector<ZoneAreas::Point> ring = areas.ring(r);
        for (std::size_t i = 0; i < ring.size(); ++i) {
            const ZoneAreas::Point a = ring[i], b = ring[(i + 1) % ring.size()];
            const double dx = b.x - a.x, dy = b.y - a.y, length = std::hypot(dx, dy);
            for (double side : {-1e-3, 1e-3}) {
                const double x = (a.x + b.x) / 2.0 - side * dy / length, y = (a.y + b.y) / 2.0 + side * dx / length;
                const std::vector<std::string> zones = areas_at(areas, y / 1e5, x / 1e5);
                if (zones.size() < 2) continue;
                const bool is_named = std::find(named.begin(), named.end(), zones) != named.end();
                EXPECT_TRUE(is_named) << y / 1e5 << " " << x / 1e5 << ": " << joined(zones);
                if (!is_named) return;
                ++found[joined(zones)];
            }
        }
    }
    for (const auto& zones : named) EXPECT_GT(found[joined(zones)], 0) << joined(zones);
}

// Open sea keeps no area's clock; a place off a coast or across the 180th
// meridian takes the nearest area only within the distance allowed; places off
// the globe have none.
TEST(ZoneAreas, OpenSeaCoastsAndTheEdgesOfTheMap) {
    const ZoneAreas& areas = shipped();
    EXPECT_EQ(areas.area_at(-30, -140), nullptr) << "the Pacific";
    EXPECT_EQ(areas.zone_of_place(-30, -140), nullptr);
    EXPECT_TRUE(areas.zones_of_place(-30, -140).empty());
    EXPECT_EQ(areas.area_at(90, 0), nullptr) << "the pole";
    for (double bad : {double(NAN), 91.0, -90.5, double(INFINITY)}) {
        EXPECT_EQ(areas.area_at(bad, 10), nullptr) << bad;
        EXPECT_TRUE(areas.zones_of_place(bad, 10).empty()) << bad;
    }
    EXPECT_EQ(areas.area_at(10, 180.5), nullptr);
    EXPECT_EQ(areas.nearest_area(10, 10, NAN), std::nullopt);
}

// Whether two edges of a ring cross each other, each passing from one side of
// the other to the other side (edges next to each other share a point).
bool crosses_itself(const std::vector<ZoneAreas::Point>& ring) {
    struct Edge {
        std::size_t i;
        std::int64_t ax, ay, bx, by;
        std::int64_t min_x() const { return std::min(ax, bx); }
        std::int64_t max_x() const { return std::max(ax, bx); }
    };
    const std::size_t n = ring.size();
    std::vector<Edge> edges;
    for (std::size_t i = 0; i < n; ++i) {
        const auto& a = ring[i];
        const auto& b = ring[(i + 1) % n];
        edges.push_back({i, a.x, a.y, b.x, b.y});
    }
    std::sort(edges.begin(), edges.end(), [](const Edge& e, const Edge& f) { return e.min_x() < f.min_x(); });
    auto turn = [](std::int64_t ax, std::int64_t ay, std::int64_t bx, std::int64_t by, std::int64_t cx, std::int64_t cy) {
        const std::int64_t v = (bx - ax) * (cy - ay) - (by - ay) * (cx - ax);
        return (v > 0) - (v < 0);
    };
    for (std::size_t a = 0; a < n; ++a) {
        const Edge& e = edges[a];
        for (std::size_t b = a + 1; b < n && edges[b].min_x() <= e.max_x(); ++b) {
            const Edge& f = edges[b];
            const std::size_t gap = e.i > f.i ? e.i - f.i : f.i - e.i;
            if (gap <= 1 || gap == n - 1) continue;
            if (turn(e.ax, e.ay, e.bx, e.by, f.ax, f.ay) * turn(e.ax, e.ay, e.bx, e.by, f.bx, f.by) < 0 &&
                turn(f.ax, f.ay, f.bx, f.by, e.ax, e.ay) * turn(f.ax, f.ay, f.bx, f.by, e.bx, e.by) < 0)
                return true;
        }
    }
    return false;
}

// A ring that crosses itself gives a place beside the crossing to the wrong
// side; the simplification keeps points of the source until none does.
TEST(ZoneAreas, NoRingCrossesItself) {
    const ZoneAreas& areas = shipped();
    ASSERT_GT(areas.ring_count(), 10000u);
    std::size_t points = 0;
    for (std::size_t r = 0; r < areas.ring_count(); ++r) {
        const std::vector<ZoneAreas::Point> ring = areas.ring(r);
        points += ring.size();
        const bool crossed = crosses_itself(ring);
        EXPECT_FALSE(crossed) << "ring " << r << " near " << ring[0].y / 1e5 << " " << ring[0].x / 1e5;
        if (crossed) break;
    }
    EXPECT_EQ(points, areas.point_count());
    // The check sees a crossing: a bow tie.
    EXPECT_TRUE(crosses_itself({{0, 0}, {10, 10}, {10, 0}, {0, 10}}));
    EXPECT_FALSE(crosses_itself({{0, 0}, {10, 0}, {10, 10}, {0, 10}}));
}

// The reader's CRC-32C, eight bytes a step: the standard check value, and the
// tests' own bit by bit (which writes the small files below) over every length
// up to a few steps, so that each way through the steps and the bytes left
// over is taken.
TEST(ZoneAreas, TheReadersChecksumIsCrc32c) {
    const std::string check = "123456789";
    EXPECT_EQ(crc32c(reinterpret_cast<const unsigned char*>(check.data()), check.size()), 0xe3069283U);
    EXPECT_EQ(bitwise_crc32c({check.begin(), check.end()}), 0xe3069283U);
    std::vector<unsigned char> bytes;
    for (unsigned n = 0; n < 40; ++n) {
        EXPECT_EQ(crc32c(bytes.data(), bytes.size()), bitwise_crc32c(bytes)) << n << " bytes";
        bytes.push_back(static_cast<unsigned char>(n * 97 + 13));
    }
}

// The reason the file is refused; "" where it is read.
std::string refusal(const std::filesystem::path& path) {
    try {
        const ZoneAreas areas(path);
        return "";
    } catch (const ZoneAreasError& e) {
        return e.what();
    }
}

TEST(ZoneAreas, ASmallFileReadAsWritten) {
    TempFolder folder;
    const ZoneAreas areas(write_areas_file(folder.path() / "a.bin", with_checksum(square_areas().bytes())));
    EXPECT_EQ(zone_or_sea(areas.area_at(15, 15)), "Europe/Test");
    EXPECT_EQ(areas.area_at(25, 15), nullptr);
    EXPECT_EQ(areas.area_at(-15, -15), nullptr);
    EXPECT_EQ(areas.point_count(), 4u);
    // 0.1 degree of latitude from the square's edge is 11 km.
    const auto near = areas.nearest_area(20.1, 15, 20);
    ASSERT_TRUE(near);
    EXPECT_NEAR(near->km, 11.12, 0.05);
    EXPECT_EQ(areas.nearest_area(20.1, 15, 5), std::nullopt);
    EXPECT_EQ(areas.zone_of_place(20.1, 15), nullptr);
    EXPECT_EQ(zone_or_sea(areas.zone_of_place(20.03, 15)), "Europe/Test") << "3 km off the edge";

    // An area that ends at the 180th meridian is near a place just across it,
    // and its long edges (steps of more than 32767 units) read as written.
    const ZoneAreas by_180(write_areas_file(folder.path() / "b.bin", with_checksum(square_areas({"Europe/Test"}, 17990000, 1000000, 18000000, 2000000).bytes())));
    EXPECT_EQ(zone_or_sea(by_180.area_at(15, 180)), "Europe/Test");
    EXPECT_EQ(zone_or_sea(by_180.area_at(19.99, 179.95)), "Europe/Test");
    const auto across = by_180.nearest_area(15, -179.98, 5);
    ASSERT_TRUE(across);
    EXPECT_NEAR(across->km, 0.02 * 111.195 * std::cos(15 * std::numbers::pi / 180), 0.01);
    EXPECT_EQ(by_180.area_at(15, -179.98), nullptr);
    EXPECT_EQ(by_180.area_at(15, 180.5), nullptr) << "off the globe";
}

// The geometry's edge cases, in one small file: a place on a border goes to
// the area east of it (north of it, where the border runs east and west), a
// place on a point where areas meet to the area north-east of it; a hole's
// place is in the area only where an island of it lies; a place on a split
// line of the cells takes the pieces of the cell north or east of the line,
// whatever pieces of the cell across it reach over the line; the North Pole is
// in no area, where every zone meets, and a place on the 180th meridian or at
// the South Pole takes the cell at the edge of the map (at a pole, every area
// that reaches the map's edge is near).
TEST(ZoneAreas, TheGeometrysEdgesInASmallFile) {
    using Ring = std::vector<std::pair<long long, long long>>;
    const auto box = [](double west, double south, double east, double north) {
        const auto u = [](double d) { return std::llround(d * 100000); };
        return Ring{{u(west), u(south)}, {u(east), u(south)}, {u(east), u(north)}, {u(west), u(north)}};
    };
    AreasFile f;
    f.zones = {"Aa/West", "Bb/East", "Cc/North", "Dd/Holed", "Ee/Island", "Nn/Split", "Ss/Split", "Pm/Meridian",
               "Dl/Dateline", "Ww/Whole", "Aq/South"};
    f.km2 = {100, 101, 102, 103, 104, 105, 106, 107, 108, 109, 110};
    // North-east: pieces; north-west: the whole cell in one area; south-west:
    // sea; south-east: pieces.
    f.nodes = {{3, 1, 4}, {2, 0, 8}, {1, 0, 1}, {0, 0, 0}, {2, 8, 2}};
    f.zone_list = {9};
    f.pieces = {
        {0, {box(10, 10, 20, 20)}},
        {1, {box(20, 10, 30, 20)}},
        {2, {box(10, 20, 30, 30)}},
        {3, {box(40, 10, 60, 30), box(45, 15, 55, 25)}},
        {4, {box(47, 17, 53, 23)}},
        {5, {box(70, -0.5, 80, 10)}},
        {7, {box(-0.5, 40, 5, 50)}},
        {8, {box(170, 60, 180, 70)}},
        {6, {box(70, -10, 80, 0.5)}},
        {10, {box(0, -90, 180, -80)}},
    };
    TempFolder folder;
    const ZoneAreas areas(write_areas_file(folder.path() / "edges.bin", with_checksum(f.bytes())));
    const struct {
        const char* place;
        double latitude, longitude;
        const char* area;  // area_at
        const char* zone;  // zone_of_place
    } cases[] = {
        {"inside", 15, 15, "Aa/West", "Aa/West"},
        {"on the border of two areas", 15, 20, "Bb/East", "Bb/East"},
        {"on a border running east and west", 20, 15, "Cc/North", "Cc/North"},
        {"on the point where three areas meet", 20, 20, "Cc/North", "Cc/North"},
        {"on a south edge by the sea", 10, 15, "Aa/West", "Aa/West"},
        {"on an east edge by the sea: the area 0 km away", 15, 30, "sea", "Bb/East"},
        {"on a north edge by the sea", 30, 15, "sea", "Cc/North"},
        {"in the area around a hole", 12, 42, "Dd/Holed", "Dd/Holed"},
        {"in a hole", 16, 46, "sea", "sea"},
        {"on an island in a hole", 20, 50, "Ee/Island", "Ee/Island"},
        {"on the south edge of a hole: in the hole", 15, 50, "sea", "Dd/Holed"},
        {"on the equator, the cells' split", 0, 75, "Nn/Split", "Nn/Split"},
        {"north of the split, where the south cell's piece reaches", 0.2, 75, "Nn/Split", "Nn/Split"},
        {"south of the split, where the north cell's piece reaches", -0.2, 75, "Ss/Split", "Ss/Split"},
        {"on the prime meridian, the cells' split", 45, 0, "Pm/Meridian", "Pm/Meridian"},
        {"west of the split, where the east cell's piece reaches", 45, -0.2, "Ww/Whole", "Ww/Whole"},
        {"on the 180th meridian, east", 65, 180, "Dl/Dateline", "Dl/Dateline"},
        {"on the 180th meridian, west", 65, -180, "Ww/Whole", "Ww/Whole"},
        {"the North Pole: the area at the map's edge, 11 m away, is near", 90, -10, "sea", "Ww/Whole"},
        {"by the North Pole", 89.99999, -10, "Ww/Whole", "Ww/Whole"},
        {"the South Pole, east", -90, 10, "Aq/South", "Aq/South"},
        {"the South Pole, west: the area east of it is near", -90, -10, "sea", "Aq/South"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(zone_or_sea(areas.area_at(c.latitude, c.longitude)), c.area) << c.place;
        EXPECT_EQ(zone_or_sea(areas.zone_of_place(c.latitude, c.longitude)), c.zone) << c.place;
    }
}

// Two areas over one place, in a cell of pieces and in a whole cell: both come,
// the one of less ground first, then by name; off the coast they share, the
// two are equally near.
TEST(ZoneAreas, TwoAreasOverOnePlaceInASmallFile) {
    TempFolder folder;
    AreasFile f;
    f.zones = {"Zz/Wide", "Aa/Local", "Mm/Same"};
    f.km2 = {5000, 300, 300};
    // North-east: pieces; north-west: the whole cell in the three areas.
    f.nodes = {{3, 1, 4}, {2, 0, 3}, {1, 0, 3}, {0, 0, 0}, {0, 0, 0}};
    f.zone_list = {0, 2, 1};
    const std::vector<std::pair<long long, long long>> wide = {{1000000, 1000000}, {3000000, 1000000}, {3000000, 3000000}, {1000000, 3000000}};
    const std::vector<std::pair<long long, long long>> local = {{1000000, 1000000}, {2000000, 1000000}, {2000000, 2000000}, {1000000, 2000000}};
    f.pieces = {{0, {wide}}, {1, {local}}, {2, {local}}};
    const ZoneAreas areas(write_areas_file(folder.path() / "two.bin", with_checksum(f.bytes())));
    const std::vector<std::string> order = {"Aa/Local", "Mm/Same", "Zz/Wide"};
    EXPECT_EQ(names(areas.zones_of_place(15, 15)), order);
    EXPECT_EQ(names(areas.zones_of_place(25, 25)), std::vector<std::string>{"Zz/Wide"});
    EXPECT_EQ(names(areas.zones_of_place(45, -45)), order) << "a whole cell";
    EXPECT_EQ(zone_or_sea(areas.zone_of_place(45, -45)), "Aa/Local");
    // 2 km south of the shared edge at 10°N, west of the wide area's corner...
    EXPECT_EQ(names(areas.zones_of_place(9.98, 15)), order);
    // ... and south of the wide area alone.
    EXPECT_EQ(names(areas.zones_of_place(9.98, 25)), std::vector<std::string>{"Zz/Wide"});
    const auto near = areas.nearest_area(9.98, 15, 5);
    ASSERT_TRUE(near);
    EXPECT_EQ(*near->zone, "Aa/Local");
}

// A file missing, too large, of another version, cut short or damaged is
// refused with a plain reason, before it is read past its end, and never into
// a crash, an overflow or memory it claims; the reader of the program does not
// read a failed file again.
TEST(ZoneAreas, FilesThatAreNotWhatTheyShouldBe) {
    TempFolder folder;
    const std::filesystem::path path = folder.path() / "z.bin";
    const AreasFile good = square_areas();
    const std::vector<unsigned char> body = good.bytes();
    ASSERT_EQ(refusal(write_areas_file(path, with_checksum(body))), "");

    auto changed = [&](const std::function<void(std::vector<unsigned char>&)>& change) {
        std::vector<unsigned char> b = body;
        change(b);
        return with_checksum(b);
    };
    const std::size_t points = good.points_at;  // the first point's x, then y
    AreasFile bad_zone = good;
    bad_zone.pieces[0].zone = 1;
    // Splits fifty deep: the first child of each split is split again.
    AreasFile deep = good;
    deep.nodes = {{3, 1, 4}};
    for (std::uint32_t level = 1; level < 50; ++level) {
        deep.nodes.push_back({3, 4 * level + 1, 4});
        deep.nodes.insert(deep.nodes.end(), 3, {0, 0, 0});
    }
    deep.nodes.insert(deep.nodes.end(), 4, {0, 0, 0});
    AreasFile shared_child = good;
    shared_child.nodes = {{3, 1, 4}, {3, 1, 4}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}};
    // A split that comes after every node before it, but names itself as its
    // first child: a way down that never ends.
    AreasFile own_child = good;
    own_child.nodes = {{3, 1, 4}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}, {3, 5, 4}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}};
    AreasFile empty_whole = good;
    empty_whole.nodes[2] = {1, 0, 0};
    AreasFile two_point_ring = good;
    two_point_ring.pieces[0].rings[0].resize(2);
    AreasFile off_globe = square_areas({"Europe/Test"}, 1000000, 1000000, 18000001, 2000000);
    // From the square's last corner, x + 2^31 - 1 would overflow 32 bits.
    AreasFile overflowing = good;
    overflowing.pieces[0].rings[0].push_back({1000000 + 2147483647LL, 2000000});

    const struct {
        const char* what;
        std::vector<unsigned char> bytes;
        const char* reason;
    } cases[] = {
        {"cut short, checksum made anew", with_checksum({body.begin(), body.end() - 4}), "файл поврежден"},
        {"no checksum", body, "файл поврежден"},
        {"a point moved after the checksum", [&] {
             std::vector<unsigned char> b = with_checksum(body);
             b[points + 8] ^= 1;  // the second point's step east
             return b;
         }(),
         "файл поврежден"},
        {"the earlier version", changed([](auto& b) { b[3] = '1'; }), "файл другой версии"},
        {"another file", with_checksum({'P', 'K', 3, 4, ' ', 'n', 'o', 't', ' ', 't', 'h', 'e', ' ', 'a', 'r', 'e', 'a', 's'}), "файл поврежден"},
        {"empty", {}, "файл поврежден"},
        {"a zone beyond the list", with_checksum(bad_zone.bytes()), "файл поврежден"},
        {"a point off the globe", with_checksum(off_globe.bytes()), "файл поврежден"},
        {"a step that overflows 32 bits", with_checksum(overflowing.bytes()), "файл поврежден"},
        {"a long step's mark with more after it", changed([&](auto& b) {
             b[points + 8] = 0x00;
             b[points + 9] = 0x80;
             b[points + 10] = 0x01;
         }),
         "файл поврежден"},
        {"a ring of two points", with_checksum(two_point_ring.bytes()), "файл поврежден"},
        {"a ring whose bytes end inside a step", changed([&](auto& b) {
             b[4 * 8] += 2;       // the bytes of points
             b[points - 4] += 2;  // the ring's end
             b.insert(b.end(), 4, 0);
         }),
         "файл поврежден"},
        {"bounds that are not the points'", changed([&](auto& b) { b[points - 8 - 28 + 4] ^= 1; }), "файл поврежден"},
        {"a count no file could hold", changed([](auto& b) { b[4 * 6 + 3] = 0x7f; }), "файл поврежден"},
        {"a tree deeper than any", with_checksum(deep.bytes()), "файл поврежден"},
        {"a child of two splits", with_checksum(shared_child.bytes()), "файл поврежден"},
        {"a split that is its own child", with_checksum(own_child.bytes()), "файл поврежден"},
        {"a whole cell in no area", with_checksum(empty_whole.bytes()), "файл поврежден"},
        {"bytes after the tables", [&] {
             std::vector<unsigned char> b = body;
             b.insert(b.end(), 4, 0);
             return with_checksum(b);
         }(),
         "файл поврежден"},
    };
    for (const auto& c : cases) EXPECT_EQ(refusal(write_areas_file(path, c.bytes)), c.reason) << c.what;

    // A huge file is refused by its size, before it is read.
    {
        std::ofstream(path, std::ios::binary | std::ios::trunc).close();
        std::filesystem::resize_file(path, 1ULL << 30);
        EXPECT_EQ(refusal(path), "файл слишком велик");
    }
    EXPECT_EQ(refusal(folder.path()), "на месте файла находится папка");
    std::filesystem::remove(path);
    EXPECT_EQ(refusal(path), "файла нет");
    EXPECT_THROW(read_zone_areas(path), ZoneAreasError);
    // Written after the failure, it is still refused in this run.
    write_areas_file(path, with_checksum(body));
    EXPECT_THROW(read_zone_areas(path), ZoneAreasError);
    EXPECT_EQ(read_zone_areas(kShipped).get(), &shipped()) << "read once";
}

// The areas are read into the program's memory once: the file cut short in
// place (as truncate, or cp of a shorter file over it, does) and then written
// over in place with as many bytes, under a running program, changes none of
// its answers, and the program's reader keeps what it read.
TEST(ZoneAreas, AnswersHoldWhileTheFileChangesUnderThem) {
    TempFolder folder;
    const std::filesystem::path path = folder.path() / "zone_areas.bin";
    std::filesystem::copy_file(kShipped, path);
    const auto size = static_cast<std::size_t>(std::filesystem::file_size(path));
    const std::shared_ptr<const ZoneAreas> areas = read_zone_areas(path);
    // Places whose rings lie all through the file, those beyond a coast
    // searching the cells around them.
    const std::vector<SourcePlace> places = source_places("zone_area_points.txt");
    ASSERT_GE(places.size(), 3000u);
    std::vector<std::string> before;
    for (const SourcePlace& p : places) before.push_back(joined(names(areas->zones_of_place(p.latitude, p.longitude))));
    ASSERT_GT(std::count(before.begin(), before.end(), "sea"), 100);
    ASSERT_LT(std::count(before.begin(), before.end(), "sea"), 3000);
    const auto answers_hold = [&](const char* after) {
        for (std::size_t i = 0; i < places.size(); ++i)
            ASSERT_EQ(joined(names(areas->zones_of_place(places[i].latitude, places[i].longitude))), before[i])
                << after << ": " << places[i].latitude << " " << places[i].longitude;
    };

    ASSERT_EQ(truncate(path.c_str(), static_cast<off_t>(size / 3)), 0);
    answers_hold("cut short");
    {
        const int fd = open(path.c_str(), O_WRONLY | O_CLOEXEC);
        ASSERT_GE(fd, 0);
        const std::vector<char> other(size, '\x5a');
        std::size_t written = 0;
        while (written < size) {
            const ssize_t n = write(fd, other.data() + written, size - written);
            ASSERT_GT(n, 0);
            written += static_cast<std::size_t>(n);
        }
        close(fd);
    }
    ASSERT_EQ(std::filesystem::file_size(path), size);
    answers_hold("written over");
    EXPECT_EQ(read_zone_areas(path), areas);
}

// Two flips of the top bit, 32,000 bytes apart, leave a checksum over 8-byte
// words as it was; the CRC tells them.
TEST(ZoneAreas, ChecksumTellsTwoFlipsApart) {
    std::vector<unsigned char> bytes(std::filesystem::file_size(kShipped));
    std::ifstream(kShipped, std::ios::binary)
        .read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    ASSERT_GT(bytes.size(), 40007u);
    bytes[8007] ^= 0x80;
    bytes[40007] ^= 0x80;
    TempFolder folder;
    EXPECT_EQ(refusal(write_areas_file(folder.path() / "flipped.bin", bytes)), "файл поврежден");
}

}  // namespace
