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

// The same for a whole part that a box of another tab shows: a 0 typed with a
// minus (`whole_minus`, minus_typed) shows as "-0", the side of a place.
std::string display_whole(double x, bool whole_minus);

// The display form of x rounded half to even at `decimals` ("0,75" for
// 0.745105800755709 at 2): a number shown beside others of that many decimals.
std::string display_rounded(double x, int decimals);

// The same number with a decimal point, for data hand-over files ("0.5", "-12.25").
std::string data_form(double x);

// Whether a box's text puts a minus before its number, blanks aside ("-0",
// "-00", "-0,5", "-12", "-,5"; not a lone "-"): the sign typed for a whole
// part, which its value loses where it is 0. The minus typed before the
// degrees of a place is the sign of the whole coordinate, south or west, on 0
// degrees too: "-0" and 7 minutes are 0°07′ west of Greenwich; so is the minus
// before a zone's hours: "-0" and 30 minutes are the zone -0:30.
bool minus_typed(std::string_view text);

// The part beside a whole (arc minutes beside degrees, a zone's minutes beside
// its hours, or their fraction of the whole) signed by the one rule every box
// pair is read by: it takes the sign of the whole part, or its own where the
// whole is 0 (-3 h and 30 min are -3:30; 0° and -30′ are -0°30′).
// `whole_minus`: a minus was typed before the whole part (minus_typed), which
// makes it negative also where it is 0 ("-0" and 30 are -0:30). A minus on the
// part beside a positive whole (part_against_whole) gets no sign of its own.
double signed_part(double whole, double part, bool whole_minus = false);
// The sixtieths of a whole part as a signed fraction of it, by the rule above
// (-3 and 30 give -0.5).
double signed_sixtieths(double whole, double sixtieths, bool whole_minus = false);
// Whether a part carries a minus beside a positive whole ("1" and "-7"): the
// user's minus may mean the side of the whole, the part taken off it, or
// nothing, and no reading of the pair is sure to be the one meant. The entry
// checks refuse such a pair before any calculation reads it.
bool part_against_whole(double whole, double part);
// A whole part and its sixtieths typed into two boxes (degrees and arc
// minutes, a zone's hours and minutes) as one number, by the rule above: the
// minus typed before the whole turns the sixtieths too ("-0" and "7" are
// -0°07′), and beside 0 typed without one they keep their own sign ("0" and
// "-7" are -0°07′ too).
double typed_sixtieths(std::string_view whole_text, std::string_view sixtieths_text);
// The part beside a whole (the minutes beside degrees) as a text shows it: it
// carries no sign, which is the whole part's, but beside a whole part of 0,
// where the sign is its own (0° -30′); whatever sign its box showed. Beside a
// whole of 0 typed with a minus (`whole_minus`) the part shows that minus,
// which the whole's 0 cannot ("-0" and 7 show as 0° -7′).
std::string part_text(double whole, double part, bool whole_minus = false);

// Rounding half to even (0.5 -> 0, 1.5 -> 2, 2.5 -> 2, -0.5 -> 0, -1.5 -> -2).
double round_half_even(double x);
// Rounding half to even at a number of decimals.
double round_half_even(double x, int decimals);
// Truncation toward zero (-1.7 -> -1).
double trunc_toward_zero(double x);
// Largest integer not above x (-1.2 -> -2).
double floor_int(double x);

}  // namespace num
