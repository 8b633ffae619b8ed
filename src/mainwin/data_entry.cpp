#include "mainwin/data_entry.h"

#include <string>

#include "common/numbers.h"
#include "core/session.h"
#include "form/entry_checks.h"
#include "form/zone_boxes.h"

namespace {

// A box's text read as a number; empty or non-numeric text (a lone minus sign
// typed as the first character of a negative value, say) counts as 0.
double value(const TextBox& box) { return num::lenient(box.text); }

// Unset, or holding the empty text. A number, 0 included, is never blank.
bool blank(const Var& v) { return v.is_unset() || (v.is_text() && v.text_or_empty().empty()); }

// Puts the negated number of a box into the box ("30" becomes "-30"); its change
// handler runs for the new text.
void negate(TextBox& box) { box.set_text(num::display(-value(box))); }

bool rectification_in_front(const Session& s) { return s.form.SSTab1.caption() == "Ректификация"; }

}  // namespace

// ---- Tab "Личный" ------------------------------------------------------------

void l_8_Change(Session& s) {
    s.zone_offset_standard = value(s.form.l_8);
    s.zone_offset_with_dst = s.zone_offset_standard;
    s.year_forecast_zone_offset = s.zone_offset_with_dst;
    s.mainwin.year_forecast_zone_offset_empty = false;
    if (s.form.l_8.text.empty()) s.zone_offset_standard = 3;
}

void Text6_Change(Session& s) {
    if (s.form.Text6.text.empty()) s.form.Text6.set_text("0");
    s.zone_minutes = value(s.form.Text6);
}

void l_o_1_Click(Session& s) { s.person_sex = kMale; }
void l_o_2_Click(Session& s) { s.person_sex = kFemale; }

// ---- Tab "Годовой" ----------------------------------------------------------

void Solaryear_Change(Session& s) { s.form.so.set_text(s.form.Solaryear.text); }

void Text30_Change(Session& s) {
    if (!s.mainwin.year_forecast_zone_offset_empty) return;
    s.year_forecast_zone_offset = value(s.form.Text30);
    s.mainwin.year_forecast_zone_offset_empty = false;
}

void Text26_Change(Session& s) {
    Formmain& f = s.form;
    if (value(f.Text26) < 0 && value(f.Text27) > 0) negate(f.Text27);
    s.chart_state[kForecastLatitudeDegrees] = value(f.Text26);
    if (s.chart_state[kForecastPass].num() == 1) s.mainwin.forecast_latitude = value(f.Text26) + value(f.Text27) / 60;
}

void Text27_Change(Session& s) {
    Formmain& f = s.form;
    // New minutes stay negative while the latitude stored last was south.
    if (value(f.Text27) > 0 && s.chart_state[kForecastLatitudeMinutes].num() < 0) negate(f.Text27);
    s.chart_state[kForecastLatitudeMinutes] = value(f.Text27);
    s.mainwin.forecast_latitude = value(f.Text26) + s.chart_state[kForecastLatitudeMinutes].num() / 60;
}

void Text28_Change(Session& s) {
    Formmain& f = s.form;
    if (value(f.Text28) < 0 && value(f.Text29) > 0) negate(f.Text29);
    if (blank(s.mainwin.forecast_longitude)) {
        s.mainwin.forecast_longitude = value(f.Text28) + value(f.Text29) / 60;
        s.chart_state[kForecastLongitudeDegrees] = value(f.Text28);
    }
}

void Text29_Change(Session& s) {
    Formmain& f = s.form;
    Var& minutes = s.chart_state[kForecastLongitudeMinutes];
    if (value(f.Text28) < 0 && minutes.num() > 0) minutes = -minutes.num();
    if (blank(minutes)) minutes = value(f.Text29);
    s.mainwin.forecast_longitude = value(f.Text28) + minutes.num() / 60;
}

// ---- Tab "Графика" -------------------------------------------------------------

void Text45_Change(Session& s) { s.work_year = value(s.form.Text45); }
void Text44_Change(Session& s) { s.work_month = value(s.form.Text44); }
void Text43_Change(Session& s) { s.work_day = value(s.form.Text43); }
void Text42_Change(Session& s) { s.work_hour = value(s.form.Text42); }
void Text41_Change(Session& s) { s.work_minute = value(s.form.Text41); }
void Text50_Change(Session& s) { s.zone_offset_standard = value(s.form.Text50); }

void Text46_Change(Session& s) {
    const double degrees = value(s.form.Text46);
    if (degrees == s.mainwin.birth_latitude)
        s.mainwin.birth_latitude = degrees + s.mainwin.latitude_minutes_entered / 60;
}

void Text47_Change(Session& s) { s.mainwin.latitude_minutes_entered = value(s.form.Text47); }
void Text49_Change(Session& s) { s.mainwin.longitude_minutes_entered = value(s.form.Text49); }

// ---- Tab "Прогноз по дням" --------------------------------------------------
// These work on the run record and on the boxes of the year forecast's place.

void Text69_Change(Session& s) { s.forecast_zone_offset = value(s.form.Text69); }

void Text80_Change(Session& s) {
    auto& cs = s.chart_state;
    if (cs[kForecastLatitudeDegrees].num() < 0 && cs[kForecastLatitudeMinutes].num() > 0)
        cs[kForecastLatitudeMinutes] = -cs[kForecastLatitudeMinutes].num();
    cs[kForecastLongitudeDegrees] = s.mainwin.forecast_longitude;
    if (cs[kForecastPass].num() == 0)
        s.mainwin.forecast_latitude = cs[kForecastLatitudeDegrees].num() + cs[kForecastLatitudeMinutes].num() / 60;
}

void Text79_Change(Session& s) {
    Formmain& f = s.form;
    if (f.Text77.text.empty()) f.Text77.set_text(f.Text29.text);
    if (s.chart_state[kForecastPass].num() == 0 && value(f.Text77) != s.chart_state[kForecastLongitudeMinutes].num())
        s.chart_state[kForecastLongitudeMinutes] = value(f.Text77);
}

void Text78_Change(Session& s) {
    Formmain& f = s.form;
    if (value(f.Text28) < 0 && value(f.Text29) > 0) negate(f.Text29);
    if (!rectification_in_front(s)) s.chart_state[kForecastLongitudeDegrees] = value(f.Text28);
    s.mainwin.forecast_longitude = value(f.Text29) / 60 + s.chart_state[kForecastLongitudeDegrees].num();
}

void Text77_Change(Session& s) {
    if (rectification_in_front(s)) return;
    if (value(s.form.Text77) != s.chart_state[kForecastLongitudeMinutes].num())
        s.chart_state[kForecastLongitudeMinutes] = value(s.form.Text77);
}

// ---- Commands ------------------------------------------------------------------

// The second person goes into the second person's own slots and name, and
// nowhere else. The working date and time, the universal time, the month the
// forecasts count from and the solar return's search day are where the
// calculations start (the year forecast searches the return from the working
// date the personal horoscope left there): the partner's birth date written there
// moved the next forecast's solar return to the partner's birthday.
void Command2_Click(Session& s) {
    if (!second_person_entries_accepted(s)) return;
    Formmain& f = s.form;
    s.second_person_name = f.Text74.text;
    if (f.Text10.text.empty()) f.Text10.set_text("0");
    s.chart_state[kSecondPersonYear] = value(f.v2);
    s.chart_state[kSecondPersonMonth] = value(f.v3);
    s.chart_state[kSecondPersonDay] = value(f.v4);
    s.chart_state[kSecondPersonHour] = value(f.v5);
    s.chart_state[kSecondPersonMinute] = value(f.v6);
}

void Command1_Click(Session& s) {
    if (!s.platform.start_viewer())
        s.platform.message_box(
            "Не удалось запустить программу просмотра карт Quillmer. Проверьте, что она установлена рядом с Vortanel.",
            "Vortanel");
}

// ---- Wiring --------------------------------------------------------------------

void connect_form_handlers(Session& s) {
    Formmain& f = s.form;
    auto change = [&s](TextBox& box, void (*handler)(Session&)) { box.on_change = [&s, handler] { handler(s); }; };

    // Typing into a place, zone, hour or minute box makes its text the user's
    // own: the noon an untimed horoscope wrote, a zone a pick wrote.
    connect_box_origins(s);
    change(f.l_8, l_8_Change);
    change(f.Text6, Text6_Change);
    f.l_o_1.on_click = [&s] { l_o_1_Click(s); };
    f.l_o_2.on_click = [&s] { l_o_2_Click(s); };

    change(f.Solaryear, Solaryear_Change);
    change(f.Text30, Text30_Change);
    change(f.Text26, Text26_Change);
    change(f.Text27, Text27_Change);
    change(f.Text28, Text28_Change);
    change(f.Text29, Text29_Change);

    change(f.Text45, Text45_Change);
    change(f.Text44, Text44_Change);
    change(f.Text43, Text43_Change);
    change(f.Text42, Text42_Change);
    change(f.Text41, Text41_Change);
    change(f.Text50, Text50_Change);
    change(f.Text46, Text46_Change);
    change(f.Text47, Text47_Change);
    change(f.Text49, Text49_Change);

    change(f.Text69, Text69_Change);
    change(f.Text80, Text80_Change);
    change(f.Text79, Text79_Change);
    change(f.Text78, Text78_Change);
    change(f.Text77, Text77_Change);

    f.Command2.on_click = [&s] { Command2_Click(s); };
    f.Command1.on_click = [&s] { Command1_Click(s); };
}
