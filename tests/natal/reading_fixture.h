// A session for the tests of the natal readings: the dignity tables, the point
// names, equal houses, and the lines the readings wrote, file by file.
#pragma once

#include <string>
#include <vector>

#include "natal/status/status_engine_fixture.h"

class ReadingTest : public StatusEngineTest {
protected:
    // The lines of a report file ("statist.txt", "3.doc"), joined by " | ".
    std::string joined(const std::string& name) {
        std::string out;
        for (const std::string& l : lines(name)) out += (out.empty() ? "" : " | ") + l;
        return out;
    }
    std::string doc(int n) { return joined(std::to_string(n) + ".doc"); }
    std::string statist() { return joined("statist.txt"); }

    // Every line written so far, as "file: line" in the order of the files
    // statist.txt, 1.doc .. 12.doc.
    std::string everything() {
        std::string out;
        auto add = [&](const std::string& name, const std::string& label) {
            const std::string l = joined(name);
            if (!l.empty()) out += (out.empty() ? "" : " || ") + label + ": " + l;
        };
        add("statist.txt", "statist");
        for (int n = 1; n <= 12; ++n) add(std::to_string(n) + ".doc", std::to_string(n));
        return out;
    }

    // Forgets every line written so far.
    void clear_files() {
        flush_report_files(s);
        delete_report_file(s, "statist.txt");
        for (int n = 1; n <= 12; ++n) delete_report_file(s, std::to_string(n) + ".doc");
    }
};
