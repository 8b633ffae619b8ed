// The transit drivers: orbs, the contacts each loop finds, the passes they run in
// and the order of the block; the transiting Mars through the houses.
#include "forecast/transits/transit_drivers.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "forecast/transits/transit_fixture.h"
#include "forecast/transits/transit_mars_house_texts.h"

namespace {


std::vector<int> reached;
void record(Session& s) { reached.push_back(static_cast<int>(s.current_point_index)); }

const TransitLoop& loop_of(TransitDriver driver, int planet) {
    for (const TransitLoop& l : transit_loops())
        if (l.driver == driver && l.planet == planet) return l;
    throw std::out_of_range("no such loop");
}

class TransitDrivers : public TransitTextTest {
protected:
    TransitDrivers() {
        // Natal points far from every aspect of the moving planets placed below,
        // except the natal Sun at 0 degrees.
        for (int k = 1; k <= 16; ++k) s.natal_positions[k] = 200;
        s.natal_positions[kSun] = 0;
    }
    // The natal points a loop hands over, with the moving planet at longitude at.
    std::vector<int> contacts(TransitDriver driver, int planet, double at) {
        TransitLoop loop = loop_of(driver, planet);
        loop.texts = record;
        s.transit_positions[planet] = at;
        s.solar_positions[planet] = at;
        reached.clear();
        run_transit_loop(s, loop);
        return reached;
    }
    bool sun_contact(TransitDriver driver, int planet, double at) {
        return contacts(driver, planet, at) == std::vector<int>{kSun};
    }
};

TEST_F(TransitDrivers, EachLoopFindsItsAspectStrictlyWithinTheOrbUnlessItsBoundsAreIncluded) {
    using D = TransitDriver;
    const struct {
        D driver;
        int planet;
        double at;
        bool contact;
    } cases[] = {
        {D::con9, kNeptune, 2, false},  // d = orb
        {D::con9, kNeptune, 1.999, true},
        {D::con9, kUranus, 358.5, true},  // across 0 degrees Aries
        {D::con9, kSaturn, 2.99, true},   // the fixed 3
        {D::con9, kSaturn, 3, false},
        {D::con9, kVenus, 1.9, true},
        {D::tr_2, kJupiter, 178.5, false},  // d = 180 - orb
        {D::tr_2, kJupiter, 178.6, true},
        {D::tr_2, kSaturn, 180, true},
        {D::tr907, kSaturn, 91, true},  // both bounds included
        {D::tr907, kSaturn, 89, true},
        {D::tr907, kSaturn, 91.01, false},
        {D::tr907, kJupiter, 91.5, false},  // d = 90 + orb
        {D::tr907, kJupiter, 268.6, true},
        {D::tr907, kVenus, 88, true},  // the band 87.9 .. 91.5
        {D::tr907, kVenus, 87.9, false},
        {D::tr907, kVenus, 91.5, false},
        {D::tr907, kVenus, 91.4, true},
        {D::tr907, kVenus, 271.5, true},  // d = 88.5 the other way round
        {D::tr60, kSaturn, 61, false},    // d = 60 + orb
        {D::tr60, kSaturn, 300.5, true},
        {D::tr120, kNeptune, 121, false},
        {D::tr120, kJupiter, 238.1, true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(sun_contact(c.driver, c.planet, c.at), c.contact) << c.planet << " at " << c.at;
}

TEST_F(TransitDrivers, SeparationsFoldAt180) {
    // 180.001 folds to 179.999, outside the Saturn opposition orb of the days (1 degree: d > 179).
    s.natal_positions[kSun] = 0.002;
    EXPECT_TRUE(sun_contact(TransitDriver::tr_2, kSaturn, 180.002));   // 180
    EXPECT_TRUE(sun_contact(TransitDriver::tr_2, kSaturn, 180.001));   // 179.999
    EXPECT_TRUE(sun_contact(TransitDriver::tr_2, kSaturn, 180.003));   // 180.001 folds to 179.999
    EXPECT_FALSE(sun_contact(TransitDriver::tr_2, kSaturn, 181.003));  // 181.001 folds to 178.999
}

TEST_F(TransitDrivers, TheMarsOppositionOrbWidensStepByStep) {
    const TransitLoop& mars = loop_of(TransitDriver::tr_2, kMars);
    const int k = kVenus;
    const struct {
        double na_k, na_mars, ta_pluto, sk_mars, nk_mars, sa_mars, ta_mars, orb;
    } cases[] = {
        {0, 0, 0, 0, 0, 0, 0, 1.5},
        {70, 55, 0, 0, 0, 0, 0, 1.5},
        {70.1, 0, 0, 0, 0, 0, 0, 3},
        {70, 70, 0, 0, 0, 0, 0, 4.8},
        {0, 70.1, 0, 0, 0, 0, 0, 3},
        {65.1, 55.1, 0, 0, 0, 0, 0, 4.8},
        {71, 56, 0, 0, 0, 0, 0, 4.8},  // the later step overrides the earlier
        {65, 71, 0, 0, 0, 0, 0, 3},
        {0, 0, 15.1, 0, 0, 0, 0, 6},  // whatever the rest
        {0, 0, 15, 0, 0, 0, 0, 1.5},
        {65.1, 0, 0, -2.6, 0, 0, 0, 6},
        {65.1, 0, 0, 2.5, 0, 0, 0, 1.5},
        {65.1, 0, 0, 0, -5.1, 5.1, 9.1, 6},
        {65.1, 0, 0, 0, -5.1, 5.1, 9, 1.5},
    };
    for (const auto& c : cases) {
        NA(k, c.na_k);
        NA(kMars, c.na_mars);
        TA(kPluto, c.ta_pluto);
        SK(kMars, c.sk_mars);
        NK(kMars, c.nk_mars);
        SA(kMars, c.sa_mars);
        TA(kMars, c.ta_mars);
        EXPECT_EQ(transit_orb(s, mars, k), c.orb) << c.na_k << " " << c.na_mars << " " << c.ta_pluto;
    }
}

TEST_F(TransitDrivers, OrbsByPointAndPass) {
    using D = TransitDriver;
    const TransitLoop& mars_square = loop_of(D::tr907, kMars);
    EXPECT_EQ(transit_orb(s, mars_square, kSaturn), 1.5);
    EXPECT_EQ(transit_orb(s, mars_square, kPluto), 3.7);
    EXPECT_EQ(transit_orb(s, mars_square, kChiron), 3.7);
    const TransitLoop& uranus = loop_of(D::con9, kUranus);
    EXPECT_EQ(transit_orb(s, uranus, kMars), 2.5);
    EXPECT_EQ(transit_orb(s, uranus, kVenus), 2);
    const TransitLoop& venus = loop_of(D::con9, kVenus);
    EXPECT_EQ(transit_orb(s, venus, kNeptune), 2);
    EXPECT_EQ(transit_orb(s, venus, kPluto), 1);
    const TransitLoop& sun_square = loop_of(D::tr907, kSun);
    NA(kSun, 66);
    NK(kSun, -5.5);
    EXPECT_EQ(transit_orb(s, sun_square, kMars), 1.5);
    NK(kSun, 5);
    EXPECT_EQ(transit_orb(s, sun_square, kMars), 1);

    // The Pluto sextile: 3 in the year forecast, narrowed by a high solar aphetic status.
    const TransitLoop& pluto = loop_of(D::tr60, kPluto);
    s.transit_positions[kPluto] = 10;
    s.solar_positions[kPluto] = 12;
    year_pass(1);
    EXPECT_EQ(transit_orb(s, pluto, kVenus), 3);
    SAP(kVenus, 65.1);
    EXPECT_EQ(transit_orb(s, pluto, kVenus), 1.3);
    day();
    EXPECT_EQ(transit_orb(s, pluto, kVenus), 1.3);
    SAP(kVenus, 0);
    EXPECT_EQ(transit_orb(s, pluto, kVenus), 1);
    // Either aphetic status, of the natal point or of Pluto, just above 65.
    SAP(kVenus, 65);
    EXPECT_EQ(transit_orb(s, pluto, kVenus), 1);
    SAP(kPluto, 65);
    EXPECT_EQ(transit_orb(s, pluto, kVenus), 1);
    SAP(kPluto, 65.5);
    EXPECT_EQ(transit_orb(s, pluto, kVenus), 1.3);

    // The Jupiter opposition: 3 in the year forecast; by days only at a natal point
    // whose aphetic status is above 65.
    const TransitLoop& jupiter = loop_of(D::tr_2, kJupiter);
    NA(kVenus, 65);
    EXPECT_EQ(transit_orb(s, jupiter, kVenus), 1.5);
    NA(kVenus, 65.5);
    EXPECT_EQ(transit_orb(s, jupiter, kVenus), 3);
    NA(kVenus, 0);
    year_pass(1);
    EXPECT_EQ(transit_orb(s, jupiter, kVenus), 3);
}

TEST_F(TransitDrivers, ASlowPlanetsMotionOverTheYearBecomesItsOrb) {
    const TransitLoop& jupiter = loop_of(TransitDriver::con9, kJupiter);
    const struct {
        double solar, transit;
        int pass;
        double orb;
    } cases[] = {
        {100, 100.6, 1, 0.6},
        {100, 100.6, 2, 0.6},
        {100, 101, 1, 3},
        {100, 101, 2, 2},
        // Across 0 degrees Aries the motion is the short arc.
        {359.7, 0.3, 1, 0.6},
        {0.3, 359.7, 2, 0.6},
    };
    for (const auto& c : cases) {
        s.solar_positions[kJupiter] = c.solar;
        s.transit_positions[kJupiter] = c.transit;
        year_pass(c.pass);
        EXPECT_NEAR(transit_orb(s, jupiter, kSun), c.orb, 1e-9) << c.solar << " to " << c.transit;
    }
    // In the forecast by days no motion narrows an orb.
    s.solar_positions[kJupiter] = 100;
    s.transit_positions[kJupiter] = 100.6;
    day();
    EXPECT_EQ(transit_orb(s, jupiter, kSun), 2);
    // The Saturn opposition narrows by its motion in the transit pass only.
    const TransitLoop& saturn = loop_of(TransitDriver::tr_2, kSaturn);
    s.solar_positions[kSaturn] = 50;
    s.transit_positions[kSaturn] = 50.2;
    year_pass(1);
    EXPECT_EQ(transit_orb(s, saturn, kSun), 3);
    year_pass(2);
    EXPECT_NEAR(transit_orb(s, saturn, kSun), 0.2, 1e-9);
}

TEST_F(TransitDrivers, TheSolarPassMovesTheSolarChartTheOthersTheTransitChart) {
    TransitLoop saturn = loop_of(TransitDriver::con9, kSaturn);
    saturn.texts = record;
    s.solar_positions[kSaturn] = 1;
    s.transit_positions[kSaturn] = 100;
    const struct {
        int mode, pass;
        bool contact;
    } cases[] = {{1, 1, true}, {1, 2, false}, {0, 0, false}};
    for (const auto& c : cases) {
        s.forecast_mode = c.mode;
        s.chart_state[kForecastPass] = c.pass;
        reached.clear();
        run_transit_loop(s, saturn);
        EXPECT_EQ(reached == std::vector<int>{kSun}, c.contact) << c.pass;
        EXPECT_EQ(s.current_point_index, 11);  // one past the loop's last point
    }
    s.transit_positions[kSaturn] = 1;
    reached.clear();
    run_transit_loop(s, saturn);
    EXPECT_EQ(reached, std::vector<int>{kSun});
}

TEST_F(TransitDrivers, LoopsOfTheDaysRunOnlyOnTheDaysAndEveryHitInIncreasingPoints) {
    for (const TransitLoop& loop : transit_loops()) {
        year_pass(1);
        const bool in_year = transit_loop_runs(s, loop);
        day();
        EXPECT_TRUE(transit_loop_runs(s, loop));
        year_pass(2);
        EXPECT_EQ(transit_loop_runs(s, loop), in_year);
        EXPECT_EQ(in_year, loop.passes == TransitPasses::Every);
    }
    day();
    // Venus conjunct three natal points: each is handed over, in order.
    s.natal_positions[kMars] = 30.5;
    s.natal_positions[kMercury] = 29;
    s.natal_positions[kProserpina] = 30.9;
    EXPECT_EQ(contacts(TransitDriver::con9, kVenus, 30), (std::vector<int>{kMercury, kMars, kProserpina}));
    year_pass(1);
    EXPECT_TRUE(contacts(TransitDriver::con9, kVenus, 30).empty());
    // The Jupiter opposition ends at natal Pluto; the Sun square starts at the natal Sun.
    for (int k : {kPluto, kChiron}) s.natal_positions[k] = 10;
    EXPECT_EQ(contacts(TransitDriver::tr_2, kJupiter, 190), std::vector<int>{kPluto});
    day();
    EXPECT_EQ(contacts(TransitDriver::tr907, kSun, 90), std::vector<int>{kSun});
}

// The block on one set of positions: conjunctions to the natal Sun by Neptune,
// Uranus, Saturn, Jupiter and Venus, the moving Saturn sextile natal Mercury,
// transiting Mars in natal house X; no other contact. The solar-return chart
// makes the same contacts within the wider orbs of its pass, its slow planets
// more than a degree from their transit places.
class TransitBlock : public TransitDrivers {
protected:
    TransitBlock() {
        s.natal_positions[kMercury] = 62;
        const std::pair<int, double> transit[] = {{kNeptune, 0.5}, {kUranus, 1}, {kSaturn, 1.5}, {kJupiter, 358.5}, {kVenus, 0}, {kPluto, 60.5}, {kMars, 300}, {kSun, 45}};
        for (auto [p, at] : transit) s.transit_positions[p] = at;
        s.solar_positions = s.transit_positions;
        const std::pair<int, double> solar[] = {{kNeptune, 2.5}, {kUranus, 2.8}, {kSaturn, 2.9}, {kJupiter, 357.2}};
        for (auto [p, at] : solar) s.solar_positions[p] = at;
        for (int h = 1; h <= 13; ++h) s.natal_cusps[h] = 10 + 30 * ((h - 1) % 12);
    }
};

TEST_F(TransitBlock, DriversRunInTheirOrderAndTheDaysAddTheirOwnLoops) {
    transit_drivers(s);
    EXPECT_EQ(written(),
              "H:  ТРАНЗИТНЫЙ НЕПТУН В СОЕДИНЕНИИ С СОЛНЦЕМ | H:  ТРАНЗИТНЫЙ УРАН В СОЕДИНЕНИИ С СОЛНЦЕМ | "
              "H:  ТРАНЗИТНЫЙ САТУРН В СОЕДИНЕНИИ С СОЛНЦЕМ | H:   ТРАНЗИТНЫЙ ЮПИТЕР В СОЕДИНЕНИИ С СОЛНЦЕМ | "
              "H:  ТРАНЗИТНАЯ ВЕНЕРА В СОЕДИНЕНИИ С СОЛНЦЕМ | H: ТРАНЗИТНЫЙ САТУРН В СЕКСТИЛЕ С МЕРКУРИЕМ | "
              "H:  МАРС в X-м ДОМЕ");
    EXPECT_EQ(s.current_point_index, 16);  // one past the last trine loop's points
    clear();
    tr60(s);
    EXPECT_EQ(s.current_point_index, 13);  // the house step's own loop
}

TEST_F(TransitBlock, TheYearForecastRunsTheBlockInBothPassesWithoutTheDaysLoops) {
    year_pass(1);
    transit_drivers(s);
    year_pass(2);
    transit_drivers(s);
    const std::string pass =
        "H:  ТРАНЗИТНЫЙ НЕПТУН В СОЕДИНЕНИИ С СОЛНЦЕМ | H:  ТРАНЗИТНЫЙ УРАН В СОЕДИНЕНИИ С СОЛНЦЕМ | "
        "H:%s | H:   ТРАНЗИТНЫЙ ЮПИТЕР В СОЕДИНЕНИИ С СОЛНЦЕМ | H: ТРАНЗИТНЫЙ САТУРН В СЕКСТИЛЕ С МЕРКУРИЕМ";
    auto with = [&](const char* saturn) {
        std::string p = pass;
        return p.replace(p.find("%s"), 2, saturn);
    };
    EXPECT_EQ(written(), with("     САТУРН В СОЕДИНЕНИИ С СОЛНЦЕМ") + " | " +
                             with("  ТРАНЗИТНЫЙ САТУРН В СОЕДИНЕНИИ С СОЛНЦЕМ"));
    EXPECT_EQ(s.current_point_index, 16);
}

TEST_F(TransitDrivers, APlutoSextileIsFoundButWritesNothing) {
    const TransitLoop& pluto = loop_of(TransitDriver::tr60, kPluto);
    TransitLoop recorded = pluto;
    recorded.texts = record;
    s.transit_positions[kPluto] = 60.5;
    s.solar_positions[kPluto] = 59;  // a motion over a degree keeps the orb
    for (int pass : {0, 1, 2}) {
        if (pass == 0)
            day();
        else
            year_pass(pass);
        reached.clear();
        run_transit_loop(s, recorded);
        EXPECT_EQ(reached, std::vector<int>{kSun}) << pass;
        run_transit_loop(s, pluto);
    }
    EXPECT_EQ(written(), "");
}

// --- Transiting Mars through the houses ---------------------------------------------------

class MarsHouses : public TransitTextTest {
protected:
    void cusps(std::initializer_list<double> twelve) {
        int h = 1;
        for (double c : twelve) s.natal_cusps[h++] = c;
        s.natal_cusps[13] = s.natal_cusps[1];
    }
    // The house headings written for Mars at this longitude.
    std::string houses_of(double mars) {
        clear();
        s.transit_positions[kMars] = mars;
        transit_mars_house_texts(s);
        return written();
    }
};

TEST_F(MarsHouses, BandsReachBeforeTheCuspAndBeyondTheNextAndOverlap) {
    cusps({10, 40, 70, 100, 130, 160, 190, 220, 250, 280, 310, 340});
    EXPECT_EQ(houses_of(38.5), "H:  Tp МАРС в I-м ДОМЕ | H:  Tp МАРС в II-м ДОМЕ");
    EXPECT_EQ(houses_of(41), "H:  Tp МАРС в II-м ДОМЕ");
    EXPECT_EQ(houses_of(7), "H:  Tp МАРС в XII-м ДОМЕ");
    EXPECT_EQ(houses_of(345), "H:  Tp МАРС в XII-м ДОМЕ");
    EXPECT_EQ(houses_of(115), "H:  Транзитный Марс в 4 Домe");
    EXPECT_EQ(s.current_point_index, 13);

    cusps({20, 50, 80, 110, 140, 170, 200, 230, 260, 290, 320, 350});
    EXPECT_EQ(houses_of(355), "H:  Tp МАРС в XII-м ДОМЕ");
    EXPECT_EQ(houses_of(5), "H:  Tp МАРС в XII-м ДОМЕ");
    EXPECT_EQ(houses_of(348), "H:  Tp МАРС в XI-м ДОМЕ | H:  Tp МАРС в XII-м ДОМЕ");
}

TEST_F(MarsHouses, TheHouseOverZeroAriesHoldsMarsWhereverItsCuspLies) {
    // House XII from 280 over 0 Aries to 20.
    cusps({20, 50, 80, 110, 140, 170, 200, 210, 230, 250, 265, 280});
    EXPECT_EQ(houses_of(300), "H:  Tp МАРС в XII-м ДОМЕ");
    EXPECT_EQ(houses_of(10), "H:  Tp МАРС в XII-м ДОМЕ");
    EXPECT_EQ(houses_of(278), "H:  Tp МАРС в XI-м ДОМЕ | H:  Tp МАРС в XII-м ДОМЕ");
    EXPECT_EQ(houses_of(19.5), "H:  Tp МАРС в I-м ДОМЕ | H:  Tp МАРС в XII-м ДОМЕ");
    // The band over 0 Aries ends at the next cusp.
    EXPECT_EQ(houses_of(20.5), "H:  Tp МАРС в I-м ДОМЕ");
}

TEST_F(MarsHouses, TheYearForecastHasNoHouseStep) {
    cusps({10, 40, 70, 100, 130, 160, 190, 220, 250, 280, 310, 340});
    s.transit_positions[kMars] = 100;
    year_pass(2);
    tr60(s);
    EXPECT_EQ(written(), "");
}

}  // namespace
