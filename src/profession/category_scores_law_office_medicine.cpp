// The lawyer and registrar blocks of the law, office and medicine scorer.
#include "profession/category_scores_law_office_medicine.h"

#include "profession/notation/notation.h"

namespace {

using notation::Notation;

// Jupiter and Mercury among the significators, the Venus-Jupiter contact, the
// almuten and rulers of house IX, the lord of action, the house of the
// significator (through B), the birth lord and the alcocoden.
const notation::Table kLawyer{{
    .notation = Notation::Scorer,
    .routine = "category_scores_law_office_medicine",
    .block = "lawyer",
    .opening = "A := 0; B := 0",
    .closing = "C.lawyer := C.lawyer + B / 2 + A",
    .rows =
        {
            {"1", "(sep(Venus,Jupiter) <> 0 and sep(Venus,Jupiter) < 6) or 83 < sep(Venus,Jupiter) < 96", "A += 1"},
            {"1.1", "sid(Jupiter) = vsign(II) and sid(Venus) = vsign(II)", "A += 1"},
            {"2", "sig <> Jupiter and sig <> Mercury and sig <> Venus and sig2 <> Jupiter and prof(Jupiter) < 1.5 and aph(Jupiter) < 95 and (prof(Jupiter) < 1.1 or (sig2 <> Mercury and sig3 <> Jupiter))", "A -= 3"},
            {"3", "label(II,VII) <> \"\" and alc <> Moon and ana <> Sun and ana <> Jupiter and prof(Jupiter) > 0.4 and ben(Mercury) > 1 and ben(Jupiter) > 6", "A += 0.5"},
            {"4", "—", "A += pairscore(I,VII) / 5"},
            {"5", "pairscore(I,VII) < 2", "A -= 0.3"},
            {"6", "L6 (below)", "no effect of its own"},
            {"6.1", "L6.1 (below)", "A += 8"},
            {"7", "sig = Mercury and prof(Jupiter) > 1 and ((sig2 = Jupiter and ben(Jupiter) > 5 and aph(Mercury) > 95 and alm(IX) = Jupiter and aph(Jupiter) > 95) or (ben(Jupiter) > 9 and sig2 = Venus))", "A += 3"},
            {"8", "((sig = Saturn and prof(Jupiter) > 0.6 and ben(Saturn) > 6 and ben(Jupiter) > 17 and aph(Jupiter) > 67 and abs(ess(Jupiter)) > 4) or (sig = Venus and sig2 = Jupiter and sig3 = Saturn)) and (alm(IX) = Saturn or cruler(IX) = Saturn or alm(IX) = Jupiter or alm(IX) = Venus)", "A += 4"},
            {"9", "sig = Sun or (sig = Moon and even(Moon) > odd(Moon) and aph(Jupiter) < 95)", "A -= 1"},
            {"10", "sig = Moon and aph(Moon) > 90 and ben(Jupiter) < 12 and ess(Jupiter) < 11", "A -= 2"},
            {"11", "sig = Venus and odd(Venus) > even(Venus) and alc <> Moon and ben(Venus) < 21", "A += 1"},
            {"12", "sig2 = Jupiter and odd(Jupiter) > even(Jupiter) and ana <> Saturn and alc <> Moon", "A += 1"},
            {"13", "sig2 = Venus and ((odd(Venus) > even(Venus) and abs(ess(Jupiter)) > 1) or (ana <> Jupiter and odd(Venus) > 4 and abs(prof(Jupiter)) > 2 and prof(Mercury) > 1.4))", "A += 1"},
            {"14", "sig = Venus and prof(Jupiter) < 1 and even(Venus) > 4 and ben(Venus) > 17", "A -= 1"},
            {"15", "sig2 = Uranus or (sig2 = Sun and aph(Jupiter) < 55)", "A -= 1"},
            {"16", "sig2 = Saturn and even(Saturn) > 6", "A -= 2"},
            {"17", "sig3 = Neptune or sig3 = Uranus", "A -= 2"},
            {"18", "(sig2 = Mars and sig <> Venus) or sig3 = Pluto", "A -= 1"},
            {"19", "sig3 = Mercury or sig3 = Venus or (sig3 = Jupiter and odd(Mercury) > even(Mercury))", "A += 0.5"},
            {"20", "sig4 = Sun or sig4 = Uranus", "A -= 1"},
            {"21", "sig4 = Jupiter and odd(Jupiter) > even(Jupiter)", "A += 0.5"},
            {"22", "—", "A += aux(Jupiter)"},
            {"23", "act = Mercury and prof(Jupiter) > 0.4 and odd(Mercury) > even(Mercury)", "A += 1"},
            {"24", "act = Venus and ((aph(Jupiter) > 70 and ben(Jupiter) > 11) or odd(Venus) > even(Venus) or (prof(Venus) > 1.6 and odd(Mercury) > even(Mercury)) or (prof(Mercury) > 1 and prof(Jupiter) > 1 and prof(Venus) > 2))", "A += 0.5"},
            {"25", "aph(Mercury) > 50", "A += aph(Mercury) / 90"},
            {"26", "aph(Jupiter) > 47", "A += aph(Jupiter) / 70"},
            {"27", "aph(Mercury) < 50 or aph(Jupiter) < 57", "A -= 1"},
            {"28", "stellium(3) + stellium(6) + stellium(9) + stellium(7) + stellium(12) > 6", "A += 0.5"},
            {"29", "prof(Jupiter) > 0.4", "A += abs(hlc(III)) / 12 + abs(hlc(VI)) / 12 + abs(hlc(IX)) / 12 + hlc(VII) / 12 + abs(karm(Jupiter)) / 16 + abs(ess(Mercury)) / 9 + ben(Jupiter) / 16"},
            {"30", "ess(Jupiter) < 9", "A += abs(ess(Jupiter)) / 16"},
            {"31 (else 30)", "—", "A += abs(ess(Jupiter)) / 30"},
            {"32", "house(sig) = VII or house(sig) = VI or (house(sig) = III and odd(sig) > even(sig)) or (house(sig) = III and sig = Mercury) or house(sig) = IX", "B += 1"},
            {"33 (else 32)", "house(sig) = IV or house(sig) = V or (house(sig) = XI and aph(Jupiter) < 95) or house(sig) = VIII", "B -= 1"},
            {"34 (else 32)", "house(sig) = II", "B -= 0.1"},
            {"35", "contacts(III,IX) < 3 and alm(IX) <> Saturn and cruler(IX) <> Saturn and alm(IX) <> Jupiter and alm(IX) <> Venus", "A -= 1"},
            {"36", "contacts(III,X) < 3 and label(IX,X) = \"\"", "no effect of its own"},
            {"36.1", "ben(Mercury) < 12", "A -= 1"},
            {"37 (else 36)", "contacts(III,X) > 1 and ben(Mercury) > 1 and odd(Mercury) > even(Mercury)", "A += 1"},
            {"38", "lord = Jupiter or (lord = Venus and ess(Venus) < 21 and odd(Jupiter) > even(Jupiter)) or (lord = Venus and ben(Venus) > 28)", "A += 1"},
            {"39", "lord = Mercury", "A += 0.5"},
            {"40", "lord = Sun or lord = Neptune", "A -= 1"},
            {"41", "alc = Moon or alc = Saturn or alc = Pluto or alc = Sun or (alc = Uranus and aph(Uranus) > 50)", "A -= 1"},
            {"42", "alc = Mercury", "A += 0.6"},
            {"43", "alc = Jupiter", "A += 1"},
        },
    .named =
        {
            {"L6",
              {
                  "sig = Jupiter and C.spiritual_leader < 1 and sig3 <> Moon and prof(Saturn) > 1 and prof(Mercury) > 0.7 and ben(Jupiter) > 9",
                  "sig = Jupiter and alc <> Uranus and abs(karm(Mars)) > 0 and sig2 <> Mars and C.spiritual_leader < 1 and sig3 <> Moon and lord <> Neptune and aph(Moon) < 99",
                  "sig = Mercury and prof(Jupiter) > 0.7 and ess(Mercury) > 25 and aph(Mercury) > 120 and aph(Jupiter) > 70 and hlc(IX) > 8",
                  "sig = Mercury and sig2 = Jupiter and prof(Jupiter) > 1.9 and ben(Jupiter) > 7",
                  "sig = Saturn and sig2 = Jupiter and ana <> Jupiter and hlc(IX) > 6 and ben(Jupiter) > 9 and prof(Mercury) > 0.8 and alm(IX) = Mercury and abs(ess(Mercury)) > 3 and aph(Jupiter) > 49 and ess(Jupiter) > 4",
                  "prof(Jupiter) > 1.3 and sig3 = Jupiter and aph(Jupiter) > 99 and ess(Jupiter) > 10 and ben(Jupiter) > 7",
                  "sig = Mercury and prof(Jupiter) > 1 and alm(IX) = Jupiter and sup(Jupiter) > 7.5 and aph(Jupiter) > 95",
                  "prof(Jupiter) > 1.1 and sig = Venus and sig2 <> Mars and sig3 = Jupiter and sig4 <> Neptune and ess(Jupiter) > 6 and ana <> Jupiter and ben(Jupiter) > 4 and ana <> Mercury and accd(Jupiter) > 3",
                  "prof(Mercury) > 1.7 and prof(Jupiter) > 1.5 and sig2 = Mercury and ana <> Jupiter and aph(Mercury) > 120 and aph(Jupiter) > 60 and ben(Jupiter) > 11 and alm(IX) = Venus and abs(ess(Jupiter)) > 5",
              }},
            {"L6.1",
              {
                  "alm(IX) = Mercury and sig = Jupiter and ana <> Jupiter and sig4 = Mercury",
                  "alm(IX) = Mercury and sig = Jupiter and ana <> Jupiter and sig4 = Saturn",
                  "alm(IX) = Mercury and sig3 = Mercury and ana <> Jupiter",
                  "alm(IX) = Mercury and label(III,IX) <> \"\" and label(IX,X) <> \"\" and C.bookkeeping < 2",
                  "sig = Jupiter and sig2 <> Mars and alm(IX) = Mercury and abs(ess(Mercury)) > 3 and ben(Jupiter) > 9 and ess(Jupiter) > 4 and accd(Jupiter) > 2",
                  "label(III,IX) <> \"\" and label(IX,X) <> \"\" and sig = Jupiter and ben(Jupiter) > 4 and ben(Mercury) > 7 and ess(Mercury) > 9",
                  "alm(IX) = Saturn",
                  "sig = Jupiter and cruler(IX) = Saturn and label(III,IX) <> \"\"",
                  "alm(IX) = Jupiter and odd(Jupiter) > even(Jupiter) and sig3 <> Neptune and sig3 <> Moon",
                  "sig = Venus",
                  "alm(IX) = Venus and odd(Venus) > 3 and ruler(IX) <> Mars",
                  "sig4 = Mercury and sup(Jupiter) > 8",
              }},
        },
}};

// The III-VIII formula and, for a woman, Mercury and Saturn patterns; closes with
// a share of the manager counter.
const notation::Table kRegistrar{{
    .notation = Notation::Scorer,
    .routine = "category_scores_law_office_medicine",
    .block = "registrar",
    .opening = "A := 0",
    .closing = "C.registrar := C.registrar + C.manager / 9 + A",
    .rows =
        {
            {"1", "label(III,VIII) <> \"\"", "A += 0.5"},
            {"1.1", "label(III,VIII) = \"III+VIII Прекрасные деловые качества\"", "A += 0.5"},
            {"2", "sig3 = Venus", "A -= 1"},
            {"3", "sig = Venus and even(Venus) > 6", "A -= 2"},
            {"4", "sex = 2", "no effect of its own"},
            {"4.1", "R4.1 (below)", "no effect of its own"},
            {"4.1.1", "(aph(Saturn) > 50 or abs(ess(Saturn)) > 8) and ana <> Saturn and alc <> Pluto", "A += 9"},
            {"4.1.2", "act = Mercury", "A += action(Mercury) / 3"},
            {"4.1.3", "(sig2 = Mercury or sig2 = Saturn) and prof(Saturn) > 1.5", "A += 2"},
            {"4.1.4", "alc = Saturn", "A += 1"},
            {"4.2", "—", "A += aph(Saturn) / 50 + aph(Mercury) / 50 + ben(Mercury) / 9"},
            {"4.3", "sig2 = Mercury or (sig2 = Saturn and karm(Saturn) > 1)", "A += 1"},
            {"5", "sig2 = Sun or sig2 = Mars", "A -= 1"},
            {"6", "sig3 = Neptune", "A -= 1"},
            {"7", "alc = Mars and even(Mars) > odd(Mars)", "A -= 1"},
            {"8", "alc = Saturn", "A += 1"},
        },
    .named =
        {
            {"R4.1",
              {
                  "prof(Mercury) > 0.9 and ben(Mercury) > 8 and ess(Mercury) > 30 and abs(ess(Saturn)) > 8",
                  "prof(Saturn) > 0.5 and prof(Mercury) > 0.4 and ben(Mercury) <> 5 and ben(Saturn) > 9 and ess(Mercury) > 13",
                  "sig = Mercury and stellium(6) > 0 and sup(Saturn) > 1 and prof(Mars) < 2 and prof(Saturn) > 1.5",
                  "sig = Saturn and abs(ess(Saturn)) > 17 and prof(Mercury) > 2",
                  "sig4 = Mercury and ana <> Mercury and ana <> Saturn and abs(ess(Saturn)) > 20 and ess(Mercury) > 13 and alc = Mercury and aph(Saturn) > 75 and ben(Saturn) > 12 and vstat(Saturn) = \"BL\"",
                  "sig3 = Mercury and ben(Saturn) > 12 and abs(ess(Saturn)) > 17 and abs(ess(Mercury)) > 12 and aph(Mercury) > 120 and aph(Saturn) > 75 and alc = Mercury",
                  "sig <> Moon and sig <> Mars and act = Mercury and prof(Saturn) > 1 and prof(Mercury) > 1 and abs(karm(Saturn)) > 1.5",
              }},
        },
}};

}  // namespace

// Runs the two rule tables on the session, which holds everything they read and change. By their
// closing formulas both blocks add to their counters instead of replacing them, so a second call
// on the same session would count the points twice. C.spiritual_leader and C.bookkeeping (lawyer
// conditions) and C.manager (registrar closing) must hold their intended values before the call.
// As an example of the lawyer closing, A = 8 with the significator in house VII gives B = 1 and
// adds 1 / 2 + 8 = 8.5; in house II, B = -0.1 and the sum is 7.95.
void category_scores_law_office_medicine(Session& s) {
    // The lawyer block goes first, and a result with returned set ends the whole function, so the
    // registrar block is then skipped and C.registrar gets no share of C.manager. The caller is
    // not told, as the function is void. Neither table reads the other's counter and each opening
    // sets A to 0 again, so no lawyer points leak into the registrar sum; the order counts only
    // through this early exit. The list holds pointers to the file's constants, so the tables are
    // not copied, and a new table takes effect only once its address is added here.
    for (const notation::Table* block : {&kLawyer, &kRegistrar})
        if (block->run(s).returned) return;
}
