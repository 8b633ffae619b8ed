/*
 * Turns the state of a program's windows into one line of text and back. Semicolons part the
 * entries and each opens with its name, so the reader takes them in whatever order they come and
 * can drop one without losing the next. Names and the order of numbers must stay the same in both
 * functions.
 */
#include "desktop/windows_handover.h"

#include <sstream>
#include <string>

std::string windows_text(const OtherProgramWindows& w) {
    std::ostringstream out;
    auto numbers = [&](const QRect& r) { out << ' ' << r.x() << ' ' << r.y() << ' ' << r.width() << ' ' << r.height(); };
    auto rect = [&](const char* name, const QRect& r) {
        out << name;
        numbers(r);
        out << ';';
    };
    if (!w.main.isEmpty()) rect("main", w.main);
    if (!w.tabs.isEmpty()) rect("tabs", w.tabs);
    for (const OpenWindow& o : w.windows) {
        if (o.rect.isEmpty()) continue;
        out << "window";
        numbers(o.rect);
        // An entry has four numbers or eight; leaving out the last four is how a window without a
        // body is told.
        if (!o.body.isEmpty()) numbers(o.body);
        out << ';';
    }
    out << "frame " << w.frame.width() << ' ' << w.frame.height() << ';';
    out << "keyboard " << w.keyboard_window;
    return out.str();
}

OtherProgramWindows windows_from_text(const std::string& text) {
    OtherProgramWindows w;
    std::istringstream entries(text);
    std::string entry;
    while (std::getline(entries, entry, ';')) {
        std::istringstream in(entry);
        std::string name;
        in >> name;
        if (name == "keyboard") {
            unsigned long long id = 0;
            if (in >> id) w.keyboard_window = id;
            continue;
        }
        if (name == "frame") {
            int fw = 0, fh = 0;
            // A frame side outside 0 to 999 drops the entry, and the size stays 0 × 0.
            if (in >> fw >> fh && fw >= 0 && fh >= 0 && fw < 1000 && fh < 1000) w.frame = QSize(fw, fh);
            continue;
        }
        int x = 0, y = 0, width = 0, height = 0;
        if (!(in >> x >> y >> width >> height) || width <= 0 || height <= 0) continue;
        const QRect r(x, y, width, height);
        if (name == "main") w.main = r;
        else if (name == "tabs") w.tabs = r;
        else if (name == "window") {
            int bx = 0, by = 0, bw = 0, bh = 0;
            // A missing, cut off or empty body still keeps the window, with an empty body.
            const bool body = static_cast<bool>(in >> bx >> by >> bw >> bh) && bw > 0 && bh > 0;
            w.windows.emplace_back(r, body ? QRect(bx, by, bw, bh) : QRect());
        }
    }
    return w;
}
