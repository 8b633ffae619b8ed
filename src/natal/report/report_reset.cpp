/*
 * Prepares the session and the disk for a new personal report. Old files are removed before the
 * headers are written, since the reverse order would delete the new headers.
 */
#include "natal/report/report_reset.h"

#include "core/session.h"
#include "natal/birth/house_systems.h"
#include "report/report_channels.h"
#include "report/report_headers.h"

void reset_report_file(Session& s, std::string_view name) { delete_report_file(s, name); }

// For the year 2000 this gives 1700 * 50.3333 / 3600, about 23.77 degrees.
double ayanamsa_of_year(double year) { return (year - 300) * 50.3333 / 3600; }

void personal_report_reset(Session& s) {
    for (std::string_view name : personal_report_files) reset_report_file(s, name);
    note_replaced_house_system(s);
    natal_report_headers(s);
    s.work_month = s.chart_state[kComputedMonth].num();
    s.work_year = s.chart_state[kComputedYear].num();
    s.work_day = s.chart_state[kComputedDay].num();
    // Needs work_year, so it must follow the assignments above.
    s.natal.ayanamsa = ayanamsa_of_year(s.work_year);
    s.birth_year_or_jd = s.work_year;
    s.natal.birth_year_saved = s.work_year;
    s.natal.birth_month_saved = s.work_month;
    s.natal.birth_day_saved = s.work_day;
}
