// The reading of the Moon's nakshatra: a block of rules for each nakshatra but
// the sixth, most of them split by the person's sex.
#include <cmath>

#include "reading/reading_context.h"
#include "reading/profession_emitter.h"
#include "report/report_channels.h"
#include "vedic/nakshatra/nakshatra_table.h"
#include "vedic/reading_channels.h"

namespace {

using C = const Reading&;
using Step = Reading&;
using std::abs;

// The short names of the rules.
double A(C c, double p) { return c.aph(p); }
// Signed: rules ask for values above or below zero, and abs(K) asks for strength in either
// direction, so with abs(K) > 2 both 3 and -3 pass.
double K(C c, double p) { return c.karm(p); }
// Several rules compare Sup of one point directly with Aff of another, as in Aff(kPluto) >
// Sup(kVenus), so rescaling one of the two without the other would shift those rules.
double Sup(C c, double p) { return c.sup(p); }
double Aff(C c, double p) { return c.aff(p); }
// The rules ask for "DOB" or for "POR" by name and do not write one as the negation of the other,
// so a point in neither state satisfies neither kind of test.
const std::string& St(C c, double p) { return c.state(p); }
// Tested mostly as "BL" or not "BL"; block 12 also looks for "PAG-" on the Moon. These are plain
// string comparisons, so the spelling must match exactly.
const std::string& V(C c, double p) { return c.vedic(p); }
double Ben(C c, double p) { return c.ben(p); }
double Mal(C c, double p) { return c.mal(p); }
// Also signed: blocks 5 and 20 look for negative values, while block 16 uses abs(Dig) to accept a
// strong value of either sign.
double Dig(C c, double p) { return c.ess(p); }
double Sig(C c, double p) { return c.prof(p); }
// The check comes before the array access, so a number that is not a point gives 0 and is never
// used as an index. The 0 then takes part in sums and comparisons like any other value.
double PhM(C c, double p) {
    return Reading::is_point(p) ? c.s.natal.phenomenal_aspects_minus[static_cast<std::size_t>(p)] : 0;
}
// The lord of Vedic house n, the modern ruler of natal cusp n.
double L(C c, int n) { return c.s.natal.vedic_house_lord[n]; }
// Returns a point number as a double, which is why the accessors above take a double p and why
// K(c, R(c, 7)) reads the value of whatever point rules cusp 7.
double R(C c, int n) { return c.cusp_ruler(n); }
// Indexes directly, without the is_point check that PhM makes, so p has to be a point number.
// Block 14 calls it with kJupiter.
double sid(C c, double p) { return c.s.sidereal_longitudes[static_cast<std::size_t>(p)]; }
// Many rules use this as a veto: a favourable sentence about a point is dropped when that point is
// the anareta.
int anareta(C c) { return c.anareta(); }
int alcocoden(C c) { return c.alcocoden(); }
// True when p equals no member of the set, and so also true for an empty set. A rule such as
// none_of(anareta(c), {kJupiter, kSun}) fails as soon as the anareta is one of the two.
bool none_of(int p, std::initializer_list<int> set) {
    for (int q : set)
        if (p == q) return false;
    return true;
}
// Read access for the tests. The actions write through c.n() on the mutable Step instead.
const NatalState& n(C c) { return c.s.natal; }

// Two separate tests, not one and its negation: a sex equal to neither constant fails both. Block
// 1 uses an else row for everyone who is not male, whereas block 5 asks for female outright.
bool male(C c) { return c.sex() == kMale; }
bool female(C c) { return c.sex() == kFemale; }
// Adds to the running count, so calls from different rules and stages pile up. The step is a
// double because block 12 adds only half a point.
void raise(Step c, CategoryCounter counter, double by) { c.counters().category_counters[counter] += by; }

// The selector of the table: its value is matched with the .value of a block, so it must hold the
// nakshatra's number before the table is read.
double moon_nakshatra(C c) { return c.s.vedic.moon_nakshatra; }

using namespace vedic_channels;

// Named gates of the blocks.
bool gate_p4(C c) { return none_of(anareta(c), {kJupiter, kSun}); }
// Adds to gate_p4 one of two sets of strengths. The first rests on the Moon, Mars, Venus and a low
// Mal of Saturn, the second on Mars and Jupiter; a mix of halves from both does not pass.
bool gate_q4(C c) {
    return gate_p4(c) && ((K(c, kMoon) > 1 && A(c, kMars) > 50 && Mal(c, kSaturn) < 12 && A(c, kVenus) > 85) ||
                          (Ben(c, kMars) > 20 && Sup(c, kJupiter) > 5 && A(c, kJupiter) > 70));
}
// The narrowest of the chain. Together with gate_p4 it bars four anaretas: Jupiter, the Sun,
// Neptune and Mercury.
bool gate_g4(C c) {
    return gate_q4(c) && St(c, kJupiter) == "DOB" && St(c, kMoon) == "DOB" && none_of(anareta(c), {kNeptune, kMercury});
}
// Shared by rows 2 and 3 of block 12. The veto on the anareta applies to both alternatives; the
// second accepts a K of Jupiter as low as just above 2.8 but asks more of Ben(kJupiter), above 17
// instead of 12.
bool gate_h12(C c) {
    return none_of(anareta(c), {kMercury, kJupiter, kSun, kMars}) &&
           ((K(c, kJupiter) > 7 && A(c, kJupiter) > 60 && A(c, kMars) > 70 && Ben(c, L(c, 10)) > 8 &&
             Ben(c, kJupiter) > 12 && Ben(c, L(c, 1)) > 7) ||
            (Sup(c, kSaturn) > 5 && Ben(c, kJupiter) > 17 && K(c, kJupiter) > 2.8 && A(c, kSun) > 60 && K(c, kMoon) > 3));
}
// Opens rows 4, 5 and 6 of block 12, so loosening it would raise the intellectual counter more
// often as well as print more sentences.
bool gate_m12(C c) {
    return Sig(c, kMercury) > 1 && anareta(c) != kMercury && A(c, kSaturn) > 72 && A(c, kMercury) > 75 &&
           K(c, kMercury) > 1 && Sup(c, kMercury) > 5;
}
// Sup(kJupiter) must lie strictly between 5 and 9: 7 passes, 5 and 9 do not. A stronger Jupiter
// therefore closes the gate.
bool gate_n17(C c) {
    return Sig(c, kSaturn) > 0 && A(c, kVenus) > 80 && St(c, kVenus) == "DOB" && St(c, kMoon) == "DOB" &&
           Sup(c, kJupiter) > 5 && Sup(c, kJupiter) < 9 && K(c, kVenus) > 0;
}
// Common ground of rows 9 and 10 in block 23, each of which adds its own test on Mercury or
// Jupiter.
bool gate_s23(C c) {
    return Sig(c, kMercury) > 1 && Dig(c, kMercury) > 4 && none_of(anareta(c), {kJupiter, kMercury, kVenus}) &&
           A(c, kSaturn) > 50 && A(c, kMercury) > 85 && K(c, kVenus) > 3 && K(c, kMercury) > 3;
}
// Mercury's K counts by size, so -3 opens the gate as 3 does. Both rows of block 25 depend on it.
bool gate_t25(C c) {
    return abs(K(c, kMercury)) > 2 && Sig(c, kMercury) > 0.5 && anareta(c) != kMercury && A(c, kSaturn) > 70 &&
           V(c, kVenus) == "BL";
}
// Used for the men's rows 1 and 4 of block 26.
bool gate_u26(C c) {
    return Sup(c, kJupiter) > 7 && St(c, kJupiter) == "DOB" && V(c, kJupiter) == "BL" && St(c, kSaturn) == "DOB";
}
// Not a subset of gate_u26, nor the reverse. Sup(kJupiter) of 6.5 with a "DOB" Moon passes only
// here; Sup of 8 with a Moon in another state passes only there.
bool gate_w26(C c) {
    return Sup(c, kJupiter) > 6 && St(c, kJupiter) == "DOB" && V(c, kJupiter) == "BL" && St(c, kSaturn) == "DOB" &&
           St(c, kMoon) == "DOB";
}
// Contains every condition of gate_u26 with a higher bound on Jupiter, 8 instead of 7, and adds
// Mars and Venus. It does not look at the Moon, so it does not imply gate_w26.
bool gate_x26(C c) {
    return A(c, kMars) > 65 && Sup(c, kJupiter) > 8 && St(c, kJupiter) == "DOB" && V(c, kJupiter) == "BL" &&
           St(c, kSaturn) == "DOB" && St(c, kVenus) == "DOB";
}
// Venus as "BL" is enough alone; otherwise both numbers are needed, Ben(kMars) above 14 and
// A(kVenus) above 90.
bool gate_y27(C c) { return V(c, kVenus) == "BL" || (Ben(c, kMars) > 14 && A(c, kVenus) > 90); }
// A veto only, shared by rows 3, 4 and 5 of block 27; each of them brings its own positive
// condition.
bool gate_z27(C c) { return none_of(anareta(c), {kSun, kSaturn, kJupiter}); }

// clang-format off
const ReadingTable kMoonNakshatra{"nakshatra_table_and_moon_reading", moon_nakshatra, {
    {.value = 1, .rows = {
        {.id = "male", .when = male},
        {.id = "1", .inside = "male", .when = [](C c) { return St(c, kVenus) == "DOB" && A(c, kVenus) > 90; },
         .to = doc1, .text = "Открытое красивое лицо, яркие большие глаза, широкий лоб."},
        {.id = "2", .inside = "male", .when = [](C c) { return A(c, kMars) > 69 && A(c, kSaturn) > 75; },
         .to = doc1, .text = "Большой нос.", .then = [](Step c) { c.s.vedic.long_nose_count += 1; }},
        {.id = "3", .inside = "male", .when = [](C c) {
             // The "male" row has no text or action and serves as the head of this branch. Rows 10
             // to 15 hang on its else row, and rows 16 and 17 belong to neither branch, so they
             // are tested for both sexes.
             return V(c, kMoon) != "BL" && A(c, kSun) > 90 && St(c, kSun) == "DOB" && St(c, kMercury) == "DOB" && A(c, kMoon) > 80; },
         .to = doc3, .text = "Вы очень упрямы, но спокойны, доводите до конца любое начатое дело и любите свою семью. Однако упрямство портит Ваши отношения с близкими."},
        {.id = "4", .inside = "male", .when = [](C c) {
             // Saturn's K must be positive, but Mercury's counts in either direction: 3 and -3
             // both pass.
             return A(c, kSaturn) > 75 && K(c, kSaturn) > 0 && A(c, kMercury) > 65 && abs(K(c, kMercury)) > 2 && Sup(c, kMercury) > 8; },
         .to = doc3, .text = "Интерес к литературной работе."},
        {.id = "5", .inside = "male", .when = [](C c) {
             // Three separate ways to the same sentence. With water at 2 the first fails, since it
             // needs more than 3.5, but the third can still pass if Venus is above 99. The second
             // ignores water altogether.
             return (Sup(c, kNeptune) > 7 && A(c, kVenus) > 80 && A(c, kMercury) > 65 && A(c, kSun) > 90 && c.water() > 3.5 &&
                     abs(K(c, kNeptune)) > 1.5) ||
                    (alcocoden(c) == kSun && A(c, kVenus) > 85) ||
                    (A(c, kVenus) > 99 && A(c, kMercury) > 70 && A(c, kSun) > 85 && c.water() > 1 && c.yin_count() > 1); },
         .to = doc5, .text = "Интерес к музыке."},
        {.id = "6", .inside = "male", .when = [](C c) {
             // All five signs of a weak Moon and Saturn are needed; a K of exactly -4 for the Moon
             // is not low enough.
             return K(c, kMoon) < -4 && V(c, kMoon) != "BL" && St(c, kMoon) == "POR" && Aff(c, kMoon) > 12 && K(c, kSaturn) < 0; },
         .to = doc6, .text = "Вероятны мигрени."},
        {.id = "7", .inside = "male", .when = [](C c) {
             // The age in the sentence is fixed text. The condition does not look at the person's
             // present age.
             return A(c, kPluto) > 70 && St(c, kJupiter) == "POR" && St(c, kNeptune) == "POR" && Aff(c, kMoon) > 9; },
         .to = doc1, .text = "До 30 лет жизнь проходит в борьбе и постоянных препятствиях, даже в мелочах."},
        {.id = "8", .inside = "male", .when = [](C c) { return A(c, kJupiter) > 55 && St(c, kPluto) == "DOB" && A(c, kSun) > 85; },
         .to = doc10, .text = "С 30 до 55 лет медленное, но верное и постоянное продвижение."},
        {.id = "9", .inside = "male", .when = [](C c) {
             // A tie counts as unfavourable: with 20 against 20 no marriage age is printed.
             return St(c, kVenus) == "DOB" && St(c, kMoon) == "DOB" && n(c).life_score_marriage > n(c).life_score_marriage_troubles; },
         .to = doc7, .text = "Скорее всего, Вы женитесь в возрасте от 26 до 30 лет."},
        {.id = "not male", .else_of = "male"},
        {.id = "10", .inside = "not male", .to = doc1, .text = "Притягательный взгляд, сияющие глаза."},
        {.id = "11", .inside = "not male", .when = [](C c) {
             // Compares the running scores, so every stage that adds to wealth or poverty has to
             // run before this one to be counted.
             return n(c).life_score_wealth > n(c).life_score_poverty && A(c, kJupiter) > 65; },
         .to = doc2, .text = "После 50 лет Вы можете не работать, так как к этому времени будете обеспечены."},
        {.id = "12", .inside = "not male", .when = [](C c) { return n(c).life_score_marriage > n(c).life_score_marriage_troubles; },
         .to = doc7, .text = "Брак в возрасте от 23 до 26 лет."},
        {.id = "13", .inside = "not male", .when = [](C c) {
             // Two ways in: neither the Moon nor Venus is "BL", or both are afflicted enough and
             // the lord of Vedic house VII is not "BL". Row 12 is tested separately, so both
             // marriage sentences can appear together.
             return (V(c, kMoon) != "BL" && V(c, kVenus) != "BL") ||
                    (Aff(c, kMoon) > 5.5 && Aff(c, kVenus) > 7 && V(c, L(c, 7)) != "BL"); },
         .to = doc7, .text = "Если Вы выходите замуж раньше 23 лет, то брак обычно кончается разводом."},
        {.id = "14", .inside = "not male", .when = [](C c) { return abs(K(c, kMoon)) > K(c, kMars) && A(c, kVenus) > 90; },
         .to = doc5, .text = "Среди детей девочек больше, чем мальчиков."},
        {.id = "15", .inside = "not male", .when = [](C c) {
             return Aff(c, kUranus) > 13 && K(c, kMercury) < -4 && Aff(c, kMars) > 9 && Aff(c, kMercury) > 9; },
         .to = doc8, .text = "Возможны автомобильные аварии."},
        {.id = "16", .when = [](C c) { return Sup(c, kSaturn) + PhM(c, kMoon) < 5; },
         .to = doc4, .text = "Отношения с отцом могут быть холодными."},
        {.id = "17", .when = [](C c) {
             // Venus qualifies by a K above 4 alone, or by any positive K if the Sun is "DOB": 2
             // needs the Sun's help, 5 does not. The ruler of cusp 7 must exceed 4 in either case.
             return ((St(c, kSun) == "DOB" && K(c, kVenus) > 0) || K(c, kVenus) > 4) && K(c, R(c, 7)) > 4 &&
                    anareta(c) != kVenus && A(c, kSun) > 90; },
         .to = doc5, .text = "Вы верны тем, кого любите, и способны на самопожертвование."},
    }},
    {.value = 2, .rows = {
        {.id = "1", .when = male, .then = [](Step c) { raise(c, category_counter_medicine, 1); }, .flow = rules::Flow::EndBranch},
        {.id = "2", .when = [](C c) { return Aff(c, kPluto) > Sup(c, kVenus); },
         .to = doc7, .text = "Вы подчиняетесь только мужчине, которым восхищаетесь, а над остальными стремитесь властвовать."},
        {.id = "3", .when = [](C c) { return A(c, kMars) > 60 && Aff(c, kMars) > Sup(c, kVenus) && A(c, kPluto) > 55; },
         .to = doc7, .text = "Вы несколько агрессивны, поэтому мужу нужно быть терпеливым и снисходительным."},
        {.id = "4", .when = [](C c) {
             // Row 1 raises the medicine counter for a man and ends the branch, so the rows below
             // it carry no sex test of their own. This one wants low values on purpose: few
             // cardinal points, a career score under 1 and a weak Jupiter.
             return c.cross_mutable() > 7 && c.cross_cardinal() < 3 && c.counters().career_honour_score < 1 &&
                    Sup(c, kJupiter) < 3 && A(c, kMercury) > 85; },
         .to = prof, .text = "Могут быть администраторами в гостинице, гидами, продавцами."},
    }},
    {.value = 3, .rows = {
        {.id = "1", .when = [](C c) { return none_of(anareta(c), {kSaturn, kVenus, kMoon}) && A(c, kJupiter) > 70 && V(c, kVenus) == "BL"; },
         .to = doc1, .text = "Красивая внешность."},
        {.id = "male", .when = male, .flow = rules::Flow::EndBranch},
        {.id = "2", .inside = "male", .when = [](C c) {
             // Placement decides who is tested: row 1 stands above the "male" row and serves both
             // sexes, rows 2 and 3 are inside it, and the rows from 4 on lie past its EndBranch.
             return anareta(c) != kMars && Ben(c, kMars) > 2 && A(c, kMars) > 45 && Ben(c, kVenus) > 12 && Sup(c, kMars) > 4; },
         .to = doc1, .text = "Хорошо развитая мускулатура."},
        {.id = "3", .inside = "male", .when = [](C c) {
             return K(c, kMercury) < -2 && K(c, kMoon) < 0 && K(c, kUranus) < -2 && A(c, kMercury) > 75; },
         .to = doc1, .text = "Вы рассудительны, но не можете долго заниматься одним делом: быстро загораетесь и быстро остываете."},
        {.id = "4", .when = [](C c) { return St(c, kVenus) == "DOB" && V(c, kVenus) == "BL"; },
         .to = doc5, .text = "До 27 лет Вы красивы, затем красота быстро увядает."},
        {.id = "5", .when = [](C c) {
             // Either a strained Sun and Mars with a K of Mars below 2, or a heavily strained Moon
             // with that K below -4. Aff(kMoon) and the bound on Mercury matter only in the second
             // case.
             return (A(c, kSun) > 50 && Aff(c, kSun) > 10 && Aff(c, kMars) > 8 && K(c, kMars) < 2) ||
                    (Aff(c, kMoon) > 16 && K(c, kMars) < -4 && A(c, kPluto) > 50 && K(c, kMercury) < 2); },
         .to = doc1, .text = "Вы сварливы, крайне независимы и страдаете душевно."},
        {.id = "6", .when = [](C c) {
             // Local copies, because each score is used twice in the test below.
             const double plus = n(c).life_score_marriage, minus = n(c).life_score_marriage_troubles;
             // The scores pass when marriage leads, or when troubles exceed 37 while marriage
             // stays below 38. So 36 against 40 passes, 30 against 35 does not, and 39 against 45
             // does not either. The remaining tests apply in both cases and mix cusp rulers (7 and
             // 12) with the lord of Vedic house V.
             return (plus > minus || (minus > 37 && plus < 38)) && Aff(c, R(c, 7)) > 3 && Mal(c, L(c, 5)) > 8 &&
                    K(c, R(c, 7)) < 0 && Mal(c, kVenus) > 8 && Mal(c, kMoon) > 4 && K(c, R(c, 12)) < 0; },
         .to = doc7, .text = "Одиночество, иногда бездетность, жизнь отдельно от мужа."},
        {.id = "7", .when = [](C c) {
             // The 37th year of life runs from the 36th birthday to the 37th, so the sentence is
             // dropped once the age reaches 37.
             return n(c).life_score_marriage > n(c).life_score_marriage_troubles && c.s.forecast.person_age_years < 37; },
         .to = doc5, .text = "Если Вы не вышли замуж рано, то 37-й год жизни очень благоприятен для брака."},
        {.id = "8", .then = [](Step c) { raise(c, category_counter_trade, 1); }},
        {.id = "9", .when = [](C c) {
             // Here the anareta is required to be Saturn, where the other rules of the table use
             // it to exclude a point. The second alternative does without it and needs all six of
             // its values. An alcocoden of Saturn or the Moon blocks both.
             return none_of(alcocoden(c), {kSaturn, kMoon}) &&
                    ((anareta(c) == kSaturn && K(c, kMoon) < -5 && K(c, kSaturn) < -7) ||
                     (Mal(c, L(c, 6)) > 13 && Mal(c, L(c, 1)) > 13 && Aff(c, kMoon) > 15 && K(c, R(c, 12)) < 0 &&
                      K(c, kMars) < -4 && K(c, R(c, 6)) < -3)); },
         .to = doc6, .text = "Слабое здоровье (из-за напряженной работы или отсутствия душевного покоя)."},
    }},
    {.value = 4, .rows = {
        {.id = "male", .when = male, .flow = rules::Flow::EndBranch},
        {.id = "1", .inside = "male", .when = [](C c) { return Ben(c, kVenus) > 17 || (Sup(c, kVenus) > 7 && V(c, kVenus) == "BL"); },
         .to = doc1, .text = "Очень привлекательная внешность, хорошее телосложение, притягательные глаза."},
        {.id = "2", .inside = "male", .when = [](C c) { return gate_q4(c) && K(c, kJupiter) > 4 && Ben(c, kJupiter) > 12; },
         .to = doc10, .text = "Вы служите обществу."},
        {.id = "3", .inside = "male", .when = gate_g4,
         .to = doc1, .text = "Вы правдивы, благородны и ради любимых готовы пожертвовать всем. Вы защищаете справедливость и наказываете неверных."},
        {.id = "4", .inside = "male", .when = [](C c) {
             // Starts from the gate of row 3, so this sentence can appear only along with that
             // one. Then the alcocoden decides: Mercury needs A above 99, Neptune needs K above 4
             // together with Jupiter's above 5.
             return gate_g4(c) && c.yang_count() > 3 &&
                    ((alcocoden(c) == kMercury && A(c, kMercury) > 99) ||
                     (alcocoden(c) == kNeptune && K(c, kNeptune) > 4 && K(c, kJupiter) > 5)); },
         .to = doc10, .text = "Вы искренни, честны и можете блистать в бизнесе, в искусстве и в общественной жизни."},
        {.id = "5", .inside = "male", .when = [](C c) { return gate_p4(c) && K(c, R(c, 2)) < 0; },
         .to = doc1, .text = "Самый трудный период жизни с 18 до 36 лет: экономические и социальные проблемы."},
        {.id = "6", .inside = "male", .when = [](C c) {
             // The score test is only the first of six conditions; illness must strictly exceed
             // health, and a tie prints nothing.
             return n(c).illness_score > n(c).health_score && St(c, kMercury) == "POR" && Aff(c, kSaturn) > Sup(c, kVenus) &&
                    St(c, kSaturn) == "POR" && K(c, kSaturn) < -5 && St(c, kMoon) == "POR"; },
         .to = doc6, .text = "Возможны болезни крови, диабет, туберкулез, паралич, болезни горла, желтуха, мочеполовые расстройства."},
        {.id = "7", .when = [](C c) { return (V(c, kVenus) == "BL" && Ben(c, kVenus) > 14) || (K(c, kVenus) > 3 && Aff(c, kMars) < 5); },
         .to = doc1, .text = "Вы очень привлекательны, у Вас хорошие манеры и вкус в одежде."},
        {.id = "8", .when = [](C c) {
             // Lies past the EndBranch of the "male" row, so it needs no sex test although the
             // sentence speaks of a mother.
             return n(c).life_score_children > n(c).life_score_children_troubles && K(c, kMoon) > 0 && A(c, kMoon) > 75; },
         .to = doc4, .text = "Вы хорошая мать."},
        {.id = "9", .when = [](C c) { return St(c, kJupiter) == "POR" && St(c, kSaturn) == "DOB"; },
         .to = doc6, .text = "Здоровье в основном хорошее, но возможны боли в ногах, ступнях и груди, отеки."},
    }},
    {.value = 5, .rows = {
        {.id = "1", .when = [](C c) {
             // Stands before both sex rows and therefore applies to everyone in this block.
             return Dig(c, kMoon) < 0 && Aff(c, kMercury) > 6 && K(c, kMoon) < -1 && Aff(c, kMoon) > 13; },
         .to = doc6, .text = "В детстве Вы часто болеете."},
        {.id = "male", .when = male},
        {.id = "2", .inside = "male", .when = [](C c) {
             // Mercury or Jupiter as anareta blocks both alternatives. The ruler of cusp 9 appears
             // in each, by its K in the first and by its Sup in the second, so a different ruler
             // of that cusp can change the outcome.
             return A(c, kMercury) > 75 && none_of(anareta(c), {kMercury, kJupiter}) &&
                    ((c.counters().house_pair_contacts[309] > 2 && K(c, R(c, 9)) > 4 && K(c, kJupiter) > 5) ||
                     (Sup(c, R(c, 9)) > 3 && Ben(c, kMercury) > 12)); },
         .to = doc9, .text = "Вы хорошо образованы."},
        {.id = "3", .inside = "male", .when = [](C c) {
             return Aff(c, kMoon) > 15 && K(c, kMoon) < 0 && St(c, kMars) == "POR" && Aff(c, kVenus) > 19; },
         .to = doc7, .text = "Здоровье жены может быть слабым, возможны семейные конфликты."},
        {.id = "female", .when = female},
        {.id = "4", .inside = "female", .when = [](C c) { return K(c, kVenus) > 4 && St(c, kMoon) == "DOB" && V(c, kVenus) == "BL"; },
         .to = doc1, .text = "Вы высоки, красивы и хрупки, у Вас выразительные глаза."},
        {.id = "5", .inside = "female", .when = [](C c) {
             // Inside "female", which is a test of its own here and not the else of "male".
             return K(c, kSaturn) < 0 && K(c, kVenus) < -7 && K(c, kJupiter) < -3 && Aff(c, kMoon) > 13 && K(c, kMoon) < 0 &&
                    St(c, kSaturn) == "POR" && Aff(c, kMercury) > 6 && K(c, kMercury) < 0; },
         .to = doc6, .text = "Постоянные проблемы со здоровьем, боли в плечах, женские болезни."},
    }},
    {.value = 7, .rows = {
        {.id = "male", .when = male, .flow = rules::Flow::EndBranch},
        {.id = "1", .inside = "male", .when = [](C c) { return V(c, kVenus) == "BL" && K(c, kMoon) > 3 && A(c, kVenus) > 85; },
         .to = doc1, .text = "Красивая внешность."},
        {.id = "2", .inside = "male", .when = [](C c) {
             // A fame score of 0 silences the row, so stages that raise fame, such as row 12 of
             // the wealth reading, must come earlier to count.
             return anareta(c) != kSaturn && n(c).fame_score > 0 && K(c, kSaturn) > 4 && A(c, kJupiter) > 70 &&
                    A(c, kSun) > 99 && A(c, kVenus) > 99; },
         .to = doc10, .text = "Вы можете заслужить имя и известность как учитель, актер, писатель или врач."},
        {.id = "3", .inside = "male", .when = [](C c) { return Aff(c, kMars) > 5 && K(c, kMars) < -5; },
         .to = doc2, .text = "До 32 лет Вам лучше не заниматься бизнесом. Жизнь приносит немало проблем."},
        {.id = "4", .inside = "male", .when = [](C c) {
             // Copied because both scores enter the test below more than once or side by side.
             const double plus = n(c).life_score_marriage, minus = n(c).life_score_marriage_troubles;
             // Both scores high with marriage ahead, or marriage above 39 and a burdened lord of
             // VII. So 45 against 42 passes at once, while 40 against 50 passes only if Mal of
             // that lord exceeds 9.
             return (plus > minus && minus > 40) || (plus > 39 && Mal(c, L(c, 7)) > 9); },
         .to = doc7, .text = "Возможен не один брак."},
        {.id = "5", .then = [](Step c) { c.n().illness_score += 1; }},
    }},
    {.value = 8, .rows = {
        {.id = "male", .when = male, .then = [](Step c) { raise(c, category_counter_trade, 1); }, .flow = rules::Flow::EndBranch},
        {.id = "2", .inside = "male", .when = [](C c) {
             // The ruler of cusp 4 has to be Jupiter, so K(c, R(c, 4)) < 1 is in effect a bound on
             // Jupiter's K. The cast matches the double that R returns.
             return A(c, R(c, 9)) > 85 && K(c, R(c, 4)) < 1 && R(c, 4) == static_cast<double>(kJupiter) && K(c, kMoon) > 4 && Aff(c, kMoon) > 7; },
         .to = doc4, .text = "Вы вынуждены подолгу находиться вдали от жены и детей."},
        {.id = "3", .when = [](C c) {
             // Men have left at the "male" row, which also gave them the trade point. A(kSaturn)
             // must be low here, below 50, while the Venus values must be high.
             return V(c, kVenus) == "BL" && A(c, kVenus) > 99 && Sup(c, kVenus) > 7 && K(c, kVenus) > 5 && A(c, kSaturn) < 50; },
         .to = doc7, .text = "Вы привязаны только к мужу, но флиртуете с другими мужчинами, внося разлад в семью."},
    }},
    {.value = 9, .rows = {
        {.id = "male", .when = male, .flow = rules::Flow::EndBranch},
        {.id = "1", .inside = "male", .when = [](C c) {
             // Three K values must be negative, each past its own bound, -2 for Venus and -1 for
             // the Sun and Saturn; zero in any of them stops the row.
             return Mal(c, kSaturn) > 9 && Mal(c, kVenus) > 12 && Aff(c, kSaturn) > 6.5 && K(c, kVenus) < -2 &&
                    K(c, kSun) < -1 && K(c, kSaturn) < -1; },
         .to = doc3, .text = "Вы можете водить компанию с низкими людьми."},
        {.id = "2", .inside = "male", .when = [](C c) { return Mal(c, L(c, 6)) > 11 && Aff(c, kMoon) > 9 && Mal(c, kMoon) > 11; },
         .to = doc6, .text = "Боли в желудке, зависимость от лекарств."},
        {.id = "3", .when = [](C c) {
             // An alcocoden of Mercury blocks the row however heavy the other values are.
             return alcocoden(c) != kMercury && Mal(c, kMercury) > 19 && Mal(c, L(c, 1)) > 12 && Mal(c, L(c, 6)) > 18 &&
                    Aff(c, kMoon) > 15 && Mal(c, kMoon) > 15 && K(c, kMercury) < -2; },
         .to = doc6, .text = "Возможны расстройства желудка и нервные срывы."},
    }},
    {.value = 10, .rows = {
        {.id = "1", .when = [](C c) {
             // Kept in a local because it is compared with two points.
             const int p = c.profession_significator();
             // Only Mercury or the Moon as significator leads here, and Mercury's K must exceed
             // Saturn's, a relative test that has no fixed bound.
             return (p == kMercury || p == kMoon) && St(c, kMoon) == "POR" && A(c, kMercury) > 99 && K(c, kMercury) > K(c, kSaturn); },
         .to = prof, .text = "Вам часто приходится менять работу."},
        {.id = "2", .when = [](C c) {
             // This block has no branch for sex, so the row tests for a woman itself.
             return female(c) && A(c, kJupiter) > 60 && St(c, kNeptune) == "DOB" && St(c, kVenus) == "DOB" && Sup(c, kVenus) > 13; },
         .to = doc1, .text = "Красивые черты лица, густые пышные волосы."},
        {.id = "3", .when = [](C c) {
             // One condition feeds two channels: .to takes the sentence on character and .to2 the
             // one on family quarrels. A change to the test moves both.
             return A(c, kMercury) > 99 && St(c, kVenus) == "POR" && Aff(c, kMercury) > 9 && Aff(c, kMars) > 16 && Aff(c, kSaturn) > 13; },
         .to = doc3, .text = "Вы общительны, но любите спорить и сердиться.",
         .to2 = doc7, .text2 = "Ссоры в семье с родственниками мужа."},
        {.id = "5", .when = [](C c) { return n(c).life_score_children > n(c).life_score_children_troubles; },
         .then = [](Step c) { c.n().life_score_children += 1; }},
        {.id = "5 line", .inside = "5", .to = doc5, .text = "Хорошие дети."},
    }},
    {.value = 11, .rows = {
        {.id = "male", .when = male, .flow = rules::Flow::EndBranch},
        {.id = "1", .inside = "male", .when = [](C c) {
             // Sup(kJupiter) is weighed against Aff(kSaturn), so a strong Jupiter can still fail
             // against a heavily afflicted Saturn: 8 against 9 prints nothing.
             return A(c, kMoon) > 75 && A(c, kMars) > 45 && St(c, kJupiter) == "DOB" && V(c, kJupiter) == "BL" &&
                    Sup(c, kJupiter) > Aff(c, kSaturn); },
         .to = doc2, .text = "Вы щедры, часто даете деньги в долг и не получаете их обратно."},
        {.id = "2", .inside = "male", .when = [](C c) { return abs(K(c, R(c, 9))) > 2; },
         .to = doc4, .text = "Жизнь вдали от родины и от родных."},
        {.id = "3", .then = [](Step c) { c.n().life_score_wealth += 1; }},
        {.id = "4", .when = [](C c) { return none_of(anareta(c), {kVenus, kNeptune}) && K(c, kVenus) > 4 && A(c, kNeptune) > 65; },
         .to = doc5, .text = "Вы отличаетесь вежливостью и сведущи в разных искусствах."},
    }},
    {.value = 12, .rows = {
        {.id = "1", .when = [](C c) {
             return male(c) && K(c, kJupiter) > 4 && anareta(c) != kJupiter &&
                    (A(c, kJupiter) > 85 || (Ben(c, kJupiter) > 12 && Ben(c, L(c, 10)) > 8 && Ben(c, L(c, 1)) > 7 &&
                                             A(c, kJupiter) > 60 && Sup(c, kJupiter) > 5)); },
         .to = doc1, .text = "Высокий рост, плотное сложение."},
        {.id = "2", .when = gate_h12, .to = doc1, .text = "Лидер."},
        {.id = "3", .when = [](C c) { return male(c) && gate_h12(c) && Ben(c, kVenus) > 8 && V(c, kVenus) == "BL"; },
         .to = doc1, .text = "Вы удачливы, у Вас приятные манеры, в любой работе Вы очень аккуратны и искренни."},
        {.id = "4", .when = gate_m12, .then = [](Step c) { raise(c, category_counter_intellectual, 0.5); }},
        {.id = "5", .when = [](C c) {
             // The gate already holds A(kMercury) above 75; the second alternative raises that to
             // 90 and brings in Uranus and the Sun. The first needs only a Jupiter above 60 that
             // is not the anareta.
             return gate_m12(c) && ((anareta(c) != kJupiter && A(c, kJupiter) > 60 && anareta(c) != kMercury) ||
                                    (anareta(c) != kSaturn && A(c, kMercury) > 90 && K(c, kJupiter) > 3 && Sup(c, kMercury) > 4 &&
                                     Sup(c, kUranus) > 7 && A(c, kSun) > 85 && K(c, kSun) > 2)); },
         .to = doc10, .text = "Вам подходят профессии учителя, писателя, исследователя, инженера."},
        {.id = "6", .when = [](C c) { return gate_m12(c) && abs(K(c, kMercury)) > 3 && c.s.work_year > 1960; },
         .to = doc10, .text = "Удача возможна и в рекламном бизнесе."},
        {.id = "7", .when = [](C c) {
             // The first bracket lets a "BL" Venus through when the Moon is "PAG-". Such a Moon is
             // also not "BL", so the last test of the second bracket then holds as well.
             return (V(c, kVenus) != "BL" || V(c, kMoon) == "PAG-") &&
                    ((K(c, R(c, 7)) < 0 && K(c, kVenus) < 0) || (K(c, kMoon) < 2 && Mal(c, kVenus) > 5 && V(c, kMoon) != "BL")); },
         .to = doc7, .text = "Семейную жизнь нельзя назвать гладкой."},
        {.id = "8", .when = [](C c) {
             // The classic ruler of cusp 8, not the modern one that R gives. The two differ for
             // Scorpio, Aquarius and Pisces, so R(c, 8) would change the result there.
             const double rc8 = n(c).natal_cusp_classic_ruler[8];
             // The wealth and poverty scores are held to fixed bounds here and not compared with
             // each other. Dig must lie strictly between 6 and 9, so 7 passes and 9 fails.
             return female(c) && n(c).life_score_wealth > 30 && n(c).life_score_poverty < 48 && rc8 != static_cast<double>(kSaturn) &&
                    Dig(c, rc8) > 6 && Dig(c, rc8) < 9; },
         .to = doc7, .text = "Муж среднего достатка."},
        {.id = "9", .when = [](C c) {
             // When the ruler of cusp 3 is the alcocoden, both alternatives are blocked, including
             // the second, which is about Mercury.
             return female(c) && R(c, 3) != alcocoden(c) &&
                    ((K(c, R(c, 3)) < -5 && Aff(c, R(c, 3)) > 9) || (Aff(c, kMercury) > 11 && K(c, kMercury) < 2 && Mal(c, kMercury) > 8)); },
         .to = doc3, .text = "Возможны неприятности с родственниками и завистливыми соседями."},
    }},
    {.value = 13, .rows = {
        {.id = "male", .when = male},
        {.id = "1", .inside = "male", .to = doc1, .text = "Родимое пятно на правой руке или около плеча."},
        {.id = "2", .inside = "male", .when = [](C c) {
             // The veto on Jupiter and Saturn as anareta belongs to the first alternative only;
             // the second passes on a "BL" Jupiter with enough affliction from both.
             return (none_of(anareta(c), {kJupiter, kSaturn}) && A(c, kMercury) > 90 && Ben(c, kJupiter) > 9.5 &&
                     A(c, kJupiter) > 55 && Aff(c, kSun) > 5.5) ||
                    (V(c, kJupiter) == "BL" && Aff(c, kSaturn) > 9 && Aff(c, kJupiter) > 6); },
         .to = doc1, .text = "У Вас широкий кругозор, Вы умеете дать хороший совет, но обидчивы."},
        {.id = "3", .inside = "male", .when = [](C c) { return St(c, kMoon) == "DOB" && St(c, kVenus) == "DOB" && V(c, kMoon) == "BL"; },
         .to = doc7, .text = "Ваша жена - хорошая хозяйка."},
    }},
    {.value = 14, .rows = {
        {.id = "male", .when = male, .flow = rules::Flow::EndBranch},
        {.id = "1", .inside = "male", .when = [](C c) { return V(c, kVenus) != "BL" && V(c, kMercury) != "BL"; },
         .to = doc1, .text = "До 32 лет много проблем и трудностей."},
        {.id = "2", .inside = "male", .to = doc1, .text = "С 33 до 54 лет золотой период жизни."},
        {.id = "3", .inside = "male", .to = doc1, .text = "22,27,30,36,39,43,48 – трудные во всех отношениях годы."},
        {.id = "4", .inside = "male", .when = [](C c) {
             // References, not copies: they only shorten the long test that follows.
             const NatalState& t = n(c);
             // Neighbouring entries bound one nakshatra, so start[14] and start[15] enclose a span
             // of 13 degrees 20 minutes. The pair needs no wrap at 360 degrees.
             const auto& start = c.s.vedic.nakshatra_start_longitude;
             // After the common strengths, Jupiter must stand inside that span or share its
             // sidereal sign with both the Sun and the Moon. A position exactly on either border
             // fails the first variant.
             return Ben(c, kMoon) > 8 && K(c, kMoon) > 0 && A(c, kMars) > 70 && anareta(c) != kJupiter &&
                    Ben(c, L(c, 10)) > 16 && Ben(c, kJupiter) > 11 &&
                    ((sid(c, kJupiter) > start[14] && sid(c, kJupiter) < start[15]) ||
                     (t.sidereal_sign_jupiter == t.sidereal_sign_sun && t.sidereal_sign_jupiter == t.sidereal_sign_moon)); },
         .to = doc10, .text = "Успех в политике."},
        {.id = "5", .when = [](C c) {
             // Two vetoes: neither Mercury nor the ruler of cusp 9, whichever point that is, may
             // be the anareta. Comparing the int with the double from R is exact for point
             // numbers.
             return anareta(c) != kMercury && Ben(c, kMercury) > 18 && K(c, R(c, 9)) > 5 && anareta(c) != R(c, 9); },
         .to = doc9, .text = "Образование в области естественных наук."},
        {.id = "6", .when = [](C c) {
             // Needs six things at once, of which the anareta test is a veto on Venus and Neptune.
             return none_of(anareta(c), {kVenus, kNeptune}) && Sup(c, kVenus) > 14 && V(c, kVenus) == "BL" &&
                    V(c, kJupiter) == "BL" && St(c, kVenus) == "DOB" && St(c, kMoon) == "DOB"; },
         .to = doc10, .text = "Возможна карьера фотомодели или киноактрисы."},
    }},
    {.value = 15, .rows = {
        {.id = "1", .when = [](C c) {
             // The only row of this block, so for a man the block adds nothing.
             return female(c) && A(c, kSun) > 99 && Sup(c, kJupiter) > 9 && St(c, kJupiter) == "DOB" &&
                    V(c, kJupiter) == "BL" && Sup(c, kSun) > 8; },
         .to = doc10, .text = "Может прийти известность."},
    }},
    {.value = 16, .rows = {
        {.id = "male", .when = male, .flow = rules::Flow::EndBranch},
        {.id = "1", .inside = "male", .when = [](C c) { return K(c, kSaturn) > 5; },
         .to = doc4, .text = "Обычно Вы живете отдельно от семьи."},
        {.id = "2", .inside = "male", .when = [](C c) {
             // Dig counts by size, so -9 passes as 9 does. The career score must already stand
             // above 4 when the table is read.
             return c.counters().career_honour_score > 4 && Sup(c, kJupiter) > 3.5 && abs(Dig(c, kJupiter)) > 8 &&
                    none_of(anareta(c), {kJupiter, kSaturn}) && K(c, kPluto) > 3 && Ben(c, kJupiter) > 15; },
         .to = prof, .text = "Вы интересуетесь политикой и можете занять какой-либо пост."},
        {.id = "3", .inside = "male", .when = [](C c) {
             // K(kSaturn) above 5 is also the whole test of row 1, so whoever gets this sentence
             // or that of row 4 gets row 1 too. Beyond it, either career, Mars and Mercury or
             // Saturn, Mars and Pluto must agree.
             return K(c, kSaturn) > 5 &&
                    ((c.counters().career_honour_score > 3 && V(c, kMars) == "BL" && Ben(c, L(c, 10)) > 15 &&
                      abs(Dig(c, kMercury)) > 4) ||
                     (Sup(c, kSaturn) > 3 && Ben(c, kMars) > 4.5 && A(c, kPluto) > 70)); },
         .to = doc10, .text = "Вы ответственны, у Вас организаторские способности. Вы можете вести свое дело или руководить предприятием."},
        {.id = "4", .inside = "male", .when = [](C c) {
             // Puts an upper bound on the Moon, K below 1, beside lower bounds on Saturn and Mars;
             // raising the Moon's K therefore removes the sentence.
             return K(c, kSaturn) > 5 && Aff(c, kMars) > 9.5 && K(c, kMoon) < 1 && Sup(c, kSaturn) > 3 && Ben(c, kSaturn) > 14; },
         .to = doc6, .text = "Вы трудолюбивы, независимы и преданы семье, но возможна склонность к выпивке и женщинам."},
        {.id = "5", .when = [](C c) { return V(c, kVenus) == "BL" && V(c, kMoon) == "BL"; },
         .to = doc1, .text = "Вы красивы, приятны в разговоре и хорошо ведете хозяйство."},
    }},
    {.value = 17, .rows = {
        {.id = "1", .when = [](C c) { return male(c) && abs(K(c, kVenus)) > 4 && V(c, kVenus) == "BL"; },
         .to = doc1, .text = "Красивое лицо и блестящие глаза."},
        {.id = "2", .when = [](C c) { return Mal(c, kSaturn) > 7 && K(c, kSaturn) < -7; },
         .to = doc1, .text = "В жизни много препятствий, нет душевного покоя."},
        {.id = "3", .when = [](C c) { return K(c, kVenus) < 0 && V(c, kMoon) != "BL"; },
         .to = doc7, .text = "Вам не удается ни с кем построить прочные семейные отношения."},
        {.id = "4", .when = [](C c) { return K(c, R(c, 4)) < 0; },
         .to = doc4, .text = "Вы живете далеко от места рождения."},
        {.id = "5", .when = [](C c) {
             // Used twice below: against a fixed floor of 40 and against the troubles score.
             const double plus = n(c).life_score_children;
             return plus > 40 && plus > n(c).life_score_children_troubles && Ben(c, kJupiter) > 6 &&
                    Ben(c, L(c, 5)) > Ben(c, L(c, 1)); },
         .to = doc5, .text = "Ваши дети добьются гораздо более высокого положения."},
        {.id = "6", .when = [](C c) { return Aff(c, kSaturn) > 9 && K(c, kSaturn) < 0; },
         .to = doc6, .text = "Возможны проблемы с зубами. О своем здоровье Вы заботитесь недостаточно."},
        {.id = "female", .when = female},
        {.id = "7", .inside = "female", .then = [](Step c) {
             // Every woman in this block gets both points, with no further condition. The row
             // prints nothing; row 8 decides on the matching sentence separately.
             raise(c, category_counter_dancer, 1);
             raise(c, category_counter_musician, 1); }},
        {.id = "8", .inside = "female", .when = [](C c) {
             // K(kVenus) >= 0 lets zero through, while K(kNeptune) next to it must be strictly
             // positive.
             return alcocoden(c) == kNeptune && Ben(c, kVenus) > 13 && A(c, kNeptune) > 53 && K(c, kNeptune) > 0 &&
                    K(c, kVenus) >= 0 && Sup(c, kNeptune) > 4.5; },
         .to = doc10, .text = "Вы можете стать профессиональной танцовщицей или музыкантом."},
        {.id = "9", .inside = "female", .when = gate_n17,
         .to = doc10, .text = "Вы любите жить просто и можете проявить себя в административной работе."},
        {.id = "10", .inside = "female", .when = gate_n17,
         .to = doc5, .text = "Вы интересуетесь музыкой и искусством."},
        {.id = "11", .inside = "female", .when = [](C c) {
             // Adds three states to the gate of rows 9 and 10, so this sentence comes on top of
             // theirs. Those two share one test but stay separate rows because their texts go to
             // different channels.
             return gate_n17(c) && St(c, kSun) == "DOB" && St(c, kChiron) == "DOB" && St(c, kMercury) == "DOB"; },
         .to = doc4, .text = "Вы добродетельны, преданы мужу, заботитесь о родных и хорошо воспитываете детей. Возможны головные боли."},
    }},
    {.value = 18, .rows = {
        {.id = "male", .when = male},
        {.id = "1", .inside = "male", .when = [](C c) {
             // With yang ahead of yin, Aff(kMars) must exceed 13. Otherwise 7 is enough, provided
             // Saturn is not the alcocoden, its K is negative and Mars and the Sun are strong: an
             // Aff of 10 can pass only this second way.
             return (c.harmonic_yang() > c.harmonic_yin() && Aff(c, kMars) > 13) ||
                    (alcocoden(c) != kSaturn && Aff(c, kMars) > 7 && K(c, kSaturn) < 0 && A(c, kMars) > 65 && A(c, kSun) > 60); },
         .to = doc1, .text = "Вы импульсивны, упрямы, всегда поступаете по-своему и не слушаете советов."},
        {.id = "2", .inside = "male", .when = [](C c) {
             // The career score must be above 5 before the table is read; the other tests add the
             // lord of X, Saturn and Jupiter.
             return c.counters().career_honour_score > 5 && Ben(c, L(c, 10)) > 9 && Dig(c, kSaturn) > 3 &&
                    K(c, kSaturn) > 0 && Ben(c, kJupiter) > 11; },
         .to = doc10, .text = "Вы ответственны и аккуратны в работе, быстро продвигаетесь по службе."},
        {.id = "3", .inside = "male", .when = [](C c) { return K(c, R(c, 10)) < -3 && K(c, kSaturn) < 0 && K(c, kMoon) < 0; },
         .to = doc10, .text = "Вы часто меняете профессию и место работы."},
        {.id = "4", .inside = "male", .to = doc1, .text = "С 27 лет жизнь постепенно налаживается."},
        {.id = "5", .inside = "male", .when = [](C c) {
             // Row 4 just above has no condition of its own, so each man in this block gets it;
             // this row adds bounds on the Moon, Mercury and the lords of III and IV.
             return K(c, kMoon) < -4 && K(c, kMercury) < -5 && Mal(c, kMercury) > 9 && Mal(c, L(c, 3)) > 13 && Mal(c, L(c, 4)) > 9; },
         .to = doc3, .text = "Родственники, особенно самые близкие, становятся врагами."},
        {.id = "6", .inside = "male", .when = [](C c) {
             // Three independent patterns. The first needs the ruler of cusp 7 below -5, the
             // second only below 0 but with Mal(kVenus) above 19, and the third looks at that
             // ruler's Aff instead of its K.
             return (K(c, R(c, 7)) < -5 && K(c, kVenus) < -5 && Aff(c, kUranus) > 8 && K(c, kUranus) < 1 &&
                     Aff(c, kMoon) > 2.5 && Mal(c, L(c, 7)) > 16) ||
                    (K(c, R(c, 7)) < 0 && K(c, kUranus) < -4 && Mal(c, kVenus) > 19) ||
                    (Aff(c, kUranus) > 12 && K(c, kMoon) < -4 && Aff(c, kMoon) > 5 && K(c, kVenus) < -3 && Aff(c, R(c, 7)) > 12); },
         .to = doc7, .text = "Проблемы со здоровьем жены или развод."},
    }},
    {.value = 19, .rows = {
        {.id = "male", .when = male, .flow = rules::Flow::EndBranch},
        {.id = "1", .inside = "male", .when = [](C c) {
             // Poverty must strictly lead, and the ruler of cusp 2 must be negative as well; one
             // without the other prints nothing.
             return n(c).life_score_poverty > n(c).life_score_wealth && K(c, R(c, 2)) < 0; },
         .to = doc2, .text = "Вы часто меняете профессию, поэтому финансы нестабильны."},
        {.id = "2", .inside = "male", .when = [](C c) {
             // The score test alone is not enough: Venus must be "BL" and the Moon "DOB" too.
             return n(c).life_score_marriage > n(c).life_score_marriage_troubles && V(c, kVenus) == "BL" && St(c, kMoon) == "DOB"; },
         .to = doc7, .text = "Жена хорошая, но в семейной жизни бывают проблемы."},
        {.id = "3", .inside = "male", .to = doc6, .text = "Даже серьезная болезнь не отражается на Вашем внешнем виде."},
        {.id = "4", .inside = "male", .when = [](C c) { return St(c, kJupiter) == "DOB" && V(c, kJupiter) == "BL" && A(c, kJupiter) > 55; },
         .to = doc9, .text = "Удача приходит вдали от дома, возможно, за границей."},
        {.id = "5", .inside = "male", .when = [](C c) {
             // Neptune's K qualifies at both extremes, above 7 or below -5, and nothing between
             // them passes. The negative side also asks for a Moon below -4 and an alcocoden other
             // than Saturn.
             return Aff(c, kNeptune) > 12 && Aff(c, kMoon) > 8 &&
                    ((K(c, kNeptune) > 7 && K(c, kMoon) < 1) || (K(c, kNeptune) < -5 && K(c, kMoon) < -4 && alcocoden(c) != kSaturn)); },
         .to = doc6, .text = "Вам следует избегать одурманивающих веществ: зависимость у Вас возникает быстро."},
        {.id = "6", .when = [](C c) {
             // Saturn's K may be slightly positive, up to but not including 0.5. PhM gives this
             // rule a separate reading of Saturn beside its K and Mal.
             return K(c, kSaturn) < 0.5 && St(c, kNorthNode) == "POR" && V(c, kVenus) != "BL" && Mal(c, kMoon) > 4 &&
                    PhM(c, kSaturn) > 1.5 && V(c, kMoon) != "BL" && Mal(c, kSaturn) > 11; },
         .to = doc6, .text = "Склонность к ревматизму, боли в спине, руках и плечах."},
    }},
    {.value = 20, .rows = {
        {.id = "1", .when = [](C c) {
             // Above the "male" row, so it applies to both sexes. Equal counts of yang and yin
             // pass here because of >=, unlike the strict comparisons of rows 7 and 8.
             return Dig(c, kMars) < -4 && K(c, kJupiter) < 4 && c.yang_count() >= c.yin_count() && St(c, kMars) == "POR" &&
                    K(c, kMars) < 3 && St(c, kSaturn) == "POR"; },
         .to = doc1, .text = "Вы поступаете как хотите, не считаясь с чужим мнением."},
        {.id = "male", .when = male, .flow = rules::Flow::EndBranch},
        {.id = "2", .inside = "male", .when = [](C c) {
             // Venus helps in two ways: A above 80 together with Saturn's K above 2, or Ben above
             // 17 alone. The bounds on Jupiter and Mercury hold for both.
             return none_of(anareta(c), {kSaturn, kMoon}) && ((K(c, kSaturn) > 2 && A(c, kVenus) > 80) || Ben(c, kVenus) > 17) &&
                    A(c, kJupiter) > 80 && A(c, kMercury) > 80; },
         .to = doc1, .text = "Высокий рост."},
        {.id = "3", .inside = "male", .when = [](C c) {
             // Uranus must be strong and must not be the anareta, and the same veto covers
             // Neptune.
             return A(c, kVenus) > 80 && none_of(anareta(c), {kNeptune, kUranus}) && A(c, kUranus) > 75 &&
                    Sup(c, kMercury) > 8 && K(c, kNeptune) > 3; },
         .to = doc5, .text = "Поэтический дар."},
        {.id = "4", .inside = "male", .to = doc4, .text = "Большую часть жизни Вы проживете вдали от родины."},
        {.id = "5", .inside = "male", .when = [](C c) {
             // Each alternative has its own veto on the alcocoden: the ruler of cusp 7 in the
             // first, the Moon in the second. The second accepts a lower Aff(kMars), 7 instead of
             // 9, but wants a weak Mars.
             return (alcocoden(c) != R(c, 7) && K(c, kVenus) < 0 && Aff(c, kMars) > 9) ||
                    (alcocoden(c) != kMoon && K(c, R(c, 7)) < 0 && Aff(c, kMars) > 7 && St(c, kMars) == "POR" && K(c, kMars) < 0); },
         .to = doc7, .text = "Семейная жизнь проходит в конфликтах."},
        {.id = "6", .inside = "male", .when = [](C c) {
             // Saturn standing in the sign of Vedic house V cancels the sentence even when the
             // children score leads.
             return n(c).life_score_children > n(c).life_score_children_troubles && St(c, kJupiter) == "DOB" &&
                    n(c).sidereal_sign_saturn != c.s.vedic.vedic_house_sign[5]; },
         .to = doc5, .text = "Не больше двух детей."},
        {.id = "7", .when = [](C c) {
             // Only for women, as men have left at the "male" row. Equal harmonic counts are not
             // enough here.
             return St(c, kMercury) == "DOB" && c.harmonic_yang() > c.harmonic_yin() && K(c, R(c, 9)) > 4; },
         .to = doc9, .text = "Xорошее образование."},
        {.id = "8", .when = [](C c) {
             // Pluto and Mars are each measured against Neptune and have no fixed bound, so the
             // test depends on their relative order: 40 and 45 beat 35.
             return St(c, kMoon) == "DOB" && A(c, kPluto) > A(c, kNeptune) && A(c, kMars) > A(c, kNeptune) &&
                    c.harmonic_yang() > c.harmonic_yin(); },
         .to = doc7, .text = "В семье Вы занимаете ведущее положение."},
        {.id = "9", .when = [](C c) { return K(c, kMoon) < 0 && K(c, kVenus) < 0 && Aff(c, kMercury) > 9 && St(c, kMoon) == "POR"; },
         .to = doc3, .text = "Возможна неприязнь к родителям и братьям."},
    }},
    {.value = 21, .rows = {
        {.id = "1", .when = [](C c) {
             // Tested before the "male" row, so both sexes can get it.
             return none_of(anareta(c), {kJupiter, kPluto}) && A(c, kJupiter) > 60 && A(c, kPluto) > 55 && A(c, kSun) > 75; },
         .to = doc10, .text = "Качества лидера."},
        {.id = "male", .when = male, .flow = rules::Flow::EndBranch},
        {.id = "2", .inside = "male", .when = [](C c) {
             // Either a "BL" Venus with A above 99, or moderate values of Venus and the Moon
             // together. An anareta of Venus, Mars or Saturn stops both.
             return none_of(anareta(c), {kVenus, kMars, kSaturn}) &&
                    ((V(c, kVenus) == "BL" && A(c, kVenus) > 99) || (Ben(c, kVenus) > 9 && Sup(c, kMoon) > 3 && K(c, kVenus) > 4)); },
         .to = doc1, .text = "Вы обаятельны, хорошо сложены, открыты и просты. Даже занимая высокое положение, Вы уважительны к людям."},
        {.id = "3", .inside = "male", .when = [](C c) { return St(c, kSaturn) == "DOB" && A(c, kSaturn) > 80 && K(c, kSaturn) > 0; },
         .to = doc10, .text = "Вы аккуратны и серьезны в работе."},
        {.id = "4", .inside = "male", .to = doc7, .text = "Важные перемены в семейной жизни в возрасте от 28 до 32 лет."},
        {.id = "5", .inside = "male", .when = [](C c) { return K(c, kSaturn) > 4; },
         .to = doc1, .text = "Успех и стабильность приходят лишь после 38 лет."},
        {.id = "6", .inside = "male", .when = [](C c) {
             // Mercury's K may be a small positive number: 0.3 still passes, 0.5 does not.
             return K(c, kMoon) < 0 && V(c, kMoon) != "BL" && V(c, kSun) != "BL" && Aff(c, kMercury) > 4 && K(c, kMercury) < 0.5; },
         .to = doc6, .text = "Слабое зрение."},
        {.id = "7", .when = [](C c) {
             // The state and the K are read from whatever point rules cusp 9. If that point is
             // Mercury, its state is simply tested twice.
             return none_of(anareta(c), {kMercury, kNeptune}) && V(c, kJupiter) == "BL" && St(c, R(c, 9)) == "DOB" &&
                    K(c, R(c, 9)) > 3 && St(c, kMercury) == "DOB"; },
         .to = doc9, .text = "Xорошее образование."},
        {.id = "8", .then = [](Step c) { raise(c, category_counter_banker, 1); }},
    }},
    {.value = 22, .rows = {
        {.id = "male", .when = male, .flow = rules::Flow::EndBranch},
        {.id = "1", .inside = "male", .when = [](C c) { return Sup(c, kVenus) > 4.5 && K(c, kSaturn) > 1 && A(c, kMercury) > 80; },
         .to = doc1, .text = "Вы хотите, чтобы вокруг было чисто, и не любите неряшливости."},
        {.id = "2", .inside = "1", .when = [](C c) {
             // Nested in row 1, not directly in "male", so the bounds of row 1 on Venus, Saturn
             // and Mercury apply as well. Moving it up a level would drop them.
             return none_of(anareta(c), {kMercury, kSaturn}) && A(c, kSaturn) > 55 && Sup(c, kMercury) > 4 && K(c, kMoon) > 1; },
         .to = doc10, .text = "Вы красноречивы, аккуратны и точны в любой работе."},
        {.id = "3", .inside = "male", .when = [](C c) { return K(c, kMercury) < 0; },
         .to = doc1, .text = "В жизни Вас не раз обворуют."},
        {.id = "4", .inside = "male", .when = [](C c) {
             // Jupiter's K counts in either direction, while that of Venus must be positive. Row 5
             // is nested in this row and so inherits the whole condition.
             return St(c, kMars) == "DOB" && abs(K(c, kJupiter)) > 3.5 && A(c, kPluto) > 70 && Sup(c, kPluto) > 8 &&
                    Ben(c, kMars) > 8 && A(c, kVenus) > 70 && K(c, kVenus) > 3; },
         .to = doc1, .text = "Вы можете стать хорошим политиком: Ваши спокойствие и уверенность убеждают людей."},
        {.id = "5", .inside = "4", .when = [](C c) { return A(c, kJupiter) > 90 && A(c, kSun) > 75 && Sup(c, kSun) > 7; },
         .to = doc10, .text = "Вы хороший советник, можете делать несколько дел сразу и проявите себя на высокой должности."},
        {.id = "6", .inside = "male", .when = [](C c) { return Mal(c, kMars) < 4 && Mal(c, kSaturn) < 6; },
         .to = doc8, .text = "Вы не мстите даже злейшим врагам."},
        {.id = "7", .inside = "male", .then = [](Step c) { raise(c, category_counter_intellectual, 1); }},
        {.id = "8", .inside = "male", .when = [](C c) { return A(c, kMercury) > 90; },
         .to = doc10, .text = "Вам подходит работа, связанная с механикой, техникой, бензином или нефтью."},
        {.id = "9", .when = [](C c) {
             // Mercury and Venus must pass their fixed bounds and also exceed Saturn. With Saturn
             // at 97, a Mercury of 96 fails although it is above 95.
             return A(c, kVenus) > 85 && A(c, kMercury) > A(c, kSaturn) && A(c, kVenus) > A(c, kSaturn) && A(c, kMercury) > 95; },
         .to = doc1, .text = "Вы высоки и стройны."},
    }},
    {.value = 23, .rows = {
        {.id = "1", .when = [](C c) { return K(c, kJupiter) > 0; },
         .to = doc1, .text = "Удача вдали от дома."},
        {.id = "male", .when = male, .flow = rules::Flow::EndBranch},
        {.id = "2", .inside = "male", .when = [](C c) {
             // Row 3 is nested here, so its sentence needs all of these tests plus a K of Jupiter
             // above 4. Row 1, above the "male" row, asks only for a positive K and covers both
             // sexes.
             return none_of(anareta(c), {kSaturn, kMercury}) && K(c, kSaturn) > 4 && Ben(c, L(c, 10)) > 9 && Mal(c, kSaturn) < 6; },
         .to = doc10, .text = "Вы умелы в любой работе и очень умны."},
        {.id = "3", .inside = "2", .when = [](C c) { return K(c, kJupiter) > 4; },
         .to = doc9, .text = "Широкий кругозор."},
        {.id = "4", .inside = "male", .when = [](C c) {
             // Mars is bounded from above in Aff and Mal: the restraint in the sentence calls for
             // an unstrained Mars, so larger values remove it.
             return St(c, kMars) == "DOB" && Aff(c, kMars) < 8 && K(c, kMercury) > 2 && Mal(c, kMars) < 7; },
         .to = doc8, .text = "Вы сдержанны и не любите высказывать несогласие, а делаете это в последний момент."},
        {.id = "5", .inside = "male", .when = [](C c) {
             // Row 6 is nested in this row and raises the bound on A(kMercury) from 75 to 80; at
             // 78 the first sentence appears without the second.
             return none_of(anareta(c), {kMercury, kVenus, kSaturn}) && A(c, kMercury) > 75 && A(c, kVenus) > 70 &&
                    K(c, kMercury) > 3 && Sup(c, kMercury) > 2.5; },
         .to = doc10, .text = "Вам очень подходит профессия юриста: Вы способны выиграть любой спор."},
        {.id = "6", .inside = "5", .when = [](C c) { return A(c, kSaturn) > 60 && K(c, kSaturn) > 0 && A(c, kMercury) > 80; },
         .to = doc10, .text = "Из Вас может выйти и хороший историк или ученый."},
        {.id = "7", .inside = "male", .when = [](C c) { return St(c, kSun) == "DOB"; },
         .to = doc10, .text = "Продвижение по службе начинается уже с 24 лет."},
        {.id = "8", .inside = "male", .when = [](C c) { return Aff(c, kMercury) > 9 && K(c, kMercury) < 0; },
         .to = doc3, .text = "Помощи от родственников нет."},
        {.id = "9", .when = [](C c) { return gate_s23(c) && (Sup(c, kMercury) > 6 || Ben(c, kMercury) > 11); },
         .to = doc10, .text = "Разносторонние интересы (литература, наука)."},
        {.id = "10", .when = [](C c) { return gate_s23(c) && A(c, kJupiter) > 50 && Sup(c, kJupiter) > 4; },
         .to = doc10, .text = "Вы можете проявить себя в преподавании и научных исследованиях."},
        {.id = "11", .then = [](Step c) { c.n().illness_score += 1; }},
    }},
    {.value = 24, .rows = {
        {.id = "male", .when = male},
        {.id = "1", .inside = "male", .when = [](C c) {
             // Each bound must be passed; 13.5 and 3.5 themselves fail, as the comparisons are
             // strict.
             return Ben(c, kVenus) > 13.5 && K(c, kVenus) > 3.5 && K(c, kMoon) > 4 && Sup(c, kVenus) > 6 && Ben(c, kJupiter) > 12; },
         .to = doc1, .text = "Аристократическая внешность, привлекательные глаза."},
        {.id = "2", .inside = "male", .when = [](C c) {
             // The astrologer counter must already be above 0. No action in this table raises it,
             // so the point has to come from an earlier stage.
             return Sig(c, kUranus) > 0 && c.counters().category_counters[category_counter_astrologer] > 0 &&
                    St(c, kSaturn) == "DOB" && K(c, kSaturn) > 0 && A(c, kUranus) > 55 && St(c, kMars) == "DOB" &&
                    A(c, kNeptune) > 55; },
         .to = prof, .text = "Из Bac получится хороший врач, психолог, астролог."},
        {.id = "3", .inside = "male", .when = [](C c) {
             // Five tests on Jupiter and Mercury. The next row has no condition, so a man in this
             // block gets its sentence whether or not this one appears.
             return V(c, kJupiter) == "BL" && St(c, kJupiter) == "DOB" && Sup(c, kJupiter) > 7 && St(c, kMercury) == "DOB" &&
                    K(c, kJupiter) > 5; },
         .to = doc9, .text = "Очень хорошее высшее образование."},
        {.id = "4", .inside = "male", .to = doc4, .text = "Помощи от отца нет. Любовь и забота исходят от матери."},
    }},
    {.value = 25, .rows = {
        {.id = "1", .when = [](C c) {
             // Blocks 12 and 22 raise this counter, but they belong to other nakshatras, so for a
             // Moon in 25 the point must have been added before the table is read.
             return gate_t25(c) && c.counters().category_counters[category_counter_intellectual] > 0; },
         .to = doc3, .text = "Вы вежливы и получаете образование в технике или точных науках."},
        {.id = "2", .when = [](C c) {
             // Keeps the Mercury conditions of the gate and adds Jupiter and Uranus, with
             // Jupiter's K counted in either direction.
             return gate_t25(c) && Sig(c, kJupiter) > 0.5 && anareta(c) != kJupiter && Sup(c, kUranus) > 14 &&
                    A(c, kUranus) > 40 && A(c, kJupiter) > 55 && abs(K(c, kJupiter)) > 2; },
         .to = doc10, .text = "Вы можете стать учителем, астрологом или научным исследователем."},
    }},
    {.value = 26, .rows = {
        {.id = "male", .when = male, .flow = rules::Flow::EndBranch},
        {.id = "1", .inside = "male", .when = [](C c) {
             // Row 4 asks for the same gate alone, so whoever gets this sentence gets that one
             // too. Rows 2 and 3 are nested here; row 3 has no test and always accompanies this
             // row.
             return gate_u26(c) && St(c, kVenus) == "DOB" && A(c, kMars) > 55 && A(c, kVenus) > 90; },
         .to = doc5, .text = "Вы темпераментны, порой слишком импульсивны. За любимых Вы готовы отдать жизнь."},
        {.id = "2", .inside = "1", .when = [](C c) { return A(c, kJupiter) > 75 && Sup(c, kJupiter) > 9; },
         .to = doc10, .text = "Вы способны победить врагов и достичь высокого положения."},
        {.id = "3", .inside = "1", .to = doc5, .text = "Вы чувственны и любите женское общество."},
        {.id = "4", .inside = "male", .when = gate_u26,
         .to = doc10, .text = "Вы можете освоить сразу несколько областей."},
        {.id = "5", .inside = "male", .when = [](C c) { return St(c, kMoon) == "DOB" && St(c, kVenus) == "DOB"; },
         .to = doc7, .text = "Стабильность и продвижение приходят после женитьбы."},
        {.id = "6", .inside = "male", .to = doc4, .text = "Обычно Вы живете вдали от родины."},
        {.id = "7", .when = [](C c) { return gate_w26(c) && V(c, kMoon) == "BL"; },
         .to = doc1, .text = "Воплощение настоящей женщины: хорошая хозяйка и любящая мать."},
        {.id = "8", .when = gate_w26,
         .to = doc4, .text = "Тактичное, уместное, достойное похвалы поведение."},
        {.id = "9", .when = gate_x26,
         .to = doc10, .text = "Вам подходит профессия юриста или судьи. Возможна и профессия врача."},
        {.id = "10", .when = [](C c) { return female(c) && gate_x26(c); },
         .to = doc10, .text = "Вы можете стать хорошей медсестрой."},
    }},
    {.value = 27, .rows = {
        {.id = "male", .when = male, .flow = rules::Flow::EndBranch},
        {.id = "1", .inside = "male", .when = [](C c) {
             // Three K, Ben and state tests come on top of the gate. Row 2 uses the same gate with
             // its own bound on Venus, so either sentence can appear without the other.
             return gate_y27(c) && K(c, kMercury) > 2 && Ben(c, kVenus) > 9 && St(c, kMars) == "DOB" && K(c, kSun) > 3; },
         .to = doc1, .text = "Вы красивы, открыты, искренни, спокойны и ведете независимую жизнь."},
        {.id = "2", .inside = "male", .when = [](C c) { return gate_y27(c) && K(c, kVenus) > 3; },
         .to = doc1, .text = "Хорошее телосложение."},
        {.id = "3", .inside = "male", .when = [](C c) { return gate_z27(c) && c.cross_mutable() > c.cross_cardinal(); },
         .to = doc9, .text = "Вы верите в приметы и суеверия."},
        {.id = "4", .inside = "male", .when = [](C c) { return gate_z27(c) && abs(K(c, kSun)) > 6 && Aff(c, kMercury) > 9; },
         .to = doc10, .text = "Вы упрямы и честолюбивы."},
        {.id = "5", .inside = "male", .when = [](C c) {
             // Either moderate positive values with a strong Uranus, or large K values of any sign
             // for both points: -5 and -5 pass by the second way.
             return gate_z27(c) && ((K(c, kJupiter) > 1 && K(c, kUranus) > 1 && Sup(c, kUranus) > 6 && A(c, kUranus) > 50) ||
                                    (abs(K(c, kUranus)) > 4 && abs(K(c, kJupiter)) > 4)); },
         .to = doc9, .text = "Вас тянет к древним культурам и историческим исследованиям."},
        {.id = "6", .inside = "male", .when = [](C c) {
             // Repeats the Jupiter and Uranus bounds of the first alternative in row 5 but
             // replaces gate_z27 with its own veto. With the Sun as anareta, row 5 is closed while
             // this one can still pass.
             return none_of(anareta(c), {kVenus, kMars, kUranus}) && A(c, kNeptune) > 85 && K(c, kJupiter) > 1 &&
                    K(c, kUranus) > 1 && Sup(c, kUranus) > 6 && A(c, kUranus) > 50; },
         .to = doc10, .text = "Вы можете стать хорошим врачом, астрологом, поэтом."},
        {.id = "7", .inside = "male", .to = doc1, .text = "С 23 до 26 лет хороший период жизни."},
        {.id = "8", .inside = "male", .when = [](C c) { return Aff(c, kSun) > 3 && Aff(c, kMars) > 4; },
         .to = doc1, .text = "С 26 до 43 лет много финансовых, социальных и душевных проблем."},
        {.id = "9", .inside = "male", .to = doc1, .text = "После 50 – стабильность."},
        {.id = "10", .when = [](C c) {
             // Sup(kSaturn) is weighed against Aff(kJupiter), and Sup(kVenus) against
             // Aff(kSaturn), so the pairs cross between points. The row lies past the men's
             // EndBranch.
             return A(c, kNeptune) > 65 && Sup(c, kJupiter) > 8 && V(c, kVenus) == "BL" && V(c, kJupiter) == "BL" &&
                    St(c, kJupiter) == "DOB" && Sup(c, kSaturn) > Aff(c, kJupiter) && Sup(c, kVenus) > Aff(c, kSaturn); },
         .to = doc10, .text = "Вы можете работать учителем и одарены в литературе и искусстве."},
    }},
}};
// clang-format on

}  // namespace

// Reads the table without building anything, so moon_nakshatra must already be set. Scores and
// counters are added to as the rows run, hence the result also depends on what earlier stages left
// there.
void moon_nakshatra_reading(Session& s) { read(kMoonNakshatra, s); }

// The table stage goes first because the reading picks its block by moon_nakshatra and, in block
// 14, also consults nakshatra_start_longitude. Swapping the two calls would read that state before
// this table stage has run.
void nakshatra_table_and_moon_reading(Session& s) {
    nakshatra_table(s);
    moon_nakshatra_reading(s);
}
