// The result sentences of the dasha lords in force: strict bounds, a sentence
// tested only after its parent, the two independent rows behind the Rahu-Saturn
// gate, the pairs without rules, a repeated call adding nothing, and transiting
// Saturn's signs.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "chart/points.h"
#include "report/report_channels.h"
#include "support/session_fixture.h"
#include "vedic/periods/dasha_tables.h"

namespace {

using Lines = std::vector<std::string>;

class DashaPairEdges : public SessionFixture {
protected:
    // No labels set, a fresh folder and channel memory.
    void fresh() {
        flush_report_files(s);
        for (const char* name : {"1.doc", "6.doc", "7.doc", "9.doc"}) std::filesystem::remove(folder.path() / name);
        s.report = ReportState{};
        s.forecast_mode = 0;
        auto& f = s.forecast;
        for (auto* a : {&f.transit_to_natal_affliction_sum, &f.transit_to_natal_support_sum, &f.transit_tense_points,
                        &f.transit_affliction_sum, &f.solar_affliction_sum, &f.solar_karmic_status})
            a->fill(0);
        s.karmic_status.fill(0);
        s.malefic_points.fill(0);
        s.natal.natal_cusp_ruler[8] = kSaturn;
    }
    Lines pair(int antar, int pratyantar) {
        s.vedic.forecast_antar_lord = antar;
        s.vedic.pratyantar_lord = pratyantar;
        dasa_lord_pair_result_texts(s);
        Lines out = lines("1.doc");
        for (const auto& l : lines("6.doc")) out.push_back("6: " + l);
        return out;
    }
    // Transiting Saturn's sentences for a tropical longitude, ayanamsa 24.
    Lines saturn_at(double longitude) {
        s.natal.ayanamsa = 24;
        s.transit_positions[kSaturn] = longitude;
        transit_saturn_dasa_texts(s);
        Lines out = lines("1.doc");
        for (const auto& l : lines("7.doc")) out.push_back("7: " + l);
        return out;
    }
};

const std::string kBodily = "6: Телесные невзгоды, споры, опасность со стороны грубых людей.";
const std::string kFire = "6: Опасность от огня и врагов, возможны болезни желчного пузыря и желудка.";
const std::string kFears = "Тревоги, страхи и оскорбления.";
const std::string kLosses = "Возможны большие потери, споры и противостояние с врагами.";
const std::string kDanger = "Опасность для жизни.";
const std::string kJoy = "Радости становится меньше, возможны сильные страхи.";

TEST_F(DashaPairEdges, EachPairAtItsBounds) {
    struct Case {
        const char* name;
        int antar, pratyantar;
        std::function<void()> labels;
        Lines written;
    };
    auto& f = s.forecast;
    // Rule 3 with Mars's malefic points, and 3a with the tense points of the
    // ruler of cusp VIII (Saturn), which must exceed 3.
    const auto sun_ketu = [&](double mars_malefic, double ruler8_tense) {
        return [&f, this, mars_malefic, ruler8_tense] {
            f.transit_tense_points[kSaturn] = ruler8_tense;
            f.solar_affliction_sum[kSaturn] = 3.5;
            f.transit_to_natal_affliction_sum[kMars] = 4;
            f.transit_tense_points[kPluto] = 4.5;
            s.malefic_points[kMars] = mars_malefic;
            f.transit_to_natal_affliction_sum[kSaturn] = 2.5;
        };
    };
    // The gate of 8 through its second group, with transiting Pluto's affliction.
    const auto rahu_saturn = [&f](double pluto) {
        return [&f, pluto] {
            f.transit_to_natal_affliction_sum[kMars] = 9.5;
            f.transit_to_natal_affliction_sum[kPluto] = pluto;
            f.transit_to_natal_affliction_sum[kSaturn] = 1;
            f.solar_affliction_sum[kPluto] = 5;
            f.solar_affliction_sum[kUranus] = 4.5;
            f.transit_affliction_sum[kPluto] = 4.5;
        };
    };
    const Case cases[] = {
        {"Saturn-Saturn, affliction 15", kSaturn, kSaturn, [&] {
             f.transit_to_natal_affliction_sum[kSaturn] = 15;
             f.transit_tense_points[kMars] = 5.5;
             f.transit_tense_points[kPluto] = 4.5;
         },
         {}},
        {"Saturn-Saturn, affliction 15.5", kSaturn, kSaturn, [&] {
             f.transit_to_natal_affliction_sum[kSaturn] = 15.5;
             f.transit_tense_points[kMars] = 5.5;
             f.transit_tense_points[kPluto] = 4.5;
         },
         {kBodily}},
        {"Saturn-Mars, affliction 18", kSaturn, kMars, [&] {
             f.transit_to_natal_affliction_sum[kSaturn] = 18;
             f.solar_karmic_status[kMoon] = -1;
         },
         {}},
        {"Saturn-Mars, affliction 18.5", kSaturn, kMars, [&] {
             f.transit_to_natal_affliction_sum[kSaturn] = 18.5;
             f.solar_karmic_status[kMoon] = -1;
         },
         {kFire}},
        {"Saturn-Mars, solar Moon karma 0", kSaturn, kMars, [&] {
             f.transit_to_natal_affliction_sum[kSaturn] = 18.5;
         },
         {}},
        {"Saturn-Ketu, solar Mars karma -3", kSaturn, kSouthNode, [&] {
             f.solar_karmic_status[kMars] = -3;
             f.transit_to_natal_affliction_sum[kPluto] = 18.5;
             f.transit_to_natal_affliction_sum[kMars] = 13.5;
         },
         {}},
        {"Saturn-Ketu, solar Mars karma -3.5", kSaturn, kSouthNode, [&] {
             f.solar_karmic_status[kMars] = -3.5;
             f.transit_to_natal_affliction_sum[kPluto] = 18.5;
             f.transit_to_natal_affliction_sum[kMars] = 13.5;
         },
         {kFears}},
        // Sun-Ketu: the danger to life only right after the losses.
        {"Sun-Ketu, Mars's malefic points 8", kSun, kSouthNode, sun_ketu(8, 3.5), {}},
        {"Sun-Ketu, Mars's malefic points 8.5", kSun, kSouthNode, sun_ketu(8.5, 3.5), {kLosses, kDanger}},
        {"Sun-Ketu, the losses without the danger", kSun, kSouthNode, sun_ketu(8.5, 3), {kLosses}},
        // Rahu-Saturn: 8a's own terms hold; the gate decides.
        {"Rahu-Saturn, the gate open", kNorthNode, kSaturn, rahu_saturn(18.5), {kJoy}},
        {"Rahu-Saturn, the gate shut", kNorthNode, kSaturn, rahu_saturn(18), {}},
    };
    for (const Case& k : cases) {
        fresh();
        k.labels();
        EXPECT_EQ(pair(k.antar, k.pratyantar), k.written) << k.name;
    }
}

TEST_F(DashaPairEdges, PairsWithoutRulesWriteNothingWhateverTheLabels) {
    const int pairs[][2] = {{kJupiter, kSun}, {kJupiter, kSaturn}, {kJupiter, kJupiter}, {kSouthNode, kMercury}, {kSouthNode, kVenus}, {kMoon, kMoon}};
    for (const auto& p : pairs) {
        fresh();
        auto& f = s.forecast;
        for (auto* a : {&f.transit_to_natal_affliction_sum, &f.transit_tense_points, &f.transit_affliction_sum,
                        &f.solar_affliction_sum})
            a->fill(100);
        f.solar_karmic_status.fill(-100);
        s.karmic_status.fill(-100);
        s.malefic_points.fill(100);
        EXPECT_EQ(pair(p[0], p[1]), Lines{}) << p[0] << "-" << p[1];
    }
}

TEST_F(DashaPairEdges, ACallRepeatedAddsItsSentenceOnce) {
    fresh();
    s.forecast.transit_to_natal_affliction_sum[kSaturn] = 16;
    s.forecast.transit_tense_points[kMars] = 6;
    s.forecast.transit_tense_points[kPluto] = 5;
    pair(kSaturn, kSaturn);
    EXPECT_EQ(pair(kSaturn, kSaturn), Lines{kBodily});
}

// Transiting Saturn: signs 7 and 9 have no sentence even when the labels would
// open the rows of their neighbours; sign 10's second sentence needs the first
// one's affliction and more; a longitude short of the ayanamsa is Pisces.
TEST_F(DashaPairEdges, TransitingSaturnBySiderealSign) {
    const std::string work = "Тяжелая или однообразная работа либо нoвое занятие, для которого придется осваивать навыки.";
    const std::string enemies = "Неприятности от врагов и окружающих, болезни спины, всевозможные препятствия.";
    // clang-format off
    const struct {
        const char* name;
        double longitude, saturn_affliction;
        Lines written;
        std::function<void()> change = [] {};
    } cases[] = {
        {"sign 6", 189, 14, {"7: Hаслаждение обществом противоположного пола и хорошие шансы в работе."}},
        {"sign 7", 219, 14, {}},
        {"sign 8", 249, 14, {"Искушения к скандалам."}},
        {"sign 9", 279, 14, {}},
        {"sign 10, affliction 9", 309, 9, {}},
        {"sign 10, affliction 9.5", 309, 9.5, {work}},
        {"sign 10, affliction 13", 309, 13, {work}},
        {"sign 10, affliction 13.5", 309, 13.5, {work, enemies}},
        // The other terms of the second sentence at their bounds.
        {"sign 10, Jupiter's support equal to the affliction", 309, 14, {work},
         [this] { s.forecast.transit_to_natal_support_sum[kJupiter] = 14; }},
        {"sign 10, Saturn's tense points at 2", 309, 14, {work}, [this] { s.forecast.transit_tense_points[kSaturn] = 2; }},
        {"sign 10, Mars's tense points at 2", 309, 14, {work}, [this] { s.forecast.transit_tense_points[kMars] = 2; }},
        {"sign 10, Saturn's solar karma at -3", 309, 14, {work}, [this] { s.forecast.solar_karmic_status[kSaturn] = -3; }},
        {"5 degrees, sidereal 341", 5, 14, {"Mного расходов."}},
    };
    // clang-format on
    for (const auto& k : cases) {
        fresh();
        auto& f = s.forecast;
        // Sign 6: Venus in the transits and the solar chart, Saturn well placed.
        f.transit_support_sum[kVenus] = 3;
        f.solar_point_state[kSaturn] = "DOB";
        f.transit_to_natal_support_sum[kVenus] = 10;
        f.solar_karmic_status[kVenus] = 1;
        // Sign 8: Mars afflicted at birth and by the transits.
        s.natal.afflicting_sum[kMars] = 8;
        f.transit_to_natal_affliction_sum[kMars] = 8;
        f.transit_tense_points[kMars] = 4;
        // Sign 10: the tense points and Saturn's solar karma of the second sentence.
        f.transit_tense_points[kSaturn] = 3;
        f.solar_karmic_status[kSaturn] = -4;
        // Sign 12: Jupiter afflicted and supported by the transits, strong in the solar chart.
        f.transit_to_natal_affliction_sum[kJupiter] = 10;
        f.solar_aphetic_status[kJupiter] = 66;
        f.transit_to_natal_support_sum[kJupiter] = 7;
        f.transit_to_natal_affliction_sum[kSaturn] = k.saturn_affliction;
        k.change();
        EXPECT_EQ(saturn_at(k.longitude), k.written) << k.name;
    }
}

}  // namespace
