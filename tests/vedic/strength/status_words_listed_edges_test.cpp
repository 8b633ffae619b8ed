// The final status words: a combust planet keeps "PAG" while its benefic points
// hold, and turns "PAG-" only when they fall short; a Moon given "BL" at the
// combustion step keeps it; the words of the calculation before count; the
// sign lords are credited in house order.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>

#include "common/numbers.h"
#include "report/report_channels.h"
#include "support/case_names.h"
#include "support/session_fixture.h"
#include "vedic/strength/vedic_status.h"
#include "vedic/strength/vedic_strength.h"

namespace {

class StatusWordsEdges : public SessionFixture {
protected:
    StatusWordsEdges() {
        s.natal_cusps[1] = 5;  // Aries rising, ayanamsa 0
        for (int b = 0; b <= 13; ++b) place(b, 200);
        place(kSun, 0);
        s.natal.lunar_day = 5;
    }
    // Tropical and sidereal longitude alike (ayanamsa 0).
    void place(int body, double longitude) {
        s.natal_positions[body] = longitude;
        s.sidereal_longitudes[body] = longitude;
    }
};

// Venus 5 degrees from the Sun under three rising signs, each in a fresh
// session (the words of an earlier calculation feed the next): its benefic
// points end below, level with and above its malefic points.
struct CombustVenusCase {
    double ascendant;
    int balance;  // the sign of benefic less malefic at the final step
    const char* word;
};

class CombustVenusWord : public StatusWordsEdges, public ::testing::WithParamInterface<CombustVenusCase> {};

TEST_P(CombustVenusWord, KeepsPagUnlessItsBeneficPointsFallShort) {
    const CombustVenusCase& k = GetParam();
    s.natal_cusps[1] = k.ascendant;
    place(kVenus, 5);
    vedic_strength_driver(s);
    EXPECT_EQ(s.vedic.combust_flags[kVenus], "combust");
    const double ben = s.benefic_points[kVenus], mal = s.malefic_points[kVenus];
    EXPECT_EQ((ben > mal) - (ben < mal), k.balance) << ben << " " << mal;
    EXPECT_EQ(s.vedic_status_code[kVenus], k.word);
}

std::string combust_venus_name(const ::testing::TestParamInfo<CombustVenusCase>& info) {
    const char* const balance[] = {"BeneficPointsShort", "BeneficPointsLevel", "BeneficPointsAhead"};
    return "Ascendant" + number_name(info.param.ascendant) + "_" + balance[info.param.balance + 1];
}

INSTANTIATE_TEST_SUITE_P(Ascendants, CombustVenusWord,
                         ::testing::Values(CombustVenusCase{5, -1, "PAG-"}, CombustVenusCase{125, 0, "PAG"},
                                           CombustVenusCase{155, 1, "PAG"}),
                         combust_venus_name);

// Aries rising: the Moon in Taurus, lord of house IV, level at the combustion
// step (7 and 7, so "BL"), then drawn below by the Sun, Mars, Saturn and Rahu in
// its sign and by house IV: it keeps "BL" at the end, in its statist.txt line too.
TEST_F(StatusWordsEdges, MoonBLAtCombustionKeepsBLWithMoreMaleficPoints) {
    // clang-format off
    const std::pair<int, double> chart[] = {{kSun, 31}, {kMoon, 58}, {kMars, 45}, {kSaturn, 50},
                                            {kNorthNode, 40}, {kSouthNode, 220}, {kMercury, 20}, {kVenus, 75}};
    // clang-format on
    for (auto [body, longitude] : chart) place(body, longitude);
    s.natal.lunar_day = 3;
    vedic_strength_driver(s);
    EXPECT_EQ(s.benefic_points[kMoon], 10);
    EXPECT_EQ(s.malefic_points[kMoon], 12);
    EXPECT_EQ(s.vedic_status_code[kMoon], "BL");
    EXPECT_EQ(lines("statist.txt").at(kMoon - 1).substr(0, 2), "BL");
}

// Cancer rising: Virgo (house III) is credited before Gemini (house XII), and
// Mercury's extra point after each goes by its balance at that moment: benefic
// after Virgo, malefic after Gemini. Taken in the order of the signs, Gemini
// first, both would be malefic.
TEST_F(StatusWordsEdges, SignLordsCreditedInHouseOrder) {
    s.natal_cusps[1] = 95;
    place(kSun, 45);
    place(kMercury, 65);
    vedic_strength_driver(s);
    EXPECT_EQ(lines("statist.txt").at(kMercury - 1), "BL Благотворности =  8 Пагубности =  10 ");
}

// Aries rising. The second lordship pass reads the words as an earlier
// calculation left them: with none (the first calculation after the start)
// Venus and Jupiter get no second benefic point for their two houses each, and
// the Sun, Mars and Saturn both malefic points for every house they rule. The
// points are read from statist.txt, before the aspects on the houses add theirs.
TEST_F(StatusWordsEdges, SecondLordshipPassReadsTheWordsOfTheCalculationBefore) {
    place(kVenus, 40);
    const int bodies[] = {kSun, kVenus, kMars, kJupiter, kSaturn};
    auto points = [&](int b) {
        const std::string line = lines("statist.txt").at(b - 1);
        const std::string ben = "Благотворности = ", mal = "Пагубности = ";
        return std::pair{num::lenient(line.substr(line.find(ben) + ben.size())),
                         num::lenient(line.substr(line.find(mal) + mal.size()))};
    };
    vedic_strength_driver(s);
    std::map<int, std::pair<double, double>> first;
    for (int b : bodies) first[b] = points(b);
    // The next calculation as the personal-horoscope handler starts it (its
    // strength arrays cleared), with the words "BL" left.
    for (int b : bodies) s.vedic_status_code[b] = "BL";
    s.vedic = VedicState{};
    delete_report_file(s, "statist.txt");
    vedic_strength_driver(s);
    const struct {
        int body;
        double benefic, malefic;  // the change with "BL" left before
    } changes[] = {{kSun, 0, -1}, {kVenus, 2, 0}, {kMars, 0, -2}, {kJupiter, 2, 0}, {kSaturn, 0, -2}};
    for (const auto& c : changes) {
        EXPECT_EQ(points(c.body).first - first[c.body].first, c.benefic) << c.body;
        EXPECT_EQ(points(c.body).second - first[c.body].second, c.malefic) << c.body;
    }
}

}  // namespace
