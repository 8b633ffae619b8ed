// The floors of src/ held by the includes: every #include "..." goes down a floor or
// stays in its folder, unless floors.txt (beside this file) allows it with a reason;
// no two folders of the subsystem floor include each other.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "support/temp_folder.h"

namespace fs = std::filesystem;

namespace {

struct Allowed {
    std::string from, to, why;
    int line = 0;
};

struct FloorTable {
    std::map<std::string, int> floor_of;  // top folder -> floor
    int subsystems = 0;
    std::vector<Allowed> allowed;
};

FloorTable read_table(std::istream& in) {
    FloorTable t;
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
        std::istringstream words(line);
        std::string word;
        if (!(words >> word) || word[0] == '#') continue;
        if (word == "floor") {
            int floor = 0;
            words >> floor;
            while (words >> word) t.floor_of[word] = floor;
        } else if (word == "subsystems") {
            words >> t.subsystems;
        } else if (word == "allow") {
            Allowed a;
            a.line = number;
            words >> a.from >> a.to >> word;
            std::getline(words, a.why);
            if (word != "--" || a.why.find_first_not_of(' ') == std::string::npos)
                throw std::runtime_error("floors.txt:" + std::to_string(number) + ": allow FROM TO -- why");
            t.allowed.push_back(a);
        } else {
            throw std::runtime_error("floors.txt:" + std::to_string(number) + ": unknown line");
        }
    }
    return t;
}

// '*' matches any run of characters, '/' included; a bare folder name matches
// everything in the folder.
bool glob(const std::string& pattern, const std::string& path) {
    if (pattern.find('/') == std::string::npos && pattern.find('*') == std::string::npos)
        return path.rfind(pattern + "/", 0) == 0;
    std::size_t p = 0, s = 0, star = std::string::npos, mark = 0;
    while (s < path.size()) {
        if (p < pattern.size() && pattern[p] == '*') {
            star = p++;
            mark = s;
        } else if (p < pattern.size() && pattern[p] == path[s]) {
            ++p;
            ++s;
        } else if (star != std::string::npos) {
            p = star + 1;
            s = ++mark;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == '*') ++p;
    return p == pattern.size();
}

std::string top_folder(const std::string& path) { return path.substr(0, path.find('/')); }

struct Include {
    std::string file;  // under src/
    int line = 0;
    std::string target;  // as written, relative to src/
};

std::vector<Include> includes_under(const fs::path& src) {
    static const std::regex quoted(R"(^\s*#\s*include\s*"([^"]+)\")");
    std::vector<Include> found;
    std::vector<fs::path> files;
    for (const auto& entry : fs::recursive_directory_iterator(src))
        if (entry.is_regular_file()) files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    for (const auto& path : files) {
        const std::string file = fs::relative(path, src).generic_string();
        std::ifstream in(path);
        std::string text;
        for (int number = 1; std::getline(in, text); ++number) {
            std::smatch m;
            if (!std::regex_search(text, m, quoted)) continue;
            std::string target = m[1];
            if (target.find('/') == std::string::npos)  // beside the including file
                target = (fs::path(file).parent_path() / target).generic_string();
            found.push_back({file, number, target});
        }
    }
    return found;
}

struct Findings {
    std::vector<std::string> faults;
    std::size_t includes = 0;
};

Findings check_floors(const fs::path& src, const FloorTable& table) {
    Findings r;
    std::vector<bool> used(table.allowed.size());
    std::set<std::string> folders;
    for (const auto& entry : fs::directory_iterator(src))
        if (entry.is_directory()) folders.insert(entry.path().filename().string());
    for (const auto& folder : folders)
        if (!table.floor_of.count(folder)) r.faults.push_back("src/" + folder + "/ stands on no floor of floors.txt");

    for (const auto& inc : includes_under(src)) {
        ++r.includes;
        const std::string from = top_folder(inc.file), to = top_folder(inc.target);
        if (from == to || !table.floor_of.count(from) || !table.floor_of.count(to)) continue;
        const int a = table.floor_of.at(from), b = table.floor_of.at(to);
        if (b < a) continue;
        bool allowed = false;
        for (std::size_t i = 0; i < table.allowed.size(); ++i)
            if (glob(table.allowed[i].from, inc.file) && glob(table.allowed[i].to, inc.target)) {
                used[i] = true;
                allowed = true;
            }
        if (allowed) continue;
        std::ostringstream fault;
        fault << "src/" << inc.file << ":" << inc.line << ": includes \"" << inc.target << "\", ";
        if (b > a)
            fault << "up from floor " << a << " (" << from << ") to floor " << b << " (" << to << ")";
        else
            fault << "across floor " << a << " from " << from << " to " << to;
        r.faults.push_back(fault.str());
    }
    for (std::size_t i = 0; i < used.size(); ++i)
        if (!used[i])
            r.faults.push_back("floors.txt:" + std::to_string(table.allowed[i].line) + ": allow " +
                               table.allowed[i].from + " " + table.allowed[i].to + " is used by no include");
    return r;
}

// Includes between different folders of the subsystem floor, by pair.
std::map<std::pair<std::string, std::string>, int> subsystem_pairs(const fs::path& src, const FloorTable& t) {
    std::map<std::pair<std::string, std::string>, int> pairs;
    for (const auto& inc : includes_under(src)) {
        const std::string from = top_folder(inc.file), to = top_folder(inc.target);
        auto a = t.floor_of.find(from), b = t.floor_of.find(to);
        if (from != to && a != t.floor_of.end() && b != t.floor_of.end() && a->second == t.subsystems &&
            b->second == t.subsystems)
            ++pairs[{from, to}];
    }
    return pairs;
}

std::string joined(const std::vector<std::string>& lines) {
    std::string all;
    for (const auto& l : lines) all += l + "\n";
    return all;
}

FloorTable project_table() {
    std::ifstream in(SOURCE_DIR "/tests/core/floors.txt");
    if (!in) throw std::runtime_error("tests/core/floors.txt cannot be read");
    return read_table(in);
}

TEST(Floors, EveryIncludeGoesDownOrIsAllowed) {
    const auto found = check_floors(fs::path(SOURCE_DIR) / "src", project_table());
    EXPECT_GT(found.includes, 1000u) << "the scan found too few includes to be reading src/";
    EXPECT_TRUE(found.faults.empty()) << joined(found.faults);
}

TEST(Floors, NoTwoSubsystemFoldersIncludeEachOther) {
    const auto table = project_table();
    const auto pairs = subsystem_pairs(fs::path(SOURCE_DIR) / "src", table);
    int across = 0;
    std::vector<std::string> circles;
    for (const auto& [pair, count] : pairs) {
        across += count;
        if (pair.first < pair.second && pairs.count({pair.second, pair.first}))
            circles.push_back(pair.first + " <-> " + pair.second);
    }
    std::cout << "includes across the subsystem floor: " << across << " in " << pairs.size()
              << " one-way folder pairs; circles: " << circles.size() << "\n";
    EXPECT_TRUE(circles.empty()) << joined(circles);
}

// The checker itself on a small tree: an include up a floor, one across the
// subsystem floor and a stale allowance are each named; an allowed one is not.
TEST(Floors, CheckerNamesTheFileTheLineAndTheFloors) {
    const TempFolder folder;
    const fs::path& root = folder.path();
    auto write = [&](const std::string& file, const std::string& text) {
        fs::create_directories((root / file).parent_path());
        std::ofstream(root / file) << text;
    };
    write("low/a.h", "#pragma once\n#include <vector>\n#include \"high/b.h\"\n");
    write("high/b.h", "#pragma once\n#include \"low/a.h\"\n#include \"peer/c.h\"\n");
    write("peer/c.h", "#pragma once\n#include \"high/sub/d.h\"\n");
    write("high/sub/d.h", "#pragma once\n#include \"e.h\"\n");
    write("high/sub/e.h", "#pragma once\n");
    std::istringstream text(
        "floor 1 low\nfloor 2 high peer\nsubsystems 2\n"
        "allow peer high -- peer calls a stage of high\n"
        "allow low/x.h high -- no longer used\n");
    const auto found = check_floors(root, read_table(text));
    EXPECT_EQ(found.includes, 5u);
    ASSERT_EQ(found.faults.size(), 3u) << joined(found.faults);
    EXPECT_EQ(found.faults[0], "src/high/b.h:3: includes \"peer/c.h\", across floor 2 from high to peer");
    EXPECT_EQ(found.faults[1], "src/low/a.h:3: includes \"high/b.h\", up from floor 1 (low) to floor 2 (high)");
    EXPECT_EQ(found.faults[2], "floors.txt:5: allow low/x.h high is used by no include");
}

// Whether a folder holds test code, itself or below it: a folder that holds
// none (data/, reference/) keeps the files its tests read.
bool holds_code(const fs::path& folder) {
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        const auto ext = entry.path().extension();
        if (entry.is_regular_file() && (ext == ".cpp" || ext == ".h")) return true;
    }
    return false;
}

// The test folders that hold code and have no source folder of the same name
// under src/, as paths below tests/.
std::vector<std::string> unmirrored_test_folders(const fs::path& tests, const fs::path& src) {
    // What several test programs share, and the corpus of births, which reads
    // the whole reading code.
    const std::set<std::string> own = {"support", "corpus"};
    std::vector<std::string> faults;
    for (auto it = fs::recursive_directory_iterator(tests); it != fs::recursive_directory_iterator(); ++it) {
        if (!it->is_directory()) continue;
        const fs::path below = fs::relative(it->path(), tests);
        if (own.count(below.begin()->string()) || !holds_code(it->path())) {
            it.disable_recursion_pending();
            continue;
        }
        if (!fs::is_directory(src / below)) faults.push_back("tests/" + below.generic_string());
    }
    std::sort(faults.begin(), faults.end());
    return faults;
}

TEST(Floors, TestFoldersMirrorTheSources) {
    EXPECT_EQ(unmirrored_test_folders(fs::path(SOURCE_DIR) / "tests", fs::path(SOURCE_DIR) / "src"),
              std::vector<std::string>{});
    // On a small tree: a folder of tests with no source folder is named, one
    // that mirrors a source folder and one of kept files are not.
    const TempFolder folder;
    const fs::path& root = folder.path();
    for (const char* file : {"tests/low/a_test.cpp", "tests/low/sub/b_test.cpp", "tests/low/reference/x/out.txt",
                             "tests/stray/c_test.cpp", "tests/support/d.h", "src/low/sub/b.cpp"}) {
        fs::create_directories((root / file).parent_path());
        std::ofstream(root / file) << "\n";
    }
    EXPECT_EQ(unmirrored_test_folders(root / "tests", root / "src"), std::vector<std::string>{"tests/stray"});
}

// A product file is named by what it does: a name ending in "_test" marks a
// test, and the tests live under tests/.
TEST(Floors, NoProductFileIsNamedLikeATest) {
    std::vector<std::string> named_like_tests;
    for (const auto& entry : fs::recursive_directory_iterator(fs::path(SOURCE_DIR) / "src"))
        if (entry.is_regular_file() && entry.path().stem().string().ends_with("_test"))
            named_like_tests.push_back(entry.path().string());
    EXPECT_TRUE(named_like_tests.empty()) << joined(named_like_tests);
}

}  // namespace
