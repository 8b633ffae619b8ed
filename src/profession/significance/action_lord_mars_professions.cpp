// Mars as lord of action: the profession rules of blocks Ma1 to Ma18 (the army, the
// police, surgery, sport, engineering, building and the crafts of iron and fire).
//
// The values a block computes for a later one (the sign of the significator, the
// houses of the planets) are locals of the call, carried from block to block.
#include "profession/significance/action_lord_mars_professions.h"

#include "profession/notation/notation.h"

namespace {

using notation::Notation;

const notation::Table kBlockMa1{{
    .notation = Notation::ActionLord,
    .routine = "action_lord_mars_professions",
    .block = "Ma1",
    .gate = "sex = 1",
    .rows =
        {
            {"Ma1.1", "(S(5) > 1 and sig = 7) or (S(7) > 1 and sig = 5)", "gate for rows Ma1.2 to Ma1.10; when false, rows Ma1.11 to Ma1.15 run instead"},
            {"Ma1.2", "S(1) < 1 and S(2) < 2.5 and S(8) < 1 and S(9) < 1", "gate for rows Ma1.3 to Ma1.7"},
            {"Ma1.3", "S(4) < 1 and blord = 5 and alc = 5 and A(5) > A(4) and K(5) > K(4) and K(5) > K(3) and E(5) > E(4) and E(5) > E(3)", "\"Силовик.\""},
            {"Ma1.4", "MAC(5) < 1.5", "gate for rows Ma1.5 to Ma1.7"},
            {"Ma1.5", "S(6) < 1 and hon < 1 and msa(5) = 1 and card < 2 and mut > 6.5", "\"Tрудоемкие и тяжелые профессии, которые требуют и силы и выносливости всего тела.\""},
            {"Ma1.6", "(E(5) > 5 and B(7) > 10 and mut > 6.5) or (hon < 2 and E(5) > 5 and B(7) > 4 and mut > 2.5)", "gate for row Ma1.7"},
            {"Ma1.7", "(A(5) > 90 and B(5) > 13) or (B(5) > 17 and Sup(7) > 4)", "n_worker += 1; then emits \"Газосварщик.\" when K(9) > 4.5, else \"Сварщик.\""},
            {"Ma1.8", "sig = 5 and S(10) > 1 and S(2) < 1 and S(4) < 1 and S(8) < 1 and S(9) < 1", "gate for row Ma1.9"},
            {"Ma1.9", "hon > 5 and A(1) > 90 and Aff(5) > 9 and E(5) < −5", "\"Правящие с помощью подавления или тираны,узурпаторы,завоеватели.\""},
            {"Ma1.10", "S(1) < 1 and S(4) < 1 and S(6) < 1 and S(8) < 1 and S(9) < 1 and S(10) < 1 and ((sep(5,7) > 85 and sep(5,7) < 95) or sep(5,7) > 174 or (sep(5,7) < 8 and sep(5,7) ≠ 0 and M(5) > 18)) and hon < 1 and mut > card", "\"Разнорабочий\""},
            {"Ma1.11", "sig = 5 (reached only when the condition of row Ma1.1 was false, so here S(7) ≤ 1)", "gate for rows Ma1.12 to Ma1.15"},
            {"Ma1.12", "E(5) > 5 and ((msa(5) = 1 and A(5) > 45 and anar ≠ 5 and S(5) > 0 and hon < 2) or (pos(5) > 10 and pos(5) < 20 and pos(6) > 160 and pos(6) < 170 and A(5) > 70) or (ret(6) = −1 and pos(2) > 210 and pos(2) < 220))", "\"Военный.\""},
            {"Ma1.13", "S(2) < 1 and S(4) < 1 and S(7) < 1 and S(8) < 1", "gate for rows Ma1.14 and Ma1.15"},
            {"Ma1.14", "(S(9) < 1 and blord ≠ 4 and OddA(5) > EvenA(5)) or (S(5) > 1 and B(5) > 15 and blord ≠ 9 and A(9) < 53 and OddA(5) > EvenA(5))", "gate for row Ma1.15"},
            {"Ma1.15", "(blord ≠ 4 and OddA(4) > EvenA(4) and A(9) < 95) or (alc ≠ 4 and blord ≠ 8 and S(5) > 0.5 and |E(5)| > 4 and |E(6)| > 4.5)", "\"Генералы,офицеры или солдаты,обладающие правом командовать.\""},
        },
}};

// A chart enters with hon below 1 or by the sig = 7 way, which needs S(4) above 1. Ma2.1 then caps
// S(4) below 2.6, so on the second way S(4) must lie between 1 and 2.6. Ma2.2 tests B(5) > 8 again
// because the hon way has not checked it. Ma2.4 hangs on Ma2.1 alone, so it can speak whether or
// not Ma2.3 did.
const notation::Table kBlockMa2{{
    .notation = Notation::ActionLord,
    .routine = "action_lord_mars_professions",
    .block = "Ma2",
    .gate = "hon < 1 or (sig = 7 and B(5) > 8 and S(4) > 1)",
    .rows =
        {
            {"Ma2.1", "S(1) < 1.2 and S(2) < 1.2 and S(4) < 2.6 and S(8) < 1 and S(9) < 1.5", "gate for rows Ma2.2 to Ma2.4"},
            {"Ma2.2", "S(6) < 1 and E(5) > 4 and A(5) > 57 and B(5) > 8 and A(9) > 75", "gate for row Ma2.3"},
            {"Ma2.3", "sg(2) = 6 or sg(2) = 3", "\"Aптекарь.\"; n_pharmacist += 2"},
            {"Ma2.4", "sex = 1 and A(5) > 75 and |E(R(8))| > 4 and |E(5)| > 4 and A(6) > 65", "\"Cудебный пристав.\""},
        },
}};

const notation::Table kBlockMa3{{
    .notation = Notation::ActionLord,
    .routine = "action_lord_mars_professions",
    .block = "Ma3",
    .gate = "sex = 1 or (sex = 2 and E(5) > 3.5)",
    .rows =
        {
            {"Ma3.1", "sig = 6 and anar ≠ 7 and anar ≠ 1 and A(1) > 99 and Sup(10) > 6.5 and Sup(9) > 8 and A(6) > 70 and E(6) > 8 and E(5) > 3 and B(5) > 17 and B(6) > 18", "\"Лидер масс.\""},
            {"Ma3.2", "`exaltation_reception_partner` [5] = 6 or (sep(5,6) > 17 and sep(5,6) < 19) or (sep(5,6) > 29 and sep(5,6) < 31) or (sep(5,6) > 55 and sep(5,6) < 64) or (sep(5,6) > 115 and sep(5,6) < 125) or sep(5,6) < 9", "gate for rows Ma3.3 to Ma3.6"},
            {"Ma3.3", "Sup(7) > 8", "gate for rows Ma3.4 to Ma3.6"},
            {"Ma3.4", "S(1) < 1 and S(2) < 1 and S(4) < 1 and S(6) < 1 and S(8) < 1 and S(9) < 1 and hon < 1 and sex = 1 and B(5) > 25 and mut > 6.5", "\"Kузнец,литейщик,металлург,станочник,шахтер\""},
            {"Ma3.5", "sep(2,6) < 12 or (sep(2,6) > 106.5 and sep(2,6) < 109)", "gate for row Ma3.6"},
            {"Ma3.6", "S(2) < 1 and S(4) < 1 and S(8) < 2 and S(9) < 1.2 and A(7) > 66 and C(2,8) > 3 and n_business < 2 and E(5) > 4 and hon > 4 and B(7) > 15 and E(7) > 4 and Sup(7) > 9 and A(5) > 65 and B(VL(8)) > 12", "\"Служащий Налоговый инспектор. Cборщик налогов. Пенсионные,социальные службы.\""},
            {"Ma3.7", "sex = 1 and ((sig = 5 and Sup(10) > 9 and B(5) > 8) or (sig = 5 and Sup(10) > 9 and OddA(5) > EvenA(5)) or (sig = 5 and A(5) > A(2) and msa(5) = 1 and alc ≠ 3) or (B(5) > 15 and C(1,12) < 4))", "gate for rows Ma3.8 to Ma3.11"},
            {"Ma3.8", "(L(108) is not empty and S(2) < 1.7 and S(4) < 1 and S(8) < 1 and S(9) < 1) or (S(5) > 2 and AL(5) > 0)", "gate for rows Ma3.9 to Ma3.11"},
            {"Ma3.9", "(A(6) > 65 and S(10) > 0.4 and B(VL(12)) > 6 and Sup(Rm(12)) > 4.3 and |E(R(12))| > 3.5) or (anar ≠ 10 and |K(5)| > 2 and B(5) > 8 and n_astrologer < 2 and A(6) > 51) or (A(5) > 55 and L(108) is not empty and n_astrologer < 3 and hon ≥ 1 and A(6) > 55) or (L(108) is not empty and n_astrologer < 1 and A(5) > 60 and hon > 1 and hon < 5 and A(6) > 48 and anar ≠ 5 and |E(5)| > 4 and B(5) > 15 and |E(6)| > 4)", "gate for row Ma3.10"},
            {"Ma3.10", "(sig = 5 and S(10) > 0.4 and AL(5) ≥ 1 and L(108) = \"I-VIII формула опасности\" and A(6) > 65 and Sup(10) > 9 and Sup(R(12)) > 4.3 and |K(5)| > 3) or (S(6) > 1 and anar ≠ 10 and anar ≠ 7 and S(7) < 1.3 and |E(6)| > 2.5 and Sup(10) > 8 and K(10) > 2.5 and Sup(5) > 2.9) or (anar ≠ 10 and hon < 3.5 and A(10) > 46 and Sup(10) > 5 and K(10) ≥ 3 and msa(5) = 1) or (sig = 5 and n_musician < 2 and AL(4) < 1 and B(5) > 15 and Sup(5) > 2.4 and |E(6)| > 4)", "\"Полицеский, военный, работник спецслужб, должностное лицо.\""},
            {"Ma3.11", "hon > 2 and B(5) > 15 and (pos(5) < 20 or |E(5)| > 8) and ((pos(2) > 210 and pos(2) < 220) or (pos(6) > 160 and pos(6) < 170) or S(5) > 2)", "\"Военный офицер.\""},
        },
}};

// sep(1,5) decides the half that runs: 60, 120 or anything under 9 leads to Ma4.2, while 90 leads
// to Ma4.8. Ma4.4 emits and also gates Ma4.5, so the fire crafts sentence comes only after it.
// Ma4.10 must precede Ma4.11, which reads sgn: pos(sig) = 200 gives Fix(7.67) = 7, and 3, 7 and 11
// are the signs Ma4.11 leaves out. Ma4.12 does not use sgn and can speak when Ma4.11 is silent.
const notation::Table kBlockMa4{{
    .notation = Notation::ActionLord,
    .routine = "action_lord_mars_professions",
    .block = "Ma4",
    .gate = "sex = 1",
    .locals = {"sgn"},
    .rows =
        {
            {"Ma4.1", "(sep(1,5) > 55 and sep(1,5) < 65) or (sep(1,5) > 115 and sep(1,5) < 125) or sep(1,5) < 9", "gate for rows Ma4.2 to Ma4.7; when false, rows Ma4.8 to Ma4.12 run instead"},
            {"Ma4.2", "sig ≠ 1 and sig ≠ 6 and sig ≠ 10 and S(1) < 1 and S(2) < 2.5 and S(4) < 1 and S(8) < 1 and S(9) < 1", "gate for rows Ma4.3 to Ma4.7"},
            {"Ma4.3", "mut > 6 and A(7) > 80 and hon ≤ 4 and A(6) < 57 and ((C(3,9) < 3 and E(5) > 5) or Sup(7) > 8)", "\"Kузнец, литейщик, металлург, сварщик.\"; n_worker += 1"},
            {"Ma4.4", "C(3,9) < 3 and S(6) < 1 and mut > card and mut > 7 and A(7) > 85 and Aff(7) > 6", "\"Формовщик, те, кто занимается прижиганием, кузнецы, рабочие шахт.\"; gate for row Ma4.5"},
            {"Ma4.5", "(sg(5) = 1 or sg(5) = 5 or sg(5) = 9) and (sg(1) = 1 or sg(1) = 5 or sg(1) = 9)", "\"Занятия, связанные с огнем, будь то золотых дел мастера, обжиг глины или изготовление стекла и т.д.\""},
            {"Ma4.6", "(sig = 2 or sig = 4) and sg(2) ≠ 8 and S(2) > 0.7 and C(3,9) < 3 and mut > card and mut > 6", "gate for row Ma4.7"},
            {"Ma4.7", "Fix(cusp(6)/30 + 1) = 4 or strictly_inside_house(cusp(6), cusp(7), pos(2)) = 1 or `sidereal_sign_moon` = VS(6)", "\"Повар.\""},
            {"Ma4.8", "(sig = 7 and hon < 1.5) or (sig = 5 and S(7) > 1) (reached only when the condition of row Ma4.1 was false)", "gate for rows Ma4.9 to Ma4.12"},
            {"Ma4.9", "S(2) < 1 and S(4) < 1 and S(8) < 1 and S(9) < 1 and mut > 4.5 and ((anar ≠ 5 and A(7) > 90 and Sup(7) > 4.5) or (hon < 1 and C(3,9) < 3 and B(5) > 17 and A(5) > 75 and Sup(7) > 6))", "gate for rows Ma4.10 to Ma4.12"},
            {"Ma4.10", "always", "— computes sgn := Fix(pos(sig)/30 + 1)"},
            {"Ma4.11", "(sgn = 1 or sgn = 2 or sgn = 4 or sgn = 5 or sgn = 6 or sgn = 8 or sgn = 9 or sgn = 10 or sgn = 12) and S(6) < 1 and S(1) < 1", "\"Люди,использующиe в работе железо: строитель кораблей и т.п.или занятие,связанное с изделиями из железа.\""},
            {"Ma4.12", "(AL(5) > 0 and S(3) > 1 and S(7) > 1 and mut > 6) or `sidereal_sign_saturn` = VS(6)", "\"Плотник.\""},
        },
}};

// Has no gate and emits nothing; its one purpose is to put hSun into the carried values. Ma6 lists
// the same local and reads it in Ma6.1, so this block has to run first and with the same carried
// object.
const notation::Table kBlockMa5{{
    .notation = Notation::ActionLord,
    .routine = "action_lord_mars_professions",
    .block = "Ma5",
    .locals = {"hSun"},
    .rows =
        {
            {"Ma5.1", "always", "— computes hSun := house(pos(1)) (the lookup of Interfaces)"},
        },
}};

// Reads the hSun that Ma5 left, and goes on only when it is below 7. The limits on E(5) tighten
// from row to row: exactly 5 passes Ma6.1 but gives no sentence, 5.5 can give only Ma6.3, and
// above 6 both rows are possible. Ma6.2 overwrites current_text and appends to 10.doc, so it adds
// no line to the profession chapter, and Ma6.3 is tried regardless of it.
const notation::Table kBlockMa6{{
    .notation = Notation::ActionLord,
    .routine = "action_lord_mars_professions",
    .block = "Ma6",
    .gate = "S(2) < 1 and S(4) < 1 and S(6) < 1 and S(8) < 1 and S(9) < 1",
    .locals = {"hSun"},
    .rows =
        {
            {"Ma6.1", "ret(6) = 0 and hSun < 7 and E(5) ≥ 5 and vst(5) = \"BL\" and sex = 1", "gate for rows Ma6.2 and Ma6.3"},
            {"Ma6.2", "`fame_score` > 0 and A(5) > 90 and E(5) > 6", "writes \"Почет и слава, приобретенные на войне.\" as a line of 10.doc (`current_text` := the sentence, then `report_append_doc_10`); not emitted"},
            {"Ma6.3", "C(3,9) < 3 and anar ≠ 5 and alc = 5 and E(5) > 5 and Sup(5) > 8", "\"Bоин, командир армий и т.д.\""},
        },
}};

// Ma7.1 to Ma7.5 are five gates in a row, and one failure ends the block. After them Ma7.6 and
// Ma7.7 are independent, and alc = 7 may serve both. In Ma7.2 hon = 2.5 still counts for the first
// two ways, whereas hon = 3 needs K(3) above 6 or AL(3) above 1. Ma7.7 repeats sex = 1 because
// Ma7.4 also lets some sex = 2 charts through.
const notation::Table kBlockMa7{{
    .notation = Notation::ActionLord,
    .routine = "action_lord_mars_professions",
    .block = "Ma7",
    .gate = "sig = 3 or (sig = 5 and S(3) > 0.2)",
    .rows =
        {
            {"Ma7.1", "S(4) < 1.1 and S(9) < 2.3 and S(10) ≤ 1 and (S(2) < 1 or S(3) > 1)", "gate for rows Ma7.2 to Ma7.7"},
            {"Ma7.2", "(hon ≤ 2.5 and E(5) > 1 and B(5) > 7) or (hon ≤ 2.5 and E(5) > 1 and E(5) < 6.5) or (hon < 4 and K(3) > 6) or AL(3) > 1", "gate for rows Ma7.3 to Ma7.7"},
            {"Ma7.3", "E(3) > 3 or (S(5) > 0.9 and anar ≠ 5 and Sup(5) > 6.4 and alc ≠ 4) or (alc = 7 and B(3) > 10)", "gate for rows Ma7.4 to Ma7.7"},
            {"Ma7.4", "sex = 1 or (sex = 2 and B(5) > 8) or (sex = 2 and blord = 10)", "gate for rows Ma7.5 to Ma7.7"},
            {"Ma7.5", "(B(5) > 3 and B(3) > 10 and M(5) > 13 and S(3) > 0.3) or (B(3) > 11 and M(5) > 18 and Sup(5) > 8) or (blord ≠ 4 and alc ≠ 4 and anar ≠ 5 and C(3,9) > 2 and C(3,10) > 1 and B(3) > 6 and B(7) > 17 and M(5) < 15 and A(5) > 45 and sdor = 5)", "gate for rows Ma7.6 and Ma7.7"},
            {"Ma7.6", "(alc = 7 and Sup(3) > 12) or (OddA(3) > 5 and Sup(3) > 4)", "\"Инженер, мастер.\"; n_intellectual += 2"},
            {"Ma7.7", "(sex = 1 and alc = 1 and Aff(5) > 9) or (sex = 1 and alc = 7 and C(3,10) < 2)", "\"Вы имеете дело с железными инструментами.\""},
        },
}};

// Two independent parts. In the first, Ma8.1 chooses between Ma8.2 and the pair Ma8.3 and Ma8.4; a
// chart that fails Ma8.2 is not offered the pair. The second starts at Ma8.5 and ends in Ma8.8 for
// sex = 1 or Ma8.10 for sex = 2. Ma8.7 computes sgn before Ma8.8 reads it: pos(sig) = 260 gives
// Fix(9.67) = 9, which is accepted, and 200 gives 7, which is not. This list of signs is shorter
// than that of Ma4.11.
const notation::Table kBlockMa8{{
    .notation = Notation::ActionLord,
    .routine = "action_lord_mars_professions",
    .block = "Ma8",
    .gate = "S(1) < 1 and S(4) < 1 and S(8) < 1 and S(10) < 1",
    .locals = {"sgn"},
    .rows =
        {
            {"Ma8.1", "hon < 1 and mut > card", "gate for row Ma8.2; when false, rows Ma8.3 and Ma8.4 run instead"},
            {"Ma8.2", "((sep(5,7) > 82 and sep(5,7) < 98) or sep(5,7) > 172 or (sep(5,7) < 8 and sep(5,7) ≠ 0 and M(5) > 18)) and S(6) < 1 and S(9) < 1 and mut > 6", "\"Mоряк, разносчик воды, прокладчик тоннелей, маляр.\""},
            {"Ma8.3", "S(2) < 1 and S(6) < 1 and C(3,9) ≥ 2 and hon < 3.5 and anar ≠ 5 and C(1,8) > 1 and C(4,9) > 2 and C(9,10) > 3 and E(5) > 2 and A(7) > 45 (reached only when the condition of row Ma8.1 was false)", "gate for row Ma8.4"},
            {"Ma8.4", "(sg(2) = 10 and L(812) is not empty and A(5) > 53 and B(5) > 8) or sg(3) = 8 or (pos(2) > 210 and pos(2) < 220 and E(5) > 3 and Sup(5) > 5)", "\"Bрач(хирург).\""},
            {"Ma8.5", "aux(4) < 1 and S(9) < 1", "gate for rows Ma8.6 to Ma8.10"},
            {"Ma8.6", "(hon < 1 and C(3,9) < 3) or (C(3,9) < 3 and B(7) > 15)", "gate for rows Ma8.7 to Ma8.10"},
            {"Ma8.7", "sex = 1", "— computes sgn := Fix(pos(sig)/30 + 1); gate for row Ma8.8"},
            {"Ma8.8", "(sgn < 3 or sgn = 5 or sgn = 9 or sgn = 10) and ((S(7) > 0 and S(3) > 0 and Sup(5) > 8 and mut > 4.5 and A(5) > 50) or (mut > card and `sidereal_sign_saturn` = VS(6) and A(7) > 80))", "\"Kаменотес, плотник.\""},
            {"Ma8.9", "S(6) < 1 and E(5) < 0 and vst(5) ≠ \"BL\" and Aff(5) > 9 and A(5) < 50", "gate for row Ma8.10"},
            {"Ma8.10", "sex = 2 and sg(2) ≠ 8 and mut > card and mut > 6 and A(4) > 90 and (Fix(cusp(6)/30 + 1) = 4 or strictly_inside_house(cusp(6), cusp(7), pos(2)) = 1 or `sidereal_sign_moon` = VS(6))", "\"Повар.\""},
        },
}};

// The gate matters beyond the rows: the routine ends when it holds, even if no row gave a
// sentence. Ma9.2 and Ma9.3 must both hold before Ma9.4 or Ma9.5 is tried, and those two do not
// exclude each other. Once Ma9.5 holds, Ma9.8 always speaks. Ma9.6 and Ma9.9 share the test sg(1)
// = 12 but stand on either side of Ma9.7 and Ma9.8, which fixes the order of the sentences, so
// they should not be merged.
const notation::Table kBlockMa9{{
    .notation = Notation::ActionLord,
    .routine = "action_lord_mars_professions",
    .block = "Ma9",
    .gate = "sig = 7",
    .rows =
        {
            {"Ma9.1", "S(1) < 1 and S(4) < 1 and S(8) < 1 and S(9) < 1 and S(10) < 1 and alc = 5 and C(3,9) < 2 and C(1,10) < 4 and mut > 4.5 and hon < 2 and Sup(6) < 3 and A(6) < 45 and A(7) > 75", "\"Кочегар, угольщик, мельник и т.д.\""},
            // Rows that no chart reaches (block Ma9 is Saturn's; the third gate asks
            // for the Moon), kept under the gates that enclose them.
            {"Ma9.1.1", "(sep(2,5) > 86 and sep(2,5) < 93) or sep(2,5) > 176 or sep(2,5) < 7", "gate for rows Ma9.1.2 to Ma9.1.4"},
            {"Ma9.1.2", "(anar = 7 and mut > card and R(10) = 7) or R(2) = 7", "gate for rows Ma9.1.3 and Ma9.1.4"},
            {"Ma9.1.3", "sig = 2 and S(9) > 0 and S(9) < 1", "gate for row Ma9.1.4"},
            {"Ma9.1.4", "hon < 1 and A(6) < 45 and C(3,9) < 3 and sex = 1 and alc ≠ 6 and alc ≠ 4 and Sup(6) < 3 and A(7) > A(4)", "\"Изготовитель изгородей, поденщик, рыбак, лодочник, пивовар, красильщик.\""},
            {"Ma9.2", "(sep(3,5) > 29 and sep(3,5) < 31) or (sep(3,5) > 56 and sep(3,5) < 64) or (sep(3,5) > 115 and sep(3,5) < 124) or (sep(3,5) < 8 and sep(3,5) ≠ 0)", "gate for rows Ma9.3 to Ma9.9"},
            {"Ma9.3", "(sep(4,5) > 28.7 and sep(4,5) < 31) or (sep(4,5) > 55 and sep(4,5) < 65) or (sep(4,5) > 115 and sep(4,5) < 125) or (sep(4,5) < 8 and sep(4,5) ≠ 0)", "gate for rows Ma9.4 to Ma9.9"},
            {"Ma9.4", "S(2) < 1 and S(8) < 1 and S(9) < 1 and ((AL(3) > 0 and E(6) > 8 and A(1) > 60 and hon ≥ 2 and S(6) > 0 and M(VL(10)) < 18 and anar ≠ 5 and anar ≠ 6 and anar ≠ 7) or (hon > 2.5 and anar ≠ 7 and anar ≠ 6 and B(6) > 13 and A(6) > 79 and C(3,9) > 3 and Sup(6) > 8))", "\"Известный общественный деятель,ученый законник,судья,исполняющий свои обязанности при людях великой славы,а именно,наиболее известных в той стране,где живет.\""},
            {"Ma9.5", "S(1) < 1 and S(2) < 1 and S(8) < 1 and S(10) < 1 and (alc = 4 or alc = 9 or blord = 2 or blord = 4 or blord = 9 or sg(3) = 2 or sg(3) = 7 or sg(4) = 2 or sg(4) = 7) and ((hon < 1 and B(4) > 28 and anar ≠ 4) or (anar ≠ 9 and A(4) > 58 and A(9) > 75 and Sup(9) > 6))", "gate for rows Ma9.6 to Ma9.9"},
            {"Ma9.6", "sg(1) = 12", "\"Mир искусства и художеств, вокальноe искусствo.\""},
            {"Ma9.7", "sg(3) = 2", "\"Mузыка.\""},
            {"Ma9.8", "always", "\"Mузыкант.\""},
            {"Ma9.9", "sg(1) = 12", "\"Вы предпочитаете скрипку и виолончель, арфу и орган.\""},
            // Rows that no chart reaches (the second gate asks for Venus or Mercury in
            // Saturn's block), kept under the gate of row Ma9.2 that encloses them.
            {"Ma9.9.1", "((sep(3,5) > 29 and sep(3,5) < 31) or (sep(3,5) > 56 and sep(3,5) < 64) or (sep(3,5) > 115 and sep(3,5) < 124) or (sep(3,5) < 8 and sep(3,5) ≠ 0)) and ((A(4) > 99 and hon < 1) or (hon < 1.5 and A(6) < 50 and Sup(6) < 4 and mut > 4.5 and Sup(4) > 2.5 and B(4) > 17))", "gate for rows Ma9.9.2 to Ma9.9.5"},
            {"Ma9.9.2", "sig = 4 or (sig = 3 and S(4) > 1)", "gate for rows Ma9.9.3 to Ma9.9.5"},
            {"Ma9.9.3", "sg(3) = 12 or n_poet > 3", "\"Поэт.\""},
            {"Ma9.9.4", "anar ≠ 4 and anar ≠ 9 and K(9) > 4 and A(4) > 90 and Sup(9) > 4.5 and A(9) > 65", "\"Mастер танцев.\"; n_dancer += 1"},
            {"Ma9.9.5", "|K(9)| > 3", "\"Xудожник, иллюстратор.\""},
        },
}};

// Ungated and silent, like Ma5: it only fills the carried values. Ma11 needs all three houses in
// its gate and Ma12 needs hJup, so this block must come before both.
const notation::Table kBlockMa10{{
    .notation = Notation::ActionLord,
    .routine = "action_lord_mars_professions",
    .block = "Ma10",
    .locals = {"hMer", "hVen", "hJup"},
    .rows =
        {
            {"Ma10.1", "always", "— computes hMer := house(pos(3))"},
            {"Ma10.2", "always", "— computes hVen := house(pos(4))"},
            {"Ma10.3", "always", "— computes hJup := house(pos(6))"},
        },
}};

// The gate reads the three houses set in Ma10. Each must be 3, 5 or 11, with 4 allowed for hVen
// alone: hJup = 5, hMer = 3, hVen = 4 passes that part, but hMer = 4 fails. The two rows are
// independent, and Ma11.2 is stricter on S(7) and S(8). Its cusp test holds from 180 up to but not
// including 210: a cusp of 195 gives Fix(7.5) = 7.
const notation::Table kBlockMa11{{
    .notation = Notation::ActionLord,
    .routine = "action_lord_mars_professions",
    .block = "Ma11",
    .gate = "(hJup = 3 or hJup = 5 or hJup = 11) and (hMer = 3 or hMer = 5 or hMer = 11) and (hVen = 3 or hVen = 5 or hVen = 11 or hVen = 4) and alc ≠ 6 and alc ≠ 1 and (sig = 6 or sig = 3 or (sig = 4 and S(6) > 2 and alc ≠ 4 and blord ≠ 4))",
    .locals = {"hMer", "hVen", "hJup"},
    .rows =
        {
            {"Ma11.1", "S(1) < 1 and S(2) < 1 and S(8) < 2 and S(9) < 1 and S(10) < 1 and ((S(3) > 0.9 and Sup(6) > 5 and B(3) > 6 and C(3,9) > 3) or (sg(3) = 6 and C(3,9) < 3 and Sup(6) > 6) or (sg(3) = 3 and vst(6) = \"BL\"))", "\"Педагог или наставник юношества.\""},
            {"Ma11.2", "S(1) < 1 and S(2) < 1 and S(7) < 1 and S(8) < 1 and S(9) < 1 and S(10) < 1 and S(6) > 0 and sg(3) = 3 and C(3,9) > 2 and Fix(cusp(1)/30 + 1) = 7", "\"Адвокат.\""},
        },
}};

// Takes hJup from Ma10. The value 12 is not among the houses Ma11 accepts, so a chart can enter
// both blocks only through sig = 6. Ma12.1 relaxes as hon grows: above 5 it takes A(6) over 75 and
// E(6) of either sign, so E(6) = −9 passes. With hon = 3 it needs A(6) over 90, a positive E(6)
// over 8, C(3,9) over 2, and anar neither 6 nor 7.
const notation::Table kBlockMa12{{
    .notation = Notation::ActionLord,
    .routine = "action_lord_mars_professions",
    .block = "Ma12",
    .gate = "hJup = 12 or sig = 6",
    .locals = {"hJup"},
    .rows =
        {
            {"Ma12.1", "S(2) < 1 and S(7) < 2.1 and S(8) < 1 and ((hon > 5 and A(6) > 75 and |E(6)| > 8) or (hon > 1 and C(3,9) > 2 and anar ≠ 6 and anar ≠ 7 and A(6) > 90 and E(6) > 8))", "\"Человек, осуществляющий общественную деятельность.\""},
        },
}};

// A single row, so the gate and the three tests must all hold together before the sentence comes
// and n_singer rises. Of these tests, sg(3) = sg(4) asks only that the two agree and does not fix
// which sign they share.
const notation::Table kBlockMa13{{
    .notation = Notation::ActionLord,
    .routine = "action_lord_mars_professions",
    .block = "Ma13",
    .gate = "sig = 4 and S(2) < 1 and S(5) < 1 and S(7) < 1 and S(8) < 1 and S(10) < 1",
    .rows =
        {
            {"Ma13.1", "hon < 1 and ret(3) = −1 and sg(3) = sg(4)", "\"Певец или хорист.\"; n_singer += 1"},
        },
}};

// The gate rests on sep values alone and sets no significator; Ma14.1 then asks for a link through
// alm or R. Ma14.3 emits, raises n_medicine and gates Ma14.4, so the narrower sentence never comes
// without the general one. The counter is read again by Ma18.1 in the same call. Ma14.5 wants
// blord = 5, whereas Ma14.8 and Ma14.9 want blord = 7, so one chart cannot get sentences from both
// sets.
const notation::Table kBlockMa14{{
    .notation = Notation::ActionLord,
    .routine = "action_lord_mars_professions",
    .block = "Ma14",
    .gate = "(sep(3,10) > 112 and sep(3,10) < 128) or (sep(3,5) > 55 and sep(3,5) < 65) or (sep(3,5) > 115 and sep(3,5) < 126) or (sep(3,5) < 8 and sep(3,5) ≠ 0) or (sep(5,10) > 112 and sep(5,10) < 128)",
    .rows =
        {
            {"Ma14.1", "sig = alm(3) or sig = alm(10) or R(3) = R(10) or R(3) = R(9) or alm(3) = alm(10) or alm(3) = alm(9)", "gate for rows Ma14.2 to Ma14.9"},
            {"Ma14.2", "S(1) < 1.6 and S(4) < 1.5 and S(6) < 1.6 and S(8) < 1.3 and ((B(5) > 15 and sep(2,5) > 112 and sep(2,5) < 128) or (hon < 2 and C(1,8) > 1 and anar ≠ 5 and C(3,9) > 2 and S(7) > 0 and B(5) > 4) or (anar ≠ 5 and anar ≠ 10 and C(3,9) > 1 and sg(3) = 8))", "gate for rows Ma14.3 and Ma14.4"},
            {"Ma14.3", "(S(3) > 1 and anar ≠ 5 and sg(3) = 8 and C(3,12) > 2 and sep(2,5) > 174) or (hon < 2 and C(3,9) > 2 and C(3,12) > 0 and C(4,10) > 1 and C(4,12) > 1) or (hon < 4 and C(3,10) > 0 and C(3,12) > 2 and C(4,10) > 0 and C(4,12) > 1) or (hon < 2 and pos(2) > 210 and pos(2) < 220) or (S(3) > 1.2 and E(5) > 6 and anar ≠ 5 and Sup(5) > 7.5)", "\"Врач.\"; n_medicine += 1; gate for row Ma14.4"},
            {"Ma14.4", "(S(7) > 0.1 and B(5) > 8 and sep(2,5) > 52 and sep(2,5) < 68) or (sep(2,5) > 172 and S(7) > 0.5 and E(5) > 2 and alc = 2 and Aff(7) > 9)", "\"Гинеколог.\""},
            {"Ma14.5", "blord = 5", "gate for rows Ma14.6 and Ma14.7"},
            {"Ma14.6", "S(5) > 0.5 and C(1,5) > 2", "\"Акушерское дело\"; gate for row Ma14.7"},
            {"Ma14.7", "E(R(5)) > 3", "\"Педиатрия\""},
            {"Ma14.8", "blord = 7 and C(1,10) > 2 and `sidereal_sign_saturn` = VS(10)", "\"Стоматолог.\""},
            {"Ma14.9", "blord = 7 and B(5) > 9 and C(1,8) > 2 and C(10,12) > 2 and C(1,6) > 2 and C(1,12) > 2", "\"Xирург.\""},
        },
}};

// Ma15.1 accepts sep(3,6) near 36, 60 or 120, or below 8 but not 0; a value of 90 ends the block.
// Ma15.2 has three ways through, and the middle one ignores cusp(1) and asks for high S(3), B(3)
// and Sup(6) instead. In the others, a cusp of 190 gives sign 7 and one of 250 gives sign 9.
// Ma15.3 can only add to the sentence of Ma15.2, never replace it.
const notation::Table kBlockMa15{{
    .notation = Notation::ActionLord,
    .routine = "action_lord_mars_professions",
    .block = "Ma15",
    .gate = "sig = 6",
    .rows =
        {
            {"Ma15.1", "(sep(3,6) > 52 and sep(3,6) < 68) or (sep(3,6) > 112 and sep(3,6) < 128) or (sep(3,6) > 35 and sep(3,6) < 37) or (sep(3,6) < 8 and sep(3,6) ≠ 0)", "gate for rows Ma15.2 and Ma15.3"},
            {"Ma15.2", "(S(2) < 1 and S(9) < 1 and Fix(cusp(1)/30 + 1) = 7 and C(3,9) > 2 and sg(2) = 9 and A(6) > 80 and Sup(6) > 8) or (S(3) > 1 and B(3) > 11 and Sup(6) > 12) or (S(5) > 2 and Fix(cusp(1)/30 + 1) = 9 and S(2) < 1 and C(3,9) > 6 and sg(2) = 1 and A(6) > 70 and Sup(6) > 4)", "\"Область юриспруденции(юрист, судья, юрисконсульт, прокурор, следователь, поверенный).\"; n_lawyer += 1; gate for row Ma15.3"},
            {"Ma15.3", "sg(3) = 3", "\"Aдвокат.\""},
        },
}};

const notation::Table kBlockMa16{{
    .notation = Notation::ActionLord,
    .routine = "action_lord_mars_professions",
    .block = "Ma16",
    .gate = "sig = 5 or (sig = 3 and S(5) > 0.1) or (sig = 3 and B(5) > 20 and S(7) > 1)",
    .rows =
        {
            {"Ma16.1", "sig = alm(3) or sig = alm(10) or R(3) = R(10) or R(3) = R(9) or alm(3) = alm(10) or alm(3) = alm(9)", "gate for rows Ma16.2 to Ma16.11"},
            {"Ma16.2", "S(1) < 1.6 and S(2) < 1 and S(4) < 1.3 and S(6) < 2.2 and S(8) ≤ 1", "gate for rows Ma16.3 to Ma16.11"},
            {"Ma16.3", "(Sup(5) > 9 and C(10,12) > 9) or (C(3,12) > 2 and C(10,12) > 2 and AL(4) < 1) or (E(5) > 6 and C(3,10) > 1 and C(3,9) > 0 and B(5) > 15 and C(9,10) > 2 and C(1,8) > 1)", "gate for rows Ma16.4 to Ma16.11"},
            {"Ma16.4", "(hon < 3 and sep(3,10) < 6 and B(5) > 20 and E(3) > 6 and E(7) > 1) or (sep(5,10) > 174 and B(5) > 5 and Sup(5) > 8 and C(10,12) > 8) or (A(5) > 80 and Sup(5) > 7 and sep(5,10) > 112 and sep(5,10) < 128) or (sep(4,5) > 71 and sep(4,5) < 73) or (sep(4,5) > 28.5 and sep(4,5) < 31.5) or (sep(4,5) > 52 and sep(4,5) < 68) or (sep(4,5) > 115 and sep(4,5) < 124) or (sep(4,5) < 8 and sep(4,5) ≠ 0) or (S(3) > 3 and B(5) > 20 and blord = 7) or (sep(4,5) > 44 and sep(4,5) < 46)", "gate for rows Ma16.5 to Ma16.11"},
            {"Ma16.5", "(S(3) > 1.5 and A(5) > 65) or sep(3,10) > 172 or (hon < 3.5 and anar ≠ 5) or (hon < 3.5 and B(5) > 8 and sep(3,10) > 87 and sep(3,10) < 93)", "gate for rows Ma16.6 to Ma16.11"},
            {"Ma16.6", "sg(3) = 11 or sg(3) = 6 or (sg(3) = 10 and Sup(5) > 7.8) or sg(3) = 8 or sg(3) = 12 or (sg(3) = 5 and Sup(5) > 7)", "gate for rows Ma16.7 and Ma16.8"},
            {"Ma16.7", "(Sup(5) > 5.5 and C(3,9) > 0 and C(4,9) > 1.5 and C(9,10) > 1 and C(1,8) > 0) or (Sup(5) > 9 and C(10,12) > 9 and C(1,8) > 1 and sep(3,10) > 133 and sep(3,10) < 137) or (pos(2) > 210 and pos(2) < 220) or (B(5) > 17 and A(5) > 60)", "\"Врач.\"; n_medicine += 1; gate for row Ma16.8"},
            {"Ma16.8", "C(1,8) > 2 and sep(5,10) > 112 and sep(5,10) < 128", "\"Хирург.\""},
            {"Ma16.9", "(C(3,4) > 1 and C(3,9) > 0 and C(3,10) > 0 and C(3,12) > 4 and C(4,9) > 1 and C(4,10) > 5 and C(4,12) > 3 and C(9,10) > 2 and C(9,12) > 1 and C(10,12) > 2) or (C(3,4) > 2 and C(3,9) > 2 and C(3,10) > 2 and C(3,12) > 2 and C(4,9) > 2 and C(4,10) > 2 and C(4,12) > 2 and C(9,10) > 2 and C(9,12) > 2) or (C(3,4) > 2 and C(3,9) > 0 and C(3,10) > 1 and C(3,12) > 1 and C(4,9) > 1 and C(4,12) > 3 and C(9,10) > 0 and C(9,12) > 0 and C(10,12) > 8)", "gate for rows Ma16.10 and Ma16.11"},
            {"Ma16.10", "C(9,10) > 2", "\"Bрач занимается наукой,пишет диссертации.\""},
            {"Ma16.11", "(hs(8,1) = 5 or hs(8,1) = 10 or hs(8,2) = 5 or hs(8,3) = 5 or hs(8,4) = 5) and ((sep(5,10) > 174 and B(5) > 5 and M(5) > 9) or (sep(5,10) > 52 and sep(5,10) < 65))", "\"Патологоанатом\""},
            {"Ma16.12", "sig = 5 and S(4) > 0.5", "gate for row Ma16.13"},
            {"Ma16.13", "sex = 2 and hon < 3.5 and |E(4)| > 3 and anar ≠ 5 and anar ≠ 4 and anar ≠ 9 and A(4) > 94 and B(4) > 5 and B(5) > 8 and A(5) > 70 and A(4) < 99 and Sup(9) > 5", "\"Парикмахер,косметолог.\""},
        },
}};

// No significator is asked for, so the block is open to any chart with low enough S values that
// gets this far. In Ma17.3 an earlier hit eases the test: with profession_rule_counter = 1 a K(9)
// of −2 is enough, while with 0 it must exceed 4.5. Speaking adds 2 to that counter. Ma17.3 gates
// nothing, so Ma17.4 and Ma17.5 are tried even when it is silent.
const notation::Table kBlockMa17{{
    .notation = Notation::ActionLord,
    .routine = "action_lord_mars_professions",
    .block = "Ma17",
    .gate = "S(1) < 1 and S(4) < 1.5 and S(6) < 1 and S(8) < 1",
    .rows =
        {
            {"Ma17.1", "sep(2,3) > 172 or (Sup(9) > 6 and A(2) > 55 and sep(2,3) < 98 and sep(2,3) > 82)", "gate for rows Ma17.2 to Ma17.5"},
            {"Ma17.2", "hs(3,1) = 15 or (anar ≠ 2 and L(349) is not empty and Sup(2) > 3 and |E(2)| > 2 and A(2) > 62 and |K(9)| > 3) or (Sup(9) > 6 and B(2) > 4 and A(2) > 55 and C(3,10) > 2 and C(4,10) > 2 and C(9,10) > 2)", "gate for rows Ma17.3 to Ma17.5"},
            {"Ma17.3", "(`profession_rule_counter` > 0 and |K(9)| > 1.5) or K(9) > 4.5", "\"Психолог.\"; `profession_rule_counter` += 2"},
            {"Ma17.4", "sep(3,9) > 172 or (sep(3,9) < 98 and sep(3,9) > 82) or (B(5) > 9 and sep(3,9) < 8 and sep(3,9) ≠ 0) or (sep(3,9) < 68 and sep(3,9) > 52) or (sep(3,9) < 128 and sep(3,9) > 112)", "gate for row Ma17.5"},
            {"Ma17.5", "(L(682) is not empty and Sup(9) > 6.5 and |K(3)| > 1.5 and B(3) > 5) or (A(5) > 50 and |K(9)| > 2.5 and L(349) is not empty and C(3,12) ≥ 2 and C(4,12) > 2 and C(9,12) ≥ 2)", "\"Психиатр.\""},
        },
}};

// Runs last because its second way needs n_medicine above 0, and Ma14.3 and Ma16.7 may have raised
// that counter earlier in the same call. The other two ways do not look at the counter. sig = 5
// opens the gate alone, whereas sig = 3 must bring the whole list of further conditions. Each way
// through the row also fixes sg(2), to 6 or to 3.
const notation::Table kBlockMa18{{
    .notation = Notation::ActionLord,
    .routine = "action_lord_mars_professions",
    .block = "Ma18",
    .gate = "sig = 5 or (sig = 3 and S(7) > 1 and anar ≠ 5 and card < 4 and mut > 5 and E(3) > 4.5 and A(3) > 90 and C(4,10) > 2)",
    .rows =
        {
            {"Ma18.1", "(hon < 3 and OddA(5) > EvenA(3) and Sup(5) > 3 and anar ≠ 7 and sg(2) = 6) or (n_medicine > 0 and A(3) > 75 and anar ≠ 10 and sg(2) = 3 and Sup(5) > 12 and hon < 4 and mut > 8 and anar ≠ 5) or (A(3) > 99 and anar ≠ 10 and sg(2) = 6 and B(5) > 12 and Sup(5) > 4 and A(5) > 50 and hon < 4 and mut > 5.5 and card < 3.5 and anar ≠ 5)", "\"Область деятельности - медицина, оздоровление.\"; n_medicine += 1"},
        },
}};

}  // namespace

// Runs the blocks in a fixed order and leaves every result in the Session: sentences, counters and
// the 10.doc line. Each block tests its own gate, so several can speak for one chart, and a
// sentence from one does not stop the next. The order is part of the rules, since later blocks
// read houses and counters that earlier ones set. Unlike professions_general_fallback, it does not
// check on entry whether the chapter already has text.
void action_lord_mars_professions(Session& s) {
    // One object serves the whole call and must outlive both loops: Ma5 puts hSun in it for Ma6,
    // and Ma10 puts the houses in it for Ma11 and Ma12. Giving each table its own would cut those
    // links, and keeping it between calls would let one chart's values reach the next.
    notation::Table::Carried carried;
    // Ma5 has to stay ahead of Ma6. The results of these runs are ignored, because a gate that
    // holds here does not end the routine; only that of Ma9 does.
    for (const notation::Table* t : {&kBlockMa1, &kBlockMa2, &kBlockMa3, &kBlockMa4, &kBlockMa5, &kBlockMa6, &kBlockMa7, &kBlockMa8}) t->run(s, carried);
    // A Saturn significator ends the table with its own block; any other runs the
    // houses of step Ma10 and the blocks after it.
    if (kBlockMa9.run(s, carried).rows.held("Ma9")) return;
    // From here on sig is not 7, since such a chart has already returned. Ma10 must come first to
    // supply the houses, and Ma14 and Ma16 must precede Ma18, which reads n_medicine.
    for (const notation::Table* t : {&kBlockMa10, &kBlockMa11, &kBlockMa12, &kBlockMa13, &kBlockMa14, &kBlockMa15, &kBlockMa16, &kBlockMa17, &kBlockMa18}) t->run(s, carried);
}
