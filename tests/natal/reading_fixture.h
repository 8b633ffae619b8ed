// A session for the tests of the natal readings: the dignity tables, the point
// names, equal houses, and the lines the readings wrote, file by file.
#pragma once

#include <string>
#include <vector>

#include "s2_fixture.h"

class ReadingTest : public StatusEngineTest {
protected:
    // The lines of a report file ("statist.txt", "3.doc"), joined by " | ".
    std::string lines(const std::string& name) {
        const std::string t = file(name);
        std::string out;
        std::size_t start = 0;
        for (std::size_t p; (p = t.find("\r\n", start)) != std::string::npos; start = p + 2)
            out += (out.empty() ? "" : " | ") + t.substr(start, p - start);
        return out;
    }
    std::string doc(int n) { return lines(std::to_string(n) + ".doc"); }
    std::string statist() { return lines("statist.txt"); }

    // Every line written so far, as "file: line" in the order of the files
    // statist.txt, 1.doc .. 12.doc.
    std::string everything() {
        std::string out;
        auto add = [&](const std::string& name, const std::string& label) {
            const std::string l = lines(name);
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
