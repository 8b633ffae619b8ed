// Which table a listed direction of the birth-minute check reaches, by its
// promissor and its aspect: a row of each table writes through every aspect that
// leads to its table, and through no other aspect and no other promissor.
#include <gtest/gtest.h>

#include <vector>

#include "chart/points.h"
#include "core/session.h"
#include "forecast/directions/direction_rows.h"
#include "forecast/directions/direction_texts.h"

namespace {

using direction_rows::Mode;
using direction_rows::RowTable;

struct Reach {
    double promissor;
    std::vector<double> aspects, other_aspects;
    RowTable table;
};

// clang-format off
const std::vector<Reach>& reaches() {
    static const std::vector<Reach> all = {
        {kMoon, {60, 120}, {0, 30, 90, 150, 180}, {"moon_mc_direction_effect_texts (Moon 60/120)", Mode::Check, moon_mc_direction_effect_texts, {
            {kAscendant, "1", "arc=19.5 LSM=48.5 benefic_points[Moon]=14.5 benefic_points[Venus]=12.5"}}}},
        {kMoon, {0}, {30, 60, 90, 180}, {"directed_moon_conjunction_texts", Mode::Check, moon_mc_direction_effect_texts, {
            {kAscendant, "1", "CR[5]=Pluto arc=19.5 life_score_children=1"}}}},
        {kMoon, {90}, {0, 60, 120, 180}, {"directed_moon_square_texts", Mode::Check, moon_mc_direction_effect_texts, {
            {kSun, "2", "EDS[Moon]=-0.5 NAF[Jupiter]=4.5 EDS[Saturn]=-3.5 EDS[Sun]=-3.5"}}}},
        {kMoon, {180}, {0, 60, 90, 120}, {"directed_moon_opposition_texts", Mode::Check, moon_mc_direction_effect_texts, {
            {kSun, "3", "EDS[Mars]=-0.5 EDS[Saturn]=-3.5 NAF[Jupiter]=4.5 EDS[Moon]=-0.5"}}}},
        {kPartOfFortune, {90, 180}, {0, 30, 60, 120}, {"moon_mc_direction_effect_texts (Fortune 90/180)", Mode::Check, moon_mc_direction_effect_texts, {
            {kMoon, "1", "arc=24.5 EDS[Moon]=-0.5 NK[Moon]=-6.5 NK[Mercury]=-2.5"}}}},
        {kPartOfFortune, {60, 120}, {0, 30, 90, 180}, {"moon_mc_direction_effect_texts (Fortune 60/120)", Mode::Check, moon_mc_direction_effect_texts, {
            {kSun, "1", "R[10]=Neptune arc=19.5 EDS[Sun]=0.5 benefic_points[Sun]=5.5 NAF[Jupiter]=2.5 NSU[Neptune]=6.5 MAL[Mars]=9.5"}}}},
        {kMC, {90, 180}, {0, 30, 60, 120}, {"moon_mc_direction_effect_texts (MC 90/180)", Mode::Check, moon_mc_direction_effect_texts, {
            {kMercury, "1", "EDS[Mercury]=-4.5 MAL[Mercury]=9.5 NK[Mercury]=-2.5"}}}},
        {kMC, {60, 120}, {0, 30, 90, 180}, {"moon_mc_direction_effect_texts (MC 60/120)", Mode::Check, moon_mc_direction_effect_texts, {
            {kMoon, "1", "sex=2 arc=19.5 NK[Venus]=3.5 NSU[Moon]=14.5 NSU[Venus]=17.5"}}}},
        {kAscendant, {0}, {30, 60, 90}, {"asc_direction_effect_texts (0)", Mode::Check, asc_direction_effect_texts, {
            {kMars, "1", "NK[Saturn]=-4.5 MAL[Mars]=15.5 NK[Mars]=-5.5"}}}},
        {kAscendant, {60, 120}, {0, 30, 90, 180}, {"asc_direction_effect_texts (60/120)", Mode::Check, asc_direction_effect_texts, {
            {kMercury, "1", "arc=22.5 EDS[Mercury]=3.5"}}}},
        {kAscendant, {90, 180}, {0, 30, 60, 120}, {"asc_direction_effect_texts (90/180)", Mode::Check, asc_direction_effect_texts, {
            {kMars, "1", "MAL[Mars]=15.5 NAF[Mars]=9.5 NK[Saturn]=-0.5"}}}},
    };
    return all;
}
// clang-format on

}  // namespace

TEST_F(DirectionRows, EachPromissorAndAspectOfTheCheckReachesItsOwnTable) {
    DirectionsState& d = s.forecast.directions;
    for (const Reach& r : reaches()) {
        SCOPED_TRACE(r.table.listed);
        d.direction_promissor = r.promissor;
        for (double aspect : r.aspects) {
            SCOPED_TRACE(aspect);
            d.direction_aspect_angle = aspect;
            check(r.table);
        }
        for (double aspect : r.other_aspects) {
            SCOPED_TRACE(aspect);
            d.direction_aspect_angle = aspect;
            expect_silent(r.table);
        }
        // The same direction of the Sun, which is no promissor of these texts.
        d.direction_aspect_angle = r.aspects.front();
        d.direction_promissor = kSun;
        expect_silent(r.table);
    }
}

// The significators that share a block: the south node reads the north node's
// block of the Fortune's squares, the Part of Fortune the north node's block of
// the Ascendant's conjunctions. Each case is run for the north node's block, the
// call made for the other significator.
TEST_F(DirectionRows, SignificatorsThatShareABlock) {
    struct Shared {
        double promissor, aspect;
        RowTable table;
    };
    // clang-format off
    const Shared shared[] = {
        {kPartOfFortune, 180, {"moon_mc_direction_effect_texts (Fortune 90/180)", Mode::Check, [](Session& t) {
             t.forecast.directions.direction_significator = kSouthNode;
             moon_mc_direction_effect_texts(t);
         }, {{kNorthNode, "1", "arc=24.5!24!60 NK[Moon]=-3.5!-3 NK[Mercury]=-2.5!-2"}}}},
        {kAscendant, 0, {"asc_direction_effect_texts (0)", Mode::Check, [](Session& t) {
             t.forecast.directions.direction_significator = kPartOfFortune;
             asc_direction_effect_texts(t);
         }, {{kNorthNode, "1", "EDS[Jupiter]=8.5!8 benefic_points[Jupiter]=6.5!6"}}}},
    };
    // clang-format on
    for (const Shared& c : shared) {
        s.forecast.directions.direction_promissor = c.promissor;
        s.forecast.directions.direction_aspect_angle = c.aspect;
        check(c.table);
    }
}
