#include "form/entry_checks.h"

#include <array>
#include <cmath>
#include <initializer_list>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "astro/calendar.h"
#include "astro/city_minutes.h"
#include "common/box_check.h"
#include "common/message_endings.h"
#include "common/numbers.h"
#include "core/session.h"
#include "core/tab_captions.h"
#include "form/zone_boxes.h"
#include "place/city_rows.h"

namespace {

using box_check::Reading;
using box_check::Rule;

// The tab a message names, as the window captions it.
constexpr const char* kPersonal = kPersonalTabCaption;
constexpr const char* kYear = kYearForecastTabCaption;
constexpr const char* kDays = kDayForecastTabCaption;
constexpr const char* kSecond = kCompatibilityTabCaption;

std::string caption(const char* box, const char* tab) {
    return std::string("«") + box + "» (вкладка «" + tab + "»)";
}

// A box, what it accepts, and the program's own warnings that stand in for the
// Russian message in the cases they name.
struct Box {
    TextBox Formmain::*box;
    Rule rule;
    const char* when_empty = nullptr;
    const char* when_below = nullptr;
    const char* when_above = nullptr;
    // The forecast's own warnings have always come without a title.
    const char* warning_title = "Vortanel";
};

struct Message {
    std::string text;
    std::string title = "Vortanel";
};

std::optional<Message> check(const Formmain& f, const Box& b) {
    const std::string& text = (f.*b.box).text;
    const Reading r = box_check::read(text);
    const char* warning = nullptr;
    if (r.kind == Reading::Kind::Empty) warning = b.when_empty;
    if (r.kind == Reading::Kind::Number && r.value < b.rule.min) warning = b.when_below;
    if (r.kind == Reading::Kind::Number && r.value > b.rule.max) warning = b.when_above;
    if (warning) return Message{warning, b.warning_title};
    if (auto refusal = box_check::refusal(b.rule, text)) return Message{*refusal};
    return std::nullopt;
}

// The number of a box that passed its check (an empty box as 0).
double checked_value(const TextBox& box) { return box_check::read(box.text).value; }

// Degrees and minutes together: within ±limit degrees. `per_degree` is 60 for arc
// minutes, 100 for the hundredths some old city rows keep in the minutes box.
std::optional<std::string> angle_check(const TextBox& degrees, const TextBox& minutes, double per_degree,
                                       double limit, const char* what, const char* tab) {
    const double d = checked_value(degrees), m = checked_value(minutes);
    if (std::fabs(d) + std::fabs(m) / per_degree <= limit) return std::nullopt;
    return box_check::combined_refusal(std::string(what) + " (вкладка «" + tab + "»)",
                                       num::display(d) + "° " + num::display(std::fabs(m)) + "′",
                                       box_check::angle_range_text(limit));
}

// Hours and minutes of a zone together: within ±14 hours (kZoneLimit, which a
// city's stored offset keeps too).
// The zone boxes of the forecast tabs show the zone in force on the forecast
// date, which the forecast itself writes there: a standard zone of ±14 hours
// with an hour of summer time (or the hour below standard of the winter of
// 1991) gives ±15, and the next forecast must accept what this one wrote.
constexpr double kForecastZoneLimit = kZoneLimit + 1;
std::optional<std::string> zone_check(const TextBox& hours, const TextBox& minutes, const char* tab) {
    const double h = checked_value(hours), m = checked_value(minutes);
    if (std::fabs(h) + std::fabs(m) / 60 <= kZoneLimit) return std::nullopt;
    return box_check::combined_refusal(std::string("Разница с Гринвичем (вкладка «") + tab + "»)",
                                       num::display(h) + " ч " + num::display(std::fabs(m)) + " мин",
                                       "от -14 до 14 часов");
}

// Hours with a fraction beside minutes: «3,5» and «30» may mean 3 h 30 min or
// 4 h, and no reading of them is sure to be the one meant. The boxes are named
// by what they hold: a pick or a loaded person may have filled them.
std::optional<std::string> zone_parts_check(const TextBox& hours, const TextBox& minutes, const char* tab) {
    const double h = checked_value(hours), m = checked_value(minutes);
    if (h == std::trunc(h) || m == 0) return std::nullopt;
    return "В поле " + caption("Разница с Гринвичем", tab) + " стоит " + box_check::quoted(hours.text) +
           " — часы с дробью, а в поле " + caption("Разница с Гринвичем, минуты", tab) + " — " +
           box_check::quoted(minutes.text) + ". Введите либо часы с дробью и 0 минут, либо целые часы и минуты.";
}

// A box as a calculation reads it, and the tab it is on.
struct ReadBox {
    const TextBox* box;
    const char* tab;
};

// A minus on the minutes beside positive degrees or hours («1» and «-7»): the
// user may have meant the side of the place or zone (the boxes' tool tips ask
// for a minus south and west), minutes taken off the degrees, or nothing (a
// minus the minutes box kept from degrees typed with one before, or the minus
// of a picked city's own minutes beside degrees typed over), and no reading
// of the pair is sure to be the one meant (num::typed_pair).
std::optional<std::string> minus_beside_check(ReadBox whole, ReadBox part, const char* whole_box, const char* part_box,
                                              PairSide side) {
    return pair_sign_refusal(side, "поле " + caption(whole_box, whole.tab), whole.box->text,
                             "поле " + caption(part_box, part.tab), part.box->text);
}

constexpr const char* kSouthMinus =
    "Южная широта вводится с минусом перед градусами, даже если градусов 0: «-0». Поставьте минус перед градусами или уберите его у минут.";
constexpr const char* kWestMinus =
    "Западная долгота вводится с минусом перед градусами, даже если градусов 0: «-0». Поставьте минус перед градусами или уберите его у минут.";
constexpr const char* kWestZoneMinus =
    "Для мест западнее Гринвича разница с Гринвичем вводится с минусом перед часами, даже если часов 0: «-0». Поставьте минус перед часами или уберите его у минут.";

// The birth's zone boxes together: hours with a fraction beside minutes, then
// a minus on the minutes beside positive hours.
std::optional<std::string> zone_pair_check(const Formmain& f) {
    if (std::optional<std::string> why = zone_parts_check(f.l_8, f.Text6, kPersonal)) return why;
    return minus_beside_check({&f.l_8, kPersonal}, {&f.Text6, kPersonal}, "Разница с Гринвичем",
                              "Разница с Гринвичем, минуты", PairSide::WestOfGreenwich);
}

// A day the month of that year does not have (31 April, 29 February 2001, the
// days 5 to 14 October 1582 that the Gregorian reform left out).
std::optional<std::string> date_check(const TextBox& year, const TextBox& month, double day) {
    const double y = checked_value(year), m = checked_value(month);
    const int d = static_cast<int>(day), mi = static_cast<int>(m), yi = static_cast<int>(y);
    if (in_calendar_reform_gap(day, m, y)) return box_check::reform_gap_date(d, mi, yi);
    const int length = days_in_month(m, y);
    if (day <= length) return std::nullopt;
    return box_check::impossible_date(d, mi, yi, length);
}

Rule whole(const char* box, const char* tab, double min, double max, bool empty_ok = false) {
    return Rule{caption(box, tab), min, max, true, empty_ok};
}
Rule number(const char* box, const char* tab, double min, double max, bool empty_ok = false) {
    return Rule{caption(box, tab), min, max, false, empty_ok};
}

// The minutes of a place as the calculations read them: hundredths of a degree
// after a city of the old part of the city database was picked, else arc minutes.
double minutes_per_degree(const Session& s) {
    return coordinate_minutes_are_hundredths(s.chart_state[kLastCityId]) ? 100 : 60;
}
Rule place_minutes(const char* box, const char* tab, double per_degree, bool empty_ok = true) {
    return number(box, tab, -(per_degree - 1), per_degree - 1, empty_ok);
}

// A year below 100 is a year of the first century to the calculations, but a
// user who types «75» mostly means 1975: such a year is taken only once the user
// has confirmed it. The likely year is the one in this century, for a birth the
// last one not after this year.
enum class YearKind { Birth,
                      Forecast };
struct YearBox {
    TextBox Formmain::*box;
    const char* caption;
    const char* tab;
    YearKind kind;
};

int likely_full_year(int typed, YearKind kind, int this_year) {
    int year = this_year / 100 * 100 + typed;
    if (kind == YearKind::Birth && year > this_year) year -= 100;
    return year;
}

// Whether the year in the box may be taken: four digits, or a year below 100
// the user confirmed (now or earlier, while the box held the same text).
bool short_year_confirmed(Session& s, const YearBox& y) {
    const TextBox& box = s.form.*y.box;
    const Reading r = box_check::read(box.text);
    if (r.kind != Reading::Kind::Number || !(r.value < 100)) return true;
    std::map<std::string, std::string>& confirmed = s.confirmed_short_years;
    const auto it = confirmed.find(box.name);
    if (it != confirmed.end() && it->second == box.text) return true;
    const int typed = static_cast<int>(r.value);
    const std::string year = std::to_string(typed);
    const std::string likely = std::to_string(likely_full_year(typed, y.kind, s.platform.now().year));
    const std::string question = "В поле " + caption(y.caption, y.tab) + " введено " + box_check::quoted(box.text) +
                                 ". Это действительно " + year + " год, а не " + likely +
                                 "? Нажмите «Да», если это верно, или «Нет», чтобы исправить год.";
    if (!s.platform.ask_yes_no(question, "Vortanel")) return false;
    confirmed[box.name] = box.text;
    return true;
}

// Goes through the checks in order and shows the first message there is; when
// there is none, asks about each year below 100.
class Checker {
public:
    explicit Checker(Session& s) : s_(s) {}
    Checker& box(const Box& b) {
        if (!message_) message_ = check(s_.form, b);
        return *this;
    }
    // Boxes left empty, told in their order on the form before any other
    // check of them: a date left empty names its first box, whatever order
    // the values are checked in.
    Checker& empty_first(std::initializer_list<Box> boxes) {
        for (const Box& b : boxes)
            if (box_check::read((s_.form.*b.box).text).kind == Reading::Kind::Empty) box(b);
        return *this;
    }
    template <typename F>
    Checker& then(F&& f) {
        if (message_) return *this;
        if (std::optional<std::string> text = f()) message_ = Message{*text};
        return *this;
    }
    // A year box that passed its check, to be confirmed when it holds a year
    // below 100.
    Checker& year(const YearBox& y) {
        years_.push_back(y);
        return *this;
    }
    // A «Нет» to a question about a year stops the command as a refusal does.
    bool passed() {
        if (message_) {
            s_.platform.message_box(message_->text, message_->title);
            return false;
        }
        for (const YearBox& y : years_)
            if (!short_year_confirmed(s_, y)) return false;
        return true;
    }

private:
    Session& s_;
    std::optional<Message> message_;
    std::vector<YearBox> years_;
};

// A refusal of the calculation: what the boxes hold, and that nothing was computed.
std::optional<std::string> not_computed(std::optional<std::string> why) {
    if (why) *why += kNotComputed;
    return why;
}

const char* degrees_box(bool latitude) { return latitude ? "Широта, градусы" : "Долгота, градусы"; }
const char* minutes_box(bool latitude) { return latitude ? "Широта, минуты" : "Долгота, минуты"; }

// A pair of a place's boxes together, as the calculation reads them: no minus
// on the minutes beside positive degrees, and the angle within its limits.
void place_pair(Checker& c, ReadBox degrees, ReadBox minutes, bool latitude, const char* tab, double per_degree) {
    const PairSide side = latitude ? PairSide::South : PairSide::West;
    c.then([&] {
         return not_computed(
             minus_beside_check(degrees, minutes, degrees_box(latitude), minutes_box(latitude), side));
     })
        .then([&] {
            return angle_check(*degrees.box, *minutes.box, per_degree, latitude ? kLatitudeLimit : kLongitudeLimit,
                               latitude ? "Широта" : "Долгота", tab);
        });
}

// The four boxes of a place: latitude degrees and minutes, longitude degrees and
// minutes, each pair also together. Empty degree boxes stand for a place the
// calculation fills in itself where degrees_empty_ok is set.
void place_boxes(Checker& c, const Formmain& f, std::array<FormBox, 4> boxes, const char* tab, double per_degree,
                 bool degrees_empty_ok) {
    const auto [latitude, latitude_minutes, longitude, longitude_minutes] = boxes;
    c.box({latitude, number("Широта, градусы", tab, -kLatitudeLimit, kLatitudeLimit, degrees_empty_ok)})
        .box({latitude_minutes, place_minutes("Широта, минуты", tab, per_degree)});
    place_pair(c, {&(f.*latitude), tab}, {&(f.*latitude_minutes), tab}, true, tab, per_degree);
    c.box({longitude, number("Долгота, градусы", tab, -kLongitudeLimit, kLongitudeLimit, degrees_empty_ok)})
        .box({longitude_minutes, place_minutes("Долгота, минуты", tab, per_degree)});
    place_pair(c, {&(f.*longitude), tab}, {&(f.*longitude_minutes), tab}, false, tab, per_degree);
}

// The place of the forecast by days as it reads it, once each box passed its
// own check: a box of the tab that is empty, or shows what was filled there
// from the birth, takes the birth's box (day_box_follows_birth), so degrees
// typed on the tab go with the birth's minutes, and minutes with the birth's
// degrees. Its minutes count as minutes of arc.
void day_place_as_read(Checker& c, const Session& s) {
    const std::array<FormBox, 4> own = place_coordinate_boxes(PickPlace::DayForecast);
    const std::array<FormBox, 4> birth = place_coordinate_boxes(PickPlace::Birth);
    std::array<ReadBox, 4> read{};
    for (std::size_t k = 0; k < 4; ++k)
        read[k] = day_box_follows_birth(s, s.form.*own[k]) ? ReadBox{&(s.form.*birth[k]), kPersonal}
                                                           : ReadBox{&(s.form.*own[k]), kDays};
    place_pair(c, read[0], read[1], true, kDays, 60);
    place_pair(c, read[2], read[3], false, kDays, 60);
}

// The birth boxes a forecast reads: the time, the zone and the place.
void birth_time_and_place(Checker& c, Session& s) {
    const double per_degree = minutes_per_degree(s);
    const Formmain& f = s.form;
    c.box({&Formmain::l_6, number("Час", kPersonal, 0, 23, true)})
        .box({&Formmain::l_7, number("Минуты", kPersonal, 0, 59, true)})
        .box({&Formmain::Text3, number("Секунды", kPersonal, 0, 59, true)})
        .box({&Formmain::l_8, number("Разница с Гринвичем", kPersonal, -kZoneLimit, kZoneLimit)})
        .box({&Formmain::Text6, number("Разница с Гринвичем, минуты", kPersonal, -59, 59, true)})
        .then([&] { return not_computed(zone_pair_check(f)); })
        .then([&] { return zone_check(f.l_8, f.Text6, kPersonal); });
    place_boxes(c, f, place_coordinate_boxes(PickPlace::Birth), kPersonal, per_degree, false);
}

// The place and zone of "Годовой"; empty place boxes stand for the birth place.
void year_place(Checker& c, Session& s) {
    const double per_degree = minutes_per_degree(s);
    const Formmain& f = s.form;
    c.box({&Formmain::Text30, number("Разница с Гринвичем", kYear, -kForecastZoneLimit, kForecastZoneLimit)});
    place_boxes(c, f, place_coordinate_boxes(PickPlace::YearForecast), kYear, per_degree, true);
}

constexpr double kFirstYear = 1, kLastYear = 4000;

}  // namespace

bool birth_entries_accepted(Session& s) {
    const Formmain& f = s.form;
    Checker c(s);
    const Box month{&Formmain::l_4, whole("Месяц", kPersonal, 1, 12), nullptr, nullptr, "Illegal month>12"};
    const Box year{&Formmain::l_3, whole("Год", kPersonal, kFirstYear, kLastYear), nullptr, nullptr, "year>4000"};
    // An empty day box is told as an empty month box is: "Day>31" would name a
    // day that was never typed.
    const Box day{&Formmain::l_5, whole("Число", kPersonal, 1, 31), nullptr, "Day>31", "Day>31"};
    c.empty_first({day, month, year})
        .box(month)
        .box(year)
        .box(day)
        .then([&]() -> std::optional<std::string> {
            // September 1616 is computed for its 29th whatever day was typed.
            if (checked_value(f.l_3) == 1616 && checked_value(f.l_4) == 9) return std::nullopt;
            return date_check(f.l_3, f.l_4, checked_value(f.l_5));
        })
        .year({&Formmain::l_3, "Год", kPersonal, YearKind::Birth});
    birth_time_and_place(c, s);
    return c.passed();
}

bool year_forecast_entries_accepted(Session& s) {
    const Formmain& f = s.form;
    Checker c(s);
    c.box({&Formmain::Solaryear, whole("Год прогноза", kYear, kFirstYear, kLastYear)})
        .box({&Formmain::so, whole("Соляр", kYear, kFirstYear, kLastYear)})
        .year({&Formmain::Solaryear, "Год прогноза", kYear, YearKind::Forecast});
    // The solar-return year follows the forecast year: one question for both.
    if (f.so.text != f.Solaryear.text) c.year({&Formmain::so, "Соляр", kYear, YearKind::Forecast});
    year_place(c, s);
    birth_time_and_place(c, s);
    return c.passed();
}

bool day_forecast_entries_accepted(Session& s) {
    const Formmain& f = s.form;
    Checker c(s);
    c.box({&Formmain::TEXT68, whole("Год прогноза", kDays, kFirstYear, kLastYear)})
        .year({&Formmain::TEXT68, "Год прогноза", kDays, YearKind::Forecast})
        .box({&Formmain::Text62, whole("Месяц", kDays, 1, 12), nullptr, nullptr, "Illegal month", ""})
        // An empty day box is the first of the month, as its tool tip says: the
        // forecast starts there.
        .box({&Formmain::Text66, whole("Число", kDays, 1, 31, true), nullptr, nullptr, "Illegal Day", ""})
        .then([&] {
            return date_check(f.TEXT68, f.Text62, box_check::left_empty(f.Text66.text) ? 1 : checked_value(f.Text66));
        })
        .box({&Formmain::Text84, number("Час", kDays, 0, 23, true)})
        .box({&Formmain::Text85, number("Минуты", kDays, 0, 59, true)})
        .box({&Formmain::Text69,
              number("Разница с Гринвичем", kDays, -kForecastZoneLimit, kForecastZoneLimit, true)});
    // The minutes boxes of this tab count as minutes of arc.
    place_boxes(c, f, place_coordinate_boxes(PickPlace::DayForecast), kDays, 60, true);
    year_place(c, s);
    birth_time_and_place(c, s);
    day_place_as_read(c, s);
    return c.passed();
}

bool second_person_entries_accepted(Session& s) {
    const Formmain& f = s.form;
    Checker c(s);
    const Box month{&Formmain::v3, whole("Месяц", kSecond, 1, 12)};
    const Box year{&Formmain::v2, whole("Год", kSecond, kFirstYear, kLastYear)};
    const Box day{&Formmain::v4, whole("Число", kSecond, 1, 31)};
    c.empty_first({day, month, year})
        .box(month)
        .box(year)
        .box(day)
        .then([&] { return date_check(f.v2, f.v3, checked_value(f.v4)); })
        .year({&Formmain::v2, "Год", kSecond, YearKind::Birth})
        .box({&Formmain::v5, number("Час", kSecond, 0, 23, true)})
        .box({&Formmain::v6, number("Минуты", kSecond, 0, 59, true)})
        .box({&Formmain::Text10, number("Разница с Гринвичем", kSecond, -kZoneLimit, kZoneLimit, true)});
    return c.passed();
}

std::optional<std::string> pair_sign_refusal(PairSide side, std::string_view whole_place, std::string_view whole_text,
                                             std::string_view part_place, std::string_view part_text) {
    if (!num::typed_pair(whole_text, part_text).refused) return std::nullopt;
    const char* how = side == PairSide::South ? kSouthMinus : side == PairSide::West ? kWestMinus
                                                                                     : kWestZoneMinus;
    return "В " + std::string(part_place) + " стоит " + box_check::quoted(part_text) + ", а в " +
           std::string(whole_place) + " — " + box_check::quoted(whole_text) + ", без минуса. " + how;
}

std::optional<std::string> birth_pair_refusal(const Formmain& f) {
    if (std::optional<std::string> why = zone_pair_check(f)) return why;
    const std::array<FormBox, 4> boxes = place_coordinate_boxes(PickPlace::Birth);
    for (const bool latitude : {true, false}) {
        const std::size_t degrees = latitude ? 0 : 2;
        const ReadBox whole{&(f.*boxes[degrees]), kPersonal}, part{&(f.*boxes[degrees + 1]), kPersonal};
        if (std::optional<std::string> why = minus_beside_check(whole, part, degrees_box(latitude),
                                                                minutes_box(latitude),
                                                                latitude ? PairSide::South : PairSide::West))
            return why;
    }
    return std::nullopt;
}
