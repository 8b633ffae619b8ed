/*
 * Chooses the sentences a natal report gives for the signs on the first three house cusps, and
 * sends each to the report channel its row names. Three constant tables hold a case for each sign
 * 1 to 12: a heading and, for some signs, rows whose conditions test the chart.
 * natal_first_houses_sign_texts goes through cusps I, II and III in that order. For each, a
 * walking function turns cusp longitudes into sign numbers and asks for one sign at a time, and
 * read_sign passes that sign to the rule runner inside a Chart. Cusps 1 to 4, and the totals,
 * states and rulers that the conditions read from the session, must be set beforehand, since
 * nothing here computes them.
 */
#include "natal/cusp_sign_texts.h"

#include <cmath>

#include "core/session.h"
#include "report/report_channels.h"
#include "natal/reading_context.h"
#include "report/rule_runner.h"

namespace {

using namespace reading;
using C = Chart;
using rules::Table;

// Each table has a case a sign: its heading names the cusp and the sign, its rows
// are the sentences of that sign.
const Table<C> kAscendantSign{"natal_ascendant_sign_texts", selected, {
    {.value = 1, .heading = "АСЦЕНДЕНТ В ОВНЕ", .heading_to = report_append_statist, .rows = {
        {.id = "1", .when = [](const C& c) {
             // The sentence is worded in the masculine and the row is held to person_sex 1. Mars
             // must pass both its own bound and Saturn's reading: Mars 70 with Saturn 72 fails.
             // Equal yang and yin counts fail too, the comparison being strict.
             return c.s.person_sex == 1 && c.n().yang_dominance_count > c.n().yin_dominance_count &&
                    c.aph(Mars) > c.aph(Saturn) && c.aph(Mars) > 65 && c.aph(Pluto) > 62 && c.aph(Mercury) > 85;
         },
         .to = report_append_doc_1, .text = "Pешительный, стремится сразу осуществить свои идеи на практике."},
        {.id = "2", .when = [](const C& c) {
             // The Mars bound is lower than in row 1, so a Mars at 50 can meet this row but not
             // that one.
             return c.aph(Mars) > 40 && c.aph(Pluto) > 50 && c.aph(Saturn) > 50 && c.state(Mars) == "DOB";
         },
         .to = report_append_doc_1, .text = "Вы не тратите время попусту."},
        {.id = "3", .when = [](const C& c) {
             // aff(Pluto) has no fixed bound here: it is measured against the entry for Venus in
             // everyday_aspects_plus, so the row depends on that session array being filled. The
             // bound on ess(Mars) is negative: -5 passes, while -4 and 5 do not.
             return c.ess(Mars) < -4 && c.aff(Venus) > 8 && c.aff(Mars) > 9 && c.state(Mars) == "POR" &&
                    c.aff(Pluto) > c.n().everyday_aspects_plus[Venus] && c.aph(Venus) < 70;
         },
         .to = report_append_doc_1,
         .text = "Бесцеремонность, не считается с условностями этикета, если овладевает желание."},
        {.id = "4", .when = [](const C& c) {
             return c.vedic(Mars) == "BL" && c.aph(Mars) > 55 && c.aph(Moon) > 60 && c.state(Pluto) == "DOB";
         },
         .to = report_append_doc_1, .text = "Обиду быстро забывает, стоит только пригреть и приласкать."},
        // Mars well placed by the status engine's verdict.
        {.id = "5", .when = [](const C& c) {
             return c.s.person_sex == 1 && c.state(Mars) == "DOB" && c.aph(Mars) > 65 && c.aph(Sun) > 99 &&
                    c.state(Sun) == "DOB";
         },
         .to = report_append_doc_1, .text = "Лживость и уклончивость Вам не свойственна, не любите лентяев."},
        {.id = "6", .when = [](const C& c) {
             // The tests on Pluto and Saturn are ceilings, so a zero or negative cosm(Saturn)
             // passes just as 0.5 does.
             return c.s.person_sex == 2 && c.aph(Mars) > 40 && c.aph(Pluto) < 45 && c.cosm(Saturn) < 1;
         },
         .to = report_append_doc_1,
         .text = "Если Вас подвергают травле, Вы становитеь скучной, серой и вялой, впадаете в депрессию."},
        {.id = "7", .when = [](const C& c) {
             // The wording is feminine, in step with person_sex 2. Pluto must be in state DOB and
             // still read below 56; both aff tests are ceilings that a zero passes.
             return c.s.person_sex == 2 && c.state(Pluto) == "DOB" && c.cosm(Mars) > 4 && c.aph(Pluto) < 56 &&
                    c.aff(Saturn) < 4 && c.aff(Pluto) < 6;
         },
         .to = report_append_doc_1, .text = "Не злопамятна, не печалится долго, живет настоящим."},
    }},
    {.value = 2, .heading = "  АСЦЕНДЕНТ В ТЕЛЬЦЕ", .heading_to = report_append_statist, .rows = {
        {.id = "1", .when = [](const C& c) {
             // karm(Venus) counts by magnitude: -5 and 5 both pass, -4 and 4 both fail.
             return c.vedic(Mars) == "BL" && c.aph(Venus) > 80 && std::abs(c.karm(Venus)) > 4 && c.aph(Mars) < 45 &&
                    c.aph(Pluto) < 45;
         },
         .to = report_append_doc_7, .text = "В обращении любезность, что помогает устранять препятствия."},
        {.id = "2", .when = [](const C& c) {
             // The last test sets readings of two different bodies against each other: sup(Saturn)
             // 6 over aff(Mars) 5 passes, 5 over 5 fails.
             return c.ess(Venus) > 0 && c.aph(Venus) > 80 && c.aph(Mars) < 40 && c.aph(Saturn) < 80 &&
                    c.n().element_earth_weight > c.n().element_fire_weight && c.vedic(Saturn) == "BL" &&
                    c.sup(Saturn) > c.aff(Mars);
         },
         .to = report_append_doc_1, .text = "Уступчивость, если дело не касается личных интересов."},
        {.id = "3", .when = [](const C& c) {
             // The cross and the elements are compared with each other and not with fixed bounds.
             // While those weights are all still zero the row cannot hold, because 0 > 0 is false.
             return c.sup(Jupiter) > 6 && c.aph(Jupiter) > 60 && c.aph(Mars) > 70 && c.aph(Saturn) > 65 &&
                    c.n().cross_fixed_weight > c.n().cross_mutable_weight &&
                    c.n().element_earth_weight > c.n().element_air_weight;
         },
         .to = report_append_doc_2,
         .text = "Финансовые сделки. Вкладываете деньги в обработку сырья, в приобретение ресурсов."},
        {.id = "4", .when = [](const C& c) {
             // Earth is held to an absolute bound here, not to another element, so earth 2.5
             // beside fire 4 still qualifies.
             return c.vedic(Saturn) == "BL" && c.aph(Saturn) > 60 && c.aph(Jupiter) > 45 && c.karm(Saturn) > 3 &&
                    c.n().element_earth_weight > 2 && c.state(Mercury) == "DOB" && c.state(Saturn) == "DOB";
         },
         .to = report_append_doc_1,
         .text = "У Вас прочное стабильное отношение ко всем делам, твердость и рационализм в характере."},
        {.id = "5", .when = [](const C& c) {
             // Shares the Mercury and Saturn states and the earth bound with row 4 but sets no
             // bound on aph(Saturn): a Saturn at 50 rules out row 4 and not this one.
             return c.vedic(Mercury) == "BL" && c.vedic(Saturn) == "BL" && c.state(Mercury) == "DOB" &&
                    c.state(Saturn) == "DOB" && c.aph(Mercury) > 70 && c.aph(Venus) > 80 && c.aph(Jupiter) > 60 &&
                    c.aph(Mars) > 50 && c.n().element_earth_weight > 2;
         },
         .to = report_append_doc_10,
         .text = "Редко нервничает, когда что-то не ладится, без паники встречает неприятности, твердо следуя к цели."},
    }},
    {.value = 3, .heading = "  АСЦЕНДЕНТ В БЛИЗНЕЦАХ", .heading_to = report_append_statist, .rows = {
        {.id = "1", .when = [](const C& c) {
             // The anareta test excludes: with Saturn in that role the sentence is withheld
             // whatever the other readings are.
             return !c.anareta_is(Saturn) && c.aph(Mercury) > 70 && c.aph(Moon) > 65 && c.aph(Venus) > 80 &&
                    c.ess(Venus) > 3;
         },
         .to = report_append_doc_1,
         .text = "Имеет сильное личное обаяние и ему часто прощают из-за этого все его грехи."},
    }},
    {.value = 4, .heading = "  АСЦЕНДЕНТ В РАКЕ", .heading_to = report_append_statist, .rows = {
        {.id = "1", .when = [](const C& c) { return c.aph(Moon) > 65 && c.aff(Moon) > 7; },
         .to = report_append_doc_12,
         .text = "От врагов нужно научиться сдержанности, практичности, целеустремленности и созидательному труду, прежде всего над собой, чтобы исправить искаженную манеру переживать и проявлять чувства: беспощадность врагов соответствует мере Вашего собственного эгоизма."},
        {.id = "2", .when = [](const C& c) {
             // The Moon must lie above 80 and Saturn below the same figure, so a reading of
             // exactly 80 on either side fails the row.
             return c.n().element_water_weight > 1 && c.aph(Moon) > 80 && c.aph(Saturn) < 80 &&
                    std::abs(c.ess(Mercury)) > 4;
         },
         .to = report_append_doc_1, .text = "Не любит делиться своими знаниями."},
        {.id = "3", .when = [](const C& c) {
             // karm(Uranus) is taken by magnitude but karm(Jupiter) with its sign: -6 is enough
             // for Uranus, while Jupiter needs more than 6 on the positive side.
             return c.aph(Uranus) > 40 && c.sup(Mars) > c.aff(Saturn) && c.state(Mercury) == "DOB" &&
                    c.aph(Mercury) > 70 && c.aph(Chiron) > 25 && std::abs(c.karm(Uranus)) > 5 && c.karm(Jupiter) > 6;
         },
         .to = report_append_doc_1, .text = "Тонкое чувство юмора, шутки не бывают плоскими или заумными."},
        {.id = "4", .when = [](const C& c) {
             // Mars has ceilings in two readings, aph below 40 and aff below 2, although its state
             // must be DOB. A higher aph(Mars) therefore removes this sentence, unlike in row 3 of
             // Aries, where no Mars ceiling exists either way.
             return c.vedic(Mars) == "BL" && c.state(Mars) == "DOB" && c.aph(Neptune) > 60 && c.aph(Moon) > 80 &&
                    c.aph(Saturn) > 50 && std::abs(c.karm(Venus)) > 3 && c.aph(Mars) < 40 && c.aff(Mars) < 2;
         },
         .to = report_append_doc_1, .text = "Кроток, молчалив, старателен, флегматичен, благоразумен, мечтателен."},
        {.id = "5", .when = [](const C& c) {
             return c.aff(Moon) > 9 && c.state(Saturn) == "POR" && c.karm(Saturn) < 1 && c.sup(Saturn) < 3;
         },
         .to = report_append_doc_1, .text = "30-й год жизни особенно несчастлив."},
        {.id = "6", .when = [](const C& c) {
             // The Moon bounds of 99 and 9 make this row a narrower case of rows 1 and 10: when it
             // holds, their conditions hold as well. Lowering either bound here would end that
             // nesting with row 10.
             return c.aff(Moon) > 9 && c.aph(Moon) > 99 && c.aph(Venus) > 70 && c.karm(Venus) > 0 &&
                    c.aff(Uranus) > 9 && c.aff(Neptune) > 9;
         },
         .to = report_append_doc_1,
         .text = "Oпределённая робость, сдержанность и недоверие, которые ведут к странным событиям, к растущей требовательности и излишней осторожности."},
        {.id = "7", .when = [](const C& c) {
             // The bound of 4.5 falls between whole numbers: a karm(Jupiter) of 5 or -5 passes and
             // 4 fails.
             return std::abs(c.karm(Neptune)) > 2 && c.aph(Moon) > 90 && c.aph(Uranus) > 55 && c.sup(Neptune) > 6 &&
                    std::abs(c.karm(Jupiter)) > 4.5;
         },
         .to = report_append_doc_3,
         .text = "Вы любите сенсации и новости; Вас глубоко интересуют психические феномены и оккультные науки."},
        {.id = "8", .when = [](const C& c) {
             // The outer parentheses matter: either Venus as profession significator with a
             // karm(Uranus) beyond 3 in magnitude, or Uranus as alcocoden, opens the row, and the
             // tests after them apply to both routes. Without them && would bind first and the
             // first route would skip those tests.
             return ((c.profession_significator_is(Venus) && std::abs(c.karm(Uranus)) > 3) || c.alcocoden_is(Uranus)) &&
                    c.aph(Uranus) > 55 && c.karm(Jupiter) > 5 && c.aph(Saturn) > 65 && c.state(Neptune) == "DOB" &&
                    c.karm(Neptune) > 3;
         },
         .to = report_append_doc_5,
         .text = "Излюбленные занятия - история и археология, литература и музыка, театральная сцена и киноискусство."},
        {.id = "9", .when = [](const C& c) {
             // Apart from Pluto's bound, Saturn is the yardstick throughout. The karm values keep
             // their sign, so Mercury at -2 beats Saturn at -5, and a tie in any of the four
             // comparisons fails the row.
             return c.aph(Pluto) > 65 && c.karm(Mercury) > c.karm(Saturn) && c.karm(Jupiter) > c.karm(Saturn) &&
                    c.aph(Jupiter) > c.aph(Saturn) && c.cosm(Mercury) > c.cosm(Saturn);
         },
         .to = report_append_doc_6,
         .text = "В молодые годы любят работу, связанную с поездками, командировками, путешествиями и всякого рода переменами."},
        {.id = "10", .when = [](const C& c) { return c.aph(Moon) > 99 && c.aff(Moon) > 9; },
         .to = report_append_doc_4,
         .text = "Вы стеснительны по природе, поэтому для истинного расцвета Вам нужны любовь и поддержка, а из врожденной неуверенности Вы прячетесь от любых неприятностей."},
    }},
    {.value = 5, .heading = "  АСЦЕНДЕНТ ВО ЛЬВЕ", .heading_to = report_append_statist, .rows = {
        {.id = "1", .when = [](const C& c) {
             // The three Venus tests are common to both routes. With the Moon as alcocoden,
             // karm(Venus) need only pass 1, but sup of Neptune and of Pluto must be high;
             // otherwise karm(Venus) must pass 5, and the states of Sun and Venus decide along
             // with karm(Neptune).
             return c.aph(Venus) > 99 && c.ess(Venus) > 17 && c.vedic(Venus) == "BL" &&
                    ((c.alcocoden_is(Moon) && c.sup(Neptune) > 7 && c.karm(Venus) > 1 && c.sup(Pluto) > 11) ||
                     (c.karm(Venus) > 5 && c.karm(Neptune) > 3 && c.state(Sun) == "DOB" && c.state(Venus) == "DOB"));
         },
         .to = report_append_doc_5,
         .text = "Театральный актер, буквально купающийся в энергии восторга своих поклонников и во время спектакля щедро отдающий залу собственную энергию."},
    }},
    {.value = 6, .heading = "  АСЦЕНДЕНТ В ДЕВЕ", .heading_to = report_append_statist},
    {.value = 7, .heading = "АСЦЕНДЕНТ В ВЕСАХ", .heading_to = report_append_statist, .rows = {
        {.id = "1", .when = [](const C& c) {
             // karm(Venus) keeps its sign here, so -5 fails, whereas row 1 of Taurus accepts it by
             // magnitude.
             return c.vedic(Venus) == "BL" && c.aph(Venus) > 80 && c.karm(Venus) > 2 && c.state(Venus) == "DOB";
         },
         .to = report_append_doc_5, .text = "Любовь к красивым вещам, стремление к красоте в повседневной жизни."},
    }},
    {.value = 8, .heading = "АСЦЕНДЕНТ В СКОРПИОНЕ", .heading_to = report_append_statist},
    {.value = 9, .heading = "АСЦЕНДЕНТ В СТРЕЛЬЦЕ", .heading_to = report_append_statist, .rows = {
        {.id = "1", .when = [](const C& c) {
             return c.vedic(Venus) == "BL" && c.aph(Jupiter) > 60 && c.karm(Venus) > 3 && c.aph(Moon) > 60 &&
                    c.aph(Mars) > 50 && c.aph(Venus) > 85;
         },
         .to = report_append_doc_5, .text = "В Bac будут влюблены сразу несколько лиц противоположного пола."},
    }},
    {.value = 10, .heading = "  АСЦЕНДЕНТ В КОЗЕРОГЕ", .heading_to = report_append_statist, .rows = {
        {.id = "1", .when = [](const C& c) {
             // Dry and heat are each set against moist and not against each other: dry 3, heat 5
             // and moist 2 pass. The ess comparison ignores signs, so Mercury at -6 outranks Venus
             // at 5.
             return c.dry(Venus) > c.moist(Venus) && c.heat(Venus) > c.moist(Venus) &&
                    std::abs(c.ess(Mercury)) > std::abs(c.ess(Venus)) && c.n().element_earth_weight > 2 &&
                    c.aph(Saturn) > 85 && std::abs(c.karm(Saturn)) > 4 && c.aph(Mercury) < 75;
         },
         .to = report_append_doc_1, .text = "Недоверчив и сух в манерах."},
    }},
    {.value = 11, .heading = "  АСЦЕНДЕНТ В ВОДОЛЕЕ", .heading_to = report_append_statist, .rows = {
        {.id = "1", .when = [](const C& c) {
             // The magnitude of karm(Uranus) has two hurdles, the fixed 3 and the magnitude of
             // ess(Saturn): -4 passes beside a Saturn of 2 and fails beside one of -4.
             return c.aph(Uranus) > 55 && std::abs(c.karm(Uranus)) > 3 && c.aph(Chiron) > 25 &&
                    std::abs(c.karm(Uranus)) > std::abs(c.ess(Saturn));
         },
         .to = report_append_doc_11, .text = "Интересуют оригинальные мысли и люди."},
        {.id = "2", .when = [](const C& c) {
             return c.aph(Chiron) > 15 && c.karm(Chiron) > 1 && c.aph(Moon) > 80 && c.aph(Neptune) > 55 &&
                    c.karm(Neptune) > 4;
         },
         .to = report_append_doc_1,
         .text = "Вы привлекаете своей человечностью,понимаете чужое горе,делаете все,чтобы помочь попавшему в беду."},
    }},
    {.value = 12, .heading = " АСЦЕНДЕНТ В РЫБАХ", .heading_to = report_append_statist, .rows = {
        {.id = "1", .when = [](const C& c) {
             return c.vedic(Venus) == "BL" && c.karm(Neptune) > 4 && c.aph(Neptune) > 65 && c.aph(Moon) > 60 &&
                    c.aph(Mercury) < 75;
         },
         .to = report_append_doc_12, .text = "Стремление к жертвенности по отношению к окружающему миру."},
    }},
}};

// A case without rows carries a heading and no sentences; it keeps a place for its sign, so that
// each value from 1 to 12 has a case in the table.
const Table<C> kSecondCuspSign{"natal_second_cusp_sign_texts", selected, {
    {.value = 1, .heading = "  КУСПИД 2 ДОМА В ОВНЕ", .heading_to = report_append_statist, .rows = {
        {.id = "1", .when = [](const C& c) { return c.aph(Mars) > 55 && c.aph(Jupiter) > 55 && c.aff(Moon) > 7; },
         .to = report_append_doc_2, .text = "Тратятся деньги импульсивно и не всегда умеренно."},
        {.id = "2", .when = [](const C& c) {
             return c.aph(Pluto) > 70 && c.aff(Pluto) > 7 && std::abs(c.ess(Mars)) > 4 && c.aff(Mars) > 9 &&
                    c.aph(Mars) > 75 && c.aph(Chiron) > 139 && c.aff(Mercury) > 7 && c.aph(Lilith) > 13;
         },
         .to = report_append_doc_2,
         .text = "Если не удается сделать деньги самому, начинает искуссно манипулировать теми, кто способен их добыть."},
        {.id = "3", .when = [](const C& c) {
             // Mars and Pluto readings that satisfy row 2 also clear the lower bounds here, but
             // this row adds Venus above 80 and Jupiter above 40, so neither row implies the
             // other.
             return c.aph(Mars) > 50 && c.aph(Pluto) > 40 && c.aph(Venus) > 80 && c.aph(Jupiter) > 40 &&
                    c.aff(Pluto) > 5 && c.aff(Mars) > 5;
         },
         .to = report_append_doc_2, .text = "Вы можете заставить других потратить деньги на собственные нужды."},
    }},
    {.value = 2, .heading = "  КУСПИД 2 ДОМА В ТЕЛЬЦЕ", .heading_to = report_append_statist},
    {.value = 3, .heading = " КУСПИД 2 ДОМА В БЛИЗНЕЦАХ", .heading_to = report_append_statist},
    {.value = 4, .heading = "  КУСПИД 2 ДОМА В РАКЕ", .heading_to = report_append_statist, .rows = {
        {.id = "1", .when = [](const C& c) {
             // Both life scores must already be worked out, and both must agree: wealth 70 with
             // poverty 50 fails, since the ceiling is strict.
             return c.n().life_score_wealth > 65 && c.n().life_score_poverty < 50 && c.aph(Mercury) > 65 &&
                    c.sup(Moon) > 8 && c.aph(Moon) > 70;
         },
         .to = report_append_doc_2,
         .text = "Способность сколотить состояние в сфере услуг, так как инстинктивно чувствуются потребности клиента."},
        {.id = "2", .when = [](const C& c) { return c.aff(Mercury) > 1 && c.karm(Mercury) < 0; },
         .to = report_append_doc_12, .text = "Вас обворовывают по мелочам."},
        {.id = "3", .when = [](const C& c) {
             // Jupiter has no bound of its own and need only exceed Mars: 30 over 25 is enough.
             return c.aph(Saturn) > 75 && c.aph(Moon) > 85 && c.aph(Jupiter) > c.aph(Mars) && c.sup(Venus) < 3;
         },
         .to = report_append_doc_2, .text = "Умение экономить на мелочах."},
    }},
    {.value = 5, .heading = "  КУСПИД 2 ДОМА ВО ЛЬВЕ", .heading_to = report_append_statist},
    {.value = 6, .heading = "  КУСПИД 2 ДОМА В ДЕВЕ", .heading_to = report_append_statist},
    {.value = 7, .heading = "  КУСПИД 2 ДОМА В ВЕСАХ", .heading_to = report_append_statist},
    {.value = 8, .heading = "  КУСПИД 2 ДОМА В СКОРПИОНЕ", .heading_to = report_append_statist, .rows = {
        {.id = "1", .when = [](const C& c) {
             return c.aph(Chiron) > 20 && c.state(Mercury) == "POR" && c.aph(Uranus) > 40;
         },
         .to = report_append_doc_2, .text = "Вы пытаетесь заработать деньги авантюрными способами, без труда."},
    }},
    {.value = 9, .heading = "  КУСПИД 2 ДОМА В СТРЕЛЬЦЕ", .heading_to = report_append_statist, .rows = {
        {.id = "1", .when = [](const C& c) {
             // Saturn's cosm must exceed that of Mars and of Venus separately; a tie with either
             // one fails the row.
             return c.state(Mercury) == "POR" && c.state(Venus) == "POR" && c.state(Saturn) == "DOB" &&
                    c.aph(Jupiter) > 45 && c.cosm(Saturn) > c.cosm(Mars) && c.cosm(Saturn) > c.cosm(Venus);
         },
         .to = report_append_doc_1, .text = "Мало счастья в первой половине жизни, успех приходит во второй."},
    }},
    {.value = 10, .heading = "  КУСПИД 2 ДОМА В КОЗЕРОГЕ", .heading_to = report_append_statist},
    {.value = 11, .heading = "  КУСПИД 2 ДОМА В ВОДОЛЕЕ", .heading_to = report_append_statist},
    {.value = 12, .heading = " КУСПИД 2 ДОМА В РЫБАХ", .heading_to = report_append_statist},
}};

// The headings of Aries to Virgo write the house in Roman figures, those of Libra
// to Pisces in Arabic ones.
const Table<C> kThirdCuspSign{"natal_third_cusp_sign_texts", selected, {
    {.value = 1, .heading = "  КУСПИД III-го ДОМА в ОВНЕ", .heading_to = report_append_statist},
    {.value = 2, .heading = "  КУСПИД III-го ДОМА в ТЕЛЬЦЕ", .heading_to = report_append_statist},
    {.value = 3, .heading = "  КУСПИД III-го ДОМА в БЛИЗНЕЦАХ", .heading_to = report_append_statist, .rows = {
        {.id = "1", .when = [](const C& c) { return c.aph(Mercury) > 70; },
         .to = report_append_doc_3, .text = "Cвязи с людьми очень изменчивы."},
    }},
    {.value = 4, .heading = "  КУСПИД III-го ДОМА в РАКЕ", .heading_to = report_append_statist},
    {.value = 5, .heading = "  КУСПИД III-го ДОМА во ЛЬВЕ", .heading_to = report_append_statist, .rows = {
        {.id = "1", .when = [](const C& c) {
             return c.aph(Sun) > 85 && c.aph(Mars) > 65 && c.aph(Venus) > 80 && c.sup(Sun) > 7 &&
                    c.state(Mars) == "DOB";
         },
         .to = report_append_doc_3, .text = "Aнтипатия к хитрости, изворотливости, к лукавому мудрствованию."},
        {.id = "2", .when = [](const C& c) {
             return c.aph(Mercury) > 99 && c.state(Mercury) == "DOB" && c.karm(Mercury) > 5;
         },
         .to = report_append_doc_3,
         .text = "Вы обладаетe хорошими литературными способностями, но писать письма не любите."},
        {.id = "3", .when = [](const C& c) {
             return c.karm(Jupiter) > 7 && c.aph(Mercury) > 70 && std::abs(c.karm(Uranus)) > 4 &&
                    c.sup(Mercury) > 7 && c.aph(Uranus) > 45;
         },
         .to = report_append_doc_3, .text = "Способности к языкам."},
        {.id = "4", .when = [](const C& c) {
             // The sum of sup and aff is tested, so their balance does not matter: 9 and 0 pass as
             // 5 and 4 do, while 4 and 4 make exactly 8 and fail.
             return c.sup(Mercury) + c.aff(Mercury) > 8 && c.n().element_fire_weight > c.n().element_earth_weight &&
                    c.aph(Mercury) > 70 && c.state(Mercury) == "DOB";
         },
         .to = report_append_doc_1, .text = "Bечно не хватает времени, постоянно торопится."},
        {.id = "5", .when = [](const C& c) { return c.aph(Sun) > 80 && c.ben(Mercury) > 4 && c.sup(Mercury) > 7; },
         .to = report_append_doc_3, .text = "Вы любите читать и быть хорошо информированными."},
    }},
    {.value = 6, .heading = "  КУСПИД III-го ДОМА в ДЕВЕ", .heading_to = report_append_statist, .rows = {
        {.id = "1", .when = [](const C& c) {
             // The second test uses the classic ruler of cusp III as a body index, so
             // natal_cusp_rulers must have filled that array. hand_on can also bring this case up
             // when cusp III stands in Leo and cusp IV in Virgo; the ruler is then still the one
             // for Leo.
             return c.ess(Mercury) < -4 && c.ess(c.n().natal_cusp_classic_ruler[3]) < -3 &&
                    c.state(Mercury) == "POR" && c.aff(Mars) > 8;
         },
         .to = report_append_doc_3, .text = "Часто бывает в ссоре с сестрами, братьями."},
    }},
    {.value = 7, .heading = "  КУСПИД 3 ДОМА в ВЕСАХ", .heading_to = report_append_statist},
    {.value = 8, .heading = " КУСПИД 3 ДОМА в СКОРПИОНЕ", .heading_to = report_append_statist},
    {.value = 9, .heading = " КУСПИД 3 ДОМА в СТРЕЛЬЦЕ", .heading_to = report_append_statist, .rows = {
        {.id = "1", .when = [](const C& c) {
             return std::abs(c.ess(Jupiter)) > 6 && c.sup(Jupiter) > 7 && c.aph(Jupiter) > c.aph(Saturn) &&
                    c.aph(Jupiter) > 65 && c.aph(Sun) > 90;
         },
         .to = report_append_doc_3, .text = "Щедрость в отношениях с родней и соседями."},
    }},
    {.value = 10, .heading = "  КУСПИД 3 ДОМА в КОЗЕРОГЕ", .heading_to = report_append_statist},
    {.value = 11, .heading = "  КУСПИД 3 ДОМА в ВОДОЛЕЕ", .heading_to = report_append_statist},
    {.value = 12, .heading = "  КУСПИД 3 ДОМА в РЫБАХ", .heading_to = report_append_statist},
}};

// rules::run gets no sign argument: the sign travels in the Chart beside the session, and a new
// Chart is made for each sign.
void read_sign(Session& s, const Table<C>& table, int sign) {
    C c{s, sign};
    rules::run(table, s, c);
}

// Signs are half-open: 29.99 gives 1 and 30 gives 2. The longitude must lie from 0 up to but not
// including 360, because 360 itself would give 13, for which the tables have no case.
int cusp_sign(const Session& s, int cusp) { return static_cast<int>(std::trunc(s.natal_cusps[cusp] / 30)) + 1; }

using SignTexts = void (*)(Session&, int);

// The cusp's own sign, then the sign after it when the next cusp lies in another
// sign, and one more when the next cusp is three signs on. Where the count passes
// the next cusp's sign it goes on from Aries; but when the next cusp of the
// Ascendant is in Aries, the count goes on to Pisces first.
void hand_on(Session& s, int cusp, SignTexts texts) {
    // With this cusp in sign 4, a next cusp in 5 or 6 gives the texts of 4 and 5, and a next cusp
    // in 7 gives 4, 5 and 6.
    int sign = cusp_sign(s, cusp);
    texts(s, sign);
    // Looks one cusp ahead, so the caller may pass at most cusp 11.
    const int next = cusp_sign(s, cusp + 1);
    if (next == sign) return;
    sign += 1;
    // With the Ascendant in sign 11 and cusp II in sign 1, this keeps the count at 12, and the
    // texts are 11 and 12.
    const bool count_to_pisces = cusp == 1 && next == 1;
    // The second test catches a cusp in Pisces, whose count has reached 13. It also overrides the
    // Ascendant's exception, so 12 followed by 1 goes on to sign 1 as it should for a valid case
    // number.
    if ((next < sign && !count_to_pisces) || sign > 12) sign = 1;
    texts(s, sign);
    // Measured after any restart at Aries: from sign 12 with the next cusp in 3, the count
    // restarts at 1, the difference is 2, and sign 2 follows.
    if (next - sign == 2) texts(s, ++sign);
}

// The signs that lie wholly between cusps II and III, at most two of them.
void second_cusp_block(Session& s) {
    int sign = cusp_sign(s, 2);
    natal_second_cusp_sign_texts(s, sign);
    const int next = cusp_sign(s, 3);
    if (next == sign) return;
    // Adjacent signs write nothing here: cusps in 4 and 5 give sign 4 alone, while 4 and 6 give 4
    // and 5. The argument cannot pass 12, since the first test needs a later sign beyond it and
    // the second fixes it at 12.
    if ((next > sign && next - sign > 1) || (next == 1 && sign == 11)) natal_second_cusp_sign_texts(s, sign + 1);
    sign += 1;
    // The signs differ by now, so a next sign below the advanced count means that the walk has
    // crossed from Pisces to Aries. Cusps in 12 and 2 give the texts of 12 and 1.
    if (next < sign) {
        sign = 1;
        natal_second_cusp_sign_texts(s, sign);
    }
    // Adds the second sign of a wider gap: for cusps in 4 and 7, sign 5 is already written, the
    // count stands at 5, and sign 6 follows.
    if (next - sign == 2) natal_second_cusp_sign_texts(s, ++sign);
}

}  // namespace

// Has the SignTexts signature, as the third cusp's entry does, so that hand_on can walk either
// table without knowing which one it reads.
void natal_ascendant_sign_texts(Session& s, int sign) { read_sign(s, kAscendantSign, sign); }
void natal_second_cusp_sign_texts(Session& s, int sign) { read_sign(s, kSecondCuspSign, sign); }
void natal_third_cusp_sign_texts(Session& s, int sign) { read_sign(s, kThirdCuspSign, sign); }

void natal_first_houses_sign_texts(Session& s) {
    hand_on(s, 1, natal_ascendant_sign_texts);
    // Cusp II has a walk of its own: for cusps in signs 4 and 5 it writes one text, where hand_on
    // would write two.
    second_cusp_block(s);
    hand_on(s, 3, natal_third_cusp_sign_texts);
}
