#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "chart/points.h"
#include "report/report_channels.h"
#include "report/rule_runner.h"
#include "support/russian_text.h"
#include "support/session_fixture.h"
#include "vedic/periods/running_dasha.h"

namespace {

using Lines = std::vector<std::string>;

// A natal chart with whole-sign Vedic houses from a rising sign, the nine bodies
// in sidereal signs, and the lords in force. The sentences are read from the
// day files, where each forecast channel has a file of its own (the routine
// itself does not look at the forecast mode).
class RunningDasha : public SessionFixture {
protected:
    ForecastState& f = s.forecast;

    void SetUp() override {
        static constexpr int kRulers[14] = {0, 5, 4, 3, 2, 1, 3, 4, 5, 6, 7, 7, 6, 0};
        for (int i = 0; i < 14; ++i) s.natal.classical_sign_ruler[i] = kRulers[i];
        s.forecast_mode = 0;
        f.person_age_years = 30;
        // Each body alone in its sign, none of them conjunct.
        const int signs[14] = {0, 1, 2, 3, 4, 5, 6, 7, 0, 0, 0, 0, 8, 9};
        for (int p : {1, 2, 3, 4, 5, 6, 7, 12, 13}) place(p, signs[p]);
        rising(1);
    }

    // Sidereal longitudes in the middle of a sign, with the natal sign variables.
    void place(int body, int sign) {
        s.sidereal_longitudes[body] = (sign - 1) * 30 + 15;
        NatalState& n = s.natal;
        double* field[14] = {nullptr,
                             &n.sidereal_sign_sun,
                             &n.sidereal_sign_moon,
                             &n.sidereal_sign_mercury,
                             &n.sidereal_sign_venus,
                             &n.sidereal_sign_mars,
                             &n.sidereal_sign_jupiter,
                             &n.sidereal_sign_saturn,
                             nullptr,
                             nullptr,
                             nullptr,
                             nullptr,
                             &n.sidereal_sign_rahu,
                             &n.sidereal_sign_ketu};
        *field[body] = sign;
        lords();
    }
    void rising(int sign) {
        s.sidereal_longitudes[0] = (sign - 1) * 30 + 5;
        for (int h = 1; h <= 12; ++h) s.vedic.vedic_house_sign[h] = (sign + h - 2) % 12 + 1;
        lords();
    }
    // The lords of the houses and the signs they stand in.
    void lords() {
        for (int h = 1; h <= 12; ++h) {
            const double lord = s.natal.classical_sign_ruler[static_cast<int>(s.vedic.vedic_house_sign[h])];
            s.natal.vedic_house_lord[h] = lord;
            s.vedic.vedic_lord_sign[h] = static_cast<int>(s.sidereal_longitudes[static_cast<int>(lord)] / 30) + 1;
        }
    }
    void period(int maha, int antar) {
        s.vedic.forecast_maha_lord = maha;
        s.vedic.forecast_antar_lord = antar;
    }

    // The lines of a forecast channel (1, 6, 7 or 9) and the headings.
    Lines channel(int n) { return lines(std::to_string(n) + ".doc"); }
    Lines headings() { return lines("statist_solar.txt"); }
    // Everything the call wrote, headings first, then channels 1, 6, 7, 9.
    Lines all() {
        Lines out = headings();
        for (int n : {1, 6, 7, 9})
            for (const auto& l : channel(n)) out.push_back(l);
        return out;
    }
    // A fresh folder and channel memory for the next call.
    void again() {
        flush_report_files(s);
        for (const char* name : {"statist_solar.txt", "1.doc", "6.doc", "7.doc", "9.doc", "0.sol"})
            std::filesystem::remove(folder.path() / name);
        s.report = ReportState{};
    }
    Lines run() {
        again();
        dasa(s);
        return all();
    }
    Lines channel_after_run(int n) {
        run();
        return channel(n);
    }
};

// --- The sign values --------------------------------------------------------------------

TEST_F(RunningDasha, TransitSunEarlyInTropicalAriesIsInSiderealPisces) {
    s.natal.ayanamsa = 23.5;
    s.transit_positions[kSun] = 10;
    RunningDashaSigns d = running_dasha_signs(s);
    EXPECT_EQ(d.TS, 12);
    EXPECT_EQ(d.TS5, 4);
    EXPECT_EQ(d.TS9, 8);
    s.transit_positions[kSun] = 53.5;  // 30 degrees sidereal: Taurus
    EXPECT_EQ(running_dasha_signs(s).TS, 2);

    // A birth before the year 300: the ayanamsa is negative, and a transit Sun
    // near the end of Pisces passes 360 sidereal; it is Aries, not a sign 13.
    s.natal.ayanamsa = (100 - 300) * 50.3333 / 3600;
    s.transit_positions[kSun] = 359;
    d = running_dasha_signs(s);
    EXPECT_EQ(d.TS, 1);
    // The transiting lord of house 7 (Venus: Aries rising, Libra on house 7) likewise.
    s.transit_positions[kVenus] = 359;
    EXPECT_EQ(running_dasha_signs(s).T7, 1);
}

TEST_F(RunningDasha, SignValuesOfAChart) {
    // Aries rising: house 7 is Libra, its lord Venus stands in Cancer.
    s.vedic.vedic_navamsa_house_sign[1] = 7;
    s.vedic.vedic_navamsa_house_sign[7] = 1;
    s.vedic.arudha_house12 = 5;  // Leo: house 5; its ruler the Sun in Aries
    period(kMars, kSaturn);      // Saturn in Libra, ruled by Venus
    const RunningDashaSigns d = running_dasha_signs(s);
    EXPECT_EQ(d.S7, 4);  // Venus in Cancer
    EXPECT_EQ(d.D, kVenus);
    EXPECT_EQ(d.H5, 11);
    EXPECT_EQ(d.H9, 3);
    EXPECT_EQ(d.L5, 8);
    EXPECT_EQ(d.L9, 12);
    EXPECT_EQ(d.V5, 8);
    // The 5th sign from navamsa house 7 (Aries) is Leo, ruled by the Sun (Aries);
    // the 9th Sagittarius, ruled by Jupiter (Virgo).
    EXPECT_EQ(d.N5, 1);
    EXPECT_EQ(d.N9, 6);
    // No pratyantar lord set: the sign of slot 0, the ascendant.
    EXPECT_EQ(d.P, 1);
    EXPECT_EQ(d.PD, 5);  // Aries is ruled by Mars, which stands in Leo
    EXPECT_EQ(d.NR, kVenus);
    EXPECT_EQ(d.AH, 5);
    EXPECT_EQ(d.R, 1);
    EXPECT_EQ(d.RH, 1);
    EXPECT_EQ(d.AH5, 10);
    EXPECT_EQ(d.AH7, 12);
    EXPECT_EQ(d.AH11, 4);
}

// --- The general rules ----------------------------------------------------------------------

// M1 with every term held but (b) and (f): Mars, the pratyantar lord, in the 5th
// sign from house 7; the navamsa ascendant Libra, ruled by Venus.
class MarriageRule : public RunningDasha {
protected:
    void SetUp() override {
        RunningDasha::SetUp();
        place(kMars, 11);
        place(kVenus, 5);  // the lord of house 7 in Leo: S7 = 5
        s.vedic.forecast_pratyantar_lord = kMars;
        s.vedic.vedic_navamsa_house_sign[1] = 7;
        s.vedic.vedic_navamsa_house_sign[7] = 3;
    }
    bool married() {
        run();
        return channel(7) == Lines{"Брак или сожительство."};
    }
};

TEST_F(MarriageRule, ASignEqualToAPlanetNumberCounts) {
    // The antar lord, the Sun, in Aries: D is Mars, 5, which equals the sign of the
    // lord of house 7 (S7 = 5) in (b) and in (f).
    period(0, kSun);
    EXPECT_TRUE(married());
    f.person_age_years = 57;
    EXPECT_FALSE(married());
    f.person_age_years = 18;
    EXPECT_FALSE(married());
}

TEST_F(MarriageRule, HeaderScratchComparedWithTheSignOfTheSeventhLord) {
    // The Sun in Capricorn: D is Saturn, 7, equal to the sign of house 7 in (f);
    // (b) then holds only when header_text_scratch equals S7.
    period(0, kSun);
    place(kSun, 10);
    f.header_text_scratch = 0;  // as the year forecast leaves it before the table
    EXPECT_FALSE(married());
    f.header_text_scratch = 5;
    EXPECT_TRUE(married());
}

TEST_F(RunningDasha, MotherInLawOfAManByTheArudhaHouseAsASign) {
    // The arudha of house 12 in Gemini, house 3: AH11 = 2, the house number
    // compared with the Moon's sign (Taurus).
    s.vedic.arudha_house12 = 3;
    s.person_sex = 1;
    f.solar_cusp_ruler[10] = kSaturn;
    s.natal.natal_cusp_ruler[10] = kJupiter;
    f.transit_to_natal_affliction_sum[kSaturn] = 9.5;
    f.solar_karmic_status[kJupiter] = -3.5;
    EXPECT_EQ(run(), Lines{"Bраждебность со стороны тещи."});
    f.transit_to_natal_affliction_sum[kSaturn] = 9;
    EXPECT_TRUE(run().empty());
    f.transit_to_natal_affliction_sum[kSaturn] = 9.5;
    s.person_sex = 2;
    EXPECT_TRUE(run().empty());
}

TEST_F(RunningDasha, MarriagePossibleWithTheSeventhLordTransitingAries) {
    place(kVenus, 1);  // the lord of house 7 in Aries
    s.transit_positions[kVenus] = 10;
    s.natal.life_score_marriage = 80;
    s.natal.life_score_marriage_troubles = 10;
    f.transit_to_natal_support_sum[kVenus] = 9.5;
    EXPECT_EQ(channel_after_run(7), Lines{"Если Вы не состоите в браке, возможна свадьба."});
    s.natal.life_score_marriage = 75;
    EXPECT_TRUE(channel_after_run(7).empty());
}

TEST_F(RunningDasha, SignOfTheTransitingSeventhLordServesAsAHouseNumber) {
    // Venus in Virgo (house 6); every body benefic but Mercury, the lord of house
    // 3: only when the transiting Venus stands in sign 3 does X = the lord of
    // house T7 = Mercury let the warning through.
    place(kJupiter, 12);
    place(kVenus, 6);
    for (int p = 1; p <= 13; ++p) s.vedic_status_code[p] = "BL";
    s.vedic_status_code[kMercury] = "";
    s.transit_positions[kVenus] = 75;  // Gemini
    EXPECT_EQ(channel_after_run(7), Lines{"Союз, заключенный в этом году, если Вы еще не в браке, может оказаться несчастливым."});
    s.transit_positions[kVenus] = 45;  // Taurus: X is Venus
    EXPECT_TRUE(channel_after_run(7).empty());
}

// --- House block A ------------------------------------------------------------------------

TEST_F(RunningDasha, MahaLordRulingTwoHousesRunsTheOpeningTwiceAndWritesItOnce) {
    // Aries rising: Mars rules houses 1 and 8.
    period(kMars, 0);
    s.benefic_points[kSun] = 5;
    f.transit_to_natal_support_sum[kJupiter] = 6;
    f.solar_karmic_status[kJupiter] = 5.5;
    f.solar_point_state[kSaturn] = "POR";
    s.malefic_points[kMars] = 2;
    s.natal.anareta_planet = kMars;
    run();
    EXPECT_EQ(channel(1), (Lines{"Успех в Ваших начинаниях. Помощь может прийти от отца.", "Период приносит проблемы и трудности."}));

    f.solar_karmic_status[kJupiter] = 5;
    run();
    EXPECT_EQ(channel(1), Lines{"Период приносит проблемы и трудности."});

    // The Sun in house 6 shuts the opening rules.
    f.solar_karmic_status[kJupiter] = 5.5;
    place(kSun, 6);
    run();
    EXPECT_EQ(channel(1), Lines{"Период приносит проблемы и трудности."});
}

// --- House block B ------------------------------------------------------------------------

TEST_F(RunningDasha, HouseOfBlockBFollowsTheChainOfReassignments) {
    // Libra rising: Mercury rules house 12 and stands in Scorpio, house 2; K
    // becomes 2 at house 2 and then 8 at house 8, whose sign is Taurus (2).
    rising(7);
    place(kMercury, 8);
    period(kNorthNode, 0);
    f.transit_to_natal_support_sum[kJupiter] = 6;  // B2a would hold in house 2
    f.transit_to_natal_support_sum[kMercury] = 9;
    run();
    EXPECT_EQ(headings(), Lines{"   Даша Раху"});
    EXPECT_EQ(channel(1), Lines{"Общие финансы, страхование и тема смерти. Возможны кражи, несчастные случаи, хронические болезни и болезни половой системы."});
}

TEST_F(RunningDasha, HouseOfBlockBReadsItsOwnNumberAsABody) {
    // Aries rising: Jupiter rules house 12. In Leo it makes K = 5, and block B
    // weighs the points of body 5, Mars.
    place(kMars, 10);
    place(kJupiter, 5);
    s.benefic_points[kJupiter] = 10;
    f.solar_to_natal_support_total = 5;
    f.solar_to_natal_affliction_total = 1;
    f.transit_to_natal_support_total = 5;
    f.transit_to_natal_affliction_total = 1;
    f.transit_to_natal_support_sum[kJupiter] = 2;
    s.benefic_points[kMars] = 3;
    s.malefic_points[kMars] = 1;
    EXPECT_EQ(channel_after_run(1), Lines{"Очень хорошие результаты."});
    s.malefic_points[kMars] = 3;
    EXPECT_TRUE(channel_after_run(1).empty());

    // In Pisces: K = 12 and body 12, Rahu.
    place(kJupiter, 12);
    s.natal.anareta_planet = kSaturn;
    f.transit_to_natal_state[kMoon] = "POR";
    f.transit_to_natal_affliction_sum[kSaturn] = 20;
    s.malefic_points[kNorthNode] = 2;
    s.benefic_points[kNorthNode] = 1;
    EXPECT_EQ(channel_after_run(1), Lines{"В основном тревожный период: расходы, долги, кражи, болезни, больницы, тюрьмы, поездки в дальние страны."});
    s.benefic_points[kNorthNode] = 2;
    EXPECT_TRUE(channel_after_run(1).empty());
}

// --- The period blocks --------------------------------------------------------------------

TEST_F(RunningDasha, PeriodAndSubPeriodHeadings) {
    const struct {
        int maha, antar;
        Lines headings;
    } cases[] = {
        {kMoon, kJupiter, {"  Даша Луны", "   АнтарДаша Гуру - Юпитера"}},
        {kSun, kSaturn, {"   Даша Солнца", "   АнтарДаша Шани"}},
        {kSun, kJupiter, {"   Даша Солнца", "   АнтарДаша Юпитера"}},
        // Mars not in house 2 or 7: the antar heading alone.
        {kMars, kMars, {"   Даша Марса", "  АнтарДаша Марса"}},
        {kMars, kVenus, {"   Даша Марса", "   АнтарДаша Венеры"}},
        {kNorthNode, kJupiter, {"   Даша Раху"}},
        {kNorthNode, kNorthNode, {"   Даша Раху", "  АнтарДаша Раху"}},
        {kJupiter, kSaturn, {"   Даша Гуру-Юпитера"}},
        {kJupiter, kNorthNode, {"   Даша Гуру-Юпитера", "  Подпериод Раху в Главном периоде Юпитера"}},
        {kMercury, kNorthNode, {"   Даша Буддхи", "   Подпериода Раху в Главном периоде Меркурия"}},
        {kMercury, kSouthNode, {"   Даша Буддхи"}},
        {kVenus, kNorthNode, {"  Даша Шукры - Венеры", "  Подпериод Раху в Главном периоде Венеры."}},
        {kVenus, kSun, {"  Даша Шукры - Венеры", " Подпериод Солнца в Главном периоде Венеры"}},
        // A lord without a block.
        {0, kSun, {}},
        {kUranus, kSun, {}},
    };
    for (const auto& c : cases) {
        period(c.maha, c.antar);
        EXPECT_EQ(run(), c.headings) << c.maha << " " << c.antar;
    }
}

TEST_F(RunningDasha, KetuPeriodWritesItsTwoHeadingsForEverySubPeriod) {
    const struct {
        int antar;
        const char* heading;
    } cases[] = {
        {kSouthNode, " Подпериод Кету в Главном периоде Кету"},
        {kVenus, " Подпериод Венеры в Главном периоде Кету"},
        {kSun, " Подпериод Солнца в Главном периоде Кету"},
        {kMoon, " Подпериод Луны в Главном периоде Кету"},
        {kMars, "  Подпериод Марса в Главном периоде Кету"},
        {kNorthNode, "  Подпериод Раху в Главном периоде Кету"},
        {kJupiter, "  Подпериод Юпитера в Главном периоде Кету"},
        {kSaturn, "  Подпериод Сатурна в Главном периоде Кету"},
        {kMercury, "   Подпериод Меркурия в Главном периоде Кету"},
    };
    for (const auto& c : cases) {
        period(kSouthNode, c.antar);
        EXPECT_EQ(run(), (Lines{" Даша Кету", c.heading})) << c.antar;
    }
}

TEST_F(RunningDasha, MarsSubPeriodOfJupiterTestsTheTwoSignsCountedFromJupiter) {
    // Jupiter in Taurus: the difference of the signs equals Mars in Aries, the
    // eighth sign from Jupiter is Sagittarius; Gemini is neither.
    period(kJupiter, kMars);
    place(kJupiter, 2);
    s.vedic_status_code[kMoon] = "PAG-";
    for (const auto& [mars, writes] : {std::pair{1, true}, std::pair{9, true}, std::pair{3, false}}) {
        place(kMars, mars);
        EXPECT_EQ(channel_after_run(1) == Lines{"Трудности и тревоги."}, writes) << mars;
    }
}

// One rule of each period block, just past its bound and at it.
TEST_F(RunningDasha, PeriodRulesFireOnlyPastTheirBounds) {
    struct Case {
        const char* rule;
        int maha, antar;
        void (*set)(Session&, bool past);
        int channel;
        const char* line;
        int moved_body = 0, to_sign = 0;  // a body placed elsewhere first
    };
    const Case cases[] = {
        {"SU2a", kSun, 0,
         [](Session& s, bool past) {
             s.vedic_status_code[kSun] = "BL";
             s.benefic_points[kSun] = past ? 10 : 9;
         },
         1, "Период затрагивает счастье, здоровье, привлекательность, известность и уважение, личные желания, жизненные цели, продвижение по службе."},
        {"MA5b", kMars, 0,
         [](Session& s, bool past) {
             ForecastState& f = s.forecast;
             f.transit_to_natal_state[kJupiter] = "POR";
             f.transit_to_natal_state[kSaturn] = "POR";
             f.solar_karmic_status[kSaturn] = -1;
             f.solar_to_natal_affliction_sum[kJupiter] = 14;
             f.transit_to_natal_affliction_sum[kJupiter] = past ? 13.5 : 13;
         },
         1, "Потеря собственности."},
        {"R8", kNorthNode, kVenus,
         [](Session& s, bool past) {
             s.natal.life_score_wealth = 60;
             s.natal.supporting_sum[kJupiter] = 9;
             s.aphetic_status[kJupiter] = past ? 80.5 : 80;
             s.forecast.solar_support_sum[kJupiter] = 1;
             s.forecast.transit_to_natal_support_sum[kJupiter] = 1;
         },
         1, "Богатство."},
        {"J2", kJupiter, 0,
         [](Session& s, bool past) {
             ForecastState& f = s.forecast;
             s.vedic_status_code[kJupiter] = "BL";
             f.transit_to_natal_state[kJupiter] = "DOB";
             s.karmic_status[kJupiter] = 8;
             s.karmic_status[kSaturn] = 5;
             s.benefic_points[kJupiter] = 6;
             s.natal.fame_score = 1;
             s.natal.life_score_wealth = 60;
             f.transit_to_natal_support_sum[kUranus] = 9;
             f.solar_karmic_status[kJupiter] = past ? 3.5 : 3;
         },
         1, "Можно ожидать увеличение богатства, расширение Вашей деятельности, рост известности и славы, уважение от старших, покровительство от правительства, продвижение по службе."},
        {"S3", kSaturn, 0,
         [](Session& s, bool past) {
             ForecastState& f = s.forecast;
             f.solar_to_natal_support_sum[kJupiter] = 6;
             f.transit_to_natal_support_sum[kJupiter] = past ? 9.5 : 9;
         },
         1, "Поездки или торговля в местах, где живут иностранцы."},
        {"M4", kMercury, 0,
         [](Session& s, bool past) {
             ForecastState& f = s.forecast;
             f.transit_to_natal_support_sum[kUranus] = 7;
             f.transit_to_natal_support_sum[kMercury] = 9;
             s.aphetic_status[kMercury] = 71;
             s.karmic_status[kUranus] = past ? -4.5 : -4;
         },
         9, "Возможность изучить новые языки.", kMercury, 5},
        {"V1", kVenus, kVenus,
         [](Session& s, bool past) {
             s.benefic_points[kVenus] = 10;
             s.malefic_points[kVenus] = past ? 3.9 : 4;
             s.forecast.transit_to_natal_support_sum[kJupiter] = 10;
         },
         1, "Будет прибыль богатства."},
    };
    for (const Case& c : cases) {
        for (bool past : {true, false}) {
            static_cast<CalculationState&>(s) = CalculationState{};
            SetUp();
            period(c.maha, c.antar);
            if (c.moved_body) place(c.moved_body, c.to_sign);
            c.set(s, past);
            again();
            dasa(s);
            const Lines out = channel(c.channel);
            EXPECT_EQ(out == Lines{c.line}, past) << c.rule << (past ? " past its bound" : " at its bound");
        }
    }
}

// --- The Saturn period's exits -----------------------------------------------------------

class SaturnPeriod : public RunningDasha {
protected:
    void SetUp() override {
        RunningDasha::SetUp();
        // Sagittarius rising: Saturn in Libra stands in house 11 (gate S6).
        rising(9);
        period(kSaturn, kSaturn);
        f.solar_to_natal_support_sum[kJupiter] = 6;  // S3: Saturn in Libra
        f.transit_to_natal_support_sum[kJupiter] = 10;
        f.transit_to_natal_support_sum[kSaturn] = 1;  // S6a
        s.natal.natal_cusp_classic_ruler[10] = kMercury;
        s.natal.essential_dignity_score[kMercury] = -6;
        s.malefic_points[kSaturn] = 8;
        f.transit_to_natal_state[kSaturn] = "POR";
    }
    static constexpr const char* kS3 = "Поездки или торговля в местах, где живут иностранцы.";
    static constexpr const char* kS6a = "Высокий пост, авторитет, влияние на массы.";
};

TEST_F(SaturnPeriod, StopsAfterTheSignRulesUnlessTransitJupiterIsWellPlaced) {
    f.transit_to_natal_state[kJupiter] = "POR";
    run();
    EXPECT_EQ(headings(), Lines{"   Даша Шани"});
    EXPECT_EQ(channel(1), Lines{kS3});
}

TEST_F(SaturnPeriod, StopsBeforeTheAfflictionRulesUnlessItsGateHolds) {
    f.transit_to_natal_state[kJupiter] = "DOB";
    s.malefic_points[kSaturn] = 7;
    run();
    EXPECT_EQ(headings(), Lines{"   Даша Шани"});
    EXPECT_EQ(channel(1), (Lines{kS3, kS6a}));

    s.malefic_points[kSaturn] = 8;
    run();
    EXPECT_EQ(headings(), (Lines{"   Даша Шани", "   Подпериод Сатурна в Главном периоде Сатурна"}));
    EXPECT_EQ(channel(1), (Lines{kS3, kS6a}));

    // Both exits passed, a sub-period rule writes: S11 on the health channel.
    s.malefic_points[kSaturn] = 9;
    f.transit_to_natal_affliction_sum[kMars] = 14;
    run();
    EXPECT_EQ(channel(6), Lines{"Опасность ранения отравленным оружием, сильные кровотечения, волдыри, дизентерия."});
}

// --- The sentences ------------------------------------------------------------------------

TEST(RunningDashaLines, EverySentenceIsRussianWithLatinLettersOnlyWhereTheRulesHaveThem) {
    [[maybe_unused]] void (*const routine)(Session&) = dasa;
    // The rules whose sentences carry a look-alike Latin letter (M2 and M5 the
    // general rules, not the Mercury period's).
    const std::set<std::string> latin = {"M2", "M5", "A11b", "B12b", "SU3a", "SU4", "MA3", "MA3a", "MA4", "MA5a", "MA6a", "MA6b"};
    // Sentences without a full stop at the end.
    const std::set<std::string> open_ended = {"MA3", "SU-K"};
    std::set<std::string> seen;
    int sentences = 0;
    for (const rules::ListedRow& r : rules::listing()) {
        if (r.routine != "dasa" || !r.to || r.to == report_append_statist_solar) continue;
        ++sentences;
        const std::string where = r.id + ": " + r.text;
        EXPECT_TRUE(fits_cp1251(r.text)) << where;
        EXPECT_TRUE(has_cyrillic_letter(r.text)) << where;
        const bool with_latin = latin.count(r.id) == 1 && r.case_value != double{kMercury};
        EXPECT_EQ(has_latin_letter(r.text), with_latin) << where;
        EXPECT_EQ(r.text.back() == '.', open_ended.count(r.id) == 0) << where;
        if (with_latin) seen.insert(r.id);
    }
    EXPECT_GT(sentences, 0);
    EXPECT_EQ(seen, latin);
}

}  // namespace
