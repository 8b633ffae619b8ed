// The Jaimini marriage rules: the spouse, married life, children and a few traits
// of character, read from the arudha padas of houses I and VII, the marriage
// pada (the arudha of house XII), the signs counted from the arudha of house I,
// the planets in house VII and the lord of VII.
#include <initializer_list>

#include "reading/reading_context.h"
#include "report/report_channels.h"
#include "vedic/houses/vedic_house_rows.h"
#include "vedic/vedic_reading.h"
#include "vedic/strength/vedic_strength.h"

namespace {

using C = const Reading&;
using Step = Reading&;
// Rahu and Ketu are the two lunar nodes under their Indian names; the aliases add no new points,
// so they index the same entries as kNorthNode and kSouthNode.
constexpr Point kRahu = kNorthNode;
constexpr Point kKetu = kSouthNode;

// The padas, and the sign k places after a sign.
double a1(C c) { return c.s.vedic.arudha_house1; }
// Returned as double because vsign results are compared with it directly. The exact == is sound
// for whole sign numbers, which a double holds without rounding.
double a7(C c) { return c.s.vedic.arudha_house7; }
double ul(C c) { return c.s.vedic.arudha_house12; }
// The cast drops any fraction, so sign has to be a whole sign number. k counts steps and not
// places: the third sign from a pada is k = 2, the ninth k = 8, the twelfth k = 11. From sign 2, k
// = 2 gives sign 4.
double after(double sign, int k) { return sign_after(static_cast<int>(sign), k); }
// Every point listed stands in the sign.
bool all_in(C c, std::initializer_list<Point> points, double sign) {
    // One point elsewhere settles the answer, so the loop stops at the first miss.
    for (Point p : points)
        if (c.vsign(p) != sign) return false;
    // An empty list also ends here and gives true, so a caller has to name at least one point for
    // the test to mean anything.
    return true;
}
using vedic_rows::any_in_sign;
// Strict, as is marriage_troubled: with equal scores both are false, and rows that depend on
// either stay silent.
bool marriage_favoured(C c) { return c.n().life_score_marriage > c.n().life_score_marriage_troubles; }
// Not the negation of marriage_favoured. Replacing one with the other's ! would make a tie count
// as a result.
bool marriage_troubled(C c) { return c.n().life_score_marriage_troubles > c.n().life_score_marriage; }
// M7.1 raises the children score only after this has held, so the raise can widen the lead but
// cannot turn a false answer into a true one.
bool children_favoured(C c) { return c.n().life_score_children > c.n().life_score_children_troubles; }
// Equal scores give false. M19 tests the opposite strict order, so a tie satisfies neither.
bool wealth_favoured(C c) { return c.n().life_score_wealth > c.n().life_score_poverty; }
// Can be zero or negative, so the rows that cap it below 9 test children_favoured as well;
// together they mean a lead above 0 and under 9.
double children_surplus(C c) { return c.n().life_score_children - c.n().life_score_children_troubles; }
// Used for karm, aph and sup of the ruler of VII. The points of that ruler in M35.1 and its
// identity in M32.1 come through c.lord(7) instead.
int cusp7_ruler(C c) { return vedic_rows::ruler_of(c, 7); }
// A text pair: the man's sentence for person_sex 1, the woman's for any other
// value (an unset sex too).
bool man(C c) { return c.sex() == kMale; }

// clang-format off
const ReadingTable kJaiminiMarriage{"jaimini_marriage_reading", {
    {.heading_when = rules::Heading::None, .rows = {
        // The arudha of house VII, and the spouse's family.
        {.id = "M1", .when = [](C c) {
             return a7(c) == after(a1(c), 5) || a7(c) == after(a1(c), 7) || a7(c) == after(a1(c), 11); }},
        {.id = "M1.1", .inside = "M1", .when = [](C c) {
             // Saturn has to exceed both Venus and Mars, in aph and in karm. Losing or tying any
             // one of the four comparisons stops the text pair below.
             return marriage_favoured(c) && c.aph(kSaturn) > c.aph(kVenus) && c.karm(kSaturn) > c.karm(kVenus) &&
                    c.aph(kSaturn) > c.aph(kMars) && c.karm(kSaturn) > c.karm(kMars); }},
        {.id = "M1.1 man", .inside = "M1.1", .when = man, .to = report_append_doc_8, .text = "Физических отношений с женой не будет вовсе или они будут незначительными."},
        {.id = "M1.1 woman", .else_of = "M1.1 man", .to = report_append_doc_8, .text = "Физических отношений с мужем не будет вовсе или они будут незначительными."},
        {.id = "M2", .when = [](C c) {
             // The sex test is part of the condition, since the sentence speaks of a wife. M3 is
             // the counterpart for kFemale and weighs Jupiter where this weighs Venus; an unset
             // sex gets neither.
             return c.vedic(kMoon) == "BL" && c.vedic(kJupiter) == "BL" && c.ben(kVenus) > 9 && c.vsign(kVenus) == 12 &&
                    c.sex() == kMale; },
         .to = report_append_doc_7, .text = "Жена будет из благородной семьи."},
        {.id = "M3", .when = [](C c) {
             // Jupiter only needs more ben than mal, whereas M2 sets Venus a fixed minimum of 9.
             return c.vedic(kMoon) == "BL" && c.vedic(kVenus) == "BL" && c.ben(kJupiter) > c.mal(kJupiter) &&
                    c.vsign(kJupiter) == 4 && c.sex() == kFemale; },
         .to = report_append_doc_7, .text = "Муж будет из благородной семьи."},
        {.id = "M4", .when = [](C c) {
             // Everything must be poor at once: mal of Venus above 19 and karm well below zero for
             // both Venus and the ruler of VII. If Venus rules VII, its own limit of -6 is the
             // stricter and decides.
             return c.vsign(kVenus) == 6 && c.sex() == kMale && c.mal(kVenus) > 19 && c.karm(kVenus) < -6 &&
                    c.karm(cusp7_ruler(c)) < -5; },
         .to = report_append_doc_7, .text = "Жена из имеющей сомнительную репутацию семьи."},
        {.id = "M5", .when = [](C c) {
             // Jupiter's karm is not tested, only its mal; the karm limit falls on the ruler of
             // VII. If Jupiter is that ruler, both limits apply to it.
             return c.vsign(kJupiter) == 10 && c.sex() == kFemale && c.karm(cusp7_ruler(c)) < -6 && c.mal(kJupiter) > 13; },
         .to = report_append_doc_7, .text = "Муж из недостойной (имеющей сомнительную репутацию} семьи."},
        // The second sign from the marriage pada, with Venus and Jupiter apart.
        {.id = "M6", .when = [](C c) { return c.vsign(kVenus) != c.vsign(kJupiter); }},
        {.id = "M6.1", .inside = "M6", .when = [](C c) { return all_in(c, {kSaturn, kRahu}, after(ul(c), 1)); }},
        {.id = "M6.1.1", .inside = "M6.1", .when = [](C c) { return c.vedic(kVenus) != "BL"; },
         .to = report_append_doc_7, .text = "Из-за ссор и споров с женой существует возможность развода."},
        {.id = "M6.2", .inside = "M6", .when = [](C c) {
             // Venus and Ketu must stand together, either in the marriage pada's sign or in the
             // next one. One point in each sign fails, because each all_in call checks a single
             // sign.
             return all_in(c, {kVenus, kKetu}, ul(c)) || all_in(c, {kVenus, kKetu}, after(ul(c), 1)); }},
        {.id = "M6.2.1", .inside = "M6.2", .when = [](C c) { return marriage_favoured(c) && c.sex() == kMale; },
         .to = report_append_doc_7, .text = "Вашу жену будут беспокоить кровотечения и бели (Leucorrhea)."},
        {.id = "M6.2.2", .inside = "M6.2", .when = [](C c) {
             // A gate for the text pair below. Unlike M6.2.1 it does not ask for a favoured
             // marriage, so either, both or neither of the two branches can speak.
             return c.state(kMoon) == "POR" && c.state(kVenus) == "POR"; }},
        {.id = "M6.2.2 man", .inside = "M6.2.2", .when = man, .to = report_append_doc_7, .text = "Жена будет болеть из-за слабости крови."},
        {.id = "M6.2.2 woman", .else_of = "M6.2.2 man", .to = report_append_doc_7, .text = "Муж будет болеть из-за слабости крови."},
        {.id = "M6.3", .inside = "M6", .when = [](C c) {
             // Only the sign after the marriage pada counts, not the pada's own sign as in M6.2.
             return c.sex() == kMale && all_in(c, {kMercury, kKetu}, after(ul(c), 1)) && marriage_favoured(c); },
         .to = report_append_doc_7, .text = "У супруги возможно крепкое (тучное) тело."},
        {.id = "M6.4", .inside = "M6", .when = [](C c) {
             // The Sun and Mars have to share one of these four signs. The Sun in 3 with Mars in 6
             // fails on every pass, although both signs are listed.
             for (double sign : {3, 6, 1, 8})
                 if (all_in(c, {kSun, kMars}, sign)) return true;
             // Reached when none of the four signs holds both points; M6.4.1 is then closed.
             return false; }},
        {.id = "M6.4.1", .inside = "M6.4", .when = [](C c) {
             return marriage_favoured(c) && c.sex() == kMale && c.vedic(kMoon) != "BL"; },
         .to = report_append_doc_7, .text = "Жена будет страдать от болезней носа."},
        {.id = "M6.5", .inside = "M6", .when = [](C c) {
             // Saturn and Jupiter are both needed in the sign after the marriage pada, and the
             // whole M6 group already requires Jupiter to be in a different sign from Venus.
             return all_in(c, {kSaturn, kJupiter}, after(ul(c), 1)) && c.vedic(kMoon) != "BL" &&
                    marriage_favoured(c) && c.sex() == kMale; },
         .to = report_append_doc_7, .text = "Жену будут беспокоить расстройства ушей, глаз и нервов."},
        // Children, from the 9th sign from the arudha of house I and from the
        // marriage pada; rows M8 to M10 see the raise of M7.1.
        {.id = "M7", .when = [](C c) { return all_in(c, {kSun, kRahu, kJupiter}, after(a1(c), 8)); }},
        {.id = "M7.1", .inside = "M7", .when = children_favoured,
         .to = report_append_doc_0, .text = "Будет много детей.", .then = [](Step c) { c.n().life_score_children += 1; }},
        {.id = "M7.1.1", .inside = "M7.1", .when = [](C c) {
             // The gate has placed the Sun, Rahu and Jupiter in this ninth sign. The text needs
             // that sign free of all four points listed here, so a single one of them present is
             // enough to block it.
             return c.ben(kJupiter) > 9 && !any_in_sign(c, {kSaturn, kMars, kMoon, kMercury}, after(a1(c), 8)); },
         .to = report_append_doc_0, .text = "Ваш сын будет сильным и мужественным, будет великим завоевателем и истребителем врагов."},
        {.id = "M8", .when = [](C c) {
             // The lead is measured after M7.1 may have added 1. Children 10 against troubles 2
             // gives 8 and passes; if M7.1 fired first, 11 against 2 gives 9 and the row stays
             // silent.
             return children_favoured(c) && children_surplus(c) < 9 && c.vsign(kMoon) == after(a1(c), 8); },
         .to = report_append_doc_5, .text = "Будет один ребенок."},
        {.id = "M9", .when = [](C c) {
             // The Moon is looked for in the marriage pada, not in the ninth sign as in M8. The
             // cap on the lead is the same, so the raise in M7.1 can close this row too.
             return a1(c) == 5 && c.vsign(kMoon) == ul(c) && children_favoured(c) && children_surplus(c) < 9; },
         .to = report_append_doc_5, .text = "Mало детей."},
        {.id = "M10", .when = [](C c) { return c.vsign(kMoon) == ul(c) && ul(c) == 6 && children_favoured(c); },
         .to = report_append_doc_5, .text = "Будет много дочерей."},
        // The third sign from the arudha of house I and the marriage pada.
        {.id = "M11", .when = [](C c) {
             // A gate for the third-sign test, which gives a text pair. Venus must be both DOB and
             // BL, so the inner row does not test its BL again and asks for it from Jupiter alone.
             return c.state(kVenus) == "DOB" && c.state(kMoon) == "DOB" && c.vedic(kVenus) == "BL"; }},
        {.id = "M11.1", .inside = "M11", .when = [](C c) {
             const double third = after(a1(c), 2);
             // Venus in the third sign is enough by itself since M11 has vetted it. Jupiter as the
             // alternative must bring its own BL.
             return c.vsign(kVenus) == third || (c.vsign(kJupiter) == third && c.vedic(kJupiter) == "BL"); }},
        {.id = "M11.1 man", .inside = "M11.1", .when = man, .to = report_append_doc_7, .text = "Вы будете счастливы в обществе своей супруги."},
        {.id = "M11.1 woman", .else_of = "M11.1 man", .to = report_append_doc_7, .text = "Вы будет счастливой в обществе своего супруга."},
        {.id = "M12", .when = [](C c) {
             // Venus and Jupiter must both occupy the marriage pada. M18.1 accepts either one
             // there, and M6 excludes this case by requiring the two in different signs.
             return c.sex() == kMale && all_in(c, {kVenus, kJupiter}, ul(c)) && c.vedic(kMoon) == "BL" &&
                    c.vedic(kVenus) == "BL"; },
         .to = report_append_doc_7, .text = "Жена будет наделена красотой и добродетелями."},
        {.id = "M13", .when = [](C c) {
             const double third = after(a1(c), 2);
             // The sign has to be the third from the arudha and also the one named for that
             // planet. With the arudha in sign 10 the third is 12, so only Venus can qualify; the
             // Sun alone has a points limit. Every alternative here also opens M15.
             return (c.vsign(kSun) == third && third == 1 && c.ben(kSun) > 9) ||
                    (c.vsign(kVenus) == third && third == 12) || (c.vsign(kJupiter) == third && third == 4); }},
        {.id = "M13.1", .inside = "M13", .when = [](C c) { return c.state(kMoon) == "DOB" && c.sup(kVenus) > 7; }},
        {.id = "M13.1 man", .inside = "M13.1", .when = man, .to = report_append_doc_7, .text = "Очаровательная и добродетельная жена или много очаровательных и добродетельных жен."},
        {.id = "M13.1 woman", .else_of = "M13.1 man", .to = report_append_doc_7, .text = "Очаровательный и добродетельный супруг."},
        {.id = "M14", .when = [](C c) {
             // Outer gate of the nested M14 rows. Its karm limit of 3 is raised to 4 in M14.1.2,
             // so Venus with karm 3.5 opens the group but not that text.
             return c.state(kMoon) == "DOB" && c.sup(kVenus) > 8 && c.karm(kVenus) > 3; }},
        {.id = "M14.1", .inside = "M14", .when = [](C c) { return after(a1(c), 2) == 3 || ul(c) == 3; }},
        {.id = "M14.1 man", .inside = "M14.1", .when = man, .to = report_append_doc_7, .text = "Будет получать сексуальное удовольствие от многих женщин (будет осчастливлен многими женами)."},
        {.id = "M14.1 woman", .else_of = "M14.1 man", .to = report_append_doc_7, .text = "Более чем один супруг."},
        {.id = "M14.1.1", .inside = "M14.1", .when = [](C c) { return c.vsign(kVenus) == 3 || c.vsign(kJupiter) == 3; }},
        {.id = "M14.1.1.1", .inside = "M14.1.1", .when = [](C c) {
             // The marriage balance is tested here and not in the gates above, so the text pair of
             // M14.1 can appear while this row and the one inside it stay silent.
             return c.sex() == kMale && marriage_favoured(c) && c.ben(kMercury) > c.mal(kMercury); },
         .to = report_append_doc_7, .text = "Bсе эти женщины будут намного моложе по возрасту, чем сам рожденный."},
        {.id = "M14.1.1.1.1", .inside = "M14.1.1.1", .when = [](C c) {
             return c.karm(kMoon) > 0 && c.ben(kMoon) > c.mal(kMoon); },
         .to = report_append_doc_7, .text = "Bсе эти браки произойдут, пока жена или жены будут живы."},
        {.id = "M14.1.2", .inside = "M14.1", .when = [](C c) {
             // Depends on M14.1 only and not on M14.1.1, so Venus or Jupiter need not stand in
             // sign 3 for this text.
             return c.state(kMercury) == "DOB" && c.karm(kVenus) > 4; },
         .to = report_append_doc_7, .text = "Причиной многочисленных браков будет собственное желание рожденного."},
        {.id = "M15", .when = [](C c) {
             const double third = after(a1(c), 2);
             // The alternatives of M13 with Mercury added, so this holds whenever M13 does. With
             // the arudha in sign 4 the third is 6, and Mercury there needs ben above 9. Keep the
             // shared parts in step with M13.
             return (c.vsign(kMercury) == third && third == 6 && c.ben(kMercury) > 9) ||
                    (c.vsign(kSun) == third && third == 1 && c.ben(kSun) > 9) ||
                    (c.vsign(kVenus) == third && third == 12) || (c.vsign(kJupiter) == third && third == 4); }},
        {.id = "M15 man", .inside = "M15", .when = man, .to = report_append_doc_7, .text = "Много жён или жена, которая будет долгожителем."},
        {.id = "M15 woman", .else_of = "M15 man", .to = report_append_doc_7, .text = " Много мужей или муж, который будет долгожителем."},
        // Venus for a man, Jupiter for anyone else.
        {.id = "M16", .when = man},
        {.id = "M16 man", .inside = "M16", .when = [](C c) { return c.vsign(kVenus) == 2 || c.vsign(kVenus) == 7; },
         .to = report_append_doc_7, .text = "Будет лишен жены <только> в преклонном возрасте (в последнем периоде жизни)."},
        {.id = "M16 woman", .else_of = "M16", .when = [](C c) {
             // This row hangs on the failure of M16, not of its man's text. A man whose Venus is
             // in neither sign therefore gets nothing and does not fall through to the Jupiter
             // test.
             return c.vsign(kJupiter) == 9 || c.vsign(kJupiter) == 12; },
         .to = report_append_doc_7, .text = "Будет лишена супруга в преклонном возрасте."},
        {.id = "M17", .when = [](C c) {
             // A gate with three demands; both the Moon and Venus must be DOB, so nothing in the
             // M17 group is read for a tied or troubled marriage.
             return marriage_favoured(c) && c.state(kMoon) == "DOB" && c.state(kVenus) == "DOB"; }},
        // Mercury's alternative weighs the Moon's benefic points against
        // Mercury's malefic ones.
        {.id = "M17.1", .inside = "M17", .when = [](C c) {
             const double third = after(a1(c), 2);
             // The Moon and Mercury count only in the third sign and need a points comparison.
             // Venus and Jupiter count there or in the marriage pada, with BL as their sole
             // further test. With the arudha in sign 4, a BL Venus in sign 6 is enough.
             return (c.vsign(kMoon) == third && c.vedic(kMoon) == "BL" && c.ben(kMoon) > c.mal(kMoon)) ||
                    (c.vsign(kMercury) == third && c.vedic(kMercury) == "BL" && c.ben(kMoon) > c.mal(kMercury)) ||
                    (c.vsign(kVenus) == third && c.vedic(kVenus) == "BL") ||
                    (c.vsign(kJupiter) == third && c.vedic(kJupiter) == "BL") ||
                    (c.vsign(kVenus) == ul(c) && c.vedic(kVenus) == "BL") ||
                    (c.vsign(kJupiter) == ul(c) && c.vedic(kJupiter) == "BL"); }},
        {.id = "M17.1 man", .inside = "M17.1", .when = man, .to = report_append_doc_7, .text = "Жена будет очаровательной, привлекательной и добродетельной."},
        {.id = "M17.1 woman", .else_of = "M17.1 man", .to = report_append_doc_7, .text = "Муж будет красивым и добродетельным."},
        {.id = "M17.1.1", .inside = "M17.1", .when = [](C c) {
             // Added after the pair of sentences and for men only, so one chart can receive both
             // the man's sentence and this one.
             return c.sex() == kMale && c.sup(kVenus) > 7 && c.karm(kVenus) > 0 && c.sup(kNeptune) > 7; },
         .to = report_append_doc_5, .text = "Вы будете любить красоту, обладать эстетическим восприятием и очаровательными манерами и будете центром привлекатльности для женщин."},
        {.id = "M18", .when = [](C c) {
             // Unlike M17 this does not ask for a favoured marriage, so M18.1 can speak where the
             // M17 group is closed.
             return c.vedic(kMoon) == "BL" && c.sup(kVenus) > 8 && c.state(kMoon) == "DOB"; }},
        {.id = "M18.1", .inside = "M18", .when = [](C c) {
             // These are the last two alternatives of M17.1. The third sign is left out, so a BL
             // Venus there opens M17.1 but not this row.
             return (c.vsign(kVenus) == ul(c) && c.vedic(kVenus) == "BL") ||
                    (c.vsign(kJupiter) == ul(c) && c.vedic(kJupiter) == "BL"); },
         .to = report_append_doc_7, .text = "Полное счастье от брачного партнера и детей."},
        {.id = "M19", .when = [](C c) { return c.sex() == kMale && c.n().life_score_wealth < c.n().life_score_poverty; }},
        {.id = "M19.1", .inside = "M19", .when = [](C c) {
             // The two routes cross the roles: Venus POR goes with negative karm of the Moon, and
             // the Moon POR goes with mal of Venus above 5. Both points being POR passes only if
             // one of those numbers agrees.
             return (c.state(kVenus) == "POR" && c.karm(kMoon) < 0) || (c.mal(kVenus) > 5 && c.state(kMoon) == "POR"); }},
        // Rahu's alternative reads Saturn's malefic points.
        {.id = "M19.1.1", .inside = "M19.1", .when = [](C c) {
             const double u = ul(c);
             // One qualifying planet in the marriage pada is enough. The extra terms differ: the
             // Sun is excluded in sign 1, Mars needs negative ess, and Ketu is judged on mal
             // without a BL test.
             return (c.vsign(kSun) != 1 && c.vsign(kSun) == u && c.vedic(kSun) != "BL" && c.mal(kSun) > 15) ||
                    (c.vsign(kSaturn) == u && c.vedic(kSaturn) != "BL" && c.mal(kSaturn) > 13) ||
                    (c.vsign(kMars) == u && c.vedic(kMars) != "BL" && c.mal(kMars) > 13 && c.ess(kMars) < 0) ||
                    (c.vsign(kRahu) == u && c.vedic(kRahu) != "BL" && c.mal(kSaturn) > 12) ||
                    (c.vsign(kKetu) == u && c.mal(kKetu) > 13); },
         .to = report_append_doc_7, .text = "Вы становитесь отшельником, нищим или живете без жены."},
        {.id = "M20", .when = [](C c) {
             // Venus and Mars must each exceed Saturn in karm and in aph. Venus also has a fixed
             // minimum of 120, so beating a weak Saturn is not enough for it.
             return a7(c) == c.house_sign(9) && c.aph(kVenus) > 120 && c.karm(kVenus) > c.karm(kSaturn) &&
                    c.karm(kMars) > c.karm(kSaturn) && c.aph(kVenus) > c.aph(kSaturn) && c.aph(kMars) > c.aph(kSaturn); },
         .to = report_append_doc_8, .text = "Секс доминирует над всеми другими принципами в жизни."},
        // Planets in house VII and on the padas.
        {.id = "M21", .when = [](C c) { return c.in_house(kSun, 7) || c.vsign(kSun) == ul(c); }},
        // This pair alone gives the first sentence for person_sex 2 and the
        // second for any other value.
        {.id = "M21.1", .inside = "M21", .when = [](C c) {
             // Both the Sun and Venus need more ben than mal. M21.1.1 is nested here, so its
             // harsher text can only follow this one.
             return c.ben(kSun) > c.mal(kSun) && c.ben(kVenus) > c.mal(kVenus); },
         .to = report_append_doc_7, .text = "Cупруга будет из высокопоставленной семьи, может быть гордой.", .text_woman = "Cупруг будет из очень высокопоставленной семьи, может быть гордым."},
        {.id = "M21.1.1", .inside = "M21.1", .when = [](C c) {
             // Two independent routes. The first needs Saturn as the anareta and low karm for both
             // the Sun and Jupiter; the second ignores the anareta and even asks for sup of
             // Jupiter above 4.
             return (c.ess(kSaturn) < -5 && c.karm(kSun) < -4 && c.anareta() == kSaturn && c.karm(kJupiter) < -3 &&
                     c.aff(kMercury) > 8) ||
                    (c.aff(kMars) > 9 && c.ess(kMoon) < -5 && c.aff(kChiron) > 8 && c.sup(kJupiter) > 4 &&
                     c.mal(kSaturn) > 19); },
         .to = report_append_doc_7, .text = "Может иметь дурной характер и страдать от действий правительства."},
        {.id = "M21.2", .inside = "M21", .when = [](C c) { return c.in_house(kRahu, 1); }},
        {.id = "M21.2.1", .inside = "M21.2", .when = [](C c) {
             // Neptune and the Moon both need low karm and POR. The enclosing rows already require
             // the Sun in VII or on the marriage pada, and Rahu in house I.
             return c.karm(kNeptune) < -5 && c.karm(kMoon) < -3 && c.state(kNeptune) == "POR" &&
                    c.state(kMoon) == "POR"; },
         .to = report_append_doc_8, .text = "Пристрастие к наркотикам и другим психотропным препаратам."},
        {.id = "M22", .when = [](C c) { return c.vsign(kSun) == 1 || c.vsign(kSun) == 5; }},
        {.id = "M22.1", .inside = "M22", .when = [](C c) { return c.in_house(kSun, 7) || c.vsign(kSun) == a7(c); }},
        {.id = "M22.1.1", .inside = "M22.1", .when = [](C c) {
             // Here the enclosing gate matches the Sun with the arudha of VII, where M21 uses the
             // marriage pada. The Sun in sign 5 with that arudha in 5 passes even when it is
             // outside house VII.
             return c.sup(kJupiter) > 8 && c.state(kSun) == "DOB" && c.ben(kSun) > c.mal(kSun); },
         .to = report_append_doc_10, .text = "Помощь и благосклонность знающих людей или правительства в бизнесе и других сферах деятельности."},
        {.id = "M23", .when = [](C c) { return c.in_house(kMoon, 7) && marriage_favoured(c); }},
        {.id = "M23.1", .inside = "M23", .when = [](C c) {
             // Only Venus is judged; the Moon in house VII and the favoured marriage come from
             // M23, which the other M23 rows share.
             return c.vedic(kVenus) == "BL" && c.ben(kVenus) > c.mal(kVenus); },
         .to = report_append_doc_7, .text = "Cупруг будет привлекателен и эмоционален."},
        {.id = "M23.2", .inside = "M23", .when = [](C c) {
             // Jupiter and the Moon must both carry more mal than ben; one afflicted point gives
             // no text.
             return c.mal(kJupiter) > c.ben(kJupiter) && c.mal(kMoon) > c.ben(kMoon); },
         .to = report_append_doc_6, .text = "Cлабое тело."},
        {.id = "M23.3", .inside = "M23", .when = [](C c) {
             // Money is judged by the two scores alone. Equal scores give nothing, as in
             // wealth_favoured.
             return c.n().life_score_poverty > c.n().life_score_wealth; },
         .to = report_append_doc_2, .text = "Богатство очень неустойчиво."},
        {.id = "M23.4", .inside = "M23", .when = [](C c) {
             // Venus and Mars must both exceed Saturn in aph, and Mars must pass 70 as well. A POR
             // Moon that is BL still fails.
             return c.aph(kMars) > 70 && c.vedic(kMoon) != "BL" && c.aph(kVenus) > c.aph(kSaturn) &&
                    c.aph(kMars) > c.aph(kSaturn) && c.state(kMoon) == "POR"; },
         .to = report_append_doc_8, .text = "На уме всегда будет секс, что создает эмоциональные нарушения."},
        {.id = "M23.5", .inside = "M23", .when = [](C c) {
             // With ben below 4 and mal above 9, mal is at least 5 ahead, so no direct comparison
             // of the two is needed.
             return c.ben(kMoon) < 4 && c.mal(kMoon) > 9 && c.vedic(kMoon) != "BL" && c.karm(kMoon) < 0; },
         .to = report_append_doc_7, .text = "Cупруг может страдать от ментальных нарушений."},
        {.id = "M24", .when = [](C c) {
             return marriage_favoured(c) && !c.in_house(kJupiter, 1) && c.in_house(kMars, 7) && c.in_house(kSaturn, 1); }},
        {.id = "M24.1", .inside = "M24", .when = [](C c) {
             // The text describes discord although the gate asks for a favoured marriage; the
             // decision rests on the strain of Mars and the Sun and on the Moon being POR.
             return c.aff(kMars) > 13 && c.aff(kSun) > 9 && c.aph(kSun) > 75 && c.state(kMoon) == "POR"; },
         .to = report_append_doc_7, .text = "Bспыльчивость и дурное поведение испортят супружеские отношения."},
        {.id = "M24.2", .inside = "M24", .when = [](C c) { return c.aph(kSun) > 85 && c.state(kUranus) == "POR"; },
         .to = report_append_doc_11, .text = "Будет гордым, высокомерным и очень добросердечным, но большинство отношений с друзьями, будут краткосрочными."},
        {.id = "M25", .when = [](C c) { return c.in_house(kMercury, 7) || c.vsign(kMercury) == ul(c); }},
        {.id = "M25.1", .inside = "M25", .when = [](C c) {
             // Mercury needs more ben than Saturn and than Jupiter separately: 10 against 9 and 9
             // passes, 10 against 10 and 2 fails.
             return c.ben(kVenus) > c.mal(kVenus) && c.ben(kMercury) > c.ben(kSaturn) &&
                    c.ben(kMercury) > c.ben(kJupiter); },
         .to = report_append_doc_11, .text = "Популярен, дружелюбен ко всем и непостоянен."},
        {.id = "M25.2", .inside = "M25", .when = marriage_favoured},
        {.id = "M25.2.1", .inside = "M25.2", .when = [](C c) {
             // Jupiter needs both ben and mal above 9; the test asks for many points of each kind
             // and not for a surplus of one.
             return c.sup(kMercury) > 7 && c.state(kMercury) == "DOB" && c.ben(kJupiter) > 9 && c.mal(kJupiter) > 9 &&
                    c.aph(kMercury) > 90; },
         .to = report_append_doc_7, .text = "Молодо выглядящий супруг, бизнес, связанный с книгами и книгоизданием, участие в судебных процессах."},
        {.id = "M25.2.2", .inside = "M25.2", .when = [](C c) { return c.karm(kMercury) > 4 && c.ben(kMercury) > 9; },
         .to = report_append_doc_7, .text = "Супруг будет очень образованным и склонным к обретению всех важных знаний. "},
        {.id = "M25.2.3", .inside = "M25.2", .when = [](C c) {
             // Asks for the exact mark PAG-, which is narrower than the test for anything but BL
             // used in most other rows with an adverse text.
             return c.vedic(kVenus) == "PAG-" && c.mal(kSaturn) > 13 && c.mal(kMercury) > 9; },
         .to = report_append_doc_7, .text = "Cупруг может быть бесплоден."},
        {.id = "M25.3", .inside = "M25", .when = [](C c) {
             return !c.in_house(kJupiter, 1) && c.ess(kVenus) < -6 && c.state(kVenus) == "POR" && c.karm(kVenus) < 0 &&
                    c.vedic(kVenus) != "BL"; },
         .to = report_append_doc_7, .text = "Слабая мораль в отношении противоположного пола."},
        {.id = "M26", .when = [](C c) { return c.in_house(kJupiter, 7); }},
        {.id = "M26.1", .inside = "M26", .when = [](C c) {
             const int r7 = cusp7_ruler(c);
             // The second route is much shorter and does not look at r7. With troubles at 60 the
             // first fails at once, but a marriage score of 61 and ben above 9 for Jupiter and
             // Mercury still give the text.
             return (c.n().life_score_marriage_troubles < 50 && c.sup(kNeptune) > 8 && c.aph(r7) > 65 &&
                     c.aph(kVenus) > 130 && c.alcocoden() == kSun && c.sup(r7) > 7) ||
                    (marriage_favoured(c) && c.ben(kJupiter) > 9 && c.ben(kMercury) > 9); },
         .to = report_append_doc_7, .text = "Cупруг будет очень образованным и может быть писателем или человеком из мира искусства."},
        {.id = "M26.2", .inside = "M26", .when = [](C c) { return c.state(kUranus) == "DOB"; },
         .to = report_append_doc_11, .text = "Будут длительные отношения с друзьями."},
        {.id = "M26.3", .inside = "M26", .when = [](C c) {
             return c.vedic(kJupiter) == "BL" && c.state(kSun) == "DOB" && c.state(kSaturn) == "DOB" &&
                    c.state(kMars) == "DOB"; },
         .to = report_append_doc_1, .text = "Добрый характер."},
        {.id = "M26.4", .inside = "M26", .when = [](C c) {
             // The last comparison sets two different points against each other: support of 8 for
             // the Moon outweighs affliction of 7 for Saturn, and a tie fails.
             return c.sup(kVenus) > 8 && c.vedic(kVenus) == "BL" && c.karm(kVenus) > 5 && c.sup(kMoon) > c.aff(kSaturn); },
         .to = report_append_doc_7, .text = "Oчень удачлив в браке."},
        {.id = "M26.5", .inside = "M26", .when = [](C c) { return c.aph(kMars) > 65 && c.sup(kVenus) > 8; },
         .to = report_append_doc_7, .text = "Вы всегда будете побеждать в состязаниях."},
        {.id = "M26.6", .inside = "M26", .when = [](C c) {
             // Also the gate for M26.6.1, which adds only the wealth balance. The money text
             // therefore follows this one and cannot appear alone.
             return c.state(kMoon) == "DOB" && marriage_favoured(c) && c.vedic(kVenus) == "BL"; },
         .to = report_append_doc_7, .text = "Удача придет после брака."},
        {.id = "M26.6.1", .inside = "M26.6", .when = wealth_favoured, .to = report_append_doc_2, .text = "Финансовые поступления могут прийти от брака или после брака."},
        {.id = "M27", .when = [](C c) { return c.in_house(kVenus, 7) && c.state(kVenus) == "DOB"; }},
        {.id = "M27.1", .inside = "M27", .when = [](C c) {
             // mal has to clear a fixed limit and also exceed ben: 15 against 20 fails in spite of
             // being above 13.
             return c.karm(kVenus) < -5 && c.mal(kVenus) > 13 && c.mal(kVenus) > c.ben(kVenus); },
         .to = report_append_doc_11, .text = "Cтранные сексуальные пристрастия, связи с проститутками, давних друзей (одновременно хороших и плохих), легкая смена настроения."},
        {.id = "M27.2", .inside = "M27", .when = [](C c) {
             // The enclosing row has already fixed Venus as DOB in house VII, so only its BL and
             // sup remain to be tested here.
             return c.state(kMoon) == "DOB" && c.vedic(kVenus) == "BL" && c.sup(kVenus) > 9; },
         .to = report_append_doc_7, .text = "Супруг будет красивым, культурным и любящим."},
        {.id = "M27.3", .inside = "M27", .when = [](C c) {
             return c.sup(kVenus) > 8 && c.aph(kVenus) > 95 && c.karm(kNeptune) > 4; },
         .to = report_append_doc_5, .text = "Aртистические таланты."},
        {.id = "M28", .when = [](C c) { return c.in_house(kSaturn, 7); }},
        {.id = "M28.1", .inside = "M28", .when = [](C c) {
             // A DOB Jupiter is enough alone. Otherwise a BL Venus must be joined by Saturn with
             // karm above 3 and ben above 14.
             return c.state(kJupiter) == "DOB" ||
                    (c.vedic(kVenus) == "BL" && c.karm(kSaturn) > 3 && c.ben(kSaturn) > 14); },
         .to = report_append_doc_9, .text = "Путешествия за рубеж и проживание за границей."},
        {.id = "M28.2", .inside = "M28", .when = [](C c) { return c.aph(kSaturn) > 70; }},
        {.id = "M28.2.1", .inside = "M28.2", .when = [](C c) {
             // The gate has put aph of Saturn above 70, so the second route is a plain comparison:
             // 75 against 74 for Venus passes without looking at the ruler of VII.
             return (c.karm(kSaturn) > 3 && c.sup(cusp7_ruler(c)) > 7) || c.aph(kSaturn) > c.aph(kVenus); },
         .to = report_append_doc_7, .text = "Cупруг будет упорным, старше чем обычно и замкнутым."},
        {.id = "M28.3", .inside = "M28", .when = [](C c) {
             // Illness must be strictly above health, and Saturn and the Moon must both be POR; a
             // poor balance of the two scores is not enough by itself.
             return c.n().illness_score > c.n().health_score && c.state(kSaturn) == "POR" && c.state(kMoon) == "POR"; },
         .to = report_append_doc_6, .text = "Здоровье будет слабым."},
        {.id = "M28.4", .inside = "M28", .when = [](C c) {
             return c.karm(kJupiter) < 0 && c.aff(kJupiter) > c.sup(kVenus) && c.state(kSaturn) == "POR"; },
         .to = report_append_doc_2, .text = "Финансовые вопросы не слишком блестящими, несмотря на все усилия."},
        {.id = "M29", .when = [](C c) { return c.in_house(kRahu, 7); }},
        {.id = "M29.1", .inside = "M29", .when = [](C c) {
             // Needs a troubled marriage, while M29.2 needs a favoured one, so the two branches
             // exclude each other and a tie closes both.
             return c.sex() == kMale && marriage_troubled(c) && c.state(kVenus) == "DOB" && c.vedic(kMoon) != "BL" &&
                    c.mal(kVenus) > c.ben(kVenus); },
         .to = report_append_doc_7, .text = "Жена будет вспыльчивой, любящей ссоры или больной. Брак будет плохим."},
        {.id = "M29.1.1", .inside = "M29.1", .when = [](C c) { return c.n().major_aspect_count[kVenus] > 7; },
         .to = report_append_doc_7, .text = "Будут связи с проститутками и другими дурными женщинами."},
        {.id = "M29.2", .inside = "M29", .when = [](C c) {
             // The limit of 8 on mal of Rahu is a first step: 8.5 opens the group and can give
             // M29.2.1, but M29.2.2 asks for more than 9.
             return c.state(kMoon) == "POR" && c.mal(kRahu) > 8 && marriage_favoured(c); }},
        {.id = "M29.2.1", .inside = "M29.2", .when = [](C c) { return c.sex() == kMale && c.aff(kVenus) > 9; },
         .to = report_append_doc_7, .text = "Будет враждебен к супруге или супруга будет вдовой."},
        {.id = "M29.2.2", .inside = "M29.2", .when = [](C c) { return c.vedic(kJupiter) != "BL" && c.mal(kRahu) > 9; },
         .to = report_append_doc_2, .text = "После женитьбы наступит бедность."},
        {.id = "M29.3", .inside = "M29", .when = [](C c) {
             return c.mal(kSaturn) > c.ben(kSaturn) && c.karm(kUranus) < -6 && c.aff(kUranus) > 15; },
         .to = report_append_doc_11, .text = "Друзья очень плохие, будут изводить враги."},
        {.id = "M29.4", .inside = "M29", .when = [](C c) {
             return c.ben(kJupiter) > 9 && c.karm(kJupiter) > 7 && c.sup(kNeptune) > 7; },
         .to = report_append_doc_9, .text = "Сильная религиозность."},
        {.id = "M30", .when = [](C c) { return marriage_troubled(c) && c.in_house(kKetu, 7); }},
        {.id = "M30.1", .inside = "M30", .when = [](C c) {
             // Venus needs negative karm on both routes. At -2 it also takes a POR state and aph
             // of Saturn above 80; below -5 a negative karm of the Moon is enough.
             return (c.aph(kSaturn) > 80 && c.state(kVenus) == "POR" && c.karm(kVenus) < 0) ||
                    (c.karm(kVenus) < -5 && c.karm(kMoon) < 0); },
         .to = report_append_doc_7, .text = "Oтчужденность от супруга или отсутствие брака вообще."},
        {.id = "M30.1.1", .inside = "M30.1", .when = [](C c) {
             return c.vedic(kVenus) != "BL" && c.state(kMoon) == "POR"; },
         .to = report_append_doc_7, .text = "Даже если брак будет иметь место, он будет очень трудным."},
        {.id = "M30.2", .inside = "M30", .when = [](C c) { return c.vsign(kKetu) == a1(c) && c.sup(kNeptune) > 6; },
         .to = report_append_doc_7, .text = "Очень духовный супруг."},
        // The lord of VII, the lord of II and the twelfth sign from the arudha of house I.
        {.id = "M31", .when = [](C c) { return c.lord_in_house(7, 1); }},
        {.id = "M31.1", .inside = "M31", .when = [](C c) {
             // Pluto and Mars must both be afflicted past their limits, which matches the second
             // half of the sentence; the DOB Venus goes with the first.
             return c.state(kVenus) == "DOB" && c.aff(kPluto) > 12 && c.aff(kMars) > 9; },
         .to = report_append_doc_1, .text = "Приятная внешность, удача по жизни, но Вы слишком властны."},
        {.id = "M31.2", .inside = "M31", .when = [](C c) {
             // Both routes need Venus and the Moon to be POR. The first adds low karm and an
             // afflicted Moon, the second an afflicted Mars and a POR Mercury.
             return (c.aff(kMoon) > 12 && c.state(kVenus) == "POR" && c.state(kMoon) == "POR" && c.karm(kMoon) < -4 &&
                     c.karm(kVenus) < 2) ||
                    (c.aff(kMars) > 9 && c.state(kMercury) == "POR" && c.state(kMoon) == "POR" &&
                     c.state(kVenus) == "POR"); },
         .to = report_append_doc_7, .text = "Ссоры с супругом и партнерами."},
        {.id = "M32", .when = [](C c) { return c.lord_in_house(7, 2); }},
        {.id = "M32.1", .inside = "M32", .when = [](C c) {
             // The first argument of lord_in_house is the house ruled and the second the house
             // occupied, so the gate has the lord of VII in II. This row then limits that lord to
             // Mercury.
             return marriage_favoured(c) && c.lord(7) == kMercury && c.state(kMoon) == "POR" && c.mal(kVenus) > 9; },
         .to = report_append_doc_7, .text = "Брак с человеком, который уже состоял в браке."},
        {.id = "M32.1.1", .inside = "M32.1", .when = [](C c) {
             // The last comparison crosses two points, affliction of Venus against support of the
             // Moon, so a well-supported Moon can still block the text.
             return c.karm(kVenus) < -5 && c.karm(kMoon) < 0 && c.mal(kVenus) > c.ben(kVenus) &&
                    c.aff(kVenus) > c.sup(kMoon); },
         .to = report_append_doc_7, .text = "Супружеское счастье будет разрушено."},
        {.id = "M33", .when = [](C c) { return c.lord_in_house(7, 3) && c.vedic(kJupiter) == "BL"; }},
        {.id = "M33.1", .inside = "M33", .when = [](C c) {
             return c.ben(kVenus) > c.mal(kVenus) && c.ben(kMercury) > c.mal(kMercury); },
         .to = report_append_doc_11, .text = "Bеликолепные умственные и душевные качества, очень хорошие отношения с друзьями и вообще со всеми остальными людьми."},
        {.id = "M34", .when = [](C c) {
             // The lord of II in house VII, the reverse of the placement in M32; swapping the two
             // arguments would read the other rule.
             return wealth_favoured(c) && c.lord_in_house(2, 7) && c.sup(kJupiter) > 9 && c.aph(kJupiter) > 80 &&
                    c.karm(kJupiter) > 6 && c.ben(kJupiter) > c.mal(kJupiter); },
         .to = report_append_doc_2, .text = "Xорошее материальное положение благодаря крупному бизнесу или промышленности. Денежные вопросы будут преобладать над сексуальными аппетитами."},
        {.id = "M35", .when = [](C c) {
             // Eleven steps on is the twelfth sign counting the start as first. With the arudha in
             // sign 1 this is sign 12.
             const double twelfth = after(a1(c), 11);
             return ul(c) == twelfth || c.vsign(kVenus) == twelfth; }},
        {.id = "M35.1", .inside = "M35", .when = [](C c) {
             // The mal of the lord of VII is tested last, after four conditions on Venus and the
             // Moon. All are required, and Venus fails the row if it is BL.
             return c.karm(kVenus) < 0 && c.state(kMoon) == "POR" && c.state(kVenus) == "POR" &&
                    c.vedic(kVenus) != "BL" && c.mal(c.lord(7)) > 9; },
         .to = report_append_doc_7, .text = "Oтказ от супруга (враждебность или отторжение)."},
        {.id = "M36", .when = [](C c) {
             for (int k : {2, 5, 7, 11})
                 if (a7(c) == after(a1(c), k)) return true;
             return false; }},
        {.id = "M36.1", .inside = "M36", .when = [](C c) {
             // Upper limits, unlike the lower ones in most rows: Venus must have aph under 65 and
             // sup under 3 and be POR as well.
             return c.aph(kVenus) < 65 && c.sup(kVenus) < 3 && c.state(kVenus) == "POR"; },
         .to = report_append_doc_8, .text = "Cексуальное желание будет присутствовать, но оно будет очень трудно реализуемо."},
    }},
}};
// clang-format on

}  // namespace

// The table has no house selector, unlike the Venus one, so its single block covers every chart.
// Row order must be kept, as M7.1 changes a score that later rows read.
void jaimini_marriage_reading(Session& s) { read(kJaiminiMarriage, s); }
