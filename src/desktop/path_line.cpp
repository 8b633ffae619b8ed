#include "desktop/path_line.h"

#include <QFontMetrics>
#include <QResizeEvent>
#include <QSizePolicy>

QString fitted_line(const QString& line, const QString& path, const QFontMetrics& metrics, int width) {
    if (metrics.horizontalAdvance(line) <= width) return line;
    const qsizetype at = path.isEmpty() ? -1 : line.indexOf(path);
    if (at >= 0) {
        const QString before = line.left(at), after = line.mid(at + path.size());
        const int room = width - metrics.horizontalAdvance(before) - metrics.horizontalAdvance(after);
        // A path shortened to its ellipsis alone tells nothing: then the line goes whole.
        const QString shortened = metrics.elidedText(path, Qt::ElideMiddle, room);
        if (shortened.size() > 1) return before + shortened + after;
    }
    return metrics.elidedText(line, Qt::ElideMiddle, width);
}

PathLine::PathLine(QWidget* parent) : QLabel(parent) {
    // The layout gives it the window's width, whatever the line would ask for;
    // it never holds the window wider than that.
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
    const QString shown = fitted_line(line_, path_, fontMetrics(), contentsRect().width());
    if (shown != text()) setText(shown);
    setToolTip(shown == line_ ? QString() : line_);
}
