// The sect, the triplicity rulers and points of the house cusps, the almuten of
// each chart point and house, and the antiscia.
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>

#include "common/numbers.h"
#include "natal/tables/almuten.h"
#include "natal/tables/antiscia.h"
#include "natal/tables/point_table.h"
#include "natal/status/status_table.h"
#include "natal/tables/triplicity_rulers.h"
#include "natal/status/status_engine_fixture.h"

namespace {

using Points = std::array<double, 20>;

class ChartTables : public StatusEngineTest {
protected:
    ChartTablesState& ct = s.natal;

    // Cusp c on the sign of that number (equal houses from 0 Aries), unless moved.
    ChartTables() { set_cusps_from(0); }

    // The chart tables as a calculation starts them.
    void fresh_tables() {
        s.natal = NatalState{};
        s.profession_significance = {};
        fill_dignity_tables(s);
        set_cusps_from(0);
    }

    // Fresh tables, a day birth, cusp III at the longitude, and every pair of the
    // planets 40 degrees apart (unlinked) but Mercury and the partner.
    void cusp_three_by_day(double cusp3, int partner, double separation) {
        fresh_tables();
        s.natal_cusps[3] = cusp3;
        nt.day_birth_flag = 1;
        for (int i = 1; i <= 6; ++i)
            for (int k = i + 1; k <= 7; ++k) set_separation(i, k, 40);
        set_separation(3, partner, separation);
    }

    // The points of cusp c as "body:points" for every body that has some.
    std::string cusp_points(int c) {
        std::string out;
        const Points& p = *cusp_almuten_points(s.natal, c);
        for (int b = 0; b < 20; ++b)
            if (p[b] != 0) out += (out.empty() ? "" : " ") + std::to_string(b) + ":" + num::display(p[b]);
        return out;
    }
};

TEST_F(ChartTables, DayBirthWhenTheSunStandsInHousesSevenToTwelve) {
    set_cusps_from(100);  // cusp VII at 280, cusp I at 100
    const struct {
        double sun;
        int day;
    } cases[] = {
        {280, 1},     // exactly on cusp VII: house VII
        {279.99, 0},  // the end of house VI
        {100, 0},     // exactly on the Ascendant: house I
        {99.99, 1},   // the end of house XII
        {10, 1},      // house XII across 0 Aries
    };
    for (const auto& c : cases) {
        place(1, c.sun);
        s.house_search_mode = 99;  // left by the profession stages: the plain lookup all the same
        EXPECT_EQ(is_day_birth(s), c.day) << c.sun;
        EXPECT_EQ(s.house_search_mode, 99);
    }
}

TEST_F(ChartTables, NightRulersOfTheFourElements) {
    const int night[13] = {0, 6, 2, 3, 5, 6, 2, 3, 5, 6, 2, 3, 5};
    for (int sign = 1; sign <= 12; ++sign) {
        night_triplicity_rulers(s, sign, 4);
        EXPECT_EQ(nt.triplicity_ruler_by_point[4], night[sign]) << sign;
        EXPECT_EQ(nt.current_triplicity_ruler, night[sign]) << sign;
    }
    night_triplicity_rulers(s, 13, 4);  // no sign: nothing changes
    night_triplicity_rulers(s, 0, 4);
    EXPECT_EQ(nt.triplicity_ruler_by_point[4], 5);
    EXPECT_EQ(nt.current_triplicity_ruler, 5);
}

TEST_F(ChartTables, CuspPointsOfTheTriplicityDomicileAndExaltationRulers) {
    const struct {
        int cusp;
        double longitude;
        int day;
        int ruler;           // triplicity_ruler_by_point[cusp]
        const char* points;  // body:points
    } cases[] = {
        // Water on cusp IV: Venus by day, Mars by night (the Moon rules Cancer).
        {4, 100, 1, 4, "2:5 4:3 6:4"},
        {4, 100, 0, 5, "2:5 5:3 6:4"},
        // Scorpio on VIII by day: Venus, Pluto, Uranus; Mars gets nothing.
        {8, 215, 1, 4, "4:3 8:4 10:5"},
        // Scorpio on XII: its domicile points go to the classical ruler, Mars.
        {12, 215, 1, 4, "4:3 5:5 8:4"},
        // Leo by day: the Sun 3 and 5; Aries by day: the Sun 3 and 4, Mars 5.
        {5, 125, 1, 1, "1:8 10:4"},
        {2, 5, 1, 1, "1:7 5:5"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cusp);
        fresh_tables();
        nt.natal_cusp_classic_ruler[12] = 5;  // what a timed run leaves for Scorpio on XII
        s.natal_cusps[c.cusp] = c.longitude;
        nt.day_birth_flag = c.day;
        triplicity_ruler_points(s, c.cusp);
        EXPECT_EQ(nt.triplicity_ruler_by_point[c.cusp], c.ruler);
        EXPECT_EQ(cusp_points(c.cusp), c.points);
    }
}

TEST_F(ChartTables, CuspsOneAndTenAreRuledButScoreNothing) {
    nt.day_birth_flag = 0;
    triplicity_ruler_points(s, 10);  // Capricorn: the Moon by night
    triplicity_ruler_points(s, 1);   // Aries: Jupiter
    EXPECT_EQ(nt.triplicity_ruler_by_point[10], 2);
    EXPECT_EQ(nt.triplicity_ruler_by_point[1], 6);
    EXPECT_EQ(cusp_almuten_points(s.natal, 10), nullptr);
    EXPECT_EQ(cusp_almuten_points(s.natal, 1), nullptr);
    for (int b = 0; b < 20; ++b) EXPECT_EQ(nt.almuten_points_mc[b] + nt.almuten_points_asc[b], 0) << b;
}

TEST_F(ChartTables, CuspTwelveWithoutABirthTimeScoresItsDomicileForNoPlanet) {
    nt.day_birth_flag = 1;
    triplicity_ruler_points(s, 12);  // Pisces, the classical ruler unknown (0)
    EXPECT_EQ(cusp_points(12), "0:5 4:7");
}

TEST_F(ChartTables, CuspTwoNamesTheCareerRuler) {
    nt.day_birth_flag = 0;
    triplicity_ruler_points(s, 2);  // Taurus by night: the Moon
    EXPECT_EQ(nt.career_ruler_slots[21], 2);
}

// Cusp III in Libra (the sign of Saturn's exaltation, both number 7) moves half
// points from a peregrine planet to a linked one of higher essential dignity; in
// Gemini (exaltation of Proserpina) nothing moves.
TEST_F(ChartTables, LinkPassOnCuspThree) {
    const struct {
        double cusp3;
        int partner;        // of Mercury, the peregrine planet
        double separation;  // Mercury to the partner
        double mercury_dignity, partner_dignity;
        double domicile_partner, exaltation_partner;  // of both, 0 none
        double mercury_moved;
    } cases[] = {
        // Trine, sextile, square, opposition and conjunction, all bounds exclusive.
        {185, kMars, 120, -5, 2, 0, 0, -0.5},
        {185, kMars, 112.1, -5, 2, 0, 0, -0.5},
        {185, kMars, 112, -5, 2, 0, 0, 0},
        {185, kMars, 127.9, -5, 2, 0, 0, -0.5},
        {185, kMars, 128, -5, 2, 0, 0, 0},
        {185, kMars, 52.1, -5, 2, 0, 0, -0.5},
        {185, kMars, 52, -5, 2, 0, 0, 0},
        {185, kMars, 67.9, -5, 2, 0, 0, -0.5},
        {185, kMars, 68, -5, 2, 0, 0, 0},
        {185, kMars, 82.1, -5, 2, 0, 0, -0.5},
        {185, kMars, 82, -5, 2, 0, 0, 0},
        {185, kMars, 97.9, -5, 2, 0, 0, -0.5},
        {185, kMars, 98, -5, 2, 0, 0, 0},
        {185, kMars, 172.1, -5, 2, 0, 0, -0.5},
        {185, kMars, 172, -5, 2, 0, 0, 0},
        {185, kMars, 7.9, -5, 2, 0, 0, -0.5},
        {185, kMars, 8, -5, 2, 0, 0, 0},
        {185, kMars, 45, -5, 2, 0, 0, 0},  // no aspect
        // A shared reception partner links them, by domicile or by exaltation.
        {185, kMars, 45, -5, 2, 9, 0, -0.5},
        {185, kMars, 45, -5, 2, 0, 6, -0.5},
        {185, kMars, 120, 2, 2, 0, 0, 0},        // equal dignity moves nothing
        {185, kMars, 120, 2, -5, 0, 0, 0},       // nor a weaker partner
        {185, kSaturn, 120, -5, 2, 0, 0, -0.5},  // Saturn is the last partner
        {75, kMars, 120, -5, 2, 0, 0, 0},        // Gemini: no pass
        {10, kMars, 120, -5, 2, 0, 0, -0.5},     // Aries, exaltation of the Sun (1): a pass
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.cusp3 << " " << c.partner << " " << c.separation);
        cusp_three_by_day(c.cusp3, c.partner, c.separation);
        ns.peregrine_flags[3] = 3;
        ns.essential_dignity_score[3] = c.mercury_dignity;
        ns.essential_dignity_score[c.partner] = c.partner_dignity;
        ns.domicile_reception_partner[3] = ns.domicile_reception_partner[c.partner] = c.domicile_partner;
        ns.exaltation_reception_partner[3] = ns.exaltation_reception_partner[c.partner] = c.exaltation_partner;
        const Points before = ct.almuten_points_cusp3;
        triplicity_ruler_points(s, 3);
        // Gemini gives Mercury its 5 domicile points; Aries gives the Sun, Mars and
        // the Sun again; Libra gives Saturn, Venus and Saturn.
        Points expected = before;
        const int sign = static_cast<int>(c.cusp3 / 30) + 1;
        const int day_ruler[13] = {0, 1, 4, 7, 4, 1, 4, 7, 4, 1, 4, 7, 4};
        expected[static_cast<std::size_t>(day_ruler[sign])] += 3;
        expected[static_cast<std::size_t>(nt.modern_sign_ruler[sign])] += 5;
        expected[static_cast<std::size_t>(s.chart_state[exaltation_ruler_slot(sign)].num())] += 4;
        expected[3] += c.mercury_moved;
        expected[static_cast<std::size_t>(c.partner)] -= c.mercury_moved;
        EXPECT_EQ(ct.almuten_points_cusp3, expected);
    }
}

// Only a peregrine planet hands on points, and only to a later planet: Mars
// peregrine beside a stronger Mercury moves nothing, nor Mercury marked with
// another planet's number.
TEST_F(ChartTables, LinkPassNeedsTheLowerPlanetPeregrine) {
    for (const auto& [body, flag] : {std::pair{5, 5.0}, std::pair{3, 5.0}}) {
        cusp_three_by_day(185, kMars, 120);
        ns.peregrine_flags[body] = flag;
        ns.essential_dignity_score[3] = 2;
        ns.essential_dignity_score[5] = -5;
        if (body == 3) std::swap(ns.essential_dignity_score[3], ns.essential_dignity_score[5]);
        triplicity_ruler_points(s, 3);
        EXPECT_EQ(ct.almuten_points_cusp3[3], 0) << body;
        EXPECT_EQ(ct.almuten_points_cusp3[5], 0) << body;
    }
}

// The driver's chain and the status engine's chain each score the cusps once: in a
// personal horoscope every cusp holds twice the points of one run.
TEST_F(ChartTables, BothChainsOfACalculationDoubleTheCuspPoints) {
    set_cusps_from(200);
    place(1, 250);  // house II: a night birth
    s.birth_time_unknown = 0;
    nt.natal_cusp_classic_ruler[12] = 5;
    natal_point_table(s);
    std::array<Points, 13> once{};
    for (int c = 2; c <= 12; ++c)
        if (c != 10) once[c] = *cusp_almuten_points(s.natal, c);
    EXPECT_EQ(once[4][2], 3);  // cusp IV at 290, Capricorn by night: the Moon
    planet_table_and_almuten_points(s);
    for (int c = 2; c <= 12; ++c) {
        if (c == 10) continue;
        const Points& twice = *cusp_almuten_points(s.natal, c);
        for (int b = 0; b < 20; ++b) EXPECT_EQ(twice[b], 2 * once[c][b]) << c << " " << b;
    }
}

// --- The almuten choice -----------------------------------------------------------

TEST_F(ChartTables, AlmutenChoiceAndItsTies) {
    const struct {
        const char* what;
        Points tally;
        std::array<double, 8> dignity;
        double before, after;
    } cases[] = {
        {"the most points", {0, 1, 2, 3, 9, 7}, {}, 0, 4},
        {"equal top: higher dignity", {0, 0, 0, 0, 9, 9}, {0, 0, 0, 0, 3, 1}, 0, 4},
        {"equal top and dignity: the later", {0, 0, 0, 0, 9, 9}, {}, 0, 5},
        {"three tied, all equal: the last", {0, 0, 6, 0, 6, 0, 6}, {}, 0, 6},
        {"three tied, the first strongest", {0, 0, 6, 0, 6, 0, 6}, {0, 0, 4, 0, 1, 0, 1}, 0, 2},
        {"a tie below the top", {0, 10, 0, 5, 5}, {}, 0, 1},
        // Saturn, the last planet, takes part in the ties too.
        {"Jupiter ties Saturn: the later", {0, 0, 0, 0, 0, 0, 9, 9}, {}, 0, 7},
        {"Jupiter ties Saturn: the stronger", {0, 0, 0, 0, 0, 0, 9, 9}, {0, 0, 0, 0, 0, 0, 4, 1}, 0, 6},
        {"no planet above 0 keeps the result", {}, {}, 3, 3},
    };
    for (const auto& c : cases) {
        Points t = c.tally;
        for (int k = 1; k <= 7; ++k) ns.essential_dignity_score[k] = c.dignity[k];
        double r = c.before;
        choose_almuten(s, t, 0, r);
        EXPECT_EQ(r, c.after) << c.what;
        EXPECT_EQ(t, c.tally) << c.what;  // no deductions away from the planets' places
    }
}

TEST_F(ChartTables, DeductionsAtThePlacesOfPeregrineAndRetrogradePlanets) {
    ns.peregrine_flags[1] = 1;
    ns.peregrine_flags[3] = 3;
    s.natal.retrograde_flags[3] = true;
    s.natal.retrograde_flags[2] = true;  // the Moon has no retrograde deduction
    const Points start{0, 5, 4, 3, 2, 1, 1, 1};
    const struct {
        int place;
        double per_call;
    } cases[] = {{1, 1}, {3, 2}, {2, 0}, {0, 0}};
    for (const auto& c : cases) {
        Points t = start;
        double r = 0;
        choose_almuten(s, t, c.place, r);
        choose_almuten(s, t, c.place, r);  // each call deducts again
        for (int k = 1; k <= 7; ++k) EXPECT_EQ(t[k], start[k] - 2 * c.per_call) << c.place << " " << k;
        EXPECT_EQ(t[0], 0);
    }
}

TEST_F(ChartTables, APlanetDownToNoPointsWinsNoTie) {
    ns.peregrine_flags[1] = 1;
    Points t{0, 0, 0, 1, 0, 1};
    double r = 3;  // left by an earlier choice
    choose_almuten(s, t, 1, r);
    EXPECT_EQ(r, 3);  // Mercury and Mars at 0: not a tie, and nobody above 0
}

// Equal houses from 0 Aries, a day birth, the point signs set by hand: the
// Ascendant in Aries ruled by Mars, the MC in Capricorn ruled by Saturn.
class Almuten : public ChartTables {
protected:
    Almuten() { set_up_chart(); }
    void set_up_chart() {
        const int signs[8] = {1, 5, 2, 6, 12, 10, 4, 7};
        for (int p = 0; p <= 7; ++p) nt.sign_of_point[p] = signs[p];
        nt.natal_cusp_classic_ruler[1] = 5;
        nt.natal_cusp_classic_ruler[10] = 7;
        nt.day_birth_flag = 1;
        for (int c = 2; c <= 12; ++c) triplicity_ruler_points(s, c);
        // Mars and Venus in sidereal Gemini, the sign of the second sidereal house.
        s.vedic.vedic_house_sign[2] = 3;
        nt.sidereal_sign_mars = nt.sidereal_sign_venus = 3;
        nt.sidereal_sign_sun = 5;
    }
    static std::string tip(const Control& c) { return c.tool_tip; }
    std::string tip_of(const char* text, int planet) const { return text + s.planet_names[planet]; }
};

TEST_F(Almuten, WinnersToolTipsAndBonuses) {
    almuten_of_chart_points(s);
    // The Ascendant's ruler stands in as body 0 of the sign tables; the MC's as 18.
    EXPECT_EQ(nt.first_domicile_sign[0], 1);
    EXPECT_EQ(nt.second_domicile_sign[0], 8);
    EXPECT_EQ(nt.exaltation_sign[0], 10);
    EXPECT_EQ(nt.exaltation_sign[18], 7);
    EXPECT_EQ(nt.sign_of_point[18], 10);
    EXPECT_EQ(nt.almuten_points_mc[0], 4);  // Mars's exaltation at the MC, never chosen

    const double by_point[19] = {5, 1, 4, 3, 6, 7, 2, 4, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 7};
    for (int p : {0, 1, 2, 3, 4, 5, 6, 7, 18}) EXPECT_EQ(ct.almuten_of_point[p], by_point[p]) << p;
    EXPECT_EQ(s.natal.house_almuten[1], 5);
    EXPECT_EQ(s.natal.house_almuten[10], 7);
    EXPECT_EQ(s.natal.house_almuten[2], 4);  // Taurus: Venus 3 + 5
    EXPECT_EQ(s.natal.house_almuten[3], 3);  // Gemini: Mercury 5 over Saturn 3
    EXPECT_EQ(nt.career_ruler_slots[22], 4);

    const Formmain& f = s.form;
    EXPECT_EQ(tip(f.Label62), tip_of("Наибольшими достоинствами в Асценденте обладает ", 5));
    EXPECT_EQ(tip(f.Label67), tip_of("Наибольшими достоинствами в месте Солнца обладает ", 1));
    EXPECT_EQ(tip(f.Label78), tip_of("Наибольшими достоинствами в месте Луны обладает ", 4));
    EXPECT_EQ(tip(f.Label64), tip_of("Наибольшими достоинствами в месте Меркурия обладает ", 3));
    EXPECT_EQ(tip(f.Label79), tip_of("Наибольшими достоинствами в месте Венеры обладает ", 6));
    EXPECT_EQ(tip(f.Label74), tip_of("Наибольшими достоинствами в месте Марса обладает ", 7));
    EXPECT_EQ(tip(f.Label73), tip_of("Наибольшими достоинствами в месте Юпитера обладает ", 2));
    EXPECT_EQ(tip(f.Label61), tip_of("Наибольшими достоинствами в месте Сатурна обладает ", 4));
    EXPECT_EQ(tip(f.Label75), tip_of("Наибольшими достоинствами в месте 10-го дома обладает ", 7));
    EXPECT_EQ(tip(f.Text82), tip_of("Наибольшими достоинствами в месте 2-го дома обладает ", 4));

    // Mars: the Ascendant 0.02 and sidereal house II 0.08. Venus: Saturn's place
    // 0.02, sidereal house II 0.06, house II 0.01 and 0.02 more for standing in the
    // second sidereal house. The Moon: Jupiter's place 0.01. Mercury: the most wins
    // among Mercury, Venus and Mars (0.05) and over all (0.02, Venus's two wins
    // come later in the count).
    EXPECT_NEAR(s.profession_significance[5], 0.10, 1e-12);
    EXPECT_NEAR(s.profession_significance[4], 0.11, 1e-12);
    EXPECT_NEAR(s.profession_significance[2], 0.01, 1e-12);
    EXPECT_NEAR(s.profession_significance[3], 0.07, 1e-12);
    EXPECT_NEAR(s.profession_significance[1], 0, 1e-12);
    EXPECT_EQ(ct.dignity_win_count[3], 2);
    EXPECT_EQ(ct.dignity_win_count[4], 2);
    EXPECT_EQ(ct.dignity_win_count[0], 0);
}

TEST_F(Almuten, WithoutTheBirthTimeTheTimedToolTipsAndBonusesStayAway) {
    s.birth_time_unknown = 1;
    s.form.Label62.tool_tip = s.form.Label75.tool_tip = s.form.Text82.tool_tip = "earlier";
    almuten_of_chart_points(s);
    EXPECT_EQ(s.natal.house_almuten[1], 5);  // chosen and stored all the same
    EXPECT_EQ(tip(s.form.Label62), "earlier");
    EXPECT_EQ(tip(s.form.Label75), "earlier");
    EXPECT_EQ(tip(s.form.Text82), "earlier");
    EXPECT_EQ(tip(s.form.Label61), tip_of("Наибольшими достоинствами в месте Сатурна обладает ", 4));
    EXPECT_NEAR(s.profession_significance[5], 0, 1e-12);
    EXPECT_NEAR(s.profession_significance[4], 0.02, 1e-12);

    clear_time_known_almuten_tips(s);
    const auto fresh = std::make_unique<Formmain>();
    EXPECT_EQ(tip(s.form.Label62), fresh->Label62.tool_tip);
    EXPECT_EQ(tip(s.form.Label75), fresh->Label75.tool_tip);
    EXPECT_EQ(tip(s.form.Text82), fresh->Text82.tool_tip);
}

TEST_F(Almuten, NoWinnerAmongMercuryVenusAndMarsGivesTheBonusToSlotZero) {
    const struct {
        int mercury_sign;
        double mercury_place_almuten, slot_zero;
    } cases[] = {
        {1, 5, 0},     // Aries: Mars wins at Mercury's place and takes the bonus
        {5, 1, 0.05},  // Leo: the Sun; none of the three wins at their places
    };
    for (const auto& c : cases) {
        fresh_tables();
        set_up_chart();
        nt.sign_of_point[3] = c.mercury_sign;
        almuten_of_chart_points(s);
        EXPECT_EQ(ct.almuten_of_point[3], c.mercury_place_almuten);
        EXPECT_NEAR(s.profession_significance[0], c.slot_zero, 1e-12);
    }
}

// The win counts by the winners at the seven planets' places: first the wins of
// Mercury, Venus and Mars at their own three places (0.05 to the most), then every
// win at the seven places (0.02 to the most); ties go to the lower planet. The
// places of Jupiter and Saturn give their winners 0.01 and 0.02 besides.
TEST_F(Almuten, WinsAtTheirOwnPlacesCountForMercuryVenusAndMarsFirst) {
    const struct {
        const char* what;
        std::array<int, 8> winner;           // at the places of the Sun .. Saturn
        std::array<double, 8> significance;  // slots 0 .. 7
    } cases[] = {
        {"Mars twice, Venus once", {0, 1, 2, 5, 5, 4, 6, 7}, {0, 0, 0, 0, 0, 0.07, 0.01, 0.02}},
        {"only Venus at Mars's place", {0, 1, 2, 6, 6, 4, 6, 7}, {0, 0, 0, 0, 0.05, 0, 0.03, 0.02}},
        {"Mercury at its own and at Venus's place", {0, 1, 2, 3, 3, 5, 6, 7}, {0, 0, 0, 0.07, 0, 0, 0.01, 0.02}},
        {"Mercury at Jupiter's place counts only later", {0, 1, 2, 5, 3, 5, 3, 7}, {0, 0, 0, 0.01, 0, 0.07, 0, 0.02}},
        {"Jupiter at Mercury's place counts only later", {0, 1, 2, 6, 1, 1, 6, 6}, {0.05, 0.02, 0, 0, 0, 0, 0.03, 0}},
    };
    for (const auto& c : cases) {
        fresh_tables();
        set_up_chart();
        s.birth_time_unknown = 1;
        for (int p = 1; p <= 7; ++p) almuten_points_of_point(s.natal, p)[c.winner[p]] += 1000;
        almuten_of_chart_points(s);
        for (int p = 1; p <= 7; ++p) ASSERT_EQ(ct.almuten_of_point[p], c.winner[p]) << c.what << " " << p;
        for (int k = 0; k <= 7; ++k) EXPECT_NEAR(s.profession_significance[k], c.significance[k], 1e-12) << c.what << " " << k;
    }
}

TEST_F(Almuten, ASecondCallAddsItsPointsAndBonusesAgain) {
    almuten_of_chart_points(s);
    const Points sun_once = nt.almuten_points_sun;
    const double mercury_once = s.profession_significance[3];
    almuten_of_chart_points(s);
    for (int b = 0; b < 20; ++b) EXPECT_EQ(nt.almuten_points_sun[b], 2 * sun_once[b]) << b;
    EXPECT_NEAR(s.profession_significance[3], 2 * mercury_once, 1e-12);
    EXPECT_EQ(ct.dignity_win_count[3], 4);
}

// --- Antiscia ---------------------------------------------------------------------

TEST_F(ChartTables, AntisciaMirrorThePlanetsAcrossTheSolsticeAxis) {
    const double planets[8] = {0, 0, 45.256, 180, 270, 350, 90, 289.875};
    for (int p = 1; p <= 7; ++p) place(p, planets[p]);
    ct.antiscia_longitudes[8] = 77;
    s.form.Label24.caption = "earlier";
    antiscia_display(s);
    const double mirrored[8] = {0, 180, 134.744, 0, 270, 190, 90, 250.125};
    for (int p = 1; p <= 7; ++p) EXPECT_NEAR(ct.antiscia_longitudes[p], mirrored[p], 1e-9) << p;
    EXPECT_EQ(ct.antiscia_longitudes[8], 77);
    EXPECT_EQ(s.form.Label24.caption,
              "0 ВЕСОВ\r\n"
              "14,74 ЛЬВА\r\n"
              "0 ОВНА\r\n"
              "0 КОЗЕРОГА\r\n"
              "10 ВЕСОВ\r\n"
              "0 РАКА\r\n"
              "10,12 СТРЕЛЬЦА\r\n");  // 10.125: the half goes to the even digit
}

}  // namespace
