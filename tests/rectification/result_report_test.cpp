// The ranking of the candidates, the rows of the result table, the rectified
// time and the chart of the best candidate.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "astro/houses.h"
#include "core/chart_calls.h"
#include "core/chart_state.h"
#include "form/sign_display.h"
#include "natal/tables/dignity.h"
#include "runs/natal_driver.h"
#include "rectification/directed_arcs.h"
#include "rectification/candidate_search.h"
#include "rectification/result_report.h"
#include "support/life_events.h"
#include "support/report_run.h"
#include "support/session_fixture.h"
#include "support/typed_birth.h"

namespace {

RectificationRunState lists(std::initializer_list<std::pair<double, double>> score_and_asc) {
    RectificationRunState r;
    double ut = 0;
    for (auto [score, asc] : score_and_asc) {
        r.candidate_scores.push_back(score);
        r.candidate_asc.push_back(asc);
        r.candidate_ut.push_back(ut);
        r.candidate_jd.push_back(2446200.5 + ut / 24);
        ut += 0.03;
    }
    return r;
}

TEST(ResultRanking, HighestFirstTiesToTheEarlierAndNothingWithoutAScore) {
    const auto ranked = rect_rank_candidates(lists({{0, 1}, {5, 10}, {8, 20}, {5, 30}, {-1, 40}, {8, 50}}));
    ASSERT_EQ(ranked.size(), 4u);
    EXPECT_EQ(ranked[0].ascendant, 20);
    EXPECT_EQ(ranked[1].ascendant, 50);
    EXPECT_EQ(ranked[2].ascendant, 10);
    EXPECT_EQ(ranked[3].ascendant, 30);
    EXPECT_TRUE(rect_rank_candidates(lists({{0, 1}, {-2, 2}})).empty());
}

TEST(ResultRows, EqualScoresWithDistinctAscendantsFollowTheBest) {
    struct Case {
        std::vector<RankedCandidate> ranked;
        std::vector<std::size_t> rows;
    };
    // clang-format off
    const std::vector<Case> cases = {
        // Scores 10, 8, 8 with distinct Ascendants: entries 1 and 3.
        {{{10, 5}, {8, 50}, {8, 100}}, {0, 2}},
        // Equal scores 0.05 degree apart: the second is not written.
        {{{9, 5}, {9, 5.05}}, {0}},
        // The best is written also with its Ascendant at 0 Aries.
        {{{7, 0.05}, {7, 200}}, {0, 1}},
        {{}, {}},
    };
    // clang-format on
    for (const Case& c : cases) EXPECT_EQ(rect_result_rows(c.ranked), c.rows);
}

TEST(ResultClock, MinuteCutFromTheExactTimeAndTheLocalClockAtTheZone) {
    struct Case {
        double ut, zone;
        int ut_hour, minute, local_hour, local_minute, ut_day, local_day;
    };
    for (const Case& c : {Case{22.5, 3, 22, 30, 1, 30, 0, 1}, Case{0.03 * 705, 0, 21, 9, 21, 9, 0, 0},
                          Case{0.03 * 705 - 3, 3, 18, 9, 21, 9, 0, 0}, Case{1.5, -3, 1, 30, 22, 30, 0, -1},
                          Case{24.0, 0, 0, 0, 0, 0, 1, 1},
                          // A time a rounding error short of 24 h is 0 h of the next day.
                          Case{24 - 1e-12, 0, 0, 0, 0, 0, 1, 1},
                          // A zone of 5 h 30 min: 10.45 UT is 16.15 local.
                          Case{10.75, 5.5, 10, 45, 16, 15, 0, 0}, Case{20.75, 5.5, 20, 45, 2, 15, 0, 1}}) {
        const ClockTime t = rect_clock_time(c.ut, c.zone);
        EXPECT_EQ(t.ut_hour, c.ut_hour) << c.ut;
        EXPECT_EQ(t.minute, c.minute) << c.ut;
        EXPECT_EQ(t.local_hour, c.local_hour) << c.ut;
        EXPECT_EQ(t.local_minute, c.local_minute) << c.ut;
        EXPECT_EQ(t.ut_day, c.ut_day) << c.ut;
        EXPECT_EQ(t.local_day, c.local_day) << c.ut;
    }
}

// A number with at most `decimals` decimals and no trailing zeros, with the
// given decimal separator: written here without the program's own helpers.
std::string fixed(double x, int decimals, char separator) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.*f", decimals, x);
    std::string text = buffer;
    if (text.find('.') != std::string::npos) {
        while (text.back() == '0') text.pop_back();
        if (text.back() == '.') text.pop_back();
    }
    for (char& c : text)
        if (c == '.') c = separator;
    return text;
}

// A number as the viewer's hand-over holds it: 15 significant digits at most.
std::string significant(double x) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.15g", x);
    return buffer;
}

// Julian day of 0 h UT on 15 May 1985.
constexpr double kMay15 = 2446200.5;

class ResultReport : public SessionFixture {
protected:
    void SetUp() override {
        s.person_name = "Иван Петров";
        s.chart_state[kBirthDay] = 15;
        s.chart_state[kBirthMonth] = 5;
        s.chart_state[kBirthYear] = 1985;
        s.zone_offset_with_dst = 3;
        s.natal.birth_longitude = 37.62;
        s.mainwin.birth_latitude = 55.75;
        fill_dignity_tables(s);
    }

    // A search whose best candidate lies at the universal time `ut` (hours,
    // 0..24) of the Julian day `jd` (its own moment).
    void win_at(double jd, double ut) {
        s.rectification_run = lists({{3, 10}, {2, 20}, {6, 30}});
        s.rectification_run.candidate_ut[2] = ut;
        s.rectification_run.candidate_jd[2] = jd;
    }

    // The cusps of a moment in Moscow straight from the astronomy library.
    static PlacidusFrame moscow_cusps(double jd, double ut) {
        return placidus_cusps(ut, 37.62, 55.75, jd, kVortanelPlacidusTolerance);
    }
};

TEST_F(ResultReport, WithoutAScoredCandidateNoTimeIsTaken) {
    s.rectification_run = lists({{0, 10}, {0, 20}});
    EXPECT_FALSE(rect_result_report(s));
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_FALSE(s.chart_state[97].num() != 0);
    EXPECT_TRUE(file("resultat.doc").empty());
    EXPECT_TRUE(file("0.doc").empty());
}

TEST_F(ResultReport, TheBestCandidateGivesTheTimeTheTableAndTheChart) {
    // The third candidate wins: universal time 22.5 of 14 May, 1.30 local on the 15th.
    s.rectification_run = lists({{3, 10}, {2, 20}, {6, 30}});
    s.rectification_run.candidate_ut[2] = 22.5;
    s.rectification_run.candidate_jd[2] = 2446200.5 - 1.5 / 24;
    ASSERT_TRUE(committed_run(s, [&] { return rect_result_report(s); }));
    EXPECT_EQ(s.chart_state[97].num(), 30);
    const auto table = lines("resultat.doc");
    ASSERT_EQ(table.size(), 4u);
    EXPECT_EQ(table[0], "Ректификация:");
    EXPECT_EQ(table[1], "Иван Петров    15  5  1985 ");
    // Only the best row: the scores after it fall.
    EXPECT_EQ(table[3], " 0 гр. ТЕЛЬЦА  6         1  час 30 мин.       22  час 30  мин.");
    EXPECT_EQ(lines("0.doc").back(), "  Отректифицированное время   1  час  30  мин.");
    // The chart in place is that of the winner's moment.
    Session expected{platform, folder.path()};
    expected.natal.birth_longitude = 37.62;
    expected.mainwin.birth_latitude = 55.75;
    rect_candidate_chart(expected, CandidateMoment{2446200.5 - 1.5 / 24, 22.5});
    EXPECT_EQ(s.natal_cusps, expected.natal_cusps);
    EXPECT_EQ(s.natal_positions[2], expected.natal_positions[2]);
    EXPECT_EQ(s.chart_state[saved_position_slot(5)].num(), expected.natal_positions[5]);
    // Every ranked score is taken out of the lists.
    for (double score : s.rectification_run.candidate_scores) EXPECT_EQ(score, 0);
}

TEST_F(ResultReport, DomaTxtHoldsTheRectifiedCuspsOnceTheRunIsComplete) {
    const double jd = kMay15 - 1.5 / 24;
    win_at(jd, 22.5);
    folder.write("doma.txt", "1.5\r\n");
    ReportRun run(s);
    ASSERT_TRUE(rect_result_report(s));
    // Staged: the last good file stays until the run commits its hand-over files.
    EXPECT_EQ(folder.bytes("doma.txt"), "1.5\r\n");
    run.commit();
    const PlacidusFrame houses = moscow_cusps(jd, 22.5);
    std::string expected;
    for (int h = 1; h <= 12; ++h) expected += fixed(houses.cusps[h], 4, '.') + "\r\n";
    EXPECT_EQ(folder.bytes("doma.txt"), expected);
    for (int h = 1; h <= 12; ++h) EXPECT_NEAR(s.natal_cusps[h], houses.cusps[h], 1e-12) << h;
}

TEST_F(ResultReport, AHalfHourZoneMovesTheLocalMinute) {
    // 10.45 UT at a zone of 5 h 30 min is 16.15 local.
    s.zone_offset_with_dst = 5.5;
    win_at(kMay15 + 10.75 / 24, 10.75);
    ASSERT_TRUE(committed_run(s, [&] { return rect_result_report(s); }));
    EXPECT_EQ(s.chart_state[97].num(), 15);
    const std::string row = lines("resultat.doc").at(3);
    EXPECT_EQ(row, " 0 гр. ТЕЛЬЦА  6         16  час 15 мин.       10  час 45  мин.");
    EXPECT_EQ(lines("0.doc").back(), "  Отректифицированное время   16  час  15  мин.");
    const auto d22 = lines("d22.txt");
    EXPECT_EQ(d22.at(31), "15");
    EXPECT_EQ(d22.at(32), "16");
}

TEST_F(ResultReport, TheViewerGetsTheRectifiedBodiesAndClock) {
    struct Case {
        double jd, ut;
        std::string hour, minute, day;
    };
    // clang-format off
    const Case cases[] = {
        // 22.30 UT on 14 May is 1.30 local on the 15th.
        {kMay15 - 1.5 / 24, 22.5, "1", "30", "15"},
        // The window's 24.00 local: 0.00 on the day after the typed one.
        {kMay15 + 21.0 / 24, 21.0, "0", "0", "16"},
    };
    // clang-format on
    for (const Case& c : cases) {
        win_at(c.jd, c.ut);
        s.house_work[31] = 3;
        s.house_work[35] = 5;
        s.house_work[36] = 1985;
        ASSERT_TRUE(committed_run(s, [&] { return rect_result_report(s); }));
        const auto d22 = lines("d22.txt");
        ASSERT_EQ(d22.size(), 38u);
        Session winner{platform, folder.path()};
        winner.natal.birth_longitude = 37.62;
        winner.mainwin.birth_latitude = 55.75;
        rect_candidate_chart(winner, CandidateMoment{c.jd, c.ut});
        for (int k = 1; k <= 10; ++k) EXPECT_EQ(d22[k - 1], significant(winner.natal_positions[k])) << k;
        EXPECT_EQ(d22[13], significant(s.natal_positions[14]));
        EXPECT_EQ(d22[30], "3");
        EXPECT_EQ(d22[31], c.minute);
        EXPECT_EQ(d22[32], c.hour);
        EXPECT_EQ(d22[33], c.day);
        EXPECT_EQ(d22[34], "5");
        EXPECT_EQ(d22[35], "1985");
        EXPECT_EQ(d22[36], "0");
        EXPECT_EQ(d22[37], "\"Иван Петров\"");
    }
}

TEST_F(ResultReport, TheHouseListShowsTheRectifiedCusps) {
    const double jd = kMay15 - 1.5 / 24;
    win_at(jd, 22.5);
    s.form.Label62.caption = "старый список";
    ASSERT_TRUE(committed_run(s, [&] { return rect_result_report(s); }));
    const PlacidusFrame houses = moscow_cusps(jd, 22.5);
    std::string expected;
    for (int h = 1; h <= 12; ++h) {
        const int sign = static_cast<int>(houses.cusps[h] / 30) + 1;
        expected += " " + std::to_string(h) + "-й дом    " + fixed(houses.cusps[h] - 30 * (sign - 1), 3, ',') + " " +
                    std::string(cusp_sign_names[static_cast<std::size_t>(sign)]) + "\r\n";
    }
    EXPECT_EQ(s.form.Label62.caption, expected);
    EXPECT_EQ(s.form.Label62.caption.rfind(" 1-й дом    ", 0), 0u);
    EXPECT_NE(s.form.Label62.caption.find("\r\n 12-й дом    "), std::string::npos);
}

TEST_F(ResultReport, TheStatusesAreClearedAndStartAgainFromTheRectifiedChart) {
    const double jd = kMay15 - 1.5 / 24;
    win_at(jd, 22.5);
    auto& n = s.natal;
    for (int sign = 1; sign <= 12; ++sign)
        for (int body = 1; body <= 16; ++body) n.aphetic_karmic_sign_table[sign][body] = sign + body / 100.0;
    for (int i = 1; i <= 17; ++i) {
        for (auto* a : {&s.aphetic_status, &s.karmic_status, &s.cosmic_status}) (*a)[i] = 7;
        for (auto* a : {&n.minor_aspect_count, &n.major_aspect_count, &n.everyday_aspects_plus,
                        &n.everyday_aspects_minus, &n.phenomenal_aspects_plus, &n.phenomenal_aspects_minus,
                        &n.afflicting_sum, &n.supporting_sum, &n.essential_dignity_score, &n.accidental_dignity_score})
            (*a)[i] = 7;
    }
    // The Part of Fortune's dignity as the rectified chart was given it.
    s.aphetic_status[kPartOfFortune] = 5;
    n.accidental_dignity_score[kPartOfFortune] = 6;
    n.retrograde_flags[5] = true;
    s.chart_state[kBirthTimeAccuracy] = 3;
    s.birth_time_unknown = 1;
    for (double* x : {&n.supporting_total, &n.afflicting_total, &n.element_fire_weight, &n.element_water_weight,
                      &n.element_air_weight, &n.element_earth_weight, &n.yang_dominance_count,
                      &n.yin_dominance_count, &n.balanced_dominance_count})
        *x = 7;

    ASSERT_TRUE(committed_run(s, [&] { return rect_result_report(s); }));
    for (int i = 1; i <= 16; ++i) {
        for (auto* a : {&s.karmic_status, &s.cosmic_status}) EXPECT_EQ((*a)[i], 0) << i;
        for (auto* a : {&n.minor_aspect_count, &n.major_aspect_count, &n.everyday_aspects_plus,
                        &n.everyday_aspects_minus, &n.phenomenal_aspects_plus, &n.phenomenal_aspects_minus,
                        &n.afflicting_sum, &n.supporting_sum})
            EXPECT_EQ((*a)[i], 0) << i;
    }
    // The accidental dignities start again from the retrograde flags alone.
    for (int i = 1; i <= 7; ++i) {
        EXPECT_EQ(n.essential_dignity_score[i], 0) << i;
        EXPECT_EQ(n.accidental_dignity_score[i], i < 3 ? 0 : i == 5 ? -5
                                                                    : 4)
            << i;
    }
    // Every other point starts again too, but for the Part of Fortune's dignity.
    EXPECT_EQ(s.karmic_status[17], 0);
    EXPECT_EQ(n.essential_dignity_score[8], 0);
    EXPECT_EQ(n.accidental_dignity_score[17], 0);
    EXPECT_EQ(s.aphetic_status[kPartOfFortune], 5);
    EXPECT_EQ(n.accidental_dignity_score[kPartOfFortune], 6);
    EXPECT_EQ(s.chart_state[kBirthTimeAccuracy].num(), 8);
    EXPECT_EQ(s.birth_time_unknown, 0);
    for (double x : {n.supporting_total, n.afflicting_total, n.element_fire_weight, n.element_water_weight,
                     n.element_air_weight, n.element_earth_weight, n.yang_dominance_count, n.yin_dominance_count,
                     n.balanced_dominance_count})
        EXPECT_EQ(x, 0);

    // The aphetic statuses: the table's value of each body's sign, the Moon's
    // with its phase.
    Session winner{platform, folder.path()};
    winner.natal.birth_longitude = 37.62;
    winner.mainwin.birth_latitude = 55.75;
    rect_candidate_chart(winner, CandidateMoment{jd, 22.5});
    const auto& w = winner.natal_positions;
    double elongation = w[2] - w[1];
    if (elongation < 0) elongation += 360;
    const double phase = 1 + std::floor(elongation / 12.19075) < 16 ? 2 : -2;
    for (int k : {1, 3, 4, 5, 6, 7, 8, 9, 10}) {
        const int sign = static_cast<int>(w[k] / 30) + 1;
        EXPECT_DOUBLE_EQ(s.aphetic_status[k], sign + k / 100.0) << k;
    }
    EXPECT_DOUBLE_EQ(s.aphetic_status[2], static_cast<int>(w[2] / 30) + 1 + 0.02 + phase);
    EXPECT_EQ(s.aphetic_status[17], 0);
}

TEST_F(ResultReport, SelenaProserpinaLunarDayAndRulersAreThoseOfTheRectifiedMoment) {
    // Typed 1 June 1985 at noon; the best candidate is 1.30 local, 22.30 UT on 31 May.
    s.chart_state[kBirthDay] = 1;
    s.chart_state[kBirthMonth] = 6;
    const double june1 = kMay15 + 17;
    const double jd = june1 - 1.5 / 24;
    win_at(jd, 22.5);
    s.rectification.event_age_years[3] = 21;
    s.work_day = 1;
    s.work_month = 6;
    s.work_year = 1985;
    s.natal.lunar_day = 99;
    s.natal_positions[14] = 1;
    s.natal_positions[16] = 2;
    ASSERT_TRUE(committed_run(s, [&] { return rect_result_report(s); }));

    EXPECT_EQ(s.work_day, 31);
    EXPECT_EQ(s.work_month, 5);
    EXPECT_EQ(s.work_year, 1985);
    // As the natal run computes them for a birth on 31 May, and not as for 1 June.
    Session winner{platform, folder.path()};
    winner.natal.birth_longitude = 37.62;
    winner.mainwin.birth_latitude = 55.75;
    rect_candidate_chart(winner, CandidateMoment{jd, 22.5});
    winner.work_day = 1;
    winner.work_month = 6;
    winner.work_year = 1985;
    selena_proserpina_positions(winner, 0);
    const double selena_june = winner.selena_longitude, proserpina_june = winner.proserpina_longitude;
    winner.work_day = 31;
    winner.work_month = 5;
    selena_proserpina_positions(winner, 0);
    EXPECT_EQ(s.natal_positions[14], winner.selena_longitude);
    EXPECT_EQ(s.natal_positions[16], winner.proserpina_longitude);
    EXPECT_NE(s.natal_positions[14], selena_june);
    EXPECT_NE(s.natal_positions[16], proserpina_june);
    EXPECT_EQ(s.chart_state[saved_position_slot(14)].num(), s.natal_positions[14]);
    EXPECT_EQ(s.chart_state[saved_position_slot(16)].num(), s.natal_positions[16]);
    EXPECT_EQ(s.chart_state[saved_position_slot(15)].num(), winner.natal_positions[15]);
    EXPECT_EQ(s.chart_state[saved_position_slot(11)].num(), winner.natal_positions[11]);

    const auto& w = winner.natal_positions;
    double elongation = w[2] - w[1];
    if (elongation < 0) elongation += 360;
    EXPECT_EQ(s.natal.lunar_day.num(), 1 + std::floor(elongation / 12.19075));

    for (int h = 1; h <= 12; ++h) {
        const int sign = static_cast<int>(winner.natal_cusps[h] / 30) + 1;
        EXPECT_EQ(s.natal.natal_cusp_ruler[h], s.natal.modern_sign_ruler[sign]) << h;
        EXPECT_EQ(s.natal.natal_cusp_classic_ruler[h], s.natal.classical_sign_ruler[sign]) << h;
    }

    // With an event of known age, the Part of Fortune's dignity once, for this chart.
    fill_dignity_tables(winner);
    rect_part_of_fortune_dignity(winner);
    EXPECT_EQ(s.natal_positions[19], winner.natal_positions[19]);
    EXPECT_EQ(s.natal.accidental_dignity_score[19], winner.natal.accidental_dignity_score[19]);
    EXPECT_EQ(s.aphetic_status[19], winner.aphetic_status[19]);
}

class RectifiedRun : public TypedBirthFixture {};

TEST_F(RectifiedRun, TheNatalRunHandsOverTheRectifiedChart) {
    personal_horoscope(kMoscowKnown);
    ASSERT_TRUE(s.natal.chart_complete);
    const double typed_sun = s.natal_positions[1];
    platform.clock = DateTime{2026, 6, 1};
    enter_marriage_and_illness(s);
    s.chart_state[kRunKind] = kRunKindRectification;
    s.rectification_run.rectification_run_flag = 1;
    s.natal.rectification_window_start = 1;
    s.natal.rectification_window_end = 4;
    ASSERT_TRUE(committed_run(s, [&] { return natal_report_driver(s); }));

    // The rectified moment (local 1..4 at +3 is 22..1 UT) gives the houses of
    // doma.txt, which replaces the typed time's.
    const double ut = s.chart_ut_hours;
    EXPECT_TRUE(ut >= 22 - 1e-9 || ut <= 1 + 1e-9) << ut;
    const PlacidusFrame houses = placidus_cusps(ut, s.natal.birth_longitude, s.mainwin.birth_latitude,
                                                s.natal.birth_ut_julian_day, kVortanelPlacidusTolerance);
    std::string doma;
    for (int h = 1; h <= 12; ++h) doma += fixed(houses.cusps[h], 4, '.') + "\r\n";
    EXPECT_EQ(folder.bytes("doma.txt"), doma);
    // The viewer's clock is the rectified one of 0.doc.
    const auto d22 = lines("d22.txt");
    ASSERT_EQ(d22.size(), 38u);
    EXPECT_EQ(d22[36], "0");
    const std::string rectified = "  Отректифицированное время   " + d22[32] + "  час  " + d22[31] + "  мин.";
    const auto general = lines("0.doc");
    EXPECT_NE(std::find(general.begin(), general.end(), rectified), general.end()) << rectified;
    // The bodies of the report are those of the rectified moment, some 12 hours
    // before the typed 14.30: the Sun about half a degree back.
    EXPECT_NEAR(typed_sun - s.natal_positions[1], 0.5, 0.15);
}

}  // namespace
