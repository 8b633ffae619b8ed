// The auxiliary condition of the medicine block.
#include "profession/category_scores/category_score_auxiliary_check.h"

#include "profession/notation/notation.h"

namespace {

using notation::Notation;

// Mars marked out (T1) and house III and the almuten of house X (T2).
const notation::Table kAuxiliaryCheck{{
    .notation = Notation::Scorer,
    .routine = "category_score_auxiliary_test",
    .block = "auxiliary test",
    .opening = "auxtest := false",
    .locals = {"auxtest"},
    .rows =
        {
            {"1", "T1 and T2 (below)", "no effect of its own"},
            {"1.1", "sig <> Moon", "auxtest := true"},
            {"1.2", "(sig2 = Moon and even(Moon) > odd(Moon)) or (sig2 = Venus and even(Venus) > 6)", "A -= 6"},
        },
    .named =
        {
            {"T1",
             {
                 "sig = Mars and prof(Mercury) > 0.3 and ben(Mars) > 17 and sup(Mars) > 9 and abs(ess(Mars)) > 7",
                 "act = Mars and aph(Mars) > 90 and abs(ess(Mars)) > 9 and sig2 = Mars and ess(Mars) > 10",
                 "abs(ess(Mars)) > 1 and sig4 = Pluto and alc <> Venus",
                 "sig4 = Mars",
                 "sig4 = Saturn and abs(karm(Mars)) > 0.6",
                 "abs(karm(Mars)) > 0.6 and mcasp(Pluto) = 1 and sup(Mars) > 3 and abs(ess(Mars)) > 1",
                 "mcasp(Mars) = 1 and odd(Mars) > even(Mars) and abs(karm(Mars)) > 0.6",
                 "alc <> Venus and abs(ess(Mars)) > 1 and abs(karm(Mars)) > 0.6 and prof(Mars) > 1.4 and sup(Mars) > 3",
                 "abs(karm(Mars)) > 8 and alc <> Venus",
                 "sig = Mercury and sup(Mars) > 7 and ben(Mars) > 9 and aph(Mars) > 70 and abs(ess(Mercury)) > 12 and odd(Mars) > 5",
             }},
            {"T2",
             {
                 "prof(Mars) > 1.9 and alc <> Venus",
                 "alm(X) = Mars and ess(Mercury) > 15",
                 "alm(III) = Mars and prof(Mars) > 2.9 and abs(karm(Mars)) > 3 and ana <> Mars and sup(Mars) > 5 and ana <> Pluto and ben(Venus) < 7 and ben(Mars) > 8 and ess(Venus) < -3",
                 "sig = Mars and alm(X) = Mars and ess(Mercury) > 9",
                 "C.creative < 10 and prof(Mars) > 0.7 and alm(X) = Saturn and ess(Mercury) > 4 and ben(Mars) > 9 and abs(ess(Mars)) > 4",
                 "alm(III) = Mars and prof(Mars) > 0.6 and list(III,1) = Pluto and ben(Mars) > 14",
                 "alm(X) = Mars and list(VI,1) = Mercury and ben(Mars) > 8 and abs(ess(Mars)) >= 1",
                 "alm(III) = Saturn and sup(Saturn) > 1",
                 "alm(III) = Mars and ana <> Pluto and lord <> Venus and ben(Mars) > 5 and abs(ess(Venus)) < 6",
                 "alm(IX) = cruler(X) and odd(Mars) > even(Mars)",
                 "cruler(III) = cruler(IX)",
                 "alm(III) = alm(X) and lord <> Venus and odd(Mars) > even(Mars)",
                 "alm(III) = alm(IX) and C.creative < 15 and aph(Mars) > 56 and contacts(III,X) > 0",
                 "list(III,1) = Moon and odd(Moon) > even(Moon)",
                 "list(III,2) = Moon",
                 "list(III,3) = Moon",
                 "list(III,1) = Mars",
                 "list(III,1) = Mercury",
                 "list(III,2) = Mercury and contacts(III,X) >= 2",
                 "sig = Mars and sig2 = Mercury and list(III,3) = Mercury",
                 "list(III,3) = Mercury and sig3 = Mercury",
                 "list(III,3) = Mercury and odd(Mars) > even(Mars)",
                 "list(III,2) = Saturn and aph(Mars) > 50 and cruler(IX) = Mercury and contacts(III,X) > 3",
                 "list(III,2) = Mars and cruler(X) = Mars",
                 "list(III,2) = Neptune and odd(Mars) > even(Mars)",
                 "prof(Mars) > 1.7 and alc = Pluto and act = Mars and ben(Mars) > 8 and sig3 = Moon and sig4 = Mercury",
                 "sig = Mars and cruler(IX) = Mercury and alm(IX) = Mercury and prof(Mars) > 3.1 and aph(Mars) > 70",
                 "list(III,3) = Neptune and odd(Mars) > even(Mars)",
             }},
        },
}};

}  // namespace

// Runs the rows on the session and turns the local auxtest, a number, into the result. Row 1 is
// the gate and changes nothing; 1.1 and 1.2 stand under it and are independent of each other. With
// the Moon as significator 1.1 leaves auxtest false, yet 1.2 can still take 6 from A, so a caller
// must expect A to move on a false result too. The lines under T1, and likewise under T2, are
// alternatives: sig4 = Mars and sig4 = Saturn could not hold together. Call it after the caller
// has zeroed A, or the deduction is lost.
bool category_score_auxiliary_check(Session& s) { return kAuxiliaryCheck.run(s).local("auxtest") != 0; }
