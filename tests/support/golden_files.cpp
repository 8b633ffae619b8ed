#include "support/golden_files.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <set>

std::string read_file_bytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

std::map<std::string, std::string> files_of_folder(const std::filesystem::path& folder) {
    std::map<std::string, std::string> files;
    for (const auto& e : std::filesystem::directory_iterator(folder))
        if (e.is_regular_file()) files[e.path().filename().string()] = read_file_bytes(e.path());
    return files;
}

void expect_kept_files(const std::filesystem::path& kept, const std::map<std::string, std::string>& produced) {
    if (std::getenv("VORTANEL_UPDATE_REFERENCE")) {
        std::filesystem::remove_all(kept);
        std::filesystem::create_directories(kept);
        for (const auto& [name, bytes] : produced) std::ofstream(kept / name, std::ios::binary) << bytes;
        GTEST_SKIP() << "reference files written to " << kept;
    }
    ASSERT_TRUE(std::filesystem::is_directory(kept)) << kept;
    std::set<std::string> kept_names, produced_names;
    for (const auto& e : std::filesystem::directory_iterator(kept)) kept_names.insert(e.path().filename().string());
    for (const auto& [name, bytes] : produced) produced_names.insert(name);
    EXPECT_EQ(produced_names, kept_names);
    for (const auto& [name, bytes] : produced) {
        if (kept_names.count(name)) {
            EXPECT_TRUE(bytes == read_file_bytes(kept / name)) << (kept / name) << " differs";
        }
    }
}
