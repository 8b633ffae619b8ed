// The poet and writer blocks: exact label and fraction tests, separations without a
// guard against an empty one, the paired rows and the house passes.
#include <string>

#include "profession/category_scores/category_scores_mental_work_inspiration.h"
#include "scorer_block_fixture.h"

namespace {

constexpr const char* kMentalWorkInspiration = "category_scores_mental_work_inspiration";

class MentalWorkInspiration : public ScorerBlock {
protected:
    const notation::Table& poet = scorer_block(kMentalWorkInspiration, "poet");
    const notation::Table& writer = scorer_block(kMentalWorkInspiration, "writer");
};

TEST_F(MentalWorkInspiration, PoetRows) {
    const double empty = gain(poet, category_counter_poet, [](Session&) {});
    const struct {
        const char* name;
        Setup setup;
        double gain;  // beyond the empty chart
    } cases[] = {
        // Rows 14 and 15 hold for an empty separation; 4 degrees is out.
        {"Venus-Uranus 4", [](Session& s) { sep(s, kVenus, kUranus, 4); }, -1},
        {"Venus-Uranus 3.9", [](Session& s) { sep(s, kVenus, kUranus, 3.9); }, 0},
        {"Venus-Saturn 4", [](Session& s) { sep(s, kVenus, kSaturn, 4); }, -1},
        {"any I-XII label", [](Session& s) { s.profession.house_formula_labels[112] = "I+XII"; }, 1},
        // Row 3 on top of whatever else.
        {"karm(Neptune) -7", [](Session& s) { s.karmic_status[kNeptune] = -7; }, 1},
        {"aph(Neptune) 50", [](Session& s) { s.aphetic_status[kNeptune] = 50; }, 1},
        {"aph(Moon) 90", [](Session& s) { s.aphetic_status[kMoon] = 90; }, 0},
        {"aph(Moon) 91", [](Session& s) { s.aphetic_status[kMoon] = 91; }, 1},
        // Rows 6 and 7 by the stellia of signs 8, 10 and 1.
        {"stellium(8) 2", [](Session& s) { s.natal.stellium_weight_by_sign[8] = 2; }, 0},
        {"stellium(8) 2.5", [](Session& s) { s.natal.stellium_weight_by_sign[8] = 2.5; }, -1},
        {"stellium(8) 2.6", [](Session& s) { s.natal.stellium_weight_by_sign[8] = 2.6; }, -2},
        // Rows 9 to 11 by the element and the cross that stand out.
        {"water", [](Session& s) { s.natal.dominant_element_code = 2; }, 1},
        {"earth", [](Session& s) { s.natal.dominant_element_code = 4; }, 0.5},
        {"mutable", [](Session& s) { s.natal.dominant_cross_code = 3; }, 1},
        // The closing adds the whole writer counter.
        {"writer 3", [](Session& s) { s.profession.category_counters[category_counter_writer] = 3; }, 3},
        // Row 21.
        {"Saturn's even aspects 5", [](Session& s) { s.natal.even_harmonic_aspect_count[kSaturn] = 5; }, 0.5},
        {"Saturn's even aspects 4", [](Session& s) { s.natal.even_harmonic_aspect_count[kSaturn] = 4; }, 0},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(gain(poet, category_counter_poet, c.setup) - empty, c.gain, 1e-12) << c.name;
}

TEST_F(MentalWorkInspiration, PoetHousePassRaisesTheWriterCounter) {
    // Loop L3: the significator in house III raises C.writer by 1 in its pass,
    // Mercury in house XII by 0.5, in IX by 0.1 (and B by 1).
    auto writer_gain = [&](int planet, double longitude, bool significator) {
        return gain(poet, category_counter_writer, [&](Session& s) {
            even_cusps();
            s.natal_positions[planet] = longitude;
            if (significator) s.profession.profession_significator = planet;
        });
    };
    EXPECT_NEAR(writer_gain(kVenus, 75, true) - writer_gain(kVenus, 225, true), 1, 1e-12);
    EXPECT_NEAR(writer_gain(kVenus, 75, false) - writer_gain(kVenus, 225, false), 0, 1e-12);
    EXPECT_NEAR(writer_gain(kMercury, 75, false) - writer_gain(kMercury, 225, false), 0.5, 1e-12);
    EXPECT_NEAR(writer_gain(kMercury, 345, false) - writer_gain(kMercury, 225, false), 0.5, 1e-12);
    EXPECT_NEAR(writer_gain(kMercury, 255, false) - writer_gain(kMercury, 225, false), 0.1, 1e-12);
    // The poet counter: house IX gives B 1 (0.5 to A) and the writer's 0.1; house VIII
    // takes 0.4 from A.
    auto poet_gain = [&](double mercury) {
        return gain(poet, category_counter_poet, [&](Session& s) {
            even_cusps();
            s.natal_positions[kMercury] = mercury;
        });
    };
    EXPECT_NEAR(poet_gain(255) - poet_gain(225), 0.5 + 0.1 + 0.4, 1e-12);
}

TEST_F(MentalWorkInspiration, WriterLabelsAndExactFractions) {
    // Row 2 needs prof(cruler(III)) to be exactly 1.2; rows 2 and 3 split the I-XII
    // labels, rows 4 and 6 the III-IX labels.
    const struct {
        const char* name;
        const char* i_xii;
        const char* iii_ix;
        double prof;
        const char* held;
        const char* not_held;
    } cases[] = {
        {"1.2", "I&XII формула вдохновения", "", 1.2, "2", "3"},
        {"1.2000001", "I&XII формула вдохновения", "", 1.2000001, nullptr, "2"},
        {"1.19", "I&XII формула вдохновения", "", 1.19, nullptr, "2"},
        {"plain I&XII", "I&XII", "", 1.2, "3", "2"},
        {"III+IX success", "", "III+IX Успех в творчестве", 0, "4", "6"},
        {"plain III+IX", "", "III+IX", 0, "6", "4"},
    };
    for (const auto& c : cases) {
        const auto r = run(writer, [&](Session& s) {
            s.profession.house_formula_labels[112] = c.i_xii;
            s.profession.house_formula_labels[309] = c.iii_ix;
            s.natal.natal_cusp_classic_ruler[3] = kMercury;
            s.profession_significance[kMercury] = c.prof;
            s.natal.supporting_sum[kMercury] = 2;
        });
        if (c.held) {
            EXPECT_TRUE(r.rows.held(c.held)) << c.name;
        }
        EXPECT_FALSE(r.rows.held(c.not_held)) << c.name;
    }
}

TEST_F(MentalWorkInspiration, WriterRows) {
    const double empty = gain(writer, category_counter_writer, [](Session&) {});
    const struct {
        const char* name;
        Setup setup;
        double gain;  // beyond the empty chart
    } cases[] = {
        // Pairs 68/69 and 70/71: the empty chart takes 0.4 + 0.3; row 72 alone.
        {"combust Mercury", [](Session& s) { s.vedic.combust_flags[kMercury] = "combust"; }, -1.4},
        {"peregrine Mercury", [](Session& s) { s.natal.peregrine_flags[kMercury] = double{kMercury}; }, -1.3},
        {"retrograde Mercury", [](Session& s) { s.natal.retrograde_flags[kMercury] = true; }, -1},
        // Row 8.1.1 needs three empty cells; any text in one ends it.
        {"IX+X label", [](Session& s) { s.profession.house_formula_labels[910] = "IX+X"; }, 0.5},
        {"prof(Mercury) 0.7", [](Session& s) { s.profession_significance[kMercury] = 0.7; }, 0.5},
        // Row 39 takes hlc(IV) with its sign, the others without.
        {"hlc(IV) -12", [](Session& s) { s.natal.house_lord_condition_score[4] = -12; }, -1},
        {"hlc(III) -12", [](Session& s) { s.natal.house_lord_condition_score[3] = -12; }, 1},
        // The closing adds an eighth of C.poet.
        {"poet 8", [](Session& s) { s.profession.category_counters[category_counter_poet] = 8; }, 1},
        // Row 41 holds for an empty separation and up to 97.5 in its square window.
        {"Venus-Saturn 8", [](Session& s) { sep(s, kVenus, kSaturn, 8); }, -0.5},
        {"Venus-Saturn 97.4", [](Session& s) { sep(s, kVenus, kSaturn, 97.4); }, 0},
        {"Venus-Saturn 97.5", [](Session& s) { sep(s, kVenus, kSaturn, 97.5); }, -0.5},
        {"Venus-Uranus 175.2", [](Session& s) { sep(s, kVenus, kUranus, 175.2); }, -0.5},
        {"Venus-Uranus 175.3", [](Session& s) { sep(s, kVenus, kUranus, 175.3); }, 0},
        // Rows 64 and 65 by C.intellectual.
        {"intellectual 0.9", [](Session& s) { s.profession.category_counters[category_counter_intellectual] = 0.9; }, 0},
        {"intellectual 1", [](Session& s) { s.profession.category_counters[category_counter_intellectual] = 1; }, -0.1},
        {"intellectual 1.5", [](Session& s) { s.profession.category_counters[category_counter_intellectual] = 1.5; }, -0.1},
        {"intellectual 1.6", [](Session& s) { s.profession.category_counters[category_counter_intellectual] = 1.6; }, -1.1},
        // Rows 26 and 27.
        {"Mercury above Saturn", [](Session& s) { s.aphetic_status[kMercury] = 1; }, 0.7},
        // Rows 35 and 36 by the stellia of signs 10, 4, 5 and 2.
        {"stellium(5) 1", [](Session& s) { s.natal.stellium_weight_by_sign[5] = 1; }, 0},
        {"stellium(5) 1.1", [](Session& s) { s.natal.stellium_weight_by_sign[5] = 1.1; }, -0.7},
        {"stellium(2) 3", [](Session& s) { s.natal.stellium_weight_by_sign[2] = 3; }, -0.7},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(gain(writer, category_counter_writer, c.setup) - empty, c.gain, 1e-12) << c.name;

    // Loop L4: Mercury always takes part; house V adds 0.7 to B, VII takes 1.4, III
    // counts only with more even than odd aspects.
    auto mercury_at = [&](double longitude, double even) {
        return gain(writer, category_counter_writer, [&](Session& s) {
            even_cusps();
            s.natal_positions[kMercury] = longitude;
            s.natal.even_harmonic_aspect_count[kMercury] = even;
        });
    };
    const double second = mercury_at(45, 0);
    EXPECT_NEAR(mercury_at(135, 0) - second, 0.35, 1e-12);
    EXPECT_NEAR(mercury_at(195, 0) - second, -0.7, 1e-12);
    EXPECT_NEAR(mercury_at(75, 0) - second, 0, 1e-12);
    EXPECT_NEAR(mercury_at(75, 1) - mercury_at(45, 1), 0.35, 1e-12);
}

}  // namespace
