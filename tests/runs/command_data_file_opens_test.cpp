// Which data files each command of Vortanel opens, as the system reports every
// open in the working folder and the program's data folder, against what the
// list of data files says (common/data_files.h): its "from" column says where a
// file is opened, its Vortanel column on which occasions.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "common/data_files.h"
#include "common/work_folder.h"
#include "runs/replay.h"
#include "runs/wiring.h"
#include "support/data_file_opens.h"
#include "support/program_folder.h"
#include "support/temp_folder.h"

namespace fs = std::filesystem;

namespace {

using replay_check::Action;

// The start as the program makes it: the tables put into the working folder,
// the session, the main window's handlers and its loading.
TEST(DataFileOpens, TheStartPutsTheTablesInAndOpensThePeopleDatabase) {
    TempFolder folder;
    const fs::path work = folder.path() / "work", shipped = folder.path() / "program";
    fs::create_directories(work);
    program_folder(shipped);
    DataFileOpens opens(work, shipped);
    ASSERT_TRUE(opens.watching());

    ASSERT_EQ(prepare_work_folder(work, shipped).error, "");
    ScriptedPlatform platform;
    auto s = std::make_unique<Session>(platform, work);
    s->shipped_dir = shipped;
    std::shared_ptr<DatabaseHandlers> handlers = connect_main_window(*s);
    s->form.on_load();

    const DataFileOpens::Opened opened = opens.take();
    std::set<std::string> expected = opens.listed(DataProgram::Vortanel, {DataWhen::AtStart, DataWhen::AtStartAndEditor});
    for (const std::string& name : files_copied_in()) {
        expected.insert("program/" + name);
        expected.insert("work/" + name);
    }
    EXPECT_EQ(opened.files, expected) << described(opened.files);
    EXPECT_TRUE(opened.strangers.empty()) << opened.strangers.front();
    EXPECT_TRUE(platform.messages.empty()) << platform.messages.front();
}

struct Step {
    Action action;
    // The occasions of the list that the command is.
    std::set<DataWhen> occasions;
};

// Every command that opens a data file, from a desk whose working folder has
// none of the shipped tables yet: each is read from the program's data folder
// then, each database from the working folder.
TEST(DataFileOpens, EachCommandOpensWhatTheListSaysItOpens) {
    using namespace replay_check;
    TempFolder program;
    const fs::path shipped = program_folder(program.path() / "data");
    const std::unique_ptr<Desk> d = new_desk();
    d->s.shipped_dir = shipped;
    // The window's loading opens the people database, as at the start.
    d->f().on_load();
    DataFileOpens opens(d->folder.path(), shipped);
    ASSERT_TRUE(opens.watching());

    const std::set<DataWhen> calculation{DataWhen::EachCalculation}, chart{DataWhen::EachCalculation, DataWhen::EachChart};
    const Step steps[] = {
        {type_birth(kMoscowKnown), {}},
        // The first clock of a place typed by hand reads the zone areas.
        {personal_horoscope(), {DataWhen::EachCalculation, DataWhen::EachChart, DataWhen::OnceARun}},
        {personal_horoscope(), chart},
        {year_forecast(), calculation},
        {day_forecast("3"), calculation},
        {firdaria(), calculation},
        {lots(), {}},
        {picture(), {}},
        {save_person(), {DataWhen::EachSave}},
        {save_person(), {DataWhen::EachSave}},
        {list_people(), {}},
        {load_person(stored_people().front()), {}},
        {partner_from_base(stored_people().front()), {}},
        {pick("Личный", "Россия", "Москва"), {DataWhen::FirstPick, DataWhen::FirstPickAndEditor}},
        {pick("Годовой", "Россия", "Санкт-Петербург"), {}},
        {type_birth(kMoscowKnown), {}},
        {enter_event(1, "2010", "6", "12"), {}},
        {enter_event(8, "2013", "3", "4"), {}},
        {rectification_window("13", "14"), {}},
        {rectification(), chart},
    };
    for (const Step& step : steps) {
        step.action.run(*d);
        const DataFileOpens::Opened opened = opens.take();
        EXPECT_EQ(opened.files, opens.listed(DataProgram::Vortanel, step.occasions))
            << step.action.name << ": " << described(opened.files);
        EXPECT_TRUE(opened.strangers.empty()) << step.action.name << ": " << opened.strangers.front();
    }
    // «Люди» and «Города» hand the databases where the list says to their editor,
    // which opens them (tests/ui/editor_data_file_opens_test.cpp).
    d->f().Command20.click();
    d->f().Command21.click();
    EXPECT_EQ(d->platform.edited_databases,
              (std::vector<std::string>{d->s.data_file(kPeopleDatabaseName).string(),
                                        d->s.data_file(kCityDatabaseName).string()}));
    EXPECT_EQ(d->platform.viewer_start_count, 1);
}

}  // namespace
