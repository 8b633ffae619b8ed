// Mars (serving Pluto too), Uranus and Neptune as strong planets. Mars: law
// enforcement, psychology, management, transport and the trades, nursing and
// aviation, once the Mars reading has not yet been given. Uranus: consulting,
// astrology, electronics, invention and programming. Neptune: the arts and
// healing.
#include "profession/by_planet/strong_planet_tables.h"

#include "profession/notation/notation.h"

namespace {

using notation::Notation;

const notation::Table kBlockSM{{
    .notation = Notation::ActionLord,
    .routine = "professions_by_strong_planet",
    .block = "SM",
    .gate = "`strong_planet_flags` [5] ≠ 1 (an Empty element counts as ≠ 1)",
    .rows =
        {
            {"SM1.1", "sig = 5", "gate for rows SM1.2 to SM1.5"},
            {"SM1.2", "S(9) < 1 and S(4) < 1 and sex = 1 and Sup(5) > 2.9 and anar ≠ 10 and |E(6)| > 3.5 and C(1,8) > 0 and B(5) > 8 and K(10) > 2.5", "gate for rows SM1.3 to SM1.5"},
            {"SM1.3", "AL(4) < 1 and A(5) > 40 and L(108) = \"I-VIII формула опасности\"", "gate for rows SM1.4 and SM1.5"},
            {"SM1.4", "n_police > 1.5 or |E(5)| > 6 or (msa(5) = 1 and B(1) > 1)", "\"Правоохранительная деятельность. \""},
            {"SM1.5", "(S(10) > 0.1 and anar ≠ 5 and A(5) > 41) or (msa(5) = 1 and S(6) > 0.3) or (aux(6) > 0 and A(5) > 75)", "\"ГИББД, пристав и т.п.\""},
            {"SM1.6", "always (whatever rows SM1.1 to SM1.5 gave)", "`strong_planet_flags` [5] := 1"},
            {"SM2.1", "sig = 3 or sig = 2 or sig = 9 or sig = 5 or (sig = 7 and EvenA(7) > OddA(7))", "gate for rows SM2.2 to SM2.7"},
            {"SM2.2", "S(1) < 1 and S(8) < 1 and S(10) < 1", "gate for rows SM2.3 to SM2.7"},
            {"SM2.3", "(C(1,3) > 6 and C(3,9) > 4 and M(2) > 18 and A(9) > 70) or (hon ≤ 2 and anar = 5 and C(3,9) ≥ 2 and blord = 4) or (blord = 4 and S(9) > 1 and B(2) > 7 and A(2) > 75)", "gate for rows SM2.4 to SM2.7"},
            {"SM2.4", "(`profession_rule_counter` > 3 and Sup(2) > 7) or (A(2) > 62 and C(1,7) > 2 and K(9) > 4 and Sup(9) > 6) or (alc = 2 and A(2) > 65 and anar ≠ 9 and |K(2)| ≥ 3)", "gate for rows SM2.5 to SM2.7"},
            {"SM2.5", "((C(1,3) > 0 and C(1,7) > 6 and anar ≠ 9 and C(3,10) > 0) or Sup(9) > 5.7) and EvenA(3) > OddA(3)", "\"Психолог.\"; `profession_rule_counter` += 2"},
            {"SM2.6", "sig = alm(3) or sig = alm(10) or R(3) = R(10) or R(3) = R(9) or alm(3) = alm(10) or alm(3) = alm(9)", "gate for row SM2.7"},
            {"SM2.7", "Sup(5) > 9 and A(5) > 60 and sep(2,7) > 112 and sep(2,7) < 128", "\"Психиатр.\""},
            {"SM3.1", "(sig = 3 and S(7) > 0.6 and B(5) > 8 and vst(6) = \"BL\" and A(5) > 55) or (sig = 1 and S(7) > 0.5 and A(6) > 45) or (sig = 3 and vst(7) = \"BL\" and A(5) > 50) or (sig = 7 and B(7) > 9) or (sig = 7 and vst(7) = \"BL\" and vst(6) = \"BL\") or (sig = 8 and sig2 = 3 and A(3) > 90 and vst(6) = \"BL\")", "gate for rows SM3.2 to SM3.6"},
            {"SM3.2", "anar ≠ 7 and blord ≠ 2 and S(2) < 1 and hon > 0.5", "gate for rows SM3.3 to SM3.6"},
            {"SM3.3", "sig = 5 or sig = 3 or (sig = 7 and B(5) > 3) or (sig = 8 and sig2 = 3 and anar < 3 and Sup(3) > 12)", "gate for rows SM3.4 to SM3.6"},
            {"SM3.4", "(alc = 3 and vst(6) = \"BL\") or (blord ≠ 4 and S(4) < 1 and S(9) < 1 and AL(4) < 1) or (S(7) > 1 and S(5) > 0.1 and alc = 6 and hon > 2)", "gate for rows SM3.5 and SM3.6"},
            {"SM3.5", "(hon ≥ 2 and S(7) > 0 and S(8) < 1.3 and anar ≠ 5 and anar ≠ 10 and anar ≠ 6) or (K(7) ≥ 1 and S(10) > 0 and S(4) < 1 and aux(4) < 1 and aux(9) < 1 and B(VL(10)) > 9) or (aux(5) < 1 and S(1) > 0 and anar ≠ 3 and anar ≠ 7 and vst(7) = \"BL\" and |E(7)| > 4 and A(7) > 59 and B(7) > 15) or (Aff(7) < 5 and M(7) < 9 and aux(6) < 1 and S(3) > 0 and anar ≠ 3 and anar ≠ 7 and K(10) > 5 and vst(7) = \"BL\" and |E(7)| > 5 and A(7) > 75 and B(7) > 15)", "gate for row SM3.6"},
            {"SM3.6", "(alc = 3 and |K(7)| > 6 and S(4) > 2) or (sig = 5 and anar ≠ 7) or (S(7) > 1.5 and A(3) > 60 and Sup(3) > 8) or (L(308) is not empty and B(5) > 17)", "\"Управленец. Организатор. Менеджер.\""},
            {"SM4.1", "sig = 5 and S(2) > 0 and S(8) < 1 and S(9) < 1 and alc = 5 and A(5) > 75 and C(3,9) > 1 and C(3,10) > 4 and C(3,12) > 1", "\"Ветеринар \""},
            {"SM4.2", "sig = 7 or (sig = 5 and Sup(5) > 6) or (sig = 3 and hon < 3) or (sig = 2 and sig4 = 5)", "gate for rows SM4.3 to SM4.6"},
            {"SM4.3", "S(9) < 0.6", "gate for rows SM4.4 to SM4.6"},
            {"SM4.4", "(card < 7 and S(5) > 1 and A(5) > 70) or (mut > 5.5 and card < 6.5 and alc = 3 and A(5) > 45)", "gate for rows SM4.5 and SM4.6"},
            {"SM4.5", "(sex = 1 and C(1,3) > 4 and C(2,3) > 1 and C(1,4) > 2) or (sex = 1 and C(1,3) > 6 and C(2,3) > 6 and C(2,4) > 5 and C(1,4) > 7)", "gate for row SM4.6"},
            {"SM4.6", "S(5) > 1 and Sup(5) > 2.5", "\"Транспортные профессии: Водитель Механизатор Машинист локомотива Моторист\""},
            {"SM4.7", "sex = 2 and S(2) > 2.5 and hon < 4 and card < 4.4 and B(3) < 8 and C(3,10) < 5 and mut > 7.5 and Sup(6) < 3 and A(3) > A(6)", "\"Кондуктор Проводник(железнодорожный служащий) Диспетчер\""},
            {"SM4.8", "sig = 7 and S(1) < 1 and S(4) < 1 and S(5) < 1 and S(6) < 1 and S(8) < 1 and S(9) < 1", "gate for row SM4.9"},
            {"SM4.9", "sex = 1 and S(7) > 1.5 and hon < 2.5 and mut > 7.5 and card < 4.5 and A(7) > 90 and Sup(7) > 8 and Sup(6) < 8", "\"Слесарь(-механик).\""},
            {"SM4.10", "(sig = 6 and sig2 = 5 and B(5) > 8 and Sup(5) > 11 and A(6) > 60) or (sig = 2 and mut ≥ 6) or (sig = 5 and hon < 3 and mut > 5 and Aff(5) > 3.5)", "gate for row SM4.11"},
            {"SM4.11", "(S(9) < 1 and S(5) > 1 and mut > 4 and alc ≠ 1 and A(5) > 65 and B(5) > 8 and Sup(6) < 7.5 and hon < 7) or (S(5) > 1.4 and |E(6)| > 2 and |E(6)| < 7 and Sup(5) > 9) or (hon < 2 and sig2 = 6 and S(5) > 1 and VS(5) = 10 and A(5) > 70 and B(3) > 12 and B(5) > 9)", "\"Массажист.\"; n_masseur += 1"},
            {"SM4.12", "S(1) < 1.4 and S(10) < 1 and S(6) < 1 and S(4) < 1.4 and S(9) < 1", "gate for rows SM4.13 and SM4.14"},
            {"SM4.13", "sex = 2 and Sup(6) < 3 and S(7) > 0.1", "gate for row SM4.14"},
            {"SM4.14", "(sig = 7 and S(5) > 0.4 and mut > 5 and B(5) > 20 and C(1,8) > 3) or (sig = 2 and hon < 1 and mut > 8 and card < 5 and C(1,8) > 1)", "\"Медицинская сестра,лаборант.\""},
            {"SM4.15", "sig = 1 or (sig = 3 and vst(7) = \"BL\") or (sig = 5 and vst(7) = \"BL\") or (sig = 6 and L(308) is not empty) or (sig = 7 and vst(7) = \"BL\")", "gate for row SM4.16"},
            {"SM4.16", "S(2) < 1 and S(9) < 1 and anar ≠ 7 and alc ≠ 4 and alc ≠ 9 and B(5) > 3 and C(2,8) < 2 and C(3,10) < 4 and |E(7)| > 4 and B(7) > 15 and A(6) > 80 and B(3) > 8", "\"Менеджер.\""},
            {"SM5.1", "S(5) > 1 or (S(5) > 0.4 and S(3) > 1.2)", "gate for all later rows"},
            {"SM5.2", "S(2) < 3 and S(10) < 1.4 and S(6) < 2 and S(9) < 1", "gate for all later rows"},
            {"SM5.3", "sex = 1 or (sex = 2 and sig = 3 and S(7) > 0.8 and S(5) > 2.8 and sig2 = 5)", "true: rows SM5.4 to SM5.8 run and row SM5.9 is skipped; false: only row SM5.9 runs"},
            {"SM5.4", "S(8) < 2 and card < 5.5", "gate for rows SM5.5 to SM5.8"},
            {"SM5.5", "sex = 1 and S(4) < 1 and S(7) > 0.8 and hon < 2 and C(3,10) < 3 and S(3) < 2 and B(5) > 9", "\"Лекальщик Литейщик Маляр Маркшейдер Машинист Металлург Монтажник Моторист.\""},
            {"SM5.6", "(sig = 7 and S(5) > 2 and S(3) > 1 and B(5) > 20) or (sex = 2 and S(1) < 1 and S(4) < 1.2 and S(7) > 0.8 and S(5) > 2.8 and |E(5)| > 8 and A(7) > 70) or (sig = 5 and S(1) < 1 and S(4) < 1 and S(7) > 0.8 and S(3) > 1 and |E(5)| > 5 and A(7) > 60 and A(3) > 50 and B(5) > 20)", "\"Крановщик\"; n_worker += 2"},
            {"SM5.7", "sex = 1 and anar = 8 and S(7) < 1 and AL(4) ≤ 1 and Sup(8) > 5 and (|K(8)| > 3 or Sup(8) > 14)", "gate for row SM5.8"},
            {"SM5.8", "(A(3) > 99 and S(3) > 1.2) or (AL(3) > 0.4 and S(3) > 1 and A(8) > 57)", "\"Авиадиспетчер Бортмеханик Воздухоплаватель Космонавт Лётчик\""},
            {"SM5.9", "sig = 4 and sex = 2 and hon < 3 and A(4) > 90 and n_intellectual < 1 and K(8) > 4 and B(4) > 20 and E(4) > 2", "\"Cтюардесса.\""},
        },
}};

const notation::Table kBlockU{{
    .notation = Notation::ActionLord,
    .routine = "professions_by_strong_planet",
    .block = "U",
    .gate = "anar ≠ 3",
    .rows =
        {
            {"U1.1", "(sig = 6 and Sup(R(7)) > 3.5) or sig = 8 or sig2 = 8 or (sig = 3 and sig2 = 9) or (sig = 3 and S(8) > 1.4)", "gate for rows U1.2 to U1.4"},
            {"U1.2", "(C(1,7) > 6 and |E(3)| > 6 and A(9) > 63) or (B(3) > 15 and |K(8)| > 2 and A(8) > 55 and anar ≠ 3 and Sup(8) > 3 and |E(3)| > 3) or (S(4) < 1.4 and S(5) < 1.5 and hon < 4 and anar ≠ 7 and A(3) > 78 and B(3) > 6 and Sup(8) > 4.4 and |K(3)| > 2) or (Sup(3) > 3 and |E(3)| > 4 and sg(8) = 8) or (|E(3)| > 1.5 and A(8) > 55 and A(3) > 80 and K(8) > 1 and Sup(3) > 7)", "gate for rows U1.3 and U1.4"},
            {"U1.3", "anar ≠ 3 and anar ≠ 7 and S(4) < 2 and S(5) < 1.3 and S(7) < 1.7 and S(3) > 0.5", "gate for row U1.4"},
            {"U1.4", "(sig = 6 and S(3) > 1 and B(3) > 11 and A(3) > 75) or (sig = 3 and R(7) = 3 and B(VL(7)) > 5) or (sig = 8 and Sup(8) > 4.4 and hon < 1) or (A(3) > 70 and B(3) > 6 and C(1,7) > 3 and Sc(1,7) > 2) or (anar ≠ 3 and anar ≠ 8 and S(3) > 1.4 and B(3) > 7 and |E(3)| > 4.5) or (B(3) > 5 and C(1,7) > 2 and Sc(1,7) > 3)", "\"Вы зарабатываете на жизнь консультациями или выступлениями(психолог, адвокат, юрист, астролог и т.п.)\"; `profession_rule_counter` += 1"},
            {"U2.1", "(sig = 3 and sig2 = 8) or sig = 8 or (sig2 = 8 and S(8) > 1 and n_astrologer > 2) or (sig = 3 and K(8) > 2.5 and A(8) > 60 and K(9) > 2.5 and A(9) > 70 and n_astrologer > 1 and E(3) > 11) or (anar ≠ 3 and A(8) > 65 and B(7) > 20 and Sup(3) > 14 and A(3) > 99 and blord = 3 and anar ≠ 8 and Sup(8) > 7 and B(3) > 6 and n_astrologer > 3 and |K(8)| > 2)", "gate for rows U2.2 to U2.4"},
            {"U2.2", "S(1) < 1.1 and S(2) < 1.7 and S(5) < 1.5 and S(7) < 1.4", "gate for rows U2.3 and U2.4"},
            {"U2.3", "(Sup(9) > 7 and A(9) > 56 and A(8) > 55 and S(3) > 0.8) or (S(10) ≤ 1 and anar ≠ 8 and n_astrologer > 0 and A(8) > 55) or (|K(8)| > 4 and Sup(8) > 4.4)", "gate for row U2.4"},
            {"U2.4", "(sig = 8 and S(3) > 1 and n_astrologer > 1 and K(9) > 3 and B(3) > 8 and K(8) > 4 and A(8) > 65) or (sig = 8 and hon < 1 and anar ≠ 9 and msa(8) = 1 and A(9) > 60 and A(10) > 55 and K(10) > 1.5) or (msa(3) = 1 and K(8) > 3 and B(3) > 6 and A(8) > 60 and S(3) > 0.5 and Sup(3) > 3) or (Sup(R(3)) > 3.5 and Sup(Rm(3)) > 14 and anar ≠ 7 and hon < 1 and |E(3)| > 4 and msa(3) = 1 and msa(8) = 1 and alc = 2) or (msa(8) = 1 and B(3) > 15 and K(8) > 4 and Sup(8) > 3) or (anar ≠ 8 and A(8) > 65 and blord = 3 and B(3) > 2 and |K(8)| > 2 and Sup(8) > 5.1)", "\"Астролог,парапсихолог,эзотерик.\"; `profession_rule_counter` += 1"},
            {"U2.4 or", "sig = 8 and M(3) > 13 and −(hon < 3) > 0", "\"Астролог,парапсихолог,эзотерик.\"; `profession_rule_counter` += 1"},
            {"U3.1", "sex = 1 or (sex = 2 and S(8) > 0.5)", "gate for rows U3.2 to U4.4"},
            {"U3.2", "(sg(8) = 3 and K(3) > 2 and Sup(3) > 7 and E(3) > 3 and Sup(8) > 7) or (hon < 5 and anar ≠ 3 and anar ≠ 8 and sg(8) = 8 and A(8) > 55 and B(3) > 5 and A(3) > 46) or (msa(8) = 1 and hon < 5 and B(3) > 10 and E(3) > 5 and E(7) > 4) or (msa(8) = 1 and hon < 5 and n_intellectual > 0 and sg(8) = 4 and A(8) > 50) or (anar ≠ 3 and anar ≠ 8 and sg(8) = 6 and Sup(3) > 4 and |K(8)| > 5 and B(3) > 5 and A(3) > 50)", "gate for rows U3.3 to U3.9"},
            {"U3.3", "sig = 3 or (sig = 8 and hon < 1)", "gate for row U3.4"},
            {"U3.4", "hon < 2 and Sup(6) < 3 and mut > 7 and n_trade > 1", "\"Продавeц электронной техники.\""},
            {"U3.5", "S(4) < 1.6 and S(5) < 2.4 and S(9) < 1.6", "gate for rows U3.6 to U3.9"},
            {"U3.6", "(sig = 5 and S(8) > 1 and A(7) > 60 and |E(R(3))| > 12) or sig = 8 or (sig = 3 and S(8) > 0.5 and B(6) < 15 and A(3) > 80) or (sig ≠ 1 and S(4) < 2 and sig ≠ 9 and sig2 = 8)", "gate for rows U3.7 to U3.9"},
            {"U3.7", "`work_year` > 1940 and (sex = 1 or (sex = 2 and E(7) > 20))", "\"Электронщик.\""},
            {"U3.8", "E(6) > 3.5 and B(6) > 5 and A(3) > 75 and Sup(3) > 8", "\"Изобретатель.\""},
            {"U3.9", "`work_year` > 1940 and anar ≠ 8 and anar ≠ 3 and |E(7)| > 1 and K(8) > 0 and |E(3)| > 3.5 and Sup(8) > 2", "\"Программист,оператор ЭВМ,математик.\""},
            {"U4.1", "sig = 8 or (sig = 3 and n_astrologer < 2) or sig2 = 8", "gate for rows U4.2 to U4.4"},
            {"U4.2", "(hon < 7 and |E(3)| ≥ 4 and B(6) > 12 and Sup(3) > 3 and sg(8) = 8 and A(8) > 55 and C(3,9) > 1) or (hon < 4 and anar ≠ 3 and anar ≠ 8 and sg(8) = 5 and A(8) > 50 and B(3) > 5 and A(3) > 64) or (hon < 5 and sg(8) = 4 and A(8) > 50 and msa(8) = 1) or (anar ≠ 3 and anar ≠ 8 and sg(8) = 6 and Sup(3) > 4 and |K(8)| > 5 and B(3) > 5 and A(3) > 60) or (hon < 4 and E(6) > 3.5 and B(6) > 5 and A(3) > 75 and Sup(3) > 8 and sg(8) = 4 and A(8) > 50) or (S(8) > 0.5 and E(7) > 20 and A(3) > 90 and K(8) > 3 and Sup(8) > 9) or (S(8) > 0.5 and Sup(3) > 3.6 and A(3) > 60 and sg(8) = 6 and B(3) > 7 and |K(8)| > 1.5)", "gate for rows U4.3 and U4.4"},
            {"U4.3", "(sex = 1 and S(1) < 1 and S(2) < 1.2 and S(4) < 1.6 and S(5) < 3 and S(7) < 1.6 and S(9) < 1) or (sex = 2 and S(8) > 0.5 and E(7) > 20 and A(3) > 90 and K(8) > 3 and Sup(8) > 9)", "\"Электронщик,компьютерщик,оператор ЭВМ.\"; also gate for row U4.4"},
            {"U4.4", "E(6) > 3.5 and B(6) > 5 and A(3) > 75 and Sup(3) > 8", "\"Изобретатель.\""},
            {"U5", "always (whenever the table gate held, whatever rows U1.1 to U4.4 gave, also when row U3.1 is false)", "n_intellectual += 1"},
        },
}};

// No gate is given here, so N1, N2 and N5 are judged on each run, and each opens its own group: N1
// stands alone, N2 leads to N3 and N4, N5 to N6 and N7. A closed N2 therefore does not stop N7.
// For example, with n_scientist = 0 and n_intellectual = 0, sig = 9 and K(8) = 7 pass N6 by its
// last alternative; A(8) = 46, A(10) = 51, Sup(9) = 10 and n_astrologer = 3 then pass N7 by its
// third, where |K(8)| = 7 meets the limit of 4. Limits written with < or > exclude the value
// itself.
const notation::Table kBlockN{{
    .notation = Notation::ActionLord,
    .routine = "professions_by_strong_planet",
    .block = "N",
    .rows =
        {
            {"N1", "(sig = 4 and sig2 = 3 and lord = 3 and anar ≠ 5 and Sup(9) > 6 and B(4) > 12 and A(4) > 80) or (S(3) > 1 and sig2 = 5 and lord = 5 and anar ≠ 4 and Sup(9) > 6 and |K(9)| > 5 and B(4) > 12 and A(4) > 80)", "\"Деятельность связана со сферой искусства,музыкой,кино,поэзией,фармакологией,косметологией, психиатрией или вирусологией.\""},
            {"N2", "S(1) < 1.2 and S(2) < 1.3 and S(5) < 1 and S(7) < 2 and S(8) < 1 and S(10) < 1", "gate for rows N3 and N4"},
            {"N3", "hon < 1 and S(7) < 1.5 and anar ≠ 4 and anar ≠ 8 and K(9) > 5 and anar ≠ 9 and A(4) > 99", "gate for row N4"},
            {"N4", "(sig = 9 and S(7) < 1 and A(9) > 70) or (n_musician > 1 and msa(9) = 1 and AL(4) > 0.5 and B(4) > 17)", "\"Cфера искусства,музыки,кино,поэзии.\""},
            {"N5", "n_scientist < 1 and n_intellectual < 1", "gate for rows N6 and N7"},
            {"N6", "(sig = 7 and sig2 = 9) or (S(5) > 2 and S(3) > 0.1 and Sup(9) > 9 and A(8) > 60 and Sup(8) > 3 and K(8) > 3 and Sup(10) > 9) or (sig = 7 and sig2 = 1 and sig3 = 9) or (sig = 9 and sig2 = 7) or (sig = 9 and K(8) > 6)", "gate for row N7"},
            {"N7", "(A(8) > 80 and A(10) > 55 and Sup(8) > 8) or (A(8) > 50 and n_astrologer > 0 and A(10) > 70 and Sup(9) > 7 and |K(8)| > 5) or (A(8) > 45 and n_astrologer > 2 and A(10) > 50 and Sup(9) > 9 and |K(8)| ≥ 4)", "\"Целитель,маг,колдун,экстрасенс и т.п. или увлечение эзотерикой.\""},
        },
}};

}  // namespace

// The call passes no planet number, and the rows are written for index 5 throughout, so a call
// made for Pluto gives the Mars reading and uses up the same flag: whichever call comes first gets
// the text. The session is taken by non-const reference because rows write to it. SM2.5 adds 2 to
// `profession_rule_counter`, which SM2.4 reads with a limit of > 3. Since SM2.4 stands before
// SM2.5, the addition cannot help the run that made it: a counter of 2 fails that test, and
// becomes 4 only afterwards.
void strong_planet_mars_professions(Session& s) { kBlockSM.run(s); }

// Unlike the Mars table, this one keeps no flag of having run, so a second call on the same
// session would add to n_intellectual again and could repeat the readings and their additions to
// `profession_rule_counter`. Its effects reach the other tables: U1.4 and U2.4 each raise the
// counter that SM2.4 tests, so a counter of 3 becomes 4 and satisfies the > 3 part there if Mars
// is run later. The n_intellectual added by U5 also counts against SM5.9, which wants it below 1.
// Changing the order of the planets can therefore change the texts.
void strong_planet_uranus_professions(Session& s) { kBlockU.run(s); }

// The result depends on what ran before on the same session. N5 needs n_intellectual < 1, and the
// Uranus table adds 1 to it whenever its gate holds, so from a count of 0 a Uranus run with anar ≠
// 3 leaves 1 and closes N6 and N7, while Neptune run first would find N5 open if n_scientist is
// also below 1. N1 to N4 do not look at that count and are unaffected. The rows here give texts or
// act as gates but change no counter, so this call does not alter the conditions of the Mars and
// Uranus tables.
void strong_planet_neptune_professions(Session& s) { kBlockN.run(s); }
