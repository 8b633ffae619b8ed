// A window's line of words about a file (a report's path line: the report's
// path, where it was saved or printed, why not) that never widens its window:
// a path too long for the room is shortened in its middle, the words around it
// kept, and the whole line is then shown in its tool tip.
#pragma once

#include <QLabel>
#include <QString>

class QFontMetrics;

// `line` as it fits `width` pixels of `metrics`: whole where it fits; else
// with `path` (a part of it, empty: none) shortened in its middle to the room
// the rest leaves; else, where even the rest does not fit, the whole line
// shortened in its middle.
QString fitted_line(const QString& line, const QString& path, const QFontMetrics& metrics, int width);

class PathLine : public QLabel {
public:
    explicit PathLine(QWidget* parent = nullptr);

    // Shows `line`, whose part `path` (where given) is what may be shortened.
    void set_line(const QString& line, const QString& path = {});
    // The whole line, as set.
    QString line() const { return line_; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    // Shows the line as it fits the label's width now.
    void fit();

    QString line_, path_;
};
