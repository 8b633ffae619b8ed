// Mercury in the whole-sign houses I to XI: appearance and talents, intellect,
// brothers and sisters, property and the mother, work and nerves, trade, fame,
// learning and speech, career and side incomes. Mercury in house XII reads nothing.
#include <cmath>

#include "reading/reading_context.h"
#include "profession/profession_state.h"
#include "report/report_channels.h"
#include "vedic/houses/vedic_house_rows.h"
#include "vedic/vedic_reading.h"

namespace {

using C = const Reading&;
using Step = Reading&;

// The first of the houses I to XI that holds Mercury's sign; 0 for house XII.
double mercury_house(C c) { return vedic_rows::first_house_holding(c, kMercury, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}); }

using vedic_rows::none_of;
using vedic_rows::ruler_of;
// Casts the ruler stored for cusp 9 to int so that it can be compared with the planet constants
// and passed to ess. The index is the house number itself, not the number less one. Row IX.1 uses
// this ruler beside ruler_of(c, 9), so the two lookups must not be swapped for one another.
int classic9(C c) { return static_cast<int>(c.n().natal_cusp_classic_ruler[9]); }

// Shared by rows IV.1, X.1 and XI.1. Mercury's house resolves to a single number, so one pass adds
// at most one point. The score is changed in place and later rows of the same house test it, which
// is why the raising row stands first in its block.
void raise_wealth(Step c) { c.n().life_score_wealth += 1; }

// clang-format off
const ReadingTable kMercuryInHouses{"vedic_mercury_house_reading", mercury_house, {
    {.value = 1, .heading_when = rules::Heading::None, .rows = {
        {.id = "I.1", .then = [](Step c) { c.n().health_score += 1; }},
        {.id = "I.2", .when = [](C c) {
             // This row writes nothing itself and serves as the gate for I.3 and I.4, and through
             // I.4 for I.5. Either bracket opens it: with Mercury's karm at 5, Venus's aph at 121
             // and the Moon at "BL" the first holds, while a Venus aph of 81 can pass only through
             // the second, with its further conditions on Mercury and Uranus.
             return (c.karm(kMercury) > 4 && c.aph(kVenus) > 120 && c.vedic(kMoon) == "BL") ||
                    (c.state(kVenus) == "DOB" && c.aph(kVenus) > 80 && c.aph(kMercury) > 75 && c.sup(kMercury) > 4 &&
                     c.aph(kUranus) > 55); }},
        {.id = "I.3", .inside = "I.2", .when = [](C c) { return c.ben(kMercury) > c.mal(kMercury); },
         .to = report_append_doc_1, .text = "Mоложавая внешность, разумность, образованы и знающи."},
        {.id = "I.4", .inside = "I.2", .when = [](C c) {
             // The anareta test shuts this line off when Venus holds that role, however high her
             // other values are. I.5 hangs from this row, so a change here also moves the
             // kind-hearted line.
             return c.anareta() != kVenus && c.karm(kVenus) > 3 && c.karm(kMoon) > 1 && c.ben(kVenus) > 15; },
         .to = report_append_doc_1, .text = "Вы забавны, опрятны, хорошо одеваeтесь."},
        {.id = "I.5", .inside = "I.4", .when = [](C c) {
             // Saturn and Mars are each weighed against themselves, ben over mal, so a tie fails:
             // 8 against 8 does not pass. The wording begins with "Также" (also), which reads
             // properly only after the line of I.4, hence the nesting.
             return c.karm(kSun) > 0 && c.ben(kSaturn) > c.mal(kSaturn) && c.vedic(kJupiter) == "BL" &&
                    c.ben(kMars) > c.mal(kMars); },
         .to = report_append_doc_1, .text = "Также добры сердцем и незлопамятны."},
        {.id = "I.6", .when = [](C c) {
             // Two separate routes to the writer line. The first leans on the states of Mercury
             // and Jupiter with Saturn's karm, the second on Mercury's "BL" with higher aph
             // limits. Mercury's sup must exceed 6 on the first and 8 on the second, so a value of
             // 7 leaves just the first open.
             return (c.state(kMercury) == "DOB" && c.sup(kMercury) > 6 && c.karm(kSaturn) > 5 && c.state(kJupiter) == "DOB" &&
                     c.aph(kNeptune) > 60) ||
                    (c.ben(kMercury) > 5 && c.vedic(kMercury) == "BL" && c.aph(kSaturn) > 75 && c.aph(kUranus) > 60 &&
                     c.aph(kJupiter) > 65 && c.sup(kMercury) > 8 && c.aph(kMercury) > 85); },
         .to = report_append_doc_10, .text = "Можете быть писателем."},
        {.id = "I.7", .when = [](C c) {
             return (c.karm(kMercury) > 0 && c.ben(c.lord(10)) > 9) || (c.ben(c.lord(1)) > 12 && c.ben(c.lord(10)) > 15); }},
        {.id = "I.8", .inside = "I.7", .when = [](C c) {
             return c.aph(kMercury) > 80 && c.aph(kChiron) > 25 && c.sup(kMercury) > 5; },
         .to = report_append_doc_10, .text = "Можете преуспеть в любой профессии, имеющей отношение к средствам коммуникации."},
        {.id = "I.9", .when = [](C c) {
             // The list of excluded anaretas guards the first bracket alone; the second can hold
             // whatever planet has that role. It asks less of Neptune, above 50 instead of 80, but
             // brings in Chiron and Saturn and wants more of Uranus.
             return (none_of(c.anareta(), {kSaturn, kVenus, kMercury, kUranus}) && c.aph(kNeptune) > 80 &&
                     c.ben(c.lord(10)) > 15 && c.aph(kUranus) > 50 && c.sup(kUranus) > 6 && c.karm(kUranus) > 1) ||
                    (c.aph(kNeptune) > 50 && c.aph(kChiron) > 25 && c.karm(kChiron) > 2 && c.aph(kSaturn) > 65 &&
                     c.aph(kUranus) > 60); },
         .to = report_append_doc_5, .text = "Возможен талант или интерес к математике, поэзии, искусству или астрологии."},
        {.id = "I.10", .when = [](C c) {
             // The first bracket is close to that of I.9, but Neptune must pass 85 and the tenth
             // lord is not asked about. On those brackets, Neptune at 82 can give I.9 alone, and
             // Neptune at 90 with a tenth lord at ben 10 gives I.10 alone. Chiron's karm counts by
             // size, so -4 serves as well as 4.
             return (none_of(c.anareta(), {kSaturn, kVenus, kMercury, kUranus}) && c.aph(kNeptune) > 85 &&
                     c.aph(kUranus) > 50 && c.sup(kUranus) > 6 && c.karm(kUranus) > 1) ||
                    (c.aph(kNeptune) > 50 && c.aph(kUranus) > 60 && c.aph(kMercury) > 99 && std::abs(c.karm(kChiron)) > 3); },
         .to = report_append_doc_11, .text = "Вы можете любить медицину, астрологию, религию или что-либо, несущее новую весть."},
        {.id = "I.11", .when = [](C c) {
             return c.sup(kMercury) > 7 && c.anareta() != kMercury && c.karm(kMercury) > 4 && c.ben(kMercury) > 6 &&
                    c.ben(kVenus) > 12; },
         .to = report_append_doc_3, .text = "Возможна высокая квалификация в языках."},
    }},
    {.value = 2, .heading_when = rules::Heading::None, .rows = {
        {.id = "II.1", .when = [](C c) {
             // Mercury as anareta closes the first bracket but not the second, which rests on
             // Mercury's sup and karm together with Jupiter, Saturn and Uranus.
             return (c.anareta() != kMercury && c.aph(kMercury) > 99 && c.vedic(kMercury) == "BL") ||
                    (c.sup(kMercury) > 8 && c.karm(kMercury) > 3 && c.aph(kJupiter) > 65 && c.karm(kJupiter) > 5 &&
                     c.state(kSaturn) == "DOB" && c.aph(kUranus) > 45); },
         .to = report_append_doc_3, .text = "Прекрасная позиция планет для интеллектуальной и ораторской деятельности."},
        {.id = "II.2", .when = [](C c) {
             // Every condition is joined by "and", so one weak planet drops the line. The row also
             // opens II.3 and through it II.4 and II.5, so loosening a limit here can bring in up
             // to three lines.
             return c.anareta() != kMercury && c.ben(kSaturn) > 12 && c.aph(kMercury) > 70 && c.state(kMercury) == "DOB" &&
                    c.aph(kSaturn) > 75 && c.state(kSun) == "DOB" && c.aph(kUranus) > 45 && c.ben(kMercury) > 9; },
         .to = report_append_doc_3, .text = "Вы будете ученым, Ваши знания будут глубоки."},
        {.id = "II.3", .inside = "II.2", .when = [](C c) {
             // II.2 has already required Mercury's "DOB" and an aph above 70, so sup above 5 is
             // what decides here. The row writes nothing; II.5 has no test of its own and follows
             // whenever this one holds, while II.4 asks for more.
             return c.sup(kMercury) > 5 && c.state(kMercury) == "DOB" && c.aph(kMercury) > 70; }},
        {.id = "II.4", .inside = "II.3", .when = [](C c) {
             // Sup above 7 is enough alone. Between 5 and 7 the line needs Mercury's karm above 1
             // and Chiron's aph above 25: sup 6, karm 2 and Chiron 30 pass, sup 6 with karm 1 does
             // not.
             return (c.karm(kMercury) > 1 && c.aph(kChiron) > 25) || c.sup(kMercury) > 7; },
         .to = report_append_doc_2, .text = "Tалант, остроумие."},
        {.id = "II.5", .inside = "II.3", .to = report_append_doc_2, .text = "Вы будете зарабатывать деньги посредством своего интеллекта."},
        {.id = "II.6", .when = [](C c) {
             // The absolute value lets a Uranus karm of either sign count, provided it is large:
             // -6 and 6 pass, 5 and -5 do not, since the limit is strict.
             return c.karm(kJupiter) > 6 && c.sup(kMercury) > 8 && c.state(kSun) == "DOB" && c.aph(kUranus) > 45 &&
                    c.aph(kJupiter) > 55 && std::abs(c.karm(kUranus)) > 5; },
         .to = report_append_doc_3, .text = "Возможна высокая квалификация в религиозных писаниях и иностранных языках."},
        {.id = "II.7", .when = [](C c) {
             // Wealth has to beat both poverty and the fixed floor of 80: 81 against 80 passes, 81
             // against 81 fails, and 80 fails whatever poverty is. House II raises neither score,
             // so the values are those the session brought in.
             return c.vedic(kMercury) == "BL" && c.karm(kJupiter) > 8 && c.aph(kJupiter) > 85 &&
                    c.n().life_score_wealth > c.n().life_score_poverty && c.n().life_score_wealth > 80 && c.sup(kJupiter) > 8; },
         .to = report_append_doc_2, .text = "Будет богат."},
    }},
    {.value = 3, .heading_when = rules::Heading::None, .rows = {
        {.id = "III.1", .when = [](C c) { return none_of(c.anareta(), {kMercury, kJupiter}); }},
        {.id = "III.2", .inside = "III.1", .when = [](C c) {
             // The first bracket needs the ruler of house IX as well as moderate Saturn and
             // Mercury values. The second drops that ruler and Mercury's aph, but asks for more
             // elsewhere: Saturn at 92, sup 8 and karm 6 pass by it alone. III.1 has already ruled
             // out Mercury and Jupiter as anareta.
             return (c.karm(ruler_of(c, 9)) > 1 && c.aph(kSaturn) > 70 && c.sup(kMercury) > 3 && c.karm(kMercury) > 1 &&
                     c.aph(kMercury) > 95) ||
                    (c.aph(kSaturn) > 90 && c.sup(kMercury) > 7 && c.karm(kMercury) > 5); },
         .to = report_append_doc_3, .text = "Будет талантлив в литературной области."},
        {.id = "III.3", .when = [](C c) {
             // A silent gate for III.4. Its excluded planets are Saturn and Mercury, not the
             // Mercury and Jupiter of III.1, so with Jupiter as anareta this branch can open while
             // III.2 stays shut.
             return c.aph(kSaturn) > 60 && c.sup(kMercury) > 4 && none_of(c.anareta(), {kSaturn, kMercury}); }},
        {.id = "III.4", .inside = "III.3", .when = [](C c) { return c.karm(kMercury) > 2.5 || c.state(kMercury) == "DOB"; },
         .to = report_append_doc_3, .text = "Cпособность работать с цифрами и фактами."},
        {.id = "III.5", .when = [](C c) {
             return c.profession_significator() == kVenus && c.state(kVenus) == "DOB" && c.vedic(kVenus) == "BL" &&
                    c.aph(kVenus) > 95; },
         .to = report_append_doc_5, .text = "Mожет быть искусен как певец, танцор, актер или музыкант."},
        {.id = "III.6", .when = [](C c) { return c.ben(kMercury) > 12 && c.aph(kMercury) > 90 && c.sup(kMercury) > 7; },
         .to = report_append_doc_2, .text = "Ваши усилия могут быть связаны с бизнесом или коммерцией."},
        {.id = "III.7", .when = [](C c) {
             // A silent gate for the lines on relatives and on travel, III.8, III.10 and III.11.
             // One of three signs is enough: Mercury's "DOB", ben above 11, or aph above 97
             // together with sup above 4.
             return c.state(kMercury) == "DOB" || c.ben(kMercury) > 11 || (c.aph(kMercury) > 97 && c.sup(kMercury) > 4); }},
        {.id = "III.8", .inside = "III.7", .when = [](C c) {
             // Both brackets need a karm above 2.5, so whenever this row holds III.10 holds too.
             // The reverse is not so: karm 3 with ben 8 and mal 10 gives III.10 but not this line.
             // III.9 sits inside this row, so happiness from relatives is spoken of after many
             // have been found.
             return (c.karm(kMercury) > 5 && c.ben(kMercury) > 9) || (c.karm(kMercury) > 2.5 && c.mal(kMercury) < 9); },
         .to = report_append_doc_3, .text = "У Вас будет много братьев или сестер."},
        {.id = "III.9", .inside = "III.8", .when = [](C c) { return c.ben(kMercury) > 14 && c.mal(kMercury) < 7; },
         .to = report_append_doc_3, .text = "Много счастья от них."},
        {.id = "III.10", .inside = "III.7", .when = [](C c) { return c.karm(kMercury) > 2.5; },
         .to = report_append_doc_3, .text = "Младшие родственники будут интеллектуальны."},
        {.id = "III.11", .inside = "III.7", .when = [](C c) {
             // The anareta is tested afresh because III.7 does not look at it. Mercury's karm
             // counts by size here, so -2 passes, although the same value fails III.10.
             return none_of(c.anareta(), {kMercury, kJupiter}) && c.aph(kMercury) > 90 && std::abs(c.karm(kMercury)) > 1; },
         .to = report_append_doc_3, .text = "Будет много дел, связанных с поездками."},
        {.id = "III.12", .when = [](C c) {
             // The negative counterpart of the rows above: each condition points to a troubled
             // Mercury or Mars, and all must agree. Karm below -1 cannot meet the limit of 2.5 in
             // III.10, so this line and that one exclude each other.
             return c.karm(kMercury) < -1 && c.mal(kMercury) > 6.5 && c.karm(kMars) < -3.5 && c.state(kMercury) == "POR" &&
                    c.vedic(kMercury) != "BL" && c.aff(kMars) > 5; },
         .to = report_append_doc_1, .text = "Личность будет непостоянна, нервозна, возбудима или неустойчива."},
        {.id = "III.13", .when = [](C c) { return c.sup(kMercury) > 7 && c.ben(kJupiter) > 9 && c.aph(kJupiter) > 80; },
         .to = report_append_doc_11, .text = "Любят учиться, дружат с крупными бизнесменами."},
        {.id = "III.14", .when = [](C c) {
             // Stricter on Mercury's karm than III.12, below -5 instead of -1, and it takes its
             // support from the Moon and Uranus instead of Mars. A chart may therefore give either
             // line, both or neither.
             return c.ess(kMoon) < -5 && c.vedic(kMercury) != "BL" && c.karm(kMercury) < -5 && c.karm(kUranus) < -4 &&
                    c.state(kMercury) == "POR" && c.aff(kUranus) > 13; },
         .to = report_append_doc_6, .text = "Предрасположены к нервным заболеваниям."},
    }},
    {.value = 4, .heading_when = rules::Heading::None, .rows = {
        {.id = "IV.1", .then = raise_wealth},
        {.id = "IV.2", .when = [](C c) {
             // Two lookups meet here: the ruler of house III is judged by karm and sup, the lord
             // of house IV by ben. IV.3 is nested in this row, so the degree line needs these
             // conditions besides its own on house IX.
             return none_of(c.anareta(), {kMercury, kJupiter}) && c.karm(ruler_of(c, 3)) > 2 && c.ben(c.lord(4)) > 7 &&
                    c.aph(kMercury) > 75 && c.sup(ruler_of(c, 3)) > 3.5 && c.sup(kMercury) > 2; },
         .to = report_append_doc_3, .text = "Oчень хорошо для интеллектуальной и образовательной деятельности."},
        {.id = "IV.3", .inside = "IV.2", .when = [](C c) {
             return c.anareta() != ruler_of(c, 9) && c.karm(ruler_of(c, 9)) > 2 && c.ben(c.lord(9)) > 17; },
         .to = report_append_doc_9, .text = "Вы получите прекрасное образование и достигнете высокой ученой степени."},
        {.id = "IV.4", .when = [](C c) {
             // The exclusion list mixes fixed planets with the ruler of house IV, worked out for
             // this chart. If that ruler is itself Saturn or Jupiter the list holds it twice,
             // which changes nothing.
             return none_of(c.anareta(), {kSaturn, kJupiter, ruler_of(c, 4)}) && c.aph(kSaturn) > 60 && c.karm(ruler_of(c, 4)) > 5 &&
                    c.aph(ruler_of(c, 4)) > 99 && c.ben(c.lord(4)) > 6; },
         .to = report_append_doc_4, .text = "Будут собственная земля,дома и средства передвижения."},
        {.id = "IV.5", .when = [](C c) {
             // A well placed Moon is enough if she is not the anareta. Otherwise the second
             // bracket needs a positive mother welfare score. This table just reads that score, so
             // it must have been settled before this reading starts.
             return (c.anareta() != kMoon && c.ben(kMoon) > 14) ||
                    (c.s.vedic.mother_welfare_score > 0 && c.aph(kMoon) > 80 && c.karm(kMoon) > 2 && c.karm(ruler_of(c, 4)) > 4); },
         .to = report_append_doc_4, .text = "Mать будет учена и разумна."},
        {.id = "IV.6", .when = [](C c) {
             // IV.1 has already added its point when this comparison is made. Wealth and poverty
             // tied at 50 become 51 against 50 and pass, so moving IV.1 below this row would
             // change the result for such a chart.
             return c.karm(ruler_of(c, 11)) > 5 && c.ben(c.lord(11)) > 12 && none_of(c.anareta(), {kSaturn, kJupiter}) &&
                    c.n().life_score_wealth > c.n().life_score_poverty && c.ben(kJupiter) > 12 && c.ben(kVenus) > 24 &&
                    c.aph(kJupiter) > 55; },
         .to = report_append_doc_2, .text = "Вы будете богаты, у Вас будет много друзей."},
    }},
    {.value = 5, .heading_when = rules::Heading::None, .rows = {
        {.id = "V.1", .then = [](Step c) { c.n().life_score_children += 1; }},
        {.id = "V.2", .when = [](C c) {
             // A silent gate: V.3 lies inside it and V.4 inside V.3, so the two character lines
             // build on one another. V.5 stands outside and can be written when this row fails.
             return c.aff(kMars) < 5 && c.vedic(kJupiter) == "BL" && c.aph(kNeptune) > 65 && c.vedic(kSaturn) == "BL"; }},
        {.id = "V.3", .inside = "V.2", .when = [](C c) {
             return c.karm(kSun) > 5 && c.sup(kNeptune) > 7 && c.karm(kMercury) >= 0; },
         .to = report_append_doc_1, .text = "Добродетелен, утончен, хороший характер."},
        {.id = "V.4", .inside = "V.3", .when = [](C c) {
             // V.2 has already demanded Jupiter's "BL", so Neptune's karm and the Sun's state are
             // what can still fail here.
             return c.vedic(kJupiter) == "BL" && c.karm(kNeptune) > 3 && c.state(kSun) == "DOB"; },
         .to = report_append_doc_9, .text = "Религиозен и стремится совершать хорошие поступки."},
        {.id = "V.5", .when = [](C c) {
             return none_of(c.anareta(), {kNeptune, kUranus}) && c.aph(kNeptune) > 65 && c.aph(kUranus) > 75 &&
                    c.sup(kNeptune) > 12 && c.karm(kUranus) > 3; },
         .to = report_append_doc_9, .text = "Превосходная позиция планет для знания религиозных писаний и мантр или духовных практик."},
    }},
    {.value = 6, .heading_when = rules::Heading::None, .rows = {
        {.id = "VI.1", .when = [](C c) { return c.aph(kJupiter) > 55 && c.aph(kMars) > 75 && c.karm(kJupiter) > 6; }},
        {.id = "VI.2", .inside = "VI.1", .when = [](C c) {
             // The second link of a chain of four, VI.1 to VI.4, in which the last alone carries
             // text. A single failed condition at one level silences the boasting line, and
             // loosening this row has no effect unless the other three also hold.
             return c.sup(kMars) > 7 && c.aph(kMercury) > 70 && c.karm(ruler_of(c, 3)) > 1; }},
        {.id = "VI.3", .inside = "VI.2", .when = [](C c) { return std::abs(c.karm(kMars)) > 1 && c.aff(kMercury) > 15; }},
        {.id = "VI.4", .inside = "VI.3", .when = [](C c) { return c.aff(kJupiter) > 8 && c.mal(kMars) > 15; },
         .to = report_append_doc_10, .text = "Будет несколько надменен и будет любить «пустить пыль в глаза» или хвастать о себе."},
        {.id = "VI.5", .when = [](C c) {
             // A high-pay line resting on Jupiter, Saturn and the rulers of houses VI and X. VI.7
             // repeats these limits, some of them raised, so edits to one row should be checked
             // against the other.
             return c.karm(kJupiter) > 6 && c.ben(kJupiter) > 11 && c.ben(c.lord(10)) > 16 && c.aph(kSaturn) > 85 &&
                    c.karm(kSaturn) > 3 && c.ben(c.lord(6)) > 9 && c.aph(kJupiter) > 55 && c.sup(kJupiter) > 4 &&
                    c.karm(ruler_of(c, 10)) > 1; },
         .to = report_append_doc_10, .text = "Будет хорошая работа с высокой оплатой."},
        {.id = "VI.6", .when = [](C c) {
             // This row looks at the alcocoden where its neighbours mostly look at the anareta.
             // Ben must be under 3 while mal is over 13, so a Mercury with much of both, say ben
             // 10 and mal 14, does not qualify.
             return c.alcocoden() != kMercury && c.ben(kMercury) < 3 && c.mal(kMercury) > 13 && c.karm(kMercury) < 0 &&
                    c.aff(kMercury) > 15; },
         .to = report_append_doc_6, .text = "Mогут быть нервные расстройства,дефекты речи,ментальные проблемы и слабое здоровье."},
        {.id = "VI.7", .inside = "VI.6", .when = [](C c) {
             // Meets all the limits of VI.5, with Saturn's karm raised to 4 and the sixth lord's
             // ben to 11, then adds a negative ruler of house VI. Whenever it holds VI.5 holds
             // too, so the reader gets good pay and trouble with subordinates together. It also
             // needs VI.6, in which it is nested.
             return c.karm(kJupiter) > 6 && c.ben(kJupiter) > 11 && c.ben(c.lord(10)) > 16 && c.aph(kSaturn) > 85 &&
                    c.karm(kSaturn) > 4 && c.ben(c.lord(6)) > 11 && c.aph(kJupiter) > 55 && c.sup(kJupiter) > 4 &&
                    c.karm(ruler_of(c, 10)) > 1 && c.karm(ruler_of(c, 6)) < 0 && c.mal(c.lord(6)) > 8; },
         .to = report_append_doc_6, .text = "Будут трудности в профессиональной сфере и с подчиненными."},
    }},
    {.value = 7, .heading_when = rules::Heading::None, .rows = {
        {.id = "VII.1", .when = [](C c) {
             // Wealth equal to poverty fails, as the comparison is strict, and house VII has no
             // row that adds a point first. VII.2 depends on this row, so the trade line cannot
             // appear without the line on wealth and honour.
             return none_of(c.anareta(), {kVenus, kJupiter, kSaturn}) && c.n().life_score_wealth > c.n().life_score_poverty &&
                    c.ben(kVenus) > 11 && c.ben(kJupiter) > 9 && c.ben(c.lord(10)) > 9; },
         .to = report_append_doc_2, .text = "Хорошая позиция планет для богатства, счастья, почета."},
        {.id = "VII.2", .inside = "VII.1", .when = [](C c) {
             return c.karm(kMercury) > 1 && c.sup(kMercury) > 4.5 && c.anareta() != kMercury; },
         .to = report_append_doc_2, .text = "Может быть очень опытен в коммерции или торговле."},
    }},
    {.value = 8, .heading_when = rules::Heading::None, .rows = {
        {.id = "VIII.1", .when = [](C c) {
             return c.ben(kVenus) > 12 && none_of(c.anareta(), {kJupiter, kSaturn}) && c.aph(kJupiter) > 70 &&
                    c.sup(kJupiter) > 8 && c.ben(kJupiter) > 12; },
         .to = report_append_doc_10, .text = "Вы будете знамениты или у Вас будет высокий статус."},
        {.id = "VIII.2", .when = [](C c) { return none_of(c.anareta(), {kMercury, kSaturn}); }},
        {.id = "VIII.3", .inside = "VIII.2", .when = [](C c) {
             // Either Mercury's karm is backed by Uranus and Neptune, or a very high Mercury aph
             // is backed by Saturn. In the second case karm need merely be positive: aph 100, karm
             // 0.5, sup 7 and Saturn at 56 pass.
             return (c.karm(kMercury) > 3 && c.aph(kUranus) > 80 && c.karm(kNeptune) > 4) ||
                    (c.aph(kSaturn) > 55 && c.aph(kMercury) > 99 && c.karm(kMercury) > 0 && c.sup(kMercury) > 6); },
         .to = report_append_doc_3, .text = "Будет учен, знания будут глубоки."},
        {.id = "VIII.4", .when = [](C c) {
             return none_of(c.anareta(), {kUranus, kNeptune}) && c.aph(kUranus) > 80 && std::abs(c.karm(kNeptune)) > 4 &&
                    c.sup(kNeptune) > 6; },
         .to = report_append_doc_9, .text = "Интуитивен и может интересоваться мистицизмом или оккультными науками."},
    }},
    {.value = 9, .heading_when = rules::Heading::None, .rows = {
        {.id = "IX.1", .when = [](C c) {
             // The first bracket judges house IX by its classic ruler and the ancient anareta, and
             // needs Neptune as ruler of house X. The second uses ruler_of(c, 9) and the ordinary
             // anareta. The pairs belong together, and mixing them would compare different ruler
             // schemes.
             return (c.anareta_ancient() != classic9(c) && ruler_of(c, 10) == kNeptune && c.ben(kJupiter) > 11 &&
                     c.ess(classic9(c)) > 7) ||
                    (c.anareta() != kJupiter && c.aph(ruler_of(c, 9)) > 90 && c.aff(ruler_of(c, 9)) > 7 && c.aph(kNeptune) > 85); },
         .to = report_append_doc_9, .text = "В Вашей жизни будут длительные путешествия, сможете посетить несколько раз в своей жизни иностранные государства."},
        // No malefic, nor the Sun, with Mercury or in house III.
        {.id = "IX.2", .when = [](C c) {
             // Mercury keeps within about 28 degrees of the Sun, so the two often share a sign,
             // and then the Sun alone closes this branch. The first planet found in either place
             // ends the search.
             for (int p : {kSaturn, kMars, kNorthNode, kSouthNode, kSun})
                 if (c.vsign(p) == c.vsign(kMercury) || c.in_house(p, 3)) return false;
             // Reached after all five planets have passed both tests. The row has no text, but
             // IX.3 to IX.7 are nested in it, so for Mercury in house IX just the travel line IX.1
             // can survive a failure here.
             return true; }},
        {.id = "IX.3", .inside = "IX.2", .when = [](C c) { return c.aph(kUranus) > 75 && c.aph(kNeptune) > 80; },
         .to = report_append_doc_9, .text = "Сможет получить духовные знания и глубоко проникнет в эти вопросы."},
        {.id = "IX.4", .inside = "IX.2", .when = [](C c) {
             // A near twin of IX.6. This one wants Jupiter's karm above 5 and ignores Saturn's
             // aph; IX.6 accepts Jupiter above 4 but wants Saturn above 80. Jupiter at 6 with
             // Saturn at 70 gives this line alone, Jupiter at 4.5 with Saturn at 81 gives the
             // other alone.
             return none_of(c.anareta(), {kMercury, kSaturn, kUranus}) && c.karm(kJupiter) > 5 && c.karm(kMercury) > 2 &&
                    c.state(kMercury) == "DOB" && c.aph(kMercury) > 90; },
         .to = report_append_doc_9, .text = "Будет учен и хорошо образован."},
        {.id = "IX.5", .inside = "IX.2", .when = [](C c) {
             // Mercury's karm is taken by size, so -5 qualifies for the speaker line although it
             // fails IX.4 and IX.6, which need it above 2.
             return c.ben(kMercury) > 3 && c.mal(kJupiter) < 6 && c.anareta() != kMercury && c.karm(kJupiter) > 1 &&
                    std::abs(c.karm(kMercury)) > 4 && c.aph(kMercury) > 110; },
         .to = report_append_doc_3, .text = "Будет хорошим оратором."},
        {.id = "IX.6", .inside = "IX.2", .when = [](C c) {
             return c.aph(kSaturn) > 80 && none_of(c.anareta(), {kMercury, kSaturn, kUranus}) && c.karm(kJupiter) > 4 &&
                    c.karm(kMercury) > 2 && c.state(kMercury) == "DOB" && c.aph(kMercury) > 90; },
         .to = report_append_doc_3, .text = "Может быть талант в математике,науке."},
        {.id = "IX.7", .inside = "IX.2", .when = [](C c) {
             return c.ben(kJupiter) > 12 && none_of(c.anareta(), {kJupiter, kSaturn}) && c.karm(kSaturn) > 3 &&
                    c.karm(kMoon) > 4 && c.karm(kVenus) > 4; },
         .to = report_append_doc_1, .text = "Будет удачлив и всегда будет находить благоприятное разрешение своих проблем."},
    }},
    {.value = 10, .heading_when = rules::Heading::None, .rows = {
        {.id = "X.1", .then = raise_wealth},
        {.id = "X.2", .when = [](C c) {
             // A silent gate for both career lines. Jupiter as anareta can still pass by the
             // second bracket, which accepts an aph from just above 70 but asks for ben above 12
             // and "DOB": aph 72, ben 13 and "DOB" hold.
             return (c.anareta() != kJupiter && c.vedic(kJupiter) == "BL" && c.aph(kJupiter) > 75) ||
                    (c.aph(kJupiter) > 70 && c.ben(kJupiter) > 12 && c.state(kJupiter) == "DOB"); }},
        {.id = "X.3", .inside = "X.2", .when = [](C c) {
             // The Sun's "DOB" is enough by itself; the anareta and Jupiter's karm matter only
             // when it is absent.
             return (c.karm(kJupiter) > 3 && none_of(c.anareta(), {kMercury, kPluto})) || c.state(kSun) == "DOB"; },
         .to = report_append_doc_10, .text = "Успешная карьера и хорошая репутация."},
        {.id = "X.4", .inside = "X.2", .when = [](C c) {
             // The aph limit of 75 is not idle, because X.2 also lets in a Jupiter between 70 and
             // 75. Wealth already includes the point from X.1, so a tie before this block counts
             // as a lead here.
             return c.n().life_score_wealth > c.n().life_score_poverty && c.aph(kJupiter) > 75 && c.karm(kJupiter) > 7; },
         .to = report_append_doc_2, .text = "Вы заработаете огромное богатство."},
    }},
    {.value = 11, .heading_when = rules::Heading::None, .rows = {
        {.id = "XI.1", .then = raise_wealth},
        // The intellectual counter is raised before the line.
        {.id = "XI.2", .when = [](C c) {
             // The scores are held to fixed limits, not to each other, so wealth 34 with poverty
             // 47 passes. XI.1 has added its point by now, which means a score that entered the
             // block at 33 is enough. The text sits in a nested row of its own to keep the counter
             // step ahead of it.
             return none_of(c.anareta(), {kMercury, kJupiter}) && c.n().life_score_wealth > 33 &&
                    c.n().life_score_poverty < 48 && c.vedic(kMercury) == "BL" && c.state(kMercury) == "DOB" &&
                    c.karm(kMercury) > 0 && c.aph(kMercury) > 85 && c.aph(kJupiter) > 85 && c.karm(kJupiter) > 7 &&
                    c.ben(kMercury) > 7; },
         .then = [](Step c) { c.counters().category_counters[category_counter_intellectual] += 1; }},
        {.id = "XI.2 line", .inside = "XI.2", .to = report_append_doc_2, .text = "Может иметь разнообразные дополнительные источники дохода,вероятней всего,в бизнесе или коммерции."},
        {.id = "XI.3", .inside = "XI.2", .when = [](C c) {
             // XI.2 has already required Mercury's "BL", so Saturn decides this line: he must not
             // be the anareta and his aph must exceed 65.
             return c.anareta() != kSaturn && c.vedic(kMercury) == "BL" && c.aph(kSaturn) > 65; },
         .to = report_append_doc_10, .text = "Прекрасное положение для ученых, программистов, инженеров, математиков и т.п."},
    }},
}};
// clang-format on

}  // namespace

// Besides writing text, the reading changes the session: health in house I, wealth in IV, X and
// XI, children in V, and the intellectual counter in XI. Nothing here undoes those steps, so a
// second run on the same session state would add the points again. House XII yields 0, which
// matches no block.
void vedic_mercury_house_reading(Session& s) { read(kMercuryInHouses, s); }
