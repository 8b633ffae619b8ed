// Every term of a rule row on both sides of its bound. A row is given as the
// chart around it (the sign or house that selects its case) and its terms, each
// a value that holds and one that fails right at the bound. With every term
// holding the row writes into its file; with one term failing and the others
// holding it does not. Only what the row writes is compared (the file's lines
// must grow), never a sentence's wording.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "chart/points.h"
#include "support/session_fixture.h"

namespace row_terms {

// One term of a row: set(s, true) makes it hold, set(s, false) makes it fail.
struct Term {
    std::function<void(Session&, bool)> set;
    // Set from another value of the row (over, beyond): set again, holding,
    // after the term turned, so that it follows the value it is measured from.
    bool relative = false;
};

// A value of the session that a term sets.
using Ref = std::function<double&(Session&)>;
using WordRef = std::function<std::string&(Session&)>;

// The bound of "value > bound" (above) or "value < bound" (below): the value
// fails right at the bound and holds a little past it, closer than the next
// step of the bound's last digit. A value that earlier rows of the table raise
// by `raised` before the row reads it starts that much lower.
inline Term above(Ref r, double bound, double raised = 0) {
    return {[r, bound, raised](Session& s, bool holds) { r(s) = (holds ? bound + 0.005 : bound) - raised; }};
}
inline Term below(Ref r, double bound) {
    return {[r, bound](Session& s, bool holds) { r(s) = holds ? bound - 0.005 : bound; }};
}
// "value >= bound": holds right at the bound, fails a little short of it.
inline Term at_least(Ref r, double bound) {
    return {[r, bound](Session& s, bool holds) { r(s) = holds ? bound : bound - 0.005; }};
}
// "a > b" between two values: b stands at `level`, a just above it or equal;
// for an a that earlier rows of the table raise by `raised` before the row
// reads it, a starts that much lower.
inline Term greater(Ref a, Ref b, double level = 5, double raised = 0) {
    return {[a, b, level, raised](Session& s, bool holds) {
        b(s) = level;
        a(s) = (holds ? level + 0.005 : level) - raised;
    }};
}
// "a > b" for an a that has a bound of its own: b is put just under a as a
// stands when the term is set (holds) or level with it (fails), plus what
// earlier rows raise a by. List it after a's own term.
inline Term over(Ref a, Ref b, double raised = 0) {
    return {[a, b, raised](Session& s, bool holds) { b(s) = a(s) + raised - (holds ? 0.005 : 0); }, true};
}
// "a > b" for a b that has a bound of its own: a is put just over b as b stands
// when the term is set (holds) or level with it (fails), less what earlier rows
// raise a by. List it after b's own term.
inline Term beyond(Ref a, Ref b, double raised = 0) {
    return {[a, b, raised](Session& s, bool holds) { a(s) = (holds ? b(s) + 0.005 : b(s)) - raised; }, true};
}
// A word that must read `yes` (and fails as `no`).
inline Term word(WordRef w, const char* yes, const char* no) {
    return {[w, yes, no](Session& s, bool holds) { w(s) = holds ? yes : no; }};
}
// Any setting of the chart: its holding and its failing form.
inline Term either(std::function<void(Session&)> holding, std::function<void(Session&)> failing) {
    return {[holding, failing](Session& s, bool holds) { holds ? holding(s) : failing(s); }};
}

// The values by chart point.
inline Ref aph(int p) {
    return [p](Session& s) -> double& { return s.aphetic_status[p]; };
}
inline Ref karm(int p) {
    return [p](Session& s) -> double& { return s.karmic_status[p]; };
}
inline Ref ben(int p) {
    return [p](Session& s) -> double& { return s.benefic_points[p]; };
}
inline Ref mal(int p) {
    return [p](Session& s) -> double& { return s.malefic_points[p]; };
}
inline Ref sup(int p) {
    return [p](Session& s) -> double& { return s.natal.supporting_sum[p]; };
}
inline Ref aff(int p) {
    return [p](Session& s) -> double& { return s.natal.afflicting_sum[p]; };
}
inline Ref ess(int p) {
    return [p](Session& s) -> double& { return s.natal.essential_dignity_score[p]; };
}
inline Ref cosm(int p) {
    return [p](Session& s) -> double& { return s.cosmic_status[p]; };
}
inline WordRef state(int p) {
    return [p](Session& s) -> std::string& { return s.planet_state[p]; };
}
inline WordRef vedic(int p) {
    return [p](Session& s) -> std::string& { return s.vedic_status_code[p]; };
}
inline WordRef combust(int p) {
    return [p](Session& s) -> std::string& { return s.vedic.combust_flags[p]; };
}
inline Ref honour() {
    return [](Session& s) -> double& { return s.profession.career_honour_score; };
}
// The forecast's scores by point, under the names the forecast rows give them.
inline Ref TT(int p) {
    return [p](Session& s) -> double& { return s.forecast.transit_tense_points[p]; };
}
inline Ref TA(int p) {
    return [p](Session& s) -> double& { return s.forecast.transit_to_natal_affliction_sum[p]; };
}
inline Ref TU(int p) {
    return [p](Session& s) -> double& { return s.forecast.transit_to_natal_support_sum[p]; };
}
inline Ref TAF(int p) {
    return [p](Session& s) -> double& { return s.forecast.transit_affliction_sum[p]; };
}
inline Ref SAF(int p) {
    return [p](Session& s) -> double& { return s.forecast.solar_affliction_sum[p]; };
}
inline Ref SK(int p) {
    return [p](Session& s) -> double& { return s.forecast.solar_karmic_status[p]; };
}
inline WordRef TS(int p) {
    return [p](Session& s) -> std::string& { return s.forecast.transit_to_natal_state[p]; };
}
inline WordRef SPS(int p) {
    return [p](Session& s) -> std::string& { return s.forecast.solar_point_state[p]; };
}
// A state word "DOB"/"POR" or a Vedic word "BL" that must be, or must not be.
inline Term is(WordRef w, const char* yes) { return word(w, yes, ""); }
inline Term is_not(WordRef w, const char* no) { return word(w, "", no); }
// The person's sex that the row is written for; the other fails.
inline Term sex(int holds) {
    return {[holds](Session& s, bool h) { s.person_sex = h ? holds : 3 - holds; }};
}
// The same against an unset sex, for a row among others that the other sex
// opens.
inline Term sex_not_unset(int holds) {
    return {[holds](Session& s, bool h) { s.person_sex = h ? holds : 0; }};
}
// The natal anareta must not be p (the unset anareta holds).
inline Term anareta_not(int p) {
    return {[p](Session& s, bool holds) { s.natal.anareta_planet = holds ? 0 : p; }};
}
inline Term alcocoden_not(int p) {
    return {[p](Session& s, bool holds) { s.natal.alcocoden_planet = holds ? 0 : p; }};
}
// Any other value of the session, named by an expression on it.
#define ROW_VALUE(expr) [](Session& s) -> double& { return s.expr; }

struct Row {
    const char* row;
    const char* file;  // the file the row writes into; "prof" for the profession line
    std::function<void(Session&)> chart;
    std::vector<Term> terms;
    // For a row that only raises a score: the score, read as so many lines.
    Ref score = nullptr;
    // For a row beside a text pair whose sentence a sex term swaps: the file
    // need only hold more lines with the term holding.
    bool more_lines = false;
};

class RowTermsTest : public SessionFixture {
protected:
    // What `file` holds after one fresh calculation of the reading, with every
    // term of the row holding except term `turned`, which holds or fails.
    std::vector<std::string> written(void (*reading)(Session&), const Row& r, std::size_t turned, bool holds) {
        s.begin_personal_horoscope();
        s.person_sex = 0;
        // What the last case wrote reaches the folder first, then goes with it.
        standing_run.settle();
        for (const auto& e : std::filesystem::directory_iterator(folder.path())) std::filesystem::remove_all(e.path());
        r.chart(s);
        for (const Term& t : r.terms) t.set(s, true);
        r.terms[turned].set(s, holds);
        for (std::size_t i = 0; i < r.terms.size(); ++i)
            if (i != turned && r.terms[i].relative) r.terms[i].set(s, true);
        reading(s);
        if (r.score) return std::vector<std::string>(static_cast<std::size_t>(std::max(0.0, r.score(s)) + 0.5), "+");
        if (std::string(r.file) == "prof") return {s.report.profession_accumulator};
        return lines(r.file);
    }
    // Each term of each row turns the row: with it holding the file holds what it
    // holds with it failing, and more.
    void expect_terms(void (*reading)(Session&), const std::vector<Row>& rows) {
        for (const Row& r : rows)
            for (std::size_t i = 0; i < r.terms.size(); ++i) {
                SCOPED_TRACE(std::string("row ") + r.row + ", term " + std::to_string(i + 1));
                const std::vector<std::string> held = written(reading, r, i, true);
                const std::vector<std::string> failed = written(reading, r, i, false);
                EXPECT_TRUE(r.more_lines ? held.size() > failed.size() : grows(failed, held))
                    << "failing: " << joined(failed) << "\nholding: " << joined(held);
            }
    }

private:
    // b holds every line of a, and more.
    static bool grows(std::vector<std::string> a, std::vector<std::string> b) {
        if (a.size() == 1 && b.size() == 1) return b[0].size() > a[0].size() && b[0].find(a[0]) != std::string::npos;
        std::sort(a.begin(), a.end());
        std::sort(b.begin(), b.end());
        return b.size() > a.size() && std::includes(b.begin(), b.end(), a.begin(), a.end());
    }
    static std::string joined(const std::vector<std::string>& v) {
        std::string out;
        for (const auto& l : v) out += l + " | ";
        return out;
    }
};

}  // namespace row_terms
