// The text boxes of both programs take a text as the boxes of Vortanel's form
// model do (text::box_text): typed, pasted, dropped or given by an input
// method, it comes in without its control characters, and a one-line box's
// text ends at its first line end. What a box shows is what the program reads
// from it.
#pragma once

#include <QPlainTextEdit>
#include <QString>

class QApplication;
class QInputMethodEvent;
class QMimeData;

// A text as a box takes it (text::box_text).
QString box_text(const QString& text, bool multiline = false);

// From now on every one-line box of the program (QLineEdit), whoever makes it
// (a window, the input box, a table's cell editor, Qt's own dialogs), takes
// its texts so: as it is first made ready to show, it is given a validator
// that leaves out what the rule leaves out. A box with a validator of its own
// (a spin box's, which takes digits alone) keeps it. Each program calls it
// once at its start; a second call changes nothing.
void install_box_text_rule(QApplication& app);

// A multi-line box that takes its texts so, line ends kept; Tab moves the
// keyboard on, as it does from a one-line box.
class BoxTextEdit : public QPlainTextEdit {
public:
    explicit BoxTextEdit(QWidget* parent = nullptr);

protected:
    // A paste, a drop or the selection put in with the middle button.
    void insertFromMimeData(const QMimeData* source) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
};
