// Report channel memories and the profession buffer.
//
// Part of the calculation state: a new calculation starts with these as after
// start-up (see core/session.h).
#pragma once

#include <set>
#include <string>

#include "common/var.h"

// The progress mark of the profession section right after its header, while no
// sentence has been emitted (the mark counts 188 though the header has 186
// characters). The profession rules test it for "nothing emitted yet", and the
// closing writes the section into 0.doc only when the mark has passed it.
inline constexpr double kProfessionNothingEmitted = 188;

struct ReportState {
    // The last line each forecast channel wrote; a forecast writer drops a line
    // equal to its channel's memory. Channel 1 is shared by report_append_forecast_1
    // and report_append_sol_1, and likewise for channels 6, 7 and 9; channel 2 has
    // report_append_sol_2 alone. Unset compares equal to the empty text.
    Var last_line_channel_1, last_line_channel_2, last_line_channel_6, last_line_channel_7,
        last_line_channel_9;

    // The forecast by days announces a sentence by the date instead: a chapter of
    // a day omits a line that stood in it on the day before, and writes each line
    // once. Each channel keeps the lines that stand in its chapter on the day in
    // hand (written or omitted) and those of the day before; begin_forecast_day
    // (report/report_channels.h) turns the one into the other and opens the
    // by-date rule for the rest of the calculation.
    struct DayLines {
        std::set<std::string> day_before, today;
    };
    DayLines day_lines_channel_1, day_lines_channel_2, day_lines_channel_6, day_lines_channel_7,
        day_lines_channel_9;
    bool announcing_by_date = false;

    // The profession chapter as it grows: the driver's header sentence, then one
    // blank, a sentence and CR LF per emitted line (UTF-8 in memory).
    std::string profession_accumulator;
    // Characters of the header and the emitted sentences (not bytes, and without
    // the blanks and line ends the emitter adds).
    double profession_text_length = 0;
};
