/*
 * Calculates a person's approximate age and the points a candidate birth time earns from Saturn's
 * place in house V.
 */
#include "rectification/candidate_bonus.h"

#include "chart/arcs.h"

double rect_person_age(double today_year, double today_month, double birth_year, double birth_month,
                       double birth_day) {
    return (today_year + today_month / 13) - (birth_year + birth_month / 13 + birth_day / 365);
}

double rect_saturn_bonus(double birth_year, double age, double saturn, double cusp5, double cusp6,
                         double window_hours) {
    if (!(birth_year > 1900) || !(age > 25) || !strictly_inside_house(cusp5, cusp6, saturn)) return 0;
    double bonus = 0;
    // The two steps add up: a 5-hour window gives 5, a 2-hour window 1.
    if (window_hours > 4) bonus += 4;
    if (window_hours > 1) bonus += 1;
    return bonus;
}
