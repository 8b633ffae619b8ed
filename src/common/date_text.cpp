/*
 * Joins short dates from num::display texts, padding a one-character day or month with a zero: 5
 * gives "05".
 */
#include "common/date_text.h"

#include "common/numbers.h"

namespace {

std::string two_digits(double x) {
    const std::string t = num::display(x);
    return t.size() < 2 ? "0" + t : t;
}

}  // namespace

std::string short_date_text(double day, double month, double year) {
    return two_digits(day) + "." + two_digits(month) + (year > 0 ? "." + num::display(year) : "");
}
