// The input form Natal: the handed-over chart (row f), the second chart (row w),
// the animation step and the choice of picture; "Построить" opens the render
// window, "Настроики" the settings form. The widgets mirror v.natal, which the
// routines and the render windows read. Each word of a heading stands over its
// box, and each box is as wide as its text, so that a long number shows whole.
// Lines under the buttons list the keys of the picture (Esc, Enter, S, P),
// which takes the whole screen without a button. Esc and Ctrl+W close the form,
// as its title bar does.
#pragma once

#include <QWidget>

#include <functional>
#include <map>
#include <string>

#include "desktop/keyboard_order.h"
#include "desktop/windows_handover.h"
#include "drawing/viewer_state.h"
#include "viewer/natal_logic.h"

class QLineEdit;
class QRadioButton;
class QPushButton;
class RenderWindow;

class NatalForm : public QWidget {
    Q_OBJECT
public:
    // The working folder and the program's data folder, where the list of data
    // files finds d22.txt and seting.txt (common/data_files.h); the working
    // folder receives seting.txt and the pictures.
    NatalForm(ViewerState& v, std::string work_folder, std::string program_folder, QWidget* parent = nullptr);

    // The load handler; returns the messages it has for the user.
    std::string Form_Load();

    // The box widget of a model box by its name ("f1", "w10", "Text3", "wid", ..).
    QLineEdit* box(const std::string& name) const;
    QRadioButton* option(int n) const;  // 1..3
    RenderWindow* render_window() const { return render_; }

    // "Построить": computes and opens the chosen render window full-screen.
    void Command1_Click();
    // "Настроики": the settings form, modeless.
    void Command2_Click();

    // Widgets from the model (texts and enabled states).
    void show_model();

    // Shows the form beside the windows of the program that started the viewer
    // (Vortanel), with the keyboard; the settings form opens beside it in turn.
    // When the viewer's last window with the keyboard closes, `hand_back` gives
    // the keyboard back to that program. The form keeps the viewer's keyboard
    // order, which its own windows join.
    void open_beside(const OtherProgramWindows& starter, std::function<void()> hand_back);

private:
    ViewerMoment now() const;
    ViewerBox& model_box(const std::string& name);

    ViewerState& v_;
    std::string work_folder_, program_folder_;
    std::map<std::string, QLineEdit*> boxes_;
    QRadioButton* options_[3] = {};
    RenderWindow* render_ = nullptr;
    OtherProgramWindows starter_;
    KeyboardOrder keyboard_;
};
