// Jupiter and Saturn as strong planets. Jupiter: the law and the courts, state
// office, trade, political science, taxes, banking, economics and bookkeeping,
// and the protective services for a man whose significator is Mars. Saturn:
// cattle and the land, administration and high office, building, cleaning,
// stoking and gardening.
//
// Saturn's manager chain stands where it never fires (its block admits only the
// Moon or Saturn as significator and its gates ask for a low honour); it is kept
// there with its text, its five nested tests joined into one row.
#include "profession/by_planet/strong_planet_tables.h"

#include "profession/notation/notation.h"

namespace {

using notation::Notation;

const notation::Table kBlockJ1{{
    .notation = Notation::ActionLord,
    .routine = "professions_by_strong_planet",
    .block = "J1",
    .gate = "sex = 1",
    .rows =
        {
            {"J1.1", "(sig = 6 and anar ≠ 6 and S(5) > 0.6) or (sig = 7 and vst(7) = \"BL\") or (sig = 3 and S(7) > 1.4 and msa(6) = 1 and S(1) > 1 and S(5) > 0.6 and E(6) > 2.5)", "gate for rows J1.2 to J1.7"},
            {"J1.2", "S(4) < 1.3 and S(8) < 1 and S(7) < 1.5 and S(9) < 1 and anar ≠ 7 and anar ≠ 6 and B(7) > 3", "gate for rows J1.3 and J1.4"},
            {"J1.3", "(hon ≥ 2 and msa(6) = 1 and Sup(6) > 9 and A(6) > 65 and K(6) > 3 and B(VL(1)) > 8 and B(VL(10)) > 12) or (msa(6) = 1 and S(1) > 0.1 and S(5) > 0.2 and B(6) > 18 and E(6) > 4) or (hon > 1 and S(7) > 1 and S(5) > 0.6 and E(6) > 2 and Sup(6) > 9 and |E(5)| > 4 and B(7) > 8) or (S(2) < 1 and hon > 1 and B(6) > 14 and K(6) > 7 and A(6) > 50 and Sup(6) > 9 and E(6) > 3) or (S(5) > 0.2 and hon > 0.5 and B(6) > 27 and K(6) > 1 and A(6) > 65 and Sup(6) > 5 and E(6) > 8) or (hon > 2 and A(1) > 85)", "gate for row J1.4"},
            {"J1.4", "(alc = 6 and anar ≠ 1 and Sup(6) > 9 and B(5) > 12 and E(R(10)) > 2 and Sup(R(1)) > 9) or (msa(1) = 1 and anar ≠ 7 and A(6) > 65 and Sup(1) > 6 and E(6) > 4 and B(6) > 18) or (B(6) > 22 and Sup(6) > 9) or (B(7) > 2 and Sup(R(10)) > 3.5 and E(6) > 1 and B(6) > 22 and Sup(6) > 9) or (anar ≠ 7 and E(6) > 9 and K(7) > 6) or (msa(1) = 1 and B(7) > 16 and A(6) > 50 and Sup(6) > 9 and B(6) > 14 and aux(3) > 0)", "\"Судья,сенатор,советник,канцлер,доктор гражданского права,должностнoe лицo.\""},
            {"J1.5", "(sig = 4 and S(6) > 0.8 and C(3,9) > 3 and Sup(3) > 6 and B(4) > 12 and B(3) > 6 and E(3) > 9) or (sig = 6 and S(3) > 0.5 and anar ≠ 3 and B(3) > 8 and A(3) > 68 and E(3) > 4 and A(7) > 50 and |E(R(3))| > 3)", "\"Писатель-(философ).\"; n_writer += 1"},
            {"J1.6", "(C(3,9) > 0 and anar ≠ 7 and E(7) > 4) or (C(3,9) > 2 and anar ≠ 6 and anar ≠ 7)", "gate for row J1.7"},
            {"J1.7", "(A(5) > 60 and |E(5)| > 4 and |E(1)| ≥ 3 and |E(7)| ≥ 5 and K(6) > 1.5 and B(6) > 14 and Sup(1) > 6) or (hon > 2 and B(4) > 19 and A(1) > 75 and K(R(10)) > 1 and |E(1)| > 4 and A(6) > 65 and B(6) > 11 and B(VL(10)) > 22) or (hon > 2 and B(4) > 17 and A(1) > 65 and K(R(10)) > 6 and |E(1)| > 6 and A(6) > 50 and Sup(6) > 4 and B(6) > 14 and B(VL(10)) > 13) or (hon > 1.5 and E(6) > 4.5 and Sup(1) > 8 and B(4) > 11 and B(`atmakaraka`) > 22) or (hon > 2 and anar ≠ 7 and B(7) > 20 and A(6) > 65 and B(4) > 19 and Sup(1) > 3 and Sup(7) > 3.5 and |E(R(10))| > 6) or (hon > 3 and |E(1)| > 4 and E(7) > 2 and E(6) > 3.5 and B(6) > 11 and Sup(1) > 3)", "\"Министр.\"; n_manager += 1; hon += 1"},
            {"J1.8", "(sig = 6 and Sup(6) < 8 and mut > 5 and fire < 4) or (sig = 3 and B(3) < 9)", "gate for rows J1.9 to J1.11"},
            {"J1.9", "S(1) < 1 and S(4) < 1.4 and S(5) < 2 and S(8) < 1 and S(9) < 2 and S(10) < 1 and C(3,9) < 3 and mut > card", "gate for rows J1.10 and J1.11"},
            {"J1.10", "earth > fire and n_trade > 0 and Sup(R(2)) > 3", "\"Торговля.\"; gate for row J1.11"},
            {"J1.11", "alc = 4 and blord = 4 and K(3) > 3 and hon < 1", "\"Торговец (тканями, одеждой, шерстяной мануфактурой).\""},
            {"J1.12", "hon < 4 and E(6) > 6 and A(3) > 90 and sig = 6 and B(6) > 17", "\"Юриспруденция,правосудие.\""},
            {"J1.13", "(S(4) > 1.1 and sig2 = 6 and |E(6)| > 8 and A(2) > 120 and A(6) > 90 and Sup(6) > 4) or (sig2 = 4 and S(6) > 1.8 and A(6) > 85 and E(2) > 4 and Sup(6) > 4 and |E(6)| > 8 and A(2) > 120 and alc = 3)", "\"Право и организация социального обеспечения\""},
            {"J1.14", "always", "`strong_planet_flags`[6] := 1 (no sentence)"},
        },
}};

const notation::Table kBlockJ2{{
    .notation = Notation::ActionLord,
    .routine = "professions_by_strong_planet",
    .block = "J2",
    .gate = "(sig = 3 and n_business < 2 and C(3,10) > 3 and E(3) > 1.5 and A(7) > 50) or (sig = 6 and S(3) > 0.6 and |E(3)| > 12)",
    .rows =
        {
            {"J2.1", "K(10) > 2 and A(10) > 75 and Sup(10) > 5 and anar ≠ 6 and B(3) > 5", "\"Политология.\""},
            {"J2.2", "(hon < 1 and E(R(4)) > 5 and A(7) > 90) or (OddA(3) > EvenA(3) and B(3) > 13 and E(R(4)) > 4 and S(7) > 1)", "\"Историк,историк-архивовед.\"; n_scientist += 1"},
        },
}};

// J3.3 sets its own floor of hon > 2 because two branches of J3.2 do not test hon and the other
// two ask only for more than 1.5. The raise in J1.7 counts here: a man at 1.8 who received the
// minister sentence arrives with 2.8 and clears the floor, where 1.8 would stop. J3.4 is outside
// the J3.1 chain, but it asks for sig = 6, so a chart let in by sig = 1 cannot reach its sentence.
const notation::Table kBlockJ3{{
    .notation = Notation::ActionLord,
    .routine = "professions_by_strong_planet",
    .block = "J3",
    .gate = "(sig = 6 and S(5) > 1) or sig = 1",
    .rows =
        {
            {"J3.1", "S(4) < 1.3 and S(8) < 1 and S(9) < 1 and S(10) ≤ 1 and anar ≠ 7 and anar ≠ 6", "gate for rows J3.2 and J3.3"},
            {"J3.2", "(Sup(6) > 11 and R(10) = 6 and vst(VL(10)) = \"BL\" and hon > 1.5 and B(VL(10)) > 12 and |K(7)| > 4) or (E(6) > 5 and S(2) < 1 and hon > 1.5 and A(6) > 85 and S(3) > 0.2 and A(10) > 75) or (R(10) = 5 and B(6) > 18 and |E(R(10))| > 9 and card > 9) or (|E(R(10))| > 8 and A(1) > 99 and B(6) > 18)", "gate for row J3.3"},
            {"J3.3", "hon > 2 and anar ≠ 6 and anar ≠ 7 and anar ≠ 1 and |E(R(10))| > 7 and card > 5 and B(6) > 12", "\"Правитель провинций,городов.\""},
            {"J3.4", "sig = 6 and A(1) > 99 and E(6) > 9 and B(VL(9)) > 17 and A(9) > 55 and Sup(9) > 8 and B(6) > 18", "\"Лидер масс.\""},
        },
}};

// The distance sep(2,6) counts in three separate bands: below 12 but not 0, between 106.5 and 109,
// and between 112 and 128. A value of 108 passes, while 110 falls in the gap and needs the first
// branch of J4.2, which does not look at the distance. Exactly 0 is refused although 0.5 is
// accepted. J4.3 then tests hon after any raise made by J1.7.
const notation::Table kBlockJ4{{
    .notation = Notation::ActionLord,
    .routine = "professions_by_strong_planet",
    .block = "J4",
    .gate = "sig = 5 or sig = 7 or (sig = 3 and S(5) > 0.3) or sig = 6",
    .rows =
        {
            {"J4.1", "S(1) < 1.3 and S(2) < 1 and S(4) < 1.3 and S(9) < 1.7", "gate for rows J4.2 and J4.3"},
            {"J4.2", "(B(3) > 6 and S(5) > 2 and E(7) > 22 and Sup(7) > 6) or (sep(2,6) < 12 and sep(2,6) ≠ 0) or (sep(2,6) > 106.5 and sep(2,6) < 109) or (sep(2,6) > 112 and sep(2,6) < 128)", "gate for row J4.3"},
            {"J4.3", "A(7) > 54 and n_business < 3 and hon > 2 and B(7) > 8 and |E(7)| > 4 and Sup(7) > 6.5 and A(5) > 45 and B(VL(8)) > 7", "\"Налоговый инспектор. Cборщик налогов, работник пенсионного фонда и т.п.\""},
        },
}};

// Two chains share the gate and do not depend on each other: J5.1 leads to the banker, J5.3 to the
// legal professions. Their limits differ, so S(5) at 1.5 leaves the first open, which allows less
// than 2, and closes the second, which needs less than 1. J5.4 narrows the block's gate again: sig
// = 7 with sig2 = 5 gets into the block and may reach J5.2, but it cannot pass J5.4, which admits
// only sig 6 or 3.
const notation::Table kBlockJ5{{
    .notation = Notation::ActionLord,
    .routine = "professions_by_strong_planet",
    .block = "J5",
    .gate = "sig = 6 or (sig = 3 and |E(6)| > 3) or (sig = 7 and sig2 = 5)",
    .rows =
        {
            {"J5.1", "S(1) < 1 and S(2) < 1 and S(5) < 2 and S(8) < 1 and S(9) < 1.2", "gate for row J5.2"},
            {"J5.2", "`life_score_wealth` > 40 and B(VL(2)) > 2 and anar ≠ R(2) and blord ≠ 9 and alc = 6 and A(6) > 60 and anar ≠ 7 and B(6) > 12 and E(6) > 3.5 and anar ≠ 6", "\"Банкир.\""},
            {"J5.3", "AL(4) < 1 and S(1) < 1 and S(2) < 1 and S(4) < 1 and S(5) < 1 and S(7) < 1 and S(8) < 1 and S(9) < 1", "gate for rows J5.4 to J5.6"},
            {"J5.4", "sig = 6 or (sig = 3 and S(6) > 0.6 and alc ≠ 8 and |E(6)| > 3 and earth > 1)", "gate for rows J5.5 and J5.6"},
            {"J5.5", "(S(3) > 0.1 and S(6) > 0.5) or (AL(3) > 0.5 and S(6) > 0.5) or aux(3) > 0", "gate for row J5.6"},
            {"J5.6", "A(6) > 60 and C(3,9) > 2 and Sup(6) > 5 and B(6) > 6 and K(6) > 2", "\"Юридические профессии.\""},
        },
}};

// The tests of n_bookkeeping, in the gate, J6.1 and J6.4, come before the rows that raise it, so
// the block's own sentences cannot open its gates. J6.6 adds 1 and J6.7 adds 2. They share the
// gates down to J6.5 but neither gates the other, so a woman who meets both goes from 1 to 4. The
// chain from J6.8 needs J6.1 and J6.2 but not J6.3 to J6.5, which lets the financier sentence come
// without any bookkeeping sentence.
const notation::Table kBlockJ6{{
    .notation = Notation::ActionLord,
    .routine = "professions_by_strong_planet",
    .block = "J6",
    .gate = "(sig = 4 and n_bookkeeping > 1 and S(3) > 0.9 and S(7) > 0.7 and S(6) > 1.3) or (sig = 6 and S(3) > 0.2) or (AL(3) > 0.5 and OddA(3) > EvenA(3) and S(6) > 1.2) or (S(7) > 1.7 and E(4) < 27)",
    .rows =
        {
            {"J6.1", "(n_bookkeeping ≥ 1 and B(6) > 11 and Sup(6) > 5.5 and earth > 1.5) or sig = 6 or (sig = 3 and S(4) > 0.2 and A(6) > 40) or (sig = 7 and S(3) > 0.5 and S(5) > 0.5) or (sig = 4 and S(6) > 2)", "gate for rows J6.2 to J6.10"},
            {"J6.2", "S(1) < 2.1 and S(2) < 2.2 and S(4) < 2.7 and S(5) < 3 and S(8) < 2 and S(9) < 1.3", "gate for rows J6.3 to J6.10"},
            {"J6.3", "sig ≠ 4 and Moist(4) < 6 and anar ≠ 3 and earth > 1.7 and fire < 9 and OddA(3) > 3", "gate for rows J6.4 to J6.7"},
            {"J6.4", "(S(5) < 0.3 and S(7) > 0.4 and B(7) > 3 and n_bookkeeping > 0) or (sig = 3 and blord = 6 and sig2 = 7 and sig3 = 6 and |E(3)| > 4) or (blord = 3 and B(3) > 9 and B(7) > 12 and `sidereal_sign_saturn` = VS(3)) or (hon < 4.5 and S(7) > 1.9 and blord = 4 and R(5) = 4 and E(4) > 2 and B(VL(5)) > 12) or (sig2 = 6 and S(3) > 0.6) or (sig = 7 and anar ≠ 3 and C(3,10) > 0 and E(7) > 3 and |E(3)| > 4) or (sig = 7 and S(3) > 0.5 and C(3,10) > 0 and A(6) > 70) or (sig = 6 and S(3) > 0.4 and B(6) > 12 and C(3,10) ≥ 2 and n_bookkeeping > 0)", "gate for rows J6.5 to J6.7"},
            {"J6.5", "(B(R(3)) > 3 and earth > 1.5 and Sup(6) > 3 and B(6) > 6 and S(1) < 1.9) or (`sidereal_sign_mercury` = VS(1) and B(VL(1)) > 14)", "gate for rows J6.6 and J6.7"},
            {"J6.6", "|E(7)| ≥ 1 and S(4) < 2.5", "\"Экономические профессии: Аудитор Брокер Инкассатор Сметчик Снабженец Страховой агент Финансовый консультант Связи с общественностью Товаровед Трейдер Экономист Бухгалтер Экспедитор .\"; n_bookkeeping += 1"},
            {"J6.7", "sex = 2 and E(4) < 27", "\"Бухгалтер.\"; n_bookkeeping += 2"},
            {"J6.8", "Sup(6) > 9", "gate for rows J6.9 and J6.10"},
            {"J6.9", "(sig = 6 and alc = 6 and anar ≠ 7) or (S(6) > 0.9 and B(6) > 17)", "gate for row J6.10"},
            {"J6.10", "S(7) > 0.3 and blord ≠ 4 and A(6) > 70", "\"Банкир Финансист.\""},
        },
}};

// Two different values are compared with planet 5 in J7.1: the second branch tests anar, the third
// `anareta_ancient`. A chart with anar = 5 loses the second way but can still pass by the third,
// where Sup(5) need only exceed 2.7 instead of 3, so 2.8 is enough there. J7.2 takes K(5) by size,
// so −3 meets its limit of 2.5 as well as 3 does. The significator here is Mars, yet the block
// runs only when Jupiter is strong, because it belongs to Jupiter's list.
const notation::Table kBlockJ7{{
    .notation = Notation::ActionLord,
    .routine = "professions_by_strong_planet",
    .block = "J7",
    .gate = "sig = 5 and sex = 1 and anar ≠ 10 and S(8) < 1 and S(9) < 1",
    .rows =
        {
            {"J7.1", "(S(5) > 1 and msa(5) = 1 and Sup(5) > 3 and C(8,10) > 1) or (anar ≠ 5 and AL(5) > 0.5 and E(5) > 1 and Sup(5) > 3) or (`anareta_ancient` ≠ 5 and S(10) > 0 and A(5) > 45 and msa(5) = 1 and Sup(5) > 2.7)", "gate for row J7.2"},
            {"J7.2", "S(1) < 1 and S(2) < 1 and S(6) < 1 and S(4) < 1 and B(5) > 9 and |K(5)| > 2.5 and A(5) > 60", "\"Oхранительные профессии (МЧС,МВД,Вооруженные Силы и т.п.)\""},
        },
}};

// This row has a block without a gate because it carries its whole condition itself, including the
// test for the Moon as significator. E(7) is taken by size, so −7 passes the limit of 6 just as 7
// does. Nothing here closes the next block: Sa2 sets no limit on S(2) or S(7), so a chart with
// both high may receive the farming sentence after the cattle one.
const notation::Table kBlockSa1{{
    .notation = Notation::ActionLord,
    .routine = "professions_by_strong_planet",
    .block = "Sa1",
    .rows =
        {
            {"Sa1.1", "sig = 2 and S(7) > 1.2 and B(3) > 3 and A(2) > 130 and |E(7)| > 6 and M(7) > 15 and S(2) > 3", "\"Cкотовод.\""},
        },
}};

// Saturn as significator is admitted only when A(2) is greater than A(9): 80 against 75 opens the
// block, equal values do not. Sa2.1 puts a ceiling on seven planets and leaves out 2, 6 and 7, so
// a high S for those does not close the row. n_agriculture is only read here and in Sa5. No row of
// the Jupiter or Saturn tables raises it, so it must have its value before they run.
const notation::Table kBlockSa2{{
    .notation = Notation::ActionLord,
    .routine = "professions_by_strong_planet",
    .block = "Sa2",
    .gate = "sig = 2 or (sig = 7 and A(2) > A(9))",
    .rows =
        {
            {"Sa2.1", "S(1) < 1 and S(3) < 1 and S(4) < 1 and S(5) < 1 and S(8) < 1 and S(9) < 1 and S(10) < 1", "gate for row Sa2.2"},
            {"Sa2.2", "hon < 1 and mut > 8 and n_agriculture > 0 and A(7) > 90", "\"Cельское хозяйство,земледелие.\""},
        },
}};

// Sa3.2 is stricter than the gate for sig = 1: S(7) of 0.6 with A(6) of 50 enters the block, but
// the chart goes no further unless vst(7) is "BL" and B(6) exceeds 17. Among the ceilings of
// Sa3.1, S(5) > 0.1 is a floor, so an S(5) of 0 closes the block's sentences. Sa3.4 emits and also
// gates Sa3.5, so the high position is named only after the administration sentence, and sig2 = 8
// suppresses both. The hon tests in Sa3.3 use the value after any raise from J1.7.
const notation::Table kBlockSa3{{
    .notation = Notation::ActionLord,
    .routine = "professions_by_strong_planet",
    .block = "Sa3",
    .gate = "(sig = 3 and B(6) > 20 and alc = 3 and Sup(6) > 9 and E(3) > 9) or (sig = 1 and S(7) > 0.5 and A(6) > 45) or (sig = 3 and vst(7) = \"BL\") or (sig = 7 and B(7) > 9) or (sig = 7 and vst(7) = \"BL\" and vst(6) = \"BL\")",
    .rows =
        {
            {"Sa3.1", "S(4) < 3 and S(2) < 1 and S(5) > 0.1 and S(8) < 1.3", "gate for rows Sa3.2 to Sa3.5"},
            {"Sa3.2", "sig = 3 or (sig = 1 and vst(7) = \"BL\" and B(6) > 17) or (sig = 7 and S(9) < 1 and blord ≠ 4) or (sig = 7 and Sup(6) > 7) or (sig = 5 and S(3) > 0.1)", "gate for rows Sa3.3 to Sa3.5"},
            {"Sa3.3", "(hon > 4 and msa(7) = 1 and anar ≠ 7 and vst(6) = \"BL\" and |E(7)| > 22) or (hon > 2 and blord ≠ 9 and B(VL(10)) > 15 and B(6) ≥ 5 and M(7) < 12 and A(1) > 59 and Sup(6) > 3 and |K(6)| > 1) or (hon > 2 and msa(7) = 1 and anar ≠ 7 and vst(6) = \"BL\" and vst(7) = \"BL\" and |E(7)| > 4 and A(7) > 33 and B(7) > 15)", "gate for rows Sa3.4 and Sa3.5"},
            {"Sa3.4", "sig2 ≠ 8", "\"Управленец.Организатор.Администрация.\"; gate for row Sa3.5"},
            {"Sa3.5", "S(2) < 1 and aux(1) > 0 and Sup(6) > 8 and B(VL(10)) > 16", "\"Высокопоставленное положение или должность.\""},
        },
}};

// Sa4.3 must come before Sa4.4, which reads sgn. A significator at 200 gives 200 / 30 + 1 = 7.67,
// cut to 7, which is accepted; at 95 the result is 4, which is not. Signs 3, 4, 6, 11 and 12 are
// the ones refused. The sign concerns only the builder: the cleaning rows Sa4.7 to Sa4.9 depend on
// Sa4.1 and ignore it. A chart let in by sig = 5 can reach only the builder sentence, through the
// last two branches of Sa4.6, because the other branches and Sa4.8 require sig = 7.
const notation::Table kBlockSa4{{
    .notation = Notation::ActionLord,
    .routine = "professions_by_strong_planet",
    .block = "Sa4",
    .gate = "sig = 7 or (sig = 5 and sig2 = 3 and K(7) > 6)",
    .locals = {"sgn"},
    .rows =
        {
            {"Sa4.1", "(aux(5) > 0 and A(7) > 62) or (S(7) > 1 and Sup(7) > 2) or |E(7)| > 4", "gate for rows Sa4.2 to Sa4.9"},
            {"Sa4.2", "(sex = 1 and S(6) < 1 and S(8) < 1 and S(9) < 1 and S(4) < 3) or (sex = 2 and sig = 7 and B(5) > 20) or (sex = 2 and sig = 7 and E(5) > 4)", "gate for rows Sa4.3 to Sa4.6"},
            {"Sa4.3", "always", "— computes sgn := Fix(pos(sig)/30 + 1)"},
            {"Sa4.4", "sgn < 3 or sgn = 5 or sgn = 9 or sgn = 10 or sgn = 8 or sgn = 1 or sgn = 7", "gate for rows Sa4.5 and Sa4.6"},
            {"Sa4.5", "sig2 ≠ 8", "gate for row Sa4.6"},
            {"Sa4.6", "(sig = 7 and hon ≤ 3 and |E(5)| > 7 and S(5) ≥ 1 and mut > 6 and B(5) > 9) or (sig = 7 and E(7) > 5 and A(5) > 85 and Aff(7) > 5 and A(3) < 45 and E(5) > 4) or (sig = 7 and sig3 ≠ 6 and B(5) > 20 and Sup(7) > 12) or (S(5) > 2 and A(5) > 65 and hon < 3 and mut > 4.5) or (alc = 7 and A(5) > 50 and A(7) > 65 and Sup(7) > 9 and B(7) > 9)", "\"Строитель.\""},
            {"Sa4.7", "S(1) < 1 and S(3) < 1 and S(5) < 1 and S(6) < 1 and S(8) < 1 and S(9) < 1 and S(10) < 1", "gate for rows Sa4.8 and Sa4.9"},
            {"Sa4.8", "sex = 2 and sig = 7 and alc ≠ 6 and blord ≠ 6", "gate for row Sa4.9"},
            {"Sa4.9", "(C(3,10) < 3 and M(7) > 18 and Aff(7) > 5 and |E(7)| > 5 and A(3) < 45) or (sig2 = 2 and S(4) < 1 and hon < 2.5 and B(6) < 11 and A(6) < 51 and Aff(7) > 3.5 and M(7) > 14 and A(2) > 70 and B(2) > 6 and mut > 6)", "\"Уборочные профессии:горничная дворник клинер мусоропроводчик,уборщик мусора.\""},
        },
}};

const notation::Table kBlockSa5{{
    .notation = Notation::ActionLord,
    .routine = "professions_by_strong_planet",
    .block = "Sa5",
    .gate = "sig = 7 or (sig = 2 and n_agriculture > 1 and A(7) > 90) or (sig = 2 and S(7) > 1.2 and M(7) > 15)",
    .locals = {"sgn"},
    .rows =
        {
            {"Sa5.1", "S(3) < 0.5 and S(5) < 1 and S(8) < 0.5 and hon < 1 and mut > 8 and card < 3", "gate for rows Sa5.2 to Sa5.7"},
            {"Sa5.2", "S(1) < 0.5 and S(9) < 0.5 and AL(3) < 1 and S(4) < 0.5 and S(10) < 0.5", "gate for rows Sa5.3 to Sa5.7"},
            {"Sa5.3", "S(6) < 0.5 and AL(4) < 1 and mut > 6 and aux(4) < 1 and n_agriculture > 0 and E(7) > 2", "gate for rows Sa5.4 to Sa5.7"},
            {"Sa5.4", "always", "— computes sgn := Fix(pos(sig)/30 + 1)"},
            {"Sa5.5", "sgn = 1 or sgn = 4 or sgn = 7 or sgn = 10", "\"Работники сельского хозяйства: Агроном Ветеринар Животновод Фермер\"; gate for rows Sa5.6 and Sa5.7"},
            {"Sa5.6", "sex = 1", "\"Комбайнер Пастух Скотник Специалист по стрижке овец Тракторист.\""},
            {"Sa5.7", "sex = 2", "\"Доярка Оператор машинного доения.\""},
            {"Sa5.7 then", "(S(3) < 0.5 and S(5) < 1 and S(8) < 0.5 and hon < 1 and mut > 8 and card < 3) and (S(1) < 0.5 and S(9) < 0.5 and AL(3) < 1 and S(4) < 0.5 and S(10) < 0.5) and ((sig = 3 and sig2 = 5 and hon > 2) or (sig = 5 and A(7) > 80) or (sig = 7 and hon > 1 and vst(7) = \"BL\" and S(5) > 0.8)) and ((hon > 4 and S(9) < 1 and L(308) is not empty) or (sig = 7 and B(7) > 9)) and ((sig = 7 and B(7) > 9 and E(3) > 1.5 and B(3) > 7 and vst(3) = \"BL\") or (sig = 3 and S(7) > 1 and vst(7) = \"BL\") or (sig = 5 and S(3) > 1) or (sig = 7 and vst(7) = \"BL\" and S(3) > 0.5)) and ((sig = 7 and Sup(6) > 7 and B(VL(10)) > 25) or (AL(4) < 1 and S(4) < 1 and S(2) < 1 and B(5) > 8 and S(9) < 1)) and ((B(6) > 14 and S(3) > 0.1 and msa(5) = 1) or (S(7) > 0.5 and S(3) > 0.1) or (S(10) > 0.5 and S(9) < 1))", "\"Управленец.Организатор.Администрация.Менеджер.\""},
            {"Sa5.8", "sex = 1 or (sex = 2 and sig = 7 and B(5) > 20) or (sex = 2 and sig = 7 and M(7) > 18)", "gate for rows Sa5.9 to Sa5.17"},
            {"Sa5.9", "sex = 1 and S(8) < 1 and hon < 8 and S(3) < 1 and mut > 4.5 and card < 7 and Sup(6) < 6 and B(6) < 17 and A(7) > 70 and M(7) > 10 and B(7) > 12", "\"Кочегар, истопник.\"; n_worker += 1"},
            {"Sa5.10", "aux(5) > 0 or S(5) ≥ 1 or |E(7)| > 5", "gate for rows Sa5.11 to Sa5.14"},
            {"Sa5.11", "always", "— computes sgn := Fix(pos(sig)/30 + 1)"},
            {"Sa5.12", "sgn < 3 or sgn = 5 or sgn = 9 or sgn = 10 or sgn = 8 or sgn = 1 or sgn = 7", "gate for rows Sa5.13 and Sa5.14"},
            {"Sa5.13", "sig = 7 and alc ≠ 6", "gate for row Sa5.14"},
            {"Sa5.14", "(hon < 4 and Sup(7) > 7 and B(7) > 9 and M(7) > 9 and A(7) > 65 and |E(5)| > 6 and B(5) > 9 and mut > 6) or (M(7) > 18 and Aff(5) > 4.5 and Aff(7) > 5 and A(5) > 85) or (hon < 3 and S(6) < 1 and S(9) < 1 and K(7) > 1 and AL(4) ≤ 1 and S(4) < 1 and mut > 5 and anar ≠ 7 and blord ≠ 9 and Sup(7) > 4)", "\"Строитель.\""},
            {"Sa5.15", "sig = 2 or sig = 7", "gate for rows Sa5.16 and Sa5.17"},
            {"Sa5.16", "hon < 1 and A(7) > 90 and msa(7) = 1 and n_agriculture > 1", "\"Cадовник,землекоп,свечник,красильщик черной ткани,скотовод,пастух коров.\""},
            {"Sa5.17", "sig2 = 7 and S(6) > 0.4 and B(6) > 15 and Sup(2) > 5.5 and E(2) > 9 and |E(7)| > 6", "\"Выгода от скотоводства.\""},
        },
}};

}  // namespace

// Jupiter is read before Saturn in the walk, so what these tables change is still in force when
// Saturn's turn comes. The change that matters most is J1.7's raise of hon: a man at 3.5 leaves
// with 4.5, which meets the hon > 4 of Sa3.3's first branch. If Jupiter's significance is 0.1 or
// less this function is not called, and Saturn's rows then see hon without that raise.
void strong_planet_jupiter_professions(Session& s) {
    // The position in this list is the running order, and J1 has to stay ahead of J3 and J4, which
    // test the hon it may raise. A failed gate ends only its own table, and the loop goes on to
    // the next. A new block takes effect only once it is added here. The list holds pointers, so
    // the tables are not copied.
    for (const notation::Table* t : {&kBlockJ1, &kBlockJ2, &kBlockJ3, &kBlockJ4, &kBlockJ5, &kBlockJ6, &kBlockJ7}) t->run(s);
}

// Runs with whatever hon Jupiter's tables left. Saturn's own rows only read hon, n_agriculture and
// the other scores they test; the one counter they change is n_worker, raised by the stoker row
// Sa5.9, and no row of these tables reads it back. The blocks therefore do not influence one
// another, and their order decides only the order of the sentences.
void strong_planet_saturn_professions(Session& s) {
    // Sa4 and Sa5 both name sgn among their locals and both compute it, so neither relies on the
    // other having run. Their gates overlap at sig = 7, and the builder stands in both, at Sa4.6
    // and Sa5.14, under different conditions. A limit changed in one does not carry over to the
    // other, and a chart may meet both.
    for (const notation::Table* t : {&kBlockSa1, &kBlockSa2, &kBlockSa3, &kBlockSa4, &kBlockSa5}) t->run(s);
}
