// A session for the Moon-nakshatra reading: one block read for a nakshatra and a
// sex, and the chapter files and counters it leaves.
#pragma once

#include <string>

#include "report/report_channels.h"
#include "support/session_fixture.h"
#include "vedic/nakshatra/nakshatra_table.h"

class MoonNakshatraReading : public SessionFixture {
protected:
    void read_for(int nakshatra, double sex) {
        s.person_sex = sex;
        s.vedic.moon_nakshatra = nakshatra;
        moon_nakshatra_reading(s);
    }
    double counter(CategoryCounter k) { return s.profession.category_counters[k]; }
    bool any_doc() {
        flush_report_files(s);
        for (int k = 1; k <= 10; ++k)
            if (folder.exists(std::to_string(k) + ".doc")) return true;
        return false;
    }
    // No chapter file left from an earlier case.
    void clear_docs() {
        for (int k = 1; k <= 10; ++k) delete_report_file(s, std::to_string(k) + ".doc");
        flush_report_files(s);
    }
    // A chapter file's lines joined by " | "; "" for none or no file.
    std::string doc(int k) {
        flush_report_files(s);
        const std::string name = std::to_string(k) + ".doc";
        std::string out;
        if (!folder.exists(name)) return out;
        for (const std::string& l : lines(name)) out += (out.empty() ? "" : " | ") + l;
        return out;
    }
};
