#include "viewer/natal_logic.h"

#include <optional>
#include <utility>

#include "astro/calendar.h"
#include "common/box_check.h"
#include "common/data_files.h"
#include "drawing/viewer_dates.h"
#include "viewer/handover.h"
#include "viewer/settings.h"

namespace {

// A moment into the year, month, day, hour and minute boxes of a row.
void put_moment(const ViewerMoment& m, ViewerBox& year, ViewerBox& month, ViewerBox& day, ViewerBox& hour,
                ViewerBox& minute) {
    set_box(year, m.year);
    set_box(month, m.month);
    set_box(day, m.day);
    set_box(hour, m.hour);
    set_box(minute, m.minute);
}

}  // namespace

void Tranziti(ViewerState& v, const ViewerMoment& now) {
    auto& f = v.natal;
    put_moment(now, f.w1, f.w2, f.w3, f.w4, f.w5);
    f.w6.text = "3";
    f.w10.text = "ТР";
    f.Text1.enabled = f.Text2.enabled = f.Text3.enabled = true;
    f.w10.enabled = false;
}

void def_fo(ViewerState& v) {
    auto& f = v.natal;
    for (ViewerBox* b : {&f.w1, &f.w2, &f.w3, &f.w4, &f.w5, &f.w6, &f.w7, &f.w8, &f.w9, &f.w10}) b->enabled = true;
}

void Option1_Click(ViewerState& v, const ViewerMoment& now) {
    v.natal.Option1 = true;
    v.natal.Option2 = v.natal.Option3 = false;
    def_fo(v);
    Tranziti(v, now);
}

void Option2_Click(ViewerState& v) {
    auto& f = v.natal;
    f.Option2 = true;
    f.Option1 = f.Option3 = false;
    def_fo(v);
    f.w10.text = "Имя2";
    f.Text1.enabled = f.Text2.enabled = f.Text3.enabled = false;
    f.w10.enabled = true;
}

void Option3_Click(ViewerState& v) {
    auto& f = v.natal;
    f.Option3 = true;
    f.Option1 = f.Option2 = false;
    f.w10.text = "Имя2";
    for (ViewerBox* b : {&f.w1, &f.w2, &f.w3, &f.w4, &f.w5, &f.w6, &f.w7, &f.w8, &f.w9, &f.w10}) b->enabled = false;
    f.Text1.enabled = f.Text2.enabled = f.Text3.enabled = false;
}

std::string natal_form_load(ViewerState& v, const ViewerMoment& now, const std::string& work,
                            const std::string& shipped) {
    auto& f = v.natal;
    Tranziti(v, now);

    std::string messages = rid_s(v, work, shipped);
    f.wid.text = v.viewer_settings[kSettingWid];
    f.hei.text = v.viewer_settings[kSettingHei];
    f.col.text = v.viewer_settings[kSettingCol];

    ChartHandover h;
    std::string problem = read_chart_handover(data_file_path(DataProgram::Quillmer, kChartHandoverName, work, shipped), h);
    if (problem.empty()) {
        for (int slot = 1; slot <= 37; ++slot) v.viewer_chart_parameters[slot] = h.slots[slot];
        auto& p = v.viewer_chart_parameters;
        set_box(f.f1, p[36]);
        set_box(f.f2, p[35]);
        set_box(f.f3, p[34]);
        set_box(f.f4, p[33]);
        set_box(f.f5, p[32]);
        set_box(f.f6, p[31]);
        set_box(f.f7, p[28]);
        set_box(f.f8, p[29]);
        f.f10.text = h.name;
        // A chart of unknown birth time was computed for noon, its hour box
        // having been empty: show that noon.
        if (p[37] == 1 && p[33] == 0) set_box(f.f4, 12);
    } else {
        // No usable chart: the current moment in Moscow, so that every picture
        // can still be drawn.
        put_moment(now, f.f1, f.f2, f.f3, f.f4, f.f5);
        f.f6.text = "3";
        f.f7.text = "37,35";
        f.f8.text = "55,45";
        f.f10.text = "Имя1";
        if (!messages.empty()) messages += "\n";
        messages += "Карта из файла «d22.txt» не прочитана (" + problem +
                    "): в первую строку подставлены текущие дата и время, пояс и координаты Москвы.";
    }
    return messages;
}

namespace {

// The boxes of one chart row, checked in the order of the row.
std::optional<std::string> row_refusal(const ViewerBox& year, const ViewerBox& month, const ViewerBox& day,
                                       const ViewerBox& hour, const ViewerBox& minute, const ViewerBox& zone,
                                       const ViewerBox& longitude, const ViewerBox& latitude, const char* row) {
    auto rule = [row](const char* box, double min, double max, bool whole, bool empty_ok) {
        return box_check::Rule{std::string("«") + box + "» (" + row + ")", min, max, whole, empty_ok};
    };
    const std::pair<const ViewerBox*, box_check::Rule> boxes[] = {
        {&year, rule("Год", 1, 4000, true, false)},
        {&month, rule("Месяц", 1, 12, true, false)},
        {&day, rule("День", 1, 31, true, false)},
        {&hour, rule("Час", 0, 23, false, true)},
        {&minute, rule("Минуты", 0, 59, false, true)},
        {&zone, rule("Разница с Гринвичем", -14, 14, false, true)},
        {&longitude, rule("Долгота", -180, 180, false, true)},
        {&latitude, rule("Широта", -90, 90, false, true)},
    };
    for (const auto& [box, r] : boxes) {
        if (auto refusal = box_check::refusal(r, box->text)) return refusal;
        if (box == &day) {
            const int y = box_whole(year), m = box_whole(month), d = box_whole(day);
            if (in_calendar_reform_gap(d, m, y)) return box_check::reform_gap_date(d, m, y);
            const int length = days_in_month(m, y);
            if (d > length) return box_check::impossible_date(d, m, y, length);
        }
    }
    return std::nullopt;
}

}  // namespace

std::string natal_form_refusal(const ViewerState& v) {
    const auto& f = v.natal;
    const RenderKind kind = selected_render_kind(v);
    auto refusal = row_refusal(f.f1, f.f2, f.f3, f.f4, f.f5, f.f6, f.f7, f.f8, "первая строка");
    if (!refusal && kind != RenderKind::Natal)
        refusal = row_refusal(f.w1, f.w2, f.w3, f.w4, f.w5, f.w6, f.w7, f.w8, "вторая строка");
    if (!refusal && kind == RenderKind::Transit) {
        const std::pair<const ViewerBox*, box_check::Rule> steps[] = {
            {&f.Text1, {"«Шаг: День»", -99, 99, false, true}},
            {&f.Text2, {"«Шаг: Час»", -99, 99, false, true}},
            {&f.Text3, {"«Шаг: Минуты»", -999, 999, false, true}},
        };
        for (const auto& [box, r] : steps)
            if (!refusal) refusal = box_check::refusal(r, box->text);
    }
    return refusal.value_or("");
}

RenderKind selected_render_kind(const ViewerState& v) {
    if (v.natal.Option2) return RenderKind::Compatibility;
    if (v.natal.Option3) return RenderKind::Natal;
    return RenderKind::Transit;
}

RenderKind Command1_Click(ViewerState& v) {
    auto& f = v.natal;
    double f9 = box_value(f.f4) + box_value(f.f5) / 60 - box_value(f.f6);
    if (f9 < 0) f9 += 24;
    set_box(f.f9, f9);

    double w9 = box_value(f.w4) + box_value(f.w5) / 60 - box_value(f.w6);
    if (w9 < 0) w9 += 24;
    if (w9 >= 24) w9 -= 24;
    set_box(f.w9, w9);

    // The year and month are whole numbers; day, hour, minute and zone go in as
    // typed, so that a half-hour zone or a fractional hour gives the same moment
    // in the Julian day as in the universal time above.
    v.jd1 = julian_day_from_local_time(box_whole(f.f1), box_whole(f.f2), box_value(f.f3), box_value(f.f4),
                                       box_value(f.f5), box_value(f.f6));
    v.jd2 = julian_day_from_local_time(box_whole(f.w1), box_whole(f.w2), box_value(f.w3), box_value(f.w4),
                                       box_value(f.w5), box_value(f.w6));
    // The Julian day of (0, 0, days, hours, minutes) less that of the zero date
    // is days + (hours + minutes / 60) / 24 for steps of either sign; taken
    // directly, without the cancellation of two large Julian days, so that the
    // moving chart keeps step with the clock over any number of ticks.
    v.tranz = box_value(f.Text1) + (box_value(f.Text2) + box_value(f.Text3) / 60) / 24;
    v.hms = box_value(f.Text1) * 24 + box_value(f.Text2) + box_value(f.Text3) / 60;

    auto& p = v.viewer_chart_parameters;
    p[17] = v.hms * 60;
    p[15] = box_value(f.w4);
    p[16] = box_value(f.w5);
    if (p[16] >= 60) {
        p[16] -= 60;
        p[15] += 1;
        if (p[15] >= 24) p[15] -= 24;
    }
    return selected_render_kind(v);
}
