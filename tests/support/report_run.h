// Runs of a test's session on its working folder. Every report file is written,
// deleted and joined within a run (report/report_files.h), in tests as in the
// program; a test that drives stages or a driver without run_calculation writes
// in one of the runs here.
//
// StandingRun: the run a fixture's session writes in. It begins with the
// session; settle() puts what the test wrote so far in place and begins the
// next, so that the test reads from the folder what it wrote, as the user reads
// the files of a complete calculation. The fixture settles it before every look
// at the folder (TempFolder's reads call it) and when the session ends, not
// while a calculation's own run is going on (run_calculation, whose body may
// look at the folder to see that nothing has reached it yet). A command the test
// calls runs in a run of its own, which takes the standing run's place when the
// standing run holds nothing: a test that wrote through the session since its
// last look settles first (a run refuses to begin over written files). After
// the command the next look at the folder begins the standing run again.
//
// ReportRun: a run of the test's own, for a session made by hand or a test that
// looks at the folder before and after the commit. Until commit() the folder
// keeps its old files and the run's reads see the new ones (read_report_file); a
// run that is not committed leaves the folder as it was. The standing runs on
// the same folder are settled first (a session's first run clears the staging
// folder), and the session's own waits until the ReportRun has ended.
#pragma once

#include <exception>
#include <filesystem>
#include <functional>
#include <map>
#include <type_traits>

#include "core/session.h"
#include "report/report_channels.h"
#include "support/temp_folder.h"

class StandingRun {
public:
    StandingRun(Session& s, TempFolder& folder) : s_(s), folder_(folder), outer_look_(folder.before_reading) {
        // A session's first run clears what it finds staged in its folder: the
        // standing runs of other sessions on that folder put their files in
        // place first.
        settle_folder(s_.work_dir, nullptr);
        begin_report_run(s_);
        standing_runs()[&s_] = this;
        folder_.before_reading = [this] {
            if (outer_look_) outer_look_();
            settle();
        };
    }
    // What the test wrote last reaches the folder, as when it is read; a
    // failure here has already failed the test or was provoked by it.
    ~StandingRun() {
        folder_.before_reading = outer_look_;
        standing_runs().erase(&s_);
        try {
            if (!paused_ && !s_.calculation_running) s_.report_files.commit_run();
        } catch (const std::exception&) {
        }
        s_.report_files.drop_run();
    }
    StandingRun(const StandingRun&) = delete;
    StandingRun& operator=(const StandingRun&) = delete;

    // Puts what the test wrote in place and begins the next run.
    void settle() {
        if (paused_ || s_.calculation_running) return;
        if (s_.report_files.run_active()) {
            try {
                s_.report_files.commit_run();
            } catch (...) {
                begin_report_run(s_);
                throw;
            }
        }
        begin_report_run(s_);
    }

    // Settles the standing runs of every session on the folder but one's own
    // (own may be null); own's is returned, or null.
    static StandingRun* settle_folder(const std::filesystem::path& work_dir, const Session* own) {
        StandingRun* own_run = nullptr;
        for (const auto& [session, run] : standing_runs()) {
            if (session == own)
                own_run = run;
            else if (session->work_dir == work_dir)
                run->settle();
        }
        return own_run;
    }

    // While a ReportRun of the test's own goes on.
    void pause() {
        if (s_.report_files.run_active() && !s_.calculation_running) s_.report_files.commit_run();
        paused_ = true;
    }
    void resume() {
        paused_ = false;
        begin_report_run(s_);
    }

private:
    static std::map<const Session*, StandingRun*>& standing_runs() {
        static std::map<const Session*, StandingRun*> runs;
        return runs;
    }

    Session& s_;
    TempFolder& folder_;
    std::function<void()> outer_look_;
    bool paused_ = false;
};

class ReportRun {
public:
    explicit ReportRun(Session& s) : s_(s), standing_(StandingRun::settle_folder(s.work_dir, &s)) {
        if (standing_) standing_->pause();
        begin_report_run(s_);
    }
    ~ReportRun() {
        s_.report_files.drop_run();
        if (standing_) standing_->resume();
    }
    ReportRun(const ReportRun&) = delete;
    ReportRun& operator=(const ReportRun&) = delete;

    // Puts the run's files in place, as run_calculation does once a
    // calculation has completed.
    void commit() { s_.report_files.commit_run(); }

private:
    Session& s_;
    StandingRun* standing_;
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
