// The arts and humanities for a Venus lord of the birth, read when Mercury has
// action points: an auxiliary score of Venus counts only with Venus's aphetic
// status above 99.
#include <gtest/gtest.h>

#include "chart/points.h"
#include "profession/reader_sides_fixture.h"
#include "profession/rules/profession_second_groups.h"

// A namespace of its own: the test program is compiled several files to a unit.
namespace venus_arts_reader {

using namespace reader_sides;
namespace rb = row_bounds;

void venus_artist(Session& x) {
    x.profession.action_lord_score[at(kMercury)] = 0.1, x.natal.birth_lord_planet = Var(kVenus);
    x.profession.profession_significator = kVenus, x.natal.anareta_planet = Var(kSun);
    x.profession.auxiliary_profession_score[at(kVenus)] = 1, x.aphetic_status[at(kVenus)] = 100;
}

class VenusArtsReader : public ReaderSides {};

TEST_F(VenusArtsReader, AuxiliaryVenusNeedsAnApheticStatusAbove99) {
    expect_sentences(profession_rules_mercury_lord_of_action,
                     {{"Искусства и гуманитарные науки.", venus_artist, {bound(rb::A(kVenus), rb::gt, 99), bound(rb::aux(kVenus), rb::gt, 0)}}});
}

}  // namespace venus_arts_reader
