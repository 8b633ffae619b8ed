// The configuration texts and the single-planet readings: rows at their bounds,
// the once-only flags and moves of the cosmic status, the house test, and the
// written lines of every row.
#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <map>
#include <set>
#include <string>

#include "natal/configurations/configuration_fixture.h"
#include "natal/configurations/configuration_texts.h"
#include "natal/configurations/configuration_vocabulary.h"
#include "report/rule_runner.h"

namespace {

using ChartSetup = void (*)(Session&);

// The last three numbers stand for aspects as divisors of the circle: 4 is a square (360 / 4 = 90
// degrees), 2 an opposition, 3 a trine, 12 a semi-sextile. The triples used in these tests close
// as real triangles, for instance 4, 4, 2 as 90 + 90 = 180, or 8, 8, 4 as 45 + 45 = 90. Keep that
// property when adding a case.
void triangle(Session& s, int a, int b, int c, int h1, int h2, int h3) { s.natal.set_triangle(a, b, c, h1, h2, h3); }
// Bodies are addressed by slot number throughout: 1 Sun, 2 Moon, 3 Mercury, 4 Venus, 5 Mars, 6
// Jupiter, 7 Saturn, 8 Uranus, 9 Neptune, 10 Pluto, 11 Chiron, with the Ascendant in slot 0.
void states(Session& s, std::initializer_list<int> bodies, const char* state) {
    for (int b : bodies) s.planet_state[b] = state;
}
// Mutable leads both other crosses by one, 5 against 4 and 4. A setup can then lose the lead by
// setting mutable to 4, which makes a tie, and a tie must not count as more.
void mutable_above_others(Session& s) {
    s.natal.cross_mutable_weight = 5;
    s.natal.cross_cardinal_weight = s.natal.cross_fixed_weight = 4;
}

// A row that writes once its setup holds, and stays silent when one value of its
// condition is put at its bound.
struct RowAtBound {
    // Only printed when an expectation fails, so it should name the row and the variant it sets
    // up.
    const char* row;
    void (*reading)(Session&);
    ChartSetup holds;
    // Runs after the holding setup on the same session, so it should change just the one value
    // under test; everything else stays as the row needs it.
    ChartSetup at_bound;
    const char* file;
    // Matched from the beginning of a line, in UTF-8. Copy it from the written text instead of
    // retyping it: some starts contain Latin letters that look Cyrillic, such as the H in
    // "Hежелательный", and the comparison is by bytes.
    const char* line_start;
};

// clang-format off
const RowAtBound kRows[] = {
    {"calm life 1", config_text_calm_life,
     [](Session& s) { triangle(s, 1, 5, 6, 3, 3, 3); s.karmic_status[6] = 5.5; s.planet_state[3] = "DOB"; },
     [](Session& s) { s.karmic_status[6] = 5; },
     "1.doc", "Хорошие внешние условия для реализации своих способностей"},
    {"calm life 2a", config_text_calm_life,
     [](Session& s) { states(s, {1, 2, 3, 5, 7}, "DOB"); s.vedic_status_code[7] = "BL"; s.natal.supporting_sum[6] = 5.5; },
     [](Session& s) { s.natal.anareta_planet = 7; },
     "1.doc", "Она помогает Вам наслаждаться жизнью"},
    {"calm life 3", config_text_calm_life,
     [](Session& s) { states(s, {5, 6}, "POR"); s.natal.afflicting_sum[1] = 9.5; },
     [](Session& s) { s.natal.afflicting_sum[1] = 9; },
     "5.doc", "В худшем случае - самодостаточность"},
    {"fate blows 2", config_text_fate_blows,
     [](Session& s) {
         // A T-square of the Moon, Mercury and Uranus: two squares and an opposition, 90 + 90 =
         // 180.
         triangle(s, 2, 3, 8, 4, 4, 2);
         s.karmic_status[3] = s.karmic_status[2] = -1.5;
         // Half a point beyond the limit of -3. The bound setup puts exactly -3 here, which must
         // silence the row, so the comparison is strict.
         s.karmic_status[8] = -3.5;
         s.natal.afflicting_sum[5] = 7.5;
         s.natal.afflicting_sum[9] = 10.5;
     },
     [](Session& s) { s.karmic_status[8] = -3; },
     "8.doc", "Возможны истеричность, перепады настроения."},
    {"fate blows 3", config_text_fate_blows,
     [](Session& s) { triangle(s, 12, 13, 14, 2, 4, 4); s.aphetic_status[7] = 80.5; },
     [](Session& s) { s.aphetic_status[7] = 80; },
     "1.doc", "Судьба делается фатальной"},
    {"fate blows 5", config_text_fate_blows,
     [](Session& s) {
         triangle(s, 4, 5, 9, 4, 2, 4);
         // Pluto is not one of the triangle's bodies 4, 5 and 9, yet moving its karmic status to
         // -2 must silence the row: the row depends on more than the triangle it is found in.
         s.karmic_status[10] = -2.5;
         s.natal.afflicting_sum[5] = 5.5;
         s.planet_state[10] = "POR";
     },
     [](Session& s) { s.karmic_status[10] = -2; },
     "1.doc", "Удаpы судьбы будут пpиходиться по воле, активности."},
    {"repeating lessons 1", config_text_repeating_lessons,
     [](Session& s) {
         triangle(s, 2, 13, 14, 8, 8, 4);
         s.karmic_status[3] = 0.5;
         s.planet_state[7] = "POR";
         s.natal.afflicting_sum[10] = 13.5;
     },
     [](Session& s) { s.natal.afflicting_sum[10] = 13; },
     "12.doc", "Если из жизненных уpоков Вы не извлекаете ничего - ситуации"},
    {"repeating lessons 3", config_text_repeating_lessons,
     [](Session& s) { s.natal.anareta_planet = 7; s.natal.essential_dignity_score[7] = -5.5; },
     [](Session& s) { s.natal.essential_dignity_score[7] = -5; },
     "8.doc", "В худшем случае, если уходите от борьбы, не хотите ничего"},
    {"invulnerable", config_text_invulnerable,
     [](Session& s) {
         // The position in the list is the body's slot, so 80.5 belongs to the Sun, 50 to the Moon
         // and the last 60 to Pluto. The leading 0 fills slot 0 and must stay, or the values shift
         // by one body.
         s.aphetic_status = {0, 80.5, 50, 0, 30, 40, 0, 60, 0, 0, 60};
         s.natal.supporting_sum[7] = 8.5;
     },
     [](Session& s) { s.aphetic_status[1] = 80; },
     "1.doc", "Самые неуязвимые люди"},
    {"aggression 3", config_text_aggression,
     [](Session& s) { s.aphetic_status[8] = 60.5; s.karmic_status[9] = -3.5; },
     [](Session& s) { s.karmic_status[9] = -3; },
     "10.doc", "Вы можете стать прекрасным психологом, оккультистом."},
    {"persistent work", config_text_persistent_work,
     [](Session& s) { s.aphetic_status[10] = 70.5; s.aphetic_status[7] = 75.5; },
     [](Session& s) { s.aphetic_status[10] = 70; },
     "1.doc", "Вы можете долго и упорно работать в одном направлении, очень"},
    {"artistic 2a", config_text_artistic,
     [](Session& s) {
         s.aphetic_status[9] = 55.5;
         s.aphetic_status[8] = 60.5;
         // This limit works from above: 54.9 is low enough, while 55 itself must already silence
         // the row.
         s.aphetic_status[3] = 54.9;
         s.natal.phenomenal_aspects_minus[3] = 5.5;
         mutable_above_others(s);
     },
     [](Session& s) { s.aphetic_status[3] = 55; },
     "9.doc", "Hапpимеp, не идете дальше"},
    {"light support 4", config_text_light_support,
     [](Session& s) {
         // Neptune's three values open the light support as a whole and return in the next light
         // support setup. With karmic status 4 in place of 4.5 the reading writes nothing and
         // leaves its flag unset, as the cosmic status test below also shows.
         s.aphetic_status[9] = 55.5;
         s.planet_state[9] = "DOB";
         s.karmic_status[9] = 4.5;
         triangle(s, 4, 5, 9, 6, 6, 3);
         states(s, {2, 5}, "POR");
         s.aphetic_status[5] = 40;
         s.aphetic_status[7] = 30;
     },
     [](Session& s) { s.karmic_status[9] = 4; },
     "5.doc", "Потворство своим слабостям"},
    {"light support 3, Venus third", config_text_light_support,
     [](Session& s) {
         s.aphetic_status[9] = 55.5;
         s.planet_state[9] = "DOB";
         s.karmic_status[9] = 4.5;
         // Venus, slot 4, stands third in this triangle but first in the previous light support
         // setup, so the two cover different places of Venus among the three bodies.
         triangle(s, 1, 2, 4, 6, 6, 3);
         s.karmic_status[4] = -1;
         // Has to stay below 1; the bound setup raises it to exactly 1.
         s.karmic_status[7] = 0.5;
         s.natal.afflicting_sum[4] = 9.5;
         s.natal.afflicting_sum[2] = 8.5;
         s.planet_state[6] = "POR";
     },
     [](Session& s) { s.karmic_status[7] = 1; },
     "5.doc", "Лень, испоpченность"},
    {"scattered", config_text_scattered,
     [](Session& s) { s.planet_state[7] = "POR"; s.natal.supporting_sum[6] = 2.5; mutable_above_others(s); },
     [](Session& s) { s.natal.supporting_sum[6] = 3; },
     "1.doc", "В жизни всего понемногу. У Вас не будет"},
    {"total changes", config_text_total_changes,
     [](Session& s) { s.aphetic_status[10] = 45.5; mutable_above_others(s); },
     [](Session& s) { s.aphetic_status[10] = 45; },
     "1.doc", "Вы всем интересуетесь.Несколько раз в жизни у Вас происходят"},
    {"discreteness 2", config_text_discreteness,
     [](Session& s) { s.karmic_status[9] = -2; s.karmic_status[7] = 1; s.aphetic_status[5] = 34.9; },
     [](Session& s) { s.aphetic_status[5] = 35; },
     "1.doc", "Вы можете лишиться самостоятельности, попасть под опеку."},
    {"no choice 2", config_text_no_choice,
     [](Session& s) { s.natal.afflicting_sum[7] = 9.5; },
     [](Session& s) { s.natal.afflicting_sum[7] = 9; },
     "4.doc", "При неуплате долгов чаще всего грозит тюрьма или какое-то"},
    {"no crashes", config_text_no_crashes,
     [](Session& s) {
         s.vedic_status_code[7] = s.vedic_status_code[5] = "BL";
         s.planet_state[10] = "DOB";
         // An upper limit: 5.5 passes and 6 does not, so the row asks for a Saturn that is
         // afflicted little.
         s.natal.afflicting_sum[7] = 5.5;
     },
     [](Session& s) { s.natal.afflicting_sum[7] = 6; },
     "1.doc", "Вы избавлены от тяжелых крушений в жизни. У Вас могут быть"},
    {"extremes", config_text_extremes,
     [](Session& s) { mutable_above_others(s); s.aphetic_status[7] = 49.5; s.aphetic_status[3] = 90.5; },
     [](Session& s) { s.aphetic_status[3] = 90; },
     "1.doc", "Бросается из крайности в крайность"},
    {"sudden turns 2", config_text_sudden_turns,
     [](Session& s) { triangle(s, 4, 8, 10, 12, 12, 6); },
     [](Session& s) { s.natal.configuration_third_body = 11; },
     "1.doc", "Возврат к уже пройденным ситуациям происходит через"},

    {"dominant person 3", config_text_dominant_person,
     [](Session& s) { states(s, {1, 5, 10}, "POR"); },
     [](Session& s) { s.planet_state[10] = "DOB"; },
     "1.doc", "С детства cтремится к проявлению своей воли, подавляет"},
    {"dominant person 4", config_text_dominant_person,
     [](Session& s) {
         // The Sun above 85 and Jupiter above 5 are also what row 1 of this reading asks for, and
         // they still stand when Neptune falls to 5. The check therefore has to look for this
         // row's own line and cannot ask for an empty report.
         s.aphetic_status[1] = 90.5;
         s.karmic_status[6] = 5.5;
         s.aphetic_status[10] = 65.5;
         s.karmic_status[9] = 5.5;
     },
     [](Session& s) { s.karmic_status[9] = 5; },
     "10.doc", "Вы можете достичь известности"},
    {"intellect 3", config_text_intellect,
     [](Session& s) {
         s.natal.element_earth_weight = 3;
         // Water leads air by half a point, 2.5 against 2. The bound setup lowers water to 2, and
         // the tie must silence the row although earth still leads with 3.
         s.natal.element_water_weight = 2.5;
         s.natal.element_air_weight = 2;
     },
     [](Session& s) { s.natal.element_water_weight = 2; },
     "3.doc", "Привычные связи Вы предпочитаете новым знакомствам.Но в"},
    {"higher mind", config_text_higher_mind,
     [](Session& s) {
         // Slot 14 exceeds slot 15 in both measures, 40 against 30 here and 2 against 1 in karmic
         // status, so these comparisons stay satisfied while Neptune's karmic status is taken to
         // its limit of 5.
         s.aphetic_status[14] = 40;
         s.aphetic_status[15] = 30;
         s.karmic_status[14] = 2;
         s.karmic_status[15] = 1;
         s.karmic_status[9] = 5.5;
         s.aphetic_status[8] = s.aphetic_status[9] = 50.5;
     },
     [](Session& s) { s.karmic_status[9] = 5; },
     "12.doc", "Подключение к высшим областям сознания."},
    {"heredity", config_text_heredity,
     [](Session& s) {
         // Mars and Saturn are held under upper limits here, 49 below 50 and 4.5 below 5, while
         // the two karmic values only need to be above zero.
         s.aphetic_status[5] = 49;
         s.natal.afflicting_sum[7] = 4.5;
         s.karmic_status[7] = s.karmic_status[10] = 0.5;
     },
     [](Session& s) { s.natal.afflicting_sum[7] = 5; },
     "1.doc", "У Вас достаточно сильны влияния наследственности при"},
    {"bright events 1", config_text_bright_events,
     [](Session& s) { s.aphetic_status[1] = 90.5; s.cosmic_status[6] = -9.5; },
     [](Session& s) { s.cosmic_status[6] = -9; },
     "1.doc", "Яркие в жизни события."},
    {"bright events 3", config_text_bright_events,
     [](Session& s) {
         s.natal.anareta_planet = 1;
         s.karmic_status[7] = -1;
         s.natal.afflicting_sum[7] = 19.5;
         s.natal.afflicting_sum[10] = 13.5;
     },
     [](Session& s) { s.natal.afflicting_sum[7] = 19; },
     "1.doc", "Hежелательный"},
    {"kaleidoscope 2, the Moon in IX across 0 Aries", config_text_kaleidoscope,
     [](Session& s) { s.natal_cusps[9] = 350; s.natal_cusps[10] = 10; s.natal_positions[2] = 355; mutable_above_others(s); },
     [](Session& s) { s.natal.cross_mutable_weight = 4; },
     "9.doc", "Вы будете много ездить, путешествовать."},
    {"kaleidoscope 3, the ruler of cusp IV", config_text_kaleidoscope,
     [](Session& s) {
         mutable_above_others(s);
         // Saturn is made the ruler of cusp IV, so the values put in slot 7 below are read as the
         // ruler's. The single-planet rows hold the same row with Venus as ruler and the limits on
         // Venus, which shows that the row follows the ruler and not a fixed planet.
         s.natal.natal_cusp_ruler[4] = 7;
         // Mercury's 3 lies above the ruler's -2.
         s.cosmic_status[3] = 3;
         s.cosmic_status[7] = -2;
         s.karmic_status[7] = -4.5;
         s.natal.afflicting_sum[3] = 13.5;
         s.natal.afflicting_sum[7] = 18.5;
         states(s, {2, 7, 10}, "POR");
     },
     [](Session& s) { s.natal.afflicting_sum[7] = 18; },
     "9.doc", "Дурные скитания - 'блудный сын'."},
    {"popularity 4", config_text_popularity,
     [](Session& s) {
         s.natal.afflicting_sum[10] = 7.5;
         s.natal.afflicting_sum[9] = 13.5;
         states(s, {3, 7}, "POR");
         s.karmic_status[3] = -1;
         // Slot 0 is the Ascendant, which has a karmic status like the planets; it must be below
         // -3.
         s.karmic_status[0] = -3.5;
         mutable_above_others(s);
     },
     [](Session& s) { s.karmic_status[0] = -3; },
     "1.doc", "Постоянные обманы, ненадежность окружающих Вас людей, дурные"},
    {"comfort 1a", config_text_comfort,
     [](Session& s) {
         NatalState& n = s.natal;
         n.afflicting_sum[10] = n.afflicting_sum[7] = 3;
         states(s, {4, 6, 7}, "DOB");
         s.karmic_status[6] = 3.5;
         s.karmic_status[2] = 1;
         n.supporting_sum[4] = 8.5;
         // The support of the Moon and Jupiter, 4, stays above the affliction of 3 given to Pluto
         // and Saturn.
         n.supporting_sum[2] = n.supporting_sum[6] = 4;
         // Yin has to outnumber yang. With 2 against 1 the row writes; the bound setup makes it 1
         // against 1, and the tie keeps it silent.
         n.yin_dominance_count = 2;
         n.yang_dominance_count = 1;
     },
     [](Session& s) { s.natal.yin_dominance_count = 1; },
     "1.doc", "Но - сковывание инициативы, ослабление способности к"},
    {"comfort 5, the ruler of cusp VII", config_text_comfort,
     [](Session& s) {
         s.vedic_status_code[2] = "PAG";
         // The ruler of cusp VII is Uranus, slot 8, which is why 8 appears among the POR bodies on
         // the next line.
         s.natal.natal_cusp_ruler[7] = 8;
         states(s, {2, 4, 5, 8}, "POR");
         s.cosmic_status[7] = -3;
         s.cosmic_status[4] = 2;
         s.natal.afflicting_sum[4] = 7.5;
         s.karmic_status[4] = -1;
     },
     [](Session& s) { s.vedic_status_code[2] = "BL"; },
     "5.doc", "Любовные страдания, сексуальные или эмоциональные трудности."},
    {"struggle 3 behind its gate", config_text_struggle,
     [](Session& s) {
         // The gate in front of the row: yang 5 must exceed yin 4. The bound setup closes it with
         // 4 against 4 while Mars and Pluto keep the values the row itself asks for.
         s.natal.harmonic_yang_total = 5;
         s.natal.harmonic_yin_total = 4;
         s.planet_state[5] = "DOB";
         s.natal.supporting_sum[10] = 7.5;
     },
     [](Session& s) { s.natal.harmonic_yang_total = 4; },
     "1.doc", "Усиленное воздействие на окружающий мир."},
    {"struggle 3a", config_text_struggle,
     [](Session& s) {
         s.natal.harmonic_yang_total = 5;
         s.natal.harmonic_yin_total = 4;
         s.planet_state[5] = "DOB";
         s.natal.supporting_sum[10] = 7.5;
         // Row 3a adds a comparison to the values of row 3: Jupiter's support 3 against Saturn's
         // affliction 2. At the bound both are 2, which silences 3a although the conditions of row
         // 3 still hold.
         s.natal.supporting_sum[6] = 3;
         s.natal.afflicting_sum[7] = 2;
     },
     [](Session& s) { s.natal.supporting_sum[6] = 2; },
     "1.doc", "Cпособность энергичного наступления на жизнь. При этом Вы"},
    {"struggle 7", config_text_struggle,
     [](Session& s) {
         s.natal.harmonic_yang_total = 5;
         s.natal.harmonic_yin_total = 4;
         // The anareta and the lord of the birth have to be the same planet, here Mars, and the
         // afflicting sum of 18.5 is then that planet's own.
         s.natal.anareta_planet = 5;
         s.natal.birth_lord_planet = 5;
         s.natal.afflicting_sum[5] = 18.5;
         // Mars at 60 and Pluto at 55 both stand above the Moon's 50.
         s.aphetic_status[5] = 60;
         s.aphetic_status[10] = 55;
         s.aphetic_status[2] = 50;
         s.natal.afflicting_sum[7] = 8.5;
         s.natal.afflicting_sum[3] = 13.5;
         s.person_sex = 1;
     },
     [](Session& s) { s.person_sex = 2; },
     "8.doc", "Вы будете вынуждены постоянно участвовать в драках, которые"},
    {"social career 2, Jupiter in X", config_text_social_career,
     [](Session& s) {
         s.planet_state[6] = "DOB";
         s.natal.harmonic_yang_total = 1;
         s.profession.career_honour_score = 3.5;
         s.karmic_status[6] = 5.5;
         // Must lie inside house X of the cusps copied from the fixture. With equal houses counted
         // from 0 Aries, that house runs from 270 to 300.
         s.natal_positions[6] = 280;
     },
     [](Session& s) { s.profession.career_honour_score = 3; },
     "1.doc", "Вы становитесь начальником."},
    {"social career 8, Jupiter in XII across 0 Aries", config_text_social_career,
     [](Session& s) {
         // Thirteen cusps 30 degrees apart starting at 20. Cusp 12 falls on 20 + 330 = 350, and
         // cusp 13 on 380, which wraps to 20 and repeats cusp 1. House XII thus runs from 350 over
         // 0 Aries to 20 and contains Jupiter at 5.
         for (int h = 1; h <= 13; ++h) s.natal_cusps[h] = std::fmod(20 + 30.0 * (h - 1), 360);
         s.natal_positions[6] = 5;
         states(s, {4, 10}, "POR");
         s.karmic_status[6] = -3.5;
         s.natal.essential_dignity_score[7] = -3.5;
         s.natal.afflicting_sum[10] = s.natal.afflicting_sum[6] = 13.5;
         s.natal.afflicting_sum[7] = 9.5;
     },
     [](Session& s) { s.natal.afflicting_sum[7] = 9; },
     "8.doc", "Вас могут шельмовать, могут развиться антисоциальные убеждения."},
    {"isolation 3, no anareta reads slot 0", config_text_isolation,
     [](Session& s) {
         s.planet_state[10] = "POR";
         s.natal.afflicting_sum[7] = 19.5;
         s.karmic_status[10] = -1;
         // No anareta is set, so its number is 0 and the row reads the sum in slot 0. Giving this
         // setup an anareta would move the condition to that planet's slot.
         s.natal.afflicting_sum[0] = 9.5;
     },
     [](Session& s) { s.natal.afflicting_sum[0] = 9; },
     "1.doc", "Вас будут всячески ущемлять, на Вашу голову будут"},
    {"adventures 2", config_text_adventures,
     [](Session& s) {
         // The fixed cross must be weak: 2.5 passes and 3 silences the row.
         s.natal.cross_fixed_weight = 2.5;
         s.planet_state[10] = "POR";
         s.natal.afflicting_sum[8] = s.natal.afflicting_sum[7] = 18.5;
     },
     [](Session& s) { s.natal.cross_fixed_weight = 3; },
     "1.doc", "Жизнь будет потрясать непланируемыми событиями"},
    {"illusions 2 behind its gate", config_text_illusions,
     [](Session& s) {
         // These three values satisfy the row itself. The bound setup leaves them alone and makes
         // Neptune the alcocoden, so silence there comes from the gate.
         s.natal.afflicting_sum[9] = 19.5;
         s.planet_state[11] = "POR";
         s.natal.afflicting_sum[7] = 18.5;
     },
     [](Session& s) { s.natal.alcocoden_planet = 9; },
     "1.doc", "Могут возникнуть психические отклонения, меланхолия, Вас"},
    {"leader 1a", config_text_leader,
     [](Session& s) {
         s.aphetic_status[6] = 65.5;
         s.planet_state[10] = "DOB";
         s.planet_state[7] = "POR";
         // Pluto's support 3 is above Saturn's affliction 2 but far below Pluto's own affliction
         // of 13.5 set further down. The row still has to write, so support is not required to
         // exceed the planet's own affliction.
         s.natal.supporting_sum[10] = 3;
         s.natal.afflicting_sum[7] = 2;
         s.karmic_status[10] = 5.5;
         // Any alcocoden other than the Moon or Venus will do; the bound setup picks Venus, slot
         // 4.
         s.natal.alcocoden_planet = 1;
         s.natal.afflicting_sum[10] = 13.5;
     },
     [](Session& s) { s.natal.alcocoden_planet = 4; },
     "8.doc", "Но Вы можете переоценить свои возможности и взять на себя"},
};
// clang-format on

class ConfigurationTexts : public ConfigFixture {
protected:
    // Runs the reading on a fresh session after `setups`; whether `file` then holds
    // a line that begins with `start`.
    bool writes(const RowAtBound& r, std::initializer_list<ChartSetup> setups) {
        // A new folder and session for each call keep lines and once-only flags of one run out of
        // the next. The folder is declared first so that it is destroyed last, after the session
        // that writes into it.
        TempFolder f;
        Session fresh{platform, f.path()};
        StandingRun fresh_run{fresh, f};
        // Copied before the setups run, so a setup that needs its own cusps can overwrite them.
        fresh.natal_cusps = s.natal_cusps;
        for (ChartSetup setup : setups) setup(fresh);
        r.reading(fresh);
        // Has to come before the file is read back, since the search below sees only what has
        // reached the file.
        flush_report_files(fresh);
        // The added newline lets the first line of the file match too, because the search expects
        // a newline in front of the start.
        const std::string doc = "\n" + text::from_cp1251(f.bytes(r.file));
        return doc.find(std::string("\n") + r.line_start) != std::string::npos;
    }
};

TEST_F(ConfigurationTexts, EachRowWritesWhenItsConditionHoldsAndNotAtItsBound) {
    for (const RowAtBound& r : kRows) {
        EXPECT_TRUE(writes(r, {r.holds})) << r.row;
        // The silent run proves something only together with the one above: a wrong file name or
        // line start would pass here but fail there. For "calm life 1", Jupiter's karmic status
        // 5.5 writes the line and 5 does not.
        EXPECT_FALSE(writes(r, {r.holds, r.at_bound})) << r.row;
    }
}

// The calls share one session, so flags and files carry over from step to step and the order
// matters: later counts rely on what earlier readings wrote or left unwritten.
TEST_F(ConfigurationTexts, OnceOnlyFlagsAndTheCalmLifesGoodConditions) {
    triangle(s, 1, 5, 6, 3, 3, 3);
    s.karmic_status[6] = 6;
    s.planet_state[3] = "DOB";
    config_text_calm_life(s);
    // The setup still holds, so only the flag from the first call can keep the line from appearing
    // twice.
    config_text_calm_life(s);
    EXPECT_TRUE(is_set(n.config_text_done_calm_life));
    EXPECT_EQ(count("1.doc", "Хорошие внешние условия"), 1);

    // Set on entry whether anything is written, or only after the rows.
    config_text_invulnerable(s);
    config_text_fate_blows(s);
    config_text_scattered(s);
    config_text_total_changes(s);
    config_text_artistic(s);
    config_text_discreteness(s);
    config_text_no_crashes(s);
    for (const Var* flag : {&n.config_text_done_invulnerable, &n.config_text_done_fate_blows,
                            &n.config_text_done_scattered, &n.config_text_done_total_changes,
                            &n.config_text_done_artistic, &n.config_text_done_discreteness,
                            &n.config_text_done_no_crashes})
        EXPECT_TRUE(is_set(*flag));
    // The scattered and total-changes readings now write nothing even when their
    // rows hold.
    s.planet_state[7] = "POR";
    // Above the limit of 45, and together with the mutable lead below enough for the total changes
    // row on a session without the flag.
    s.aphetic_status[10] = 50;
    mutable_above_others(s);
    config_text_scattered(s);
    config_text_total_changes(s);
    // The single line is the calm life's from the start of the test, so neither these two calls
    // nor the readings before them added to 1.doc.
    EXPECT_TRUE(lines("1.doc").size() == 1);

    // The aggression reading writes its second sentence whatever holds, once.
    config_text_aggression(s);
    config_text_aggression(s);
    EXPECT_EQ(count("8.doc", "Всю жизнь Вы будете ощущать нехватку чего-то"), 1);

    // The repeating lessons write their second sentence and set the flag on leaving.
    config_text_repeating_lessons(s);
    EXPECT_EQ(count("8.doc", "Вы чувствуете, что в состоянии справиться с любой проблемой."), 1);
    EXPECT_TRUE(is_set(n.config_text_done_repeating_lessons));

    // No choice: the flag only once its second sentence is written.
    config_text_no_choice(s);
    // Saturn's affliction has not been raised yet, so this call writes its first sentence but not
    // its second, and the flag stays unset.
    EXPECT_FALSE(is_set(n.config_text_done_no_choice));
    s.natal.afflicting_sum[7] = 10;
    config_text_no_choice(s);
    EXPECT_TRUE(is_set(n.config_text_done_no_choice));
    config_text_no_choice(s);
    // Three calls, two copies: the first writes it without setting the flag, the second writes it
    // again and sets the flag, and the third is stopped by it.
    EXPECT_EQ(count("12.doc", "Иногда жизнь ставит Вас в ситуации"), 2);
}

// The cosmic status adds up across calls, so the expected values follow from the whole sequence:
// Mars goes 0, -4, -4, -3 and Neptune 0, 0, 1.
TEST_F(ConfigurationTexts, CosmicStatusMovesOfTheTSquareAndTheLightSupport) {
    triangle(s, 3, 5, 9, 4, 2, 4);
    s.karmic_status[3] = s.karmic_status[5] = 2;  // equal: the second body loses 4
    config_text_fate_blows(s);
    EXPECT_EQ(s.cosmic_status[3], 0);
    EXPECT_EQ(s.cosmic_status[5], -4);
    s.karmic_status[3] = 1;  // below the second body's: the first gains 4
    // The second call moves the status again, so the move is not limited to once. Mercury now has
    // karmic 1 against Mars's 2 and rises from 0 to 4, while Mars keeps the -4 of the first call.
    config_text_fate_blows(s);
    EXPECT_EQ(s.cosmic_status[3], 4);
    EXPECT_EQ(s.cosmic_status[5], -4);

    // Neptune at karmic 4: nothing moves and the flag stays unset.
    s.aphetic_status[9] = 56;
    s.planet_state[9] = "DOB";
    s.karmic_status[9] = 4;
    config_text_light_support(s);
    EXPECT_FALSE(is_set(n.config_text_done_light_support));
    EXPECT_EQ(s.cosmic_status[9], 0);
    s.karmic_status[9] = 5;
    config_text_light_support(s);
    // Called twice with the conditions met. The second call must neither write nor move anything,
    // so Neptune ends at 1 and not 2.
    config_text_light_support(s);
    EXPECT_TRUE(is_set(n.config_text_done_light_support));
    EXPECT_EQ(s.cosmic_status[9], 1);
    // Mars is in the triangle and gains one point on the -4 left by the T-square.
    EXPECT_EQ(s.cosmic_status[5], -3);
    EXPECT_EQ(count("9.doc", "Светлая поддеpжка"), 1);
}

TEST_F(ConfigurationTexts, TheCalmLifeEndsWithTheSuddenTurnsOnTwoSemiSextilesAndASextile) {
    // Two semi-sextiles and a sextile, 30 + 30 = 60, with the sextile in the middle place.
    triangle(s, 4, 8, 9, 12, 6, 12);
    config_text_calm_life(s);
    EXPECT_TRUE(is_set(n.config_text_done_sudden_turns));
    EXPECT_EQ(count("1.doc", "Возврат к уже пройденным ситуациям"), 1);
    triangle(s, 4, 8, 9, 3, 3, 3);
    // Cleared by hand, because the first half of the test set it and the final check could not
    // otherwise tell whether the grand trine sets it again.
    n.config_text_done_sudden_turns = Var();
    config_text_calm_life(s);
    EXPECT_FALSE(is_set(n.config_text_done_sudden_turns));
}

TEST_F(ConfigurationTexts, ABodyInAHouseAlsoAcrossZeroAries) {
    const struct {
        double cusp, next, longitude;
        bool in;
    } cases[] = {
        {30, 60, 45, true},
        {30, 60, 30, false},  // bounds excluded
        {30, 60, 60, false},
        {350, 10, 355, true},  // the house that spans 0 Aries
        {350, 10, 5, true},
        {350, 10, 10, false},
        {350, 359, 355, true},
        {350, 10, 20, false},
        {0, 0, 0, false},  // equal cusps of an untimed chart hold nothing
        {0, 0, 100, false},
    };
    for (const auto& c : cases) {
        // Cusps 9 and 10 bound house IX. When the second is the smaller, as with 350 and 10, the
        // house is the arc through 0 Aries: 355 and 5 are inside and 20 is outside.
        s.natal_cusps[9] = c.cusp;
        s.natal_cusps[10] = c.next;
        s.natal_positions[2] = c.longitude;
        EXPECT_EQ(ConfigReading{s}.in_house(kMoon, 9), c.in) << c.cusp << " " << c.next << " " << c.longitude;
    }
    // House XII ends at cusp I.
    s.natal_cusps[12] = 330;
    // The end of house XII is kept in slot 13 as a copy of cusp 1. Both are set, so the house
    // spans 330 to 0 and holds 345 although its end is numerically smaller than its start.
    s.natal_cusps[13] = s.natal_cusps[1] = 0;
    s.natal_positions[6] = 345;
    EXPECT_TRUE(ConfigReading{s}.in_house(kJupiter, 12));
}

}  // namespace
