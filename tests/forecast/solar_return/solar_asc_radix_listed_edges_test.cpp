// The solar Ascendant in the natal houses at the bounds its readings turn on that
// a one-step change passed unnoticed: each with its value at the bound (no line)
// and just past it (the line).
#include <gtest/gtest.h>

#include "chart/points.h"
#include "forecast/solar_return/solar_cusp_texts.h"
#include "forecast/solar_return/solar_text_bounds.h"
#include "reading/forecast_lines.h"

namespace {

// Natal house I, rule 1, Mars ruling solar cusp I.
void asc_1_bright_events(Session& s) {
    // This is the fixed side of a comparison. The row that varies Saturn's transit affliction
    // expects silence at 1, equal to this value, and the sentence at 0.99, so equality does not
    // count as "above". Changing this 1 means moving both numbers of that row.
    s.forecast.transit_to_natal_support_sum[kVenus] = 1;
    // The rule reaches a planet through the ruler of solar cusp I, so naming Mars here is what
    // makes the two Mars values below count. Their rows write to kMars directly; another ruler
    // would leave those setters changing a value the rule no longer reads.
    s.forecast.solar_cusp_ruler[1] = kMars;
    // One above the bound of 80 that a row probes, so this term stays satisfied while other rows
    // move their own value.
    s.forecast.solar_aphetic_status[kMars] = 81;
    s.karmic_status[kVenus] = 1;
    // The term works on distance from zero: -5 is silent and -5.01 writes the sentence. The
    // negative side is the one held here, so -6 has to stay below -5 and not merely differ from
    // zero.
    s.forecast.solar_karmic_status[kMars] = -6;
}
// Expected in 7.sol, unlike the founding-year sentence of the same house, which its rows look for
// in 1.sol.
const char* const kBrightEvents =
    "Яркие события в личной жизни, возможно, встреча с человеком, который повлияет на ход "
    "Вашей жизни в следующие годы.";

// Natal house I, block 2 (an age), 2.1 by its second alternative, then 2.1.1
// always; a man gets 2.1.2, and there 2.1.2.2.
void asc_1_founding_year(Session& s) {
    // An age that satisfies three bounds at once: above 19 and below 57 for the block, and above
    // 30 for the elections sentence. The age rows replace it with 19, 57 or 30 and then with a
    // value 0.01 on the passing side.
    s.forecast.person_age_years = 40;
    // Clears the bound of 0.5. One more term of this alternative, the solar tension of Venus below
    // 1, is not set here: it rests on the session's starting value, and its row writes 1 (silent)
    // and 0.99 (sentence) itself.
    s.forecast.solar_phenomenal_aspects_minus[kSun] = 1;
    // Stands above the bound of 8. Together with the Sun's 1 and natal Jupiter's 81 it opens the
    // second alternative of 2.1, and dropping any one of the three to its bound silences the
    // founding-year sentence.
    s.forecast.solar_karmic_status[kJupiter] = 9;
    s.aphetic_status[kJupiter] = 81;
    // The code for a man: the row on sex expects no elections sentence at 2 and the sentence at 1.
    // The rows for the founding-year sentence share this setup, but none of them varies the sex.
    s.person_sex = 1;
    // Needed for the elections sentence, whose row turns at 7. The founding-year rows run with the
    // same 8, so one setup serves both texts without a second copy.
    s.forecast.solar_karmic_status[kPluto] = 8;
}
// The same block by the first alternative of 2.1.
void asc_1_founding_year_jupiter(Session& s) {
    // The age edges of the block are held through the other setup, so here 40 just has to stay
    // well inside 19 to 57.
    s.forecast.person_age_years = 40;
    // A state word rather than a number, so it has no edge to probe. It stays the same in the
    // three rows that use this setup.
    s.forecast.solar_to_natal_state[kVenus] = "DOB";
    // Just over the bound of 5. The second alternative's inputs (the Sun's phenomenal minus, solar
    // Jupiter, natal aphetic Jupiter) are left untouched here, so when this value falls to 5
    // nothing else should produce the same sentence.
    s.karmic_status[kJupiter] = 6;
    // Magnitude counts again: -2 gives nothing and -2.01 gives the sentence, so -3 passes on the
    // negative side.
    s.karmic_status[kMercury] = -3;
    s.karmic_status[kPluto] = 5;
    s.vedic_status_code[kJupiter] = "BL";
}
// Both alternatives of 2.1 lead to this same text, so the text alone cannot show which one fired.
// That is why each alternative has its own setup with the other one held shut.
const char* const kFoundingYear =
    "В течение этого индивидуального года произойдут события, определяющие следующие "
    "годы: создание общества или предприятия либо вступление в него, закладка основ "
    "нового дела, сильное влияние других людей.";
// The rows looking for this text move the sex, the age around 30 and Pluto around 7. At age 30 the
// enclosing block, which starts above 19, is still open, so silence there comes from the inner age
// term.
const char* const kElections = "первые выборы политического деятели и т.п.";

// Natal house III, rule 3.
void asc_3_siblings(Session& s) {
    // One over the bound of 65; this value is the natal Mercury, while the two lines below are
    // solar ones.
    s.aphetic_status[kMercury] = 66;
    // Compared with Saturn's solar affliction, not with a constant. The row sets Saturn to 1 for a
    // tie, which is silent, and to 0.99 for the sentence; in the other Mercury rows Saturn keeps
    // its starting value, which has to be below 1.
    s.forecast.solar_to_natal_support_sum[kMercury] = 1;
    s.forecast.solar_phenomenal_aspects_minus[kMercury] = 3;
}
const char* const kSiblings =
    "Главное событие года будет касаться брата или сестры, или, быть может, тон году задаст "
    "переезд, умственная работа или какие-то документы, которые привлекут к себе внимание.";

// Natal house IV, rule 5 by its second alternative (Mercury ruling natal cusp IV)
// and by its first (Saturn ruling it).
void asc_4_move_mercury(Session& s) {
    // Picks the alternative: the rule has one set of terms for Mercury ruling natal cusp IV and
    // another for Saturn. The karma and support below sit on Mercury for the same reason, while
    // the Moon's value is read on its own.
    s.natal.natal_cusp_ruler[4] = kMercury;
    s.aphetic_status[kMoon] = 71;
    // Beyond 5 in magnitude, held on the negative side: -5 is silent, -5.01 is not.
    s.forecast.solar_karmic_status[kMercury] = -6;
    s.natal.supporting_sum[kMercury] = 6;
}
void asc_4_move_saturn(Session& s) {
    // Switches the rule to its Saturn terms. The values that belong to the Mercury alternative are
    // left untouched, so they cannot write the sentence when one of the Saturn terms is at its
    // bound.
    s.natal.natal_cusp_ruler[4] = kSaturn;
    s.forecast.transit_to_natal_support_sum[kSaturn] = 8;
    // Jupiter's solar value, bound 65. It is easily confused with the next line, which has the
    // same 66 but on the natal side and on another planet; each has its own row.
    s.forecast.solar_aphetic_status[kJupiter] = 66;
    // Read through the ruler of natal cusp IV, so the index has to match the planet named in the
    // first line of this setup.
    s.aphetic_status[kSaturn] = 66;
}
// Shared by the Mercury and the Saturn alternatives, and looked for in 1.sol.
const char* const kMove = "Перемена местожительства, претворение в жизнь замысла, событие, связанное с родным домом.";

// Natal house V, block 2 (an age), 2.1 by each of its three alternatives, then
// 2.1.1 always; with many children above their troubles 2.1.2, then 2.1.2.1
// always and 2.1.2.2.
void asc_5_results(Session& s) {
    // Lies inside the block's window of 16 to 60. Both ends are exclusive: 16 and 60 are silent,
    // 16.01 and 59.99 write the sentence.
    s.forecast.person_age_years = 30;
    // Deliberately between two bounds on the same value: above 50 for this alternative, but not
    // above 60, which the third alternative asks for. A larger number would weaken the separation
    // between the two.
    s.aphetic_status[kJupiter] = 51;
    s.aphetic_status[kSaturn] = 71;
}
void asc_5_results_support(Session& s) {
    s.forecast.person_age_years = 30;
    // Jupiter's support carries this alternative, bound 4. Natal aphetic Jupiter and Saturn stay
    // untouched, which keeps the first alternative (above 50 and above 70) shut.
    s.natal.supporting_sum[kJupiter] = 5;
    // The ruler of natal cusp V decides whose transit support is read, so the 9 on the next line
    // belongs to Mars. It clears the bound of 8.
    s.natal.natal_cusp_ruler[5] = kMars;
    s.forecast.transit_to_natal_support_sum[kMars] = 9;
    s.natal.natal_cusp_ruler[1] = kSun;
    s.forecast.solar_to_natal_state[kSun] = "DOB";
}
void asc_5_results_phenomenal(Session& s) {
    s.forecast.person_age_years = 30;
    // This alternative asks for more than 60, so 61 also passes the first alternative's 50. What
    // keeps the first one shut is natal aphetic Saturn, which it needs above 70 and which this
    // setup does not touch.
    s.aphetic_status[kJupiter] = 61;
    // Mars is again named ruler of cusp V, here so that its solar phenomenal minus of 3 is read
    // against the bound of 2.
    s.natal.natal_cusp_ruler[5] = kMars;
    s.forecast.solar_phenomenal_aspects_minus[kMars] = 3;
    // The solar Moon, bound 6; the last line does the same for natal Uranus with bound 5. Both
    // have to hold along with Jupiter and the ruler, as lowering either to its bound silences the
    // sentence.
    s.forecast.solar_to_natal_support_sum[kMoon] = 7;
    s.natal.supporting_sum[kUranus] = 6;
}
void asc_5_children(Session& s) {
    // Opens block 2 and its first alternative before anything is added, because the sentences
    // about children are nested inside 2.1. The lines below touch other values and leave the
    // borrowed ones as they are.
    asc_5_results(s);
    // Serves two terms: it must exceed 80, and it must exceed the score for troubles. The second
    // row sets the troubles to 81, a tie and silent, then to 80.99, which writes the sentence.
    s.natal.life_score_children = 81;
    // Needed by the birth-year sentence alone of the two child texts, with bound 8; the solar
    // karma on the next line goes with it, bound 5.
    s.natal.supporting_sum[kJupiter] = 9;
    s.forecast.solar_karmic_status[kJupiter] = 6;
}
// Three setups lead to this text, one for each alternative of 2.1, and the rows for the two age
// limits go through the first of them.
const char* const kResults = "В этом году Вы выдаете на-гора результат своих усилий.";
const char* const kChildrenMatters = "Проблемы, связанные с детьми, становятся более актуальными.";
// Its age row turns at 41, where block 2 is still open up to 60. The silence at 41 therefore comes
// from this sentence's own limit and not from the block around it.
const char* const kChildYear = "Возможно, это год рождения ребенка.";

// Natal house V, block 2, then 2.2.
void asc_5_liaisons(Session& s) {
    // Satisfies the block and the further limit of this rule, below 50. At the probed age of 50
    // the block itself still runs, so the row isolates the inner limit.
    s.forecast.person_age_years = 30;
    // Half a unit over the bound of 1.5. Together with the transit Venus and solar Mars values
    // below it also clears the bounds probed for the first way of 2.4, whose text goes to the same
    // 7.sol; the rows tell the two rules apart by the sentence.
    s.karmic_status[kVenus] = 2;
    s.forecast.transit_to_natal_support_sum[kVenus] = 6;
    // Clears 4.5, while solar Mars on the next line clears 4. The two bounds differ by half a unit
    // although both planets are given 5.
    s.forecast.solar_to_natal_support_sum[kVenus] = 5;
    // Mars matters twice in this rule: its support must be above 4 and its solar tension below 1.
    // The tension is not set here, so the session's starting value has to satisfy it in all rows
    // but its own.
    s.forecast.solar_to_natal_support_sum[kMars] = 5;
    s.aphetic_status[kVenus] = 86;
}
// The shortest of the texts expected in 7.sol. Its rows all use the one setup above.
const char* const kLiaisons = "Связь или несколько связей.";

// Natal house V, block 2, then 2.4 by each of its alternatives, the others closed.
void asc_5_intimacy(Session& s) {
    s.forecast.person_age_years = 30;
    // Chosen with two rules in view: 4 is above the 3 asked here but not above the 4 asked by rule
    // 2.2, so the liaisons sentence stays out of this session.
    s.forecast.solar_to_natal_support_sum[kMars] = 4;
    s.forecast.transit_to_natal_support_sum[kVenus] = 6;
    // The term that tells this way from the third one, whose setup repeats the Mars 4 and the
    // transit Venus 6 but leaves the natal karma of Venus alone.
    s.karmic_status[kVenus] = 2;
}
void asc_5_intimacy_solar_venus(Session& s) {
    s.forecast.person_age_years = 30;
    // Opens the second way, bound 70. The first way stays shut because it needs solar support of
    // Mars above 3 and natal karma of Venus above 1.5, and neither is given here.
    s.forecast.solar_aphetic_status[kVenus] = 71;
    s.forecast.transit_to_natal_support_sum[kVenus] = 10;
    // Over the 4 this way asks for, yet exactly on the 5 that the third way must exceed, so it
    // cannot help the third way along.
    s.forecast.transit_to_natal_support_sum[kMars] = 5;
}
void asc_5_intimacy_mars(Session& s) {
    s.forecast.person_age_years = 30;
    // Repeats two values of the first way. They do not open it, since its remaining term, natal
    // karma of Venus above 1.5, is left at the starting value.
    s.forecast.solar_to_natal_support_sum[kMars] = 4;
    // Six is also too little for the second way, which wants the transit support of Venus above 9.
    s.forecast.transit_to_natal_support_sum[kVenus] = 6;
    s.aphetic_status[kMars] = 66;
    // The transit support of Mars, bound 5. It passes the second way's bound of 4 as well, but
    // that way still lacks its Venus values.
    s.forecast.transit_to_natal_support_sum[kMars] = 6;
    // The small number is enough because Venus is measured against Saturn, not against a constant.
    // With Saturn at 1 the two are equal and the row is silent; with Saturn at 0.99 the sentence
    // is written.
    s.aphetic_status[kVenus] = 1;
}
// One text for three ways into rule 2.4, so a row proves its bound only as long as the other two
// ways are shut in its setup.
const char* const kIntimacy =
    "Меняются установки в отношении интимных отношений. Эволюция в отношениях с близким "
    "окружением или перемены в нем.";

// Natal house V, block 2, then 2.5 by each of its alternatives.
void asc_5_losses_saturn(Session& s) {
    s.forecast.person_age_years = 30;
    // Saturn is given the same state word twice, once between the solar and natal charts and once
    // in the natal chart. These are separate fields, and neither is varied by a row.
    s.forecast.solar_to_natal_state[kSaturn] = "POR";
    s.planet_state[kSaturn] = "POR";
    // Above the bound of 9. With the karma of -1 below it makes up the two numeric terms that the
    // rows on this setup move.
    s.forecast.transit_to_natal_affliction_sum[kSaturn] = 10;
    // A strict "below zero": a karma of exactly 0 is silent and -0.01 writes the sentence, so this
    // value must be negative and cannot be left out.
    s.forecast.solar_karmic_status[kSaturn] = -1;
}
void asc_5_losses_venus(Session& s) {
    s.forecast.person_age_years = 30;
    s.forecast.solar_to_natal_state[kVenus] = "POR";
    // The larger side of a comparison with the natal support of Venus. The row raises Venus to 1,
    // a tie and silent, then lowers it to 0.99. Without the row, Venus has no support set here.
    s.natal.afflicting_sum[kSaturn] = 1;
    // Jupiter and the Sun carry the state word in the natal chart, while Venus above carries it
    // between the solar and natal charts. The three words stay fixed while the one numeric term is
    // moved.
    s.planet_state[kJupiter] = "POR";
    s.planet_state[kSun] = "POR";
}
// Expected in 2.sol, although the neighbouring rules of the same block are looked for in 7.sol or
// 1.sol.
const char* const kLosses = "Возможны потери.";

// Natal house V, block 2, 2.6 by the marriage score, then 2.6.1 by its second
// alternative (a strong natal Venus) or its third (a strong transit Venus).
void asc_5_love_venus(Session& s) {
    s.forecast.person_age_years = 30;
    // Opens rule 2.6, under which 2.6.1 is nested. No row moves it, so losing this line would turn
    // off the sentence in both halves of all rows built on this setup.
    s.natal.life_score_marriage = 1;
    // Above the 9 of the second alternative but short of the 14 of the third, so a silent half of
    // a row cannot be spoiled by the third alternative writing the same text.
    s.forecast.transit_to_natal_support_sum[kVenus] = 10;
    // The natal strength of Venus, bound 80; the age term of this alternative, below 52, is met by
    // the 30 above and probed at 52 and 51.99.
    s.aphetic_status[kVenus] = 81;
    s.karmic_status[kVenus] = 2;
    // This is the solar chart's own support of Venus, bound 2.5, a different field from the
    // support between the solar and natal charts that the rules before this one read.
    s.forecast.solar_support_sum[kVenus] = 3;
}
void asc_5_love_transit(Session& s) {
    s.forecast.person_age_years = 30;
    s.natal.life_score_marriage = 1;
    // Passes the third alternative's bound of 14 and with it the second's bound of 9. The second
    // stays shut because the natal aphetic status and karma of Venus are not given.
    s.forecast.transit_to_natal_support_sum[kVenus] = 15;
    // Half of a sum: support 5 and affliction 4 give 9, above the bound of 8. The row moves the
    // affliction alone, so 3 makes exactly 8 and is silent while 3.01 makes 8.01.
    s.forecast.solar_to_natal_support_sum[kMars] = 5;
    s.forecast.solar_to_natal_affliction_sum[kMars] = 4;
}
// The rows for the third alternative also name Venus as either anareta, which silences this text,
// and then Mars, which does not. This setup names neither, so the starting values must not be
// Venus.
const char* const kLoveOrChildren =
    "Главные события года будут связаны с любовью или детьми (если они есть). Для тех, "
    "кто не в браке, возможно вступление в брак.";

// Natal house V, block 2, 2.7 (an age), then 2.7.1 by its first alternative (a
// woman with a well placed Venus) or its second (a supported solar Moon).
void asc_5_birth_woman(Session& s) {
    // Inside rule 2.7's own window of 19 to 41. That window is narrower than the block's 16 to 60,
    // so at 19 and at 41 it is rule 2.7 that falls silent and not the block.
    s.forecast.person_age_years = 30;
    // Here 2 is the value that lets the sentence through and 1 the one that stops it, the reverse
    // of the elections rule for natal house I.
    s.person_sex = 2;
    // Solar Venus has to pass 1, natal Venus on the next line has to pass 0. The two bounds
    // differ, so the values are 2 and 1 and should not be exchanged.
    s.forecast.solar_karmic_status[kVenus] = 2;
    s.karmic_status[kVenus] = 1;
    // Two state words on two planets and two fields: Jupiter between the charts, Venus in the
    // natal chart. They are held still by the rows of this setup.
    s.forecast.solar_to_natal_state[kJupiter] = "DOB";
    s.planet_state[kVenus] = "DOB";
    // Venus needs more than 5 here and Mars, in the natal chart, more than 6, so each stands one
    // unit over its own bound.
    s.forecast.solar_to_natal_support_sum[kVenus] = 6;
    s.natal.supporting_sum[kMars] = 7;
}
void asc_5_birth_moon(Session& s) {
    s.forecast.person_age_years = 30;
    // The second alternative rests on the solar Moon: support above 14 and, on the next line,
    // karma above 5. The Venus supports that the first alternative needs are not set, so that one
    // cannot answer for it.
    s.forecast.solar_to_natal_support_sum[kMoon] = 15;
    s.forecast.solar_karmic_status[kMoon] = 6;
    // Bound 99, far above the values that other rules of this house ask of natal Venus (85, 80).
    s.aphetic_status[kVenus] = 100;
    // A ceiling and not a floor: the tense points of Jupiter must stay below 2, so 2 is silent and
    // 1.99 writes the sentence. Raising this 1 to 2 or more would close the alternative.
    s.forecast.transit_tense_points[kJupiter] = 1;
}

// Natal house VII, rule 5 by its first alternative (an afflicted Jupiter, solar
// and natal) or its second (transit Jupiter, ruler of natal cusp VIII afflicted).
void asc_7_liability(Session& s) {
    // Negative bounds run downwards: -2 is silent, -2.01 is enough, and -3 leaves room. The solar
    // karmas of Jupiter and Mars below follow the same pattern with bound -4.
    s.karmic_status[kJupiter] = -3;
    // Over this alternative's 4.5 but well under the 9 that the second alternative asks of the
    // same value, so the two do not overlap.
    s.natal.afflicting_sum[kJupiter] = 5;
    s.forecast.solar_karmic_status[kJupiter] = -5;
    // Jupiter's affliction within the solar chart, bound 7.5, as against the natal affliction two
    // lines up with bound 4.5.
    s.forecast.solar_affliction_sum[kJupiter] = 8;
    s.forecast.solar_karmic_status[kMars] = -5;
    // Saturn's malefic points, bound 13. All six terms of this alternative have a row, so each of
    // these six lines can be checked alone.
    s.malefic_points[kSaturn] = 14;
}
void asc_7_liability_transit(Session& s) {
    // The alternative's leading term, bound 6. The first alternative is shut because natal
    // Jupiter's karma, which it wants below -2, is not set here.
    s.forecast.transit_tense_points[kJupiter] = 7;
    s.planet_state[kPluto] = "POR";
    s.forecast.solar_to_natal_state[kJupiter] = "POR";
    // Mars becomes the ruler of natal cusp VIII, and the next line gives that same planet its
    // natal state word. The two lines have to name one planet.
    s.natal.natal_cusp_ruler[8] = kMars;
    s.planet_state[kMars] = "POR";
    // Saturn needs more than 8 and Jupiter, on the next line, more than 9. Jupiter's 10 would also
    // meet the first alternative's 4.5, which is harmless while its karma terms fail.
    s.natal.afflicting_sum[kSaturn] = 9;
    s.natal.afflicting_sum[kJupiter] = 10;
}
// Looked for in 1.sol for both alternatives.
const char* const kLiability =
    "Привлечение к ответственности в том или ином виде. Могут возникнуть юридические "
    "проблемы или просто понадобится консультация юриста.";

// Natal house VIII, block 3 by its second alternative (natal Pluto), 3.1 by its
// first (transit Saturn, an anareta beyond Jupiter), then 3.1.1 by its first
// (Venus ruling natal cusp VIII); or 3.1 by transit affliction of the ruler of
// natal cusp VI; or 3.2.
void asc_8_block_3(Session& s) {
    // The block's entry term, bound 0.9, so 1 is only a tenth above it. The four values in this
    // helper are probed through the sentence about others' money, not through a text of their own.
    s.forecast.solar_to_natal_affliction_sum[kMars] = 1;
    s.aphetic_status[kPluto] = 61;
    // Natal and solar affliction of Pluto are separate terms with separate bounds: 6 for this one,
    // 2.5 for the next line's 3.
    s.natal.afflicting_sum[kPluto] = 7;
    s.forecast.solar_to_natal_affliction_sum[kPluto] = 3;
}
void asc_8_danger(Session& s) {
    // The nested rules 3.1 and 3.1.1 are reached through block 3, so its opening values come first
    // and the lines below add to them.
    asc_8_block_3(s);
    // Bound 1. It works together with the anareta on the next line, and the variant for cusp VI
    // sets it back to 0 to shut this way.
    s.forecast.transit_tense_points[kSaturn] = 2;
    // The row swaps in Jupiter, which is silent, and then Saturn, which writes the sentence; the
    // term therefore parts those two planets. Mars's solar tension below, bound 2, is a further
    // term of the same way.
    s.natal.anareta_planet = kSaturn;
    s.forecast.solar_tense_strength_plain[kMars] = 3;
    // Venus rules natal cusp VIII, which is how rule 3.1.1 finds the natal affliction of 7 on the
    // next line, one above its bound of 6.
    s.natal.natal_cusp_ruler[8] = kVenus;
    s.natal.afflicting_sum[kVenus] = 7;
    s.forecast.solar_point_state[kMars] = "POR";
    // Transit afflictions of Pluto, bound 7, and then of Mars, bound 1. The solar karma of Mars is
    // a further term, below 1, left at its starting value and probed at 1 and 0.99.
    s.forecast.transit_to_natal_affliction_sum[kPluto] = 8;
    s.forecast.transit_to_natal_affliction_sum[kMars] = 2;
}
void asc_8_danger_cusp_6(Session& s) {
    // Takes the whole danger setup and then changes the way in. The call must come first, since it
    // sets Saturn's tense points to 2 and would undo the 0 that follows.
    asc_8_danger(s);
    // Closes the way by transit Saturn, which needs more than 1. Without this line the sentence
    // would still appear when the Sun's affliction stands at its bound, and the row would fail.
    s.forecast.transit_tense_points[kSaturn] = 0;
    // The Sun as ruler of natal cusp VI carries the transit affliction of 10 on the next line, one
    // above the bound of 9.
    s.natal.natal_cusp_ruler[6] = kSun;
    s.forecast.transit_to_natal_affliction_sum[kSun] = 10;
}
void asc_8_money(Session& s) {
    // Reuses the opening of block 3 but none of the danger values, so rule 3.2 is reached on its
    // own. The rows for the block's own four bounds run on this setup too.
    asc_8_block_3(s);
    // Transit Jupiter, bound 6. The solar aphetic Pluto (bound 60) and natal karma of Jupiter
    // (bound 3) that follow complete the probed terms of rule 3.2.
    s.forecast.transit_to_natal_support_sum[kJupiter] = 7;
    s.forecast.solar_aphetic_status[kPluto] = 61;
    s.karmic_status[kJupiter] = 4;
}
// Written to 6.sol, while the other text from the same block is looked for in 2.sol.
const char* const kDanger = "Могут угрожать болезни или несчастный случай.";
const char* const kOthersMoney =
    "Большое значение в течение этого года имеют для Вас чужие деньги: полученные от "
    "участия в прибыли, взятые в долг, данные под проценты или безвозмездно.";

// Natal house VIII, rule 4 by its first alternative (solar karmas) or its second
// (transit afflictions), rule 5 and rule 6.
void asc_8_apathy(Session& s) {
    // Must be strictly negative: 0 is silent and -0.01 is enough.
    s.forecast.solar_karmic_status[kMoon] = -1;
    // Solar Saturn has to fall below -5 and natal Saturn, on the next line, below -3. The two
    // fields hold the same planet in different charts, and each has its own row.
    s.forecast.solar_karmic_status[kSaturn] = -6;
    s.karmic_status[kSaturn] = -4;
    // Compared with the support total of the same pair of charts. The row sets that total to 1, a
    // tie and silent, then to 0.99. In the other rows it stays at its starting value, which must
    // be under 1.
    s.forecast.solar_to_natal_affliction_total = 1;
    s.forecast.solar_to_natal_state[kSaturn] = "POR";
}
void asc_8_apathy_transit(Session& s) {
    // The highest demand in this setup, bound 18. The karmas that the first alternative relies on
    // are not set, so just the transit way can write the sentence.
    s.forecast.transit_to_natal_affliction_sum[kMoon] = 19;
    // Pluto appears twice in this alternative: its solar affliction here, bound 3, and its solar
    // tension in the last line, bound 2. Saturn's transit tense points between them also have
    // bound 2.
    s.forecast.solar_to_natal_affliction_sum[kPluto] = 4;
    s.planet_state[kSaturn] = "POR";
    s.forecast.transit_tense_points[kSaturn] = 3;
    s.forecast.solar_tense_strength_plain[kPluto] = 3;
}
void asc_8_depressions(Session& s) {
    // Below -4 as required. The ageing rule reads the same field but asks just for less than 1,
    // which is why its setup can hold 0 there.
    s.forecast.solar_karmic_status[kPluto] = -5;
    // Negative is enough, as the row turns between 0 and -0.01. The solar Moon is left alone, so
    // the apathy rule, which needs it below 0, does not join in through its first alternative.
    s.forecast.solar_karmic_status[kMars] = -1;
    s.natal.afflicting_sum[kSaturn] = 4;
    // Saturn is used three times here: natal affliction above 3, this solar affliction above 7,
    // and solar karma below -5. The values 4, 8 and -6 each stand one unit past.
    s.forecast.solar_to_natal_affliction_sum[kSaturn] = 8;
    s.forecast.solar_karmic_status[kSaturn] = -6;
}
void asc_8_ageing(Session& s) {
    // Ten years over the bound of 50. The rows hold a lower age limit for this rule and no upper
    // one.
    s.forecast.person_age_years = 60;
    // Zero passes because the term is "below 1", and it is far from the -4 that rule 5 must fall
    // below, so the depressions sentence does not come in.
    s.forecast.solar_karmic_status[kPluto] = 0;
    s.forecast.solar_karmic_status[kMars] = -1;
    s.natal.afflicting_sum[kSaturn] = 10;
    // Sits between two rules: above the 6 asked here, yet not above the 7 asked by rule 5 of the
    // same value.
    s.forecast.solar_to_natal_affliction_sum[kSaturn] = 7;
    // The third Saturn affliction of the rule, this time by transit and with bound 13, after the
    // natal one (bound 9) and the solar one (bound 6).
    s.forecast.transit_to_natal_affliction_sum[kSaturn] = 14;
}
const char* const kApathy =
    "Hа протяжении всего года состояние общей слабости, апатии, необычной усталости. Воля "
    "ослаблена, к делам и обязанностям появляется безразличие.";
const char* const kDepressions = "Внезапные депрессии, которые могут привести к обморокам.";
// Expected in 6.sol like the apathy and depressions texts, so the rows of rules 4, 5 and 6 are
// kept apart by their sentences.
const char* const kAgeing = "Старение и изнашиваемость организма настойчиво напоминают о себе в течение года.";

// Natal house X, rule 5 by each of its three alternatives.
void asc_10_personal_life(Session& s) {
    // Over this alternative's 5.5 but far below the 14 that would be enough by itself in the
    // second one. That keeps a silent half silent.
    s.forecast.transit_to_natal_support_sum[kVenus] = 6;
    // Two different supports of Venus are needed: this one within the solar chart and the one two
    // lines down between the solar and natal charts. Both have bound 3 and both are set to 4, but
    // each has its own row.
    s.forecast.solar_support_sum[kVenus] = 4;
    // Solar and natal aphetic Venus share the bound of 75, so this line and the last one look
    // alike and still hold separate terms.
    s.forecast.solar_aphetic_status[kVenus] = 76;
    s.forecast.solar_to_natal_support_sum[kVenus] = 4;
    s.aphetic_status[kVenus] = 76;
}
// A single value is enough for this way: past 14 the sentence is written with no other term set.
void asc_10_personal_life_transit(Session& s) { s.forecast.transit_to_natal_support_sum[kVenus] = 15; }
void asc_10_personal_life_partner(Session& s) {
    s.forecast.transit_to_natal_affliction_sum[kVenus] = 6;
    // Jupiter as ruler of natal cusp VII is how the cosmic status on the next line is found. That
    // term works on magnitude, so -12 is silent and -12.01 passes.
    s.natal.natal_cusp_ruler[7] = kJupiter;
    s.cosmic_status[kJupiter] = -13;
    // Support and affliction of Mars are added: 5 + 5 = 10 against a bound of 9. The row puts the
    // affliction at 4 for a sum of exactly 9, silent, and at 4.01 for 9.01.
    s.forecast.solar_to_natal_support_sum[kMars] = 5;
    s.forecast.solar_to_natal_affliction_sum[kMars] = 5;
    // The same kind of sum for the Sun, but with bound 8: 5 + 4 = 9 passes, and an affliction of 3
    // brings it down to exactly 8.
    s.forecast.solar_to_natal_support_sum[kSun] = 5;
    s.forecast.solar_to_natal_affliction_sum[kSun] = 4;
}
const char* const kPersonalLife = "Год знаменуется крупными событиями в личной жизни, особенно для женщины.";

// Natal house X, block 6 (an age), then 6.1 by its first alternative (Mars ruling
// solar cusp VII, Jupiter natal cusp VII) or its second (solar cusp X inside natal
// house VII).
void asc_10_marriage(Session& s) {
    // Within block 6's window of 17 to 58, both ends excluded.
    s.forecast.person_age_years = 30;
    // Two rulers of the seventh cusp are in play: Mars for the solar chart with a solar support
    // above 6, and Jupiter for the natal chart with a transit support above 8. Giving one planet
    // both roles would blur which term a row moves.
    s.forecast.solar_cusp_ruler[7] = kMars;
    s.forecast.solar_support_sum[kMars] = 7;
    s.natal.natal_cusp_ruler[7] = kJupiter;
    s.forecast.transit_to_natal_support_sum[kJupiter] = 9;
    // Venus has four terms in this alternative, on four fields: transit support above 6, solar
    // support above 4, solar aphetic status above 75 and natal aphetic status above 99.
    s.forecast.transit_to_natal_support_sum[kVenus] = 7;
    s.forecast.solar_to_natal_support_sum[kVenus] = 5;
    s.forecast.solar_aphetic_status[kVenus] = 76;
    s.aphetic_status[kVenus] = 100;
}
void asc_10_marriage_in_vii(Session& s) {
    s.forecast.person_age_years = 30;
    // A fixed state word for this alternative; the rows on this setup move cusps and supports
    // instead.
    s.forecast.solar_to_natal_state[kMoon] = "DOB";
    s.forecast.solar_to_natal_support_sum[kVenus] = 9;
    // Natal house VII is laid out from 180 to 210 degrees and solar cusp X placed at 195, its
    // middle. Both edges are excluded: 180 and 210 are silent, 180.01 and 209.99 write the
    // sentence.
    s.natal_cusps[7] = 180;
    s.natal_cusps[8] = 210;
    s.solar_cusps[10] = 195;
    // The ruler of natal cusp VII again, this time read for its natal support, which is 9 against
    // a bound of 8. Natal Venus on the last line has the same bound.
    s.natal.natal_cusp_ruler[7] = kJupiter;
    s.natal.supporting_sum[kJupiter] = 9;
    s.natal.supporting_sum[kVenus] = 9;
}
void asc_10_marriage_in_vii_across_aries(Session& s) {
    // Borrows all the supports and then moves just the house, so the cusps must be changed after
    // this call or they would return to 180 and 210.
    asc_10_marriage_in_vii(s);
    // The house now runs from 350 through 0 to 20 degrees. At 5 the solar cusp is inside although
    // 5 is smaller than 350, so a plain "between" test would miss it. The borrowed 195 lies
    // outside, and the row supplies 20 (silent) and 5 (sentence).
    s.natal_cusps[7] = 350;
    s.natal_cusps[8] = 20;
}
// Both ways into 6.1 write this text to 7.sol, the same place as the personal-life sentence of
// rule 5.
const char* const kAscMarriageYear = "Может стать годом вступления в брак.";

// Natal house XII, rule 1, Mars ruling natal cusp VI.
void asc_12_chronic(Session& s) {
    // Above the lower bound of 17; no upper age limit is probed for this rule.
    s.forecast.person_age_years = 30;
    // Solar tension of Saturn over 1.5. Saturn returns below with its natal karma (below -5), its
    // solar karma (below -3) and two state words, each on a separate field.
    s.forecast.solar_tense_strength_plain[kSaturn] = 2;
    s.forecast.solar_to_natal_state[kMoon] = "POR";
    // Mars is the ruler of natal cusp VI here, and its natal affliction of 10 on the next line is
    // one above the bound of 9.
    s.natal.natal_cusp_ruler[6] = kMars;
    s.natal.afflicting_sum[kMars] = 10;
    s.karmic_status[kSaturn] = -6;
    s.forecast.solar_karmic_status[kSaturn] = -4;
    s.forecast.solar_to_natal_state[kSaturn] = "POR";
    // Pluto's solar tension, bound 3, which is twice the bound that the same measure has for
    // Saturn.
    s.forecast.solar_tense_strength_plain[kPluto] = 4;
    s.planet_state[kSaturn] = "POR";
}
const char* const kChronic =
    "Следует уделить много внимания своему здоровью, так как в этот период обостряются "
    "хронические болезни, если они есть.";

// Natal house XII, rule 2 by its first alternative (transit afflictions) or its
// second (natal afflictions), Jupiter ruling natal cusp XII.
void asc_12_enemies(Session& s) {
    // Jupiter rules natal cusp XII in both alternatives of rule 2. In this one the rule reads its
    // solar affliction (bound 4) and its solar minor tension (bound 2) through that ruler.
    s.natal.natal_cusp_ruler[12] = kJupiter;
    s.forecast.transit_to_natal_affliction_sum[kMars] = 8;
    // Zero is on the passing side because the term is "below 1": 1 is silent, 0.99 is not.
    s.forecast.solar_karmic_status[kNeptune] = 0;
    s.forecast.transit_to_natal_affliction_sum[kPluto] = 4;
    s.forecast.solar_affliction_sum[kJupiter] = 5;
    s.forecast.solar_minor_tense_strength[kJupiter] = 3;
    // The last of three transit afflictions in this way, with bounds of 7 for Mars, 3 for Pluto
    // and 9 for Uranus. The numbers are not interchangeable between the planets.
    s.forecast.transit_to_natal_affliction_sum[kUranus] = 10;
}
void asc_12_enemies_natal(Session& s) {
    s.natal.natal_cusp_ruler[12] = kJupiter;
    s.forecast.solar_to_natal_state[kJupiter] = "POR";
    // Natal affliction of the ruler of cusp XII, bound 8; the state word above is on the same
    // planet.
    s.natal.afflicting_sum[kJupiter] = 9;
    // Natal support and affliction of Pluto are added: 7 + 7 = 14, above 13. The row lowers just
    // the affliction, and 7 + 6 = 13 is silent while 7 + 6.01 passes.
    s.natal.supporting_sum[kPluto] = 7;
    s.natal.afflicting_sum[kPluto] = 7;
    s.forecast.solar_to_natal_affliction_sum[kPluto] = 7;
    s.planet_state[kSaturn] = "POR";
    // The solar affliction of Mars, bound 4, read within the solar chart. The line that follows is
    // the transit affliction of the same planet.
    s.forecast.solar_affliction_sum[kMars] = 5;
    // Above the 6 asked here and exactly on the 7 that the first alternative must exceed. That
    // keeps the first way out, so 8 would weaken the separation.
    s.forecast.transit_to_natal_affliction_sum[kMars] = 7;
}
const char* const kSecretEnemies =
    "Активизируются тайные враги (недоброжелатели под маской друзей). В этом году они "
    "имеют над Вами наибольшую власть и могут нанести серьезный вред.";

// Natal house XII, rule 4 by its first alternative (Neptune supported, Mars
// ruling solar cusp IX and natal cusp V) or its second (natal Venus), and rule 5
// by its first (solar karmas, transit supports) or its second (natal karmas).
void asc_12_talent(Session& s) {
    // Neptune needs support in two charts: above 4 in the solar one here, above 6 in the natal one
    // on the next line.
    s.forecast.solar_support_sum[kNeptune] = 5;
    s.natal.supporting_sum[kNeptune] = 7;
    // Mars holds two offices at once, ruler of solar cusp IX and of natal cusp V, and gets the
    // matching state word in each chart. Changing the planet in one office means moving its state
    // word too.
    s.forecast.solar_cusp_ruler[9] = kMars;
    s.forecast.solar_point_state[kMars] = "DOB";
    s.natal.natal_cusp_ruler[5] = kMars;
    s.planet_state[kMars] = "DOB";
    // Bound 95. The second way asks the same value for just 85, but it stays shut since the natal
    // karma of Venus is not set here.
    s.aphetic_status[kVenus] = 96;
}
void asc_12_talent_venus(Session& s) {
    // The second way rests on Venus: natal karma above 4 here and solar karma above 2 on the last
    // line.
    s.karmic_status[kVenus] = 5;
    s.forecast.transit_to_natal_state[kNeptune] = "DOB";
    // Above 85 for this way but short of the 95 of the first, so the two ways do not both answer.
    s.aphetic_status[kVenus] = 86;
    s.forecast.solar_karmic_status[kVenus] = 3;
}
const char* const kTalent =
    "Шанс людям творчества проявить себя, взрастить в себе талант, чтобы показать свои "
    "работы и результаты в следующие годы.";
void asc_12_mystics(Session& s) {
    // Beyond 4 in magnitude, held on the negative side with -4 silent and -4.01 passing.
    s.forecast.solar_karmic_status[kPluto] = -5;
    // Measured against the Moon's solar karma. The row raises the Moon to 1, a tie and silent,
    // then sets it to 0.99; otherwise the Moon keeps its starting value, below this 1.
    s.forecast.solar_karmic_status[kUranus] = 1;
    // Transit supports differ by planet: Neptune has to exceed 4 and Uranus, below, 3.
    s.forecast.transit_to_natal_support_sum[kNeptune] = 5;
    s.forecast.transit_to_natal_support_sum[kUranus] = 4;
    s.aphetic_status[kUranus] = 66;
}
void asc_12_mystics_natal(Session& s) {
    // Magnitude beyond 3, tested from the negative side, whereas the next line's Neptune term is
    // signed.
    s.karmic_status[kUranus] = -4;
    // Zero passes because the bound is -1: -1 is silent and -0.99 is enough. A fresh value of 0
    // would do the same, but writing it shows that the term belongs to this way.
    s.karmic_status[kNeptune] = 0;
    s.forecast.solar_karmic_status[kNeptune] = 4;
    // Three state words on two planets: Neptune in both fields and Uranus between the charts. They
    // stay fixed while the karmas are moved.
    s.forecast.solar_to_natal_state[kNeptune] = "DOB";
    s.planet_state[kNeptune] = "DOB";
    s.forecast.solar_to_natal_state[kUranus] = "DOB";
}
const char* const kMystics =
    "В гороскопах мистиков предстоящий год благоприятен для духовной практики и обретения "
    "мистического опыта.";

// Natal house XII, block 6 (an age), then 6.1 by its first, third or fourth
// alternative (the second asks more than the first of the same values).
void asc_12_secret_love(Session& s) {
    s.forecast.person_age_years = 30;
    // A fractional value because the bound itself is 3.7. It is far from the 7 that the fourth way
    // asks of the same support.
    s.forecast.solar_to_natal_support_sum[kMars] = 3.8;
    s.aphetic_status[kVenus] = 66;
    // One above 57, and below the 70 that the third way needs from the same field.
    s.forecast.solar_aphetic_status[kMars] = 58;
}
void asc_12_secret_love_solar_venus(Session& s) {
    s.forecast.person_age_years = 30;
    // Over the third way's bound of 9, which also exceeds the 5 of the fourth. The fourth stays
    // shut because the solar supports of Mars and the Moon are not given.
    s.forecast.transit_to_natal_support_sum[kVenus] = 10;
    s.forecast.solar_aphetic_status[kVenus] = 100;
    // Clears 70, and therefore the first way's 57 as well. The first way is still closed by natal
    // aphetic Venus, which it wants above 65 and which is not set.
    s.forecast.solar_aphetic_status[kMars] = 71;
}
void asc_12_secret_love_mars(Session& s) {
    s.forecast.person_age_years = 30;
    // Enough for the fourth way, bound 5, but not for the third, bound 9.
    s.forecast.transit_to_natal_support_sum[kVenus] = 6;
    // Passes 7 and so the first way's 3.7 too; that way lacks its aphetic values for Venus and
    // Mars.
    s.forecast.solar_to_natal_support_sum[kMars] = 8;
    // Support 2 and affliction 3 of Venus make 5, above the bound of 4. The row sets the
    // affliction to 2 for exactly 4, silent, and to 2.01 for 4.01.
    s.forecast.solar_to_natal_support_sum[kVenus] = 2;
    s.forecast.solar_to_natal_affliction_sum[kVenus] = 3;
    s.forecast.solar_to_natal_support_sum[kMoon] = 7;
    // Part of a sum with the conjunction of Venus, which is not set here. The row is silent at 1
    // and passes at 1.01, which holds just as long as the conjunction part adds nothing.
    s.forecast.solar_tense_strength_plain[kVenus] = 2;
}
const char* const kSecretLove = "Возможна тайная любовная связь или связь, которую вы не афишируете.";

// Natal house XII, rule 7, the Sun ruling solar cusp VIII and Venus solar cusp XII.
void asc_12_hospital(Session& s) {
    // Any negative karma of solar Mars will do; zero will not.
    s.forecast.solar_karmic_status[kMars] = -1;
    // Mars is afflicted twice in this rule, by transit here and within the solar chart further
    // down, both with bound 7.
    s.forecast.transit_to_natal_affliction_sum[kMars] = 8;
    s.forecast.transit_to_natal_affliction_sum[kMoon] = 9;
    // The Sun rules solar cusp VIII, so the rule finds its transit tense points on the next line:
    // 3 against a bound of 2.5.
    s.forecast.solar_cusp_ruler[8] = kSun;
    s.forecast.transit_tense_points[kSun] = 3;
    s.forecast.solar_affliction_sum[kMars] = 8;
    // The Moon has to fall below -1, so unlike Mars in the first line a slightly negative value is
    // not enough.
    s.forecast.solar_karmic_status[kMoon] = -2;
    // Saturn's transit affliction, bound 6, followed by that of Uranus with bound 9 and its natal
    // state word.
    s.forecast.transit_to_natal_affliction_sum[kSaturn] = 7;
    s.forecast.transit_to_natal_affliction_sum[kUranus] = 10;
    s.planet_state[kUranus] = "POR";
    // A second solar ruler for the same rule: Venus for cusp XII, whose transit affliction of 8
    // stands above 7. It must differ from the ruler of cusp VIII if the two rows are to move
    // separate values.
    s.forecast.solar_cusp_ruler[12] = kVenus;
    s.forecast.transit_to_natal_affliction_sum[kVenus] = 8;
}
const char* const kHospital = "С точки зрения здоровья возможна болезнь или госпитализация.";

// Natal house XII, rule 8 by its first alternative (Jupiter ruling natal cusp
// XII) or its third (solar affliction total); rule 10 by its anareta gates: the
// solar anareta Neptune, the ancient or the natal anareta Mars.
void asc_12_cares(Session& s) {
    // Solar affliction of Pluto, bound 3. The next line's natal karma of the Moon runs the other
    // way and must be below -3.
    s.forecast.solar_affliction_sum[kPluto] = 4;
    s.karmic_status[kMoon] = -4;
    // Jupiter is the ruler of natal cusp XII whose transit tense points are read, 5 against a
    // bound of 4.
    s.natal.natal_cusp_ruler[12] = kJupiter;
    s.forecast.transit_tense_points[kJupiter] = 5;
    // Above this way's 3.5 but under the 6 that the third way asks of the same natal affliction,
    // so the third way is not opened from here.
    s.natal.afflicting_sum[kSaturn] = 4;
    s.forecast.person_age_years = 30;
    // Tense points of transit Saturn, bound 0.8, which makes 1 a narrow margin. The age in the
    // line above has the bound 13.
    s.forecast.transit_tense_points[kSaturn] = 1;
}
void asc_12_cares_total(Session& s) {
    // The third way starts from the balance of the totals: affliction must exceed support, so with
    // support at 1 the tie is silent and at 0.99 the sentence comes.
    s.forecast.solar_to_natal_affliction_total = 1;
    s.natal.afflicting_sum[kSaturn] = 7;
    // Half a tenth-step style margin does not apply here: 1.4 stands one tenth over the bound of
    // 1.3, and rounding it down to 1 would close this way.
    s.forecast.solar_tense_strength_plain[kPluto] = 1.4;
    s.forecast.solar_to_natal_affliction_sum[kJupiter] = 10;
}
// The first and the third way both write this text to 1.sol, and their setups share no field
// except Saturn's natal affliction.
const char* const kCares = "Заботы и неприятные дела в течение всего года.";
void asc_12_traps_solar_anareta(Session& s) {
    // The gate of this way is an identity, not a size: the row expects silence with Uranus as the
    // solar anareta and the sentence with Neptune.
    s.forecast.solar_anareta = kNeptune;
    s.natal.natal_cusp_ruler[1] = kSun;
    s.forecast.solar_karmic_status[kSun] = -3;
    // Neptune has two transit terms: tense points above 1.8 here and affliction above 7 on the
    // last line. Both are set with small margins, 1.9 and 7.5.
    s.forecast.transit_tense_points[kNeptune] = 1.9;
    // Jupiter rules natal cusp XII, and its solar affliction of 3.6 is just over the bound of 3.5.
    s.natal.natal_cusp_ruler[12] = kJupiter;
    s.forecast.solar_affliction_sum[kJupiter] = 3.6;
    s.forecast.transit_to_natal_affliction_sum[kNeptune] = 7.5;
}
void asc_12_traps_ancient(Session& s) {
    // The ancient anareta is a separate field from the natal one, and each opens its own way. The
    // row shows Venus here as silent and Mars as passing.
    s.natal.anareta_ancient = kMars;
    s.forecast.transit_tense_points[kMercury] = 4;
    s.forecast.solar_affliction_sum[kNeptune] = 6;
}
void asc_12_traps_natal(Session& s) {
    // The third gate, the natal anareta. Its row changes Mars to Jupiter to close it, and the
    // tense points below, Pluto over 3 and Mars over 6, are specific to this way.
    s.natal.anareta_planet = kMars;
    s.forecast.transit_tense_points[kPluto] = 4;
    s.forecast.transit_tense_points[kMars] = 7;
}
// One text behind three anareta gates. Each setup opens a single gate and leaves the other two
// fields alone, so a silent half is not filled in by another gate.
const char* const kTraps = "Активизация тайных врагов, оговоры, различные ловушки, сплетни.";

// Natal house XII, block 11 by transit Pluto and Jupiter, 11.1 (Venus ruling
// solar cusp XII), then 11.1.1 by its second alternative (transit Mars and Pluto,
// an afflicted solar Jupiter).
void asc_12_prosecution(Session& s) {
    // Opens block 11 by transit Pluto, bound 9. The variant for solar Mars sets it to 0 to force
    // the other entrance.
    s.forecast.transit_to_natal_affliction_sum[kPluto] = 10;
    // Passes the 2 that the block's first alternative asks of the same value, but that alternative
    // also needs solar affliction of Mars above 7, which is absent here.
    s.forecast.transit_tense_points[kJupiter] = 5;
    // Belongs to 11.1.1 by its second alternative, bound 5. The third-alternative setup lowers it
    // to 3 to close exactly this one.
    s.forecast.transit_tense_points[kPluto] = 6;
    // Rule 11.1 asks for more than 10 here and for natal support of Jupiter below 3. The support
    // is not set in this helper, and its row writes 3 (silent) and 2.99 (sentence).
    s.forecast.transit_to_natal_affliction_sum[kJupiter] = 11;
    s.forecast.transit_tense_points[kMars] = 6;
    // Venus as ruler of solar cusp XII supplies the karma on the next line, -2 against the bound
    // of -1.
    s.forecast.solar_cusp_ruler[12] = kVenus;
    s.forecast.solar_karmic_status[kVenus] = -2;
    // Below -5 for the second alternative. The later variants change this one value to -8 or -1 to
    // reach other alternatives, so they depend on it being set before their own lines.
    s.forecast.solar_karmic_status[kJupiter] = -6;
}
// Nested three levels deep, the text needs block 11, rule 11.1 and one alternative of 11.1.1 all
// at once. A row on any level shows up as the presence or absence of this one sentence.
const char* const kProsecution = "Судебные преследования.";

// The same block 11.1, 11.1.1 by its third alternative: transit Pluto too weak for
// the second, an afflicted transit Saturn and Mars, a badly placed solar Jupiter.
void asc_12_prosecution_saturn(Session& s) {
    // Keeps the block and 11.1 open, since the lines that follow change just what 11.1.1 reads.
    asc_12_prosecution(s);
    // Falls under the second alternative's 5. If it stayed at 6 the second alternative would write
    // the text whatever the Saturn and Mars values are, and the silent halves of these rows would
    // fail.
    s.forecast.transit_tense_points[kPluto] = 3;
    s.forecast.transit_to_natal_affliction_sum[kSaturn] = 14;
    // Below this alternative's -7. As it is also below -5, Jupiter's karma alone does not shut the
    // second alternative; the lowered Pluto does.
    s.forecast.solar_karmic_status[kJupiter] = -8;
    // Transit affliction of Mars, bound 8. Saturn has two terms around it, affliction above 13 and
    // tense points above 0.5. The solar alcocoden is not set: its row is silent with Jupiter and
    // passes with Saturn.
    s.forecast.transit_to_natal_affliction_sum[kMars] = 9;
    s.forecast.transit_tense_points[kSaturn] = 1;
}
// 11.1.1 by its sixth alternative: the solar Ascendant in natal house X.
void asc_12_prosecution_in_x(Session& s) {
    asc_12_prosecution(s);
    // Negative, as the sixth alternative asks, but not below -5 or -7, so the second and third
    // alternatives are both shut by this one line. The -6 from the call above would leave the
    // second open.
    s.forecast.solar_karmic_status[kJupiter] = -1;
    // Raised from 11 to 17 because this alternative needs more than 16, while rule 11.1 around it
    // needs just more than 10. When the row puts 16 here, 11.1 is still satisfied and the silence
    // is due to 11.1.1.
    s.forecast.transit_to_natal_affliction_sum[kJupiter] = 17;
    s.forecast.solar_tense_strength_plain[kSaturn] = 2;
    // Moves the natal houses so that house X spans 100 to 130 degrees. The next cusps follow at
    // steps of 30, continuing from cusp XII to cusp I, so house X has no overlap with its
    // neighbours.
    s.natal_cusps[10] = 100;
    s.natal_cusps[11] = 130;
    s.natal_cusps[12] = 160;
    s.natal_cusps[1] = 190;
    // The middle of house X. The rows place it on the edges, 100 and 130, which are silent, and
    // 0.01 inside them, which are not.
    s.solar_cusps[1] = 115;
}
// The same with natal house X over 0 Aries.
void asc_12_prosecution_in_x_over_aries(Session& s) {
    // The call also sets the solar Ascendant to 115, which is outside the house laid out below.
    // The rows on this setup supply the longitude themselves, so the setup alone does not write
    // the sentence.
    asc_12_prosecution_in_x(s);
    // House X now runs from 350 over 0 to 20. Two rows check both sides of the wrap: 5 lies past 0
    // and 355 before it, and both are inside, while the edges 20 and 350 are silent.
    s.natal_cusps[10] = 350;
    s.natal_cusps[11] = 20;
    s.natal_cusps[12] = 50;
    s.natal_cusps[1] = 80;
}
// Block 11 by its first alternative (solar Mars and Jupiter afflicted, Mercury
// ruling natal cusp VIII), transit Pluto left below the others.
void asc_12_prosecution_solar_mars(Session& s) {
    asc_12_prosecution(s);
    // Shuts the entrance by transit Pluto, which needs more than 9, so the block can open by its
    // first alternative alone. Pluto's tense points are a different field and stay at 6 for
    // 11.1.1.
    s.forecast.transit_to_natal_affliction_sum[kPluto] = 0;
    // Lowered from 5 to sit one above the bound of 2 that this entrance has for transit Jupiter.
    s.forecast.transit_tense_points[kJupiter] = 3;
    // Solar Mars above 7 is what the plain setup lacks for this entrance. Saturn's transit
    // affliction (bound 5) and Jupiter's solar affliction (bound 4.5) follow as its other sizes.
    s.forecast.solar_affliction_sum[kMars] = 8;
    s.forecast.transit_to_natal_affliction_sum[kSaturn] = 6;
    s.forecast.solar_affliction_sum[kJupiter] = 5;
    // Mercury rules natal cusp VIII, and the rule wants the natal karma of that ruler below 1. The
    // karma is left at its starting value, which has to pass, and the row writes 1 and 0.99 into
    // kMercury.
    s.natal.natal_cusp_ruler[8] = kMercury;
}

// The house number is a template argument, so each name below stands for one case of the same
// routine with its house fixed at compile time. Houses without a bound in the table have no name
// here; a row for another house needs one first.
constexpr auto asc_in_1 = in_radix_house<solar_asc_in_radix_house_texts, 1>;
constexpr auto asc_in_12 = in_radix_house<solar_asc_in_radix_house_texts, 12>;
constexpr auto asc_in_10 = in_radix_house<solar_asc_in_radix_house_texts, 10>;
constexpr auto asc_in_8 = in_radix_house<solar_asc_in_radix_house_texts, 8>;
constexpr auto asc_in_7 = in_radix_house<solar_asc_in_radix_house_texts, 7>;
// Used by the rows for natal house V, whose texts are spread over 1.sol, 2.sol and 7.sol; the
// house picks the rules and the row names the file.
constexpr auto asc_in_5 = in_radix_house<solar_asc_in_radix_house_texts, 5>;
constexpr auto asc_in_3 = in_radix_house<solar_asc_in_radix_house_texts, 3>;
constexpr auto asc_in_4 = in_radix_house<solar_asc_in_radix_house_texts, 4>;

// Each row gives its name, the case to run, the setup, a setter for the value under test, the
// value without the line, the value with it, the file and the text. The setter has to run after
// the setup, because it overwrites a field the setup may have filled. The second number is not
// always larger: for "below" terms and for the other side of a comparison it is smaller, as in 1
// and 0.99. Planets and sex pass through the same double, so those rows hold two identities
// instead of a bound and a step.
const SolarTextBound kAscCases[] = {
    {"ASC I, 1: transit support of Venus above the affliction of Saturn", asc_in_1, asc_1_bright_events,
     [](Session& s, double v) { s.forecast.transit_to_natal_affliction_sum[kSaturn] = v; }, 1, 0.99, "7.sol",
     kBrightEvents},
    {"ASC I, 1: solar aphetic ruler of cusp I above 80", asc_in_1, asc_1_bright_events,
     [](Session& s, double v) { s.forecast.solar_aphetic_status[kMars] = v; }, 80, 80.01, "7.sol", kBrightEvents},
    {"ASC I, 1: natal karma of Venus above 0", asc_in_1, asc_1_bright_events,
     [](Session& s, double v) { s.karmic_status[kVenus] = v; }, 0, 0.01, "7.sol", kBrightEvents},
    {"ASC I, 1: solar karma of the ruler of cusp I beyond 5 either way", asc_in_1, asc_1_bright_events,
     [](Session& s, double v) { s.forecast.solar_karmic_status[kMars] = v; }, -5, -5.01, "7.sol", kBrightEvents},
    {"ASC I, 2 above 19", asc_in_1, asc_1_founding_year, set_age, 19, 19.01, "1.sol", kFoundingYear},
    {"ASC I, 2 below 57", asc_in_1, asc_1_founding_year, set_age, 57, 56.99, "1.sol", kFoundingYear},
    {"ASC I, 2.1 second way: solar phenomenal minus of the Sun above 0.5", asc_in_1, asc_1_founding_year,
     [](Session& s, double v) { s.forecast.solar_phenomenal_aspects_minus[kSun] = v; }, 0.5, 0.51, "1.sol",
     kFoundingYear},
    {"ASC I, 2.1 second way: solar karma of Jupiter above 8", asc_in_1, asc_1_founding_year,
     [](Session& s, double v) { s.forecast.solar_karmic_status[kJupiter] = v; }, 8, 8.01, "1.sol", kFoundingYear},
    {"ASC I, 2.1 second way: natal aphetic Jupiter above 80", asc_in_1, asc_1_founding_year,
     [](Session& s, double v) { s.aphetic_status[kJupiter] = v; }, 80, 80.01, "1.sol", kFoundingYear},
    {"ASC I, 2.1 second way: solar tension of Venus below 1", asc_in_1, asc_1_founding_year,
     [](Session& s, double v) { s.forecast.solar_tense_strength_plain[kVenus] = v; }, 1, 0.99, "1.sol",
     kFoundingYear},
    {"ASC I, 2.1 first way: natal karma of Jupiter above 5", asc_in_1, asc_1_founding_year_jupiter,
     [](Session& s, double v) { s.karmic_status[kJupiter] = v; }, 5, 5.01, "1.sol", kFoundingYear},
    {"ASC I, 2.1 first way: natal karma of Mercury beyond 2 either way", asc_in_1, asc_1_founding_year_jupiter,
     [](Session& s, double v) { s.karmic_status[kMercury] = v; }, -2, -2.01, "1.sol", kFoundingYear},
    {"ASC I, 2.1 first way: natal karma of Pluto above 4", asc_in_1, asc_1_founding_year_jupiter,
     [](Session& s, double v) { s.karmic_status[kPluto] = v; }, 4, 4.01, "1.sol", kFoundingYear},
    {"ASC I, 2.1.2: a man", asc_in_1, asc_1_founding_year, [](Session& s, double v) { s.person_sex = v; }, 2, 1,
     "1.sol", kElections},
    {"ASC I, 2.1.2.2 above 30", asc_in_1, asc_1_founding_year, set_age, 30, 30.01, "1.sol", kElections},
    {"ASC I, 2.1.2.2: solar karma of Pluto above 7", asc_in_1, asc_1_founding_year,
     [](Session& s, double v) { s.forecast.solar_karmic_status[kPluto] = v; }, 7, 7.01, "1.sol", kElections},
    {"ASC III, 3: natal aphetic Mercury above 65", asc_in_3, asc_3_siblings,
     [](Session& s, double v) { s.aphetic_status[kMercury] = v; }, 65, 65.01, "1.sol", kSiblings},
    {"ASC III, 3: solar support of Mercury above the affliction of Saturn", asc_in_3, asc_3_siblings,
     [](Session& s, double v) { s.forecast.solar_to_natal_affliction_sum[kSaturn] = v; }, 1, 0.99, "1.sol",
     kSiblings},
    {"ASC III, 3: solar phenomenal minus of Mercury above 2", asc_in_3, asc_3_siblings,
     [](Session& s, double v) { s.forecast.solar_phenomenal_aspects_minus[kMercury] = v; }, 2, 2.01, "1.sol",
     kSiblings},
    {"ASC IV, 5 by Mercury: natal aphetic Moon above 70", asc_in_4, asc_4_move_mercury,
     [](Session& s, double v) { s.aphetic_status[kMoon] = v; }, 70, 70.01, "1.sol", kMove},
    {"ASC IV, 5 by Mercury: solar karma of Mercury beyond 5 either way", asc_in_4, asc_4_move_mercury,
     [](Session& s, double v) { s.forecast.solar_karmic_status[kMercury] = v; }, -5, -5.01, "1.sol", kMove},
    {"ASC IV, 5 by Mercury: natal support of Mercury above 5", asc_in_4, asc_4_move_mercury,
     [](Session& s, double v) { s.natal.supporting_sum[kMercury] = v; }, 5, 5.01, "1.sol", kMove},
    {"ASC IV, 5 by Saturn: transit support of Saturn above 7", asc_in_4, asc_4_move_saturn,
     [](Session& s, double v) { s.forecast.transit_to_natal_support_sum[kSaturn] = v; }, 7, 7.01, "1.sol", kMove},
    {"ASC IV, 5 by Saturn: solar aphetic Jupiter above 65", asc_in_4, asc_4_move_saturn,
     [](Session& s, double v) { s.forecast.solar_aphetic_status[kJupiter] = v; }, 65, 65.01, "1.sol", kMove},
    {"ASC IV, 5 by Saturn: natal aphetic ruler of cusp IV above 65", asc_in_4, asc_4_move_saturn,
     [](Session& s, double v) { s.aphetic_status[kSaturn] = v; }, 65, 65.01, "1.sol", kMove},
    {"ASC V, 2 above 16", asc_in_5, asc_5_results, set_age, 16, 16.01, "1.sol", kResults},
    {"ASC V, 2 below 60", asc_in_5, asc_5_results, set_age, 60, 59.99, "1.sol", kResults},
    {"ASC V, 2.1 first way: natal aphetic Jupiter above 50", asc_in_5, asc_5_results,
     [](Session& s, double v) { s.aphetic_status[kJupiter] = v; }, 50, 50.01, "1.sol", kResults},
    {"ASC V, 2.1 first way: natal aphetic Saturn above 70", asc_in_5, asc_5_results,
     [](Session& s, double v) { s.aphetic_status[kSaturn] = v; }, 70, 70.01, "1.sol", kResults},
    {"ASC V, 2.1 second way: natal support of Jupiter above 4", asc_in_5, asc_5_results_support,
     [](Session& s, double v) { s.natal.supporting_sum[kJupiter] = v; }, 4, 4.01, "1.sol", kResults},
    {"ASC V, 2.1 second way: transit support of the ruler of cusp V above 8", asc_in_5, asc_5_results_support,
     [](Session& s, double v) { s.forecast.transit_to_natal_support_sum[kMars] = v; }, 8, 8.01, "1.sol", kResults},
    {"ASC V, 2.1 third way: natal aphetic Jupiter above 60", asc_in_5, asc_5_results_phenomenal,
     [](Session& s, double v) { s.aphetic_status[kJupiter] = v; }, 60, 60.01, "1.sol", kResults},
    {"ASC V, 2.1 third way: solar phenomenal minus of the ruler of cusp V above 2", asc_in_5,
     asc_5_results_phenomenal,
     [](Session& s, double v) { s.forecast.solar_phenomenal_aspects_minus[kMars] = v; }, 2, 2.01, "1.sol", kResults},
    {"ASC V, 2.1 third way: solar support of the Moon above 6", asc_in_5, asc_5_results_phenomenal,
     [](Session& s, double v) { s.forecast.solar_to_natal_support_sum[kMoon] = v; }, 6, 6.01, "1.sol", kResults},
    {"ASC V, 2.1 third way: natal support of Uranus above 5", asc_in_5, asc_5_results_phenomenal,
     [](Session& s, double v) { s.natal.supporting_sum[kUranus] = v; }, 5, 5.01, "1.sol", kResults},
    {"ASC V, 2.1.2: children above 80", asc_in_5, asc_5_children,
     [](Session& s, double v) { s.natal.life_score_children = v; }, 80, 80.01, "1.sol", kChildrenMatters},
    {"ASC V, 2.1.2: children above their troubles", asc_in_5, asc_5_children,
     [](Session& s, double v) { s.natal.life_score_children_troubles = v; }, 81, 80.99, "1.sol", kChildrenMatters},
    {"ASC V, 2.1.2.2 below 41", asc_in_5, asc_5_children, set_age, 41, 40.99, "1.sol", kChildYear},
    {"ASC V, 2.1.2.2: natal support of Jupiter above 8", asc_in_5, asc_5_children,
     [](Session& s, double v) { s.natal.supporting_sum[kJupiter] = v; }, 8, 8.01, "1.sol", kChildYear},
    {"ASC V, 2.1.2.2: solar karma of Jupiter above 5", asc_in_5, asc_5_children,
     [](Session& s, double v) { s.forecast.solar_karmic_status[kJupiter] = v; }, 5, 5.01, "1.sol", kChildYear},
    {"ASC V, 2.2: natal karma of Venus above 1.5", asc_in_5, asc_5_liaisons,
     [](Session& s, double v) { s.karmic_status[kVenus] = v; }, 1.5, 1.51, "7.sol", kLiaisons},
    {"ASC V, 2.2: transit support of Venus above 5", asc_in_5, asc_5_liaisons,
     [](Session& s, double v) { s.forecast.transit_to_natal_support_sum[kVenus] = v; }, 5, 5.01, "7.sol", kLiaisons},
    {"ASC V, 2.2: solar support of Venus above 4.5", asc_in_5, asc_5_liaisons,
     [](Session& s, double v) { s.forecast.solar_to_natal_support_sum[kVenus] = v; }, 4.5, 4.51, "7.sol", kLiaisons},
    {"ASC V, 2.2: solar support of Mars above 4", asc_in_5, asc_5_liaisons,
     [](Session& s, double v) { s.forecast.solar_to_natal_support_sum[kMars] = v; }, 4, 4.01, "7.sol", kLiaisons},
    {"ASC V, 2.2 below 50", asc_in_5, asc_5_liaisons,
     [](Session& s, double v) { s.forecast.person_age_years = v; }, 50, 49.99, "7.sol", kLiaisons},
    {"ASC V, 2.2: solar tension of Mars below 1", asc_in_5, asc_5_liaisons,
     [](Session& s, double v) { s.forecast.solar_tense_strength_plain[kMars] = v; }, 1, 0.99, "7.sol", kLiaisons},
    {"ASC V, 2.2: natal aphetic Venus above 85", asc_in_5, asc_5_liaisons,
     [](Session& s, double v) { s.aphetic_status[kVenus] = v; }, 85, 85.01, "7.sol", kLiaisons},
    {"ASC V, 2.4 first way: solar support of Mars above 3", asc_in_5, asc_5_intimacy,
     [](Session& s, double v) { s.forecast.solar_to_natal_support_sum[kMars] = v; }, 3, 3.01, "7.sol", kIntimacy},
    {"ASC V, 2.4 first way: transit support of Venus above 5", asc_in_5, asc_5_intimacy,
     [](Session& s, double v) { s.forecast.transit_to_natal_support_sum[kVenus] = v; }, 5, 5.01, "7.sol", kIntimacy},
    {"ASC V, 2.4 first way: natal karma of Venus above 1.5", asc_in_5, asc_5_intimacy,
     [](Session& s, double v) { s.karmic_status[kVenus] = v; }, 1.5, 1.51, "7.sol", kIntimacy},
    {"ASC V, 2.4 second way: solar aphetic Venus above 70", asc_in_5, asc_5_intimacy_solar_venus,
     [](Session& s, double v) { s.forecast.solar_aphetic_status[kVenus] = v; }, 70, 70.01, "7.sol", kIntimacy},
    {"ASC V, 2.4 second way: transit support of Venus above 9", asc_in_5, asc_5_intimacy_solar_venus,
     [](Session& s, double v) { s.forecast.transit_to_natal_support_sum[kVenus] = v; }, 9, 9.01, "7.sol", kIntimacy},
    {"ASC V, 2.4 second way: transit support of Mars above 4", asc_in_5, asc_5_intimacy_solar_venus,
     [](Session& s, double v) { s.forecast.transit_to_natal_support_sum[kMars] = v; }, 4, 4.01, "7.sol", kIntimacy},
    {"ASC V, 2.4 third way: natal aphetic Mars above 65", asc_in_5, asc_5_intimacy_mars,
     [](Session& s, double v) { s.aphetic_status[kMars] = v; }, 65, 65.01, "7.sol", kIntimacy},
    {"ASC V, 2.4 third way: transit support of Mars above 5", asc_in_5, asc_5_intimacy_mars,
     [](Session& s, double v) { s.forecast.transit_to_natal_support_sum[kMars] = v; }, 5, 5.01, "7.sol", kIntimacy},
    {"ASC V, 2.4 third way: natal aphetic Venus above Saturn", asc_in_5, asc_5_intimacy_mars,
     [](Session& s, double v) { s.aphetic_status[kSaturn] = v; }, 1, 0.99, "7.sol", kIntimacy},
    {"ASC V, 2.5 first way: transit affliction of Saturn above 9", asc_in_5, asc_5_losses_saturn,
     [](Session& s, double v) { s.forecast.transit_to_natal_affliction_sum[kSaturn] = v; }, 9, 9.01, "2.sol", kLosses},
    {"ASC V, 2.5 first way: solar karma of Saturn below 0", asc_in_5, asc_5_losses_saturn,
     [](Session& s, double v) { s.forecast.solar_karmic_status[kSaturn] = v; }, 0, -0.01, "2.sol", kLosses},
    {"ASC V, 2.5 second way: natal support of Venus below the affliction of Saturn", asc_in_5, asc_5_losses_venus,
     [](Session& s, double v) { s.natal.supporting_sum[kVenus] = v; }, 1, 0.99, "2.sol", kLosses},
    {"ASC V, 2.6.1 second way: transit support of Venus above 9", asc_in_5, asc_5_love_venus,
     [](Session& s, double v) { s.forecast.transit_to_natal_support_sum[kVenus] = v; }, 9, 9.01, "7.sol",
     kLoveOrChildren},
    {"ASC V, 2.6.1 second way: natal aphetic Venus above 80", asc_in_5, asc_5_love_venus,
     [](Session& s, double v) { s.aphetic_status[kVenus] = v; }, 80, 80.01, "7.sol", kLoveOrChildren},
    {"ASC V, 2.6.1 second way below 52", asc_in_5, asc_5_love_venus, set_age, 52, 51.99, "7.sol", kLoveOrChildren},
    {"ASC V, 2.6.1 second way: natal karma of Venus above 1.5", asc_in_5, asc_5_love_venus,
     [](Session& s, double v) { s.karmic_status[kVenus] = v; }, 1.5, 1.51, "7.sol", kLoveOrChildren},
    {"ASC V, 2.6.1 second way: solar support of Venus above 2.5", asc_in_5, asc_5_love_venus,
     [](Session& s, double v) { s.forecast.solar_support_sum[kVenus] = v; }, 2.5, 2.51, "7.sol", kLoveOrChildren},
    {"ASC V, 2.6.1 third way: not with Venus the anareta", asc_in_5, asc_5_love_transit,
     [](Session& s, double v) { s.natal.anareta_planet = v; }, kVenus, kMars, "7.sol", kLoveOrChildren},
    {"ASC V, 2.6.1 third way: not with Venus the ancient anareta", asc_in_5, asc_5_love_transit,
     [](Session& s, double v) { s.natal.anareta_ancient = v; }, kVenus, kMars, "7.sol", kLoveOrChildren},
    {"ASC V, 2.6.1 third way: transit support of Venus above 14", asc_in_5, asc_5_love_transit,
     [](Session& s, double v) { s.forecast.transit_to_natal_support_sum[kVenus] = v; }, 14, 14.01, "7.sol",
     kLoveOrChildren},
    {"ASC V, 2.6.1 third way: solar support and affliction of Mars above 8", asc_in_5, asc_5_love_transit,
     [](Session& s, double v) { s.forecast.solar_to_natal_affliction_sum[kMars] = v; }, 3, 3.01, "7.sol",
     kLoveOrChildren},
    {"ASC V, 2.7 above 19", asc_in_5, asc_5_birth_woman,
     [](Session& s, double v) { s.forecast.person_age_years = v; }, 19, 19.01, "7.sol", forecast_lines::kBirthOfChildren},
    {"ASC V, 2.7 below 41", asc_in_5, asc_5_birth_woman,
     [](Session& s, double v) { s.forecast.person_age_years = v; }, 41, 40.99, "7.sol", forecast_lines::kBirthOfChildren},
    {"ASC V, 2.7.1 first way: a woman", asc_in_5, asc_5_birth_woman,
     [](Session& s, double v) { s.person_sex = v; }, 1, 2, "7.sol", forecast_lines::kBirthOfChildren},
    {"ASC V, 2.7.1 first way: solar karma of Venus above 1", asc_in_5, asc_5_birth_woman,
     [](Session& s, double v) { s.forecast.solar_karmic_status[kVenus] = v; }, 1, 1.01, "7.sol", forecast_lines::kBirthOfChildren},
    {"ASC V, 2.7.1 first way: natal karma of Venus above 0", asc_in_5, asc_5_birth_woman,
     [](Session& s, double v) { s.karmic_status[kVenus] = v; }, 0, 0.01, "7.sol", forecast_lines::kBirthOfChildren},
    {"ASC V, 2.7.1 first way: solar support of Venus above 5", asc_in_5, asc_5_birth_woman,
     [](Session& s, double v) { s.forecast.solar_to_natal_support_sum[kVenus] = v; }, 5, 5.01, "7.sol", forecast_lines::kBirthOfChildren},
    {"ASC V, 2.7.1 first way: natal support of Mars above 6", asc_in_5, asc_5_birth_woman,
     [](Session& s, double v) { s.natal.supporting_sum[kMars] = v; }, 6, 6.01, "7.sol", forecast_lines::kBirthOfChildren},
    {"ASC V, 2.7.1 second way: solar support of the Moon above 14", asc_in_5, asc_5_birth_moon,
     [](Session& s, double v) { s.forecast.solar_to_natal_support_sum[kMoon] = v; }, 14, 14.01, "7.sol", forecast_lines::kBirthOfChildren},
    {"ASC V, 2.7.1 second way: solar karma of the Moon above 5", asc_in_5, asc_5_birth_moon,
     [](Session& s, double v) { s.forecast.solar_karmic_status[kMoon] = v; }, 5, 5.01, "7.sol", forecast_lines::kBirthOfChildren},
    {"ASC V, 2.7.1 second way: natal aphetic Venus above 99", asc_in_5, asc_5_birth_moon,
     [](Session& s, double v) { s.aphetic_status[kVenus] = v; }, 99, 99.01, "7.sol", forecast_lines::kBirthOfChildren},
    {"ASC V, 2.7.1 second way: transit tense points of Jupiter below 2", asc_in_5, asc_5_birth_moon,
     [](Session& s, double v) { s.forecast.transit_tense_points[kJupiter] = v; }, 2, 1.99, "7.sol", forecast_lines::kBirthOfChildren},
    {"ASC VII, 5 first way: natal karma of Jupiter below -2", asc_in_7, asc_7_liability,
     [](Session& s, double v) { s.karmic_status[kJupiter] = v; }, -2, -2.01, "1.sol", kLiability},
    {"ASC VII, 5 first way: natal affliction of Jupiter above 4.5", asc_in_7, asc_7_liability,
     [](Session& s, double v) { s.natal.afflicting_sum[kJupiter] = v; }, 4.5, 4.51, "1.sol", kLiability},
    {"ASC VII, 5 first way: solar karma of Jupiter below -4", asc_in_7, asc_7_liability,
     [](Session& s, double v) { s.forecast.solar_karmic_status[kJupiter] = v; }, -4, -4.01, "1.sol", kLiability},
    {"ASC VII, 5 first way: solar affliction of Jupiter above 7.5", asc_in_7, asc_7_liability,
     [](Session& s, double v) { s.forecast.solar_affliction_sum[kJupiter] = v; }, 7.5, 7.51, "1.sol", kLiability},
    {"ASC VII, 5 first way: solar karma of Mars below -4", asc_in_7, asc_7_liability,
     [](Session& s, double v) { s.forecast.solar_karmic_status[kMars] = v; }, -4, -4.01, "1.sol", kLiability},
    {"ASC VII, 5 first way: malefic points of Saturn above 13", asc_in_7, asc_7_liability,
     [](Session& s, double v) { s.malefic_points[kSaturn] = v; }, 13, 13.01, "1.sol", kLiability},
    {"ASC VII, 5 second way: transit tense points of Jupiter above 6", asc_in_7, asc_7_liability_transit,
     [](Session& s, double v) { s.forecast.transit_tense_points[kJupiter] = v; }, 6, 6.01, "1.sol", kLiability},
    {"ASC VII, 5 second way: natal affliction of Saturn above 8", asc_in_7, asc_7_liability_transit,
     [](Session& s, double v) { s.natal.afflicting_sum[kSaturn] = v; }, 8, 8.01, "1.sol", kLiability},
    {"ASC VII, 5 second way: natal affliction of Jupiter above 9", asc_in_7, asc_7_liability_transit,
     [](Session& s, double v) { s.natal.afflicting_sum[kJupiter] = v; }, 9, 9.01, "1.sol", kLiability},
    {"ASC VIII, 3: solar affliction of Mars above 0.9", asc_in_8, asc_8_money,
     [](Session& s, double v) { s.forecast.solar_to_natal_affliction_sum[kMars] = v; }, 0.9, 0.91, "2.sol", kOthersMoney},
    {"ASC VIII, 3: natal aphetic Pluto above 60", asc_in_8, asc_8_money,
     [](Session& s, double v) { s.aphetic_status[kPluto] = v; }, 60, 60.01, "2.sol", kOthersMoney},
    {"ASC VIII, 3: natal affliction of Pluto above 6", asc_in_8, asc_8_money,
     [](Session& s, double v) { s.natal.afflicting_sum[kPluto] = v; }, 6, 6.01, "2.sol", kOthersMoney},
    {"ASC VIII, 3: solar affliction of Pluto above 2.5", asc_in_8, asc_8_money,
     [](Session& s, double v) { s.forecast.solar_to_natal_affliction_sum[kPluto] = v; }, 2.5, 2.51, "2.sol", kOthersMoney},
    {"ASC VIII, 3.2: transit support of Jupiter above 6", asc_in_8, asc_8_money,
     [](Session& s, double v) { s.forecast.transit_to_natal_support_sum[kJupiter] = v; }, 6, 6.01, "2.sol", kOthersMoney},
    {"ASC VIII, 3.2: solar aphetic Pluto above 60", asc_in_8, asc_8_money,
     [](Session& s, double v) { s.forecast.solar_aphetic_status[kPluto] = v; }, 60, 60.01, "2.sol", kOthersMoney},
    {"ASC VIII, 3.2: natal karma of Jupiter above 3", asc_in_8, asc_8_money,
     [](Session& s, double v) { s.karmic_status[kJupiter] = v; }, 3, 3.01, "2.sol", kOthersMoney},
    {"ASC VIII, 3.1: transit tense points of Saturn above 1", asc_in_8, asc_8_danger,
     [](Session& s, double v) { s.forecast.transit_tense_points[kSaturn] = v; }, 1, 1.01, "6.sol", kDanger},
    {"ASC VIII, 3.1: an anareta beyond Jupiter", asc_in_8, asc_8_danger,
     [](Session& s, double v) { s.natal.anareta_planet = v; }, kJupiter, kSaturn, "6.sol", kDanger},
    {"ASC VIII, 3.1: solar tension of Mars above 2", asc_in_8, asc_8_danger,
     [](Session& s, double v) { s.forecast.solar_tense_strength_plain[kMars] = v; }, 2, 2.01, "6.sol", kDanger},
    {"ASC VIII, 3.1: transit affliction of the ruler of cusp VI above 9", asc_in_8, asc_8_danger_cusp_6,
     [](Session& s, double v) { s.forecast.transit_to_natal_affliction_sum[kSun] = v; }, 9, 9.01, "6.sol", kDanger},
    {"ASC VIII, 3.1.1: natal affliction of the ruler of cusp VIII above 6", asc_in_8, asc_8_danger,
     [](Session& s, double v) { s.natal.afflicting_sum[kVenus] = v; }, 6, 6.01, "6.sol", kDanger},
    {"ASC VIII, 3.1.1: transit affliction of Pluto above 7", asc_in_8, asc_8_danger,
     [](Session& s, double v) { s.forecast.transit_to_natal_affliction_sum[kPluto] = v; }, 7, 7.01, "6.sol", kDanger},
    {"ASC VIII, 3.1.1: transit affliction of Mars above 1", asc_in_8, asc_8_danger,
     [](Session& s, double v) { s.forecast.transit_to_natal_affliction_sum[kMars] = v; }, 1, 1.01, "6.sol", kDanger},
    {"ASC VIII, 3.1.1: solar karma of Mars below 1", asc_in_8, asc_8_danger,
     [](Session& s, double v) { s.forecast.solar_karmic_status[kMars] = v; }, 1, 0.99, "6.sol", kDanger},
    {"ASC VIII, 4 first way: solar karma of the Moon below 0", asc_in_8, asc_8_apathy,
     [](Session& s, double v) { s.forecast.solar_karmic_status[kMoon] = v; }, 0, -0.01, "6.sol", kApathy},
    {"ASC VIII, 4 first way: solar karma of Saturn below -5", asc_in_8, asc_8_apathy,
     [](Session& s, double v) { s.forecast.solar_karmic_status[kSaturn] = v; }, -5, -5.01, "6.sol", kApathy},
    {"ASC VIII, 4 first way: natal karma of Saturn below -3", asc_in_8, asc_8_apathy,
     [](Session& s, double v) { s.karmic_status[kSaturn] = v; }, -3, -3.01, "6.sol", kApathy},
    {"ASC VIII, 4 first way: solar affliction total above the support total", asc_in_8, asc_8_apathy,
     [](Session& s, double v) { s.forecast.solar_to_natal_support_total = v; }, 1, 0.99, "6.sol", kApathy},
    {"ASC VIII, 4 second way: transit affliction of the Moon above 18", asc_in_8, asc_8_apathy_transit,
     [](Session& s, double v) { s.forecast.transit_to_natal_affliction_sum[kMoon] = v; }, 18, 18.01, "6.sol", kApathy},
    {"ASC VIII, 4 second way: solar affliction of Pluto above 3", asc_in_8, asc_8_apathy_transit,
     [](Session& s, double v) { s.forecast.solar_to_natal_affliction_sum[kPluto] = v; }, 3, 3.01, "6.sol", kApathy},
    {"ASC VIII, 4 second way: transit tense points of Saturn above 2", asc_in_8, asc_8_apathy_transit,
     [](Session& s, double v) { s.forecast.transit_tense_points[kSaturn] = v; }, 2, 2.01, "6.sol", kApathy},
    {"ASC VIII, 4 second way: solar tension of Pluto above 2", asc_in_8, asc_8_apathy_transit,
     [](Session& s, double v) { s.forecast.solar_tense_strength_plain[kPluto] = v; }, 2, 2.01, "6.sol", kApathy},
    {"ASC VIII, 5: solar karma of Pluto below -4", asc_in_8, asc_8_depressions,
     [](Session& s, double v) { s.forecast.solar_karmic_status[kPluto] = v; }, -4, -4.01, "6.sol", kDepressions},
    {"ASC VIII, 5: solar karma of Mars below 0", asc_in_8, asc_8_depressions,
     [](Session& s, double v) { s.forecast.solar_karmic_status[kMars] = v; }, 0, -0.01, "6.sol", kDepressions},
    {"ASC VIII, 5: natal affliction of Saturn above 3", asc_in_8, asc_8_depressions,
     [](Session& s, double v) { s.natal.afflicting_sum[kSaturn] = v; }, 3, 3.01, "6.sol", kDepressions},
    {"ASC VIII, 5: solar affliction of Saturn above 7", asc_in_8, asc_8_depressions,
     [](Session& s, double v) { s.forecast.solar_to_natal_affliction_sum[kSaturn] = v; }, 7, 7.01, "6.sol", kDepressions},
    {"ASC VIII, 5: solar karma of Saturn below -5", asc_in_8, asc_8_depressions,
     [](Session& s, double v) { s.forecast.solar_karmic_status[kSaturn] = v; }, -5, -5.01, "6.sol", kDepressions},
    {"ASC VIII, 6 above 50", asc_in_8, asc_8_ageing,
     [](Session& s, double v) { s.forecast.person_age_years = v; }, 50, 50.01, "6.sol", kAgeing},
    {"ASC VIII, 6: solar karma of Pluto below 1", asc_in_8, asc_8_ageing,
     [](Session& s, double v) { s.forecast.solar_karmic_status[kPluto] = v; }, 1, 0.99, "6.sol", kAgeing},
    {"ASC VIII, 6: solar karma of Mars below 0", asc_in_8, asc_8_ageing,
     [](Session& s, double v) { s.forecast.solar_karmic_status[kMars] = v; }, 0, -0.01, "6.sol", kAgeing},
    {"ASC VIII, 6: natal affliction of Saturn above 9", asc_in_8, asc_8_ageing,
     [](Session& s, double v) { s.natal.afflicting_sum[kSaturn] = v; }, 9, 9.01, "6.sol", kAgeing},
    {"ASC VIII, 6: solar affliction of Saturn above 6", asc_in_8, asc_8_ageing,
     [](Session& s, double v) { s.forecast.solar_to_natal_affliction_sum[kSaturn] = v; }, 6, 6.01, "6.sol", kAgeing},
    {"ASC VIII, 6: transit affliction of Saturn above 13", asc_in_8, asc_8_ageing,
     [](Session& s, double v) { s.forecast.transit_to_natal_affliction_sum[kSaturn] = v; }, 13, 13.01, "6.sol", kAgeing},
    {"ASC X, 5 first way: transit support of Venus above 5.5", asc_in_10, asc_10_personal_life,
     [](Session& s, double v) { s.forecast.transit_to_natal_support_sum[kVenus] = v; }, 5.5, 5.51, "7.sol", kPersonalLife},
    {"ASC X, 5 first way: solar support of Venus above 3", asc_in_10, asc_10_personal_life,
     [](Session& s, double v) { s.forecast.solar_support_sum[kVenus] = v; }, 3, 3.01, "7.sol", kPersonalLife},
    {"ASC X, 5 first way: solar aphetic Venus above 75", asc_in_10, asc_10_personal_life,
     [](Session& s, double v) { s.forecast.solar_aphetic_status[kVenus] = v; }, 75, 75.01, "7.sol", kPersonalLife},
    {"ASC X, 5 first way: solar-natal support of Venus above 3", asc_in_10, asc_10_personal_life,
     [](Session& s, double v) { s.forecast.solar_to_natal_support_sum[kVenus] = v; }, 3, 3.01, "7.sol", kPersonalLife},
    {"ASC X, 5 first way: natal aphetic Venus above 75", asc_in_10, asc_10_personal_life,
     [](Session& s, double v) { s.aphetic_status[kVenus] = v; }, 75, 75.01, "7.sol", kPersonalLife},
    {"ASC X, 5 second way: transit support of Venus above 14", asc_in_10, asc_10_personal_life_transit,
     [](Session& s, double v) { s.forecast.transit_to_natal_support_sum[kVenus] = v; }, 14, 14.01, "7.sol", kPersonalLife},
    {"ASC X, 5 third way: transit affliction of Venus above 5", asc_in_10, asc_10_personal_life_partner,
     [](Session& s, double v) { s.forecast.transit_to_natal_affliction_sum[kVenus] = v; }, 5, 5.01, "7.sol", kPersonalLife},
    {"ASC X, 5 third way: cosmic status of the ruler of cusp VII beyond 12 either way", asc_in_10, asc_10_personal_life_partner,
     [](Session& s, double v) { s.cosmic_status[kJupiter] = v; }, -12, -12.01, "7.sol", kPersonalLife},
    {"ASC X, 5 third way: solar support and affliction of Mars above 9", asc_in_10, asc_10_personal_life_partner,
     [](Session& s, double v) { s.forecast.solar_to_natal_affliction_sum[kMars] = v; }, 4, 4.01, "7.sol", kPersonalLife},
    {"ASC X, 5 third way: solar support and affliction of the Sun above 8", asc_in_10, asc_10_personal_life_partner,
     [](Session& s, double v) { s.forecast.solar_to_natal_affliction_sum[kSun] = v; }, 3, 3.01, "7.sol", kPersonalLife},
    {"ASC X, 6 above 17", asc_in_10, asc_10_marriage,
     [](Session& s, double v) { s.forecast.person_age_years = v; }, 17, 17.01, "7.sol", kAscMarriageYear},
    {"ASC X, 6 below 58", asc_in_10, asc_10_marriage,
     [](Session& s, double v) { s.forecast.person_age_years = v; }, 58, 57.99, "7.sol", kAscMarriageYear},
    {"ASC X, 6.1 first way: solar support of the ruler of solar cusp VII above 6", asc_in_10, asc_10_marriage,
     [](Session& s, double v) { s.forecast.solar_support_sum[kMars] = v; }, 6, 6.01, "7.sol", kAscMarriageYear},
    {"ASC X, 6.1 first way: transit support of the ruler of natal cusp VII above 8", asc_in_10, asc_10_marriage,
     [](Session& s, double v) { s.forecast.transit_to_natal_support_sum[kJupiter] = v; }, 8, 8.01, "7.sol", kAscMarriageYear},
    {"ASC X, 6.1 first way: transit support of Venus above 6", asc_in_10, asc_10_marriage,
     [](Session& s, double v) { s.forecast.transit_to_natal_support_sum[kVenus] = v; }, 6, 6.01, "7.sol", kAscMarriageYear},
    {"ASC X, 6.1 first way: solar support of Venus above 4", asc_in_10, asc_10_marriage,
     [](Session& s, double v) { s.forecast.solar_to_natal_support_sum[kVenus] = v; }, 4, 4.01, "7.sol", kAscMarriageYear},
    {"ASC X, 6.1 first way: solar aphetic Venus above 75", asc_in_10, asc_10_marriage,
     [](Session& s, double v) { s.forecast.solar_aphetic_status[kVenus] = v; }, 75, 75.01, "7.sol", kAscMarriageYear},
    {"ASC X, 6.1 first way: natal aphetic Venus above 99", asc_in_10, asc_10_marriage,
     [](Session& s, double v) { s.aphetic_status[kVenus] = v; }, 99, 99.01, "7.sol", kAscMarriageYear},
    {"ASC X, 6.1 second way: solar cusp X past natal cusp VII", asc_in_10, asc_10_marriage_in_vii,
     [](Session& s, double v) { s.solar_cusps[10] = v; }, 180, 180.01, "7.sol", kAscMarriageYear},
    {"ASC X, 6.1 second way: solar cusp X before natal cusp VIII", asc_in_10, asc_10_marriage_in_vii,
     [](Session& s, double v) { s.solar_cusps[10] = v; }, 210, 209.99, "7.sol", kAscMarriageYear},
    {"ASC X, 6.1 second way: natal house VII across 0 Aries", asc_in_10, asc_10_marriage_in_vii_across_aries,
     [](Session& s, double v) { s.solar_cusps[10] = v; }, 20, 5, "7.sol", kAscMarriageYear},
    {"ASC X, 6.1 second way: solar support of Venus above 8", asc_in_10, asc_10_marriage_in_vii,
     [](Session& s, double v) { s.forecast.solar_to_natal_support_sum[kVenus] = v; }, 8, 8.01, "7.sol", kAscMarriageYear},
    {"ASC X, 6.1 second way: natal support of the ruler of cusp VII above 8", asc_in_10, asc_10_marriage_in_vii,
     [](Session& s, double v) { s.natal.supporting_sum[kJupiter] = v; }, 8, 8.01, "7.sol", kAscMarriageYear},
    {"ASC X, 6.1 second way: natal support of Venus above 8", asc_in_10, asc_10_marriage_in_vii,
     [](Session& s, double v) { s.natal.supporting_sum[kVenus] = v; }, 8, 8.01, "7.sol", kAscMarriageYear},
    {"ASC XII, 1 above 17", asc_in_12, asc_12_chronic,
     [](Session& s, double v) { s.forecast.person_age_years = v; }, 17, 17.01, "6.sol", kChronic},
    {"ASC XII, 1: solar tension of Saturn above 1.5", asc_in_12, asc_12_chronic,
     [](Session& s, double v) { s.forecast.solar_tense_strength_plain[kSaturn] = v; }, 1.5, 1.51, "6.sol", kChronic},
    {"ASC XII, 1: natal affliction of the ruler of cusp VI above 9", asc_in_12, asc_12_chronic,
     [](Session& s, double v) { s.natal.afflicting_sum[kMars] = v; }, 9, 9.01, "6.sol", kChronic},
    {"ASC XII, 1: natal karma of Saturn below -5", asc_in_12, asc_12_chronic,
     [](Session& s, double v) { s.karmic_status[kSaturn] = v; }, -5, -5.01, "6.sol", kChronic},
    {"ASC XII, 1: solar karma of Saturn below -3", asc_in_12, asc_12_chronic,
     [](Session& s, double v) { s.forecast.solar_karmic_status[kSaturn] = v; }, -3, -3.01, "6.sol", kChronic},
    {"ASC XII, 1: solar tension of Pluto above 3", asc_in_12, asc_12_chronic,
     [](Session& s, double v) { s.forecast.solar_tense_strength_plain[kPluto] = v; }, 3, 3.01, "6.sol", kChronic},
    {"ASC XII, 2 first way: transit affliction of Mars above 7", asc_in_12, asc_12_enemies,
     [](Session& s, double v) { s.forecast.transit_to_natal_affliction_sum[kMars] = v; }, 7, 7.01, "1.sol", kSecretEnemies},
    {"ASC XII, 2 first way: solar karma of Neptune below 1", asc_in_12, asc_12_enemies,
     [](Session& s, double v) { s.forecast.solar_karmic_status[kNeptune] = v; }, 1, 0.99, "1.sol", kSecretEnemies},
    {"ASC XII, 2 first way: transit affliction of Pluto above 3", asc_in_12, asc_12_enemies,
     [](Session& s, double v) { s.forecast.transit_to_natal_affliction_sum[kPluto] = v; }, 3, 3.01, "1.sol", kSecretEnemies},
    {"ASC XII, 2 first way: solar affliction of the ruler of cusp XII above 4", asc_in_12, asc_12_enemies,
     [](Session& s, double v) { s.forecast.solar_affliction_sum[kJupiter] = v; }, 4, 4.01, "1.sol", kSecretEnemies},
    {"ASC XII, 2 first way: solar minor tension of the ruler of cusp XII above 2", asc_in_12, asc_12_enemies,
     [](Session& s, double v) { s.forecast.solar_minor_tense_strength[kJupiter] = v; }, 2, 2.01, "1.sol", kSecretEnemies},
    {"ASC XII, 2 first way: transit affliction of Uranus above 9", asc_in_12, asc_12_enemies,
     [](Session& s, double v) { s.forecast.transit_to_natal_affliction_sum[kUranus] = v; }, 9, 9.01, "1.sol", kSecretEnemies},
    {"ASC XII, 2 second way: natal affliction of the ruler of cusp XII above 8", asc_in_12, asc_12_enemies_natal,
     [](Session& s, double v) { s.natal.afflicting_sum[kJupiter] = v; }, 8, 8.01, "1.sol", kSecretEnemies},
    {"ASC XII, 2 second way: natal support and affliction of Pluto above 13", asc_in_12, asc_12_enemies_natal,
     [](Session& s, double v) { s.natal.afflicting_sum[kPluto] = v; }, 6, 6.01, "1.sol", kSecretEnemies},
    {"ASC XII, 2 second way: solar affliction of Pluto above 6", asc_in_12, asc_12_enemies_natal,
     [](Session& s, double v) { s.forecast.solar_to_natal_affliction_sum[kPluto] = v; }, 6, 6.01, "1.sol", kSecretEnemies},
    {"ASC XII, 2 second way: solar affliction of Mars above 4", asc_in_12, asc_12_enemies_natal,
     [](Session& s, double v) { s.forecast.solar_affliction_sum[kMars] = v; }, 4, 4.01, "1.sol", kSecretEnemies},
    {"ASC XII, 2 second way: transit affliction of Mars above 6", asc_in_12, asc_12_enemies_natal,
     [](Session& s, double v) { s.forecast.transit_to_natal_affliction_sum[kMars] = v; }, 6, 6.01, "1.sol", kSecretEnemies},
    {"ASC XII, 4 first way: solar support of Neptune above 4", asc_in_12, asc_12_talent,
     [](Session& s, double v) { s.forecast.solar_support_sum[kNeptune] = v; }, 4, 4.01, "9.sol", kTalent},
    {"ASC XII, 4 first way: natal support of Neptune above 6", asc_in_12, asc_12_talent,
     [](Session& s, double v) { s.natal.supporting_sum[kNeptune] = v; }, 6, 6.01, "9.sol", kTalent},
    {"ASC XII, 4 first way: natal aphetic Venus above 95", asc_in_12, asc_12_talent,
     [](Session& s, double v) { s.aphetic_status[kVenus] = v; }, 95, 95.01, "9.sol", kTalent},
    {"ASC XII, 4 second way: natal karma of Venus above 4", asc_in_12, asc_12_talent_venus,
     [](Session& s, double v) { s.karmic_status[kVenus] = v; }, 4, 4.01, "9.sol", kTalent},
    {"ASC XII, 4 second way: natal aphetic Venus above 85", asc_in_12, asc_12_talent_venus,
     [](Session& s, double v) { s.aphetic_status[kVenus] = v; }, 85, 85.01, "9.sol", kTalent},
    {"ASC XII, 4 second way: solar karma of Venus above 2", asc_in_12, asc_12_talent_venus,
     [](Session& s, double v) { s.forecast.solar_karmic_status[kVenus] = v; }, 2, 2.01, "9.sol", kTalent},
    {"ASC XII, 5 first way: solar karma of Pluto beyond 4 either way", asc_in_12, asc_12_mystics,
     [](Session& s, double v) { s.forecast.solar_karmic_status[kPluto] = v; }, -4, -4.01, "9.sol", kMystics},
    {"ASC XII, 5 first way: solar karma of Uranus above the Moon's", asc_in_12, asc_12_mystics,
     [](Session& s, double v) { s.forecast.solar_karmic_status[kMoon] = v; }, 1, 0.99, "9.sol", kMystics},
    {"ASC XII, 5 first way: transit support of Neptune above 4", asc_in_12, asc_12_mystics,
     [](Session& s, double v) { s.forecast.transit_to_natal_support_sum[kNeptune] = v; }, 4, 4.01, "9.sol", kMystics},
    {"ASC XII, 5 first way: transit support of Uranus above 3", asc_in_12, asc_12_mystics,
     [](Session& s, double v) { s.forecast.transit_to_natal_support_sum[kUranus] = v; }, 3, 3.01, "9.sol", kMystics},
    {"ASC XII, 5 first way: natal aphetic Uranus above 65", asc_in_12, asc_12_mystics,
     [](Session& s, double v) { s.aphetic_status[kUranus] = v; }, 65, 65.01, "9.sol", kMystics},
    {"ASC XII, 5 second way: natal karma of Uranus beyond 3 either way", asc_in_12, asc_12_mystics_natal,
     [](Session& s, double v) { s.karmic_status[kUranus] = v; }, -3, -3.01, "9.sol", kMystics},
    {"ASC XII, 5 second way: natal karma of Neptune above -1", asc_in_12, asc_12_mystics_natal,
     [](Session& s, double v) { s.karmic_status[kNeptune] = v; }, -1, -0.99, "9.sol", kMystics},
    {"ASC XII, 5 second way: solar karma of Neptune above 3", asc_in_12, asc_12_mystics_natal,
     [](Session& s, double v) { s.forecast.solar_karmic_status[kNeptune] = v; }, 3, 3.01, "9.sol", kMystics},
    {"ASC XII, 6 above 17", asc_in_12, asc_12_secret_love,
     [](Session& s, double v) { s.forecast.person_age_years = v; }, 17, 17.01, "7.sol", kSecretLove},
    {"ASC XII, 6 below 58", asc_in_12, asc_12_secret_love,
     [](Session& s, double v) { s.forecast.person_age_years = v; }, 58, 57.99, "7.sol", kSecretLove},
    {"ASC XII, 6.1 first way: solar support of Mars above 3.7", asc_in_12, asc_12_secret_love,
     [](Session& s, double v) { s.forecast.solar_to_natal_support_sum[kMars] = v; }, 3.7, 3.71, "7.sol", kSecretLove},
    {"ASC XII, 6.1 first way: natal aphetic Venus above 65", asc_in_12, asc_12_secret_love,
     [](Session& s, double v) { s.aphetic_status[kVenus] = v; }, 65, 65.01, "7.sol", kSecretLove},
    {"ASC XII, 6.1 first way: solar aphetic Mars above 57", asc_in_12, asc_12_secret_love,
     [](Session& s, double v) { s.forecast.solar_aphetic_status[kMars] = v; }, 57, 57.01, "7.sol", kSecretLove},
    {"ASC XII, 6.1 third way: transit support of Venus above 9", asc_in_12, asc_12_secret_love_solar_venus,
     [](Session& s, double v) { s.forecast.transit_to_natal_support_sum[kVenus] = v; }, 9, 9.01, "7.sol", kSecretLove},
    {"ASC XII, 6.1 third way: solar aphetic Venus above 99", asc_in_12, asc_12_secret_love_solar_venus,
     [](Session& s, double v) { s.forecast.solar_aphetic_status[kVenus] = v; }, 99, 99.01, "7.sol", kSecretLove},
    {"ASC XII, 6.1 third way: solar aphetic Mars above 70", asc_in_12, asc_12_secret_love_solar_venus,
     [](Session& s, double v) { s.forecast.solar_aphetic_status[kMars] = v; }, 70, 70.01, "7.sol", kSecretLove},
    {"ASC XII, 6.1 fourth way: transit support of Venus above 5", asc_in_12, asc_12_secret_love_mars,
     [](Session& s, double v) { s.forecast.transit_to_natal_support_sum[kVenus] = v; }, 5, 5.01, "7.sol", kSecretLove},
    {"ASC XII, 6.1 fourth way: solar support of Mars above 7", asc_in_12, asc_12_secret_love_mars,
     [](Session& s, double v) { s.forecast.solar_to_natal_support_sum[kMars] = v; }, 7, 7.01, "7.sol", kSecretLove},
    {"ASC XII, 6.1 fourth way: solar affliction and support of Venus above 4", asc_in_12, asc_12_secret_love_mars,
     [](Session& s, double v) { s.forecast.solar_to_natal_affliction_sum[kVenus] = v; }, 2, 2.01, "7.sol", kSecretLove},
    {"ASC XII, 6.1 fourth way: solar support of the Moon above 6", asc_in_12, asc_12_secret_love_mars,
     [](Session& s, double v) { s.forecast.solar_to_natal_support_sum[kMoon] = v; }, 6, 6.01, "7.sol", kSecretLove},
    {"ASC XII, 6.1 fourth way: solar tension and conjunction of Venus above 1", asc_in_12, asc_12_secret_love_mars,
     [](Session& s, double v) { s.forecast.solar_tense_strength_plain[kVenus] = v; }, 1, 1.01, "7.sol", kSecretLove},
    {"ASC XII, 7: solar karma of Mars below 0", asc_in_12, asc_12_hospital,
     [](Session& s, double v) { s.forecast.solar_karmic_status[kMars] = v; }, 0, -0.01, "6.sol", kHospital},
    {"ASC XII, 7: transit affliction of Mars above 7", asc_in_12, asc_12_hospital,
     [](Session& s, double v) { s.forecast.transit_to_natal_affliction_sum[kMars] = v; }, 7, 7.01, "6.sol", kHospital},
    {"ASC XII, 7: transit affliction of the Moon above 8.5", asc_in_12, asc_12_hospital,
     [](Session& s, double v) { s.forecast.transit_to_natal_affliction_sum[kMoon] = v; }, 8.5, 8.51, "6.sol", kHospital},
    {"ASC XII, 7: transit tense points of the ruler of solar cusp VIII above 2.5", asc_in_12, asc_12_hospital,
     [](Session& s, double v) { s.forecast.transit_tense_points[kSun] = v; }, 2.5, 2.51, "6.sol", kHospital},
    {"ASC XII, 7: solar affliction of Mars above 7", asc_in_12, asc_12_hospital,
     [](Session& s, double v) { s.forecast.solar_affliction_sum[kMars] = v; }, 7, 7.01, "6.sol", kHospital},
    {"ASC XII, 7: solar karma of the Moon below -1", asc_in_12, asc_12_hospital,
     [](Session& s, double v) { s.forecast.solar_karmic_status[kMoon] = v; }, -1, -1.01, "6.sol", kHospital},
    {"ASC XII, 7: transit affliction of Saturn above 6", asc_in_12, asc_12_hospital,
     [](Session& s, double v) { s.forecast.transit_to_natal_affliction_sum[kSaturn] = v; }, 6, 6.01, "6.sol", kHospital},
    {"ASC XII, 7: transit affliction of Uranus above 9", asc_in_12, asc_12_hospital,
     [](Session& s, double v) { s.forecast.transit_to_natal_affliction_sum[kUranus] = v; }, 9, 9.01, "6.sol", kHospital},
    {"ASC XII, 7: transit affliction of the ruler of solar cusp XII above 7", asc_in_12, asc_12_hospital,
     [](Session& s, double v) { s.forecast.transit_to_natal_affliction_sum[kVenus] = v; }, 7, 7.01, "6.sol", kHospital},
    {"ASC XII, 8 first way: solar affliction of Pluto above 3", asc_in_12, asc_12_cares,
     [](Session& s, double v) { s.forecast.solar_affliction_sum[kPluto] = v; }, 3, 3.01, "1.sol", kCares},
    {"ASC XII, 8 first way: natal karma of the Moon below -3", asc_in_12, asc_12_cares,
     [](Session& s, double v) { s.karmic_status[kMoon] = v; }, -3, -3.01, "1.sol", kCares},
    {"ASC XII, 8 first way: transit tense points of the ruler of cusp XII above 4", asc_in_12, asc_12_cares,
     [](Session& s, double v) { s.forecast.transit_tense_points[kJupiter] = v; }, 4, 4.01, "1.sol", kCares},
    {"ASC XII, 8 first way: natal affliction of Saturn above 3.5", asc_in_12, asc_12_cares,
     [](Session& s, double v) { s.natal.afflicting_sum[kSaturn] = v; }, 3.5, 3.51, "1.sol", kCares},
    {"ASC XII, 8 first way above 13", asc_in_12, asc_12_cares,
     [](Session& s, double v) { s.forecast.person_age_years = v; }, 13, 13.01, "1.sol", kCares},
    {"ASC XII, 8 first way: transit tense points of Saturn above 0.8", asc_in_12, asc_12_cares,
     [](Session& s, double v) { s.forecast.transit_tense_points[kSaturn] = v; }, 0.8, 0.81, "1.sol", kCares},
    {"ASC XII, 8 third way: solar affliction total above the support total", asc_in_12, asc_12_cares_total,
     [](Session& s, double v) { s.forecast.solar_to_natal_support_total = v; }, 1, 0.99, "1.sol", kCares},
    {"ASC XII, 8 third way: natal affliction of Saturn above 6", asc_in_12, asc_12_cares_total,
     [](Session& s, double v) { s.natal.afflicting_sum[kSaturn] = v; }, 6, 6.01, "1.sol", kCares},
    {"ASC XII, 8 third way: solar tension of Pluto above 1.3", asc_in_12, asc_12_cares_total,
     [](Session& s, double v) { s.forecast.solar_tense_strength_plain[kPluto] = v; }, 1.3, 1.31, "1.sol", kCares},
    {"ASC XII, 8 third way: solar affliction of Jupiter above 9", asc_in_12, asc_12_cares_total,
     [](Session& s, double v) { s.forecast.solar_to_natal_affliction_sum[kJupiter] = v; }, 9, 9.01, "1.sol", kCares},
    {"ASC XII, 10: the solar anareta Neptune", asc_in_12, asc_12_traps_solar_anareta,
     [](Session& s, double v) { s.forecast.solar_anareta = v; }, kUranus, kNeptune, "1.sol", kTraps},
    {"ASC XII, 10 by the solar anareta: solar karma of the ruler of cusp I below -2", asc_in_12, asc_12_traps_solar_anareta,
     [](Session& s, double v) { s.forecast.solar_karmic_status[kSun] = v; }, -2, -2.01, "1.sol", kTraps},
    {"ASC XII, 10 by the solar anareta: transit tense points of Neptune above 1.8", asc_in_12, asc_12_traps_solar_anareta,
     [](Session& s, double v) { s.forecast.transit_tense_points[kNeptune] = v; }, 1.8, 1.81, "1.sol", kTraps},
    {"ASC XII, 10 by the solar anareta: solar affliction of the ruler of cusp XII above 3.5", asc_in_12, asc_12_traps_solar_anareta,
     [](Session& s, double v) { s.forecast.solar_affliction_sum[kJupiter] = v; }, 3.5, 3.51, "1.sol", kTraps},
    {"ASC XII, 10 by the solar anareta: transit affliction of Neptune above 7", asc_in_12, asc_12_traps_solar_anareta,
     [](Session& s, double v) { s.forecast.transit_to_natal_affliction_sum[kNeptune] = v; }, 7, 7.01, "1.sol", kTraps},
    {"ASC XII, 10: the ancient anareta Mars", asc_in_12, asc_12_traps_ancient,
     [](Session& s, double v) { s.natal.anareta_ancient = v; }, kVenus, kMars, "1.sol", kTraps},
    {"ASC XII, 10 by the ancient anareta: transit tense points of Mercury above 3", asc_in_12, asc_12_traps_ancient,
     [](Session& s, double v) { s.forecast.transit_tense_points[kMercury] = v; }, 3, 3.01, "1.sol", kTraps},
    {"ASC XII, 10 by the ancient anareta: solar affliction of Neptune above 5", asc_in_12, asc_12_traps_ancient,
     [](Session& s, double v) { s.forecast.solar_affliction_sum[kNeptune] = v; }, 5, 5.01, "1.sol", kTraps},
    {"ASC XII, 10: the natal anareta Mars", asc_in_12, asc_12_traps_natal,
     [](Session& s, double v) { s.natal.anareta_planet = v; }, kJupiter, kMars, "1.sol", kTraps},
    {"ASC XII, 10 by the natal anareta: transit tense points of Pluto above 3", asc_in_12, asc_12_traps_natal,
     [](Session& s, double v) { s.forecast.transit_tense_points[kPluto] = v; }, 3, 3.01, "1.sol", kTraps},
    {"ASC XII, 10 by the natal anareta: transit tense points of Mars above 6", asc_in_12, asc_12_traps_natal,
     [](Session& s, double v) { s.forecast.transit_tense_points[kMars] = v; }, 6, 6.01, "1.sol", kTraps},
    {"ASC XII, 11: transit affliction of Pluto above 9", asc_in_12, asc_12_prosecution,
     [](Session& s, double v) { s.forecast.transit_to_natal_affliction_sum[kPluto] = v; }, 9, 9.01, "1.sol", kProsecution},
    {"ASC XII, 11.1: natal support of Jupiter below 3", asc_in_12, asc_12_prosecution,
     [](Session& s, double v) { s.natal.supporting_sum[kJupiter] = v; }, 3, 2.99, "1.sol", kProsecution},
    {"ASC XII, 11.1: transit affliction of Jupiter above 10", asc_in_12, asc_12_prosecution,
     [](Session& s, double v) { s.forecast.transit_to_natal_affliction_sum[kJupiter] = v; }, 10, 10.01, "1.sol", kProsecution},
    {"ASC XII, 11.1: transit tense points of Mars above 5", asc_in_12, asc_12_prosecution,
     [](Session& s, double v) { s.forecast.transit_tense_points[kMars] = v; }, 5, 5.01, "1.sol", kProsecution},
    {"ASC XII, 11.1: solar karma of the ruler of solar cusp XII below -1", asc_in_12, asc_12_prosecution,
     [](Session& s, double v) { s.forecast.solar_karmic_status[kVenus] = v; }, -1, -1.01, "1.sol", kProsecution},
    {"ASC XII, 11.1.1: transit tense points of Pluto above 5", asc_in_12, asc_12_prosecution,
     [](Session& s, double v) { s.forecast.transit_tense_points[kPluto] = v; }, 5, 5.01, "1.sol", kProsecution},
    {"ASC XII, 11.1.1: solar karma of Jupiter below -5", asc_in_12, asc_12_prosecution,
     [](Session& s, double v) { s.forecast.solar_karmic_status[kJupiter] = v; }, -5, -5.01, "1.sol", kProsecution},
    {"ASC XII, 11 first way: solar affliction of Mars above 7", asc_in_12, asc_12_prosecution_solar_mars,
     [](Session& s, double v) { s.forecast.solar_affliction_sum[kMars] = v; }, 7, 7.01, "1.sol", kProsecution},
    {"ASC XII, 11 first way: transit tense points of Jupiter above 2", asc_in_12, asc_12_prosecution_solar_mars,
     [](Session& s, double v) { s.forecast.transit_tense_points[kJupiter] = v; }, 2, 2.01, "1.sol", kProsecution},
    {"ASC XII, 11 first way: transit affliction of Saturn above 5", asc_in_12, asc_12_prosecution_solar_mars,
     [](Session& s, double v) { s.forecast.transit_to_natal_affliction_sum[kSaturn] = v; }, 5, 5.01, "1.sol", kProsecution},
    {"ASC XII, 11 first way: solar affliction of Jupiter above 4.5", asc_in_12, asc_12_prosecution_solar_mars,
     [](Session& s, double v) { s.forecast.solar_affliction_sum[kJupiter] = v; }, 4.5, 4.51, "1.sol", kProsecution},
    {"ASC XII, 11 first way: natal karma of the ruler of cusp VIII below 1", asc_in_12, asc_12_prosecution_solar_mars,
     [](Session& s, double v) { s.karmic_status[kMercury] = v; }, 1, 0.99, "1.sol", kProsecution},
    {"ASC XII, 11.1.1 third way: a solar alcocoden other than Jupiter", asc_in_12, asc_12_prosecution_saturn,
     [](Session& s, double v) { s.forecast.solar_alcocoden = v; }, kJupiter, kSaturn, "1.sol", kProsecution},
    {"ASC XII, 11.1.1 third way: transit affliction of Saturn above 13", asc_in_12, asc_12_prosecution_saturn,
     [](Session& s, double v) { s.forecast.transit_to_natal_affliction_sum[kSaturn] = v; }, 13, 13.01, "1.sol", kProsecution},
    {"ASC XII, 11.1.1 third way: solar karma of Jupiter below -7", asc_in_12, asc_12_prosecution_saturn,
     [](Session& s, double v) { s.forecast.solar_karmic_status[kJupiter] = v; }, -7, -7.01, "1.sol", kProsecution},
    {"ASC XII, 11.1.1 third way: transit affliction of Mars above 8", asc_in_12, asc_12_prosecution_saturn,
     [](Session& s, double v) { s.forecast.transit_to_natal_affliction_sum[kMars] = v; }, 8, 8.01, "1.sol", kProsecution},
    {"ASC XII, 11.1.1 third way: transit tense points of Saturn above 0.5", asc_in_12, asc_12_prosecution_saturn,
     [](Session& s, double v) { s.forecast.transit_tense_points[kSaturn] = v; }, 0.5, 0.51, "1.sol", kProsecution},
    {"ASC XII, 11.1.1 sixth way: solar karma of Jupiter below 0", asc_in_12, asc_12_prosecution_in_x,
     [](Session& s, double v) { s.forecast.solar_karmic_status[kJupiter] = v; }, 0, -0.01, "1.sol", kProsecution},
    {"ASC XII, 11.1.1 sixth way: transit affliction of Jupiter above 16", asc_in_12, asc_12_prosecution_in_x,
     [](Session& s, double v) { s.forecast.transit_to_natal_affliction_sum[kJupiter] = v; }, 16, 16.01, "1.sol", kProsecution},
    {"ASC XII, 11.1.1 sixth way: solar tension of Saturn above 1", asc_in_12, asc_12_prosecution_in_x,
     [](Session& s, double v) { s.forecast.solar_tense_strength_plain[kSaturn] = v; }, 1, 1.01, "1.sol", kProsecution},
    {"ASC XII, 11.1.1 sixth way: solar Ascendant past natal cusp X", asc_in_12, asc_12_prosecution_in_x,
     [](Session& s, double v) { s.solar_cusps[1] = v; }, 100, 100.01, "1.sol", kProsecution},
    {"ASC XII, 11.1.1 sixth way: solar Ascendant short of natal cusp XI", asc_in_12, asc_12_prosecution_in_x,
     [](Session& s, double v) { s.solar_cusps[1] = v; }, 130, 129.99, "1.sol", kProsecution},
    {"ASC XII, 11.1.1 sixth way: natal house X over 0 Aries, solar Ascendant past 0", asc_in_12,
     asc_12_prosecution_in_x_over_aries, [](Session& s, double v) { s.solar_cusps[1] = v; }, 20, 5, "1.sol",
     kProsecution},
    {"ASC XII, 11.1.1 sixth way: natal house X over 0 Aries, solar Ascendant before 0", asc_in_12,
     asc_12_prosecution_in_x_over_aries, [](Session& s, double v) { s.solar_cusps[1] = v; }, 350, 355, "1.sol",
     kProsecution},
};

// Adds nothing to the shared fixture, but gives these rows a suite name of their own. GoogleTest
// registers parameters per suite, so another table on the same base fixture needs its own class
// and does not mix its rows with these.
class SolarAscRadixListedEdges : public SolarTextBoundsFixture {};

// One body serves the whole table: GoogleTest runs it once for each row on a newly built fixture,
// so values left behind by one row's setup in the fixture do not reach the next. The work is in
// the inherited check, which reads the current row as its parameter.
TEST_P(SolarAscRadixListedEdges, NoLineAtTheBoundTheLineJustPastIt) { expect_bound(); }

// Turns each table row into a separate test, named through bound_name. GoogleTest requires
// generated names to be unique and made of letters, digits and underscores, so a new row needs a
// description that still gives a distinct name.
INSTANTIATE_TEST_SUITE_P(Rules, SolarAscRadixListedEdges, ::testing::ValuesIn(kAscCases), bound_name);

}  // namespace
