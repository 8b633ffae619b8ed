// The sentences told of the clock at a birth, made from a decided fact alone:
// a typed place's clock, summer time, the hour belt, a birth time the clocks
// skipped or showed twice, and a picked city's switch.
#include "place/birth_clock_notice.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using Kind = PlaceClockFact::Kind;

// Builds the fact for a clock in hours from Greenwich, negative to the west: -5 yields the
// sentence about lagging 5 hours. The two flags choose wording only; the clock given must already
// include their hours, as in 12 for belt 10 plus the decree hour plus the summer hour.
PlaceClockFact area_clock(double clock, bool summer = false, bool belt = false) {
    PlaceClockFact fact;
    fact.kind = Kind::AreaClock;
    fact.clock = clock;
    // Set for every fact made here, so a row that expects silence has to clear it by hand. It
    // stays true even in switch rows where the typed zone equals the clock, such as the skipped
    // time typed as 4, and those still get a text.
    fact.other_than_given = true;
    fact.summer = summer;
    // With this flag the text treats the typed number as the belt's and explains the gap: typed 10
    // against a clock of 11 is the decree hour, and 12 with the summer flag adds one hour more.
    fact.decree_hour_belt = belt;
    return fact;
}

// The two clocks are not in order of time. For a skipped time, clock is the one after the switch
// and other_clock the one before (4 and 3 for a move from +3 to +4); for a doubled time, clock is
// the first pass, before the switch, and other_clock the second. In these tests clock is thus the
// larger number in both kinds.
PlaceClockFact at_switch(LocalTimeKind time, double clock, double other_clock) {
    // Summer and belt stay false, so no row made here expects the summer time or decree hour
    // wording.
    PlaceClockFact fact = area_clock(clock);
    fact.time = time;
    fact.other_clock = other_clock;
    return fact;
}

// The advice's end, as every notice that gives it ends.
const std::string kOrCity = " — или выберите город кнопкой «Города».";

// Each row compares the whole notice, so any change of wording, declension or punctuation must be
// made here too. The rows share one date and the hour 12; what varies is the fact, the zone typed,
// whether the birth time is known and the advice.
TEST(BirthClockNotice, ATypedPlacesClock) {
    PlaceClockFact as_typed = area_clock(3);
    // The same 3 is both clock and typed zone, and with the flag cleared the expected notice is
    // empty.
    as_typed.other_than_given = false;
    // The divisor must be a floating one: 1 / 60 in integers is 0, and the minute in +2:01 would
    // be lost.
    PlaceClockFact own_mean_time = area_clock(2 + 1 / 60.0);
    own_mean_time.kind = Kind::OwnMeanTime;
    const struct {
        const char* what;
        PlaceClockFact fact;
        // A whole number is named as a belt (пояс +3), while one with minutes is named as a
        // difference (+2:01). The closing sentences follow in gender: «Если он неверен» for the
        // belt, «Если она неверна» for the difference.
        double typed;
        // False drops "в 12:00" from the sentence. It also turns a skipped time into the usual
        // notice, since without a birth time no hour can fall into the gap.
        bool timed;
        // The strings for the hour and minute fields, quoted as they stand at the end of the text.
        // They are given apart from the fact, so a row must keep the two in step: a clock of 2 + 1
        // / 60.0 goes with {"2", "1"}.
        ZoneAdvice advised;
        std::string text;
    } cases[] = {
        {"nothing known", PlaceClockFact{}, 3, true, {"3", "0"}, ""},
        {"the clock typed", as_typed, 3, true, {"3", "0"}, ""},
        {"summer time, a whole hour typed: a belt", area_clock(4, true), 3, true, {"4", "0"},
         "15.07.1985 в 12:00 время в месте рождения опережало гринвичское на 4 часа (+4, летнее время). В поле "
         "«Разница с Гринвичем» (вкладка «Личный») указан пояс +3. Гороскоп рассчитан по указанному поясу. Если он "
         "неверен, впишите в поля «Разница с Гринвичем»: в поле часов 4, в поле минут 0" +
             kOrCity},
        {"the belt and the decree hour", area_clock(11, false, true), 10, true, {"11", "0"},
         "15.07.1985 в 12:00 время в месте рождения опережало гринвичское на 11 часов (+11). В поле «Разница с "
         "Гринвичем» (вкладка «Личный») указан пояс +10 — номер часового пояса места рождения, а часы там опережали "
         "поясное время на час (декретное время). Гороскоп рассчитан по указанному поясу, без декретного часа. Чтобы "
         "учесть его, впишите в поля «Разница с Гринвичем»: в поле часов 11, в поле минут 0" +
             kOrCity},
        {"the belt in summer", area_clock(12, true, true), 10, true, {"12", "0"},
         "15.07.1985 в 12:00 время в месте рождения опережало гринвичское на 12 часов (+12, летнее время). В поле "
         "«Разница с Гринвичем» (вкладка «Личный») указан пояс +10 — номер часового пояса места рождения, а часы там "
         "опережали поясное время на час (декретное время), летом — еще на час. Гороскоп рассчитан по указанному "
         "поясу, без декретного часа и летнего времени. Чтобы учесть их, впишите в поля «Разница с Гринвичем»: в поле "
         "часов 12, в поле минут 0" +
             kOrCity},
        {"a zone with minutes is no belt", area_clock(2), 2 + 1 / 60.0, true, {"2", "0"},
         "15.07.1985 в 12:00 время в месте рождения опережало гринвичское на 2 часа (+2). В поле «Разница с "
         "Гринвичем» (вкладка «Личный») указано +2:01. Гороскоп рассчитан по указанной разнице с Гринвичем. Если она "
         "неверна, впишите в поля «Разница с Гринвичем»: в поле часов 2, в поле минут 0" +
             kOrCity},
        {"west of Greenwich, without a birth time", area_clock(-5), -4, false, {"-5", "0"},
         "15.07.1985 время в месте рождения отставало от гринвичского на 5 часов (-5). В поле «Разница с Гринвичем» "
         "(вкладка «Личный») указан пояс -4. Гороскоп рассчитан по указанному поясу. Если он неверен, впишите в поля "
         "«Разница с Гринвичем»: в поле часов -5, в поле минут 0" +
             kOrCity},
        {"its own mean time", own_mean_time, 2, true, {"2", "1"},
         "15.07.1985 в 12:00 часы в месте рождения шли по местному среднему времени, которое опережало гринвичское на "
         "2 часа 1 минуту (+2:01). В поле «Разница с Гринвичем» (вкладка «Личный») указан пояс +2. Гороскоп рассчитан "
         "по указанному поясу. Если он неверен, впишите в поля «Разница с Гринвичем»: в поле часов 2, в поле минут 1" +
             kOrCity},
        {"a skipped time without a birth time: noon, the usual notice", at_switch(LocalTimeKind::Skipped, 4, 3), 3, false, {"4", "0"},
         "15.07.1985 время в месте рождения опережало гринвичское на 4 часа (+4). В поле «Разница с Гринвичем» "
         "(вкладка «Личный») указан пояс +3. Гороскоп рассчитан по указанному поясу. Если он неверен, впишите в поля "
         "«Разница с Гринвичем»: в поле часов 4, в поле минут 0" +
             kOrCity},
    };
    for (const auto& c : cases) {
        // The last argument is the advice for a second pass; it is empty because no row here has a
        // time shown twice.
        const TypedPlaceNotice notice = typed_place_notice(c.fact, c.typed, "15.07.1985", c.timed, 12, c.advised, {});
        EXPECT_EQ(notice.text, c.text) << c.what;
        EXPECT_EQ(notice.report_note, "") << c.what << ": only a switch stands in the reports";
    }
}

// A birth time the clocks skipped or showed twice: which side of the switch
// the zone typed was, or both sides where it was neither, with what to type
// (both passes of a time shown twice). The reports write it too.
TEST(BirthClockNotice, ATypedPlaceAtASwitch) {
    // The 00:30 here and the 01:30 below must match the hours 0.5 and 1.5 passed in the loop. Both
    // are std::string so that the rows can append literals with +.
    const std::string skipped = "В месте рождения 01.04.1981 часы перевели вперед, и времени 00:30 в тот день не было.";
    const std::string doubled = "В месте рождения 26.10.2014 часы перевели назад, и время 01:30 в ту ночь наступало дважды.";
    const struct {
        const char* what;
        PlaceClockFact fact;
        // Equal to either clock of the fact, it gives a short text naming that side of the switch
        // and no advice. Equal to neither, it gives both clocks and what to type.
        double typed;
        const char* when;
        // The first goes with the fact's clock, the second with its other_clock. Only a doubled
        // time typed as neither uses both. If the minutes agree, as in 4:00 and 3:00, the minute
        // field is named once at the end; 11:00 and 10:30 differ, so each pass gets its own hour
        // and minute.
        ZoneAdvice advised, other;
        std::string text;
    } cases[] = {
        {"skipped, typed the clock before", at_switch(LocalTimeKind::Skipped, 4, 3), 3, "01.04.1981", {"4", "0"}, {"3", "0"}, skipped + " Гороскоп рассчитан по указанной разнице с Гринвичем +3: так шли часы до перевода."},
        {"skipped, typed the clock after", at_switch(LocalTimeKind::Skipped, 4, 3), 4, "01.04.1981", {"4", "0"}, {"3", "0"}, skipped + " Гороскоп рассчитан по указанной разнице с Гринвичем +4: так шли часы после перевода."},
        {"skipped, typed neither", at_switch(LocalTimeKind::Skipped, 4, 3), 2, "01.04.1981", {"4", "0"}, {"3", "0"}, skipped + " До перевода разница с Гринвичем там была +3, после — +4. Гороскоп рассчитан по указанному поясу +2. Если он "
                                                                                                                               "неверен, впишите в поля «Разница с Гринвичем»: в поле часов 4, в поле минут 0" +
                                                                                                                         kOrCity},
        {"skipped, typed neither, with minutes", at_switch(LocalTimeKind::Skipped, 4, 3), 2.5, "01.04.1981", {"4", "0"}, {"3", "0"}, skipped + " До перевода разница с Гринвичем там была +3, после — +4. Гороскоп рассчитан по указанной разнице с Гринвичем "
                                                                                                                                               "+2:30. Если она неверна, впишите в поля «Разница с Гринвичем»: в поле часов 4, в поле минут 0" +
                                                                                                                                         kOrCity},
        {"doubled, typed the first pass", at_switch(LocalTimeKind::Doubled, 4, 3), 4, "26.10.2014", {"4", "0"}, {"3", "0"}, doubled + " Гороскоп рассчитан по указанной разнице с Гринвичем +4: так шли часы до перевода."},
        {"doubled, typed the second pass", at_switch(LocalTimeKind::Doubled, 4, 3), 3, "26.10.2014", {"4", "0"}, {"3", "0"}, doubled + " Гороскоп рассчитан по указанной разнице с Гринвичем +3: так шли часы после перевода."},
        {"doubled, typed neither: both passes named", at_switch(LocalTimeKind::Doubled, 4, 3), 5, "26.10.2014", {"4", "0"}, {"3", "0"}, doubled + " До перевода разница с Гринвичем там была +4, после — +3. Гороскоп рассчитан по указанному поясу +5. Если он "
                                                                                                                                                  "неверен, впишите в поля «Разница с Гринвичем»: в поле часов 4 (если рождение пришлось на 01:30 до "
                                                                                                                                                  "перевода часов) или 3 (если после), в поле минут 0" +
                                                                                                                                            kOrCity},
        {"doubled half an hour, typed neither", at_switch(LocalTimeKind::Doubled, 11, 10.5), 10, "26.10.2014", {"11", "0"}, {"10", "30"}, doubled + " До перевода разница с Гринвичем там была +11, после — +10:30. Гороскоп рассчитан по указанному поясу +10. "
                                                                                                                                                    "Если он неверен, впишите в поля «Разница с Гринвичем»: в поле часов 11, в поле минут 0 (если рождение "
                                                                                                                                                    "пришлось на 01:30 до перевода часов) или в поле часов 10, в поле минут 30 (если после)" +
                                                                                                                                              kOrCity},
    };
    for (const auto& c : cases) {
        const double hour = c.fact.time == LocalTimeKind::Skipped ? 0.5 : 1.5;
        // The birth time is passed as known, since the switch wording depends on it.
        const TypedPlaceNotice notice = typed_place_notice(c.fact, c.typed, c.when, true, hour, c.advised, c.other);
        EXPECT_EQ(notice.text, c.text) << c.what;
        // Unlike the usual notice, this one goes to the reports word for word.
        EXPECT_EQ(notice.report_note, c.text) << c.what;
    }
}

// A picked city's birth time at a switch: the clock the chart takes, the one
// after a spring switch and the first pass of an autumn one, named as the
// difference from Greenwich it was, summer time or not.
TEST(BirthClockNotice, APickedCityAtASwitch) {
    const struct {
        // Ends in a space of its own, because the date follows it directly in the sentence.
        const char* where;
        const char* when;
        // The kind alone decides between "до" and "после перевода", not the month: the row of
        // 05.04.2020 turns the clocks back in April.
        LocalTimeKind kind;
        // Both are decimal hours, printed in different forms: 1.75 as the time 01:45 and 0.1 as
        // 00:06, but a clock of 5.75 as +5:45 and a whole -4 without minutes.
        double hour, clock;
        const char* text;
    } cases[] = {
        {"В городе Москва ", "25.03.1990", LocalTimeKind::Skipped, 2.5, 4,
         "В городе Москва 25.03.1990 часы перевели вперед, и времени 02:30 в тот день не было. Гороскоп рассчитан по "
         "разнице с Гринвичем +4: так шли часы после перевода."},
        {"В городе Нью-Йорк ", "03.11.2019", LocalTimeKind::Doubled, 1.5, -4,
         "В городе Нью-Йорк 03.11.2019 часы перевели назад, и время 01:30 в ту ночь наступало дважды. Гороскоп "
         "рассчитан по разнице с Гринвичем -4: так шли часы до перевода."},
        {"В месте рождения ", "05.04.2020", LocalTimeKind::Doubled, 1.75, 11,
         "В месте рождения 05.04.2020 часы перевели назад, и время 01:45 в ту ночь наступало дважды. Гороскоп "
         "рассчитан по разнице с Гринвичем +11: так шли часы до перевода."},
        {"В городе Катманду ", "01.01.1986", LocalTimeKind::Skipped, 0.1, 5.75,
         "В городе Катманду 01.01.1986 часы перевели вперед, и времени 00:06 в тот день не было. Гороскоп рассчитан "
         "по разнице с Гринвичем +5:45: так шли часы после перевода."},
    };
    for (const auto& c : cases)
        EXPECT_EQ(city_switch_notice(c.where, c.when, c.kind, c.hour, c.clock), c.text) << c.where << c.when;
}

}  // namespace
