// The time-zone areas as shipped: the lookup against the boundary data they
// were made from, places on both sides of real borders, and files that are not
// what they should be.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <fstream>
#include <numbers>
#include <sstream>
#include <string>
#include <vector>

#include "place/zone_areas.h"
#include "support/temp_folder.h"

namespace {

const std::filesystem::path kShipped = DATA_DIR "/zone_areas.bin";

const ZoneAreas& shipped() {
    static const std::shared_ptr<const ZoneAreas> areas = read_zone_areas(kShipped);
    return *areas;
}

std::string zone_or_sea(const std::string* zone) { return zone ? *zone : "sea"; }

// Whether some place within `km` of the point lies in one of the zones ("sea"
// for none), looked for on circles around it: how far the simplified areas
// may put the point from where the source put it.
bool zone_within(const ZoneAreas& areas, double latitude, double longitude, double km,
                 const std::vector<std::string>& zones) {
    const double cos_lat = std::max(0.05, std::cos(latitude * std::numbers::pi / 180));
    for (double r : {0.1, 0.25, 0.5, 0.75, 1.0}) {
        for (int k = 0; k < 48; ++k) {
            const double a = 2 * std::numbers::pi * k / 48;
            const double lat = latitude + r * km * std::sin(a) / 111.195;
            const double lon = longitude + r * km * std::cos(a) / (111.195 * cos_lat);
            const std::string found = zone_or_sea(areas.area_at(lat, lon));
            for (const std::string& z : zones)
                if (z == found) return true;
        }
    }
    return false;
}

// Each point of the file is answered as the package the areas were made from
// answers it (its Etc/GMT zones are open sea here), or lies so near a border or
// a coast that the simplified rings may put it on the other side: within twice
// the tolerance (the two areas of a border are simplified apart) of a place
// that is on the package's side.
TEST(ZoneAreas, AnswerAsTheBoundaryDataTheyWereMadeFrom) {
    const ZoneAreas& areas = shipped();
    ASSERT_GT(areas.tolerance_km(), 0);
    ASSERT_LT(areas.tolerance_km(), 1) << "well under a kilometre";
    std::ifstream in(SOURCE_DIR "/tests/place/data/zone_area_points.txt");
    ASSERT_TRUE(in) << "the points made with the file";
    std::string line;
    int points = 0, exact = 0;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream fields(line);
        double latitude = 0, longitude = 0;
        std::string answer;
        ASSERT_TRUE(fields >> latitude >> longitude >> answer) << line;
        std::vector<std::string> expected;
        for (std::size_t at = 0; at <= answer.size();) {
            const std::size_t bar = std::min(answer.find('|', at), answer.size());
            const std::string zone = answer.substr(at, bar - at);
            expected.push_back(zone.rfind("Etc/GMT", 0) == 0 ? "sea" : zone);
            at = bar + 1;
        }
        ++points;
        const std::string got = zone_or_sea(areas.area_at(latitude, longitude));
        if (std::find(expected.begin(), expected.end(), got) != expected.end()) {
            ++exact;
            continue;
        }
        EXPECT_TRUE(zone_within(areas, latitude, longitude, 2 * areas.tolerance_km() + 0.02, expected))
            << latitude << " " << longitude << ": " << got << ", the package says " << answer;
    }
    EXPECT_GE(points, 3000);
    // Off by the simplification alone: a few points in a hundred, all by a border.
    EXPECT_GT(exact, points * 95 / 100) << exact << " of " << points;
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
        EXPECT_EQ(zone_or_sea(shipped().zone_of_place(c.latitude, c.longitude)), c.zone) << c.place;
    }
}

// Open sea keeps no area's clock; a place off a coast or across the 180th
// meridian takes the nearest area only within the distance allowed; places off
// the globe have none.
TEST(ZoneAreas, OpenSeaCoastsAndTheEdgesOfTheMap) {
    const ZoneAreas& areas = shipped();
    EXPECT_EQ(areas.area_at(-30, -140), nullptr) << "the Pacific";
    EXPECT_EQ(areas.zone_of_place(-30, -140), nullptr);
    EXPECT_EQ(areas.area_at(90, 0), nullptr) << "the pole";
    for (double bad : {double(NAN), 91.0, -90.5, double(INFINITY)})
        EXPECT_EQ(areas.area_at(bad, 10), nullptr) << bad;
    EXPECT_EQ(areas.area_at(10, 180.5), nullptr);
    EXPECT_EQ(areas.nearest_area(10, 10, NAN), std::nullopt);
}

// A file to be written by the tests: the layout of tools/make_zone_areas.mjs.
struct AreasFile {
    std::vector<unsigned char> bytes;
    void u8(unsigned v) { bytes.push_back(static_cast<unsigned char>(v)); }
    void u16(unsigned v) {
        u8(v & 0xff);
        u8(v >> 8);
    }
    void u32(std::uint32_t v) {
        u16(v & 0xffff);
        u16(v >> 16);
    }
    void varint(std::uint64_t v) {
        for (; v >= 0x80; v >>= 7) u8(static_cast<unsigned>(v & 0x7f) | 0x80);
        u8(static_cast<unsigned>(v));
    }
    void header(const std::vector<std::string>& zones) {
        for (char c : std::string("VZA1")) u8(static_cast<unsigned char>(c));
        u32(100);
        u32(100000);
        u16(static_cast<unsigned>(zones.size()));
        for (const std::string& z : zones) {
            u8(static_cast<unsigned>(z.size()));
            for (char c : z) u8(static_cast<unsigned char>(c));
        }
    }
    std::filesystem::path write(const std::filesystem::path& path, bool checksum = true) const {
        std::vector<unsigned char> out = bytes;
        if (checksum) {
            // FNV-1a over little-endian 8-byte words, then the bytes left.
            std::uint64_t h = 0xcbf29ce484222325ULL;
            std::size_t i = 0;
            for (; i + 8 <= bytes.size(); i += 8) {
                std::uint64_t word = 0;
                std::memcpy(&word, bytes.data() + i, 8);
                h = (h ^ word) * 0x100000001b3ULL;
            }
            for (; i < bytes.size(); ++i) h = (h ^ bytes[i]) * 0x100000001b3ULL;
            for (int k = 0; k < 8; ++k) out.push_back(static_cast<unsigned char>(h >> (8 * k)));
        }
        std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(out.data()), static_cast<std::streamsize>(out.size()));
        return path;
    }
};

// A rectangular piece of zone 0 in the north-east quarter (degrees east and
// north, 1e-5 degree units), sea elsewhere: the smallest file that holds an
// area. `zone_at`: where the piece's zone number stands.
AreasFile one_square(std::size_t* zone_at = nullptr, long long west = 1000000, long long south = 1000000,
                     long long east = 2000000, long long north = 2000000) {
    AreasFile f;
    f.header({"Europe/Test"});
    f.u8(3);  // the world split in four
    f.u8(2);  // north-east: one piece
    f.varint(1);
    if (zone_at) *zone_at = f.bytes.size();
    f.u16(0);
    f.varint(1);  // one ring of four points
    f.varint(4);
    const long long square[4][2] = {{west, south}, {east, south}, {east, north}, {west, north}};
    long long px = 0, py = 0;
    for (const auto& p : square) {
        for (long long d : {p[0] - px, p[1] - py}) f.varint(d >= 0 ? 2 * d : -2 * d - 1);
        px = p[0], py = p[1];
    }
    for (int q = 0; q < 3; ++q) f.u8(0);
    return f;
}

TEST(ZoneAreas, ASmallFileReadAsWritten) {
    TempFolder folder;
    const ZoneAreas areas(one_square().write(folder.path() / "a.bin"));
    EXPECT_EQ(zone_or_sea(areas.area_at(15, 15)), "Europe/Test");
    EXPECT_EQ(areas.area_at(25, 15), nullptr);
    EXPECT_EQ(areas.area_at(-15, -15), nullptr);
    // 0.1 degree of latitude from the square's edge is 11 km.
    const auto near = areas.nearest_area(20.1, 15, 20);
    ASSERT_TRUE(near);
    EXPECT_NEAR(near->km, 11.12, 0.05);
    EXPECT_EQ(areas.nearest_area(20.1, 15, 5), std::nullopt);
    EXPECT_EQ(areas.zone_of_place(20.1, 15), nullptr);
    EXPECT_EQ(zone_or_sea(areas.zone_of_place(20.03, 15)), "Europe/Test") << "3 km off the edge";

    // An area that ends at the 180th meridian is near a place just across it.
    const ZoneAreas by_180(one_square(nullptr, 17990000, 1000000, 18000000, 2000000).write(folder.path() / "b.bin"));
    EXPECT_EQ(zone_or_sea(by_180.area_at(15, 180)), "Europe/Test");
    const auto across = by_180.nearest_area(15, -179.98, 5);
    ASSERT_TRUE(across);
    EXPECT_NEAR(across->km, 0.02 * 111.195 * std::cos(15 * std::numbers::pi / 180), 0.01);
    EXPECT_EQ(by_180.area_at(15, -179.98), nullptr);
    EXPECT_EQ(by_180.area_at(15, 180.5), nullptr) << "off the globe";
}

// A file missing, cut short, damaged or not of this layout is refused with a
// reason, never read past its end or into a crash; the reader of the program
// does not read a failed file again.
TEST(ZoneAreas, FilesThatAreNotWhatTheyShouldBe) {
    TempFolder folder;
    const std::filesystem::path path = folder.path() / "z.bin";
    auto refused = [&](const AreasFile& f, bool checksum, const char* what) {
        f.write(path, checksum);
        EXPECT_THROW(ZoneAreas{path}, ZoneAreasError) << what;
    };
    std::size_t zone_at = 0;
    AreasFile good = one_square(&zone_at);
    AreasFile cut = good;
    cut.bytes.resize(cut.bytes.size() - 3);
    refused(cut, true, "cut short, checksum made anew");
    refused(good, false, "no checksum");
    AreasFile flipped = good;
    {
        flipped.write(path);
        std::fstream f(path, std::ios::in | std::ios::out | std::ios::binary);
        f.seekp(30);
        f.put('\x7f');
    }
    EXPECT_THROW(ZoneAreas{path}, ZoneAreasError) << "a byte changed";

    AreasFile bad_zone = good;
    bad_zone.bytes[zone_at] = 1;  // the piece's zone: the second of one
    refused(bad_zone, true, "a zone beyond the list");
    refused(one_square(nullptr, 1000000, 1000000, 18000001, 2000000), true, "a point off the globe");
    AreasFile huge_count;
    huge_count.header({"A/B"});
    huge_count.u8(3);
    huge_count.u8(2);
    huge_count.varint(1ULL << 40);
    refused(huge_count, true, "a count no file could hold");
    AreasFile deep;
    deep.header({"A/B"});
    for (int i = 0; i < 100; ++i) deep.u8(3);
    refused(deep, true, "a tree deeper than any");
    AreasFile unknown_kind;
    unknown_kind.header({"A/B"});
    unknown_kind.u8(3);
    unknown_kind.u8(9);
    refused(unknown_kind, true, "a cell of no known kind");
    AreasFile other;
    for (char c : std::string("PK\3\4 not the areas")) other.u8(static_cast<unsigned char>(c));
    refused(other, true, "another file");
    AreasFile trailing = good;
    trailing.u8(0);
    refused(trailing, true, "bytes after the tree");

    std::filesystem::remove(path);
    EXPECT_THROW(ZoneAreas{path}, ZoneAreasError) << "missing";
    EXPECT_THROW(read_zone_areas(path), ZoneAreasError);
    // Written after the failure, it is still refused in this run.
    good.write(path);
    EXPECT_THROW(read_zone_areas(path), ZoneAreasError);
    EXPECT_EQ(read_zone_areas(kShipped).get(), &shipped()) << "read once";
}

}  // namespace
