// Which data files the viewer opens when it starts and in its settings form,
// as the system reports every open in the working folder and the program's
// data folder, against what the list of data files says (common/data_files.h).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include "common/data_files.h"
#include "drawing/draw_test_support.h"
#include "support/data_file_opens.h"
#include "support/program_folder.h"
#include "support/temp_folder.h"
#include "viewer/natal_form.h"
#include "viewer/settings_form.h"
#include "viewer/viewer_start.h"

namespace fs = std::filesystem;

namespace {

// A chart as Vortanel hands it over: 37 numbers and the name.
std::string a_chart() {
    std::string out;
    for (const char* n : {"10", "20", "30", "40", "50", "60", "70", "80", "90", "100", "110", "120", "0", "0", "0",
                          "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "9.5", "37.62", "55.75",
                          "2444313.5", "3", "30", "12", "15", "3", "1980"})
        out += std::string(n) + "\r\n";
    return out + "\"N\"\r\n";
}

// The viewer's start reads its glyphs and settings from the program's data
// folder while the user has no copy, and the chart from the working folder;
// its settings form reads the settings again and «Да» writes the user's copy,
// which the next start reads.
TEST(ViewerDataFileOpens, TheStartAndTheSettingsFormOpenWhatTheListSays) {
    draw_test::ensure_app();
    TempFolder folder;
    const fs::path work = folder.path() / "work", shipped = folder.path() / "program";
    fs::create_directories(work);
    program_folder(shipped);
    std::ofstream(work / kChartHandoverName, std::ios::binary) << a_chart();
    DataFileOpens opens(work, shipped);
    ASSERT_TRUE(opens.watching());
    const std::set<DataWhen> start{DataWhen::AtStart, DataWhen::AtStartAndSettings};

    ViewerState v;
    NatalForm form(v, work.string(), shipped.string());
    EXPECT_EQ(start_viewer(v, form, work.string(), shipped.string()), "");
    DataFileOpens::Opened opened = opens.take();
    EXPECT_EQ(opened.files, opens.listed(DataProgram::Quillmer, start)) << described(opened.files);
    EXPECT_TRUE(opened.files.count("program/seting.txt")) << described(opened.files);
    EXPECT_TRUE(opened.strangers.empty()) << opened.strangers.front();

    form.Command2_Click();
    auto* settings = form.findChild<SetingForm*>();
    ASSERT_NE(settings, nullptr);
    opened = opens.take();
    EXPECT_EQ(opened.files, opens.listed(DataProgram::Quillmer, {DataWhen::AtStartAndSettings}))
        << described(opened.files);
    settings->Command1_Click();
    opened = opens.take();
    EXPECT_EQ(opened.files, opens.listed(DataProgram::Quillmer, {}, {"seting.txt"})) << described(opened.files);

    ViewerState again;
    NatalForm next(again, work.string(), shipped.string());
    EXPECT_EQ(start_viewer(again, next, work.string(), shipped.string()), "");
    opened = opens.take();
    EXPECT_EQ(opened.files, opens.listed(DataProgram::Quillmer, start)) << described(opened.files);
    EXPECT_TRUE(opened.files.count("work/seting.txt")) << described(opened.files);
    EXPECT_TRUE(opened.strangers.empty()) << opened.strangers.front();
}

}  // namespace
