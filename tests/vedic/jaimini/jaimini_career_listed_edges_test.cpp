// The Jaimini career rules that raise the honour by half a point each: every
// rule by itself, at its bounds, for a woman as for a man, with no sentence
// needed for the raise; and the sentences kept for a man.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "reading/reading_context.h"
#include "report/report_channels.h"
#include "vedic/vedic_reading.h"
#include "vedic/whole_sign_chart.h"

namespace {

// Runs jaimini_career_reading on hand-made charts and checks two of its results: the career honour
// score, and the sentences that go to the chapter files or the profession accumulator. base() lays
// a neutral chart into the session s, a case's lambda then changes what its own rule looks at, the
// sex is set and the reading runs. The first test compares the score with 0 or 0.5; the second
// searches for one sentence under three values of the sex. The runs of a test share s, so base()
// must come before the lambda, and whatever base() leaves alone carries over unless the loop
// clears it.
class JaiminiCareerEdges : public WholeSignChart {
protected:
    // Aries rising, the bodies in Virgo, the lords of I, IV, V, IX and X in signs
    // that join no pair and stand in no house the rules ask for.
    void base() {
        // With Aries rising, sign 6 is house VI, so a body that a case does not move stays out of
        // houses I, II, IV, IX and XII, which the cases use.
        park(6);
        s.aphetic_status.fill(0);
        s.karmic_status.fill(0);
        s.natal.supporting_sum.fill(0);
        for (auto& w : s.vedic_status_code) w.clear();
        s.vedic.atmakaraka = 0;
        // The reading adds to the score it finds, so without this reset the expected 0.5 would
        // become a running total over the cases.
        s.profession.career_honour_score = 0;
        rising(1);
        // The index is the house number and slot 0 is unused. The lords of I, IV, V, IX and X get
        // signs 7, 2, 3, 8 and 11, all different, so a case makes a pair by changing one entry: V
        // set to 2 joins IV. The signs are written after rising(1) so that they stand whatever
        // that call sets.
        const int lord_signs[13] = {0, 7, 6, 6, 2, 3, 6, 6, 6, 8, 11, 6, 6};
        for (int n = 1; n <= 12; ++n) s.vedic.vedic_lord_sign[n] = lord_signs[n];
    }
};

TEST_F(JaiminiCareerEdges, EachRuleRaisesTheHonourByHalfForBothSexes) {
    struct Case {
        const char* name;
        std::function<void()> chart;
        double honour;
    };
    // The lord of IV in house IX with Jupiter's and Venus's karma and Jupiter's support.
    const auto c7 = [this](double jupiter_karma, double venus_karma, double jupiter_support) {
        // The three numbers are captured by value because the lambda runs later, in the loop, when
        // the parameters of c7 no longer exist.
        return [=, this] {
            s.vedic.vedic_lord_sign[4] = 9;
            s.karmic_status[kJupiter] = jupiter_karma;
            s.karmic_status[kVenus] = venus_karma;
            s.natal.supporting_sum[kJupiter] = jupiter_support;
        };
    };
    // A row that sits exactly on a bound expects 0, which pins the comparison as strict: in C7
    // Jupiter's karma of 7.5 raises the honour and 7 does not, with the other two values
    // unchanged.
    const Case cases[] = {
        {"nothing", [] {}, 0},
        {"C2 Moon I, Jupiter II, Venus IV, the Moon BL",
         [this] {
             place({{kMoon, 1}, {kJupiter, 2}, {kVenus, 4}});
             s.vedic_status_code[kMoon] = "BL";
         },
         0.5},
        {"C2 the same without the Moon BL", [this] { place({{kMoon, 1}, {kJupiter, 2}, {kVenus, 4}}); }, 0},
        {"C3 Venus the atmakaraka", [this] { s.vedic.atmakaraka = kVenus; }, 0.5},
        {"C3 Jupiter the atmakaraka", [this] { s.vedic.atmakaraka = kJupiter; }, 0.5},
        // The Moon away from Venus and Jupiter, which would make any atmakaraka in
        // their sign count.
        {"C3 the Moon the atmakaraka, not BL",
         [this] {
             place({{kMoon, 3}});
             s.vedic.atmakaraka = kMoon;
         },
         0},
        {"C3 the Moon the atmakaraka, BL",
         [this] {
             place({{kMoon, 3}});
             s.vedic.atmakaraka = kMoon;
             s.vedic_status_code[kMoon] = "BL";
         },
         0.5},
        {"C5 lords of IV and V together", [this] { s.vedic.vedic_lord_sign[5] = 2; }, 0.5},
        {"C6 lords of IV and IX together", [this] { s.vedic.vedic_lord_sign[9] = 2; }, 0.5},
        {"C7 lord of IV in IX", c7(7.5, 4.5, 9.5), 0.5},
        {"C7 Jupiter's karma at 7", c7(7, 4.5, 9.5), 0},
        {"C7 Venus's karma at 4", c7(7.5, 4, 9.5), 0},
        {"C7 Jupiter's support at 9", c7(7.5, 4.5, 9), 0},
        {"C8 lord of I in IX, Jupiter's support 8.5",
         [this] {
             s.vedic.vedic_lord_sign[1] = 9;
             s.natal.supporting_sum[kJupiter] = 8.5;
         },
         0.5},
        {"C8 Jupiter's support at 8",
         [this] {
             // The bound itself: support of 8.5 earns the half point, 8 earns nothing.
             s.vedic.vedic_lord_sign[1] = 9;
             s.natal.supporting_sum[kJupiter] = 8;
         },
         0},
        {"C9 lord of V in IV", [this] { s.vedic.vedic_lord_sign[5] = 4; }, 0.5},
        {"C9 lord of IX in X", [this] { s.vedic.vedic_lord_sign[9] = 10; }, 0.5},
        {"C10.1 Jupiter with Venus in Sagittarius", [this] { place({{kJupiter, 9}, {kVenus, 9}}); }, 0.5},
        {"C10.1 Jupiter with Venus in Pisces", [this] { place({{kJupiter, 12}, {kVenus, 12}}); }, 0.5},
        {"C10.1 Jupiter alone in Sagittarius", [this] { place({{kJupiter, 9}}); }, 0},
        {"C10.1 Venus with Jupiter outside 9 and 12", [this] { place({{kJupiter, 10}, {kVenus, 10}}); }, 0},
        {"C10.1 Jupiter with the lord of V in Pisces",
         [this] {
             // Venus stays in Virgo here, so only the lord of V, given sign 12 directly, can be
             // Jupiter's partner.
             place({{kJupiter, 12}});
             s.vedic.vedic_lord_sign[5] = 12;
         },
         0.5},
    };
    for (const Case& k : cases) {
        for (int sex : {2, 1}) {
            // Rebuilt for each sex as well as each case, since the second reading would otherwise
            // start from the first one's score.
            base();
            k.chart();
            s.person_sex = sex;
            jaimini_career_reading(s);
            // Exact equality works because 0 and 0.5 have exact binary forms.
            EXPECT_EQ(s.profession.career_honour_score, k.honour) << k.name << ", sex " << sex;
        }
    }
    // Not one of the raises needed a sentence.
    for (int n = 0; n <= 12; ++n) EXPECT_EQ(doc(n), "") << n;
    // Nothing empties the accumulator or the chapter files between runs, so one check after the
    // loop covers every case and both sexes.
    EXPECT_EQ(s.report.profession_accumulator, "");
}

// The sentences under a man-only step: each chart writes its sentence for a man
// and nothing of it for a woman or an unset sex.
TEST_F(JaiminiCareerEdges, SentencesUnderAManOnlyStep) {
    const struct {
        const char* name;
        std::function<void()> chart;
        int chapter;  // -1: the profession list
        std::string line;
    } cases[] = {
        {"C1.1.1 Venus and Jupiter in house I",
         [this] {
             place({{kVenus, 1}, {kJupiter, 1}});
             s.karmic_status[kJupiter] = 6;
             s.aphetic_status[kPluto] = 66;
             s.karmic_status[kPluto] = 5;
             s.aphetic_status[kVenus] = 91;
             s.aphetic_status[kSaturn] = 61;
             s.natal.supporting_sum[kJupiter] = 10;
         },
         0, "Вы будете связаны с правительственными кругами."},
        {"C4.1.1.1 the lords of V, X, IV and I in house IX",
         [this] {
             // Four lords share sign 9, so the placements of C5, C7 and C8 hold too. C7 still
             // fails, because Jupiter's karma stays at 0.
             for (int n : {5, 10, 4, 1}) s.vedic.vedic_lord_sign[n] = 9;
             s.aphetic_status[kSun] = 91;
             s.natal.supporting_sum[kJupiter] = 10;
             s.aphetic_status[kJupiter] = 61;
             s.aphetic_status[kVenus] = 88;
         },
         -1, "Рожденный будет правителем и его слава распростанится по всему миру."},
        {"C7.1 the lord of IV in house IX",
         [this] {
             // Karma of 8 and 5 and support of 10 pass the raise's bounds of 7, 4 and 9; the last
             // two values matter only to the sentence.
             s.vedic.vedic_lord_sign[4] = 9;
             s.karmic_status[kJupiter] = 8;
             s.karmic_status[kVenus] = 5;
             s.natal.supporting_sum[kJupiter] = 10;
             s.benefic_points[kJupiter] = 1;
             s.natal.supporting_sum[kVenus] = 10;
         },
         10, "Вы получаете правительственный пост самого высокого уровня и ведете изысканную жизнь (в удовольствиях)."},
        {"C8.1 the lord of I in house IX",
         [this] {
             s.vedic.vedic_lord_sign[1] = 9;
             s.natal.supporting_sum[kJupiter] = 9;
             s.aphetic_status[kPluto] = 71;
             s.karmic_status[kJupiter] = 9;
             s.benefic_points[kMercury] = 10;
             s.natal.supporting_sum[kMercury] = 9;
             s.planet_state[kMercury] = "DOB";
         },
         0, "Получение правительственного поста благодаря своему интеллекту."},
        {"C9.1 the lord of V in house IV",
         [this] {
             // This sign alone earns the C9 raise; the values below are there for the sentence.
             s.vedic.vedic_lord_sign[5] = 4;
             s.aphetic_status[kVenus] = 100;
             s.natal.supporting_sum[kJupiter] = 6;
             s.karmic_status[kJupiter] = 4;
             s.natal.supporting_sum[kPluto] = 5;
             s.benefic_points[kJupiter] = 7;
             s.aphetic_status[kPluto] = 54;
             s.karmic_status[kSun] = 4;
         },
         0, "Рожденный будет правителем."},
        {"C10.1.1.1 Jupiter with Venus in house IX",
         [this] {
             place({{kJupiter, 9}, {kVenus, 9}});
             s.karmic_status[kJupiter] = 8;
             s.natal.supporting_sum[kJupiter] = 9;
             s.aphetic_status[kJupiter] = 76;
         },
         10, "Pожденный будет в правительственных кругах."},
    };
    for (const auto& k : cases) {
        // The man comes first, so his sentence would still be there for the next two runs if the
        // outputs were not emptied.
        for (double sex : {1.0, 2.0, 0.0}) {
            for (int n = 0; n <= 12; ++n) delete_report_file(s, std::to_string(n) + ".doc");
            s.report.profession_accumulator.clear();
            s.natal.supporting_sum.fill(0);
            // base() does not touch benefic points or planet states. Left alone, Mercury's "DOB"
            // from C8.1 would reach the charts after it.
            s.benefic_points.fill(0);
            for (auto& w : s.planet_state) w.clear();
            base();
            k.chart();
            s.person_sex = sex;
            jaimini_career_reading(s);
            // The search is for a substring, so sentences from other rules that the same chart
            // satisfies may stand beside the expected one.
            const std::string written =
                k.chapter < 0 ? s.report.profession_accumulator : file(std::to_string(k.chapter) + ".doc");
            // One comparison covers both directions: the sentence must be present for sex 1 and
            // absent for 2 and 0.
            EXPECT_EQ(written.find(k.line) != std::string::npos, sex == 1) << k.name << ", sex " << sex;
        }
    }
}

}  // namespace
