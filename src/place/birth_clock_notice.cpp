#include "place/birth_clock_notice.h"

#include <cmath>

#include "place/zone_words.h"

namespace {

// A time of day as the reports write it: "02:30".
std::string clock_text(double hour) {
    const long long minutes = std::llround(hour * 60);
    const long long h = minutes / 60 % 24, m = minutes % 60;
    return (h < 10 ? "0" : "") + std::to_string(h) + (m < 10 ? ":0" : ":") + std::to_string(m);
}

// What the clocks did at the birth time: "… часы переводили вперед, и времени
// 02:30 в тот день не было."
std::string switch_words(const std::string& where, const std::string& when, LocalTimeKind kind, double hour) {
    if (kind == LocalTimeKind::Skipped)
        return where + when + " часы переводили вперед, и времени " + clock_text(hour) + " в тот день не было.";
    return where + when + " часы переводили назад, и время " + clock_text(hour) + " в ту ночь наступало дважды.";
}

// Whether an offset is a whole number of hours: one with minutes is no belt,
// and is named as the difference from Greenwich it is.
bool whole_hours(double offset) { return std::llround(offset * 60) % 60 == 0; }

// "по (указанному) поясу +3", or "по (указанной) разнице с Гринвичем +2:30";
// without the number where `number` is false.
std::string by_zone(double offset, bool typed, bool number = true) {
    std::string words = whole_hours(offset) ? (typed ? "по указанному поясу" : "по поясу")
                                            : (typed ? "по указанной разнице с Гринвичем" : "по разнице с Гринвичем");
    return number ? words + " " + zone_words(offset) : words;
}

// The side of the switch a zone was the clock of, agreeing with by_zone's noun.
std::string side_words(double offset, bool before) {
    const std::string which = whole_hours(offset) ? ", действовавшему" : ", действовавшей";
    return which + (before ? " до перевода часов." : " после перевода часов.");
}

// The clocks either side of a switch.
std::string sides_words(double before, double after) {
    if (whole_hours(before) && whole_hours(after))
        return " До перевода часов там действовал пояс " + zone_words(before) + ", после — " + zone_words(after) + ".";
    return " До перевода часов разница с Гринвичем там была " + zone_words(before) + ", после — " +
           zone_words(after) + ".";
}

// Which zone to type instead of the one typed, or where to find it.
std::string advice_words(const std::string& hours, const std::string& minutes) {
    return " Если он неверен, впишите в поля «Разница с Гринвичем»: в поле часов — " + hours + ", в поле минут — " +
           minutes + ". Или выберите город кнопкой «Города».";
}

}  // namespace

std::string city_switch_notice(const std::string& where, const std::string& when, LocalTimeKind kind, double hour,
                               double clock) {
    // A skipped time counts as after the switch, a doubled one as its first pass.
    return switch_words(where, when, kind, hour) + " Гороскоп рассчитан " + by_zone(clock, false) +
           side_words(clock, kind != LocalTimeKind::Skipped);
}

TypedPlaceNotice typed_place_notice(const PlaceClockFact& fact, double typed, const std::string& when, bool timed,
                                    double hour, const std::string& advised_hours, const std::string& advised_minutes) {
    TypedPlaceNotice notice;
    if (fact.kind == PlaceClockFact::Kind::Unknown) return notice;
    const std::string advice = advice_words(advised_hours, advised_minutes);
    // Without a birth time noon is taken, which no clock skips.
    if (timed && fact.time != LocalTimeKind::Regular) {
        const bool skipped = fact.time == LocalTimeKind::Skipped;
        const double before = skipped ? fact.other_clock : fact.clock;
        const double after = skipped ? fact.clock : fact.other_clock;
        const std::string said = switch_words("В месте рождения ", when, fact.time, hour);
        const std::string chart = " Гороскоп рассчитан " + by_zone(typed, true);
        if (same_clock(typed, before) || same_clock(typed, after))
            notice.text = said + chart + side_words(typed, same_clock(typed, before));
        else
            notice.text = said + sides_words(before, after) + chart + "." + advice;
        notice.report_note = notice.text;
        return notice;
    }
    if (!fact.other_than_given) return notice;
    const std::string at = when + (timed ? " в " + clock_text(hour) : "");
    const std::string then =
        fact.kind == PlaceClockFact::Kind::OwnMeanTime
            ? at + " часы в месте рождения шли по местному среднему времени, которое " +
                  clock_against_greenwich(fact.clock) + "."
            : at + " время в месте рождения " + clock_against_greenwich(fact.clock, fact.summer ? "летнее время" : "") +
                  ".";
    const std::string typed_is = " В поле «Разница с Гринвичем» (вкладка «Личный») указано " + zone_words(typed);
    const std::string belt =
        fact.decree_hour_belt
            ? std::string(
                  " — номер часового пояса места рождения, а часы там шли на час впереди поясного времени "
                  "(декретное время)") +
                  (fact.summer ? ", летом — еще на час." : ".")
            : ".";
    notice.text = then + typed_is + belt + " Гороскоп рассчитан " + by_zone(typed, true, false) + "." + advice;
    return notice;
}
