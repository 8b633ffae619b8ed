// The sign and the degrees within the sign of a natal point and of a house cusp,
// as the main window's position and house lines show them.
//
// Sign names are upper-case Russian. The point names are in the genitive, so a
// line reads as so many degrees "of" the sign; the cusp names differ from them in
// two signs (the nominative for Gemini and Scorpio, and a trailing blank after
// Aquarius), and the house lines test those exact cusp names. Some names hold
// Latin letters that look like Cyrillic ones; they are kept, since the texts are
// compared as they stand.
#pragma once

#include <array>
#include <string>
#include <string_view>

struct Session;

// Point names by sign 1 (Aries) .. 12 (Pisces); element 0 unused.
inline constexpr std::array<std::string_view, 13> point_sign_names = {
    "",
    "ОВНА",
    "ТЕЛЬЦА",
    "БЛИЗНEЦОВ",
    "РАКА",
    "ЛЬВА",
    "ДЕВЫ",
    "ВЕСОВ",
    "СКОРПИOHA",
    "СТРЕЛЬЦА",
    "КОЗЕРОГА",
    "ВОДОЛЕЯ",
    "РЫБЫ",
};

// Cusp names by sign 1 .. 12; element 0 unused.
inline constexpr std::array<std::string_view, 13> cusp_sign_names = {
    "",
    "ОВНА",
    "ТЕЛЬЦА",
    "БЛИЗНEЦЫ",
    "РАКА",
    "ЛЬВА",
    "ДЕВЫ",
    "ВЕСОВ",
    "СКОРПИОН",
    "СТРЕЛЬЦА",
    "КОЗЕРОГА",
    "ВОДОЛЕЯ ",
    "РЫБЫ",
};

// What the display leaves for its caller besides current_text.
struct SignDisplay {
    std::string cusp_sign_name;        // sign name of cusp k, from the cusp names
    double point_degrees_in_sign = 0;  // longitude of point k less the start of its sign
    double cusp_degrees_in_sign = 0;   // longitude of cusp k less the start of its sign
};

// Chart mode (rectification_run_flag not 1): for k = current_point_index, sets
// current_text to the point name of the sign of natal_positions[k], and in `out`
// the cusp name of natal_cusps[k] and both degrees within their signs. A sign
// outside 1..12 leaves its name output as it was; the degrees are set anyway.
// An index outside 0..20 leaves everything as it was.
//
// Rectification mode (rectification_run_flag 1): only turns the sign number
// `sign` into its cusp name in current_text, and sets current_point_index to the
// row number `row`; `out` is not touched.
void sign_position_display(Session& s, SignDisplay& out, double rectification_run_flag, int sign = 0,
                           int row = 0);

// The same, with the results left in the session's own SignDisplay
// (s.mainwin.sign_display), part of the calculation state: the form the natal
// driver and the rectification use.
void sign_position_display(Session& s, double rectification_run_flag, int sign = 0, int row = 0);
