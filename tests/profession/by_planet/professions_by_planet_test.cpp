// The professions of the strong Sun, Moon and Mercury, the general lists after
// the header alone, and the professions of the alcocoden with their fallback loop.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/chart_state.h"
#include "natal/status/status_state.h"
#include "profession/house_formulas/house_formula_context.h"
#include "reading/profession_emitter.h"
#include "profession/by_planet/professions_by_alcocoden.h"
#include "profession/by_planet/professions_by_planet_inner.h"
#include "support/profession_sentences.h"
#include "support/session_fixture.h"

namespace {

class ProfessionsByPlanet : public SessionFixture {
protected:
    void SetUp() override { fresh(); }
    void fresh() {
        s.begin_personal_horoscope();
        s.report.profession_text_length = kProfessionNothingEmitted;
    }
    // The sentences emitted so far, in order.
    std::vector<std::string> said() const {
        return profession_sentences(s);
    }
    int count(const std::string& sentence) const {
        const auto lines = said();
        return static_cast<int>(std::count(lines.begin(), lines.end(), sentence));
    }
    bool has(const std::string& sentence) const { return count(sentence) > 0; }
    void sep(int i, int j, double degrees) { s.natal.separation_matrix[point_pair_cell(i, j)] = degrees; }
    void cusps(double first) {
        for (int h = 1; h <= 13; ++h) {
            double c = first + (h - 1) * 30.0;
            if (c >= 360) c -= 360;
            s.natal_cusps[h] = c;
        }
    }
    double& counter(CategoryCounter c) { return s.profession.category_counters[c]; }
};

// --- The Sun ------------------------------------------------------------------------

// Blocks M and X run whatever block S did; the Venus bounds of M.1 (< 1.4) and
// M.6 (< 1.2); "Министр." only after the board sentence of M.6.
TEST_F(ProfessionsByPlanet, SunManagementBlockAtItsVenusBounds) {
    const std::string manager = "Менеджер,управленец,руководитель.";
    const std::string board = "Правление или управление,сенатор,советник,канцлер.";
    const struct {
        double venus;
        bool manager, board;
    } cases[] = {{1.4, false, false}, {1.39, true, false}, {1.2, true, false}, {1.19, true, true}};
    for (const auto& c : cases) {
        fresh();
        s.profession.profession_significator = 5;  // Mars: block S skipped
        s.vedic_status_code[7] = "BL";             // M.2 (d)
        s.profession.action_lord_score[5] = 0.5;   // M.3 (d)
        s.benefic_points[6] = 6;
        s.natal.supporting_sum[6] = 5;
        s.natal.essential_dignity_score[6] = 2;
        s.natal.essential_dignity_score[1] = 6;
        s.profession.auxiliary_profession_score[5] = 1;  // M.4 (f)
        s.profession_significance[6] = 0.6;
        s.karmic_status[6] = 1;    // M.5
        s.aphetic_status[6] = 70;  // M.6, M.7
        s.natal.vedic_house_lord[10] = 6;
        s.benefic_points[6] = 23;
        s.profession.career_honour_score = 5;
        s.karmic_status[10] = 7;
        s.aphetic_status[1] = 90;
        s.profession_significance[4] = c.venus;
        professions_signified_by_sun(s);
        EXPECT_EQ(has(manager), c.manager) << c.venus;
        EXPECT_EQ(has(board), c.board) << c.venus;
        EXPECT_EQ(has("Министр."), c.board) << c.venus;
        if (c.board) {
            const auto lines = said();
            EXPECT_LT(std::find(lines.begin(), lines.end(), board) - lines.begin(),
                      std::find(lines.begin(), lines.end(), "Министр.") - lines.begin());
        }
        EXPECT_FALSE(has("Министр Президент или высокопоставленный чиновник.")) << c.venus;
    }
}

// S.5: the Sun as almuten of house X counts only when the alcocoden is not the Moon.
TEST_F(ProfessionsByPlanet, SunSignificatorBlockAndTheAlmutenOfTheTenth) {
    const std::string president = "Министр Президент или высокопоставленный чиновник.";
    const struct {
        double almuten, alcocoden;
        bool president;
    } cases[] = {{1, 2, false}, {1, 5, true}, {7, 2, true}, {5, 5, false}};
    for (const auto& c : cases) {
        fresh();
        s.profession.profession_significator = 1;
        s.natal.essential_dignity_score[5] = 5;  // S.3
        s.natal.essential_dignity_score[1] = 6;
        s.profession_significance[7] = 0.7;
        s.natal.vedic_house_lord[1] = 4;
        s.benefic_points[4] = 10;
        s.benefic_points[6] = 6;
        s.profession.significator_ranks[2] = 6;  // S.4 (c)
        s.natal.house_almuten[10] = c.almuten;
        s.natal.alcocoden_planet = c.alcocoden;
        professions_signified_by_sun(s);
        EXPECT_EQ(has(president), c.president) << c.almuten << " " << c.alcocoden;
    }
}

// X.2 (a) compares the label that the house formulas write into cell 108, whole and
// byte for byte: "I-VIII формула опасности" opens it, the bare "I-VIII" does not.
TEST_F(ProfessionsByPlanet, SunMayorReadsTheDangerFormulaOfTheHouseFormulas) {
    const std::string mayor = "Мэр,судья,верховный шериф и т.п.";
    for (const double mars_dignity : {-1.0, 1.0}) {
        fresh();
        s.profession.house_pair_contacts[108] = 3;  // houses I and VIII linked, badly
        s.profession.house_pair_score[108] = -1;
        s.natal.essential_dignity_score[5] = mars_dignity;
        house_formulas_of_house_i(s);
        ASSERT_EQ(s.profession.house_formula_labels[108], mars_dignity < 0 ? "I-VIII формула опасности" : "I-VIII");
        s.person_sex = 1;
        s.natal.essential_dignity_score[1] = 5;
        s.natal.vedic_house_lord[1] = 7;
        s.natal.vedic_house_lord[10] = 6;
        s.benefic_points[7] = 17;
        s.benefic_points[6] = 21;
        s.natal.aspects_mc_sign[6] = 1;
        s.aphetic_status[7] = 56;
        s.profession_significance[6] = 1.6;
        s.karmic_status[10] = 6;
        s.natal.essential_dignity_score[6] = 6;
        professions_signified_by_sun(s);
        EXPECT_EQ(has(mayor), mars_dignity < 0) << mars_dignity;
    }
}

// --- The Moon -----------------------------------------------------------------------

// M4 (b), (c): the Moon's distance from the Ascendant the short way round, also
// across 0 Aries (the Moon at 359.5 with the Ascendant at 0.5 is 1 degree away).
TEST_F(ProfessionsByPlanet, MoonNearTheAscendantAcrossZeroAries) {
    const struct {
        double moon, ascendant;
        bool presenter;
    } cases[] = {{359.5, 0.5, true}, {0.5, 359.5, true}, {10, 13.4, true}, {10, 13.5, false}, {0.5, 300.5, true}, {1, 300, false}, {299, 359.5, true}, {100, 200, false}};
    for (const auto& c : cases) {
        fresh();
        s.natal_positions[2] = c.moon;
        s.natal_cusps[1] = c.ascendant;
        s.natal_cusps[10] = 180;
        s.profession.house_significator_lists[10][1] = 2;  // M4.1 (c)
        s.profession.profession_significator = 4;          // M4.1.1 (c)
        s.natal.supporting_sum[9] = 7;                     // M4.1.2 (a)
        s.natal.supporting_sum[2] = 10;
        s.aphetic_status[9] = 80;
        s.benefic_points[6] = 6;
        s.profession.house_pair_contacts[309] = 3;
        professions_signified_by_moon(s);
        EXPECT_EQ(has("Телеведущий."), c.presenter) << c.moon << " " << c.ascendant;
    }
}

// M9.5: Neptune strictly inside the arc from cusp VI forward to cusp VII, also when
// that house spans 0 Aries.
TEST_F(ProfessionsByPlanet, MoonNeptuneInTheSixthHouseAcrossZeroAries) {
    const struct {
        double first, neptune;
        bool stations;
    } cases[] = {{200, 5, true}, {200, 355, true}, {200, 350, false}, {200, 20, false}, {0, 160, true}, {0, 150, false}, {0, 180, false}};
    for (const auto& c : cases) {
        fresh();
        cusps(c.first);
        s.natal_positions[9] = c.neptune;
        s.profession.significator_ranks[2] = 3;  // M9 (b)
        s.natal.birth_lord_planet = 2;
        s.profession_significance[7] = 0.6;
        s.karmic_status[9] = -4;
        s.natal.cross_mutable_weight = 10;
        s.natal.cross_cardinal_weight = 2;
        professions_signified_by_moon(s);
        EXPECT_EQ(has("Заправочные станции и бензоколонки."), c.stations) << c.first << " " << c.neptune;
    }
}

// The sailor rule: cusp IV's sign and Uranus's house are found after "Mатрос,
// рыбак." and read by M8.5; only "Моряк." lowers the astrologer counter. A chart
// that meets nothing still marks the Moon's list as given.
TEST_F(ProfessionsByPlanet, MoonSailorRuleAndTheMark) {
    const struct {
        double uranus, mars_neptune;
        bool sailor;
    } cases[] = {{100, 30, true}, {130, 30, false}, {130, 0, false}, {130, 3.99, true}, {130, 64, false}};
    for (const auto& c : cases) {
        fresh();
        cusps(0);
        s.person_sex = 1;
        s.profession.profession_significator = 2;
        s.natal_positions[8] = c.uranus;
        s.natal_positions[1] = 45;
        s.natal.sign_of_point[1] = 2;
        sep(5, 9, c.mars_neptune);
        professions_signified_by_moon(s);
        EXPECT_TRUE(has("Mатрос, рыбак.")) << c.uranus;
        EXPECT_EQ(has("Моряк."), c.sailor) << c.uranus << " " << c.mars_neptune;
        EXPECT_EQ(counter(category_counter_astrologer), c.sailor ? -1 : 0);
        EXPECT_EQ(s.profession.strong_planet_flags[2], 1);
    }
    fresh();
    professions_signified_by_moon(s);
    EXPECT_TRUE(said().empty());
    EXPECT_EQ(s.profession.strong_planet_flags[2], 1);
}

// --- Mercury ------------------------------------------------------------------------

// Block 1 of the entry: sep(Mercury, Uranus) strictly between 99 and 101.
TEST_F(ProfessionsByPlanet, MercuryEntryOpensOnTheSeparationWindow) {
    const std::string historian = "Историк Ихтиолог Культуролог Микробиолог Метеоролог Орнитолог Палеонтолог.";
    for (const double d : {99.0, 100.0, 101.0}) {
        fresh();
        s.profession.profession_significator = 3;
        s.natal_positions[3] = 65;  // Gemini
        sep(3, 8, d);
        s.natal.essential_dignity_score[3] = 8;     // 1.1.3.2 (b)
        s.profession.house_pair_contacts[310] = 3;  // 1.1.3.3 (c)
        s.benefic_points[3] = 15;                   // 1.1.3.5 (b)
        professions_signified_by_mercury(s);
        EXPECT_EQ(has(historian), d == 100.0) << d;
        EXPECT_EQ(counter(category_counter_biologist), d == 100.0 ? 1 : 0) << d;
        EXPECT_EQ(s.profession.strong_planet_flags[3], 1);
    }
}

// "Программист." twice (A8 and A16), each with its counter step; A13 sees only the
// first step; the year tests are strict (1948 fails).
TEST_F(ProfessionsByPlanet, MercuryProgrammerTwiceAndTheYear) {
    const std::string radio = "Радист Робототехник Системный администратор Телеграфист Телефонист Тестировщик.";
    for (const double year : {1948.0, 1949.0}) {
        fresh();
        s.work_year = year;
        s.person_sex = 1;
        s.profession.profession_significator = 3;
        s.natal_positions[3] = 15;           // Aries: the sign-gated rules of the other sections stay shut
        s.profession_significance[8] = 0.6;  // A6 (b), A7 (c), A14 (a)
        s.natal.aspects_mc_sign[8] = 1;
        s.natal.aspects_mc_sign[3] = 1;
        s.aphetic_status[3] = 60;
        s.aphetic_status[8] = 50;
        s.natal.supporting_sum[8] = 16;  // A7 (c), A13, A16 (a)
        s.natal.supporting_sum[7] = 10;
        s.natal.supporting_sum[3] = 13;  // A8, A11
        s.benefic_points[3] = 16;
        s.karmic_status[8] = 5;
        s.natal.essential_dignity_score[3] = 4;
        s.natal.essential_dignity_score[7] = 3;
        s.natal.accidental_dignity_score[3] = 2;
        professions_signified_by_mercury(s);
        EXPECT_TRUE(has("Компьютерщик.")) << year;
        EXPECT_EQ(count("Программист."), year > 1948 ? 2 : 0) << year;
        EXPECT_EQ(counter(category_counter_intellectual), year > 1948 ? 2 : 0) << year;
        EXPECT_FALSE(has(radio)) << year;
    }
}

// Block B of the second section: the manager rows run only when B2 fails (a
// contact count of exactly 2 between houses II and VIII passes B2).
TEST_F(ProfessionsByPlanet, MercuryManagerOnlyWhenTheBusinessTestFails) {
    for (const double contacts : {1.0, 2.0}) {
        fresh();
        s.profession.profession_significator = 7;  // B1 (a), B7 (b)
        s.vedic_status_code[7] = "BL";
        s.profession.house_formula_labels[308] = "III-VIII";
        s.profession.house_pair_contacts[208] = contacts;
        s.natal.essential_dignity_score[3] = 6;  // B8
        s.natal.essential_dignity_score[7] = 8;  // B9 (b)
        s.natal.supporting_sum[7] = 9;
        professions_signified_by_mercury(s);
        EXPECT_EQ(has("Менеджер."), contacts < 2) << contacts;
    }
}

// G6 (c) reads sep(Moon, third significator of house III) in the order written:
// the Sun there (or no one) reads 0, which passes "below 8"; Mars at 20 degrees does not.
TEST_F(ProfessionsByPlanet, MercuryNaturalSciencesReadTheMoonPairAsWritten) {
    const std::string sciences = "Естественные науки. Биология,геология,география,синоптик,ботаник и т.п.";
    const struct {
        double third, moon_mars;
        bool sciences;
    } cases[] = {{1, 20, true}, {0, 20, true}, {5, 20, false}, {5, 7.9, true}};
    for (const auto& c : cases) {
        fresh();
        s.profession.profession_significator = 3;  // G1 (c)
        s.natal_positions[3] = 65;                 // G7: Gemini
        s.aphetic_status[9] = 61;                  // G4 (c)
        s.karmic_status[3] = 5;
        s.natal.essential_dignity_score[3] = 9;  // G5 (a), G6 (c)
        s.aphetic_status[3] = 100;
        s.benefic_points[3] = 11;
        s.natal.supporting_sum[2] = 9;
        s.profession.house_significator_lists[3][3] = c.third;
        sep(2, 5, c.moon_mars);
        sep(3, 5, 40);
        professions_signified_by_mercury(s);
        EXPECT_EQ(has(sciences), c.sciences) << c.third << " " << c.moon_mars;
        EXPECT_EQ(counter(category_counter_biologist), c.sciences ? 2 : 0);
    }
}

// The trades of the last section: the sign of the significator (Mars) opens A11
// for signs 1, 2, 5, 9 and 10 only; a career score of exactly 3 passes A3 (b) and A11.
TEST_F(ProfessionsByPlanet, MercuryTradesBySignOfTheSignificator) {
    const std::string trades = "Плотник Расточник Рихтовщик Сантехник Сварщик Слесарь Сталевар Столяр(-краснодеревщик) Строитель технолог Токарь Фрезеровщик Холодильщик Шахтёр Шлифовщик Электрик.";
    const struct {
        double mars;
        bool trades;
    } cases[] = {{15, true}, {45, true}, {75, false}, {125, true}, {255, true}, {275, true}, {335, false}, {105, false}};
    for (const auto& c : cases) {
        fresh();
        s.person_sex = 1;
        s.profession.profession_significator = 5;
        s.profession_significance[5] = 0.5;
        s.natal_positions[5] = c.mars;
        counter(category_counter_intellectual) = 1;
        s.aphetic_status[3] = 56;
        s.profession.career_honour_score = 3;
        s.profession.action_lord_score[5] = 0.2;
        s.benefic_points[7] = 16;
        professions_signified_by_mercury(s);
        EXPECT_EQ(has(trades), c.trades) << c.mars;
    }
}

// --- The general lists --------------------------------------------------------------

// They speak only while the mark still holds its value right after the header:
// one line emitted after the header, or the header's own 186 characters, silence them.
TEST_F(ProfessionsByPlanet, GeneralListsOnlyAfterTheHeaderAlone) {
    const std::string sun = "Менеджер,управленец,руководитель,мэр,судья,верховный шериф,главный егерь.";
    const struct {
        double mark, lord, aux;
        bool speaks;
    } cases[] = {{kProfessionNothingEmitted, 1, 0.5, true}, {kProfessionNothingEmitted + 9, 1, 0.5, false}, {186, 1, 0.5, false}, {kProfessionNothingEmitted, 1, 0, false}, {kProfessionNothingEmitted, 9, 0.5, false}};
    for (const auto& c : cases) {
        fresh();
        s.report.profession_text_length = c.mark;
        s.natal.birth_lord_planet = c.lord;
        s.profession.auxiliary_profession_score[static_cast<std::size_t>(c.lord)] = c.aux;
        s.profession.profession_significator = 1;  // Su1 (a)
        s.benefic_points[5] = 9;                   // Su2 (b)
        s.profession.career_honour_score = 4;
        s.person_sex = 1;
        s.profession_significance[7] = 0.1;  // Su3 (a)
        professions_general_fallback(s);
        EXPECT_EQ(has(sun), c.speaks) << c.mark << " " << c.lord << " " << c.aux;
    }
}

// The mark is read once: in the Mars branch Ma4 and its else row Ma5/Ma6 and the
// later rows all run though the first line raised it.
TEST_F(ProfessionsByPlanet, GeneralListsMarsBranchMedicalOrHealer) {
    for (const double contacts : {2.0, 1.0}) {
        fresh();
        s.natal.birth_lord_planet = 5;
        s.profession.auxiliary_profession_score[5] = 1;
        s.profession_significance[5] = 0.3;        // Ma2 (b)
        s.profession.profession_significator = 7;  // Ma3 (c), Ma5 (a)
        s.profession_significance[5] = 0.8;
        s.profession.significator_ranks[2] = 9;
        s.profession.house_pair_contacts[612] = contacts;
        s.aphetic_status[8] = 66;  // Ma6
        counter(category_counter_astrologer) = 4;
        s.aphetic_status[10] = 56;
        s.natal.supporting_sum[9] = 10;
        s.karmic_status[8] = 7;
        s.person_sex = 2;  // Ma8
        s.natal.cross_cardinal_weight = 3;
        s.natal.cross_mutable_weight = 9;
        professions_general_fallback(s);
        const bool medical = contacts > 1;
        EXPECT_EQ(has("Медицинскя профессия."), medical);
        EXPECT_EQ(has("Целитель,маг,колдун,экстрасенс и т.п."), !medical);
        EXPECT_TRUE(has("Медицинская сестра,лаборант."));
    }
}

// The Uranus branch for a man: "Электронщик. " after the seller line, also when
// that line is not given; the intellectual step whatever the rules gave, only for a man.
TEST_F(ProfessionsByPlanet, GeneralListsUranusBranchElectronics) {
    for (const double sex : {1.0, 2.0})
        for (const double mutable_weight : {9.0, 7.0}) {
            fresh();
            s.person_sex = sex;
            s.natal.birth_lord_planet = 8;
            s.profession.auxiliary_profession_score[8] = 1;
            s.natal.sign_of_point[8] = 4;  // Ur7 (c)
            s.natal.aspects_mc_sign[8] = 1;
            counter(category_counter_intellectual) = 1;
            s.aphetic_status[8] = 51;
            s.natal.cross_mutable_weight = mutable_weight;  // Ur8
            professions_general_fallback(s);
            const std::vector<std::string> expected =
                sex != 1             ? std::vector<std::string>{}
                : mutable_weight > 8 ? std::vector<std::string>{"Продавeц электронной техники", "Электронщик. "}
                                     : std::vector<std::string>{"Электронщик. "};
            EXPECT_EQ(said(), expected) << sex << " " << mutable_weight;
            EXPECT_EQ(counter(category_counter_intellectual), sex == 1 ? 2 : 1);
        }
}

// --- The alcocoden ------------------------------------------------------------------

// The fallback loop: one closing line per planet with an auxiliary score while no
// list was given and no significance reaches 1; a given list or a significance of
// exactly 1 silences it.
TEST_F(ProfessionsByPlanet, AlcocodenFallbackLoop) {
    const std::string chance = "Cлучайность занятий ";
    const struct {
        int given;
        double pluto;
        int lines;
    } cases[] = {{0, 0.99, 2}, {3, 0, 0}, {9, 0, 0}, {0, 1, 0}};
    for (const auto& c : cases) {
        fresh();
        s.natal.alcocoden_planet = 7;  // Saturn: no case of its own
        s.profession.auxiliary_profession_score[1] = 0.1;
        s.profession.auxiliary_profession_score[2] = 0.5;
        s.profession_significance[10] = c.pluto;
        if (c.given) s.profession.strong_planet_flags[static_cast<std::size_t>(c.given)] = 1;
        professions_by_top_status_planet(s);
        EXPECT_EQ(said(), std::vector<std::string>(static_cast<std::size_t>(c.lines), chance)) << c.given << " " << c.pluto;
        EXPECT_EQ(s.chart_state[kProfessionsGivenFlag] == Var(1), c.given > 0);
    }
}

// F.3 for Uranus: a man with Uranus in Cancer passes E2 without its mutable-cross
// term, then the pass closes with its line.
TEST_F(ProfessionsByPlanet, AlcocodenFallbackUranusElectronics) {
    fresh();
    s.person_sex = 1;
    s.profession.auxiliary_profession_score[8] = 1;
    s.natal.sign_of_point[8] = 4;
    s.aphetic_status[8] = 51;
    s.natal.cross_mutable_weight = 2;
    professions_by_top_status_planet(s);
    EXPECT_EQ(said(), (std::vector<std::string>{"Электронщик,программист,оператор ЭВМ,продавeц электронной техники.",
                                                "Cлучайность занятий "}));
}

// The Mars case: the Ascendant's sign opens rule 5.2 (longitude 60 is Gemini).
TEST_F(ProfessionsByPlanet, AlcocodenMarsTeacherByAscendantSign) {
    const struct {
        double ascendant;
        bool teacher;
    } cases[] = {{60, true}, {59.99, false}, {285, true}, {120, false}};
    for (const auto& c : cases) {
        fresh();
        s.natal.alcocoden_planet = 5;
        s.profession_significance[3] = 0.5;  // 5.1
        s.natal_cusps[1] = c.ascendant;
        counter(category_counter_intellectual) = 4;  // 5.3 (b)
        s.benefic_points[3] = 6;                     // 5.4 (b)
        s.aphetic_status[3] = 61;
        s.benefic_points[6] = 14;
        s.aphetic_status[6] = 71;  // 5.5 (b)
        s.profession.house_pair_contacts[309] = 2;
        s.natal.cross_mutable_weight = 10;
        s.natal.cross_cardinal_weight = 4;
        professions_by_top_status_planet(s);
        EXPECT_EQ(has("Преподаватель."), c.teacher) << c.ascendant;
    }
}

// The student rule reads the age, which only a forecast or a rectification sets: in
// a personal horoscope it stays silent.
TEST_F(ProfessionsByPlanet, AlcocodenJupiterStudentNeedsAnAge) {
    const std::string student = "Cтудент университетa, института или колледжa.";
    for (const double age : {0.0, 17.0, 20.0, 23.0}) {
        fresh();
        s.forecast.person_age_years = age;
        s.natal.alcocoden_planet = 6;
        s.profession.house_pair_contacts[309] = 3;
        s.natal.natal_cusp_classic_ruler[9] = 6;
        s.natal.natal_cusp_classic_ruler[3] = 6;
        s.natal.essential_dignity_score[6] = 6;
        professions_by_top_status_planet(s);
        EXPECT_EQ(has(student), age > 17 && age < 23) << age;
    }
}

}  // namespace
