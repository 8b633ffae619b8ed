// Checks of what a user typed into a box, made before a calculation reads it.
//
// The calculations read a box with the lenient conversion (common/numbers.h),
// which turns any text into some number. Before a calculation starts, each box it
// reads is checked here: the whole text must be a number, a whole one where the
// box counts (years, months, days), within the range the box allows. A box that
// fails gets one message in Russian that names the box and the range; the
// calculation then does not start.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace box_check {

// The strict reading of a box's text: blanks around it aside, the whole text is
// one decimal number ("," or "." as the separator, an optional sign and
// exponent) with a finite value. Empty text gives Empty.
struct Reading {
    enum class Kind { Empty,
                      Number,
                      NotANumber };
    Kind kind = Kind::Empty;
    double value = 0;
};
Reading read(std::string_view text);

// Whether a box holds nothing, or blanks only: it then counts as empty, and gets
// the default an empty box gets.
inline bool left_empty(std::string_view text) { return read(text).kind == Reading::Kind::Empty; }

// What a box accepts.
struct Rule {
    std::string caption;  // the box as the user knows it: «Час» (вкладка «Личный»)
    double min = 0, max = 0;
    bool whole = false;     // whole numbers only
    bool empty_ok = false;  // an empty box has a meaning of its own (a default)
};

// The refusal for a text in a box of this rule; nothing when the text fits.
std::optional<std::string> refusal(const Rule& rule, std::string_view text);

// The refusal for a value that the boxes of rule `what` give together (degrees
// and minutes, hours and minutes of a zone): a caption and the range in words.
std::string combined_refusal(std::string_view what, std::string_view value_text, std::string_view range_text);

// The message for a date that is not in the calendar (31 April, 29 February of a
// common year): day, month and year as typed, and the length of that month.
std::string impossible_date(int day, int month, int year, int days_in_that_month);

// The message for a day of 5 to 14 October 1582, which the Gregorian reform left
// out of the calendar: the date as typed and why it never was.
std::string reform_gap_date(int day, int month, int year);

// The same two sentences alone, for a date refused where no calculation was
// asked for (a person's date typed into the people database).
std::string impossible_date_fact(int day, int month, int year, int days_in_that_month);
std::string reform_gap_date_fact(int day, int month, int year);

// A range as the messages write it: "от -90 до 90".
std::string range_text(double min, double max);
// An angle of degrees and minutes as the messages write it: "42° 30′", "-33° 52′",
// "0° -30′" (the minutes carry the sign only beside 0 degrees).
std::string angle_text(double degrees, double minutes);
// The angles up to `limit` either side: "от -90° до 90°".
std::string angle_range_text(double limit);
// A typed text as the messages quote it, a long one by its beginning: «12abc».
std::string quoted(std::string_view text);

}  // namespace box_check
