#include "ui/qt_platform.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QInputDialog>
#include <QLabel>
#include <QMessageBox>
#include <QProcess>
#include <QProcessEnvironment>
#include <QProgressDialog>
#include <QScreen>
#include <QTabWidget>
#include <QApplication>
#include <QUrl>

#include "desktop/message_box.h"
#include "desktop/window_place.h"
#include "ui/database_editor.h"
#include "ui/text_window.h"

namespace {

QString q(const std::string& s) { return QString::fromStdString(s); }
QString title_or_default(const std::string& title) { return title.empty() ? QStringLiteral("Vortanel") : q(title); }

// True when the text from `at` on starts with an entry of a list of choices: a
// name, "=" and the number to type ("Солнце=1"), up to a blank or the end.
bool choice_entry_at(const std::string& text, std::size_t at) {
    std::size_t i = at;
    while (i < text.size() && text[i] != ' ' && text[i] != '=') ++i;
    if (i == at || i >= text.size() || text[i] != '=') return false;
    const std::size_t digits = ++i;
    while (i < text.size() && text[i] >= '0' && text[i] <= '9') ++i;
    return i > digits && (i == text.size() || text[i] == ' ');
}

}  // namespace

QtPlatform::QtPlatform() = default;
QtPlatform::~QtPlatform() = default;

bool QtPlatform::progress(int done, int total) {
    if (!progress_) {
        progress_ = std::make_unique<QProgressDialog>(QString(), q("Отмена"), 0, total, parent_);
        progress_->setWindowTitle(title_or_default(std::string()));
        // Nothing else of the program may be used while it computes.
        progress_->setWindowModality(Qt::ApplicationModal);
        progress_->setMinimumDuration(0);
        progress_->setAutoClose(false);
        progress_->setAutoReset(false);
    }
    progress_->setMaximum(total);
    progress_->setLabelText(q("Выполнено " + std::to_string(done) + " из " + std::to_string(total) + "."));
    progress_->setValue(done);
    // The bar is drawn and "Отмена" is heard while the work goes on elsewhere.
    QCoreApplication::processEvents();
    const bool go_on = !progress_->wasCanceled();
    if (!go_on || done >= total) progress_.reset();
    return go_on;
}

void QtPlatform::message_box(const std::string& text, const std::string& title) {
    show_message(parent_, QMessageBox::Information, title_or_default(title), q(text));
}

std::string prompt_as_shown(const std::string& prompt) {
    // A prompt laid out for a fixed-width box pads each entry with a run of blanks
    // up to the box's edge; two blanks may stand inside a sentence.
    constexpr std::size_t kLayoutRun = 3;
    std::string shown;
    std::size_t i = 0;
    while (i < prompt.size()) {
        std::size_t end = i;
        while (end < prompt.size() && prompt[end] == ' ') ++end;
        const std::size_t run = end - i;
        if (run == 0) {
            shown += prompt[i++];
            continue;
        }
        const bool edge = i == 0 || end == prompt.size();
        // An entry of a list of choices stands on a line of its own, the first
        // one too, which the layout left on the line of the question.
        if (!edge && (run >= kLayoutRun || choice_entry_at(prompt, end)))
            shown += '\n';
        else if (!edge)
            shown.append(run, ' ');
        i = end;
    }
    return shown;
}

int QtPlatform::widest_dialog() const {
    if (parent_ && parent_->window()->width() > 0) return parent_->window()->width();
    const QScreen* screen = parent_ ? parent_->screen() : QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry().width() : QWIDGETSIZE_MAX;
}

std::optional<std::string> QtPlatform::input_box(const std::string& prompt, const std::string& title,
                                                 const std::string& default_text) {
    QInputDialog dialog(parent_);
    dialog.setWindowTitle(title_or_default(title));
    dialog.setInputMode(QInputDialog::TextInput);
    dialog.setLabelText(q(prompt_as_shown(prompt)));
    dialog.setTextValue(q(default_text));
    // A long line wraps inside the window instead of widening the dialog past it.
    if (auto* label = dialog.findChild<QLabel*>()) label->setWordWrap(true);
    dialog.setMaximumWidth(widest_dialog());
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    return dialog.textValue().toStdString();
}

bool QtPlatform::ask_yes_no(const std::string& question, const std::string& title) {
    return show_message(parent_, QMessageBox::Question, title_or_default(title), q(question),
                        QMessageBox::Yes | QMessageBox::No, QMessageBox::No) == QMessageBox::Yes;
}

DateTime QtPlatform::now() {
    const QDateTime t = QDateTime::currentDateTime();
    return DateTime{t.date().year(), t.date().month(), t.date().day(),
                    t.time().hour(), t.time().minute(), t.time().second()};
}

std::string QtPlatform::resolve(const std::string& path) const {
    const std::filesystem::path p(path);
    return (p.is_absolute() ? p : work_dir_ / p).string();
}

void QtPlatform::show_text_file(const std::string& path) {
    const std::string full = resolve(path);
    if (open_text_window) {
        open_text_window(full);
        return;
    }
    if (!QDesktopServices::openUrl(QUrl::fromLocalFile(q(full))))
        message_box("Не удалось открыть файл «" + full + "».");
}

void QtPlatform::report_files_changed() { TextWindow::read_changed_files(); }

void QtPlatform::edit_database(const std::string& path, std::function<void()> stored) {
    if (open_database_editor) {
        open_database_editor(path, std::move(stored));
        return;
    }
    message_box("Редактирование базы данных «" + path + "» недоступно.");
}

void QtPlatform::database_changed(const std::string& path) { DatabaseEditor::database_changed(resolve(path)); }

std::string QtPlatform::viewer_program() const {
    if (!viewer_program_.empty()) return viewer_program_;
    return QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("quillmer")).toStdString();
}

bool QtPlatform::start_viewer() {
    const QString program = q(viewer_program());
    const QFileInfo info(program);
    if (!info.exists() || !info.isExecutable()) return false;
    // Started and forgotten: the viewer reads what it needs from the working
    // folder, and learns from its environment where this program's windows stand
    // (its form opens beside them) and which one gets the keyboard back.
    QProcess viewer;
    viewer.setProgram(program);
    viewer.setWorkingDirectory(q(work_dir_.string()));
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QString::fromLatin1(kWindowsVariable), q(windows_text(viewer_surroundings())));
    viewer.setProcessEnvironment(environment);
    return viewer.startDetached();
}

OtherProgramWindows QtPlatform::viewer_surroundings() const {
    const QWidget* main_window = parent_ ? parent_->window() : nullptr;
    return windows_to_hand_over({main_window, main_window ? main_window->findChild<QTabWidget*>() : nullptr});
}

void QtPlatform::beep() { QApplication::beep(); }
