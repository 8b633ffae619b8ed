// The formulas that begin with houses IV and V: their pairs and triples, the
// texted labels, the real-estate, shop and school sentences and the counters.
#include <cmath>

#include "profession/house_formulas/house_formula_context.h"
#include "reading/profession_emitter.h"
#include "reading/profession_lines.h"
#include "profession/house_formulas/formula_labels.h"

namespace {

using namespace formulas;

// The house number is used as the index itself, so house 4 is entry 4. There is no range check,
// and a negative number would turn into a huge index through the cast.
double vedic_lord(F f, int house) { return f.s.natal.vedic_house_lord[static_cast<std::size_t>(house)]; }

// Tried only inside T9, where IV, VI and VIII are linked. Saturn's karm must be negative while
// Moon and Jupiter are strong, so it isn't a plain "more is better" formula.
bool shop(F f) {
    return f.sex() == kFemale && f.career() < 1 && f.aph(f.classic_ruler(2)) > 99 && f.C(310) <= 2 &&
           f.cross_mutable() > 6 && f.ben(kMercury) > 8 && f.karm(kSaturn) < 0 && f.sup(kMoon) > 6 &&
           f.sup(kJupiter) > 6 && f.ben(vedic_lord(f, 2)) > 12;
}
// Common gate for the seller and children rows. The outer row F allows a career of exactly 1, but
// this one needs less than 1, so at 1 only the building row R4 can still be reached.
bool block_f1(F f) { return f.sex() == kFemale && f.career() < 1 && f.C(310) < 3; }
// Three groups of conditions, all of which must pass. They are named separately because each one
// mixes alternatives, and joining them in one expression would make the grouping easy to break.
bool seller(F f) {
    // The alternatives want opposite things from Mercury: above 90 on aph together with the
    // mutable cross, or below 45 when the Moon is above 80. A Moon of 82 with Mercury at 40 passes
    // by the second.
    const bool g1 = (f.cross_mutable() > 7.5 && f.cross_cardinal() < 5.5 && f.aph(kMercury) > 90) ||
                    (f.aph(kMoon) > 80 && f.aph(kMercury) < 45);
    // A strong Moon next to a harmful Saturn is one way, a weak Jupiter the other. Jupiter at 4 on
    // sup and 10 on ben is enough without any Moon condition in this group.
    const bool g2 = (f.aph(kMoon) > 75 && f.aff(kMoon) > 9 && f.ben(kMoon) > 9 && f.mal(kSaturn) > 9 && f.career() < 1) ||
                    (f.sup(kJupiter) < 4.5 && f.ben(kJupiter) < 16);
    // Applies to every route through the first two groups. No row of this table raises the trade
    // counter, so it must already be above zero when the table starts.
    const bool g3 = f.aph(kMoon) > 65 && f.n(category_counter_trade) > 0;
    return g1 && g2 && g3;
}
// Sibling of the seller row, so both sentences can be emitted. The two alternatives exclude each
// other: the first needs Saturn as ruler of house 6, the second the Moon.
bool children(F f) {
    return (f.ess(kMoon) > 5 && f.aph(kMoon) > 60 && f.classic_ruler(6) == kSaturn && f.classic_ruler(5) != kSaturn &&
            f.ben(kMoon) > 2) ||
           (f.cross_mutable() > 8 && f.aph(kMoon) > 50 && f.mc_aspect(kMoon) == 1 && f.classic_ruler(6) == kMoon);
}
// Nested in F but not in F1, so it is open to both sexes and doesn't look at C(310).
bool building(F f) {
    // Applies to both patterns below. Since Venus is refused as the classic ruler of house 4,
    // neither pattern has to deal with it.
    if (!(f.alcocoden() != kNeptune && f.alcocoden() != kVenus && f.karm(kSaturn) > 2 && f.classic_ruler(4) != kVenus &&
          f.aff(kMoon) < 15))
        return false;
    const int ruler4 = f.classic_ruler(4);
    // The first pattern is for men only and in effect needs a Saturn ess above 4: 3.5 meets the
    // first limit but fails the later one. The second has no condition on sex, but asks more of
    // Saturn and of the house ruler.
    return (f.sex() == kMale && f.ess(kSaturn) > 3 && f.aph(kSaturn) > 65 && std::abs(f.ess(ruler4)) > 2 &&
            f.cross_mutable() > 6 && f.anareta() != kSaturn && std::abs(f.ess(kSaturn)) > 4) ||
           (f.aph(kSaturn) > 85 && f.ess(kSaturn) > 5 && f.ess(ruler4) > 5);
}
// Row R5 is attached to row 3 itself, after both sign branches, so the sentence can appear on the
// plus side and on the minus side of IV-VII.
bool estate_success(F f) {
    // House 4 enters through three separate lookups: its classic ruler must not be the anareta,
    // its cusp ruler needs sup above 7 and its vedic lord ben above 6.
    return f.ess(kMoon) > 4 && f.vedic(kMoon) == "BL" && f.anareta() != kSaturn && f.anareta() != f.classic_ruler(4) &&
           f.sup(kSaturn) > 7 && f.sup(f.cusp_ruler(4)) > 7 && f.ben(vedic_lord(f, 4)) > 6;
}
// The row 3- has no label of its own, so on the negative side this condition alone decides whether
// label 407 is written by this table.
bool conflict_at_home(F f) {
    // Both rulers must be clearly negative, with a stricter limit for house 4: an ess of -5 is
    // enough for the ruler of house 7 but not for that of house 4.
    return f.ess(f.classic_ruler(7)) < -4 && f.mal(kMars) > 18 && f.ess(f.classic_ruler(4)) < -6 &&
           f.mal(vedic_lord(f, 4)) > 7;
}
// Its row writes label 480 without asking for the links T20 needs, so the text naming VIII and X
// can appear even when that triple was not found. T23 writes 480 for IV, IX and X as well.
bool property(F f) {
    return f.wealth() > 22 && f.poverty() < 47 && f.S(408) > 2 && f.sup(kJupiter) > 7 &&
           std::abs(f.ess(f.classic_ruler(4))) > 3.5;
}
// The gate fixes Mars as the classic ruler of house 4 and keeps the prof values of several planets
// low, so that only a Jupiter value above zero is demanded.
bool housing_business(F f) {
    if (!(f.karm(kSaturn) > -6 && f.birth_lord() != kVenus && f.anareta() != kJupiter && f.anareta() != kMars &&
          f.classic_ruler(4) == kMars && f.prof(kVenus) < 1.5 && f.prof(kNeptune) < 1 && f.prof(kSun) < 1 &&
          f.prof(kJupiter) > 0 && f.prof(kUranus) < 1))
        return false;
    // Past the gate, classic_ruler(4) can only be Mars, so this really compares the sup of Mars
    // and of Saturn with 9.
    return f.sup(f.classic_ruler(4)) > 9 && f.sup(kSaturn) > 9;
}
// Row R9 stands before the split into 5+ and 5-, so a negative IV-IX link doesn't prevent the
// sentence.
bool land_business(F f) {
    // Looked up once for three uses. It is compared with the anareta separately because the ruler
    // may be a planet other than the three excluded by name.
    const int ruler4 = f.classic_ruler(4);
    // The odd values of Saturn and Mercury are upper limits, while the ben and sup values are
    // lower ones. The ruler's ess is taken by size, so -2 passes just as 2 does.
    return f.odd(kSaturn) < 5 && f.odd(kMercury) < 6 && std::abs(f.ess(ruler4)) > 1 && f.earth() > f.fire() &&
           f.ben(kJupiter) > 8 && f.ben(vedic_lord(f, 4)) > 8 && f.ben(kSaturn) > 4 && f.anareta() != kJupiter &&
           f.anareta() != kSaturn && f.anareta() != kMoon && f.anareta() != ruler4 && f.sup(kSaturn) > 9 &&
           f.sup(ruler4) > 9;
}
// Only for the positive IV-IX link. Mars and Saturn may have a negative ess as long as it is large
// enough in size, for example -6 for Mars and -5 for Saturn.
bool construction(F f) {
    return f.career() < 1 && std::abs(f.ess(kMars)) > 5 && std::abs(f.ess(kSaturn)) > 4 && f.sup(kMars) > 9 &&
           f.aph(kSaturn) > 65 && f.ben(kMars) > 15 && f.prof(kMars) > 0;
}
// Sibling of the construction row and independent of it. The label for a change of residence is
// already written by 5+; this only decides on the stronger sentence about another city or country.
bool moving_away(F f) {
    return f.S(409) > 2 && f.ess(f.classic_ruler(9)) > 4 && f.ben(kJupiter) > 17 && f.sup(kJupiter) > 9;
}
// The parent 5- has already written a label about a forced move to 409, so a failure here still
// leaves that text. The two texts differ in capital letter and full stop, which matters to
// anything comparing them exactly.
bool forced_move(F f) {
    return f.alcocoden() != kJupiter && f.ess(kMoon) < 0 && f.anareta() == kSaturn && f.S(409) < -5;
}
// Uses ruler(6), not classic_ruler(6) as in the children formula. The two lookups are separate, so
// the Moon may satisfy one and not the other.
bool school_staff(F f) {
    return f.sex() == kFemale && f.career() < 1 && f.cross_mutable() > 8 && f.sup(kJupiter) < 3 && f.ruler(6) == kMoon;
}
// All three Venus limits and the link strength are needed together. If one fails, label 507 keeps
// the plain V+VII text from the parent row.
bool love(F f) { return f.S(507) > 4 && f.ben(kVenus) > 9 && f.ess(kVenus) > 6 && f.sup(kVenus) > 6; }
// Tried only on the negative side of V-VIII, after the plain label 508 has been written there.
bool appearance(F f) { return f.sex() == kFemale && f.ess(f.classic_ruler(8)) < -3; }
// Compares two scores directly without a minimum, so 2 against 1 is enough. Equal scores give
// false, and the label keeps the shorter text about studies from row 12-.
bool child_away(F f) { return f.s.natal.life_score_children > f.s.natal.life_score_children_troubles; }
// The size of Uranus's karm is sufficient alone: a karm of -2 passes even with the astrologer
// counter at zero. The counter matters only on the other route, along with a strong Uranus.
bool hobbies(F f) {
    return (f.n(category_counter_astrologer) > 3 && f.sup(kUranus) > 5 && f.aph(kUranus) > 45) ||
           std::abs(f.karm(kUranus)) > 1.5;
}
// Stricter than hobbies: karm must be positive and above 3, so -4 fails. The counter has just been
// raised by the parent row 15+, which is why that row has to run first.
bool secret_hobbies(F f) { return f.karm(kUranus) > 3 && f.n(category_counter_astrologer) > 0; }
// As with IV-VII, the minus row 15- writes nothing itself, so a negative V-XII link leaves label
// 512 untouched unless this holds.
bool children_misfortune(F f) {
    // Ruler of house 5 and Jupiter both have to be below -3; if they are the same planet, one
    // value meets both. The aff limit is taken from the cusp ruler, which may be a different
    // planet.
    return f.ess(f.classic_ruler(5)) < -3 && f.ess(kJupiter) < -3 && f.aff(f.cusp_ruler(5)) > 8;
}

// clang-format off
const FormulaTable kHousesIVAndV{"house_formulas_of_houses_iv_v", {
    {.rows = {
        {.id = "1", .when = linked<405>},
        {.id = "1+", .inside = "1", .when = not_negative<405>, .then = put<405, "IV+V">},
        {.id = "T1", .inside = "1+", .when = linked2<406, 506>, .then = put<456, "IV&V&VI">},
        {.id = "T2", .inside = "1+", .when = linked2<407, 507>, .then = put<457, "IV+V&VII">},
        {.id = "T3", .inside = "1+", .when = linked2<408, 508>, .then = put<458, "IV+V&VIII">},
        {.id = "T4", .inside = "1+", .when = linked2<409, 509>, .then = put<459, "IV+V&IX">},
        {.id = "T5", .inside = "1+", .when = linked2<410, 510>, .then = put<450, "IV+V&X">},
        {.id = "T6", .inside = "1+", .when = linked2<411, 511>, .then = put<451, "IV+V&XI">},
        {.id = "T7", .inside = "1+", .when = linked2<412, 512>, .then = put<452, "IV+V&XII">},
        {.id = "1-", .else_of = "1+", .then = put<405, "IV-V">},

        {.id = "2", .when = linked<406>},
        {.id = "2+", .inside = "2", .when = not_negative<406>, .then = put<406, "IV+VI">},
        {.id = "T8", .inside = "2+", .when = linked2<407, 607>, .then = put<467, "IV+VI&VII">},
        {.id = "T9", .inside = "2+", .when = linked2<408, 608>, .then = put<468, "IV+VI&VIII">},
        {.id = "R1", .inside = "T9", .when = shop, .to = emit_profession_line, .text = profession_lines::kShopWork},
        {.id = "T10", .inside = "2+", .when = linked2<409, 609>, .then = put<469, "IV+VI&IX">},
        {.id = "T11", .inside = "2+", .when = linked2<410, 610>, .then = put<460, "IV+VI&X">},
        {.id = "T12", .inside = "2+", .when = linked2<411, 611>, .then = put<461, "IV+VI&XI">},
        {.id = "T13", .inside = "2+", .when = linked2<412, 612>,
         .then = put<462, "IV+VI&XII появление в доме домашних животных">},
        {.id = "F", .inside = "2+", .when = [](F f) { return f.career() <= 1; }},
        {.id = "F1", .inside = "F", .when = block_f1},
        {.id = "R2", .inside = "F1", .when = seller, .to = emit_profession_line,
         .text = "Продавец и др. малоквалифицированное занятие."},
        {.id = "R3", .inside = "F1", .when = children, .to = emit_profession_line,
         .text = "Работа,связанная с (маленькими)детьми."},
        {.id = "R4", .inside = "F", .when = building, .to = emit_profession_line,
         .text = "Работа,связанная с недвижимостью,строительством."},
        {.id = "2-", .else_of = "2+", .then = put<406, "IV-VI">},

        {.id = "3", .when = linked<407>},
        {.id = "3+", .inside = "3", .when = not_negative<407>, .then = put<407, "IV+VII">},
        {.id = "T14", .inside = "3+", .when = linked2<408, 708>, .then = put<478, "IV+VII&VIII">},
        {.id = "T15", .inside = "3+", .when = linked2<409, 709>, .then = put<479, "IV+VII&IX">},
        {.id = "T16", .inside = "3+", .when = linked2<410, 710>, .then = put<470, "IV+VII&X">},
        {.id = "T17", .inside = "3+", .when = linked2<411, 711>, .then = put<471, "IV+VII&XI">},
        {.id = "T18", .inside = "3+", .when = linked2<412, 712>, .then = put<472, "IV+VII&XII">},
        {.id = "3-", .else_of = "3+"},
        {.id = "R6", .inside = "3-", .when = conflict_at_home,
         .then = put<407, "IV-VII Конфликтная ситуация в доме или с родителями или из-за недвижимости.">},
        {.id = "R5", .inside = "3", .when = estate_success, .to = emit_profession_line, .text = "Успех в делах недвижимости."},

        {.id = "4", .when = linked<408>},
        {.id = "4+", .inside = "4", .when = not_negative<408>, .then = put<408, "IV+VIII">},
        {.id = "T19", .inside = "4+", .when = linked2<409, 809>, .then = put<489, "IV+VIII&IX">},
        {.id = "T20", .inside = "4+", .when = linked2<410, 810>, .then = put<480, "IV+VIII&X">},
        {.id = "R7", .inside = "4+", .when = property, .then = put<480, "IV+VIII&X Hаличие крупной собственности">},
        {.id = "T21", .inside = "4+", .when = linked2<411, 811>, .then = put<481, "IV+VIII&XI">},
        {.id = "T22", .inside = "4+", .when = linked2<412, 812>, .then = put<482, "IV+VIII&XII">},
        {.id = "R8", .inside = "4+", .when = housing_business, .to = emit_profession_line,
         .text = "Приобретение жилья,бизнес связанный с недвижимостью,строительством или землёй.",
         .then = raise<category_counter_worker, 10>},
        {.id = "4-", .else_of = "4+", .then = put<408, "IV-VIII">},

        {.id = "5", .when = linked<409>},
        {.id = "T23", .inside = "5", .when = linked2<410, 910>, .then = put<480, "IV&IX&X">},
        {.id = "T24", .inside = "5", .when = linked2<411, 911>, .then = put<481, "IV&IX&XI">},
        {.id = "T25", .inside = "5", .when = linked2<412, 912>, .then = put<482, "IV&IX&XII">},
        {.id = "R9", .inside = "5", .when = land_business, .to = emit_profession_line,
         .text = "Бизнес, связанный с недвижимостью или землёй."},
        {.id = "5+", .inside = "5", .when = not_negative<409>, .then = put<409, "IV+IX перемена места жительства">},
        {.id = "R10", .inside = "5+", .when = construction, .to = emit_profession_line, .text = "Cтроительство."},
        {.id = "R11", .inside = "5+", .when = moving_away, .to = emit_profession_line,
         .text = "Переезд в другой город или в другую страну."},
        {.id = "5-", .else_of = "5+", .then = put<409, "IV-IX вынужденный переезд">},
        {.id = "R12", .inside = "5-", .when = forced_move, .then = put<409, "IV-IX Вынужденный переезд.">},

        {.id = "6", .when = linked<410>},
        {.id = "T26", .inside = "6", .when = linked2<411, 1011>, .then = put<401, "IV&X&XI">},
        {.id = "T27", .inside = "6", .when = linked2<412, 1012>, .then = put<402, "IV&X&XII">},
        {.id = "6+", .inside = "6", .when = not_negative<410>, .then = put<410, "IV+X">},
        {.id = "6-", .else_of = "6+", .then = put<410, formula_labels::kIVMinusX>},

        {.id = "7", .when = linked<411>},
        {.id = "T28", .inside = "7", .when = linked2<412, 1112>, .then = put<403, "IV&XI&XII">},
        {.id = "7+", .inside = "7", .when = not_negative<411>, .then = put<411, "IV+XI">},
        {.id = "7-", .else_of = "7+", .then = put<411, "IV-XI">},

        {.id = "8", .when = linked<412>},
        {.id = "8+", .inside = "8", .when = not_negative<412>, .then = put<412, "IV+XII">},
        {.id = "8-", .else_of = "8+", .then = put<412, "IV-XII">},

        {.id = "9", .when = linked<506>},
        {.id = "9+", .inside = "9", .when = not_negative<506>, .then = put<506, "V+VI">},
        {.id = "R13", .inside = "9+", .when = school_staff, .to = emit_profession_line,
         .text = "Oбслуживающий персонал школы, официантка."},
        {.id = "T29", .inside = "9+", .when = linked2<507, 607>, .then = put<567, "V+VI&VII">},
        {.id = "T30", .inside = "9+", .when = linked2<508, 608>, .then = put<568, "V+VI&VIII">},
        {.id = "T31", .inside = "9+", .when = linked2<509, 609>, .then = put<569, "V+VI&IX">},
        {.id = "T32", .inside = "9+", .when = linked2<510, 610>, .then = put<560, "V+VI&X">},
        {.id = "T33", .inside = "9+", .when = linked2<511, 611>, .then = put<561, "V+VI&XI">},
        {.id = "T34", .inside = "9+", .when = linked2<512, 612>, .then = put<562, "V+VI&XII">},
        {.id = "9-", .else_of = "9+", .then = put<506, "V-VI">},

        {.id = "10", .when = linked<507>},
        {.id = "10+", .inside = "10", .when = not_negative<507>, .then = put<507, "V+VII">},
        {.id = "R14", .inside = "10+", .when = love, .then = put<507, "V+VII формула любви(брак по любви)">},
        {.id = "T35", .inside = "10+", .when = linked2<508, 708>, .then = put<578, "V+VII&VIII">},
        {.id = "T36", .inside = "10+", .when = linked2<509, 709>, .then = put<579, "V+VII&IX">},
        {.id = "T37", .inside = "10+", .when = linked2<510, 710>, .then = put<570, "V+VII&X">},
        {.id = "T38", .inside = "10+", .when = linked2<511, 711>, .then = put<571, "V+VII&XI">},
        {.id = "T39", .inside = "10+", .when = linked2<512, 712>, .then = put<572, "V+VII&XII">},
        {.id = "10-", .else_of = "10+", .then = put<507, "V-VII">},

        {.id = "11", .when = linked<508>},
        {.id = "T40", .inside = "11", .when = linked2<509, 809>, .then = put<589, "V&VIII&IX">},
        {.id = "T41", .inside = "11", .when = linked2<510, 810>, .then = put<580, "V&VIII&X">},
        {.id = "T42", .inside = "11", .when = linked2<511, 811>, .then = put<581, "V&VIII&XI">},
        {.id = "T43", .inside = "11", .when = linked2<512, 812>, .then = put<582, "V&VIII&XII">},
        {.id = "11+", .inside = "11", .when = not_negative<508>, .then = put<508, "V+VIII">},
        {.id = "11-", .else_of = "11+", .then = put<508, "V-VIII">},
        {.id = "R15", .inside = "11-", .when = appearance,
         .then = put<508, "V-VIII Опасно делать себе операции по изменению внешности">},

        {.id = "12", .when = linked<509>},
        {.id = "T44", .inside = "12", .when = linked2<510, 910>, .then = put<590, "V&IX&X">},
        {.id = "T45", .inside = "12", .when = linked2<511, 911>, .then = put<591, "V&IX&XI">},
        {.id = "T46", .inside = "12", .when = linked2<512, 912>, .then = put<592, "V&IX&XII">},
        {.id = "12+", .inside = "12", .when = not_negative<509>, .then = put<509, "V+IX">},
        {.id = "12-", .else_of = "12+", .then = put<509, "V-IX Проблема с обучением.">},
        {.id = "R16", .inside = "12-", .when = child_away,
         .then = put<509, "V-IX Проблема с обучением. Ребёнок уедет далеко от родителей">},

        {.id = "13", .when = linked<510>},
        {.id = "T47", .inside = "13", .when = linked2<511, 1011>, .then = put<597, "V&X&XI">},
        {.id = "T48", .inside = "13", .when = linked2<512, 1012>, .then = put<598, "V&X&XII">},
        {.id = "13+", .inside = "13", .when = not_negative<510>, .then = put<510, "V+X">},
        {.id = "13-", .else_of = "13+", .then = put<510, "V-X">},

        {.id = "14", .when = linked<511>},
        {.id = "T49", .inside = "14", .when = linked2<512, 1112>, .then = put<599, "V&XI&XII">},
        {.id = "14+", .inside = "14", .when = not_negative<511>, .then = put<511, "V+XI">},
        {.id = "R17", .inside = "14+", .when = hobbies, .then = [](Formulas& f) {
             // Replaces the plain V+XI wording with the detailed one under the same number, 511.
             // The related triple V, XI and XII is kept apart under 599.
             put<511, "V+XI интересныe необычныe увлечения,например,астрология">(f);
             // Happens after hobbies has been evaluated, so the increase can't help its own
             // condition. It can, however, be seen by R18 further down.
             raise<category_counter_astrologer, 10>(f);
         }},
        {.id = "14-", .else_of = "14+", .then = put<511, "V-XI">},

        {.id = "15", .when = linked<512>},
        {.id = "15+", .inside = "15", .when = not_negative<512>, .then = [](Formulas& f) {
             // Written before R18 is tried, so label 512 has a plain text even when the
             // secret-hobbies condition fails.
             put<512, "V+XII">(f);
             // Feeds the counter condition of secret_hobbies in the next row. Removing it or
             // moving it below that row could make R18 fail for lack of a counter value.
             raise<category_counter_astrologer, 5>(f);
         }},
        {.id = "R18", .inside = "15+", .when = secret_hobbies,
         .then = put<512, "V&XII Tайныe увлечения (астрология,эзотерика и т.п.) или у детей будут такие занятия">},
        {.id = "15-", .else_of = "15+"},
        {.id = "R19", .inside = "15-", .when = children_misfortune,
         .then = put<512, "V-ХII Несчастливые обстоятельства,касающиеся детей,увлечений,обучения,преподавания и развлечений.">},
    }},
}};
// clang-format on

}  // namespace

// The trade and astrologer counters are read as well as labels being written, so the results
// depend on which formulas have run on this session beforehand.
void house_formulas_of_houses_iv_v(Session& s) {
    // A new local for each call, built around the caller's session. Whatever has to survive for
    // later formulas must therefore be kept in the session and not in this object.
    Formulas f{{s}};
    // The session is passed alongside f because rows produce output in two ways: through .to with
    // a text, and through .then, which works on f.
    rules::run(kHousesIVAndV, s, f);
}
