// What births decide in the reading code, measured in the measuring build
// (scripts/cover-build.sh; measure/condition_probe.h says what a goal is).
//
// The file written holds, one record a line, fields apart by tabs:
//   G  goal count birth:run ... how many runs met a goal (site * 5 + goal), and
//                               the first of them, up to `listed`: a birth is
//                               named by its number (a draw's, or below 0 one
//                               picked by hand), a run by "personal", "year" or
//                               "days"
//   S  site area op bound key text bound_line
//                               each site of the run: its area (vedic,
//                               profession, natal, forecast or other), its
//                               operator, the number written as its bound ("-"
//                               for none), a key that names it in every run of
//                               the program, its source line or row, and the
//                               line the bound stands on where it is another
//                               (else 0)
//   N  site below on above      the nearest values met below the bound, how
//                               often it was met on the bound, the nearest above
//                               ("-" where none), over all the births of the run
// tools/corpus_pick.py reads these files.
#pragma once

#include <string>
#include <vector>

#include "corpus/corpus.h"

// Measures the births, each with its own runs, into `file`, listing for each
// goal up to `listed` runs that met it. Returns false, with a line on the error
// stream, in a build without the probe.
bool measure_births(const std::vector<CorpusBirth>& births, const std::string& file, int listed);
