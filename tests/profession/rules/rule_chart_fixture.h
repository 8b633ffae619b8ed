// Runs the profession driver's rules on small charts: each case a fresh
// calculation with an empty section, the chart of its test and the case's own
// change applied, then the routine run once; the sentences it emitted are read back.
#pragma once

#include <functional>
#include <string>
#include <vector>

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
