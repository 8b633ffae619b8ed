#include "corpus_measure/measure.h"

#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>

#include "measure/condition_probe.h"

#ifdef VORTANEL_CONDITION_PROBE

namespace {

// The file from src/ on, the same on every machine.
std::string_view from_src(std::string_view file) {
    const std::size_t at = file.rfind("/src/");
    return at == std::string_view::npos ? file : file.substr(at + 1);
}

// The folder of src/ a source file lies in, the reading folder's files by
// what they read.
std::string area_of_file(std::string_view file) {
    if (file.starts_with("notation:")) return "profession";
    const std::string folder = area_of(file);
    if (folder == "reading") return from_src(file).find("profession") != std::string_view::npos ? "profession" : "forecast";
    for (const char* area : {"vedic", "profession", "natal", "forecast"})
        if (folder == area) return area;
    return "other";
}

const char* op_name(probe::Op op) {
    static constexpr const char* kNames[] = {"<", "<=", ">", ">=", "==", "!=", "if", "row"};
    return kNames[static_cast<int>(op)];
}

// One line of text with no tab or line end in it.
std::string flat(std::string_view text) {
    std::string out(text);
    for (char& c : out)
        if (c == '\t' || c == '\n' || c == '\r') c = ' ';
    return out;
}

std::string key_of(const probe::Site& site) {
    std::ostringstream key;
    key << from_src(site.file) << ':' << site.line << ':' << site.column << ':' << op_name(site.op);
    // A row or a comparison of a table is named by its table and row as well.
    if (site.line == 0) key << ':' << flat(site.text);
    return key.str();
}

std::string number(double x) {
    char text[40];
    std::snprintf(text, sizeof text, "%.17g", x);
    return text;
}

}  // namespace

bool measure_births(const std::vector<CorpusBirth>& births, const std::string& file, int listed) {
    std::ofstream out(file, std::ios::binary);
    if (!out) {
        std::cerr << "cannot write " << file << "\n";
        return false;
    }
    struct Met {
        std::uint32_t count = 0;
        std::vector<std::string> runs;
    };
    std::vector<Met> met;
    BirthRecorder recorder;
    probe::take_goals();  // what the recorder's start met is no birth's
    for (const CorpusBirth& b : births) {
        recorder.record(b, [&](const char* run) {
            const std::vector<std::uint32_t> goals = probe::take_goals();
            for (const std::uint32_t g : goals) {
                if (g >= met.size()) met.resize(g + 1);
                Met& m = met[g];
                if (static_cast<int>(m.runs.size()) < listed) m.runs.push_back(std::to_string(b.number) + ":" + run);
                ++m.count;
            }
        });
    }
    for (std::size_t g = 0; g < met.size(); ++g) {
        if (met[g].count == 0) continue;
        out << "G\t" << g << '\t' << met[g].count;
        for (const std::string& r : met[g].runs) out << '\t' << r;
        out << '\n';
    }
    const std::vector<const probe::Site*>& sites = probe::sites();
    const std::vector<probe::Nearest>& nearest = probe::nearest();
    for (std::size_t i = 0; i < sites.size(); ++i) {
        const probe::Site& site = *sites[i];
        out << "S\t" << i << '\t' << area_of_file(site.file) << '\t' << op_name(site.op) << '\t'
            << (site.literal ? site.literal : "-") << '\t' << flat(key_of(site)) << '\t' << flat(site.text) << '\t'
            << site.literal_line << '\n';
        const probe::Nearest& n = nearest[i];
        if (n.any_below || n.on || n.any_above)
            out << "N\t" << i << '\t' << (n.any_below ? number(n.below) : "-") << '\t' << n.on << '\t'
                << (n.any_above ? number(n.above) : "-") << '\n';
    }
    out.close();
    if (!out) {
        std::cerr << "cannot write " << file << "\n";
        return false;
    }
    return true;
}

#else

bool measure_births(const std::vector<CorpusBirth>&, const std::string&, int) {
    std::cerr << "measuring needs the measuring build: scripts/cover-build.sh, then build-cover/corpus_measure\n";
    return false;
}

#endif
