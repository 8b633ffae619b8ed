/*
 * Turns the birth boxes of the session's form into one comparable value and puts the difference
 * between two such values into words. The time test decides which hour and minute that value
 * takes. The refusal check reads the boxes afresh, compares them with the birth stored in the
 * natal chart, and builds its message from the description and the change words.
 */
#include "core/typed_birth.h"

#include <vector>

#include "astro/city_minutes.h"
#include "common/numbers.h"
#include "core/entry_values.h"
#include "core/session.h"
#include "common/date_text.h"
#include "common/message_endings.h"

namespace {

double value(const TextBox& box) { return num::lenient(box.text); }

}  // namespace

bool hour_box_holds_untimed_noon(const Session& s) {
    return s.box_origins.untimed_noon(s.form.l_6.text, s.form.l_7.text);
}

// Tests the text, not the number, so a typed "0" counts as a birth time of midnight.
bool birth_time_given(const Session& s) { return !s.form.l_6.text.empty() && !hour_box_holds_untimed_noon(s); }

TypedBirth typed_birth(const Session& s) {
    const Formmain& f = s.form;
    TypedBirth b;
    b.name = f.l_1.text;
    b.sex = sex_of_options(f);
    b.year = value(f.l_3);
    b.month = value(f.l_4);
    b.day = value(f.l_5);
    b.time_known = birth_time_given(s);
    b.hour = b.time_known ? value(f.l_6) : 0;
    // While the untimed noon stands in the boxes, the minute comes from the value kept in
    // box_origins, so the birth still equals the one read before that run.
    b.minute = hour_box_holds_untimed_noon(s) ? num::lenient(s.box_origins.minutes_before_noon) : value(f.l_7);
    b.seconds = value(f.Text3);
    b.zone = num::typed_pair(f.l_8.text, f.Text6.text).value();
    // From the boxes as they show now, not from the calculation state: this is
    // also asked between calculations («Рассчитать» with a result held, an event
    // entered), after the user may have typed over a picked city's boxes.
    const Var city = birth_place_city(s);
    // The minutes take their sign from the text of the degree box, since the number alone loses it
    // for "-0": "-0" with 30 minutes gives 0 + (-0.5) = -0.5.
    b.latitude =
        value(f.l_10) + num::typed_pair(f.l_10.text, latitude_minutes_as_degrees(value(f.l_11), city)).signed_part();
    b.longitude =
        value(f.l_12) + num::typed_pair(f.l_12.text, longitude_minutes_as_degrees(value(f.l_13), city)).signed_part();
    return b;
}

std::string birth_description(const TypedBirth& b) {
    return (b.name.empty() ? std::string() : b.name + ", ") + short_date_text(b.day, b.month, b.year);
}

std::string birth_change_words(const TypedBirth& was, const TypedBirth& now) {
    // Each part of the birth with its noun and the verb's form for it alone.
    struct Part {
        bool changed;
        const char *noun, *alone;
    };
    // Must cover each field that TypedBirth's equality compares; otherwise two births could differ
    // while this returns no words. The order here is the order in the message.
    const Part parts[] = {
        {was.name != now.name, "имя", "изменено имя"},
        {was.sex != now.sex, "пол", "изменён пол"},
        {was.year != now.year || was.month != now.month || was.day != now.day, "дата рождения",
         "изменена дата рождения"},
        {was.time_known != now.time_known || was.hour != now.hour || was.minute != now.minute ||
             was.seconds != now.seconds,
         "время рождения", "изменено время рождения"},
        {was.zone != now.zone, "разница с Гринвичем", "изменена разница с Гринвичем"},
        {was.latitude != now.latitude || was.longitude != now.longitude, "место рождения",
         "изменено место рождения"},
    };
    std::vector<const Part*> changed;
    for (const Part& p : parts)
        if (p.changed) changed.push_back(&p);
    if (changed.empty()) return {};
    if (changed.size() == 1) return changed.front()->alone;
    std::string words = "изменены ";
    for (std::size_t i = 0; i < changed.size(); ++i) {
        // Three changes read "изменены имя, пол и дата рождения"; two get only the " и ".
        if (i > 0) words += i + 1 == changed.size() ? " и " : ", ";
        words += changed[i]->noun;
    }
    return words;
}

std::string natal_chart_birth_refusal(const Session& s) {
    // Without a chart, or with one that holds no birth, there is nothing to compare, so no refusal
    // is given.
    if (!s.natal_chart || !s.natal_chart->birth) return {};
    const TypedBirth now = typed_birth(s);
    const TypedBirth& chart = *s.natal_chart->birth;
    if (chart == now) return {};
    return "Последний личный гороскоп рассчитан для других данных рождения (" + birth_description(chart) +
           "): с тех пор на вкладке «Личный» " + birth_change_words(chart, now) +
           ". Чтобы рассчитать прогноз по данным вкладки «Личный», нажмите там «Рассчитать»." + kNotComputed;
}
