// "Ок" on "Ректификация": whole rectification runs of reference people with their
// life events, compared byte for byte with kept files; the same bytes from one
// thread as from several; a cancelled or refused run that leaves nothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "core/chart_state.h"
#include "rectification/event_form.h"
#include "runs/rectification_run.h"
#include "support/golden_files.h"
#include "support/life_events.h"
#include "support/typed_birth.h"

namespace {

using LifeEvent = TypedLifeEvent;

// Ten events of the reference person born in 1985: both marriages, a child, a
// move, an illness, a journey, a flat exchange, ...
const std::vector<LifeEvent> kTenEvents = {
    {&Formmain::Cmd1, "2009", "7", "18"},
    {&Formmain::cmd2, "2016", "3", "2"},
    {&Formmain::Cmd3, "2011", "4", "9"},
    {&Formmain::Cmd8, "2003", "9", "1"},
    {&Formmain::Cmd15, "2014", "11", "23"},
    {&Formmain::Command10, "2007", "2", "14"},
    {&Formmain::Command11, "2012", "8", "30"},
    {&Formmain::Command15, "2019", "5", "5"},
    {&Formmain::Command112, "2018", "10", "12"},
    {&Formmain::Command22, "2021", "1", "27"},
};

// Four events of the person born west of Greenwich in 1992.
const std::vector<LifeEvent> kFourEvents = {
    {&Formmain::Cmd1, "2016", "9", "10"},
    {&Formmain::Cmd3, "2019", "2", "21"},
    {&Formmain::Cmd15, "2021", "6", "3"},
    {&Formmain::Command112, "2023", "4", "15"},
};

class RectificationRun : public TypedBirthFixture {
protected:
    RectificationRun() {
        connect_event_form(s, [] {});
        connect_rectification_run(s);
    }

    // A personal horoscope, then each event through its button and the form.
    void enter_events(const BirthData& birth, const std::vector<LifeEvent>& events) {
        personal_horoscope(birth);
        ASSERT_TRUE(s.natal.chart_complete);
        enter_life_events(s, events);
        ASSERT_TRUE(platform.messages.empty()) << platform.messages.front();
    }

    // Types the window into the boxes and presses "Ок".
    void ok(const char* start_hour, const char* start_minute, const char* end_hour, const char* end_minute) {
        rectify_in_window(s, start_hour, start_minute, end_hour, end_minute);
    }

    // The files of the result and the boxes the run filled.
    std::map<std::string, std::string> result() {
        flush_report_files(s);
        std::map<std::string, std::string> kept;
        for (const char* name : {"resultat.doc", "variant.doc", "doma.txt", "d22.txt", "0text.doc"})
            kept[name] = folder.bytes(name);
        kept["boxes.txt"] = "Text42: " + s.form.Text42.text + "\r\nText41: " + s.form.Text41.text +
                            "\r\nLabel62:\r\n" + s.form.Label62.caption;
        return kept;
    }
};

struct WholeRun {
    const char* folder;
    BirthData birth;
    const std::vector<LifeEvent>* events;
    const char *start_hour, *start_minute, *end_hour, *end_minute;
};

void PrintTo(const WholeRun& r, std::ostream* os) { *os << r.folder; }

class RectificationWholeRun : public RectificationRun, public ::testing::WithParamInterface<WholeRun> {};

TEST_P(RectificationWholeRun, FilesAndBoxesMatchTheKeptOnes) {
    const WholeRun& run = GetParam();
    enter_events(run.birth, *run.events);
    ok(run.start_hour, run.start_minute, run.end_hour, run.end_minute);
    ASSERT_TRUE(platform.messages.empty()) << platform.messages.front();
    EXPECT_TRUE(s.held_rectification);
    // The report box shows exactly the joined report; resultat.doc was shown.
    EXPECT_EQ(text::from_cp1251(folder.bytes("0text.doc")), s.form.Text75.text);
    EXPECT_NE(std::find(platform.shown_files.begin(), platform.shown_files.end(), "resultat.doc"),
              platform.shown_files.end());
    EXPECT_TRUE(std::filesystem::exists(folder.path() / "13.doc"));
    expect_kept_files(std::filesystem::path(SOURCE_DIR) / "tests/rectification/reference" / run.folder, result());
}

INSTANTIATE_TEST_SUITE_P(
    People, RectificationWholeRun,
    ::testing::Values(
        // The whole local day at +3: its first three hours fall on the day before.
        WholeRun{"moscow_whole_day", kMoscowKnown, &kTenEvents, "00", "00", "24", "00"},
        WholeRun{"moscow_6_to_18", kMoscowKnown, &kTenEvents, "6", "00", "18", "00"},
        // West of Greenwich: the last hours of the local day fall on the day after.
        WholeRun{"sao_paulo_whole_day", kSaoPaulo, &kFourEvents, "00", "00", "24", "00"}),
    [](const ::testing::TestParamInfo<WholeRun>& info) { return std::string(info.param.folder); });

TEST_F(RectificationRun, OneThreadAndSeveralWriteTheSameBytes) {
    enter_events(kMoscowKnown, kTenEvents);
    s.rectification.search_threads = 1;
    ok("10", "00", "13", "30");
    const std::map<std::string, std::string> one = files_of_folder(folder.path());
    const std::string report = s.form.Text75.text;
    ASSERT_FALSE(one.at("resultat.doc").empty());
    s.rectification.search_threads = 4;
    s.form.Command8.click();
    EXPECT_EQ(s.form.Text75.text, report);
    const std::map<std::string, std::string> several = files_of_folder(folder.path());
    ASSERT_EQ(several.size(), one.size());
    for (const auto& [name, bytes] : one) EXPECT_TRUE(several.at(name) == bytes) << name;
}

TEST_F(RectificationRun, ACancelLeavesNoResultAndHoldsNone) {
    enter_events(kMoscowKnown, kTenEvents);
    const std::string hour = s.form.Text42.text, minute = s.form.Text41.text;
    const std::string report = folder.bytes("0text.doc");
    platform.cancel_at = 100;
    ok("00", "00", "24", "00");
    EXPECT_TRUE(platform.messages.empty());
    ASSERT_FALSE(platform.progress_reports.empty());
    EXPECT_EQ(platform.progress_reports.front(), std::make_pair(0, 801));
    EXPECT_GE(platform.progress_reports.back().first, 100);
    // The personal horoscope's files stay as they were.
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "resultat.doc"));
    EXPECT_EQ(folder.bytes("0text.doc"), report);
    EXPECT_EQ(s.form.Text42.text, hour);
    EXPECT_EQ(s.form.Text41.text, minute);
    EXPECT_FALSE(s.held_rectification);
    // "Рассчитать" then computes the personal horoscope of the typed time anew.
    platform.cancel_at = 0;
    s.form.SSTab1.select("Личный");
    s.form.Command30.click();
    EXPECT_TRUE(s.natal.chart_complete);
    EXPECT_NE(file("0.doc").find(" Час  14  Минуты  30 "), std::string::npos);
    // The events stay for the next try.
    EXPECT_EQ(s.rectification.event_directed_positions[1][10], 2009);
}

TEST_F(RectificationRun, AWindowWithoutCandidatesIsRefusedBeforeAnythingIsDeleted) {
    enter_events(kMoscowKnown, kTenEvents);
    const std::string report = file("0.doc");
    for (auto window : {std::vector<const char*>{"12", "00", "11", "00"}, {"00", "00", "49", "00"}}) {
        platform.messages.clear();
        ok(window[0], window[1], window[2], window[3]);
        ASSERT_EQ(platform.messages.size(), 1u);
        EXPECT_EQ(file("0.doc"), report);
        EXPECT_TRUE(platform.progress_reports.empty());
        EXPECT_FALSE(s.held_rectification);
    }
}

TEST_F(RectificationRun, WithoutAScoredCandidateNoTimeIsRectifiedOrHeld) {
    // The mother's death without its day: no lot scores, nor, in this window, an arc.
    enter_events(kMoscowKnown, {{&Formmain::Command7, "2009", "7", ""}});
    const std::string report = folder.bytes("0text.doc");
    // A window of an hour: no Saturn bonus either.
    ok("13", "00", "14", "00");
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_NE(platform.messages[0].find("не уточнено"), std::string::npos);
    EXPECT_EQ(folder.bytes("0text.doc"), report);
    EXPECT_FALSE(s.held_rectification);
}

}  // namespace
