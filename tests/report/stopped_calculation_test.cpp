// A personal horoscope or a year forecast that a file it cannot write stops
// midway leaves every file of the last complete calculation as it was; once the
// cause is gone, the same calculation gives the complete run's files again.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <string>

#include "rectification/event_form.h"
#include "report/report_files.h"
#include "support/golden_files.h"
#include "support/typed_birth.h"

namespace {

using Files = std::map<std::string, std::string>;

class StoppedCalculation : public TypedBirthFixture {
protected:
    // The files of the folder (not the folder put in the way) with their bytes.
    Files folder_files() {
        flush_report_files(s);
        return folder.files();
    }

    // Puts a folder holding a file where the calculation writes `name`, runs it,
    // and expects one message and every other file as `complete` has it; then
    // takes the folder away, runs it again, and expects `complete`.
    void expect_stopped_then_whole(const Files& complete, const std::string& name, const std::function<void()>& run) {
        std::filesystem::remove(folder.path() / name);
        std::filesystem::create_directories(folder.path() / name / "in the way");
        platform.messages.clear();
        platform.shown_files.clear();
        run();
        ASSERT_EQ(platform.messages.size(), 1u) << name;
        EXPECT_NE(platform.messages[0].find(name), std::string::npos) << platform.messages[0];
        EXPECT_TRUE(platform.shown_files.empty()) << name;
        const Files stopped = folder_files();
        Files expected = complete;
        expected.erase(name);
        EXPECT_EQ(stopped, expected) << "stopped by " << name;
        EXPECT_EQ(s.form.Text75.text, text::from_cp1251(folder.bytes("0text.doc")));

        std::filesystem::remove_all(folder.path() / name);
        platform.messages.clear();
        run();
        EXPECT_TRUE(platform.messages.empty()) << platform.messages.front();
        EXPECT_EQ(folder_files(), complete) << "after " << name;
    }
};

TEST_F(StoppedCalculation, PersonalHoroscopeStoppedByAFileLeavesTheLastOne) {
    personal_horoscope(kMoscowKnown);
    ASSERT_TRUE(platform.messages.empty()) << platform.messages.front();
    const Files complete = folder_files();
    // 13.doc is written only when the report is joined, after every chapter.
    expect_stopped_then_whole(complete, "13.doc", [&] { personal_horoscope(kMoscowKnown); });
}

TEST_F(StoppedCalculation, YearForecastStoppedByAFileLeavesTheLastOne) {
    personal_horoscope(kMoscowKnown);
    year("2026");
    ASSERT_TRUE(platform.messages.empty()) << platform.messages.front();
    const Files complete = folder_files();
    // statist_dir.txt is deleted by the primary directions, after the year's
    // chapters have been written.
    ASSERT_TRUE(complete.count("1.sol"));
    expect_stopped_then_whole(complete, "statist_dir.txt", [&] { year("2026"); });
}

// A horoscope stopped as its files are put in place keeps nothing of itself:
// the life events entered next are still measured from the last complete chart.
TEST_F(StoppedCalculation, AStoppedHoroscopeLeavesTheEventsChartOfTheLastOne) {
    personal_horoscope(kMoscowKnown);
    const EventNatalBase before = s.rectification.natal_base;
    ASSERT_TRUE(before.present);
    // The list of what the commit is about to do cannot be written: the run
    // computes whole and stops at its very end.
    const std::filesystem::path in_the_way = folder.path() / kRunStagingFolder / (std::string(kRunCommitList) + ".part");
    std::filesystem::create_directories(in_the_way / "in the way");
    platform.messages.clear();
    personal_horoscope(kSaoPaulo);
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_TRUE(s.rectification.natal_base.birth == before.birth);
    EXPECT_EQ(s.rectification.natal_base.natal_positions, before.natal_positions);
    EXPECT_EQ(s.rectification.natal_base.chart_ut_hours, before.chart_ut_hours);

    std::filesystem::remove_all(in_the_way);
    platform.messages.clear();
    personal_horoscope(kSaoPaulo);
    EXPECT_TRUE(platform.messages.empty()) << platform.messages.front();
    EXPECT_FALSE(s.rectification.natal_base.birth == before.birth) << "a complete run keeps its chart";
}

}  // namespace
