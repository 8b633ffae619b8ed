// A refusal to start stands in front, on a real X server (Xvfb) of the test's
// own, with no window manager and under openbox: the main window of another
// copy that opens after the refusal is shown does not hide it, nor take the
// keyboard from it.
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
#include <QWidget>
#include <QWindow>

#include <xcb/xcb.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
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

// An X server of the test's own on a free display (Xvfb picks it), and a
// window manager on it where asked; both stopped at the end.
class OwnXServer {
public:
    OwnXServer() {
        int ends[2];
        if (::pipe2(ends, O_CLOEXEC) != 0) return;
        server_ = start_program({"Xvfb", "-displayfd", std::to_string(ends[1]), "-screen", "0", "1280x1024x24",
                                 "-nolisten", "tcp"},
                                "", ends[1]);
        ::close(ends[1]);
        // The display's number, written once the server takes connections;
        // the end of the pipe alone if it never does.
        std::string number;
        char c;
        while (::read(ends[0], &c, 1) == 1 && c != '\n') number += c;
        ::close(ends[0]);
        if (!number.empty()) display_ = ":" + number;
    }
    ~OwnXServer() {
        stop_program(window_manager_);
        stop_program(server_);
    }
    OwnXServer(const OwnXServer&) = delete;
    OwnXServer& operator=(const OwnXServer&) = delete;

    // Empty when the server did not start.
    const std::string& display() const { return display_; }

    // Starts the window manager and waits until it manages the screen (it
    // names itself on the root window), event by event; false if it ends
    // before.
    bool start_window_manager(const std::string& program) {
        xcb_connection_t* c = xcb_connect(display_.c_str(), nullptr);
        const std::unique_ptr<xcb_connection_t, void (*)(xcb_connection_t*)> connection(c, xcb_disconnect);
        if (xcb_connection_has_error(c)) return false;
        const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
        const std::uint32_t mask = XCB_EVENT_MASK_PROPERTY_CHANGE;
        xcb_change_window_attributes(c, root, XCB_CW_EVENT_MASK, &mask);
        const xcb_atom_t check = atom(c, "_NET_SUPPORTING_WM_CHECK");
        // The window manager holds one end of the pipe: the other reads its end.
        int ends[2];
        if (::pipe2(ends, O_CLOEXEC) != 0) return false;
        window_manager_ = start_program({program}, display_, ends[1]);
        ::close(ends[1]);
        bool managed = false;
        while (!(managed = has_property(c, root, check))) {
            while (xcb_generic_event_t* event = xcb_poll_for_event(c)) std::free(event);
            pollfd wait[2] = {{xcb_get_file_descriptor(c), POLLIN, 0}, {ends[0], POLLIN, 0}};
            if (::poll(wait, 2, -1) < 0 && errno != EINTR) break;
            if (wait[1].revents != 0 || xcb_connection_has_error(c)) break;  // it ended, or the server did
        }
        ::close(ends[0]);
        return managed;
    }

    static xcb_atom_t atom(xcb_connection_t* c, const char* name) {
        xcb_intern_atom_reply_t* r = xcb_intern_atom_reply(
            c, xcb_intern_atom(c, 0, static_cast<std::uint16_t>(std::strlen(name)), name), nullptr);
        const xcb_atom_t a = r ? r->atom : static_cast<xcb_atom_t>(XCB_ATOM_NONE);
        std::free(r);
        return a;
    }
    static bool has_property(xcb_connection_t* c, xcb_window_t w, xcb_atom_t name) {
        xcb_get_property_reply_t* r =
            xcb_get_property_reply(c, xcb_get_property(c, 0, w, name, XCB_GET_PROPERTY_TYPE_ANY, 0, 1), nullptr);
        const bool has = r && r->type != XCB_ATOM_NONE;
        std::free(r);
        return has;
    }

private:
    pid_t server_ = -1;
    pid_t window_manager_ = -1;
    std::string display_;
};

// Handles the events of the X server as they come until `ready` holds; false
// if kEventRounds rounds of them do not bring it.
template <typename Ready>
bool after_x_events(Ready ready) {
    for (int round = 0; !ready(); ++round) {
        if (round == kEventRounds) return false;
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    return true;
}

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

// Waits until the window manager has handled every request this program made
// before: it answers a request for a new window's frame extents by setting
// them on that window, after whatever it was asked before.
class WindowManagerDone : public QAbstractNativeEventFilter {
public:
    explicit WindowManagerDone(xcb_connection_t* c) : c_(c) {}

    bool wait() {
        const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c_)).data->root;
        probe_ = xcb_generate_id(c_);
        const std::uint32_t mask = XCB_EVENT_MASK_PROPERTY_CHANGE;
        xcb_create_window(c_, XCB_COPY_FROM_PARENT, probe_, root, 0, 0, 10, 10, 0, XCB_WINDOW_CLASS_INPUT_OUTPUT,
                          XCB_COPY_FROM_PARENT, XCB_CW_EVENT_MASK, &mask);
        xcb_client_message_event_t ask{};
        ask.response_type = XCB_CLIENT_MESSAGE;
        ask.format = 32;
        ask.window = probe_;
        ask.type = OwnXServer::atom(c_, "_NET_REQUEST_FRAME_EXTENTS");
        xcb_send_event(c_, 0, root, XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                       reinterpret_cast<const char*>(&ask));
        xcb_flush(c_);
        QCoreApplication::instance()->installNativeEventFilter(this);
        after_x_events([this] { return answered_; });
        QCoreApplication::instance()->removeNativeEventFilter(this);
        xcb_destroy_window(c_, probe_);
        return answered_;
    }

    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override {
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        if (type == "xcb_generic_event_t" && (event->response_type & 0x7f) == XCB_PROPERTY_NOTIFY &&
            reinterpret_cast<const xcb_property_notify_event_t*>(event)->window == probe_)
            answered_ = true;
        return false;
    }

private:
    xcb_connection_t* c_;
    xcb_window_t probe_ = XCB_WINDOW_NONE;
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
            xcb_connection_t* c = qGuiApp->nativeInterface<QNativeInterface::QX11Application>()->connection();
            std::vector<std::string> notices;
            enter_work_folder(notices, [&](const fs::path&) {
                QMessageBox refusal(QMessageBox::Critical, QStringLiteral("Vortanel"),
                                    QStringLiteral("В рабочей папке уже работает другая копия Vortanel."));
                refusal.show();
                if (!after_x_events([&] { return refusal.isActiveWindow(); })) {
                    out = "the refusal never had the keyboard";
                    return false;
                }
                QWidget other;
                other.setWindowTitle(QStringLiteral("Vortanel"));
                other.setGeometry(0, 0, 1200, 900);
                other.show();
                if (!after_x_events([&] { return other.windowHandle() && other.windowHandle()->isExposed(); })) {
                    out = "the other window never came on the screen";
                    return false;
                }
                // What the refusal does once it hears of the other window.
                QCoreApplication::sendPostedEvents();
                if (window_manager && !WindowManagerDone(c).wait()) {
                    out = "the window manager never answered";
                    return false;
                }
                const xcb_window_t refusal_frame = top_level_of(c, static_cast<xcb_window_t>(refusal.winId()));
                const xcb_window_t other_frame = top_level_of(c, static_cast<xcb_window_t>(other.winId()));
                xcb_query_tree_reply_t* tree =
                    xcb_query_tree_reply(c, xcb_query_tree(c, xcb_setup_roots_iterator(xcb_get_setup(c)).data->root), nullptr);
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
    ASSERT_FALSE(x.display().empty()) << "Xvfb did not start";
    EXPECT_EQ(refusal_and_a_window_opening_after_it(x.display(), false), "refusal in front, keyboard in the refusal");
}

TEST(StartRefusal, StandsInFrontOfAWindowOpeningAfterItUnderOpenbox) {
    ASSERT_TRUE(installed("Xvfb")) << "Xvfb (xvfb, scripts/install-deps.sh)";
    ASSERT_TRUE(installed("openbox")) << "openbox (scripts/install-deps.sh)";
    OwnXServer x;
    ASSERT_FALSE(x.display().empty()) << "Xvfb did not start";
    ASSERT_TRUE(x.start_window_manager("openbox"));
    EXPECT_EQ(refusal_and_a_window_opening_after_it(x.display(), true), "refusal in front, keyboard in the refusal");
}
