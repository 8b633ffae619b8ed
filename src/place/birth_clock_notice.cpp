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

// What the clocks did at the birth time: "… часы перевели вперед, и времени
// 02:30 в тот день не было."
std::string switch_words(const std::string& where, const std::string& when, LocalTimeKind kind, double hour) {
    if (kind == LocalTimeKind::Skipped)
        return where + when + " часы перевели вперед, и времени " + clock_text(hour) + " в тот день не было.";
    return where + when + " часы перевели назад, и время " + clock_text(hour) + " в ту ночь наступало дважды.";
}

// Whether an offset is a whole number of hours: one with minutes is no belt,
// and is named as the difference from Greenwich it is.
bool whole_hours(double offset) { return std::llround(offset * 60) % 60 == 0; }

// The zone typed as the chart takes it: "по указанному поясу +3" for whole
// hours, else "по указанной разнице с Гринвичем +2:30"; without the number
// where `number` is false.
std::string by_typed_zone(double offset, bool number = true) {
    const std::string words = whole_hours(offset) ? "по указанному поясу" : "по указанной разнице с Гринвичем";
    return number ? words + " " + zone_words(offset) : words;
}

// The clock the chart takes on one side of a switch, which may be summer time
// and so is no belt: "по разнице с Гринвичем +4: так шли часы после перевода."
std::string by_side(double clock, bool typed, bool before) {
    return std::string(typed ? "по указанной разнице с Гринвичем " : "по разнице с Гринвичем ") + zone_words(clock) +
           (before ? ": так шли часы до перевода." : ": так шли часы после перевода.");
}

// "Если он неверен," or "Если она неверна,", agreeing with by_typed_zone's noun.
std::string if_wrong(double typed) { return whole_hours(typed) ? " Если он неверен," : " Если она неверна,"; }

// Which zone to type instead of the one typed, or where to find it: one clock,
// or the clocks before and after the switch of a time shown twice (`when`,
// the birth time).
std::string advice_words(const ZoneAdvice& first, const ZoneAdvice* second = nullptr, const std::string& when = {}) {
    std::string boxes;
    const std::string before = " (если рождение пришлось на " + when + " до перевода часов)", after = " (если после)";
    if (!second)
        boxes = "в поле часов " + first.hours + ", в поле минут " + first.minutes;
    else if (first.minutes == second->minutes)
        boxes = "в поле часов " + first.hours + before + " или " + second->hours + after + ", в поле минут " +
                first.minutes;
    else
        boxes = "в поле часов " + first.hours + ", в поле минут " + first.minutes + before + " или в поле часов " +
                second->hours + ", в поле минут " + second->minutes + after;
    return " впишите в поля «Разница с Гринвичем»: " + boxes + " — или выберите город кнопкой «Города».";
}

}  // namespace

std::string city_switch_notice(const std::string& where, const std::string& when, LocalTimeKind kind, double hour,
                               double clock) {
    // A skipped time counts as after the switch, a doubled one as its first pass.
    return switch_words(where, when, kind, hour) + " Гороскоп рассчитан " +
           by_side(clock, false, kind != LocalTimeKind::Skipped);
}

TypedPlaceNotice typed_place_notice(const PlaceClockFact& fact, double typed, const std::string& when, bool timed,
                                    double hour, const ZoneAdvice& advised, const ZoneAdvice& advised_other) {
    TypedPlaceNotice notice;
    if (fact.kind == PlaceClockFact::Kind::Unknown) return notice;
    // Without a birth time noon is taken, which no clock skips.
    if (timed && fact.time != LocalTimeKind::Regular) {
        const bool skipped = fact.time == LocalTimeKind::Skipped;
        const double before = skipped ? fact.other_clock : fact.clock;
        const double after = skipped ? fact.clock : fact.other_clock;
        const std::string said = switch_words("В месте рождения ", when, fact.time, hour);
        if (same_clock(typed, before) || same_clock(typed, after)) {
            notice.text = said + " Гороскоп рассчитан " + by_side(typed, true, same_clock(typed, before));
        } else {
            // A skipped time has one clock, after the switch; a doubled one
            // two, one for each pass.
            notice.text = said + " До перевода разница с Гринвичем там была " + zone_words(before) + ", после — " +
                          zone_words(after) + ". Гороскоп рассчитан " + by_typed_zone(typed) + "." + if_wrong(typed) +
                          advice_words(advised, skipped ? nullptr : &advised_other, clock_text(hour));
        }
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
    const std::string typed_is = std::string(" В поле «Разница с Гринвичем» (вкладка «Личный») ") +
                                 (whole_hours(typed) ? "указан пояс " : "указано ") + zone_words(typed);
    // A typed zone named the belt is right as a belt: what the chart lacks is
    // the decree hour, and the summer hour where there was one.
    const std::string told =
        fact.decree_hour_belt
            ? std::string(
                  " — номер часового пояса места рождения, а часы там опережали поясное время на час "
                  "(декретное время)") +
                  (fact.summer ? ", летом — еще на час. Гороскоп рассчитан по указанному поясу, без декретного часа "
                                 "и летнего времени. Чтобы учесть их,"
                               : ". Гороскоп рассчитан по указанному поясу, без декретного часа. Чтобы учесть его,")
            : ". Гороскоп рассчитан " + by_typed_zone(typed, false) + "." + if_wrong(typed);
    notice.text = then + typed_is + told + advice_words(advised);
    return notice;
}
