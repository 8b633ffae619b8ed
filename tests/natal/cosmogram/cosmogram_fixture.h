// A session for the tests of the natal cosmogram: dignity tables and point names
// as the natal run leaves them, a fixed clock, a temporary working folder, and
// helpers to place the bodies and read the report files.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "core/session.h"
#include "natal/birth/chart_passes.h"
#include "natal/tables/dignity.h"
#include "report/report_channels.h"
#include "support/session_fixture.h"

// Its members are public: the tables of cases set the chart up through it.
class CosmogramFixture : public SessionFixture {
public:
    using SessionFixture::s;
    CosmogramState& n = s.natal;

    CosmogramFixture() {
        fill_dignity_tables(s);
        fill_point_names(s);
        platform.clock = DateTime{2026, 12, 12, 10, 0, 0};
    }

    // A fresh calculation on an empty working folder, for the next case of a table.
    void reset() {
        clear_files();
        s.begin_personal_horoscope();
        fill_dignity_tables(s);
        fill_point_names(s);
    }

    // Longitudes of bodies: {body, longitude}.
    void place(std::initializer_list<std::pair<int, double>> bodies) {
        for (const auto& [b, x] : bodies) s.natal_positions[b] = x;
    }
    // Every body 1..16 at the longitude, the south node opposite the north node.
    void place_all(double x) {
        for (int b = 1; b <= 16; ++b) s.natal_positions[b] = x;
        s.natal_positions[13] = x < 180 ? x + 180 : x - 180;
    }

    bool has_line(const std::string& name, const std::string& line) {
        const std::vector<std::string> all = lines(name);
        return std::find(all.begin(), all.end(), line) != all.end();
    }
    // The one line of a file that starts with the beginning ("" when none).
    std::string line_starting(const std::string& name, const std::string& beginning) {
        for (const std::string& l : lines(name))
            if (l.rfind(beginning, 0) == 0) return l;
        return "";
    }
    void clear_files() {
        flush_report_files(s);
        for (const char* f : {"statist.txt", "1.doc", "3.doc", "4.doc", "5.doc", "8.doc", "9.doc", "10.doc", "11.doc",
                              "12.doc"})
            delete_report_file(s, f);
    }
};
