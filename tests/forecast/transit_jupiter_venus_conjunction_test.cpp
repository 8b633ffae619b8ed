// Conjunctions of the moving Jupiter and of the transiting Venus with the natal points.
#include "forecast/transit_jupiter_venus_conjunction_texts.h"

#include <gtest/gtest.h>

#include "forecast/transit_fixture.h"

namespace {

using namespace points;

void jupiter(Session& s) { transit_jupiter_conjunction_texts(s); }

TEST_F(TransitTextTest, JupiterBeyondSaturnAndVenusBeyondSaturnWriteNothing) {
    for (int k = Uranus; k <= Proserpina; ++k) {
        run(transit_jupiter_conjunction_texts, k);
        run(transit_venus_conjunction_texts, k);
    }
    // Beyond Saturn not even a heading may appear.
    EXPECT_EQ(written(), "");
    // Two points that do have a reading follow, so the empty result above cannot come from
    // routines that write nothing at all. There is no clear() between the runs: written() gathers
    // both headings in the order of the calls, joined by a bar.
    run(transit_jupiter_conjunction_texts, Mercury);
    run(transit_venus_conjunction_texts, Saturn);
    EXPECT_EQ(written(),
              "H:   ТРАНЗИТНЫЙ ЮПИТЕР В СОЕДИНЕНИИ С МЕРКУРИЕМ  | H:  ТРАНЗИТНАЯ ВЕНЕРА В СОЕДИНЕНИИ С САТУРНОМ");
}

TEST_F(TransitTextTest, JupiterOnTheSunMarriageAndForAWomanItsGiftsAfterIt) {
    // JC8 ...
    SAP(Venus, 86);
    TU(Neptune, 13);
    SU(Jupiter, 4.5);
    f.person_age_years = 30;
    SU(Venus, 1);
    TU(Venus, 10);
    SK(Venus, 1);
    f.solar_support_sum[Venus] = 2;
    TU(Jupiter, 9);
    const std::string jc8 = "7:Возможно заключение брака, вплоть до венчания в церкви.";
    const std::string jc9 = "7:Возможна выгода от отношений с мужчинами, например подарки.";
    // Both turns use the same scores, so the extra line JC9 can come only from sex 2. The whole
    // output is compared, which also fixes the order of the lines and shows that no other rule
    // fires on these values.
    for (double sex : {1.0, 2.0}) {
        clear();
        s.person_sex = sex;
        run(jupiter, Sun);
        EXPECT_EQ(written(), "H:   ТРАНЗИТНЫЙ ЮПИТЕР В СОЕДИНЕНИИ С СОЛНЦЕМ | " + jc8 + (sex == 2 ? " | " + jc9 : ""));
    }
    // ... and JC9's own conditions without JC8 write nothing.
    clear();
    // The sex is still 2 from the loop's last turn and the scores are unchanged. Age 50 alone
    // stops JC8, and JC9 falls silent with it.
    f.person_age_years = 50;
    run(jupiter, Sun);
    EXPECT_EQ(written(), "H:   ТРАНЗИТНЫЙ ЮПИТЕР В СОЕДИНЕНИИ С СОЛНЦЕМ");
}

TEST_F(TransitTextTest, JupiterOnTheMoonSpeaksOfTheDayOrOfTheYear) {
    NK(Jupiter, 4);
    NK(Moon, 2);
    SU(Jupiter, 6.5);
    SS(Mercury, "DOB");
    SS(Saturn, "DOB");
    const std::string day_line = "День хорош для деловых связей и переговоров любого рода.";
    const std::string year_line = "Год хорош для деловых связей и переговоров любого рода.";
    const std::string wealth = "Период материального благополучия.";
    // Mode 0 writes the day's wording and mode 1 the year's, in either pass. In the last row the
    // first two totals are equal, 5 and 5, so the year line is missing, and the wealth line goes
    // with it although tu_jupiter is 1 again.
    const struct {
        int mode, pass;
        double snst, snat, tu_jupiter;
        bool day, year, jc15;
    } cases[] = {
        {0, 0, 5, 1, 1, true, false, false},
        {1, 1, 5, 1, 1, false, true, true},
        {1, 2, 5, 1, 0, false, true, false},  // JC15 needs TU[Jupiter] > TA[Saturn]
        {1, 2, 5, 5, 1, false, false, false}, // the year's gate needs SNST > SNAT
    };
    for (const auto& c : cases) {
        clear();
        s.forecast_mode = c.mode;
        s.chart_state[85] = c.pass;
        totals(c.snst, c.snat, 0, 0);
        TU(Jupiter, c.tu_jupiter);
        run(jupiter, Moon);
        const std::string w = written();
        EXPECT_EQ(has(w, day_line), c.day) << c.pass;
        EXPECT_EQ(has(w, year_line), c.year) << c.pass;
        EXPECT_EQ(has(w, wealth), c.jc15) << c.pass;
    }
    clear();
    // With the birth time unknown, a contact with the natal Moon writes nothing, not even its
    // heading.
    s.birth_time_unknown = 1;
    run(jupiter, Moon);
    EXPECT_EQ(written(), "");
}

TEST_F(TransitTextTest, JupiterOnTheMoonFamilyLinesNeedTheTransitsToSupport) {
    NK(Jupiter, 3);
    NK(Moon, 2);
    SU(Jupiter, 8);
    const std::string jc16 = "Счастливый период воодушевления";
    const std::string jc17 = "Хороший период для помолвки, свадьбы";
    // The third total has to exceed the fourth strictly: 5 against 5 is not enough, 5.1 against 5
    // is. The second run may add to the same output because the first has just been shown to lack
    // both lines.
    totals(0, 0, 5, 5);
    run(jupiter, Moon);
    EXPECT_FALSE(has(written(), jc16));
    EXPECT_FALSE(has(written(), jc17));
    totals(0, 0, 5.1, 5);
    run(jupiter, Moon);
    EXPECT_TRUE(has(written(), jc16));
    EXPECT_TRUE(has(written(), jc17));
}

TEST_F(TransitTextTest, JupiterOnTheMoonAddsAfflictionAndSupportForTheRelatives) {
    const std::string jc25 = "7:Дом могут посетить многие старшие родственники.";
    // The rule compares the sum of the two Mercury values, not either one: 5 + 5 = 10 passes the
    // limit of 9, though neither half does.
    SA(Mercury, 5);
    SU(Mercury, 5);
    SA(Moon, 4);
    SU(Moon, 4.5);
    SA(Saturn, 8.5);
    run(jupiter, Moon);
    EXPECT_TRUE(has(written(), jc25));
    // Without this clear() the line from the first run would still be in the output, and the check
    // after 5 + 4 would fail.
    clear();
    SU(Mercury, 4);  // 9, not above 9
    run(jupiter, Moon);
    EXPECT_FALSE(has(written(), jc25));
}

// The Venus case: JC36 and JC37 after it, the gate of youth over JC39 to JC41, and
// the gate of fortune over JC42 to JC44.
class JupiterOnVenus : public TransitTextTest {
public:
    // Each call empties the output and then reads the scores as they stand, so a test can change
    // one value and compare the returned strings. Scores set earlier stay in force between calls.
    std::string venus() {
        clear();
        run(transit_jupiter_conjunction_texts, Venus);
        return written();
    }
};

TEST_F(JupiterOnVenus, LoveImprovesAndFlowersOnlyAfterTheMeeting) {
    const std::string jc36 = "Любовная жизнь налаживается";
    const std::string jc37 = "Успех в искусствах или любви. Расцвет чувств.";
    f.person_age_years = 30;
    NA(Venus, 100);
    SU(Venus, 4.5);
    SU(Moon, 7.5);
    SS(Venus, "DOB");
    SS(Neptune, "DOB");
    f.solar_point_state[Venus] = "DOB";
    // JC37 looks up the ruler of the fifth solar cusp and tests that planet's value. Naming Mars
    // here is what makes the SK(Mars, ...) lines below count.
    f.solar_cusp_ruler[5] = Mars;
    SK(Mars, -6.5);  // abs(SK[SR5]) > 6
    std::string w = venus();
    EXPECT_TRUE(has(w, jc36) && has(w, jc37));
    SK(Mars, 6);
    EXPECT_FALSE(has(venus(), jc37));
    // The value goes back above 6 so that only the age can silence JC37 in the next run.
    SK(Mars, 7);
    f.person_age_years = 49;  // JC36 fails: JC37 is not tested
    w = venus();
    EXPECT_FALSE(has(w, jc36) || has(w, jc37));
}

TEST_F(JupiterOnVenus, TheGateOfYouthHoldsStrictlyBetween17And40) {
    const std::string jc40 = "Используйте это время для объяснений, свадьбы, семейных торжеств.";
    const std::string jc41 = "Радостные события в доме";
    SK(Moon, 5);
    SK(Saturn, 4);
    f.solar_point_state[Venus] = "DOB";
    TU(Jupiter, 3);
    NA(Jupiter, 76);
    // Both ends of the gate are closed: 17 and 40 fail although the scores for JC40 are already in
    // place.
    for (double age : {17.0, 40.0}) {
        f.person_age_years = age;
        EXPECT_FALSE(has(venus(), jc40)) << age;
    }
    // At 39.9 the gate opens and JC40 appears, while JC41 still waits for its own conditions, set
    // next.
    f.person_age_years = 39.9;
    EXPECT_TRUE(has(venus(), jc40));
    EXPECT_FALSE(has(venus(), jc41));
    SAP(Jupiter, 1);
    TU(Venus, 9);
    TU(Moon, 10);
    f.solar_point_state[Moon] = "DOB";
    EXPECT_TRUE(has(venus(), jc41));
    // JC41's own conditions still hold, so its absence at 40 shows that the same gate stands over
    // it.
    f.person_age_years = 40;
    EXPECT_FALSE(has(venus(), jc41));
}

TEST_F(JupiterOnVenus, CreativityOnlyInTheYearForecastAndBeyondTheUsualAfterIt) {
    const std::string jc43 = "Все складывается благоприятно для творчества";
    const std::string jc44 = "Возможны творческие успехи, превосходящие Ваш обычный уровень.";
    NK(Venus, 3);
    TU(Jupiter, 1);
    SK(Jupiter, 1);
    f.solar_point_state[Venus] = "DOB";
    TU(Neptune, 10);
    TU(Venus, 8);
    SK(Venus, 3);
    SK(Neptune, 4);
    EXPECT_FALSE(has(venus(), jc43));  // the forecast by days
    // No score has changed since the silent run by days; the switch to the year forecast alone
    // brings both lines.
    year_pass(2);
    std::string w = venus();
    EXPECT_TRUE(has(w, jc43) && has(w, jc44));
    NK(Venus, 2);  // the gate fails
    w = venus();
    EXPECT_FALSE(has(w, jc43) || has(w, jc44));
}

TEST_F(JupiterOnVenus, LuxuriesNeedTheTransitsToSupportTheLaterLinesNot) {
    NK(Jupiter, 4);
    NK(Venus, 4);
    SU(Jupiter, 9);
    SS(Venus, "DOB");
    SS(Moon, "DOB");
    TH(Venus, 1);
    TH(Jupiter, 2);
    TT(Saturn, 0.5);
    const std::string jc28 = "Возникает желание тратить деньги на роскошь.";
    const std::string jc38 = "Вы проявляете к партнерам большую доброту и внимание.";
    // Equal totals, 3 and 3, hold back JC28, yet the same run writes JC38, so a closed gate does
    // not end the reading. At 3.1 against 3 JC28 appears as well.
    totals(0, 0, 3, 3);
    std::string w = venus();
    EXPECT_FALSE(has(w, jc28));
    EXPECT_TRUE(has(w, jc38));
    totals(0, 0, 3.1, 3);
    EXPECT_TRUE(has(venus(), jc28));
}

TEST_F(TransitTextTest, VenusOnTheSunCharmsOnlyWhenEveryScoreAgrees) {
    TU(Venus, 9);
    NK(Venus, 1);
    SU(Jupiter, 2);
    STS(Jupiter, 1);
    SS(Jupiter, "DOB");
    SS(Sun, "DOB");
    TH(Jupiter, 2);
    SU(Venus, 8);
    TH(Venus, 1);
    run(transit_venus_conjunction_texts, Sun);
    EXPECT_TRUE(has(written(), "7:Возрастают Ваше обаяние"));
    clear();
    // One value moves, from below TH[Venus] to equal with it. The comparison is strict, so the
    // sentence goes and only the heading, which depends on no score here, is left.
    STS(Venus, 1);  // TH[Venus] no longer above it
    run(transit_venus_conjunction_texts, Sun);
    EXPECT_EQ(written(), "H:  ТРАНЗИТНАЯ ВЕНЕРА В СОЕДИНЕНИИ С СОЛНЦЕМ");
    clear();
    // The Venus reading keeps the same rule as the Jupiter one: no birth time, no text for the
    // natal Moon.
    s.birth_time_unknown = 1;
    run(transit_venus_conjunction_texts, Moon);
    EXPECT_EQ(written(), "");
}

}  // namespace
