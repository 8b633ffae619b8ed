// A refusal to start stands in front, on a real X server (Xvfb) of the test's
// own, with no window manager and under openbox: the main window of another
// copy that opens after the refusal is shown does not hide it, nor take the
// keyboard from it. Every wait on the server or the window manager ends: by
// the answer to a question asked after what it waits for, or, should the
// server or the window manager hang, after kXAnswerSeconds on the clock; a
// wait that fails names what it waited for.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QAbstractNativeEventFilter>
#include <QApplication>
#include <QGuiApplication>
#include <QMessageBox>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <xcb/xcb.h>

#include <algorithm>
#include <chrono>
#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "desktop/program_start.h"
#include "support/child_run.h"
#include "support/temp_folder.h"
#include "support/window_events.h"

namespace fs = std::filesystem;

namespace {

// Whether a program of that name is on the PATH.
bool installed(const std::string& program) {
    const char* path = std::getenv("PATH");
    const std::string folders = path ? path : "";
    for (std::size_t start = 0; start <= folders.size();) {
        const std::size_t end = std::min(folders.find(':', start), folders.size());
        if (end > start && ::access((folders.substr(start, end - start) + "/" + program).c_str(), X_OK) == 0) return true;
        start = end + 1;
    }
    return false;
}

// Starts the program with its arguments on `display`, its output thrown away;
// `keep_open` stays open in it.
pid_t start_program(const std::vector<std::string>& arguments, const std::string& display, int keep_open = -1) {
    const pid_t pid = ::fork();
    if (pid != 0) return pid;
    if (keep_open >= 0) ::fcntl(keep_open, F_SETFD, 0);
    const int null = ::open("/dev/null", O_RDWR);
    ::dup2(null, STDOUT_FILENO);
    ::dup2(null, STDERR_FILENO);
    if (!display.empty()) ::setenv("DISPLAY", display.c_str(), 1);
    std::vector<char*> argv;
    for (const std::string& a : arguments) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    ::execvp(argv[0], argv.data());
    ::_exit(127);
}

void stop_program(pid_t pid) {
    if (pid <= 0) return;
    ::kill(pid, SIGTERM);
    int status = 0;
    ::waitpid(pid, &status, 0);
}

// Far beyond the time an X server or a window manager takes to start or to
// answer a request on a machine loaded many times over (a second at most):
// only one that hangs makes a wait last this long, and the test then fails,
// naming what it waited for.
constexpr int kXAnswerSeconds = 30;

using Clock = std::chrono::steady_clock;

// Waits until one of `fds` can be read (or has ended); false once `deadline`
// has passed.
bool readable_before(std::vector<pollfd>& fds, Clock::time_point deadline) {
    for (;;) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
        if (left <= 0) return false;
        for (pollfd& fd : fds) fd.revents = 0;
        const int ready = ::poll(fds.data(), fds.size(), static_cast<int>(left));
        if (ready > 0 || (ready < 0 && errno != EINTR)) return true;
    }
}

xcb_atom_t atom(xcb_connection_t* c, const char* name) {
    xcb_intern_atom_reply_t* r =
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, static_cast<std::uint16_t>(std::strlen(name)), name), nullptr);
    const xcb_atom_t a = r ? r->atom : static_cast<xcb_atom_t>(XCB_ATOM_NONE);
    std::free(r);
    return a;
}

bool has_property(xcb_connection_t* c, xcb_window_t w, xcb_atom_t name) {
    xcb_get_property_reply_t* r =
        xcb_get_property_reply(c, xcb_get_property(c, 0, w, name, XCB_GET_PROPERTY_TYPE_ANY, 0, 1), nullptr);
    const bool has = r && r->type != XCB_ATOM_NONE;
    std::free(r);
    return has;
}

xcb_window_t root_of(xcb_connection_t* c) { return xcb_setup_roots_iterator(xcb_get_setup(c)).data->root; }

// A window no one sees, whose property changes this program hears of: what a
// question about it is answered with.
xcb_window_t question_window(xcb_connection_t* c) {
    const xcb_window_t w = xcb_generate_id(c);
    const std::uint32_t mask = XCB_EVENT_MASK_PROPERTY_CHANGE;
    xcb_create_window(c, XCB_COPY_FROM_PARENT, w, root_of(c), 0, 0, 10, 10, 0, XCB_WINDOW_CLASS_INPUT_OUTPUT,
                      XCB_COPY_FROM_PARENT, XCB_CW_EVENT_MASK, &mask);
    return w;
}

// Asks the window manager for the frame extents of `w`: it answers by setting
// them on `w`, from its event loop, after whatever it was asked before.
void ask_frame_extents(xcb_connection_t* c, xcb_window_t w) {
    xcb_client_message_event_t ask{};
    ask.response_type = XCB_CLIENT_MESSAGE;
    ask.format = 32;
    ask.window = w;
    ask.type = atom(c, "_NET_REQUEST_FRAME_EXTENTS");
    xcb_send_event(c, 0, root_of(c), XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                   reinterpret_cast<const char*>(&ask));
    xcb_flush(c);
}

// An X server of the test's own on a free display (Xvfb picks it), and a
// window manager on it where asked; both stopped at the end.
class OwnXServer {
public:
    OwnXServer() {
        int ends[2];
        if (::pipe2(ends, O_CLOEXEC) != 0) {
            problem_ = std::string("pipe: ") + std::strerror(errno);
            return;
        }
        server_ = start_program({"Xvfb", "-displayfd", std::to_string(ends[1]), "-screen", "0", "1280x1024x24",
                                 "-nolisten", "tcp"},
                                "", ends[1]);
        ::close(ends[1]);
        // The display's number, written once the server takes connections;
        // the end of the pipe alone if it never does.
        std::string number;
        std::vector<pollfd> wait{{ends[0], POLLIN, 0}};
        const Clock::time_point deadline = Clock::now() + std::chrono::seconds(kXAnswerSeconds);
        bool in_time = true;
        char c;
        while ((in_time = readable_before(wait, deadline)) && ::read(ends[0], &c, 1) == 1 && c != '\n') number += c;
        ::close(ends[0]);
        if (!in_time)
            problem_ = "Xvfb gave no display within " + std::to_string(kXAnswerSeconds) + " s";
        else if (number.empty())
            problem_ = "Xvfb ended before it took connections";
        else
            display_ = ":" + number;
    }
    ~OwnXServer() {
        stop_program(window_manager_);
        stop_program(server_);
    }
    OwnXServer(const OwnXServer&) = delete;
    OwnXServer& operator=(const OwnXServer&) = delete;

    // Empty when the server did not start, with problem() saying why.
    const std::string& display() const { return display_; }
    const std::string& problem() const { return problem_; }

    // Starts the window manager and waits until it manages the screen and
    // answers requests; what went wrong, or "". A window manager names itself
    // on the root window early in its start, before it manages windows:
    // openbox 3.6 takes a window mapped in that gap for one already gone
    // again ("Trying to manage unmapped window") and never manages it, and the
    // window never reaches the screen; a request that reaches it there goes
    // unanswered. So it is asked, again each tenth of a second, for a
    // window's frame extents, until it answers from its event loop, its start
    // over.
    std::string start_window_manager(const std::string& program) {
        xcb_connection_t* c = xcb_connect(display_.c_str(), nullptr);
        const std::unique_ptr<xcb_connection_t, void (*)(xcb_connection_t*)> connection(c, xcb_disconnect);
        if (xcb_connection_has_error(c)) return "no connection to the X server " + display_;
        const xcb_window_t root = root_of(c);
        const std::uint32_t mask = XCB_EVENT_MASK_PROPERTY_CHANGE;
        xcb_change_window_attributes(c, root, XCB_CW_EVENT_MASK, &mask);
        const xcb_atom_t check = atom(c, "_NET_SUPPORTING_WM_CHECK");
        const xcb_window_t question = question_window(c);
        // The window manager holds one end of the pipe: the other reads its end.
        int ends[2];
        if (::pipe2(ends, O_CLOEXEC) != 0) return std::string("pipe: ") + std::strerror(errno);
        window_manager_ = start_program({program}, display_, ends[1]);
        ::close(ends[1]);
        std::vector<pollfd> wait{{xcb_get_file_descriptor(c), POLLIN, 0}, {ends[0], POLLIN, 0}};
        const Clock::time_point deadline = Clock::now() + std::chrono::seconds(kXAnswerSeconds);
        std::string problem;
        bool named = false, answered = false;
        for (;;) {
            while (xcb_generic_event_t* event = xcb_poll_for_event(c)) {
                const auto* property = reinterpret_cast<const xcb_property_notify_event_t*>(event);
                if ((event->response_type & 0x7f) == XCB_PROPERTY_NOTIFY && property->window == question)
                    answered = true;
                std::free(event);
            }
            if (answered) break;
            if (!named) named = has_property(c, root, check);
            if (named) ask_frame_extents(c, question);
            const std::string awaited = named ? " answered a request" : " managed the screen";
            const Clock::time_point asked = Clock::now();
            if (!readable_before(wait, named ? std::min(deadline, asked + std::chrono::milliseconds(100)) : deadline) &&
                Clock::now() >= deadline) {
                problem = program + " had not" + awaited + " after " + std::to_string(kXAnswerSeconds) + " s";
                break;
            }
            if (wait[1].revents != 0) {
                problem = program + " ended before it" + awaited;
                break;
            }
            if (xcb_connection_has_error(c)) {
                problem = "the X server ended before " + program + awaited;
                break;
            }
        }
        ::close(ends[0]);
        return problem;
    }

private:
    pid_t server_ = -1;
    pid_t window_manager_ = -1;
    std::string display_;
    std::string problem_;
};

// The window of the root window's children that holds w (w itself, or the
// frame a window manager put it in).
xcb_window_t top_level_of(xcb_connection_t* c, xcb_window_t w) {
    for (;;) {
        xcb_query_tree_reply_t* tree = xcb_query_tree_reply(c, xcb_query_tree(c, w), nullptr);
        if (!tree) return w;
        const xcb_window_t parent = tree->parent, root = tree->root;
        std::free(tree);
        if (parent == root || parent == XCB_WINDOW_NONE) return w;
        w = parent;
    }
}

// The window manager (or, with none, the X server) asked, round after round,
// a question it answers only after everything asked of it before: once the
// answer is in, so is every event that what this program asked before
// brought. Two rounds in a row that bring nothing but the answers find the
// server and the window manager done with all they were asked.
//
// The window manager is asked by taking the desktops' names off the root
// window: openbox names its desktops, and sets the names again from its event
// loop, after what it was asked before, and does nothing else of it. (A
// window's frame extents, which OwnXServer asks as openbox starts, would do
// too, but openbox answers them by pretending to manage a window, from memory
// it never set, and asked so here it left the refusal's call for the keyboard
// unanswered in about one run in ten under load.)
class XRounds : public QAbstractNativeEventFilter {
public:
    XRounds(xcb_connection_t* c, bool window_manager)
        : c_(c), window_manager_(window_manager), root_(root_of(c)), asked_(atom(c, window_manager ? "_NET_DESKTOP_NAMES" : "VORTANEL_TEST_QUESTION")) {
        if (!window_manager_) question_ = question_window(c);
        QCoreApplication::instance()->installNativeEventFilter(this);
    }
    ~XRounds() override {
        QCoreApplication::instance()->removeNativeEventFilter(this);
        if (question_ != XCB_WINDOW_NONE) xcb_destroy_window(c_, question_);
        xcb_flush(c_);
    }
    XRounds(const XRounds&) = delete;
    XRounds& operator=(const XRounds&) = delete;

    enum class End { Ready,
                     Done,
                     NoAnswer,
                     NeverDone };

    // Handles the events in hand and asks, round after round, until `ready`
    // holds (Ready) or two rounds in a row bring nothing but the answers
    // (Done): what this program asked is then done and nothing more comes.
    // NoAnswer: one question was not answered within kXAnswerSeconds (the
    // window manager or the server hangs).
    template <typename Ready>
    End until(Ready ready) {
        int quiet = 0;
        for (int round = 0; round < kEventRounds; ++round) {
            const int before = events_;
            handle_events_in_hand();
            if (ready()) return End::Ready;
            if (!ask()) return End::NoAnswer;
            handle_events_in_hand();
            if (ready()) return End::Ready;
            quiet = events_ == before ? quiet + 1 : 0;
            if (quiet == 2) return End::Done;
        }
        return End::NeverDone;
    }

    // Why a wait for `what` ended without it.
    std::string failed(End end, const std::string& what) const {
        const std::string asked = window_manager_ ? "the window manager" : "the X server";
        switch (end) {
            case End::Ready: return "";
            case End::Done: return what + ", and " + asked + " had done all it was asked";
            case End::NoAnswer: return what + ": " + asked + " did not answer within " + std::to_string(kXAnswerSeconds) + " s";
            case End::NeverDone: return what + ": events kept coming";
        }
        return what;
    }

    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override {
        if (type != "xcb_generic_event_t") return false;
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        const auto* property = reinterpret_cast<const xcb_property_notify_event_t*>(event);
        if ((event->response_type & 0x7f) != XCB_PROPERTY_NOTIFY ||
            property->window != (window_manager_ ? root_ : question_) || property->atom != asked_)
            ++events_;
        else if (property->state == XCB_PROPERTY_NEW_VALUE)
            answered_ = true;
        return false;
    }

private:
    static void handle_events_in_hand() {
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        QCoreApplication::sendPostedEvents();
    }

    // Asks the question and handles the events until its answer; false if
    // none came within kXAnswerSeconds.
    bool ask() {
        answered_ = false;
        if (window_manager_)
            xcb_delete_property(c_, root_, asked_);
        else  // the server tells of a property changed after it has done all it was asked before
            xcb_change_property(c_, XCB_PROP_MODE_APPEND, question_, asked_, XCB_ATOM_INTEGER, 32, 0, nullptr);
        xcb_flush(c_);
        bool too_late = false;
        QTimer bound;
        bound.setSingleShot(true);
        QObject::connect(&bound, &QTimer::timeout, [&] { too_late = true; });
        bound.start(std::chrono::seconds(kXAnswerSeconds));
        while (!answered_ && !too_late) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        return answered_;
    }

    xcb_connection_t* c_;
    bool window_manager_;
    xcb_window_t root_;
    xcb_window_t question_ = XCB_WINDOW_NONE;
    xcb_atom_t asked_;
    int events_ = 0;
    bool answered_ = false;
};

// In a child process on the display: a start refused as Vortanel refuses it
// when another copy works in the folder (the refusal shown while the start
// goes on), and the other copy's main window opening over it once it is on
// the screen. What the child hands back: where the refusal ended and who has
// the keyboard, or what went wrong.
std::string refusal_and_a_window_opening_after_it(const std::string& display, bool window_manager) {
    TempFolder home;
    const ChildResult child = run_in_child(
        [&](std::string& out) {
            ::setenv("QT_QPA_PLATFORM", "xcb", 1);
            ::setenv("DISPLAY", display.c_str(), 1);
            ::setenv("VORTANEL_HOME", (home.path() / "Vortanel").c_str(), 1);
            static int argc = 1;
            static char name[] = "vortanel";
            static char* argv[] = {name, nullptr};
            QApplication app(argc, argv);
            // The refusal is shown on purpose, answered by no one.
            const ModalsShown refusal_shown(dialog_types<QMessageBox>());
            xcb_connection_t* c = qGuiApp->nativeInterface<QNativeInterface::QX11Application>()->connection();
            XRounds x(c, window_manager);
            std::vector<std::string> notices;
            enter_work_folder(notices, [&](const fs::path&) {
                QMessageBox refusal(QMessageBox::Critical, QStringLiteral("Vortanel"),
                                    QStringLiteral("В рабочей папке уже работает другая копия Vortanel."));
                refusal.show();
                const auto on_screen = [](const QWidget& w) { return w.windowHandle() && w.windowHandle()->isExposed(); };
                if (const XRounds::End end = x.until([&] { return refusal.isActiveWindow(); });
                    end != XRounds::End::Ready) {
                    out = x.failed(end, on_screen(refusal) ? "the refusal never had the keyboard"
                                                           : "the refusal never had the keyboard nor came on the screen");
                    return false;
                }
                QWidget other;
                other.setWindowTitle(QStringLiteral("Vortanel"));
                other.setGeometry(0, 0, 1200, 900);
                other.show();
                if (const XRounds::End end = x.until([&] { return on_screen(other); }); end != XRounds::End::Ready) {
                    out = x.failed(end, "the other window never came on the screen");
                    return false;
                }
                // What the refusal does once it hears of the other window,
                // and what the window manager does of it.
                if (const XRounds::End end = x.until([] { return false; }); end != XRounds::End::Done) {
                    out = x.failed(end, "the refusal's answer to the other window");
                    return false;
                }
                const xcb_window_t refusal_frame = top_level_of(c, static_cast<xcb_window_t>(refusal.winId()));
                const xcb_window_t other_frame = top_level_of(c, static_cast<xcb_window_t>(other.winId()));
                xcb_query_tree_reply_t* tree = xcb_query_tree_reply(c, xcb_query_tree(c, root_of(c)), nullptr);
                // The root's children from the bottom up.
                const xcb_window_t* children = xcb_query_tree_children(tree);
                const std::vector<xcb_window_t> stack(children, children + xcb_query_tree_children_length(tree));
                std::free(tree);
                const auto at = [&](xcb_window_t w) { return std::find(stack.begin(), stack.end(), w) - stack.begin(); };
                out = at(refusal_frame) > at(other_frame) ? "refusal in front" : "refusal hidden";
                xcb_get_input_focus_reply_t* focus = xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr);
                const xcb_window_t keyboard = focus ? top_level_of(c, focus->focus) : static_cast<xcb_window_t>(XCB_WINDOW_NONE);
                std::free(focus);
                out += keyboard == refusal_frame ? ", keyboard in the refusal"
                       : keyboard == other_frame ? ", keyboard in the other window"
                                                 : ", keyboard elsewhere";
                return false;
            });
        },
        60, 1 << 20);
    if (child.end != ChildResult::End::Finished) return "the child " + child.detail;
    return child.output;
}

}  // namespace

TEST(StartRefusal, StandsInFrontOfAWindowOpeningAfterItWithNoWindowManager) {
    ASSERT_TRUE(installed("Xvfb")) << "Xvfb (xvfb, scripts/install-deps.sh)";
    const OwnXServer x;
    ASSERT_FALSE(x.display().empty()) << x.problem();
    EXPECT_EQ(refusal_and_a_window_opening_after_it(x.display(), false), "refusal in front, keyboard in the refusal");
}

TEST(StartRefusal, StandsInFrontOfAWindowOpeningAfterItUnderOpenbox) {
    ASSERT_TRUE(installed("Xvfb")) << "Xvfb (xvfb, scripts/install-deps.sh)";
    ASSERT_TRUE(installed("openbox")) << "openbox (scripts/install-deps.sh)";
    OwnXServer x;
    ASSERT_FALSE(x.display().empty()) << x.problem();
    ASSERT_EQ(x.start_window_manager("openbox"), "");
    EXPECT_EQ(refusal_and_a_window_opening_after_it(x.display(), true), "refusal in front, keyboard in the refusal");
}
