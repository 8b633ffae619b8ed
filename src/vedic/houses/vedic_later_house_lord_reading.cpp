// The later half of the house lords in the whole-sign houses: the lords of VI,
// VII, VIII, X, XI and XII in turn, each by the house it stands in, and two
// closing rules on long life and the mother that read no lord's house.
#include <cmath>

#include "reading/reading_context.h"
#include "profession/profession_state.h"
#include "report/report_channels.h"
#include "vedic/houses/vedic_house_rows.h"
#include "vedic/vedic_reading.h"

namespace {

using C = const Reading&;
using Step = Reading&;
using vedic_rows::find_lord_house;
using vedic_rows::lord_at;
using vedic_rows::ruler_of;

// The house, 1 to 12, that find_lord_house<N> stored when the section was entered, so m(c) == 7
// means VII in one section's rows for the lord of VI and in another's for the lord of X. It has a
// meaning only in a section with that on_entry; the closing section has none, and its rows must
// not call it.
int m(C c) { return c.value; }
// Strict on purpose of the rows that use it: equal scores count as not ahead. The scores change
// while the table is read, so the answer depends on which wealth and poverty rows have already
// added their points.
bool wealth_ahead(C c) { return c.n().life_score_wealth > c.n().life_score_poverty; }
// The index is the house number itself, with no shift to zero and no bounds check; VII.3 passes 7
// and 8. The ruler comes back as a double and goes straight into ess().
double classic_ruler(C c, int n) { return c.n().natal_cusp_classic_ruler[n]; }
// Returns a reference into the session, so += and -= on it change the stored score. It takes a
// mutable Reading, which is why the condition of XII.1, given a const one, reads the field
// directly.
double& mother(Step c) { return c.s.vedic.mother_welfare_score; }

// The long life of row VIII.12, which row VIII.13 reads back: one text for both,
// so that a wording fix cannot make VIII.13 speak after it.
constexpr char kLongLife[] = "Долгая жизнь.";

// clang-format off
const ReadingTable kLaterHouseLords{"vedic_later_house_lords_reading", {
    // The lord of VI.
    {.heading_when = rules::Heading::None, .on_entry = find_lord_house<6>, .rows = {
        {.id = "VI.1", .when = lord_at<1>, .then = [](Step c) { c.n().illness_score += 1; }},
        {.id = "VI.2", .when = [](C c) {
             // VI.1 stands before this row and adds an illness point for the same house, and that
             // point counts here. With illness and health both at 4, VI.1 makes it 5 against 4 and
             // the strict comparison holds; swapping the two rows would silence this one on such a
             // tie.
             return m(c) == 1 && c.karm(kSaturn) > 5 && c.karm(kMoon) < 0 && c.aff(kSaturn) > 9 &&
                    c.n().illness_score > c.n().health_score && c.alcocoden() != kSaturn; },
         .to = report_append_doc_6, .text = "Будет жить болезненным, хотя болезнь не будет серьезной и значительной."},
        {.id = "VI.3", .when = lord_at<1>, .then = [](Step c) { c.n().fame_score -= 1; }},
        {.id = "VI.4", .when = [](C c) { return m(c) == 1 && c.profession_significator() == kMars; }},
        {.id = "VI.4.1", .inside = "VI.4", .when = [](C c) {
             return c.counters().category_counters[category_counter_medicine] > 8 && std::fabs(c.karm(kUranus)) > 6 &&
                    c.aph(kUranus) > 75 && c.aph(kNeptune) > 65; },
         .to = report_append_doc_6, .text = "Интерес или карьера в медицине или целительных практиках."},
        {.id = "VI.5", .when = [](C c) { return m(c) == 1 && c.karm(kMoon) < -6 && c.aph(kMoon) < 50; },
         .to = report_append_doc_4, .text = "Tрудное детство, неблагоприятное начало жизни."},
        {.id = "VI.6", .when = [](C c) {
             return m(c) == 1 && c.aph(kSaturn) > c.aph(kJupiter) && c.karm(kJupiter) < 0 &&
                    c.cross_mutable() > c.cross_cardinal(); },
         .to = report_append_doc_4, .text = "Pождение в заурядной семье."},
        {.id = "VI.7", .when = lord_at<7>, .then = [](Step c) {
             // Both scores are running totals in the session. The marriage troubles must be raised
             // before the section on the lord of VII, where VII.3 asks for more than 50 and VII.9
             // compares them with the marriage score: a total of 50 becomes 51 here and meets the
             // first of these.
             c.n().illness_score += 1;
             c.n().life_score_marriage_troubles += 1; }},
        {.id = "VI.8", .when = [](C c) {
             // A gate without text for the two rows inside it. They are tested separately, so a
             // male chart that also meets the limits of VI.8.2 gets both lines.
             return m(c) == 7 && c.state(kVenus) == "POR" && c.aff(kMoon) > 12 && c.aph(kMars) > 65 &&
                    c.aff(kMoon) > c.sup(kJupiter) && c.aff(kMoon) > c.sup(kVenus); }},
        {.id = "VI.8.1", .inside = "VI.8", .when = [](C c) { return c.sex() == kMale; },
         .to = report_append_doc_7, .text = "Между Вами и Вашей супругой не будет гладких отношений и Вы будете жить в постоянном напряжении, ссорясь и воюя."},
        {.id = "VI.8.2", .inside = "VI.8", .when = [](C c) { return c.karm(kMoon) < -3 && c.karm(kVenus) < 1; },
         .to = report_append_doc_7, .text = "Супружеское разногласие, нездоровый супруг, долги из-за супруга, партнерские отношения постоянно портятся."},
        {.id = "VI.8.2.1", .inside = "VI.8.2", .when = [](C c) {
             // Two levels deep, this row tightens what VI.8.2 has already required. With the
             // Moon's karm at -4 and that of Venus at 0.5, VI.8.2 speaks and this row stays
             // silent; it needs the Moon below -5 and Venus below 0 as well as its other terms.
             return c.karm(kVenus) < 0 && c.vedic(kMoon) != "BL" && c.aff(kVenus) > 9 && c.anareta() == kMoon &&
                    c.vedic(kVenus) != "BL" && c.karm(kMoon) < -5; },
         .to = report_append_doc_7, .text = "Как следcтвие, супружеская жизнь становится отвратительной."},
        {.id = "VI.9", .when = lord_at<8>, .then = [](Step c) { c.n().illness_score += 1; }},
        {.id = "VI.10", .when = [](C c) { return m(c) == 8 && c.state(kSaturn) == "POR" && c.karm(kJupiter) < 0; },
         .to = report_append_doc_8, .text = "Потери из-за подчиненных, середина жизни туманна и запутанна, нет материальной помощи от партнера по браку, нет доходов по завещанию или страховым полисам."},
        {.id = "VI.11", .when = lord_at<9>, .then = [](Step c) {
             // This count lives in the profession state, not among the natal scores. VII.12 adds
             // to the same counter, so a chart with the lord of VI in IX and the lord of VII in
             // XII gains two points in all.
             c.counters().category_counters[category_counter_trade] += 1; }},
        // Houses II and VIII linked through their significators.
        {.id = "VI.12", .when = [](C c) {
             // Bound by reference so that the profession tables are not copied for a single test.
             // Contacts and score are read at the same index and each must exceed 2, so a pair
             // with many contacts but a score of exactly 2 fails.
             const ProfessionState& p = c.counters();
             return m(c) == 9 && c.karm(kMercury) > 2 && p.house_pair_contacts[208] > 2 && p.house_pair_score[208] > 2 &&
                    c.sup(kJupiter) > 9 && c.karm(kJupiter) > 7 && c.sup(kSaturn) > c.aff(kJupiter); },
         .to = report_append_doc_2, .text = "Вы будете торговать древесиной и камнями."},
        {.id = "VI.13", .when = [](C c) {
             // Cannot speak together with VI.12, though both want the lord in IX: that row needs
             // Jupiter's karm above 7, this one needs it below 0. Anything from 0 to 7 leaves both
             // silent.
             return m(c) == 9 && c.aff(kJupiter) > c.sup(kMercury) && c.aph(kPluto) > 50 &&
                    c.aff(kPluto) > c.sup(kMercury) && c.karm(kJupiter) < 0; },
         .to = report_append_doc_2, .text = "Вы столкнетесь с неустойчивостью в торговле ( в профессии)."},
        {.id = "VI.14", .when = lord_at<10>, .then = [](Step c) { c.n().life_score_children_troubles += 1; }},
        {.id = "VI.15", .when = [](C c) { return m(c) == 12 && c.ben(kSun) < 2 && c.mal(kVenus) > 8; },
         .to = report_append_doc_2, .text = "Опасность - деньги тратятся на пороки."},
    }},
    // The lord of VII.
    {.heading_when = rules::Heading::None, .on_entry = find_lord_house<7>, .rows = {
        {.id = "VII.1", .when = [](C c) {
             // Saturn is the common measure: Venus and Mars must each exceed its aph. With Venus
             // at 80 and Mars at 70, a Saturn of 60 passes, but one of 70 fails because a tie with
             // Mars is not enough.
             return m(c) == 1 && c.karm(kMars) > c.karm(kSaturn) && c.aph(kVenus) > c.aph(kSaturn) &&
                    c.aph(kMars) > c.aph(kSaturn); },
         .to = report_append_doc_8, .text = "Значительное желание секса."},
        {.id = "VII.2", .when = lord_at<1>, .then = [](Step c) {
             // These points do not alter another row of this table for the same chart. VI.2 has
             // already compared health with illness, and VII.3 and VII.9, which read the marriage
             // score, want the lord in II or IX.
             c.n().life_score_marriage += 1;
             c.n().health_score += 1; }},
        {.id = "VII.3", .when = [](C c) {
             // High marriage and high troubles are required together; neither cancels the other.
             // The rulers of VII and VIII come from the classic rulers of the natal cusps, not
             // from c.lord(), so they need not be the planet whose house this section looked up.
             return m(c) == 2 && c.sex() == kMale && c.n().life_score_marriage > 70 &&
                    c.n().life_score_marriage_troubles > 50 && c.karm(kVenus) > 4 && c.sup(kVenus) > 8 &&
                    c.ess(classic_ruler(c, 7)) > 8 && c.ess(classic_ruler(c, 8)) > 4 &&
                    c.ben(kVenus) > c.mal(kVenus) && c.ben(kMoon) > c.mal(kMoon); },
         .to = report_append_doc_7, .text = "Будет много жен, получит богатство благодаря своей жене."},
        {.id = "VII.4", .when = lord_at<3>, .then = [](Step c) { c.n().life_score_marriage_troubles += 1; }},
        {.id = "VII.5", .when = [](C c) {
             return m(c) == 4 && c.ben(kJupiter) > 12 && c.karm(kSaturn) < -4 && c.vedic(kJupiter) == "BL" &&
                    c.state(kMoon) == "DOB" && c.karm(kMercury) > 0 && c.karm(kSun) > 0 && c.karm(kNeptune) > 0 &&
                    c.sup(kNeptune) > 4.5; },
         .to = report_append_doc_1, .text = "Вы будете правдивым, умным и духовным или религиозным и будете страдать от зубных болезней."},
        {.id = "VII.6", .when = lord_at<5>, .then = [](Step c) { c.n().life_score_wealth += 1; }},
        {.id = "VII.7", .when = [](C c) {
             return m(c) == 5 && c.karm(kVenus) > c.karm(kSaturn) && c.aph(kVenus) > c.aph(kSaturn); },
         .to = report_append_doc_5, .text = "Любовные дела начнутся еще в колледже или школе."},
        {.id = "VII.8", .when = [](C c) { return m(c) == 8 && c.sex() == kMale; },
         .to = report_append_doc_7, .text = "Жена не будет повиноваться Вам."},
        {.id = "VII.9", .when = [](C c) {
             // The planet is asked for through c.lord(7), unlike the rows that use ruler_of() or
             // classic_ruler(). The three read different sources, so replacing one by another can
             // change which planet is tested.
             const int l7 = c.lord(7);
             return m(c) == 9 && c.sex() == kMale && c.n().life_score_marriage > c.n().life_score_marriage_troubles &&
                    c.ben(l7) > 1 && c.mal(l7) < 2; },
         .to = report_append_doc_7, .text = "Если у Вашей жены будет младшая сестра, у Вас с ней будут хорошие отношения."},
        {.id = "VII.10", .when = lord_at<10>, .then = [](Step c) { c.n().life_score_children += 1; }},
        {.id = "VII.11", .when = [](C c) { return m(c) == 10 && c.sex() == kMale; },
         .to = report_append_doc_7, .text = "Жена будет непослушной."},
        {.id = "VII.12", .when = lord_at<12>, .then = [](Step c) {
             // The poverty point is added before the sections on VIII, X, XI and XII, which read
             // the total through wealth_ahead, X.18 and XII.7. A score of 34 becomes 35 here and
             // no longer meets the limit of X.18, which asks for less than 35.
             c.n().life_score_poverty += 1;
             c.counters().category_counters[category_counter_trade] += 1; }},
        {.id = "VII.13", .when = [](C c) { return m(c) == 12 && c.sex() == kMale; },
         .to = report_append_doc_7, .text = "Жена будет расточительной."},
    }},
    // The lord of VIII.
    {.heading_when = rules::Heading::None, .on_entry = find_lord_house<8>, .rows = {
        {.id = "VIII.1", .when = lord_at<1>, .then = [](Step c) { c.n().illness_score += 1; }},
        {.id = "VIII.2", .when = [](C c) {
             return m(c) == 1 && c.aph(kUranus) > 55 && c.aph(kNeptune) > 55 && c.aph(kSaturn) > 75; },
         .to = report_append_doc_8, .text = "Духовность, аскетичность, интерес к оккультным предметам."},
        {.id = "VIII.3", .when = lord_at<5>, .then = [](Step c) {
             // Both points land before VIII.4.1 and VIII.6 weigh the same scores for house V. With
             // children and children's troubles both at 6, the troubles become 7: VIII.6 then
             // opens and VIII.4.1 is refused. Moving this row below them would reverse or mute
             // those results on a tie.
             c.n().life_score_wealth += 1;
             c.n().life_score_children_troubles += 1; }},
        {.id = "VIII.4", .when = [](C c) {
             // The sign number comes as a double, but whole numbers this small are exact in it, so
             // == is reliable here. The row only opens the way for its two inner rows, which do
             // not repeat the house or the sign.
             const double r = c.house_sign(1);
             return m(c) == 5 && (r == 3 || r == 6 || r == 5 || r == 11); }},
        {.id = "VIII.4.1", .inside = "VIII.4", .when = [](C c) {
             // Needs more children points than troubles, while VIII.6 needs the opposite, so a
             // chart cannot get both this line and that of VIII.6.1. No row between them changes
             // either score.
             return c.karm(kJupiter) > 6 && wealth_ahead(c) &&
                    c.n().life_score_children > c.n().life_score_children_troubles && c.aph(kJupiter) > 65 &&
                    c.aph(kSaturn) > 75; },
         .to = report_append_doc_0, .text = "У Вас будет немного детей, будете долго жить и будете богатым."},
        {.id = "VIII.4.2", .inside = "VIII.4", .when = [](C c) {
             return c.state(kMercury) == "DOB" && c.aph(kMercury) > 70 && c.aph(kUranus) > 50 && c.aph(kSaturn) > 75 &&
                    c.sup(kMercury) > 8 && std::fabs(c.karm(kUranus)) > 5; },
         .to = report_append_doc_3, .text = "Вы будете изучать историю и древние языки, такие как иврит, латынь, греческий, Санскрит или подобные."},
        {.id = "VIII.5", .when = [](C c) { return m(c) == 5 && c.house_sign(1) == 12 && c.aph(kSaturn) > 75; },
         .to = report_append_doc_10, .text = "Возможно, Вы будете инженером горного дела."},
        {.id = "VIII.6", .when = [](C c) {
             // On equal scores this gate stays shut, as does the children test of VIII.4.1.
             return m(c) == 5 && c.n().life_score_children_troubles > c.n().life_score_children; }},
        {.id = "VIII.6.1", .inside = "VIII.6", .when = [](C c) {
             // One of three grounds is enough, but the last is a pair: a negative karm of the
             // ruler of cusp V counts only with an aph under 75. If Jupiter is "BL" with karm 3
             // and the ruler has karm -1, an aph of 60 gives the line and one of 80 does not.
             const int r5 = ruler_of(c, 5);
             return c.vedic(kJupiter) != "BL" || c.karm(kJupiter) < 0 || (c.karm(r5) < 0 && c.aph(r5) < 75); },
         .to = report_append_doc_5, .text = "Мало детей."},
        {.id = "VIII.7", .when = [](C c) { return m(c) == 5 && c.karm(kMercury) < -1; },
         .to = report_append_doc_3, .text = "Tрудности при сдаче экзаменов."},
        {.id = "VIII.8", .when = [](C c) {
             return m(c) == 5 && c.vedic(kMoon) != "BL" && c.karm(kVenus) < 2 && c.state(kMoon) == "POR" &&
                    c.state(kVenus) == "POR" && c.vedic(kVenus) != "BL" && c.aff(kMoon) > 12; },
         .to = report_append_doc_5, .text = "Hесчастливые любовные дела"},
        {.id = "VIII.9", .when = [](C c) {
             return m(c) == 5 && c.aph(kVenus) > 95 && c.aph(kMars) > 75 && c.aph(kMars) > c.aph(kSaturn); },
         .to = report_append_doc_8, .text = "Xорошая сексуальная потенция."},
        {.id = "VIII.10", .when = [](C c) {
             // One condition feeds two channels: the long text goes to the ninth and the short one
             // to the third. An edit of the condition therefore moves both lines at once.
             return m(c) == 5 && c.aph(kNeptune) > 40 && c.sup(kMercury) > 7 && c.aph(kSaturn) > 70 &&
                    c.karm(kJupiter) > 7 && c.aph(kJupiter) > 55 && c.state(kSun) == "DOB" && c.aph(kSun) > 85; },
         .to = report_append_doc_9, .text = "Знание священных писаний и мантр, мудрость, совершение хороших поступков, высокая духовность или религиозность, любовь к философии, успешность в приобретении знаний.",
         .to2 = report_append_doc_3, .text2 = "Сильный интеллект."},
        {.id = "VIII.11", .when = [](C c) {
             // Its limits for Neptune, Jupiter and the Sun are higher than those of VIII.10, yet
             // it is not a subset of that row, which also tests Mercury, Saturn and the Sun's
             // state. Either row can speak alone, or both.
             return m(c) == 5 && c.aph(kNeptune) > 65 && c.karm(kSelena) > c.karm(kLilith) && c.aph(kJupiter) > 75 &&
                    c.karm(kJupiter) > 7 && c.aph(kSun) > 90; },
         .to = report_append_doc_9, .text = "Mожетe стать духовным учителем или возглавить религиозную организацию."},
        {.id = "VIII.12", .when = [](C c) {
             // Uses the shared constant rather than a literal because VIII.13 compares the stored
             // text with it. A row that writes text between these two would replace the stored
             // line and let VIII.13 speak as well.
             return m(c) == 8 && c.vedic(kSaturn) == "BL" && c.ben(kSaturn) > c.mal(kSaturn); },
         .to = report_append_doc_8, .text = kLongLife},
        // Silent when the line stored last is the long life of row VIII.12.
        {.id = "VIII.13", .when = [](C c) {
             // The text check matters when the lord of VIII is a planet other than Saturn. If it
             // is Saturn, ben below 2 with mal above 3 already rules out VIII.12, which needs ben
             // above mal.
             const int l8 = c.lord(8);
             return m(c) == 8 && c.ben(l8) < 2 && c.mal(l8) > 3 && c.s.current_text != kLongLife; },
         .to = report_append_doc_8, .text = "Долголетие будет средним."},
        {.id = "VIII.14", .when = lord_at<10>, .then = [](Step c) { mother(c) -= 1; }},
        {.id = "VIII.15", .when = [](C c) {
             return m(c) == 10 && c.mal(kJupiter) > c.ben(kJupiter) && c.state(kSaturn) == "POR" && c.karm(kSaturn) < 0; },
         .to = report_append_doc_10, .text = "Нет успеха в определении своей цели в жизни, проблемы в карьере, достижения проходят незамеченными, карьера переменчива, отсутствие удачи и известности."},
    }},
    // The lord of X.
    {.heading_when = rules::Heading::None, .on_entry = find_lord_house<10>, .rows = {
        {.id = "X.1", .when = [](C c) { return m(c) == 1 && (c.aph(kSaturn) > 75 || c.sup(kSaturn) > 8); },
         .to = report_append_doc_10, .text = "B достижениях полагающийся только на себя, работающий на свое собственное дело."},
        {.id = "X.2", .when = lord_at<1>, .then = [](Step c) { c.n().fame_score += 1; }},
        {.id = "X.3", .when = [](C c) {
             // Gate for X.3.1 and nothing more: it holds the Jupiter and Pluto terms, and meeting
             // them alone changes no score and writes no line.
             return m(c) == 1 && c.aph(kJupiter) > 55 && c.karm(kJupiter) > 7 && c.karm(kPluto) > 4 &&
                    c.aph(kPluto) > 70; }},
        {.id = "X.3.1", .inside = "X.3", .when = [](C c) {
             // Wealth is weighed before X.4 adds its point for the same house. At 40 against 40
             // this row is refused, although X.4 then makes it 41, so the order of the two rows
             // decides the tie.
             return wealth_ahead(c) && c.sup(kSaturn) > c.aff(kJupiter) && c.vedic(kJupiter) == "BL" &&
                    c.aph(kSun) > 90 && c.vedic(kVenus) == "BL"; },
         .to = report_append_doc_10, .text = "Успешная карьера, уважение или известность, высокий статус."},
        {.id = "X.4", .when = lord_at<1>, .then = [](Step c) { c.n().life_score_wealth += 1; }},
        {.id = "X.5", .when = [](C c) {
             // Counts the fame point that X.2 has just added: a score of 1 becomes 2 and passes.
             // If the lord of VI also stands in I, VI.3 has taken a point first, the score goes 1,
             // 0, 1, and the row stays silent.
             return m(c) == 1 && c.n().fame_score > 1 && c.sup(kMercury) > 7 && c.aph(kJupiter) > 65 &&
                    c.aph(kSun) > 90; },
         .to = report_append_doc_10, .text = "Вы будете знающим, известным."},
        {.id = "X.6", .when = [](C c) {
             return m(c) == 1 && c.aff(kMoon) > 12 && c.aph(kMars) > 65 && c.karm(kMoon) < 0; },
         .to = report_append_doc_6, .text = "Обеспокоенность головной болью."},
        {.id = "X.7", .when = lord_at<2>, .then = [](Step c) { c.n().life_score_wealth += 1; }},
        {.id = "X.8", .when = [](C c) {
             return m(c) == 3 && c.sup(kSaturn) > 6 && c.aph(kMercury) > 90 && c.house_sign(1) == 10; },
         .to = report_append_doc_10, .text = "Возможно, Вы станете инженером."},
        {.id = "X.9", .when = lord_at<4>, .then = [](Step c) { c.n().life_score_wealth += 1; }},
        {.id = "X.10", .when = [](C c) {
             return m(c) == 4 && c.vedic(kJupiter) == "BL" && c.aph(kJupiter) > 70 && c.state(kSaturn) == "DOB" &&
                    c.state(kMoon) == "DOB"; },
         .to = report_append_doc_4, .text = "У Вас будут транспортные средства, земли и дома, Вы будете добродетельным и богатым."},
        {.id = "X.11", .when = [](C c) {
             // Independent of X.10, which shares house IV but writes to another channel; a chart
             // that meets both sets of limits gets both lines.
             return m(c) == 4 && c.aph(kSaturn) > 70 && c.sup(kSaturn) > 8 && c.aph(kSaturn) > c.aph(kVenus); },
         .to = report_append_doc_10, .text = "B основном Вы выбираете профессию, связанную с автомобилями, строительными материалами, земледелием, сельским хозяйством, производством молочных продуктов, молочными фермами, молочными магазинами, маслодельнями или тому подобным."},
        {.id = "X.12", .when = [](C c) {
             return m(c) == 5 && c.aph(kVenus) > 99 && c.aph(kSaturn) > 70 && c.vedic(kMoon) == "BL" &&
                    c.vedic(kJupiter) == "BL" && c.state(kMercury) == "DOB" && c.aph(kJupiter) > 65; },
         .to = report_append_doc_10, .text = "Мудрый государственный деятель, ученый, профессор, писатель, педагог, актер и тому подобное."},
        {.id = "X.13", .when = lord_at<6>, .then = [](Step c) { c.n().life_score_poverty += 1; }},
        {.id = "X.14", .when = [](C c) {
             // Mercury and Saturn must each exceed Venus in aph, on top of the fixed limits for
             // Pluto and for Saturn's sup.
             return m(c) == 8 && c.cross_mutable() > c.cross_cardinal() && c.aph(kMercury) > c.aph(kVenus) &&
                    c.aph(kPluto) > 75 && c.sup(kSaturn) > 8 && c.aph(kSaturn) > c.aph(kVenus); },
         .to = report_append_doc_10, .text = "Если Вы выберете профессию, связанную с отходами, минеральными веществами, компаниями по страхованию жизни, кожаными товарами и тому подобным, то добьется особенного успеха; в противном случае Вы терпите большую неудачу в своей профессии."},
        {.id = "X.15", .when = [](C c) { return m(c) == 9 && c.house_sign(1) != 10; },
         .then = [](Step c) { c.n().life_score_wealth += 1; }},
        {.id = "X.16", .when = [](C c) {
             // X.15 leaves out charts whose first house has sign 10, but this row does not, so
             // such a chart can get the line without the wealth point.
             return m(c) == 9 && c.ben(kJupiter) > 17 && c.karm(kVenus) > 6 && c.aph(kPluto) > 85 &&
                    c.karm(kSaturn) > 6 && c.karm(kJupiter) > 2.5; },
         .to = report_append_doc_10, .text = "Вы наделены королевской или правительственной властью и успешны в своей профессии."},
        {.id = "X.17", .when = lord_at<11>, .then = [](Step c) { c.n().life_score_wealth += 1; }},
        {.id = "X.18", .when = [](C c) {
             // Two separate ways in: Jupiter both "DOB" and "BL", or low poverty with three ben
             // limits. The inner rows cannot assume which one held and must repeat any term they
             // depend on.
             return m(c) == 11 &&
                    ((c.state(kJupiter) == "DOB" && c.vedic(kJupiter) == "BL") ||
                     (c.n().life_score_poverty < 35 && c.ben(kSaturn) > 15 && c.ben(kJupiter) > 5 &&
                      c.ben(kVenus) > 15)); },
         .then = [](Step c) {
             // Unlike the pure gates, this row both scores and opens inner rows. X.17 has already
             // given a wealth point for house XI, so a chart that passes here gains two in this
             // section.
             c.n().life_score_children += 1;
             c.n().life_score_wealth += 1; }},
        {.id = "X.18.1", .inside = "X.18", .when = [](C c) {
             // The fixed floor and the comparison do different work: 60 against a poverty of 65
             // clears the floor but fails the comparison, while 45 against 20 does the reverse.
             // Only something like 51 against 40 passes both.
             return c.n().life_score_wealth > 50 && wealth_ahead(c) && c.karm(kJupiter) > 5; },
         .to = report_append_doc_2, .text = "Очень хорошая позиция планет для богатства."},
        {.id = "X.18.2", .inside = "X.18", .when = [](C c) {
             // Saturn's ben is asked again because X.18 may have opened through Jupiter alone,
             // without looking at Saturn.
             return c.karm(kJupiter) > 7 && c.sup(kSaturn) > 7 && c.sup(kJupiter) > 4 && c.ben(kSaturn) > 15; },
         .to = report_append_doc_10, .text = "Успешная карьера."},
        {.id = "X.18.3", .inside = "X.18", .when = [](C c) {
             return c.state(kMercury) == "DOB" && c.aph(kUranus) > 55 && c.karm(kSaturn) > 5 &&
                    c.state(kSaturn) == "DOB"; },
         .to = report_append_doc_10, .text = "Богатые и влиятельные друзья, родственники могут помогать в карьере или быть с ней связаны."},
    }},
    // The lord of XI.
    {.heading_when = rules::Heading::None, .on_entry = find_lord_house<11>, .rows = {
        {.id = "XI.1", .when = [](C c) { return m(c) == 1 || m(c) == 2; },
         .then = [](Step c) { c.n().life_score_wealth += 1; }},
        {.id = "XI.2", .when = [](C c) {
             return m(c) == 4 && c.earth() > c.fire() && c.aph(kSaturn) > 85 && c.sup(kJupiter) > 8 &&
                    c.ben(kSaturn) > 17 && c.state(kMoon) == "DOB" && c.state(kSaturn) == "DOB"; },
         .to = report_append_doc_2, .text = "Вы заработаете богатство через продажу и покупку земель, транспорт, земледелие, сельское хозяйство, детские сады, питомники, рассадники или тому подобное."},
        {.id = "XI.3", .when = [](C c) {
             // The limit on the aff of Mars is a ceiling, whereas its aph has a floor, so the row
             // wants Mars high in one measure and low in the other.
             return m(c) == 7 && c.sex() == kMale && c.aff(kMars) < 2 && c.aph(kUranus) > 45 && c.aph(kMars) > 65 &&
                    c.aph(kVenus) > c.aph(kSaturn); },
         .to = report_append_doc_7, .text = "Cвободолюбив, добродетелeн, чувственeн, будет жить под управлением своей жены."},
        {.id = "XI.4", .when = lord_at<9>, .then = [](Step c) { c.n().life_score_wealth += 1; }},
    }},
    // The lord of XII.
    {.heading_when = rules::Heading::None, .on_entry = find_lord_house<12>, .rows = {
        {.id = "XII.1", .when = [](C c) {
             // The mother's score already includes the point VIII.14 may have taken: 3 becomes 2
             // and meets the first branch. The point Z.2 may give comes after this row and cannot
             // affect it. The second branch ignores the score and needs a lower Moon together with
             // a weak ruler of cusp IV.
             return m(c) == 4 &&
                    ((c.s.vedic.mother_welfare_score < 3 && c.karm(kMoon) < 0 && c.aff(kMoon) > 12) ||
                     (c.karm(kMoon) < -4 && c.karm(ruler_of(c, 4)) < 2)); },
         .to = report_append_doc_4, .text = "Жизнь матери будет трудна, мало комфорта, мало недвижимого имущества."},
        {.id = "XII.2", .when = [](C c) {
             // Jupiter must have a good karm and a high mal at once; the two are separate
             // measures, so the terms do not contradict each other.
             return m(c) == 4 && c.aph(kJupiter) > 70 && c.mal(kJupiter) > 9 && c.karm(kJupiter) > 5 &&
                    c.mal(kMars) > 8 && c.mal(kMercury) > 8 && c.karm(kMercury) < 0; },
         .to = report_append_doc_4, .text = "Проблемы с автомобилями."},
        {.id = "XII.3", .when = [](C c) { return m(c) == 4 && c.karm(ruler_of(c, 10)) < 0; }},
        {.id = "XII.3.1", .inside = "XII.3", .when = [](C c) {
             // The branches overlap but neither contains the other. A Saturn karm of 0.5 fails the
             // first and can pass the second, provided Saturn and Jupiter are both "POR" and
             // Jupiter's aph is under 60.
             return (c.karm(kSaturn) < 0 && c.aff(kPluto) > 9) ||
                    (c.karm(kSaturn) < 1 && c.state(kSaturn) == "POR" && c.state(kJupiter) == "POR" &&
                     c.aph(kJupiter) < 60); },
         .to = report_append_doc_10, .text = "Трудности в карьере, и много изменений в ней."},
        {.id = "XII.4", .when = lord_at<11>, .then = [](Step c) { c.n().life_score_children_troubles += 1; }},
        {.id = "XII.5", .when = [](C c) {
             // XII.5 to XII.8 share house XI but write to four different channels, and none
             // excludes the others, so one chart may receive several of these lines.
             return m(c) == 11 && c.vedic(kMercury) != "BL" && c.state(kMercury) == "POR"; },
         .to = report_append_doc_3, .text = "Плохие отношения со старшими родственниками"},
        {.id = "XII.6", .when = [](C c) {
             return m(c) == 11 && c.state(kSaturn) == "POR" && c.state(kUranus) == "POR" && c.aph(kSaturn) > 76; },
         .to = report_append_doc_11, .text = "Aскетичные друзья, плохие друзья, долги и траты из-за друзей, мало благоприятных возможностей, желания и амбиции не исполняются."},
        {.id = "XII.7", .when = [](C c) {
             // The reverse of wealth_ahead, and equally strict: at 40 against 40 neither holds.
             // The totals carry the points of the earlier sections, so moving a section that
             // scores wealth or poverty below this one can change the result.
             return m(c) == 11 && c.n().life_score_poverty > c.n().life_score_wealth && c.karm(ruler_of(c, 2)) < 0; },
         .to = report_append_doc_2, .text = "Финансовые потери, мало выгод и доходов."},
        {.id = "XII.8", .when = [](C c) {
             // When the ruler of cusp V is Mercury itself, the last two terms add nothing: its
             // karm is already below -3 and its state already "POR". For another ruler they are a
             // real further condition.
             const int r5 = ruler_of(c, 5);
             return m(c) == 11 && c.karm(kMercury) < -3 && c.state(kMercury) == "POR" && c.vedic(kJupiter) != "BL" &&
                    c.state(r5) == "POR" && c.karm(r5) < 0; },
         .to = report_append_doc_5, .text = "Проблемы с детьми, плохие инвестиции, ментальные проблемы."},
    }},
    // The closing rules, whatever the lords' houses.
    {.heading_when = rules::Heading::None, .rows = {
        {.id = "Z.1", .when = [](C c) {
             // With no lord looked up for this section, the Sun's house is tested directly with
             // in_house instead of through m(c).
             return c.ben(kSaturn) > 14 && c.sup(kSaturn) > 13 && c.state(kPluto) == "DOB" && c.state(kSun) == "DOB" &&
                    c.state(kSaturn) == "DOB" && c.house_sign(1) == 7 && c.in_house(kSun, 12); },
         .to = report_append_doc_8, .text = "Долгая жизнь (продолжительность жизни - 100 лет)."},
        // Plain sign numbers, no wrap: signs 1 and 8 differ by 7, 12 and 1 by 11.
        {.id = "Z.2", .when = [](C c) {
             // Stored as int so that the difference is a whole number and std::abs makes the order
             // of the planets irrelevant. Mars in 3 with Jupiter in 10 gives 7 and passes, as does
             // the reverse; 3 and 8 give 5 and fail.
             const int mars = c.vsign(kMars), jupiter = c.vsign(kJupiter);
             return mars == jupiter || std::abs(mars - jupiter) == 7; },
         .then = [](Step c) { mother(c) += 1; }},
        {.id = "Z.2.1", .inside = "Z.2", .when = [](C c) {
             // Decides only the text. The mother's point belongs to Z.2 and is given even when the
             // Moon fails this test.
             return c.state(kMoon) == "DOB" && c.vedic(kMoon) == "BL"; },
         .to = report_append_doc_4, .text = "Комбинация планет благоприятна для матери."},
    }},
}};
// clang-format on

}  // namespace

// The table is constant and shared by all calls; what changes is in the session passed in, so
// reading the same session twice would add the points twice. Sections must keep their order, since
// later ones use earlier scores. A lord found in no house raises std::logic_error from lord_house,
// and this function does not catch it.
void vedic_later_house_lords_reading(Session& s) { read(kLaterHouseLords, s); }
