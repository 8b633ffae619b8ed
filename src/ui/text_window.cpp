#include "ui/text_window.h"

#include <algorithm>
#include <string_view>
#include <utility>
#include <vector>

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QShortcut>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>
#include <QTextOption>
#include <QVBoxLayout>

#include "common/file_bytes.h"
#include "common/text.h"
#include "desktop/keyboard_order.h"
#include "desktop/letter_keys.h"
#include "desktop/path_line.h"
#include "desktop/print_job.h"
#include "desktop/window_keys.h"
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

// Whether the text is a table: columns set apart by runs of blanks, as the
// rectification's results are, in at least half of its lines that are not
// empty. Running text parts its words by one blank, now and then two.
bool reads_as_table(const QString& text) {
    static const QRegularExpression column_gap(QStringLiteral("\\S {3,}\\S"));
    int lines = 0, rows = 0;
    for (const QStringView line : QStringView(text).split(QLatin1Char('\n'))) {
        if (line.trimmed().isEmpty()) continue;
        ++lines;
        if (column_gap.match(line).hasMatch()) ++rows;
    }
    return lines > 0 && 2 * rows >= lines;
}

// The size of a report window's text area when it opens.
constexpr QSize kReportSize(800, 600);

// What is not done when the report's file is gone.
const QString kNotPrinted = QStringLiteral("Отчет не напечатан");
const QString kNotSaved = QStringLiteral("Копия не сохранена");

// Why a print stopped.
const QString kNoNewPage = QStringLiteral("не удалось перейти к следующей странице");
const QString kPrinterError = QStringLiteral("принтер сообщил об ошибке");

// A report laid out on a printer's pages, in a font: the room inside a page's
// margins, where the painter starts, headed by the report's name and footed by
// the page's number, a blank line between each and the text; the text wrapped
// to the page's width (a table's row too), a line that would cross the foot of
// a page moved onto the next one, whole.
class ReportPages {
public:
    ReportPages(const QString& text, const QFont& font, QPrinter& printer)
        : metrics_(font, &printer),
          page_(QPointF(0, 0), printer.pageRect(QPrinter::DevicePixel).size()),
          line_height_(metrics_.lineSpacing()),
          body_(page_.adjusted(0, 2 * line_height_, 0, -2 * line_height_)) {
        if (!have_room()) return;
        document_.setUndoRedoEnabled(false);
        document_.documentLayout()->setPaintDevice(&printer);
        document_.setDefaultFont(font);
        document_.setDocumentMargin(0);
        QTextOption wrapped(Qt::AlignLeft);
        wrapped.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        document_.setDefaultTextOption(wrapped);
        document_.setPlainText(text);
        document_.setPageSize(body_.size());
        count_ = document_.pageCount();
        lines_of_page_.resize(static_cast<std::size_t>(count_));
        for (QTextBlock block = document_.begin(); block.isValid(); block = block.next()) {
            const QTextLayout* layout = block.layout();
            for (int i = 0; i < layout->lineCount(); ++i) {
                const QTextLine line = layout->lineAt(i);
                const qreal middle = layout->position().y() + line.y() + line.height() / 2;
                const int page_index = std::clamp(static_cast<int>(middle / body_.height()), 0, count_ - 1);
                lines_of_page_[static_cast<std::size_t>(page_index)].emplace_back(
                    line, layout->position() - QPointF(0, page_index * body_.height()));
            }
        }
    }

    // Whether the margins leave room for the text: a line, ten characters wide.
    bool have_room() const {
        return body_.width() >= 10 * metrics_.averageCharWidth() && body_.height() >= line_height_;
    }
    int count() const { return count_; }

    // Draws page `number` (from 1) of the report named `name`.
    void draw(QPainter& painter, int number, const QString& name, const QFont& font) const {
        painter.setFont(font);
        painter.setPen(Qt::black);
        painter.drawText(QRectF(page_.left(), page_.top(), page_.width(), line_height_), Qt::AlignLeft | Qt::AlignTop,
                         metrics_.elidedText(name, Qt::ElideMiddle, page_.width()));
        painter.drawText(QRectF(page_.left(), page_.bottom() - line_height_, page_.width(), line_height_),
                         Qt::AlignHCenter | Qt::AlignTop, QStringLiteral("Страница %1 из %2").arg(number).arg(count_));
        for (const auto& [line, at] : lines_of_page_[static_cast<std::size_t>(number - 1)])
            line.draw(&painter, body_.topLeft() + at);
    }

private:
    QFontMetricsF metrics_;
    QRectF page_;
    qreal line_height_;
    QRectF body_;
    QTextDocument document_;
    int count_ = 0;
    std::vector<std::vector<std::pair<QTextLine, QPointF>>> lines_of_page_;
};

}  // namespace

QString print_status(PrintEnd end, const QString& report, const QString& detail, const QString& file) {
    switch (end) {
        case PrintEnd::SentToPrinter: return printed_words(false, detail);
        case PrintEnd::SavedToFile: return printed_words(true, detail);
        case PrintEnd::NotStarted: return QStringLiteral("Не удалось напечатать «%1»: %2.").arg(report, detail);
        case PrintEnd::NoNewPage: return QStringLiteral("Печать «%1» прервана: %2.").arg(report, kNoNewPage);
        case PrintEnd::PrinterError: return QStringLiteral("Печать «%1» прервана: %2.").arg(report, kPrinterError);
        case PrintEnd::FileNotWritten: return not_written_words(QStringLiteral("«%1»").arg(report), file, detail);
    }
    return {};
}

TextWindow::TextWindow(const QString& path, QWidget* parent) : QWidget(parent, Qt::Window), path_(path) {
    const QString name = QFileInfo(path).fileName();
    setWindowTitle(name.isEmpty() ? path : name);
    resize(kReportSize);

    view_ = new QPlainTextEdit(this);
    view_->setReadOnly(true);
    view_->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    // A read-only view still shows where the cursor is, so a match found stays visible.
    view_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);

    find_box_ = new QLineEdit(this);
    find_box_->setPlaceholderText(QStringLiteral("Найти"));
    find_box_->setClearButtonEnabled(true);
    find_button_ = new QPushButton(QStringLiteral("Найти далее"), this);
    save_button_ = new QPushButton(QStringLiteral("Сохранить как..."), this);
    print_button_ = new QPushButton(QStringLiteral("Печать..."), this);
    status_ = new PathLine(this);

    auto* bar = new QHBoxLayout;
    bar->addWidget(new QLabel(QStringLiteral("Найти:"), this));
    bar->addWidget(find_box_, 1);
    bar->addWidget(find_button_);
    bar->addSpacing(12);
    bar->addWidget(save_button_);
    bar->addWidget(print_button_);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(bar);
    layout->addWidget(view_, 1);
    layout->addWidget(status_);

    connect(find_box_, &QLineEdit::returnPressed, this, &TextWindow::find_next);
    connect(find_button_, &QPushButton::clicked, this, &TextWindow::find_next);
    connect(save_button_, &QPushButton::clicked, this, &TextWindow::save_as);
    connect(print_button_, &QPushButton::clicked, this, &TextWindow::print);
    // Each action's own keys, and those the desktop names for it, in one
    // shortcut: two shortcuts of one key (F3 of the desktop's «find next» and
    // the window's own) would both be ambiguous, and neither would act. The
    // window's own keys hold where the desktop names none (Qt names no key for
    // «save as» on a plain X11 desktop).
    auto add_shortcut = [this](std::initializer_list<QKeySequence::StandardKey> desktop,
                               std::initializer_list<QKeyCombination> own, void (TextWindow::*slot)()) {
        QList<QKeySequence> keys;
        for (QKeySequence::StandardKey key : desktop) keys += QKeySequence::keyBindings(key);
        for (QKeyCombination key : own) keys += QKeySequence(key);
        connect(window_shortcut(this, keys), &QShortcut::activated, this, slot);
    };
    add_shortcut({QKeySequence::Find}, {Qt::CTRL | Qt::Key_F}, &TextWindow::focus_find_box);
    add_shortcut({QKeySequence::FindNext}, {QKeyCombination(Qt::Key_F3)}, &TextWindow::find_next);
    add_shortcut({QKeySequence::FindPrevious}, {Qt::SHIFT | Qt::Key_F3}, &TextWindow::find_previous);
    add_shortcut({QKeySequence::Save, QKeySequence::SaveAs}, {Qt::CTRL | Qt::Key_S, Qt::CTRL | Qt::SHIFT | Qt::Key_S},
                 &TextWindow::save_as);
    add_shortcut({QKeySequence::Print}, {Qt::CTRL | Qt::Key_P}, &TextWindow::print);
    close_with_keys(this);

    read_file();
}

void TextWindow::read_file() { show_file(read_whole_file(path_.toStdString())); }

void TextWindow::show_file(const FileBytes& file) {
    bytes_.clear();
    loaded_ = false;
    if (!file.read) {
        view_->setPlainText(QString());
        save_button_->setEnabled(false);
        print_button_->setEnabled(false);
        set_status(QStringLiteral("Не удалось прочитать файл «%1»: %2.").arg(path_, QString::fromStdString(file.problem)),
                   path_);
        return;
    }
    bytes_ = QByteArray(file.bytes.data(), static_cast<qsizetype>(file.bytes.size()));
    loaded_ = true;
    save_button_->setEnabled(true);
    print_button_->setEnabled(true);
    const QString text = decode_report(bytes_);
    // A table keeps each row on one line, what is wider than the window
    // scrolled to sideways; running text wraps to the window's width (the
    // file keeps its lines).
    view_->setLineWrapMode(reads_as_table(text) ? QPlainTextEdit::NoWrap : QPlainTextEdit::WidgetWidth);
    view_->setPlainText(text);
    set_status(path_, path_);
}

TextWindow* TextWindow::open(const std::string& path, KeyboardOrder& keyboard, const MainWindowPlace& place) {
    const QString file = QString::fromStdString(path);
    // A report shown again (a calculation run once more writes its files anew)
    // comes up in the window that shows it, read anew, where that window
    // stands: every run's windows then stand as the first run's, instead of
    // a new one over the old one for each run.
    if (TextWindow* shown = window_showing(file)) {
        shown->read_file();
        // Where the user left it, unless that is off the screen now.
        place_shown_again(shown, place);
        keyboard.show_in_front(shown);
        return shown;
    }
    auto* window = new TextWindow(file);
    window->setAttribute(Qt::WA_DeleteOnClose);
    place_beside_main_window(window, place);
    keyboard.show_in_front(window);
    return window;
}

void TextWindow::read_changed_files() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* shown = qobject_cast<TextWindow*>(w)) shown->read_file_if_changed();
}

FileBytes TextWindow::read_file_if_changed() {
    FileBytes file = read_whole_file(path_.toStdString());
    if (file.read && loaded_ && std::string_view(bytes_.constData(), static_cast<std::size_t>(bytes_.size())) == file.bytes)
        return file;
    QScrollBar* down = view_->verticalScrollBar();
    QScrollBar* across = view_->horizontalScrollBar();
    const int top = down->value(), left = across->value();
    const int cursor = view_->textCursor().position();
    show_file(file);
    QTextCursor at(view_->document());
    at.setPosition(std::min(cursor, view_->document()->characterCount() - 1));
    view_->setTextCursor(at);
    down->setValue(top);
    across->setValue(left);
    return file;
}

QString TextWindow::file_gone(const QString& not_done) {
    const FileBytes file = read_file_if_changed();
    if (file.read) return {};
    const QString reason = file.missing ? QStringLiteral("файла «%1» больше нет").arg(path_)
                                        : QStringLiteral("файл «%1» не прочитан (%2)")
                                              .arg(path_, QString::fromStdString(file.problem));
    // A report is made by a calculation alone: run again, it is there again.
    set_status(file.missing
                   ? QStringLiteral("%1: %2. Чтобы получить отчет снова, выполните расчет еще раз.").arg(not_done, reason)
                   : QStringLiteral("%1: %2.").arg(not_done, reason),
               path_);
    return reason;
}

TextWindow* TextWindow::window_showing(const QString& path) {
    const QString wanted = QFileInfo(path).absoluteFilePath();
    for (QWidget* w : QApplication::topLevelWidgets()) {
        auto* shown = qobject_cast<TextWindow*>(w);
        if (shown && shown->isVisible() && QFileInfo(shown->path_).absoluteFilePath() == wanted) return shown;
    }
    return nullptr;
}

QString TextWindow::text() const { return view_->toPlainText(); }

QString TextWindow::status() const { return status_->line(); }

void TextWindow::set_status(const QString& message, const QString& path) { status_->set_line(message, path); }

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
        set_status(QStringLiteral("«%1» не найдено").arg(what), what);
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
        set_status(QStringLiteral("Не удалось сохранить «%1»: %2.").arg(target, reason), target);
        return false;
    };
    if (const QString gone = file_gone(kNotSaved); !gone.isEmpty()) {
        if (error) *error = gone;
        return false;
    }
    const std::string problem =
        write_whole_file(target.toStdString(), std::string_view(bytes_.constData(), static_cast<std::size_t>(bytes_.size())));
    if (!problem.empty()) return fail(QString::fromStdString(problem));
    set_status(QStringLiteral("Сохранено: «%1».").arg(target), target);
    // A copy saved over a report that another window shows.
    read_changed_files();
    return true;
}

void TextWindow::save_as() {
    if (!file_gone(kNotSaved).isEmpty()) return;
    // Qt's own dialog, in Russian whatever the system's language (desktop/qt_russian.h).
    QFileDialog dialog(this, QStringLiteral("Сохранить копию"), path_,
                       QStringLiteral("Текст (*.doc *.txt);;Все файлы (*)"));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // A name typed without an extension is saved as a report is, a .doc.
    dialog.setDefaultSuffix(QStringLiteral("doc"));
    if (dialog.exec() != QDialog::Accepted) return;
    const QStringList chosen = dialog.selectedFiles();
    if (chosen.isEmpty() || chosen.front().isEmpty()) return;
    save_copy(chosen.front());
}

bool TextWindow::print_to(QPrinter& printer, QString* error) {
    const QString name = windowTitle();
    auto fail = [&](const QString& reason, PrintEnd end = PrintEnd::NotStarted, const QString& path = {}) {
        if (error) *error = reason;
        set_status(print_status(end, name, reason, path), path);
        return false;
    };
    if (const QString gone = file_gone(kNotPrinted); !gone.isEmpty()) {
        if (error) *error = gone;
        return false;
    }
    printer.setDocName(name);
    const QFont font = view_->font();
    const ReportPages pages(text(), font, printer);
    if (!pages.have_room()) return fail(QStringLiteral("поля страницы не оставляют места для текста"));
    const bool to_file = printer.outputFormat() == QPrinter::PdfFormat;
    const QString where = to_file ? printer.outputFileName() : printer.printerName();
    const auto draw = [&](QPainter& painter, int number) { pages.draw(painter, number, name, font); };
    const PrintJobResult printed = print_pages(printer, pages.count(), draw);
    switch (printed.end) {
        case PrintJobEnd::Printed: break;
        case PrintJobEnd::NoPageChosen:
            return fail(QStringLiteral("в отчете нет выбранных страниц (страниц в нем: %1)").arg(pages.count()));
        case PrintJobEnd::NotStarted: return fail(why_not_started(printer), PrintEnd::NotStarted, where);
        case PrintJobEnd::NoNewPage: return fail(kNoNewPage, PrintEnd::NoNewPage);
        case PrintJobEnd::PrinterError: return fail(kPrinterError, PrintEnd::PrinterError);
        case PrintJobEnd::FileNotWritten: return fail(printed.cause, PrintEnd::FileNotWritten, where);
    }
    set_status(print_status(to_file ? PrintEnd::SavedToFile : PrintEnd::SentToPrinter, name, where), where);
    return true;
}

void TextWindow::print() {
    if (!file_gone(kNotPrinted).isEmpty()) return;
    // «Печать в файл» offers the report's name as a PDF beside the report.
    const QFileInfo report(path_);
    const QString offered = report.absoluteDir().filePath(report.completeBaseName() + QStringLiteral(".pdf"));
    // The dialog offers the report's pages as they come out on the printer as it stands.
    const int pages = ReportPages(text(), view_->font(), printer_.printer()).count();
    if (QPrinter* printer = printer_.ask(offered, this, pages)) print_to(*printer);
}
