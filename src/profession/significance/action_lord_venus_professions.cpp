// Venus as lord of action: the profession rules of blocks V1 to V14 (the arts, music,
// design, beauty, fashion, finance and the trades of pleasure).
//
// The values a block computes for a later one (the sign of the significator, the
// houses of the planets) are locals of the call, carried from block to block.
#include "profession/significance/action_lord_venus_professions.h"

#include "profession/notation/notation.h"

namespace {

using notation::Notation;

const notation::Table kBlockV1{{
    .notation = Notation::ActionLord,
    .routine = "action_lord_venus_professions",
    .block = "V1",
    .gate = "sig ≠ 1 and sig ≠ 6 and sig ≠ 10 and sig ≠ 5 and sig ≠ 8",
    .rows =
        {
            {"V1.1", "anar ≠ 1 and anar ≠ 4 and (blord = 4 or blord = 2)", "gate for row V1.2"},
            {"V1.2", "(S(5) < 1 and S(7) < 1 and S(10) < 1 and alc = 4 and A(4) > 130 and B(4) > 12 and Sup(9) > 7) or (hon < 3 and alc = 6 and B(4) > 11 and E(4) > 5 and n_intellectual < 2) or (msa(4) = 1 and K(9) > 3.5 and alc = 9 and B(4) > 7 and |E(4)| > 6) or (msa(4) = 1 and |E(4)| > |E(7)| and n_intellectual < 2 and alc = 2 and anar ≠ 9 and B(4) > 11 and |E(4)| > 2) or (hon < 4 and |E(4)| > |E(7)| and n_intellectual < 2 and alc = 4 and anar ≠ 9 and B(4) > 7 and |E(4)| > 1)", "\"Творческая профессия.\""},
            {"V1.3", "hon ≤ 2 or blord = 4 or (blord = 2 and anar ≠ 4)", "gate for rows V1.4 to V1.27"},
            {"V1.4", "S(7) < 1 and hon < 1 and earth > fire and mut > card and A(3) > 80 and Sup(3) > 6 and B(6) < 15", "gate for rows V1.5 to V1.7"},
            {"V1.5", "(sig = 4 and S(3) > 1) or (sig = 3 and S(4) > 1)", "gate for rows V1.6 and V1.7"},
            {"V1.6", "n_trade > 0", "\"Торговцы (шелком и бархатом, льняными товарами).\""},
            {"V1.7", "C(3,9) < 3 and A(3) > 99", "\"Bышивальщик, дамский портной.\""},
            {"V1.8", "S(5) < 1 and S(7) < 1 and S(10) < 1 and A(4) > 99 and S(1) < 1 and S(6) < 2 and S(8) < 1 and S(9) < 1", "gate for rows V1.9 and V1.10"},
            {"V1.9", "(sig = 4 and S(3) > 0.5) or (sig = 3 and S(4) > 1)", "gate for row V1.10"},
            {"V1.10", "hon < 2 and anar ≠ 3 and anar ≠ 4 and A(3) > 99 and Sup(4) > 8 and sg(2) = 12 and B(3) > 14 and B(4) > 25", "\"Поэт.\""},
            {"V1.11", "anar ≠ 4 and anar ≠ 9 and msa(R(5)) = 1", "gate for rows V1.12 to V1.14"},
            {"V1.12", "(sig = 4 and A(9) > 50) or sig = 9", "gate for rows V1.13 and V1.14"},
            {"V1.13", "msa(4) = 1 or (K(4) > 6 and S(4) > 0 and S(3) > 1)", "gate for row V1.14"},
            {"V1.14", "(B(4) > 11 and Sup(9) > 5.5 and S(4) > 0.3 and AL(3) > 0.1 and sig3 ≠ 6) or (hon < 3 and E(4) > 7 and B(4) > 7 and A(4) > 130 and K(4) > 9 and |K(9)| > 3.5) or (Sup(4) > 8 and B(4) > 18 and A(4) > 99 and K(4) > 4 and |K(9)| > 3.4 and Sup(9) > 8)", "\"Aктер\""},
            {"V1.15", "S(7) < 1 or (S(5) < 1 and AL(5) < 1) or n_musician > 3 or alc = 9", "gate for rows V1.16 to V1.27"},
            {"V1.16", "(blord = 9 and E(4) > 8 and R(5) = 4) or (B(4) > 11 and K(9) > 5) or (anar ≠ 4 and mut > 4 and hon < 1.5) or (anar ≠ 9 and hon < 2 and anar ≠ 7 and blord = 4 and |E(4)| > 3.5 and B(4) > 11)", "gate for rows V1.17 to V1.27"},
            {"V1.17", "(sep(4,9) > 52 and sep(4,9) < 68 and A(9) > 90 and B(VL(5)) > 17) or (alc = 9 and Sup(9) > 3.5 and K(4) > 3) or (Sup(9) > 4 and A(4) > 98 and E(4) > 3) or (S(4) > 0.5 and S(8) < 1 and blord = 4 and B(4) > 12 and |E(4)| > 1 and Sup(9) > 4.5) or (blord = 9 and B(4) > 17) or (blord = 2 and B(4) > 25) or (blord = 3 and K(9) > 4 and |E(4)| > 4)", "gate for rows V1.18 to V1.27"},
            {"V1.18", "hon ≤ 2 and S(8) < 1 and S(10) < 1 and AL(5) < 1 and anar ≠ 4 and anar ≠ 9", "gate for rows V1.19 to V1.27"},
            {"V1.19", "(S(5) < 1 and S(7) < 1) or (alc = 9 and A(9) > 70) or blord = 9", "gate for rows V1.20 and V1.21"},
            {"V1.20", "sig = 4 or sig = 9 or S(4) > 1 or S(9) > 1 or (R(5) = 4 and E(4) > 8)", "gate for row V1.21"},
            {"V1.21", "(blord = 9 and anar ≠ 4 and S(4) > 1.9 and Sup(9) > 6) or (alc = 9 and blord = 3) or (A(4) > 120 and B(4) > 12 and S(9) > 0) or (msa(4) = 1 and A(4) > 99 and Sup(9) > 4.5 and |E(4)| ≥ 2 and B(4) > 11) or (anar ≠ 4 and anar ≠ 9 and sg(3) = 11 and sg(2) = 11 and K(9) > 5) or (sg(3) = 2 and K(9) > 5 and blord = 4 and |E(4)| > 1) or (sg(1) = 12 and sg(4) = 12) or (sg(1) = 12 and sg(4) = 1) or (sg(4) = 2 and Sup(9) > 5 and |E(4)| > 1) or (B(4) > 18 and K(9) > 4)", "\"Mир искусства и художеств или музыкa и вокальноe искусствo.\"; n_creative += 1"},
            {"V1.22", "sig = 4 or sig = 9", "gate for rows V1.23 to V1.27"},
            {"V1.23", "(alc = 9 and B(4) > 11 and K(9) > 5) or (anar ≠ 4 and B(4) > 11 and S(4) > 0.1 and Sup(9) > 7 and Sup(4) > 3) or (sg(3) = 7 and Sup(9) > 12) or (sg(3) = 11 and blord = 2) or (sg(3) = 2 and Sup(9) > 3.7 and |E(4)| > 1) or (sg(3) = 12 and K(9) > 6)", "\"Mузыкa.\""},
            {"V1.24", "n_design > 0 and vst(4) = \"BL\" and anar ≠ 4", "gate for rows V1.25 and V1.26"},
            {"V1.25", "(sg(4) = 4 and S(4) > 1 and S(3) > 0.5) or sg(4) = 2 or (sg(4) = 1 and Sup(4) > 8)", "\"Tеатральная сцена и киноискусство.\""},
            {"V1.26", "sg(3) = 7 and B(4) > 17 and Sup(4) > 9", "\"Oперная сцена и киноискусство.\""},
            {"V1.27", "(alc = 9 and A(9) > 70 and A(4) > 99) or (hon ≤ 2 and |E(4)| > 3.5 and A(9) > 45 and vst(4) = \"BL\" and sep(2,9) > 117 and sep(2,9) < 125 and anar ≠ 4 and B(4) > 12 and S(4) > 0 and Sup(9) > 7 and Sup(R(5)) > 7) or (msa(4) = 1 and sg(2) = 2) or (sg(2) = 4 and n_musician > 0) or (sg(2) = 11 and msa(4) = 1) or (sg(3) = 7 and sep(4,9) > 52 and sep(4,9) < 68) or sg(3) = 12 or sg(4) = 3 or (A(4) > 90 and hon < 1 and sg(4) = 5) or (msa(9) = 1 and pos(4) > 300) or (pos(6) > 340 and pos(6) < 350) or (pos(7) > 80 and pos(7) < 90) or (sg(7) = 7 and blord = 4) or sg(7) = 8 or (Sup(9) > 5 and pos(8) > 130 and pos(8) < 140) or (alc = 4 and sg(8) = 7)", "\"Mузыкант.\"; n_musician += 1"},
        },
}};

// Turns a longitude into a sign number from 1 to 12, given pos(sig) from 0 to below 360. At 95
// degrees, 95 / 30 + 1 is 4.17 and Fix drops the fraction, giving 4; exactly 30 gives 2, because a
// boundary belongs to the sign that starts there. The block has no gate of its own, so sgn is
// ready whatever the gate of V3 decides. Its one reader is V3.8, which accepts 1, 3, 4, 5, 6 and
// 8: the 4 above passes, while 185 degrees gives 7 and stops V3.9 and V3.10.
const notation::Table kBlockV2{{
    .notation = Notation::ActionLord,
    .routine = "action_lord_venus_professions",
    .block = "V2",
    .locals = {"sgn"},
    .rows =
        {
            {"V2.1", "always", "— computes sgn := Fix(pos(sig)/30 + 1)"},
        },
}};

// Two independent families share the gate: V3.1 to V3.10 and V3.11 to V3.23, so a failure in the
// first leaves the second open. V3.8 depends on sgn from V2. V3.9 both emits a sentence and opens
// V3.10, so the second sentence never comes without the first. V3.20 adds to n_trade before its
// dependent rows and before V4 and V5 read it, while V3.14 and V3.15 see the value from before. If
// n_trade enters as 1 and V3.20 holds, it becomes 2, and V4.11, which asks for n_trade < 2, no
// longer fires.
const notation::Table kBlockV3{{
    .notation = Notation::ActionLord,
    .routine = "action_lord_venus_professions",
    .block = "V3",
    .gate = "(sig = 4 and S(5) > 0.5 and A(3) < 150) or (sig = 5 and S(4) > 0.7) or (S(4) > 0.6 and A(3) < 150) or S(5) > 1",
    .locals = {"sgn"},
    .rows =
        {
            {"V3.1", "AL(5) < 2 and S(10) < 1 and S(2) < 1.5 and S(6) < 3 and S(8) < 1", "gate for rows V3.2 to V3.10"},
            {"V3.2", "(sep(2,4) < 136 and sep(2,4) > 134) or (sep(2,4) ≠ 0 and sep(2,4) < 9) or (B(4) > 6 and sep(2,4) < 98 and sep(2,4) > 82) or sep(4,7) < 6 or (sep(4,7) < 128 and sep(4,7) > 112) or (sep(4,7) < 68 and sep(4,7) > 52) or (sep(4,7) < 98 and sep(4,7) > 82)", "gate for rows V3.3 to V3.10"},
            {"V3.3", "anar ≠ 4 and anar ≠ 5 and A(5) > 50 and A(4) > 70 and B(4) > 5", "gate for rows V3.4 to V3.10"},
            {"V3.4", "(lord = 4 and B(4) > 25 and A(4) > 150 and K(5) > 3) or (lord = 4 and B(4) > 12 and |E(4)| > 4 and K(5) > 6) or sig = 4 or (sig = 5 and lord = 4 and blord = 4) or (sig = 1 and lord = 4 and blord = 4 and S(4) > 1.4)", "gate for rows V3.5 to V3.10"},
            {"V3.5", "sex = 2", "gate for rows V3.6 to V3.10"},
            {"V3.6", "(S(1) < 1 and S(5) < 1.5 and Sup(5) > 4 and |K(4)| > 1.5 and msa(4) = 1) or (A(4) > 117 and Sup(4) > 9)", "\"Парикмахер, стилист.\""},
            {"V3.7", "(hon < 5 and A(3) > 65 and Sup(3) > 2.2 and Sup(6) < 5) or (sig3 = 9 and sig4 = 4)", "gate for rows V3.8 to V3.10"},
            {"V3.8", "sgn = 3 or sgn = 1 or sgn = 4 or sgn = 5 or sgn = 6 or sgn = 8", "gate for rows V3.9 and V3.10"},
            {"V3.9", "(sep(4,5) < 8 and sep(4,5) ≠ 0) or (sep(4,5) < 98 and sep(4,5) > 82)", "\"Маникюр.\"; gate for row V3.10"},
            {"V3.10", "A(7) > 50", "\"Педикюр.\""},
            {"V3.11", "(sig = 4 and S(3) > 0.5) or (sig = 3 and S(4) > 1)", "gate for rows V3.12 to V3.23"},
            {"V3.12", "S(7) < 1 and blord ≠ 6 and S(5) < 1 and AL(5) < 1 and S(1) < 1 and S(6) < 1 and S(8) < 1 and S(9) < 1 and S(10) < 1", "gate for rows V3.13 to V3.16"},
            {"V3.13", "(hon < 2 and A(4) > 90) or (B(4) > 9 and A(4) > 95 and anar ≠ 4 and hon < 2.5) or (mut > 8 and card < 5)", "gate for rows V3.14 to V3.16"},
            {"V3.14", "(sex = 2 and n_musician < 1 and msa(R(5)) = 1) or (B(4) > 16 and Sup(4) > 6.5 and n_trade > 0 and |E(4)| > 6)", "gate for rows V3.15 and V3.16"},
            {"V3.15", "(Sup(4) > 6.5 and blord = 4 and hs(2,1) = 3 and n_trade > 0) or (mut > card and |E(4)| > 1)", "gate for row V3.16"},
            {"V3.16", "(mut > 5.5 and Sup(6) < 4 and A(9) > 60 and |K(9)| > 2) or (A(4) > 99 and Sup(4) > 6.5)", "\"Парфюмерия. Косметология.\""},
            {"V3.17", "sig ≠ 1 and sig ≠ 5 and sig ≠ 6 and sig ≠ 7 and sig ≠ 8 and sig ≠ 10", "gate for rows V3.18 to V3.23"},
            {"V3.18", "sex = 2 and hon < 2 and S(3) < 1 and n_business < 1 and A(4) > 95 and B(4) > 17 and Sup(4) > 2.5", "\"Швея, белошвейки.\""},
            {"V3.19", "hon < 1 and sep(4,7) < 6 and A(4) > 99 and |E(4)| > 1 and |K(9)| > 3 and Sup(9) > 4", "\"Pисовальщик, гравер, обойщик, иллюстратор рукописей, перчаточник.\""},
            {"V3.20", "R(10) = 2", "n_trade += 1; gate for rows V3.21 to V3.23"},
            {"V3.21", "earth > fire and A(2) > 80 and A(7) > 85", "\"Пищевая промышленность,общественное питание и торговля: столовые, рестораны, бары, торговля напитками, продовольственные магазины.\""},
            {"V3.22", "(sg(2) = 9 and vst(6) = \"BL\") or (sg(2) = 6 and pos(2) < 160) or (sg(2) = 3 and sg(3) = 3) or (sg(3) = 3 and sg(2) = 4)", "gate for row V3.23"},
            {"V3.23", "n_business < 2 and profession_rule_counter > 0 and n_teacher > 0 and C(3,9) > 2 and anar ≠ 6 and anar ≠ 3 and A(6) > 80", "\"Педагогика и психология:в основном, дошкольное воспитание, начальное образование, но и высшая школа.\""},
        },
}};

const notation::Table kBlockV4{{
    .notation = Notation::ActionLord,
    .routine = "action_lord_venus_professions",
    .block = "V4",
    .gate = "MAC(4) < 3.5 and sig ≠ 1 and sig ≠ 5 and sig ≠ 6 and sig ≠ 7 and sig ≠ 8 and sig ≠ 10",
    .rows =
        {
            {"V4.1", "hon < 1 or (anar ≠ 9 and A(4) > 150 and S(5) < 1 and S(10) < 1 and E(4) > 4 and B(4) > 17 and anar ≠ 4 and K(9) > 8 and A(4) > 80 and B(4) > 12 and Sup(4) > 9)", "gate for rows V4.2 to V4.11"},
            {"V4.2", "S(7) < 1 and S(5) < 1 and AL(5) < 1 and anar ≠ 4 and anar ≠ 9", "gate for rows V4.3 to V4.6"},
            {"V4.3", "(blord = 4 and AL(4) > 0 and Sup(9) > 4 and E(4) > 1 and Sup(4) > 8) or (R(10) = 2 and anar ≠ 7 and E(4) > 5 and A(4) > 99 and A(9) > 80 and K(9) > 4)", "gate for rows V4.4 to V4.6"},
            {"V4.4", "(Sup(4) > 8 and S(10) < 1 and S(6) < 1 and S(8) < 1 and A(4) > 120 and |K(9)| > 3) or (sg(3) = 2 and sg(4) = 1 and vst(4) = \"BL\" and Sup(4) > 9)", "\"Искусство, литература, театральная сцена.\""},
            {"V4.5", "sg(3) = 2 or sg(3) = 4", "\"Mузыка.\""},
            {"V4.6", "(sg(3) = 2 and K(9) > 4 and A(4) > 120) or (pos(3) > 90 and pos(3) < 100 and anar ≠ 9)", "\"Представители искусства, артисты.\""},
            {"V4.7", "sig = 4 or sig = 9", "gate for rows V4.8 to V4.11"},
            {"V4.8", "(sg(3) = 2 and blord = 9) or (sg(1) = 12 and A(9) > 75 and Sup(4) > 9) or (anar ≠ 4 and K(9) > 8 and A(4) > 80 and B(4) > 12 and Sup(4) > 9)", "gate for rows V4.9 to V4.11"},
            {"V4.9", "A(4) > 99", "\"Mир художеств, вокальноe искусствo.\""},
            {"V4.10", "sg(3) = 2 or sg(3) = 4", "\"Mузыка.\""},
            {"V4.11", "n_trade < 2 and B(4) > 28", "\"Tеатральная, оперная сцена и киноискусство,артист, режиссер, оператор.\""},
        },
}};

// A sig of 9 can enter through n_trade > 2, but V5.6 does not accept it, so such a chart can get
// no sentence here except that of V5.5. A value of hon below 1 opens V5.1 and V5.2 by itself;
// otherwise B(4) has sums to beat, for example more than 11 when B(7) = 7 and Sup(7) = 4. Rows
// V5.9 to V5.11 hang on V5.8 and not on each other, so several may fire together. V5.11 adds 2 to
// n_pharmacist; V7.5 adds the same 2, but for sig 5 or 7, so one call cannot do both.
const notation::Table kBlockV5{{
    .notation = Notation::ActionLord,
    .routine = "action_lord_venus_professions",
    .block = "V5",
    .gate = "(sig = 4 and S(3) > 1) or (sig = 3 and S(4) > 1) or (sig = 9 and n_trade > 2)",
    .rows =
        {
            {"V5.1", "(anar ≠ 4 and Sup(4) > 3.4 and A(4) > 89 and |K(9)| > 4) or hon < 1 or (A(9) > 53 and B(4) > B(7) + Sup(7) and |K(4)| > 2 and A(4) > A(7))", "gate for rows V5.2 to V5.11"},
            {"V5.2", "hon < 1 or (A(4) > 90 and mut > 3 and B(4) > E(7) + E(6)) or (hon < 2.5 and Sup(6) < 3 and B(4) > E(7) + E(6))", "gate for rows V5.3 to V5.5"},
            {"V5.3", "(B(4) > 12 and mut > card and A(3) > 85) or (alc ≠ 1 and A(4) > 89 and mut > 3 and earth > 2 and Sup(4) > 2)", "gate for rows V5.4 and V5.5"},
            {"V5.4", "(mut > 8 and |E(4)| > 4.5 and Sup(4) > 2) or (A(4) > 99 and B(4) > 16 and |E(4)| > 6)", "gate for row V5.5"},
            {"V5.5", "(hon < 2.5 and K(9) > 4 and A(9) > 49 and blord = 4 and n_trade > 0) or (mut > 8 and M(3) < 7 and anar ≠ 4 and A(9) > 53 and B(4) > 9 and n_business > 0) or (hon < 2 and blord = 3 and A(3) > 90 and C(2,8) > 5) or (hon < 2 and |E(4)| > 4.5 and Sup(4) > 5 and blord = 2 and A(3) > 65 and C(2,8) < 3) or (C(3,9) < 3 and blord = 4 and anar ≠ 2 and Sup(4) > 5.5 and Sup(3) > 4.5)", "\"Bсе, кто продает товары, нравящиеся женщинам - то ли для тела(как одежда), то ли для лица(как косметика).\""},
            {"V5.6", "sig = 5 or sig = 4 or (sig = 3 and S(4) > 1)", "gate for rows V5.7 to V5.11"},
            {"V5.7", "S(1) < 1 and S(6) < 1 and S(7) < 2 and S(8) < 1 and S(10) < 1", "gate for rows V5.8 to V5.11"},
            {"V5.8", "(n_medicine > 2 and S(5) < 1 and Sup(6) < 4) or (A(6) < 60 and mut > card and |E(4)| > 2 and A(9) > 75 and A(5) > 45)", "gate for rows V5.9 to V5.11"},
            {"V5.9", "msa(4) = 1 and hon < 2", "\"Парфюмер, виноторговец.\""},
            {"V5.10", "S(5) > 1 or AL(5) > 0 or (sig = 4 and C(3,10) < 1 and E(4) > 4.5 and B(4) > 17 and S(7) > 0.5)", "\"Фармацевт или трактирщик.\""},
            {"V5.11", "sg(2) = 6 or sg(2) = 3", "\"Aптекарь.\"; n_pharmacist += 2"},
        },
}};

const notation::Table kBlockV6{{
    .notation = Notation::ActionLord,
    .routine = "action_lord_venus_professions",
    .block = "V6",
    .gate = "sig = 4 or (sig = 9 and S(4) > 1)",
    .rows =
        {
            {"V6.1", "(hon < 1.5 and K(5) < 1) or (S(8) < 1 and anar ≠ 4 and anar ≠ 9 and hon < 5 and mut > 3 and Sup(6) < 8.3)", "gate for rows V6.2 to V6.16"},
            {"V6.2", "(E(4) > 3.5 and B(4) > 19 and A(9) > 75) or K(9) > 6 or (Sup(4) > 6 and |K(9)| > 4) or (Sup(4) > 2 and E(4) > 3) or (|E(3)| > 4 and Sup(3) > 8 and |K(9)| > 2)", "gate for rows V6.3 to V6.15"},
            {"V6.3", "(B(4) > 16 and Sup(9) > 8 and sep(2,7) > 112 and sep(2,7) < 128) or (anar ≠ 4 and anar ≠ 9 and Sup(4) > 2.6 and |E(4)| > 1.5)", "gate for rows V6.4 to V6.6"},
            {"V6.4", "(S(7) < 1 and alc = 4 and anar ≠ 4 and anar ≠ 9 and A(9) > 50 and sep(4,8) > 82 and sep(4,8) < 97) or (|E(4)| > 3.5 and B(4) > 17 and K(4) > 2) or (sep(4,8) > 52 and sep(4,8) < 68) or (sep(4,8) > 112 and sep(4,8) < 128) or (sep(4,7) > 52 and sep(4,7) < 69.7) or (sep(4,7) > 112 and sep(4,7) < 128) or (sep(4,7) > 172 and n_painter > 0)", "gate for rows V6.5 and V6.6"},
            {"V6.5", "(msa(9) = 1 and AL(5) < 1 and B(4) > 8 and A(4) > 85) or (msa(9) = 1 and K(9) > 6 and A(9) > 90) or (|K(4)| > 1.5 and A(9) > 75 and L(2010) set) or (A(4) > 120 and |K(9)| > 2 and msa(9) = 1)", "gate for row V6.6"},
            {"V6.6", "(L(1210) set and sep(2,7) > 112 and C(2,7) > 5 and sep(2,7) < 128 and A(4) > 120 and S(3) > 0 and B(4) > 12 and blord = 4) or (A(9) > 40 and A(4) > 99 and S(4) > 1)", "\"Xудожник, ювелир.\""},
            {"V6.7", "sig = 4 or (sig = 9 and S(4) > 1)", "gate for rows V6.8 and V6.9"},
            {"V6.8", "(L(1210) set and L(209) set) or (L(210) set and L(910) set)", "gate for row V6.9"},
            {"V6.9", "anar ≠ 4 and S(1) < 1 and S(6) < 1 and S(7) < 1 and S(8) < 1 and hon ≤ 2 and E(4) > 1.5 and B(4) > 13 and A(3) > 75", "\"Pисовальщик, оформитель, дизайнер(одежда, интерьеры, реклама).\""},
            {"V6.10", "anar ≠ 4 and anar ≠ 9 and |K(9)| > 3 and A(4) > 99", "gate for rows V6.11 to V6.15"},
            {"V6.11", "hon < 1.5 and mut ≥ 6 and Sup(6) < 5 and B(4) > 11", "\"Mир искусства и художеств, вокальноe искусствo.\""},
            {"V6.12", "sg(3) = 2 and sg(4) = 1", "\"Mузыка.\""},
            {"V6.13", "(E(4) > 1 and Sup(R(5)) > 9 and sg(3) = 7 and |K(4)| > 3 and Sup(9) > 4.5 and A(4) > 120) or (blord = 9 and sg(4) = 1) or (E(4) > 3 and sg(4) = 2 and A(9) > 65 and Sup(9) > 2) or (moon_nakshatra = 17 and sg(3) = 12)", "gate for rows V6.14 and V6.15"},
            {"V6.14", "Sup(7) < 5", "\"Музыкант\""},
            {"V6.15", "sg(1) = 12", "\"Вы предпочитаете скрипку и виолончель, арфу и орган.\""},
            {"V6.16", "C(3,9) < 3 and hon < 1 and B(3) > 18 and A(4) > A(3)", "\"Шляпник, гардеробщик и т.д.\""},
        },
}};

// Runs where V6 does not. As sig is not 4 here, V7.11 opens through sig = 3 with S(4) > 1, or
// through sig = 6. The groups led by V7.1, V7.11, V7.15 and V7.25 are independent, and V7.14 needs
// V7.11 but not the window of V7.12. V7.22 asks for more than 2 from all ten pairs of 3, 4, 9, 10
// and 12, so a single pair at 2 closes V7.23 and V7.24. For V7.28, mut = 5, card = 3, A(3) = 70,
// Sup(4) = 2 and n_trade = 2 satisfy both it and V7.27.
const notation::Table kBlockV7{{
    .notation = Notation::ActionLord,
    .routine = "action_lord_venus_professions",
    .block = "V7",
    .gate = "sig ≠ 4 and (sig ≠ 9 or S(4) ≤ 1)",
    .rows =
        {
            {"V7.1", "tenth_house_planet = 5 or (tenth_house_planet = 3 and S(4) > 0.8)", "gate for rows V7.2 to V7.10"},
            {"V7.2", "sig ≠ 1 and sig ≠ 6 and sig ≠ 10", "gate for rows V7.3 to V7.5"},
            {"V7.3", "sig = 5 or (sig = 7 and S(5) > 1.5)", "gate for rows V7.4 and V7.5"},
            {"V7.4", "A(5) > 65 and C(10,12) > 2", "\"Bрач, использующий лекарства при лечении.\""},
            {"V7.5", "(sg(2) = 6 and msa(4) = 1 and B(5) > 8) or (S(4) > 1 and sg(2) = 3 and A(5) > 60)", "\"Aптекарь.\"; n_pharmacist += 2"},
            {"V7.6", "(sep(4,7) > 55 and sep(4,7) < 65) or (sep(4,7) > 115 and sep(4,7) < 125) or (sep(4,7) < 8 and sep(4,7) ≠ 0)", "gate for row V7.7"},
            {"V7.7", "sig = 7 and sex = 1 and C(3,9) < 3 and Sup(3) > 5 and A(3) > 90 and mut > 8", "\"Токарь.\""},
            {"V7.8", "(sep(4,6) > 55 and sep(4,6) < 65) or (sep(4,6) > 115 and sep(4,6) < 125) or (sep(4,6) < 8 and sep(4,6) ≠ 0)", "gate for rows V7.9 and V7.10"},
            {"V7.9", "sig = 2 or sig = 9", "gate for row V7.10"},
            {"V7.10", "sg(2) = 4 and A(9) > 65 and K(9) > 4", "\"Психолог(толкователь вопросов женитьбы)\""},
            {"V7.11", "(sig = 4 and S(3) > 0.5) or (sig = 3 and S(4) > 1) or sig = 6", "gate for rows V7.12 to V7.14"},
            {"V7.12", "(sep(4,7) > 143 and sep(4,7) < 145) or (sep(4,7) > 55 and sep(4,7) < 65) or (sep(4,7) > 115 and sep(4,7) < 125) or (sep(4,7) < 8 and sep(4,7) ≠ 0)", "gate for row V7.13"},
            {"V7.13", "(hon < 1 and A(7) > 60 and n_trade > 1 and B(4) > 7 and mut > 5) or (hon < 4 and B(3) > 2 and A(3) > 65 and E(4) ≥ -1 and A(4) > 99 and alc ≠ 7 and alc ≠ 6 and mut > 3 and A(7) > 70)", "\"Купец или торговля предметами, созданными для удовольствия или украшения.\""},
            {"V7.14", "hon < 1 and C(3,9) < 3 and A(9) > 75", "\"Люди любого искусства, ремесленники или претендующиe на какое-то высокое звание в искусстве.\""},
            {"V7.15", "(sep(4,6) > 149 and sep(4,6) < 151.2) or (sep(4,6) > 55 and sep(4,6) < 65) or (sep(4,6) > 115 and sep(4,6) < 125) or (sep(4,6) < 8 and sep(4,6) ≠ 0)", "gate for rows V7.16 to V7.24"},
            {"V7.16", "A(6) > 65 and hon < 2 and A(7) > 90 and A(9) > 80 and M(7) < 5", "\"Священник.\""},
            {"V7.17", "A(5) > 60 or sidereal_sign_sun = VS(6) or (A(5) > 50 and A(7) > 65 and B(5) > 9 and Sup(5) > 6.5)", "gate for rows V7.18 to V7.24"},
            {"V7.18", "sig = 5 and R(10) = 2", "gate for rows V7.19 and V7.20"},
            {"V7.19", "sg(3) = 6 or sg(3) = 12 or sg(3) = 9", "\"Медицина: акушер, педиатр.\""},
            {"V7.20", "sex = 2 and card < 2 and C(3,9) < 3", "\"Hяня.\""},
            {"V7.21", "(sig = 5 and blord = 3 and sg(3) = 10 and alc = 5) or (sg(3) = 8 and pos(2) > 210 and pos(2) < 220) or (B(5) > 17 and sig = 5)", "\"Врач.\"; n_medicine += 1"},
            {"V7.22", "C(3,4) > 2 and C(3,9) > 2 and C(3,10) > 2 and C(3,12) > 2 and C(4,9) > 2 and C(4,10) > 2 and C(4,12) > 2 and C(9,10) > 2 and C(9,12) > 2 and C(10,12) > 2", "gate for rows V7.23 and V7.24"},
            {"V7.23", "sig = 5 or sig2 = 5", "gate for row V7.24"},
            {"V7.24", "C(9,10) > 2", "\"Bрач занимается наукой,пишет диссертации.\""},
            {"V7.25", "sig ≠ 1 and sig ≠ 6 and sig ≠ 8 and sig ≠ 10 and AL(5) < 1 and S(1) < 1 and S(5) < 1 and S(6) < 1 and S(7) < 1 and S(8) < 1 and S(9) < 1 and S(10) < 1", "gate for rows V7.26 to V7.31"},
            {"V7.26", "(hon < 1 and mut > 6) or (anar ≠ 4 and blord = 4 and B(4) > 12 and msa(4) = 1)", "gate for rows V7.27 to V7.31"},
            {"V7.27", "(hon < 2 and n_trade > 1) or (mut > 4 and card < 3.5)", "gate for row V7.28"},
            {"V7.28", "mut > card and mut > 4.5 and A(3) > 65 and Sup(4) > 1 and n_trade > 1", "\"Tорговец (тканями, полотном, мануфактурой, шелком).\""},
            {"V7.29", "sex = 2 and A(4) > 90", "gate for rows V7.30 and V7.31"},
            {"V7.30", "Sup(3) > 7", "\"Tорговец мелочами\""},
            {"V7.31", "(blord = 4 and mut > 4 and |E(2)| > 7) or (mut > 4.5 and card < 3.5 and A(4) > 90 and Sup(4) > 1 and hon < 3.5)", "\"Швея или галантерейщик.\""},
        },
}};

const notation::Table kBlockV8{{
    .notation = Notation::ActionLord,
    .routine = "action_lord_venus_professions",
    .block = "V8",
    .gate = "sig = 4 or sig = 9",
    .locals = {"asc"},
    .rows =
        {
            {"V8.1", "(tenth_house_planet = 4 and B(4) > 25 and E(4) > 6) or (AL(3) > 0 and tenth_house_planet = 4) or (blord = 4 and B(4) > 17 and |E(4)| > 5) or (hon < 1 and anar ≠ 4 and B(4) > 12 and Sup(4) > 6.7 and A(4) > 99)", "gate for rows V8.2 to V8.12"},
            {"V8.2", "(sig = 4 and S(9) > 1.2 and |E(R(5))| > 3 and Sup(9) > 2) or (S(5) < 1 and S(7) < 1 and hon < 3.5 and Fix(cusp(1)/30 + 1) = 7)", "\"Деятельность, связанная со служением музам, музыкальными инструментами, написанием стихов, ритмика.\"; gate for row V8.3"},
            {"V8.3", "K(9) > 5 and (sg(3) = 2 or sg(4) = 2)", "\"Cочинение музыки.\""},
            {"V8.4", "sig = 4 or sig = 9", "gate for rows V8.5 to V8.12"},
            {"V8.5", "(S(5) < 3 and S(7) < 1.5 and S(8) < 1.8 and S(4) > 0.5 and anar ≠ 4 and B(4) > 12) or (S(7) < 1 and S(5) < 1 and S(4) > 0.5 and S(3) > 0 and anar ≠ 4 and anar ≠ 9 and B(4) > 11 and K(9) > 6 and A(9) > 60 and Sup(9) > 5) or (sg(1) = 12 and sg(4) = 1) or (hon < 4 and msa(9) = 1 and B(4) > 13 and K(9) > 4 and A(9) > 50)", "gate for rows V8.6 to V8.12"},
            {"V8.6", "(B(4) > 25 and K(9) > 5 and Sup(9) > 6 and E(4) > 6) or hon ≤ 3 or (hon < 2.5 and msa(9) = 1)", "gate for rows V8.7 and V8.8"},
            {"V8.7", "(sep(2,9) > 52 and sep(2,9) < 68) or (sep(2,7) > 112 and sep(2,7) < 128) or (sep(4,7) < 8 and sep(4,7) ≠ 0) or (sep(4,7) > 112 and sep(4,7) < 128) or (sep(4,7) > 52 and sep(4,7) < 68) or sep(4,7) > 172 or (sep(2,7) < 8 and sep(2,7) ≠ 0) or (sep(2,7) > 112 and sep(2,7) < 128) or (sep(2,7) > 52 and sep(2,7) < 68) or (S(4) > 3 and S(9) > 1 and B(4) > 25)", "gate for row V8.8"},
            {"V8.8", "|K(4)| > 0.5", "\"Mир искусства и художеств или вокальноe искусствo.\""},
            {"V8.9", "always (within rows V8.1, V8.4 and V8.5)", "— computes asc := Fix(cusp(1)/30 + 1)"},
            {"V8.10", "(asc = 5 and msa(9) = 1 and blord = 4 and B(4) > 13 and Sup(9) > 4.5) or (msa(9) = 1 and sg(4) = 5 and A(4) > 99 and Sup(9) > 12 and |E(R(5))| > 8) or (msa(9) = 1 and sg(4) = 4 and A(4) > 79 and Sup(9) > 5 and |E(R(5))| > 3) or (EvenA(4) > OddA(4) and sg(4) = 2 and A(4) > 95 and K(4) > 5 and |E(6)| > 8)", "\"Tеатральная, оперная сцена и киноискусство,артист,режиссер или оператор.\""},
            {"V8.11", "asc = 2 or asc = 11 or asc = 7 or (asc = 4 and K(9) > 5 and B(4) > 25)", "gate for row V8.12"},
            {"V8.12", "EvenA(4) > OddA(4)", "\"Mузыкa.\""},
            {"V8.13", "sig = 4 or sig = 9", "gate for rows V8.14 to V8.19"},
            {"V8.14", "S(1) < 1 and S(6) < 1 and S(7) < 1 and hon < 3.5 and mut > card and mut > 7 and card < 5", "gate for rows V8.15 to V8.19"},
            {"V8.15", "(sep(4,7) > 52 and sep(4,7) < 68) or (sep(4,7) > 112 and sep(4,7) < 128) or (sep(2,7) > 52 and sep(2,7) < 68) or (sep(2,7) > 112 and sep(2,7) < 128)", "gate for rows V8.16 to V8.18"},
            {"V8.16", "(sg(1) = 7 and msa(4) = 1) or sg(1) = 9", "\"Представители моды и моделей, набросков и эскизов, портновского ремесла.\"; gate for rows V8.17 and V8.18"},
            {"V8.17", "hon < 1 and C(3,9) < 3", "\"Mаляр, обойщик, парикмахер, косметолог, парфюмер.\""},
            {"V8.18", "A(4) > 99 and Sup(4) > 5 and Sup(3) > 8", "\"Cпециалист художественного ремесла и промышленности, представители всех видов и жанров прикладного искусства.\""},
            {"V8.19", "sex = 1 and hon < 2 and mut > 6 and A(3) > 90 and Sup(8) > 6", "\"Oбслуживание телефонной и телеграфной техники.\""},
            {"V8.20", "sig = 4 or sig = 9", "gate for rows V8.21 to V8.26"},
            {"V8.21", "(hon < 1 and Fix(cusp(6)/30 + 1) = 7) or (AL(4) > 0.5 and |E(4)| > 2.5)", "gate for rows V8.22 to V8.26"},
            {"V8.22", "(sg(4) = 5 and A(9) > 45 and B(4) > 17 and Sup(4) > 7 and vst(4) = \"BL\") or (sg(4) = 1 and Sup(4) > 8 and vst(4) = \"BL\") or (sg(3) = 2 and |K(9)| > 1.5) or (sg(3) = 4 and anar ≠ 4 and anar ≠ 9 and B(4) > 6 and A(9) > 53)", "gate for rows V8.23 and V8.24"},
            {"V8.23", "n_design > 0 and A(4) > 88", "\"Mир искусства, богемa(актер театральной сцены и кино, артист эстрады и певeц).\""},
            {"V8.24", "(sg(2) = 12 and msa(4) = 1) or n_poet > 3", "\"Mузыкант. Поэт.\""},
            {"V8.25", "sig = 4 or sig = 9", "gate for row V8.26"},
            {"V8.26", "(K(9) > 3 and n_painter > 0) or (B(4) > 19 and E(4) > 6 and S(7) > 0.4 and n_painter > 0)", "\"Живописeц, рисовальщик, дизайнер, чертежник, график, иллюстратор книг или декоратор.\""},
        },
}};

// The gate does not look at sig, so V9.5 can apply to any significator, while V9.6 and V9.9 narrow
// the later rows to 4 or 9. V9.5 appends to 5.doc instead of emitting, so its sentence takes
// another route than the others in the block. V9.2 and V9.8 use the counters V1 raises: n_musician
// entering as 3 becomes 4 in V1.27 and then meets n_musician > 3. V9.9 to V9.11 need V9.2 but not
// V9.3. V9.10 takes up sep(4,7) where V6.4 stops: 69 passes there, 71 passes here, and 69.7 itself
// passes neither.
const notation::Table kBlockV9{{
    .notation = Notation::ActionLord,
    .routine = "action_lord_venus_professions",
    .block = "V9",
    .gate = "S(7) < 1.1 and S(5) < 1 and anar ≠ 4 and anar ≠ 9",
    .rows =
        {
            {"V9.1", "(blord = 4 and B(4) > 12 and A(4) > 99 and |K(4)| ≥ 3) or (alc = 1 and A(4) > 85 and Sup(4) > 3.5 and A(9) > 60 and |K(4)| > 6) or (anar ≠ 9 and E(4) > 3 and A(9) > 63 and Sup(4) > 1.6 and |K(4)| > 2) or (blord = 4 and A(9) > 75 and Sup(9) > 2 and anar ≠ 9 and B(4) > 20 and K(4) > 2) or (|K(9)| > 4 and anar ≠ 4 and Sup(4) > 5.5 and B(4) > 12 and |E(4)| > 4.5)", "gate for rows V9.2 to V9.11"},
            {"V9.2", "n_musician > 3 or (sg(3) = 7 and |K(9)| > 3 and hon ≤ 1.5 and blord = 4) or (hon ≤ 1.5 and L(208) empty) or (alc = 9 and blord = 4 and B(4) > 16) or (|K(4)| > 7 and alc = 1) or (A(9) > 75 and Sup(9) > 2.5 and Sup(5) > 2.5 and blord = 2)", "gate for rows V9.3 to V9.11"},
            {"V9.3", "|K(9)| > 2 or (B(4) > 23 and E(4) > 6) or (B(4) > 18 and |K(4)| > 7 and alc = 1)", "gate for rows V9.4 to V9.8"},
            {"V9.4", "(S(7) < 1 and S(5) < 1 and L(1210) set) or (L(210) set and L(209) set and L(910) set)", "gate for rows V9.5 to V9.8"},
            {"V9.5", "(blord = 2 and A(4) > 85 and |E(4)| ≥ 3) or B(4) > 18 or (B(4) > 12 and blord = 4)", "\"Художественное восприятие действительности.\" written to 5.doc through `report_append_doc_5`, not emitted"},
            {"V9.6", "sig = 4 or sig = 9", "gate for rows V9.7 and V9.8"},
            {"V9.7", "(B(4) > 20 and alc = 9 and blord = 4 and Sup(4) > 8) or (hon ≤ 1 and sg(1) = 12 and Sup(9) > 6 and B(4) > 25)", "\"Mир искусства и художеств, вокальноe искусствo.\""},
            {"V9.8", "(K(9) > 6 and S(4) > 0) or (B(4) > 20 and aux(4) > 0) or (S(4) > 0.5 and S(9) > 0 and B(4) > 6) or (sg(3) = 7 and Sup(9) > 9) or (sg(3) = 11 and n_creative > 0) or (sg(3) = 2 and n_musician > 0)", "\"Mузыкa.\""},
            {"V9.9", "sig = 4 or sig = 9", "gate for rows V9.10 and V9.11"},
            {"V9.10", "sep(4,7) < 5 or (sep(4,7) < 73 and sep(4,7) > 69.7)", "gate for row V9.11"},
            {"V9.11", "(sg(1) = 3 and K(9) > 6) or sg(1) = 2 or sg(1) = 7 or sg(1) = 1 or sg(1) = 6", "\"Xудожник.\""},
        },
}};

// A single row with two alternatives and no counter. The first is narrow: sep(4,7) has to lie
// between 19 and 21, both ends excluded, with every other bound met as well. The second drops the
// separation and asks for n_painter > 0, a counter that no table in this list raises, so it
// depends on the value present at the call. For example hon = 3, n_painter = 1, C(2,9) = 1,
// C(9,10) = 3, A(3) = 61, mut = 5, B(4) = 8 and A(4) = 76 satisfy it, once the gate holds. The
// gate ignores sig, so the row is open to any significator.
const notation::Table kBlockV10{{
    .notation = Notation::ActionLord,
    .routine = "action_lord_venus_professions",
    .block = "V10",
    .gate = "alc = 1 or A(9) > 70 or (K(9) > 2 and S(5) < 1 and S(10) < 1)",
    .rows =
        {
            {"V10.1", "(S(4) > 1.5 and A(4) > 20 and A(9) > 55 and sep(4,7) > 19 and sep(4,7) < 21 and |E(4)| > 4 and C(2,9) > 3 and C(9,10) > 1 and A(3) > 70 and mut > 6.5 and B(4) > 13) or (hon < 4 and n_painter > 0 and C(2,9) > 0 and C(9,10) > 2 and A(3) > 60 and mut > 4.5 and B(4) > 7 and A(4) > 75)", "\"Увлечение - рисование.\""},
        },
}};

// V11.1 to V11.4 are stacked, so all four must hold before V11.5 chooses a side. V11.5 is a real
// either-or: above 99 the rows V11.6 and V11.7 run, otherwise V11.8 does. With A(4) = 99, alc = 9
// and K(9) = 3, V11.3 holds through its second alternative and V11.5 is false, which leads to
// V11.8. That side does not test sex, whereas on the other side a sex other than 2 yields no
// sentence. Each side adds 1 to n_dancer, so a call adds at most 1. V11.2 already guarantees the
// C(9,10) and Sup(4) bounds that V11.7 repeats.
const notation::Table kBlockV11{{
    .notation = Notation::ActionLord,
    .routine = "action_lord_venus_professions",
    .block = "V11",
    .gate = "(sig = 4 and blord = 4) or (sig = 4 and S(9) > 1.4) or sig = 9",
    .rows =
        {
            {"V11.1", "(sep(4,5) < 98 and sep(4,5) > 82) or (sep(4,5) < 68 and sep(4,5) > 52) or (sep(4,5) < 128 and sep(4,5) > 112) or (sep(4,5) < 8 and sep(4,5) ≠ 0) or sep(4,5) > 171.9", "gate for rows V11.2 to V11.8"},
            {"V11.2", "C(10,11) > 1 and C(2,9) > 1 and C(2,10) > 1 and C(2,11) > 2 and C(9,10) > 3 and Sup(4) > 9 and anar ≠ 4 and Sup(9) > 5", "gate for rows V11.3 to V11.8"},
            {"V11.3", "(alc = 3 and B(4) > 20) or (alc = 9 and A(4) > 80 and K(9) > 2)", "gate for rows V11.4 to V11.8"},
            {"V11.4", "Sup(7) > 7 or (A(9) > 40 and Sup(7) > 3 and B(4) > 20)", "gate for rows V11.5 to V11.8"},
            {"V11.5", "A(4) > 99", "gate: when true rows V11.6 and V11.7 run, when false row V11.8 runs"},
            {"V11.6", "sex = 2", "n_dancer += 1, then \"Tанцовщица.\"; gate for row V11.7"},
            {"V11.7", "(sig = 4 and S(9) > 1.4 and C(9,10) > 3 and Sup(4) > 9) or (sig2 = 9 and |E(4)| > 4 and C(10,11) > 1 and C(9,10) > 2)", "\"Балерина\""},
            {"V11.8", "Sup(4) > 9 and E(4) > 5 and Sup(7) > 4 (only when row V11.5 is false)", "\"Танцор.\"; n_dancer += 1"},
        },
}};

// The opening has to come before the gate, which reads c6: a cusp(6) of 275 gives 275 / 30 + 1 =
// 10.17, so c6 = 10 and the block runs. The three lookups in V12.1 share one input and one result,
// so each result must be copied to hJ, hM or hS before the next lookup replaces it. V12.1 runs
// ahead of V12.2, so the shared search values change even when the later rows fail. V12.4 adds 1
// to n_bookkeeping and V12.5 adds 2 more, 3 in all. V12.6 is reached only through V12.5, so its
// sentence follows the other.
const notation::Table kBlockV12{{
    .notation = Notation::ActionLord,
    .routine = "action_lord_venus_professions",
    .block = "V12",
    .gate = "c6 = 10 or c6 = 3 or c6 = 12",
    // c6 is computed before the gate, which reads it.
    .opening = "c6 := Fix(cusp(6)/30 + 1)",
    .locals = {"c6", "hJ", "hM", "hS"},
    .rows =
        {
            {"V12.1", "always", "— `house_search_longitude` := pos(6), `planet_under_test` := 0, lookup, hJ := `house_search_result`; `house_search_longitude` := pos(3), lookup, hM := `house_search_result`; `house_search_longitude` := pos(7), lookup, hS := `house_search_result`"},
            {"V12.2", "(sex = 2 and C(3,9) > 2 and A(7) > 60) or (sex = 1 and hs(3,1) ≠ 9 and B(6) > 12 and C(3,10) > 5 and hs(3,3) = 7)", "gate for rows V12.3 to V12.6"},
            {"V12.3", "(E(R(6)) > 2 and C(3,11) > 1 and A(3) > 75 and C(3,6) > 0) or (C(3,10) > 2 and C(3,4) > 2 and C(4,9) > 0 and C(4,10) > 0 and C(9,10) > 0 and B(6) > 12 and A(3) > 70)", "gate for rows V12.4 to V12.6"},
            {"V12.4", "(sep(R(3),7) > 112 and sep(R(3),7) < 128) or hs(3,1) = 6 or hs(3,2) = 6 or hs(3,1) = 7 or hs(3,2) = 7 or hs(3,3) = 7 or hs(3,4) = 7", "n_bookkeeping += 1; gate for rows V12.5 and V12.6"},
            {"V12.5", "(hJ = 10 and hM = 6 and A(3) > 99) or (hJ = 3 and hM = 10 and hS = 9) or (hJ = 12 and hM = 2 and hS = 8) or (hJ = 8 and hS = 3 and hM = 2) or (hJ = 6 and hM = 8 and E(7) > 3.5 and B(6) > 14 and A(7) > 70 and A(3) > 80)", "\"Бухгалтер.\"; n_bookkeeping += 2; gate for row V12.6"},
            {"V12.6", "(sig = 6 and C(3,11) > 3 and S(3) > 0.3) or (C(3,9) ≥ 2 and K(Rm(9)) > 2.5 and A(6) > 54) or (sig = 4 and C(3,11) > 2 and E(R(9)) > 3)", "\"Экономист.\"; n_accountant += 1"},
        },
}};

// The three rows form one chain that ends in one sentence, and no counter changes. V13.1 has three
// ways in; alc = 10 rules out the second, but the first and third stay open. V13.2 then wants all
// five S values below 1, so a single one at exactly 1 ends the block. The bounds of the rows are
// separate: A(3) = 66 is enough for the first alternative of V13.1, yet the third alternative of
// V13.3 asks for more than 70. With msa(4) = 1, mut = 8, card = 5 and A(3) = 71 that third
// alternative holds whatever sidereal_sign_venus is.
const notation::Table kBlockV13{{
    .notation = Notation::ActionLord,
    .routine = "action_lord_venus_professions",
    .block = "V13",
    .gate = "sex = 2",
    .rows =
        {
            {"V13.1", "(alc ≠ 4 and tenth_house_planet = 4 and B(4) > 16 and A(3) > 65 and Sup(3) > 9) or (alc ≠ 10 and alc ≠ 4 and hon < 1.5) or (sig = 7 and M(7) > 18 and A(2) > 80 and Aff(7) > 5)", "gate for rows V13.2 and V13.3"},
            {"V13.2", "S(1) < 1 and S(5) < 1 and S(6) < 1 and S(8) < 1 and S(10) < 1", "gate for row V13.3"},
            {"V13.3", "(Sup(6) < 7 and B(6) < 14 and Aff(3) < 5 and anar ≠ 3 and anar ≠ 4 and sidereal_sign_venus = VS(10) and hon < 4) or (sidereal_sign_venus = VS(6) and mut > 5) or (msa(4) = 1 and mut > 7 and card < 6 and A(3) > 70)", "\"Продавец (духи и косметика).\""},
        },
}};

const notation::Table kBlockV14{{
    .notation = Notation::ActionLord,
    .routine = "action_lord_venus_professions",
    .block = "V14",
    .gate = "(sig = 4 and hon < 3.5) or sig = 9 or (blord = 9 and B(4) > 5 and B(VL(5)) > 19) or (sig = 3 and E(4) > 5 and |K(9)| > 1)",
    .rows =
        {
            {"V14.1", "S(4) > 1 or (S(9) > 0 and anar ≠ 9) or (anar ≠ 9 and Sup(9) > 8 and K(9) > 0 and A(4) > 88 and Sup(4) > 7)", "gate for rows V14.2 and V14.3"},
            {"V14.2", "(anar ≠ 9 and anar ≠ 4 and E(4) > 8 and R(5) = 4 and Sup(9) > 6.5) or (S(1) < 3 and S(8) < 1 and S(7) < 1.7 and anar ≠ 4 and Sup(9) > 4.5 and B(4) > 13 and A(4) > 88)", "gate for row V14.3"},
            {"V14.3", "(sig = 3 and R(5) = 1 and A(9) > 65 and S(4) > 0.9 and B(4) > 20) or (R(5) = 4 and A(9) > 50 and E(4) > 1.5 and Sup(4) > 2.7 and E(4) > 7)", "\"Дизайнер,костюмер,декоратор,гример,ассистент режиссера на киностудии или в театре и т.п.\""},
            {"V14.4", "always", "the routine returns"},
        },
}};

}  // namespace

// Holds no profession rule itself: the conditions, sentences and counter changes stand in the
// tables, and this function fixes their order and what they share. It does not test whether Venus
// is the lord of action, so that choice belongs to the caller. To change a rule, edit its row; to
// add a block, define a table and also put it in the list below, since a table left out of the
// list is not run by this function.
void action_lord_venus_professions(Session& s) {
    // Created once per call and outside the loop, so all the blocks work on the same object. Made
    // anew for each table, it would lose the sgn that V2 computes before V3.8 reads it. Being
    // local, it also keeps values of one call from reaching the next.
    notation::Table::Carried carried;
    // The order of the list is part of the rules. V2 must precede V3 for sgn, V1 must precede V9
    // for n_creative and n_musician, and V3 must precede V4 and V5 for n_trade. The loop has no
    // early exit, so a block whose gate fails does not keep the later ones from being tried. The
    // list holds addresses, so no table is copied.
    for (const notation::Table* t : {&kBlockV1, &kBlockV2, &kBlockV3, &kBlockV4, &kBlockV5, &kBlockV6, &kBlockV7, &kBlockV8, &kBlockV9, &kBlockV10, &kBlockV11, &kBlockV12, &kBlockV13, &kBlockV14}) t->run(s, carried);
}
