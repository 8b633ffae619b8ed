// The professions of a strong Moon: housewife, the sea, the post, food trades and
// services, the television presenter, psychology, catering, communal services,
// hospitals and trade. The Moon's list counts as given on every run (M7).
//
// The distances of the Moon from the Ascendant and the MC are taken the short way
// round, and Neptune in the sixth house is tested on the arc from cusp VI forward
// to cusp VII, so that a chart with 0 Aries between the two reads alike.
#include "profession/notation/notation.h"
#include "profession/by_planet/professions_by_planet_inner.h"

namespace {

using notation::Notation;

// ic_sign: the sign of cusp IV; uranus_house: the house of Uranus, both found in
// the sailor rule M8.4 for M8.5.
const notation::Table kMoon{{
    .notation = Notation::ActionLord,
    .routine = "professions_signified_by_moon",
    .block = "M1 to M10",
    .locals = {"ic_sign", "uranus_house"},
    .rows =
        {
            {"M1", "S(Sun) < 1 and S(Moon) ≤ 1 and S(Venus) < 1.9 and S(Mars) < 1 and S(Jupiter) < 2 and S(Uranus) < 1 and S(Neptune) < 1 and S(Pluto) < 1.4 and hon < 4.5", "gate for row M1.1"},
            {"M1.1", "(sig = Venus and S(Mercury) > 0.9 and S(Saturn) > 1 and anar ≠ Mercury and A(Mercury) > 75 and B(Mercury) > 12 and Sup(Mercury) > 7.5 and E(Saturn) > 4) or (sig = Mercury and B(Mercury) > 13 and A(Mercury) > 60 and S(Saturn) > 1 and B(Saturn) > 9 and Sup(Saturn) > 5)", "emit \"Изучение истории.\""},
            {"M2", "sig = Moon and sex = 2 and S(Moon) > 1.8 and anar ≠ Moon and abs(E(Moon)) > 4 and A(Moon) > 80 and M(Moon) > 9", "emit \"Домохозяйка.\""},
            {"M3", "(sig2 = Mercury and S(Moon) > 0.4 and hon < 5 and blord = Moon and E(Moon) > 4) or A(Moon) > 99 or (sig = Mercury and sex = 2 and S(Moon) > 3 and M(Moon) > 4 and A(Moon) > 135 and mut > 7 and E(Moon) > 4) or sig = Moon or sig2 = Moon or sig = Neptune or (sig2 = Neptune and sig4 = Saturn and M(Moon) > 9 and E(Moon) > 14)", "gate for rows M3.1 to M3.1.3"},
            {"M3.1", "(mut > 8.5 and S(Neptune) > 1.5 and A(Moon) > 99) or (AL(Mars) < 1 and AL(Venus) < 1 and S(Sun) < 1 and S(Venus) < 1 and S(Mars) < 1 and S(Saturn) < 1 and S(Uranus) < 1.6 and S(Neptune) < 1)", "gate for rows M3.1.1 to M3.1.3"},
            {"M3.1.1", "(sex = 1 and alc = Moon and A(Moon) > 110) or (mut > 7 and hon < 6 and card < 6 and Sup(Jupiter) < 3) or (B(Jupiter) < 7 and A(Jupiter) < 50)", "gate for rows M3.1.1.1 to M3.1.1.4.4"},
            {"M3.1.1.1", "(hon < 5 and card < 6 and A(Saturn) > 83) or (S(Moon) > 3 and S(Neptune) > 0 and sex = 1 and B(Jupiter) < 18 and A(Moon) > 68 and abs(E(Moon)) > 6)", "emit \"Рыбак,моряк,матрос,трактирщик,кучер,охотник,лодочник.\"; n_astrologer −= 1"},
            {"M3.1.1.2", "sex = 2", "gate for rows M3.1.1.2.1 to M3.1.1.2.2"},
            {"M3.1.1.2.1", "sig = Moon or (sig2 = Mercury and blord = Moon)", "gate for row M3.1.1.2.2"},
            {"M3.1.1.2.2", "S(Jupiter) < 1 or (blord = Moon and B(VL(9)) > 8 and Sup(Moon) > 9)", "emit \"Почтальон.\""},
            {"M3.1.1.3", "sex = 2 or (sex = 1 and blord = Venus and alc = Saturn and A(Moon) > 70 and sig = Moon and mut > 6 and S(Venus) > 0.5)", "gate for rows M3.1.1.3.1 to M3.1.1.3.5"},
            {"M3.1.1.3.1", "sg(Moon) ≠ 8 and AL(Venus) < 1 and S(Jupiter) < 1", "gate for rows M3.1.1.3.2 to M3.1.1.3.5"},
            {"M3.1.1.3.2", "(hon ≤ 1 and mut > 6 and S(Venus) > 0.9) or (hon < 1 and mut > 8 and card < 3 and A(Jupiter) < 50 and B(Jupiter) < 5 and alc ≠ Moon and A(Moon) > 75)", "emit \"Продовольственные профессии Булочник Квасник Кондитер Месильщик Мясник Пекарь Пивовар Повар Сыровар Хлебопёк\""},
            {"M3.1.1.3.3", "hon < 1 and A(Moon) > 65 and Sup(Moon) > 4 and mut > 4 and card < 3", "gate for rows M3.1.1.3.4 to M3.1.1.3.5"},
            {"M3.1.1.3.4", "sig = Moon and E(Mercury) < 9", "gate for row M3.1.1.3.5"},
            {"M3.1.1.3.5", "sex = 2 and S(Mercury) > 0.2 and S(Mercury) < 1", "emit \"Профессии сервиса(обслуживания)Кассир Продавец.\""},
            {"M3.1.1.4", "sex = 1", "gate for rows M3.1.1.4.1 to M3.1.1.4.4"},
            {"M3.1.1.4.1", "(sidereal_sign_moon = VS(10) and sig3 = Moon and B(Sun) > 7 and S(Moon) > 0.8 and A(Neptune) > 65 and mut > 9.5) or sig = Moon or sig = Neptune or (sig2 = Neptune and alc = Moon and A(Moon) > 99 and msa(Neptune) = 1 and E(Moon) > 12)", "gate for rows M3.1.1.4.2 to M3.1.1.4.4"},
            {"M3.1.1.4.2", "(S(Uranus) < 1 and mut > 8.5 and A(Neptune) > 60 and A(Saturn) > 99) or (S(Sun) < 1 and S(Venus) < 1 and S(Mars) < 1 and S(Saturn) < 1 and S(Uranus) < 1)", "gate for rows M3.1.1.4.3 to M3.1.1.4.4"},
            {"M3.1.1.4.3", "(S(Neptune) > 0.1 and Sup(Neptune) > 8 and Sup(Moon) > 3.5 and Aff(Moon) > 13) or (Sup(Neptune) > 6.5 and K(Neptune) > 2.5 and Heat(Mars) > 2 and msa(Moon) = 1 and earth > 4) or (sig2 = Moon and A(Moon) > 75) or (sig = Moon and msa(Neptune) = 1 and msa(Moon) = 1) or (sig = Moon and abs(E(Moon)) > 6)", "gate for row M3.1.1.4.4"},
            {"M3.1.1.4.4", "(hon < 5 and mut > 8.5 and msa(Neptune) = 1 and sig4 = Saturn) or (anar ≠ Moon and S(Moon) > 3 and B(Moon) > 9 and sidereal_sign_moon = VS(10)) or (hon < 2 and alc ≠ Mercury and alc ≠ Sun and alc ≠ Uranus and alc ≠ Venus and alc ≠ Jupiter and A(Moon) > 55 and A(Neptune) > 55)", "emit \"Mорские профессии: Боцман,капитан судна,кок,лоцман,матрос,моряк,рыбак,судовой(электро)механик,штурман.\"; n_astrologer −= 1"},
            {"M3.1.2", "sig = Moon", "gate for row M3.1.3"},
            {"M3.1.3", "sex = 2 and sig2 ≠ Uranus and hon < 2 and Sup(Jupiter) < 4 and B(Jupiter) < 9 and A(Moon) > 85 and mut > 6 and card < 5", "emit \"Cиделка,повитуха,няня.Акушерка.Прачка,уличная торговка рыбой. Буфетчица.\""},
            {"M4", "(sig = Moon and sig2 = Venus and card > 8 and abs(K(Uranus)) > 5) or short_separation(pos(Moon), cusp(1)) < 3.5 or (short_separation(pos(Moon), cusp(1)) > 58 and short_separation(pos(Moon), cusp(1)) < 61) or (short_separation(pos(Moon), cusp(10)) < 2 and hs(10,1) = Moon)", "gate for rows M4.1 to M4.1.2"},
            {"M4.1", "(sig = Jupiter and blord = Venus) or (sig = Moon and hs(10,1) = Venus) or hs(10,1) = Moon or hs(10,2) = Moon or hs(10,2) = Neptune or hs(10,3) = Moon", "gate for rows M4.1.1 to M4.1.2"},
            {"M4.1.1", "(E(Venus) > 5 and A(Venus) > 150 and B(Venus) > 17 and hs(10,2) = Neptune) or (sig = Moon and S(Venus) > 1 and alm(10) = Venus) or sig = Venus or sig = Neptune or (sig = Jupiter and sig2 = Uranus)", "gate for row M4.1.2"},
            {"M4.1.2", "(sig ≠ Mars and sig ≠ Saturn and sig ≠ Pluto and Sup(Neptune) > 6 and Sup(Moon) > 9 and A(Neptune) > 75 and B(Jupiter) > 5 and C(3,9) > 2) or (sig = Moon and S(Mercury) > 0.9 and S(Venus) > 1 and C(3,9) > 3 and blord = Venus and A(Moon) > 99 and Sup(Neptune) > 6 and abs(K(Uranus)) > 5 and A(Neptune) > 75 and B(Venus) > 6 and E(Mercury) > 8) or (S(Neptune) > 0.9 and anar ≠ Venus and anar ≠ Uranus and anar ≠ Neptune and K(Uranus) > 5 and A(Neptune) > 70 and A(Venus) > 99 and B(Venus) > 17 and E(R(1)) > 6)", "emit \"Телеведущий.\""},
            {"M5", "sig = Moon", "gate for rows M5.1 to M5.2"},
            {"M5.1", "sex = 2 and S(Mercury) < 2 and S(Venus) < 1.4 and S(Mars) < 1.3 and S(Jupiter) < 1.1 and S(Saturn) < 1.2", "gate for row M5.2"},
            {"M5.2", "(S(Sun) < 1.3 and hon < 2 and B(Jupiter) < 14 and A(Moon) > 63 and Sup(Moon) > 13 and Sup(R(7)) > 10) or (Sup(Jupiter) < 9 and A(Jupiter) < 70 and C(3,9) ≤ 3 and C(3,10) < 3)", "emit \"Домохозяйка.\""},
            {"M6", "(anar = Mars and C(3,9) ≥ 2 and blord = Venus) or (blord = Venus and S(Neptune) > 1 and S(Moon) > 0.4) or (M(Moon) > 18 and Sup(Neptune) > 6 and C(3,9) > 4 and EvenA(Moon) > OddA(Moon) and K(Neptune) > 4)", "gate for rows M6.1 to M6.1.2"},
            {"M6.1", "(profession_rule_counter > 3 and Sup(Moon) > 7) or (alc = Moon and A(Moon) > 70 and anar ≠ Neptune and abs(K(Moon)) ≥ 3)", "gate for rows M6.1.1 to M6.1.2"},
            {"M6.1.1", "(sig = Moon and anar ≠ Neptune and Sup(Neptune) > 3.3) or (sig = Neptune and S(Moon) > 1) or (sig = Mercury and sig2 = Neptune and K(Neptune) > 3) or (sig = Moon and EvenA(Moon) > OddA(Moon) and Sup(Neptune) > 6 and Sup(R(7)) > 2)", "gate for row M6.1.1.1"},
            {"M6.1.1.1", "EvenA(Mercury) > OddA(Mercury)", "emit \"Психолог.\"; profession_rule_counter += 2"},
            {"M6.1.2", "Sup(Mars) > 9 and A(Mars) > 60 and sep(Moon, Saturn) > 112 and sep(Moon, Saturn) < 128 and S(Mars) > 0", "emit \"Психиатр.\""},
            {"M7", "always", "`planet_professions_given`[Moon] := 1"},
            {"M8", "hon < 2 or (hon < 6 and card < 5 and mut > 8.7)", "gate for rows M8.1 to M8.5"},
            {"M8.1", "sig = Moon or sig2 = Moon or sig2 = Neptune or (Moist(Moon) > 4 and A(Moon) > 99)", "gate for rows M8.2 to M8.5"},
            {"M8.2", "(S(Neptune) > 1.5 and A(Moon) > 110) or (S(Sun) < 1 and S(Venus) < 1 and S(Mars) < 2 and S(Saturn) < 1 and S(Uranus) < 1 and S(Pluto) < 1)", "gate for rows M8.3 to M8.5"},
            {"M8.3", "sex = 1 and B(Jupiter) < 18", "gate for rows M8.4 to M8.5"},
            {"M8.4", "Sup(Jupiter) < 1 or (A(Saturn) > 90 and E(Moon) > 15)", "emit \"Mатрос, рыбак.\"; ic_sign := Fix(cusp(4) / 30 + 1); house_search_result := house(pos(Uranus)); uranus_house := house_search_result; then gate for row M8.5"},
            {"M8.5", "sg(Sun) = 12 or (sep(Mars, Neptune) < 4 and sep(Mars, Neptune) ≠ 0) or (sep(Mars, Neptune) > 55 and sep(Mars, Neptune) < 64) or (sep(Mars, Neptune) > 115 and sep(Mars, Neptune) < 124) or ic_sign = 9 or ic_sign = 11 or uranus_house = 4", "emit \"Моряк.\"; n_astrologer −= 1"},
            {"M9", "(Rm(10) = Moon and sig = Moon and hon < 1) or (sig2 = Mercury and blord = Moon)", "gate for rows M9.1 to M9.5"},
            {"M9.1", "n_trade > 2 and earth > fire and A(Moon) > 80 and A(Saturn) > 85", "emit \"Пищевая промышленность,общественное питание и торговля:столовые,рестораны,бары,торговля напитками,продовольственные магазины.\""},
            {"M9.2", "n_trade > 1 and A(Saturn) > 85 and S(Mars) > 1 and S(Saturn) > 1 and earth > 7", "emit \"Коммунальная сфера,гостиничное дело,заправочные станции и бензоколонки,больницы,санатории,различные общественные учреждения,ведомства,организации.\""},
            {"M9.3", "sex = 2", "gate for rows M9.3.1 to M9.3.5"},
            {"M9.3.1", "AL(Venus) < 1 and S(Sun) < 1 and S(Mars) < 1.2 and S(Venus) < 1 and S(Jupiter) < 3.4 and S(Uranus) < 1 and S(Neptune) < 1.1 and S(Pluto) < 1", "gate for rows M9.3.2 to M9.3.5"},
            {"M9.3.2", "S(Mercury) > 0 and S(Mercury) < 2.6 and mut > 6.5 and card < 6", "emit \"Почтальон.\"; then gate for rows M9.3.3 to M9.3.4"},
            {"M9.3.3", "A(Moon) > 65", "emit \" Буфетчик.\""},
            {"M9.3.4", "A(Saturn) > 85", "emit \"Коммунальная сфера, гостиничное дело, больницы, санатории.\""},
            {"M9.3.5", "(sg(Sun) = 12 and sg(Mercury) = 9) or sg(Mercury) = 12", "emit \"Работа в медицинских учреждениях-в диспансерах,санаториях,домах отдыха,в гостиницах,ресторанах,столовых и 'забегаловках',кафетериях,ночных барах,в заведениях увеселительного характера, в молочных хозяйствах и пивоварнях, в массажных и косметических кабинетах, в детских яслях и садах,в магазинах,в богодельнях и домах престарелых,в ведомствах социального обеспечения,в различных учреждениях и конторах,в состоятельных семьях в качестве гувернантки,домохозяйки,домработницы,экономки,няньки,кухарки и т.д.\"; emit \"В больницах - работа в качестве среднего и технического персонала.\""},
            {"M9.4", "S(Saturn) > 0.1 and anar ≠ Saturn and anar ≠ Jupiter and S(Jupiter) > 1 and A(Saturn) > 80 and B(Jupiter) > 9 and vst(Saturn) = \"BL\" and abs(E(Jupiter)) > 5", "gate for row M9.4.1"},
            {"M9.4.1", "(sig = Sun and S(Moon) > 1) or sig = Mars or (sig = Jupiter and S(Mars) > 1) or sig = Saturn", "emit \"Работа в различных общественных учреждениях,ведомствах,организациях.\""},
            {"M9.5", "S(Saturn) > 0.5 and abs(K(Neptune)) > 3 and inside_forward_arc(cusp(6), cusp(7), pos(Neptune)) = 1 and mut > 9 and card < 3 and Sup(Jupiter) < 4", "emit \"Заправочные станции и бензоколонки.\""},
            {"M10", "(sig = Moon and S(Neptune) < 1 and S(Pluto) < 0.6) or (sig = Jupiter and sig2 = Mars and n_trade > 1) or (sig = Saturn and sig2 = Moon)", "gate for row M10.1"},
            {"M10.1", "(S(Mercury) > 0.7 and card < 5 and hon < 4 and n_trade > 1 and M(Moon) > 8) or (S(Mercury) > 0.9 and n_intellectual < 1 and abs(E(Mercury)) > 4 and fire < 5 and mut > 5 and card < 5 and alc ≠ Neptune and B(Mercury) > 3 and B(Jupiter) > 12 and Sup(Mercury) > 3) or (sig2 = Mercury and hon < 3 and S(Venus) < 2 and S(Saturn) < 2 and B(Mercury) > 3 and mut > 6 and A(Mercury) > 99) or (sig2 = Jupiter and S(Sun) < 1 and S(Venus) < 1.3 and S(Mars) < 1 and hon < 5 and mut > 6 and card < 5.5 and M(Moon) > 9 and A(Mercury) > 55)", "emit \"Торговля Продажи.\""},
        },
}};

}  // namespace

void professions_signified_by_moon(Session& s) { kMoon.run(s); }
