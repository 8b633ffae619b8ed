// Quillmer, the chart viewer: shows the chart that Vortanel handed over in
// d22.txt full-screen, as a natal wheel, a compatibility picture or a transit
// animation. It runs in the user's working folder, as Vortanel does.
#include <QApplication>
#include <QMessageBox>

#include <string>
#include <utility>
#include <vector>

#include "common/failure_log.h"
#include "common/work_folder.h"
#include "desktop/box_text.h"
#include "desktop/message_box.h"
#include "desktop/program_start.h"
#include "desktop/qt_russian.h"
#include "desktop/windows_handover.h"
#include "drawing/viewer_state.h"
#include "viewer/keyboard_return.h"
#include "viewer/natal_form.h"
#include "viewer/other_viewers.h"
#include "viewer/viewer_start.h"

namespace {

// The start: the glyph tables, then the input form, whose load reads the
// settings and the handed-over chart.
int Main(QApplication& app, std::vector<std::string> notices) {
    ViewerState v;
    const std::string work = ".";
    const std::string program = shipped_folder().string();

    NatalForm natal(v, work, program);
    const std::string messages = start_viewer(v, natal, work, program);
    // Beside Vortanel's windows, as Vortanel hands them over, and apart from
    // those of a viewer started before, with the keyboard; the keyboard goes
    // back to Vortanel when the viewer's last window closes.
    OtherProgramWindows vortanel = windows_from_text(qEnvironmentVariable(kWindowsVariable).toStdString());
    for (const QRect& viewer : other_viewer_windows()) vortanel.windows.emplace_back(viewer);
    natal.open_beside(vortanel, [id = vortanel.keyboard_window] { give_keyboard_to(id); });
    show_start_notices(natal, std::move(notices));
    if (!messages.empty())
        show_message(&natal, QMessageBox::Warning, QString::fromUtf8("Quillmer"), QString::fromStdString(messages));
    return app.exec();
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quillmer"));
    install_qt_russian(app);
    install_box_text_rule(app);
    take_menu_icon();
    std::vector<std::string> notices;
    if (!enter_work_folder(notices)) return 1;
    failure_log::set_file("quillmer.log");
    return Main(app, std::move(notices));
}
