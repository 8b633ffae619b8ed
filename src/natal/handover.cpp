#include "natal/handover.h"

#include "common/numbers.h"
#include "core/session.h"
#include "report/report_channels.h"

std::string handover_number(double x) { return num::data_form(x); }

void write_chart_handover(Session& s) {
    delete_report_file(s, kChartHandoverFile);
    std::string lines;
    for (int slot = 1; slot <= 37; ++slot) lines += handover_number(s.house_work[slot]) + "\r\n";
    lines += "\"" + s.person_name + "\"\r\n";
    append_report_text(s, kChartHandoverFile, lines);
    // The viewer may be started while the run goes on: the file is complete now.
    s.report_files.close(report_path(s, kChartHandoverFile).string());
}
