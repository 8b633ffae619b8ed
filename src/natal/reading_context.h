// What the rule tables of the natal readings test: the bodies by name, and the
// values of a body under the short names the rules give them (aph(Mars) is the
// aphetic status of Mars), read from the session.
#pragma once

#include <cmath>
#include <cstddef>
#include <string>

#include "core/session.h"

namespace reading {

// Chart points by name.
enum Body : int {
    Sun = 1, Moon, Mercury, Venus, Mars, Jupiter, Saturn, Uranus, Neptune, Pluto, Chiron,
    NorthNode, SouthNode, Selena, Lilith, Proserpina,
};

// A body held in a number as an index by chart point; what is no chart point
// reads slot 0.
inline std::size_t slot(double body) { return body >= 0 && body <= 20 ? static_cast<std::size_t>(body) : 0; }

// The context of a reading's table: the session and the house, sign or body by
// which the table's switch selects its case.
struct Chart {
    Session& s;
    int value = 0;

    double aph(double b) const { return s.aphetic_status[slot(b)]; }
    double karm(double b) const { return s.karmic_status[slot(b)]; }
    double cosm(double b) const { return s.cosmic_status[slot(b)]; }
    double sup(double b) const { return s.natal.supporting_sum[slot(b)]; }
    double aff(double b) const { return s.natal.afflicting_sum[slot(b)]; }
    const std::string& state(double b) const { return s.planet_state[slot(b)]; }
    const std::string& vedic(double b) const { return s.vedic_status_code[slot(b)]; }
    double ess(double b) const { return s.natal.essential_dignity_score[slot(b)]; }
    double ben(double b) const { return s.benefic_points[slot(b)]; }
    double prof(double b) const { return s.profession_significance[slot(b)]; }
    double heat(double b) const { return quality(b, kHeat); }
    double dry(double b) const { return quality(b, kDryness); }
    double moist(double b) const { return quality(b, kMoisture); }

    // The planets the status engine and the profession analysis name.
    bool alcocoden_is(Body b) const { return s.natal.alcocoden_planet == Var(static_cast<int>(b)); }
    bool anareta_is(Body b) const { return s.natal.anareta_planet == Var(static_cast<int>(b)); }
    bool profession_significator_is(Body b) const { return s.profession.profession_significator == static_cast<int>(b); }

    const NatalState& n() const { return s.natal; }
    const ProfessionState& profession() const { return s.profession; }

private:
    double quality(double b, int column) const {
        const std::size_t i = slot(b);
        return i < s.profession.planet_qualities.size() ? s.profession.planet_qualities[i][column] : 0;
    }
};

// The switch of a reading's table: the case of the chart's value.
inline double selected(const Chart& c) { return c.value; }

}  // namespace reading
