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
    for (const char* name : {"ekz.txt", "basa.txt", "zone_areas.bin", "d22.txt"}) {
        put(work, name);
        put(program, name);
    }
    for (const char* name : {"datkos.txt", "DB.sqlite", "seting.txt"}) put(program, name);
    put(work, "123.txt");
    // A folder in the place of the user's copy is no copy.
    fs::create_directories(work / "af.txt");
    put(program, "af.txt");
    const DataProgram vortanel = DataProgram::Vortanel, viewer = DataProgram::Quillmer;
    const struct {
        DataProgram by;
        const char* name;
        fs::path expected;
    } cases[] = {
        {vortanel, "ekz.txt", work / "ekz.txt"},  // the user's copy before the program's
        {vortanel, "datkos.txt", program / "datkos.txt"},
        {vortanel, "123.txt", work / "123.txt"},
        {viewer, "123.txt", work / "123.txt"},
        {vortanel, "af.txt", program / "af.txt"},
        {viewer, "seting.txt", program / "seting.txt"},
        {vortanel, "NewDB.sqlite", work / "NewDB.sqlite"},  // in neither: named where the user's copy belongs
        {vortanel, "basa.txt", work / "basa.txt"},
        {vortanel, "DB.sqlite", work / "DB.sqlite"},  // the user's own, never the program's
        {viewer, "d22.txt", work / "d22.txt"},
        {vortanel, "zone_areas.bin", program / "zone_areas.bin"},  // the program's, never a copy
    };
    for (const auto& c : cases) EXPECT_EQ(data_file_path(c.by, c.name, work, program), c.expected) << c.name;
    // Without a program's data folder (not found), the working folder's name.
    EXPECT_EQ(data_file_path(vortanel, "datkos.txt", work, {}), work / "datkos.txt");
    // The viewer's settings form writes the user's copy, whichever it read.
    EXPECT_EQ(data_file_written_path(viewer, "seting.txt", work), work / "seting.txt");
}

// A program asks only for the files the list holds and that its column says it
// opens: anything else is a fault of the program.
TEST(DataFiles, AFileAProgramNeverOpensIsRefused) {
    const fs::path work = "/w", program = "/p";
    EXPECT_THROW(data_file_path(DataProgram::Vortanel, "nothing.txt", work, program), std::logic_error);
    EXPECT_THROW(data_file_path(DataProgram::Vortanel, "seting.txt", work, program), std::logic_error);
    for (const char* name : {"af.txt", "NewDB.sqlite", "basa.txt", "zone_areas.bin"})
        EXPECT_THROW(data_file_path(DataProgram::Quillmer, name, work, program), std::logic_error) << name;
    // A file read from the program's data folder alone is never written.
    EXPECT_THROW(data_file_written_path(DataProgram::Vortanel, "zone_areas.bin", work), std::logic_error);
    EXPECT_THROW(data_file_written_path(DataProgram::Vortanel, "seting.txt", work), std::logic_error);
}

// The files the list says the programs ship are exactly those of the program's
// data folder, and the ones put into the working folder are among them.
TEST(DataFiles, TheShippedEntriesAreTheShippedFiles) {
    std::set<std::string> shipped;
    for (const auto& entry : fs::directory_iterator(DATA_DIR)) {
        const std::string name = entry.path().filename().string();
        if (name != "README.md") shipped.insert(name);
    }
    const std::vector<std::string> listed = shipped_files();
    EXPECT_EQ(std::set<std::string>(listed.begin(), listed.end()), shipped);
    for (const std::string& name : files_copied_in()) EXPECT_TRUE(shipped.count(name)) << name;
}

}  // namespace
