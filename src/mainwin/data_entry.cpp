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

// Puts the negated number of a box into the box ("30" becomes "-30"); its change
// handler runs for the new text.
void negate(TextBox& box) { box.set_text(num::display(-value(box))); }

// South or west degrees typed or written (a minus before them, also before 0):
// the minutes box beside them shows its minutes with their sign. The value a
// calculation takes gives the minutes the sign typed before the degrees
// whatever the minutes box shows (core/entry_values.h), so
// a minutes box that showed what the program wrote there (a pick, the birth)
// still stands for it with the sign.
// The record keeps that the handler ran, whatever the sign of the degrees was
// then: a calculation that writes the box anew gives it the sign of the degrees
// it then has (year_minutes_keep_degrees_sign).
void minutes_follow_degrees(const TextBox& degrees, TextBox& minutes, BoxOrigin& origin) {
    const bool stood = origin.stands(minutes.text);
    if (stood) origin.takes_degrees_sign = true;
    if (!(num::typed_pair(degrees.text, minutes.text).negative && value(minutes) > 0)) return;
    negate(minutes);
    if (!stood) return;
    origin.written(origin.source, minutes.text);
    origin.takes_degrees_sign = true;
}

}  // namespace

// ---- Tab "Личный" ------------------------------------------------------------

void Text6_Change(Session& s) {
    if (s.form.Text6.text.empty()) s.form.Text6.set_text("0");
}

// ---- Tab "Годовой" ----------------------------------------------------------

void Solaryear_Change(Session& s) { s.form.so.set_text(s.form.Solaryear.text); }

void Text26_Change(Session& s) {
    minutes_follow_degrees(s.form.Text26, s.form.Text27, s.box_origins.year.coordinates[1]);
}
void Text28_Change(Session& s) {
    minutes_follow_degrees(s.form.Text28, s.form.Text29, s.box_origins.year.coordinates[3]);
}

YearMinutesSign year_minutes_sign(const Session& s) {
    const BoxOrigins& o = s.box_origins;
    return {o.year.coordinates[1].takes_degrees_sign, o.year.coordinates[3].takes_degrees_sign};
}

void year_minutes_keep_degrees_sign(Session& s, const YearMinutesSign& before) {
    if (before.latitude) minutes_follow_degrees(s.form.Text26, s.form.Text27, s.box_origins.year.coordinates[1]);
    if (before.longitude) minutes_follow_degrees(s.form.Text28, s.form.Text29, s.box_origins.year.coordinates[3]);
}

// ---- Tab "Прогноз по дням" --------------------------------------------------

// The longitude minutes that a forecast by days filled in from a birth typed
// by hand count as empty: a run without that forecast shows the year tab's
// minutes here too. The box then shows a text of its own, no longer the
// birth's, as in that run.
void Text79_Change(Session& s) {
    Formmain& f = s.form;
    if (!day_box_empty_without_day_forecast(s, f.Text77)) return;
    s.box_origins.days.coordinates[3] = BoxOrigin{};
    f.Text77.set_text(f.Text29.text);
}

void Text78_Change(Session& s) {
    minutes_follow_degrees(s.form.Text28, s.form.Text29, s.box_origins.year.coordinates[3]);
}

// ---- Commands ------------------------------------------------------------------

// The partner's boxes stay what the user typed; nothing of them is stored.
void Command2_Click(Session& s) {
    if (!second_person_entries_accepted(s)) return;
    Formmain& f = s.form;
    if (f.Text10.text.empty()) f.Text10.set_text("0");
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
    change(f.Text6, Text6_Change);
    change(f.Solaryear, Solaryear_Change);
    change(f.Text26, Text26_Change);
    change(f.Text28, Text28_Change);
    change(f.Text79, Text79_Change);
    change(f.Text78, Text78_Change);
    // A birth place typed or loaded, a birth zone typed: the day tab's boxes
    // filled from the birth before show what they show in a program run that
    // ran no forecast by days. The zone boxes are heard when typed only: a
    // city's zone written at a new birth date leaves the birth the city's.
    for (TextBox* box : {&f.l_10, &f.l_11, &f.l_12, &f.l_13}) {
        auto earlier = box->on_change;
        box->on_change = [&s, earlier] {
            if (earlier) earlier();
            day_tab_follows_the_birth(s);
        };
    }
    for (TextBox* box : {&f.l_8, &f.Text6}) {
        auto earlier = box->on_typed;
        box->on_typed = [&s, earlier] {
            if (earlier) earlier();
            day_tab_follows_the_birth(s);
        };
    }

    f.Command2.on_click = [&s] { Command2_Click(s); };
    f.Command1.on_click = [&s] { Command1_Click(s); };
}
