// A render window: takes the whole screen, draws its frames on the viewer's one
// thread from a Qt timer and shows the finished frame, scaled to the screen when
// the picture size differs from it. Esc and Ctrl+W close it, Enter switches
// the timer (one more frame of a still picture, pause and resume of the
// animation), S saves the picture, asking before it replaces a file, P prints
// it; where the picture went shows under it for a few seconds, the picture
// made smaller meanwhile where need be, so that the line covers none of it.
// S and P are the keys, in any keyboard layout.
#pragma once

#include <QWidget>

#include <string>

#include "desktop/print_dialog.h"
#include "viewer/save_print.h"
#include "drawing/display.h"
#include "drawing/form_values.h"
#include "drawing/viewer_state.h"

class PathLine;
class QTimer;

class RenderWindow : public QWidget {
    Q_OBJECT
public:
    RenderWindow(ViewerState& v, RenderKind kind, QWidget* parent = nullptr);
    ~RenderWindow() override;

    // The load step; false (with the message shown) when the display could not
    // be set up, and the window is then not to be shown.
    bool load();

    // A timer tick: one frame; the still pictures switch their timer off.
    void Timer1_Timer();
    // The keys by code: 27 Esc, 13 Enter, 83 S, 80 P. S asks before it
    // replaces a picture of the same name; meanwhile the animation waits.
    void key_down(int key_code);

    bool timer_running() const;
    RenderKind kind() const { return kind_; }
    const FullScreenDisplay& display() const { return display_; }
    // The message of the last save or print that failed ("" when none).
    const std::string& last_problem() const { return last_problem_; }
    // The line shown under the picture for a while after a save or a print:
    // where the picture went ("" before any), whole.
    QString notice() const;
    bool notice_shown() const;
    // Where the picture is drawn in the window: as large as the room lets it
    // be, its proportions kept, centred; the room is the window but the
    // line under the picture while it shows.
    QRect picture_rect() const;
    // Where pictures are saved, and the folder a print to a file is offered
    // (the current folder when empty: the viewer runs in the working folder).
    void set_picture_folder(const std::string& folder) { picture_folder_ = folder; }
    // Whether a failed save or print is shown in a message box.
    void set_show_messages(bool on) { show_messages_ = on; }
    // The window's one printer, which P asks for.
    WindowPrinter& printer() { return printer_; }

Q_SIGNALS:
    // After each frame: the transit clock may have moved the date boxes.
    void frame_drawn();
    void closed();

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void report(const std::string& problem);
    void save_picture();
    // What a save or a print tells the user: its failure, or where it went.
    void after(const PictureResult& r);
    // Shows a line under the picture for a few seconds, its part `path` alone
    // shortened where it is short of room (PathLine); the saved picture is
    // not touched by it.
    void show_notice(const QString& text, const QString& path);

    ViewerState& v_;
    RenderKind kind_;
    FullScreenDisplay display_;
    QTimer* timer_ = nullptr;
    PathLine* notice_ = nullptr;
    QTimer* notice_timer_ = nullptr;
    std::string last_problem_;
    std::string picture_folder_;
    bool show_messages_ = true;
    // S is asking whether to replace a file.
    bool asking_ = false;
    WindowPrinter printer_;
};
