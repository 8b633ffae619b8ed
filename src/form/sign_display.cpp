/*
 * Turns a natal point and the cusp of the same index into sign names and degrees, or, in a
 * rectification run, a given sign number into a name alone. The point's name travels in the
 * session's current_text, the other results in the SignDisplay passed in.
 */
#include "form/sign_display.h"

#include "chart/signs.h"
#include "core/session.h"

namespace {

bool in_sign_range(int sign) { return sign >= 1 && sign <= 12; }

}  // namespace

void sign_position_display(Session& s, SignDisplay& out, double rectification_run_flag, int sign, int row) {
    if (rectification_run_flag == 1) {
        s.current_point_index = row;
        if (in_sign_range(sign)) s.current_text = std::string(cusp_sign_names[static_cast<std::size_t>(sign)]);
        return;
    }

    const double k_value = s.current_point_index;
    // Tested before the cast, because converting a negative, NaN or huge double to an index is
    // undefined; the negated form turns NaN away too.
    if (!(k_value >= 0 && k_value < static_cast<double>(s.natal_positions.size()))) return;
    const auto k = static_cast<std::size_t>(k_value);

    const double point = s.natal_positions[k];
    const int a = sign_number(point);
    if (in_sign_range(a)) s.current_text = std::string(point_sign_names[static_cast<std::size_t>(a)]);
    // A point at 95 degrees lies in sign 4, which starts at 90, leaving 5.
    out.point_degrees_in_sign = degrees_in_sign(point);

    // Cusps are kept for houses 1..12 and slot 13 repeats cusp 1; a point index
    // above that has no cusp, and its cusp outputs stay as they were.
    if (k < s.natal_cusps.size()) {
        const double cusp = s.natal_cusps[k];
        const int b = sign_number(cusp);
        if (in_sign_range(b)) out.cusp_sign_name = std::string(cusp_sign_names[static_cast<std::size_t>(b)]);
        out.cusp_degrees_in_sign = degrees_in_sign(cusp);
    }
}

void sign_position_display(Session& s, double rectification_run_flag, int sign, int row) {
    sign_position_display(s, s.mainwin.sign_display, rectification_run_flag, sign, row);
}
