#include "desktop/program_start.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QIcon>
#include <QMessageBox>
#include <QObject>
#include <QString>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <filesystem>
#include <system_error>
#include <utility>

#include "common/work_folder.h"
#include "desktop/message_box.h"
#include "desktop/refusal_in_front.h"

void take_menu_icon() {
    // The name is the menu entry's Icon (packaging/vortanel.desktop). Qt looks
    // it up again when the icon theme changes under the running program.
    QGuiApplication::setWindowIcon(QIcon::fromTheme(QStringLiteral("vortanel")));
}

bool enter_work_folder(std::vector<std::string>& notices, const TakeWorkFolder& take) {
    // A refusal to start is shown before the program has a window: it stands
    // in front of the windows of a copy started at the same moment.
    StartMessagesInFront in_front;
    const std::filesystem::path work = work_folder_path();
    WorkFolderResult prepared = prepare_work_folder(work, shipped_folder(), take);
    if (prepared.not_taken) return false;
    std::error_code ec;
    if (prepared.error.empty()) std::filesystem::current_path(work, ec);
    // The viewer, started from here, then finds the same folder.
    qputenv("VORTANEL_HOME", QByteArray::fromStdString(work.string()));
    if (!prepared.error.empty() || ec) {
        const std::string text = !prepared.error.empty() ? prepared.error
                                                         : "Не удалось перейти в рабочую папку «" + work.string() + "».";
        show_message(nullptr, QMessageBox::Critical, QCoreApplication::applicationName(), QString::fromStdString(text));
        return false;
    }
    notices = std::move(prepared.notices);
    return true;
}

namespace {

// Waits for the window to be on the screen, then tells the notices over it. A
// notice told before the window is there would stand alone on the screen, under
// the program's name, and the window would open over it.
class StartNotices : public QObject {
public:
    StartNotices(QWidget& window, std::vector<std::string> notices)
        : QObject(&window), window_(window), notices_(std::move(notices)) {
        window.installEventFilter(this);
        tell_when_shown();
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == &window_ && !told_) tell_when_shown();
        return QObject::eventFilter(watched, event);
    }

private:
    void tell_when_shown() {
        const QWindow* handle = window_.windowHandle();
        if (!window_.isVisible() || !handle || !handle->isExposed()) return;
        told_ = true;
        window_.removeEventFilter(this);
        // From the event loop: the window finishes what showing it started.
        QTimer::singleShot(0, this, [this] {
            for (const std::string& notice : notices_)
                show_message(&window_, QMessageBox::Information, QString::fromUtf8(kStartNoticeTitle),
                             QString::fromStdString(notice));
            deleteLater();
        });
    }

    QWidget& window_;
    std::vector<std::string> notices_;
    bool told_ = false;
};

}  // namespace

void show_start_notices(QWidget& window, std::vector<std::string> notices) {
    if (notices.empty()) return;
    new StartNotices(window, std::move(notices));
}
