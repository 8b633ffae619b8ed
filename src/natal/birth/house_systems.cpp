#include "natal/birth/house_systems.h"

#include <algorithm>
#include <cmath>

#include "astro/houses.h"
#include "chart/arcs.h"
#include "common/numbers.h"
#include "core/chart_calls.h"
#include "core/session.h"
#include "report/report_channels.h"

namespace {

const double kS = std::atan(1.0) * 4 / 180;  // degrees to radians

// The ecliptic point rising on the eastern horizon of a place at latitude `pole`
// when the equator point `oblique_ascension` rises there (all degrees), 0..360.
// Both arguments of the arc tangent keep their signs, so the point always comes
// out on the eastern half of that horizon; this is how every intermediate cusp of
// Koch and Regiomontanus lies in its own quadrant.
double rising_point(double oblique_ascension, double pole, double obliquity) {
    const double a = kS * oblique_ascension, e = kS * obliquity;
    double l = std::atan2(std::sin(a), std::cos(a) * std::cos(e) - std::tan(kS * pole) * std::sin(e)) / kS;
    if (l < 0) l += 360;
    return l < 360 ? l : 0;
}

void take_cusps(Session& s, const HouseCusps& c) {
    for (int i = 1; i <= 12; ++i) s.natal_cusps[i] = c[i];
    s.natal_cusps[13] = c[1];
    s.natal_positions[0] = c[1];
}

}  // namespace

void write_doma_cusps(std::string& doma, const HouseCusps& c) {
    for (int i = 1; i <= 12; ++i) doma += num::data_form(num::round_half_even(c[i], 4)) + "\r\n";
}

double wrap_work_angle_360(double angle) {
    if (angle < 0) angle += 360;
    if (angle > 360) angle -= 360;
    return angle;
}

HouseCusps koch_house_cusps(double ramc, double latitude, double obliquity, double mc) {
    latitude = std::clamp(latitude, -kHouseLatitudeLimit, kHouseLatitudeLimit);
    const double u = std::sin(kS * ramc) * std::tan(kS * latitude) * std::tan(kS * obliquity);
    const double ad = std::atan(u / std::sqrt(1 - u * u)) / kS;  // ascensional difference of the MC

    // Cusps I, II and III rise at the birth latitude, V and VI at the mirrored one.
    HouseCusps k{};
    for (int i : {1, 2, 3, 5, 6}) {
        const double h = 30.0 * i + 60;
        const double f = h < 180 ? h / 90 - 1 : h / 90 - 3;
        const double sgn = h < 180 ? 1 : -1;
        k[i] = rising_point(h + ramc + f * ad, sgn * latitude, obliquity);
    }
    k[10] = mc;
    k[13] = k[1];
    k[4] = wrap_work_angle_360(k[10] + 180);
    k[7] = wrap_work_angle_360(k[1] + 180);
    k[8] = wrap_work_angle_360(k[2] + 180);
    k[9] = wrap_work_angle_360(k[3] + 180);
    k[11] = wrap_work_angle_360(k[5] + 180);
    k[12] = wrap_work_angle_360(k[6] + 180);
    return k;
}

HouseCusps regiomontanus_house_cusps(double ramc, double latitude, double obliquity, const HouseCusps& placidus,
                                     std::array<double, 13>* poles) {
    // Held within the latitudes of the Placidus angles taken below, so that the
    // intermediate cusps belong to the same horizon as the angles.
    latitude = std::clamp(latitude, -kHouseLatitudeLimit, kHouseLatitudeLimit);
    HouseCusps r{};
    r[1] = placidus[1];
    r[4] = placidus[4];
    r[7] = placidus[7];
    r[10] = placidus[10];
    struct Row {
        int cusp, k;
    };
    static constexpr Row kRows[] = {{11, 1}, {12, 2}, {2, 4}, {3, 5}};
    for (const Row& row : kRows) {
        const double pole = std::atan(std::tan(kS * latitude) * std::sin(kS * 30 * row.k)) / kS;
        if (poles) (*poles)[row.cusp] = pole;
        r[row.cusp] = rising_point(ramc + 30.0 * row.k, pole, obliquity);
    }
    auto opposite = [](double c) { return c + 180 > 360 ? c + 180 - 360 : c + 180; };
    r[8] = opposite(r[2]);
    r[9] = opposite(r[3]);
    r[5] = opposite(r[11]);
    r[6] = opposite(r[12]);
    r[13] = r[1];
    return r;
}

HouseCusps equal_mc_house_cusps(double mc) {
    HouseCusps e{};
    e[10] = mc;
    static constexpr int kOrder[] = {11, 12, 1, 2, 3, 4, 5, 6, 7, 8, 9};
    double v = mc;
    for (int c : kOrder) {
        v += 30;
        if (v > 360) v -= 360;
        e[c] = v;
    }
    e[13] = e[1];
    return e;
}

void house_place_defaults(Session& s) {
    if (s.natal.birth_longitude == 0) s.natal.birth_longitude = 0.1;
    s.zone_offset_with_dst = num::lenient(s.form.l_8.text);
    if (s.mainwin.birth_latitude == 0) s.mainwin.birth_latitude = 0.1;
}

void natal_house_cusps(Session& s) {
    const double latitude = s.mainwin.birth_latitude;
    // The house files of an earlier run go whatever this run writes: a chart
    // without a birth time has no houses of its own to show.
    delete_report_file(s, "firdar.txt");
    delete_report_file(s, "jrebii.txt");
    std::string doma;
    if (s.time_known()) {
        placidus_house_cusps(s, s.chart_ut_hours, s.natal.birth_longitude, latitude, s.natal.birth_ut_julian_day);
        s.sidereal_longitudes[11] = s.natal_positions[11];

        HouseCusps placidus{};
        for (int i = 1; i <= 12; ++i) placidus[i] = s.house_work[i];
        placidus[13] = placidus[1];
        write_doma_cusps(doma, placidus);
        take_cusps(s, placidus);
        s.natal_positions[18] = placidus[10];

        const double ramc = s.chart_state[kRamc].num();
        // The same RAMC as the Placidus step, brought into 0..360.
        const double r =
            reduce_longitude(15 * (s.chart_ut_hours + s.chart_state[kSiderealTimeBase].num() + s.natal.birth_longitude / 15));
        s.natal.mc_from_ramc[10] = r;

        if (s.form.Option2.value) {
            const HouseCusps koch = koch_house_cusps(ramc, latitude, s.ecliptic_obliquity, placidus[10]);
            write_doma_cusps(doma, koch);
            take_cusps(s, koch);
        } else if (s.form.Option10.value) {
            const HouseCusps regio =
                regiomontanus_house_cusps(r, latitude, s.ecliptic_obliquity, placidus, &s.natal.house_calc_work);
            for (int i = 1; i <= 12; ++i) s.natal.regiomontanus_cusps[i] = regio[i];
            write_doma_cusps(doma, regio);
            take_cusps(s, regio);
            s.natal_positions[18] = regio[10];
        }
    }
    if (latitude > kEqualHousesLatitude) {
        const HouseCusps equal = equal_mc_house_cusps(s.natal_cusps[10]);
        write_doma_cusps(doma, equal);
        take_cusps(s, equal);
        s.natal_positions[18] = equal[10];
    }
    // The new doma.txt (or none) takes the old one's place when the run is
    // complete, together with d22.txt.
    if (doma.empty())
        delete_report_file(s, "doma.txt");
    else
        stage_report_file(s, "doma.txt", doma);
}

void note_replaced_house_system(Session& s) {
    s.natal.house_system_note.clear();
    s.natal.radix_house_system_note.clear();
    if (!s.time_known() || !(s.mainwin.birth_latitude > kEqualHousesLatitude)) return;
    const Formmain& f = s.form;
    const std::string& chosen = f.Option2.value ? f.Option2.caption : f.Option10.value ? f.Label72.caption
                                                                                       : f.Option1.caption;
    const std::string replaced = num::display(kEqualHousesLatitude) + "° северной широты вместо системы «" + chosen +
                                 "» рассчитаны равные дома от Середины неба.";
    s.natal.house_system_note = "Выше " + replaced;
    // The year forecast's report holds the solar chart too, whose houses are
    // Placidus houses at every latitude.
    s.natal.radix_house_system_note = "В радиксе выше " + replaced;
}
