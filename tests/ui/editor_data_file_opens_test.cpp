// Which data files «Люди» and «Города» open, as the system reports every open in
// the working folder and the program's data folder, against what the list of
// data files says (common/data_files.h): each editor opens its database anew,
// where the list says and on the occasion it names.
#include <gtest/gtest.h>

#include <QApplication>
#include <QPointer>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "common/data_files.h"
#include "common/work_folder.h"
#include "core/session.h"
#include "desktop/keyboard_order.h"
#include "runs/wiring.h"
#include "support/data_file_opens.h"
#include "support/program_folder.h"
#include "support/temp_folder.h"
#include "ui/database_editor.h"
#include "ui/qt_platform.h"
#include "ui/ui_test_app.h"

namespace fs = std::filesystem;

namespace {

// The program's Qt platform and editors, on a working folder with the shipped
// tables copied in as at a start, and on one without them, whose city database
// is then the program's.
TEST(EditorDataFileOpens, PeopleAndCitiesOpenTheDatabasesWhereTheListSays) {
    ensure_ui_test_app();
    for (const bool copied_in : {true, false}) {
        SCOPED_TRACE(copied_in ? "tables copied in" : "no tables in the working folder");
        TempFolder folder;
        const fs::path work = folder.path() / "work", shipped = folder.path() / "program";
        fs::create_directories(work);
        program_folder(shipped);
        if (copied_in) {
            ASSERT_EQ(prepare_work_folder(work, shipped).error, "");
        }
        QtPlatform platform;
        platform.set_work_dir(work);
        KeyboardOrder keyboard;
        std::vector<QPointer<DatabaseEditor>> editors;
        platform.open_database_editor = [&](const std::string& path, std::function<void()>) {
            editors.emplace_back(DatabaseEditor::open(path, keyboard));
        };
        auto s = std::make_unique<Session>(platform, work);
        s->shipped_dir = shipped;
        std::shared_ptr<DatabaseHandlers> handlers = connect_main_window(*s);
        s->form.on_load();
        DataFileOpens opens(work, shipped);
        ASSERT_TRUE(opens.watching());

        s->form.Command20.click();
        s->form.Command21.click();
        const DataFileOpens::Opened opened = opens.take();
        EXPECT_EQ(opened.files,
                  opens.listed(DataProgram::Vortanel, {DataWhen::AtStartAndEditor, DataWhen::FirstPickAndEditor}))
            << described(opened.files);
        EXPECT_TRUE(opened.files.count(copied_in ? "work/NewDB.sqlite" : "program/NewDB.sqlite"))
            << described(opened.files);
        EXPECT_TRUE(opened.strangers.empty()) << opened.strangers.front();
        ASSERT_EQ(editors.size(), 2u);
        ASSERT_TRUE(editors[0] && editors[1]) << "both editors opened";
        EXPECT_TRUE(editors[0]->shows_people());
        EXPECT_FALSE(editors[1]->shows_people());
        for (const QPointer<DatabaseEditor>& e : editors) e->close();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

}  // namespace
