#include "rectification/event_form.h"

#include <cctype>
#include <string_view>

#include "astro/bodies.h"
#include "astro/calendar.h"
#include "common/numbers.h"
#include "core/calculation_error.h"
#include "core/chart_calls.h"
#include "core/session.h"
#include "common/date_text.h"
#include "form/zone_boxes.h"
#include "core/typed_birth.h"

namespace {

constexpr std::string_view kMarriageHourHint = "Если не помните час регистрации брака, оставьте эти окошки пустыми";
constexpr std::string_view kMarriageCityHint =
    "Если Вы регистрировали  брак в том же городе, где Вы и родились, кнопку  Города не нажимайте";
constexpr std::string_view kExchangeHourHint =
    "Если не помните час постановки печати в договоре обмена, оставьте эти окошки пустыми";
constexpr std::string_view kExchangeCityHint =
    "Если Вы производили обмен в том же городе,где Вы и родились,кнопку Города не нажимайте";

constexpr std::string_view kNoNatalChart =
    "Сначала рассчитайте личный гороскоп: введите данные рождения на вкладке «Личный» и нажмите «Рассчитать».";
constexpr std::string_view kBadYear = "Введите год события числом, например 1995.";
constexpr std::string_view kBadMonth = "Месяц события вводится числом от 1 до 12.";
constexpr std::string_view kBadDay =
    "В этом месяце нет такого числа. Если число события неизвестно, оставьте окошко пустым.";
constexpr std::string_view kReformGap =
    "Дней с 5 по 14 октября 1582 года не было: при переходе на григорианский календарь за 4 октября сразу наступило 15 октября. Проверьте число события.";
constexpr std::string_view kBeforeBirth =
    "Событие не может случиться раньше рождения. Проверьте год, месяц и число события.";
constexpr std::string_view kAfterLongestLife =
    "Событие не может случиться больше чем через 123 года после рождения. Проверьте год события.";

// The longest life on record lasted a little over 122 years: an event of a life
// lies at most this long after the birth.
constexpr double kLongestLifeYears = 123;

// An event whose month is not known is charted in July.
constexpr int kMonthWhenUnknown = 7;

// The text of a box without its surrounding blanks.
std::string_view trimmed(std::string_view t) {
    while (!t.empty() && (t.front() == ' ' || t.front() == '\t')) t.remove_prefix(1);
    while (!t.empty() && (t.back() == ' ' || t.back() == '\t')) t.remove_suffix(1);
    return t;
}

// True when the box holds a whole number written in digits only.
bool whole_digits(std::string_view t) {
    if (t.empty()) return false;
    for (char c : t)
        if (!std::isdigit(static_cast<unsigned char>(c))) return false;
    return true;
}

// True when date a lies before date b as far as both are known (a month or day
// of 0 is not known): a date of the same year without its month may fall on
// either side and is not before.
bool surely_before(double a_year, double a_month, double a_day, double b_year, double b_month, double b_day) {
    if (a_year != b_year) return a_year < b_year;
    if (a_month == 0 || b_month == 0) return false;
    if (a_month != b_month) return a_month < b_month;
    return a_day != 0 && b_day != 0 && a_day < b_day;
}

// Why the typed date cannot be stored for this birth, or empty when it can. A
// month or day box left empty (or holding 0) means the month or day is not
// known.
std::string_view date_refusal(const Form2& f, const EventNatalBase& birth) {
    const std::string_view year = trimmed(f.Text5.text);
    if (!whole_digits(year) || num::lenient(year) < 1) return kBadYear;
    const std::string_view month = trimmed(f.Text6.text);
    if (!month.empty() && (!whole_digits(month) || num::lenient(month) > 12)) return kBadMonth;
    const std::string_view day = trimmed(f.Text7.text);
    if (!day.empty() && !whole_digits(day)) return kBadDay;
    const double y = num::lenient(year), m = num::lenient(month), d = num::lenient(day);
    // The life's span first: the calendar takes no year of eight digits.
    if (surely_before(y, m, d, birth.birth_year, birth.birth_month, birth.birth_day)) return kBeforeBirth;
    if (surely_before(birth.birth_year + kLongestLifeYears, birth.birth_month, birth.birth_day, y, m, d))
        return kAfterLongestLife;
    if (d > days_in_month(m > 0 ? m : kMonthWhenUnknown, y)) return kBadDay;
    if (in_calendar_reform_gap(d, m, y)) return kReformGap;
    return {};
}

// Every record of the entered events, as before the first entry.
void forget_events(RectificationState& r) {
    r.event_directed_positions = {};
    r.event_converse_positions = {};
    r.event_age_years = {};
    r.event_charts = {};
}

void hide_form(Form2& f) {
    f.visible = false;
    if (f.on_hide) f.on_hide();
}

// The event's name as a heading: its first letter a capital.
std::string heading_of(const std::string& name) {
    static constexpr std::string_view kSmall = "абвгдежзийклмнопрстуфхцчшщъыьэюя";
    static constexpr std::string_view kCapital = "АБВГДЕЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯ";
    // Every Cyrillic letter here is two bytes of UTF-8.
    for (std::size_t i = 0; i + 1 < kSmall.size(); i += 2)
        if (name.compare(0, 2, kSmall.substr(i, 2)) == 0) return std::string(kCapital.substr(i, 2)) + name.substr(2);
    return name;
}

// The line of the form and of the tab that says what is stored for the event.
std::string stored_text(int code, const std::array<double, 21>& record) {
    return "Сохранено: " + life_event_name(code) + ", " + stored_date_text(record[10], record[11], record[12]) + ".";
}

// The form shows the event of `code`: its name, and the date stored for it in
// the boxes (a month or day not known as an empty box), or empty boxes.
void show_event(Form2& f, int code, const std::array<double, 21>& record) {
    f.event_label.caption = heading_of(life_event_name(code));
    const bool stored = record[10] > 0;
    auto part = [stored](double v) { return stored && v > 0 ? num::display(v) : std::string(); };
    f.Text5.set_text(part(record[10]));
    f.Text6.set_text(part(record[11]));
    f.Text7.set_text(part(record[12]));
    f.stored_label.visible = stored;
    f.stored_label.caption = stored ? stored_text(code, record) : std::string();
}

// What every life-event button does with its code.
void life_event_button(Session& s, int code) {
    Form2& f = s.rectification.form2;
    const bool other_event = !f.visible || f.event_code != code;
    f.event_code = code;
    // What was typed for this event while the form is open stays; another
    // event, or the form opened anew, shows what is stored for it.
    if (other_event) show_event(f, code, s.rectification.event_directed_positions[code]);
    const bool time_row = code == 1 || code == 25;
    for (Control* c : std::initializer_list<Control*>{&f.vs, &f.l_7, &f.l_8, &f.Label10, &f.Label11, &f.Label12,
                                                      &f.Command4})
        c->visible = time_row;
    if (code == 25) {
        f.Label11.caption = kExchangeHourHint;
        f.Label12.caption = kExchangeCityHint;
    } else if (code == 1) {
        f.Label11.caption = kMarriageHourHint;
        f.Label12.caption = kMarriageCityHint;
    }
    f.visible = true;
    if (f.on_show) f.on_show();
}

// The body of the natal base's longitude p moved by the age: directed forward
// (brought back once below 360), converse backward (brought up once above 0).
double directed(double natal, double age) {
    double x = natal + age;
    if (x > 360) x -= 360;
    return x;
}
double converse(double natal, double age) {
    double x = natal - age;
    if (x < 0) x += 360;
    return x;
}

}  // namespace

Form2::Form2() {
    caption = "Введите дату события и нажмите 'Завести'";
    Text5.name = "Text5";
    Text5.tool_tip = "Допускается вводить только год события";
    Text6.name = "Text6";
    Text6.tool_tip = "МЕСЯЦЫ ВВОДЯТСЯ  ЧИСЛАМИ  ЯHВАPЬ ...... ДЕКАБPЬ    1........12";
    Text7.name = "Text7";
    Text7.max_length = 2;
    Text7.tool_tip =
        "Eсли Вы сомневаетесь насчет  даты события, ОСТАВЬТЕ ОКОШКО ЧИСЛА ПУСТЫМ !!!"
        "\"";
    Label7.name = "Label7";
    Label7.caption = "Год";
    Label8.name = "Label8";
    Label8.caption = "Mесяц";
    Label8.tool_tip =
        "Допускается ошибка в месяце события ( +- 1-2 месяца), но если Вы сомневаетесь насчет числа или оно неизвестно, ОСТАВЬТЕ ОКОШКО ЧИСЛА ПУСТЫМ !!!";
    Label9.name = "Label9";
    Label9.caption = "Число";
    Label9.tool_tip = "Если Вы сомневаетесь в дате события, оставьте окошко 'Числа' пустым!";
    vs.name = "vs";
    vs.tool_tip = "Введите приблизительное время регистрации брака( по Местноиу Времени)";
    l_7.name = "l_7";
    l_8.name = "l_8";
    l_8.text = "3";
    Label10.name = "Label10";
    Label10.caption = "Час      Минуты    Разница  с Гринвичем";
    Label11.name = "Label11";
    Label11.caption = kMarriageHourHint;
    Label11.tool_tip = "Если места регистрации брака нет в списке, выберите ближайший к нему населенный пункт";
    Label12.name = "Label12";
    Label12.caption = kMarriageCityHint;
    Label12.tool_tip = "Если места регистрации брака нет в списке, выберите ближайший к нему город";
    Command4.name = "Command4";
    Command4.caption = "Города";
    Command4.tool_tip = "Все страны бывшего СССР в строке Россия";
    cmd9.name = "cmd9";
    cmd9.caption = "Завести&";
    stored_label.name = "stored_label";
    stored_label.visible = false;
    event_label.name = "event_label";
}

std::string stored_date_text(double year, double month, double day) {
    if (month == 0) return num::display(year) + " год";
    if (day == 0) return (month < 10 ? "0" : "") + num::display(month) + "." + num::display(year);
    return short_date_text(day, month, year);
}

bool is_life_event_code(int code) {
    return (code >= 1 && code <= 4) || (code >= 8 && code <= 11) || (code >= 15 && code <= 18) ||
           (code >= 22 && code <= 25) || (code >= 29 && code <= 32);
}

std::string life_event_name(int code) {
    static constexpr struct {
        int code;
        const char* name;
    } kNames[] = {
        {1, "1-й брак"},
        {2, "2-й брак"},
        {3, "3-й брак"},
        {4, "4-й брак"},
        {8, "1-й ребенок"},
        {9, "2-й ребенок"},
        {10, "3-й ребенок"},
        {11, "4-й ребенок"},
        {15, "болезнь или несчастный случай № 1"},
        {16, "болезнь или несчастный случай № 2"},
        {17, "болезнь или несчастный случай № 3"},
        {18, "ограбление"},
        {22, "переезд или путешествие № 1"},
        {23, "переезд или путешествие № 2"},
        {24, "переезд или путешествие № 3"},
        {25, "обмен квартиры"},
        {29, "развод или расставание № 1"},
        {30, "развод или расставание № 2"},
        {31, "смерть матери"},
        {32, "смерть отца"},
    };
    for (const auto& n : kNames)
        if (n.code == code) return n.name;
    return {};
}

bool has_converse_record(int code) { return is_life_event_code(code) && code <= 24; }

bool any_life_event_entered(const RectificationState& r) {
    for (int code = 1; code <= 32; ++code)
        if (r.event_directed_positions[code][10] > 0) return true;
    return false;
}

void Cmd1_Click(Session& s) { life_event_button(s, 1); }
void cmd2_Click(Session& s) { life_event_button(s, 2); }
void Cmd3_Click(Session& s) { life_event_button(s, 3); }
void Cmd4_Click(Session& s) { life_event_button(s, 4); }
void Cmd8_Click(Session& s) { life_event_button(s, 8); }
void Cmd9_Click(Session& s) { life_event_button(s, 9); }
void Cmd10_Click(Session& s) { life_event_button(s, 10); }
void Cmd11_Click(Session& s) { life_event_button(s, 11); }
void Cmd15_Click(Session& s) { life_event_button(s, 15); }
void Cmd16_Click(Session& s) { life_event_button(s, 16); }
void Command10_Click(Session& s) { life_event_button(s, 17); }
void Command11_Click(Session& s) { life_event_button(s, 18); }
void Command15_Click(Session& s) { life_event_button(s, 22); }
void Command16_Click(Session& s) { life_event_button(s, 23); }
void Command17_Click(Session& s) { life_event_button(s, 24); }
void Command112_Click(Session& s) { life_event_button(s, 25); }
void Command22_Click(Session& s) { life_event_button(s, 29); }
void Command23_Click(Session& s) { life_event_button(s, 30); }
void Command7_Click(Session& s) { life_event_button(s, 31); }
void Command9_Click(Session& s) { life_event_button(s, 32); }

void cmd9_Click(Session& s) {
    Form2& f = s.rectification.form2;
    f.caption = "Введите дату и жмите 'Далее'";
    const int c = f.event_code;
    if (!is_life_event_code(c)) {
        hide_form(f);
        return;
    }
    const EventNatalBase& base = s.rectification.natal_base;
    std::string_view refusal = base.present ? date_refusal(f, base) : kNoNatalChart;
    if (!refusal.empty()) {
        s.platform.message_box(std::string(refusal), "Vortanel");
        return;
    }

    // The events entered so far were measured from the chart of another birth:
    // they cannot be scored with this one, and the new entry starts the events
    // of this birth.
    RectificationState& events = s.rectification;
    if (events.events_birth != base.birth) {
        if (events.events_birth) forget_events(events);
        events.events_birth = base.birth;
    }

    // The day stored is the one the box shows, whichever event it is.
    const double year = num::lenient(f.Text5.text), month = num::lenient(f.Text6.text);
    const double day = num::lenient(f.Text7.text);
    // The event's chart first: a chart that cannot be computed stores nothing.
    // A code without a day has no chart, also when an earlier entry of it had one.
    try {
        if (day != 0)
            rect_event_chart(s, c, year, month, day);
        else
            s.rectification.event_charts[c] = {};
    } catch (const CalculationError& e) {
        s.platform.message_box(std::string(kChartOutOfReach) + " Событие не сохранено.", "Vortanel");
        return;
    }

    auto& r = s.rectification.event_directed_positions[c];
    r = {};
    r[10] = year;
    r[11] = month;
    r[12] = day;
    const double age =
        (year + month / 12 + day / 365) - (base.birth_year + base.birth_month / 12 + base.birth_day / 365);
    s.rectification.event_age_years[c] = age;
    auto& k = s.rectification.event_converse_positions[c];
    k = {};
    for (int i = 1; i <= 9; ++i) {
        r[i] = directed(base.natal_positions[i], age);
        if (has_converse_record(c)) k[i] = converse(base.natal_positions[i], age);
    }

    f.stored_label.caption = stored_text(c, r);
    f.stored_label.visible = true;
    // The form closes now: the tab the user returns to says what was stored.
    s.form.event_stored.caption = f.stored_label.caption;
    hide_form(f);
}

void rect_event_chart(Session& s, int c, double year, double month_typed, double day) {
    if (!is_life_event_code(c)) return;
    const double month = month_typed != 0 ? month_typed : kMonthWhenUnknown;
    // The universal time of the natal chart the events are measured from (a
    // chart at 0 h universal time is charted at 0 h).
    const double ut = s.rectification.natal_base.chart_ut_hours;

    // A scratch copy of the astronomy state of that natal chart, as it was
    // computed (whatever a calculation since left in the session): the bodies
    // of the event date leave the chart as it was.
    const CalculationState& natal = s.natal_chart ? s.natal_chart->state : s;
    AstroState scratch = static_cast<const AstroState&>(natal);
    const double jd = julian_day_from_date(scratch, static_cast<int>(astro::int_part_toward_zero(year)),
                                           static_cast<int>(astro::int_part_toward_zero(month)),
                                           static_cast<int>(astro::int_part_toward_zero(day)), Var(ut), 0);
    ChartDayInputs inputs;
    inputs.caller_mode = natal.ephemeris_call_mode[20];
    inputs.forecast_mode = natal.forecast_mode;
    compute_chart_bodies(scratch, jd, inputs);
    require_finite_chart(scratch);

    auto& chart = s.rectification.event_charts[c];
    chart = {};
    chart[1] = scratch.natal_positions[1];
    chart[2] = scratch.natal_positions[2];
    for (int p = 3; p <= 9; ++p) chart[p] = scratch.raw_planet_longitudes[p];
    chart[10] = scratch.natal_positions[10];
}

void keep_event_natal_base(Session& s) {
    EventNatalBase& base = s.rectification.natal_base;
    base.present = true;
    base.birth_year = s.natal.birth_year_saved;
    base.birth_month = s.natal.birth_month_saved;
    base.birth_day = s.natal.birth_day_saved;
    base.natal_positions = s.natal_positions;
    base.chart_ut_hours = s.chart_ut_hours;
    base.birth = typed_birth(s);
    s.rectification.base_planet_state = s.planet_state;
}

bool any_life_event_entered(const Session& s) {
    for (int code = 1; code <= 32; ++code)
        if (s.rectification.event_directed_positions[code][10] > 0) return true;
    return false;
}

std::string events_birth_refusal(const Session& s) {
    if (!any_life_event_entered(s)) return {};
    const TypedBirth now = typed_birth(s);
    const auto& owner = s.rectification.events_birth;
    if (owner && *owner != now)
        return "События были введены для других данных рождения (" + birth_description(*owner) +
               "). Чтобы уточнить время рождения по данным вкладки «Личный», нажмите там «Рассчитать» и "
               "введите события заново.";
    // The lots test the planets' states of the horoscope the events were
    // measured from, which a horoscope of another birth has replaced.
    const EventNatalBase& base = s.rectification.natal_base;
    if (base.present && base.birth != now)
        return "Последний личный гороскоп рассчитан для других данных рождения: с тех пор на вкладке «Личный» " +
               birth_change_words(base.birth, now) +
               ". Нажмите «Рассчитать» на вкладке «Личный», затем снова «Ок»: введенные события сохранятся.";
    return {};
}

void connect_event_form(Session& s, std::function<void()> show_cities) {
    Formmain& m = s.form;
    const struct {
        CommandButton Formmain::*button;
        void (*handler)(Session&);
    } buttons[] = {
        // clang-format off
        {&Formmain::Cmd1, Cmd1_Click},           {&Formmain::cmd2, cmd2_Click},
        {&Formmain::Cmd3, Cmd3_Click},           {&Formmain::Cmd4, Cmd4_Click},
        {&Formmain::Cmd8, Cmd8_Click},           {&Formmain::Cmd9, Cmd9_Click},
        {&Formmain::Cmd10, Cmd10_Click},         {&Formmain::Cmd11, Cmd11_Click},
        {&Formmain::Cmd15, Cmd15_Click},         {&Formmain::Cmd16, Cmd16_Click},
        {&Formmain::Command10, Command10_Click}, {&Formmain::Command11, Command11_Click},
        {&Formmain::Command15, Command15_Click}, {&Formmain::Command16, Command16_Click},
        {&Formmain::Command17, Command17_Click}, {&Formmain::Command112, Command112_Click},
        {&Formmain::Command22, Command22_Click}, {&Formmain::Command23, Command23_Click},
        {&Formmain::Command7, Command7_Click},   {&Formmain::Command9, Command9_Click},
        // clang-format on
    };
    for (const auto& b : buttons) {
        auto* handler = b.handler;
        (m.*b.button).on_click = [&s, handler] { handler(s); };
    }

    Form2& f = s.rectification.form2;
    f.Text5.on_change = [&f] { f.event_year_entered = num::lenient(f.Text5.text); };
    f.Text6.on_change = [&f] { f.event_month = num::lenient(f.Text6.text); };
    f.Text7.on_change = [&f] {
        f.event_day = num::lenient(f.Text7.text);
        if (f.event_code < 8) f.event_day_entered = f.event_day;
    };
    f.vs.on_change = [&f] { f.vs.set_text(num::display(num::lenient(f.vs.text))); };
    // The zone box of a city picked for the event shows the city's clock at the
    // date and time typed for the event, and follows them.
    for (TextBox* box : {&f.Text5, &f.Text6, &f.Text7, &f.vs, &f.l_7}) {
        auto earlier = box->on_change;
        box->on_change = [&s, earlier] {
            if (earlier) earlier();
            picked_zone_follows_date(s, PickPlace::Event);
        };
    }
    f.Command4.on_click = std::move(show_cities);
    f.cmd9.on_click = [&s] { cmd9_Click(s); };
}
