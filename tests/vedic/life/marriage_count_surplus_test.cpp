// The number of marriages: the rows that turn on the marriage surplus (the
// marriage score less the troubles score) fail at their bound and pass one above.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "report/report_channels.h"
#include "vedic/vedic_reading.h"
#include "vedic/whole_sign_chart.h"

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
         },
         10, 7, "Два брака."},
        // Row 4: Libra rising, house VII Aries; its lord Mars in its fall sign,
        // Venus above Saturn every way.
        {"4", [this] {
             place({{kMars, 4}});
             rising(7);
             s.aphetic_status[kVenus] = 90;
             s.karmic_status[kVenus] = 1;
         },
         10, 7, "Два брака."},
        // Row 10: the lord of VII (Venus) with Saturn in house VII, the Sun in
        // house II, a weak lord of VII, a man.
        {"10", [this] {
             place({{kSun, 2}, {kSaturn, 7}, {kVenus, 7}});
             rising(1);
             s.person_sex = 1;
             s.malefic_points[kVenus] = 10;
         },
         10, 7, more_than_one},
        // Row 11: Venus (the lord of VII) in house XI, well supported, a woman.
        {"11", [this] {
             place({{kVenus, 11}});
             rising(1);
             s.person_sex = 2;
             s.natal.supporting_sum[kVenus] = 7;
             s.malefic_points[kVenus] = 14;
         },
         10, 7, more_than_one},
        // Row 13: Mars and Saturn in house VII, a man.
        {"13", [this] {
             place({{kMars, 7}, {kSaturn, 7}});
             rising(1);
             s.person_sex = 1;
             s.malefic_points[kVenus] = 10;
         },
         12, 7, more_than_one},
        // Row 14: Venus with Rahu in Pisces.
        {"14", [this] {
             rising(1);
             s.person_sex = 2;
             s.malefic_points[kVenus] = 14;
         },
         14, 0, more_than_one},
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
             s.benefic_points[kMars] = 3; }, [this](bool holds) { s.natal.life_score_marriage_troubles = holds ? 39 : 40; }, 7, "Две жены."},
        {"row 1, Mars's benefic points above 2", [this] {
             place({{kSaturn, 2}, {kMars, 2}, {kVenus, 2}});
             rising(1);
             s.person_sex = 1; }, [this](bool holds) { s.benefic_points[kMars] = holds ? 3 : 2; }, 7, "Две жены."},
        {"row 1, Saturn's benefic points below 2", [this] {
             place({{kSaturn, 2}, {kMars, 2}, {kVenus, 2}});
             rising(1);
             s.person_sex = 1;
             s.benefic_points[kMars] = 3; }, [this](bool holds) { s.benefic_points[kSaturn] = holds ? 1 : 2; }, 7, "Две жены."},
        {"row 1, Venus's benefic points below 2", [this] {
             place({{kSaturn, 2}, {kMars, 2}, {kVenus, 2}});
             rising(1);
             s.person_sex = 1;
             s.benefic_points[kMars] = 3; }, [this](bool holds) { s.benefic_points[kVenus] = holds ? 1 : 2; }, 7, "Две жены."},
        {"row 1, a man", [this] {
             place({{kSaturn, 2}, {kMars, 2}, {kVenus, 2}});
             rising(1);
             s.benefic_points[kMars] = 3; }, [this](bool holds) { s.person_sex = holds ? 1 : 2; }, 7, "Две жены."},
        // Row 2 by its second alternative: Venus strong and above Saturn.
        {"row 2, Venus's aphetic status above 85", [this] {
             place({{kSaturn, 2}});
             rising(1);
             s.karmic_status[kVenus] = 1; }, [this](bool holds) { s.aphetic_status[kVenus] = holds ? 85.01 : 85; }, 7, "Два брака."},
        {"row 2, the marriage score above the troubles", [this] {
             place({{kSaturn, 2}});
             rising(1);
             s.karmic_status[kVenus] = 1;
             s.aphetic_status[kVenus] = 90; }, [this](bool holds) { s.natal.life_score_marriage_troubles = holds ? 39 : 40; }, 7, "Два брака."},
        // Row 7: Sagittarius rising (house VII Gemini), Mars in house I, the
        // lord of VII (Mercury) combust, a man.
        {"row 7, Venus's aphetic status above 85", [this] {
             place({{kMars, 9}});
             rising(9);
             s.person_sex = 1;
             s.karmic_status[kVenus] = 1;
             s.vedic.combust_flags[kMercury] = "combust"; }, [this](bool holds) { s.aphetic_status[kVenus] = holds ? 85.01 : 85; }, 0, "У Вас будет три жены."},
        // Row 10 with the lord of VII (Venus) beside the Moon: only a Moon with
        // the word "PAG" afflicts it.
        {"row 10, the Moon's word", [this] {
             place({{kSun, 2}, {kSaturn, 7}, {kVenus, 4}, {kMoon, 4}});
             rising(1);
             s.person_sex = 1;
             s.malefic_points[kVenus] = 10; }, [this](bool holds) {
             s.natal.life_score_marriage_troubles = 29;  // a surplus of 11
             s.vedic_status_code[kMoon] = holds ? "PAG" : "PAG-"; }, 7, "Больше одного брака в жизни."},
        // Row 13 with the Sun and the Moon in house VII: only a Moon that is not "BL".
        {"row 13, the Moon's word", [this] {
             place({{kSun, 7}, {kMoon, 7}});
             rising(1);
             s.person_sex = 1;
             s.malefic_points[kVenus] = 10;
             s.natal.life_score_marriage = 53; }, [this](bool holds) {
             s.natal.life_score_marriage = 53;
             s.vedic_status_code[kMoon] = holds ? "PAG" : "BL"; }, 7, "Больше одного брака в жизни."},
        // Row 16 by Venus in sign 6 (the lord of VII in house VI), against sign 7.
        {"row 16, Venus in sign 6", [this] {
             rising(1);
             s.person_sex = 1;
             s.malefic_points[kVenus] = 14; }, [this](bool holds) {
             place({{kVenus, holds ? 6 : 7}});
             rising(1); }, 7, "Жен будет две или больше."},
        // Row 17: Taurus rising, the lord of IX (Saturn) in house XII, in its fall
        // sign Aries or, failing, in Sagittarius (house VIII, still inside the gate).
        {"row 17, the lord of IX in its fall sign", [this] { place({{kVenus, 9}, {kMars, 9}, {kNorthNode, 9}}); }, [this](bool holds) {
             place({{kSaturn, holds ? 1 : 9}});
             rising(2); }, 0, "У Bас будет 9 браков."},
        // Row 18: Cancer rising, Saturn the lord of VII beside Mars, the lord of IX
        // (Jupiter) in house VI; the lord of VII turned to Mars, with the same points.
        {"row 18, the lord of VII is Saturn", [this] {
             place({{kSaturn, 1}, {kMars, 1}, {kJupiter, 9}});
             rising(4);
             s.person_sex = 1;
             s.malefic_points[kSaturn] = 14;
             s.malefic_points[kMars] = 14; }, [this](bool holds) { s.natal.vedic_house_lord[7] = holds ? kSaturn : kMars; }, 7, "У Вас будет много жен."},
        // Row 15: the marriage score above 70 (the lord of VIII, Mars, in house I).
        {"row 15, the marriage score above 70", [this] {
             place({{kMars, 1}});
             rising(1);
             s.person_sex = 1;
             s.malefic_points[kVenus] = 14; }, [this](bool holds) {
             s.natal.life_score_marriage = holds ? 71 : 70;
             s.natal.life_score_marriage_troubles = 60; }, 7, "Жен будет две или больше."},
        // Row 19: a surplus above 14 (the lord of I, Mars, in house VII; the lord
        // of IX, Jupiter, in house XII).
        {"row 19, the surplus above 14", [this] {
             place({{kMars, 7}});
             rising(1);
             s.person_sex = 1;
             s.malefic_points[kVenus] = 14; }, [this](bool holds) { s.natal.life_score_marriage_troubles = holds ? 25 : 26; }, 7, "Много жен."},
        // Row 20: the marriage score above 80.
        {"row 20, the marriage score above 80", [this] {
             place({{kSun, 7}, {kNorthNode, 7}});
             rising(1);
             s.person_sex = 2;
             s.malefic_points[kVenus] = 14; }, [this](bool holds) { s.natal.life_score_marriage = holds ? 81 : 80; }, 7, "У Вас будет много мужей"},
        // Row 7 afflicted only by the Moon in house I: the word "PAG-", not "PAG".
        {"row 7, the Moon's word", [this] {
             place({{kMoon, 9}});
             rising(9);
             s.person_sex = 1;
             s.karmic_status[kVenus] = 1;
             s.aphetic_status[kVenus] = 90;
             s.vedic.combust_flags[kMercury] = "combust"; }, [this](bool holds) { s.vedic_status_code[kMoon] = holds ? "PAG-" : "PAG"; }, 0, "У Вас будет три жены."},
        // Row 16 by three afflictions of house VII (the Sun, Saturn and Mars)
        // against two.
        {"row 16, three afflictions of house VII", [this] {
             s.person_sex = 1;
             s.malefic_points[kVenus] = 14; }, [this](bool holds) {
             place({{kSun, 7}, {kSaturn, 7}, {kMars, holds ? 7 : 12}});
             rising(1); }, 7, "Жен будет две или больше."},
        // Row 18 with Saturn beside the Moon or Mercury, whose word must not be "BL".
        {"row 18, the Moon beside Saturn", [this] {
             place({{kSaturn, 1}, {kMoon, 1}, {kJupiter, 9}});
             rising(4);
             s.person_sex = 1;
             s.malefic_points[kSaturn] = 14; }, [this](bool holds) { s.vedic_status_code[kMoon] = holds ? "PAG" : "BL"; }, 7, "У Вас будет много жен."},
        {"row 18, Mercury beside Saturn", [this] {
             place({{kSaturn, 1}, {kMercury, 1}, {kJupiter, 9}});
             rising(4);
             s.person_sex = 1;
             s.malefic_points[kSaturn] = 14; }, [this](bool holds) { s.vedic_status_code[kMercury] = holds ? "" : "BL"; }, 7, "У Вас будет много жен."},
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
    place({{kSun, 7}, {kMoon, 8}, {kMercury, 12}, {kVenus, 6}, {kMars, 4}, {kJupiter, 10}, {kSaturn, 1}, {kNorthNode, 3}, {kSouthNode, 3}});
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

// Who a row speaks to: each row written for one sex fires on a chart for that
// sex and not for the other (rows 12 and 13 through the men's gate around them).
TEST_F(MarriageCountSurplus, EachRowForOneSexOnly) {
    struct Case {
        const char* row;
        std::function<void()> chart;
        int sex;  // the sex the row is written for
        int doc_number;
        const char* line;
    };
    const Case cases[] = {
        {"3", [this] {
             place({{kMars, 12}, {kSun, 7}, {kSaturn, 8}});
             rising(1);
         },
         1, 7, "Будет другая жена."},
        // Sagittarius rising: Mars, Venus and Saturn in house VII, the lord of VII
        // (Mercury) inside house VIII by its degrees.
        {"6", [this] {
             place({{kMars, 3}, {kVenus, 3}, {kSaturn, 3}, {kMercury, 4}});
             rising(9);
         },
         1, 7, "Три жены."},
        {"7", [this] {
             place({{kMars, 9}});
             rising(9);
             s.karmic_status[kVenus] = 1;
             s.aphetic_status[kVenus] = 90;
             s.vedic.combust_flags[kMercury] = "combust";
         },
         1, 0, "У Вас будет три жены."},
        {"10", [this] {
             place({{kSun, 2}, {kSaturn, 7}, {kVenus, 7}});
             rising(1);
             s.malefic_points[kVenus] = 10;
             s.natal.life_score_marriage_troubles = 29;
         },
         1, 7, "Больше одного брака в жизни."},
        // Row 12: the lord of VII (Venus) in house XII, above Saturn.
        {"12", [this] {
             place({{kVenus, 12}});
             rising(1);
             s.aphetic_status[kVenus] = 1;
             s.natal.supporting_sum[kVenus] = 1;
             s.malefic_points[kVenus] = 14;
         },
         1, 7, "Больше одного брака в жизни."},
        {"13", [this] {
             place({{kMars, 7}, {kSaturn, 7}});
             rising(1);
             s.malefic_points[kVenus] = 10;
             s.natal.life_score_marriage_troubles = 27;
         },
         1, 7, "Больше одного брака в жизни."},
        // Row 15: the lord of VIII (Mars) in house I.
        {"15", [this] {
             place({{kMars, 1}});
             rising(1);
             s.natal.life_score_marriage = 71;
             s.natal.life_score_marriage_troubles = 70;
             s.malefic_points[kVenus] = 14;
         },
         1, 7, "Жен будет две или больше."},
        {"16", [this] {
             rising(1);
             s.vedic.combust_flags[kVenus] = "combust";
             s.malefic_points[kVenus] = 14;
         },
         1, 7, "Жен будет две или больше."},
        // Row 18: Cancer rising, Saturn (the lord of VII) beside Mars, the lord of
        // IX (Jupiter) in house VI.
        {"18", [this] {
             place({{kSaturn, 1}, {kMars, 1}, {kJupiter, 9}});
             rising(4);
             s.malefic_points[kSaturn] = 14;
         },
         1, 7, "У Вас будет много жен."},
        // Row 19: the lord of IX (Jupiter) in house XII, the lord of I (Mars) in
        // house VII.
        {"19", [this] {
             place({{kMars, 7}});
             rising(1);
             s.malefic_points[kVenus] = 14;
             s.natal.life_score_marriage_troubles = 25;
         },
         1, 7, "Много жен."},
        {"20", [this] {
             place({{kSun, 7}, {kNorthNode, 7}});
             rising(1);
             s.natal.life_score_marriage = 81;
             s.malefic_points[kVenus] = 14;
         },
         2, 7, "У Вас будет много мужей"},
    };
    for (const Case& c : cases) {
        for (int sex : {1, 2}) {
            SCOPED_TRACE(std::string("row ") + c.row + ", sex " + std::to_string(sex));
            s.aphetic_status = {};
            s.karmic_status = {};
            s.natal.supporting_sum = {};
            s.benefic_points = {};
            s.malefic_points = {};
            s.vedic.combust_flags = {};
            s.natal.life_score_marriage = 40;
            s.natal.life_score_marriage_troubles = 35;
            park(12);
            c.chart();
            s.person_sex = sex;
            delete_report_file(s, "0.doc");
            delete_report_file(s, "7.doc");
            vedic_marriage_count_reading(s);
            const std::vector<std::string> written = lines(std::to_string(c.doc_number) + ".doc");
            EXPECT_EQ(std::count(written.begin(), written.end(), c.line), sex == c.sex ? 1 : 0);
        }
    }
}

}  // namespace
