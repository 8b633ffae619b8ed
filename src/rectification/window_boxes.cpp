#include "rectification/window_boxes.h"

#include "common/numbers.h"
#include "core/session.h"

namespace {

void both_ends(Session& s) {
    s.natal.rectification_window_start = rect_window_start_from_boxes(s.form);
    s.natal.rectification_window_end = rect_window_end_from_boxes(s.form);
}

}  // namespace

double rect_window_start_from_boxes(const Formmain& f) {
    return num::lenient(f.Text104.text) + num::lenient(f.Text106.text) / 60;
}

double rect_window_end_from_boxes(const Formmain& f) {
    return num::lenient(f.Text71.text) + num::lenient(f.Text72.text) / 60;
}

void Text104_Change(Session& s) { both_ends(s); }
void Text106_Change(Session& s) { both_ends(s); }
void Text71_Change(Session& s) { both_ends(s); }
void Text72_Change(Session& s) { s.natal.rectification_window_end = rect_window_end_from_boxes(s.form); }

void connect_rectification_window(Session& s) {
    Formmain& f = s.form;
    f.Text104.on_change = [&s] { Text104_Change(s); };
    f.Text106.on_change = [&s] { Text106_Change(s); };
    f.Text71.on_change = [&s] { Text71_Change(s); };
    f.Text72.on_change = [&s] { Text72_Change(s); };
}
