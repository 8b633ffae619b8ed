// A calculation's run on a session's working folder, for tests that drive a
// stage or a driver without run_calculation: the stages that replace a file
// whole (stage_report_file) write only within a run. Until commit() the folder
// keeps its old files and the run's reads see the new ones (read_report_file);
// a run that is not committed leaves the folder as it was.
#pragma once

#include "core/session.h"
#include "report/report_channels.h"

class ReportRun {
public:
    explicit ReportRun(Session& s) : s_(s) { begin_report_run(s_); }
    ~ReportRun() { s_.report_files.drop_run(); }
    ReportRun(const ReportRun&) = delete;
    ReportRun& operator=(const ReportRun&) = delete;

    // Puts the run's files in place, as run_calculation does once a
    // calculation has completed.
    void commit() { s_.report_files.commit_run(); }

private:
    Session& s_;
};

// Runs body within a run and commits it; returns what body returns.
template <typename Body>
auto committed_run(Session& s, Body&& body) {
    ReportRun run(s);
    if constexpr (std::is_void_v<decltype(body())>) {
        body();
        run.commit();
    } else {
        auto result = body();
        run.commit();
        return result;
    }
}
