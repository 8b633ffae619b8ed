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

}  // namespace
