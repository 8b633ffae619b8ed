// The moments at which the clocks of the Soviet Union, of Russia and of Crimea
// changed, one row each with its source (the act, or where none is cited the
// time-zone database's own record), and the republics of the Soviet Union.
// The program reads them here, not in the time-zone database at run time: the
// rule of the decree-time belt (written in place/place_clock.h) compares Zone
// lines with them, the city tables of the regions use the first moment, and
// the region rows of astro/zone_tables.cpp, which serve cities without a zone
// name, take their moments of 2014 from here. The Zone lines of the time-zone
// database change at the same moments (the notes on Russia in its source cite
// the acts of 1992, 2011 and 2014).
#pragma once

#include <array>
#include <string_view>

// A local date and hour at which the clocks of a whole country or region changed.
struct ClockLawMoment {
    int year;
    unsigned month, day;
    int hour;
};

// The decree time begins in the Soviet Union, 21.06.1930 at 0 h: постановление
// СНК СССР от 16 июня 1930 года (for a summer at first; two further acts of
// 1930 and 1931 kept it for good).
inline constexpr ClockLawMoment kDecreeTimeFrom{1930, 6, 21, 0};
// It is abolished in the Soviet Union, 31.03.1991 at 2 h: постановление
// Кабинета Министров СССР от 4 февраля 1991 года № 20 «О порядке исчисления
// времени на территории СССР».
inline constexpr ClockLawMoment kDecreeTimeAbolished{1991, 3, 31, 2};
// It comes back in Russia, 19.01.1992 at 2 h: постановление Правительства
// Российской Федерации от 8 января 1992 года № 23 «О порядке исчисления
// времени на территории Российской Федерации».
inline constexpr ClockLawMoment kDecreeTimeInRussiaAgain{1992, 1, 19, 2};
// Russia's clocks go to summer time on 27.03.2011 at 2 h and stay there, an
// hour beyond the decree time: Федеральный закон от 3 июня 2011 года № 107-ФЗ
// «Об исчислении времени» and постановление Правительства Российской Федерации
// от 31 августа 2011 года № 725.
inline constexpr ClockLawMoment kRussiaAnHourFurther{2011, 3, 27, 2};
// The decree time again in Russia, 26.10.2014 at 2 h: Федеральный закон от 21
// июля 2014 года № 248-ФЗ «О внесении изменений в Федеральный закон „Об
// исчислении времени“».
inline constexpr ClockLawMoment kDecreeTimeInRussiaSince2014{2014, 10, 26, 2};
// Crimea and Sevastopol take Moscow time, 30.03.2014 at 2 h: the time-zone
// database, from its release 2014b («Crimea switches to Moscow time on
// 2014-03-30 at 02:00 local time», and the Zone line of Europe/Simferopol
// "2 E EE%sT 2014 Mar 30 2"); the act behind it is not cited here.
inline constexpr ClockLawMoment kCrimeaOnMoscowTime{2014, 3, 30, 2};

// The fifteen republics of the Soviet Union (Конституция СССР 1977 года,
// статья 71), by their ISO 3166 codes, which the zone tables of the
// time-zone database use.
inline constexpr std::array<std::string_view, 15> kSovietRepublics = {"AM", "AZ", "BY", "EE", "GE", "KG", "KZ", "LT",
                                                                      "LV", "MD", "RU", "TJ", "TM", "UA", "UZ"};
