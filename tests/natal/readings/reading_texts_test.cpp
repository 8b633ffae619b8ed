// Every line the natal readings can write (the cosmogram and its configurations,
// planets in signs and houses, aspects, the Ascendant and the first cusps, the
// temperament): present, Russian, writable in Windows-1251, no Latin letter but
// the program's own look-alikes, and no line twice in one routine.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "common/text.h"
#include "report/rule_runner.h"
#include "support/russian_text.h"

namespace {

const std::set<std::string> kRoutines = {
    // the cosmogram, the status adjusters and the configurations
    // clang-format off
    "natal_cosmogram_statistics", "lunar_point_karmic_rules", "natal_karmic_status_adjusters",
    "creative_programme_texts", "cosmogram_closing_texts", "natal_maturity_texts", "configuration_search",
    "config_text_adventures", "config_text_aggression", "config_text_artistic", "config_text_bright_events",
    "config_text_calm_life", "config_text_comfort", "config_text_discreteness", "config_text_dominant_person",
    "config_text_extremes", "config_text_fate_blows", "config_text_heredity", "config_text_higher_mind",
    "config_text_illusions", "config_text_intellect", "config_text_invulnerable", "config_text_isolation",
    "config_text_kaleidoscope", "config_text_leader", "config_text_light_support", "config_text_no_choice",
    "config_text_no_crashes", "config_text_persistent_work", "config_text_popularity",
    "config_text_repeating_lessons", "config_text_scattered", "config_text_social_career", "config_text_struggle",
    "config_text_sudden_turns", "config_text_total_changes",
    // clang-format on
    // planets in signs
    "natal_moon_in_sign_texts",
    "natal_moon_in_capricorn_texts",
    "natal_moon_in_aquarius_texts",
    "natal_mercury_in_sign_texts",
    "natal_venus_in_sign_texts",
    "natal_mars_in_sign_texts",
    "natal_jupiter_in_sign_texts",
    "natal_saturn_in_sign_texts",
    // aspects
    // clang-format off
    "natal_sun_moon_conjunction_texts", "natal_mars_jupiter_conjunction_texts",
    "natal_mercury_venus_conjunction_texts", "natal_moon_opposition_texts", "natal_mars_opposition_texts",
    "natal_square_texts", "natal_sun_moon_sextile_texts", "natal_other_sextile_texts", "natal_trine_texts",
    // clang-format on
    "natal_sun_trine_texts",
    // houses, the Ascendant, the first cusps, the temperament
    // clang-format off
    "natal_sun_in_house_texts", "natal_moon_in_house_texts", "natal_mercury_in_house_texts",
    "natal_venus_in_house_texts", "natal_jupiter_in_house_texts", "natal_saturn_in_house_texts",
    "natal_ascendant_sign_texts", "natal_second_cusp_sign_texts", "natal_third_cusp_sign_texts",
    "natal_ascendant_conjunction_texts", "natal_temperament_texts",
    // clang-format on
};

// Beginnings of the program's own texts that carry Latin letters looking like
// Cyrillic ones; the rest of such a line, and every other line, has none.
const std::set<std::string> kLookAlikeBeginnings = {
    // the cosmogram, the status adjusters and the configurations
    "Вам может недоставать активности. B",
    "У Вас есть возможности как pефоpматоpа, так и пpодолжателя",
    "Вам пpисуща",
    "Hатура",
    "Вы человек пpошлого:",
    "Сконцентpиpованная",
    "Жизненная стратегия - сидитe и ждетe, когда подвернется нужная ситуация, и тогда в нее включаетеcь.",
    "Ваша первичная задача, исxодное",
    "Hапpимеp, не идете дальше чтения научно-технической литеpатуpы.",
    "Hежелательный",
    "С детства cтремится",
    "Удаpы судьбы будут пpиходиться",
    "Удаpы судьбы будут пpиходиться по чувствам, по твоpчеству",
    "Судьба делается фатальной и pоковой, изменить ее последствия очень тpудно.",
    "Лень, испоpченность,",
    "Светлая поддеpжка индивидуальной выделенности, поддеpжка возвышению в сфеpе новой моpали и pелигии.",
    "У Вас есть амоpтизатоp жизненных затpуднений - носитель легкости, pадости, оптимизации жизненных пpоцессов.",
    "Если из жизненных уpоков",
    "Cпособность",
    "Cтрашная",
    "Hенависть,",
    // planets in signs
    "Вы независимы, упорно идeте",
    " ЛУНА в Bашем",
    "Cлабые",
    "  МЕРКУРИЙ ВO",
    "  ВЕНЕРА В ОBНЕ",
    "Подходят профессии садовода, декоратора -  'чувствуетe'",
    "Cтремление",
    "Bдохновение",
    "Эмоциональные хулиганы. Hоровят",
    "  ЮПИТЕР В PAKE",
    // aspects
    "Tонкое",
    "Cпособности",
    "Tалант",
    "Tоска",
    "Cильно",
    "Bысокий",
    "Oдухотворенная",
    "   BЕНЕРА",
    "  ЮПИТЕР в СЕКСТИЛЕ с УРAНОМ",
    // houses, the Ascendant, the first cusps, the temperament
    "  СОЛНЦЕ вo",
    "  ЛУНА вo",
    "Слишком длительное чтение и письмо истощают Bac.",
    "   MAРС",
    "    MAРС",
    "Mожет",
    "Mедик(хирургические",
    "Pешительный,",
    "Oпределённая",
    "В Bac",
    "Bечно",
    "Cвязи",
    "Aнтипатия",
    "Вы обладаетe",
    "Oтпугивание",
    "Bо",
    "Kомок",
    "Oбщаться",
};

// House numbers in Roman figures ("VIII", "III-го", "IV-M", "XI-м") and the
// Ascendant's "ASC" stand in the headings of the houses and of the Ascendant.
bool roman_or_asc(const std::string& word) {
    std::size_t i = 0;
    while (i < word.size() && (word[i] == 'I' || word[i] == 'V' || word[i] == 'X')) ++i;
    if (i > 0) {
        const std::string rest = word.substr(i);
        return rest.empty() || rest == "-M" || rest == "-м" || rest == "-го";
    }
    return word.rfind("ASC", 0) == 0 && word.find_first_of("abcdefghijklmnopqrstuvwxyzBDEFGHIJKLMNOPQRTUVWXYZ", 3) ==
                                            std::string::npos;
}

// The words of a text that hold a Latin letter and are no house number.
std::string stray_latin(const std::string& text) {
    std::string out;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find(' ', start);
        if (end == std::string::npos) end = text.size();
        const std::string word = text.substr(start, end - start);
        start = end + 1;
        bool latin = false;
        for (unsigned char c : word) latin = latin || is_latin_letter(c);
        if (latin && !roman_or_asc(word)) out += word + " ";
    }
    return out;
}

TEST(ReadingTexts, EveryLineIsRussianWritableAndOnceInItsRoutine) {
    std::map<std::string, std::set<std::string>> seen;
    std::set<std::string> routines, beginnings_used;
    auto check = [&](const rules::ListedRow& r, const std::string& t) {
        SCOPED_TRACE(r.routine + " " + r.case_heading + " " + r.id);
        EXPECT_FALSE(t.empty());
        EXPECT_TRUE(has_cyrillic_letter(t)) << t;
        EXPECT_TRUE(fits_cp1251(t)) << t;
        std::string rest = t;
        for (const std::string& b : kLookAlikeBeginnings)
            if (t.rfind(b, 0) == 0 && t.size() - b.size() < rest.size()) {
                rest = t.substr(b.size());
                beginnings_used.insert(b);
            }
        EXPECT_EQ(stray_latin(rest), "") << t;
        EXPECT_TRUE(seen[r.routine].insert(t).second) << "twice: " << t;
    };
    for (const rules::ListedRow& r : rules::listing()) {
        if (!kRoutines.count(r.routine)) continue;
        routines.insert(r.routine);
        if (r.to) check(r, r.text);  // a heading or a line; a row without a writer only counts or gates
        if (!r.text_woman.empty()) check(r, r.text_woman);
        if (r.to2 && !r.text2.empty()) check(r, r.text2);
    }
    // Every routine listed its lines, and every beginning is still written.
    EXPECT_EQ(routines, kRoutines);
    EXPECT_EQ(beginnings_used, kLookAlikeBeginnings);
}

}  // namespace
