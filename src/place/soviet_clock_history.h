// What the program takes of the Soviet and Russian clocks from their laws
// rather than from the time-zone database: the moments the decree time (the
// clocks an hour ahead of the hour belt) began, ended and came back, and the
// republics of the Soviet Union, one row each with its source. The rule that
// uses them is written in place/place_clock.h; the city tables of the
// regions use the first moment. The Zone lines of the time-zone database
// change at the same moments (the notes on Russia in its source cite the acts
// of 1992, 2011 and 2014).
#pragma once

#include <array>
#include <string_view>

// A local date and hour at which the clocks of a whole country changed.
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

// The fifteen republics of the Soviet Union (Конституция СССР 1977 года,
// статья 71), by their ISO 3166 codes, which the zone tables of the
// time-zone database use.
inline constexpr std::array<std::string_view, 15> kSovietRepublics = {"AM", "AZ", "BY", "EE", "GE", "KG", "KZ", "LT",
                                                                      "LV", "MD", "RU", "TJ", "TM", "UA", "UZ"};
