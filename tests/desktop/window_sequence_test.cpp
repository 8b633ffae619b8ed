// The report windows of a run of calculations, placed one after another by the
// rule on rectangles, as the program places them, framed as no window manager,
// the offscreen platform and openbox frame them, on the screen the program was
// tried on (1600 × 1000): no report hides the title, the bar of buttons or the
// path line of one behind it.
#include <gtest/gtest.h>

#include <QMargins>
#include <QRect>
#include <QSize>

#include <string>
#include <vector>

#include "desktop/window_spot.h"

// Named apart: the test files of a folder are compiled as one.
namespace window_sequence_test {

const QRect kScreen(0, 0, 1600, 1000);

// The windows as measured in the program: the main window's inside stands at
// 12,38 with its tabs at its top left corner; a report asks for 800 × 600, its
// bar of buttons (and so its least width) is 411 wide, its text starts 39
// pixels below its inside's top and ends 31 above its foot (the path line).
// The least sizes are the placement's own: 240 high to read well, 200 over the
// text of others.
const QSize kMainInside(1115, 801), kTabs(561, 566), kReport(800, 600);
const QSize kReadable(411, 240), kOverText(411, 200);
constexpr int kBar = 39, kPathLine = 31;

struct Report {
    std::string name;
    QRect rect;  // frame included
};

// The windows of one run of the program, back to front, under a window manager
// that puts `frame` round each.
class Screen {
public:
    explicit Screen(QMargins frame) : frame_(frame) {}

    QSize framed(QSize inside) const {
        return inside + QSize(frame_.left() + frame_.right(), frame_.top() + frame_.bottom());
    }
    QRect main() const { return QRect(QPoint(12, 38), framed(kMainInside)); }
    // The text of a report standing at `r`: the title bar, the bar of buttons,
    // the path line and the frame's foot stay in sight.
    QRect body(const QRect& r) const {
        return r.adjusted(0, frame_.top() + kBar, 0, -(kPathLine + frame_.bottom()));
    }

    // A report the program shows: a new window placed by the rule, or the one
    // that shows it already, about to come to the front, moved where it would
    // hide another there.
    void show(const std::string& name) {
        std::size_t shown = 0;
        while (shown < reports_.size() && reports_[shown].name != name) ++shown;
        const WindowSurroundings around = surroundings(shown);
        const QSize least = framed(kReadable), smallest = framed(kOverText);
        if (shown == reports_.size()) {
            reports_.push_back({name, window_spot(around, framed(kReport), least, smallest)});
            return;
        }
        const Report again{name, spot_shown_again(around, reports_[shown].rect, reports_[shown].rect.size(), least,
                                                  smallest)};
        reports_.erase(reports_.begin() + static_cast<long>(shown));
        reports_.push_back(again);
    }

    // What is wrong with where the reports stand, one line each; empty where
    // every one is on the screen, clear of the main window, no smaller than a
    // report lies over others at, and shows its title, bar and path line.
    std::vector<std::string> faults() const {
        std::vector<std::string> out;
        for (std::size_t i = 0; i < reports_.size(); ++i) {
            const Report& r = reports_[i];
            if (!kScreen.contains(r.rect)) out.push_back(r.name + " is off the screen");
            if (r.rect.intersects(main())) out.push_back(r.name + " covers the main window");
            if (r.rect.width() < framed(kOverText).width() || r.rect.height() < framed(kOverText).height())
                out.push_back(r.name + " is too small to read");
            const QRect text = body(r.rect);
            const QRect top(r.rect.left(), r.rect.top(), r.rect.width(), text.top() - r.rect.top());
            const QRect foot(r.rect.left(), text.bottom() + 1, r.rect.width(), r.rect.bottom() - text.bottom());
            for (std::size_t j = i + 1; j < reports_.size(); ++j) {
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
    std::vector<Report> reports_;  // back to front
};

TEST(WindowSequence, NoReportHidesTheTitleBarOrPathLineOfAnother) {
    const struct {
        const char* what;
        QMargins frame;
    } frames[] = {
        {"no window manager", QMargins(0, 0, 0, 0)},
        {"the offscreen platform's frame", QMargins(2, 2, 2, 2)},
        {"openbox: a title bar of 20, borders of 1, a foot of 5", QMargins(1, 20, 1, 5)},
    };
    // The reports each calculation shows, in their order.
    const std::vector<std::string> horoscope{"fo.txt", "0text.doc"}, year{"0solar.doc"}, days{"0prognoz.doc"},
        rectification{"resultat.doc", "fo.txt"};
    const struct {
        const char* what;
        std::vector<std::vector<std::string>> runs;
    } sequences[] = {
        {"a horoscope, the year forecast, the horoscope again", {horoscope, year, horoscope}},
        {"a horoscope, the year forecast, the forecast by days, a rectification, the horoscope again",
         {horoscope, year, days, rectification, horoscope}},
    };
    for (const auto& f : frames) {
        SCOPED_TRACE(f.what);
        for (const auto& sequence : sequences) {
            SCOPED_TRACE(sequence.what);
            Screen screen(f.frame);
            for (std::size_t run = 0; run < sequence.runs.size(); ++run) {
                for (const std::string& report : sequence.runs[run]) screen.show(report);
                EXPECT_EQ(screen.faults(), std::vector<std::string>())
                    << "after run " << run + 1 << ": " << screen.layout();
            }
        }
    }
}

}  // namespace window_sequence_test
