// The readings of a square of the moving Saturn or Jupiter to a natal point (the
// point in current_point_index), in both passes of the year forecast and on each
// day of the forecast by days.
#pragma once

struct Session;

// Some rules read the solar chart's tense strength of Saturn, which a Saturn
// opposition found earlier in the same pass raises.
void transit_saturn_square_texts(Session& s);
void transit_jupiter_square_texts(Session& s);
