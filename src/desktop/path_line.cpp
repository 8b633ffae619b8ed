#include "desktop/path_line.h"

#include <QFont>
#include <QFontMetrics>
#include <QResizeEvent>
#include <QSizePolicy>
#include <QStringList>
#include <QTextLayout>
#include <QTextOption>

#include <algorithm>

namespace {

// A path shortened to fewer characters than this, its ellipsis among them,
// no longer tells which file it is: the words then make room for more of it.
constexpr qsizetype kPathKept = 16;

// `text` on lines of at most `width` pixels, parted by "\n": broken between
// words, and within a word only where it is wider than a line.
QString wrapped(const QString& text, const QFont& font, int width) {
    QTextLayout layout(text, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    QStringList lines;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        QString part = text.mid(line.textStart(), line.textLength());
        while (part.endsWith(QLatin1Char(' '))) part.chop(1);
        lines << part;
    }
    layout.endLayout();
    return lines.join(QLatin1Char('\n'));
}

// `path` shortened in its middle to `room` pixels where that keeps enough of
// it; else whole.
QString shortened_path(const QString& path, const QFontMetrics& metrics, int room) {
    const QString shortened = metrics.elidedText(path, Qt::ElideMiddle, room);
    return shortened.size() >= std::min(kPathKept, path.size()) ? shortened : path;
}

}  // namespace

FittedLine fitted_line(const QString& line, const QString& path, const QFont& font, int width) {
    const QFontMetrics metrics(font);
    // No room known yet: the line as it is.
    if (width <= 0 || metrics.horizontalAdvance(line) <= width) return {line, false};
    const qsizetype at = path.isEmpty() ? -1 : line.indexOf(path);
    if (at < 0) return {wrapped(line, font, width), false};
    const QString before = line.left(at), after = line.mid(at + path.size());

    const QString on_one_line =
        shortened_path(path, metrics, width - metrics.horizontalAdvance(before) - metrics.horizontalAdvance(after));
    if (on_one_line != path) return {before + on_one_line + after, true};

    // The words take the lines they need; the path, with what is joined to it
    // (the quotes around it, a full stop), at most one line.
    const qsizetype word_start = before.lastIndexOf(QLatin1Char(' ')) + 1;
    qsizetype word_end = after.indexOf(QLatin1Char(' '));
    if (word_end < 0) word_end = after.size();
    const int joined = metrics.horizontalAdvance(before.mid(word_start)) + metrics.horizontalAdvance(after.left(word_end));
    const QString in_a_line = shortened_path(path, metrics, width - joined);
    return {wrapped(before + in_a_line + after, font, width), in_a_line != path};
}

PathLine::PathLine(QWidget* parent) : QLabel(parent) {
    // The layout gives it the window's width, whatever the line would ask for;
    // it never holds the window wider than that. Its height is that of the
    // lines it shows.
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    // A file's name is never read as markup.
    setTextFormat(Qt::PlainText);
}

void PathLine::set_line(const QString& line, const QString& path) {
    line_ = line;
    path_ = path;
    fit();
}

void PathLine::resizeEvent(QResizeEvent* event) {
    QLabel::resizeEvent(event);
    fit();
}

void PathLine::fit() {
    // Until a layout or the window gives the label its width, it has none of
    // its own to fit (a child is made 100 wide): broken to that, its lines
    // would ask the window for a height it never needs.
    const int width = testAttribute(Qt::WA_Resized) ? contentsRect().width() : 0;
    const FittedLine fitted = fitted_line(line_, path_, font(), width);
    if (fitted.text != text()) setText(fitted.text);
    setToolTip(fitted.shortened ? line_ : QString());
}
