// The short terms the rows of the bodies-in-sidereal-signs reading are written
// in: the chart values of a point by its number, the ruler and Vedic lord of a
// house, and the natal state.
#pragma once

#include <string>

#include "core/session.h"
#include "reading/reading_context.h"

namespace planet_in_sign_terms {

inline double A(const Reading& c, double p) { return c.aph(p); }
inline double K(const Reading& c, double p) { return c.karm(p); }
inline const std::string& S(const Reading& c, double p) { return c.state(p); }
inline const std::string& V(const Reading& c, double p) { return c.vedic(p); }
inline double B(const Reading& c, double p) { return c.ben(p); }
inline double M(const Reading& c, double p) { return c.mal(p); }
inline double D(const Reading& c, double p) { return c.ess(p); }
inline double Sup(const Reading& c, double p) { return c.sup(p); }
inline double Aff(const Reading& c, double p) { return c.aff(p); }
inline double Cos(const Reading& c, double p) { return c.cosm(p); }
// The classical ruler and the Vedic lord of house h.
inline double R(const Reading& c, int h) { return c.cusp_ruler(h); }
inline double L(const Reading& c, int h) { return c.s.natal.vedic_house_lord[h]; }
inline const NatalState& n(const Reading& c) { return c.s.natal; }

}  // namespace planet_in_sign_terms
