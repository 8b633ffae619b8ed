// The passes of the aspect readings, shared by the conjunction, opposition,
// square, sextile and trine routines.
//
// A routine's pair table has a case for each pair it reads, selected by
// aspect_pair(centre, partner): the case's heading names the pair and the aspect,
// its rows are the pair's sentences. run_aspect_passes runs every pass of the
// routine that the table is named for, in order, and reads each partner that
// its pass accepts in the table.
#pragma once

#include "chart/points.h"
#include "reading/reading_context.h"

struct Session;

// The case of a pair in a pair table.
constexpr int aspect_pair(Point centre, Point partner) { return 100 * centre + partner; }

// Runs the passes of the routine pairs.routine(). Throws std::logic_error when
// there are none: a table named for no routine would never be read.
void run_aspect_passes(Session& s, const ReadingTable& pairs);
