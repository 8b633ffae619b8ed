// The solar houses read against the natal houses: which natal houses a solar house
// covers, and the order in which the cusp texts follow from that.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/session.h"
#include "forecast/solar_return/solar_cusp_placement.h"
#include "support/session_fixture.h"

namespace {

// Natal cusps `width` degrees apart from cusp I at `first`.
CuspArray even_cusps(double first, double width = 30) {
    CuspArray c{};
    for (int i = 1; i <= 12; ++i) {
        double x = first + (i - 1) * width;
        while (x >= 360) x -= 360;
        c[i] = x;
    }
    c[13] = c[1];
    return c;
}

CuspArray cusps_of(std::vector<double> twelve) {
    CuspArray c{};
    for (int i = 1; i <= 12; ++i) c[i] = twelve[i - 1];
    c[13] = c[1];
    return c;
}

std::vector<int> covered(const CuspArray& natal, double cusp, double next) {
    const CoveredHouses h = radix_houses_of_solar_house(natal, cusp, next);
    return std::vector<int>(h.house.begin(), h.house.begin() + h.count);
}

struct CoverCase {
    const char* what;
    CuspArray natal;
    double cusp, next;
    std::vector<int> houses;
};

TEST(SolarCuspPlacement, NatalHousesCoveredBySolarHouse) {
    // Natal XII from 70 to 100 degrees, the 0 Aries house being IX.
    const CuspArray xii_at_70 = even_cusps(100);
    // Natal IX from 345 to 355, X from 355 to 25: X holds 0 Aries.
    const CuspArray ix_at_345 = cusps_of({85, 115, 145, 175, 205, 235, 265, 295, 345, 355, 25, 55});
    const std::vector<CoverCase> cases = {
        {"solar house within natal I", even_cusps(0), 10, 20, {1}},
        {"into natal II", even_cusps(0), 10, 45, {1, 2}},
        {"into natal III", even_cusps(0), 10, 65, {1, 2, 3}},
        {"over four natal houses: three", even_cusps(0), 10, 130, {1, 2, 3}},
        {"in the 0 Aries house, reaching on past it", even_cusps(0), 340, 20, {12, 1}},
        {"in the 0 Aries house, ending there", even_cusps(0), 340, 350, {12}},
        {"on a natal cusp: the house it opens", even_cusps(0), 60, 70, {3}},
        {"on natal cusp I exactly", even_cusps(0), 0, 10, {1}},
        {"next solar cusp exactly on a natal cusp: not beyond it", xii_at_70, 80, 130, {12, 1}},
        {"natal XII not spanning 0 Aries, into I and II", xii_at_70, 80, 131, {12, 1, 2}},
        {"solar house across 0 Aries reaching natal X", ix_at_345, 350, 20, {9, 10}},
        {"solar house ending in the 0 Aries house adds nothing after it", even_cusps(15), 320, 350, {11, 12}},
        {"solar cusp in the 0 Aries house below 0", even_cusps(15), 355, 10, {12}},
        {"solar cusp in the 0 Aries house above 0", even_cusps(15), 5, 20, {12, 1}},
        {"equal solar cusps cover one house", even_cusps(0), 100, 100, {4}},
        {"no natal chart: no house", CuspArray{}, 100, 130, {}},
    };
    for (const CoverCase& c : cases) EXPECT_EQ(covered(c.natal, c.cusp, c.next), c.houses) << c.what;
}

class SolarCuspDriverTest : public SessionFixture {
protected:
    // The headings written so far, without their leading blanks.
    std::vector<std::string> headings() {
        std::vector<std::string> out;
        for (std::string l : lines("statist_solar.txt")) out.push_back(l.substr(l.find_first_not_of(' ')));
        return out;
    }
    void solar(std::vector<std::pair<int, double>> cusps) {
        for (auto [n, x] : cusps) s.solar_cusps[n] = x;
    }
    SolarCuspsState& c() { return s.forecast.solar_cusp_houses; }
};

TEST_F(SolarCuspDriverTest, AscendantWithDescendantThenCuspEightInOrder) {
    s.natal_cusps = even_cusps(0);
    solar({{1, 10}, {2, 45}, {3, 65}});
    solar_cusps_in_radix_houses_driver(s);
    EXPECT_EQ(headings(), (std::vector<std::string>{
                              "АСЦЕНДЕНТ СОЛЯРА В I ДОМЕ РАДИКСА",
                              "DSC СОЛЯРА В VII ДОМЕ РАДИКСА",
                              "АСЦЕНДЕНТ СОЛЯРА ВО II ДОМЕ РАДИКСА",
                              "DSC СОЛЯРА В VIII ДОМЕ РАДИКСА",
                              "VIII ДОМ СОЛЯРА В VIII ДОМЕ РАДИКСА",
                              "VIII ДОМ СОЛЯРА В IX ДОМЕ РАДИКСА",
                          }));
}

TEST_F(SolarCuspDriverTest, AscendantInTheAriesHouseGetsItsExtension) {
    s.natal_cusps = even_cusps(0);
    // The Ascendant at 340 in natal XII, cusp II at 20 in natal I.
    solar({{1, 340}, {2, 20}, {3, 25}});
    solar_cusps_in_radix_houses_driver(s);
    EXPECT_EQ(headings(), (std::vector<std::string>{
                              "АСЦЕНДЕНТ СОЛЯРА В XII ДОМЕ РАДИКСА",
                              "DSC СОЛЯРА В VI ДОМЕ РАДИКСА",
                              "АСЦЕНДЕНТ СОЛЯРА В I ДОМЕ РАДИКСА",
                              "DSC СОЛЯРА В VII ДОМЕ РАДИКСА",
                              "VIII ДОМ СОЛЯРА В VII ДОМЕ РАДИКСА",
                          }));
}

TEST_F(SolarCuspDriverTest, NoNatalChartWritesNothing) {
    solar({{1, 10}, {2, 40}, {3, 70}, {4, 100}, {5, 130}, {6, 160}, {7, 190}});
    solar_cusps_in_radix_houses_driver(s);
    solar_cusps_4_to_6_in_radix_driver(s);
    EXPECT_TRUE(headings().empty());
}

TEST_F(SolarCuspDriverTest, CuspsFourToSixEachWithTheOppositeCusp) {
    // Natal XII from 345 to 15 holds 0 Aries.
    s.natal_cusps = even_cusps(15);
    // IV at 355 in natal XII up to V at 10, still in XII; V reaches on into I; VI at
    // 40 in natal I reaches II.
    solar({{4, 355}, {5, 10}, {6, 40}, {7, 50}});
    solar_cusps_4_to_6_in_radix_driver(s);
    EXPECT_EQ(headings(), (std::vector<std::string>{
                              "IC СОЛЯРА В XII ДОМЕ РАДИКСА",
                              "МС СОЛЯРА В VI ДОМЕ РАДИКСА",
                              "V ДОМ СОЛЯРА В XII ДОМЕ РАДИКСА",
                              "XI ДОМ СОЛЯРА В VI ДОМЕ РАДИКСА",
                              "V ДОМ СОЛЯРА В I ДОМЕ РАДИКСА",
                              "XI ДОМ СОЛЯРА В VII ДОМЕ РАДИКСА",
                              "VI ДОМ СОЛЯРА В I ДОМЕ РАДИКСА",
                              "XII ДОМ СОЛЯРА В VII ДОМЕ РАДИКСА",
                              "VI ДОМ СОЛЯРА ВО II ДОМЕ РАДИКСА",
                              "XII ДОМ СОЛЯРА В VIII ДОМЕ РАДИКСА",
                          }));
}

TEST_F(SolarCuspDriverTest, WrapRoutinesBringTheHouseBackAndWriteItsTexts) {
    c().radix_house_of_cusp = 17;
    solar_house11_wrap_and_texts(s);
    EXPECT_EQ(c().radix_house_of_cusp, 5);
    c().radix_house_of_cusp = 9;
    solar_house11_wrap_and_texts(s);
    EXPECT_EQ(c().radix_house_of_cusp, 9);

    // Cusp VIII's texts only while cusp VIII is placed; the house is brought back
    // either way.
    c().placed_solar_cusp = 5;
    c().radix_house_of_cusp = 15;
    solar_house8_wrap_and_texts(s);
    EXPECT_EQ(c().radix_house_of_cusp, 3);
    c().placed_solar_cusp = 8;
    c().radix_house_of_cusp = 15;
    solar_house8_wrap_and_texts(s);
    EXPECT_EQ(c().radix_house_of_cusp, 3);

    // Outside 1..12 a text routine writes nothing at all.
    c().radix_house_of_cusp = 13;
    solar_dsc_house_wrap_and_texts(s);
    c().radix_house_of_cusp = 0;
    solar_house12_wrap_and_texts(s);

    EXPECT_EQ(headings(), (std::vector<std::string>{
                              "XI ДОМ СОЛЯРА В V ДОМЕ РАДИКСА",
                              "XI ДОМ СОЛЯРА В IX ДОМЕ РАДИКСА",
                              "VIII ДОМ СОЛЯРА В III ДОМЕ РАДИКСА",
                              "DSC СОЛЯРА В I ДОМЕ РАДИКСА",
                          }));
}

}  // namespace
