// The primary directions: the equatorial helper, the engine's small tables, the
// drivers' orbs and hits on rounded separations.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "astro/equatorial.h"
#include "chart/points.h"
#include "common/numbers.h"
#include "core/session.h"
#include "forecast/directions/direction_drivers_fixture.h"
#include "forecast/directions/primary_directions.h"

namespace {

// Multiply by this to go from degrees to radians, divide by it to come back.
constexpr double kRad = M_PI / 180;

// The helper is checked against an independent derivation: a unit vector is built, rotated and
// read back as angles. The longitudes crowd around 180 because a formula based on an arcsine alone
// can't tell 176 from 184 there.
TEST(EquatorialFromEcliptic, MatchesTheVectorRotationOnEveryQuadrant) {
    const double eps = 23.44;
    for (double lambda : {2.0, 30.0, 176.0, 179.9, 180.0, 184.0, 200.0, 358.0})
        for (double beta : {0.0, 5.0, -5.0, 17.0, -17.0}) {
            // Rotate the unit vector about the x axis by the obliquity.
            const double x = std::cos(beta * kRad) * std::cos(lambda * kRad);
            // The rotation is about the x axis, so x above is already final and only y0 and z0
            // have to be turned.
            const double y0 = std::cos(beta * kRad) * std::sin(lambda * kRad), z0 = std::sin(beta * kRad);
            const double y = y0 * std::cos(eps * kRad) - z0 * std::sin(eps * kRad);
            const double z = y0 * std::sin(eps * kRad) + z0 * std::cos(eps * kRad);
            // atan2 uses the signs of both arguments to choose the quadrant, but returns -180 to
            // 180; the next line moves negative results into 0 to 360.
            double ra = std::atan2(y, x) / kRad;
            if (ra < 0) ra += 360;
            const Equatorial q = equatorial_from_ecliptic(lambda, beta, eps);
            EXPECT_NEAR(q.right_ascension, ra, 1e-9) << lambda << " " << beta;
            // The declination needs no quadrant choice, since asin covers its whole range of -90
            // to 90.
            EXPECT_NEAR(q.declination, std::asin(z) / kRad, 1e-9) << lambda << " " << beta;
        }
    // Just above 180 the right ascension stays above 180; near 0 with β 5 it wraps.
    EXPECT_GT(equatorial_from_ecliptic(184, 0, eps).right_ascension, 180);
    // With longitude 2 and latitude 5, y is about 0.0319 - 0.0347 = -0.0028, so the angle is about
    // -0.16 and wraps to 359.84.
    EXPECT_GT(equatorial_from_ecliptic(2, 5, eps).right_ascension, 350);
}

// At these latitudes the product of tangents leaves the domain of the arcsine: tan 62.9 * tan 28
// is about 1.04, and for -65 it is about -1.14. A bare std::asin would return NaN; the clamp gives
// 90 or -90, hence the absolute value below.
TEST(EquatorialFromEcliptic, AscensionalDifferenceIsClampedFarFromTheEquator) {
    for (double phi : {-65.0, 62.9}) {
        const double ad = clamped_asin_degrees(std::tan(phi * kRad) * std::tan(28 * kRad));
        EXPECT_FALSE(std::isnan(ad));
        EXPECT_NEAR(std::fabs(ad), 90, 1e-9) << phi;
    }
}

TEST(DirectionTables, TheArcTable) {
    EXPECT_DOUBLE_EQ(directions::age_of_cusp_arc(14.2), 16 + 24 / 365.0);
    EXPECT_DOUBLE_EQ(directions::age_of_cusp_arc(19.4), 22 + 48 / 365.0);
    EXPECT_DOUBLE_EQ(directions::age_of_cusp_arc(22.4), 22.4);
    EXPECT_DOUBLE_EQ(directions::age_of_cusp_arc(13.9), 13.9);
}

// Folding takes the shorter way round: 359 and 1 differ by 358, which becomes 2. Rounding to two
// decimals applies above one degree, so 1.004 becomes exactly 1.0, while 0.123456 keeps its
// digits.
TEST(DirectionTables, SeparationsFoldAndRoundAboveOneDegree) {
    EXPECT_DOUBLE_EQ(directions::folded_separation(359, 1), 2);
    EXPECT_DOUBLE_EQ(directions::shown_separation(1.004), 1.0);
    EXPECT_DOUBLE_EQ(directions::shown_separation(1.499), 1.5);
    EXPECT_DOUBLE_EQ(directions::shown_separation(1.494), 1.49);
    EXPECT_DOUBLE_EQ(directions::shown_separation(90.996), 91.0);
    EXPECT_DOUBLE_EQ(directions::shown_separation(90.994), 90.99);
    EXPECT_DOUBLE_EQ(directions::shown_separation(0.123456), 0.123456);
}

TEST_F(DirectionDrivers, AnOppositionWithinTheLimitWritesItsHeaderWithTheRoundedSeparation) {
    // Directed Uranus opposite natal Saturn (7): 178.6 is no hit for Uranus, 179.2 is.
    for (double sep : {178.6, 179.2}) {
        // The label belongs to the session and outlives the pass, so a heading from one separation
        // must not be seen in the next.
        s.form.Label71.caption.clear();
        for (int p = 1; p <= 9; ++p) s.forecast.directions.directed_right_ascensions[p] = 5;  // no meeting
        // This must follow the parking loop, which would otherwise put Uranus back to 5.
        s.forecast.directions.directed_right_ascensions[kUranus] = s.natal_right_ascensions[kSaturn] + sep;
        n180(s);
        if (sep < 179)
            EXPECT_EQ(s.form.Label71.caption.find("УРАН"), std::string::npos) << s.form.Label71.caption;
        else
            EXPECT_EQ(s.form.Label71.caption, "  ДИРЕКЦИОННЫЙ УРАН В ОППОЗИЦИИ С САТУРНОМ 179,2");
    }
    // The pass leaves this session field one beyond the nine planets, which is part of its visible
    // effect.
    EXPECT_EQ(s.current_point_index, 10);
}

// The limits apply after rounding and are exclusive: the Moon at 1.494 becomes 1.49 and hits, at
// 1.499 it becomes 1.5 and misses. A square at 90.994 hits as 90.99, and at 90.996 it misses as
// 91.
TEST_F(DirectionDrivers, EachLoopHitsStrictlyInsideItsOrbOnTheRoundedSeparation) {
    // One meeting at a time: directed planet p at separation sep from natal point k
    // (Venus for the Mars loops, which have no case of their own point, Mars for
    // the rest); a hit writes the heading and shows the rounded separation.
    struct Case {
        // The three passes share one signature, so a plain function pointer lets one table drive
        // them all.
        void (*pass)(Session&);
        int planet, k;
        double sep;
        bool hit;
    };
    const std::vector<Case> cases = {
        // Conjunctions: Sun 1 (no wider orb here), Moon, Venus, Mars, Jupiter 1.5,
        // Mercury 1, Saturn 1.4, Uranus 1.1, Neptune 1.
        // clang-format off
        {direct, kSun, kMars, 1.0, false}, {direct, kSun, kMars, 0.99, true},
        {direct, kMoon, kMars, 1.5, false}, {direct, kMoon, kMars, 1.494, true}, {direct, kMoon, kMars, 1.499, false},
        {direct, kMercury, kMars, 1.004, false}, {direct, kMercury, kMars, 0.99, true},
        {direct, kVenus, kMars, 1.5, false}, {direct, kVenus, kMars, 1.49, true},
        {direct, kMars, kVenus, 1.5, false}, {direct, kMars, kVenus, 1.49, true},
        {direct, kJupiter, kMars, 1.5, false}, {direct, kJupiter, kMars, 1.49, true},
        {direct, kSaturn, kMars, 1.4, false}, {direct, kSaturn, kMars, 1.45, false}, {direct, kSaturn, kMars, 1.39, true},
        {direct, kUranus, kMars, 1.1, false}, {direct, kUranus, kMars, 1.09, true},
        {direct, kNeptune, kMars, 1.0, false}, {direct, kNeptune, kMars, 0.99, true},
        // clang-format on
        // Squares: 88.5 < s < 91, on s rounded to two decimals.
        {n90, kSun, kMars, 88.5, false},
        {n90, kSun, kMars, 88.51, true},
        {n90, kSun, kMars, 91.0, false},
        {n90, kSun, kMars, 90.996, false},
        {n90, kSun, kMars, 90.994, true},
        {n90, kMoon, kMars, 88.5, false},
        {n90, kMoon, kMars, 88.51, true},
        {n90, kMoon, kMars, 90.996, false},
        // Oppositions: above 178.5 (Moon, Mercury, Venus, Mars), 178.7 (Jupiter,
        // Saturn), 179 (Uranus).
        // clang-format off
        {n180, kMoon, kMars, 178.5, false}, {n180, kMoon, kMars, 178.6, true},
        {n180, kMercury, kMars, 178.5, false}, {n180, kMercury, kMars, 178.6, true},
        {n180, kVenus, kMars, 178.5, false}, {n180, kVenus, kMars, 178.6, true},
        {n180, kMars, kVenus, 178.5, false}, {n180, kMars, kVenus, 178.6, true},
        {n180, kJupiter, kMars, 178.6, false}, {n180, kJupiter, kMars, 178.7, false}, {n180, kJupiter, kMars, 178.71, true},
        {n180, kSaturn, kMars, 178.6, false}, {n180, kSaturn, kMars, 178.7, false}, {n180, kSaturn, kMars, 178.71, true},
        {n180, kUranus, kMars, 179.0, false}, {n180, kUranus, kMars, 179.01, true},
        // clang-format on
    };
    // This is a reference, so the positions set below are the ones the pass reads.
    auto& directed = s.forecast.directions.directed_right_ascensions;
    for (const Case& c : cases) {
        // The file is removed for each case because the checks below count its lines as the result
        // of a single pass.
        delete_report_file(s, "statist_solar.txt");
        s.form.Label71.caption.clear();
        for (int p = 1; p <= 9; ++p) directed[p] = 5;  // 85 to 175 degrees from every natal point
        // The sum may go past a full circle, so it is brought back below 360.
        directed[c.planet] = std::fmod(s.natal_right_ascensions[c.k] + c.sep, 360.0);
        c.pass(s);
        const std::string where = "planet " + std::to_string(c.planet) + " sep " + std::to_string(c.sep);
        if (!c.hit) {
            EXPECT_EQ(file("statist_solar.txt"), "") << where;
            continue;
        }
        // One line exactly: a second one would mean that a parked planet or another natal point
        // also met.
        EXPECT_EQ(lines("statist_solar.txt").size(), 1u) << where;
        // The separation is measured again from the stored positions, since adding and wrapping
        // can change the last bits of c.sep.
        const double sep = directions::folded_separation(s.natal_right_ascensions[c.k], directed[c.planet]);
        const std::string shown = num::display_rounded(sep, 2);
        const std::string& caption = s.form.Label71.caption;
        // The length test comes first because the subtraction is unsigned: with a caption shorter
        // than the number it would wrap round and compare would throw.
        EXPECT_TRUE(caption.size() > shown.size() && caption.compare(caption.size() - shown.size(), shown.size(), shown) == 0)
            << where << ": " << caption;
    }
}

// Most rows use a separation of 1.2, outside the ordinary orb of 1 but inside the wider one, so a
// hit proves the widening. The birth lord is enough alone; otherwise the aphetic value must exceed
// 80 and the size of the karmic value must exceed 2 for the Sun or 3 for Mercury.
TEST_F(DirectionDrivers, TheSunAndMercuryWidenTheirOrbForTheBirthLordAndStrongKarmicPoints) {
    struct Case {
        const char* what;
        int planet, k;
        // The setups capture their numbers, which a plain function pointer can't hold.
        std::function<void(Session&)> setup;
        bool hit;
        double sep = 1.2;
    };
    // The inner lambda copies k, because it is called long after this outer call has returned.
    const auto lord = [](int k) { return [k](Session& s) { s.natal.birth_lord_planet = k; }; };
    const auto sun_strong = [](int k, double aphetic, double karmic) {
        return [=](Session& s) {
            s.aphetic_status[kSun] = aphetic;
            s.forecast.solar_karmic_status[k] = karmic;
        };
    };
    // Mercury's test reads karmic_status, whereas the Sun's reads solar_karmic_status of the
    // forecast; filling the wrong one would leave the orb at 1.
    const auto mercury_strong = [](int k, double aphetic, double karmic) {
        return [=](Session& s) {
            s.aphetic_status[kMercury] = aphetic;
            s.karmic_status[k] = karmic;
        };
    };
    const std::vector<Case> cases = {
        {"Sun, orb 1", kSun, kMars, [](Session&) {}, false},
        {"Sun, Mars the birth lord", kSun, kMars, lord(kMars), true},
        {"Sun, strong and karmic", kSun, kMars, sun_strong(kMars, 81, 2.5), true},
        {"Sun, karmic below zero counts by its size", kSun, kMars, sun_strong(kMars, 81, -2.5), true},
        {"Sun, aphetic 80", kSun, kMars, sun_strong(kMars, 80, 2.5), false},
        {"Sun, karmic 2", kSun, kMars, sun_strong(kMars, 81, 2), false},
        {"Sun, Neptune never by the karmic test", kSun, kNeptune, sun_strong(kNeptune, 81, 2.5), false},
        {"Sun, Neptune the birth lord", kSun, kNeptune, lord(kNeptune), true},
        {"Sun, the wider orb ends below 1.55", kSun, kMars, lord(kMars), false, 1.55},
        {"Mercury, orb 1", kMercury, kMars, [](Session&) {}, false},
        {"Mercury, Mars the birth lord", kMercury, kMars, lord(kMars), true},
        {"Mercury, strong and karmic", kMercury, kMars, mercury_strong(kMars, 81, 3.5), true},
        {"Mercury, karmic below zero", kMercury, kMars, mercury_strong(kMars, 81, -3.5), true},
        {"Mercury, aphetic 80", kMercury, kMars, mercury_strong(kMars, 80, 3.5), false},
        {"Mercury, karmic 3", kMercury, kMars, mercury_strong(kMars, 81, 3), false},
        {"Mercury, the wider orb ends below 1.55", kMercury, kMars, lord(kMars), false, 1.55},
    };
    auto& directed = s.forecast.directions.directed_right_ascensions;
    for (const Case& c : cases) {
        delete_report_file(s, "statist_solar.txt");
        // These four resets must come before the setup. Without them the birth lord set by the
        // second row would still widen the orb in the aphetic 80 row, which expects no hit.
        s.natal.birth_lord_planet = 0;
        s.aphetic_status = {};
        s.karmic_status = {};
        s.forecast.solar_karmic_status = {};
        c.setup(s);
        for (int p = 1; p <= 9; ++p) directed[p] = 5;
        directed[c.planet] = s.natal_right_ascensions[c.k] + c.sep;
        direct(s);
        EXPECT_EQ(lines("statist_solar.txt").size(), c.hit ? 1u : 0u) << c.what;
    }
}

// The rows come in pairs on both sides of a sentence's own limit, which is tighter than the
// heading's: Venus writes at 0.89 and not at 0.9, though both are inside its orb of 1.5.
TEST_F(DirectionDrivers, TheDriversOwnSentencesNeedACloserMeeting) {
    const std::string kidneys = "Хорошая почечная ассимиляция, хорошее равновесие различных функций организма.";
    const std::string vitality = "Увеличивается витальность, сопротивляемость, полезные усилия.";
    const std::string doctor = "Врач может допустить ошибку диагноза.";
    const std::string young_man = "Заботы и хлопоты о молодом человеке.";
    // Block M (directed Mercury, within its orb), block V (directed Venus), block
    // A (directed Mars, the natal Sun only) and block J (directed Jupiter in the
    // opposition pass) with their gates held.
    s.karmic_status[kVenus] = 2;
    // These gates stay fulfilled for the whole table, so a missing sentence can be put down to the
    // separation or the natal point. The Moon's entry is replaced again for each case.
    for (int p : {kSun, kMoon, kMars, kSaturn}) s.forecast.solar_to_natal_state[p] = "DOB";
    s.forecast.transit_to_natal_state[kSaturn] = "DOB";
    s.natal.essential_dignity_score[kSaturn] = -1;
    s.forecast.solar_to_natal_affliction_sum[kJupiter] = 9;
    s.forecast.transit_to_natal_affliction_sum[kSaturn] = 14;
    s.forecast.solar_karmic_status[kMoon] = -5;
    s.forecast.solar_karmic_status[kJupiter] = -6;
    s.person_sex = 2;
    s.forecast.person_age_years = 20;
    s.forecast.solar_aphetic_status[kVenus] = 10;
    s.forecast.transit_to_natal_affliction_sum[kVenus] = 5;
    s.forecast.transit_to_natal_support_sum[kVenus] = 8;
    struct Case {
        void (*pass)(Session&);
        int planet, k;
        double sep;
        std::string sentence;
        bool written;
    };
    const std::vector<Case> cases = {
        {direct, kMercury, kMars, 0.99, young_man, true},
        {direct, kMercury, kMars, 1.0, young_man, false},
        {direct, kVenus, kMars, 0.89, kidneys, true},
        {direct, kVenus, kMars, 0.9, kidneys, false},
        {direct, kMars, kSun, 0.79, vitality, true},
        {direct, kMars, kSun, 0.81, vitality, false},
        {direct, kMars, kVenus, 0.5, vitality, false},  // only the natal Sun is examined
        {n180, kJupiter, kMars, 0.99, doctor, true},
        {n180, kJupiter, kMars, 1.0, doctor, false},
    };
    auto& directed = s.forecast.directions.directed_right_ascensions;
    for (const Case& c : cases) {
        // The Jupiter sentence is tested with the Moon's state at POR and the others with DOB, so
        // the value is switched before each pass.
        s.forecast.solar_to_natal_state[kMoon] = c.pass == n180 ? "POR" : "DOB";
        delete_report_file(s, "0.sol");
        // The remembered last lines are emptied too, so that text from the case before can't
        // influence this one.
        s.report.last_line_channel_6 = s.report.last_line_channel_7 = "";
        for (int p = 1; p <= 9; ++p) directed[p] = 5;
        directed[c.planet] = s.natal_right_ascensions[c.k] + c.sep;
        c.pass(s);
        const std::string sol = file("0.sol");
        // The sentence is searched for within the file, because the pass may write other text
        // beside it.
        EXPECT_EQ(sol.find(c.sentence) != std::string::npos, c.written) << c.planet << " at " << c.sep << ": " << sol;
    }
}

// At 0.5 from Mars the Moon is well within its orb of 1.5, so latitude alone decides. The limit is
// inclusive: 63.0 gives no line, 62.9 gives one.
TEST_F(DirectionDrivers, TheMoonMeetsNothingFromSixtyThreeDegreesOn) {
    auto& directed = s.forecast.directions.directed_right_ascensions;
    for (int p = 1; p <= 9; ++p) directed[p] = 5;
    directed[kMoon] = s.natal_right_ascensions[kMars] + 0.5;
    for (double latitude : {63.0, 62.9}) {
        s.mainwin.birth_latitude = latitude;
        delete_report_file(s, "statist_solar.txt");
        direct(s);
        EXPECT_EQ(lines("statist_solar.txt").size(), latitude < 63 ? 1u : 0u) << latitude;
    }
}

TEST_F(DirectionDrivers, AtSixtyThreeDegreesWithoutDirectedPositionsNothingIsFound) {
    // With this flag false the passes must ignore the stored positions, even though Uranus at
    // 179.5 is beyond its opposition limit of 179.
    s.forecast.directed_right_ascensions_ready = false;
    s.forecast.directions.directed_right_ascensions[kUranus] = s.natal_right_ascensions[kSaturn] + 179.5;
    direct(s);
    n90(s);
    n180(s);
    // Both outputs are checked once after the three passes, so a meeting found by one of them is
    // enough to fail.
    EXPECT_EQ(s.form.Label71.caption, "");
    EXPECT_EQ(file("statist_solar.txt"), "");
}

TEST_F(DirectionDrivers, TheSunLoopHandsItsPointInBothPlaces) {
    s.forecast.directions.directed_right_ascensions[kSun] = s.natal_right_ascensions[kMars] + 0.5;
    // The Sun meets Mars here, but the loop runs on after the hit, so what remains is the last
    // point and not the one met.
    direct(s);
    // The last natal point of the loop stays in both hand-over variables.
    EXPECT_EQ(s.forecast.directions.loop_index_k1, 9);
    // Both variables are checked because code that follows may read either; a change to the loop
    // must keep them in step.
    EXPECT_EQ(s.forecast.directions.direction_significator, 9);
}

}  // namespace
