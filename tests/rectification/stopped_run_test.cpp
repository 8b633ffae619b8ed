// A rectification that stops after a complete calculation (a cancel at a random
// candidate, a refused window, a run without a scored candidate, a process killed
// mid-search) leaves every file of the folder as that calculation left it, and
// the next run gives what a run after the complete one always gives.
#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <map>
#include <random>
#include <string>

#include "core/chart_state.h"
#include "rectification/event_form.h"
#include "report/report_files.h"
#include "runs/rectification_run.h"
#include "support/child_run.h"
#include "support/golden_files.h"
#include "support/life_events.h"
#include "support/typed_birth.h"

namespace {

using Files = std::map<std::string, std::string>;

class StoppedRectification : public TypedBirthFixture {
protected:
    StoppedRectification() {
        connect_event_form(s, [] {});
        connect_rectification_run(s);
    }

    void ok(const char* start_hour, const char* end_hour) {
        s.form.SSTab1.select("Ректификация");
        s.form.Text104.set_text(start_hour);
        s.form.Text106.set_text("00");
        s.form.Text71.set_text(end_hour);
        s.form.Text72.set_text("00");
        s.form.Command8.click();
    }

    // A personal horoscope, two life events and a complete rectification of
    // 10:00-12:00 (67 candidates); the folder as it left it.
    Files complete_rectification() {
        personal_horoscope(kMoscowKnown);
        enter_marriage_and_illness(s);
        ok("10", "12");
        EXPECT_TRUE(platform.messages.empty()) << platform.messages.front();
        EXPECT_EQ(s.chart_state[kRunKind].num(), kRunKindRectification);
        return folder_files();
    }

    // The files of the folder with their bytes (a folder in it is not a file).
    Files folder_files() {
        flush_report_files(s);
        return folder.files();
    }

    // The folder byte for byte as before, and the report box showing what is on
    // disk.
    void expect_unchanged(const Files& before, const std::string& what) {
        const Files now = folder_files();
        EXPECT_EQ(now.size(), before.size()) << what;
        for (const auto& [name, bytes] : before) {
            const auto it = now.find(name);
            EXPECT_TRUE(it != now.end() && it->second == bytes) << what << ": " << name;
        }
        EXPECT_EQ(s.form.Text75.text, text::from_cp1251(folder.bytes("0text.doc"))) << what;
    }

    // "Ок" again with the window of the complete run gives its files again.
    void expect_next_run_as_the_complete_one(const Files& complete, const std::string& what) {
        platform.messages.clear();
        platform.cancel_at = 0;
        platform.on_progress = nullptr;
        ok("10", "12");
        EXPECT_TRUE(platform.messages.empty()) << what;
        const Files again = folder_files();
        EXPECT_EQ(again.size(), complete.size()) << what;
        for (const auto& [name, bytes] : complete) {
            const auto it = again.find(name);
            EXPECT_TRUE(it != again.end() && it->second == bytes) << what << ": " << name;
        }
    }
};

TEST_F(StoppedRectification, ACancelAtARandomCandidateChangesNoFile) {
    const Files complete = complete_rectification();
    ASSERT_FALSE(complete.at("resultat.doc").empty());
    const unsigned seed = std::random_device{}();
    std::mt19937 pick(seed);
    platform.cancel_at = std::uniform_int_distribution<int>(1, 66)(pick);
    platform.progress_reports.clear();
    ok("10", "12");
    const std::string what = "cancel at " + std::to_string(platform.cancel_at) + " (seed " + std::to_string(seed) + ")";
    ASSERT_FALSE(platform.progress_reports.empty()) << what;
    EXPECT_TRUE(platform.messages.empty()) << what;
    expect_unchanged(complete, what);
    expect_next_run_as_the_complete_one(complete, what);
}

TEST_F(StoppedRectification, ARefusedWindowChangesNoFile) {
    const Files complete = complete_rectification();
    ok("12", "11");
    EXPECT_EQ(platform.messages.size(), 1u);
    expect_unchanged(complete, "refused window");
    expect_next_run_as_the_complete_one(complete, "refused window");
}

// A rectification stopped as its files are put in place keeps nothing of
// itself: the events are still measured from the last complete chart, and the
// result held is the last complete run's.
TEST_F(StoppedRectification, ARunStoppedAtItsFilesKeepsTheLastChartForTheEvents) {
    const Files complete = complete_rectification();
    const EventNatalBase before = s.rectification.natal_base;
    ASSERT_TRUE(before.present);
    const auto held = s.held_rectification;
    ASSERT_TRUE(held);
    // The list of what the commit is about to do cannot be written: the run
    // computes whole and stops at its very end.
    const std::filesystem::path in_the_way = folder.path() / kRunStagingFolder / (std::string(kRunCommitList) + ".part");
    std::filesystem::create_directories(in_the_way / "in the way");
    ok("11", "12");
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_EQ(s.rectification.natal_base.natal_positions, before.natal_positions);
    EXPECT_EQ(s.rectification.natal_base.chart_ut_hours, before.chart_ut_hours);
    EXPECT_TRUE(s.rectification.natal_base.birth == before.birth);
    EXPECT_TRUE(s.held_rectification == held);
    std::filesystem::remove_all(in_the_way);
    expect_next_run_as_the_complete_one(complete, "stopped at its files");
}

TEST_F(StoppedRectification, ARunWithoutAScoredCandidateChangesNoFile) {
    // The personal horoscope is the last complete calculation; without events no
    // candidate of a one-hour window scores.
    personal_horoscope(kMoscowKnown);
    ASSERT_TRUE(s.natal.chart_complete);
    const Files horoscope = folder_files();
    ASSERT_FALSE(horoscope.at("0text.doc").empty());
    ok("10", "11");
    ASSERT_EQ(platform.messages.size(), 1u);
    expect_unchanged(horoscope, "no scored candidate");
}

TEST_F(StoppedRectification, AProcessKilledMidSearchChangesNoFile) {
    const Files complete = complete_rectification();
    const unsigned seed = std::random_device{}();
    std::mt19937 pick(seed);
    const int kill_at = std::uniform_int_distribution<int>(1, 66)(pick);
    const std::string what = "killed at " + std::to_string(kill_at) + " (seed " + std::to_string(seed) + ")";
    const ChildResult child = run_in_child(
        [&](std::string&) {
            platform.on_progress = [kill_at](int done, int) {
                if (done >= kill_at) std::raise(SIGKILL);
            };
            ok("10", "12");
        },
        60, 1ull << 30);
    ASSERT_EQ(child.end, ChildResult::End::Crashed) << what << ": " << child.detail;
    ASSERT_NE(child.detail.find("signal 9"), std::string::npos) << child.detail;

    // Every file of the complete run is as it was; what the killed run staged is
    // all that differs.
    EXPECT_TRUE(folder.exists(kRunStagingFolder)) << what;
    EXPECT_EQ(folder_files(), complete) << what;

    // The next start clears what the killed run left, and the next run is as the
    // complete one.
    WorkFolderLock lock;
    ASSERT_TRUE(take_work_folder(platform, folder.path(), lock));
    EXPECT_FALSE(folder.exists(kRunStagingFolder));
    Files started = folder_files();
    started.erase(kWorkFolderLockFile);
    EXPECT_EQ(started, complete) << what;
    Files next = complete;
    next[kWorkFolderLockFile] = "";
    expect_next_run_as_the_complete_one(next, what);
}

}  // namespace
