// A session for the transit text tables: the forecast by days unless a test picks
// a pass of the year forecast, setters named as the rules name the scores, and the
// lines the routines wrote, file by file.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/session.h"
#include "reading/forecast_labels.h"
#include "report/report_channels.h"
#include "support/session_fixture.h"

// Whether the lines written contain this text.
inline bool has(const std::string& written, const std::string& text) {
    return written.find(text) != std::string::npos;
}

// Its members are public: the tables of cases set the scores up through it.
class TransitTextTest : public SessionFixture {
public:
    using SessionFixture::s;
    ForecastState& f = s.forecast;

    TransitTextTest() { day(); }

    void day() {
        s.forecast_mode = 0;
        s.chart_state[kForecastPass] = 0;
    }
    void year_pass(int pass) {
        s.forecast_mode = 1;
        s.chart_state[kForecastPass] = pass;
    }

    // The routine for natal point (or house) k.
    void run(void (*routine)(Session&), int k) {
        s.current_point_index = k;
        routine(s);
    }

    // --- Scores, by the names of the rules -----------------------------------------------
    void SS(int p, const char* w) { f.solar_to_natal_state[p] = w; }
    void SA(int p, double v) { f.solar_to_natal_affliction_sum[p] = v; }
    void SU(int p, double v) { f.solar_to_natal_support_sum[p] = v; }
    void SPM(int p, double v) { f.solar_phenomenal_aspects_minus[p] = v; }
    void TS(int p, const char* w) { f.transit_to_natal_state[p] = w; }
    void TA(int p, double v) { f.transit_to_natal_affliction_sum[p] = v; }
    void TU(int p, double v) { f.transit_to_natal_support_sum[p] = v; }
    void TT(int p, double v) { f.transit_tense_points[p] = v; }
    void TH(int p, double v) { f.transit_harmonious_points[p] = v; }
    void TMN(int p, double v) { f.transit_to_natal_minor_tense[p] = v; }
    void TAF(int p, double v) { f.transit_affliction_sum[p] = v; }
    void SAF(int p, double v) { f.solar_affliction_sum[p] = v; }
    void STS(int p, double v) { f.solar_tense_strength_plain[p] = v; }
    void SK(int p, double v) { f.solar_karmic_status[p] = v; }
    void SAP(int p, double v) { f.solar_aphetic_status[p] = v; }
    void NK(int p, double v) { s.karmic_status[p] = v; }
    void NA(int p, double v) { s.aphetic_status[p] = v; }
    void NS(int p, const char* w) { s.planet_state[p] = w; }
    void totals(double snst, double snat, double tnst, double tnat) {
        f.solar_to_natal_support_total = snst;
        f.solar_to_natal_affliction_total = snat;
        f.transit_to_natal_support_total = tnst;
        f.transit_to_natal_affliction_total = tnat;
    }

    // --- What was written -------------------------------------------------------------
    // The lines of the run so far, file by file: "H:" the headings of
    // statist_solar.txt, then "1:", "6:", "7:", "9:" the chapter files of the forecast
    // by days, or "sol:" the lines of 0.sol in the year forecast.
    std::string written() {
        flush_report_files(s);
        std::string out;
        auto add = [&](const std::string& tag, const std::string& name) {
            for (const std::string& l : folder.decoded_lines(name)) out += (out.empty() ? "" : " | ") + tag + ":" + l;
        };
        add("H", "statist_solar.txt");
        if (s.forecast_mode == 0) {
            for (const char* n : {"1", "6", "7", "9"}) add(n, std::string(n) + ".doc");
        } else {
            add("sol", "0.sol");
        }
        return out;
    }
    // Forgets the lines written so far, the channels' last lines included.
    void clear() {
        for (const char* name : {"statist_solar.txt", "0.sol", "1.doc", "6.doc", "7.doc", "9.doc"})
            delete_report_file(s, name);
        s.report.last_line_channel_1.clear();
        s.report.last_line_channel_6.clear();
        s.report.last_line_channel_7.clear();
        s.report.last_line_channel_9.clear();
    }
};
