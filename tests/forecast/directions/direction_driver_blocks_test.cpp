// The drivers' own sentences (blocks M, V, A and J): each row's threshold at
// its bound, where the row stays silent, and just past it.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "chart/points.h"
#include "core/session.h"
#include "forecast/directions/direction_drivers_fixture.h"
#include "forecast/directions/primary_directions.h"
#include "report/report_channels.h"

namespace {

using Chart = std::function<void(Session&)>;

// Every call of writes() is one full trial: clear the session, apply the chart, place the directed
// planet, run the pass, search the file. SetUp runs once per test and not once per case, so the
// session carries over from case to case and the clearing has to happen in writes().
class DirectionDriverBlocks : public DirectionDrivers {
protected:
    // Whether the pass, with the directed planet 0.5 from natal point k on the
    // chart given, writes the sentence to the file.
    bool writes(void (*pass)(Session&), int planet, int k, const Chart& chart, const std::string& file,
                const std::string& sentence) {
        // Assigning empty values gives a neutral start, with sums and scores at 0 and states that
        // are neither DOB nor POR. The two life scores, for children and marriage, are not among
        // the fields cleared here, so a chart whose row depends on them must set them itself, as
        // v2 does.
        s.planet_state = {};
        s.karmic_status = {};
        s.aphetic_status = {};
        s.natal.supporting_sum = {};
        s.natal.essential_dignity_score = {};
        auto& f = s.forecast;
        f.solar_to_natal_state = {};
        f.transit_to_natal_state = {};
        f.solar_point_state = {};
        f.solar_aphetic_status = {};
        f.solar_karmic_status = {};
        f.solar_to_natal_support_sum = {};
        f.solar_to_natal_affliction_sum = {};
        f.transit_to_natal_support_sum = {};
        f.transit_to_natal_affliction_sum = {};
        f.transit_tense_points = {};
        // The charts below use 1 for a man and 2 for a woman. 0 is neither, so a chart for a row
        // tied to one sex has to set it.
        s.person_sex = 0;
        // 40 lies outside the ages of M3 (19 to 35) and M4 (15 to 29) but inside those of V1 (17
        // to 57) and A3 (17 to 45). The charts of those rows therefore set their own age, and the
        // other charts leave this one.
        f.person_age_years = 40;
        // The remembered last lines go together with the report file, so that a case does not
        // start with text from the one before it.
        s.report.last_line_channel_1 = s.report.last_line_channel_6 = s.report.last_line_channel_7 =
            s.report.last_line_channel_9 = "";
        // Must come before the pass. The file is searched as a whole, so a sentence left by an
        // earlier case would make a silent row look written: M1 with transit support 4 comes right
        // after a case that writes the same sentence.
        delete_report_file(s, file);
        // The chart comes after the clearing, or its values would be lost, and before the directed
        // positions, which are therefore the same for every chart.
        chart(s);
        auto& directed = f.directions.directed_right_ascensions;
        // With natal points at 100, 120 and so on to 280, a planet at 5 is at least 5 degrees from
        // an exact square or opposition: 95 from the point at 100, 175 from the one at 180, 85
        // from the one at 280. A conjunction is further off still.
        for (int p = 1; p <= 9; ++p) directed[p] = 5;  // no other meeting
        // No wrap at 360 is needed, since the highest natal point the fixture sets is 280 and the
        // sum is at most 280.5. This has to follow the loop above, which also puts this planet at
        // 5.
        directed[planet] = s.natal_right_ascensions[k] + 0.5;
        pass(s);
        return file_has_line(file, sentence);
    }
    bool file_has_line(const std::string& file, const std::string& sentence) {
        // The whole line must equal the sentence; a line that merely contains it does not count.
        // With no lines to compare, the answer is false.
        for (const std::string& l : lines(file))
            if (l == sentence) return true;
        return false;
    }
};

// Each chart builder starts from values that let its row write, and a case moves one of them to
// its bound or 0.01 past it. The bounds are strict: a value equal to its bound leaves the row
// silent. Since the rest of the chart stays on the writing side, a silent result is due to the one
// value that moved.
TEST_F(DirectionDriverBlocks, EachRowAtItsBound) {
    // Block M: directed Mercury on natal Mars.
    const auto m1 = [](double solar_aphetic, double transit_support) {
        // Captured by value because the returned function outlives the builder's parameters: it is
        // stored in the table and runs only when writes() calls it. The same holds for the
        // builders below.
        return [=](Session& s) {
            s.planet_state[kMercury] = "DOB";
            s.forecast.solar_aphetic_status[kPluto] = solar_aphetic;
            s.forecast.solar_point_state[kPluto] = "DOB";
            s.aphetic_status[kPluto] = 50;
            s.forecast.transit_to_natal_support_sum[kPluto] = transit_support;
        };
    };
    struct M2 {
        // The defaults satisfy M2 and M3 together, so a case names just the value it moves.
        // Jupiter's karmic value has a bound in each row, 4 for M2 and 5 for M3: at 5 the M2
        // condition still holds while the M3 sentence is missing.
        double karmic = 6, support = 9, tense = 1, pluto_tense = 0;
        // Row M3 beneath it.
        double age = 20, aphetic = 58, solar_support = 6, venus_tense = 0, venus_aphetic = 91;
    };
    const auto m2 = [](M2 r) {
        return [=](Session& s) {
            s.karmic_status[kJupiter] = r.karmic;
            s.forecast.transit_to_natal_support_sum[kJupiter] = r.support;
            // The tense values work the other way round from the sums: they must stay below their
            // bounds, 2 for Jupiter and Venus and 1 for Pluto. Hence 1.99 writes and 2 does not.
            s.forecast.transit_tense_points[kJupiter] = r.tense;
            s.forecast.transit_tense_points[kPluto] = r.pluto_tense;
            s.forecast.solar_to_natal_state[kUranus] = s.forecast.solar_to_natal_state[kMercury] = "DOB";
            // M3 needs an age strictly between 19 and 35, so the 40 set by writes() would keep it
            // silent.
            s.forecast.person_age_years = r.age;
            s.aphetic_status[kJupiter] = r.aphetic;
            s.forecast.solar_to_natal_support_sum[kJupiter] = r.solar_support;
            s.forecast.transit_tense_points[kVenus] = r.venus_tense;
            s.aphetic_status[kVenus] = r.venus_aphetic;
        };
    };
    // M4 needs a transit affliction of Venus above 4, a transit support above 7 and an age above
    // 15 and below 29. Saturn's aphetic value defaults to 0 so that Venus stays ahead of it in the
    // cases that test something else.
    const auto m4 = [](double affliction, double support, double age, double saturn_aphetic = 0) {
        return [=](Session& s) {
            s.person_sex = 2;
            s.forecast.person_age_years = age;
            // The row compares this value with Saturn's and not with a fixed number. The first M4
            // case passes 10 for Saturn as well, and the tie leaves the row silent.
            s.forecast.solar_aphetic_status[kVenus] = 10;
            s.forecast.solar_aphetic_status[kSaturn] = saturn_aphetic;
            s.forecast.transit_to_natal_affliction_sum[kVenus] = affliction;
            s.forecast.transit_to_natal_support_sum[kVenus] = support;
        };
    };
    // Block V: directed Venus on natal Mars.
    const auto v5 = [](double karmic, double transit_support) {
        // One chart serves two rows. V5 is tested on the karmic value, bound 1, with the support
        // held at 9; V6 is tested on the support, bound 8, with the karmic value held at 2.
        return [=](Session& s) {
            s.karmic_status[kVenus] = karmic;
            for (int p : {kSaturn, kMoon}) s.forecast.solar_to_natal_state[p] = "DOB";
            s.forecast.transit_to_natal_state[kSaturn] = "DOB";
            s.forecast.transit_to_natal_support_sum[kVenus] = transit_support;
        };
    };
    struct V7 {
        // The karmic values must fall below their bounds, so past the bound means more negative:
        // Venus at -5 is silent and at -5.01 writes, while Saturn and the Moon at 0 are silent.
        // The two afflictions must rise above 7 for Saturn and 6 for Venus.
        double venus_karmic = -6, saturn_affliction = 8, venus_affliction = 7, saturn_karmic = -1, moon_karmic = -1;
    };
    const auto v7 = [](V7 r) {
        return [=](Session& s) {
            s.forecast.solar_karmic_status[kSaturn] = r.saturn_karmic;
            s.forecast.solar_karmic_status[kMoon] = r.moon_karmic;
            s.forecast.solar_karmic_status[kVenus] = r.venus_karmic;
            s.forecast.solar_to_natal_affliction_sum[kSaturn] = r.saturn_affliction;
            s.forecast.solar_to_natal_affliction_sum[kVenus] = r.venus_affliction;
        };
    };
    // Serves V2, V1 and V4. V2 and V1 are checked through the same sentence, V1 by its ages,
    // strictly between 17 and 57. V4 has its own sentence and also needs a man and a marriage
    // score above 0, so both parameters default to 0 for the cases that do not concern it.
    const auto v2 = [](double support, double solar_support, double age, double sex = 0, double marriage = 0) {
        return [=](Session& s) {
            s.forecast.person_age_years = age;
            s.natal.supporting_sum[kVenus] = support;
            // Set on every call because writes() does not clear it: the case on children's
            // troubles leaves it at 0, and without this line the V2 and V1 cases after it would
            // stay silent.
            s.natal.life_score_children = 1;
            // Weighed against Saturn's value, which writes() has cleared to 0, so 1 is enough to
            // be ahead.
            s.forecast.solar_karmic_status[kVenus] = 1;
            s.forecast.solar_to_natal_support_sum[kVenus] = solar_support;
            s.forecast.solar_to_natal_state[kJupiter] = "DOB";
            s.forecast.transit_to_natal_state[kVenus] = "DOB";
            // Row V4 beneath it.
            s.person_sex = sex;
            // Assigned even when 0, since writes() does not clear it either. The last V4 case
            // follows one that used 0.01; were that value left standing, the row would be written
            // for the man and the case would fail.
            s.natal.life_score_marriage = marriage;
        };
    };
    // Block A: directed Mars on the natal Sun.
    const auto a1 = [](double solar_aphetic, double solar_support) {
        // A1 needs a man, an aphetic value of Mars above 75 and a solar support above 8. The
        // support is tried only at its bound; the 9 in the other cases shows that the row writes
        // beyond it.
        return [=](Session& s) {
            s.person_sex = 1;
            s.forecast.solar_aphetic_status[kMars] = solar_aphetic;
            s.forecast.solar_to_natal_support_sum[kMars] = solar_support;
            s.forecast.solar_to_natal_state[kPluto] = "DOB";
        };
    };
    // A2 has no number to test, so its cases switch the sex and the state of the Sun. Mars stays
    // at DOB, which leaves the Sun's change to POR as the only reason for silence in the last
    // case.
    const auto a2 = [](double sex, const char* sun) {
        return [=](Session& s) {
            s.person_sex = sex;
            s.forecast.solar_to_natal_state[kMars] = "DOB";
            s.forecast.solar_to_natal_state[kSun] = sun;
        };
    };
    struct A3 {
        // A3 needs an age strictly between 17 and 45, a solar affliction of the Moon below 4 and a
        // transit support of Venus above 8. Saturn's aphetic value must also be lower than the 10
        // that the chart gives Venus; at 10 each the row is silent.
        double age = 30, moon_affliction = 0, venus_support = 9, saturn_aphetic = 0;
    };
    const auto a3 = [](A3 r) {
        return [=](Session& s) {
            s.person_sex = 2;
            s.forecast.person_age_years = r.age;
            s.aphetic_status[kVenus] = 10;
            s.aphetic_status[kSaturn] = r.saturn_aphetic;
            s.planet_state[kVenus] = "DOB";
            s.forecast.solar_to_natal_affliction_sum[kMoon] = r.moon_affliction;
            s.forecast.transit_to_natal_support_sum[kVenus] = r.venus_support;
        };
    };
    // A5 needs a man and a natal support of Saturn above 6: 6 is silent and 6.01 writes.
    const auto a5 = [](double saturn_support) {
        return [=](Session& s) {
            s.person_sex = 1;
            s.natal.supporting_sum[kSaturn] = saturn_support;
        };
    };
    // Here the tense values must exceed their bounds, 5 for Pluto and 4 for Mars, unlike in M2 and
    // M3, where they must stay below. The sentence is looked for in 2.sol, whereas the other rows
    // are checked in 0.sol.
    const auto a8 = [](double pluto, double mars) {
        return [=](Session& s) {
            s.forecast.transit_tense_points[kPluto] = pluto;
            s.forecast.transit_tense_points[kMars] = mars;
        };
    };
    // A7 adds a condition on Saturn, above 19, to those of A6, where Mars must be above 9. The A6
    // cases hold Saturn at 20 and the A7 cases hold Mars at 10, so only the row's own bound is in
    // play.
    const auto a6 = [](double mars_affliction, double saturn_affliction) {
        return [=](Session& s) {
            s.forecast.solar_to_natal_affliction_sum[kMars] = mars_affliction;
            s.forecast.solar_to_natal_affliction_sum[kSaturn] = saturn_affliction;
            s.forecast.solar_to_natal_state[kPluto] = "POR";
            s.planet_state[kUranus] = "POR";
        };
    };
    // A9 needs the affliction of Uranus above 9; A10 also needs the karmic value of Mercury below
    // -4. The A9 cases pass -5 and the A10 cases pass 10, each already past the other bound.
    const auto a9 = [](double uranus_affliction, double mercury_karmic) {
        return [=](Session& s) {
            s.forecast.solar_to_natal_affliction_sum[kUranus] = uranus_affliction;
            s.forecast.solar_to_natal_state[kMars] = "POR";
            s.aphetic_status[kMars] = 50;
            s.forecast.solar_karmic_status[kMercury] = mercury_karmic;
        };
    };
    // Block J: directed Jupiter 0.5 from natal Mars, in the opposition pass.
    struct J1 {
        // The conditions named J1 are shared by J2 and J3 and are checked through the J3 sentence.
        // That is why Jupiter's transit affliction defaults to 9, past J3's bound of 8. Jupiter's
        // karmic value starts at 0, on the silent side of J2's bound of -5, and only the J2 cases
        // move it.
        double dignity = -1, solar_affliction = 9, saturn_transit = 14, moon_karmic = -5, jupiter_karmic = 0,
               jupiter_transit = 9;
    };
    const auto j1 = [](J1 r) {
        return [=](Session& s) {
            s.natal.essential_dignity_score[kSaturn] = r.dignity;
            s.forecast.solar_to_natal_affliction_sum[kJupiter] = r.solar_affliction;
            s.forecast.transit_to_natal_affliction_sum[kSaturn] = r.saturn_transit;
            s.forecast.solar_to_natal_state[kMoon] = "POR";
            s.forecast.solar_karmic_status[kMoon] = r.moon_karmic;
            s.forecast.solar_karmic_status[kJupiter] = r.jupiter_karmic;
            s.forecast.transit_to_natal_affliction_sum[kJupiter] = r.jupiter_transit;
        };
    };

    // The sentences are compared byte for byte, so a Latin letter in place of a Cyrillic one that
    // looks the same counts as a difference. A mistyped sentence would let the silent cases pass
    // unnoticed; only a case that expects it written can catch that, and each sentence here has at
    // least one.
    const std::string profession = "Перемена профессии, работы, должности, сильная активность, предприимчивость.";
    const std::string success = "Успех, удачные поездки переезды, перемены, перемена местожительства, хорошо для педагогики; прибыль от литературной деятельности.";
    const std::string child = "Pождение ребёнка.";
    const std::string young_man = "Заботы и хлопоты о молодом человеке.";
    const std::string kidneys = "Хорошая почечная ассимиляция, хорошее равновесие различных функций организма.";
    const std::string veins = "Хорошее венозное кровообращение. Гланды и гормональные токи укрепляют общее здоровье.";
    const std::string weak_kidneys = "Cлабость почек, трудное венозное кровообращение.";
    const std::string bride = "Звезды благоприятствуют браку, жене, любовницам, невесте, сестре. Симпатии.";
    const std::string pleasures = "Приятные развлечения, новые друзья; покупка предметов роскоши; любовные дела, секс, рождение детей.";
    const std::string travels = "Поездки, переезды, перемена, охота, вступление в армию, изучение медицины, успех в качестве инженера, военный спорт.";
    const std::string devotion = "Звезды располагают к преданности и жертве, к работе и действию, благоприятствуют здоровью братьев, любовника, жениха.";
    const std::string wedding = "Бракосочетание, свадьба.";
    const std::string sport = "Точность глаза, ловкость, привлекает спорт, который требует соревнования (бокс и т.п.). хороший мускульный контроль, динамизм и воодушевление.";
    const std::string quarrels = "Вражда, ссоры.";
    const std::string impulses = "Oпасные импульсы, опасность несчастного случая, раны, операции.";
    const std::string fevers = "Болезни мучительные, температура, лихорадочное состояние.";
    const std::string costly = "Возможно дорогостоящее лечение.";
    const std::string doctor = "Врач может допустить ошибку диагноза.";
    const std::string accident = "Риск несчастного случая; поражение головы, лица. Oпределённое неблагоразумие, поспешность, стремительность.";
    const std::string relatives = "Oпасности для родственников.";

    struct Case {
        const char* name;
        void (*pass)(Session&);
        int planet, k;
        // A std::function, because every builder returns a closure of its own type and a few cases
        // use a lambda written in place.
        Chart chart;
        const char* file;
        std::string sentence;
        bool written;
    };
    // Where a bound has two cases, they differ in one value by 0.01 and in the expected result.
    // Where it has only the silent one, the writing side is shown by another case of the same
    // chart. A new row needs at least one case that writes.
    const std::vector<Case> cases = {
        {"M1: solar aphetic Pluto 80", direct, kMercury, kMars, m1(80, 5), "0.sol", profession, false},
        {"M1: solar aphetic Pluto 80.01", direct, kMercury, kMars, m1(80.01, 5), "0.sol", profession, true},
        {"M1: transit support Pluto 4", direct, kMercury, kMars, m1(81, 4), "0.sol", profession, false},
        {"M2: natal karmic Jupiter 4", direct, kMercury, kMars, m2({.karmic = 4}), "0.sol", success, false},
        {"M2: natal karmic Jupiter 4.01", direct, kMercury, kMars, m2({.karmic = 4.01}), "0.sol", success, true},
        {"M2: transit support Jupiter 8", direct, kMercury, kMars, m2({.support = 8}), "0.sol", success, false},
        {"M2: transit support Jupiter 8.01", direct, kMercury, kMars, m2({.support = 8.01}), "0.sol", success, true},
        {"M2: transit tense Jupiter 2", direct, kMercury, kMars, m2({.tense = 2}), "0.sol", success, false},
        {"M2: transit tense Jupiter 1.99", direct, kMercury, kMars, m2({.tense = 1.99}), "0.sol", success, true},
        {"M2: transit tense Pluto 1", direct, kMercury, kMars, m2({.pluto_tense = 1}), "0.sol", success, false},
        {"M2: transit tense Pluto 0.99", direct, kMercury, kMars, m2({.pluto_tense = 0.99}), "0.sol", success, true},
        {"M3: with M2, natal karmic Jupiter 5", direct, kMercury, kMars, m2({.karmic = 5}), "0.sol", child, false},
        {"M3: natal karmic Jupiter 5.01", direct, kMercury, kMars, m2({.karmic = 5.01}), "0.sol", child, true},
        {"M3: Jupiter aphetic 57", direct, kMercury, kMars, m2({.aphetic = 57}), "0.sol", child, false},
        {"M3: Jupiter aphetic 57.01", direct, kMercury, kMars, m2({.aphetic = 57.01}), "0.sol", child, true},
        {"M3: solar support Jupiter 5", direct, kMercury, kMars, m2({.solar_support = 5}), "0.sol", child, false},
        {"M3: solar support Jupiter 5.01", direct, kMercury, kMars, m2({.solar_support = 5.01}), "0.sol", child, true},
        {"M3: transit tense Venus 2", direct, kMercury, kMars, m2({.venus_tense = 2}), "0.sol", child, false},
        {"M3: transit tense Venus 1.99", direct, kMercury, kMars, m2({.venus_tense = 1.99}), "0.sol", child, true},
        {"M3: Venus aphetic 90", direct, kMercury, kMars, m2({.venus_aphetic = 90}), "0.sol", child, false},
        {"M3: Venus aphetic 90.01", direct, kMercury, kMars, m2({.venus_aphetic = 90.01}), "0.sol", child, true},
        {"M3: age 19", direct, kMercury, kMars, m2({.age = 19}), "0.sol", child, false},
        {"M3: age 19.01", direct, kMercury, kMars, m2({.age = 19.01}), "0.sol", child, true},
        {"M3: age 34.99", direct, kMercury, kMars, m2({.age = 34.99}), "0.sol", child, true},
        {"M3: age 35", direct, kMercury, kMars, m2({.age = 35}), "0.sol", child, false},
        {"M4: solar aphetic Venus equal to Saturn's", direct, kMercury, kMars, m4(5, 8, 20, 10), "0.sol", young_man, false},
        {"M4: transit affliction Venus 4", direct, kMercury, kMars, m4(4, 8, 20), "0.sol", young_man, false},
        {"M4: transit support Venus 7", direct, kMercury, kMars, m4(5, 7, 20), "0.sol", young_man, false},
        {"M4: transit support Venus 7.01", direct, kMercury, kMars, m4(5, 7.01, 20), "0.sol", young_man, true},
        {"M4: age 15", direct, kMercury, kMars, m4(5, 8, 15), "0.sol", young_man, false},
        {"M4: age 15.01", direct, kMercury, kMars, m4(5, 8, 15.01), "0.sol", young_man, true},
        {"M4: age 29", direct, kMercury, kMars, m4(5, 8, 29), "0.sol", young_man, false},
        {"V5: natal karmic Venus 1", direct, kVenus, kMars, v5(1, 9), "0.sol", kidneys, false},
        {"V5: natal karmic Venus 1.01", direct, kVenus, kMars, v5(1.01, 9), "0.sol", kidneys, true},
        {"V6: transit support Venus 8", direct, kVenus, kMars, v5(2, 8), "0.sol", veins, false},
        {"V6: transit support Venus 8.01", direct, kVenus, kMars, v5(2, 8.01), "0.sol", veins, true},
        {"V7: solar karmic Venus -5", direct, kVenus, kMars, v7({.venus_karmic = -5}), "0.sol", weak_kidneys, false},
        {"V7: solar karmic Venus -5.01", direct, kVenus, kMars, v7({.venus_karmic = -5.01}), "0.sol", weak_kidneys, true},
        {"V7: solar affliction Saturn 7", direct, kVenus, kMars, v7({.saturn_affliction = 7}), "0.sol", weak_kidneys, false},
        {"V7: solar affliction Saturn 7.01", direct, kVenus, kMars, v7({.saturn_affliction = 7.01}), "0.sol", weak_kidneys, true},
        {"V7: solar affliction Venus 6", direct, kVenus, kMars, v7({.venus_affliction = 6}), "0.sol", weak_kidneys, false},
        {"V7: solar affliction Venus 6.01", direct, kVenus, kMars, v7({.venus_affliction = 6.01}), "0.sol", weak_kidneys, true},
        {"V7: solar karmic Saturn 0", direct, kVenus, kMars, v7({.saturn_karmic = 0}), "0.sol", weak_kidneys, false},
        {"V7: solar karmic Moon 0", direct, kVenus, kMars, v7({.moon_karmic = 0}), "0.sol", weak_kidneys, false},
        {"V2: natal support Venus 9", direct, kVenus, kMars, v2(9, 9, 30), "0.sol", pleasures, false},
        {"V2: natal support Venus 9.01", direct, kVenus, kMars, v2(9.01, 9, 30), "0.sol", pleasures, true},
        {"V2: solar support Venus 8", direct, kVenus, kMars, v2(10, 8, 30), "0.sol", pleasures, false},
        {"V2: children equal to their troubles", direct, kVenus, kMars,
         [v2](Session& s) {
             // The base chart is applied first and then changed. In the other order v2 would set
             // the children's score back to 1.
             v2(10, 9, 30)(s);
             s.natal.life_score_children = 0;  // as many as its troubles
         },
         "0.sol", pleasures, false},
        {"V2: solar karma of Venus equal to Saturn's", direct, kVenus, kMars,
         [v2](Session& s) {
             v2(10, 9, 30)(s);
             // Venus has 1 from v2, so this makes a tie, which is not enough for the row.
             s.forecast.solar_karmic_status[kSaturn] = 1;
         },
         "0.sol", pleasures, false},
        {"V2: solar karma of Venus just above Saturn's", direct, kVenus, kMars,
         [v2](Session& s) {
             v2(10, 9, 30)(s);
             // 0.99 against Venus's 1: the smallest lead in the table, and enough to write.
             s.forecast.solar_karmic_status[kSaturn] = 0.99;
         },
         "0.sol", pleasures, true},
        {"V1: age 17", direct, kVenus, kMars, v2(10, 9, 17), "0.sol", pleasures, false},
        {"V1: age 17.01", direct, kVenus, kMars, v2(10, 9, 17.01), "0.sol", pleasures, true},
        {"V1: age 57", direct, kVenus, kMars, v2(10, 9, 57), "0.sol", pleasures, false},
        {"V1: age 56.99", direct, kVenus, kMars, v2(10, 9, 56.99), "0.sol", pleasures, true},
        {"V4: a man, marriage above its troubles", direct, kVenus, kMars, v2(10, 9, 30, 1, 0.01), "0.sol", bride, true},
        {"V4: a woman", direct, kVenus, kMars, v2(10, 9, 30, 2, 0.01), "0.sol", bride, false},
        {"V4: marriage equal to its troubles", direct, kVenus, kMars, v2(10, 9, 30, 1, 0), "0.sol", bride, false},
        {"A1: solar aphetic Mars 75", direct, kMars, kSun, a1(75, 9), "0.sol", travels, false},
        {"A1: solar aphetic Mars 75.01", direct, kMars, kSun, a1(75.01, 9), "0.sol", travels, true},
        {"A1: solar support Mars 8", direct, kMars, kSun, a1(76, 8), "0.sol", travels, false},
        {"A2: a woman", direct, kMars, kSun, a2(2, "DOB"), "0.sol", devotion, true},
        {"A2: a man", direct, kMars, kSun, a2(1, "DOB"), "0.sol", devotion, false},
        {"A2: the Sun afflicted in the solar chart", direct, kMars, kSun, a2(2, "POR"), "0.sol", devotion, false},
        {"A3: age 17", direct, kMars, kSun, a3({.age = 17}), "0.sol", wedding, false},
        {"A3: age 17.01", direct, kMars, kSun, a3({.age = 17.01}), "0.sol", wedding, true},
        {"A3: age 44.99", direct, kMars, kSun, a3({.age = 44.99}), "0.sol", wedding, true},
        {"A3: age 45", direct, kMars, kSun, a3({.age = 45}), "0.sol", wedding, false},
        {"A3: solar affliction Moon 4", direct, kMars, kSun, a3({.moon_affliction = 4}), "0.sol", wedding, false},
        {"A3: solar affliction Moon 3.99", direct, kMars, kSun, a3({.moon_affliction = 3.99}), "0.sol", wedding, true},
        {"A3: transit support Venus 8", direct, kMars, kSun, a3({.venus_support = 8}), "0.sol", wedding, false},
        {"A3: Venus aphetic equal to Saturn's", direct, kMars, kSun, a3({.saturn_aphetic = 10}), "0.sol", wedding, false},
        {"A5: natal support Saturn 6", direct, kMars, kSun, a5(6), "0.sol", sport, false},
        {"A5: natal support Saturn 6.01", direct, kMars, kSun, a5(6.01), "0.sol", sport, true},
        {"A8: transit tense Pluto 5", direct, kMars, kSun, a8(5, 5), "2.sol", quarrels, false},
        {"A8: transit tense Pluto 5.01", direct, kMars, kSun, a8(5.01, 5), "2.sol", quarrels, true},
        {"A8: transit tense Mars 4", direct, kMars, kSun, a8(6, 4), "2.sol", quarrels, false},
        {"A6: solar affliction Mars 9", direct, kMars, kSun, a6(9, 20), "0.sol", impulses, false},
        {"A6: solar affliction Mars 9.01", direct, kMars, kSun, a6(9.01, 20), "0.sol", impulses, true},
        {"A7: solar affliction Saturn 19", direct, kMars, kSun, a6(10, 19), "0.sol", fevers, false},
        {"A7: solar affliction Saturn 19.01", direct, kMars, kSun, a6(10, 19.01), "0.sol", fevers, true},
        {"A9: solar affliction Uranus 9", direct, kMars, kSun, a9(9, -5), "0.sol", accident, false},
        {"A9: solar affliction Uranus 9.01", direct, kMars, kSun, a9(9.01, -5), "0.sol", accident, true},
        {"A10: solar karmic Mercury -4", direct, kMars, kSun, a9(10, -4), "0.sol", relatives, false},
        {"A10: solar karmic Mercury -4.01", direct, kMars, kSun, a9(10, -4.01), "0.sol", relatives, true},
        {"J1: Saturn's dignity 0", n180, kJupiter, kMars, j1({.dignity = 0}), "0.sol", costly, false},
        {"J1: solar affliction Jupiter 8", n180, kJupiter, kMars, j1({.solar_affliction = 8}), "0.sol", costly, false},
        {"J1: solar affliction Jupiter 8.01", n180, kJupiter, kMars, j1({.solar_affliction = 8.01}), "0.sol", costly, true},
        {"J1: transit affliction Saturn 13", n180, kJupiter, kMars, j1({.saturn_transit = 13}), "0.sol", costly, false},
        {"J1: transit affliction Saturn 13.01", n180, kJupiter, kMars, j1({.saturn_transit = 13.01}), "0.sol", costly, true},
        {"J1: solar karmic Moon -4", n180, kJupiter, kMars, j1({.moon_karmic = -4}), "0.sol", costly, false},
        {"J1: solar karmic Moon -4.01", n180, kJupiter, kMars, j1({.moon_karmic = -4.01}), "0.sol", costly, true},
        {"J2: solar karmic Jupiter -5", n180, kJupiter, kMars, j1({.jupiter_karmic = -5}), "0.sol", doctor, false},
        {"J2: solar karmic Jupiter -5.01", n180, kJupiter, kMars, j1({.jupiter_karmic = -5.01}), "0.sol", doctor, true},
        {"J3: transit affliction Jupiter 8", n180, kJupiter, kMars, j1({.jupiter_transit = 8}), "0.sol", costly, false},
        {"J3: transit affliction Jupiter 8.01", n180, kJupiter, kMars, j1({.jupiter_transit = 8.01}), "0.sol", costly, true},
    };
    // EXPECT_EQ lets the loop go on after a mismatch, so one run reports every failing row, each
    // by its name.
    for (const Case& c : cases)
        EXPECT_EQ(writes(c.pass, c.planet, c.k, c.chart, c.file, c.sentence), c.written) << c.name;
}

}  // namespace
