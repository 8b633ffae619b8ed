#include "common/data_files.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <stdexcept>
#include <string>

#include "support/temp_folder.h"

namespace fs = std::filesystem;

namespace {

// Each way a file is found, with its copy in the working folder, in the
// program's data folder, in both or in neither.
TEST(DataFiles, EachFileIsReadFromWhereTheListSays) {
    TempFolder folder;
    const fs::path work = folder.path() / "work", program = folder.path() / "program";
    fs::create_directories(work);
    fs::create_directories(program);
    const auto put = [](const fs::path& dir, const char* name) { std::ofstream(dir / name) << "x"; };
    for (const char* name : {"ekz.txt", "basa.txt", "zone_areas.bin"}) {
        put(work, name);
        put(program, name);
    }
    for (const char* name : {"datkos.txt", "DB.sqlite"}) put(program, name);
    put(work, "123.txt");
    // A folder in the place of the user's copy is no copy.
    fs::create_directories(work / "af.txt");
    put(program, "af.txt");
    const struct {
        const char* name;
        fs::path expected;
    } cases[] = {
        {"ekz.txt", work / "ekz.txt"},  // the user's copy before the program's
        {"datkos.txt", program / "datkos.txt"},
        {"123.txt", work / "123.txt"},
        {"af.txt", program / "af.txt"},
        {"seting.txt", work / "seting.txt"},  // in neither: named where the user's copy belongs
        {"basa.txt", work / "basa.txt"},
        {"DB.sqlite", work / "DB.sqlite"},               // the user's own, never the program's
        {"zone_areas.bin", program / "zone_areas.bin"},  // the program's, never a copy
    };
    for (const auto& c : cases) EXPECT_EQ(data_file_path(c.name, work, program), c.expected) << c.name;
    // Without a program's data folder (not found), the working folder's name.
    EXPECT_EQ(data_file_path("datkos.txt", work, {}), work / "datkos.txt");
    EXPECT_THROW(data_file_path("d22.txt", work, program), std::logic_error);
}

// Every file the program ships is on the list.
TEST(DataFiles, TheListHoldsEveryShippedFile) {
    std::set<std::string> listed;
    for (const DataFile& f : kDataFiles) listed.insert(f.name);
    for (const auto& entry : fs::directory_iterator(DATA_DIR)) {
        const std::string name = entry.path().filename().string();
        if (name == "README.md") continue;
        EXPECT_TRUE(listed.count(name)) << name << " is shipped but not on the list of data files";
    }
}

}  // namespace
