/*
 * Selects the readings for squares of the moving Sun and of moving Mars, with one constant table
 * for each and an entry per natal point. The functions at the end pass the session to run(), and a
 * row's test then decides from Labels whether its line fits the chart. Rows are mostly
 * independent, so several can pass for one square; M13, M21, M23, M36 and M42 instead name an
 * earlier row in .inside and share its condition. Limits are strict unless written >=, and a
 * reading equal to the limit then fails. The Pluto and Lilith entries carry no heading.
 */
#include "forecast/transits/transit_sun_mars_square_texts.h"

#include <cmath>

#include "reading/forecast_lines.h"
#include "reading/forecast_rules.h"

namespace {

using namespace forecast_rules;
using std::abs;

// clang-format off
const PointTable kSunSquareTexts{"qw1", {
    {.point = kSun, .heading = "  ТРАНЗИТНОЕ СОЛНЦЕ В КВАДРАТУРЕ С СОЛНЦЕМ", .rows = {
        {.id = "S1",
         .when = [](const Labels& x) {
             // Three "POR" labels and two limits must agree. SA(kSun) 7 and SA(kPluto) 8 pass;
             // SA(kPluto) 7 fails, because its limit is one higher than the Sun's.
             return x.SS(kPluto) == "POR" && x.SA(kSun) > 6 && x.SS(kSun) == "POR" && x.SS(kMars) == "POR" &&
                    x.SA(kPluto) > 7;
         },
         .to = channel_1, .text = "Избегайте попыток навязать свою волю другим людям."},
        {.id = "S2",
         .when = [](const Labels& x) {
             // x.R(5) supplies the argument for both SS and SA, so the label and the limit are
             // read for the same point. SA must exceed 7 there and at kVenus: 8 and 7 fail.
             return x.SS(x.R(5)) == "POR" && x.SS(kJupiter) == "POR" && x.NS(kSun) == "POR" && x.SA(kVenus) > 7 &&
                    x.SS(kVenus) == "POR" && x.SS(kMoon) == "POR" && x.SA(x.R(5)) > 7;
         },
         .to = channel_7, .text = "Неразумная погоня за удовольствиями и избыток любовных интриг мешают творческому самовыражению и кончаются разочарованием."},
        {.id = "S3",
         .when = [](const Labels& x) {
             // Looser than S2 in its SA limits, 5 instead of 7, but it asks for the Mercury label
             // instead of the Moon's and for TNAT() above TNST(). Neither row therefore implies
             // the other, and both can pass together.
             return x.TNAT() > x.TNST() && x.SS(x.R(5)) == "POR" && x.SS(kJupiter) == "POR" && x.NS(kSun) == "POR" &&
                    x.SA(kVenus) > 5 && x.SS(kVenus) == "POR" && x.SS(kMercury) == "POR" && x.SA(x.R(5)) > 5;
         },
         .to = channel_1, .text = "Избегайте азартных игр и неразумных спекуляций."},
        {.id = "S4",
         .when = [](const Labels& x) {
             // TNAT() must be strictly above TNST(), so a tie drops the line. kJupiter is tested
             // three ways: its label, SA above 7 and TT above 4.
             return x.TNAT() > x.TNST() && x.SS(kJupiter) == "POR" && x.NS(kSun) == "POR" && x.SA(kJupiter) > 7 &&
                    x.SS(kSun) == "POR" && x.TT(kJupiter) > 4;
         },
         .to = channel_1, .text = "Возможны проблемы с властями и влиятельными людьми."},
        {.id = "S5",
         .when = [](const Labels& x) {
             // Mars and Pluto are held to the same pair of limits, so neither can make up for the
             // other: SA 7 and TT 6 for both pass, but TT(kPluto) of 5 fails. Their labels are not
             // asked for; the Sun's is.
             return x.SS(kSun) == "POR" && x.SA(kMars) > 6 && x.SA(kPluto) > 6 && x.TT(kMars) > 5 && x.TT(kPluto) > 5;
         },
         .to = channel_1, .text = "Открытый конфликт с противниками удастся разрешить лишь усилием воли или даже силой."},
        {.id = "S6",
         .when = [](const Labels& x) {
             // Works on labels alone, with no limit on strength, so it passes in every case where
             // kSun, kMercury and kJupiter all give "POR", however small the other readings are.
             return x.SS(kSun) == "POR" && x.SS(kMercury) == "POR" && x.SS(kJupiter) == "POR";
         },
         .to = channel_1, .text = "Отложите сделки и рискованные финансовые операции."},
        {.id = "S7",
         .when = [](const Labels& x) {
             // Shares its three labels with S8 and differs in what it measures. S7 looks at
             // kJupiter, SA above 7 and TT above 3, so a strong Jupiter brings this line without
             // the other.
             return x.TT(kJupiter) > 3 && x.SS(kSun) == "POR" && x.SS(kMars) == "POR" && x.SS(kJupiter) == "POR" &&
                    x.SA(kJupiter) > 7;
         },
         .to = channel_1, .text = "Столкновения с начальством лишат Вас популярности и могут повредить карьере. Даже если Вы сдержитесь, поддержки и понимания в этот день не ждите."},
        {.id = "S8",
         .when = [](const Labels& x) {
             // Here the numbers come from kMars and kMercury: TT(kMars) 3, SA(kMercury) 3 and
             // TT(kMercury) 4 pass once the labels agree. With SA(kJupiter) at 8 and TT(kJupiter)
             // at 4 as well, S7 passes too.
             return x.TT(kMars) > 2 && x.SS(kSun) == "POR" && x.SS(kMars) == "POR" && x.SS(kJupiter) == "POR" &&
                    x.SA(kMercury) > 2 && x.TT(kMercury) > 3;
         },
         .to = channel_1, .text = "Рабочий день, полный ссор, недовольства и препятствий. Возможны неожиданные потери."},
        {.id = "S9",
         .when = [](const Labels& x) {
             // The first two comparisons are crossed: the SA of each planet must beat the SU of
             // the other. With SU(kMars) 4 and SU(kPluto) 6, SA(kPluto) 5 and SA(kMars) 7 pass,
             // but SA(kMars) 6 only ties and fails.
             return x.SA(kPluto) > x.SU(kMars) && x.SA(kMars) > x.SU(kPluto) && x.SS(kSun) == "POR" &&
                    x.TT(kMercury) > x.TH(kMercury) && x.SA(x.R(8)) > 9;
         },
         .to = channel_6, .text = "Нервозность и упадок духа обостряют текущие болезни, а здорового человека могут довести до травм и несчастных случаев."},
        {.id = "S10",
         .when = [](const Labels& x) {
             // The Mercury comparison accepts a tie, unlike the one in S9: TT 3 against TH 3
             // passes here and fails there. SK(kSaturn) must be below 0, so 0 is out.
             return x.SK(kSaturn) < 0 && x.SA(kMoon) > x.SU(kSaturn) && x.SS(kSun) == "POR" &&
                    x.TT(kMercury) >= x.TH(kMercury) && x.SA(x.R(8)) > 3;
         },
         .to = channel_6, .text = "Хронически больным следует заранее, за несколько дней, начать поддерживающую терапию."},
        {.id = "S11",
         .when = [](const Labels& x) {
             // SA of the point from x.R(6) is measured against SU(kSaturn), not a fixed number, so
             // the same 5 passes when SU(kSaturn) is 4 and fails when it is 6.
             return x.SS(kSaturn) == "POR" && x.SS(x.R(6)) == "POR" && x.SS(kMercury) == "POR" &&
                    x.SA(x.R(6)) > x.SU(kSaturn) && x.SS(kMoon) == "POR";
         },
         .to = channel_6, .text = "Возможны различные расстройства здоровья."},
        {.id = "S12",
         .when = [](const Labels& x) {
             // TT(kMars) has to beat the TH of both Pluto and Venus. abs() makes the size of
             // SK(kMars) count and not its sign: with SK(kVenus) at 3, SK(kMars) of -4 counts as 4
             // and passes, while -2 counts as 2 and fails. std::abs comes from <cmath>, which has
             // overloads for floating-point values.
             return x.TT(kMars) > x.TH(kPluto) && x.TT(kMars) > x.TH(kVenus) && x.SS(x.R(6)) == "POR" &&
                    x.SS(kMercury) == "POR" && x.SK(kVenus) < abs(x.SK(kMars)) && x.NA(kMars) > 70 &&
                    x.SA(kMars) > 6 && x.SA(kPluto) > 5;
         },
         .to = channel_1, .text = "Конфликтность в этот день повышена."},
    }},
    {.point = kMoon, .heading = "  ТРАНЗИТНОЕ СОЛНЦЕ В КВАДРАТУРЕ С ЛУНОЙ", .enter = birth_time_known},
    {.point = kMercury, .heading = "  ТРАНЗИТНОЕ СОЛНЦЕ В КВАДРАТУРЕ С МЕРКУРИЕМ", .rows = {
        {.id = "S13",
         .when = [](const Labels& x) {
             // Both SK tests need negative values, so a 0 for kSaturn or kMercury closes the row.
             // TT(kMercury) must also exceed TH(kMercury); 2 against 2 fails.
             return x.SK(kSaturn) < 0 && x.TA(kMercury) > 8 && x.SS(kMercury) == "POR" && x.SS(kSaturn) == "POR" &&
                    x.TT(kMercury) > x.TH(kMercury) && x.SK(kMercury) < 0;
         },
         .to = channel_1, .text = "Объективность восприятия заметно снижена, поэтому не спешите с решениями и оценками. Могут пострадать учеба и память."},
        {.id = "S14",
         .when = [](const Labels& x) {
             // Three points are tested the same way, TT strictly above TH for kJupiter, kMercury
             // and kSun. A tie at any one of them is enough to drop the line.
             return x.TT(kJupiter) > x.TH(kJupiter) && x.SS(kMercury) == "POR" && x.SA(kSaturn) > 5 &&
                    x.TT(kMercury) > x.TH(kMercury) && x.TT(kSun) > x.TH(kSun);
         },
         .to = channel_1, .text = "Путаница в общении мешает делам и контактам с чиновниками, начальством и организациями."},
        {.id = "S15",
         .when = [](const Labels& x) {
             // S14 to S17 share the Jupiter and Mercury comparisons and the Mercury label. This
             // row adds SA(kMercury) above 5 and SK(kJupiter) above 1, so a change to the shared
             // part has to be repeated in all four.
             return x.TT(kJupiter) > x.TH(kJupiter) && x.SS(kMercury) == "POR" && x.SA(kMercury) > 5 &&
                    x.TT(kMercury) > x.TH(kMercury) && x.SK(kJupiter) > 1;
         },
         .to = channel_1, .text = "Сведите круг общения к минимуму. Откажитесь от сделок, подписания важных бумаг и работы с документами, особенно со счетами."},
        {.id = "S16",
         .when = [](const Labels& x) {
             // Venus and Uranus join the shared Mercury part by label, and SA(kUranus) must be
             // above 5. A Uranus reading of 5 fails even with all three labels in place.
             return x.SS(kVenus) == "POR" && x.SS(kUranus) == "POR" && x.TT(kJupiter) > x.TH(kJupiter) &&
                    x.SS(kMercury) == "POR" && x.SA(kUranus) > 5 && x.TT(kMercury) > x.TH(kMercury);
         },
         .to = channel_1, .text = "Партнеры нарушают обязательства, рабочие и общественные обязанности мешают друг другу. Избегайте экстравагантных решений."},
        {.id = "S17",
         .when = [](const Labels& x) {
             // TT of kNeptune and of kPluto must both pass 3, so 4 and 3 fail. No SA limit is set,
             // which lets this row pass where S15 and S16 stop on theirs.
             return x.TT(kNeptune) > 3 && x.SS(kLilith) == "POR" && x.TT(kPluto) > 3 && x.SS(kUranus) == "POR" &&
                    x.TT(kJupiter) > x.TH(kJupiter) && x.SS(kMercury) == "POR" && x.TT(kMercury) > x.TH(kMercury);
         },
         .to = channel_1, .text = "Возможны клевета и критика."},
        {.id = "S18",
         .when = [](const Labels& x) {
             // The parentheses round the || keep the later tests binding on both choices.
             // SA(x.R(8)) 1 with TA(kPluto) 10 gets past this step, and then TA(kMars), SK(kMars)
             // and the rest still have to hold. Without them, SA(x.R(8)) of 2 would write the line
             // alone. SK(kMars) of -3 fails, -4 passes.
             return (x.SA(x.R(8)) > 1.5 || x.TA(kPluto) > 9) && x.TA(kMars) > 13 && x.SK(kMars) < -3 &&
                    x.TS(kPluto) == "POR" && x.SA(kMars) > 2.5 && x.TS(kMercury) == "POR" && x.TT(kMercury) > 2;
         },
         .to = channel_6, .text = "Возможны травмы рук, порезы."},
        {.id = "S19",
         .when = [](const Labels& x) {
             // No label is consulted, only strengths. TT(kMars) is compared with TH(kMars), so 4
             // passes against 3 but not against 5, while the other limits are fixed.
             return x.TT(kUranus) > 2 && x.TT(kVenus) > 3 && x.TT(kMercury) > 3 && x.TT(kMars) > x.TH(kMars) &&
                    x.SA(kMars) > 7;
         },
         .to = channel_7, .text = "Возможны разногласия и ссоры."},
    }},
    {.point = kVenus, .heading = "  ТРАНЗИТНОЕ СОЛНЦЕ В КВАДРАТУРЕ С ВЕНЕРОЙ", .rows = {
        {.id = "S20",
         .when = [](const Labels& x) {
             // TT(kVenus) only has to be above 0, so any positive value will do, whereas TT(kMars)
             // must exceed 3. The SA limit of 5 applies to kMercury and kVenus alike.
             return x.SA(kMercury) > 5 && x.TT(kVenus) > 0 && x.SS(kVenus) == "POR" && x.SA(kVenus) > 5 &&
                    x.TT(kMars) > 3 && x.SS(kMercury) == "POR";
         },
         .to = channel_1, .text = "Мелкие ссоры на работе, особенно с партнерами и коллегами противоположного пола. Планы лучше отложить."},
    }},
    {.point = kMars, .heading = "  ТРАНЗИТНОЕ СОЛНЦЕ В КВАДРАТУРЕ С МАРСОМ", .rows = {
        {.id = "S21",
         .when = [](const Labels& x) {
             // TT(kMars) above 0 rules out a zero reading even when TA(kMars) is high: TA 9 with
             // TT 0 fails.
             return x.TA(kMars) > 8 && x.SS(kMars) == "POR" && x.SS(kPluto) == "POR" && x.TT(kMars) > 0;
         },
         .to = channel_1, .text = "Необычно агрессивное, импульсивное поведение и опрометчивые поступки могут серьезно помешать делам."},
        {.id = "S22",
         .when = [](const Labels& x) {
             // Raises the TT(kMars) limit of S21 from 0 to 2 and adds SA and NAF limits, but asks
             // for Jupiter's label instead of Pluto's. A chart with both labels can pass both
             // rows.
             return x.NAF(kMars) > 0 && x.TA(kMars) > 8 && x.SS(kMars) == "POR" && x.TT(kMars) > 2 && x.SA(kMars) > 6 &&
                    x.SS(kJupiter) == "POR";
         },
         .to = channel_1, .text = "Раздраженное самоутверждение может вызвать немилость начальства и непонимание деловых партнеров."},
        {.id = "S23",
         .when = [](const Labels& x) {
             // TH(kMars) is checked against the fixed 13, not against TT(kMars). TH 14 with TT 6
             // therefore passes these limits although TT is the lower, which the TT-above-TH rows
             // of this table would refuse.
             return x.TH(kMars) > 13 && x.TA(kMars) > 9 && x.SS(kPluto) == "POR" && x.SS(kMars) == "POR" &&
                    x.TT(kMars) > 5 && x.SA(kMars) > 6;
         },
         .to = channel_1, .text = "Не решайте конфликты силой и избегайте драк. Эгоизм мешает переговорам, сделкам и посещению чиновников, поэтому визиты лучше отложить."},
        {.id = "S24",
         .when = [](const Labels& x) {
             return x.SS(kMercury) == "POR" && x.SS(kMars) == "POR" && x.TT(kMars) > 2 && x.SA(kMars) > 4 &&
                    x.SS(kJupiter) == "POR";
         },
         .to = channel_1, .text = "Неосторожные финансовые операции позже обернутся потерями."},
        {.id = "S25",
         .when = [](const Labels& x) {
             // The broader of a pair with S26. SA(kMars) 10 and SA(kPluto) 6 pass here but not
             // there.
             return x.SS(kMars) == "POR" && x.SS(kPluto) == "POR" && x.SA(kMars) > 9 && x.SA(kPluto) > 5;
         },
         .to = channel_1, .text = "Возможны проблемы из-за агрессивного, неосторожного поведения."},
        {.id = "S26",
         .when = [](const Labels& x) {
             // Whenever this test passes, S25 passes too, since it has the same Mars and Pluto
             // labels and SA(kPluto) above 7 is also above 5. The extra conditions are the Mercury
             // label and SK(kMars) above SK(kVenus), so 4 against 4 fails.
             return x.SK(kMars) > x.SK(kVenus) && x.SS(kMercury) == "POR" && x.SS(kMars) == "POR" &&
                    x.SS(kPluto) == "POR" && x.SA(kMars) > 9 && x.SA(kPluto) > 7;
         },
         .to = channel_1, .text = "Импульсивность, гнев, диктаторская манера и навязывание своей воли могут вызвать возмущение и бурные столкновения."},
        {.id = "S27",
         .when = [](const Labels& x) {
             // Eleven conditions must all hold, which keeps a serious warning rare. The limits
             // differ widely from point to point: SA(kMercury) needs more than 13 while SA(kPluto)
             // needs more than 3, so one limit cannot be copied to another.
             return x.TNAT() > x.TNST() && x.SS(x.R(8)) == "POR" && x.TA(kMars) > 15 && x.SA(kMars) > 9 &&
                    x.SS(kPluto) == "POR" && x.SA(kMercury) > 13 && x.SA(kPluto) > 3 && x.TT(kMars) > 4 &&
                    x.TT(kPluto) > 2 && x.TT(kMercury) > 1 && x.TT(kUranus) > 4;
         },
         .to = channel_1, .text = "Возможны несчастные случаи или травмы при неосторожном обращении с огнем, инструментами, оружием, машинами, острыми предметами и опасными химикатами."},
        {.id = "S28",
         .when = [](const Labels& x) {
             return x.SS(kJupiter) == "POR" && x.SS(kMars) == "POR" && x.SA(kMercury) > 7 && x.SPM(kJupiter) > 3;
         },
         .to = channel_1, .text = "Импульсивные денежные спекуляции принесут убытки."},
        {.id = "S29",
         .when = [](const Labels& x) {
             // The sex test limits the line to men. SA(kVenus) and SA(kMars) both need to pass 7,
             // but SA(kPluto) only has to be above 0.
             return x.sex() == kMale && x.SS(kVenus) == "POR" && x.SS(kMars) == "POR" && x.SA(kVenus) > 7 &&
                    x.SA(kMars) > 7 && x.SPM(kVenus) > 3 && x.SA(kPluto) > 0;
         },
         .to = channel_7, .text = "Романтические и дружеские отношения могут нарушаться из-за личных конфликтов или агрессивного сексуального поведения."},
        {.id = "S30",
         .when = [](const Labels& x) {
             return x.SS(kSaturn) == "POR" && x.SA(x.R(8)) > 7 && x.SA(kMoon) > 8 && x.TT(kMars) > 3 &&
                    x.SS(kMars) == "POR";
         },
         .to = channel_6, .text = "Физическое перенапряжение и бурные эмоции ведут к физическому и душевному истощению."},
        {.id = "S31",
         .when = [](const Labels& x) {
             // Men only, with no label asked for. TT(kPluto) and TT(kUranus) must pass 2 and
             // TT(kMars) 3, so 3, 3 and 4 are enough there, and 3, 3 and 3 are not.
             return x.SA(x.R(8)) > 7 && x.sex() == kMale && x.SA(kMars) > 5 && x.TT(kPluto) > 2 && x.SA(kNeptune) > 4 &&
                    x.TT(kUranus) > 2 && x.TT(kMars) > 3;
         },
         .to = channel_6, .text = "Избегайте драк и применения силы: возможны травмы на работе и дома. Будьте осторожны с огнем, острыми предметами, инструментами и химикатами."},
        {.id = "S32",
         .when = [](const Labels& x) {
             // Ages 17 and 40 are both excluded. SK(kMars) has two lower bounds, the fixed 4 and
             // SK(kVenus): with SK(kVenus) at 6 a value of 5 clears the first and fails the
             // second, and 7 clears both.
             return x.SA(x.R(8)) > 7 && x.SK(kMars) > 4 && x.age() < 40 && x.age() > 17 && x.sex() == kMale &&
                    x.NAF(kMars) > 9 && x.SS(kPluto) == "POR" && x.SK(kMars) > x.SK(kVenus);
         },
         .to = channel_6, .text = "Агрессивное сексуальное поведение может стать источником неприятностей."},
        {.id = "S33",
         .when = [](const Labels& x) {
             // The counterpart for women in this group. SK(kMars) must be positive, so 0 fails,
             // and SA(kLilith) and SA(kMars) must each exceed 9.
             return x.SA(kLilith) > 9 && x.SA(kMars) > 9 && x.NAF(kMars) > 8 && x.TT(kMars) > 6 &&
                    x.SS(kPluto) == "POR" && x.SK(kMars) > 0 && x.sex() == kFemale;
         },
         .to = channel_7, .text = "Существует опасность сексуального посягательства."},
        {.id = "S34",
         .when = [](const Labels& x) {
             // NK(x.R(6)) is an upper limit, so 0 and negative values pass and 1 fails; the other
             // numbers here are lower limits.
             return x.SA(kSaturn) > 9 && x.NK(x.R(6)) < 1 && x.TT(kSun) > 4 && x.SS(kMars) == "POR";
         },
         .to = channel_6, .text = "Людям с больным сердцем или нарушениями мозгового кровообращения нужно быть особенно осторожными."},
        {.id = "S35",
         .when = [](const Labels& x) {
             // Pairs a label, a TA limit or a TT limit with several points, so no single strong
             // planet can carry the row. TA(kMars) 10 with TA(kNeptune) 5 already fails.
             return x.TA(kMars) > 9 && x.TA(kNeptune) > 5 && x.TA(kMoon) > 7 && x.SS(kNeptune) == "POR" &&
                    x.SA(kSaturn) > 3 && x.SS(kMars) == "POR" && x.TT(kSaturn) > 2 && x.TT(kMars) > 4;
         },
         .to = channel_6, .text = "Усиливается склонность к простудам с повышенной температурой."},
    }},
    {.point = kJupiter, .heading = "   ТРАНЗИТНОЕ СОЛНЦЕ В КВАДРАТУРЕ С ЮПИТЕРОМ"},
    {.point = kSaturn, .heading = "   ТРАНЗИТНОЕ СОЛНЦЕ В КВАДРАТУРЕ С САТУРНОМ", .rows = {
        {.id = "S36",
         .when = [](const Labels& x) {
             // STS(kJupiter) must be strictly above SCS(kJupiter). S37 makes a similar comparison
             // for kSaturn but accepts a tie, so 3 against 3 fails here and passes there.
             return x.SS(kSaturn) == "POR" && x.SS(kMars) == "POR" && x.TT(kJupiter) > x.TH(kJupiter) &&
                    x.STS(kJupiter) > x.SCS(kJupiter) && x.SA(kSaturn) > 6;
         },
         .to = channel_1, .text = "Многие планы срываются, обременительные обязанности и напоминания о долгах портят настроение в этот день."},
        {.id = "S37",
         .when = [](const Labels& x) {
             // Both Saturn comparisons use >=, so equal readings count: STS 2 with SCS 2 and TT 4
             // with TH 4 pass. The Jupiter comparison stays strict.
             return x.TT(kJupiter) > x.TH(kJupiter) && x.SS(kSaturn) == "POR" && x.STS(kSaturn) >= x.SCS(kSaturn) &&
                    x.SA(kSaturn) > 6 && x.TT(kSaturn) >= x.TH(kSaturn);
         },
         .to = channel_1, .text = "Будьте готовы к потерям, ущербу и неплатежам. Деловую активность лучше ограничить."},
        {.id = "S38",
         .when = [](const Labels& x) {
             // Drops the SA(kSaturn) limit of S37 in favour of SA(kJupiter) above 5, and needs
             // three labels, Saturn's, Mercury's and Jupiter's. One missing label is enough to
             // drop the line.
             return x.TT(kJupiter) > x.TH(kJupiter) && x.SS(kSaturn) == "POR" && x.STS(kSaturn) >= x.SCS(kSaturn) &&
                    x.SA(kJupiter) > 5 && x.SS(kMercury) == "POR" && x.SS(kJupiter) == "POR";
         },
         .to = channel_1, .text = "Сделки, переговоры и публичные выступления сейчас обернутся неприятностями и потерями в будущем. Избегайте столкновений с начальством и влиятельными людьми."},
        {.id = "S39",
         .when = [](const Labels& x) {
             return x.TT(kJupiter) > x.TH(kJupiter) && x.SS(kSaturn) == "POR" && x.TT(kSaturn) >= x.SCS(kSaturn) &&
                    x.SA(kJupiter) > 5;
         },
         .to = channel_1, .text = "Отложите визиты в официальные учреждения и не ищите благосклонности покровителей."},
        {.id = "S40",
         .when = [](const Labels& x) {
             // Keeps the Saturn tie rule and the Jupiter limits of S38 but swaps two of its
             // labels, Mercury's and Jupiter's, for that of Mars. When kMars gives "POR" as well,
             // S38 passing means this row passes.
             return x.SS(kMars) == "POR" && x.SS(kSaturn) == "POR" && x.TT(kJupiter) > x.TH(kJupiter) &&
                    x.STS(kSaturn) >= x.SCS(kSaturn) && x.SA(kJupiter) > 5;
         },
         .to = channel_1, .text = "События на работе могут развиваться довольно драматично."},
        {.id = "S41",
         .when = [](const Labels& x) {
             // TAT() has to be strictly above TST(), so a balanced chart stops here. NS(kSun) and
             // the SS labels are separate lookups, and each must give "POR".
             return x.TAT() > x.TST() && x.NS(kSun) == "POR" && x.SS(kSaturn) == "POR" && x.SS(kPluto) == "POR" &&
                    x.SA(kPluto) > 6;
         },
         .to = channel_1, .text = "Диктаторское, черствое отношение к людям может обернуться периодом одиночества."},
        {.id = "S42",
         .when = [](const Labels& x) {
             // SAP(kMars) is an upper limit, so 44 passes and 45 fails. SK(kSaturn) must lie below
             // -3: -4 passes, -3 does not.
             return x.TAT() > x.TST() && x.SAP(kMars) < 45 && x.SK(kSaturn) < -3 && x.NS(kSun) == "POR" &&
                    x.SS(kMars) == "POR" && x.SS(kJupiter) == "POR" && x.SA(kSaturn) > 7;
         },
         .to = channel_6, .text = "Пониженная жизненная сила, усталость, подавленность."},
        {.id = "S43",
         .when = [](const Labels& x) {
             // Starts from the same labels as S41, adds the one of kUranus, and moves the strength
             // limit from kPluto to the point given by x.R(10), where SA must exceed 7.
             return x.TAT() > x.TST() && x.NS(kSun) == "POR" && x.SS(kSaturn) == "POR" && x.SS(kPluto) == "POR" &&
                    x.SA(x.R(10)) > 7 && x.SS(kUranus) == "POR";
         },
         .to = channel_1, .text = "Возможны трудности с работодателями, влиятельными людьми и государственными учреждениями."},
        {.id = "S44",
         .when = [](const Labels& x) {
             // kSaturn is tested by label, TT, SA and SPM at once. TT 6, SA 9 and SPM 5 clear its
             // limits; SPM 4 fails even when the rest are high.
             return x.TT(kSaturn) > 5 && x.SA(x.R(6)) > 9 && x.SS(kSaturn) == "POR" && x.SA(kMars) > 6 &&
                    x.SA(kSaturn) > 8 && x.SPM(kSaturn) > 4;
         },
         .to = channel_6, .text = "Могут побеспокоить зубы. День подходит для их удаления, но не для лечения или протезирования."},
        {.id = "S45",
         .when = [](const Labels& x) {
             // Limited to women because the text speaks of a husband. SPM must pass 5 for both
             // kPluto and kSaturn, so 6 and 5 fail.
             return x.sex() == kFemale && x.SA(kPluto) > 9 && x.SS(kSaturn) == "POR" && x.SA(kMars) > 8 && x.SA(kSun) > 8 &&
                    x.SPM(kPluto) > 5 && x.SPM(kSaturn) > 5;
         },
         .to = channel_1, .text = "Муж, отец, брат или начальник могут пострадать от несчастного случая или стихийного бедствия."},
        {.id = "S46",
         .when = [](const Labels& x) {
             // Ages 20 to 59 pass and both 19 and 60 fail, which fits a line about employers.
             return x.age() < 60 && x.age() > 19 && x.SA(x.R(6)) > 6 && x.SA(kSaturn) > 8 && x.SS(kJupiter) == "POR";
         },
         .to = channel_1, .text = "Не исключены сложности в отношениях с нанимателями, влиятельными лицами и государственными органами."},
        {.id = "S47",
         .when = [](const Labels& x) {
             // Two Pluto readings are compared with TH of other points: STS(kPluto) with kVenus,
             // TT(kPluto) with kMoon. With TH(kVenus) 2 and TH(kMoon) 3 they need more than 2 and
             // more than 3.
             return x.STS(kPluto) > x.TH(kVenus) && x.TT(kPluto) > x.TH(kMoon) && x.SA(kSaturn) > 5 &&
                    x.SS(kPluto) == "POR" && x.NA(kJupiter) > 65;
         },
         .to = channel_1, .text = "Ваши усилия и требования строго проверят коллеги, друзья или соперники, а начальство оценит Ваши достоинства предвзято."},
    }},
    {.point = kUranus, .heading = "    ТРАНЗИТНОЕ СОЛНЦЕ В КВАДРАТУРЕ С УРАНОМ", .rows = {
        {.id = "S48",
         .when = [](const Labels& x) {
             // Eleven tests joined by &&, one of them negative: NK(kPluto) must be below -5, so -6
             // passes and -5 fails. SA(kSun) and SA(kPluto) carry the highest limit, 13, and 14
             // for one does not make up for 13 in the other.
             return x.NK(kPluto) < -5 && x.TT(kSouthNode) > 7 && x.TT(kJupiter) > 2 && x.SPM(kNorthNode) > 2 &&
                    x.SA(kLilith) > 8 && x.SA(kUranus) > 5 && x.SA(kSun) > 13 && x.TT(kUranus) > 5 && x.SA(kMars) > 5 &&
                    x.TT(kSun) > 5 && x.SA(kPluto) > 13;
         },
         .to = channel_1, .text = "Неблагоприятные обстоятельства, политические или экономические силы и чужая воля активно и разрушительно вмешиваются в Ваши дела."},
        {.id = "S49",
         .when = [](const Labels& x) {
             // SA(kUranus) above 5 is the one fixed limit; the rest are labels and the TAT()
             // comparison. The label of x.R(2) depends on the point that call returns for the
             // chart.
             return x.TAT() > x.TST() && x.NS(kSun) == "POR" && x.SS(kUranus) == "POR" && x.SA(kUranus) > 5 &&
                    x.SS(x.R(2)) == "POR" && x.SS(kPluto) == "POR";
         },
         .to = channel_1, .text = "Совместные финансы и деньги, вложенные в акции и доли, становятся источником трудностей."},
    }},
    {.point = kPluto, .rows = {
        {.id = "S50",
         .when = [](const Labels& x) {
             // Near to S53 but not the same set: this row needs SA(x.R(8)) above 7 and TT(kMars)
             // above TH(kMars), S53 the label of x.R(8). SA(kMars) must pass 9 here and 8 there,
             // so 9 can only serve S53.
             return x.SS(kLilith) == "POR" && x.TT(kMars) > x.TH(kMars) && x.SA(kPluto) > 9 && x.SA(kJupiter) > 8 &&
                    x.SA(x.R(8)) > 7 && x.SA(kMars) > 9 && x.TT(kPluto) > x.TH(kPluto);
         },
         .to = channel_1, .text = "Появляется склонность участвовать в борьбе за власть и в разборках, плести интриги и совершать незаконные поступки."},
        {.id = "S51",
         .when = [](const Labels& x) {
             // SA(kPluto) needs more than 5, against 9 in S50 and S53, so a moderate Pluto of 7
             // can bring this line without them. TT(kPluto) must still exceed TH(kPluto).
             return x.SA(kPluto) > 5 && x.SS(kJupiter) == "POR" && x.SS(x.R(8)) == "POR" && x.SA(kMars) > 6 &&
                    x.TT(kPluto) > x.TH(kPluto);
         },
         .to = channel_1, .text = "Будьте особенно внимательны в вопросах налогов, страхования, распределения прибыли и размещения общего капитала."},
        {.id = "S52", .when = [](const Labels& x) { return x.TT(kPluto) > 3 && x.TU(kSaturn) < 1; },
         .to = channel_1, .text = "Вы зависите от обстоятельств и чужой воли."},
        {.id = "S53",
         .when = [](const Labels& x) {
             // Needs no Mars comparison, so TT(kMars) equal to TH(kMars) blocks S50 and leaves
             // this row open. The label of x.R(8) must be "POR", whatever its strength.
             return x.TT(kPluto) > x.TH(kPluto) && x.SA(kJupiter) > 8 && x.SS(kLilith) == "POR" && x.SA(kMars) > 8 &&
                    x.SA(kPluto) > 9 && x.SS(x.R(8)) == "POR";
         },
         .to = channel_1, .text = "Вы можете столкнуться с закулисными играми сотрудников или руководства, мафии, коррумпированных структур или правоохранительных органов. Избегайте толпы и массовых мероприятий."},
        {.id = "S54",
         .when = [](const Labels& x) {
             // This row and S55 need "DOB" for kPluto, while S56, S57 and S58 need "POR" from the
             // same call, so no chart can pass rows from both sets.
             return x.SK(kPluto) > 3 && x.SCS(kJupiter) > 1 && x.SS(kPluto) == "DOB" && x.STS(kPluto) > 0 &&
                    x.SCS(kPluto) > 3;
         },
         .to = channel_1, .text = "Появляется тяга к борьбе за власть."},
        {.id = "S55",
         .when = [](const Labels& x) {
             // SK(kPluto) may be lower than in S54, 3 instead of 4, but SCS(kPluto) must be
             // higher: 4 passes there and fails here, 5 passes both.
             return x.SK(kPluto) > 2 && x.SS(kJupiter) == "DOB" && x.SS(kPluto) == "DOB" && x.SCS(kPluto) > 4 &&
                    x.TA(kNeptune) > 9;
         },
         .to = channel_1, .text = "Интриги обычно касаются совместных сделок, общих финансов, наследства и налогов."},
        {.id = "S56",
         .when = [](const Labels& x) {
             return x.SS(kPluto) == "POR" && x.SA(kPluto) > 8 && x.SS(kMercury) == "POR" && x.SA(x.R(8)) > 7;
         },
         .to = channel_6, .text = "Здоровым людям стоит быть особенно осторожными с техникой, при опытах, в общественных местах и на транспорте."},
        {.id = "S57",
         .when = [](const Labels& x) {
             // Women only. The point from x.R(8) has to pass three times: its label, SA above 8
             // and TT above 2, so SA 9 with TT 2 fails.
             return x.sex() == kFemale && x.SS(kPluto) == "POR" && x.SA(kMars) > 9 && x.SS(x.R(8)) == "POR" &&
                    x.SA(x.R(8)) > 8 && x.TT(x.R(8)) > 2;
         },
         .to = channel_6, .text = "Остерегайтесь незнакомцев."},
        {.id = "S58",
         .when = [](const Labels& x) {
             // SK(kMars) works as an upper limit below zero: -4 passes and -3 fails. The three
             // Mars strengths have their own limits, so TAF 6 and SAF 6 still need TA(kMars) above
             // 2.5.
             return x.SK(kMars) < -3 && x.TAF(kMars) > 5 && x.SAF(kUranus) > 2.5 && x.TA(kMars) > 2.5 &&
                    x.SS(kPluto) == "POR" && x.SAF(kMars) > 5 && x.TT(kMercury) > 2 && x.SA(kPluto) > 9;
         },
         .to = channel_6, .text = "Возможны нападения, несчастные случаи, травмы и ранения при авариях."},
    }},
}};
// clang-format on

// clang-format off
const PointTable kMarsSquareTexts{"transit_mars_square_texts", {
    {.point = kJupiter, .heading = "   ТРАНЗИТНЫЙ МАРС В КВАДРАТУРЕ С ЮПИТЕРОМ", .rows = {
        {.id = "M1",
         .when = [](const Labels& x) {
             // The opening comparison sets TA(kSaturn) against TU(kJupiter), so the same Saturn
             // reading of 7 passes against 6 and fails against 8. The Jupiter and Sun labels are
             // then both required.
             return x.TA(kSaturn) > x.TU(kJupiter) && x.TA(kJupiter) > 9 && x.SS(kJupiter) == "POR" &&
                    x.SS(kSun) == "POR" && x.SA(kJupiter) > 6;
         },
         .to = channel_1, .text = "Неумеренность: неразумные или ошибочные действия, финансовые операции и вложения приносят серьезные неприятности, упущенную выгоду и убытки."},
        {.id = "M2",
         .when = [](const Labels& x) {
             // The wording comes from a shared constant, so editing it there also changes its
             // other uses. The test asks for TT(kPluto) above TH(kPluto); 4 against 4 fails.
             return x.SS(x.R(8)) == "POR" && x.SS(kJupiter) == "POR" && x.SS(kMercury) == "POR" && x.TT(kMars) > 3 &&
                    x.TT(kPluto) > x.TH(kPluto) && x.SA(kMars) > 9 && x.SA(kPluto) > 8;
         },
         .to = channel_1, .text = forecast_lines::kThefts},
        {.id = "M3",
         .when = [](const Labels& x) {
             // abs() lets SK(kJupiter) pass on size in either direction: 7 and -7 both count as 7,
             // while -6 counts as 6 and fails. NK(kPluto) is not treated that way and must itself
             // be above 6.
             return x.NK(kPluto) > 6 && x.SS(x.R(8)) == "POR" && x.SS(kJupiter) == "POR" && x.SS(kMars) == "POR" &&
                    x.TS(kMercury) == "POR" && x.NA(kJupiter) > 75 && abs(x.SK(kJupiter)) > 6;
         },
         .to = channel_1, .text = "Возможны чрезмерные амбиции в политике, экономике, бизнесе, научной или культурной деятельности."},
        {.id = "M4",
         .when = [](const Labels& x) {
             // Nine conditions, with four separate TT limits: 5 for x.R(8), 7 for kMars, 4 for
             // kPluto and 4 for kJupiter pass, and lowering any one of them by 1 fails.
             return x.SNAT() > x.SNST() && x.NAF(kJupiter) > 8 && x.SS(kJupiter) == "POR" && x.TT(x.R(8)) > 4 &&
                    x.TT(kMars) > 6 && x.TT(kPluto) > 3 && x.TT(kJupiter) > 3 && x.SS(kMars) == "POR" &&
                    x.SA(kJupiter) > 7;
         },
         .to = channel_1, .text = "Крайности и преувеличения, противостояние власти и закону, ложное тщеславие и завышенная самооценка ведут к конфликтам с начальством."},
        {.id = "M5",
         .when = [](const Labels& x) {
             return x.SNAT() > x.SNST() && x.TT(kMars) > 6 && x.SS(kVenus) == "POR" && x.SS(kMars) == "POR" &&
                    x.SA(kVenus) > 5;
         },
         .to = channel_7, .text = "Критический период для любви, семьи и брака."},
        {.id = "M6",
         .when = [](const Labels& x) {
             // TT is compared with the TH of the same point, for kMercury and for kVenus. Venus 3
             // against 3 fails even if Mercury is well ahead.
             return x.TT(kMercury) > x.TH(kMercury) && x.TT(kVenus) > x.TH(kVenus) && x.SA(kMercury) > 7 &&
                    x.SS(kJupiter) == "POR";
         },
         .to = channel_1, .text = "Опрометчивые действия с деньгами могут привести к потерям."},
    }},
    {.point = kSaturn, .heading = "  ТРАНЗИТНЫЙ МАРС В КВАДРАТУРЕ С САТУРНОМ", .rows = {
        {.id = "M7",
         .when = [](const Labels& x) {
             // Four strict limits and no label, so the row depends on strength alone: SA(kJupiter)
             // 16 and SA(kMercury) 10 pass with both TT readings at 4.
             return x.SA(kJupiter) > 15 && x.SA(kMercury) > 9 && x.TT(kJupiter) > 3 && x.TT(kMercury) > 3;
         },
         .to = channel_1, .text = "Разочарования и неудачи в деловых начинаниях."},
        {.id = "M8",
         .when = [](const Labels& x) {
             return x.TT(kMars) > 0 && x.TA(kMars) > 8 && x.SS(kPluto) == "POR" && x.SA(kMars) > 15 &&
                    x.SS(kMercury) == "POR";
         },
         .to = channel_1, .text = "Лучше ограничить любую активность: Вы раздражительны и подавляете окружающих, поэтому сведите деловые контакты к минимуму."},
        {.id = "M9",
         .when = [](const Labels& x) {
             // No fixed number appears; four labels and two comparisons decide. Weak readings can
             // therefore pass, for example TT 2 over TH 1 for both kJupiter and kSaturn.
             return x.SS(kJupiter) == "POR" && x.TT(kJupiter) > x.TH(kJupiter) && x.TT(kSaturn) > x.TH(kSaturn) &&
                    x.SS(kSaturn) == "POR" && x.SS(kMars) == "POR" && x.SS(kMercury) == "POR";
         },
         .to = channel_1, .text = "Конфликты с руководством, влиятельными людьми и официальными органами, визиты и обращения безуспешны, велики нагрузка и ответственность. Возможны профессиональные проблемы и кризис карьеры."},
        {.id = "M10",
         .when = [](const Labels& x) {
             // Replaces the Saturn comparison of M9 with one for kPluto, drops the Saturn label
             // and adds SA(kMars) above 9. The two rows overlap but neither contains the other.
             return x.SS(kJupiter) == "POR" && x.TT(kJupiter) > x.TH(kJupiter) && x.TT(kPluto) > x.TH(kPluto) &&
                    x.SS(kMercury) == "POR" && x.SS(kMars) == "POR" && x.SA(kMars) > 9;
         },
         .to = channel_1, .text = "Плохой период для военных, крупных руководителей, политиков, промышленников и ремесленников: возможна смена работы или должности, часто вынужденная. Юридические неприятности вплоть до ареста, волокита."},
        {.id = "M11",
         .when = [](const Labels& x) {
             // Two points come from x.R(10) and x.R(8), and both must give "POR" along with
             // kSaturn. TT(kJupiter) has a high limit of 9, so 9 itself fails.
             return x.SNAT() > x.SNST() && x.SA(kPluto) > 5 && x.SS(kSaturn) == "POR" && x.SS(x.R(10)) == "POR" &&
                    x.SS(x.R(8)) == "POR" && x.TT(kJupiter) > 9 && x.TT(kMars) > 6;
         },
         .to = channel_1, .text = "Почва уходит из-под ног: страдают престиж, стабильность и прочность положения."},
        {.id = "M12",
         .when = [](const Labels& x) {
             // M13 is nested in this row, so a change to these limits also changes when M13 can
             // appear.
             return x.TAT() > x.TST() && x.SA(kMars) > 9 && x.SA(kSaturn) > 5 && x.TT(kMars) > 5 && x.TT(kJupiter) > 3 &&
                    x.TT(kMercury) > x.TH(kMercury);
         },
         .to = channel_1, .text = "Упрямство и своеволие осложняют отношения с коллегами."},
        {.id = "M13", .inside = "M12",
         .when = [](const Labels& x) {
             // Raises TT(kJupiter) from the 3 that M12 needs to 8: a reading of 5 can give M12
             // alone, and 9 can give both. The two labels come from TS and NS, not SS.
             return x.TS(kJupiter) == "POR" && x.NS(kSun) == "POR" && x.TT(kJupiter) > 8;
         },
         .to = channel_1, .text = "Начальство будет недовольно Вашими действиями."},
        {.id = "M14",
         .when = [](const Labels& x) {
             return x.TA(kVenus) > 8 && x.TAT() > x.TST() && x.SS(kMars) == "POR" && x.SA(kSaturn) > 3 &&
                    x.SS(kMercury) == "POR" && x.SS(kVenus) == "POR";
         },
         .to = channel_7, .text = "Очень неблагоприятный период: порывистость, упрямство и раздражительность ведут к ссорам и разладу, которые могут закончиться расставанием."},
        {.id = "M15",
         .when = [](const Labels& x) {
             // Any of three patterns is enough. The last is the shortest: AN() equal to kPluto
             // with TA(kPluto) 20 passes by itself. With AN() equal to kMars, TT(kMars) 7,
             // SA(kSaturn) 7 and TA(kMars) 19 do. The first does not look at AN() but needs both
             // TA readings above 29.
             return (x.TA(kMars) > 29 && x.TA(kPluto) > 29 && x.SA(kPluto) > 2 && x.TS(kSaturn) == "POR" &&
                     x.TT(x.R(8)) > 0 && x.NK(x.R(8)) < 3) ||
                    (x.AN() == kMars && x.TT(kMars) > 6 && x.SA(kSaturn) > 6 && x.TA(kMars) > 18) ||
                    (x.AN() == kPluto && x.TA(kPluto) > 19);
         },
         .to = channel_1, .text = forecast_lines::kDangerToLife},
        {.id = "M16",
         .when = [](const Labels& x) {
             // TT(kPluto) has to pass two tests, the fixed 2 and TH(kPluto). With TH at 4, a TT of
             // 3 clears the first and fails the second.
             return x.TT(kPluto) > 2 && x.SA(kPluto) > 8 && x.SA(kMars) > 6 && x.TT(kPluto) > x.TH(kPluto) &&
                    x.TT(kMars) > x.TH(kMars) && x.SK(kMars) > x.SK(kVenus);
         },
         .to = channel_1, .text = "Возможны конфликты из-за Вашего собственного несдержанного поведения."},
        {.id = "M17",
         .when = [](const Labels& x) {
             // Age has an upper bound only: 59 passes, 60 fails. TT must exceed TH for both
             // kSaturn and kMars.
             return x.SK(kSaturn) > 4 && x.age() < 60 && x.SA(kSaturn) > 5 && x.SA(kMars) > 3 &&
                    x.TT(kSaturn) > x.TH(kSaturn) && x.TT(kMars) > x.TH(kMars);
         },
         .to = channel_7, .text = "Охлаждение отношений, возможен перерыв в сексуальной жизни."},
        {.id = "M18",
         .when = [](const Labels& x) {
             // High limits make this narrow: TT(kJupiter) 10, SA(kMars) 10, TT(kMars) 7 and
             // SA(kSaturn) 14 pass under the age of 58, and SA(kSaturn) 13 does not.
             return x.TT(kJupiter) > 9 && x.SS(kMercury) == "POR" && x.age() < 58 && x.SA(kMars) > 9 &&
                    x.TT(kMars) > 6 && x.SA(kSaturn) > 13;
         },
         .to = channel_1, .text = "Упрямство осложняет отношения с коллегами и начальством, а настаивать на своем вопреки здравому смыслу бесполезно: ничего не выйдет."},
    }},
    {.point = kUranus, .heading = "   ТРАНЗИТНЫЙ МАРС В КВАДРАТУРЕ С УРАНОМ", .rows = {
        {.id = "M19",
         .when = [](const Labels& x) {
             return x.TA(kMars) > 8 && x.NK(kJupiter) > 4 && x.SS(kMars) == "POR" && x.SS(kUranus) == "POR" &&
                    x.SA(kMercury) > 3;
         },
         .to = channel_1, .text = "Критический период для предпринимателя или политика: импульсивность, вспышки гнева, независимость любой ценой, крайний эгоцентризм."},
        {.id = "M20",
         .when = [](const Labels& x) {
             // M21 depends on this test and then adds two TS labels, so loosening a limit here can
             // bring up both lines. SPM(kJupiter) needs more than 0.5, which a reading of 1 meets.
             return x.SS(kUranus) == "POR" && x.TT(kPluto) > x.TH(kPluto) && x.TT(kMars) > 6 && x.SPM(kJupiter) > 0.5;
         },
         .to = channel_1, .text = forecast_lines::kTheftAndHiddenFacts},
        {.id = "M21", .inside = "M20",
         .when = [](const Labels& x) { return x.TS(kMercury) == "POR" && x.TS(kUranus) == "POR"; },
         .to = channel_1, .text = "Возможны поломки техники и средств связи."},
        {.id = "M22",
         .when = [](const Labels& x) {
             // Two patterns share the line, and M23 is nested under the whole result, so either
             // one can lead to it. The second is plain: SA above 9 for kMercury, kPluto and kMars,
             // and TT(kPluto) above 7. The first uses both x.SR(8) and x.R(8); they are separate
             // calls and should not be swapped.
             return (x.SK(kSaturn) < -2 && x.SA(kPluto) > 5 && x.TAF(kMercury) > 1.5 && x.TAF(x.SR(8)) > 4.5 &&
                     x.SK(x.R(8)) < -3 && x.SAF(x.R(8)) > 2 && x.TA(kUranus) > 9) ||
                    (x.SA(kMercury) > 9 && x.SA(kPluto) > 9 && x.TT(kPluto) > 7 && x.SA(kMars) > 9);
         },
         .to = channel_1, .text = "Соблюдайте особую осторожность на транспорте, с огнем, бытовыми приборами, техникой и электричеством: обстоятельства складываются разрушительно."},
        {.id = "M23", .inside = "M22", .when = [](const Labels& x) { return x.SAN() == kUranus || x.SAN() == kMars; },
         .to = channel_1, .text = "Возможен крах, пусть и небольшой."},
        {.id = "M24",
         .when = [](const Labels& x) {
             return x.SS(kUranus) == "POR" && x.NS(kMars) == "POR" && x.SK(kMars) > x.SK(kVenus) && x.TT(kMars) > 2 &&
                    x.TT(kPluto) > 0;
         },
         .to = channel_1, .text = forecast_lines::kAvoidExcessActivity},
        {.id = "M25",
         .when = [](const Labels& x) {
             // Sizes are compared, not signs, for Uranus and Saturn: SK(kUranus) -6 beats
             // SK(kSaturn) 5. The Mars and Venus comparison keeps the sign, so -6 for Mars loses
             // to 5 for Venus.
             return x.SPM(kMercury) > 1.5 && abs(x.SK(kUranus)) > abs(x.SK(kSaturn)) && x.SK(kMars) > x.SK(kVenus) &&
                    x.TT(kMars) > 6 && x.TT(kPluto) > 1 && x.SA(kUranus) > 6;
         },
         .to = channel_1, .text = "Не действуйте под влиянием раздражения, нервозности, тяги к риску или переоценки своих сил, и Вы избежите крайностей, потерь и травм."},
        {.id = "M26",
         .when = [](const Labels& x) {
             // kMars is asked for two labels, through SS and through TS, and both must be "POR".
             // SA(kUranus) needs more than 15, far above the 5 set for kPluto.
             return x.SNAT() > x.SNST() && x.SA(kUranus) > 15 && x.SS(kMars) == "POR" && x.SA(kPluto) > 5 &&
                    x.TS(kMars) == "POR";
         },
         .to = channel_1, .text = "Опасность от огня, электричества, колющих и режущих предметов."},
        {.id = "M27",
         .when = [](const Labels& x) {
             return x.SS(kSaturn) == "POR" && x.TT(kMars) > 4 && x.TT(kSaturn) > 3 && x.SS(kMars) == "POR" &&
                    x.SA(kUranus) > 4;
         },
         .to = channel_1, .text = "Эти дни неблагоприятны для долгосрочных начинаний."},
        {.id = "M28",
         .when = [](const Labels& x) {
             // The TT limits are 5 for x.R(8), 6 for kMars and 5 for kMercury, so 6, 7 and 6 pass.
             // SA(kUranus) of 5 is enough here, where M29 needs more than 9.
             return x.TS(kMars) == "POR" && x.TT(x.R(8)) > 5 && x.TT(kMars) > 6 && x.SS(kMoon) == "POR" &&
                    x.SS(kMars) == "POR" && x.SA(kUranus) > 4 && x.TT(kMercury) > 5;
         },
         .to = channel_7, .text = "Противоречивое поведение провоцирует столкновения и конфликты, которые могут закончиться разрывом. Очень плохой период для любви и брака, хотя возможны и внезапные увлечения, порой сопряженные с насилием."},
        {.id = "M29",
         .when = [](const Labels& x) {
             return x.TS(kMars) == "POR" && x.SS(kMoon) == "POR" && x.TT(x.R(8)) > 5 && x.SS(kSun) == "POR" &&
                    x.SS(kMars) == "POR" && x.SA(kMercury) > 5 && x.SA(kUranus) > 9;
         },
         .to = channel_6, .text = "Раздражительность и нервные перегрузки вызывают боли в желудке и сердце. Очень неблагоприятный период: опасность аварии, пожара, катастрофы или стихийного бедствия."},
        {.id = "M30",
         .when = [](const Labels& x) {
             return x.SA(kJupiter) > 9 && x.SS(kSun) == "POR" && x.SA(kMoon) > 9 && x.SA(kMercury) > 9 &&
                    x.SS(kJupiter) == "POR" && x.TT(kSun) > x.TH(kJupiter) && x.TT(kJupiter) > x.TH(kSaturn);
         },
         .to = channel_6, .text = "Возможны осложнения со стороны желудка и сердечно-сосудистой системы, спазмы, болезни ног."},
    }},
    {.point = kNeptune, .heading = "  ТРАНЗИТНЫЙ МАРС В КВАДРАТУРЕ С НЕПТУНОМ", .rows = {
        {.id = "M31",
         .when = [](const Labels& x) {
             // Only TT(kNeptune) is compared with its own TH; TT(kPluto) has the fixed limit 7.
             // Labels of both kChiron and kNeptune are needed.
             return x.SS(kChiron) == "POR" && x.NAF(kNeptune) > 8 && x.SS(kNeptune) == "POR" &&
                    x.TT(kNeptune) > x.TH(kNeptune) && x.TT(kPluto) > 7;
         },
         .to = channel_1, .text = "Кризисный период потерь, обмана и неразумных шагов: алкоголь, наркотики, секс или псевдодуховные практики имеют тяжелые последствия. Возможны интриги, мошенничество, шантаж и угрозы, у противников может оказаться компромат, поэтому избегайте любого соучастия с преступниками."},
        {.id = "M32",
         .when = [](const Labels& x) {
             return x.SNAT() > x.SNST() && x.SS(kVenus) == "POR" && x.SS(kMars) == "POR";
         },
         .to = channel_7, .text = "Разочарование, враждебность, склонность к неблаговидным поступкам и измене."},
        {.id = "M33",
         .when = [](const Labels& x) {
             // A tie between SNAT() and SNST() closes this row as it does M32. TA(kPluto) 9 and
             // SA(kPluto) 8 are the smallest whole readings that pass.
             return x.SNAT() > x.SNST() && x.TA(kPluto) > 8 && x.SS(kMars) == "POR" && x.SA(kPluto) > 7;
         },
         .to = channel_6, .text = "Будьте осторожны, особенно на воде и на улице: возможны несчастные случаи, ранения, травмы и болезни. Опасны алкоголь и наркотики."},
    }},
    {.point = kPluto, .rows = {
        {.id = "M34",
         .when = [](const Labels& x) { return x.SS(kMars) == "POR" && x.TT(kMercury) > x.TH(kMercury); },
         .to = channel_1, .text = "Импульсивные действия, борьба за радикальные перемены в работе, карьере и бизнесе, приступы агрессии и гнева."},
        {.id = "M35",
         .when = [](const Labels& x) {
             // Twelve conditions, and M36 has none of its own, so moving a limit here moves both
             // texts. TA(kSaturn) is measured against TU(kJupiter): 8 passes against 7, not
             // against 8.
             return x.TA(kSaturn) > x.TU(kJupiter) && x.NA(kMars) > 55 && x.TT(kPluto) > 4 && x.TT(kSaturn) > 5 &&
                    x.SNAT() > x.SNST() && x.TT(kJupiter) > 4 && x.TT(kMars) > 2 && x.SA(kMars) > 2 &&
                    x.SA(kJupiter) > 5 && x.SS(kMars) == "POR" && x.SK(kPluto) > 3 && x.SA(kPluto) > 2;
         },
         .to = channel_1, .text = "Неудачи, крах карьеры, крупные финансовые потери, убытки и денежные споры. Критический период для бизнеса, политики и научной работы."},
        // One test writes both lines.
        {.id = "M36", .inside = "M35",
         .to = channel_1, .text = "Неудачно решаются насущные вопросы раздела прибыли, крупного капитала, акций, страховки, налогов и пошлин, долгов, наследства и алиментов."},
        {.id = "M37",
         .when = [](const Labels& x) {
             // SK(kPluto) counts by size, so -8 passes as 8 and -7 fails. SK(kLilith) against
             // SK(kSelena) keeps the sign: 2 beats -5.
             return x.SK(kLilith) > x.SK(kSelena) && x.SA(kLilith) > 9 && x.SS(kMars) == "POR" && x.TT(kPluto) > 6 &&
                    abs(x.SK(kPluto)) > 7 && x.SA(kPluto) > 9 && x.SS(kMercury) == "POR";
         },
         .to = channel_6, .text = "Возможно участие в масштабных событиях, незаконной деятельности, опасных затеях или преступных группах. Будьте осторожны с техникой, за рулем и в экспериментах."},
        {.id = "M38",
         .when = [](const Labels& x) {
             // SNAT() is held against the fixed 38 and not against SNST(), so a higher SNST() does
             // not stop this line as it stops M41.
             return x.SNAT() > 38 && x.TA(kPluto) > 9 && x.SK(kMars) < -3 && x.TT(kPluto) > 4 && x.SS(kPluto) == "POR" &&
                    x.SS(kMars) == "POR";
         },
         .to = channel_1, .text = "Фанатизм, позиция одного против всех. Растет опасность массовых бедствий и обрушений, лучше избегать скоплений людей."},
        {.id = "M39",
         .when = [](const Labels& x) {
             // TT(kMars) has two lower bounds, 5 and TH(kMars). TT 6 passes when TH is 4 and fails
             // when TH is 6.
             return x.TAT() > x.TST() && x.TT(kMars) > 5 && x.SA(kMars) > 13 && x.TT(kMars) > x.TH(kMars) &&
                    x.SA(kPluto) > 9;
         },
         .to = channel_1, .text = "Растут личная агрессивность и гнев, поэтому нужны осторожность, дипломатичность и сдержанность."},
        {.id = "M40",
         .when = [](const Labels& x) {
             return x.SA(kJupiter) > 9 && x.TT(kMars) > 5 && x.SS(kMars) == "POR" && x.SA(kPluto) > 5;
         },
         .to = channel_1, .text = "Конфликты и финансовые потери из-за общих денег, страховки, налогов и наследства."},
        {.id = "M41",
         .when = [](const Labels& x) {
             // M42 is nested here and needs EDS(kMars) below -4 and NK(kNeptune) below -5 as well;
             // -5 and -6 pass, -4 and -6 do not. Widening this test gives M42 more chances too.
             return x.SNAT() > x.SNST() && x.TT(kPluto) > 4 && x.TT(kMars) > 6 && x.SS(kMars) == "POR" &&
                    x.SA(kPluto) > 6;
         },
         .to = channel_1, .text = "Примите меры для защиты своего имущества от преступников и стихийных бедствий."},
        {.id = "M42", .inside = "M41",
         .when = [](const Labels& x) { return x.EDS(kMars) < -4 && x.NK(kNeptune) < -5; },
         .to = channel_1, .text = "Повышена опасность со стороны толпы, преступных групп и Ваших собственных незаконных действий."},
        {.id = "M43",
         .when = [](const Labels& x) {
             // Three patterns joined by ||, each complete in itself. The middle one is the
             // shortest: SK(kMars) -4, TA(kPluto) 9, TA(kMars) 19 and SAF(kMars) 3 pass whatever
             // the Sun and Uranus give. A limit added inside one group does not bind the others.
             return (x.TT(kUranus) > 3.5 && x.TT(kJupiter) > 3.5 && x.TT(kMars) > 7 && x.TT(kSun) > 2 &&
                     x.SA(kMoon) > 2 && x.SA(kMars) > 2 && x.SA(kPluto) > 7) ||
                    (x.SK(kMars) < -3 && x.TA(kPluto) > 8 && x.TA(kMars) > 18 && x.SAF(kMars) > 2) ||
                    (x.TT(kPluto) > 4 && x.TT(kUranus) > 0 && x.TT(kMars) > 5 && x.TT(kSun) > 6 && x.SA(kMars) > 9 &&
                     x.SPM(kSaturn) > 0 && x.SS(kSouthNode) == "POR");
         },
         .to = channel_6, .text = "Опасный период: несчастье, катастрофа, травма или болезнь. Осторожнее с острыми инструментами, машинами, оружием, горючими и радиоактивными веществами."},
        {.id = "M44",
         .when = [](const Labels& x) {
             // SK(kMars) must be negative while NAF(kMars), SA(kMars) and TT(kMars) must be high,
             // so a strong Mars with SK at 0 fails.
             return x.NAF(kMars) > 9 && x.SK(kMars) < 0 && x.SA(kMars) > 5 && x.SA(kPluto) > 7 && x.TT(kMars) > 6 &&
                    x.SS(kSouthNode) == "POR";
         },
         .to = channel_1, .text = "Довольно опасный период: повышен риск насилия, как с Вашей стороны, так и против Вас."},
        {.id = "M45",
         .when = [](const Labels& x) {
             return x.SPS(kPluto) == "POR" && x.NA(kPluto) > 80 && x.TT(kPluto) > 7;
         },
         .to = channel_9, .text = "Не позволяйте втянуть себя в сомнительные организации, которые могут оказаться тоталитарными и преступными."},
    }},
    {.point = kLilith, .rows = {
        {.id = "M46",
         .when = [](const Labels& x) {
             // AN() must equal kSaturn, and the SK limits pull opposite ways: kLilith above 8,
             // kSaturn below -5. Values of 9 and -6 pass, 9 and -5 fail.
             return x.SK(kLilith) > 8 && x.AN() == kSaturn && x.SK(kSaturn) < -5 && x.SS(kLilith) == "POR" &&
                    x.SS(kSaturn) == "POR" && x.SS(kPluto) == "POR" && x.SA(kMars) > 5;
         },
         .to = channel_9, .text = "Недоброжелательность, озлобленность."},
        {.id = "M47",
         .when = [](const Labels& x) {
             // TA(kMars) above 13 stands outside the parentheses and so applies to all three
             // patterns; with 13 none of them is enough. In the third pattern abs() accepts
             // NK(kPluto) of 5 or -5, while 4 and -4 fail. The first pattern reads several values
             // at x.SR(8) but SAF at x.R(8).
             return x.TA(kMars) > 13 &&
                    ((x.TAF(x.SR(8)) > 1.9 && x.SA(x.SR(8)) > 3 && x.TT(kPluto) > 2 && x.TT(kMars) > 5.5 &&
                      x.TA(x.SR(8)) > 11 && x.SAF(x.R(8)) > 6.5 && x.TAF(kMars) > 1.5 && x.SAF(kUranus) > 2) ||
                     (x.SK(kMars) < -3 && x.SK(kPluto) < 0 && x.SAF(kPluto) > 8.5 && x.SAF(kMars) > 6 &&
                      x.TAF(kMars) > 5.5 && x.SAF(kUranus) > 5) ||
                     (x.SK(kLilith) > 4 && x.TA(kMars) > 3 && abs(x.NK(kPluto)) > 4 && x.SA(x.R(8)) > 1 &&
                      x.SA(kNorthNode) > 2 && x.SA(kLilith) > 0.5 && x.SA(kPluto) > 5));
         },
         .to = channel_1, .text = "Опасность нападения или несчастного случая."},
    }},
}};
// clang-format on

}  // namespace

void qw1(Session& s) { kSunSquareTexts.run(s); }
// The Mars table has entries for kJupiter, kSaturn, kUranus, kNeptune, kPluto and kLilith, so a
// square to another point finds no entry of its own there.
void transit_mars_square_texts(Session& s) { kMarsSquareTexts.run(s); }
