#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <functional>
#include <string>

#include "chart/points.h"
#include "core/chart_state.h"
#include "profession/planet_slot.h"
#include "profession/significance/profession_significance.h"
#include "support/even_cusps.h"
#include "support/session_fixture.h"

namespace {

class Significance : public SessionFixture {
protected:
    void SetUp() override {
        static_cast<AstroState&>(s) = even_chart();                         // cusp I at 10 Aries, houses 30 degrees wide
        for (int p = 1; p <= 19; ++p) place(p, 200);                        // house VII
        for (int h = 1; h <= 12; ++h) s.vedic.vedic_house_sign[at(h)] = h;  // no sidereal sign set matches
    }
    void place(int p, double longitude) {
        s.natal_positions[at(p)] = longitude;
        if (p < 20) s.natal.sign_of_point[at(p)] = static_cast<int>(longitude / 30) + 1;
    }
    double prof(int p) const { return s.profession_significance[at(p)]; }
};

// --- The qualities -------------------------------------------------------------

TEST_F(Significance, QualitiesBySeasonElementAndParity) {
    struct Case {
        int sign, element;
        double heat, dry, moist, cold;
    };
    const Case cases[] = {
        {3, 3, 2, 1, 4, 1},   // spring season, air, odd sign
        {12, 2, 4, 0, 5, 2},  // winter season, water, even sign
        {4, 1, 1, 4, 0, 3},   // Mars in Cancer: dryness 4, cold 1 + 2, heat 1
        {8, 4, 4, 4, 0, 3},   // autumn, earth, even
    };
    for (const Case& c : cases) {
        s.profession.planet_qualities = {};
        s.natal.sign_of_point[kMars] = c.sign;
        s.natal.element_of_body[kMars] = c.element;
        planet_qualities_table(s);
        const auto& q = s.profession.planet_qualities[kMars];
        EXPECT_EQ(q[kHeat], c.heat) << c.sign;
        EXPECT_EQ(q[kDryness], c.dry) << c.sign;
        EXPECT_EQ(q[kMoisture], c.moist) << c.sign;
        EXPECT_EQ(q[kCold], c.cold) << c.sign;
    }
}

TEST_F(Significance, TheSunTakesAnotherStepFromItsOwnSeason) {
    struct Case {
        int sign;
        double heat, dry, moist, cold;  // beyond the body steps
    };
    const Case cases[] = {{8, 0, 1, 0, 1}, {11, 1, 0, 1, 0}, {2, 1, 0, 1, 0}, {5, 1, 1, 0, 0}};
    for (const Case& c : cases) {
        s.profession.planet_qualities = {};
        s.natal.sign_of_point[kSun] = c.sign;
        s.natal.sign_of_point[kMoon] = c.sign;  // the Moon has the same body steps (no element set)
        planet_qualities_table(s);
        const auto& sun = s.profession.planet_qualities[kSun];
        const auto& moon = s.profession.planet_qualities[kMoon];
        EXPECT_EQ(sun[kHeat] - moon[kHeat], c.heat) << c.sign;
        EXPECT_EQ(sun[kDryness] - moon[kDryness], c.dry) << c.sign;
        EXPECT_EQ(sun[kMoisture] - moon[kMoisture], c.moist) << c.sign;
        EXPECT_EQ(sun[kCold] - moon[kCold], c.cold) << c.sign;
    }
}

TEST_F(Significance, TheTableAppendsTenRowsAndKeepsCounting) {
    for (int p = 1; p <= 13; ++p) s.natal.sign_of_point[at(p)] = 5;  // summer, odd: dryness 4, cold 1, heat 2
    s.natal.sign_of_point[kSun] = 7;
    s.form.Label1.caption = "";
    planet_qualities_table(s);
    const std::string moon_row = "2              4             0              1\r\n";
    const std::string sun_row = "6              5             0              1\r\n";  // 4+2 heat, 4+1 dryness, +1 cold
    EXPECT_EQ(s.form.Label1.caption.substr(0, sun_row.size() + moon_row.size()), sun_row + moon_row);
    planet_qualities_table(s);
    const std::string& caption = s.form.Label1.caption;
    std::size_t rows = 0;
    for (std::size_t i = caption.find("\r\n"); i != std::string::npos; i = caption.find("\r\n", i + 1)) ++rows;
    EXPECT_EQ(rows, 20u);
    EXPECT_NE(caption.find("4              8             0              2\r\n"), std::string::npos);  // the Moon again
}

// --- First and third stages ------------------------------------------------------

TEST_F(Significance, PlanetsOnTheAscendantWithinStrictlyOneAndAHalfDegrees) {
    const std::pair<double, double> cases[] = {
        {11.5, 0},
        {11.49, 1},
        {8.6, 1},
        {8.5, 0},
    };
    for (auto [longitude, gain] : cases) {
        s.profession_significance = {};
        place(kSaturn, longitude);
        significance_first_steps(s);
        EXPECT_DOUBLE_EQ(prof(kSaturn), gain) << longitude;
    }
    // Across 0 Aries the short arc counts: 0.3 and 359.8 are half a degree apart.
    s.profession_significance = {};
    s.natal_cusps[1] = 359.8;
    place(kSaturn, 0.3);
    significance_first_steps(s);
    EXPECT_DOUBLE_EQ(prof(kSaturn), 1);
}

TEST_F(Significance, VenusNearTheSunAcrossZeroAries) {
    place(kSun, 359.8);
    place(kVenus, 1.5);
    significance_first_steps(s);
    EXPECT_DOUBLE_EQ(prof(kVenus), 0.1);
}

TEST_F(Significance, BestHouseLordKeepsTheEarlierHouseOnATie) {
    s.natal.house_lord_condition_score[4] = 3;
    s.natal.house_lord_condition_score[9] = 3;
    significance_from_houses_and_rulers(s);
    EXPECT_DOUBLE_EQ(prof(kMoon), 0.1);
    EXPECT_DOUBLE_EQ(prof(kSaturn), 0.2);
    EXPECT_DOUBLE_EQ(prof(kJupiter), 0);
    // Every house at 0 or below: no row applies.
    s.profession_significance = {};
    s.natal.house_lord_condition_score = {};
    s.natal.house_lord_condition_score[1] = -2;
    significance_from_houses_and_rulers(s);
    EXPECT_DOUBLE_EQ(prof(kSun), 0);
}

TEST_F(Significance, TheExaltationRulerOfTheMcsSign) {
    s.chart_state[exaltation_ruler_slot(3)] = 16;  // Proserpina stands for Mercury
    s.chart_state[exaltation_ruler_slot(9)] = 11;  // Chiron for Venus
    const std::pair<double, int> cases[] = {{75, kMercury}, {255, kVenus}};
    for (auto [mc, planet] : cases) {
        s.profession_significance = {};
        for (int h = 1; h <= 13; ++h) s.natal_cusps[at(h)] = std::fmod(mc + 30 * (h + 2), 360.0);  // X at mc
        for (int p = 1; p <= 11; ++p) place(p, std::fmod(mc + 195, 360.0));                        // house IV
        significance_from_houses_and_rulers(s);
        EXPECT_DOUBLE_EQ(prof(planet), 0.5) << mc;
    }
}

TEST_F(Significance, RulerAndAlmutenOfHouseXTheSamePlanet) {
    s.natal.natal_cusp_classic_ruler[10] = kJupiter;
    s.natal.natal_cusp_ruler[10] = kJupiter;
    s.natal.house_almuten[10] = kJupiter;
    s.work_year = 1980;
    significance_from_houses_and_rulers(s);
    // 0.2 as the modern ruler, 1 + 0.1 as ruler and almuten, 0.1 not combust, and
    // 1.2 - 0.1 as almuten of house X that rules it.
    EXPECT_DOUBLE_EQ(prof(kJupiter), 0.2 + 1 + 0.1 + 0.1 + 1.1);
}

TEST_F(Significance, PlutoTakesTheAlmutenBonusesOnlyAfter1900) {
    s.natal.house_almuten[6] = kPluto;
    for (auto [year, gain] : {std::pair{1900.0, 0.0}, std::pair{1901.0, 0.2}}) {
        s.profession_significance = {};
        s.work_year = year;
        significance_from_houses_and_rulers(s);
        EXPECT_DOUBLE_EQ(prof(kPluto), gain) << year;
    }
}

TEST_F(Significance, APlanetInASignInterceptedInHouseX) {
    const double cusps[] = {185, 215, 245, 275, 305, 335, 5, 35, 65, 95, 155, 170};
    for (int h = 1; h <= 12; ++h) s.natal_cusps[at(h)] = cusps[h - 1];
    s.natal_cusps[13] = s.natal_cusps[1];
    place(kMars, 130);  // Leo, house X between Cancer and Virgo cusps
    s.work_year = 1980;
    significance_from_houses_and_rulers(s);
    EXPECT_DOUBLE_EQ(prof(kMars), -3 + 0.05);  // and +0.05 for house X
    s.profession_significance = {};
    s.natal.septenary_doryphory = kMars;
    significance_from_houses_and_rulers(s);
    EXPECT_DOUBLE_EQ(prof(kMars), 0.05);
}

// --- The Vedic houses --------------------------------------------------------------

TEST_F(Significance, VedicHouseSteps) {
    for (int h = 1; h <= 12; ++h) s.vedic.vedic_house_sign[at(h)] = h;  // sign h in house h
    struct Case {
        const char* what;
        double* sign;
        double value, sex;
        int planet;
        double gain;
    };
    auto& n = s.natal;
    const Case cases[] = {
        {"Moon in X", &n.sidereal_sign_moon, 10, 1, kMoon, 0.5},
        {"Venus in I, man, sign 1", &n.sidereal_sign_venus, 1, 1, kVenus, 0},
        {"Venus in I, woman", &n.sidereal_sign_venus, 1, 2, kVenus, 0.1},
        {"Jupiter in I", &n.sidereal_sign_jupiter, 1, 1, kJupiter, 0.35},
        {"Mars in VI", &n.sidereal_sign_mars, 6, 1, kMars, 0.3},
        {"Saturn in II", &n.sidereal_sign_saturn, 2, 1, kSaturn, 0.1},
        {"Mercury in V", &n.sidereal_sign_mercury, 5, 1, kMercury, 0},
        {"Mars in I", &n.sidereal_sign_mars, 1, 1, kMars, 0.4},
    };
    for (const Case& c : cases) {
        s.profession_significance = {};
        n.sidereal_sign_sun = n.sidereal_sign_moon = n.sidereal_sign_mercury = n.sidereal_sign_venus = 0;
        n.sidereal_sign_mars = n.sidereal_sign_jupiter = n.sidereal_sign_saturn = 0;
        *c.sign = c.value;
        s.person_sex = c.sex;
        significance_from_vedic_houses(s);
        EXPECT_DOUBLE_EQ(prof(c.planet), c.gain) << c.what;
    }
}

// Steps that turn on a second value, each by the difference that value makes.
TEST_F(Significance, VedicHouseStepsByTheirSecondCondition) {
    auto& n = s.natal;
    const auto gain = [&](int planet, const std::function<void()>& second) {
        s.profession_significance = {};
        significance_from_vedic_houses(s);
        const double without = prof(planet);
        s.profession_significance = {};
        second();
        significance_from_vedic_houses(s);
        return prof(planet) - without;
    };
    // Venus in II with Libra holding house V: 0.3 more when Mercury is in I.
    n.sidereal_sign_venus = 2, n.sidereal_sign_mercury = 12, s.vedic.vedic_house_sign[5] = 7;
    EXPECT_NEAR(gain(kVenus, [&] { n.sidereal_sign_mercury = 1; }), 0.3, 1e-12);
    // Mercury in II, Virgo there: 0.1 more when Mercury is also the almuten of house II.
    n.sidereal_sign_venus = 0, n.sidereal_sign_mercury = 6;
    for (int h = 1; h <= 12; ++h) s.vedic.vedic_house_sign[at(h)] = (h + 3) % 12 + 1;  // Virgo in house II
    n.house_almuten[2] = kSun;
    EXPECT_NEAR(gain(kMercury, [&] { n.house_almuten[2] = kMercury; }), 0.1, 1e-12);
}

TEST_F(Significance, UranusByAnAquariusLagnaAndTheSignBeforeTheFortune) {
    const auto uranus = [&](double lagna) {
        s.profession_significance = {};
        s.vedic.vedic_house_sign[1] = lagna;
        significance_from_houses_and_rulers(s);
        return prof(kUranus);
    };
    EXPECT_NEAR(uranus(11) - uranus(10), 0.1, 1e-12);
    // The Part of Fortune in Aries: the ruler of Pisces takes 0.1.
    const auto neptune = [&](double ruler_of_pisces) {
        s.begin_personal_horoscope();
        s.natal_positions[19] = 15;
        s.natal.modern_sign_ruler[12] = ruler_of_pisces;
        significance_bonuses_and_doryphory(s);
        return prof(kNeptune);
    };
    EXPECT_NEAR(neptune(kNeptune) - neptune(kPluto), 0.1, 1e-12);
}

TEST_F(Significance, TheMoonInVedicHouseVIOfAWoman) {
    s.vedic.vedic_house_sign[6] = 9;
    s.natal.sidereal_sign_moon = 9;
    s.person_sex = 2;
    s.natal.even_harmonic_aspect_count[kMoon] = 3;
    s.natal.odd_harmonic_aspect_count[kMoon] = 2;
    significance_from_vedic_houses(s);
    EXPECT_DOUBLE_EQ(prof(kMoon), 0.4);
    EXPECT_DOUBLE_EQ(s.profession.profession_rule_counter, 0.5);
}

TEST_F(Significance, UranusOnTheAscendant) {
    s.natal.odd_harmonic_aspect_count[kUranus] = 4;
    s.karmic_status[kUranus] = 7;
    const std::pair<double, double> cases[] = {{11.5, 1}, {11.1, 2}, {12, 0}, {8.9, 2}};
    for (auto [longitude, gain] : cases) {
        s.profession_significance = {};
        place(kUranus, longitude);
        significance_from_vedic_houses(s);
        EXPECT_DOUBLE_EQ(prof(kUranus), gain) << longitude;
    }
}

// --- Bonuses and the doryphory -------------------------------------------------------

TEST_F(Significance, TheSeptenaryDoryphoryRulingTheMcBecomesTheSignificator) {
    place(kSun, 170);
    place(kSaturn, 200);  // 30 degrees from the Sun, house VII
    place(kMercury, 50);  // no conjunction with Saturn
    place(19, 100);       // the Part of Fortune in Cancer: the ruler of Gemini gains
    s.natal.modern_sign_ruler[3] = kMercury;
    s.natal.septenary_doryphory = kSaturn;
    s.natal.doryphory = kSaturn;
    s.natal.natal_cusp_classic_ruler[10] = kSaturn;
    significance_bonuses_and_doryphory(s);
    EXPECT_DOUBLE_EQ(prof(kSaturn), 0.8 + 0.7 + 0.1 + 0.1);
    EXPECT_EQ(s.profession.profession_significator, kSaturn);
    EXPECT_DOUBLE_EQ(prof(kMercury), 0.1);
}

TEST_F(Significance, NoSeptenaryDoryphoryTakesTheDoryphory) {
    s.natal.septenary_doryphory = 0;
    s.natal.doryphory = kUranus;
    significance_bonuses_and_doryphory(s);
    EXPECT_EQ(s.natal.septenary_doryphory, kUranus);
    EXPECT_DOUBLE_EQ(prof(kUranus), 0);  // outside 2..7 and no bonus: the two are equal now
    EXPECT_EQ(s.profession.profession_significator, 0);
}

// The doryphory takes half a point unless it is also the septenary doryphory or
// the ancient anareta.
TEST_F(Significance, TheDoryphoryGainsUnlessSeptenaryOrTheAncientAnareta) {
    struct Case {
        int septenary, ancient_anareta;
        double gain;
    };
    for (const Case& c : {Case{kMars, kSun, 0.5}, Case{kMars, kUranus, 0}, Case{kUranus, kSun, 0}}) {
        s.profession_significance = {};
        s.natal.doryphory = kUranus;
        s.natal.septenary_doryphory = c.septenary;
        s.natal.anareta_ancient = Var(c.ancient_anareta);
        significance_bonuses_and_doryphory(s);
        EXPECT_DOUBLE_EQ(prof(kUranus), c.gain) << c.septenary << " " << c.ancient_anareta;
    }
}

// A lower planet in its own domicile gives 0.2 to a higher one in aspect with it:
// a conjunction within the same sign, a sextile or a trine by their windows.
TEST_F(Significance, ALowerPlanetInItsDomicileGivesToTheHigherInAspect) {
    s.natal.first_domicile_sign[kSun] = 7;  // the Sun placed at 200, in Libra
    s.natal.aspect_found_matrix[point_pair_cell(kSun, kMoon)] = 1;
    struct Case {
        double d;
        int moon_sign;
        double gain;
    };
    const Case cases[] = {{7.5, 7, 0.2}, {7.5, 8, 0}, {8.5, 7, 0}, {52.5, 7, 0.2}, {51.5, 7, 0}, {67.5, 7, 0.2}, {68.5, 7, 0}, {112.5, 7, 0.2}, {111.5, 7, 0}, {127.5, 7, 0.2}, {128.5, 7, 0}};
    for (const Case& c : cases) {
        s.profession_significance = {};
        s.natal.sign_of_point[kMoon] = c.moon_sign;
        s.natal.separation_matrix[point_pair_cell(kSun, kMoon)] = c.d;
        significance_from_houses_and_rulers(s);
        const double with = prof(kMoon);
        s.profession_significance = {};
        s.natal.separation_matrix[point_pair_cell(kSun, kMoon)] = 100;
        significance_from_houses_and_rulers(s);
        EXPECT_NEAR(with - prof(kMoon), c.gain, 1e-9) << c.d << " " << c.moon_sign;
    }
}

TEST_F(Significance, CloseConjunctionsSettledByDignitiesAcrossZeroAries) {
    place(kMars, 359.8);
    place(kJupiter, 0.3);
    s.profession_significance[kMars] = 1;
    s.profession_significance[kJupiter] = 1;
    s.natal.doryphory = kSaturn;
    s.natal.septenary_doryphory = kSaturn;
    significance_bonuses_and_doryphory(s);
    // Equal dignities: Mars +0.1, Jupiter -0.1, then Mars +0.1 twice more.
    EXPECT_NEAR(prof(kMars) - prof(kJupiter), 0.4, 1e-9);
}

}  // namespace
