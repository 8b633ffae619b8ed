// A window's line of words (a report's path line: the report's path, where it
// was saved or printed, why not; the viewer's word on a saved picture) that
// never widens its window and never cuts a word off: a path too long for the
// room is shortened in its middle, the whole line then in its tool tip, and
// words that do not fit on one line go on to the next.
#pragma once

#include <QLabel>
#include <QString>
#include <QStringList>

class QFont;

// How a line of words shows in `width` pixels of `font`.
struct FittedLine {
    QString text;            // the lines shown, parted by "\n"
    bool shortened = false;  // whether the path in it was shortened
};

// `line` as it fits `width` pixels (0: not known yet, the line as it is):
// whole where it fits; else on one line with `path` (a part of it, empty:
// none) shortened in its middle to the room the words around it leave, where
// that keeps enough of the path to tell it; else every word kept, on as many
// lines as they need, broken between words (within one only where it is
// wider than a line), the path shortened to the width of a line and never
// broken between two. Only the path is ever shortened.
FittedLine fitted_line(const QString& line, const QString& path, const QFont& font, int width);
// The same with any number of `parts` that may be shortened (a name and a
// path), each a part of `line`, in the order they stand there: on one line
// they share the room the words leave, one that fits its share whole and the
// room it leaves to the others, each of the rest shortened where enough of
// every one is kept; else on as many lines as the words need, each part
// shortened to the width of a line. A part not found in the line is none.
FittedLine fitted_line(const QString& line, const QStringList& parts, const QFont& font, int width);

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
