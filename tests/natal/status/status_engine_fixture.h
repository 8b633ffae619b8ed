// A session with the dignity tables, the point names and equal houses from 0
// Aries, for the tests of the planet status engine's later phases.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "chart/dignity_tables.h"
#include "chart/signs.h"
#include "common/text.h"
#include "core/session.h"
#include "natal/tables/dignity.h"
#include "report/report_channels.h"
#include "support/session_fixture.h"

// Display names of the chart points, padded with blanks as the program's are.
inline void fill_test_point_names(Session& s) {
    static const char* const names[21] = {
        "Асцендент", "Солнце   ", "Луна       ", "Меркурий", "Венера    ", "Марс       ", "Юпитер   ",
        "Сатурн    ", "Уран       ", "Нептун     ", "Плутон     ", "Хирон      ", "Сев.узел", "Южн.узел",
        "Селена     ", "Лилит     ", "Прозерпина ", "", " MC        ", "Фортуна", "Крест"};
    for (int k = 0; k <= 20; ++k) s.planet_names[k] = names[k];
}

class StatusEngineTest : public SessionFixture {
protected:
    NatalStatusState& ns = s.natal;
    NatalTablesState& nt = s.natal;

    StatusEngineTest() {
        fill_dignity_tables(s);
        fill_test_point_names(s);
        set_cusps_from(0);
        // Bodies spread 20 degrees apart, each in a sign of its own, so that no
        // two of them are close unless a test puts them so.
        for (int k = 1; k <= 16; ++k) place(k, 20.0 * k + 5);
    }

    // Equal houses of 30 degrees, cusp I at `asc`.
    void set_cusps_from(double asc) {
        for (int h = 1; h <= 13; ++h) {
            double c = asc + 30.0 * (h - 1);
            while (c >= 360) c -= 360;
            s.natal_cusps[h] = c;
        }
    }
    void place(int point, double longitude) {
        s.natal_positions[point] = longitude;
        if (point <= 19) nt.sign_of_point[point] = sign_number(longitude);
    }
    void set_separation(int i, int j, double d) { ns.separation_matrix[point_pair_cell(i, j)] = d; }
};
