// The transit text session with setters for the scores the opposition and square
// readings read beyond the common ones, and a day on which every score is as bad as
// it gets.
#pragma once

#include "forecast/transits/transit_fixture.h"

class TransitReadingTest : public TransitTextTest {
public:
    void SPS(int p, const char* w) { f.solar_point_state[p] = w; }
    void SCS(int p, double v) { f.solar_conjunction_strength[p] = v; }
    void SMS(int p, double v) { f.solar_minor_tense_strength[p] = v; }
    void TMS(int p, double v) { f.transit_minor_tense_strength[p] = v; }
    void NAF(int p, double v) { s.natal.afflicting_sum[p] = v; }
    void NSU(int p, double v) { s.natal.supporting_sum[p] = v; }
    void EDS(int p, double v) { s.natal.essential_dignity_score[p] = v; }
    void MAL(int p, double v) { s.malefic_points[p] = v; }
    // The ruler of natal cusp n, of the classical kind, of solar cusp n.
    void R(int n, int p) { s.natal.natal_cusp_ruler[n] = p; }
    void CR(int n, int p) { s.natal.natal_cusp_classic_ruler[n] = p; }
    void SR(int n, int p) { f.solar_cusp_ruler[n] = p; }
    void AN(int p) { s.natal.anareta_planet = p; }
    void transit_totals(double tst, double tat) {
        f.transit_support_total = tst;
        f.transit_affliction_total = tat;
    }

    // Back to a day of the forecast by days on which no stage has set any score;
    // the lines written so far stay.
    void fresh_scores() {
        static_cast<CalculationState&>(s) = CalculationState{};
        day();
    }

    // Every state word "POR", every tension and affliction high, every support and
    // harmony nil, the karma of the solar chart low.
    void everything_afflicted() {
        for (int p = 0; p <= 20; ++p) {
            for (auto* words : {&f.solar_to_natal_state, &f.transit_to_natal_state, &f.solar_point_state})
                (*words)[p] = "POR";
            s.planet_state[p] = "POR";
            f.solar_to_natal_affliction_sum[p] = 50;
            f.solar_phenomenal_aspects_minus[p] = 50;
            for (auto* a : {&f.transit_to_natal_affliction_sum, &f.transit_tense_points, &f.transit_affliction_sum,
                            &f.solar_affliction_sum, &f.solar_tense_strength_plain})
                (*a)[p] = 50;
            f.solar_karmic_status[p] = -10;
        }
        totals(0, 100, 0, 100);
    }
};
