/*
 * Copies the platform's current date into the session and derives today's fractional year from it.
 */
#include "natal/cosmogram.h"

#include "core/session.h"

void take_today_from_clock(Session& s) {
    const DateTime now = s.platform.now();
    s.natal.today_day = now.day;
    s.today_month = now.month;
    s.natal.today_fractional_year = 2000 + now.year % 100 + s.today_month / 13 + s.natal.today_day / 365;
}
