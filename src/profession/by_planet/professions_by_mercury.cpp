// The professions of a strong Mercury: one routine in four sections run in one
// pass, in this order: the entry and the humanities (blocks 1 and 2); technology,
// business, the stage and science; letters, nature, archives and research (which
// marks Mercury's list as given); trades, teaching and publishing.
//
// sgn is the sign of the significator, Fix(pos(sig) / 30 + 1). It is set at the
// entry and set again before each sign test that the rules write with it; nothing
// in the routine moves the significator, so every setting gives the same sign.
#include "profession/notation/notation.h"
#include "profession/by_planet/professions_by_planet_inner.h"

namespace {

using notation::Notation;

// All four tables below carry this one string in their routine field, so their rows belong to a
// single routine although they are split into sections. Row ids alone do not identify a row: A1,
// B1 and C1 occur both in kTechnology and in kTrades, and only the block text ("A B C D" against
// "trades A B C") tells them apart. The string repeats the name of the function at the end of the
// file but is not tied to it by the language, so renaming the function leaves this text as it was
// and both have to be changed together.
constexpr const char* kRoutine = "professions_signified_by_mercury";
// Turns a position in degrees into a sign number: 75 gives 75 / 30 + 1 = 3.5, cut to 3, which
// passes Me1.1.2 and fails A10 of the trades. Positions from 0 to just under 360 give 1 to 12.
// kEntry uses the constant as its opening and before Me1.1.6 and Me2.1.2, kTrades before A10. Rows
// D5, F2, G6 and M4 spell the same formula out in their own outcome text, so a change here must be
// repeated there. Each table sets sgn before its first test of it, so none depends on a value left
// by an earlier one.
constexpr const char* kSetSign = "sgn := Fix(pos(sig) / 30 + 1)";

// The entry and the first section: journalism, oriental studies, languages, the
// sciences, books, philology, the humanist, the translator, commerce and culture
// (block 1), the engineer (block 2).
const notation::Table kEntry{{
    .notation = Notation::ActionLord,
    .routine = kRoutine,
    .block = "entry, 1, 2",
    .opening = kSetSign,
    .locals = {"sgn"},
    .rows =
        {
            {"Me1", "sig = Mercury or (sig = Jupiter and abs(E(Mercury)) > 2)", "gate for rows Me1.1 to Me1.2.2"},
            {"Me1.1", "S(Sun) < 2 and S(Moon) < 1.5 and S(Venus) < 2 and S(Saturn) < 2.1 and S(Neptune) < 1 and S(Pluto) < 1", "gate for rows Me1.1.1 to Me1.1.8"},
            {"Me1.1.1", "(abs(E(Mercury)) > 5 and B(Mercury) > 13) or (sep(Mercury, Mars) > 82 and sep(Mercury, Mars) < 98) or (sep(Mercury, Mars) > 112 and sep(Mercury, Mars) < 128 and A(Mars) > 75) or sep(Mercury, Mars) > 172", "gate for rows Me1.1.1.1 to Me1.1.1.3"},
            {"Me1.1.1.1", "S(Mars) < 2 and anar ≠ Mercury and abs(E(Mercury)) > 2.5 and A(Mars) > 56", "gate for rows Me1.1.1.2 to Me1.1.1.3"},
            {"Me1.1.1.2", "sgn is one of 3, 6, 7, 11, 4", "gate for row Me1.1.1.3"},
            {"Me1.1.1.3", "(abs(E(Mercury)) > 5 and B(Jupiter) > 14 and B(Mercury) > 13 and abs(E(Jupiter)) > 15) or (E(Mercury) > 6 and B(Jupiter) > 11 and B(Mercury) > 8 and Sup(Jupiter) > 7 and abs(E(Jupiter)) > 4) or (A(Jupiter) > 65 and msa(Mercury) = 1 and Sup(Jupiter) > 4 and anar ≠ Jupiter and anar ≠ Mercury)", "emit \"Журналистика. Связи с общественностью\""},
            {"Me1.1.2", "sgn is one of 3, 6, 7, 11", "gate for rows Me1.1.2.1 to Me1.1.2.2"},
            {"Me1.1.2.1", "(sig = Jupiter and S(Uranus) > 0 and E(Mercury) > 6 and anar ≠ Saturn and S(Mercury) > 0.5 and Sup(Mercury) > 5) or (sig = Mercury and C(3,10) > 1 and Sup(Mercury) > 2 and B(Mercury) > 9 and E(Mercury) > 8 and S(Mars) < 1)", "gate for row Me1.1.2.2"},
            {"Me1.1.2.2", "C(4,9) > 4 and C(9,12) > 3 and sep(Mercury, Mars) > 173 and Sup(Mercury) > 4.5 and blord ≠ Venus and hs(3,1) ≠ Pluto", "emit \"Востоковед\""},
            {"Me1.1.3", "sgn is one of 3, 6, 7, 11, 8", "gate for rows Me1.1.3.1 to Me1.1.3.5"},
            {"Me1.1.3.1", "AL(Mercury) ≥ 1 or aux(Mercury) > 0.5 or (sep(Mercury, Uranus) > 82 and sep(Mercury, Uranus) < 98) or (sep(Mercury, Uranus) > 99 and sep(Mercury, Uranus) < 101) or sep(Mercury, Uranus) > 172", "gate for rows Me1.1.3.2 to Me1.1.3.5"},
            {"Me1.1.3.2", "(E(Mercury) > 5 and msa(Mercury) = 1 and Sup(Mercury) > 3) or E(Mercury) > 7 or (hon < 5 and S(Mercury) > 1 and msa(Mercury) = 1 and B(Saturn) > 9)", "gate for rows Me1.1.3.3 to Me1.1.3.5"},
            {"Me1.1.3.3", "(blord = Mercury and B(VL(5)) > 17 and A(Uranus) > 60) or (S(Mars) < 1 and S(Uranus) < 1 and E(Saturn) > 2 and C(3,10) > 2 and S(Jupiter) < 1.6) or (S(Sun) < 1 and S(Moon) < 1 and S(Venus) < 1 and S(Mars) < 1 and S(Jupiter) < 1 and S(Uranus) < 1 and C(3,10) > 2)", "gate for rows Me1.1.3.4 to Me1.1.3.5"},
            {"Me1.1.3.4", "anar ≠ Mercury and blord = Saturn and B(Mercury) > 15", "emit \"Лингвист Египтолог Географ Геолог Зоолог Эколог.\""},
            {"Me1.1.3.5", "(abs(E(Mercury)) > 1 and C(3,9) > 3 and abs(K(Uranus)) > 3.5) or (B(Mercury) > 14 and E(Mercury) > 5 and S(Venus) < 2)", "emit \"Историк Ихтиолог Культуролог Микробиолог Метеоролог Орнитолог Палеонтолог.\"; n_biologist += 1"},
            {"Me1.1.4", "sgn is one of 8, 12", "gate for row Me1.1.4.1"},
            {"Me1.1.4.1", "(S(Neptune) > 0.2 and S(Mars) > 0.6 and S(Mercury) > 1.6 and C(3,10) > 2 and K(Neptune) > 1.5 and B(Mercury) > 12 and A(Neptune) > 85 and Sup(Neptune) > 3) or (sig = Jupiter and sig2 = Mars and S(Mars) > 1 and C(3,10) > 1 and B(Mercury) > 5 and A(Neptune) > 50 and Sup(Neptune) > 9 and A(Mars) > 70)", "emit \"(Био)химик.\""},
            {"Me1.1.5", "sig = Mercury and blord ≠ Pluto and blord ≠ Saturn and alc ≠ Venus and Sup(R(9)) > 4", "gate for rows Me1.1.5.1 to Me1.1.5.4"},
            {"Me1.1.5.1", "(S(Mercury) > 2 and E(Mercury) > 5 and K(R(9)) > 1) or (abs(E(Mercury)) > 3.5 and blord = Mercury and alc = Mercury) or (abs(E(Mercury)) > 1.5 and sep(Mercury, Mars) < 68 and sep(Mercury, Mars) > 52 and blord ≠ Venus and blord ≠ Sun and E(R(9)) > 3) or (C(3,10) > 0 and anar ≠ Mercury and A(R(9)) > 80 and blord = Venus and alc = Mercury and abs(E(R(9))) > 6 and B(VL(9)) > 10)", "gate for rows Me1.1.5.2 to Me1.1.5.4"},
            {"Me1.1.5.2", "hon < 3 and B(VL(1)) < 17 and anar ≠ R(9) and Sup(Mercury) > 2.9", "emit \"Книгораспространение.Книжное дело.Издательское дело и редактирование.\""},
            {"Me1.1.5.3", "S(Moon) < 1 and S(Venus) < 1 and S(Mars) < 1 and S(Jupiter) < 1 and S(Saturn) < 1 and S(Neptune) < 1", "gate for row Me1.1.5.4"},
            {"Me1.1.5.4", "(anar ≠ Mercury and sep(Mercury, Uranus) > 44 and sep(Mercury, Uranus) < 46 and Sup(Uranus) > 2.5 and Sup(Rm(3)) > 14 and B(VL(9)) > 14) or (anar ≠ Mercury and B(VL(3)) > 6 and E(Mercury) > 5 and abs(K(Uranus)) > 3 and Sup(Rm(3)) > 3 and B(VL(9)) > 12)", "emit \"Филология. Лингвистика.\"; n_philologist += 1"},
            {"Me1.1.6", "sgn is one of 3, 6, 7, 11", "gate for row Me1.1.6.1"},
            {"Me1.1.6.1", "(C(3,9) > 2 and B(Mercury) > 12 and A(Mercury) > 50 and alc ≠ Venus and Sup(Mercury) > 2 and hs(3,1) ≠ Pluto and n_trade < 2) or (K(Mercury) > K(Saturn) and alc ≠ Venus and alc ≠ Neptune and anar ≠ Mercury and AL(Venus) < 1 and B(Mercury) > 2 and n_creative < 2 and n_musician < 2 and n_painter < 2 and S(Moon) < 1 and S(Neptune) < 1 and S(Venus) < 1 and S(Mars) < 1 and blord ≠ Venus and Sup(Mercury) > 3.5)", "emit \"Гуманитарий - у Вас будет занятие, которое осуществляется работой ума.\""},
            {"Me1.1.7", "(sig = Mercury and S(Jupiter) > 1 and AL(Mercury) > 0.5 and hon < 3 and anar ≠ Mercury and Sup(Mercury) > 5 and B(Mercury) > 6 and E(Mercury) > 20) or (sig = Jupiter and sep(Mercury, Mars) > 172 and C(4,9) > 2 and sig2 = Mercury and AL(Mercury) > 0.5 and Sup(Mercury) > 4 and B(Mercury) > 6 and E(Mercury) > 9)", "emit \"Переводчик.\""},
            {"Me1.1.8", "S(Venus) < 1 and S(Saturn) < 1 and blord ≠ Venus and blord ≠ Mars and n_trade > 2 and earth > fire and n_business > 0", "emit \"Коммерсант,бизнесмен,торговец.\"; n_business += 1"},
            {"Me1.2", "sig = Mercury", "gate for rows Me1.2.1 to Me1.2.2"},
            {"Me1.2.1", "S(Sun) < 1 and S(Mars) < 1 and S(Saturn) < 0.9 and S(Uranus) < 1 and S(Pluto) < 1 and B(Venus) > 8 and anar ≠ Venus", "gate for row Me1.2.2"},
            {"Me1.2.2", "(abs(E(Mercury)) < 6 and A(R(5)) > 65 and abs(E(Jupiter)) > 2 and abs(E(Moon)) > 3 and Sup(Neptune) > 3 and M(Venus) < 11 and A(Venus) > 99 and abs(E(Venus)) > 4) or (hon < 1 and sidereal_sign_saturn = VS(5) and E(Venus) > 1 and msa(Mercury) = 1)", "emit \"Работник культуры,сфера развлечений,парки.\""},
            {"Me2", "(sig = Mercury and n_intellectual > 0) or (sig = Mars and S(Mercury) > 1) or sig = Saturn", "gate for rows Me2.1 to Me2.1.2.2"},
            {"Me2.1", "S(Sun) < 2.2 and S(Moon) < 1 and S(Venus) < 1 and S(Jupiter) < 2 and S(Neptune) < 1.6", "gate for rows Me2.1.1 to Me2.1.2.2"},
            {"Me2.1.1", "n_intellectual > 4 or (B(Mercury) > 5 and abs(E(Mercury)) > 1 and B(Mars) > 7) or (B(Mercury) > 2 and msa(Mercury) = 1 and abs(E(Mercury)) > 3 and B(Mars) > 7 and msa(Mars) = 1 and n_creative < 2 and blord ≠ Neptune)", "gate for rows Me2.1.2 to Me2.1.2.2"},
            {"Me2.1.2", "sgn is one of 3, 6, 7, 11, 8, 5", "gate for rows Me2.1.2.1 to Me2.1.2.2"},
            {"Me2.1.2.1", "(sex = 1 and S(Mars) > 2 and S(Mercury) > 1 and n_intellectual > 1 and abs(K(Uranus)) > 6) or (n_intellectual > 0 and sex = 1 and OddA(Mercury) > EvenA(Mercury)) or (sex = 2 and A(Mercury) > 90 and C(3,10) > 1 and C(3,9) > 5)", "gate for row Me2.1.2.2"},
            {"Me2.1.2.2", "(S(Mars) > 0.7 and S(Mercury) > 1 and anar ≠ Saturn) or (anar ≠ Mercury and A(Mercury) > 99 and Sup(Mars) > 3)", "emit \"Инженер.Техник.\"; n_intellectual += 1"},
        },
    .befores = {{"Me1.1.6", kSetSign}, {"Me2.1.2", kSetSign}},
}};

// Technology, business, the stage and science: blocks A (astrology, computers,
// communications, the electrician), B (businessman, insurance, manager), C
// (financial consultant) and D (actress, scientist, inventor, chemist).
const notation::Table kTechnology{{
    .notation = Notation::ActionLord,
    .routine = kRoutine,
    .block = "A B C D",
    .locals = {"sgn"},
    .rows =
        {
            {"A1", "sig = Uranus or sig = Mercury or sig2 = Uranus", "gate for rows A2 to A19"},
            {"A2", "anar ≠ Mercury and S(Sun) < 1.2 and S(Moon) < 1.7 and S(Venus) < 1.6 and S(Jupiter) < 1 and S(Saturn) < 1 and S(Neptune) < 1.7 and S(Pluto) < 1.6", "gate for rows A3 to A19"},
            {"A3", "(Sup(Uranus) > 2.6 and abs(K(Neptune)) > 2 and A(Uranus) > 50) or (msa(Uranus) = 1 and aux(Uranus) > 0.1 and n_astrologer > 1) or (n_astrologer > 3 and A(Uranus) > 65 and Sup(Mercury) > 3) or (sig = Mercury and Sup(Mercury) > 14 and A(Saturn) > 75 and B(Mercury) > 5) or (sig = Mercury and S(Uranus) > 1) or (S(Uranus) > 1 and abs(K(Uranus)) > 6) or (sig = Mercury and abs(E(Mercury)) > 4 and B(Mercury) > 5 and Sup(Mercury) > 12)", "gate for rows A4 to A5"},
            {"A4", "(sig = Mercury and anar ≠ Uranus and anar ≠ Mercury and B(Jupiter) > 12 and n_astrologer > 1 and S(Mercury) > 2) or (n_astrologer > 2 and B(Saturn) > 14 and msa(Mercury) = 1 and abs(K(Uranus)) > 4 and Sup(Uranus) > 5 and A(Mercury) > 80 and S(Mars) < 1) or (abs(K(Uranus)) > 3 and Sup(Mercury) > 10 and B(Saturn) > 14 and A(Mercury) > 80) or (sig = Uranus and B(Mercury) > 13 and K(Uranus) > 4 and n_astrologer > 0) or (abs(K(Uranus)) > 4 and Sup(Uranus) > 3 and B(Saturn) > 14) or (anar ≠ Uranus and S(Uranus) > 0.1 and A(Uranus) > 59 and K(Uranus) > 2 and Sup(Uranus) > 12 and B(Saturn) > 9 and A(Mercury) > 90 and Sup(Mercury) > 3) or Sup(Mercury) > 11.5", "gate for row A5"},
            {"A5", "(sig = Uranus and S(Mercury) > 1.9 and E(Mercury) > 2.5 and abs(K(Uranus)) > 4) or (S(Uranus) > 1 and Sup(Mercury) > 3.9 and Sup(Uranus) > 5) or (S(Uranus) > 1 and Sup(Mercury) > 3 and A(Uranus) > 59) or (Sup(Mercury) > 14 and msa(Mercury) = 1)", "emit \"Астролог или увлечение эзотерикой.\""},
            {"A6", "(sex = 1 and sig = Uranus) or (sig = Mercury and S(Uranus) > 0.5) or (AL(Mars) > 0.5 and A(Mercury) > 80 and S(Mercury) > 1.5 and S(Sun) < 1.5 and S(Moon) < 1 and S(Jupiter) < 1 and S(Saturn) < 1 and S(Pluto) < 1.5)", "gate for rows A7 to A19"},
            {"A7", "(aux(Uranus) > 0 and msa(Mercury) = 1 and anar ≠ Saturn and alc = Uranus) or (n_intellectual > 1 and msa(Uranus) = 1 and A(Mercury) > 45 and Sup(Uranus) > 1.7 and A(Uranus) > 43 and B(Mercury) > 9 and abs(K(Uranus)) > 6) or (S(Uranus) > 0.1 and hon < 3.5 and msa(Uranus) = 1 and A(Mercury) > 55 and Sup(Uranus) > 3.5 and A(Uranus) > 43 and B(Mercury) > 15 and abs(K(Uranus)) > 4)", "emit \"Компьютерщик.\"; then gate for rows A8 to A19"},
            {"A8", "work_year > 1948 and anar ≠ Uranus and abs(E(Saturn)) > 2 and abs(E(Mercury)) > 3 and Sup(Mercury) > 12", "emit \"Программист.\"; n_intellectual += 1"},
            {"A9", "sex = 1 or (AL(Mars) > 0 and S(Mercury) > 1.5 and S(Sun) < 1.5 and S(Moon) < 1 and S(Jupiter) < 1 and S(Saturn) < 1 and S(Pluto) < 1.5)", "gate for rows A10 to A19"},
            {"A10", "S(Venus) < 1 and S(Mars) < 1 and S(Jupiter) < 1 and S(Saturn) < 1 and S(Sun) < 1.5 and S(Moon) < 1 and S(Neptune) < 1", "gate for rows A11 to A19"},
            {"A11", "(Sup(Mercury) > 2 and Acc(Mercury) > 1) or Sup(Uranus) > 12", "gate for rows A12 to A19"},
            {"A12", "(msa(Mercury) = 1 and aux(Venus) < 1 and alc ≠ Venus and K(Uranus) > 1 and A(Uranus) > 60) or (E(Mercury) > 1.5 and tenth_house_planet = Mercury and K(Uranus) > 3 and A(Mercury) > 80)", "emit \"Профессии информатики и связи: Веб-интегратор Монтажник связи.\""},
            {"A13", "n_intellectual > 1 and Sup(Uranus) > 3 and E(Mercury) > 1", "emit \"Радист Робототехник Системный администратор Телеграфист Телефонист Тестировщик.\""},
            {"A14", "S(Uranus) > 0 or (S(Saturn) > 0 and A(Uranus) > 50) or (sig = Mercury and anar ≠ Mercury and A(Mercury) > 80 and Sup(R(3)) > 3.5 and B(Mercury) > 5)", "gate for rows A15 to A16"},
            {"A15", "work_year > 1948", "gate for row A16"},
            {"A16", "(sig = Mercury and Sup(Uranus) > 15 and Sup(Saturn) > 9) or (sex = 1 and anar ≠ Uranus and S(Mars) < 1 and hon < 2 and AL(Mars) < 1 and A(Uranus) > 45 and abs(K(Uranus)) > 4)", "emit \"Программист.\"; n_intellectual += 1"},
            {"A17", "S(Mars) < 1 and msa(Mercury) = 1 and aux(Venus) < 1 and aux(Jupiter) < 1 and n_intellectual > 0 and abs(K(Uranus)) > 2", "gate for rows A18 to A19"},
            {"A18", "S(Neptune) < 1 and S(Venus) < 1 and S(Moon) < 1 and S(Sun) < 1 and S(Mercury) > 0.5 and anar ≠ Mercury and work_year > 1880 and msa(Mercury) = 1", "gate for row A19"},
            {"A19", "AL(Mercury) > 1 and abs(E(Mercury)) < 2.5 and S(Saturn) > 0 and mut > 1.5 and hon < 3 and Sup(Jupiter) < 2.5", "emit \"Электрик.\""},
            {"B1", "sig = Saturn or (sig = Mercury and vst(Saturn) = \"BL\") or (sig = Mars and vst(Saturn) = \"BL\")", "gate for rows B2 to B9"},
            {"B2", "C(2,8) >= 2 or (S(Mars) > 0 and S(Mercury) > 1)", "gate for rows B3 to B6; when false, row B7 runs instead"},
            {"B3", "(hon < 2 and msa(R(2)) = 1 and sep(Jupiter, Pluto) > 82 and sep(Jupiter, Pluto) < 98) or (S(Saturn) > 1 and S(Mercury) > 0.3 and earth > fire and vst(Mercury) = \"BL\")", "gate for rows B4 to B6"},
            {"B4", "work_year > 1880", "gate for row B5"},
            {"B5", "n_business > 2 or (S(Mars) > 1 and S(Mars) < 2 and n_trade > 1 and n_business > 0 and B(Jupiter) > 14 and Sup(Jupiter) > 6 and earth > fire and Sup(Jupiter) > 8 and E(R(2)) > 4) or (S(Mercury) > 1 and n_trade > 0 and E(Venus) < 27 and earth > fire and Sup(Jupiter) > 4 and E(R(2)) > 7)", "emit \"Бизнесмен.\"; n_business += 2"},
            {"B6", "S(Mercury) > 0.5 and S(Saturn) > 1.5 and C(2,9) >= 2 and C(2,8) >= 2 and C(8,9) > 5 and C(9,12) > 9 and L(189) set", "emit \"Cтраховой бизнес, финансовый консультант.\""},
            {"B7", "(sig = Mercury and S(Mars) > 0.5) or (sig = Saturn and vst(Saturn) = \"BL\" and L(308) set)", "gate for rows B8 to B9"},
            {"B8", "hon < 2 and anar ≠ Saturn and E(Mercury) > 5", "gate for row B9"},
            {"B9", "(S(Saturn) > 1 and Sup(Saturn) > 6 and A(Mercury) > 99 and B(Saturn) > 22) or (E(Saturn) > 7 and Sup(Saturn) > 8)", "emit \"Менеджер.\""},
            {"C1", "sig = Jupiter or sig = Mercury or sig = Mars or (sig = Saturn and n_business < 2)", "gate for rows C2 to C4"},
            {"C2", "S(Mercury) > 0.8 and S(Saturn) > 0.8 and abs(E(Mercury)) > 5 and C(2,9) > 0 and C(2,8) > 0 and C(8,9) > 2 and C(9,12) > 2", "gate for rows C3 to C4"},
            {"C3", "(blord ≠ Venus and S(Jupiter) > 0.5 and hon < 3) or (S(Jupiter) > 1 and earth > 4.5)", "gate for row C4"},
            {"C4", "n_worker < 1 and earth > 3.5 and E(R(7)) > 2", "emit \"Финансовый(налоговый)консультант.\""},
            {"D1", "S(Uranus) < 1 and S(Jupiter) < 2 and S(Saturn) < 2 and S(Sun) < 1 and S(Mars) < 1.6", "gate for rows D2 to D12"},
            {"D2", "sex = 2 and S(Moon) < 2.2 and anar ≠ Venus and A(Venus) > 110 and abs(E(R(5))) > 3 and K(Neptune) > 3 and Sup(Neptune) > 9", "gate for row D3"},
            {"D3", "(sig = Moon and A(Venus) > 150 and abs(E(R(5))) > 8 and Sup(Neptune) > 14) or (sig = Venus and msa(Neptune) = 1) or (sig = Neptune and S(Uranus) < 1 and aux(Uranus) < 1 and abs(E(Venus)) > 3)", "emit \"Актриса.\""},
            {"D4", "sig = Mercury or (sig = Uranus and n_astrologer < 1)", "gate for rows D5 to D9"},
            {"D5", "anar ≠ Mercury and Sup(Mercury) > 12 and A(Saturn) > 84 and abs(E(Saturn)) > 3 and B(VL(5)) > 20", "sgn := Fix(pos(sig) / 30 + 1); then gate for rows D6 to D9"},
            {"D6", "sgn is one of 3, 6, 7, 11", "gate for rows D7 to D9"},
            {"D7", "(S(Saturn) > 0 and A(Saturn) > 84 and abs(E(Saturn)) > 3 and B(VL(5)) > 20 and msa(Mercury) = 1) or (aux(Saturn) > 0 and abs(E(Mercury)) > 3) or (aux(Jupiter) > 0 and abs(E(Mercury)) > 8)", "emit \"Ученый.\""},
            {"D8", "S(Uranus) > 0 or (A(Uranus) > 70 and msa(Mercury) = 1)", "gate for row D9"},
            {"D9", "abs(E(Mercury)) > 4 and Sup(Uranus) > 3.5 and abs(E(R(3))) > 4 and Sup(Mercury) > 12", "emit \"Изобретатель.\""},
            {"D10", "sig = Mercury or (sig = Neptune and n_astrologer < 1)", "gate for rows D11 to D12"},
            {"D11", "A(Moon) > 85 and C(3,10) > 1 and C(3,11) >= 1 and B(R(3)) > 8 and A(Neptune) > 60", "gate for row D12"},
            {"D12", "(S(Neptune) > 0.7 and S(Moon) > 1 and C(3,10) >= 2 and C(3,11) > 0 and sig2 = Moon and Sup(Neptune) > 3 and sig3 = Venus) or (aux(Neptune) > 0 and S(Moon) > 1 and A(Neptune) > 75)", "emit \"Химик.\""},
        },
}};

// Letters, nature, archives and research: blocks E (journalism), F (philologist,
// teachers of languages), G (natural sciences), step H (Mercury's list counts as
// given on every run), I (librarian), J (intelligence service), K (weddings and
// cultural events), L (translator), M (inventor, scientist, archaeologist).
//
// G6 (c) and (f) read sep(Moon, hs(3,3)) in the order written: with the Sun or the
// Moon as the third significator of house III, or none, the cell reads 0.
const notation::Table kLetters{{
    .notation = Notation::ActionLord,
    .routine = kRoutine,
    .block = "E F G H I J K L M",
    .locals = {"sgn"},
    .rows =
        {
            {"E1", "sig = Mercury or sig = Jupiter", "gate for rows E2 to E4"},
            {"E2", "S(Mercury) > 0.5 and B(Mercury) > 8 and anar ≠ Mercury and L(310) set and E(Mercury) > 3 and B(Jupiter) > 7", "gate for rows E3 to E4"},
            {"E3", "Sup(Mercury) > 8 or (E(R(3)) > 6 and C(3,10) > 4 and hs(3,1) = Venus)", "gate for row E4"},
            {"E4", "(sep(Mercury, Mars) < 8 and sep(Mercury, Mars) ≠ 0) or (Sup(Mercury) > 14 and sep(Mercury, Mars) > 82 and sep(Mercury, Mars) < 98) or (anar ≠ Saturn and A(Mercury) > 99 and sep(Mercury, Mars) > 112 and sep(Mercury, Mars) < 128) or (A(Mars) > A(Moon) and sep(Mercury, Pluto) > 112 and sep(Mercury, Pluto) < 128)", "emit \"Журналистика.\""},
            // F2's further alternative, Neptune first in house III's list with
            // sep(Mercury, Uranus) above 85, below 95 and above 172 at once, admits
            // no separation and is kept as written.
            {"F1", "(sig = Saturn and sig2 = Mercury and M(Mercury) > 13 and A(Mercury) > 60) or (sig = Mercury and blord ≠ Venus and alc ≠ Venus and n_astrologer < 1) or (sig = Jupiter and S(Mercury) > 0.1 and hon < 5)", "gate for rows F2 to F5"},
            {"F2", "(sep(Mercury, Uranus) > 112 and sep(Mercury, Uranus) < 128) or (L(310) set and hs(3,1) = Mercury) or (msa(R(9)) = 1 and hs(3,2) = Mercury and L(409) set) or (L(349) set and hs(3,3) = Mercury) or hs(3,4) = Mercury or (hs(3,1) = Neptune and sep(Mercury, Uranus) > 85 and sep(Mercury, Uranus) < 95 and sep(Mercury, Uranus) > 172)", "sgn := Fix(pos(sig) / 30 + 1); then gate for rows F3 to F5"},
            {"F3", "sgn is one of 2, 3, 6, 7, 9, 11", "gate for rows F4 to F5"},
            {"F4", "(L(349) set and anar ≠ Mercury and A(Uranus) > 45 and B(Mercury) > 7 and A(Saturn) > 50) or (R(9) = Mercury and E(Mercury) > 2 and C(9,10) > 2 and sep(Moon, Mercury) > 82 and sep(Moon, Mercury) < 98) or sep(Moon, Jupiter) < 9 or (C(3,9) > 2 and Sup(Mercury) > 3) or (aux(Neptune) > 0 and C(3,10) > 2)", "emit \"Филолог.\"; n_philologist += 1"},
            {"F5", "sex = 2 and n_teacher > 0 and A(Jupiter) > 55 and C(5,10) > 2", "emit \"Учителя(языки и литература).\""},
            {"G1", "(sig = Saturn and sig2 = Mercury and abs(E(Saturn)) > 15) or (sig = Venus and sig2 = Jupiter and hon < 3 and S(Mercury) > 0.6 and abs(E(Saturn)) > 4 and OddA(Mercury) > 4 and OddA(Venus) > 3 and abs(E(Mercury)) > 8) or sig = Mercury or (sig2 = Jupiter and sig4 = Mercury and S(Mercury) > 0.9) or (sig2 = Moon and S(Mars) < 0.3) or (sig = Jupiter and hs(3,1) = Moon) or (sig = Jupiter and hs(3,2) = Moon) or (sig = Jupiter and hs(3,1) = Mars) or (sig = Jupiter and sep(Mercury, Saturn) > 175)", "gate for rows G2 to G7"},
            {"G2", "hon <= 5 or (sig = Venus and alc = Mercury)", "gate for rows G3 to G7"},
            {"G3", "S(Neptune) < 1 and S(Saturn) < 1.7 and S(Uranus) <= 1 and S(Sun) < 3 and S(Mars) < 1.3", "gate for rows G4 to G7"},
            {"G4", "(sig = Saturn and S(Mars) > 1 and abs(E(Mars)) > 4 and abs(E(Saturn)) > 14) or (hs(3,1) = Mercury and hs(3,2) = Moon) or (A(Neptune) > 60 and anar ≠ Mercury and K(Mercury) > 4) or (hs(3,1) = Moon and hs(3,2) = Mars) or (anar ≠ Mercury and alc = Mercury and S(Mercury) > 2 and B(Mercury) > 1 and Sup(Moon) > 8 and abs(E(Moon)) > 4)", "gate for rows G5 to G7"},
            {"G5", "abs(E(Mercury)) > 5 or (S(Venus) < 1 and S(Pluto) < 1) or (Sup(Saturn) > 8 and E(Saturn) > 5 and A(Mercury) > 70 and Sup(Mercury) > 6.5 and abs(E(R(3))) > 2.5)", "gate for rows G6 to G7"},
            {"G6", "(sig = Saturn and S(Mercury) > 1.3 and R(9) = Mercury and abs(E(Mercury)) > 8 and A(Saturn) > 70 and VL(3) = Saturn) or (alc ≠ Venus and abs(K(Moon)) > 4 and C(3,10) > 0 and C(3,9) > 2) or (A(Mercury) > 99 and B(Mercury) > 10 and Sup(Moon) > 8 and sep(Moon, hs(3,3)) < 8 and abs(E(Mercury)) > 8) or (C(4,9) > 2 and sep(Moon, Mercury) < 3) or sep(Mercury, Mars) < 3 or (S(Venus) > 0 and sep(Moon, hs(3,3)) < 8 and sep(Moon, hs(3,3)) ≠ 0 and abs(E(Mercury)) > 7 and hs(3,2) = Moon and C(9,10) > 2 and C(3,4) > 3 and C(3,10) > 3 and C(4,10) > 2 and B(Moon) > 8)", "sgn := Fix(pos(sig) / 30 + 1); then gate for row G7"},
            {"G7", "(sgn is one of 3, 4, 7, 8, 9, 11) or (sgn = 6 and hs(3,2) ≠ Uranus and B(Mercury) > 2)", "emit \"Естественные науки. Биология,геология,география,синоптик,ботаник и т.п.\"; n_biologist += 2"},
            {"H", "always", "`planet_professions_given`[Mercury] := 1"},
            {"I1", "sex = 2", "gate for rows I2 to I4"},
            {"I2", "sig = Mercury or sig2 = Mercury", "gate for rows I3 to I4"},
            {"I3", "S(Sun) < 1 and S(Moon) < 1 and S(Venus) < 1 and S(Mars) < 1.5 and S(Saturn) < 1.2 and S(Uranus) < 1.6 and S(Neptune) < 1 and S(Pluto) <= 1", "gate for row I4"},
            {"I4", "hon < 4 and anar ≠ Mercury and blord = Mercury and mut > 8 and card < 3 and R(10) = Mercury and A(Mercury) > 99 and Sup(Mercury) > 3 and abs(E(R(3))) > 4", "emit \"Библиотекарь.\""},
            {"J1", "S(R(12)) > 0.25 and S(Mercury) > 0.7 and S(Mars) > 0.1 and anar ≠ Saturn and anar ≠ Mars and K(Uranus) > 6.5 and abs(K(Pluto)) > 2 and Sup(Pluto) > 9", "gate for row J2"},
            {"J2", "(sig = Mars and S(Venus) < 1 and S(Jupiter) < 1 and S(Uranus) < 1 and Sup(Neptune) > 6 and A(Pluto) > 50 and abs(E(Saturn)) > 4.5 and abs(E(R(12))) > 3) or (sig2 = Neptune and E(Saturn) > 8 and abs(E(Mars)) > 14 and K(Neptune) > 0.4 and A(Pluto) > 60 and B(Mars) > 4)", "emit \"Разведчик,спецслужбы.\""},
            {"K1", "S(Sun) < 1 and S(Mars) < 1 and S(Saturn) < 1 and S(Pluto) < 1 and blord = Venus and msa(Mercury) = 1 and abs(E(Venus)) > 4 and B(Venus) > 12 and A(Mercury) > 90", "gate for row K2"},
            {"K2", "(sig = Mercury and S(Uranus) < 1.3) or (sig = Uranus and sig2 = Mercury)", "emit \"Организатор свадеб,культурных мероприятий и т.п.\""},
            {"L1", "(OddA(R(3)) > EvenA(R(3)) and sig3 ≠ Pluto) or (AL(Mercury) > 0.5 and Sup(Mercury) > 5 and B(Mercury) > 6 and E(Mercury) > 30)", "gate for row L2"},
            {"L2", "(sig = Mercury and hon < 3 and msa(Mercury) = 1 and sig2 ≠ Venus and sig2 ≠ Mars and sig2 ≠ Saturn and S(Mars) < 1 and blord ≠ Pluto and blord ≠ Saturn and alc ≠ Saturn) or (sig = Jupiter and sig2 = Mercury and C(3,10) > 0 and A(Mercury) > 60 and B(Mercury) > 6 and E(Mercury) > 9 and AL(Mercury) >= 1 and Sup(Mercury) > 5)", "emit \"Переводчик.\""},
            {"M1", "(sig = Mercury and blord ≠ Venus) or (sig = Uranus and blord ≠ Neptune) or (sig = Venus and S(Mercury) > 0.9 and C(3,10) > 2) or (sig = Mars and sig2 = Mercury and sig3 = Uranus)", "gate for rows M2 to M7"},
            {"M2", "(S(Jupiter) < 2 and S(Neptune) < 1 and S(Sun) < 1.6) or B(Mercury) > 15", "gate for rows M3 to M7"},
            {"M3", "(AL(Mercury) > 0 and S(Saturn) < 1 and msa(Mercury) = 1 and blord > 4) or (C(3,9) > 2 and R(3) = Mercury) or (Sup(Mercury) > 5 and S(Saturn) > 0.4 and S(Venus) < 3.2 and S(Jupiter) < 2) or (aux(Mercury) > 0 and msa(Mercury) = 1) or (abs(E(Mercury)) > 8 and A(Saturn) > 53)", "gate for rows M4 to M7"},
            {"M4", "(S(Moon) < 2.5 and blord = Mercury and C(3,10) > 2) or alc = Mercury or alc = Uranus", "sgn := Fix(pos(sig) / 30 + 1); then gate for rows M5 to M7"},
            {"M5", "sgn is one of 3, 6, 7, 8, 9, 11", "gate for rows M6 to M7"},
            {"M6", "(A(Uranus) > 70 and S(Uranus) > 2.4 and S(Mercury) > 2.5 and B(Mercury) > 5 and K(Uranus) > 7) or (S(Mars) < 1.1 and S(Moon) < 1.1 and Sup(Mercury) > 5 and S(Uranus) >= 1 and S(Mercury) > 0.9 and alc = Mercury and C(3,10) > 1) or (R(3) = Mercury and anar ≠ Mercury and A(Uranus) > 60 and A(Mercury) > 90) or (n_intellectual > 0 and abs(K(Mercury)) > 2 and C(3,10) > 2 and A(Uranus) > 62 and B(Mercury) > 8)", "emit \"Изобретатель,конструктор,учёный,архивариус,астроном,биолог,ботаник.Генетик.\""},
            {"M7", "(sig2 = Jupiter and sgn = 9 and C(3,10) > 2 and K(Uranus) > 5 and Sup(Mercury) > 5 and anar ≠ Mercury) or (sig = Uranus and sgn = 8 and C(3,10) > 0 and C(3,9) > 2 and K(Uranus) > 4 and Sup(Mercury) > 6 and anar ≠ Mercury)", "emit \"Учёный,археолог.\""},
        },
}};

// Trades, teaching and publishing: blocks A (technical and workers' trades for a
// Mars or Saturn significator), B (the teacher) and C (the publishing trades).
const notation::Table kTrades{{
    .notation = Notation::ActionLord,
    .routine = kRoutine,
    .block = "trades A B C",
    .locals = {"sgn"},
    .rows =
        {
            {"A1", "S(Mars) > 0 or aux(Mars) > 0", "gate for rows A2 to A13"},
            {"A2", "sig = Mars or sig = Saturn", "gate for rows A3 to A13"},
            {"A3", "(AL(Mars) > 0 and S(Mercury) > 1.1 and S(Sun) < 1.5 and S(Moon) < 1 and S(Jupiter) < 1 and S(Saturn) < 1.5 and S(Pluto) < 1.5) or (sex = 1 and S(Venus) < 1 and S(Neptune) < 1 and n_intellectual > 0 and A(Mercury) > 55 and hon <= 3) or (sex = 2 and hon < 0.5 and B(Mercury) > 10 and Sup(Uranus) > 1.9 and A(Uranus) > 60 and B(Mars) > 8)", "gate for rows A4 to A13"},
            {"A4", "AL(Mercury) > 0 or S(Mercury) > 0.1", "gate for rows A5 to A6"},
            {"A5", "(hon < 1 and S(Saturn) > 0 and B(Jupiter) < 12 and mut > 4.5 and card < 5) or (aux(Saturn) > 0 and mut > 5 and Sup(Jupiter) < 5 and A(Jupiter) < 60)", "gate for row A6"},
            {"A6", "sex = 1", "emit \"Технические профессии Бульдозерист Горняк Драпировщик \""},
            {"A7", "S(Venus) < 1 and S(Neptune) < 1 and C(3,9) >= 2", "gate for row A8"},
            {"A8", "(AL(Mars) > 0.5 and S(Mercury) > 1.1 and S(Sun) < 1.5 and S(Moon) < 1 and S(Jupiter) < 1 and S(Saturn) < 1.5 and S(Pluto) < 1.5 and hon < 3 and B(Mercury) > 5 and Sup(Uranus) > 4 and abs(K(Uranus)) > 3 and B(Mars) > 7) or (msa(Mercury) = 1 and C(3,10) > 2 and AL(Mars) > 0 and AL(Venus) < 1)", "emit \"Инженер Инженер-конструктор Инженер-системотехник Инженер-технолог,механик.\"; n_intellectual += 2"},
            {"A9", "(hon < 1.5 and msa(Mercury) = 1 and anar ≠ Mercury and anar ≠ Uranus and mut > 5.5 and E(Mercury) > 4 and alc ≠ Venus and B(Saturn) > 8 and n_intellectual > 0) or (n_intellectual > 1 and S(Uranus) > 0 and K(Uranus) > 4) or (AL(Mercury) > 0 and n_technical > 0)", "emit \"Монтажник радиоэлектронной аппаратуры.\""},
            {"A10", "sgn < 3 or sgn = 5 or sgn = 9 or sgn = 10", "gate for row A11"},
            {"A11", "n_intellectual > 0 and S(Uranus) < 1 and hon <= 3 and AL(Mars) > 0 and Sup(Jupiter) < 5 and B(Saturn) > 15", "emit \"Плотник Расточник Рихтовщик Сантехник Сварщик Слесарь Сталевар Столяр(-краснодеревщик) Строитель технолог Токарь Фрезеровщик Холодильщик Шахтёр Шлифовщик Электрик.\""},
            {"A12", "Heat(Venus) > 3 and Heat(Neptune) > 2 and Dry(Neptune) > 3", "gate for row A13"},
            {"A13", "S(Neptune) > 0.1 and C(3,10) > 2 and C(3,9) > 2 and K(Neptune) > 5 and A(Neptune) > 70", "emit \"Профессии в химической промышленности: Инженер-лаборант Инженер-Химик Химик-технолог\"; n_intellectual += 1; n_chemist += 0.5"},
            {"B1", "AL(Mars) <= 1 and AL(Venus) < 1 and S(Sun) < 2.2 and S(Venus) < 1 and S(Mars) < 3 and S(Saturn) < 1.4 and S(Uranus) < 2", "gate for rows B2 to B3"},
            {"B2", "n_teacher > 0 or (B(Jupiter) > 9 and A(Mercury) > 82 and Sup(Jupiter) > 9)", "gate for row B3"},
            {"B3", "(sig = Mercury and S(Jupiter) > 1 and Sup(Jupiter) > 6 and B(Jupiter) > 12) or (sig = Jupiter and n_teacher > 1 and Sup(Mercury) > 3.4 and Sup(Jupiter) > 3.8 and B(Mercury) > 5 and abs(E(Jupiter)) > 2.5) or (sig = Mercury and n_teacher > 0 and B(Jupiter) > 17 and E(Mercury) > 4 and E(Jupiter) > 3) or (sig = Mercury and sig3 ≠ Pluto and sig2 = Jupiter and anar ≠ Mercury and Sup(Mercury) > 2 and B(Jupiter) > 6 and abs(E(Mercury)) > 1 and abs(E(R(3))) > 1) or (S(Jupiter) > 1 and sig2 = Mercury and n_teacher > 1 and S(Neptune) < 1.2)", "emit \"Преподаватель\""},
            {"C1", "(sig = Mercury and AL(Venus) <= 1) or (sig = Jupiter and B(Venus) > 20)", "gate for rows C2 to C3"},
            {"C2", "hon < 8 and S(Sun) < 1.3 and S(Moon) < 2.1 and S(Venus) < 1.3 and S(Mars) < 1.6 and S(Jupiter) < 3 and S(Saturn) < 1.3 and S(Uranus) < 1 and S(Neptune) < 1 and S(Pluto) < 1", "gate for row C3"},
            {"C3", "(alc = Mercury and mut > 7.5 and A(R(9)) > 80 and abs(E(R(9))) > 1.5 and anar ≠ R(9) and anar ≠ Mercury) or (mut > 6 and msa(Mercury) = 1 and B(Mercury) > 7 and abs(E(R(9))) > 6 and anar ≠ R(9) and anar ≠ Jupiter)", "emit \"Профессии издательского дела Верстальщик Издатель Корректор Метранпаж Переплётчик Печатник Редактор Типограф Фальцовщик\""},
        },
    .befores = {{"A10", kSetSign}},
}};

}  // namespace

void professions_signified_by_mercury(Session& s) {
    // The order in the braces is the order of execution, and every section gets the same session,
    // so each sees the counters as the earlier ones left them. Moving kTrades ahead of kTechnology
    // would change results: its row A8 adds 2 to n_intellectual, enough on its own to meet the
    // n_intellectual > 1 test in A7 and A13 of the technology section. The loop has no early exit,
    // so closed gates in one table do not keep the next from running. The list holds addresses,
    // which avoids copying the tables, and a new section takes effect only once it is added here.
    for (const notation::Table* section : {&kEntry, &kTechnology, &kLetters, &kTrades}) section->run(s);
}
