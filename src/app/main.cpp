// Vortanel: the session with the Qt desktop services and the main window.
//
// The program runs in the user's working folder (desktop/program_start.h): report
// files, hand-overs and the people database are written there, and its data
// files are read from there or from the program's data folder, as the list of
// data files says (common/data_files.h).

#include <QApplication>

#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "common/failure_log.h"
#include "core/session.h"
#include "desktop/box_text.h"
#include "desktop/keyboard_order.h"
#include "desktop/program_start.h"
#include "desktop/qt_russian.h"
#include "desktop/window_place.h"
#include "mainwin/people_db.h"
#include "form/square_chart.h"
#include "runs/wiring.h"
#include "ui/city_picker_window.h"
#include "ui/event_form_window.h"
#include "ui/database_editor.h"
#include "ui/main_window.h"
#include "ui/qt_platform.h"
#include "ui/square_chart_widget.h"
#include "ui/text_window.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Vortanel"));
    install_qt_russian(app);
    install_box_text_rule(app);
    take_menu_icon();

    QtPlatform platform;
    // One Vortanel per working folder, taken before anything is written there;
    // the viewer it starts shares the folder without taking it.
    WorkFolderLock folder_lock;
    const auto take = [&](const std::filesystem::path& work) { return take_work_folder(platform, work, folder_lock); };
    std::vector<std::string> notices;
    if (!enter_work_folder(notices, take)) return 1;
    failure_log::set_file("vortanel.log");

    Session session(platform);
    platform.set_work_dir(session.work_dir);
    // The order in which the program's windows had the keyboard: every window
    // opened from here takes it and joins the order, so that the keyboard goes
    // back to the window before when the one in front closes.
    KeyboardOrder keyboard;
    // A database window opens again where the last one on its file closed.
    WindowMemory closed_windows;
    // Report and database windows open beside the main window once it is there.
    MainWindowPlace main_place;
    platform.open_text_window = [&keyboard, &main_place](const std::string& path) {
        TextWindow::open(path, keyboard, main_place);
    };
    platform.open_database_editor = [&keyboard, &main_place](const std::string& path, std::function<void()> stored) {
        DatabaseEditor::open(path, keyboard, main_place, std::move(stored));
    };

    // Every handler of the main window. The people database opens when the window
    // has been built (its load hook); the city buttons show the picker's window;
    // "Рассчитать" of the personal horoscope also draws the square chart.
    std::shared_ptr<DatabaseHandlers> databases = connect_main_window(session);
    CityPickerWindow city_picker(session, databases->picker, keyboard);
    session.hide_city_picker = [&city_picker] { city_picker.hide(); };
    // The event-date form of the life-event buttons.
    EventFormWindow event_form(session, keyboard);

    // Creating the window creates the square chart control, which reads its
    // glyphs at each drawing.
    SquareChart& chart = session.form.UserControl1.chart;
    UserControl_Initialize(chart);

    MainWindow window(session, {{"UserControl1", [&chart](QWidget* parent) {
                                     return static_cast<QWidget*>(new SquareChartWidget(chart, parent));
                                 }}});
    // The keyboard comes back here when the last window opened over it closes.
    keyboard.track(&window);
    platform.set_parent_window(&window);
    window.show();
    // What the move into the working folder has to tell (a table of the user's
    // that a new version did not replace) comes over the window, once it is open.
    show_start_notices(window, std::move(notices));
    main_place = {&window, window.tabs(), &closed_windows};
    city_picker.set_main_window(main_place);
    event_form.set_main_window(main_place);
    return app.exec();
}
