// Venus as a strong planet: the fine arts and humanities, cinema, the stage,
// music and painting, then the crafts, dance, hairdressing, design, writing,
// architecture, fashion modelling, film and photography.
//
// Two rows never fire where they stand (the hairdresser by education after the
// hairdresser's own test, and the perfumer inside gates that admit only other
// significators); they are kept there with their texts.
#include "profession/by_planet/strong_planet_tables.h"

#include "core/session.h"
#include "profession/notation/notation.h"

namespace {

using notation::Notation;

// One sentence stands at the end of a chain: the block gate, then SV1.1, then SV1.2 must hold
// before SV1.3 is asked. SV1.2 has two ways in. The first is for sig = 4 and takes E(4) by its
// size, the second wants blord = 4 and a positive E(4). With E(4) = -3 the first can still hold,
// since 3 is above 2, while the second fails its E(4) > 1. The second also narrows S(7) to below
// 1, where SV1.1 lets it reach almost 1.9.
const notation::Table kBlockSV1{{
    .notation = Notation::ActionLord,
    .routine = "professions_by_strong_planet",
    .block = "SV1",
    .gate = "sig = 4 or (sig = 3 and S(4) > 0.5) or sig = 9",
    .rows =
        {
            {"SV1.1", "S(1) < 1.3 and S(5) < 1 and S(8) < 1 and S(7) < 1.9 and S(10) < 1", "gate for rows SV1.2 and SV1.3"},
            {"SV1.2", "(sig = 4 and Sup(9) > 12 and A(9) > 50 and B(4) > 12 and |E(4)| > 2) or (S(9) > 0.1 and anar ≠ 4 and B(4) > 12 and Sup(4) > 4.5 and S(7) < 1 and blord = 4 and E(4) > 1 and A(4) > 99 and Sup(9) > 4 and |K(9)| > 3)", "gate for row SV1.3"},
            {"SV1.3", "EvenA(4) > OddA(4)", "\"Искусства и гуманитарные науки. Изящные искусства.\""},
        },
}};

// The rows form separate branches under one gate. SV3.1 and SV3.2 lead to SV3.3 to SV3.8 and to
// SV3.9 to SV3.11, SV3.12 leads to SV3.13, SV3.14 leads to SV3.15 to SV3.32, and SV3.33 stands
// alone, so several sentences can come from one run. SV3.2 wants point 2 within 8 of a separation
// of 0, 60, 120 or 180 from point 7, 9 or 4, or within 1 of 90 from point 9. A sep(2,4) of 118
// passes, 100 does not, and exactly 0 is refused.
const notation::Table kBlockSV3{{
    .notation = Notation::ActionLord,
    .routine = "professions_by_strong_planet",
    .block = "SV3",
    .gate = "anar ≠ 4",
    .rows =
        {
            {"SV3.1", "S(2) < 2.3 and S(8) < 1 and S(7) < 1.6 and S(6) < 1", "gate for rows SV3.2 to SV3.11"},
            {"SV3.2", "(sep(2,7) < 8 and sep(2,7) ≠ 0) or sep(2,7) > 172 or (sep(2,7) > 112 and sep(2,7) < 128) or (sep(2,7) > 52 and sep(2,7) < 68) or (sep(2,9) > 89 and sep(2,9) < 91) or (sep(2,9) > 112 and sep(2,9) < 128) or (sep(2,9) > 52 and sep(2,9) < 68) or sep(2,9) > 172 or (sep(2,9) < 8 and sep(2,9) ≠ 0) or (sep(2,4) > 112 and sep(2,4) < 128) or (sep(2,4) > 52 and sep(2,4) < 68) or sep(2,4) > 172 or (sep(2,4) < 8 and sep(2,4) ≠ 0)", "gate for rows SV3.3 to SV3.11"},
            {"SV3.3", "(sig = 4 and E(4) > 0 and B(4) > 20 and A(4) > 120) or (|E(4)| > 3 and Sup(9) > 5 and B(4) > 12) or sg(4) = 7 or (sg(4) = 2 and Sup(4) > 6.7 and B(4) > 13) or sg(4) = 1 or sg(4) = 11 or sg(4) = 12", "gate for rows SV3.4 to SV3.8"},
            {"SV3.4", "blord = 4 or (blord = 3 and S(4) > 1)", "gate for rows SV3.5 to SV3.8"},
            {"SV3.5", "(S(4) > 1 and hon < 5 and E(4) > 3 and B(4) > 7 and A(9) > 120 and Sup(9) > 5) or (sig = 4 and lord = 4) or (sig = 3 and sig2 = 4) or sig = 9 or (sig ≠ 5 and sig ≠ 10 and sig ≠ 8 and sig2 = 4)", "gate for rows SV3.6 to SV3.8"},
            {"SV3.6", "(B(4) > 13 and S(7) ≤ 1 and S(10) < 2 and S(2) < 1 and S(8) < 1 and anar ≠ 7 and A(9) > 60 and A(8) > 50 and |E(R(5))| > 4 and B(VL(5)) > 20) or (sig ≠ 1 and Sup(4) > 5 and A(9) > 65 and B(4) > 7 and E(4) > 3.5 and Sup(9) > 5)", "\"Киноискусство,режиссер,оператор.\"; n_film_director += 1"},
            {"SV3.7", "sex = 2", "gate for row SV3.8"},
            {"SV3.8", "(S(9) > 0.5 and hon < 3.5 and AL(4) > 0.8 and K(9) > 1.5 and msa(4) = 1 and A(4) > 120 and B(4) > 20 and |K(4)| > 3) or (B(4) > 20 and A(4) > 120 and alc = 4) or (Sup(9) > 5 and A(9) > 65 and Sup(4) > 1.9 and K(9) > 7 and A(4) > 99 and B(4) > 14)", "\"Фотомодель.\""},
            {"SV3.9", "sig = 4 or sig = 9", "gate for rows SV3.10 and SV3.11"},
            {"SV3.10", "(B(4) > 11 and Sup(9) > 7 and A(9) > 45 and S(5) < 1 and S(7) < 1 and S(10) < 1.1 and A(4) > 130) or (S(10) < 1 and S(7) < 1 and S(5) < 1 and S(8) < 1 and S(9) > 0 and Sup(4) > 8)", "gate for row SV3.11"},
            {"SV3.11", "sg(3) = 7 or sg(3) = 2", "\"Сочинение музыки.\""},
            {"SV3.12", "(sig = 4 and anar ≠ 4 and vst(VL(1)) = \"BL\") or (sig = 9 and anar ≠ 9 and n_creative > 0)", "gate for row SV3.13"},
            {"SV3.13", "(S(10) < 1 and K(9) > 3 and S(7) < 2 and msa(4) = 1 and air > earth and A(4) > 99 and E(R(5)) > 4.5 and Sup(4) > 2.5 and Sup(9) > 5) or (S(3) > 0.2 and AL(3) > 0.1 and S(7) < 1 and A(4) > 130 and E(R(5)) > 3.5 and Sup(4) > 2 and Sup(9) > 5)", "\"Aртист,актер.\""},
            {"SV3.14", "S(1) < 1.9 and S(5) < 1 and S(6) < 2.4 and S(8) < 1 and S(10) < 1.1", "gate for rows SV3.15 to SV3.32"},
            {"SV3.15", "(B(4) > 12 and Sup(9) > 12 and A(9) > 50 and Sup(R(5)) > 7) or (Sup(9) > 7 and A(4) > 117 and sep(2,9) > 112 and sep(2,9) < 128 and |E(4)| > 1.5) or (AL(4) > 0.5 and anar ≠ 4 and sep(2,9) > 82 and sep(2,9) < 98 and sep(4,9) < 8 and sep(4,9) ≠ 0 and blord = 4) or (anar ≠ 4 and anar ≠ 9 and msa(4) = 1 and sep(4,9) > 82 and sep(4,9) < 98 and msa(9) = 1 and blord = 4 and sg(3) = 5 and sg(4) = 3) or (blord = 9 and Sup(9) > 6 and B(4) > 5 and E(R(5)) > 6 and sep(4,9) > 52 and sep(4,9) < 68) or (blord = 3 and A(9) > 50 and sg(4) = 5 and sg(3) = 6 and K(9) > 4 and anar ≠ 4)", "gate for rows SV3.16 to SV3.20"},
            {"SV3.16", "K(9) > 2 or n_painter > 0 or n_creative > 0 or n_musician > 0 or (S(4) > 1.9 and anar ≠ 4)", "gate for rows SV3.17 to SV3.20"},
            {"SV3.17", "(sig = 4 and anar ≠ 4) or sig = 9 or (sig = 7 and blord = 9 and Sup(9) > 6 and E(R(5)) > 8)", "gate for rows SV3.18 and SV3.19"},
            {"SV3.18", "(S(4) > 0.5 and Sup(9) > 1.7 and |E(4)| > 2) or blord = 4", "gate for row SV3.19"},
            {"SV3.19", "EvenA(4) > OddA(4)", "\"Mир искусства и художеств или вокальноe искусствo.\""},
            {"SV3.20", "n_musician > 0 and n_intellectual < 1 and B(VL(5)) > 13 and Sup(9) > 5 and K(9) > 2.5 and A(4) > 99", "\"Mузыкант.\""},
            {"SV3.21", "sig = 4 or sig = 9 or (blord = 9 and R(5) = 4 and Sup(9) > 6.5 and B(4) > 5 and E(4) > 8)", "gate for rows SV3.22 to SV3.32"},
            {"SV3.22", "anar ≠ 4 and EvenA(4) > OddA(4)", "gate for rows SV3.23 to SV3.32"},
            {"SV3.23", "(blord = 9 and A(4) > 80 and Sup(9) > 6.5 and B(4) > 5 and E(R(5)) > 8) or (B(4) > 12 and A(9) > 50 and Sup(9) > 12 and |E(4)| > 2) or (sep(2,4) > 82 and sep(2,4) < 98 and A(9) > 80) or (A(4) > 55 and msa(9) = 1 and K(9) > 4 and B(4) > 13 and Sup(9) > 4.5 and sep(2,4) > 112 and sep(2,4) < 128) or (sg(4) = 4 and A(4) > 99) or (blord = 4 and A(4) > 90 and A(9) > 80 and sg(4) = 12)", "gate for rows SV3.24 to SV3.32"},
            {"SV3.24", "(anar ≠ 9 and |K(9)| > 3) or (blord = 9 and E(4) > 8)", "\"Xудожественное восприятие действительности.\""},
            {"SV3.25", "sig2 ≠ 7 and E(R(5)) > 4 and B(4) > 12 and K(9) > 2 and A(4) > 99 and Sup(4) > 7.5", "\"Aктер.\""},
            {"SV3.26", "anar ≠ 9 and E(4) > 3 and A(9) > 65 and K(4) > 2", "gate for rows SV3.27 and SV3.28"},
            {"SV3.27", "Sup(4) > 2 and A(4) > 90", "gate for row SV3.28"},
            {"SV3.28", "(sig = 3 and EvenA(4) > 6 and K(4) > 1.5 and B(4) > 20 and A(4) > 130) or (sg(4) = 2 and K(9) > 5)", "\"Создатель музыкальных инструментов.\""},
            {"SV3.29", "(K(9) > 3 and blord = 4 and A(9) > 50) or Sup(9) > 5 or (blord = 4 and A(4) > 110 and A(9) > 80)", "gate for rows SV3.30 to SV3.32"},
            {"SV3.30", "R(5) ≠ 7", "gate for rows SV3.31 and SV3.32"},
            {"SV3.31", "(B(4) > 13 and A(9) > 85) or (blord = 9 and B(VL(5)) > 17) or (|E(R(5))| > 4 and B(4) > 12 and Sup(9) > 12 and EvenA(4) > OddA(4))", "\"Xудожник.\""},
            {"SV3.32", "(sig = 4 and sig2 = 7 and alc = 7) or (sig = 7 and sig2 = 4 and blord = 9 and B(VL(5)) > 19)", "\"Скульптор,график.\""},
            {"SV3.33", "(sig = 3 and B(4) > 20 and A(9) > 65 and Sup(9) > 7 and E(4) > 5 and hon < 4 and A(4) > 99) or (sig = 4 and Sup(9) > 4.5 and A(9) > 85 and hon < 3 and anar ≠ 4 and anar ≠ 9 and B(4) > 14 and E(4) > 1.5)", "\"Mодельер,оформитель,дизайнер,визажист,гример.\""},
        },
}};

// The opening line has to come before the gate, which reads the asc_sign it sets. Fix drops the
// fraction: a cusp at 125 gives 125/30 + 1 = 5.17, so 5, and the gate opens; a cusp at 150 gives 6
// and it stays shut. SV4.1 to SV4.5 narrow the way to SV4.6, which raises n_creative without
// writing anything. Its test differs by sex: a woman needs C(3,9) above 2 with A(5) above 60, a
// man C(3,9) above 1 with B(3) above 2. SV4.7 then writes for men, SV4.8 for either sex.
const notation::Table kBlockSV4{{
    .notation = Notation::ActionLord,
    .routine = "professions_by_strong_planet",
    .block = "SV4",
    .gate = "asc_sign = 1 or asc_sign = 5 or asc_sign = 9 (Aries, Leo or Sagittarius rising)",
    .opening = "asc_sign := Fix(cusp(1)/30 + 1)",
    .locals = {"asc_sign"},
    .rows =
        {
            {"SV4.1", "AL(4) > 0 or AL(5) > 0 or S(5) > 0.1", "gate for rows SV4.2 to SV4.8"},
            {"SV4.2", "(sig = 4 and hon < 3) or sig = 3 or (sig = 7 and sig2 = 4 and blord = 9 and alc = 5 and Sup(9) > 6)", "gate for rows SV4.3 to SV4.8"},
            {"SV4.3", "S(1) < 2 and S(2) < 1 and S(8) < 1 and S(6) < 1.3 and S(10) < 1", "gate for rows SV4.4 to SV4.8"},
            {"SV4.4", "A(R(4)) > 58 and anar ≠ R(4)", "gate for rows SV4.5 to SV4.8"},
            {"SV4.5", "(blord = 9 and sig2 = 4 and Sup(9) > 6 and A(R(5)) > 80) or (anar ≠ 7 and anar ≠ 3 and E(7) > 3 and A(4) > 99 and C(3,10) > 0 and A(5) > 60 and B(4) > 3)", "gate for rows SV4.6 to SV4.8"},
            {"SV4.6", "(sex = 2 and C(3,9) > 2 and A(5) > 60) or (sex = 1 and B(3) > 2 and C(3,9) > 1)", "n_creative += 1 (no sentence); gate for rows SV4.7 and SV4.8"},
            {"SV4.7", "sex = 1", "\"Склонность к механическим искусствам,работе с металлами.\""},
            {"SV4.8", "n_architect > 0 and C(3,10) > 1 and |E(4)| > 1", "\"Склонность к архитектуре.\""},
        },
}};

// A straight chain to one sentence. In SV5.3 a sep(2,9) of 90 counts only together with sep(4,5)
// above 171.9, while a sep(2,9) of 60 is enough by itself. The windows near zero for sep(4,9) and
// sep(7,9) refuse exactly 0. SV5.4 joins its conditions with "and", so a single miss drops the
// sentence: A(4) at 95 fails, because the comparison is strict.
const notation::Table kBlockSV5{{
    .notation = Notation::ActionLord,
    .routine = "professions_by_strong_planet",
    .block = "SV5",
    .gate = "(sig = 4 and Sup(9) > 5) or sig = 9",
    .rows =
        {
            {"SV5.1", "S(1) < 3 and S(2) < 2 and S(5) < 1 and S(6) < 2.8 and S(8) < 1 and S(7) < 1 and S(10) < 1", "gate for rows SV5.2 to SV5.4"},
            {"SV5.2", "L(2010) is not empty or L(2011) is not empty or sig2 = 9 or S(9) > 1.4", "gate for rows SV5.3 and SV5.4"},
            {"SV5.3", "(sep(4,5) > 171.9 and sep(2,9) < 97 and sep(2,9) > 82) or (sep(4,9) < 8 and sep(4,9) ≠ 0) or (sep(7,9) < 8 and sep(7,9) ≠ 0) or (sep(2,9) > 53 and sep(2,9) < 67)", "gate for row SV5.4"},
            {"SV5.4", "anar ≠ 4 and anar ≠ 9 and A(4) > 95 and sex = 2 and B(4) > 20 and |E(4)| > 2.5 and Sup(7) > 5 and A(9) > 50 and blord = 4 and alc = 3 and Sup(4) > 8", "\"Балерина.\""},
        },
}};

// sig2 = 5 opens the block by itself; otherwise sig must not be 6 and S of points 1, 3, 6, 8 and
// 10 must stay under their limits. SV6.1 lists alternative patterns, SV6.2 sets lower bounds for
// points 4 and 5, and SV6.3 needs just one of its hs and alm tests. Its sentence begins with
// "Парик", a stem of bonus rule L29 in profession_categories.cpp, so as the last profession line
// it also lifts the services weight there. Rewording its start would cut that link.
const notation::Table kBlockSV6{{
    .notation = Notation::ActionLord,
    .routine = "professions_by_strong_planet",
    .block = "SV6",
    .gate = "sig2 = 5 or (sig ≠ 6 and S(1) < 2.4 and S(6) < 3.2 and S(8) < 1 and S(3) < 3.7 and S(10) < 1)",
    .rows =
        {
            {"SV6.1", "(sig = 5 and sig2 = 3 and sig3 = 4 and hon < 3.5 and B(4) > 14 and A(4) > 90) or (sig = 5 and S(3) > 1.6 and B(4) > 13 and E(4) > 17 and S(4) > 0.6) or (sig = 4 and lord = 4 and sig2 ≠ 6 and blord = 4 and alc = 3) or (sig = 5 and msa(4) = 1 and OddA(5) > EvenA(5)) or (sig = 4 and E(5) > 2 and sig2 = 5 and hon < 5 and B(3) > 2) or (sig = 5 and sig2 ≠ 7 and sig3 = 3 and S(4) > 1.3 and msa(4) = 1 and hon < 6) or (sig = 4 and sig2 ≠ 6 and sig3 = 3 and S(5) > 1 and B(4) > 25) or (sig ≠ 1 and S(4) > 1.7 and sig2 = 4 and lord = 5 and S(5) > 1.3) or (sig2 = 4 and lord = 4 and S(5) > 1 and S(3) > 0.6 and A(4) < 140)", "gate for rows SV6.2 and SV6.3"},
            {"SV6.2", "S(4) > 0.5 and A(5) > 43 and A(4) > 54 and B(4) > 11 and B(5) > 1", "gate for row SV6.3"},
            {"SV6.3", "hs(10,1) = 9 or hs(10,1) = 4 or (hs(10,2) = 4 and Sup(4) > 2) or alm(2) = 5 or alm(3) = 3", "\"Парикмахер,косметолог.\"; n_services += 1"},
            {"SV6.3 otherwise", "S(4) > 0.5 and A(5) > 43 and A(4) > 54 and B(4) > 11 and B(5) > 1 and not (hs(10,1) = 9 or hs(10,1) = 4 or (hs(10,2) = 4 and Sup(4) > 2) or alm(2) = 5 or alm(3) = 3) and hs(3,1) = 3 and alm(3) = 3 and alm(9) = 4", "\"По образованию - парикмахер.\""},
        },
}};

// SV7.2 and SV7.3 govern the circus sentence and nothing more. SV7.4 hangs directly on SV7.1, so
// its sentence and its step of n_creative come whether or not the circus sentence was written.
// SV7.2 takes either of its tests: B(4) = 31 passes even with Sup(7) at 0. In the block gate
// |K(4)| ≥ 2 admits 2 and -2 themselves, unlike the strict comparisons around it.
const notation::Table kBlockSV7{{
    .notation = Notation::ActionLord,
    .routine = "professions_by_strong_planet",
    .block = "SV7",
    .gate = "(sig = 9 and S(4) > 1) or (sig = 4 and S(7) < 1.6 and hon < 4 and K(9) > 1.5 and B(VL(5)) > 8 and B(4) > 5 and |K(4)| ≥ 2 and A(4) > 92 and Sup(4) > 1)",
    .rows =
        {
            {"SV7.1", "(sig = 4 and anar ≠ 4 and anar ≠ 9 and B(4) > 14 and E(4) > 1.5 and A(9) > 80 and K(9) > 1.5) or (S(7) < 1.6 and sig = 3 and B(4) > 5 and A(4) > 99 and Sup(9) > 5 and K(9) > 2 and OddA(4) ≤ EvenA(4)) or (sig = 4 and Sup(4) > 2 and msa(4) = 1 and B(4) > 6)", "gate for rows SV7.2 to SV7.4"},
            {"SV7.2", "Sup(7) > 7 or B(4) > 30", "gate for row SV7.3"},
            {"SV7.3", "(sig = 4 and blord ≠ 5 and anar ≠ 9 and OddA(5) > EvenA(5)) or (sig = 9 and S(4) > 1)", "\"Артист цирка Диджей.\""},
            {"SV7.4", "always (inside the gates of SV7 and SV7.1)", "\"Дизайнер(рекламы) Иллюстратор Имиджмейкер Реставратор Скульптор Татуировщик Фотограф Хореограф.\"; n_creative += 1"},
            {"SV7.4 then", "sex = 2 and sig = 6 and S(7) > 1 and S(9) > 0.1 and anar ≠ 9 and |E(4)| > 5 and A(9) > 55 and Sup(9) > 8", "\"Парфюмер.\""},
        },
}};

const notation::Table kBlockSV8{{
    .notation = Notation::ActionLord,
    .routine = "professions_by_strong_planet",
    .block = "SV8",
    .gate = "S(2) < 1.1 and S(6) < 2.4 and Sup(4) > 1",
    .rows =
        {
            {"SV8.1", "(hon < 4 and sig = 4 and sig2 = 7) or (hon < 2.5 and blord = 9 and sig2 = 4 and R(5) = 4 and E(4) > 7 and B(VL(5)) > 19 and water > 6) or (sig = 3 and S(4) > 1 and B(3) > 6 and A(9) > 41) or (sig = 4 and sep(4,7) < 8 and sep(4,7) ≠ 0) or (sig = 4 and sep(4,7) > 112 and sep(4,7) < 128 and B(4) > 6) or (sig = 4 and alc = 3 and blord = 4) or (sig = 6 and S(3) > 0.5 and S(4) > 0.2)", "gate for rows SV8.2 to SV8.10"},
            {"SV8.2", "S(10) < 1 and AL(5) < 1.5 and anar ≠ 6", "gate for rows SV8.3 to SV8.10"},
            {"SV8.3", "S(1) < 2.1 and S(2) < 1.1 and S(5) < 2.5 and S(6) < 2.4 and S(8) < 1.2", "gate for rows SV8.4 to SV8.7"},
            {"SV8.4", "n_writer > 2 or (S(4) > 0.5 and B(4) > 6 and E(4) > 5) or (anar ≠ 4 and anar ≠ 7 and alc = 4 and blord = 1 and B(4) > 6 and B(6) > 17 and A(4) > 70 and |E(4)| > 8) or (blord = 3 and K(9) > 3 and A(4) > 99) or (Sup(7) > 2 and S(3) > 0.5 and msa(4) = 1 and K(9) > 3 and Sup(9) > 4.5)", "gate for rows SV8.5 to SV8.7"},
            {"SV8.5", "(sig = 4 and blord = 4 and Sup(9) > 4 and B(4) > 12 and A(4) > 99 and E(4) > 6 and B(6) > 17 and msa(4) = 1) or (sig = 3 and S(5) < 1 and alc = 1 and B(4) > 11 and anar ≠ 9) or (sig = 6 and |E(4)| > 8 and alc = 4 and A(7) > 75) or n_poet > 3 or (blord = 9 and sig2 = 4 and Sup(9) > 6)", "\"Звукорежиссёр Писатель Поэт Режиссёр Критик\"; n_creative += 1"},
            {"SV8.6", "(sig = 5 and hon < 2.5 and blord = 4 and sig2 = 1 and R(5) = 4 and E(4) > 2 and B(VL(5)) > 18) or (sig = 4 and sig2 = 7 and alc = 3 and E(4) > 6)", "\"Архитектор.\"; n_architect += 1"},
            {"SV8.7", "Sup(3) > 14 or (E(R(3)) > 6 and C(3,10) > 4 and B(6) > 11)", "\"Журналист\""},
            {"SV8.8", "(sig = 9 and B(4) > 20 and E(4) > 5 and K(9) > 4) or (sig = 4 and S(9) > 1.5 and water > 2 and air > 4 and EvenA(4) > 4 and |K(9)| ≥ 1 and anar ≠ 9 and B(4) > 17)", "gate for rows SV8.9 and SV8.10"},
            {"SV8.9", "n_dancer > 0", "\"Балетмейстер\""},
            {"SV8.10", "n_composer > 1", "\"Дирижёр Композитор.\""},
        },
}};

// SV9.2 limits the sentence to women, after SV9.1 has ruled out strong S values for points 1, 3,
// 5, 6, 7, 8 and 10. SV9.3 and SV9.4 each offer two ways, and the ways need not pair up. E(4) =
// -2.8 meets the |E(4)| > 2.5 of SV9.3 but not the |E(4)| ≥ 3 of SV9.4, so the other way of SV9.4,
// which does not look at E(4), would have to hold.
const notation::Table kBlockSV9{{
    .notation = Notation::ActionLord,
    .routine = "professions_by_strong_planet",
    .block = "SV9",
    .gate = "sig = 4 or (sig = 9 and anar ≠ 9)",
    .rows =
        {
            {"SV9.1", "S(1) < 1 and S(5) < 1.6 and S(6) < 2.8 and S(7) < 1.6 and S(8) < 1 and S(3) < 1 and S(10) < 1", "gate for rows SV9.2 to SV9.4"},
            {"SV9.2", "sex = 2", "gate for rows SV9.3 and SV9.4"},
            {"SV9.3", "(sig = 4 and S(9) > 1.4 and |E(4)| > 2.5 and Sup(9) > 5 and A(9) > 50) or (S(9) > 2 and msa(4) = 1 and K(9) > 1.5 and anar ≠ 4)", "gate for row SV9.4"},
            {"SV9.4", "(S(4) > 2 and B(4) > 20 and A(4) > 120 and msa(R(1)) = 1) or (Sup(4) > 4 and A(9) > 52 and |E(4)| ≥ 3)", "\"Манекенщица (Фото)модель Балерина.\""},
        },
}};

const notation::Table kBlockSV10{{
    .notation = Notation::ActionLord,
    .routine = "professions_by_strong_planet",
    .block = "SV10",
    .gate = "anar ≠ 4",
    .rows =
        {
            {"SV10.1", "(sig = 4 and S(6) < 1 and S(5) < 3 and S(7) ≤ 1 and S(8) < 1 and S(10) < 2) or (S(4) > 1 and E(4) > 3 and A(4) > 110 and B(4) > 7 and Sup(9) > 5 and A(9) > 120) or (sig = 3 and anar ≠ 1 and E(3) > 6 and A(4) > 65 and S(4) > 0.3) or (sig = 9 and sig2 = 4 and B(3) > 12 and B(4) > 12 and |K(4)| > 1)", "gate for rows SV10.2 to SV10.4"},
            {"SV10.2", "(sig = 3 and S(4) > 0.3 and msa(4) = 1 and A(4) > 80 and Sup(9) > 5 and EvenA(9) > 6 and EvenA(4) > 5 and B(4) > 12 and E(3) > 6 and |E(4)| > 17 and A(9) > 70) or (AL(4) > 0.5 and n_trade < 2 and |E(4)| > 7) or (EvenA(4) > 5 and A(9) > 120 and E(4) > 3 and Sup(4) > 6) or (S(4) > 1.7 and blord = 4 and |E(3)| > 8 and Sup(4) > 6.5) or (sig = 4 and E(3) > 1 and |E(4)| > 6 and |K(4)| > 1.5)", "gate for rows SV10.3 and SV10.4"},
            {"SV10.3", "(B(4) > 12 and Sup(9) > 4.5 and A(4) > 62 and S(4) > 1 and EvenA(9) > OddA(9) and A(9) > 47 and AL(4) > 0) or (K(9) > 9 and blord = 3) or (n_creative > 0 and `work_year` > 1900 and blord = 4 and msa(4) = 1 and B(4) > 13 and |E(4)| > 2 and A(9) > 50)", "gate for row SV10.4"},
            {"SV10.4", "(A(11) > 20 and EvenA(4) > OddA(4)) or (A(9) > 65 and E(4) > 17)", "\"Продюсер Сценарист Кинодраматург Кинооператор Кинорежиссер.\"; n_film_director += 1"},
            {"SV10.5", "sig = 3 or sig = 4 or sig = 9 or sig2 = 2 or (sex = 1 and S(4) > 1 and S(3) > 0.8 and A(3) > 130 and A(4) > 110 and A(9) > 120 and blord = 3 and Sup(9) > 5.5)", "gate for rows SV10.6 and SV10.7"},
            {"SV10.6", "hon < 7 and |E(5)| > 3 and sig2 ≠ 5 and sig2 ≠ 6 and A(7) < 90 and Sup(4) > 2 and B(3) > 1 and `work_year` > 1949 and sex = 1 and EvenA(4) > OddA(4) and blord ≠ 1 and Sup(3) > 3 and A(9) > 55 and B(4) > 5 and Sup(9) > 4.5", "gate for row SV10.7"},
            {"SV10.7", "(A(9) > 120 and A(3) > 130) or msa(4) = 1", "\"Фотограф.Оператор кино или телевидения.\"; n_photographer += 1"},
        },
}};

// For men alone. SV11.1 sets a different S(7) floor for each significator: above 1 for sig = 5,
// above 1.2 for sig = 3, above 1.1 for sig = 4. S(7) = 1.15 therefore serves sig = 4 but not sig =
// 3. SV11.2 keeps the sentence from charts already counted heavily toward commerce, with n_trade
// below 3 and n_business below 2.
const notation::Table kBlockSV11{{
    .notation = Notation::ActionLord,
    .routine = "professions_by_strong_planet",
    .block = "SV11",
    .gate = "sex = 1",
    .rows =
        {
            {"SV11.1", "(sig = 5 and E(3) > 14 and B(5) > 9 and S(4) > 2 and S(7) > 1) or (sig = 3 and S(7) > 1.2) or (sig = 4 and sig2 = 2 and S(7) > 1.1 and S(1) < 1 and S(6) < 1 and S(8) < 1.5 and S(9) < 1 and S(10) < 1)", "gate for row SV11.2"},
            {"SV11.2", "mut > 6.5 and card < 7 and n_trade < 3 and n_business < 2 and E(3) > 5 and A(3) > 75 and A(4) > 90 and Sup(3) > 4.5 and B(R(5)) > 6", "\"Киномеханик.\""},
        },
}};

}  // namespace

// Runs the Venus tables against one session. The tables share no gate, so a block that finds
// nothing does not stop the next one. What passes between them is the session itself, above all
// the n_ counters that some rows raise and later rows read.
void strong_planet_venus_professions(Session& s) {
    kBlockSV1.run(s);
    // The Venus reading is marked as given whatever its first block found.
    s.profession.strong_planet_flags[4] = 1;
    // Keep this order. SV10.3 tests n_creative > 0, which SV4.6, SV7.4 and SV8.5 may have raised
    // just before, whereas SV3.12 and SV3.16 test it ahead of those rows and see only what was
    // counted earlier. In the same way SV4.8 reads n_architect before SV8.6 can raise it. Moving a
    // block can add or drop sentences without a change to its rows. The list holds pointers, so
    // the tables are not copied.
    for (const notation::Table* t : {&kBlockSV3, &kBlockSV4, &kBlockSV5, &kBlockSV6, &kBlockSV7, &kBlockSV8, &kBlockSV9, &kBlockSV10, &kBlockSV11}) t->run(s);
}
