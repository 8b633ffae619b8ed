#include "runs/rectification_run.h"

#include <string>
#include <vector>

#include "common/numbers.h"
#include "core/chart_state.h"
#include "core/session.h"
#include "natal/birth/birth_zone.h"
#include "natal/report/handover.h"
#include "runs/natal_driver.h"
#include "runs/personal_horoscope.h"
#include "natal/report/report_reset.h"
#include "rectification/candidate_search.h"
#include "rectification/event_form.h"
#include "rectification/result_report.h"
#include "rectification/window_boxes.h"
#include "report/report_channels.h"

namespace {

// The text of every box of the window, in the window's order.
std::vector<std::string> box_texts(Formmain& f) {
    std::vector<std::string> texts;
    for (Control* c : f.all())
        if (c->kind == ControlKind::TextBox) texts.push_back(static_cast<TextBox*>(c)->text);
    return texts;
}

// Puts the texts back through the boxes' change handlers, which take them over
// as they took them when typed. A handler may set another box: the pass is
// repeated, three times at most, until every box shows its text again.
void restore_box_texts(Formmain& f, const std::vector<std::string>& texts) {
    for (int pass = 0; pass < 3 && box_texts(f) != texts; ++pass) {
        std::size_t k = 0;
        for (Control* c : f.all())
            if (c->kind == ControlKind::TextBox) static_cast<TextBox*>(c)->set_text(texts[k++]);
    }
}

}  // namespace

void Command8_Click(Session& s, SquareChart* square_chart) {
    Formmain& f = s.form;
    // Without an event every candidate scores by the Saturn bonus alone, which
    // is no evidence of a birth time.
    if (!any_life_event_entered(s.rectification)) {
        s.platform.message_box(
            "Не введено ни одного события: без событий время рождения не уточнить. Введите даты событий кнопками на вкладке «Ректификация» и нажмите «Ок» снова.",
            "Vortanel");
        return;
    }
    // The window as the boxes show it now.
    if (const auto refusal = rect_window_boxes_refusal(f)) {
        s.platform.message_box(*refusal, "Vortanel");
        return;
    }
    if (const std::string refusal = events_birth_refusal(s); !refusal.empty()) {
        s.platform.message_box(refusal, "Vortanel");
        return;
    }
    const double start = rect_window_start_from_boxes(f), end = rect_window_end_from_boxes(f);
    const std::vector<std::string> boxes = box_texts(f);
    const bool complete = run_calculation(s, CalculationKind::Rectification, [&] {
        s.rectification_run.rectification_run_flag = 1;
        s.chart_state[kRunKind] = kRunKindRectification;
        // The zone as typed, its minutes included; no zone box changes.
        zone_from_birth_boxes(s);
        for (std::string_view name : personal_chapter_files) delete_report_file(s, name);
        delete_report_file(s, "0text.doc");
        s.natal.rectification_window_start = start;
        s.natal.rectification_window_end = end;
        std::string report;
        const bool finished = natal_report_driver(s, square_chart, [&] {
            // The boxes that take the birth moment over take the rectified one.
            show_rectified_moment(s);
            report = join_personal_report(s);
        });
        if (!finished) return false;
        f.Text75.set_text(report);
        return true;
    });
    if (complete) {
        // The rectified chart is the natal chart of the birth the boxes state,
        // and its result is held for that birth; the events are measured from
        // it. Kept only once the run's files are in place.
        hold_rectified_result(s);
        s.natal_chart->birth = typed_birth(s);
        s.held_rectification = s.natal_chart->birth;
        return;
    }
    // A stopped run leaves the natal chart and the result held as the last
    // complete calculation left them, and every box shows what it showed
    // before "Ок".
    restore_box_texts(f, boxes);
}

void connect_rectification_run(Session& s, SquareChart* square_chart) {
    s.form.Command8.on_click = [&s, square_chart] { Command8_Click(s, square_chart); };
}
