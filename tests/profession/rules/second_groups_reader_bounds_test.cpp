// Rules of the groups after the fallback cascade, each condition that chooses
// who reads them on both sides: the humanities for a Mercury lord of the birth,
// the carpenter for a Saturn significator of low honour, philosophy for a
// Jupiter significator whose ruler of IX is strong. Each runs the program's own
// group on a small chart with an empty section.
#include <gtest/gtest.h>

#include "chart/points.h"
#include "profession/reader_sides_fixture.h"
#include "profession/rules/profession_second_groups.h"

// A namespace of its own: the test program is compiled several files to a unit.
namespace second_groups_reader_bounds {

using namespace reader_sides;
namespace rb = row_bounds;

// G1 by a Mercury significator that is also lord of the birth and alcocoden;
// B2 by Mercury in Gemini with some benefic points.
void humanist(Session& x) {
    x.profession.profession_significator = kMercury, x.natal.birth_lord_planet = Var(kMercury);
    x.natal.alcocoden_planet = Var(kMercury), x.natal.anareta_planet = Var(kSun);
    x.natal_positions[kMercury] = 75, x.benefic_points[kMercury] = 3;
}
void carpenter(Session& x) {  // B11
    x.profession.profession_significator = kSaturn, x.profession_significance[kMercury] = 0.1;
    x.profession_significance[kSaturn] = 0.1;
}
// G3 by a Jupiter significator, C8 by Mars ruling IX; Mercury has action points.
void philosopher(Session& x) {
    x.profession.action_lord_score[kMercury] = 0.1, x.natal.birth_lord_planet = Var(kJupiter);
    x.profession.profession_significator = kJupiter, x.natal.essential_dignity_score[kJupiter] = 2;
    x.aphetic_status[kMercury] = 76, x.natal.supporting_sum[kSaturn] = 6, x.natal.natal_cusp_classic_ruler[9] = kMars;
    x.natal.essential_dignity_score[kMars] = 10, x.benefic_points[kJupiter] = 6, x.aphetic_status[kJupiter] = 81;
    x.natal.supporting_sum[kJupiter] = 4, x.aphetic_status[kNeptune] = 51, x.natal.supporting_sum[kMars] = 6;
}

class SecondGroupsReaderBounds : public ReaderSides {};

TEST_F(SecondGroupsReaderBounds, HumanitiesAndCarpenterInTheTwoPasses) {
    expect_sentences(profession_rules_two_pass,
                     {
                         {"Гуманитарий - у Вас будет занятие, которое осуществляется работой ума.", humanist, {bound(rb::S(kMoon), rb::lt, 1), bound(rb::B(kMercury), rb::gt, 2), is_not(anareta, kMercury, kSun), when(
                                                                                                                                                                                                                       "Mercury in Gemini, not Taurus", [](Session& x) { x.natal_positions[kMercury] = 75; }, [](Session& x) { x.natal_positions[kMercury] = 45; })}},
                         {"Плотник.Ремесленник.", carpenter, {bound(rb::hon, rb::lt, 1), bound(rb::S(kMercury), rb::gt, 0), is(significator, kSaturn, kMars)}},
                     });
}

TEST_F(SecondGroupsReaderBounds, PhilosophyByTheRulerOfIX) {
    expect_sentences(profession_rules_mercury_lord_of_action,
                     {{"Философия", philosopher, {bound(rb::E(kMars), rb::gt, 9), bound(rb::Sup(kMars), rb::gt, 5), bound(rb::hon, rb::lt, 3), is(significator, kJupiter, kMars)}}});
}

}  // namespace second_groups_reader_bounds
