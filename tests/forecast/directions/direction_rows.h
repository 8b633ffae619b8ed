// The rows of the direction text tables as cases: for each row that writes a
// line, the values on which it writes, and for each value the values at which
// the row no longer writes. A case reads
//
//     {5, "6", "age=15.5!59!15 TU[Neptune]=1!0 TS[Venus]=DOB!POR SAP[Neptune]=50.5!50 SAP[Venus]=90.5!90"}
//
// (the directed Mercury on natal cusp V): row 6 of the case of point 5 writes its
// line on a session where only these values are set (every other value unset: 0
// or the empty word); turning any one of them to a value after its "!" (the
// others kept) stops the line. A value written only with "!" ("SAP[Mercury]!50")
// is unset on the writing side. The names are those of ForecastLabels: NAME for a
// single value, NAME[Point] by chart point, NAME[n] by cusp or house (R[7], the
// ruler of natal cusp 7), NAME[Point,Point] by pair; a point as a value is named
// too ("R[7]=Venus"), "-" is the empty word.
//
// So a strict bound is held on both sides (8.5 writes, 8 does not), and so are a
// state word ("DOB" against "POR"), the sex, and a ruler, anareta or significator
// equal to a planet.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/session.h"
#include "support/session_fixture.h"

namespace direction_rows {

// How a table finds its point.
enum class Mode {
    SunTarget,     // the directed Sun's natal point (loop_index_k1)
    Significator,  // direction_significator, year forecast
    Check,         // direction_significator, birth-minute check (current_point_index 5)
    CurrentPoint,  // current_point_index
    Opening,       // the rules run before any point's case: a call for point 0
    Driver,        // a driver's own rules: the run sets up the meeting itself
};

struct RowCase {
    int point;
    const char* id;
    const char* values;
};

struct RowTable {
    const char* listed;  // the routine as the rule listing names it
    Mode mode;
    void (*run)(Session&);
    std::vector<RowCase> rows;
};

// The directed planet meets the natal Sun (right ascension 120) within a tenth of
// a degree, while every other directed planet stands at 45, where it meets no
// natal point (natal points 0 to 9 stand 20 degrees apart from 100).
void directed_on_natal_sun(Session& s, int planet);

}  // namespace direction_rows

class DirectionRows : public SessionFixture {
protected:
    void SetUp() override { s.forecast_mode = 1; }
    // Runs every case of the table; a failure names the row and the value.
    void check(const direction_rows::RowTable& table);
    // The opposite: on the writing values of each case the row's line is not
    // written (the call reaches another table, or none).
    void expect_silent(const direction_rows::RowTable& table);

private:
    // The cases on the session: held (every case writes, every turned value stops
    // it) or not (no case writes).
    void run_cases(const direction_rows::RowTable& table, bool held);
    bool writes(const direction_rows::RowTable& table, int point, const std::string& file, const std::string& line);
};
