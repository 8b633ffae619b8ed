#include "desktop/message_box.h"

#include <QAbstractButton>
#include <QFont>
#include <QFontMetrics>
#include <QGridLayout>
#include <QLayout>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>
#include <QStringList>
#include <QTextEdit>
#include <QWidget>

#include <algorithm>

#include "desktop/window_place.h"

namespace {

constexpr QChar kOpeningQuote(0x00AB), kClosingQuote(0x00BB);

// What a line quotes, its quotes with it: from each «, up to the last » before
// the next « (a name may hold a » of its own).
QStringList quoted_parts(const QString& line) {
    QStringList parts;
    for (qsizetype open = line.indexOf(kOpeningQuote); open >= 0;) {
        const qsizetype next = line.indexOf(kOpeningQuote, open + 1);
        const qsizetype close = next < 0 ? line.lastIndexOf(kClosingQuote) : line.lastIndexOf(kClosingQuote, next - 1);
        if (close > open) parts << line.mid(open, close - open + 1);
        open = next;
    }
    return parts;
}

// A message box whose text is fitted to the screen as it is shown, when its
// parts are on the screen and can be measured: before Qt sizes the box to
// its text.
class FittedMessageBox : public QMessageBox {
public:
    using QMessageBox::QMessageBox;

    void set_message(const QString& text) {
        message_ = text;
        setText(text);
    }

protected:
    void showEvent(QShowEvent* event) override {
        if (!event->spontaneous() && !fitted_) {
            fitted_ = true;
            fit();
        }
        QMessageBox::showEvent(event);
    }

private:
    void fit();

    QString message_;
    bool fitted_ = false;
};

void FittedMessageBox::fit() {
    const QWidget* over = parentWidget();
    const QScreen* screen = over ? over->screen() : this->screen();
    if (!screen) return;
    const QRect available = screen->availableGeometry();
    const QSize frame = window_frame_size(over);
    // The text takes the box's font.
    const QFont font = this->font();
    const QFontMetrics metrics(font);

    // What of the box is not its text, measured with texts of a known size (a
    // line as wide as the screen, ten lines and twenty) on a box like this one,
    // never shown: its icon, buttons and font, through what any program may
    // ask of a message box.
    QMessageBox probe(icon(), QString(), QString(), standardButtons(), parentWidget());
    probe.setFont(font);
    probe.setTextFormat(Qt::PlainText);
    probe.ensurePolished();
    QLayout* probe_grid = probe.layout();
    if (!probe_grid) return;
    const auto box_size = [&](const QString& text) {
        probe.setText(text);
        probe_grid->invalidate();
        return probe_grid->totalMinimumSize();
    };
    const QString wide(available.width() / std::max(1, metrics.horizontalAdvance(QLatin1Char('x'))) + 1,
                       QLatin1Char('x'));
    const int beside = box_size(wide).width() - metrics.horizontalAdvance(wide);
    const QString ten = QStringList(10, QStringLiteral("x")).join(QLatin1Char('\n'));
    const int ten_high = box_size(ten).height();
    const int line_height = std::max(1, (box_size(ten + QLatin1Char('\n') + ten).height() - ten_high) / 10);
    const int around = ten_high - 10 * line_height;

    // Qt keeps a message's lines within half the screen, at most 500 pixels;
    // wider, it breaks them where it likes. The lines fitted here are a letter
    // short of that, whatever Qt's measure of them.
    const int width = std::max(std::min(available.width() / 2, 500) - beside - metrics.averageCharWidth(),
                               10 * metrics.averageCharWidth());
    const int high = available.height() - frame.height() - around;
    // A text that fits as it stands is Qt's to break into lines, as ever.
    if (!fitted_message(message_, font, width, high / line_height).shortened) {
        setText(message_);
        return;
    }
    // The whole text in the details, which take room under the buttons once
    // shown: the fitted text leaves it to them.
    setDetailedText(message_);  // which lays the box out anew
    int details = 0;
    const auto* whole = findChild<QTextEdit*>();
    const auto* laid_out = qobject_cast<const QGridLayout*>(layout());
    if (whole && whole->parentWidget() && laid_out)
        details = whole->parentWidget()->sizeHint().height() + std::max(0, laid_out->verticalSpacing());
    setText(fitted_message(message_, font, width, (high - details) / line_height).text);
    // Enter keeps answering the box, whichever button has the keyboard.
    for (QAbstractButton* button : buttons())
        if (buttonRole(button) == QMessageBox::ActionRole)
            if (auto* push = qobject_cast<QPushButton*>(button)) push->setAutoDefault(false);
}

}  // namespace

FittedLine fitted_message(const QString& text, const QFont& font, int width, int lines) {
    QStringList shown;
    bool shortened = false;
    for (const QString& line : text.split(QLatin1Char('\n'))) {
        const FittedLine fitted = fitted_line(line, quoted_parts(line), font, width);
        shown << fitted.text.split(QLatin1Char('\n'));
        shortened = shortened || fitted.shortened;
    }
    lines = std::max(lines, 1);
    if (shown.size() <= lines) return {shown.join(QLatin1Char('\n')), shortened};
    // The first line, where there is room for it, then "…" and the last lines.
    const qsizetype head = lines >= 3 ? 1 : 0, tail = lines == 1 ? 1 : lines - 1 - head;
    QStringList kept = shown.mid(0, head);
    if (lines > 1) kept << QString(QChar(0x2026));
    kept << shown.mid(shown.size() - tail);
    return {kept.join(QLatin1Char('\n')), true};
}

QMessageBox::StandardButton show_message(QWidget* parent, QMessageBox::Icon icon, const QString& title,
                                         const QString& text, QMessageBox::StandardButtons buttons,
                                         QMessageBox::StandardButton default_button) {
    FittedMessageBox box(icon, title, QString(), buttons, parent);
    box.setTextFormat(Qt::PlainText);
    box.set_message(text);
    if (default_button != QMessageBox::NoButton) box.setDefaultButton(default_button);
    // Grown by its details, it stays whole on the screen.
    keep_whole_on_screen(&box);
    return static_cast<QMessageBox::StandardButton>(box.exec());
}
