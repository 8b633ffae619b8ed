// Number conversions shared by every part of the program.
#pragma once

#include <cmath>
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

// A whole part and its sixtieths (degrees and arc minutes, a zone's hours and
// minutes) read together by the one rule every pair of boxes, every stored row
// and every cell is read by: the sixtieths take the sign of the whole, or the
// minus typed before a whole of 0 (minus_typed: "-0" and 7 are -0°07′, the
// side of the place or zone), or, beside a 0 without one, their own ("0" and
// "-7" are -0°07′ too). A minus on the sixtieths beside a positive whole ("1"
// and "-7") is refused: it may mean the side, sixtieths taken off the whole,
// or nothing, and no reading of the pair is sure to be the one meant; the
// calculations and every place that stores a pair refuse it.
struct SixtiethsPair {
    double whole = 0;          // the whole part's number
    double part = 0;           // the size of the sixtieths, without a sign
    bool whole_minus = false;  // a minus typed before the whole, also before 0
    bool negative = false;     // the side the pair reads as (south, west, west of Greenwich); none for 0 and 0
    bool refused = false;      // a minus on the sixtieths beside a positive whole

    // A size (the sixtieths, or their fraction of the whole) with the pair's sign.
    double signed_as(double size) const { return negative ? -std::fabs(size) : std::fabs(size); }
    // The sixtieths with the pair's sign (-3 and 30 give -30).
    double signed_part() const { return signed_as(part); }
    // The pair as one number of wholes ("-0" and "7" give -7/60).
    double value() const { return whole + signed_part() / 60; }
    // The sixtieths as a text shows them beside the whole: without a sign,
    // which is the whole's, but beside a whole of 0, where they show the
    // pair's side (0° -30′, also for "-0" and 30).
    std::string part_shown() const;
};
// The pair of a whole and sixtieths already read as numbers (the columns of a
// stored row), `whole_minus` where a minus stood before a whole of 0.
SixtiethsPair sixtieths_pair(double whole, double part, bool whole_minus = false);
// The pair of a whole box's text and the number of its sixtieths (read from
// their box, or turned into a fraction of the whole).
SixtiethsPair typed_pair(std::string_view whole_text, double part);
// The pair as its two boxes' texts give it.
SixtiethsPair typed_pair(std::string_view whole_text, std::string_view part_text);

// The two texts of a pair as a stored row keeps them, as the city table keeps
// its rows: a minus before a whole of 0 goes to the sixtieths ("-0" and "7"
// are stored as "0" and "-7", which read back as the same pair, also where
// the minus before a 0 is lost), or away where they are 0 too. Any other
// pair is kept as typed.
struct PairTexts {
    std::string whole, part;
};
PairTexts stored_pair_texts(std::string_view whole_text, std::string_view part_text);

// Rounding half to even (0.5 -> 0, 1.5 -> 2, 2.5 -> 2, -0.5 -> 0, -1.5 -> -2).
double round_half_even(double x);
// Rounding half to even at a number of decimals.
double round_half_even(double x, int decimals);
// Truncation toward zero (-1.7 -> -1).
double trunc_toward_zero(double x);
// Largest integer not above x (-1.2 -> -2).
double floor_int(double x);

}  // namespace num
