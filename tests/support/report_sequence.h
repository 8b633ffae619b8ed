// The report windows of a run of calculations, placed one after another by the
// rule on rectangles, as the program places them, framed as a window manager
// frames them, on the screen the program was tried on (1600 × 1000); a report
// shown again by a later run stays where it stood. And what is wrong with
// where they stand: a report off the screen, over the main window, too small
// to read, or placed anew over the title, the bar of buttons or the path line
// of one behind it.
#pragma once

#include <QMargins>
#include <QRect>
#include <QSize>

#include <functional>
#include <string>
#include <vector>

#include "desktop/window_spot.h"

namespace report_sequence {

inline const QRect kScreen(0, 0, 1600, 1000);

// The windows as measured in the program: the main window's inside stands at
// 12,38 with its tabs at its top left corner; a report asks for 800 × 600, its
// text starts 39 pixels below its inside's top and ends 31 above its foot (the
// path line). The least sizes are the placement's own: a report no smaller
// than its layout lets it be, and 400 × 240 to read well, 400 × 200 over the
// text of others.
inline const QSize kMainInside(1115, 801), kTabs(561, 566), kReport(800, 600);
inline const QSize kLeastReadable(400, 240), kLeastOverText(400, 200);
constexpr int kBar = 39, kPathLine = 31;

// The frames the program was tried with.
struct Frame {
    const char* what;
    QMargins margins;
};
inline const Frame kFrames[] = {
    {"no window manager", QMargins(0, 0, 0, 0)},
    {"the offscreen platform's frame", QMargins(2, 2, 2, 2)},
    {"openbox: a title bar of 20, borders of 1, a foot of 5", QMargins(1, 20, 1, 5)},
};

struct Report {
    std::string name;
    QRect rect;          // frame included
    bool again = false;  // shown again where it stood, not placed anew
};

// The windows of one run of the program, back to front, under a window manager
// that puts `frame` round each; a report is no smaller than its layout lets it
// be (`layout_least`, the inside, by the report's name).
class Screen {
public:
    using LayoutLeast = std::function<QSize(const std::string& name)>;

    Screen(QMargins frame, LayoutLeast layout_least) : frame_(frame), layout_least_(std::move(layout_least)) {}

    QSize framed(QSize inside) const {
        return inside + QSize(frame_.left() + frame_.right(), frame_.top() + frame_.bottom());
    }
    QRect main() const { return QRect(QPoint(12, 38), framed(kMainInside)); }
    // The text of a report standing at `r`: the title bar, the bar of buttons,
    // the path line and the frame's foot stay in sight.
    QRect body(const QRect& r) const { return r.adjusted(0, frame_.top() + kBar, 0, -(kPathLine + frame_.bottom())); }

    // A report the program shows: a new window placed by the rule, or the one
    // that shows it already, come to the front where it stands.
    void show(const std::string& name) {
        std::size_t shown = 0;
        while (shown < reports_.size() && reports_[shown].name != name) ++shown;
        const WindowSurroundings around = surroundings(shown);
        const QSize layout = layout_least_(name);
        const QSize least = framed(layout.expandedTo(kLeastReadable)), smallest = framed(layout.expandedTo(kLeastOverText));
        if (shown == reports_.size()) {
            reports_.push_back({name, window_spot(around, framed(kReport.expandedTo(layout)), least, smallest)});
            return;
        }
        const Report again{name, reports_[shown].rect, true};
        reports_.erase(reports_.begin() + static_cast<long>(shown));
        reports_.push_back(again);
    }

    // What is wrong with where the reports stand, one line each; empty where
    // every one is on the screen, clear of the main window, no smaller than a
    // report lies over others at, and shows its title, bar and path line but
    // where a report shown again, as it stood before, lies over them.
    std::vector<std::string> faults() const {
        std::vector<std::string> out;
        for (std::size_t i = 0; i < reports_.size(); ++i) {
            const Report& r = reports_[i];
            if (!kScreen.contains(r.rect)) out.push_back(r.name + " is off the screen");
            if (r.rect.intersects(main())) out.push_back(r.name + " covers the main window");
            const QSize readable = framed(kLeastOverText);
            if (r.rect.width() < readable.width() || r.rect.height() < readable.height())
                out.push_back(r.name + " is too small to read");
            const QRect text = body(r.rect);
            const QRect top(r.rect.left(), r.rect.top(), r.rect.width(), text.top() - r.rect.top());
            const QRect foot(r.rect.left(), text.bottom() + 1, r.rect.width(), r.rect.bottom() - text.bottom());
            for (std::size_t j = i + 1; j < reports_.size(); ++j) {
                if (reports_[j].again) continue;
                if (reports_[j].rect.intersects(top)) out.push_back(reports_[j].name + " hides the title or bar of " + r.name);
                if (reports_[j].rect.intersects(foot)) out.push_back(reports_[j].name + " hides the path line of " + r.name);
            }
        }
        return out;
    }

    std::string layout() const {
        std::string out;
        for (const Report& r : reports_)
            out += r.name + " " + std::to_string(r.rect.x()) + "," + std::to_string(r.rect.y()) + " " +
                   std::to_string(r.rect.width()) + "x" + std::to_string(r.rect.height()) + "; ";
        return out;
    }

private:
    // All but the report at `except`, the main window having the keyboard.
    WindowSurroundings surroundings(std::size_t except) const {
        WindowSurroundings around;
        around.screen = kScreen;
        around.main = around.opener = main();
        around.tabs = QRect(main().topLeft() + QPoint(frame_.left(), frame_.top()), kTabs);
        for (std::size_t i = 0; i < reports_.size(); ++i)
            if (i != except) around.windows.emplace_back(reports_[i].rect, body(reports_[i].rect));
        return around;
    }

    QMargins frame_;
    LayoutLeast layout_least_;
    std::vector<Report> reports_;  // back to front
};

// The reports each calculation shows, in their order, and the sequences of
// calculations the program was tried with.
struct Sequence {
    const char* what;
    std::vector<std::vector<std::string>> runs;
};
inline std::vector<Sequence> sequences() {
    const std::vector<std::string> horoscope{"fo.txt", "0text.doc"}, year{"0solar.doc"}, days{"0prognoz.doc"},
        rectification{"resultat.doc", "fo.txt"};
    return {
        {"a horoscope, the year forecast, the horoscope again", {horoscope, year, horoscope}},
        {"a horoscope, the year forecast, the forecast by days, a rectification, the horoscope again",
         {horoscope, year, days, rectification, horoscope}},
    };
}

// What is wrong after any run of any sequence, in every frame, with the
// reports' least sizes given; one line each.
inline std::vector<std::string> sequence_faults(const Screen::LayoutLeast& layout_least) {
    std::vector<std::string> out;
    for (const Frame& f : kFrames)
        for (const Sequence& sequence : sequences()) {
            Screen screen(f.margins, layout_least);
            for (std::size_t run = 0; run < sequence.runs.size(); ++run) {
                for (const std::string& report : sequence.runs[run]) screen.show(report);
                for (const std::string& fault : screen.faults())
                    out.push_back(std::string(f.what) + ", " + sequence.what + ", after run " + std::to_string(run + 1) +
                                  ": " + fault + " (" + screen.layout() + ")");
            }
        }
    return out;
}

}  // namespace report_sequence
