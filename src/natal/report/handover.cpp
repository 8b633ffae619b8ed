#include "natal/report/handover.h"

#include "common/data_files.h"
#include "common/numbers.h"
#include "common/text.h"
#include "core/session.h"
#include "report/report_channels.h"

std::string handover_number(double x) { return num::data_form(x); }

void write_chart_handover(Session& s) {
    std::string lines;
    for (int slot = 1; slot <= 37; ++slot) lines += handover_number(s.house_work[slot]) + "\r\n";
    // The name takes one line of the file, as a box takes it, whatever reached
    // the name.
    lines += "\"" + text::box_text(s.person_name) + "\"\r\n";
    // It takes the last chart's place where the list of data files says, when
    // the calculation is complete (its run puts it in place with doma.txt), so
    // that a run that stops leaves the last good chart for the viewer.
    stage_data_file(s, kChartHandoverName, lines);
}
