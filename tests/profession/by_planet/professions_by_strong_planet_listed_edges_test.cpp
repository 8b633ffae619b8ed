// The walk over the strong planets hands over to the general lists after every
// walk, also when no planet was strong enough for a reading of its own.
#include <gtest/gtest.h>

#include <string>

#include "chart/points.h"
#include "profession/by_planet/professions_by_strong_planet.h"
#include "reading/profession_emitter.h"
#include "support/session_fixture.h"

namespace {

class StrongPlanetWalkListedEdges : public SessionFixture {};

TEST_F(StrongPlanetWalkListedEdges, GeneralListsAfterAWalkWithNoReading) {
    const std::string manager = "Менеджер,управленец,руководитель,мэр,судья,верховный шериф,главный егерь.";
    for (const double strength : {0.1, 0.05}) {
        s.begin_personal_horoscope();
        s.report.profession_text_length = kProfessionNothingEmitted;
        for (int p = kSun; p <= kNeptune; ++p) s.profession_significance[static_cast<std::size_t>(p)] = strength;
        // The Sun's general list: a Sun lord of the birth and significator, Mars
        // strong, honour and a man; Saturn's small significance is enough for it.
        s.natal.birth_lord_planet = Var(1.0);
        s.profession.auxiliary_profession_score[kSun] = 1;
        s.profession.profession_significator = kSun;
        s.benefic_points[kMars] = 9, s.profession.career_honour_score = 4, s.person_sex = 1;
        professions_by_strong_planet(s);
        const std::string& text = s.report.profession_accumulator;
        EXPECT_NE(text.find(manager), std::string::npos) << strength << " " << text;
        EXPECT_EQ(text.find(manager), text.rfind(manager)) << strength << " given once: " << text;
    }
}

}  // namespace
