// Waits of the window tests that no clock decides. On the offscreen platform
// the tests run on, a window reaches the screen, takes the keyboard and closes
// through events that the program and Qt post: the events in hand, handled
// round after round, bring the state a test waits for, or it never comes. How
// fast the machine runs changes how long a round takes, never how many.
#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QFileSystemWatcher>
#include <QString>
#include <QWidget>
#include <QWindow>

// Far more rounds than any step of a window takes (a few): only a state that
// never comes uses them all, and fails at once.
inline constexpr int kEventRounds = 1000;

// Handles the events in hand until `ready` holds; false if they never bring it.
template <typename Ready>
bool after_events(Ready ready) {
    for (int round = 0; !ready(); ++round) {
        if (round == kEventRounds) return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    return true;
}

// The window of `w` has the keyboard once the events in hand are handled.
inline bool window_has_keyboard(const QWidget* w) {
    return after_events([w] {
        const QWindow* window = w->window()->windowHandle();
        return window && window->isActive();
    });
}

// The window of `w` is on the screen once the events in hand are handled.
inline bool window_on_screen(const QWidget* w) {
    return after_events([w] {
        const QWindow* window = w->window()->windowHandle();
        return window && window->isExposed();
    });
}

// What another process writes into a folder comes as events too: each change
// of the folder is one. The watch begins when this is made, before the other
// process is started.
class FolderChanges {
public:
    explicit FolderChanges(const QString& folder) : watcher_({folder}) {
        QObject::connect(&watcher_, &QFileSystemWatcher::directoryChanged, [this] { ++changes_; });
    }
    // Waits for the folder's next change, round after round, until `ready`
    // holds, however long the machine makes the other process take; false if
    // kEventRounds changes do not bring it.
    template <typename Ready>
    bool until(Ready ready) {
        for (const int start = changes_; !ready();) {
            if (changes_ - start >= kEventRounds) return false;
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        }
        return true;
    }

private:
    QFileSystemWatcher watcher_;
    int changes_ = 0;
};
