#include "common/numbers.h"

#include <cmath>
#include <cstdio>

namespace num {

// Placeholder bodies; the full forms follow.
double lenient(std::string_view) { return 0.0; }
std::string display(double x) { char b[64]; std::snprintf(b, sizeof b, "%.15g", x); return b; }
std::string report_item(double x) { return (x < 0 ? "" : " ") + display(x) + " "; }
std::string data_form(double x) { char b[64]; std::snprintf(b, sizeof b, "%.15g", x); return b; }
double round_half_even(double x) { return std::nearbyint(x); }
double round_half_even(double x, int d) { double f = std::pow(10.0, d); return std::nearbyint(x * f) / f; }
double trunc_toward_zero(double x) { return std::trunc(x); }
double floor_int(double x) { return std::floor(x); }

}  // namespace num
