#include "rectification/typed_birth.h"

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

TypedBirth typed_birth(const Session& s) {
    const Formmain& f = s.form;
    TypedBirth b;
    b.name = f.l_1.text;
    b.sex = sex_of_options(f);
    b.year = value(f.l_3);
    b.month = value(f.l_4);
    b.day = value(f.l_5);
    if (hour_box_holds_untimed_noon(s)) {
        b.minute = num::lenient(s.box_origins.minutes_before_noon);
    } else {
        b.time_known = !f.l_6.text.empty();
        b.hour = b.time_known ? value(f.l_6) : 0;
        b.minute = value(f.l_7);
    }
    b.seconds = value(f.Text3);
    b.zone = value(f.l_8);
    b.zone_minutes = value(f.Text6);
    b.latitude_degrees = value(f.l_10);
    b.latitude_minutes = value(f.l_11);
    b.longitude_degrees = value(f.l_12);
    b.longitude_minutes = value(f.l_13);
    // From the boxes as they show now, not from the calculation state: this is
    // also asked between calculations («Рассчитать» with a result held, an event
    // entered), after the user may have typed over a picked city's boxes.
    b.minutes_as_hundredths = coordinate_minutes_are_hundredths(birth_place_city(s));
    return b;
}

std::string birth_description(const TypedBirth& b) {
    return (b.name.empty() ? std::string() : b.name + ", ") + short_date_text(b.day, b.month, b.year);
}

std::string natal_chart_birth_refusal(const Session& s) {
    if (!s.natal_chart || !s.natal_chart->birth || *s.natal_chart->birth == typed_birth(s)) return {};
    return "Последний личный гороскоп рассчитан для других данных рождения (" +
           birth_description(*s.natal_chart->birth) +
           "). Чтобы рассчитать прогноз по данным вкладки «Личный», нажмите там «Рассчитать»." + kNotComputed;
}
