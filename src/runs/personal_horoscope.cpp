#include "runs/personal_horoscope.h"

#include <cmath>
#include <initializer_list>
#include <string>
#include <string_view>

#include "common/numbers.h"
#include "common/text.h"
#include "core/session.h"
#include "form/zone_boxes.h"
#include "form/entry_checks.h"
#include "form/sign_display.h"
#include "form/square_chart.h"
#include "natal/birth/birth_zone.h"
#include "runs/natal_driver.h"
#include "rectification/event_form.h"
#include "rectification/result_report.h"
#include "core/typed_birth.h"
#include "report/report_channels.h"

namespace {

double value(const TextBox& box) { return num::lenient(box.text); }

std::string number_text(double x) { return num::display(x); }

// The horoscope takes the zone as the boxes state it. Nothing of an earlier
// calculation needs clearing: the calculation state is fresh
// (Session::begin_calculation). The life events stay whole, ages included: they
// belong to the birth they were entered for, and "Ок" scores them only for that
// birth.
void zone_as_typed(Session& s) {
    // The zone minutes are the user's: a zone of 5 h 30 min is computed as 5,5 h.
    if (s.form.Text6.text.empty()) s.form.Text6.set_text("0");
    zone_from_birth_boxes(s);
}

// The noon an untimed run wrote into the hour box, not typed over since, is no
// birth time: the boxes get back what the user left in them, so that pressing
// "Рассчитать" again computes what the first press computed.
void take_back_untimed_noon(Session& s) {
    Formmain& f = s.form;
    if (!hour_box_holds_untimed_noon(s)) return;
    const std::string minutes = s.box_origins.minutes_before_noon;
    f.l_6.set_text("");
    f.l_7.set_text(minutes);
}

// The square chart shows nothing until the run draws it.
void blank_square_chart(Session& s, SquareChart* square_chart) {
    s.chart_state[kSquareChartSwitch] = 9;
    if (square_chart) setparam(*square_chart, s, s.natal.ayanamsa);
}

// The accuracy of the birth time from the options and the hour box.
void birth_time_accuracy(Session& s) {
    const Formmain& f = s.form;
    const bool hour_empty = f.l_6.text.empty();
    s.chart_state[kBirthTimeAccuracy] = kBirthTimeToAnHour;
    if (f.Option7.value) s.chart_state[kBirthTimeAccuracy] = kBirthTimeToTheMinute;
    if (f.Option17.value) {
        s.chart_state[kBirthTimeAccuracy] = kBirthTimeToHours;
        s.birth_time_unknown = kBirthTimeKnown;
    }
    if (f.Option9.value || hour_empty) {
        s.chart_state[kBirthTimeAccuracy] = kBirthTimeToHours;
        s.birth_time_unknown = kBirthTimeUnknown;
    }
    if (f.Option8.value && !hour_empty) s.birth_time_unknown = kBirthTimeKnown;
}

// Sign name and degrees of point or house k.
SignDisplay display_of(Session& s, int k) {
    SignDisplay out;
    s.current_point_index = k;
    sign_position_display(s, out, 0);
    return out;
}

// The Sun to Saturn with their dignity scores.
void planet_lines(Session& s) {
    std::string& caption = s.form.Label61.caption;
    for (int k = 1; k <= 7; ++k) {
        const SignDisplay out = display_of(s, k);
        std::string line = s.planet_names[k] + "  " + position_degree_text(out.point_degrees_in_sign) + "  " +
                           s.current_text.str();
        const std::string essential = number_text(s.natal.essential_dignity_score[k]);
        const std::string accidental = number_text(s.natal.accidental_dignity_score[k]);
        if (!s.natal.retrograde_flags[k])
            line += "      " + essential + "         " + accidental + "  ";
        else
            line += "     " + essential + "      " + accidental + " R";
        caption += line + "\r\n";
    }
}

bool one_of(const std::string& sign, std::initializer_list<std::string_view> names) {
    for (std::string_view n : names)
        if (sign == n) return true;
    return false;
}

// The twelve cusps. Cusps in signs with long names get fewer decimals so
// that the lines keep their width in the label.
void house_lines(Session& s) {
    std::string& caption = s.form.Label62.caption;
    int decimals = 4;
    for (int h = 1; h <= 12; ++h) {
        const SignDisplay out = display_of(s, h);
        const std::string& sign = out.cusp_sign_name;
        const double c = out.cusp_degrees_in_sign;
        const std::string number = std::to_string(h);
        if (h < 10) {
            decimals = sign == "БЛИЗНEЦЫ" ? 3 : 4;
            if (text::char_count(caption) <= static_cast<std::size_t>(31 * (h - 1))) {
                caption += " " + number + "-й дом    " + number_text(num::round_half_even(c, decimals)) + "  " +
                           sign + "\r\n";
            } else {
                decimals = one_of(sign, {"БЛИЗНEЦЫ", "СКОРПИОН", "КОЗЕРОГА"}) ? 2 : 3;
                std::string degrees = number_text(num::round_half_even(c, decimals));
                if (text::char_count(degrees) < 2) degrees = "00" + degrees;
                caption += " " + number + "-й дом    " + degrees + "  " + sign + "\r\n";
                decimals = 4;
            }
        } else {
            if (one_of(sign, {"БЛИЗНEЦЫ", "СКОРПИОН", "СТРЕЛЬЦА"})) decimals = 2;
            caption += " " + number + "-й дом   " + number_text(num::round_half_even(c, decimals)) + "  " + sign +
                       "\r\n";
            decimals = 4;
        }
    }
}

// Uranus to Lilith, the south node left out.
void other_point_lines(Session& s) {
    std::string& caption = s.form.Label61.caption;
    for (int k : {kUranus, kNeptune, kPluto, kChiron, kNorthNode, kSelena, kLilith}) {
        const SignDisplay out = display_of(s, k);
        caption += s.planet_names[k] + "   " + position_degree_text(out.point_degrees_in_sign) + "  " +
                   s.current_text.str() + std::string(17, ' ') + (s.natal.retrograde_flags[k] ? "R " : "") + "\r\n";
    }
}

// The almuten of each house of the chart shown, in place of any earlier
// chart's; none without a birth time. A house whose almuten was not found (no
// planet index) gets no line.
void almuten_lines(Session& s) {
    std::string& caption = s.form.Label15.caption;
    caption.clear();
    if (s.birth_time_unknown == kBirthTimeUnknown) return;
    for (int h = 1; h <= 12; ++h) {
        const double planet = s.natal.house_almuten[h];
        if (planet < 1 || planet > 20) continue;
        caption += s.planet_names[static_cast<int>(planet)] + "  \r\n";
    }
}

// The forecast tabs start from this year and from the birthday; the day tab's
// place and zone boxes that follow the birth show this birth.
void forecast_dates(Session& s) {
    Formmain& f = s.form;
    day_boxes_show_the_birth(s);
    const DateTime today = s.platform.now();
    const double year = today.year;
    s.work_year = year;
    f.Solaryear.set_text(number_text(year));
    f.solday.set_text(s.chart_state[kBirthDay].str());
    f.solmon.set_text(s.chart_state[kBirthMonth].str());
    f.TEXT68.set_text(number_text(year));
    f.so.set_text(f.Solaryear.text);
    f.Text62.set_text((today.month < 10 ? "0" : "") + std::to_string(today.month));
    f.Text21.set_text(number_text(value(f.l_7)));
    f.Text22.set_text(s.chart_state[kBirthHour].str());
    s.mainwin.year_box_text = f.so.text;
    forecast_zones_follow_dates(s);
    if (s.year_forecast() && !f.so.text.empty()) {
        s.today_month = s.work_month;
        s.solar_search_day = s.work_day;
    }
}

// The first person of "Графика": the birth's date, time, zone and place. The
// next calculation takes its working date and time from these boxes, where the
// year forecast starts (core/entry_values.h).
void graphics_birth_data(Session& s) {
    Formmain& f = s.form;
    // A zone typed as "-0" hours keeps its side: the minutes put it west.
    f.Text50.set_text(num::display_whole(s.zone_offset_standard, num::minus_typed(f.l_8.text)));
    f.Text42.set_text(number_text(s.work_hour));
    f.Text41.set_text(number_text(value(f.l_7)));
    f.Text45.set_text(number_text(value(f.l_3)));
    s.forecast_mode = kYearForecast;
    f.Text44.set_text(s.chart_state[kBirthMonth].str());
    f.Text43.set_text(s.chart_state[kBirthDay].str());
    f.Text46.set_text(f.l_10.text);
    f.Text47.set_text(number_text(s.mainwin.latitude_minutes_entered));
    f.Text48.set_text(f.l_12.text);
    f.Text49.set_text(number_text(s.mainwin.longitude_minutes_entered));
}

// The first person of "Совместимость". The whole degrees keep the sign
// of the place (south and west; "-0" as typed), the minutes follow in their
// own boxes.
void compatibility_birth_data(Session& s) {
    Formmain& f = s.form;
    const auto& cs = s.chart_state;
    f.Text73.set_text(s.person_name);
    f.Text16.set_text(cs[kBirthYear].str());
    f.Text17.set_text(cs[kBirthMonth].str());
    f.Text18.set_text(cs[kBirthDay].str());
    f.Text19.set_text(cs[kBirthHour].str());
    f.Text20.set_text(cs[kBirthMinute].str());
    // The zone the chart was computed in, its minutes included (5,5 for 5 h 30 min).
    f.Text11.set_text(number_text(s.house_work[31]));
    f.Text15.set_text(num::display_whole(std::trunc(s.mainwin.typed_birth_latitude), num::minus_typed(f.l_10.text)));
    f.Text14.set_text(number_text(s.mainwin.latitude_minutes_entered));
    f.Text13.set_text(num::display_whole(std::trunc(s.natal.birth_longitude), num::minus_typed(f.l_12.text)));
    f.Text12.set_text(number_text(s.mainwin.longitude_minutes_entered));
    if (f.Text19.text.empty()) {
        f.Text19.set_text("12");
        s.work_hour = 12;
    }
}

// The birth date and zone of "Ректификация".
void rectification_birth_data(Session& s) {
    Formmain& f = s.form;
    f.Text65.set_text(s.chart_state[kBirthYear].str());
    f.Text64.set_text(s.chart_state[kBirthMonth].str());
    f.Text63.set_text(s.chart_state[kBirthDay].str());
    f.Text70.set_text(f.l_8.text);
    f.Text81.set_text(f.Text6.text);
}

// What follows the natal run, also when a held rectification result is shown
// again: the chart's lines and the birth data of the other tabs.
void fill_other_tabs(Session& s) {
    almuten_lines(s);
    forecast_dates(s);
    graphics_birth_data(s);
    compatibility_birth_data(s);
    rectification_birth_data(s);
}

// Then the report is joined completely (the chapters 0 to 14, "13.doc" created
// empty when missing) before the text window shows it, so that a report file
// that cannot be written is reported before any window shows a part of the
// report; the report box shows exactly the joined document. Returns the report.
std::string join_report(Session& s) {
    fill_other_tabs(s);
    return join_personal_report(s);
}

void show_joined_report(Session& s, const std::string& report) {
    s.platform.show_text_file("0text.doc");
    s.form.Text75.set_text(report);
}

}  // namespace

std::string join_personal_report(Session& s) {
    append_report_text(s, "13.doc", "");
    join_report_files(s, "0text.doc",
                      {"0.doc", "1.doc", "2.doc", "3.doc", "4.doc", "5.doc", "6.doc", "7.doc", "8.doc", "9.doc",
                       "10.doc", "11.doc", "12.doc", "13.doc", "14.doc"});
    std::string report = read_report_file(s, "0text.doc");
    flush_report_files(s);
    return report;
}

std::string position_degree_text(double degrees_in_sign) {
    const double rounded = num::round_half_even(degrees_in_sign, 4);
    std::string t = num::display(rounded);
    if (rounded == std::trunc(rounded)) t += ",0";
    if (text::char_count(t) < 7) t += "0";
    if (text::char_count(t) < 6) t += "00";
    if (text::char_count(t) < 5) t += "000";
    return t;
}

void Command30_Click(Session& s, SquareChart* square_chart) {
    if (s.held_rectification && *s.held_rectification == typed_birth(s)) {
        // A held rectification result of the birth the boxes state: no new
        // calculation, the rectified report is shown again as the rectification
        // joined it (a forecast by days since has written its days into the
        // chapter files 0.doc to 9.doc), the other tabs take the rectified
        // chart, and the boxes that take the birth moment over take the
        // rectified one. It writes no file.
        // The report box begins with a line that says which chart it shows
        // while the boxes state another time.
        run_on_last_calculation(s, [&] {
            fill_other_tabs(s);
            show_rectified_moment(s);
            show_joined_report(s, held_result_note(s) + "\r\n" + read_report_file(s, "0text.doc"));
            return true;
        });
        return;
    }
    const bool computed = run_calculation(s, CalculationKind::PersonalHoroscope, [&] {
        take_back_untimed_noon(s);
        // Boxes outside their range: one message, and nothing of the last
        // horoscope changes.
        if (!birth_entries_accepted(s)) return false;
        zone_as_typed(s);
        blank_square_chart(s, square_chart);
        // The solar-return year follows the forecast year; the whole day is the
        // window of candidate birth times.
        s.form.so.set_text(s.form.Solaryear.text);
        s.natal.rectification_window_end = 24;
        s.natal.rectification_window_start = 0;
        birth_time_accuracy(s);
        // The position and house lines of the window, then the report, joined
        // before the chart is handed over.
        std::string report;
        const bool complete = natal_report_driver(s, square_chart, [&] {
            s.form.Label62.caption.clear();
            s.form.Label61.caption.clear();
            planet_lines(s);
            if (s.time_known() && s.birth_time_accuracy() != kBirthTimeToHours) house_lines(s);
            other_point_lines(s);
            report = join_report(s);
        });
        if (complete) show_joined_report(s, report);
        return complete;
    });
    if (!computed) return;
    // The chart belongs to the birth the boxes state; a rectification result of
    // an earlier chart is no longer shown, and the life events entered from
    // now on are measured from this chart. Kept only once the run's files are
    // in place: a run stopped there leaves what the last complete one kept.
    s.natal_chart->birth = typed_birth(s);
    s.held_rectification.reset();
    keep_event_natal_base(s);
}

void connect_personal_horoscope(Session& s, SquareChart* square_chart) {
    Formmain& f = s.form;
    f.Command30.on_click = [&s, square_chart] { Command30_Click(s, square_chart); };
    // A box of the birth typed anew, even with the text it shows, asks for the
    // chart of the birth as typed: the held rectification result is no longer
    // shown in its place.
    for (TextBox* box : {&f.l_1, &f.l_3, &f.l_4, &f.l_5, &f.l_6, &f.l_7, &f.Text3, &f.l_8, &f.Text6, &f.l_10, &f.l_11,
                         &f.l_12, &f.l_13}) {
        auto earlier = box->on_typed;
        box->on_typed = [&s, earlier] {
            if (earlier) earlier();
            s.held_rectification.reset();
        };
    }
}
