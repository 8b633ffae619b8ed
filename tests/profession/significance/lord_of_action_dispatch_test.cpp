// Each planet with lord-of-action points opens its own list, whichever of them is
// the lord: half a point opens it, none leaves it shut.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "chart/points.h"
#include "core/session.h"
#include "natal/status/status_state.h"
#include "profession/planet_slot.h"
#include "profession/significance/lord_of_action_dispatch.h"
#include "report/report_state.h"
#include "support/profession_sentences.h"
#include "support/session_fixture.h"

namespace {

class LordOfActionDispatch : public SessionFixture {};

// A significator the ranking chooses by its score, and a chart on which one row
// of the planet's list speaks.
void mercury_poet(Session& x) {  // M1.24, M1.25
    x.profession_significance[kMercury] = 5, x.natal.essential_dignity_score[kMercury] = 5;
    x.natal.supporting_sum[kMercury] = 9, x.natal.anareta_planet = Var(kSun), x.aphetic_status[kVenus] = 100;
    x.aphetic_status[kMercury] = 100, x.natal.sign_of_point[kMoon] = 12, x.benefic_points[kMercury] = 18;
    x.benefic_points[kVenus] = 18;
}
void venus_art(Session& x) {  // V6.1, V6.2 by Neptune's karma, V6.10, V6.11
    x.profession_significance[kVenus] = 5, x.karmic_status[kNeptune] = 7, x.aphetic_status[kVenus] = 100;
    x.natal.anareta_planet = Var(kSun), x.natal.cross_mutable_weight = 6, x.benefic_points[kVenus] = 12;
}
void mars_engineer(Session& x) {  // Ma7.1 to Ma7.6 for a Mercury significator
    x.person_sex = kMale, x.profession_significance[kMercury] = 5, x.natal.essential_dignity_score[kMars] = 2;
    x.natal.essential_dignity_score[kMercury] = 4, x.natal.odd_harmonic_aspect_count[kMercury] = 6;
    x.natal.supporting_sum[kMercury] = 5, x.benefic_points[kMars] = 4, x.benefic_points[kMercury] = 11;
    x.malefic_points[kMars] = 14;
}

TEST_F(LordOfActionDispatch, HalfAPointOpensThePlanetsList) {
    struct Case {
        int planet;
        std::function<void(Session&)> chart;
        std::string sentence;
    };
    const Case cases[] = {
        {kMercury, mercury_poet, "Поэт."},
        {kVenus, venus_art, "Mир искусства и художеств, вокальноe искусствo."},
        {kMars, mars_engineer, "Инженер, мастер."},
    };
    for (const Case& c : cases) {
        for (double points : {0.0, 0.5}) {
            s.begin_personal_horoscope();
            s.report.profession_text_length = kProfessionNothingEmitted;
            c.chart(s);
            s.profession.action_lord_score[at(c.planet)] = points;
            lord_of_action_dispatch(s);
            bool said = false;
            for (const std::string& line : profession_sentences(s)) said = said || line == c.sentence;
            EXPECT_EQ(said, points > 0) << c.sentence << " " << points;
        }
    }
}

}  // namespace
