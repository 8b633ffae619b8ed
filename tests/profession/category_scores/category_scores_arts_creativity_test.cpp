// The arts block: the counters of earlier stages that cost it points, the paired
// rows, the bounds of the dance and design rules, the house placement pass and the
// steps of the lead-widening run.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "profession/category_scores/category_scores_arts_creativity.h"
#include "scorer_block_fixture.h"

namespace {

class ArtsCreativity : public ScorerBlock {
protected:
    const notation::Table& arts = scorer_block("category_scores_arts_creativity", "arts");

    // The arts block's own steps of the lead-widening run from `first` to `last`,
    // with the gaps they take, run on their own.
    std::unique_ptr<notation::Table> widening_steps(std::string_view first, std::string_view last) {
        return rows_alone(arts, first, last);
    }
};

TEST_F(ArtsCreativity, RowsThatTurnOnAStageBound) {
    expect_rows(arts, {
                          // Row 12: any lawyer points at all.
                          {"lawyer 0", [](Session&) {}, "12", false},
                          {"lawyer 0.3", [](Session& s) { s.profession.category_counters[category_counter_lawyer] = 0.3; }, "12", true},
                          {"pharmacist 13", [](Session& s) { s.profession.category_counters[category_counter_pharmacist] = 13; }, "11", false},
                          {"pharmacist 13.1", [](Session& s) { s.profession.category_counters[category_counter_pharmacist] = 13.1; }, "11", true},
                          // Rows 154 and 155: both MC aspects empty, or not.
                          {"no MC aspects", [](Session&) {}, "154", true},
                          {"Venus's MC aspect", [](Session& s) { s.natal.aspects_mc_sign[kVenus] = 1; }, "155 (else 154)", true},
                          {"Venus's MC aspect, 155.1", [](Session& s) { s.natal.aspects_mc_sign[kVenus] = 1; }, "155.1", false},
                          {"both MC aspects", [](Session& s) {
                               s.natal.aspects_mc_sign[kVenus] = 1;
                               s.natal.aspects_mc_sign[kNeptune] = 1;
                           },
                           "155.1", true},
                          // Rows 190 and 191.1: both bounds strict.
                          {"aph(Saturn) 39", [](Session& s) { s.aphetic_status[kSaturn] = 39; }, "190", false},
                          {"aph(Saturn) 38.9", [](Session& s) { s.aphetic_status[kSaturn] = 38.9; }, "190", true},
                          {"aph(Saturn) 99", [](Session& s) { s.aphetic_status[kSaturn] = 99; }, "191.1", false},
                          {"aph(Saturn) 99.1", [](Session& s) { s.aphetic_status[kSaturn] = 99.1; }, "191.1", true},
                          // Rows 163 and 163.1 by stellium(9).
                          {"stellium(9) 2.5", [](Session& s) { s.natal.stellium_weight_by_sign[9] = 2.5; }, "163.1", true},
                          {"stellium(9) 2", [](Session& s) { s.natal.stellium_weight_by_sign[9] = 2; }, "163.1", false},
                          {"stellium(9) 3, prof(Venus) 3.1", [](Session& s) {
                               s.natal.stellium_weight_by_sign[9] = 3;
                               s.profession_significance[kVenus] = 3.1;
                           },
                           "163", false},
                          // Rows 54 to 57: Venus retrograde or combust.
                          {"retrograde Venus", [](Session& s) { s.natal.retrograde_flags[kVenus] = true; }, "54", true},
                          {"combust Venus", [](Session& s) { s.vedic.combust_flags[kVenus] = "combust"; }, "56", false},
                          {"direct, not combust", [](Session&) {}, "56", true},
                      });
}

TEST_F(ArtsCreativity, HousePlacementWeighsAPlanetOncePerPass) {
    // Venus in house VIII: L1.5 takes 1 from B; as significator L1.6.1 takes 2 more.
    // Being Venus, the significator and both rulers of X at once changes nothing:
    // the pass runs its rows once for it. C.creative takes A, and A half of B.
    auto creative_with_venus_at = [&](double longitude, bool significator, bool rulers) {
        return gain(arts, category_counter_creative, [&](Session& s) {
            even_cusps();
            s.natal_positions[kVenus] = longitude;
            if (significator) s.profession.profession_significator = kVenus;
            if (rulers) {
                s.natal.natal_cusp_classic_ruler[10] = kVenus;
                s.natal.natal_cusp_ruler[10] = kVenus;
            }
        });
    };
    EXPECT_NEAR(creative_with_venus_at(225, false, false) - creative_with_venus_at(195, false, false), -0.5, 1e-12);
    EXPECT_NEAR(creative_with_venus_at(225, false, true) - creative_with_venus_at(195, false, true), -0.5, 1e-12);
    EXPECT_NEAR(creative_with_venus_at(225, true, true) - creative_with_venus_at(195, true, true), -1.5, 1e-12);
    // House V adds 0.9 to B, house II 1 for Venus alone.
    EXPECT_NEAR(creative_with_venus_at(135, false, true) - creative_with_venus_at(195, false, true), 0.45, 1e-12);
    EXPECT_NEAR(creative_with_venus_at(45, false, true) - creative_with_venus_at(195, false, true), 0.5, 1e-12);
}

TEST_F(ArtsCreativity, LeadWideningSteps) {
    // W4 to W6: the painter's lead over the dancer, taken before W4 and kept by W5
    // and W6, which take no gap of their own.
    const auto painter_over_dancer = widening_steps("W4", "W6");
    const struct {
        double painter, dancer, after;
    } dancer_cases[] = {
        {4, 2.5, -0.5},  // W4 to 1, W5 by the same 1.5 to -0.5, W6 nothing
        {3, 2.25, 1.5},  // gap 0.75: W4 nothing, W5 to 1.5, W6 nothing
        {3.5, 3, 3},     // gap 0.5: nothing
        {5, 3.9, 1.7},   // gap 1.1: W4 to 2.8, W5 to 1.7, W6 nothing
        {1, 2, 2},       // a trailing leader: a negative gap changes nothing
    };
    for (const auto& c : dancer_cases) {
        s.begin_personal_horoscope();
        counter(category_counter_painter) = c.painter;
        counter(category_counter_dancer) = c.dancer;
        painter_over_dancer->run(s);
        EXPECT_NEAR(counter(category_counter_dancer), c.after, 1e-12) << c.painter << " " << c.dancer;
    }
    // W6 on its own bound: a gap above 0.5 with the dancer still above 2 after W5.
    s.begin_personal_horoscope();
    counter(category_counter_painter) = 6;
    counter(category_counter_dancer) = 5.4;  // gap 0.6: W5 to 4.8, W6 to 2.8
    EXPECT_TRUE(painter_over_dancer->run(s).rows.held("W6"));
    EXPECT_NEAR(counter(category_counter_dancer), 2.8, 1e-12);

    // W9 and W10: the musician's lead; W10 takes a flat 0.6.
    const auto musician_over_dancer = widening_steps("W9", "W10");
    const struct {
        double musician, dancer, after;
    } musician_cases[] = {
        {3, 1.5, -0.6},  // W9 to 0, W10 to -0.6
        {3, 2, 1.4},     // gap 1: W9 nothing, W10 0.6
        {3, 2.5, 2.5},   // gap 0.5: nothing
        {3, -1, -1.6},   // W9 needs a dancer above 0
    };
    for (const auto& c : musician_cases) {
        s.begin_personal_horoscope();
        counter(category_counter_musician) = c.musician;
        counter(category_counter_dancer) = c.dancer;
        musician_over_dancer->run(s);
        EXPECT_NEAR(counter(category_counter_dancer), c.after, 1e-12) << c.musician << " " << c.dancer;
    }
}

}  // namespace
