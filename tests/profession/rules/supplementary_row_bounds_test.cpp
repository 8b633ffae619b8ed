// The Libra law row, the Scorpio politics row and the Sagittarius
// state-institutions row of the supplementary rules at their bounds: each is a
// long conjunction, and each of its thresholds and exclusions is walked from a
// chart that stands just past all of them to one that stands at a single bound.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "chart/points.h"
#include "core/session.h"
#include "profession/rules/profession_supplementary_rules.h"
#include "support/profession_sentences.h"
#include "support/session_fixture.h"

namespace {

using Lines = std::vector<std::string>;

// One row of a walk: a single departure from an arranged chart and whether the rule's sentence is
// still expected after it. A new bound is covered by adding a row, with no new test needed.
struct Case {
    // Shown only when the expectation fails, so it should tell which value was moved and to what.
    const char* name;
    // A plain function pointer, so the lambdas in the tables can't capture anything. Each writes
    // its own constants, and a helper that needs more arguments is called from inside a lambda.
    void (*change)(Session&);
    bool holds;
};

// Builds the charts and runs the case tables against them. Each arranged chart satisfies its row
// with values barely past the thresholds, so a case that moves one value back to its bound must
// silence the sentence, and a failure points at one condition. The chart builders have to be
// public because the tests, which are derived classes, form pointers to them through this class's
// name, and C++ refuses that for protected members.
class SupplementaryBounds : public SessionFixture {
protected:
    // A session of its own per case (the rules count as they go), with the
    // Ascendant at the given longitude and nothing emitted yet.
    std::unique_ptr<Session> fresh(double ascendant) {
        auto made = std::make_unique<Session>(platform, folder.path());
        Session& x = *made;
        x.report.profession_text_length = 188;
        // Gives cusps 1 to 12 the values 0, 30, up to 330. The first is only provisional, since
        // the Ascendant replaces it below.
        for (int h = 1; h <= 12; ++h) x.natal_cusps[h] = (h - 1) * 30.0;
        x.natal_cusps[13] = 0;
        // Has to follow the loop, which would otherwise reset cusp 1 to 0. The other cusps stay
        // where they are, so with an Ascendant of 185 the second cusp is still 30.
        x.natal_cusps[1] = ascendant;
        x.person_sex = 1;
        return made;
    }
    // Runs each case on the arranged chart: the sentence comes exactly when the
    // case holds, and no other sentence comes with it.
    void walk(std::unique_ptr<Session> (SupplementaryBounds::*arranged)(), const char* sentence,
              std::initializer_list<Case> cases) {
        // The expectation below is non-fatal, so one failing case doesn't hide the results of
        // those after it.
        for (const Case& c : cases) {
            // The chart is rebuilt for each case, so a change made by one case can't leak into the
            // next and the order of the rows doesn't matter.
            auto x = (this->*arranged)();
            c.change(*x);
            profession_supplementary_rules(*x);
            // Compares the whole list, so a sentence emitted twice, or a stray one from another
            // rule, fails the case just as a missing one does.
            EXPECT_EQ(profession_sentences(*x), c.holds ? Lines{sentence} : Lines{}) << c.name;
        }
    }

public:
    // The arranged charts, each just past every bound of its row.
    std::unique_ptr<Session> lawyer() {
        // Signs span 30 degrees each, so 185 falls in the seventh, 180 to 210.
        auto x = fresh(185);  // Libra rising
        Session& s = *x;
        s.profession.profession_significator = kJupiter;
        s.profession.career_honour_score = 5;
        // Any anareta but Saturn would not serve equally well in every chart here, but for this
        // row the Moon simply keeps Saturn out of that role, which one of the cases shows to be an
        // exclusion.
        s.natal.anareta_planet = kMoon;
        s.benefic_points[kVenus] = 13;
        s.aphetic_status[kJupiter] = 61;
        s.aphetic_status[kSaturn] = 56;
        s.natal.essential_dignity_score[kSaturn] = 5;
        s.benefic_points[kJupiter] = 12;
        s.natal.essential_dignity_score[kJupiter] = 4;
        // A fractional bound: 2.6 passes where 2.5 does not, unlike the whole-number scores above,
        // which stand one unit past theirs.
        s.natal.supporting_sum[kJupiter] = 2.6;
        return x;
    }

    std::unique_ptr<Session> politician() {
        // 215 lies between 210 and 240, the eighth sign. The significance of the Moon and of
        // Neptune isn't set, because for this row those are upper limits: the cases expect 0.9 to
        // pass and 1 to fail.
        auto x = fresh(215);  // Scorpio rising
        Session& s = *x;
        s.profession.profession_significator = kSun;
        s.profession.career_honour_score = 2;
        s.natal.anareta_planet = kMoon;
        s.karmic_status[kPluto] = 6;
        s.natal.supporting_sum[kPluto] = 5;
        s.aphetic_status[kSaturn] = 51;
        s.natal.essential_dignity_score[kSaturn] = 5;
        s.benefic_points[kJupiter] = 6;
        s.benefic_points[kSaturn] = 16;
        s.karmic_status[kJupiter] = 6;
        return x;
    }

    // The first branch: many 3-9 contacts, a strong Mars and Jupiter.
    std::unique_ptr<Session> institutions_by_contacts() {
        auto x = fresh(245);  // Sagittarius rising
        Session& s = *x;
        s.profession.profession_significator = kJupiter;
        // The row needs some significance from the Sun, Jupiter, Saturn or Pluto. Saturn alone
        // supplies it here, so setting this one value to 0 removes the condition altogether.
        s.profession_significance[kSaturn] = 0.1;
        s.profession.house_pair_contacts[309] = 5;
        s.profession_significance[kMars] = 3;
        // 14 is past this branch's bound of 13 but short of the 18 the honour branch needs. Both
        // branches give the same sentence, so a chart that met both would hide a failing bound in
        // either.
        s.benefic_points[kJupiter] = 14;
        s.natal.anareta_planet = kMoon;
        s.aphetic_status[kJupiter] = 71;
        return x;
    }
    // The second branch: high honour and a dignified Jupiter.
    std::unique_ptr<Session> institutions_by_honour() {
        auto x = fresh(245);
        Session& s = *x;
        s.profession.profession_significator = kJupiter;
        s.profession_significance[kSaturn] = 0.1;
        s.profession.career_honour_score = 6;
        // Past this branch's bound of 2, yet below the 5 that the contacts branch needs, which
        // keeps that branch from producing the sentence in its place.
        s.profession.house_pair_contacts[309] = 3;
        s.natal.anareta_planet = kMoon;
        s.natal.essential_dignity_score[kJupiter] = 9;
        s.benefic_points[kJupiter] = 18;
        s.aphetic_status[kSaturn] = 86;
        s.natal.supporting_sum[kJupiter] = 9;
        return x;
    }
};

// The significator, and the significance of Jupiter beside it.
void significator_over_jupiter(Session& x, int p, double jupiter) {
    // Both values are set together because the Jupiter significance required depends on the
    // significator: Mercury needs more than 2, while Venus already passes with 2 and fails with 1.
    x.profession.profession_significator = p;
    x.profession_significance[kJupiter] = jupiter;
}

const char* const kLaw =
    "Область юриспруденции (адвокат, судья, прокурор, следователь, поверенный, юрисконсульт).";
// Matched as a whole string, so the missing spaces after the commas are part of the expected text,
// and tidying them here would break the comparison.
const char* const kPolitics =
    "Будучи превосходными ораторами,занимается политической деятельностью,выступая в роли партийных лидеров,или руководителей различных профессиональных объединений или представителей государственного аппарата.";
const char* const kInstitutions =
    "Госучреждения и ведомства, органы власти и законодательства, министерства и управления, посольства и консульства, различные миссии и представительства за рубежом.";

// Jupiter and Neptune qualify as significator outright, Mercury and Venus only beside a
// significant enough Jupiter, and the Sun not at all. Neptune's significance is the one upper
// limit: 0.9 passes and 1 fails.
TEST_F(SupplementaryBounds, LibraLawTurnsOnEachOfItsBounds) {
    // clang-format off
    walk(&SupplementaryBounds::lawyer, kLaw, {
        {"all just past", [](Session&) {}, true},
        {"Neptune significator", [](Session& x) { x.profession.profession_significator = kNeptune; }, true},
        {"Sun significator", [](Session& x) { x.profession.profession_significator = kSun; }, false},
        {"Mercury over a Jupiter of 3", [](Session& x) { significator_over_jupiter(x, kMercury, 3); }, true},
        {"Mercury over a Jupiter of 2", [](Session& x) { significator_over_jupiter(x, kMercury, 2); }, false},
        {"Venus over a Jupiter of 2", [](Session& x) { significator_over_jupiter(x, kVenus, 2); }, true},
        {"Venus over a Jupiter of 1", [](Session& x) { significator_over_jupiter(x, kVenus, 1); }, false},
        {"Neptune significance 1", [](Session& x) { x.profession_significance[kNeptune] = 1; }, false},
        {"Neptune significance 0.9", [](Session& x) { x.profession_significance[kNeptune] = 0.9; }, true},
        {"honour 4", [](Session& x) { x.profession.career_honour_score = 4; }, false},
        {"Saturn the anareta", [](Session& x) { x.natal.anareta_planet = kSaturn; }, false},
        {"Venus benefic 12", [](Session& x) { x.benefic_points[kVenus] = 12; }, false},
        {"Jupiter aphetic 60", [](Session& x) { x.aphetic_status[kJupiter] = 60; }, false},
        {"Saturn aphetic 55", [](Session& x) { x.aphetic_status[kSaturn] = 55; }, false},
        {"Saturn dignity 4", [](Session& x) { x.natal.essential_dignity_score[kSaturn] = 4; }, false},
        {"Jupiter benefic 11", [](Session& x) { x.benefic_points[kJupiter] = 11; }, false},
        {"Jupiter dignity 3", [](Session& x) { x.natal.essential_dignity_score[kJupiter] = 3; }, false},
        {"Jupiter supporting 2.5", [](Session& x) { x.natal.supporting_sum[kJupiter] = 2.5; }, false},
    });
    // clang-format on
}

// The Sun, Mars and Saturn are accepted as significator, while Jupiter and the Moon are turned
// away with every other value unchanged. The remaining rows lower one score to its bound, as with
// Saturn's benefic points going from 16 to 15.
TEST_F(SupplementaryBounds, PoliticsTurnsOnEachOfItsBounds) {
    // clang-format off
    walk(&SupplementaryBounds::politician, kPolitics, {
        {"all just past", [](Session&) {}, true},
        {"Mars significator", [](Session& x) { x.profession.profession_significator = kMars; }, true},
        {"Saturn significator", [](Session& x) { x.profession.profession_significator = kSaturn; }, true},
        {"Jupiter significator", [](Session& x) { x.profession.profession_significator = kJupiter; }, false},
        {"Moon significator", [](Session& x) { x.profession.profession_significator = kMoon; }, false},
        {"Moon significance 1", [](Session& x) { x.profession_significance[kMoon] = 1; }, false},
        {"Moon significance 0.9", [](Session& x) { x.profession_significance[kMoon] = 0.9; }, true},
        {"Neptune significance 1", [](Session& x) { x.profession_significance[kNeptune] = 1; }, false},
        {"Neptune significance 0.9", [](Session& x) { x.profession_significance[kNeptune] = 0.9; }, true},
        {"honour 1", [](Session& x) { x.profession.career_honour_score = 1; }, false},
        {"Saturn the anareta", [](Session& x) { x.natal.anareta_planet = kSaturn; }, false},
        {"Pluto karmic 5", [](Session& x) { x.karmic_status[kPluto] = 5; }, false},
        {"Pluto supporting 4", [](Session& x) { x.natal.supporting_sum[kPluto] = 4; }, false},
        {"Saturn aphetic 50", [](Session& x) { x.aphetic_status[kSaturn] = 50; }, false},
        {"Saturn dignity 4", [](Session& x) { x.natal.essential_dignity_score[kSaturn] = 4; }, false},
        {"Jupiter benefic 5", [](Session& x) { x.benefic_points[kJupiter] = 5; }, false},
        {"Saturn benefic 15", [](Session& x) { x.benefic_points[kSaturn] = 15; }, false},
        {"Jupiter karmic 5", [](Session& x) { x.karmic_status[kJupiter] = 5; }, false},
    });
    // clang-format on
}

// The anareta is barred twice over: it may not be Saturn, nor the classic ruler of the tenth cusp.
// The chart's anareta is the Moon, so making the Moon that ruler silences the sentence, while Mars
// as ruler leaves it standing.
TEST_F(SupplementaryBounds, InstitutionsByContactsTurnsOnEachOfItsBounds) {
    // clang-format off
    walk(&SupplementaryBounds::institutions_by_contacts, kInstitutions, {
        {"all just past", [](Session&) {}, true},
        {"no significance of the Sun, Jupiter, Saturn or Pluto",
         [](Session& x) { x.profession_significance[kSaturn] = 0; }, false},
        {"only the Sun's", [](Session& x) {
             // Saturn's share is cleared first. Left at 0.1 it would satisfy the condition by
             // itself, and the case would pass without showing that the Sun counts.
             x.profession_significance[kSaturn] = 0;
             x.profession_significance[kSun] = 0.1;
         }, true},
        {"only Jupiter's", [](Session& x) {
             x.profession_significance[kSaturn] = 0;
             x.profession_significance[kJupiter] = 0.1;
         }, true},
        {"only Pluto's", [](Session& x) {
             x.profession_significance[kSaturn] = 0;
             x.profession_significance[kPluto] = 0.1;
         }, true},
        {"3-9 contacts 4", [](Session& x) { x.profession.house_pair_contacts[309] = 4; }, false},
        {"Mars significance 2", [](Session& x) { x.profession_significance[kMars] = 2; }, false},
        {"Jupiter benefic 13", [](Session& x) { x.benefic_points[kJupiter] = 13; }, false},
        {"Saturn the anareta", [](Session& x) { x.natal.anareta_planet = kSaturn; }, false},
        {"Jupiter aphetic 70", [](Session& x) { x.aphetic_status[kJupiter] = 70; }, false},
        {"the ruler of X the anareta", [](Session& x) { x.natal.natal_cusp_classic_ruler[10] = kMoon; }, false},
        {"another ruler of X", [](Session& x) { x.natal.natal_cusp_classic_ruler[10] = kMars; }, true},
    });
    // clang-format on
}

// Jupiter's dignity is judged by its size and not its sign: 9 and -9 both pass, 8 and -8 both
// fail. A rule that tested only for values above 8 would fail the -9 case.
TEST_F(SupplementaryBounds, InstitutionsByHonourTurnsOnEachOfItsBounds) {
    // clang-format off
    walk(&SupplementaryBounds::institutions_by_honour, kInstitutions, {
        {"all just past", [](Session&) {}, true},
        {"Jupiter's dignity -9", [](Session& x) { x.natal.essential_dignity_score[kJupiter] = -9; }, true},
        {"Jupiter's dignity 8", [](Session& x) { x.natal.essential_dignity_score[kJupiter] = 8; }, false},
        {"Jupiter's dignity -8", [](Session& x) { x.natal.essential_dignity_score[kJupiter] = -8; }, false},
        {"honour 5", [](Session& x) { x.profession.career_honour_score = 5; }, false},
        {"3-9 contacts 2", [](Session& x) { x.profession.house_pair_contacts[309] = 2; }, false},
        {"Saturn the anareta", [](Session& x) { x.natal.anareta_planet = kSaturn; }, false},
        {"Jupiter benefic 17", [](Session& x) { x.benefic_points[kJupiter] = 17; }, false},
        {"Saturn aphetic 85", [](Session& x) { x.aphetic_status[kSaturn] = 85; }, false},
        {"Jupiter supporting 8", [](Session& x) { x.natal.supporting_sum[kJupiter] = 8; }, false},
    });
    // clang-format on
}

}  // namespace
