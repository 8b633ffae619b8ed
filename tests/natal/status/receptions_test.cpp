#include <gtest/gtest.h>

#include <array>

#include "natal/status/status_receptions.h"
#include "natal/status/status_engine_fixture.h"

namespace {

using Signs = std::array<int, 17>;  // sign of body 1..16, element 0 unused

// Charts in which exactly the reception, fall or detriment under test holds and
// no other touches the bodies that the test looks at.
constexpr Signs kNeutral{0, 5, 7, 4, 5, 5, 5, 5, 1, 3, 6, 7, 1, 11, 2, 10, 10};
// Sun in Capricorn, Mars in Aries: mutual exaltation.
constexpr Signs kExaltation{0, 10, 1, 11, 2, 1, 2, 10, 4, 2, 5, 2, 8, 1, 6, 9, 7};
// Venus in Aries, Mars in Taurus: mutual domicile.
constexpr Signs kDomicile{0, 4, 12, 4, 1, 2, 12, 5, 6, 11, 4, 9, 8, 12, 7, 10, 2};
// Moon in Libra, Venus in Taurus: Venus's second domicile against the Moon's exaltation.
constexpr Signs kMixed{0, 5, 7, 2, 2, 12, 12, 6, 7, 2, 12, 10, 12, 7, 10, 10, 12};
// Venus and Neptune in Pisces: Venus's exaltation against Neptune's domicile.
constexpr Signs kMixedWithNeptune{0, 10, 5, 1, 12, 12, 5, 6, 6, 12, 5, 12, 2, 12, 10, 5, 6};

class StatusReceptions : public StatusEngineTest {
protected:
    void chart(const Signs& signs) {
        for (int k = 1; k <= 16; ++k) place(k, 30.0 * (signs[k] - 1) + 5 + 0.5 * k);
    }
    double aphetic(int k) const { return s.aphetic_status[k]; }
    double essential(int k) const { return ns.essential_dignity_score[k]; }
};

TEST_F(StatusReceptions, NeutralChartChangesNothing) {
    chart(kNeutral);
    receptions_falls_and_detriments(s);
    for (int k = 0; k <= 20; ++k) {
        EXPECT_DOUBLE_EQ(aphetic(k), 0) << k;
        EXPECT_DOUBLE_EQ(essential(k), 0) << k;
        EXPECT_DOUBLE_EQ(ns.domicile_reception_partner[k], 0) << k;
        EXPECT_DOUBLE_EQ(ns.exaltation_reception_partner[k], 0) << k;
    }
}

TEST_F(StatusReceptions, TriplicityReceptionWithTheSignRuler) {
    chart(kNeutral);  // Sun in Leo, Moon in Libra (ruler Venus)
    nt.triplicity_ruler_name[1] = s.planet_names[1];
    nt.triplicity_ruler_name[2] = s.planet_names[4];
    nt.triplicity_ruler_name[4] = s.planet_names[2];
    nt.triplicity_ruler_name[3] = s.planet_names[2];  // Mercury in Cancer: Moon rules, one way only
    receptions_falls_and_detriments(s);
    EXPECT_DOUBLE_EQ(aphetic(1), 4);  // its own ruler: both shares to the Sun
    EXPECT_DOUBLE_EQ(essential(1), 4);
    EXPECT_DOUBLE_EQ(aphetic(2), 2);
    EXPECT_DOUBLE_EQ(essential(4), 2);
    EXPECT_DOUBLE_EQ(aphetic(3), 0);
}

TEST_F(StatusReceptions, MutualExaltation) {
    const struct {
        double kind_cell, found_cell, almuten_10;
        double essential, profession;
    } cases[] = {
        {0, 0, 0, 2, 0},
        {1, 0, 0, 3, 0},
        {4, 1, 0, 3, 0},
        {1, 1, 0, 4, 0},
        {0, 0, 1, 2, 0.1},  // the Sun (lower body) is the almuten of house X
        {0, 0, 5, 2, 0},    // only the lower body is tested
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.kind_cell << " " << c.found_cell << " " << c.almuten_10);
        Session fresh{platform, folder.path()};
        fill_dignity_tables(fresh);
        fill_test_point_names(fresh);
        NatalStatusState& n = fresh.natal;
        NatalTablesState& t = fresh.natal;
        for (int k = 1; k <= 16; ++k) {
            fresh.natal_positions[k] = 30.0 * (kExaltation[k] - 1) + 5 + 0.5 * k;
            t.sign_of_point[k] = kExaltation[k];
        }
        n.aspect_kind_matrix[point_pair_cell(1, 5)] = c.kind_cell;
        n.aspect_found_matrix[point_pair_cell(1, 5)] = c.found_cell;
        fresh.natal.house_almuten[10] = c.almuten_10;
        receptions_falls_and_detriments(fresh);
        EXPECT_DOUBLE_EQ(n.exaltation_reception_partner[1], 5);
        EXPECT_DOUBLE_EQ(n.exaltation_reception_partner[5], 1);
        EXPECT_DOUBLE_EQ(fresh.aphetic_status[1], 4);
        EXPECT_DOUBLE_EQ(fresh.aphetic_status[5], 4);
        EXPECT_DOUBLE_EQ(n.essential_dignity_score[1], c.essential);
        EXPECT_DOUBLE_EQ(n.essential_dignity_score[5], c.essential);
        EXPECT_DOUBLE_EQ(fresh.profession_significance[1], c.profession);
        EXPECT_DOUBLE_EQ(fresh.profession_significance[5], c.profession);
    }
}

TEST_F(StatusReceptions, ExaltationReceptionCountsForTheProfessionThroughTheSignificatorSlots) {
    chart(kExaltation);
    s.profession.house_significator_lists[2][3] = 1;  // slot 3 of house II is not among those read,
    s.profession.house_significator_lists[1][5] = 1;  // nor slot 5 of house I
    receptions_falls_and_detriments(s);
    EXPECT_DOUBLE_EQ(s.profession_significance[1], 0);

    Session second{platform, folder.path()};
    fill_dignity_tables(second);
    for (int k = 1; k <= 16; ++k) {
        second.natal_positions[k] = 30.0 * (kExaltation[k] - 1) + 5;
        second.natal.sign_of_point[k] = kExaltation[k];
    }
    second.profession.house_significator_lists[1][4] = 1;
    receptions_falls_and_detriments(second);
    EXPECT_DOUBLE_EQ(second.profession_significance[1], 0.1);
    EXPECT_DOUBLE_EQ(second.profession_significance[5], 0.1);
}

// The lower body of the pair counts for the profession as the profession
// significator or as a ruler of cusp X too.
TEST_F(StatusReceptions, ExaltationReceptionCountsForTheSignificatorAndTheRulersOfTheMidheaven) {
    using Set = void (*)(Session&, double);
    const Set ways[] = {
        [](Session& s, double p) { s.profession.profession_significator = p; },
        [](Session& s, double p) { s.natal.natal_cusp_classic_ruler[10] = p; },
        [](Session& s, double p) { s.natal.natal_cusp_ruler[10] = p; },
    };
    for (const Set way : ways) {
        for (const double planet : {1.0, 5.0}) {
            Session fresh{platform, folder.path()};
            fill_dignity_tables(fresh);
            for (int k = 1; k <= 16; ++k) {
                fresh.natal_positions[k] = 30.0 * (kExaltation[k] - 1) + 5;
                fresh.natal.sign_of_point[k] = kExaltation[k];
            }
            way(fresh, planet);
            receptions_falls_and_detriments(fresh);
            EXPECT_DOUBLE_EQ(fresh.profession_significance[1], planet == 1 ? 0.1 : 0) << planet;
        }
    }
}

// Lilith exalted in Scorpio, Proserpina in Gemini: the last pair of bodies.
TEST_F(StatusReceptions, LilithAndProserpinaInMutualExaltation) {
    Signs signs = kNeutral;
    signs[15] = 3;
    signs[16] = 8;
    chart(signs);
    receptions_falls_and_detriments(s);
    EXPECT_DOUBLE_EQ(ns.exaltation_reception_partner[15], 16);
    EXPECT_DOUBLE_EQ(ns.exaltation_reception_partner[16], 15);
}

TEST_F(StatusReceptions, MutualDomicileWithItsDetrimentPoint) {
    chart(kDomicile);
    set_separation(4, 5, 30);
    receptions_falls_and_detriments(s);
    EXPECT_DOUBLE_EQ(ns.domicile_reception_partner[4], 5);
    EXPECT_DOUBLE_EQ(ns.domicile_reception_partner[5], 4);
    EXPECT_DOUBLE_EQ(aphetic(4), 4);
    EXPECT_DOUBLE_EQ(aphetic(5), 4);
    // Venus: 3 for the lower body, 1 for the separation, -1 as the body in
    // detriment in Aries. Mars: 1 and 1.
    EXPECT_DOUBLE_EQ(essential(4), 3);
    EXPECT_DOUBLE_EQ(essential(5), 2);
}

TEST_F(StatusReceptions, MutualDomicileOfBodiesAtOneLongitudeGetsNoSeparationPoint) {
    chart(kDomicile);
    receptions_falls_and_detriments(s);
    EXPECT_DOUBLE_EQ(essential(4), 2);
    EXPECT_DOUBLE_EQ(essential(5), 1);
}

TEST_F(StatusReceptions, MixedReceptionPoolsEssentialDignityOfClassicalPlanetsOnly) {
    chart(kMixed);
    ns.essential_dignity_score[2] = 1;
    ns.essential_dignity_score[4] = 3;
    receptions_falls_and_detriments(s);
    EXPECT_DOUBLE_EQ(ns.domicile_reception_partner[2], 4);
    EXPECT_DOUBLE_EQ(ns.domicile_reception_partner[4], 2);
    EXPECT_DOUBLE_EQ(aphetic(2), 2);
    EXPECT_DOUBLE_EQ(aphetic(4), 2);
    EXPECT_DOUBLE_EQ(essential(2), 6);   // 1 + 2, then Venus's 3 pooled in
    EXPECT_DOUBLE_EQ(essential(4), 11);  // 3 + 2, then the Moon's new 6

    Session outer{platform, folder.path()};
    fill_dignity_tables(outer);
    for (int k = 1; k <= 16; ++k) {
        outer.natal_positions[k] = 30.0 * (kMixedWithNeptune[k] - 1) + 5 + 0.5 * k;
        outer.natal.sign_of_point[k] = kMixedWithNeptune[k];
    }
    receptions_falls_and_detriments(outer);
    EXPECT_DOUBLE_EQ(outer.natal.domicile_reception_partner[4], 9);
    EXPECT_DOUBLE_EQ(outer.aphetic_status[9], 2);
    EXPECT_DOUBLE_EQ(outer.natal.essential_dignity_score[4], 0);
    EXPECT_DOUBLE_EQ(outer.natal.essential_dignity_score[9], 0);
}

TEST_F(StatusReceptions, FaceAndTermReceptionsAmongTheClassicalPlanets) {
    chart(kNeutral);
    nt.face_ruler_name[1] = s.planet_names[2];
    nt.face_ruler_name[2] = s.planet_names[1];
    nt.term_ruler_name[3] = s.planet_names[6];
    nt.term_ruler_name[6] = s.planet_names[3];
    nt.term_ruler_name[4] = s.planet_names[5];  // one way only
    ns.essential_dignity_score[3] = 2;
    ns.essential_dignity_score[6] = 3;
    receptions_falls_and_detriments(s);
    EXPECT_DOUBLE_EQ(aphetic(1), 1);
    EXPECT_DOUBLE_EQ(essential(2), 1);
    EXPECT_DOUBLE_EQ(aphetic(3), 1);
    EXPECT_DOUBLE_EQ(aphetic(6), 1);
    EXPECT_DOUBLE_EQ(essential(3), 7);   // 2 + 1, then Jupiter's 3 + 1
    EXPECT_DOUBLE_EQ(essential(6), 11);  // 3 + 1, then Mercury's new 7
    EXPECT_DOUBLE_EQ(essential(4), 0);
}

TEST_F(StatusReceptions, FallsAndDetriments) {
    const struct {
        Signs signs;
        int a, b;  // the bodies hit (b 0 for a single body)
        double aphetic, essential;
    } cases[] = {
        {{0, 7, 12, 2, 5, 1, 4, 12, 4, 12, 1, 12, 3, 4, 11, 7, 4}, 1, 0, -4, -4},  // Sun in Libra: fall
        {{0, 1, 11, 2, 3, 6, 4, 7, 10, 1, 4, 2, 10, 1, 1, 4, 3}, 1, 7, -4, -4},    // Sun in Aries, Saturn in Libra
        {{0, 11, 1, 11, 2, 5, 2, 10, 4, 2, 5, 2, 8, 1, 6, 9, 7}, 1, 0, 0, -5},     // Sun in Aquarius: detriment
        {{0, 10, 11, 11, 5, 3, 2, 7, 7, 1, 6, 5, 7, 9, 1, 1, 11}, 1, 2, -4, -4},   // Sun in Capricorn, Moon in Aquarius
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.a << " " << c.b);
        Session fresh{platform, folder.path()};
        fill_dignity_tables(fresh);
        for (int k = 1; k <= 16; ++k) {
            fresh.natal_positions[k] = 30.0 * (c.signs[k] - 1) + 5 + 0.5 * k;
            fresh.natal.sign_of_point[k] = c.signs[k];
        }
        receptions_falls_and_detriments(fresh);
        EXPECT_DOUBLE_EQ(fresh.aphetic_status[c.a], c.aphetic);
        EXPECT_DOUBLE_EQ(fresh.natal.essential_dignity_score[c.a], c.essential);
        if (c.b) {
            EXPECT_DOUBLE_EQ(fresh.aphetic_status[c.b], c.aphetic);
            EXPECT_DOUBLE_EQ(fresh.natal.essential_dignity_score[c.b], c.essential);
        }
    }
}

TEST_F(StatusReceptions, ExaltationDoesNotHoldForSunInAriesAndMarsInLeo) {
    Signs signs = kNeutral;
    signs[1] = 1;
    signs[5] = 5;
    chart(signs);
    receptions_falls_and_detriments(s);
    EXPECT_DOUBLE_EQ(ns.exaltation_reception_partner[1], 0);
    EXPECT_DOUBLE_EQ(ns.exaltation_reception_partner[5], 0);
    // Each stands in the other's domicile. The Sun's partner is then overwritten
    // by the later mixed reception with the north node (the last pair found wins).
    EXPECT_DOUBLE_EQ(ns.domicile_reception_partner[5], 1);
    EXPECT_DOUBLE_EQ(ns.domicile_reception_partner[1], 12);
}

}  // namespace
