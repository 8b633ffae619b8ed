// The text boxes of both programs take a text as the boxes of Vortanel's form
// model do (text::box_text): typed, pasted, dropped, given by an input method
// or a key that carries several characters, or set by the program, it comes in
// without its control characters (a run of them between two words parts them
// with one blank), and a one-line box's text ends at its first line end. What a
// box shows is what the program reads from it.
#pragma once

#include <QPlainTextEdit>
#include <QString>

class QApplication;

// A text as a box takes it (text::box_text).
QString box_text(const QString& text, bool multiline = false);

// From now on every one-line box of the program (QLineEdit), whoever makes it
// (a window, the input box, a table's cell editor, Qt's own dialogs), takes
// its texts so. As it is first made ready to show, the text it was given
// before is put under the rule, and from then on every text it takes: what the
// user types through a validator with the rule (a box with a validator of its
// own, a spin box's that takes digits alone, keeps it), what the program sets
// as it is set. Each program calls it once at its start; a second call
// changes nothing.
void install_box_text_rule(QApplication& app);

// A multi-line box that takes its texts so, line ends kept, however they come
// (typed, pasted, dropped, from an input method, set by the program); Tab
// moves the keyboard on, as it does from a one-line box.
class BoxTextEdit : public QPlainTextEdit {
public:
    explicit BoxTextEdit(QWidget* parent = nullptr);

private:
    // Puts the text under the rule after each change, as one step with the
    // change for undo.
    void keep_rule();
};
