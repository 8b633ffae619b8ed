#include "natal/aspects/aspect_passes.h"

#include <cmath>
#include <stdexcept>
#include <string>
#include <string_view>

#include "chart/arcs.h"
#include "core/session.h"

namespace {

// How the separation of a pair is taken: the short way round (0..180), or as the
// plain difference of the longitudes (0..360), which sees an opposition across
// 0 Aries as no opposition.
enum class Separation { Folded,
                        Unfolded };

// Which part of a pass needs the birth time.
enum class TimeGate {
    None,
    MoonPartner,  // the Moon as a partner
    WholePass,    // the whole pass (the Moon as the centre)
};

// How a pass accepts a separation d.
enum class Orb {
    Band,         // from <= d <= to
    Widening,     // d <= orb; orb is `to` at the start of the pass and `strong`
                  // from the first strong partner on, for the rest of the pass
    EachPartner,  // d <= orb; orb is `to` for each partner, `strong` for a strong one
    LeftOver,     // d <= the orb the routine's previous pass left
    MarsUranus,   // the band, but Uranus close to a strong Mars is passed over
};

struct Pass {
    const char* routine;
    Point centre;
    Point first, last;  // the partners, in ascending order
    Separation separation;
    double from, to;  // the band, both ends included
    TimeGate gate = TimeGate::None;
    Orb orb = Orb::Band;
    double strong = 0;  // the orb of a strong pair
};

constexpr auto kFolded = Separation::Folded;
constexpr auto kUnfolded = Separation::Unfolded;

// clang-format off
const Pass kPasses[] = {
    // routine                              centre    partners              separation  band       birth time              orb
    {"natal_sun_moon_conjunction_texts",     kSun,     kMoon, kProserpina,   kFolded,     0,   9,   TimeGate::MoonPartner},
    {"natal_sun_moon_conjunction_texts",     kMoon,    kMercury, kNeptune,   kFolded,     0,   8,   TimeGate::WholePass,    Orb::Widening, 10},
    {"natal_mars_jupiter_conjunction_texts", kMars,    kJupiter, kPluto,     kFolded,     0,   7,   TimeGate::None,         Orb::MarsUranus},
    {"natal_mars_jupiter_conjunction_texts", kJupiter, kSaturn, kNeptune,    kFolded,     0,   7},
    {"natal_mercury_venus_conjunction_texts", kMercury, kVenus, kPluto,      kFolded,     0,   9,   TimeGate::None,         Orb::EachPartner, 8},
    {"natal_mercury_venus_conjunction_texts", kVenus,  kMars, kLilith,       kFolded,     0,   0,   TimeGate::None,         Orb::LeftOver},
    {"natal_moon_opposition_texts",          kMoon,    kMercury, kSaturn,    kFolded,   172, 180},
    {"natal_moon_opposition_texts",          kMercury, kVenus, kLilith,      kUnfolded, 174, 185},
    {"natal_moon_opposition_texts",          kVenus,   kMars, kLilith,       kUnfolded, 174, 185},
    {"natal_mars_opposition_texts",          kMars,    kJupiter, kNeptune,   kUnfolded, 172, 188},
    {"natal_square_texts",                   kSun,     kMoon, kSaturn,       kFolded,    82,  98,   TimeGate::MoonPartner},
    {"natal_square_texts",                   kMoon,    kMercury, kNeptune,   kFolded,    88,  98,   TimeGate::WholePass},
    {"natal_sun_moon_sextile_texts",         kSun,     kMoon, kSaturn,       kFolded,    52,  68,   TimeGate::MoonPartner},
    {"natal_sun_moon_sextile_texts",         kMoon,    kMercury, kSaturn,    kFolded,    52,  68,   TimeGate::WholePass},
    {"natal_other_sextile_texts",            kMercury, kVenus, kNeptune,     kFolded,    52,  68},
    {"natal_other_sextile_texts",            kVenus,   kMars, kSaturn,       kFolded,    52,  68},
    {"natal_other_sextile_texts",            kMars,    kJupiter, kSaturn,    kFolded,    52,  68},
    {"natal_other_sextile_texts",            kJupiter, kSaturn, kNeptune,    kFolded,    52,  67},
    {"natal_trine_texts",                    kMercury, kMars, kSaturn,       kFolded,   112, 128},
    {"natal_trine_texts",                    kVenus,   kMars, kSaturn,       kFolded,   112, 128},
    {"natal_trine_texts",                    kMars,    kJupiter, kNeptune,   kFolded,   112, 128},
    {"natal_trine_texts",                    kJupiter, kJupiter, kNeptune,   kFolded,   113, 127},
    {"natal_sun_trine_texts",                kSun,     kMoon, kSaturn,       kFolded,   112, 125,   TimeGate::MoonPartner},
};
// clang-format on

double separation(const Session& s, const Pass& p, int k) {
    const double a = s.natal_positions[p.centre], b = s.natal_positions[k];
    return p.separation == Separation::Folded ? short_separation(a, b) : std::abs(a - b);
}

// Two bodies strong together: both high in aphetic status, or both far from 0 in
// karmic status.
bool strong_pair(const Reading& c, int centre, int k) {
    return (c.aph(centre) > 70 && c.aph(k) > 60) || (std::abs(c.karm(k)) > 6 && std::abs(c.karm(centre)) > 6);
}

// Uranus within 9 degrees of a Mars that is strong in both statuses, with a
// karmically strong Uranus: the conjunction is not read.
bool mars_uranus_passed_over(const Reading& c, int k, double d) {
    return k == kUranus && d < 9 && std::abs(c.karm(kUranus)) > 6 && c.aph(kMars) > 40 && std::abs(c.karm(kMars)) > 5;
}

// One pass. orb is the routine's working orb, carried from one pass to the next.
void run_pass(Session& s, const ReadingTable& pairs, const Pass& p, double& orb) {
    const bool timed = s.time_known();
    if (p.gate == TimeGate::WholePass && !timed) return;
    if (p.orb == Orb::Widening) orb = p.to;
    Reading c{s};
    for (int k = p.first; k <= p.last; ++k) {
        if (p.gate == TimeGate::MoonPartner && k == kMoon && !timed) continue;
        const double d = separation(s, p, k);
        bool accepted = false;
        switch (p.orb) {
            case Orb::Band:
                accepted = p.from <= d && d <= p.to;
                break;
            case Orb::Widening:
                if (strong_pair(c, p.centre, k)) orb = p.strong;
                accepted = d <= orb;
                break;
            case Orb::EachPartner:
                orb = strong_pair(c, p.centre, k) ? p.strong : p.to;
                accepted = d <= orb;
                break;
            case Orb::LeftOver:
                accepted = d <= orb;
                break;
            case Orb::MarsUranus:
                accepted = !mars_uranus_passed_over(c, k, d) && p.from <= d && d <= p.to;
                break;
        }
        if (accepted) read(pairs, s, aspect_pair(p.centre, static_cast<Point>(k)));
    }
}

}  // namespace

void run_aspect_passes(Session& s, const ReadingTable& pairs) {
    double orb = 0;
    bool any = false;
    for (const Pass& p : kPasses) {
        if (std::string_view(p.routine) != pairs.routine()) continue;
        any = true;
        run_pass(s, pairs, p, orb);
    }
    if (!any) throw std::logic_error("no aspect passes for " + pairs.routine());
}
