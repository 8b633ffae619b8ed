// Waits of the window tests that no clock decides. On the offscreen platform
// the tests run on, a window reaches the screen, takes the keyboard and closes
// through events that the program and Qt post: the events in hand, handled
// round after round, bring the state a test waits for, or it never comes. How
// fast the machine runs changes how long a round takes, never how many. A
// dialog is answered once it is shown, and a wait for another program's
// writes ends with that program.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QDialog>
#include <QFileSystemWatcher>
#include <QInputDialog>
#include <QMessageBox>
#include <QMetaObject>
#include <QPointer>
#include <QProgressDialog>
#include <QScreen>
#include <QSocketNotifier>
#include <QString>
#include <QWidget>
#include <QWindow>

#include <errno.h>
#include <fcntl.h>
#include <unistd.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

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

// Dialog types, named by their classes: those a step may show in passing
// without waiting for an answer (a modal progress bar, say), for
// DialogAnswers and answer_dialog.
using DialogTypes = std::vector<const QMetaObject*>;

template <typename... Dialogs>
DialogTypes dialog_types() {
    return {&Dialogs::staticMetaObject...};
}

// While one lives, a modal window shown that no living watch answers or lets
// pass would wait for a user who never comes: it fails the test at once,
// named by its class, title and text, and is closed, so that the step goes on
// and ends. Watches may nest (the program's own for every test, one for the
// message boxes of a whole test, one for a step's file dialog); the newest
// one names the stray window.
class DialogWatch : public QObject {
public:
    DialogWatch(const DialogWatch&) = delete;
    DialogWatch& operator=(const DialogWatch&) = delete;

protected:
    DialogWatch(const QMetaObject& answered, DialogTypes passing) : DialogWatch(&answered, std::move(passing)) {}
    // A watch that answers no dialog: it only lets those of `passing` pass.
    explicit DialogWatch(DialogTypes passing) : DialogWatch(nullptr, std::move(passing)) {}
    ~DialogWatch() override { std::erase(living(), this); }

    // Called for each widget of the answered type as it is shown.
    virtual void shown(QWidget* /*dialog*/) {}

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::Show || !watched->isWidgetType()) return false;
        auto* widget = static_cast<QWidget*>(watched);
        if (answered_ && widget->metaObject()->inherits(answered_))
            shown(widget);
        else if (this == living().back() && widget->isWindow() && widget->isModal() && !expected(widget))
            close_stray(widget);
        return false;
    }

private:
    DialogWatch(const QMetaObject* answered, DialogTypes passing) : answered_(answered), passing_(std::move(passing)) {
        living().push_back(this);
        QCoreApplication::instance()->installEventFilter(this);
    }

    static std::vector<DialogWatch*>& living() {
        static std::vector<DialogWatch*> watches;
        return watches;
    }

    static bool expected(const QWidget* window) {
        const QMetaObject* type = window->metaObject();
        for (const DialogWatch* watch : living()) {
            if (watch->answered_ && type->inherits(watch->answered_)) return true;
            for (const QMetaObject* passing : watch->passing_)
                if (type->inherits(passing)) return true;
        }
        return false;
    }

    // Fails at once, while the window is as it was shown, and closes it from
    // the event loop that waits for it.
    static void close_stray(QWidget* window) {
        std::string awaited;
        for (const DialogWatch* watch : living())
            if (watch->answered_)
                awaited += (awaited.empty() ? "a " : " or a ") + std::string(watch->answered_->className());
        QString text;
        if (const auto* box = qobject_cast<const QMessageBox*>(window))
            text = box->text();
        else if (const auto* input = qobject_cast<const QInputDialog*>(window))
            text = input->labelText();
        else if (const auto* progress = qobject_cast<const QProgressDialog*>(window))
            text = progress->labelText();
        std::string shown = std::string("a ") + window->metaObject()->className();
        if (!window->windowTitle().isEmpty()) shown += " titled \"" + window->windowTitle().toStdString() + "\"";
        if (!text.isEmpty()) shown += " saying \"" + text.toStdString() + "\"";
        ADD_FAILURE() << shown << " was shown while " << (awaited.empty() ? "no modal window" : awaited)
                      << " was awaited, closed";
        QMetaObject::invokeMethod(
            window,
            [window] {
                if (auto* dialog = qobject_cast<QDialog*>(window))
                    dialog->done(QDialog::Rejected);
                else
                    window->close();
            },
            Qt::QueuedConnection);
    }

    const QMetaObject* const answered_;
    const DialogTypes passing_;
};

// While it lives, modal windows of these types may be shown and wait
// unanswered: a test that shows one on purpose, and closes it itself, names
// it so. Any other modal window still fails the test (DialogWatch).
class ModalsShown : public DialogWatch {
public:
    explicit ModalsShown(DialogTypes types) : DialogWatch(std::move(types)) {}
};

// The watch of every window test program: made with the program's
// application object and gone with it, so that a modal window shown outside
// any step that awaits one (DialogAnswers, answer_dialog, ModalsShown) fails
// the test at once instead of waiting for a user until ctest's limit. The
// window test programs' main makes it (window_test_main.cpp).
inline void watch_every_modal_window() {
    class EveryModal : public DialogWatch {
    public:
        EveryModal() : DialogWatch(DialogTypes{}) { setParent(QCoreApplication::instance()); }
    };
    new EveryModal;
}

// Answers each dialog of type Dialog that is shown while this lives, with
// `answer`, as soon as the dialog waits for the user: from the dialog's own
// event loop, which handles the call its Show event queues, so an answer
// never comes before its dialog. A dialog the user cannot reach (another
// modal window is over it) and one that `answer` leaves open are rejected,
// each failing the test, which so fails at once instead of waiting for an
// answer for ever. One closed before its answer came waited for none. One
// that stands out of its screen, where the user may not reach its buttons,
// fails the test too. A modal window of another type fails the test and is
// closed (DialogWatch), unless it is one of `passing`.
template <typename Dialog>
class DialogAnswers : public DialogWatch {
public:
    explicit DialogAnswers(std::function<void(Dialog*)> answer, DialogTypes passing = {})
        : DialogWatch(Dialog::staticMetaObject, std::move(passing)), answer_(std::move(answer)) {}

protected:
    void shown(QWidget* widget) override {
        if (auto* shown = qobject_cast<Dialog*>(widget))
            QMetaObject::invokeMethod(
                this, [this, dialog = QPointer<Dialog>(shown)] { answer(dialog); }, Qt::QueuedConnection);
    }

private:
    void answer(const QPointer<Dialog>& dialog) {
        if (!dialog || !dialog->isVisible()) return;
        const char* const type = Dialog::staticMetaObject.className();
        if (dialog != QApplication::activeModalWidget()) {
            ADD_FAILURE() << "a " << type << " was shown out of the user's reach, rejected";
            dialog->reject();
            return;
        }
        if (const QScreen* screen = dialog->screen();
            screen && !screen->availableGeometry().contains(dialog->frameGeometry()))
            ADD_FAILURE() << "a " << type << " stood out of its screen, its buttons maybe out of the user's reach";
        answer_(dialog);
        if (dialog && dialog->isVisible()) {
            ADD_FAILURE() << "a " << type << " was left open by its answer, rejected";
            dialog->reject();
        }
    }

    std::function<void(Dialog*)> answer_;
};

// Does `act`, which opens a dialog of type Dialog and returns once it is
// closed (the dialog waits in an event loop of its own), and answers the
// dialog with `answer` (DialogAnswers). Any other dialog of that type shown
// meanwhile is rejected and fails the test; no dialog answered fails it too;
// a modal window of another type, unless it is one of `passing`, fails it and
// is closed.
template <typename Dialog, typename Act>
void answer_dialog(Act act, const std::function<void(Dialog*)>& answer, DialogTypes passing = {}) {
    bool answered = false;
    const DialogAnswers<Dialog> answers(
        [&](Dialog* dialog) {
            if (answered) {
                ADD_FAILURE() << "a second " << Dialog::staticMetaObject.className() << " was shown, rejected";
                dialog->reject();
                return;
            }
            answered = true;
            answer(dialog);
        },
        std::move(passing));
    act();
    if (!answered) ADD_FAILURE() << "no " << Dialog::staticMetaObject.className() << " was answered";
}

// What another process writes into a folder comes as events too: each change
// of the folder is one, and so is the end of the process, after which none
// will come. The watch begins when this is made, before the process is
// started through start().
class FolderChanges {
public:
    explicit FolderChanges(const QString& folder) : watcher_({folder}) {
        QObject::connect(&watcher_, &QFileSystemWatcher::directoryChanged, [this] { ++changes_; });
    }
    ~FolderChanges() { close_ends(); }
    FolderChanges(const FolderChanges&) = delete;
    FolderChanges& operator=(const FolderChanges&) = delete;

    // Starts the process through `launch` (true when it started), which need
    // give no handle on it (a program started detached): the process and
    // whatever it starts inherit one end of a pipe, and this program keeps
    // the other, which reads the end of the pipe once the last of them ended.
    template <typename Launch>
    bool start(Launch launch) {
        int ends[2];
        if (::pipe2(ends, O_CLOEXEC) != 0) return false;
        close_ends();
        read_end_ = ends[0];
        ended_ = false;
        end_ = std::make_unique<QSocketNotifier>(read_end_, QSocketNotifier::Read);
        QObject::connect(end_.get(), &QSocketNotifier::activated, [this] {
            char byte;
            const ssize_t got = ::read(read_end_, &byte, 1);
            if (got > 0 || (got < 0 && errno == EINTR)) return;  // nothing is written there: read on to the end
            ended_ = true;
            end_->setEnabled(false);
        });
        // Open to the process started, closed here once it has it.
        ::fcntl(ends[1], F_SETFD, 0);
        const bool started = launch();
        ::close(ends[1]);
        return started;
    }

    // Waits for the folder's next change, round after round, until `ready`
    // holds, however long the machine makes the other process take; false
    // once the process ended without bringing it, or if kEventRounds changes
    // do not. Without a process started there is nothing to wait for.
    template <typename Ready>
    bool until(Ready ready) {
        for (const int start = changes_; !ready();) {
            if (ended_) return false;  // `ready` was asked after the end: nothing more will come
            if (changes_ - start >= kEventRounds) return false;
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        }
        return true;
    }

private:
    void close_ends() {
        end_.reset();
        if (read_end_ >= 0) ::close(read_end_);
        read_end_ = -1;
    }

    QFileSystemWatcher watcher_;
    int changes_ = 0;
    int read_end_ = -1;
    std::unique_ptr<QSocketNotifier> end_;
    bool ended_ = true;
};
