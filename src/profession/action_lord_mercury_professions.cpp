// Mercury as lord of action: the profession rules of block M1, for a significator
// of Mercury or Uranus.
#include "profession/action_lord_mercury_professions.h"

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

}  // namespace

void action_lord_mercury_professions(Session& s) { kBlockM1.run(s); }
