/*
 * Registers the report channel writers with the rule registry, so that a writer's function pointer
 * can be turned back into a readable name. The macro makes the name from the identifier itself, so
 * renaming a function changes both together.
 */
#include "report/report_writer_names.h"

#include "report/report_channels.h"
#include "report/rule_runner.h"

// Each writer listed under the name it has in the code.
#define NAME_WRITER(writer) rules::name_writer(writer, #writer)

// A new channel writer needs its own line here; until something names it, rules::writer_name
// returns an empty text for it.
void name_report_writers() {
    NAME_WRITER(report_append_doc_0);
    NAME_WRITER(report_append_doc_1);
    NAME_WRITER(report_append_doc_2);
    NAME_WRITER(report_append_doc_3);
    NAME_WRITER(report_append_doc_4);
    NAME_WRITER(report_append_doc_5);
    NAME_WRITER(report_append_doc_6);
    NAME_WRITER(report_append_doc_7);
    NAME_WRITER(report_append_doc_8);
    NAME_WRITER(report_append_doc_9);
    NAME_WRITER(report_append_doc_10);
    NAME_WRITER(report_append_doc_11);
    NAME_WRITER(report_append_doc_12);
    NAME_WRITER(report_append_statist);
    NAME_WRITER(report_append_statist_solar);
    NAME_WRITER(report_append_forecast_1);
    NAME_WRITER(report_append_forecast_6);
    NAME_WRITER(report_append_forecast_7);
    NAME_WRITER(report_append_forecast_9);
    NAME_WRITER(report_append_sol_1);
    NAME_WRITER(report_append_sol_2);
    NAME_WRITER(report_append_sol_6);
    NAME_WRITER(report_append_sol_7);
    NAME_WRITER(report_append_sol_9);
    NAME_WRITER(report_append_rect);
    NAME_WRITER(rect_report_age_header);
    NAME_WRITER(report_append_rect_after_age_header);
}
