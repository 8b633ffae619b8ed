#include "desktop/refusal_in_front.h"

#include <QCoreApplication>
#include <QDialog>
#include <QEvent>
#include <QGuiApplication>
#include <QWidget>

#include <xcb/xcb.h>

#include <algorithm>
#include <cstdlib>

namespace {

xcb_connection_t* x_connection() {
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->connection() : nullptr;
}

}  // namespace

StartMessagesInFront::StartMessagesInFront() { QCoreApplication::instance()->installEventFilter(this); }

void StartMessagesInFront::hear_of_new_windows() {
    if (listening_) return;
    listening_ = true;
    xcb_connection_t* c = x_connection();
    if (!c) return;
    // A new window of any program on the screen is a map of a child of the
    // root window, heard of by asking for the root's substructure as well as
    // what Qt asks for there.
    for (xcb_screen_iterator_t it = xcb_setup_roots_iterator(xcb_get_setup(c)); it.rem; xcb_screen_next(&it)) {
        const xcb_window_t root = it.data->root;
        xcb_get_window_attributes_reply_t* attributes =
            xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, root), nullptr);
        if (!attributes) continue;
        const std::uint32_t mask = attributes->your_event_mask;
        std::free(attributes);
        const std::uint32_t wider = mask | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_change_window_attributes(c, root, XCB_CW_EVENT_MASK, &wider);
        roots_.push_back({root, mask});
    }
    xcb_flush(c);
    if (!roots_.empty()) QCoreApplication::instance()->installNativeEventFilter(this);
}

StartMessagesInFront::~StartMessagesInFront() {
    QCoreApplication* app = QCoreApplication::instance();
    if (!app) return;
    app->removeEventFilter(this);
    if (roots_.empty()) return;
    app->removeNativeEventFilter(this);
    if (xcb_connection_t* c = x_connection()) {
        for (const Root& root : roots_) xcb_change_window_attributes(c, root.window, XCB_CW_EVENT_MASK, &root.mask);
        xcb_flush(c);
    }
}

bool StartMessagesInFront::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Show)
        if (auto* shown = qobject_cast<QDialog*>(watched); shown && shown->isWindow()) {
            // Most starts show no message: the server is asked nothing until one is.
            hear_of_new_windows();
            message_ = shown;
            to_front();
        }
    return false;
}

bool StartMessagesInFront::nativeEventFilter(const QByteArray& type, void* message, qintptr*) {
    if (type != "xcb_generic_event_t" || !message_) return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    if ((event->response_type & 0x7f) != XCB_MAP_NOTIFY) return false;
    const auto* map = reinterpret_cast<const xcb_map_notify_event_t*>(event);
    const bool on_root =
        std::any_of(roots_.begin(), roots_.end(), [&](const Root& root) { return root.window == map->event; });
    // A menu or a tool tip of another program (override-redirect) takes no
    // front and no keyboard: taking the keyboard from it would close it.
    if (on_root && !map->override_redirect && map->window != message_->winId()) to_front();
    return false;
}

void StartMessagesInFront::to_front() {
    // From the event loop: the message finishes being shown first, and the
    // window that opened is on the screen when the message is raised over it.
    QMetaObject::invokeMethod(
        this,
        [this] {
            if (!message_ || !message_->isVisible()) return;
            message_->raise();
            message_->activateWindow();
        },
        Qt::QueuedConnection);
}
