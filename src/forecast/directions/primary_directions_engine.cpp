// The primary directions engine: coordinates, direction table, directing arc,
// the birth-minute check and the directed planets on the natal cusps.
#include <cmath>
#include <string>

#include "astro/angles.h"
#include "astro/calendar.h"
#include "astro/equatorial.h"
#include "common/numbers.h"
#include "core/chart_calls.h"
#include "core/session.h"
#include "forecast/directions/direction_frame.h"
#include "forecast/directions/direction_texts.h"
#include "forecast/directions/primary_directions.h"
#include "forecast/solar_return/solar_return.h"
#include "report/report_channels.h"
#include "report/rule_runner.h"

namespace directions {

// Only the whole degrees of the arc select a row, so any arc from 14 up to but not including 15
// gives 16 + 24/365, about 16.07 years. An arc outside 14 to 21 whole degrees matches no row and
// comes back unchanged, fraction included.
double age_of_cusp_arc(double arc) {
    struct Row {
        int arc, years, days;
    };
    static constexpr Row kAges[] = {{14, 16, 24}, {15, 17, 18}, {16, 18, 12}, {17, 19, 6}, {18, 20, 0}, {19, 22, 48}, {20, 23, 42}, {21, 24, 36}};
    const double whole = std::floor(arc);
    for (const Row& r : kAges)
        if (whole == r.arc) return r.years + r.days / 365.0;
    return arc;
}

// Takes the shorter way round the circle: 350 and 10 differ by 340, which folds to 20. The fold
// happens once, so both inputs must already lie within one turn.
double folded_separation(double a, double b) {
    double s = std::fabs(a - b);
    if (s > 180) s = 360 - s;
    return s;
}

// Rounding starts only above 1 degree. A separation of 0.998 keeps its full value and still tests
// as below an orb of 1, while 1.996 becomes 2 and no longer passes an orb of 2.
double shown_separation(double s) { return s > 1 ? num::round_half_even(s, 2) : s; }

bool moon_list_keeps(double arc, double age) { return arc > 0 && arc < age && arc < 87; }

// No lower bound here, unlike moon_list_keeps: an arc of exactly 0 is kept.
bool moon_mc_fortune_list_keeps(double arc, double age) { return arc < 87 && arc < age; }

bool ascendant_list_keeps(double arc, double age) { return arc > 15 && arc < age && arc < 86; }

// The age limit is inclusive here, where the other lists use a strict one. The lower bound of 14
// agrees with the first row of age_of_cusp_arc.
bool cusp_scan_keeps(double arc, double age) { return arc <= age && arc > 14 && arc < 87; }

// Cusps 4 and 10 are measured in right ascension because angles_from_ramc stores RAMC values for
// them; the other cusps use oblique ascension. The difference is not folded, so a pair across 0
// gives a large arc that cusp_scan_keeps drops.
double cusp_scan_arc(int p, int c, double right_ascension, double oblique_ascension, double cusp_oblique_ascension) {
    const bool angle = c == 4 || c == 10;
    const double arc = std::fabs((angle ? right_ascension : oblique_ascension) - cusp_oblique_ascension);
    // The Moon is first moved on by a thirtieth of the arc. With oblique ascension 100 and cusp
    // 130 the arc is 30, the Moon goes to 101 and the result is 29; with the cusp behind it the
    // arc grows instead.
    if (p == kMoon && !angle) return std::fabs(oblique_ascension + arc / 30 - cusp_oblique_ascension);
    return arc;
}

double moon_list_arc(double moon_ra, double point_ra, int aspect) {
    double x = point_ra + aspect;
    // A turn comes off only when the point is more than a full turn ahead of the Moon. For the
    // Moon at 10, a point at 300 and aspect 90, x is 390, becomes 30, and the arc is 20. With the
    // Moon at 40, x stays 390 and the arc of 350 is later refused by moon_list_keeps.
    if (x > 360 && x > moon_ra + 360) x -= 360;
    return std::fabs(moon_ra - x);
}

bool moon_list_takes(int aspect, int significator) { return aspect != 150 && aspect != 30 && significator != kMoon; }

bool moon_mc_fortune_list_skips(int promissor, int significator, double promissor_ra, double aspect_point,
                                double ramc, double significator_ra) {
    if (significator == promissor) return true;
    const double q = 360 - promissor_ra;
    // With the promissor at right ascension 300, q is 60, so aspect points between 60 and the RAMC
    // are skipped, unless the significator stands at 345 or beyond.
    if (promissor == kMC && q < aspect_point && aspect_point < ramc && significator_ra < 345) return true;
    return (promissor == kMC || promissor == kPartOfFortune) && significator == kChiron;
}

bool ascendant_list_skips(int aspect, int significator, double aspect_point, double ascendant_oa) {
    const double q = 360 - ascendant_oa;
    return aspect == 150 || aspect == 30 || (7 < significator && significator < 12) ||
           (q < aspect_point && aspect_point < ascendant_oa);
}

// The Sun is tested on its exact distance and the others on the shown one, so at 1.996 the Sun
// meets its orb of 2 while Venus, rounded to 2, does not.
CuspPassMeeting cusp_pass_meeting(int planet, double distance, bool birth_time_known) {
    const double shown = planet == kSun ? distance : shown_separation(distance);
    const double orb = (planet == kSun || planet == kMoon || planet == kVenus) ? 2 : 1;
    return {shown, shown < orb && (planet != kMoon || birth_time_known)};
}

}  // namespace directions

namespace {

using namespace directions;

constexpr const char* kCheckOpening =
    "Проверка правильности минуты рождения. Если момент рождения верный, в Вашей жизни УЖЕ должны были произойти следующие события. Если таких событий не было, измените время рождения не менее, чем на 1-4 минуты:";
constexpr const char* kDirectionTableTitle = "  Долгота     Широта   Пр восхождение  Склонение";
constexpr const char* kVisitingBrothers = "Вы посещаете братьев, совершаетe много поездок для удовольствия.";

double sin_d(double x) { return std::sin(x * kDegToRad); }
double tan_d(double x) { return std::tan(x * kDegToRad); }
double atan_d(double x) { return std::atan(x) / kDegToRad; }

// Corrects by one turn at most, so the input must lie between -360 and 720. Exactly 360 is left as
// 360.
double wrap_once(double x) {
    if (x < 0) x += 360;
    if (x > 360) x -= 360;
    return x;
}

// The ascensional difference under latitude phi of a point of declination delta.
double ascensional_difference(double phi, double delta) { return clamped_asin_degrees(tan_d(phi) * tan_d(delta)); }

// The direction under test, with its age and months from the arc.
void set_arc(DirectionsState& d, double arc) {
    d.direction_arc_years = arc;
    // Twelfths of the fractional degree, rounded down: an arc of 23.75 gives 9. The years field
    // above keeps the whole arc with its fraction.
    d.direction_arc_months = std::floor(12 * (arc - std::floor(arc)));
}

// The right ascension of a point on the ecliptic, brought into its longitude's
// quadrant as the cusps are.
double cusp_right_ascension(double l, double eps) {
    // The arctangent only yields -90 to 90, so the steps below add half turns until the result is
    // within 9 degrees of the longitude. For longitude 300 and obliquity 23.44 it starts near
    // -57.8, goes to 122.2 and ends at 302.2.
    double r = atan_d(tan_d(l) * std::cos(eps * kDegToRad));
    if (r > 0 && std::fabs(r - l) > 9) r += 180;
    if (r < 0) r += 180;
    if (std::fabs(r - l) > 9) r += 180;
    if (r > 360) r -= 360;
    if (r > 360) r -= 360;
    return r;
}

// The session reference must stay the first member, since the others are initialised from it.
// Obliquity, latitude and age are copies taken at construction, so later changes to the session do
// not reach them; d is a live reference.
struct Engine {
    Session& s;
    DirectionsState& d = s.forecast.directions;
    double eps = s.ecliptic_obliquity;
    double phi = s.mainwin.birth_latitude;
    double age = s.forecast.person_age_years;

    double ra(int i) const { return s.natal_right_ascensions[i]; }
    double oa(int i) const { return d.oblique_ascensions[i]; }

    void coordinates() {
        for (int i = 0; i <= 18; ++i) {
            const Equatorial q = equatorial_from_ecliptic(s.natal_positions[i], s.natal_latitudes[i], eps);
            s.natal_declinations[i] = q.declination;
            s.natal_right_ascensions[i] = q.right_ascension;
        }
    }

    void direction_table() {
        delete_report_file(s, "statist_dir.txt");
        append_report_line(s, "statist_dir.txt", std::string("\"") + kDirectionTableTitle + "\"");
        for (int i = 1; i <= 12; ++i) {
            // The rounded values are written back to the session, so the later steps work with
            // four-decimal right ascensions and latitudes for points 1 to 12. The longitude is
            // rounded for printing only.
            s.natal_latitudes[i] = num::round_half_even(s.natal_latitudes[i], 4);
            s.natal_right_ascensions[i] = num::round_half_even(s.natal_right_ascensions[i], 4);
            s.natal_declinations[i] = num::round_half_even(s.natal_declinations[i], 4);
            const std::string gap = ",\"    \",";
            append_report_line(s, "statist_dir.txt",
                               num::data_form(num::round_half_even(s.natal_positions[i], 4)) + gap +
                                   num::data_form(s.natal_latitudes[i]) + gap +
                                   num::data_form(s.natal_right_ascensions[i]) + gap +
                                   num::data_form(s.natal_declinations[i]));
        }
    }

    void oblique_ascensions() {
        // The ascensional difference needs the product of the two tangents to stay within 1. For a
        // declination of 23.44 that product is about 0.85 at latitude 63 and reaches 1 near 66.6.
        // On this return the array keeps whatever it held.
        if (phi >= 63) return;
        for (int i = 0; i <= 19; ++i) {
            const double delta = equatorial_from_ecliptic(s.natal_positions[i], s.natal_latitudes[i], eps).declination;
            d.oblique_ascensions[i] = wrap_once(ra(i) - ascensional_difference(phi, delta));
        }
    }

    void directing_arc() {
        const auto& cs = s.chart_state;
        const double birth =
            julian_day_at_zero_hours(cs[kBirthYear].num(), cs[kBirthMonth].num(), cs[kBirthDay].num());
        const double reference = julian_day_at_zero_hours(cs[kSolarYear].num(), s.today_month, 0);
        s.chart_jd = reference;
        // One degree of arc for each year of 365.2422 days between birth and the reference day.
        d.directing_arc = (reference - birth) / 365.2422;
        // fmod keeps the sign of its dividend; the added ten turns keep the sum positive for arcs
        // above -3600. Right ascension 350 with arc 40 gives 3990, which reduces to 30.
        for (int p = 1; p <= 9; ++p) d.directed_right_ascensions[p] = std::fmod(ra(p) + d.directing_arc + 3600, 360.0);
        s.forecast.directed_right_ascensions_ready = true;
    }

    void birth_moment() {
        const auto& cs = s.chart_state;
        if (cs[kBirthYear].num() == 1616 && s.work_month == 9) s.work_day = 29;
        s.ephemeris_call_mode[20] = 5;
        const double jd =
            julian_day_from_date(s, cs[kBirthYear].num(), cs[kBirthMonth].num(), cs[kBirthDay].num(), s.ut_hours_for_jd);
        compute_chart_bodies(s, jd);
        s.hours_work = 0;
        // The chart computation leaves its longitudes in natal_positions, where transit_chart also
        // reads them, so the natal ones have to be put back before the lists go on.
        restore_natal_positions(s);
    }

    void natal_longitudes_back() {
        for (int p = 1; p <= 16; ++p)
            s.natal_positions[p] = s.chart_state[saved_position_slot(p)].num();
    }

    // The text routines receive only the session, so the whole direction has to be stored in it
    // before the call.
    void call_effect(double promissor, double aspect, int significator, double arc, void (*texts)(Session&)) {
        d.direction_promissor = promissor;
        d.direction_aspect_angle = aspect;
        d.direction_significator = significator;
        set_arc(d, arc);
        s.current_point_index = 5;
        texts(s);
    }

    void moon_list() {
        for (int aspect = 0; aspect <= 180; aspect += 30)
            for (int sig = 0; sig <= 13; ++sig) {
                const double arc = moon_list_arc(ra(kMoon), ra(sig), aspect);
                // The loop steps through 30 and 150 as well, but moon_list_takes refuses them,
                // leaving aspects 0, 60, 90, 120 and 180.
                if (moon_list_keeps(arc, age) && moon_list_takes(aspect, sig))
                    call_effect(kMoon, aspect, sig, arc, moon_mc_direction_effect_texts);
            }
    }

    void moon_mc_fortune_list() {
        for (int p : {static_cast<int>(kMoon), static_cast<int>(kMC), static_cast<int>(kPartOfFortune)}) {
            const double pos = p == kPartOfFortune ? cusp_right_ascension(s.natal_positions[kPartOfFortune], eps) : ra(p);
            for (int aspect : {60, 90, 120})
                for (int sig = 0; sig <= 13; ++sig) {
                    // Here the aspect is subtracted, where moon_list adds it, and point 0 enters
                    // by its oblique ascension. A right ascension of 30 with aspect 90 gives -60,
                    // wrapped to 300.
                    double x = (sig == 0 ? oa(0) : ra(sig)) - aspect;
                    if (x < 0) x += 360;
                    const double arc = std::fabs(pos - x);
                    if (moon_mc_fortune_list_skips(p, sig, pos, x, s.natal.mc_from_ramc[10], ra(sig))) continue;
                    if (moon_mc_fortune_list_keeps(arc, age))
                        call_effect(p, aspect, sig, arc, moon_mc_direction_effect_texts);
                }
        }
    }

    void cusp_coordinates() {
        for (int c = 1; c <= 12; ++c) {
            const double r = cusp_right_ascension(s.natal_cusps[c], eps);
            d.cusp_right_ascensions[c] = r;
            const double delta = clamped_asin_degrees(sin_d(eps) * sin_d(r));
            d.cusp_oblique_ascensions[c] = wrap_once(r - ascensional_difference(phi, delta));
        }
        // Must follow the loop: it replaces the values just computed for cusps 4 and 10.
        angles_from_ramc();
    }

    void angles_from_ramc() {
        const double ramc = s.natal.mc_from_ramc[10];
        d.cusp_oblique_ascensions[10] = ramc;
        // The opposite point, kept within the circle: RAMC 100 gives 280, RAMC 250 gives 70.
        d.cusp_oblique_ascensions[4] = ramc - 180 < 0 ? ramc + 180 : ramc - 180;
    }

    void ascendant_list() {
        const double p = oa(0);
        for (int aspect = 0; aspect <= 180; aspect += 30)
            for (int sig = 1; sig <= 13; ++sig) {
                const double delta = clamped_asin_degrees(sin_d(eps) * sin_d(s.natal_positions[sig] + aspect));
                double x = ra(sig) - ascensional_difference(phi, delta);
                if (x < 0) x += 360;
                if (x > 360) x -= 360;
                const double arc = std::fabs(p - x);
                if (ascendant_list_skips(aspect, sig, x, p)) continue;
                // The significator must also have the larger oblique ascension, compared as plain
                // numbers without wrapping.
                if (ascendant_list_keeps(arc, age) && p < oa(sig))
                    call_effect(kAscendant, aspect, sig, arc, asc_direction_effect_texts);
            }
    }

    void cusp_three_line() {
        const double l3 = s.natal_cusps[3];
        double r = atan_d(tan_d(l3) * std::cos(eps * kDegToRad));
        if (r < 0) r += 360;
        if (std::fabs(r - l3) > 9) r += 180;
        if (r > 360) r -= 360;
        // A third cusp with a smaller longitude than the second means 0 Aries lies between them,
        // so a turn is added. With cusps at 350 and 20 the right ascension of about 18.5 becomes
        // 378.5; less an oblique ascension of 320 for the first cusp, the arc is 58.5.
        if (l3 < s.natal_cusps[2]) r += 360;
        double arc = r - d.cusp_oblique_ascensions[1];
        // Across 0 Aries the arc comes out negative by a whole turn.
        if (arc < 0) arc += 360;
        // Stored whether or not the conditions below hold.
        set_arc(d, arc);
        s.current_point_index = 5;
        if (arc > 17 && arc < age && arc < 65 && s.natal.essential_dignity_score[kVenus] > 2 &&
            s.natal.supporting_sum[kVenus] > 7 && s.karmic_status[kMercury] > 3) {
            rules::record_rule(s, "primary_directions", "visiting_brothers");
            s.current_text = kVisitingBrothers;
            report_append_rect_after_age_header(s);
        }
    }

    using Texts = void (*)(Session&);
    // Slot 0 has no texts, so a caller that passes 0 must test for null, as cusp_scan does;
    // forecast_cusp_pass starts at 1 and calls directly. The index must stay within 0 to 9.
    static Texts cusp_texts(int p) {
        static constexpr Texts kTexts[] = {nullptr,
                                           directed_sun_to_cusp_texts,
                                           directed_moon_to_cusp_texts,
                                           directed_mercury_to_cusp_texts,
                                           directed_venus_to_cusp_texts,
                                           directed_mars_to_cusp_texts,
                                           directed_jupiter_to_cusp_texts,
                                           directed_saturn_to_cusp_texts,
                                           directed_uranus_to_cusp_texts,
                                           directed_neptune_to_cusp_texts};
        return kTexts[p];
    }

    void cusp_scan() {
        for (int p = 0; p <= 9; ++p)
            for (int c = 1; c <= 12; ++c) {
                const double arc = cusp_scan_arc(p, c, ra(p), oa(p), d.cusp_oblique_ascensions[c]);
                if (!(cusp_scan_keeps(arc, age) && oa(p) < oa(c))) continue;
                d.direction_promissor = p;
                d.direction_significator = c;
                d.direction_arc_months = std::floor(12 * (arc - std::floor(arc)));
                // set_arc is not used because the years come from the age table here, while the
                // months still come from the raw arc: 14.5 gives about 16.07 and 6.
                d.direction_arc_years = age_of_cusp_arc(arc);
                s.current_point_index = 5;
                if (Texts texts = cusp_texts(p)) texts(s);
            }
    }

    void close_check() {
        s.current_point_index = 0;
        if (d.rect_text_length > 207) {
            // Flushing comes before showing, so that the file on screen includes the text just
            // reported.
            flush_report_files(s);
            s.platform.show_text_file("rect.txt");
        }
    }

    void forecast_cusp_pass() {
        angles_from_ramc();
        for (int p = 1; p <= 9; ++p)
            for (int c = 1; c <= 12; ++c) {
                const CuspPassMeeting m = cusp_pass_meeting(
                    p, folded_separation(d.directed_right_ascensions[p], d.cusp_oblique_ascensions[c]),
                    s.time_known());
                d.direction_significator = c;
                // Written for each pair before the hit test, because the texts take their cusp and
                // separation from the session. After the loops the state describes the last pair,
                // not the last hit.
                d.current_separation = m.separation;
                if (m.hit) cusp_texts(p)(s);
            }
    }
};

}  // namespace

// The order matters: coordinates feeds the table, the table rounds what the oblique ascensions and
// the directing arc read, and cusp_coordinates must run before the Ascendant list's followers,
// cusp_three_line and cusp_scan. The final pass relies on the directed right ascensions from
// directing_arc.
void primary_directions_engine(Session& s) {
    Engine e{s};
    const bool time_known = s.time_known();
    e.coordinates();
    e.direction_table();
    e.oblique_ascensions();
    e.directing_arc();
    s.current_point_index = 5;
    if (time_known && e.phi < 63) {
        s.current_text = s.person_name;
        report_append_rect(s);
        if (s.year_forecast()) {
            s.current_text = kCheckOpening;
            report_append_rect(s);
        }
        e.birth_moment();
        s.current_point_index = 5;
        e.moon_list();
    }
    if (time_known && s.year_forecast()) {
        e.moon_mc_fortune_list();
        // Reloads the longitudes of points 1 to 16 from their saved slots; point 0 and the right
        // ascensions are not touched.
        e.natal_longitudes_back();
    }
    e.cusp_coordinates();
    e.ascendant_list();
    e.cusp_three_line();
    if (time_known) e.cusp_scan();
    e.close_check();
    if (s.birth_time_accuracy() == kBirthTimeToTheMinute) e.forecast_cusp_pass();
}
