// Mercury in the houses: the karmic bound of 2.5 taken strictly, an unset Vedic
// word read as "not BL", and the rows tested only under another row.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>

#include "vedic/houses/house_reading_fixture.h"
#include "report/report_channels.h"

namespace {

using MercuryHouseEdges = HouseReadingTest;

TEST_F(MercuryHouseEdges, HouseThreeNeedsKarmaAboveTwoAndAHalf) {
    mercury_in(3);
    s.aphetic_status[kSaturn] = 61;  // with the support below: the group of III.4
    s.natal.supporting_sum[kMercury] = 5;
    s.benefic_points[kMercury] = 12;  // the group of III.8 and III.10
    s.karmic_status[kMercury] = 2.5;
    vedic_mercury_house_reading(s);
    EXPECT_EQ(doc(3), "");
    s.karmic_status[kMercury] = 3;
    vedic_mercury_house_reading(s);
    EXPECT_EQ(doc(3),
              "Cпособность работать с цифрами и фактами. | У Вас будет много братьев или сестер. | "
              "Младшие родственники будут интеллектуальны.");
}

TEST_F(MercuryHouseEdges, UnsetWordIsNotBL) {
    const struct {
        int house, doc;
        std::string line;
        bool needs_bl;
    } cases[] = {
        {3, 1, "Личность будет непостоянна, нервозна, возбудима или неустойчива.", false},
        {2, 2, "Будет богат.", true},
    };
    // III.12: an unsteady, nervous Mercury; II.7: rich under a Jupiter in strength.
    s.karmic_status[kMercury] = -1.5;
    s.malefic_points[kMercury] = 7;
    s.karmic_status[kMars] = -4;
    s.planet_state[kMercury] = "POR";
    s.natal.afflicting_sum[kMars] = 6;
    s.karmic_status[kJupiter] = 9;
    s.aphetic_status[kJupiter] = 86;
    s.natal.supporting_sum[kJupiter] = 9;
    s.natal.life_score_wealth = 81;
    for (const auto& k : cases) {
        mercury_in(k.house);
        s.vedic_status_code[kMercury] = std::string();
        vedic_mercury_house_reading(s);
        const std::string unset = doc(k.doc);
        s.vedic_status_code[kMercury] = "BL";
        vedic_mercury_house_reading(s);
        const std::string after_bl = doc(k.doc);
        if (k.needs_bl) {
            EXPECT_EQ(unset, "") << k.house;
            EXPECT_EQ(after_bl, k.line) << k.house;
        } else {
            EXPECT_EQ(unset, k.line) << k.house;
            EXPECT_EQ(after_bl, k.line) << k.house;  // nothing more with "BL"
        }
    }
}

// Each case sets a chart in which a row and the row under it both hold on their
// own terms, then (but for the first case of a house) breaks the row above: the
// row under it is then not written either.
TEST_F(MercuryHouseEdges, RowsUnderAnotherRowNeedItToHold) {
    const std::string nerves = "Mогут быть нервные расстройства,дефекты речи,ментальные проблемы и слабое здоровье.";
    const std::string staff = "Будут трудности в профессиональной сфере и с подчиненными.";
    const std::string paid = "Будет хорошая работа с высокой оплатой.";  // VI.5, under no row
    const std::string wealth = "Хорошая позиция планет для богатства, счастья, почета.";
    const std::string trade = "Может быть очень опытен в коммерции или торговле.";
    const std::string career = "Успешная карьера и хорошая репутация.";
    const std::string fortune = "Вы заработаете огромное богатство.";
    const std::string spirit = "Сможет получить духовные знания и глубоко проникнет в эти вопросы.";
    const std::string lucky = "Будет удачлив и всегда будет находить благоприятное разрешение своих проблем.";
    // House VI (Aquarius rising: Mars lord of X, the Moon lord of VI): VI.6 and VI.7.
    auto house6 = [&] {
        s.benefic_points[kMercury] = 2;
        s.malefic_points[kMercury] = 14;
        s.karmic_status[kMercury] = -1;
        s.natal.afflicting_sum[kMercury] = 16;
        s.karmic_status[kJupiter] = 7;
        s.benefic_points[kJupiter] = 12;
        s.benefic_points[kMars] = 17;
        s.aphetic_status[kSaturn] = 86;
        s.karmic_status[kSaturn] = 5;
        s.benefic_points[kMoon] = 12;
        s.malefic_points[kMoon] = 9;
        s.aphetic_status[kJupiter] = 56;
        s.natal.supporting_sum[kJupiter] = 5;
        s.natal.natal_cusp_ruler[10] = kSun;
        s.karmic_status[kSun] = 2;
        s.natal.natal_cusp_ruler[6] = kPluto;
        s.karmic_status[kPluto] = -1;
    };
    // House VII (Capricorn rising: Venus lord of X): VII.1 and VII.2.
    auto house7 = [&] {
        s.natal.life_score_wealth = 1;
        s.benefic_points[kVenus] = 12;
        s.benefic_points[kJupiter] = 10;
        s.karmic_status[kMercury] = 2;
        s.natal.supporting_sum[kMercury] = 5;
    };
    // House X (Libra rising): the guard X.2 with X.3 and X.4 holding on their own.
    auto house10 = [&] {
        s.vedic_status_code[kJupiter] = "BL";
        s.aphetic_status[kJupiter] = 76;
        s.karmic_status[kJupiter] = 8;
        s.planet_state[kSun] = "DOB";
    };
    // House IX (Scorpio rising, Capricorn on house III): the guard IX.2 with IX.3
    // and IX.7; every body at 0 degrees, Aries, away from both signs.
    auto house9 = [&] {
        s.aphetic_status[kUranus] = 76;
        s.aphetic_status[kNeptune] = 81;
        s.benefic_points[kJupiter] = 13;
        s.karmic_status[kSaturn] = 4;
        s.karmic_status[kMoon] = 5;
        s.karmic_status[kVenus] = 5;
    };
    const struct {
        const char* name;
        int house;
        std::function<void()> chart, change;
        std::map<int, std::string> docs;
    } cases[] = {
        {"VI.6 and VI.7", 6, house6, [] {}, {{6, nerves + " | " + staff}, {10, paid}}},
        {"VI.6 fails", 6, house6, [&] { s.karmic_status[kMercury] = 0; }, {{10, paid}}},
        {"VII.1 and VII.2", 7, house7, [] {}, {{2, wealth + " | " + trade}}},
        {"VII.1 fails", 7, house7, [&] { s.benefic_points[kJupiter] = 9; }, {}},
        {"X.2 opens X.3 and X.4", 10, house10, [] {}, {{2, fortune}, {10, career}}},
        {"X.2 fails", 10, house10, [&] { s.vedic_status_code[kJupiter] = "PAG"; }, {}},
        {"IX.2 opens IX.3 and IX.7", 9, house9, [] {}, {{1, lucky}, {9, spirit}}},
        {"Mars in house II", 9, house9, [&] { s.sidereal_longitudes[kMars] = 255; }, {{1, lucky}, {9, spirit}}},
        {"the Sun with Mercury", 9, house9, [&] { s.sidereal_longitudes[kSun] = 105; }, {}},
        {"Saturn in house III", 9, house9, [&] { s.sidereal_longitudes[kSaturn] = 285; }, {}},
        {"Rahu with Mercury", 9, house9, [&] { s.sidereal_longitudes[kNorthNode] = 95; }, {}},
        {"Ketu in house III", 9, house9, [&] { s.sidereal_longitudes[kSouthNode] = 275; }, {}},
        {"Mars with Mercury", 9, house9, [&] { s.sidereal_longitudes[kMars] = 110; }, {}},
    };
    for (const auto& k : cases) {
        for (int n = 1; n <= 12; ++n) delete_report_file(s, std::to_string(n) + ".doc");
        for (int p = 1; p <= 13; ++p) s.sidereal_longitudes[p] = 0;
        mercury_in(k.house);
        k.chart();
        k.change();
        vedic_mercury_house_reading(s);
        for (int n = 1; n <= 12; ++n) EXPECT_EQ(doc(n), k.docs.count(n) ? k.docs.at(n) : "") << k.name << ", " << n << ".doc";
    }
}

}  // namespace
