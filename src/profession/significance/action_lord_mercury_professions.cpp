// Mercury as lord of action: the profession rules of blocks M1 to M13 (electronics,
// the humanities, trade, astrology, photography, science, teaching, documents,
// medicine, the police, the sea, judges and administration).
//
// What one call carries from block to block lives in the session
// (`current_point_index`, `house_search_result`); the signs a block computes for
// itself (sgn, sg9, s6) are locals of the call, carried over so that a later block
// reads what the last one computed.
#include "profession/significance/action_lord_mercury_professions.h"

#include "profession/notation/notation.h"

namespace {

using notation::Notation;

// sgn: the sign 1..12 of the significator, computed in row M1.11 for row M1.12.
const notation::Table kBlockM1{{
    .notation = Notation::ActionLord,
    .routine = "action_lord_mercury_professions",
    .block = "M1",
    .gate = "sig = 3 or sig = 8",
    .locals = {"sgn"},
    .rows =
        {
            {"M1.1", "S(1) < 1 and S(2) ≤ 2 and S(4) < 1 and S(6) < 1 and S(7) < 1 and S(9) ≤ 1 and S(10) < 1", "gate for rows M1.2 to M1.4"},
            {"M1.2", "sex = 1 or (sex = 2 and A(5) > 60 and B(5) > 8 and B(3) > 10 and anar ≠ 3 and E(3) > 4)", "gate for rows M1.3 and M1.4"},
            {"M1.3", "hon < 3 and mut > 5 and card < 6.5", "gate for row M1.4"},
            {"M1.4", "(sex = 1 and n_intellectual > 1 and S(8) > 0 and Sup(6) < 4 and K(8) > 4) or (sex = 2 and AL(3) > 0.5 and A(3) > 80)", "\"Монтажник радиоэлектронной аппаратуры Радиомеханик.\""},
            {"M1.5", "always", "house lookup: `house_search_result` := house(pos(9)), the house of Neptune; read in row M1.14"},
            {"M1.6", "S(1) < 2 and S(2) < 2.5 and S(5) < 2 and S(7) < 2 and S(8) ≤ 1 and B(3) ≥ 2", "gate for rows M1.7 to M1.15"},
            {"M1.7", "(hon < 1 and anar ≠ 3) or alc ≠ 4", "gate for rows M1.8 to M1.15"},
            {"M1.8", "(A(3) > 60 and alc ≠ 5 and blord ≠ 5 and B(3) > 1) or (|E(5)| > 8 and Sup(3) > 6 and B(6) > 12 and anar ≠ 3) or (hon < 3 and E(3) > E(4) + E(5))", "gate for rows M1.9 to M1.15"},
            {"M1.9", "(|E(2)| > 12 and Sup(3) > 6) or (blord ≠ 4 and A(5) < 90) or blord = 3 or (|E(3)| > 4 and K(3) > 2 and vst(6) > 4 and vst(4) = \"BL\")", "gate for rows M1.10 to M1.15"},
            {"M1.10", "(hon < 6 and blord = 3 and alc = 3 and |E(3)| > 1) or (hon < 1 and A(6) > 50 and A(6) < 85 and A(3) > 70) or (|E(3)| > |E(4)| and Sup(3) > 13) or (S(3) > 2.9 and M(3) > 15) or (Sup(8) > 5 and B(3) > 9 and A(8) > 75)", "gate for rows M1.11 to M1.15"},
            {"M1.11", "always", "— computes sgn := Fix(pos(sig)/30 + 1)"},
            {"M1.12", "sgn = 3 or sgn = 6 or sgn = 7 or sgn = 9 or sgn = 11", "\"Гуманитарий - у Вас будет занятие, которое осуществляется работой ума, а не силой тела (писания, обучение и т.п.)\"; then gate for rows M1.13 to M1.15"},
            {"M1.13", "S(1) < 1 and S(4) < 2.2 and S(7) > 1 and S(9) > 1", "gate for rows M1.14 and M1.15"},
            {"M1.14", "`house_search_result` = 10 or `house_search_result` = 3 (the house of Neptune from row M1.5)", "gate for row M1.15"},
            {"M1.15", "(alc = 3 and blord = 3 and C(3,9) > 2) or (alc = 2 and C(3,9) > 0 and R(10) = 5 and sig3 = 9) or (sig = 3 and Sup(2) > 5 and C(3,10) > 1)", "\"Образование - химик или физик.\"; n_chemist += 2"},
            {"M1.16", "S(1) < 1 and S(2) < 1 and S(5) < 1 and S(7) < 1 and S(8) < 1 and S(9) < 0.5", "gate for rows M1.17 and M1.18"},
            {"M1.17", "sig = 3 and mut > 8 and S(4) < 0.5", "gate for row M1.18"},
            {"M1.18", "(n_trade > 2 and alc = 3) or (hon < 2 and alc ≠ 4 and n_trade > 0 and E(3) > E(4) and Sup(6) < 4 and card < 4 and mut > 7 and B(6) < 14)", "\"Торговля.\""},
            {"M1.19", "(sig = 3 and S(8) > 0.5) or sig = 8", "gate for row M1.20"},
            {"M1.20", "(S(5) < 1 and S(7) < 1 and msa(8) = 1 and n_astrologer > 2 and A(8) > 45 and B(3) > 2 and K(8) > 4.5) or (n_astrologer > 1 and anar ≠ 3 and anar ≠ 8 and Heat(3) + Dry(3) > Moist(3) + Cold(3) + 3 and OddA(3) > EvenA(3) and |K(8)| > 6 and B(3) > 9 and Sup(8) > 3) or (hon < 4 and OddA(R(3)) > EvenA(R(3)) and C(2,11) > 2 and n_astrologer > 1 and Sup(8) > 5 and |K(9)| > 2.4 and A(8) > 59 and |K(8)| > 1)", "\"Aстрология,эзотерика.\""},
            {"M1.21", "sex = 1 and OddA(3) > EvenA(3) and sig = 3", "gate for rows M1.22 and M1.23"},
            {"M1.22", "S(1) < 1 and S(2) < 1 and anar ≠ 8 and anar ≠ 3 and Sup(5) > 6.5 and Sup(8) > 3.7 and A(7) > 80 and A(3) > 76", "\"Построение искусных машин или вещей и т.д.\""},
            {"M1.23", "S(1) < 2 and S(5) > 1 and C(9,10) < 3 and C(2,3) > 5 and hon < 2.5 and B(5) > 9 and A(3) > 60 and anar ≠ 5", "\"Водитель.\""},
            {"M1.24", "sig = 3 and S(2) < 1 and S(5) < 1 and S(8) < 1 and S(9) < 1 and E(3) > 4 and Sup(3) > 8", "gate for row M1.25"},
            {"M1.25", "n_poet > 3 or (anar ≠ 3 and anar ≠ 7 and A(4) > 99 and A(3) > 99 and sg(2) = 12 and B(3) > 17 and B(4) > 17)", "\"Поэт.\""},
            {"M1.26", "S(1) < 1 and S(2) < 1 and S(5) < 2 and S(8) < 1 and S(9) < 1", "gate for rows M1.27 to M1.41"},
            {"M1.27", "(anar ≠ 3 and Sup(3) + Aff(3) > 9 and hon < 3 and mut > 8) or (card < 3.8 and hon < 2) or (n_business > 0 and card < 6 and Sup(3) + Aff(3) > 11 and hon < 3)", "gate for rows M1.28 to M1.41"},
            {"M1.28", "n_trade > 0 and AL(4) < 1 and |K(9)| < 5 and S(5) > 0.5 and S(4) < 1 and S(9) < 1", "gate for rows M1.29 and M1.30"},
            {"M1.29", "(anar ≠ 2 and E(3) > E(4) and mut > card and A(3) > 90 and mut > 6 and Aff(3) > 3 and alc ≠ 9) or (alc ≠ 4 and alc ≠ 5 and A(3) > 80 and Sup(3) > 4) or (anar ≠ 3 and alc ≠ 1 and M(VL(2)) > 6 and mut > 4 and A(3) > 80 and Sup(3) > 4)", "gate for row M1.30"},
            {"M1.30", "card < 3 or blord = 2", "\"Занимающийся торговлей и доставкой, переменчивая деятельность.\""},
            {"M1.31", "always", "house lookup: `house_search_result` := house(pos(15)), the house of Lilith; read in row M1.35"},
            {"M1.32", "sig = 3", "gate for rows M1.33 to M1.39"},
            {"M1.33", "(C(2,8) > 2 and Sc(2,8) > 1) or (C(2,8) > 3 and Sc(2,8) < −2) or Sup(5) > 4", "gate for rows M1.34 to M1.39"},
            {"M1.34", "S(1) < 1 and S(4) < 1 and S(5) < 1 and S(7) < 1 and S(8) < 1 and S(9) < 1", "gate for rows M1.35 to M1.39"},
            {"M1.35", "`house_search_result` = 2 or `house_search_result` = 8 or `house_search_result` = 10 (the house of Lilith from row M1.31) or n_trade > 1", "gate for row M1.36"},
            {"M1.36", "(B(3) > 6 and n_business > 0 and blord ≠ 7) or (n_trade > 3 and hs(2,1) = 10) or hs(2,3) = 10 or hs(2,4) = 10 or hs(8,1) = 10 or hs(8,2) = 10 or hs(2,1) = 6 or hs(2,2) = 6 or hs(2,3) = 6 or hs(2,4) = 6 or hs(8,1) = 6 or hs(8,2) = 6", "\"Предрасположенность к бизнесу.\""},
            {"M1.37", "n_trade > 0", "gate for rows M1.38 and M1.39"},
            {"M1.38", "E(R(6)) > −1 and B(6) > 25 and anar ≠ 3 and anar ≠ 6 and Sup(6) > 8 and L(268) set", "\"Tорговля через магазин(сеть магазинов).\""},
            {"M1.39", "earth > fire and L(248) set", "\"Торговля через рынок (товаров и услуг).\""},
            {"M1.40", "sig = 3 and S(1) < 1 and S(2) < 1 and S(4) < 1.5 and S(6) < 1 and S(8) < 1 and S(9) < 1", "gate for row M1.41"},
            {"M1.41", "anar ≠ 7 and anar ≠ R(4) and Sup(7) > 9", "\"Недвижимость,предметы домашнего обихода(все,что в доме),предметы и материалы для ремонта и строительства квартир и домов.\""},
        },
}};

// This block has no gate, so M2.1 runs in each call and sets sg9 before M2.4 compares it with 3, 1
// and 5. A ninth cusp at 75 gives 75/30 + 1 = 3.5, cut to 3; a cusp at exactly 90 already gives 4.
// In M2.2 the third way repeats the second and adds sig2 = 4, so for sig = 3 it lets in nothing
// new and matters for sig = 4. The bounds in M2.4 are strict: with sg9 = 3 a sep(3,9) of 90 fits,
// while 83 and 97 themselves fail.
const notation::Table kBlockM2{{
    .notation = Notation::ActionLord,
    .routine = "action_lord_mercury_professions",
    .block = "M2",
    .locals = {"sg9"},
    .rows =
        {
            {"M2.1", "always", "— computes sg9 := Fix(cusp(9)/30 + 1)"},
            {"M2.2", "(sig2 = 2 and S(3) > 0.4 and B(3) > 12 and Sup(9) > 4.5 and S(4) > 0.3) or (sig = 3 and S(4) > 0.5 and hon < 4 and n_business < 2 and EvenA(4) > 6) or (sig > 2 and sig < 5 and S(4) > 0.5 and hon < 4 and n_business < 2 and EvenA(4) > 6 and sig2 = 4)", "gate for rows M2.3 and M2.4"},
            {"M2.3", "sex = 1 and S(1) < 1 and S(5) < 1.3 and S(6) < 2 and S(7) < 1.6 and S(8) < 1 and S(10) < 2.1", "gate for row M2.4"},
            {"M2.4", "(sg9 = 3 and sep(3,9) > 83 and sep(3,9) < 97 and |K(9)| > 3 and A(3) > 80 and B(4) > 12 and A(4) > 90 and Sup(4) > 3.5) or (Sup(3) > 3 and blord = 4 and K(9) > 4 and sep(3,9) < 3 and R(1) = 4 and sg9 = 1) or (sig = 3 and sg9 = 5 and |E(4)| > 4 and K(9) > 2 and A(3) > 99 and B(4) > 5 and A(4) > 95 and Sup(4) > 7 and B(3) ≥ 2)", "\"Фотограф.\""},
        },
}};

// The gate has three separate ways in: sig = 8 needs nothing more, sig = 6 needs mut above card,
// and sig = 3 must meet four further limits. Inside, M3.1 stands alone and guards nothing, while
// M3.2 opens both M3.3 and M3.4, which do not exclude each other. One chart can therefore get
// three sentences. For example, once M3.2 holds, sg(2) = 11 with S(3) = 2.5 satisfies M3.3 through
// its last test and M3.4 through its second, so both are emitted. With S(3) = 2 that second way
// into M3.4 fails, because the test is strict.
const notation::Table kBlockM3{{
    .notation = Notation::ActionLord,
    .routine = "action_lord_mercury_professions",
    .block = "M3",
    .gate = "(sig = 3 and earth > 0.6 and |E(7)| > 5 and E(R(4)) > 5 and M(VL(4)) < 11) or sig = 8 or (sig = 6 and mut > card)",
    .rows =
        {
            {"M3.1", "(n_trade > 1 and n_business > 1 and |E(R(4))| > 8) or (earth > fire and A(7) > 50 and n_trade > 0 and n_business > 0 and |E(R(4))| > 1 and S(1) < 1 and S(2) < 1 and S(3) > 0.1 and S(4) < 1 and S(8) < 1 and S(9) < 1.5 and S(10) < 1 and anar ≠ 7 and anar ≠ R(4) and Sup(7) > 8)", "\"Недвижимость,торговля предметами домашнего обихода(все,что в доме),материалами для ремонта и строительства квартир и домов.\""},
            {"M3.2", "(C(3,9) > 2 and A(3) > 60 and A(8) > 50 and S(3) > 1.5 and Sup(3) > 6 and |E(R(3))| > 4) or (R(10) = 3 and anar ≠ 3 and anar ≠ 7 and E(3) > 3 and Sup(3) > 5 and A(3) > 95 and A(7) > 85)", "gate for rows M3.3 and M3.4"},
            {"M3.3", "(Sup(8) > 9 and Sup(3) > 9 and B(3) > 5) or (S(7) > 0 and anar ≠ 8 and anar ≠ 3 and Sup(5) > 6 and Sup(8) > 3.5 and A(7) > 50 and A(3) > 60) or sg(3) = 11 or sg(2) = 11", "\"Наука.\""},
            {"M3.4", "(n_trade < 2 and sig = 8 and S(3) > 1.5 and Heat(3) > 2) or (sg(2) = 11 and S(3) > 2) or (S(7) > 0.6 and Sup(3) > 6 and sg(2) = 7 and E(3) > 1.5 and B(3) > 7)", "\"Hаучно-исследовательская работа: история, археология, прикладные науки.\""},
        },
}};

// M4.1 picks one of two paths: a sep(3,6) of 60 lies in 55 to 67 and leads to M4.2 and M4.3, while
// 70 falls between the ranges and leads to M4.4. The order of M4.8 and M4.9 matters, since both
// lookups write `house_search_result`: Saturn's house must be copied to `current_point_index`
// before Jupiter's replaces it. M4.12 then reads the two side by side. Both rows run even when
// M4.5 fails, and the copied value outlives the block: M7.41 still reads it when M7.7 has not
// overwritten it.
const notation::Table kBlockM4{{
    .notation = Notation::ActionLord,
    .routine = "action_lord_mercury_professions",
    .block = "M4",
    .rows =
        {
            {"M4.1", "(sep(3,6) > 71 and sep(3,6) < 74.1) or (sep(3,6) > 55 and sep(3,6) < 67) or (sep(3,6) > 115 and sep(3,6) < 125) or (sep(3,6) < 8 and sep(3,6) ≠ 0)", "when true, rows M4.2 and M4.3 run and row M4.4 is skipped; when false, rows M4.2 and M4.3 are skipped and row M4.4 runs"},
            {"M4.2", "E(R(10)) > 2 and anar ≠ R(10)", "gate for row M4.3"},
            {"M4.3", "(anar ≠ R(10) and anar ≠ 7 and E(R(10)) > 3) or Sup(R(10)) > 6", "\"Большая выгода от профессии.\" into 10.doc (see Interfaces)"},
            {"M4.4", "E(3) < 0 and E(R(2)) < 1 and E(R(10)) < 0 and E(7) < 0", "\"Вы не извлечетe большой выгоды из своих усилий в профессии.\" into 10.doc (see Interfaces)"},
            {"M4.5", "S(1) < 1 and S(2) < 1 and S(4) < 1 and S(8) < 1 and S(9) < 1 and S(10) < 1", "gate for rows M4.6 and M4.7"},
            {"M4.6", "(hon < 1 and E(3) > E(4)) or (S(7) < 1 and hon < 3 and anar ≠ 6 and E(3) > E(4) + E(5)) or (hon < 4 and mut > 11 and Sup(6) < 2 and B(7) < 15)", "gate for row M4.7"},
            {"M4.7", "n_trade > 3 or (E(3) < 4 and C(3,9) < 3 and card < 2.8 and mut > 6 and anar ≠ 3 and Sup(3) > 2.5)", "\"Tорговец.\""},
            {"M4.8", "always", "house lookup of pos(7), the longitude of Saturn; then `current_point_index` := `house_search_result`"},
            {"M4.9", "always", "house lookup of pos(6), the longitude of Jupiter: `house_search_result` := house(pos(6))"},
            {"M4.10", "sig = 3 or sig = 6", "gate for rows M4.11 to M4.13"},
            {"M4.11", "S(1) < 1 and S(2) < 1 and S(4) < 1 and S(8) < 1 and S(10) < 1", "gate for rows M4.12 and M4.13"},
            {"M4.12", "C(3,9) > 7 or (`current_point_index` = 3 and |E(R(3))| > 1 and S(6) > 0.5) or (hon < 3 and `house_search_result` = 3 and msa(6) = 1 and E(R(3)) > 2) or (sep(3,6) > 55 and sep(3,6) < 64 and B(6) > 8 and n_teacher > 0) or (sep(3,6) > 116 and sep(3,6) < 124) or (sep(3,6) < 8 and sep(3,6) ≠ 0) or (sep(3,7) > 55 and sep(3,7) < 64) or (sep(3,7) > 116 and sep(3,7) < 124) or (sep(3,7) < 8 and sep(3,7) ≠ 0)", "gate for row M4.13"},
            {"M4.13", "(anar ≠ 6 and anar ≠ 3 and hon < 4.5 and B(VL(5)) > 19 and B(6) > 12 and A(6) > 55) or (hon < 2.5 and Sup(6) > 4.8 and msa(3) = 1 and anar ≠ 7 and anar ≠ 6 and A(3) > 55 and B(VL(5)) > 12 and A(6) > 60) or (hon < 1 and C(3,9) > 2 and anar ≠ 6 and A(3) > 75 and B(3) > 9 and A(6) > 60)", "\"Преподаватель.\""},
        },
}};

// Two independent chains share the gate: M5.1 to M5.3, and M5.4 with M5.5, so a chart may get both
// sentences or neither. Signs matter in the first chain. With K(8) = −5 the second way through
// M5.1 is shut, because it tests K(8) > 3 unsigned by any bars, yet M5.2 and the second way of
// M5.3 accept it, as they test |K(8)|. Such a chart can enter only through hon < 2 with S(8) > 1.
// The block also has to run before M7, whose sailor rows lower n_astrologer, the count tested in
// M5.1 and M5.3.
const notation::Table kBlockM5{{
    .notation = Notation::ActionLord,
    .routine = "action_lord_mercury_professions",
    .block = "M5",
    .gate = "sig = 3",
    .rows =
        {
            {"M5.1", "(hon < 2 and S(8) > 1) or (hon < 4 and n_astrologer > 0 and K(8) > 3 and Sup(8) > 5.5 and B(3) > 13)", "gate for rows M5.2 and M5.3"},
            {"M5.2", "anar ≠ 3 and |K(9)| > 1 and Sup(3) > 4.4 and |K(8)| ≥ 1.5 and A(8) > 45 and A(3) > 53", "gate for row M5.3"},
            {"M5.3", "(n_astrologer > 3 and msa(8) = 1) or (C(1,11) > 1 and C(3,5) > 1 and A(8) > 75 and |K(8)| > 4 and M(3) < 9 and B(3) > 3) or (n_astrologer > 1 and S(8) > 1 and anar ≠ 9 and A(8) > 70 and anar ≠ 8)", "\"Aстрология или эзотерика.\""},
            {"M5.4", "(hon < 3 and mut > 7 and card < 2 and A(6) < 70 and B(6) < 9) or (hon < 1 and A(3) > 90 and Sup(3) > 8)", "gate for row M5.5"},
            {"M5.5", "B(3) > 9 and E(3) > 3", "\"Cвязаны с документами.\""},
        },
}};

const notation::Table kBlockM6{{
    .notation = Notation::ActionLord,
    .routine = "action_lord_mercury_professions",
    .block = "M6",
    .rows =
        {
            {"M6.1", "S(1) < 1 and S(2) < 1 and S(4) < 1 and S(6) < 1 and S(8) < 1", "gate for rows M6.2 and M6.3"},
            {"M6.2", "(hon < 1 and mut > 4 and Sup(6) < 3) or (mut > 8 and card < 3 and anar ≠ 2 and `natal_planet_house` [6] = 12)", "gate for row M6.3"},
            {"M6.3", "`sidereal_sign_moon` = VS(6) or (R(6) = 5 and Sup(5) > 3.5 and B(5) > 16 and sg(3) = 3 and sg(2) = 5)", "\"Фельдшер.\""},
        },
}};

const notation::Table kBlockM7{{
    .notation = Notation::ActionLord,
    .routine = "action_lord_mercury_professions",
    .block = "M7",
    .gate = "MAC(3) > 1",
    .locals = {"s6"},
    .rows =
        {
            {"M7.1", "sig = 5 or (B(VL(10)) > 20 and |E(5)| > 8)", "gate for rows M7.2 to M7.9"},
            {"M7.2", "(sep(5,10) > 53 and sep(5,10) < 65 and |E(5)| > 8 and A(R(8)) > 99 and Sup(R(8)) > 9) or (sep(3,5) > 85 and sep(3,5) < 95) or sep(3,5) > 175 or (sep(3,5) < 8 and sep(3,5) ≠ 0) or (sep(3,5) > 71 and sep(3,5) < 72.5)", "gate for rows M7.3 to M7.9"},
            {"M7.3", "sex = 1 and ((L(108) set and E(R(8)) < −2 and K(Rm(8)) > 4) or (L(108) = \"I-VIII\" and S(2) < 1 and S(3) < 1 and S(4) < 1 and S(8) < 1 and S(9) < 1))", "gate for rows M7.4 to M7.6"},
            {"M7.4", "(C(1,10) > 1 and Sc(1,10) > 0 and C(8,10) > 2) or (C(1,7) > 2 and Sc(1,7) < 0 and C(7,8) > 2)", "gate for rows M7.5 and M7.6"},
            {"M7.5", "(`natal_planet_house` [8] = 1 and Rm(1) = 5) or (Rm(1) = 1 and B(5) > 18 and E(5) > 4) or (Rm(1) = 7 and B(5) > 13 and |E(5)| > 4)", "\"Служба в полиции, МЧС и т.п.\"; then gate for row M7.6"},
            {"M7.6", "hon < 2", "\"Oмоновeц, пожарный и т.п.\""},
            {"M7.7", "always", "— `current_point_index` := Fix(cusp(4)/30 + 1), the sign on cusp 4; then house lookup: `house_search_result` := house(pos(8)), the house of Uranus"},
            {"M7.8", "sex = 1 and sig = 2 and hon < 1.5", "gate for row M7.9"},
            {"M7.9", "(sg(1) = 8 and Rm(10) = 2) or sg(1) = 12 or sep(5,9) < 4 or (sep(5,9) > 55 and sep(5,9) < 64) or (sep(5,9) > 115 and sep(5,9) < 124) or `current_point_index` = 11 or `house_search_result` = 4", "\"Моряк.\"; n_astrologer −= 1"},
            {"M7.10", "sig = 4 or (sig = 3 and alc ≠ 5)", "gate for rows M7.11 to M7.19"},
            {"M7.11", "(sep(3,4) > 35.7 and sep(3,4) < 36.2) or (sep(3,4) > 17 and sep(3,4) < 19) or (sep(3,4) > 55 and sep(3,4) < 65) or (sep(3,4) > 115 and sep(3,4) < 125) or (sep(3,4) < 8 and sep(3,4) ≠ 0)", "gate for rows M7.12 to M7.15"},
            {"M7.12", "S(1) < 1 and S(4) < 1 and S(7) < 1 and S(8) < 1 and S(9) < 1 and S(10) < 1 and ((hon < 3 and A(4) > 65 and mut > 6 and |K(4)| > 1.5) or (hon < 4 and mut > 8 and A(4) > 92))", "gate for rows M7.13 and M7.14"},
            {"M7.13", "sex = 2 and card < 3", "\"Деятельность, связанная с жидкостями, цветочными духами, пряностями и украшениями, например, продавец мазей.\""},
            {"M7.14", "hon < 3.5 and card < 3 and B(6) < 13", "\"Tорговля вином, красками, красителями, предметами и материалами для ремонта и строительства квартир, домов.\""},
            {"M7.15", "hon < 1 and S(7) > 0 and S(8) < 1 and S(10) < 1 and C(3,9) < 3 and Sup(6) < 3 and mut > 6 and card < 2", "\"Маляр, красильщик, торговец тканями.\""},
            {"M7.16", "(S(1) < 1 and S(4) < 1 and S(5) < 1 and S(8) < 1 and S(9) < 1 and S(10) < 1) or (S(3) > 0 and S(7) < 1 and hon ≤ 2 and K(9) > 2.5 and B(4) > 16 and E(4) > 3.5 and Sup(4) > 2.5 and A(9) > 80)", "gate for rows M7.17 to M7.19"},
            {"M7.17", "(L(212) set and L(210) set and A(4) > 90 and sep(2,9) > 173 and sep(2,7) > 171 and A(9) > 40 and Sup(9) > 9 and B(4) > 12 and K(4) > 1.5) or (sep(7,9) > 83 and sep(7,9) < 94 and sep(2,9) > 114 and sep(2,9) < 126 and L(1012) set)", "gate for rows M7.18 and M7.19"},
            {"M7.18", "sg(4) = 12 or sg(4) = 2 or (sg(4) = 1 and sg(2) = 12)", "gate for row M7.19"},
            {"M7.19", "n_poet > 3 or (anar ≠ 4 and anar ≠ 9 and Sup(4) > 2.5 and A(9) > 70 and B(4) > 16)", "\"Поэт, музыкант.\""},
            {"M7.20", "(sig = 6 or (sig = 7 and hon > 5)) and S(2) < 1 and S(8) < 1 and S(9) < 1 and S(10) < 1 and ((sep(3,6) > 55 and sep(3,6) < 65) or (sep(3,6) > 116 and sep(3,6) < 124) or (sep(3,6) < 8 and sep(3,6) ≠ 0))", "gate for rows M7.21 and M7.22"},
            {"M7.21", "anar ≠ 7 and A(3) > 99 and Sup(6) > 8 and B(3) > 14 and B(6) > 17 and E(6) > 8 and A(6) > 80", "\"Cудья.\"; then gate for row M7.22"},
            {"M7.22", "A(6) > 85", "\"Вы делаетесь друзьями или близкими знакомыми великих персон, священников, законников, риторов, судей или банкиров и получаете от этого удовольствие\" into 11.doc (see Interfaces)"},
            {"M7.23", "ret(3) = 0 and (short_separation(pos(1), pos(3)) < 17/60 or sep(1,3) > 8) and A(7) > 40 and S(4) < 1 and S(8) < 1 and S(9) < 1", "gate for rows M7.24 to M7.27"},
            {"M7.24", "Sup(5) > 4 and A(R(8)) > 55 and E(7) > 1 and blord ≠ 4 and hon ≤ 3 and A(7) > 57 and A(5) > 50 and K(7) > 4 and B(7) > 9", "\"Административный работник, казначей, смотритель или занятый в качестве служащих при сборе налогов.\""},
            {"M7.25", "msa(R(10)) = 1 and EvenA(5) < 5 and anar ≠ 10 and anar ≠ 7 and anar ≠ 6 and hon > 2 and A(10) > 40 and K(6) > 2.9 and E(6) > 3.5 and Sup(6) > 2.5 and Sup(1) > 3 and |E(7)| > 4", "\"Канцлер, главный судья (высокий правительственый пост).\""},
            {"M7.26", "(A(8) > 60 and Sup(8) > 3 and `life_score_wealth` > 38 and |K(Rm(11))| > 3.5 and anar ≠ R(3) and anar ≠ R(11) and hon > 0.5 and A(6) > 65 and |E(6)| > 3.5) or (`life_score_wealth` > 49 and |K(Rm(11))| > 8 and anar ≠ R(3) and anar ≠ R(11) and Sup(6) > 4 and hon > 1.5 and A(6) > 80 and |E(6)| > 3.5) or (Sup(6) > 8 and A(6) > 60) or (hon > 2.5 and A(6) > 64 and |E(6)| > 3.5)", "\"Вы делаетесь знакомыми и общающимися с высокопоставленными персонами или людьми огромного богатства.\" into 10.doc (see Interfaces)"},
            {"M7.27", "sig = 3 and hon < 3 and (n_astrologer > 3 or (anar ≠ 3 and A(3) > 46 and Sup(3) > 4.3)) and ((sg(3) = 10 and Sup(8) > 5 and A(8) > 75) or (sg(3) = 6 and hon < 1 and anar ≠ 8 and A(3) > 83 and B(3) > 9 and |K(8)| > 4 and Sup(8) > 5 and A(8) > 75))", "\"Aстролог.\""},
            {"M7.28", "sig = 3 or (sig = 6 and mut > card and n_trade > 1)", "gate for rows M7.29 to M7.41"},
            {"M7.29", "hon < 2.5 or (hon < 6 and S(3) > 1 and B(6) > 17)", "gate for rows M7.30 to M7.41"},
            {"M7.30", "S(1) < 1 and S(7) < 1 and S(4) < 1.4 and S(10) < 1 and S(8) < 1 and S(9) < 2", "gate for rows M7.31 to M7.33"},
            {"M7.31", "(mut > 1.5 and Sup(6) < 3 and A(6) < 80) or mut > card", "gate for rows M7.32 and M7.33"},
            {"M7.32", "card < 3 or earth > 2.5", "n_trade += 1; gate for row M7.33"},
            {"M7.33", "Sup(6) < 5 and C(3,9) < 3 and Sup(3) > 4", "\"Торговля.\""},
            {"M7.34", "sig = 3", "gate for rows M7.35 and M7.36"},
            {"M7.35", "S(2) < 1 and S(7) < 1 and S(5) < 1 and S(10) < 1 and S(8) < 1 and S(6) < 1", "gate for row M7.36"},
            {"M7.36", "(anar ≠ 3 and sg(2) = 12 and A(3) > 99 and Sup(4) > 5 and B(3) > 17) or n_poet > 3", "\"Поэт.\""},
            {"M7.37", "sig = 3", "gate for rows M7.38 to M7.41"},
            {"M7.38", "always", "computes s6 := Fix(cusp(6)/30 + 1)"},
            {"M7.39", "s6 = 3 or s6 = 6", "gate for rows M7.40 and M7.41"},
            {"M7.40", "sig ≠ 1 and sig < 7 and sex = 2 and S(1) < 1 and S(4) < 1 and S(8) < 1 and S(9) < 1 and hon < 2 and mut > 6 and card < 4 and B(6) < 9 and A(6) < 45", "gate for row M7.41"},
            {"M7.41", "(current_point_index = 6 and E(6) < 0) or sg(3) = 6", "\"Секретарь.\""},
            {"M7.42", "sig = 6 or sig = 7 or (sig = 4 and S(7) > 1) or (S(3) > 1.5 and S(4) > 0.3 and S(6) > 0.6)", "gate for rows M7.43 to M7.50"},
            {"M7.43", "C(3,9) > 2 and anar ≠ 6 and anar ≠ 3 and hon < 6 and Sup(6) < 4", "gate for row M7.44"},
            {"M7.44", "(A(6) > 70 and sg(3) = 6) or (sg(3) = 9 and A(6) > 90 and card > 8 and B(6) > 20)", "\"Aдвокат, нотариус.\""},
            {"M7.45", "always", "house lookup of pos(modern_sign_ruler(Fix(cusp(6)/30 + 1))), the modern ruler of the sign on the sixth cusp; `house_search_result` := its house"},
            {"M7.46", "sig ≠ 1 and sig ≠ 6 and sig < 7 and S(1) < 1 and S(7) < 1 and S(5) < 1 and S(10) < 1 and S(8) < 1 and S(9) < 1", "gate for rows M7.47 to M7.50"},
            {"M7.47", "house_search_result = 11 and A(3) > 60 and A(6) > 60 and A(6) < 80", "\"Возможна работа таксистом, экскурсоводом, гидом.\"; gate for rows M7.48 to M7.50"},
            {"M7.48", "sig = 3", "gate for row M7.49"},
            {"M7.49", "anar ≠ 3 and Sup(6) > 4 and |E(6)| > 5 and A(6) > 65", "\"Возможна работа школьным учителем, воспитателем.\""},
            {"M7.50", "sig ≠ 1 and sig ≠ 5 and sig ≠ 6 and sig ≠ 8 and hon < 1 and mut > 6 and C(3,9) < 3", "\"Tорговец канцелярскими принадлежностями.\", then \"Печатник, менялa, поверенный.\" (two emissions)"},
            // Rows that no chart reaches (M7.50 needs a significator below 7 other than
            // 5), kept under the gates that enclose them where they stand.
            {"M7.50.1", "(sig = 6 or sig = 7 or (sig = 4 and S(7) > 1) or (S(3) > 1.5 and S(4) > 0.3 and S(6) > 0.6)) and (sig ≠ 1 and sig ≠ 6 and sig < 7 and S(1) < 1 and S(7) < 1 and S(5) < 1 and S(10) < 1 and S(8) < 1 and S(9) < 1) and house_search_result = 11 and A(3) > 60 and A(6) > 60 and A(6) < 80 and sig ≠ 1 and sig ≠ 5 and sig ≠ 6 and sig ≠ 8 and hon < 1 and mut > 6 and C(3,9) < 3 and ((sig = 5 and S(3) > 1) or (sig = 7 and S(3) > 0.5))", "gate for rows M7.50.2 and M7.50.3"},
            {"M7.50.2", "hon < 1 and mut > 7 and Sup(7) > 5", "\"Ремесленник.\""},
            {"M7.50.3", "mut > 8 and Sup(7) > 6", "\"Портной, носильщик, посыльный.\""},
            {"M7.51", "sig < 8 and S(4) < 1 and S(9) < 1.4", "gate for rows M7.52 to M7.57"},
            {"M7.52", "hon < 5 and A(3) > 66 and E(7) > 4 and K(7) > 3", "gate for rows M7.53 to M7.57"},
            {"M7.53", "always", "computes s6 := Fix(cusp(6)/30 + 1)"},
            {"M7.54", "s6 = 3 or s6 = 6 or s6 = 1", "gate for rows M7.55 to M7.57"},
            {"M7.55", "sg(2) = 6 or sg(3) = 6", "\"Чиновник(секретарь).\""},
            {"M7.56", "sig = 5 or sig = 7 or sig = 6", "gate for row M7.57"},
            {"M7.57", "anar ≠ 7 and anar ≠ 5 and S(7) > 1 and S(5) > 1 and E(7) > 4 and E(5) > 4 and B(7) > 15 and A(5) > 45 and Sup(5) > 7", "\"Налоговый инспектор.\""},
            {"M7.58", "sig = 3 or sig = 9", "gate for rows M7.59 to M7.63; when false, row M7.64 opens rows M7.65 to M7.79 instead"},
            {"M7.59", "S(4) < 2.2 and S(6) < 1 and S(10) < 1", "gate for rows M7.60 to M7.63"},
            {"M7.60", "(sep(1,5) > 53.5 and sep(1,5) < 65) or (sep(1,5) > 115 and sep(1,5) < 125) or (sep(3,5) < 8 and sep(3,5) ≠ 0) or (sep(3,5) > 56 and sep(3,5) < 64) or (sep(3,5) > 115 and sep(3,5) < 125)", "gate for rows M7.61 to M7.63"},
            {"M7.61", "(hon < 1 and C(3,9) > 2) or (hon < 3.5 and mut > 8 and card < 5.5 and A(9) > 70)", "gate for rows M7.62 and M7.63"},
            {"M7.62", "(anar ≠ 3 and sep(1,3) > 8.5 and Sup(3) > 7) or (sg(5) = 8 and pos(5) < 220) or (sg(7) = 8 and pos(7) < 220)", "gate for row M7.63"},
            {"M7.63", "(S(9) > 0 and sg(3) = 3 and K(9) > 3 and Sup(3) > 7) or (sg(2) = 2 and sg(3) = 6)", "\"Cклоняет к химии.\""},
            {"M7.64", "sig ≠ 3 and sig ≠ 9 (the condition of row M7.58 is false)", "gate for rows M7.65 to M7.79"},
            {"M7.65", "(sig = 7 and S(5) > 1) or (sig = 5 and S(7) > 0.5)", "gate for rows M7.66 to M7.69"},
            {"M7.66", "S(8) < 1 and S(6) < 2 and mut > 2.5", "gate for rows M7.67 to M7.69"},
            {"M7.67", "hon < 7 and C(3,9) < 2 and sex = 1 and S(4) < 2.2 and S(9) < 1", "gate for rows M7.68 and M7.69"},
            {"M7.68", "E(5) > 9 and B(7) > 9 and A(5) > 60 and B(5) > 8", "\"Сварщик.\"; n_worker += 1"},
            {"M7.69", "hon < 1 and mut > 7 and Sup(6) < 2 and |E(6)| < 2 and sidereal_sign_saturn = VS(6)", "\"Плотник.\""},
            {"M7.70", "sig = 4 or n_jeweller > 1.9", "gate for row M7.71"},
            {"M7.71", "(n_jeweller > 3 and sep(4,7) < 8 and sep(4,7) ≠ 0) or (S(10) < 1 and S(8) < 1.3 and sep(4,7) > 112 and sep(4,7) < 128 and E(3) > 5 and A(1) > 50 and B(1) > 6 and E(1) > 1)", "\"Ювелир.\""},
            {"M7.72", "(S(2) > 0.5 and S(1) < 1 and S(5) < 2 and S(6) < 3) or (hon < 1 and S(9) > 1 and A(2) > 65)", "gate for rows M7.73 to M7.79"},
            {"M7.73", "mut > card and card > 5", "gate for rows M7.74 to M7.76"},
            {"M7.74", "always", "`current_point_index` := Fix(cusp(4)/30 + 1), the sign of the fourth cusp; then house lookup of pos(8): `house_search_result` := house(pos(8))"},
            {"M7.75", "sig = 2 and (sg(1) = 12 or sep(5,9) < 4 or (sep(5,9) > 55 and sep(5,9) < 64) or (sep(5,9) > 115 and sep(5,9) < 124) or (current_point_index = 11 and mut > 6.5) or house(pos(8)) = 4 or house(pos(8)) = 10)", "gate for row M7.76"},
            {"M7.76", "(hon < 1 or (mut > 9 and hon < 6)) and sex = 1", "\"Моряк.\"; n_astrologer −= 1"},
            {"M7.77", "(sig = 2 and S(4) > 1) or (sig = 4 and S(5) > 1)", "gate for rows M7.78 and M7.79"},
            {"M7.78", "mut > card and mut > 6 and sg(2) ≠ 8", "gate for row M7.79"},
            {"M7.79", "(blord = 4 and alc = 7 and sig2 = 5 and A(2) > 70 and S(4) > 2) or Fix(cusp(6)/30 + 1) = 4 or strictly_inside_house(cusp(6), cusp(7), pos(2)) = 1 or (sig = 2 and sidereal_sign_moon = VS(6))", "\"Повар.\""},
            // Rows that no chart reaches (they stand under M7.58, a significator of 3
            // or 9, and ask for another), kept under the gates that enclose them.
            {"M7.63.1", "(sig = 3 or sig = 9) and S(4) < 2.2 and S(6) < 1 and S(10) < 1 and sig ≠ 1 and sig ≠ 6 and sig ≠ 8 and sig ≠ 9 and S(4) < 1 and S(6) < 1 and S(8) < 1 and S(9) < 1", "gate for rows M7.63.2 to M7.63.6"},
            {"M7.63.2", "sg(2) ≠ 8 and mut > card and mut > 6", "gate for rows M7.63.3 to M7.63.6"},
            {"M7.63.3", "sig = 2 or (sig = 4 and S(3) > 0.5 and S(3) < 1.5 and alc ≠ 4 and blord ≠ 4)", "gate for row M7.63.4"},
            {"M7.63.4", "Fix(cusp(6)/30 + 1) = 4 or strictly_inside_house(cusp(6), cusp(7), pos(2)) = 1 or `sidereal_sign_moon` = VS(6)", "\"Повар.\""},
            {"M7.63.5", "(sig = 7 and S(5) > 0.5) or (sig = 5 and S(7) > 1)", "gate for row M7.63.6"},
            {"M7.63.6", "sex = 1 and hon < 1 and C(3,9) < 3 and mut > 8 and A(1) > 80 and A(7) > 90 and Sup(7) > 6", "\"Кузнец, рабочие шахт.\""},
            {"M7.80", "(sep(2,3) > 55 and sep(2,3) < 65) or (sep(2,3) > 115 and sep(2,3) < 125) or (sep(2,3) < 8 and sep(2,3) ≠ 0)", "gate for rows M7.81 to M7.86"},
            {"M7.81", "(|K(8)| > 2 and B(3) > 8 and E(3) > 4) or (anar ≠ 3 and Sup(3) > 5 and A(8) > 45)", "\"Сильный интеллект, желание знания будущего.\" written to 11.doc (`report_append_doc_11`), not emitted"},
            {"M7.82", "sig = 3 or sig = 8", "gate for rows M7.83 to M7.86"},
            {"M7.83", "S(2) < 1 and S(7) < 1 and S(10) < 1", "gate for rows M7.84 to M7.86"},
            {"M7.84", "(sg(2) = 11 and B(3) > 9) or sg(2) = 6 or sg(2) = 8 or sg(2) = 4", "gate for rows M7.85 and M7.86"},
            {"M7.85", "|K(8)| > 4 and Sup(8) > 5 and A(8) > 75", "gate for row M7.86"},
            {"M7.86", "(hon < 2 and anar ≠ 3 and Sup(3) > 4.4) or n_astrologer > 3 or (hon < 1 and anar ≠ 8 and A(3) > 85)", "\"Aстролог и т.д.\" written to 9.doc (`report_append_doc_9`), not emitted"},
            {"M7.87", "hon < 1 or (hon < 3 and card < 4 and mut > 9)", "gate for rows M7.88 to M7.116"},
            {"M7.88", "(S(9) > 1 and sig = 6) or sig = 9", "gate for row M7.89"},
            {"M7.89", "S(8) < 1 and S(7) < 1 and S(5) < 1 and anar ≠ 9 and anar ≠ 6 and Sup(6) > 4 and B(6) > 17 and A(6) > 65 and A(9) > 65", "\"Путешественник, паломник\""},
            {"M7.90", "sex = 1", "gate for rows M7.91 to M7.97"},
            {"M7.91", "S(1) < 1 and S(6) < 1 and S(7) < 1 and S(8) < 1 and mut > 6 and C(3,9) < 4", "gate for rows M7.92 to M7.97"},
            {"M7.92", "sig = 2 or sig = 9", "gate for row M7.93"},
            {"M7.93", "hon ≤ 2 and card < 4 and A(2) > 65 and E(3) < 0 and B(2) > 7", "\"Mатрос, рыбак.\""},
            {"M7.94", "always", "`current_point_index` := Fix(cusp(4)/30 + 1), the sign of the fourth cusp; then house lookup of pos(8): `house_search_result` := house(pos(8))"},
            {"M7.95", "(sig = 2 and hon < 1) or S(9) > 0.5", "gate for rows M7.96 and M7.97"},
            {"M7.96", "sg(1) = 8 or sg(1) = 12", "gate for row M7.97"},
            {"M7.97", "sep(5,9) < 4 or (sep(5,9) > 55 and sep(5,9) < 64) or (sep(5,9) > 115 and sep(5,9) < 124) or (current_point_index = 11 and hon < 1 and mut > 8) or (house(pos(8)) = 4 and sg(1) = 8)", "\"Моряк.\"; n_astrologer −= 1"},
            {"M7.98", "R(10) = 2", "gate for rows M7.99 to M7.116"},
            {"M7.99", "sig ≠ 1 and sig ≠ 6 and sig ≠ 10 and S(1) < 1 and S(4) < 1 and S(5) < 1 and S(7) < 1 and S(8) < 1 and S(9) < 1 and S(10) < 1", "n_trade += 1; gate for rows M7.100 to M7.116"},
            {"M7.100", "S(6) < 1 and hon < 1 and anar ≠ 2 and E(2) > 6 and A(2) > 80", "\"Pыбный промысел, рыбообрабатывающие предприятия, пивоварни.\"; gate for row M7.101"},
            {"M7.101", "sex = 1", "\"Судоходство(в основном,речное).\""},
            {"M7.102", "S(6) < 1", "gate for rows M7.103 and M7.104"},
            {"M7.103", "hon < 2 and earth > fire and A(2) > 80 and A(7) > 85", "\"Пищевая промышленность,общественное питание и торговля: столовые, рестораны, бары, торговля напитками, продовольственные магазины.\""},
            {"M7.104", "hon < 2 and A(7) > 85", "\"Коммунальная сфера, гостиничное дело, заправочные станции и бензоколонки, больницы, санатории, различные общественные учреждения, ведомства, организации. \" (the sentence ends with a blank)"},
            {"M7.105", "C(3,9) > 2", "gate for row M7.106"},
            {"M7.106", "(sg(2) = 9 and A(6) > 80) or (sg(2) = 3 and sg(3) = 3) or (sg(2) = 6 and pos(2) < 160 and sg(3) = 3) or (sg(3) = 3 and sg(2) = 4 and A(6) > 80)", "\"Педагогика и психология:в основном, дошкольное воспитание, начальное образование, но и высшая школа.\""},
            {"M7.107", "S(1) < 1 and S(4) < 1 and S(5) < 1 and S(7) < 1 and K(10) < 1 and S(6) < 1 and hon < 1 and mut > card and C(3,9) < 3 and Sup(6) < 2", "gate for rows M7.108 to M7.116"},
            {"M7.108", "n_trade > 1 and mut > 8 and A(2) > 90", "\"Tорговец рыбой, пивовар, наемный работник, лодочник, водонос.\""},
            {"M7.109", "sex = 2 and mut > 8 and card < 2", "gate for rows M7.110 and M7.111"},
            {"M7.110", "R(6) = 3", "\"Почтальон.\""},
            {"M7.111", "R(2) = 2 and earth > fire and n_trade > 0", "\"Буфетчик.\""},
            {"M7.112", "(sg(1) = 12 and sg(3) = 9) or sg(3) = 12 or (sg(1) = 12 and sg(3) = 1)", "gate for rows M7.113 to M7.116"},
            {"M7.113", "sex = 2 and hon < 1", "gate for rows M7.114 to M7.116"},
            {"M7.114", "mut > 8", "\"Работа в медицинских учреждениях-в диспансерах,санаториях,домах отдыха,в гостиницах,ресторанах,в столовых и 'забегаловках',кафетериях,ночных барах,в заведениях увеселительного характера,в молочных хозяйствах и пивоварнях,в массажных и косметических кабинетах,в детских яслях и садах,в магазинах,в общественных богодельнях и домах престарелых,в ведомствах социального обеспечения,в различных учреждениях и конторах,в состоятельных семьях в качестве гувернантки,домохозяйки,домработницы,экономки,няньки,кухарки и т. д.\""},
            {"M7.115", "sig = 5", "\"В больницах - работа в качестве среднего и технического персонала.\""},
            {"M7.116", "S(2) > 0", "\"Повитуха, поденная работница и т.д.\""},
        },
}};

const notation::Table kBlockM8{{
    .notation = Notation::ActionLord,
    .routine = "action_lord_mercury_professions",
    .block = "M8",
    .gate = "sig = 5 or (sig = 3 and B(3) > 5) or (sig2 = 3 and S(5) > 0.6)",
    .rows =
        {
            {"M8.1", "S(4) < 2.1 and S(6) < 1.4 and S(8) < 1", "gate for rows M8.2 and M8.3"},
            {"M8.2", "(sg(3) = 3 and C(3,9) > 3 and C(4,12) > 2) or sg(3) = 1", "gate for row M8.3"},
            {"M8.3", "A(9) > 50 and B(4) < 16 and M(5) < 10 and B(5) > 8 and |E(5)| > 4", "\"Фармацевт.\""},
        },
}};

// For sig = 3 the gate comes down to S(5) > 0.6, since the two other sig = 3 ways ask for S(5)
// above 2 or 1.2 and more besides. M9.1 encloses every later row, but M9.15 stands outside M9.2.
// Under M9.3, rows M9.4 and M9.6 open separate branches, so M9.7 does not depend on M9.5 having
// fired. hs(3,1) = 15 satisfies M9.6 and M9.7 alike. M9.9 uses hs(3,1) and R(3) as point numbers
// inside sep. M9.2 reads n_medicine before M9.5 raises it, so that increment cannot open the gate
// within the same call.
const notation::Table kBlockM9{{
    .notation = Notation::ActionLord,
    .routine = "action_lord_mercury_professions",
    .block = "M9",
    .gate = "sig = 5 or (sig = 3 and C(10,12) > 2 and S(5) > 2 and Sup(3) > 1.5) or (sig = 7 and B(5) > 8 and Sup(7) < 7) or (sig = 3 and S(5) > 1.2 and C(3,9) > 1 and Sup(3) > 1.5) or (sig = 3 and S(5) > 0.6)",
    .rows =
        {
            {"M9.1", "sig = alm(3) or alm(9) = R(10) or sig = alm(10) or R(3) = R(10) or R(3) = R(9) or alm(3) = alm(10) or alm(3) = alm(9)", "gate for rows M9.2 to M9.15"},
            {"M9.2", "C(3,12) > 5 or (n_medicine > 2 and C(3,12) > 2) or (C(6,8) > 1 and C(3,4) > 1 and C(4,9) ≥ 2 and C(8,12) > 0 and C(3,9) > 0 and C(4,12) > 2) or (C(6,8) > 2 and C(6,12) > 2 and B(3) > 2 and A(5) > 50) or (C(3,4) > 2 and C(4,9) > 1) or (B(3) > 2 and C(8,12) > 2 and C(3,9) > 2 and C(4,12) > 2 and C(10,12) > 0) or (C(6,8) > 2 and C(4,10) > 2 and C(6,12) > 2) or (C(3,4) > 2 and C(3,10) > 2 and C(4,9) > 2 and C(6,12) > 2)", "gate for rows M9.3 to M9.14"},
            {"M9.3", "(tenth_house_planet = 3 and S(5) > 0.8) or sg(3) = 8 or (C(3,9) > 3 and B(5) > 14 and |E(5)| > 8 and Sup(3) > 1.5) or (sg(3) = 12 and E(5) > 4.5) or (sig = 5 and hon ≤ 3.5 and |K(9)| > 2 and C(3,9) > 0)", "gate for rows M9.4 to M9.9"},
            {"M9.4", "(A(5) > 65 and sg(3) = 12 and C(6,12) > 2) or (sig = 7 and C(6,12) > 4 and C(4,9) > 2 and C(4,10) > 2) or (A(3) > 67 and |E(5)| > 3.5 and A(5) > 46 and B(5) > 5 and C(6,12) ≥ 2)", "gate for row M9.5"},
            {"M9.5", "C(4,12) > 8 or (B(5) > 17 and A(7) > 75 and |E(5)| > 7) or (C(10,12) > 2 and Sup(5) > 4.7 and C(8,12) ≥ 2 and C(4,12) > 1 and C(1,6) > 2) or (msa(5) = 1 and Sup(5) > 5 and C(8,12) > 3.5 and C(4,12) ≥ 2) or (msa(5) = 1 and Sup(5) > 9 and |E(5)| > 4.5) or (C(6,8) > 2 and C(3,9) > 2 and C(6,10) > 2)", "\"Врач.\"; n_medicine += 1"},
            {"M9.6", "hs(3,1) = 15 or (hs(3,1) = 2 and Sup(9) > 5) or (hs(3,2) = 2 and B(2) > 1) or hs(3,3) = 2 or (hs(3,1) = 3 and Sup(2) > 1) or (hs(3,2) = 3 and A(2) > 55 and C(3,10) > 2) or (hs(3,3) = 3 and Sup(2) > 4) or hs(3,1) = 9 or (hs(3,2) = 9 and Sup(9) > 1.7) or (hs(3,3) = 9 and B(2) > 1)", "gate for rows M9.7 to M9.9"},
            {"M9.7", "hs(3,1) = 15 or (K(9) > 3 and A(9) > 65 and Sup(2) > 6 and |E(2)| > 4) or (L(349) set and C(3,10) > 2 and C(4,10) > 2 and C(9,10) > 2)", "\"Психолог\""},
            {"M9.8", "(sep(3,9) > 172 and Sup(2) > 1) or (sep(3,9) < 98 and sep(3,9) > 82) or (sep(3,9) < 8 and sep(3,9) ≠ 0) or (sep(3,9) < 68 and sep(3,9) > 52) or (sep(3,9) < 128 and sep(3,9) > 112 and profession_rule_counter > 0)", "gate for row M9.9"},
            {"M9.9", "(sep(2, hs(3,1)) < 98 and sep(2, hs(3,1)) > 82) or (sep(3, R(3)) < 98 and sep(3, R(3)) > 82)", "\"Психиатр\""},
            {"M9.10", "sig = 5 and hon < 4 and C(9,10) > 2 and E(3) > 4 and C(9,12) > 2 and C(1,6) > 0", "\"Bрач занимается наукой, пишет диссертации.\""},
            {"M9.11", "(C(1,6) > 2 and C(1,7) > 0 and C(6,10) > 0) or (C(1,6) > 2 and C(1,7) > 2) or (C(6,10) > 0 and C(7,10) > 3)", "gate for rows M9.12 to M9.14"},
            {"M9.12", "(Sup(7) > 9 and |E(7)| > 8 and A(7) > 73) or (alc = 3 and Sup(7) > 4 and |E(7)| > 2 and A(7) > 75) or (alc = 10 and E(7) > 4 and C(7,10) > 3)", "gate for rows M9.13 and M9.14"},
            {"M9.13", "S(9) ≤ 1", "gate for row M9.14"},
            {"M9.14", "(sig = 5 and C(7,10) > 3 and anar ≠ 7 and Sup(5) > 8 and Sup(7) > 4) or (anar ≠ 5 and anar ≠ 7 and B(5) > 14 and C(6,7) > 0 and C(6,10) > 4 and C(10,12) > 1) or (anar ≠ 5 and anar ≠ 7 and sidereal_sign_saturn = VS(10) and B(5) > 20 and C(6,7) > 0 and C(6,10) > 0 and C(10,12) > 0)", "\"Стоматолог.\""},
            {"M9.15", "anar ≠ 5 and sep(5,10) > 172 and Sup(5) > 4.5 and hs(8,1) = 10", "\"Патологоанатом.\""},
        },
}};

// M10.1 sets s6 anew whatever M7 left in it: a sixth cusp at 285 gives 285/30 + 1 = 10.5, cut to
// 10, which passes M10.3. M10.4 keeps three houses at once by using `current_point_index` and
// `house_search_mode` as extra storage, leaving the house of pos(7) in `house_search_result`, so
// it overwrites what M4 or M7 put there. M10.8 hangs on M10.3, not on M10.5. A chart matching the
// second combination of M10.6, with pos(3) in house 6, can thus get both sentences if A(7) is
// above 85 and above A(4).
const notation::Table kBlockM10{{
    .notation = Notation::ActionLord,
    .routine = "action_lord_mercury_professions",
    .block = "M10",
    .locals = {"s6"},
    .rows =
        {
            {"M10.1", "always", "computes s6 := Fix(cusp(6)/30 + 1)"},
            {"M10.2", "S(1) < 1.2 and S(2) < 1.7 and S(4) < 1.2 and S(8) < 1.4 and S(9) < 1 and S(10) < 1", "gate for rows M10.3 to M10.8"},
            {"M10.3", "s6 = 10 or s6 = 3 or (s6 = 11 and S(3) > 4)", "gate for rows M10.4 to M10.8"},
            {"M10.4", "always", "house lookups of pos(6), pos(3) and pos(7) as under Interfaces: `current_point_index` := house(pos(6)), `house_search_mode` := house(pos(3)), `house_search_result` := house(pos(7))"},
            {"M10.5", "B(6) > 11 and A(3) > 65", "gate for rows M10.6 and M10.7"},
            {"M10.6", "(house(pos(6)) = 12 and house(pos(7)) = 9 and house(pos(3)) = 12) or (house(pos(6)) = 1 and house(pos(7)) = 1 and house(pos(3)) = 6) or (house(pos(7)) = 5 and S(3) > 4 and sidereal_sign_saturn = VS(6) and sidereal_sign_jupiter = VS(6))", "gate for row M10.7"},
            {"M10.7", "sex = 2 or (sex = 1 and C(3,11) > 3)", "\"Бухгалтер, экономист.\"; n_bookkeeping += 1"},
            {"M10.8", "A(7) > 85 and house(pos(3)) = 6 and A(7) > A(4)", "\"Служба, в основном, организационная деятельность: чиновник,охранник,контролер.\""},
        },
}};

// The gate and five nested rows must all hold, and n_philologist rises only with the sentence in
// M11.5. M11.1 does not exclude a zero separation as M4.1 does, so sep(3,5) = 0 passes. The way in
// also affects the end: sep(3,8) = 135 opens M11.1, but hs(3,2) = 3 in M11.5 then fails, as it
// needs a separation below 8, and hs(3,1) or hs(3,3) must match instead. In M11.4 the second way
// accepts C(9,12) = 2, which the first refuses, in return for stricter limits elsewhere and
// sep(3,8) under 5.
const notation::Table kBlockM11{{
    .notation = Notation::ActionLord,
    .routine = "action_lord_mercury_professions",
    .block = "M11",
    .gate = "S(1) ≤ 1 and S(4) < 1.8 and S(6) < 3 and S(7) < 1.5 and S(8) < 1 and S(9) ≤ 1 and S(10) < 1",
    .rows =
        {
            {"M11.1", "(L(310) set and sep(3,5) > 172 and S(5) < 1) or sep(3,5) < 9 or sep(3,8) < 5 or (sep(3,8) < 136 and sep(3,8) > 134)", "gate for rows M11.2 to M11.5"},
            {"M11.2", "anar ≠ 3", "gate for rows M11.3 to M11.5"},
            {"M11.3", "L(409) set or (E(3) > 9 and B(3) > 6)", "gate for rows M11.4 and M11.5"},
            {"M11.4", "(C(3,9) > 0 and C(3,12) > 0 and C(4,12) > 0 and C(9,12) > 2 and AL(3) > 0.5) or (C(3,9) > 1 and C(3,12) > 1 and C(4,12) > 0 and C(9,12) > 1 and AL(3) > 0.5 and |E(3)| > 4 and K(8) > 1 and B(3) > 11 and sep(3,8) < 5) or (S(3) > 0 and L(309) set and C(4,10) > 4 and |K(8)| > 4 and Sup(3) > 5)", "gate for row M11.5"},
            {"M11.5", "hs(3,1) = 7 or hs(3,1) = 3 or (hs(3,2) = 3 and sep(3,8) < 8) or hs(3,3) = 3", "\"Филология. Лингвистика. Переводчик.\"; n_philologist += 1"},
        },
}};

// Most of the selection happens in the gate, whose eight limits must hold together; the single row
// then asks which significator leads. The limits on hon and alc belong to the first way only,
// where sig = 5 and no separation is looked at. The second way swaps the roles, with 5 as sig2
// behind sig = 6, and demands a narrow sep(5,6): 144 or 145.9 passes, while 143 and 146 fail. When
// either holds, the sentence is emitted and n_masseur rises by one, once per call even if the gate
// is passed with ease.
const notation::Table kBlockM12{{
    .notation = Notation::ActionLord,
    .routine = "action_lord_mercury_professions",
    .block = "M12",
    .gate = "S(1) < 2 and S(2) < 1.7 and S(5) < 3 and A(5) > 65 and Sup(3) > 3.6 and Sup(5) > 11 and B(4) > 12 and B(3) > 5",
    .rows =
        {
            {"M12.1", "(sig = 5 and hon < 3 and alc ≠ 1) or (sig = 6 and sig2 = 5 and sep(5,6) > 143 and sep(5,6) < 146)", "\"Массажист.\"; n_masseur += 1"},
        },
}};

// One row carries the whole rule, so its eleven tests, joined by "and", take the place of a gate,
// and a single failure leaves the block silent. E(3) is tested with its sign and E(7) by size: −5
// fails for E(3) but passes for |E(7)|. The row needs n_business above 1, so a count of 1 is too
// low. No row in these thirteen tables raises that counter, so the count has to come from work
// done on the session elsewhere. The block sets no counter or lookup result itself.
const notation::Table kBlockM13{{
    .notation = Notation::ActionLord,
    .routine = "action_lord_mercury_professions",
    .block = "M13",
    .rows =
        {
            {"M13.1", "sig = 3 and alc ≠ 4 and S(4) < 1.3 and C(2,8) > 2 and Sup(3) > 9 and n_business > 1 and B(3) > 6 and B(5) > 9 and E(3) > 4 and A(3) > 85 and |E(7)| > 4", "\"Туристический бизнес.\""},
        },
}};

}  // namespace

// Applies the thirteen tables to one session, in order. A closed gate ends only its own table; the
// loop has no early exit, so the later ones still run and one chart can collect sentences from
// several blocks. The session must already hold the chart values and the n_ counters, since the
// first rows of M1 test them at once. The call is not repeatable without effect: rows add to the
// counters rather than set them, so a second run on the same session would, for example, raise
// n_chemist by 2 again wherever M1.15 holds.
void action_lord_mercury_professions(Session& s) {
    // Declared outside the loop so that a single object serves all tables; one made per table
    // would drop the locals between blocks. Being local to the call, it brings nothing over from
    // an earlier chart. As the tables stand, each reading row has its own computing row ahead of
    // it under the same gates: M1.11 for M1.12, M2.1 for M2.4, M7.38 for M7.39, M7.53 for M7.54
    // and M10.1 for M10.3. A new row that reads sgn, sg9 or s6 should keep to this, or it may see
    // a value from an earlier block.
    notation::Table::Carried carried;
    // A block runs only if it is named in this list, and the list sets the order. Two dependencies
    // fix that order: M4 must come before M7, because M7.41 may read the house of Saturn left by
    // M4.8, and M1, M3 and M4 must test n_trade before M7.32 and M7.99 raise it. With n_trade at
    // 3, for instance, M4.7 finds its "> 3" test false, but after one increment it would hold. The
    // list contains pointers, so the tables are used in place and not copied.
    for (const notation::Table* t : {&kBlockM1, &kBlockM2, &kBlockM3, &kBlockM4, &kBlockM5, &kBlockM6, &kBlockM7, &kBlockM8, &kBlockM9, &kBlockM10, &kBlockM11, &kBlockM12, &kBlockM13}) t->run(s, carried);
}
