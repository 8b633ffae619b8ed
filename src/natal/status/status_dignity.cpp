#include "natal/status/status_dignity.h"

#include <array>
#include <cmath>

#include "astro/house_of_longitude.h"
#include "chart/arcs.h"
#include "chart/dignity_tables.h"
#include "chart/signs.h"
#include "core/session.h"
#include "natal/status/status_engine.h"

namespace {

double position(const Session& s, int body) { return s.natal_positions[body]; }

// Adds to a body's status; index 0 in the tables means "no body" and adds nothing.
void add_to(std::array<double, 21>& status, int body, double amount) {
    if (body > 0 && body < static_cast<int>(status.size())) status[body] += amount;
}

NatalStatusState& scores(Session& s) { return s.natal; }

// Counterpart of a higher body that rules a degree band, 0 for none.
int band_counterpart(int ruler) {
    switch (ruler) {
        case 16: return kSaturn;   // Proserpina
        case 10: return kMars;     // Pluto
        case 11: return kJupiter;  // Chiron
        default: return 0;
    }
}

double band_amount(int band_width) {
    switch (band_width) {
        case 10: return 4;
        case 5: return 5;
        case 1: return 6;
        default: return 0;
    }
}

}  // namespace

// Declared with the engine: every phase places longitudes in houses this way.
int status_house_of(Session& s, double longitude) {
    // The engine only ever wants the plain lookup, never the profession bonus pass.
    const int house = house_of_longitude(s.natal_cusps, longitude);
    s.house_search_result = house;
    return house;
}

int decan_ruler_of_planet(const Session& s, int body) {
    return degree_band_ruler(position(s, body), 10, BandTable::Standard);
}

void goodness_status_pair_additions(Session& s, int ruler, int band_width) {
    add_to(s.goodness_status, band_counterpart(ruler), band_amount(band_width));
}

void goodness_status_pair_deductions(Session& s, int ruler, int band_width) {
    add_to(s.goodness_status, band_counterpart(ruler), -band_amount(band_width));
}

void status_planetary_joys(Session& s) {
    // Joy house and its opposite for the Sun .. Saturn; the outer planets are
    // placed in their houses but have no joy.
    struct Joy {
        int joy, opposite;
    };
    constexpr std::array<Joy, 8> kJoys{{{0, 0}, {9, 3}, {3, 9}, {1, 7}, {5, 11}, {6, 12}, {11, 5}, {12, 6}}};
    for (int b = 1; b <= 10; ++b) {
        const int h = status_house_of(s, position(s, b));
        if (b > 7) continue;
        if (h == kJoys[b].joy) s.aphetic_status[b] += 2;
        if (h == kJoys[b].opposite) s.aphetic_status[b] -= 2;
    }
}

void status_harmonic_sectors(Session& s) {
    auto& st = scores(s);
    for (int b = 1; b <= 11; ++b) {
        const double x = position(s, b);
        for (int n = 2; n <= 12; ++n) {
            for (int k = 1; k <= n; ++k) {
                // Open sectors: a longitude on a boundary counts for neither side.
                if ((k - 1) * 360.0 / n < x && x < k * 360.0 / n) {
                    (k % 2 == 1 ? st.odd_harmonic_aspect_count : st.even_harmonic_aspect_count)[b] += 1;
                }
            }
        }
    }
    st.harmonic_yang_total = 0;
    st.harmonic_yin_total = 0;
    for (int b = 1; b <= 16; ++b) {
        st.harmonic_yang_total += st.odd_harmonic_aspect_count[b];
        st.harmonic_yin_total += st.even_harmonic_aspect_count[b];
    }
}

void status_first_degree_ruler_pass(Session& s) {
    for (int b = 1; b <= 16; ++b) add_to(s.aphetic_status, degree_band_ruler(position(s, b), 1, BandTable::Standard), 3);
}

void status_intercepted_sign_penalty(Session& s) {
    // The first of houses IX..XII that wholly contains a sign: the house's cusp
    // and the next cusp lie two or more signs apart, counted forward through
    // Pisces into Aries. The sign after the cusp's sign is the intercepted one.
    int intercepted = 0;
    for (int k = 9; k <= 12 && intercepted == 0; ++k) {
        const int from = sign_number(s.natal_cusps[k]);
        const int to = sign_number(s.natal_cusps[k + 1]);
        if (from < 1 || from > 12 || to < 1 || to > 12) continue;
        if ((to - from + 12) % 12 >= 2) intercepted = from % 12 + 1;
    }
    if (intercepted == 0) return;  // no intercepted sign, no penalty
    for (int j = 1; j <= 10; ++j) {
        if (s.natal.sign_of_point[j] == intercepted) s.profession_significance[j] -= 0.2;
    }
}

void status_house_and_sign_rulers(Session& s) {
    for (int b = 1; b <= 16; ++b) {
        const int h = status_house_of(s, position(s, b));
        // The ruler of the sign whose number is the house number.
        if (h >= 1 && h <= 12) add_to(s.aphetic_status, dignity::kModernSignRuler[h], 7);
    }
    for (int b = 1; b <= 16; ++b) {
        const int sign = sign_number(position(s, b));
        add_to(s.aphetic_status, dignity::kModernSignRuler[sign], 1);
        add_to(s.aphetic_status, dignity::kExaltationRulerOfSign[sign], 1);
    }
}

void status_distance_from_sun(Session& s) {
    auto& st = scores(s);
    constexpr double kCombust = 17.0 / 60;  // 17 minutes of arc
    const double sun = position(s, kSun);
    const bool minute_known = s.birth_time_accuracy() == kBirthTimeToTheMinute;
    for (int b = 2; b <= 16; ++b) {
        const double x = position(s, b);
        // The shorter way round: a body at 359.8 is 0.4 from a Sun at 0.2.
        const double d = short_separation(x, sun);
        if (d < kCombust) {
            s.aphetic_status[b] += 5;
            if (b < 8) st.accidental_dignity_score[b] += 5;
        }
        if (kCombust < d && d < 8.5) {
            st.accidental_dignity_score[b] -= 5;
            s.aphetic_status[b] -= 1;
            if (d < 1) s.aphetic_status[b] -= 3;
        }
        if (kCombust < d && d < 17) st.accidental_dignity_score[b] -= 4;
        if (d > 17) {
            s.aphetic_status[b] += 5;
            st.accidental_dignity_score[b] += 5;
        }
        if (minute_known) {
            if (std::fabs(x - s.natal_cusps[10]) < 3.1) s.aphetic_status[b] += 4;
            if (std::fabs(x - s.natal_cusps[1]) < 5) s.aphetic_status[b] += 4;
            if (std::fabs(x - s.natal_cusps[1]) < 1.5) s.aphetic_status[b] += 2;
        }
    }
}

void status_band_ruler_bonuses(Session& s) {
    for (int b = 1; b <= 16; ++b) add_to(s.aphetic_status, degree_band_ruler(position(s, b), 10, BandTable::Standard), 1);
    for (int b = 1; b <= 16; ++b) add_to(s.aphetic_status, degree_band_ruler(position(s, b), 5, BandTable::Standard), 2);
}

void goodness_from_dispositors_and_bands(Session& s) {
    for (int b = 1; b <= 16; ++b) {
        const int sign = sign_number(position(s, b));
        if (b == kVenus || b == kJupiter) {
            add_to(s.goodness_status, dignity::kClassicalSignRuler[sign], 3);
            add_to(s.goodness_status, dignity::kOuterSignRuler[sign], 3);
        }
        add_to(s.goodness_status, dignity::kExaltationRulerOfSign[sign], 2);

        const int r10 = decan_ruler_of_planet(s, b);
        add_to(s.goodness_status, r10, 4);
        goodness_status_pair_additions(s, r10, 10);

        // The 5-degree and 1-degree bands count twice their band amount.
        const int r5 = degree_band_ruler(position(s, b), 5, BandTable::Standard);
        add_to(s.goodness_status, r5, 10);

        const int r1 = degree_band_ruler(position(s, b), 1, BandTable::Alternate);
        add_to(s.goodness_status, r1, 12);
        goodness_status_pair_deductions(s, r1, 1);
    }
}

void goodness_lost_to_malefic_dispositors(Session& s) {
    for (int b = 1; b <= 16; ++b) {
        if (b != kMars && b != kSaturn) continue;
        const int sign = sign_number(position(s, b));
        add_to(s.goodness_status, dignity::kClassicalSignRuler[sign], -3);
        add_to(s.goodness_status, dignity::kOuterSignRuler[sign], -3);
    }
}

void status_second_degree_ruler_pass(Session& s) {
    for (int b = 1; b <= 16; ++b) add_to(s.aphetic_status, degree_band_ruler(position(s, b), 1, BandTable::Alternate), 3);
}

void status_fixed_stars_and_receptions(Session& s) {
    auto& st = scores(s);
    const double year = s.work_year;
    for (int b = 1; b <= 16; ++b) {
        const double x = position(s, b);
        // The degree of the star moves with the years of birth.
        if ((std::fabs(x - 55.5) < 0.3 && 1940 < year && year < 1960) ||
            (std::fabs(x - 55.75) < 0.3 && 1960 < year && year < 1980) || (std::fabs(x - 56) < 0.3 && year > 1968)) {
            s.aphetic_status[b] -= 1;
            st.accidental_dignity_score[b] -= 5;
        }
        if (year < 1900 && 45 < x && x < 55) st.accidental_dignity_score[b] -= 5;

        // Receptions by sign: a partner named by the body's sign stands in a sign
        // of the body's own dignity or debility.
        const int sign = sign_number(x);
        auto partner_in = [&](int partner, int sign_a, int sign_b) {
            if (partner <= 0 || partner > 16) return false;
            const int partner_sign = sign_number(position(s, partner));
            return partner_sign == sign_a || partner_sign == sign_b;
        };
        struct ReceptionCheck {
            int partner, sign_a, sign_b;
            double amount;
        };
        const std::array<ReceptionCheck, 5> checks{{
            {dignity::kOuterSignRuler[sign], dignity::kFirstDomicileSign[b], dignity::kSecondDomicileSign[b], 5},
            {dignity::kExaltationRulerOfSign[sign], dignity::kExaltationSign[b], -1, 4},
            {dignity::kPlanetInDetrimentBySign[sign], dignity::kDetrimentSign[b], -1, -5},
            {dignity::kSecondPlanetInDetrimentBySign[sign], dignity::kDetrimentSign[b], -1, -5},
            {dignity::kPlanetInFallBySign[sign], dignity::kFallSign[b], -1, -4},
        }};
        for (const auto& c : checks) {
            // A table sign 0 is "no sign" and matches nothing.
            if (partner_in(c.partner, c.sign_a > 0 ? c.sign_a : -1, c.sign_b > 0 ? c.sign_b : -1)) {
                st.essential_dignity_score[b] += c.amount;
            }
        }
    }
}
