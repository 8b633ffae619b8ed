// The professions of the alcocoden, the planet of the highest goodness status: a
// case table by that planet, then the mark that some planet's own list was given,
// then a short fallback line for each planet with an auxiliary profession score
// while no list was given and no planet is strong.
#include "profession/by_planet/professions_by_alcocoden.h"

#include "core/chart_state.h"
#include "core/session.h"
#include "profession/notation/notation.h"

namespace {

using notation::Notation;

// The routine name carried by the eight case tables and the fallback table alike; it repeats the
// name of the function at the end that runs them, so the two should change together.
constexpr const char* kRoutine = "professions_by_top_status_planet";

// The electronics alternatives of rule 8.5; the fallback loop reads E2 without its
// mutable-cross term (E2short), which every chart meeting E4 also meets.
const notation::NamedCondition kE1{
    "E1",
    {"hon < 4 and anar ≠ Mercury and anar ≠ Uranus and sg(Uranus) = 5 and A(Uranus) > 50 and B(Mercury) > 5 and A(Mercury) > 64"},
    true};
// Overlaps with E4, which also wants Uranus in sign 4, but neither covers the other: with mut = 3
// and hon = 3 only E4 can hold, with mut = 4 and hon = 4.5 only E2. Rule 8.5 therefore lists both.
const notation::NamedCondition kE2{"E2", {"mut > 3 and hon < 5 and sg(Uranus) = 4 and A(Uranus) > 50"}, true};
// E4 asks for hon < 4, sign 4 and A(Uranus) > 50, which already satisfy this condition, so the
// fallback table leaves E4 out of its named conditions. A chart with mut = 2 and hon = 4 shows the
// difference from E2: E2 fails on mut, this one can still hold. Tightening hon here to below 4
// would make the omission of E4 wrong.
const notation::NamedCondition kE2Short{"E2short", {"hon < 5 and sg(Uranus) = 4 and A(Uranus) > 50"}, true};
// Rule 5.6 of the Mars table spells out these same terms in its own text instead of naming E3, so
// a threshold changed here does not reach that rule. E3 and E5 both want Uranus in sign 6, yet
// neither implies the other: B(Mercury) = 6 can meet only E3, while anar = Mercury rules out E3
// and leaves E5 possible.
const notation::NamedCondition kE3{
    "E3",
    {"anar ≠ Mercury and anar ≠ Uranus and sg(Uranus) = 6 and Sup(Mercury) > 4 and abs(K(Uranus)) > 5 and B(Mercury) > 5 and A(Mercury) > 60"},
    true};
// Holds all four terms of rule 8.6, so a chart that passes rule 8.5 by way of E4 gets the
// inventor's sentence as well as the electronics one. Raising a threshold in 8.6 alone would end
// that.
const notation::NamedCondition kE4{
    "E4",
    {"hon < 4 and E(Jupiter) > 3.5 and B(Jupiter) > 5 and A(Mercury) > 75 and Sup(Mercury) > 8 and sg(Uranus) = 4 and A(Uranus) > 50"},
    true};
// Compared with E3 this drops the two anar exclusions and asks less of Sup(Mercury) and K(Uranus),
// but more of B(Mercury). K counts by size, so -2 passes as 2 does.
const notation::NamedCondition kE5{
    "E5", {"Sup(Mercury) > 3.6 and A(Mercury) > 60 and sg(Uranus) = 6 and B(Mercury) > 7 and abs(K(Uranus)) > 1.5"}, true};

// The three rows form one chain: each must hold for the single sentence at its end. In R1.1 the
// L(308) term belongs to the Sun's branch alone, so a significator of Mercury, Jupiter or Saturn
// passes without it. In R1.3 E(Mars) is taken by size, so -6 passes, while E(Mercury) has to be
// above 5 itself.
const notation::Table kAlcocodenSun{{
    .notation = Notation::ActionLord,
    .routine = kRoutine,
    .block = "A1",
    .gate = "alc = Sun",
    .rows =
        {
            {"R1.1", "(sig = Sun and L(308) set) or sig = Mercury or sig = Jupiter or sig = Saturn", "gate for rows R1.2 to R1.3"},
            {"R1.2", "A(Sun) > 55 and S(Moon) < 1 and S(Venus) < 1.1 and S(Uranus) < 1 and S(Neptune) < 1 and B(Mars) > 9", "gate for row R1.3"},
            {"R1.3", "anar ≠ Mercury and anar ≠ Saturn and B(VL(10)) > 5 and B(VL(1)) > 9 and A(Saturn) > 45 and E(Mercury) > 5 and abs(E(Mars)) > 5", "emit \"Менеджер,управленец,руководитель.\""},
        },
}};

// R2.2 and R2.3 stand side by side under R2.1; the first is no gate for the second, and only the
// first looks at sex. S(Jupiter) of 0 rules out R2.3 and 1 or more rules out R2.2, while a value
// between them, such as 0.5, leaves both possible. R2.3 repeats the A(Mars) > 65 of R2.1, so
// loosening that threshold in R2.1 alone does not loosen it for R2.3.
const notation::Table kAlcocodenMoon{{
    .notation = Notation::ActionLord,
    .routine = kRoutine,
    .block = "A2",
    .gate = "alc = Moon",
    .rows =
        {
            {"R2.1", "anar ≠ Mars and abs(E(R(5))) > 1.5 and S(Venus) < 1 and A(Mars) > 65 and B(VL(8)) > 13 and S(Saturn) < 1 and S(Neptune) < 1 and A(Saturn) > 55 and S(Mars) > 0 and B(Saturn) > 14", "gate for rows R2.2 to R2.3"},
            {"R2.2", "sex = 2 and hon < 2 and S(Jupiter) < 1", "emit \"Акушерка.\""},
            {"R2.3", "S(Jupiter) > 0 and C(3,9) > 1 and C(3,10) > 1 and C(5,12) > 1 and A(Mars) > 65 and B(Mars) > 3", "emit \"Врач-акушер.\""},
        },
}};

// Mercury has to be both the alcocoden, for the table's gate, and the significator, for R3.2;
// between the two R3.1 asks for a marked Saturn, whose E counts by size, so -4 passes as 4 does.
const notation::Table kAlcocodenMercury{{
    .notation = Notation::ActionLord,
    .routine = kRoutine,
    .block = "A3",
    .gate = "alc = Mercury",
    .rows =
        {
            {"R3.1", "S(Saturn) > 0 and S(Neptune) < 1 and A(Saturn) > 90 and abs(E(Saturn)) > 3 and B(VL(5)) > 20", "gate for row R3.2"},
            {"R3.2", "sig = Mercury", "emit \"Ученый.\""},
        },
}};

// In R4.2 Mercury in sign 12 is enough by itself, while sign 2 also needs Venus and Mars about 20
// apart. Both bounds are strict: 20 passes, 19 and 21 do not.
const notation::Table kAlcocodenVenus{{
    .notation = Notation::ActionLord,
    .routine = kRoutine,
    .block = "A4",
    .gate = "alc = Venus",
    .rows =
        {
            {"R4.1", "hon < 5 and anar ≠ Neptune and sg(Venus) = 1 and B(Venus) > 14 and A(Mars) > 65 and Sup(Venus) > 5 and abs(E(Venus)) > 1.5 and abs(K(Venus)) > 6 and anar ≠ Venus and Sup(Mars) > 4", "gate for row R4.2"},
            {"R4.2", "sg(Mercury) = 12 or (sg(Mercury) = 2 and sep(Venus, Mars) > 19 and sep(Venus, Mars) < 21)", "emit \"Стилист-парикмахер.\""},
        },
}};

// ascendant_sign: the sign of the Ascendant cusp, worked out in rule 5.1.
const notation::Table kAlcocodenMars{{
    .notation = Notation::ActionLord,
    .routine = kRoutine,
    .block = "A5",
    .gate = "alc = Mars",
    .locals = {"ascendant_sign"},
    .rows =
        {
            {"R5.1", "S(Mercury) > 0 or S(Jupiter) > 0", "ascendant_sign := Fix(cusp(1) / 30 + 1); then gate for rows R5.2 to R5.5"},
            {"R5.2", "ascendant_sign is one of 3, 6, 7, 9, 10", "gate for rows R5.3 to R5.5"},
            {"R5.3", "(anar ≠ Mercury and C(3,9) > 0 and abs(K(Uranus)) > 3) or (anar ≠ Mercury and n_intellectual > 3)", "gate for rows R5.4 to R5.5"},
            {"R5.4", "(B(Jupiter) > 12 and abs(E(Jupiter)) > 4 and Sup(Mercury) > 4.5 and mut > 7 and E(Mercury) > 3.5) or (B(Mercury) > 5 and A(Mercury) > 60 and B(Jupiter) > 13) or (hon < 1 and blord = Mercury and Sup(Jupiter) > 3 and B(Jupiter) > 12)", "gate for row R5.5"},
            {"R5.5", "(hon < 4 and C(3,9) > 2 and B(Jupiter) > 17 and mut > 5 and card < 5 and Sup(Jupiter) > 4) or (anar ≠ Jupiter and A(Jupiter) > 70 and C(3,9) >= 2 and mut > 9 and card < 5 and B(Jupiter) > 12) or (hon < 2 and anar ≠ Jupiter and B(VL(3)) > 10 and A(Jupiter) > 45 and C(3,9) > 2 and Sup(Mercury) > 4)", "emit \"Преподаватель.\""},
            {"R5.6", "S(Uranus) > 0 and sex = 1 and anar ≠ Mercury and C(3,9) > 0 and anar ≠ Uranus and sg(Uranus) = 6 and Sup(Mercury) > 4 and abs(K(Uranus)) > 5 and B(Mercury) > 5 and A(Mercury) > 60", "emit \"Электронщик.\""},
        },
}};

// The rows fall into four independent groups: R6.1 to R6.6, the student rule R6.7, R6.8 to R6.10,
// and R6.11, which has no gate but the table's own. A chart that fails R6.1 can thus still get the
// later sentences. R6.4 only emits and gates nothing, so the judge's and the minister's sentences
// can both appear for one chart. The bounds of R6.7 are strict: in whole years it takes 18 to 22.
const notation::Table kAlcocodenJupiter{{
    .notation = Notation::ActionLord,
    .routine = kRoutine,
    .block = "A6",
    .gate = "alc = Jupiter",
    .rows =
        {
            {"R6.1", "S(Moon) < 1 and S(Venus) < 1.5 and S(Uranus) < 1 and S(Neptune) < 1", "gate for rows R6.2 to R6.6"},
            {"R6.2", "sex = 1 and C(3,9) < 3", "gate for rows R6.3 to R6.6"},
            {"R6.3", "(hon >= 2 and S(Jupiter) > 0 and anar ≠ Sun and anar ≠ Jupiter and anar ≠ Saturn and E(R(10)) > 8 and E(Jupiter) > 8) or (hon > 0.5 and B(Jupiter) > 27 and K(Jupiter) > 1 and A(Jupiter) > 65 and Sup(Jupiter) > 5 and E(Jupiter) > 8) or (hon > 2 and A(Sun) > 85)", "gate for rows R6.4 to R6.6"},
            {"R6.4", "(anar ≠ Jupiter and hon > 0.5 and Sup(Sun) > 4 and A(Jupiter) > 65 and E(Jupiter) > 8 and B(Jupiter) > 25) or (B(Jupiter) > 22 and Sup(Jupiter) > 9) or (Sup(R(10)) > 3.5 and E(Jupiter) > 1 and B(Jupiter) > 22 and Sup(Jupiter) > 9) or (S(Mercury) > 0 and E(Jupiter) > 8 and K(Saturn) > 6)", "emit \"Cудья, сенатор, советник.\""},
            {"R6.5", "(C(3,9) > 0 and anar ≠ Saturn and E(Saturn) > 4) or (C(3,9) > 2 and anar ≠ Jupiter and anar ≠ Saturn)", "gate for row R6.6"},
            {"R6.6", "(A(Mars) > 60 and abs(E(Mars)) > 3.5 and abs(E(Sun)) > 3 and abs(E(Saturn)) > 8 and K(Jupiter) > 1.5 and B(Jupiter) > 15 and Sup(Sun) > 7) or (hon > 2 and B(Venus) > 19 and A(Sun) > 75 and K(R(10)) > 1 and abs(E(Sun)) > 4 and A(Jupiter) > 65 and B(Jupiter) > 11 and B(VL(10)) > 22) or (hon > 2 and B(Venus) > 17 and A(Sun) > 65 and K(R(10)) > 6 and abs(E(Sun)) > 6 and A(Jupiter) > 50 and Sup(Jupiter) > 4 and B(Jupiter) > 14 and B(VL(10)) > 22) or (hon > 1.5 and E(Jupiter) > 4.5 and Sup(Sun) > 8 and B(Venus) > 11 and B(atmakaraka) > 22) or (hon > 2 and anar ≠ Saturn and B(Saturn) > 20 and A(Jupiter) > 65 and B(Venus) > 19 and Sup(Sun) > 3 and Sup(Saturn) > 3.5 and abs(E(R(10))) > 6) or (hon > 3 and abs(E(Sun)) > 4 and E(Saturn) > 2 and E(Jupiter) > 3.5 and B(Jupiter) > 11 and Sup(Sun) > 3)", "emit \"Министр.\""},
            // person_age_years is set only by a forecast or a rectification: in a
            // personal horoscope it reads 0 and the student rule stays silent.
            {"R6.7", "person_age_years > 17 and person_age_years < 23 and C(3,9) > 2 and E(R(9)) > 5 and E(R(3)) > 4", "emit \"Cтудент университетa, института или колледжa.\""},
            {"R6.8", "sig = Jupiter", "gate for rows R6.9 to R6.10"},
            {"R6.9", "(S(Mercury) > 0 and msa(Jupiter) = 1) or S(Jupiter) > 0.1", "gate for row R6.10"},
            {"R6.10", "anar ≠ Saturn and anar ≠ Jupiter and anar ≠ Mercury and A(Mercury) > 64 and A(Jupiter) > 60 and Sup(Mercury) > 7 and A(Saturn) > 60 and abs(E(Jupiter)) > 4.5 and B(Jupiter) > 11", "emit \"Преподаватель.\""},
            {"R6.11", "(anar ≠ Jupiter and Sup(Jupiter) > 12 and B(Jupiter) > 5 and C(8,10) > 6 and C(8,9) > 3 and C(3,10) > 2 and C(3,11) > 3 and C(9,10) > 3 and C(4,10) > 0 and C(4,9) > 0) or (C(8,10) > 2 and C(8,9) > 5 and C(3,10) > 2 and C(3,11) > 6 and C(9,10) > 3 and C(4,10) > 3 and C(4,9) > 4) or (C(2,8) > 2 and C(3,10) > 6 and C(3,11) > 4 and C(9,10) > 2 and C(4,10) > 2 and C(4,9) > 2)", "emit \"Юрист.\""},
        },
}};

const notation::Table kAlcocodenUranus{{
    .notation = Notation::ActionLord,
    .routine = kRoutine,
    .block = "A8",
    .gate = "alc = Uranus",
    .rows =
        {
            {"R8.1", "S(Sun) < 1 and S(Venus) < 2.5 and S(Mars) < 1 and S(Jupiter) < 1 and S(Saturn) < 1 and S(Pluto) < 1", "gate for rows R8.2 to R8.12"},
            {"R8.2", "(anar ≠ Mercury and anar ≠ Saturn and abs(E(Mercury)) > 4 and B(Mercury) > 9 and abs(K(Uranus)) > 4 and Sup(Mercury) > 9) or (Sup(Mercury) > 6 and A(Mercury) > 70 and B(Mercury) > 6 and C(1,7) > 3 and Sc(1,7) > 2)", "emit \"Вы зарабатываете на жизнь консультациями(психолог,адвокат,юрист,астролог и т.п.)\"; profession_rule_counter += 1"},
            {"R8.3", "sex = 1 and msa(Uranus) = 1", "gate for rows R8.4 to R8.8"},
            {"R8.4", "S(Moon) < 1 and S(Neptune) < 1", "gate for rows R8.5 to R8.6"},
            {"R8.5", "E1 or E2 or E3 or E4 or E5", "emit \"Электронщик.\"; then gate for row R8.6"},
            {"R8.6", "E(Jupiter) > 3.5 and B(Jupiter) > 5 and A(Mercury) > 75 and Sup(Mercury) > 8", "emit \"Изобретатель.\""},
            {"R8.7", "always", "n_intellectual += 1; then gate for row R8.8"},
            {"R8.8", "n_intellectual > 1 and anar ≠ Mercury and anar ≠ Saturn and abs(E(Mercury)) > 4 and B(Mercury) > 9 and abs(K(Uranus)) > 4 and Sup(Mercury) > 9", "emit \"Tелемастер,мастер по ремонту электронного оборудования,программист,оператор ЭВМ,продавeц электронной техники.\""},
            {"R8.9", "L(349) set or (L(410) set and L(409) set and hs(3,3) = Mercury and hs(3,1) = Saturn) or (L(309) set and L(310) set and L(910) set)", "gate for rows R8.10 to R8.12"},
            {"R8.10", "hs(3,1) = Saturn or hs(3,2) = Saturn or hs(3,3) = Saturn or hs(3,4) = Saturn", "gate for rows R8.11 to R8.12"},
            {"R8.11", "hs(3,1) = Uranus or hs(3,2) = Uranus or hs(3,3) = Uranus or hs(3,4) = Uranus or hs(3,5) = Uranus", "gate for row R8.12"},
            {"R8.12", "hon < 2.5 and n_intellectual > 1 and Sup(Uranus) > 3 and abs(E(Mercury)) > 6 and K(Uranus) > 5 and profession_rule_counter < 1 and Sup(Mercury) > 4.5", "emit \"Астроном,оператор станций космического слежения.\""},
        },
    .named = {kE1, kE2, kE3, kE4, kE5},
}};

// The alternatives of the two rows are not paired: a chart may pass R9.1 by the first and R9.2 by
// the second. R9.2 reads running scores, so whatever changed them before this table decides its
// outcome: n_creative of 1 opens the first alternative, n_intellectual of 1 closes the second.
const notation::Table kAlcocodenNeptune{{
    .notation = Notation::ActionLord,
    .routine = kRoutine,
    .block = "A9",
    .gate = "alc = Neptune",
    .rows =
        {
            {"R9.1", "(S(Neptune) > 0 and S(Venus) > 0 and S(Saturn) < 1) or (AL(Venus) > 0 and blord = Venus and E(Venus) > 4 and S(Mars) < 1 and S(Pluto) < 1 and A(Neptune) > 45 and msa(R(5)) = 1)", "gate for row R9.2"},
            {"R9.2", "(n_creative > 0 and B(Venus) > 17 and abs(E(Venus)) > 7) or (n_intellectual < 1 and anar ≠ Venus and msa(Venus) = 1 and msa(R(5)) = 1 and B(Venus) > 7 and E(R(5)) > 3 and K(Neptune) > 3.5 and E(Venus) > 7 and blord = Venus and A(Venus) > 130)", "emit \"Работа связана со сферой искусства, кино.\""},
        },
}};

// The fallback loop over the planets k = Sun .. Neptune: while no planet's own
// list was given and no planet is strong, a planet with an auxiliary profession
// score gives its short lines, and each such pass ends in the same sentence.
const notation::Table kFallback{{
    .notation = Notation::ActionLord,
    .routine = kRoutine,
    .block = "F",
    .locals = {"k"},
    .rows = {{"F", "always", "run loop F.k"}},
    .named = {kE1, kE2Short, kE3, kE5},
    .loops = {{"F.k", "k", 1, 9, {
                                     {"F.1", "aux(k) > 0 and professions_given_flag ≠ 1", "gate for rows F.2 to F.4"},
                                     {"F.2", "S(Sun) < 1 and S(Moon) < 1 and S(Mercury) < 1 and S(Venus) < 1 and S(Mars) < 1 and S(Jupiter) < 1 and S(Saturn) < 1 and S(Uranus) < 1 and S(Neptune) < 1 and S(Pluto) < 1", "gate for rows F.3.Sa to F.4"},
                                     {"F.3.Sa", "k = Saturn and hon > 1.5 and B(VL(10)) > 15 and B(Jupiter) > 11 and M(Saturn) < 18 and A(Sun) > 60 and abs(E(Sun)) > 3 and Sup(Jupiter) > 3 and K(Jupiter) > 1", "emit \"Администрация. Управление.\""},
                                     {"F.3.Ur1", "k = Uranus and A(Mercury) > 70 and B(Mercury) > 6 and C(1,7) > 3 and Sc(1,7) > 2", "emit \"Вы зарабатываете на жизнь консультациями(психолог, адвокат, юрист, астролог и т.п.)\"; then profession_rule_counter += 1"},
                                     {"F.3.Ur2", "k = Uranus and sex = 1 and (E1 or E2short or E3 or E5)", "emit \"Электронщик,программист,оператор ЭВМ,продавeц электронной техники.\"; then gate for row F.3.Ur3"},
                                     {"F.3.Ur3", "E(Jupiter) > 3.5 and B(Jupiter) > 5 and A(Mercury) > 75 and Sup(Mercury) > 8", "emit \"Изобретатель.\""},
                                     {"F.3.Ne", "k = Neptune and anar ≠ Neptune and A(Venus) > 99", "emit \"Cфера искусства,музыки, кино,поэзии.\""},
                                     {"F.4", "always", "emit \"Cлучайность занятий \""},
                                 }}},
}};

}  // namespace

// Works in three steps whose order counts. All eight case tables are run, but each is gated on its
// own value of alc, so at most one of them gets past its gate. Next the flags of planets 1 to 9
// are gathered into one mark, which the fallback reads, so the lists that set those flags have to
// be given before this call. The case tables' rows do not set the mark themselves: a sentence from
// one of them does not by itself hold back the fallback. Scores raised by the case tables stay
// raised in the session.
void professions_by_top_status_planet(Session& s) {
    // The case of the alcocoden (Saturn, Pluto and an unset alcocoden have none).
    for (const notation::Table* alcocoden : {&kAlcocodenSun, &kAlcocodenMoon, &kAlcocodenMercury, &kAlcocodenVenus, &kAlcocodenMars, &kAlcocodenJupiter, &kAlcocodenUranus, &kAlcocodenNeptune})
        alcocoden->run(s);
    // A planet whose own list was given marks the section; nothing clears the mark.
    for (int k = 1; k <= 9; ++k)
        if (s.profession.strong_planet_flags[static_cast<std::size_t>(k)] == 1) s.chart_state[kProfessionsGivenFlag] = 1;
    // Has to come after the loop above, since F.1 tests the mark: a single flag of 1 silences all
    // nine passes. F.2 does not depend on k either, so one S of 1 or more, Pluto's included, does
    // the same. Suppose only Mercury and Neptune have an auxiliary score: Mercury has no row of
    // its own and gives just the closing sentence of F.4, while Neptune gives the arts line first
    // if anar is not Neptune and A(Venus) is above 99, then F.4 again. The F.3 rows do not gate
    // F.4.
    kFallback.run(s);
}
