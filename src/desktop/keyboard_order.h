// Which window of the program gets the keyboard. A new window takes it when it
// opens. With no window manager nothing else hands the keyboard on when the
// window that had it closes: the window of ours that had it before takes it
// back, and when none is left, the window of the program that started this one
// (the chart viewer's way back to Vortanel).
#pragma once

#include <QObject>
#include <QPointer>

#include <functional>
#include <vector>

class QEvent;
class QWidget;
class QWindow;

// The program's windows in the order in which they last had the keyboard (or
// were clicked in, which asks for it), the latest last. A window manager hands the keyboard on when the window that had
// it closes; without one nobody does, and the window left in front would not
// hear its Esc until clicked. This order does it then: when a window closes
// while it has the keyboard, the window of ours that had it before takes it.
//
// A program makes one once its application object is there and hands it to
// every part that opens a window (Vortanel's main(), the viewer's form); from
// then on, for as long as it lives, it watches every window of the
// application, its message boxes and dialogs too.
class KeyboardOrder : public QObject {
public:
    KeyboardOrder();
    ~KeyboardOrder() override;

    // Counts a window in the order already (the main window, which need not
    // be told it has the keyboard when it is shown).
    void track(QWidget* w);

    // Shows the window in front of the others, with the keyboard, counted in
    // the order. A window of ours shown just before it and not yet on the
    // screen (a window manager maps it when it gets round to it, in front and
    // with the keyboard) does not end over it: once that one is on the
    // screen, this one comes to the front again, unless the user clicked in
    // between.
    void show_in_front(QWidget* w);

    // Called when the window that had the keyboard closes and no window of this
    // program is left to take it (the chart viewer gives it back to Vortanel).
    void when_no_window_takes_the_keyboard(std::function<void()> hand_back);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // A mouse button pressed on the widget: its window counts as the latest.
    void clicked_in(QWidget* widget);
    void to_end(QWidget* w);
    // The keyboard to the window of ours that had it last before `closing`
    // (shown windows only).
    void hand_on(QWidget* closing);

    std::vector<QPointer<QWidget>> windows_;
    // The window last shown in front, and the windows shown before it that
    // were not yet on the screen then.
    QPointer<QWidget> front_;
    std::vector<QPointer<QWindow>> awaited_;
    QPointer<QWidget> keyboard_;
    std::function<void()> hand_back_;
};
