#include "runs/rectification_run.h"

#include "common/numbers.h"
#include "core/chart_state.h"
#include "core/session.h"
#include "natal/handover.h"
#include "runs/natal_driver.h"
#include "runs/personal_horoscope.h"
#include "natal/report_reset.h"
#include "rectification/candidate_search.h"
#include "rectification/event_form.h"
#include "rectification/result_report.h"
#include "rectification/window_boxes.h"
#include "report/report_channels.h"

void Command8_Click(Session& s, SquareChart* square_chart) {
    Formmain& f = s.form;
    // Without an event every candidate scores by the Saturn bonus alone, which
    // is no evidence of a birth time.
    if (!any_life_event_entered(s.rectification)) {
        s.platform.message_box(
            "Не введено ни одного события: без событий время рождения не уточнить. Введите даты событий кнопками на вкладке «Ректификация» и нажмите \"Ок\" снова.",
            "Vortanel");
        return;
    }
    // The window as the boxes show it now (a personal horoscope since the last
    // typing has set the calculation's window to the whole day).
    if (const auto refusal = rect_window_boxes_refusal(f)) {
        s.platform.message_box(*refusal, "Vortanel");
        return;
    }
    if (const std::string refusal = events_birth_refusal(s); !refusal.empty()) {
        s.platform.message_box(refusal, "Vortanel");
        return;
    }
    const double start = rect_window_start_from_boxes(f), end = rect_window_end_from_boxes(f);
    const bool complete = run_calculation(s, CalculationKind::Rectification, [&] {
        s.rectification_run.rectification_run_flag = 1;
        s.chart_state[kRunKind] = kRunKindRectification;
        // Cleared, the box puts "0" back and the zone minutes become 0.
        f.Text6.set_text("");
        for (std::string_view name : personal_chapter_files) delete_report_file(s, name);
        delete_report_file(s, "0text.doc");
        s.region_code = 0;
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
        hold_rectified_result(s);
        s.rectification.candidate_local_time = rect_candidate_times(start, end).back();
        return true;
    });
    // What a stopped run computed is no result: the next personal horoscope
    // computes anew instead of showing it.
    if (!complete) s.begin_calculation(CalculationKind::Rectification);
}

void connect_rectification_run(Session& s, SquareChart* square_chart) {
    s.form.Command8.on_click = [&s, square_chart] { Command8_Click(s, square_chart); };
}
