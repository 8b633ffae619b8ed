#include "rectification/window_boxes.h"

#include "common/box_check.h"
#include "common/numbers.h"
#include "core/session.h"
#include "rectification/candidate_search.h"

namespace {

// The boxes of one end of the window and its name in the messages.
struct WindowEnd {
    TextBox Formmain::*hour;
    TextBox Formmain::*minute;
    const char* name;
};
constexpr WindowEnd kWindowEnds[] = {
    {&Formmain::Text104, &Formmain::Text106, kRectWindowStartLabel},
    {&Formmain::Text71, &Formmain::Text72, kRectWindowEndLabel},
};

// A box or the boxes of an end as the messages name them.
std::string caption(const WindowEnd& e, const char* unit) {
    return std::string("«") + e.name + (unit ? std::string(", ") + unit : "") + "» (вкладка «Ректификация»)";
}

}  // namespace

double rect_window_start_from_boxes(const Formmain& f) {
    return num::lenient(f.Text104.text) + num::lenient(f.Text106.text) / 60;
}

double rect_window_end_from_boxes(const Formmain& f) {
    return num::lenient(f.Text71.text) + num::lenient(f.Text72.text) / 60;
}

std::optional<std::string> rect_window_boxes_refusal(const Formmain& f) {
    for (const WindowEnd& e : kWindowEnds) {
        const std::string& hour = (f.*e.hour).text;
        const std::string& minute = (f.*e.minute).text;
        if (auto refusal = box_check::refusal({caption(e, "часы"), 0, kLongestWindowHours}, hour)) return refusal;
        // Whole minutes: a fraction would move every candidate by seconds that
        // the boxes do not show.
        if (auto refusal = box_check::refusal({caption(e, "минуты"), 0, 59, true}, minute)) return refusal;
        const double h = box_check::read(hour).value, m = box_check::read(minute).value;
        if (h + m / 60 > kLongestWindowHours)
            return box_check::combined_refusal(caption(e, nullptr), num::display(h) + " ч " + num::display(m) + " мин",
                                               box_check::range_text(0, kLongestWindowHours) + " часов");
    }
    return rect_window_refusal(rect_window_start_from_boxes(f), rect_window_end_from_boxes(f));
}
