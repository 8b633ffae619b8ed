#include "natal/birth/chart_passes.h"

#include <cmath>

#include "astro/bodies.h"
#include "astro/calendar.h"
#include "chart/arcs.h"
#include "common/numbers.h"
#include "core/chart_calls.h"
#include "core/session.h"

const std::array<std::string_view, 21> chart_point_names = {
    "Асцендент",
    "Солнце   ",
    "Луна       ",
    "Меркурий",
    "Венера    ",
    "Марс       ",
    "Юпитер   ",
    "Сатурн    ",
    "Уран       ",
    "Нептун     ",
    "Плутон     ",
    "Хирон      ",
    "Сев.узел(ср)",
    "Южн.узел(ср)",
    "Сeлeнa     ",
    "Лиллит     ",
    "Прозерпина ",
    "",
    " MC        ",
    "Колесо Фортуны",
    "Kрест Судьбы ",
};

namespace {

int whole(double x) { return astro::int_part_toward_zero(num::round_half_even(x)); }

// Chart points whose longitudes the body computation publishes.
void reduce_published_longitudes(Session& s) {
    for (int k = 1; k <= 16; ++k) s.natal_positions[k] = below_full_turn(s.natal_positions[k]);
    for (int k = 3; k <= 9; ++k) s.raw_planet_longitudes[k] = below_full_turn(s.raw_planet_longitudes[k]);
}

// One body computation of the natal run, with Mercury .. Neptune copied into the
// chart. The Julian-day routine must not add these hours to a later call that
// passes none, so they are forgotten afterwards.
void compute_natal_bodies(Session& s, double jd) {
    compute_chart_bodies(s, jd);
    reduce_published_longitudes(s);
    s.hours_work = 0;
}

// A change to a planet's profession significance by its daily motion.
struct SpeedRule {
    int planet;
    bool (*holds)(double motion);
    double change;
};

constexpr SpeedRule kSpeedRules[] = {
    {1, [](double v) { return v > 0.98; }, 0.05},   // Sun
    {2, [](double v) { return v > 12.13; }, 0.1},   // Moon, fast
    {2, [](double v) { return v > 14; }, 0.05},     // Moon, very fast
    {2, [](double v) { return v < 11; }, -0.1},     // Moon, slow
    {3, [](double v) { return v > 1.32; }, 0.05},   // Mercury
    {4, [](double v) { return v <= 1.13; }, -0.1},  // Venus, slow
    {5, [](double v) { return v > 0.52; }, 0.05},   // Mars
    {6, [](double v) { return v > 0.1; }, 0.1},     // Jupiter
    {7, [](double v) { return v > 0.04; }, 0.1},    // Saturn
    {8, [](double v) { return v > 0.0485; }, 0.1},  // Uranus
    {9, [](double v) { return v > 0.02; }, 0.1},    // Neptune
};

// What a body computation publishes about the chart it computes.
struct PublishedChart {
    PointArray positions, latitudes, declinations, right_ascensions, raw_longitudes;
    double jd, obliquity;
};

PublishedChart published_chart(const Session& s) {
    return {s.natal_positions, s.natal_latitudes, s.natal_declinations, s.natal_right_ascensions,
            s.raw_planet_longitudes, s.chart_jd, s.ecliptic_obliquity};
}

void publish_chart(Session& s, const PublishedChart& c) {
    s.natal_positions = c.positions;
    s.natal_latitudes = c.latitudes;
    s.natal_declinations = c.declinations;
    s.natal_right_ascensions = c.right_ascensions;
    s.raw_planet_longitudes = c.raw_longitudes;
    s.chart_jd = c.jd;
    s.ecliptic_obliquity = c.obliquity;
}

}  // namespace

void fill_point_names(Session& s) {
    for (int k = 0; k <= 20; ++k)
        if (k != 17) s.planet_names[k] = chart_point_names[k];
}

double below_full_turn(double longitude) { return longitude >= 360 ? longitude - 360 : longitude; }

void preliminary_pass(Session& s) {
    const Formmain& f = s.form;
    const double jd = julian_day_from_date(s, whole(num::lenient(f.l_3.text)), whole(num::lenient(f.l_4.text)),
                                           whole(num::lenient(f.l_5.text)), Var(f.l_6.text));
    compute_natal_bodies(s, jd);
    for (int k = 3; k <= 9; ++k) s.natal_positions[k] = s.raw_planet_longitudes[k];
    // Chiron's longitude is parked here; the dignity step copies it back.
    s.sidereal_longitudes[11] = s.natal_positions[11];
}

void universal_time_pass(Session& s) {
    // The viewer shows the latitude as typed and holds it within the house
    // limit itself when it computes the houses.
    s.house_work[29] = s.mainwin.typed_birth_latitude;
    s.house_work[28] = s.natal.birth_longitude;
    s.house_work[27] = s.chart_ut_hours;
    for (int k = 1; k <= 20; ++k) s.house_work[k] = s.natal_positions[k];

    const double jd = julian_day_from_date(s, whole(s.work_year), whole(s.work_month), whole(s.work_day),
                                           s.ut_hours_for_jd);
    s.natal.birth_ut_julian_day = jd;
    compute_natal_bodies(s, jd);
    for (int k = 3; k <= 9; ++k) s.natal_positions[k] = s.raw_planet_longitudes[k];

    auto& cs = s.chart_state;
    for (int k = 1; k <= 10; ++k) cs[saved_position_slot(k)] = s.natal_positions[k];
    cs[saved_position_slot(kChiron)] = s.natal_positions[11];
    cs[saved_position_slot(kNorthNode)] = s.natal_positions[12];
    cs[saved_position_slot(kSouthNode)] = s.natal_positions[13];
    cs[saved_position_slot(kSelena)] = s.natal_positions[14];
    cs[saved_position_slot(kProserpina)] = s.natal_positions[16];
    cs[kMarsAtBirth] = s.natal_positions[5];
    // Chiron of the birth moment takes the parking place from the preliminary pass.
    s.sidereal_longitudes[11] = s.natal_positions[11];

    s.house_work[37] = s.birth_time_unknown;
}

void next_day_pass(Session& s) {
    s.forecast_day = s.work_day;
    s.work_day += 1;
    date_roll_over_after_increment(s);
    s.ephemeris_call_mode[20] = 5;
    const double jd = julian_day_from_date(s, whole(s.work_year), whole(s.work_month), whole(s.work_day),
                                           s.ut_hours_for_jd);
    // The next day only gives the motions: every point of the chart goes back to
    // the birth moment afterwards.
    const PublishedChart birth = published_chart(s);
    compute_natal_bodies(s, jd);

    // Daily motions, the short way round: a body crossing 0 degrees Aries moves a
    // few degrees, not almost a whole turn.
    const auto& cs = s.chart_state;
    auto& motion = s.natal.daily_motion;
    motion[1] = short_way_difference(s.natal_positions[1], cs[saved_position_slot(kSun)].num());
    motion[2] = short_way_difference(s.natal_positions[2], cs[saved_position_slot(kMoon)].num());
    for (int k = 3; k <= 9; ++k) {
        const double at_birth = k == 5 ? cs[kMarsAtBirth].num() : cs[saved_position_slot(k)].num();
        motion[k] = short_way_difference(s.raw_planet_longitudes[k], at_birth);
    }
    motion[10] = short_way_difference(s.natal_positions[10], cs[saved_position_slot(kPluto)].num());
    motion[11] = short_way_difference(s.natal_positions[11], cs[saved_position_slot(kChiron)].num());

    for (const SpeedRule& rule : kSpeedRules)
        if (rule.holds(motion[rule.planet])) s.profession_significance[rule.planet] += rule.change;

    // The nodes, Selena, Lilith and Proserpina have no computed motion and count
    // as direct.
    for (int k = 3; k <= 16; ++k) s.natal.retrograde_flags[k] = motion[k] < 0;
    retrograde_dignity_steps(s);
    publish_chart(s, birth);
}

void retrograde_dignity_steps(Session& s) {
    for (int k = 3; k <= 7; ++k) s.natal.accidental_dignity_score[k] += s.natal.retrograde_flags[k] ? -5 : 4;
}

void reset_natal_tallies(Session& s) {
    // Each group of tallies is made anew, as it starts with every calculation;
    // the cosmogram's own tallies live in its stage state.
    static_cast<PointStatuses&>(s) = {};
    static_cast<AspectCensus&>(s.natal) = {};
}

void reset_forecast_gates(Session& s) {
    s.natal.forecast_gate_flag = 0;
    s.natal.forecast_ran_flag = 0;
}
