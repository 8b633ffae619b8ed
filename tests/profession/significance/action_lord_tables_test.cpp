// The lord-of-action tables of Mercury, Venus and Mars: distances and houses across
// 0 Aries, the Saturn significator's early end, houses carried from block to block.
#include <gtest/gtest.h>

#include <string>

#include "profession/significance/action_lord_mars_professions.h"
#include "profession/significance/action_lord_mercury_professions.h"
#include "profession/significance/action_lord_venus_professions.h"
#include "support/session_fixture.h"

namespace {

class ActionLordTables : public SessionFixture {
protected:
    void cusps(double first) {
        for (int h = 1; h <= 12; ++h) s.natal_cusps[h] = first + (h - 1) * 30.0 - (first + (h - 1) * 30.0 >= 360 ? 360 : 0);
        s.natal_cusps[13] = s.natal_cusps[1];
    }
    bool said(const std::string& sentence) const {
        return s.report.profession_accumulator.find(" " + sentence + "\r\n") != std::string::npos;
    }
};

// Row M7.23: the Sun within 17' of Mercury, measured the short way across 0 Aries.
TEST_F(ActionLordTables, SunNearMercuryAcrossZeroAries) {
    const std::string admin = "Административный работник, казначей, смотритель или занятый в качестве служащих при сборе налогов.";
    const struct {
        double sun, mercury;
        bool near;
    } cases[] = {{359.9, 0.1, true}, {0.1, 359.9, true}, {359.9, 0.5, false}, {10.0, 10.2, true}, {10.0, 10.3, false}};
    for (const auto& c : cases) {
        s.begin_personal_horoscope();
        s.natal.major_aspect_count[3] = 2;  // block M7
        s.natal_positions[1] = c.sun;
        s.natal_positions[3] = c.mercury;
        s.aphetic_status[7] = 60;
        s.aphetic_status[5] = 51;
        s.aphetic_status[0] = 56;  // A(R(8)) with no ruler stored
        s.natal.supporting_sum[5] = 5;
        s.natal.essential_dignity_score[7] = 2;
        s.karmic_status[7] = 5;
        s.benefic_points[7] = 10;
        action_lord_mercury_professions(s);
        EXPECT_EQ(said(admin), c.near) << c.sun << " " << c.mercury;
    }
}

// Row M7.79: the Moon strictly between cusps VI and VII, also when the sixth house
// spans 0 Aries.
TEST_F(ActionLordTables, CookWithTheMoonInTheSixthHouse) {
    const struct {
        double first_cusp, moon;
        bool cook;
    } cases[] = {
        {200, 5, true},  // house VI 350..20 across 0 Aries
        {200, 355, true},
        {200, 20, false},  // on cusp VII
        {200, 25, false},
        {0, 160, true},  // house VI 150..180
        {0, 150, false},
    };
    for (const auto& c : cases) {
        s.begin_personal_horoscope();
        cusps(c.first_cusp);
        s.natal.major_aspect_count[3] = 2;  // block M7
        s.profession.profession_significator = 2;
        s.profession_significance[2] = 0.6;  // M7.72
        s.profession_significance[4] = 1.5;  // M7.77
        s.natal.cross_mutable_weight = 7;    // M7.78
        s.natal.sidereal_sign_moon = 1;      // apart from VS(6)
        s.natal_positions[2] = c.moon;
        action_lord_mercury_professions(s);
        EXPECT_EQ(said("Повар."), c.cook) << c.first_cusp << " " << c.moon;
    }
}

// A Saturn significator ends the Mars table after block Ma9; any other goes on to
// the houses of step Ma10, which block Ma12 reads.
TEST_F(ActionLordTables, MarsTableEndsAfterSaturnAndCarriesJupitersHouse) {
    const std::string public_life = "Человек, осуществляющий общественную деятельность.";
    const struct {
        int significator;
        double jupiter;
        bool said;
    } cases[] = {{2, 345, true}, {2, 315, false}, {7, 345, false}, {6, 315, true}};
    for (const auto& c : cases) {
        s.begin_personal_horoscope();
        cusps(0);
        s.profession.profession_significator = c.significator;
        s.natal_positions[6] = c.jupiter;  // house XII at 330..360
        s.profession.career_honour_score = 6;
        s.aphetic_status[6] = 80;
        s.natal.essential_dignity_score[6] = -9;
        action_lord_mars_professions(s);
        EXPECT_EQ(said(public_life), c.said) << c.significator << " " << c.jupiter;
    }
}

// Block V12 opens on the sign of cusp VI, taken before its gate; its first row
// finds the houses of Jupiter, Mercury and Saturn that row V12.5 reads.
TEST_F(ActionLordTables, BookkeeperBySixthCuspAndHouses) {
    const struct {
        double first_cusp, jupiter;
        double bookkeeping;  // V12.4 adds 1, V12.5 adds 2
    } cases[] = {
        {120, 45, 3},  // cusp VI at 270 (Capricorn); Jupiter in X, Mercury in VI
        {120, 75, 1},  // Jupiter in XI
        {150, 45, 0},  // cusp VI at 300 (Aquarius): the block is shut
    };
    for (const auto& c : cases) {
        s.begin_personal_horoscope();
        cusps(c.first_cusp);
        s.person_sex = 2;
        s.aphetic_status[7] = 61;
        s.aphetic_status[3] = 100;
        s.benefic_points[6] = 13;
        for (const int cell : {309, 310, 304, 409, 410, 910}) s.profession.house_pair_contacts[cell] = 3;
        s.profession.house_significator_lists[3][1] = 6;
        s.natal_positions[6] = c.jupiter;
        s.natal_positions[3] = 285;
        action_lord_venus_professions(s);
        EXPECT_EQ(s.profession.category_counters[category_counter_bookkeeping], c.bookkeeping) << c.first_cusp << " " << c.jupiter;
        EXPECT_EQ(said("Бухгалтер."), c.bookkeeping == 3) << c.first_cusp << " " << c.jupiter;
    }
}

}  // namespace
