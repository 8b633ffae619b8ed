// The number of marriages: the rows that turn on the marriage surplus (the
// marriage score less the troubles score) fail at their bound and pass one above.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "report/report_channels.h"
#include "vedic/vedic_reading.h"
#include "whole_sign_chart.h"

namespace {

class MarriageCountSurplus : public WholeSignChart {
protected:
    // The chapter's lines of one run with the given surplus.
    std::string run_with_surplus(int doc_number, double surplus) {
        delete_report_file(s, "0.doc");
        delete_report_file(s, "7.doc");
        s.natal.life_score_marriage = 40;
        s.natal.life_score_marriage_troubles = 40 - surplus;
        vedic_marriage_count_reading(s);
        return doc(doc_number);
    }
};

TEST_F(MarriageCountSurplus, EachRowFailsAtItsBoundAndPassesAbove) {
    struct Case {
        const char* row;
        std::function<void()> chart;
        double bound;  // the surplus that still fails
        int doc_number;
        const char* line;
    };
    const char* const more_than_one = "Больше одного брака в жизни.";
    const Case cases[] = {
        // Row 2, first alternative: Saturn in house II.
        {"2", [this] {
             place({{kSaturn, 2}});
             rising(1);
         }, 10, 7, "Два брака."},
        // Row 4: Libra rising, house VII Aries; its lord Mars in its fall sign,
        // Venus above Saturn every way.
        {"4", [this] {
             place({{kMars, 4}});
             rising(7);
             s.aphetic_status[kVenus] = 90;
             s.karmic_status[kVenus] = 1;
         }, 10, 7, "Два брака."},
        // Row 10: the lord of VII (Venus) with Saturn in house VII, the Sun in
        // house II, a weak lord of VII, a man.
        {"10", [this] {
             place({{kSun, 2}, {kSaturn, 7}, {kVenus, 7}});
             rising(1);
             s.person_sex = 1;
             s.malefic_points[kVenus] = 10;
         }, 10, 7, more_than_one},
        // Row 11: Venus (the lord of VII) in house XI, well supported, a woman.
        {"11", [this] {
             place({{kVenus, 11}});
             rising(1);
             s.person_sex = 2;
             s.natal.supporting_sum[kVenus] = 7;
             s.malefic_points[kVenus] = 14;
         }, 10, 7, more_than_one},
        // Row 13: Mars and Saturn in house VII, a man.
        {"13", [this] {
             place({{kMars, 7}, {kSaturn, 7}});
             rising(1);
             s.person_sex = 1;
             s.malefic_points[kVenus] = 10;
         }, 12, 7, more_than_one},
        // Row 14: Venus with Rahu in Pisces.
        {"14", [this] {
             rising(1);
             s.person_sex = 2;
             s.malefic_points[kVenus] = 14;
         }, 14, 0, more_than_one},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("row ") + c.row);
        s.aphetic_status = {};
        s.karmic_status = {};
        s.natal.supporting_sum = {};
        s.benefic_points = {};
        s.malefic_points = {};
        s.person_sex = 0;
        park(12);
        c.chart();
        EXPECT_EQ(run_with_surplus(c.doc_number, c.bound), "");
        EXPECT_EQ(run_with_surplus(c.doc_number, c.bound + 1), c.line);
    }
}

// The other terms that decide a row: each case turns one term from failing to
// holding on a chart where every other term holds.
TEST_F(MarriageCountSurplus, OneTermTurnsTheRow) {
    struct Case {
        const char* what;
        std::function<void()> chart;
        std::function<void(bool)> term;  // false: the term fails, true: it holds
        int doc_number;
        const char* line;
    };
    const Case cases[] = {
        // Row 1: Saturn, Mars and Venus in house II for a man.
        {"row 1, the marriage score above the troubles", [this] {
             place({{kSaturn, 2}, {kMars, 2}, {kVenus, 2}});
             rising(1);
             s.person_sex = 1;
             s.benefic_points[kMars] = 3;
         }, [this](bool holds) { s.natal.life_score_marriage_troubles = holds ? 39 : 40; }, 7, "Две жены."},
        {"row 1, Mars's benefic points above 2", [this] {
             place({{kSaturn, 2}, {kMars, 2}, {kVenus, 2}});
             rising(1);
             s.person_sex = 1;
         }, [this](bool holds) { s.benefic_points[kMars] = holds ? 3 : 2; }, 7, "Две жены."},
        {"row 1, Saturn's benefic points below 2", [this] {
             place({{kSaturn, 2}, {kMars, 2}, {kVenus, 2}});
             rising(1);
             s.person_sex = 1;
             s.benefic_points[kMars] = 3;
         }, [this](bool holds) { s.benefic_points[kSaturn] = holds ? 1 : 2; }, 7, "Две жены."},
        {"row 1, Venus's benefic points below 2", [this] {
             place({{kSaturn, 2}, {kMars, 2}, {kVenus, 2}});
             rising(1);
             s.person_sex = 1;
             s.benefic_points[kMars] = 3;
         }, [this](bool holds) { s.benefic_points[kVenus] = holds ? 1 : 2; }, 7, "Две жены."},
        {"row 1, a man", [this] {
             place({{kSaturn, 2}, {kMars, 2}, {kVenus, 2}});
             rising(1);
             s.benefic_points[kMars] = 3;
         }, [this](bool holds) { s.person_sex = holds ? 1 : 2; }, 7, "Две жены."},
        // Row 2 by its second alternative: Venus strong and above Saturn.
        {"row 2, Venus's aphetic status above 85", [this] {
             place({{kSaturn, 2}});
             rising(1);
             s.karmic_status[kVenus] = 1;
         }, [this](bool holds) { s.aphetic_status[kVenus] = holds ? 85.01 : 85; }, 7, "Два брака."},
        {"row 2, the marriage score above the troubles", [this] {
             place({{kSaturn, 2}});
             rising(1);
             s.karmic_status[kVenus] = 1;
             s.aphetic_status[kVenus] = 90;
         }, [this](bool holds) { s.natal.life_score_marriage_troubles = holds ? 39 : 40; }, 7, "Два брака."},
        // Row 7: Sagittarius rising (house VII Gemini), Mars in house I, the
        // lord of VII (Mercury) combust, a man.
        {"row 7, Venus's aphetic status above 85", [this] {
             place({{kMars, 9}});
             rising(9);
             s.person_sex = 1;
             s.karmic_status[kVenus] = 1;
             s.vedic.combust_flags[kMercury] = "combust";
         }, [this](bool holds) { s.aphetic_status[kVenus] = holds ? 85.01 : 85; }, 0, "У Вас будет три жены."},
        // Row 10 with the lord of VII (Venus) beside the Moon: only a Moon with
        // the word "PAG" afflicts it.
        {"row 10, the Moon's word", [this] {
             place({{kSun, 2}, {kSaturn, 7}, {kVenus, 4}, {kMoon, 4}});
             rising(1);
             s.person_sex = 1;
             s.malefic_points[kVenus] = 10;
         }, [this](bool holds) {
             s.natal.life_score_marriage_troubles = 29;  // a surplus of 11
             s.vedic_status_code[kMoon] = holds ? "PAG" : "PAG-";
         }, 7, "Больше одного брака в жизни."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        s.aphetic_status = {};
        s.karmic_status = {};
        s.benefic_points = {};
        s.malefic_points = {};
        s.vedic_status_code = {};
        s.vedic.combust_flags = {};
        s.person_sex = 0;
        park(12);
        c.chart();
        for (bool holds : {false, true}) {
            delete_report_file(s, "0.doc");
            delete_report_file(s, "7.doc");
            s.natal.life_score_marriage = 40;
            s.natal.life_score_marriage_troubles = 35;
            c.term(holds);
            vedic_marriage_count_reading(s);
            EXPECT_EQ(doc(c.doc_number), holds ? c.line : "") << holds;
        }
    }
}

// Row 4 only for a house VII in Aries, Scorpio, Capricorn or Aquarius: every
// lord stands in its fall sign, so the lord of VII is in its fall whatever rises.
TEST_F(MarriageCountSurplus, RowFourByTheSignOfHouseSeven) {
    place({{kSun, 7}, {kMoon, 8}, {kMercury, 12}, {kVenus, 6}, {kMars, 4}, {kJupiter, 10}, {kSaturn, 1},
           {kNorthNode, 3}, {kSouthNode, 3}});
    s.aphetic_status[kVenus] = 90;
    s.karmic_status[kVenus] = 1;
    struct Case {
        int rising;  // house VII's sign is six further on
        bool fires;
    };
    const Case cases[] = {{7, true}, {2, true}, {4, true}, {5, true}, {1, false}, {3, false}, {6, false}};
    for (const Case& c : cases) {
        rising(c.rising);
        EXPECT_EQ(run_with_surplus(7, 11), c.fires ? "Два брака." : "") << c.rising;
    }
}

}  // namespace
