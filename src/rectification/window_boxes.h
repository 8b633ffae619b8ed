// The search window of the rectification as typed on "Ректификация": start hour
// and minute (Text104, Text106), end hour and minute (Text71, Text72), local time.
#pragma once

#include <optional>
#include <string>

struct Formmain;

// The window's ends in decimal hours read from the boxes (empty or non-numeric
// text counts as 0).
double rect_window_start_from_boxes(const Formmain& f);
double rect_window_end_from_boxes(const Formmain& f);

// Why "Ок" cannot search the window the boxes hold, naming the box at fault;
// nothing when it can. Each box holds a number: an hour 0..48 (the typed birth
// day and the next), whole minutes 0..59; each end lies within those 48 hours; and the
// window is one rect_window_refusal (candidate_search.h) accepts.
std::optional<std::string> rect_window_boxes_refusal(const Formmain& f);
