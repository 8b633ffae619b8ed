/*
 * Writes the sign readings of the Ascendant and of the cusps of houses II and III, each from its
 * own table of twelve cases. The entry point at the end takes the cusps in order, turns their
 * longitudes into sign numbers and compares each with the next cusp to choose which further signs
 * to read. A chosen sign goes through a thin wrapper to its table, which sends the heading to the
 * statist channel and the sentences to numbered chapter channels. The row conditions read scores,
 * states and counts from the session, so these and the cusps must be in place first.
 */
#include "natal/sign_texts/cusp_sign_texts.h"

#include <cmath>

#include "chart/signs.h"
#include "core/session.h"
#include "report/report_channels.h"
#include "reading/reading_context.h"
#include "report/rule_runner.h"

namespace {

using C = Reading;
using rules::Table;

// Each table has a case a sign: its heading names the cusp and the sign, its rows
// are the sentences of that sign.
// clang-format off
const Table<C> kAscendantSign{"natal_ascendant_sign_texts", selected, {
    {.value = 1, .heading = "АСЦЕНДЕНТ В ОВНЕ", .heading_to = report_append_statist, .rows = {
        {.id = "1", .when = [](const C& c) {
             // Mars has to beat both a fixed bar and Saturn: 70 against Saturn's 60 passes, 70
             // against 72 fails although it is over 65. The comparisons are strict, so equal yang
             // and yin counts also fail.
             return c.sex() == kMale && c.yang_count() > c.yin_count() &&
                    c.aph(kMars) > c.aph(kSaturn) && c.aph(kMars) > 65 && c.aph(kPluto) > 62 && c.aph(kMercury) > 85;
         },
         .to = report_append_doc_1, .text = "Pешительный, стремится сразу осуществить свои идеи на практике."},
        {.id = "2", .when = [](const C& c) {
             // The bar for Mars is lower than in row 1, but its state must be "DOB". Pluto over 50
             // here and under 45 in row 6 keep those two rows from holding for the same chart.
             return c.aph(kMars) > 40 && c.aph(kPluto) > 50 && c.aph(kSaturn) > 50 && c.state(kMars) == "DOB";
         },
         .to = report_append_doc_1, .text = "Вы не тратите время попусту."},
        {.id = "3", .when = [](const C& c) {
             // Pluto has no fixed limit here: its aff value is measured against the Venus entry of
             // everyday_aspects_plus, so that array must be filled before this table runs. With an
             // entry of 5, an aff of 6 passes and 5 does not.
             return c.ess(kMars) < -4 && c.aff(kVenus) > 8 && c.aff(kMars) > 9 && c.state(kMars) == "POR" &&
                    c.aff(kPluto) > c.n().everyday_aspects_plus[kVenus] && c.aph(kVenus) < 70;
         },
         .to = report_append_doc_1,
         .text = "Бесцеремонность, не считается с условностями этикета, если овладевает желание."},
        {.id = "4", .when = [](const C& c) {
             // Two vocabularies meet in this row. In these tables "BL" is compared only with
             // vedic, while "DOB" and "POR" are compared only with state; keep the pairs together
             // when adding a row.
             return c.vedic(kMars) == "BL" && c.aph(kMars) > 55 && c.aph(kMoon) > 60 && c.state(kPluto) == "DOB";
         },
         .to = report_append_doc_1, .text = "Обиду быстро забывает, стоит только пригреть и приласкать."},
        // Mars well placed by the status engine's verdict.
        {.id = "5", .when = [](const C& c) {
             // Both the Sun and Mars need a "DOB" state as well as a high aph, so a Mars of 80
             // with any other state leaves the sentence out.
             return c.sex() == kMale && c.state(kMars) == "DOB" && c.aph(kMars) > 65 && c.aph(kSun) > 99 &&
                    c.state(kSun) == "DOB";
         },
         .to = report_append_doc_1, .text = "Лживость и уклончивость Вам не свойственна, не любите лентяев."},
        {.id = "6", .when = [](const C& c) {
             // Pluto is capped here while Mars has a floor: Mars 41 with Pluto 44 passes these two
             // tests, and a Pluto of 45 ends the match.
             return c.sex() == kFemale && c.aph(kMars) > 40 && c.aph(kPluto) < 45 && c.cosm(kSaturn) < 1;
         },
         .to = report_append_doc_1,
         .text = "Если Вас подвергают травле, Вы становитеь скучной, серой и вялой, впадаете в депрессию."},
        {.id = "7", .when = [](const C& c) {
             // A good state for Pluto is combined with a ceiling on its aph. Row 2 wants Pluto
             // over 50, so the two rows can meet only when it lies between 50 and 56.
             return c.sex() == kFemale && c.state(kPluto) == "DOB" && c.cosm(kMars) > 4 && c.aph(kPluto) < 56 &&
                    c.aff(kSaturn) < 4 && c.aff(kPluto) < 6;
         },
         .to = report_append_doc_1, .text = "Не злопамятна, не печалится долго, живет настоящим."},
    }},
    {.value = 2, .heading = "  АСЦЕНДЕНТ В ТЕЛЬЦЕ", .heading_to = report_append_statist, .rows = {
        {.id = "1", .when = [](const C& c) {
             // std::abs makes the direction of the Venus karm irrelevant: -5 and 5 both pass, 4
             // and -4 do not. Mars and Pluto must both stay under 45.
             return c.vedic(kMars) == "BL" && c.aph(kVenus) > 80 && std::abs(c.karm(kVenus)) > 4 && c.aph(kMars) < 45 &&
                    c.aph(kPluto) < 45;
         },
         .to = report_append_doc_7, .text = "В обращении любезность, что помогает устранять препятствия."},
        {.id = "2", .when = [](const C& c) {
             // The last test crosses planets, Saturn's sup against the aff of Mars, so a change in
             // either score can switch the row. For example, 6 against 5 passes and 5 against 5
             // fails.
             return c.ess(kVenus) > 0 && c.aph(kVenus) > 80 && c.aph(kMars) < 40 && c.aph(kSaturn) < 80 &&
                    c.earth() > c.fire() && c.vedic(kSaturn) == "BL" &&
                    c.sup(kSaturn) > c.aff(kMars);
         },
         .to = report_append_doc_1, .text = "Уступчивость, если дело не касается личных интересов."},
        {.id = "3", .when = [](const C& c) {
             // Mars over 70 excludes rows 1 and 2, which cap it at 45 and 40. The cross and
             // element tests compare counts with each other, so a tie fails whatever its size.
             return c.sup(kJupiter) > 6 && c.aph(kJupiter) > 60 && c.aph(kMars) > 70 && c.aph(kSaturn) > 65 &&
                    c.cross_fixed() > c.cross_mutable() &&
                    c.earth() > c.air();
         },
         .to = report_append_doc_2,
         .text = "Финансовые сделки. Вкладываете деньги в обработку сырья, в приобретение ресурсов."},
        {.id = "4", .when = [](const C& c) {
             // Shares four tests with row 5: Saturn "BL", both states "DOB" and earth over 2. A
             // change to one of them here should be weighed against that row too.
             return c.vedic(kSaturn) == "BL" && c.aph(kSaturn) > 60 && c.aph(kJupiter) > 45 && c.karm(kSaturn) > 3 &&
                    c.earth() > 2 && c.state(kMercury) == "DOB" && c.state(kSaturn) == "DOB";
         },
         .to = report_append_doc_1,
         .text = "У Вас прочное стабильное отношение ко всем делам, твердость и рационализм в характере."},
        {.id = "5", .when = [](const C& c) {
             // Beyond the tests shared with row 4, this one asks for a "BL" Mercury and has its
             // own floors for Mercury, Venus, Jupiter and Mars. It sets no floor for Saturn's aph,
             // so it can hold where row 4 fails, for instance with Saturn at 55.
             return c.vedic(kMercury) == "BL" && c.vedic(kSaturn) == "BL" && c.state(kMercury) == "DOB" &&
                    c.state(kSaturn) == "DOB" && c.aph(kMercury) > 70 && c.aph(kVenus) > 80 && c.aph(kJupiter) > 60 &&
                    c.aph(kMars) > 50 && c.earth() > 2;
         },
         .to = report_append_doc_10,
         .text = "Редко нервничает, когда что-то не ладится, без паники встречает неприятности, твердо следуя к цели."},
    }},
    {.value = 3, .heading = "  АСЦЕНДЕНТ В БЛИЗНЕЦАХ", .heading_to = report_append_statist, .rows = {
        {.id = "1", .when = [](const C& c) {
             // Saturn as anareta rules the sentence out whatever the other scores are. The ess of
             // Venus is signed here, so -5 fails the test that 4 passes.
             return c.anareta() != kSaturn && c.aph(kMercury) > 70 && c.aph(kMoon) > 65 && c.aph(kVenus) > 80 &&
                    c.ess(kVenus) > 3;
         },
         .to = report_append_doc_1,
         .text = "Имеет сильное личное обаяние и ему часто прощают из-за этого все его грехи."},
    }},
    {.value = 4, .heading = "  АСЦЕНДЕНТ В РАКЕ", .heading_to = report_append_statist, .rows = {
        {.id = "1", .when = [](const C& c) { return c.aph(kMoon) > 65 && c.aff(kMoon) > 7; },
         .to = report_append_doc_12,
         .text = "От врагов нужно научиться сдержанности, практичности, целеустремленности и созидательному труду, прежде всего над собой, чтобы исправить искаженную манеру переживать и проявлять чувства: беспощадность врагов соответствует мере Вашего собственного эгоизма."},
        {.id = "2", .when = [](const C& c) {
             // The Moon and Saturn are split at the same figure, 80: the Moon must be above it and
             // Saturn below. Mercury's ess counts by size, so -5 is as good as 5.
             return c.water() > 1 && c.aph(kMoon) > 80 && c.aph(kSaturn) < 80 &&
                    std::abs(c.ess(kMercury)) > 4;
         },
         .to = report_append_doc_1, .text = "Не любит делиться своими знаниями."},
        {.id = "3", .when = [](const C& c) {
             // The karm of Uranus is taken by size and that of Jupiter with its sign: -6 passes
             // for Uranus, but Jupiter needs a positive value over 6.
             return c.aph(kUranus) > 40 && c.sup(kMars) > c.aff(kSaturn) && c.state(kMercury) == "DOB" &&
                    c.aph(kMercury) > 70 && c.aph(kChiron) > 25 && std::abs(c.karm(kUranus)) > 5 && c.karm(kJupiter) > 6;
         },
         .to = report_append_doc_1, .text = "Тонкое чувство юмора, шутки не бывают плоскими или заумными."},
        {.id = "4", .when = [](const C& c) {
             // Mars must be well placed by both status words and yet have an aph under 40, so a
             // higher Mars score turns this row off instead of on.
             return c.vedic(kMars) == "BL" && c.state(kMars) == "DOB" && c.aph(kNeptune) > 60 && c.aph(kMoon) > 80 &&
                    c.aph(kSaturn) > 50 && std::abs(c.karm(kVenus)) > 3 && c.aph(kMars) < 40 && c.aff(kMars) < 2;
         },
         .to = report_append_doc_1, .text = "Кроток, молчалив, старателен, флегматичен, благоразумен, мечтателен."},
        {.id = "5", .when = [](const C& c) {
             // Saturn's karm and sup have ceilings, not floors: 0 and 2 pass, and so does a
             // negative karm. Raising either score can only remove the sentence.
             return c.aff(kMoon) > 9 && c.state(kSaturn) == "POR" && c.karm(kSaturn) < 1 && c.sup(kSaturn) < 3;
         },
         .to = report_append_doc_1, .text = "30-й год жизни особенно несчастлив."},
        {.id = "6", .when = [](const C& c) {
             // A chart that passes this row also meets the conditions of row 10 (Moon aph over 99
             // and aff over 9) and of row 1 (over 65 and 7). Changing the Moon limits here alters
             // that nesting.
             return c.aff(kMoon) > 9 && c.aph(kMoon) > 99 && c.aph(kVenus) > 70 && c.karm(kVenus) > 0 &&
                    c.aff(kUranus) > 9 && c.aff(kNeptune) > 9;
         },
         .to = report_append_doc_1,
         .text = "Oпределённая робость, сдержанность и недоверие, которые ведут к странным событиям, к растущей требовательности и излишней осторожности."},
        {.id = "7", .when = [](const C& c) {
             // The limit of 4.5 lets a Jupiter karm of 5 or -5 through and stops 4.5 itself.
             // Neptune's karm is likewise judged by size, but its sup is not.
             return std::abs(c.karm(kNeptune)) > 2 && c.aph(kMoon) > 90 && c.aph(kUranus) > 55 && c.sup(kNeptune) > 6 &&
                    std::abs(c.karm(kJupiter)) > 4.5;
         },
         .to = report_append_doc_3,
         .text = "Вы любите сенсации и новости; Вас глубоко интересуют психические феномены и оккультные науки."},
        {.id = "8", .when = [](const C& c) {
             // Either route opens the row: Venus as profession significator with a Uranus karm
             // beyond 3 in size, or Uranus as alcocoden. The outer brackets matter, because &&
             // binds tighter than ||; without them the Venus route alone would make the row true
             // and skip the tests below.
             return ((c.profession_significator() == kVenus && std::abs(c.karm(kUranus)) > 3) || c.alcocoden() == kUranus) &&
                    c.aph(kUranus) > 55 && c.karm(kJupiter) > 5 && c.aph(kSaturn) > 65 && c.state(kNeptune) == "DOB" &&
                    c.karm(kNeptune) > 3;
         },
         .to = report_append_doc_5,
         .text = "Излюбленные занятия - история и археология, литература и музыка, театральная сцена и киноискусство."},
        {.id = "9", .when = [](const C& c) {
             // Apart from Pluto's floor, the tests are relative to Saturn. Karm values of -1 for
             // Mercury and 0 for Jupiter pass when Saturn has -2, so low scores do not block the
             // row by themselves.
             return c.aph(kPluto) > 65 && c.karm(kMercury) > c.karm(kSaturn) && c.karm(kJupiter) > c.karm(kSaturn) &&
                    c.aph(kJupiter) > c.aph(kSaturn) && c.cosm(kMercury) > c.cosm(kSaturn);
         },
         .to = report_append_doc_6,
         .text = "В молодые годы любят работу, связанную с поездками, командировками, путешествиями и всякого рода переменами."},
        {.id = "10", .when = [](const C& c) { return c.aph(kMoon) > 99 && c.aff(kMoon) > 9; },
         .to = report_append_doc_4,
         .text = "Вы стеснительны по природе, поэтому для истинного расцвета Вам нужны любовь и поддержка, а из врожденной неуверенности Вы прячетесь от любых неприятностей."},
    }},
    {.value = 5, .heading = "  АСЦЕНДЕНТ ВО ЛЬВЕ", .heading_to = report_append_statist, .rows = {
        {.id = "1", .when = [](const C& c) {
             // The Venus tests on this line apply to both routes in the brackets. The first takes
             // the Moon as alcocoden and a Venus karm over 1; the second does without the
             // alcocoden but wants that karm over 5 and "DOB" for the Sun and Venus. With the Moon
             // as alcocoden and a Venus karm of 2, sup values of 8 for Neptune and 12 for Pluto
             // are enough.
             return c.aph(kVenus) > 99 && c.ess(kVenus) > 17 && c.vedic(kVenus) == "BL" &&
                    ((c.alcocoden() == kMoon && c.sup(kNeptune) > 7 && c.karm(kVenus) > 1 && c.sup(kPluto) > 11) ||
                     (c.karm(kVenus) > 5 && c.karm(kNeptune) > 3 && c.state(kSun) == "DOB" && c.state(kVenus) == "DOB"));
         },
         .to = report_append_doc_5,
         .text = "Театральный актер, буквально купающийся в энергии восторга своих поклонников и во время спектакля щедро отдающий залу собственную энергию."},
    }},
    {.value = 6, .heading = "  АСЦЕНДЕНТ В ДЕВЕ", .heading_to = report_append_statist},
    {.value = 7, .heading = "АСЦЕНДЕНТ В ВЕСАХ", .heading_to = report_append_statist, .rows = {
        {.id = "1", .when = [](const C& c) {
             // Venus alone decides this row, by both status words and two scores; the karm is
             // signed, so -3 fails although its size is over 2.
             return c.vedic(kVenus) == "BL" && c.aph(kVenus) > 80 && c.karm(kVenus) > 2 && c.state(kVenus) == "DOB";
         },
         .to = report_append_doc_5, .text = "Любовь к красивым вещам, стремление к красоте в повседневной жизни."},
    }},
    {.value = 8, .heading = "АСЦЕНДЕНТ В СКОРПИОНЕ", .heading_to = report_append_statist},
    {.value = 9, .heading = "АСЦЕНДЕНТ В СТРЕЛЬЦЕ", .heading_to = report_append_statist, .rows = {
        {.id = "1", .when = [](const C& c) {
             return c.vedic(kVenus) == "BL" && c.aph(kJupiter) > 60 && c.karm(kVenus) > 3 && c.aph(kMoon) > 60 &&
                    c.aph(kMars) > 50 && c.aph(kVenus) > 85;
         },
         .to = report_append_doc_5, .text = "В Bac будут влюблены сразу несколько лиц противоположного пола."},
    }},
    {.value = 10, .heading = "  АСЦЕНДЕНТ В КОЗЕРОГЕ", .heading_to = report_append_statist, .rows = {
        {.id = "1", .when = [](const C& c) {
             // Venus must be drier and hotter than she is moist, but dry and heat are not compared
             // with each other. The ess values are compared by size: Mercury at -6 outranks Venus
             // at 5.
             return c.dry(kVenus) > c.moist(kVenus) && c.heat(kVenus) > c.moist(kVenus) &&
                    std::abs(c.ess(kMercury)) > std::abs(c.ess(kVenus)) && c.earth() > 2 &&
                    c.aph(kSaturn) > 85 && std::abs(c.karm(kSaturn)) > 4 && c.aph(kMercury) < 75;
         },
         .to = report_append_doc_1, .text = "Недоверчив и сух в манерах."},
    }},
    {.value = 11, .heading = "  АСЦЕНДЕНТ В ВОДОЛЕЕ", .heading_to = report_append_statist, .rows = {
        {.id = "1", .when = [](const C& c) {
             // The size of the Uranus karm has to pass 3 and also the size of Saturn's ess. A karm
             // of -5 passes against an ess of 4 and fails against -6.
             return c.aph(kUranus) > 55 && std::abs(c.karm(kUranus)) > 3 && c.aph(kChiron) > 25 &&
                    std::abs(c.karm(kUranus)) > std::abs(c.ess(kSaturn));
         },
         .to = report_append_doc_11, .text = "Интересуют оригинальные мысли и люди."},
        {.id = "2", .when = [](const C& c) {
             // Chiron's bar is lower than in row 1, 15 against 25, but its karm must be positive.
             // Neptune's karm is signed as well, so a strong negative value does not count.
             return c.aph(kChiron) > 15 && c.karm(kChiron) > 1 && c.aph(kMoon) > 80 && c.aph(kNeptune) > 55 &&
                    c.karm(kNeptune) > 4;
         },
         .to = report_append_doc_1,
         .text = "Вы привлекаете своей человечностью,понимаете чужое горе,делаете все,чтобы помочь попавшему в беду."},
    }},
    {.value = 12, .heading = " АСЦЕНДЕНТ В РЫБАХ", .heading_to = report_append_statist, .rows = {
        {.id = "1", .when = [](const C& c) {
             // Mercury has a ceiling here while the other scores have floors, so a Mercury of 75
             // or more drops the sentence even if Neptune and the Moon are high.
             return c.vedic(kVenus) == "BL" && c.karm(kNeptune) > 4 && c.aph(kNeptune) > 65 && c.aph(kMoon) > 60 &&
                    c.aph(kMercury) < 75;
         },
         .to = report_append_doc_12, .text = "Стремление к жертвенности по отношению к окружающему миру."},
    }},
}};
// clang-format on

// clang-format off
const Table<C> kSecondCuspSign{"natal_second_cusp_sign_texts", selected, {
    {.value = 1, .heading = "  КУСПИД 2 ДОМА В ОВНЕ", .heading_to = report_append_statist, .rows = {
        {.id = "1", .when = [](const C& c) { return c.aph(kMars) > 55 && c.aph(kJupiter) > 55 && c.aff(kMoon) > 7; },
         .to = report_append_doc_2, .text = "Тратятся деньги импульсивно и не всегда умеренно."},
        {.id = "2", .when = [](const C& c) {
             // A chart that passes here already meets row 3's limits for Mars and Pluto, both aph
             // and aff; it needs only Venus over 80 and Jupiter over 40 to get that sentence too.
             return c.aph(kPluto) > 70 && c.aff(kPluto) > 7 && std::abs(c.ess(kMars)) > 4 && c.aff(kMars) > 9 &&
                    c.aph(kMars) > 75 && c.aph(kChiron) > 139 && c.aff(kMercury) > 7 && c.aph(kLilith) > 13;
         },
         .to = report_append_doc_2,
         .text = "Если не удается сделать деньги самому, начинает искуссно манипулировать теми, кто способен их добыть."},
        {.id = "3", .when = [](const C& c) {
             // Looser on Mars and Pluto than row 2, but with floors for Venus and Jupiter that row
             // 2 lacks, so neither row implies the other.
             return c.aph(kMars) > 50 && c.aph(kPluto) > 40 && c.aph(kVenus) > 80 && c.aph(kJupiter) > 40 &&
                    c.aff(kPluto) > 5 && c.aff(kMars) > 5;
         },
         .to = report_append_doc_2, .text = "Вы можете заставить других потратить деньги на собственные нужды."},
    }},
    {.value = 2, .heading = "  КУСПИД 2 ДОМА В ТЕЛЬЦЕ", .heading_to = report_append_statist},
    {.value = 3, .heading = " КУСПИД 2 ДОМА В БЛИЗНЕЦАХ", .heading_to = report_append_statist},
    {.value = 4, .heading = "  КУСПИД 2 ДОМА В РАКЕ", .heading_to = report_append_statist, .rows = {
        {.id = "1", .when = [](const C& c) {
             // The two life scores must be worked out before this table runs. They are tested
             // together: wealth 70 with poverty 40 passes, wealth 70 with poverty 55 fails.
             return c.n().life_score_wealth > 65 && c.n().life_score_poverty < 50 && c.aph(kMercury) > 65 &&
                    c.sup(kMoon) > 8 && c.aph(kMoon) > 70;
         },
         .to = report_append_doc_2,
         .text = "Способность сколотить состояние в сфере услуг, так как инстинктивно чувствуются потребности клиента."},
        {.id = "2", .when = [](const C& c) { return c.aff(kMercury) > 1 && c.karm(kMercury) < 0; },
         .to = report_append_doc_12, .text = "Вас обворовывают по мелочам."},
        {.id = "3", .when = [](const C& c) {
             // Jupiter needs no fixed score, only more than Mars, while the sup of Venus must stay
             // under 3.
             return c.aph(kSaturn) > 75 && c.aph(kMoon) > 85 && c.aph(kJupiter) > c.aph(kMars) && c.sup(kVenus) < 3;
         },
         .to = report_append_doc_2, .text = "Умение экономить на мелочах."},
    }},
    {.value = 5, .heading = "  КУСПИД 2 ДОМА ВО ЛЬВЕ", .heading_to = report_append_statist},
    {.value = 6, .heading = "  КУСПИД 2 ДОМА В ДЕВЕ", .heading_to = report_append_statist},
    {.value = 7, .heading = "  КУСПИД 2 ДОМА В ВЕСАХ", .heading_to = report_append_statist},
    {.value = 8, .heading = "  КУСПИД 2 ДОМА В СКОРПИОНЕ", .heading_to = report_append_statist, .rows = {
        {.id = "1", .when = [](const C& c) {
             return c.aph(kChiron) > 20 && c.state(kMercury) == "POR" && c.aph(kUranus) > 40;
         },
         .to = report_append_doc_2, .text = "Вы пытаетесь заработать деньги авантюрными способами, без труда."},
    }},
    {.value = 9, .heading = "  КУСПИД 2 ДОМА В СТРЕЛЬЦЕ", .heading_to = report_append_statist, .rows = {
        {.id = "1", .when = [](const C& c) {
             // Saturn's cosm must exceed that of Mars and of Venus separately: 3 against 2 and 1
             // passes, 3 against 2 and 3 fails. The states are opposed as well, "POR" for Mercury
             // and Venus but "DOB" for Saturn.
             return c.state(kMercury) == "POR" && c.state(kVenus) == "POR" && c.state(kSaturn) == "DOB" &&
                    c.aph(kJupiter) > 45 && c.cosm(kSaturn) > c.cosm(kMars) && c.cosm(kSaturn) > c.cosm(kVenus);
         },
         .to = report_append_doc_1, .text = "Мало счастья в первой половине жизни, успех приходит во второй."},
    }},
    {.value = 10, .heading = "  КУСПИД 2 ДОМА В КОЗЕРОГЕ", .heading_to = report_append_statist},
    {.value = 11, .heading = "  КУСПИД 2 ДОМА В ВОДОЛЕЕ", .heading_to = report_append_statist},
    {.value = 12, .heading = " КУСПИД 2 ДОМА В РЫБАХ", .heading_to = report_append_statist},
}};
// clang-format on

// The headings of Aries to Virgo write the house in Roman figures, those of Libra
// to Pisces in Arabic ones.
// clang-format off
const Table<C> kThirdCuspSign{"natal_third_cusp_sign_texts", selected, {
    {.value = 1, .heading = "  КУСПИД III-го ДОМА в ОВНЕ", .heading_to = report_append_statist},
    {.value = 2, .heading = "  КУСПИД III-го ДОМА в ТЕЛЬЦЕ", .heading_to = report_append_statist},
    {.value = 3, .heading = "  КУСПИД III-го ДОМА в БЛИЗНЕЦАХ", .heading_to = report_append_statist, .rows = {
        {.id = "1", .when = [](const C& c) { return c.aph(kMercury) > 70; },
         .to = report_append_doc_3, .text = "Cвязи с людьми очень изменчивы."},
    }},
    {.value = 4, .heading = "  КУСПИД III-го ДОМА в РАКЕ", .heading_to = report_append_statist},
    {.value = 5, .heading = "  КУСПИД III-го ДОМА во ЛЬВЕ", .heading_to = report_append_statist, .rows = {
        {.id = "1", .when = [](const C& c) {
             return c.aph(kSun) > 85 && c.aph(kMars) > 65 && c.aph(kVenus) > 80 && c.sup(kSun) > 7 &&
                    c.state(kMars) == "DOB";
         },
         .to = report_append_doc_3, .text = "Aнтипатия к хитрости, изворотливости, к лукавому мудрствованию."},
        {.id = "2", .when = [](const C& c) {
             // Mercury alone decides: a signed karm over 5, a "DOB" state and an aph over 99 are
             // needed together.
             return c.aph(kMercury) > 99 && c.state(kMercury) == "DOB" && c.karm(kMercury) > 5;
         },
         .to = report_append_doc_3,
         .text = "Вы обладаетe хорошими литературными способностями, но писать письма не любите."},
        {.id = "3", .when = [](const C& c) {
             // Uranus passes with a karm of -5 or 5, whereas Jupiter's must be positive and over
             // 7.
             return c.karm(kJupiter) > 7 && c.aph(kMercury) > 70 && std::abs(c.karm(kUranus)) > 4 &&
                    c.sup(kMercury) > 7 && c.aph(kUranus) > 45;
         },
         .to = report_append_doc_3, .text = "Способности к языкам."},
        {.id = "4", .when = [](const C& c) {
             // The sum weighs both kinds of score alike: a sup of 7 with an aff of 2 passes, and
             // so does 2 with 7, since both give 9. The state test is what keeps out a Mercury
             // that is not "DOB".
             return c.sup(kMercury) + c.aff(kMercury) > 8 && c.fire() > c.earth() &&
                    c.aph(kMercury) > 70 && c.state(kMercury) == "DOB";
         },
         .to = report_append_doc_1, .text = "Bечно не хватает времени, постоянно торопится."},
        {.id = "5", .when = [](const C& c) { return c.aph(kSun) > 80 && c.ben(kMercury) > 4 && c.sup(kMercury) > 7; },
         .to = report_append_doc_3, .text = "Вы любите читать и быть хорошо информированными."},
    }},
    {.value = 6, .heading = "  КУСПИД III-го ДОМА в ДЕВЕ", .heading_to = report_append_statist, .rows = {
        {.id = "1", .when = [](const C& c) {
             // The second ess looks up whichever point the session names as classic ruler of cusp
             // III, so that array must be set first. If the ruler is Mercury itself, the first
             // test already covers it, as a value below -4 is also below -3.
             return c.ess(kMercury) < -4 && c.ess(c.n().natal_cusp_classic_ruler[3]) < -3 &&
                    c.state(kMercury) == "POR" && c.aff(kMars) > 8;
         },
         .to = report_append_doc_3, .text = "Часто бывает в ссоре с сестрами, братьями."},
    }},
    {.value = 7, .heading = "  КУСПИД 3 ДОМА в ВЕСАХ", .heading_to = report_append_statist},
    {.value = 8, .heading = " КУСПИД 3 ДОМА в СКОРПИОНЕ", .heading_to = report_append_statist},
    {.value = 9, .heading = " КУСПИД 3 ДОМА в СТРЕЛЬЦЕ", .heading_to = report_append_statist, .rows = {
        {.id = "1", .when = [](const C& c) {
             // Jupiter's ess counts by size, so a strongly negative one also qualifies. Its aph
             // must beat both 65 and Saturn's: 70 fails against a Saturn of 75.
             return std::abs(c.ess(kJupiter)) > 6 && c.sup(kJupiter) > 7 && c.aph(kJupiter) > c.aph(kSaturn) &&
                    c.aph(kJupiter) > 65 && c.aph(kSun) > 90;
         },
         .to = report_append_doc_3, .text = "Щедрость в отношениях с родней и соседями."},
    }},
    {.value = 10, .heading = "  КУСПИД 3 ДОМА в КОЗЕРОГЕ", .heading_to = report_append_statist},
    {.value = 11, .heading = "  КУСПИД 3 ДОМА в ВОДОЛЕЕ", .heading_to = report_append_statist},
    {.value = 12, .heading = "  КУСПИД 3 ДОМА в РЫБАХ", .heading_to = report_append_statist},
}};
// clang-format on

int cusp_sign(const Session& s, int cusp) { return sign_number(s.natal_cusps[cusp]); }

using SignTexts = void (*)(Session&, int);

// The cusp's own sign, then the sign after it when the next cusp lies in another
// sign, and one more when the next cusp is three signs on. Where the count passes
// the next cusp's sign it goes on from Aries; but when the next cusp of the
// Ascendant is in Aries, the count goes on to Pisces first.
void hand_on(Session& s, int cusp, SignTexts texts) {
    // Cusps are indexed by house number and the next one is read below, so the call for cusp 3
    // needs natal_cusps filled up to index 4.
    int sign = cusp_sign(s, cusp);
    texts(s, sign);
    const int next = cusp_sign(s, cusp + 1);
    // With both cusps in one sign nothing follows, but that sign has been read already, so this
    // return must stay after the first call.
    if (next == sign) return;
    sign += 1;
    // With the Ascendant in sign 11 and cusp II in sign 1, the count stands at 12 here. The flag
    // stops the reset below, so Pisces is read.
    const bool count_to_pisces = cusp == 1 && next == 1;
    // The test against 12 still matters when the flag is set: from Pisces to Aries the count is 13
    // and the flag disables the first half, so without it 13 would be passed on, which matches no
    // case.
    if ((next < sign && !count_to_pisces) || sign > 12) sign = 1;
    texts(s, sign);
    // From sign 3 to sign 6 the count is 4 here, and 6 - 4 = 2 adds sign 5. From 3 to 4 the
    // difference is 0 and from 3 to 5 it is 1, so sign 4 is the last one read.
    if (next - sign == 2) texts(s, ++sign);
}

// The signs that lie wholly between cusps II and III, at most two of them.
void second_cusp_block(Session& s) {
    // Differs from hand_on when cusp III lies in the very next sign: from 3 to 4 only sign 3 is
    // read here, while hand_on would read sign 4 as well.
    int sign = cusp_sign(s, 2);
    natal_second_cusp_sign_texts(s, sign);
    const int next = cusp_sign(s, 3);
    if (next == sign) return;
    // Reads the following sign only if cusp III lies beyond it: from 3 to 5 that is sign 4. The
    // second half serves 11 to 1, where next > sign is false and Pisces would otherwise be passed
    // over.
    if ((next > sign && next - sign > 1) || (next == 1 && sign == 11)) natal_second_cusp_sign_texts(s, sign + 1);
    sign += 1;
    // Handles the step over the end of the zodiac. From 12 to 2 the count is 13, so it restarts at
    // 1 and Aries is read; then 2 - 1 = 1 ends the block.
    if (next < sign) {
        sign = 1;
        natal_second_cusp_sign_texts(s, sign);
    }
    // From 3 to 6 sign 4 has been read above, and 6 - 4 = 2 adds sign 5; cusp III's own sign is
    // left out. After a restart it works the same way: from 12 to 3 it adds sign 2 to sign 1.
    if (next - sign == 2) natal_second_cusp_sign_texts(s, ++sign);
}

}  // namespace

// The caller supplies the sign, so one table serves both the cusp's own sign and the signs handed
// on after it. A number outside 1..12 matches no case.
void natal_ascendant_sign_texts(Session& s, int sign) { read(kAscendantSign, s, sign); }
void natal_second_cusp_sign_texts(Session& s, int sign) { read(kSecondCuspSign, s, sign); }
void natal_third_cusp_sign_texts(Session& s, int sign) { read(kThirdCuspSign, s, sign); }

// Runs the three cusps in house order, and the output is appended in that order, so swapping the
// calls would reorder the headings. Cusp II has its own block because its rule for the following
// signs differs from the one the other two share. The session must already hold the cusps and the
// scores that the rows test.
void natal_first_houses_sign_texts(Session& s) {
    hand_on(s, 1, natal_ascendant_sign_texts);
    second_cusp_block(s);
    hand_on(s, 3, natal_third_cusp_sign_texts);
}
