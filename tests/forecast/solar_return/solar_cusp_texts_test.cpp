// The texts of the solar cusps in the natal houses: their lines, and rules of each
// kind at their bounds (blocks, "did not hold", sex and age, separations across
// 0 Aries, the rules whose conditions were settled here).
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "chart/points.h"
#include "core/session.h"
#include "forecast/solar_return/solar_cusp_texts.h"
#include "report/rule_runner.h"
#include "support/russian_text.h"
#include "support/session_fixture.h"
#include "support/solar_channels.h"

namespace {

bool solar_cusp_routine(const std::string& r) {
    const std::string tail = "_in_radix_house_texts";
    return r.rfind("solar_", 0) == 0 && r.size() > tail.size() && r.compare(r.size() - tail.size(), tail.size(), tail) == 0;
}

// The sentences written here from a given beginning: the routine, the natal
// house, the rule, and how many characters of the line the beginning takes.
struct CuspWritten {
    const char* routine;
    int house;
    const char* id;
    int opening;
};
const std::vector<CuspWritten> kCuspWritten = {
    {"solar_asc_in_radix_house_texts", 1, "1", 60},
    {"solar_asc_in_radix_house_texts", 1, "2.1.1", 56},
    {"solar_asc_in_radix_house_texts", 1, "2.1.2.1", 57},
    {"solar_asc_in_radix_house_texts", 3, "1.1", 57},
    {"solar_asc_in_radix_house_texts", 3, "2", 49},
    {"solar_asc_in_radix_house_texts", 3, "3", 58},
    {"solar_asc_in_radix_house_texts", 4, "1.1", 56},
    {"solar_asc_in_radix_house_texts", 4, "2", 54},
    {"solar_asc_in_radix_house_texts", 4, "3.1.1", 52},
    {"solar_asc_in_radix_house_texts", 4, "5", 54},
    {"solar_asc_in_radix_house_texts", 5, "2.4", 59},
    {"solar_asc_in_radix_house_texts", 5, "2.6.1", 55},
    {"solar_asc_in_radix_house_texts", 5, "2.9", 60},
    {"solar_asc_in_radix_house_texts", 6, "3", 45},
    {"solar_asc_in_radix_house_texts", 6, "5.2.1", 56},
    {"solar_asc_in_radix_house_texts", 7, "1.2", 58},
    {"solar_asc_in_radix_house_texts", 7, "4.1", 58},
    {"solar_asc_in_radix_house_texts", 7, "5", 56},
    {"solar_asc_in_radix_house_texts", 7, "9.1", 59},
    {"solar_asc_in_radix_house_texts", 8, "3.2", 57},
    {"solar_asc_in_radix_house_texts", 8, "4", 58},
    {"solar_asc_in_radix_house_texts", 10, "3", 59},
    {"solar_asc_in_radix_house_texts", 10, "4", 59},
    {"solar_asc_in_radix_house_texts", 10, "8.1", 60},
    {"solar_asc_in_radix_house_texts", 12, "1", 57},
    {"solar_asc_in_radix_house_texts", 12, "2", 55},
    {"solar_asc_in_radix_house_texts", 12, "3.1", 51},
    {"solar_asc_in_radix_house_texts", 12, "4", 53},
    {"solar_asc_in_radix_house_texts", 12, "5", 54},
    {"solar_asc_in_radix_house_texts", 12, "12", 59},
    {"solar_dsc_in_radix_house_texts", 1, "2", 56},
    {"solar_dsc_in_radix_house_texts", 1, "3", 47},
    {"solar_dsc_in_radix_house_texts", 1, "5.1", 52},
    {"solar_dsc_in_radix_house_texts", 2, "2", 53},
    {"solar_dsc_in_radix_house_texts", 2, "4", 58},
    {"solar_dsc_in_radix_house_texts", 2, "5.1.1", 59},
    {"solar_dsc_in_radix_house_texts", 2, "6.1", 59},
    {"solar_dsc_in_radix_house_texts", 2, "7", 56},
    {"solar_dsc_in_radix_house_texts", 4, "1", 58},
    {"solar_dsc_in_radix_house_texts", 5, "1.1", 54},
    {"solar_dsc_in_radix_house_texts", 5, "1.5", 53},
    {"solar_dsc_in_radix_house_texts", 5, "1.6", 59},
    {"solar_dsc_in_radix_house_texts", 6, "2", 48},
    {"solar_dsc_in_radix_house_texts", 7, "1.1", 46},
    {"solar_dsc_in_radix_house_texts", 7, "2", 52},
    {"solar_dsc_in_radix_house_texts", 8, "3.1", 56},
    {"solar_dsc_in_radix_house_texts", 8, "4", 51},
    {"solar_dsc_in_radix_house_texts", 8, "5.1", 60},
    {"solar_dsc_in_radix_house_texts", 10, "1.1", 57},
    {"solar_dsc_in_radix_house_texts", 10, "2", 52},
    {"solar_dsc_in_radix_house_texts", 10, "4", 56},
    {"solar_dsc_in_radix_house_texts", 10, "5.1", 57},
    {"solar_dsc_in_radix_house_texts", 10, "6.2.2.1", 56},
    {"solar_dsc_in_radix_house_texts", 12, "1.1", 54},
    {"solar_dsc_in_radix_house_texts", 12, "2", 53},
    {"solar_dsc_in_radix_house_texts", 12, "4", 50},
    {"solar_dsc_in_radix_house_texts", 12, "6", 56},
    {"solar_house8_in_radix_house_texts", 6, "1.1.1", 57},
    {"solar_house8_in_radix_house_texts", 7, "1", 57},
    {"solar_house8_in_radix_house_texts", 7, "2.1.2.1", 58},
    {"solar_house8_in_radix_house_texts", 10, "1", 52},
    {"solar_house11_in_radix_house_texts", 4, "1", 41},
    {"solar_house11_in_radix_house_texts", 11, "1.1", 59},
    {"solar_house11_in_radix_house_texts", 12, "1", 36},
    {"solar_house11_in_radix_house_texts", 12, "4", 56},
    {"solar_house12_in_radix_house_texts", 1, "1.1", 60},
    {"solar_house12_in_radix_house_texts", 4, "1", 59},
    {"solar_house12_in_radix_house_texts", 4, "7", 48},
    {"solar_house12_in_radix_house_texts", 7, "1.1", 51},
    {"solar_house12_in_radix_house_texts", 7, "2", 51},
    {"solar_house12_in_radix_house_texts", 8, "1", 51},
    {"solar_house12_in_radix_house_texts", 8, "3", 49},
    {"solar_house12_in_radix_house_texts", 11, "1", 59},
    {"solar_asc_in_radix_house_texts", 4, "3.1.2", 58},
};

// The line after its first n characters (UTF-8).
std::string after_chars(const std::string& line, int n) {
    std::size_t i = 0;
    for (int k = 0; k < n && i < line.size(); ++k) {
        ++i;
        while (i < line.size() && (static_cast<unsigned char>(line[i]) & 0xC0) == 0x80) ++i;
    }
    return line.substr(i);
}

TEST(SolarCuspLines, EveryLineIsRussianAndWindows1251) {
    int headings = 0, sentences = 0;
    for (const rules::ListedRow& r : rules::listing()) {
        if (!solar_cusp_routine(r.routine)) continue;
        const std::string& line = r.id.empty() ? r.case_heading : r.text;
        if (r.id.empty()) ++headings;
        else if (r.to) ++sentences;
        else continue;
        const std::string where = r.routine + " " + std::to_string(static_cast<int>(r.case_value)) + " " + r.id;
        EXPECT_FALSE(line.empty()) << where;
        EXPECT_TRUE(fits_cp1251(line)) << where;
        EXPECT_TRUE(has_cyrillic_letter(line)) << where;
    }
    // Nine routines, a heading for each natal house.
    EXPECT_EQ(headings, 9 * 12);
    EXPECT_GT(sentences, 300);
}

TEST(SolarCuspLines, WrittenSentencesGoOnInRussianAfterTheirBeginning) {
    std::size_t found = 0;
    for (const rules::ListedRow& r : rules::listing()) {
        if (!solar_cusp_routine(r.routine)) continue;
        for (const CuspWritten& w : kCuspWritten) {
            if (r.routine != w.routine || r.case_value != w.house || r.id != w.id) continue;
            ++found;
            std::string rest = after_chars(r.text, w.opening);
            const std::string where = r.routine + " " + std::to_string(w.house) + " " + r.id + ": " + r.text;
            // The one look-alike the system keeps in a word of its own: "oбраз".
            const std::string kept = "o\xD0\xB1\xD1\x80\xD0\xB0\xD0\xB7";
            if (const auto at = rest.find(kept); at != std::string::npos) rest.erase(at, 1);
            EXPECT_GT(rest.size(), 1u) << where;
            EXPECT_FALSE(has_latin_letter(rest)) << where;
            EXPECT_TRUE(has_cyrillic_letter(rest)) << where;
            EXPECT_EQ(r.text.back(), rest.back()) << where;
            const char end = r.text.back();
            EXPECT_TRUE(end == '.' || end == ')') << where;
        }
    }
    EXPECT_EQ(found, kCuspWritten.size());
}

class SolarCuspTextTest : public SessionFixture {
protected:
    ForecastState& f = s.forecast;

    SolarCuspTextTest() { s.forecast_mode = 1; }

    void run(void (*routine)(Session&), int house) {
        f.solar_cusp_houses.radix_house_of_cusp = house;
        routine(s);
    }
    // The lines of a report file, empty when it was never written.
    std::vector<std::string> of(const char* name) { return lines(name); }
    bool wrote(const char* name, const std::string& text) {
        for (const std::string& l : of(name))
            if (l == text) return true;
        return false;
    }
    int count(const char* name, const std::string& text) {
        int n = 0;
        for (const std::string& l : of(name)) n += l == text;
        return n;
    }
    void forget() { forget_solar_channels(s); }
};

TEST_F(SolarCuspTextTest, HeadingAloneAndNothingOutsideTheHouses) {
    run(solar_asc_in_radix_house_texts, 0);
    run(solar_mc_in_radix_house_texts, 13);
    EXPECT_TRUE(of("statist_solar.txt").empty());
    run(solar_asc_in_radix_house_texts, 2);
    run(solar_ic_in_radix_house_texts, 1);
    EXPECT_EQ(of("statist_solar.txt"),
              (std::vector<std::string>{"   АСЦЕНДЕНТ СОЛЯРА ВО II ДОМЕ РАДИКСА", " IC СОЛЯРА В I ДОМЕ РАДИКСА"}));
    for (const char* name : {"1.sol", "2.sol", "6.sol", "7.sol", "9.sol", "0.sol"}) EXPECT_TRUE(of(name).empty()) << name;
}

// Ascendant in natal house I: a block inside an age block, a line that always
// follows its block, and a man's rule inside it.
TEST_F(SolarCuspTextTest, NestedBlocksWithAgeAndSex) {
    const std::string founding =
        "В течение этого индивидуального года произойдут события, определяющие следующие годы: "
        "создание общества или предприятия либо вступление в него, закладка основ нового дела, "
        "сильное влияние других людей.";
    const std::string meeting =
        "(например, встреча будущей супруги или установление более близких отношений со знакомым "
        "человеком).";
    f.solar_phenomenal_aspects_minus[kSun] = 0.6;
    f.solar_karmic_status[kJupiter] = 9;
    s.aphetic_status[kJupiter] = 81;
    f.transit_to_natal_support_sum[kVenus] = 6;
    f.solar_to_natal_support_sum[kVenus] = 4;
    f.solar_karmic_status[kVenus] = -6;
    s.person_sex = 1;
    struct Case {
        double age;
        int sex;
        bool founding, meeting;
    };
    for (const Case c : {Case{30, 1, true, true}, Case{30, 2, true, false}, Case{57, 1, false, false},
                         Case{19, 1, false, false}, Case{19.1, 1, true, true}}) {
        forget();
        f.person_age_years = c.age;
        s.person_sex = c.sex;
        run(solar_asc_in_radix_house_texts, 1);
        EXPECT_EQ(wrote("1.sol", founding), c.founding) << c.age << " " << c.sex;
        EXPECT_EQ(wrote("1.sol", meeting), c.meeting) << c.age << " " << c.sex;
    }
    // Block 2.1 closed: neither line.
    forget();
    f.person_age_years = 30;
    s.person_sex = 1;
    f.solar_tense_strength_plain[kVenus] = 1;
    run(solar_asc_in_radix_house_texts, 1);
    EXPECT_FALSE(wrote("1.sol", founding));
    EXPECT_FALSE(wrote("1.sol", meeting));
}

// Midheaven in natal house IV: the goal of the year once, by its first rule or,
// only when that did not hold, by its second.
TEST_F(SolarCuspTextTest, SecondRuleOnlyWhenTheFirstDidNotHold) {
    const std::string goal = "Целью года может быть рождение ребенка или творческого замысла.";
    s.person_sex = 2;
    f.person_age_years = 30;
    s.natal.natal_cusp_ruler[4] = kMoon;
    f.solar_to_natal_support_sum[kMoon] = 9;  // the second rule's own term
    run(solar_mc_in_radix_house_texts, 4);
    EXPECT_EQ(count("1.sol", goal), 1);
    EXPECT_EQ(f.solar_cusp_houses.solar_mc_goal_mark, "");

    // The first rule holds as well: it writes and keeps the goal; the second,
    // which stands in for it, is not tested.
    forget();
    f.solar_cusp_ruler[4] = kSun;
    s.aphetic_status[kSun] = 51;
    s.karmic_status[kMoon] = 4;
    run(solar_mc_in_radix_house_texts, 4);
    EXPECT_EQ(count("1.sol", goal), 1);
    EXPECT_EQ(f.solar_cusp_houses.solar_mc_goal_mark, goal);

    // Past 40 the second rule's own bound fails, the first still writes.
    forget();
    f.person_age_years = 40.5;
    run(solar_mc_in_radix_house_texts, 4);
    EXPECT_EQ(count("1.sol", goal), 1);
}

// Midheaven in natal house IV, rule 8: the natal IC and the solar Midheaven more
// than 173 degrees apart the short way round.
TEST_F(SolarCuspTextTest, SeparationOfNatalIcAndSolarMidheavenAcrossAries) {
    const std::string loss = "Вам угрожает потеря положения.";
    f.person_age_years = 30;
    f.solar_to_natal_affliction_sum[kJupiter] = 9;
    s.natal.afflicting_sum[kJupiter] = 9;
    s.planet_state[kSaturn] = "POR";
    struct Case {
        double ic, mc;
        bool writes;
    };
    for (const Case c : {Case{10, 185, true}, Case{10, 180, false}, Case{10, 183, false}, Case{10, 183.5, true},
                         Case{355, 175, true}, Case{350, 10, false}, Case{200, 20, true}}) {
        forget();
        s.natal_cusps[4] = c.ic;
        s.solar_cusps[10] = c.mc;
        run(solar_mc_in_radix_house_texts, 4);
        EXPECT_EQ(wrote("1.sol", loss), c.writes) << c.ic << " " << c.mc;
    }
}

// Ascendant in natal house VII, rule 7: the solar Ascendant more than 175 degrees
// from the natal one; house V, rule 2.9: natal Uranus within 3 degrees of cusp V,
// also across 0 Aries.
TEST_F(SolarCuspTextTest, SeparationsOfTheAscendantAndOfUranus) {
    const std::string illness = "Недомогания, болезни, несчастные случаи, операции и т.д.";
    for (int p : {kSaturn, kPluto, kMars}) s.planet_state[p] = "POR";
    f.solar_to_natal_affliction_sum[kSaturn] = 10;
    f.solar_to_natal_affliction_sum[kPluto] = 8;
    s.solar_cusps[1] = 10;
    for (auto [natal, writes] : {std::pair{185.0, false}, std::pair{191.0, true}, std::pair{195.0, false}}) {
        forget();
        s.natal_cusps[1] = natal;
        run(solar_asc_in_radix_house_texts, 7);
        EXPECT_EQ(wrote("6.sol", illness), writes) << natal;
    }

    const std::string miscarriage =
        "Выкидыши, преждевременные разрушения /хирургическое или нет, спровоцированное или "
        "случайное/ будущего ребенка.";
    s.person_sex = 2;
    f.person_age_years = 30;
    s.natal.natal_cusp_ruler[5] = kSun;
    s.natal.afflicting_sum[kSun] = 10;
    s.natal.afflicting_sum[kMoon] = 8;
    s.natal.everyday_aspects_minus[kUranus] = 10;
    for (auto [uranus, cusp, writes] : {std::tuple{359.0, 1.0, true}, std::tuple{100.0, 102.9, true},
                                        std::tuple{100.0, 103.0, false}, std::tuple{358.0, 1.0, false}}) {
        forget();
        s.natal_positions[kUranus] = uranus;
        s.natal_cusps[5] = cusp;
        run(solar_asc_in_radix_house_texts, 5);
        EXPECT_EQ(wrote("6.sol", miscarriage), writes) << uranus << " " << cusp;
    }
}

// Ascendant in natal house XII, rule 11.1.1: the solar Ascendant on the arc of
// natal house XII, also when that house holds 0 Aries.
TEST_F(SolarCuspTextTest, SolarAscendantOnTheArcOfANatalHouse) {
    const std::string lawsuits = "Судебные преследования.";
    // Block 11 by its third alternative, 11.1 by its own terms, 11.1.1 by its fifth.
    f.transit_to_natal_affliction_sum[kPluto] = 10;
    f.transit_tense_points[kJupiter] = 6;
    f.transit_tense_points[kPluto] = 3;
    s.natal.supporting_sum[kJupiter] = 2;
    f.transit_to_natal_affliction_sum[kJupiter] = 11;
    f.transit_tense_points[kMars] = 6;
    s.natal.natal_cusp_ruler[12] = kSun;
    f.solar_cusp_ruler[12] = kSun;
    f.solar_karmic_status[kSun] = -2;
    s.natal_cusps[12] = 340;
    s.natal_cusps[1] = 20;
    struct Case {
        double asc;
        bool writes;
    };
    for (const Case c : {Case{350, true}, Case{5, true}, Case{340, false}, Case{20, false}, Case{100, false}}) {
        forget();
        s.solar_cusps[1] = c.asc;
        run(solar_asc_in_radix_house_texts, 12);
        EXPECT_EQ(wrote("1.sol", lawsuits), c.writes) << c.asc;
    }
}

// The IC in natal house V: rule 3 writes to the forecast's partnership channel.
TEST_F(SolarCuspTextTest, ConceptionGoesToTheForecastChannel) {
    const std::string conception = "Возможно зачатие ребенка, семейное счастье.";
    f.person_age_years = 30;
    f.solar_point_state[kJupiter] = "DOB";
    s.natal.life_score_marriage = 5;
    s.natal.life_score_marriage_troubles = 4;
    f.transit_to_natal_support_sum[kVenus] = 16;
    run(solar_ic_in_radix_house_texts, 5);
    EXPECT_TRUE(wrote("0.sol", conception));
    EXPECT_FALSE(wrote("7.sol", conception));
    forget();
    f.person_age_years = 40;
    run(solar_ic_in_radix_house_texts, 5);
    EXPECT_FALSE(wrote("0.sol", conception));
}

// The rules whose conditions were settled here.
TEST_F(SolarCuspTextTest, SettledRules) {
    // Ascendant in natal house IV: karma of the ruler of natal cusp XII below -3.
    const std::string seclusion =
        "Обстоятельства сложатся так, что Вы будете вынуждены вести уединенную жизнь, в стороне от дел общества.";
    s.aphetic_status[kSaturn] = 56;
    s.natal.natal_cusp_ruler[4] = kSun;
    s.aphetic_status[kSun] = 121;
    f.solar_alcocoden = kJupiter;
    f.solar_to_natal_affliction_sum[kSaturn] = 2;
    f.solar_affliction_sum[kSaturn] = 2;
    f.transit_tense_points[kSaturn] = 3;
    s.malefic_points[kSaturn] = 14;
    f.transit_to_natal_affliction_sum[kSaturn] = 5;
    s.natal.natal_cusp_ruler[12] = kMoon;
    for (auto [karma, writes] : {std::pair{-3.5, true}, std::pair{-3.0, false}, std::pair{3.5, false}}) {
        forget();
        f.solar_karmic_status[kMoon] = karma;
        run(solar_asc_in_radix_house_texts, 4);
        EXPECT_EQ(wrote("1.sol", seclusion), writes) << karma;
    }

    // Cusp XII in natal house VIII: transit affliction of Saturn above 6 first.
    const std::string capital = "Hеприятности с неудачным размещением капитала.";
    forget();
    s.planet_state[kJupiter] = "POR";
    f.solar_karmic_status[kJupiter] = -5;
    f.transit_to_natal_affliction_sum[kJupiter] = 9;
    f.transit_to_natal_support_sum[kJupiter] = 1;
    for (auto [saturn, writes] : {std::pair{6.5, true}, std::pair{6.0, false}}) {
        forget();
        f.transit_to_natal_affliction_sum[kSaturn] = saturn;
        run(solar_house12_in_radix_house_texts, 8);
        EXPECT_EQ(wrote("2.sol", capital), writes) << saturn;
    }

    // Midheaven in natal house V: the open test reads the ruler of solar cusp V.
    const std::string society = "Успехи в светской жизни.";
    s.natal.natal_cusp_ruler[5] = kSun;
    f.solar_cusp_ruler[5] = kMoon;
    f.solar_karmic_status[kVenus] = 2;
    f.person_age_years = 30;
    f.solar_to_natal_state[kSun] = "DOB";
    f.solar_to_natal_support_sum[kVenus] = 9;
    f.solar_to_natal_state[kJupiter] = "DOB";
    for (auto [state, writes] : {std::pair{"DOB", true}, std::pair{"POR", false}, std::pair{"", false}}) {
        forget();
        f.solar_to_natal_state[kMoon] = state;
        run(solar_mc_in_radix_house_texts, 5);
        EXPECT_EQ(wrote("7.sol", society), writes) << state;
    }
}

}  // namespace
