#include "ui/text_window.h"

#include <algorithm>

#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QSaveFile>
#include <QShortcut>
#include <QTextCursor>
#include <QTextDocument>
#include <QVBoxLayout>

#include "common/text.h"
#include "ui/search_fold.h"

namespace {

// Windows-1251 bytes to the text shown: decoded, with CR LF and lone CR as "\n".
QString decode_report(const QByteArray& bytes) {
    const std::string utf8 = text::from_cp1251(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
    QString shown = QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    shown.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return shown;
}

// A report window narrower than this is hard to read: rather cover a little of
// the tabs than narrow it further.
constexpr int kNarrowestReport = 480;
// The size of a report window's text area when it opens.
constexpr QSize kReportSize(800, 600);

}  // namespace

QRect report_window_place(const QRect& screen, const QRect& main, const QRect& tabs, QSize size) {
    size = size.boundedTo(screen.size());
    const int w = size.width(), h = size.height();
    const int screen_end = screen.x() + screen.width();
    const int top = std::clamp(main.y(), screen.y(), screen.y() + screen.height() - h);
    if (screen_end - (main.x() + main.width()) >= w) return QRect(main.x() + main.width(), top, w, h);
    if (main.x() - screen.x() >= w) return QRect(main.x() - w, top, w, h);
    const int after_tabs = screen_end - (tabs.x() + tabs.width());
    const int before_tabs = tabs.x() - screen.x();
    if (after_tabs >= before_tabs) {
        const int width = after_tabs >= kNarrowestReport ? std::min(w, after_tabs) : w;
        return QRect(screen_end - width, top, width, h);
    }
    const int width = before_tabs >= kNarrowestReport ? std::min(w, before_tabs) : w;
    return QRect(screen.x(), top, width, h);
}

TextWindow::TextWindow(const QString& path, QWidget* parent) : QWidget(parent, Qt::Window), path_(path) {
    const QString name = QFileInfo(path).fileName();
    setWindowTitle(name.isEmpty() ? path : name);
    resize(kReportSize);

    view_ = new QPlainTextEdit(this);
    view_->setReadOnly(true);
    // Long report lines wrap to the window's width; the file keeps its lines.
    view_->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    view_->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    // A read-only view still shows where the cursor is, so a match found stays visible.
    view_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);

    find_box_ = new QLineEdit(this);
    find_box_->setPlaceholderText(QStringLiteral("Найти"));
    find_box_->setClearButtonEnabled(true);
    find_button_ = new QPushButton(QStringLiteral("Найти далее"), this);
    save_button_ = new QPushButton(QStringLiteral("Сохранить как..."), this);
    status_ = new QLabel(this);

    auto* bar = new QHBoxLayout;
    bar->addWidget(new QLabel(QStringLiteral("Найти:"), this));
    bar->addWidget(find_box_, 1);
    bar->addWidget(find_button_);
    bar->addSpacing(12);
    bar->addWidget(save_button_);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(bar);
    layout->addWidget(view_, 1);
    layout->addWidget(status_);

    connect(find_box_, &QLineEdit::returnPressed, this, &TextWindow::find_next);
    connect(find_button_, &QPushButton::clicked, this, &TextWindow::find_next);
    connect(save_button_, &QPushButton::clicked, this, &TextWindow::save_as);
    auto add_shortcut = [this](const QKeySequence& keys, void (TextWindow::*slot)()) {
        auto* shortcut = new QShortcut(keys, this);
        shortcut->setContext(Qt::WindowShortcut);
        connect(shortcut, &QShortcut::activated, this, slot);
    };
    add_shortcut(QKeySequence::Find, &TextWindow::focus_find_box);
    add_shortcut(QKeySequence::FindNext, &TextWindow::find_next);
    add_shortcut(QKeySequence::FindPrevious, &TextWindow::find_previous);
    add_shortcut(QKeySequence(Qt::Key_F3), &TextWindow::find_next);
    add_shortcut(QKeySequence(Qt::SHIFT | Qt::Key_F3), &TextWindow::find_previous);
    add_shortcut(QKeySequence::Save, &TextWindow::save_as);
    add_shortcut(QKeySequence::SaveAs, &TextWindow::save_as);
    for (const QKeySequence& keys : {QKeySequence(Qt::Key_Escape), QKeySequence(Qt::CTRL | Qt::Key_W)}) {
        auto* shortcut = new QShortcut(keys, this);
        shortcut->setContext(Qt::WindowShortcut);
        connect(shortcut, &QShortcut::activated, this, &QWidget::close);
    }

    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        view_->setPlainText(QString());
        save_button_->setEnabled(false);
        set_status(QStringLiteral("Не удалось открыть файл «%1»: %2").arg(path, file.errorString()));
        return;
    }
    bytes_ = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        bytes_.clear();
        save_button_->setEnabled(false);
        set_status(QStringLiteral("Не удалось прочитать файл «%1»: %2").arg(path, file.errorString()));
        return;
    }
    loaded_ = true;
    view_->setPlainText(decode_report(bytes_));
    set_status(path);
}

TextWindow* TextWindow::open(const std::string& path, const QWidget* main_window, const QWidget* tabs) {
    auto* window = new TextWindow(QString::fromStdString(path));
    window->setAttribute(Qt::WA_DeleteOnClose);
    if (main_window && main_window->isVisible()) {
        const QScreen* screen = main_window->screen();
        const QRect main = main_window->frameGeometry();
        // The report window's frame is taken as wide as the main window's.
        const QSize frame = main.size() - main_window->size();
        const QRect tab_area = tabs ? QRect(tabs->mapToGlobal(QPoint(0, 0)), tabs->size()).intersected(main)
                                    : QRect(main.topLeft(), QSize());
        const QRect place = report_window_place(screen ? screen->availableGeometry() : main, main, tab_area,
                                                window->size() + frame);
        window->resize(place.size() - frame);
        window->move(place.topLeft());
    }
    window->show();
    window->raise();
    window->activateWindow();
    return window;
}

QString TextWindow::text() const { return view_->toPlainText(); }

QString TextWindow::status() const { return status_->text(); }

void TextWindow::set_status(const QString& message) { status_->setText(message); }

bool TextWindow::find(const QString& what, bool backward) {
    if (what.isEmpty()) return false;
    const QString haystack = search_folded(view_->toPlainText());
    const QString needle = search_folded(what);
    const QTextCursor cursor = view_->textCursor();
    // From the end of the current match on (forward), or before its start
    // (backward); then round from the other end of the text.
    qsizetype at = -1;
    if (backward) {
        const qsizetype from = cursor.selectionStart() - 1;
        if (from >= 0) at = haystack.lastIndexOf(needle, from);
        if (at < 0) at = haystack.lastIndexOf(needle);
    } else {
        at = haystack.indexOf(needle, cursor.selectionEnd());
        if (at < 0) at = haystack.indexOf(needle);
    }
    if (at < 0) {
        set_status(QStringLiteral("«%1» не найдено").arg(what));
        return false;
    }
    QTextCursor match(view_->document());
    match.setPosition(static_cast<int>(at));
    match.setPosition(static_cast<int>(at + needle.size()), QTextCursor::KeepAnchor);
    view_->setTextCursor(match);
    view_->ensureCursorVisible();
    set_status(QString());
    return true;
}

void TextWindow::find_from_box(bool backward) {
    if (find_box_->text().isEmpty()) {
        focus_find_box();
        return;
    }
    find(find_box_->text(), backward);
}

void TextWindow::find_next() { find_from_box(false); }

void TextWindow::find_previous() { find_from_box(true); }

void TextWindow::focus_find_box() {
    find_box_->setFocus(Qt::ShortcutFocusReason);
    find_box_->selectAll();
}

bool TextWindow::save_copy(const QString& target, QString* error) {
    auto fail = [&](const QString& reason) {
        if (error) *error = reason;
        set_status(QStringLiteral("Не удалось сохранить «%1»: %2").arg(target, reason));
        return false;
    };
    if (!loaded_) return fail(QStringLiteral("файл не был прочитан"));
    // Written to a temporary file and renamed, so a failed save never leaves half a file.
    QSaveFile out(target);
    if (!out.open(QIODevice::WriteOnly)) return fail(out.errorString());
    if (out.write(bytes_) != bytes_.size()) {
        const QString reason = out.errorString();
        out.cancelWriting();
        return fail(reason);
    }
    if (!out.commit()) return fail(out.errorString());
    set_status(QStringLiteral("Сохранено: «%1».").arg(target));
    return true;
}

void TextWindow::save_as() {
    if (!loaded_) return;
    const QString target = QFileDialog::getSaveFileName(this, QStringLiteral("Сохранить копию"), path_,
                                                        QStringLiteral("Текст (*.doc *.txt);;Все файлы (*)"));
    if (target.isEmpty()) return;
    save_copy(target);
}
