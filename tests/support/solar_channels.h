// The files the solar-return texts write (statist_solar.txt, 0.sol and the solar
// topic files) forgotten between two runs of a routine in one test, together with
// the last line each channel remembers, so that a line written again is not
// dropped as a repeat of the run before.
#pragma once

#include "core/session.h"
#include "report/report_channels.h"

inline void forget_solar_channels(Session& s) {
    for (const char* name : {"statist_solar.txt", "0.sol", "1.sol", "2.sol", "6.sol", "7.sol", "9.sol"})
        delete_report_file(s, name);
    s.report.last_line_channel_1.clear();
    s.report.last_line_channel_2.clear();
    s.report.last_line_channel_6.clear();
    s.report.last_line_channel_7.clear();
    s.report.last_line_channel_9.clear();
}
