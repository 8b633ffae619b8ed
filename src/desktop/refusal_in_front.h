// A message a program shows while it starts, before it has a window of its
// own (a refusal to start: another copy works in the working folder, the
// folder cannot be used), stands in front with the keyboard until it is
// answered. With no window manager the window shown last stands in front, and
// with one the newest window takes the front: the main window of a copy
// started at the same moment, which opens a moment after the refusal, would
// hide it, and the user's Enter would go to that window instead. So a window
// another program opens while the message waits sends the message back to
// the front; a window the user himself brings forward stays there.
#pragma once

#include <QAbstractNativeEventFilter>
#include <QObject>
#include <QPointer>

#include <cstdint>
#include <vector>

class QWidget;

// Keeps the messages (dialogs) shown while it lives in front (above). Made
// before the first message of the start is shown, on the application's thread.
class StartMessagesInFront : public QObject, public QAbstractNativeEventFilter {
public:
    StartMessagesInFront();
    ~StartMessagesInFront() override;
    StartMessagesInFront(const StartMessagesInFront&) = delete;
    StartMessagesInFront& operator=(const StartMessagesInFront&) = delete;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool nativeEventFilter(const QByteArray& type, void* message, qintptr* result) override;

private:
    // The message last shown, raised with the keyboard, from the event loop.
    void to_front();
    // From the first message on, the maps of new windows on the screen reach
    // nativeEventFilter.
    void hear_of_new_windows();

    QPointer<QWidget> message_;
    // On X: the root windows whose new windows are heard of, each with what
    // Qt listens to there, given back at the end.
    struct Root {
        std::uint32_t window = 0;
        std::uint32_t mask = 0;
    };
    std::vector<Root> roots_;
    bool listening_ = false;
};
