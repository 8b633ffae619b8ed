/*
 * Mirrors seven longitudes, stores them, and rebuilds the caption from empty.
 */
#include "natal/tables/antiscia.h"

#include <string>

#include "common/numbers.h"
#include "core/session.h"
#include "form/sign_display.h"
#include "chart/dignity_tables.h"
#include "chart/signs.h"

void antiscia_display(Session& s) {
    auto& antiscia = s.natal.antiscia_longitudes;
    std::string& caption = s.form.Label24.caption;
    caption.clear();
    for (int i = 1; i <= 7; ++i) {
        // Longitude 200 gives -20, wrapped to 340; longitude 100 gives 80, listed as 20 degrees of
        // sign 3.
        double a = 180 - s.natal_positions[i];
        if (a < 0) a += 360;
        antiscia[i] = a;
    }
    for (int i = 1; i <= 7; ++i) {
        const int sign = sign_of(antiscia[i]);
        const double degrees = antiscia[i] - 30.0 * (sign - 1);
        // Rounding follows the sign choice, so 29.996 becomes 30 in the same sign.
        caption += num::display(num::round_half_even(degrees, 2)) + " " + std::string(point_sign_names[sign]) + "\r\n";
    }
}
