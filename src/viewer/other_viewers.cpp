/*
 * Asks the X server, over the connection Qt already holds, which windows belong to other processes
 * of this program, and returns their outlines. For each X screen it gathers candidate windows,
 * drops those that are hidden, of another class or of this process, then measures the rest and
 * converts them to Qt's units. The helpers turn a failed request into null, an empty string or 0,
 * so a window that closes during the scan doesn't stop it.
 */
#include "viewer/other_viewers.h"

#include <QGuiApplication>
#include <QScreen>

#include <xcb/xcb.h>
#include <xcb/xproto.h>

#include <unistd.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>

namespace {

// An xcb reply, freed with free().
template <typename T>
using Reply = std::unique_ptr<T, decltype(&std::free)>;

// Takes ownership of a reply. A failed request gives null, which the pointer holds without calling
// free, so callers test it before reading.
template <typename T>
Reply<T> reply(T* r) {
    return Reply<T>(r, &std::free);
}

xcb_atom_t atom(xcb_connection_t* c, const char* name) {
    // The argument 1 means "only if it exists": a name that no program has registered yields
    // XCB_ATOM_NONE instead of a new atom.
    const auto r = reply(xcb_intern_atom_reply(
        c, xcb_intern_atom(c, 1, static_cast<std::uint16_t>(std::strlen(name)), name), nullptr));
    return r ? r->atom : static_cast<xcb_atom_t>(XCB_ATOM_NONE);
}

// A property's value as bytes; empty where the window has none.
std::string property(xcb_connection_t* c, xcb_window_t w, xcb_atom_t name, xcb_atom_t type) {
    if (name == XCB_ATOM_NONE) return {};
    // The length limit counts four-byte units, so at most 4096 bytes arrive: 1024 window ids or
    // cardinals. A value of another type than the one asked for comes back with length 0.
    const auto r = reply(xcb_get_property_reply(c, xcb_get_property(c, 0, w, name, type, 0, 1024), nullptr));
    if (!r) return {};
    const int length = xcb_get_property_value_length(r.get());
    if (length <= 0) return {};
    return std::string(static_cast<const char*>(xcb_get_property_value(r.get())), static_cast<std::size_t>(length));
}

// Reads the 32-bit value at an index, or 0 where the bytes end too soon: index 3 needs 16 bytes.
// Copying avoids an unaligned read.
std::uint32_t cardinal(const std::string& bytes, std::size_t index) {
    std::uint32_t value = 0;
    if (bytes.size() >= (index + 1) * sizeof value) std::memcpy(&value, bytes.data() + index * sizeof value, sizeof value);
    return value;
}

// The class half of WM_CLASS ("instance\0class\0").
std::string_view window_class(const std::string& wm_class) {
    // For "a\0B\0" the first null is at 1, the rest is "B\0" and the result "B". The result points
    // into the argument, which must outlive it.
    const std::size_t end_of_instance = wm_class.find('\0');
    if (end_of_instance == std::string::npos) return {};
    std::string_view rest(wm_class);
    rest.remove_prefix(end_of_instance + 1);
    const std::size_t end = rest.find('\0');
    return end == std::string_view::npos ? rest : rest.substr(0, end);
}

}  // namespace

std::vector<QRect> other_viewer_windows() {
    std::vector<QRect> found;
    if (!qGuiApp) return found;
    // Null when Qt runs on another platform than X11, so the list stays empty there.
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11 || !x11->connection()) return found;
    xcb_connection_t* c = x11->connection();
    const xcb_atom_t client_list = atom(c, "_NET_CLIENT_LIST");
    const xcb_atom_t pid_atom = atom(c, "_NET_WM_PID");
    const xcb_atom_t extents_atom = atom(c, "_NET_FRAME_EXTENTS");
    const QByteArray own_class = QGuiApplication::applicationName().toUtf8();
    const auto own_pid = static_cast<std::uint32_t>(getpid());
    const QScreen* screen = QGuiApplication::primaryScreen();
    const double ratio = screen ? screen->devicePixelRatio() : 1.0;

    for (xcb_screen_iterator_t roots = xcb_setup_roots_iterator(xcb_get_setup(c)); roots.rem;
         xcb_screen_next(&roots)) {
        const xcb_window_t root = roots.data->root;
        // The windows a window manager manages, as it lists them; without one,
        // the root's children are the programs' windows themselves.
        std::vector<xcb_window_t> clients;
        const std::string listed = property(c, root, client_list, XCB_ATOM_WINDOW);
        for (std::size_t i = 0; i < listed.size() / sizeof(xcb_window_t); ++i) clients.push_back(cardinal(listed, i));
        if (clients.empty()) {
            if (const auto tree = reply(xcb_query_tree_reply(c, xcb_query_tree(c, root), nullptr))) {
                const xcb_window_t* children = xcb_query_tree_children(tree.get());
                // Copied out because the children lie inside the reply, which is freed at the end
                // of this block.
                clients.assign(children, children + xcb_query_tree_children_length(tree.get()));
            }
        }
        for (const xcb_window_t w : clients) {
            const auto attributes =
                reply(xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, w), nullptr));
            // Null attributes mean that the window has gone since it was listed. Override-redirect
            // windows are the menus and tooltips that bypass the window manager.
            if (!attributes || attributes->map_state != XCB_MAP_STATE_VIEWABLE || attributes->override_redirect)
                continue;
            if (window_class(property(c, w, XCB_ATOM_WM_CLASS, XCB_ATOM_STRING)) !=
                std::string_view(own_class.constData(), static_cast<std::size_t>(own_class.size())))
                continue;
            const std::string pid = property(c, w, pid_atom, XCB_ATOM_CARDINAL);
            // Without a process id a window can't be told from this program's own, so it is left
            // out.
            if (pid.empty() || cardinal(pid, 0) == own_pid) continue;
            const auto geometry = reply(xcb_get_geometry_reply(c, xcb_get_geometry(c, w), nullptr));
            // A window's own x and y are relative to its parent, which may be the manager's frame,
            // so its corner is translated to the root instead.
            const auto at = reply(
                xcb_translate_coordinates_reply(c, xcb_translate_coordinates(c, w, root, 0, 0), nullptr));
            if (!geometry || !at) continue;
            // The frame round it, where a window manager tells it.
            const std::string extents = property(c, w, extents_atom, XCB_ATOM_CARDINAL);
            // The property's order is left, right, top, bottom; where it is missing, all four are
            // 0 and the bare window counts.
            const int left = static_cast<int>(cardinal(extents, 0)), right = static_cast<int>(cardinal(extents, 1));
            const int top = static_cast<int>(cardinal(extents, 2)), bottom = static_cast<int>(cardinal(extents, 3));
            // A window at (110, 140) of 800 by 600 with extents 5, 5, 30, 5 becomes (105, 110),
            // 810 by 635.
            const QRect native(at->dst_x - left, at->dst_y - top, geometry->width + left + right,
                               geometry->height + top + bottom);
            // X counts native pixels, Qt scaled ones: at ratio 2 that frame becomes (53, 55), 405
            // by 318, halves rounding away from zero.
            found.emplace_back(static_cast<int>(std::lround(native.x() / ratio)),
                               static_cast<int>(std::lround(native.y() / ratio)),
                               static_cast<int>(std::lround(native.width() / ratio)),
                               static_cast<int>(std::lround(native.height() / ratio)));
        }
    }
    return found;
}
