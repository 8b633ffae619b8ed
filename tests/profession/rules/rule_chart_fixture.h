// Runs the profession driver's rules on small charts: each case a fresh
// calculation with an empty section, the chart of its test and the case's own
// change applied, then the routine run once; the sentences it emitted are read back.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "chart/points.h"
#include "core/session.h"
#include "report/report_state.h"
#include "support/profession_sentences.h"
#include "support/session_fixture.h"

class RuleCharts : public SessionFixture {
public:
    using Lines = std::vector<std::string>;
    using Chart = std::function<void(Session&)>;

protected:
    Lines sentences_of(void (*routine)(Session&), const Chart& chart, const Chart& change) {
        s.begin_personal_horoscope();
        s.person_sex = 0;  // a birth datum, which a new calculation keeps
        s.report.profession_text_length = kProfessionNothingEmitted;
        chart(s);
        change(s);
        routine(s);
        return profession_sentences(s);
    }
    static void significators(Session& x, int first, int second = 0, int third = 0) {
        x.profession.profession_significator = first;
        x.profession.significator_ranks[2] = second;
        x.profession.significator_ranks[3] = third;
    }
    static double& counter(Session& x, CategoryCounter k) { return x.profession.category_counters[k]; }
};

// The last resort's gate for a Mercury second: Mars supported and lord of
// action, Mercury's points, Saturn just significant.
inline void last_resort_engineer_gate(Session& x) {
    x.natal.supporting_sum[kMars] = 3, x.benefic_points[kMercury] = 10;
    x.profession.lord_of_action = kMars, x.profession_significance[kSaturn] = 0.1;
}

// Past that gate, the chemist's first condition by the sign of Aquarius: houses
// III and X in contact, Neptune, Mars, Proserpina and Venus strong, each just
// inside its bound. The chemist's second condition is the test's own.
inline void last_resort_chemist_in_aquarius(Session& x) {
    last_resort_engineer_gate(x);
    x.natal.stellium_weight_by_sign[11] = 0.1, x.profession.house_pair_contacts[310] = 2.1;
    x.aphetic_status[kNeptune] = 70.1, x.benefic_points[kMars] = 20.1, x.aphetic_status[kProserpina] = 20.1;
    x.aphetic_status[kVenus] = 80.1;
}
