/*
 * Turns longitudes in degrees into a sign name and the degrees within the sign, for the session's
 * current point and its cusp. The point comes from s.current_point_index, which must be set before
 * the call. With the rectification flag at 1 the function only stores the row there and names the
 * given sign.
 */
#include "mainwin/sign_display.h"

#include <cmath>

#include "core/session.h"

namespace {

bool in_sign_range(double sign) { return sign >= 1 && sign <= 12; }

}  // namespace

// Signs count from 1: 95 gives 1 + 3 = 4, while 360 gives 13, which in_sign_range refuses.
double sign_of_longitude(double longitude) { return 1 + std::trunc(longitude / 30.0); }

void sign_position_display(Session& s, SignDisplay& out, double rectification_run_flag, int sign, int row) {
    if (rectification_run_flag == 1) {
        s.current_point_index = row;
        if (in_sign_range(sign)) s.current_text = std::string(cusp_sign_names[static_cast<std::size_t>(sign)]);
        return;
    }

    const double k_value = s.current_point_index;
    // Negating the range test makes a NaN return here too, before the cast.
    if (!(k_value >= 0 && k_value < static_cast<double>(s.natal_positions.size()))) return;
    const auto k = static_cast<std::size_t>(k_value);

    const double point = s.natal_positions[k];
    const double a = sign_of_longitude(point);
    if (in_sign_range(a)) s.current_text = std::string(point_sign_names[static_cast<std::size_t>(a)]);
    out.point_degrees_in_sign = point - 30 * (a - 1);

    // Cusps are kept for houses 1..12 and slot 13 repeats cusp 1; a point index
    // above that has no cusp, and its cusp outputs stay as they were.
    if (k < s.natal_cusps.size()) {
        const double cusp = s.natal_cusps[k];
        const double b = sign_of_longitude(cusp);
        if (in_sign_range(b)) out.cusp_sign_name = std::string(cusp_sign_names[static_cast<std::size_t>(b)]);
        out.cusp_degrees_in_sign = cusp - 30 * (b - 1);
    }
}

void sign_position_display(Session& s, double rectification_run_flag, int sign, int row) {
    sign_position_display(s, s.mainwin.sign_display, rectification_run_flag, sign, row);
}
