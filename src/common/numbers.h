// Number conversions shared by every part of the program.
#pragma once

#include <string>
#include <string_view>

namespace num {

// Lenient reading of a box's text: the longest leading part that forms a decimal
// number (leading blanks skipped, optional sign, digits with at most one decimal
// separator, "," or ".", optional exponent) gives the value; the rest is ignored.
// Empty or non-numeric text gives 0, and so does a number beyond the range of a
// double. Independent of the C locale.
double lenient(std::string_view text);

// Display form of a number as an item of a report line or a box: one character
// before it (a blank, or the minus sign), up to 15 significant digits, no exponent,
// no trailing zeros, the decimal comma, a leading zero for |x| < 1 ("0,5"), and one
// blank after it. Values are rounded to 15 significant digits first, so 0.1 + 0.2
// gives "0,3"; negative zero shows as "0". Independent of the C locale.
std::string report_item(double x);
// The same form appended to a line being built.
void append_report_item(std::string& out, double x);

// The bare digits of the display form, without the leading blank or trailing blank
// ("-0,5", "12", "3,25"): what a box shows when code puts a number into it.
std::string display(double x);

// The display form of x rounded half to even at `decimals` ("0,75" for
// 0.745105800755709 at 2): a number shown beside others of that many decimals.
std::string display_rounded(double x, int decimals);

// The same number with a decimal point, for data hand-over files ("0.5", "-12.25").
std::string data_form(double x);

// The sixtieths of a whole part (arc minutes of degrees, minutes of a zone's
// hours) as a signed fraction: they take the sign of the whole part, or their
// own when it is 0 (-3 h and 30 min give -0.5; 0° and -30′ give -0.5).
double signed_sixtieths(double whole, double sixtieths);
// The part beside a whole (the minutes beside degrees) as a text shows it: it
// carries no sign, which is the whole part's, but beside a whole part of 0,
// where the sign is its own (0° -30′); whatever sign its box showed.
std::string part_text(double whole, double part);

// Rounding half to even (0.5 -> 0, 1.5 -> 2, 2.5 -> 2, -0.5 -> 0, -1.5 -> -2).
double round_half_even(double x);
// Rounding half to even at a number of decimals.
double round_half_even(double x, int decimals);
// Truncation toward zero (-1.7 -> -1).
double trunc_toward_zero(double x);
// Largest integer not above x (-1.2 -> -2).
double floor_int(double x);

}  // namespace num
