// The settings form Seting ("Настройки"): the display size and depth, the two
// background colours and the colours of the bodies and aspects, read from
// seting.txt whenever the form opens and written back with "Да".
#pragma once

#include <QDialog>

#include <array>
#include <string>

#include "drawing/viewer_state.h"

class QLineEdit;

class SetingForm : public QDialog {
    Q_OBJECT
public:
    // Reads seting.txt where the list of data files says, given the working folder
    // and the program's data folder (rid_s); "Да" writes it into the working folder.
    SetingForm(ViewerState& v, std::string work_folder, std::string program_folder, QWidget* parent = nullptr);

    // What reading the file reported ("" when all was well).
    const std::string& load_message() const { return load_message_; }

    // The box of a settings slot 0..33.
    QLineEdit* box(int slot) const { return boxes_[slot]; }

    // "Да": the size and depth into the input form's hidden boxes, the boxes
    // into the settings, the file written, the form closed. A box whose text
    // the picture cannot use (setting_problem) is refused instead, its field
    // named by its label, and the form stays open on it.
    void Command1_Click();
    // "Отмена": closed, nothing written.
    void Command2_Click();

Q_SIGNALS:
    // After "Да" put new wid, hei, col into the input form's model.
    void display_size_changed();

private:
    void rid_s_boxes();

    ViewerState& v_;
    std::string work_folder_, program_folder_;
    std::string load_message_;
    std::array<QLineEdit*, 34> boxes_{};
};
