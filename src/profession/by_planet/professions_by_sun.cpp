// The professions of a strong Sun: the significator block (a Sun or Jupiter
// significator), the management block and the block for men, each run once and
// in this order whatever the one before gave.
#include "profession/notation/notation.h"
#include "profession/by_planet/professions_by_planet_inner.h"

namespace {

using notation::Notation;

const notation::Table kSun{{
    .notation = Notation::ActionLord,
    .routine = "professions_signified_by_sun",
    .block = "S M X",
    .rows =
        {
            {"S.1", "sig = Sun or sig = Jupiter", "gate for rows S.2 to S.5"},
            {"S.2", "(sig2 = Mars and B(VL(10)) > 17 and B(Mars) > 17 and A(Jupiter) > 70 and B(Jupiter) > 18 and E(Jupiter) > 8 and Sup(Jupiter) > 6) or (hon > 2 and sig3 = Mercury and B(Mars) > 3 and S(Jupiter) > 1 and S(Saturn) > 0.8 and E(Jupiter) > 20 and abs(E(Saturn)) > 9)", "emit \"Мэр,депутат,работник администрации.\""},
            {"S.3", "anar ≠ Saturn and abs(E(Mars)) > 4.5 and abs(E(Sun)) > 5 and S(Saturn) > 0.3 and B(VL(1)) > 9 and B(Jupiter) > 5", "gate for rows S.4 to S.5"},
            {"S.4", "(S(Saturn) > 1.9 and abs(E(Sun)) > 8 and sig3 = Saturn and Sup(Jupiter) > 10 and B(Jupiter) > 15) or (sig2 = Mars and A(Jupiter) > 70 and Sup(Jupiter) > 17 and B(Jupiter) > 11) or (sig2 = Jupiter and S(Saturn) > 0.6) or (hon > 4 and sig2 = Mars and S(Saturn) > 1.9 and B(VL(10)) > 17 and B(VL(1)) > 8 and abs(E(Sun)) > 8 and Acc(Sun) > 1)", "gate for row S.5"},
            {"S.5", "alm(10) = Saturn or alm(10) = Jupiter or (alm(10) = Sun and alc ≠ Moon)", "emit \"Министр Президент или высокопоставленный чиновник.\""},
            {"M.1", "anar ≠ Jupiter and anar ≠ Pluto and S(Moon) < 1 and S(Venus) < 1.4 and S(Neptune) < 1 and S(Uranus) < 1", "gate for rows M.2 to M.7"},
            {"M.2", "(B(VL(10)) > 19 and sig2 = Jupiter and L(108) set) or (sig = Sun and S(Jupiter) > 1 and S(Mars) > 1) or (sig = Sun and S(Mars) > 1.5 and S(Jupiter) > 0.5 and hon > 3) or (sig = Mars and vst(Saturn) = \"BL\") or (sig = Jupiter and S(Mars) > 0.1) or (sig = Saturn and vst(Saturn) = \"BL\")", "gate for rows M.3 to M.7"},
            {"M.3", "(sig = Sun and S(Jupiter) > 0.5 and B(Jupiter) > 22 and B(Mars) > 22 and Sup(Jupiter) > 9) or (sig = Saturn and E(Jupiter) > 5 and sig2 = Jupiter and L(108) = \"I-VIII формула опасности\" and hon > 2.5 and abs(E(Mars)) > 7) or (hon > 2 and anar ≠ Saturn and S(Jupiter) > 0.5 and B(Jupiter) > 11 and Sup(Jupiter) > 17 and E(Jupiter) > 5) or (AL(Mars) > 0 and B(Jupiter) > 5 and anar ≠ Sun and anar ≠ Saturn and Sup(Jupiter) > 4.5 and E(Jupiter) > 1 and abs(E(Sun)) > 5) or (S(Mercury) > 0 and B(Mars) > 9 and Sup(Jupiter) > 5 and A(Saturn) > 65 and hon > 0 and B(Jupiter) > 9) or (aux(Mars) > 0 and A(Saturn) > 59 and hon > 1 and B(Jupiter) > 16)", "gate for rows M.4 to M.7"},
            {"M.4", "(B(Jupiter) > 11 and Sup(Jupiter) > 17 and B(VL(10)) > 17) or (B(Saturn) > 15 and A(Mars) > 90) or (hon > 4.1 and anar ≠ Saturn and Sup(Sun) > 6.5 and A(Sun) > 60 and K(Saturn) > −1) or (S(Jupiter) > 0.2 and S(Saturn) > 0.5 and anar ≠ Mercury) or (AL(Mars) > 0.2 and C(1,10) > 1 and L(308) set) or (aux(Mars) > 0 and S(Jupiter) > 0.5) or (Sup(Jupiter) > 6 and S(Jupiter) > 2 and S(Mars) > 1)", "gate for rows M.5 to M.7"},
            {"M.5", "abs(K(Jupiter)) > 0.6 and blord ≠ Venus", "emit \"Менеджер,управленец,руководитель.\""},
            {"M.6", "A(Jupiter) > 60 and B(VL(10)) > 22 and hon > 2 and S(Venus) < 1.2 and K(Pluto) > 6", "emit \"Правление или управление,сенатор,советник,канцлер.\"; then gate for row M.7"},
            {"M.7", "hon > 4 and A(Jupiter) > 66 and A(Sun) > 85", "emit \"Министр.\""},
            {"X.1", "sex = 1", "gate for row X.2"},
            {"X.2", "(abs(E(Sun)) > 4 and B(VL(1)) > 16 and B(VL(10)) > 20 and msa(Jupiter) = 1 and A(Saturn) > 55 and S(Jupiter) > 1.5 and B(Saturn) > 16 and K(Pluto) > 5 and E(Jupiter) > 5 and L(108) = \"I-VIII формула опасности\") or (sig = Mars and S(Saturn) > 1.31 and anar ≠ Saturn and abs(K(Jupiter)) > 1 and OddA(Jupiter) > EvenA(Jupiter) and hon > 3 and B(Saturn) > 9 and Sup(Jupiter) > 6 and B(Jupiter) > 14 and Sup(Mars) > 3 and msa(Jupiter) = 1)", "emit \"Мэр,судья,верховный шериф и т.п.\""},
        },
}};

}  // namespace

// The Sun comes first in the walk, so its sentences precede those of the other planets. The caller
// tests for more than 0.1, so a significance of exactly 0.1 does not get here. The rows of this
// table emit or gate and do nothing else: no counter, flag or hon value changes, and moving a
// whole chain alters only the order of the sentences. S.5 and M.7 are reached through separate
// gates, so a minister sentence can come from either or from both.
void professions_signified_by_sun(Session& s) { kSun.run(s); }
