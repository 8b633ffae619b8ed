#include "support/golden_files.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <set>
#include <string_view>

#include "support/compressed_files.h"

std::string read_file_bytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    // In blocks, not a character at a time: the replay check reads every file
    // of a desk's folder before and after each command.
    std::string bytes;
    char block[1 << 16];
    while (in.read(block, sizeof block) || in.gcount() > 0) bytes.append(block, static_cast<std::size_t>(in.gcount()));
    return bytes;
}

std::map<std::string, std::string> files_of_folder(const std::filesystem::path& folder) {
    std::map<std::string, std::string> files;
    for (const auto& e : std::filesystem::directory_iterator(folder))
        if (e.is_regular_file()) files[e.path().filename().string()] = read_file_bytes(e.path());
    return files;
}

namespace {

// A kept file larger than the tree holds plainly is kept compressed, as NAME.xz.
constexpr std::string_view kCompressed = ".xz";

}  // namespace

void expect_kept_files(const std::filesystem::path& kept, const std::map<std::string, std::string>& produced) {
    if (std::getenv("VORTANEL_UPDATE_REFERENCE")) {
        std::filesystem::remove_all(kept);
        std::filesystem::create_directories(kept);
        for (const auto& [name, bytes] : produced) {
            if (bytes.size() > kLargestPlainKeptFile)
                write_compressed(kept / (name + std::string(kCompressed)), bytes);
            else
                std::ofstream(kept / name, std::ios::binary) << bytes;
        }
        GTEST_SKIP() << "reference files written to " << kept;
    }
    ASSERT_TRUE(std::filesystem::is_directory(kept)) << kept;
    std::map<std::string, std::filesystem::path> kept_files;  // by the name of the file produced
    for (const auto& e : std::filesystem::directory_iterator(kept)) {
        std::string name = e.path().filename().string();
        if (name.ends_with(kCompressed)) name.resize(name.size() - kCompressed.size());
        kept_files[name] = e.path();
    }
    std::set<std::string> kept_names, produced_names;
    for (const auto& [name, path] : kept_files) kept_names.insert(name);
    for (const auto& [name, bytes] : produced) produced_names.insert(name);
    EXPECT_EQ(produced_names, kept_names);
    for (const auto& [name, bytes] : produced) {
        const auto it = kept_files.find(name);
        if (it == kept_files.end()) continue;
        const bool compressed = it->second.extension() == kCompressed;
        EXPECT_TRUE(bytes == (compressed ? read_compressed(it->second) : read_file_bytes(it->second)))
            << it->second << " differs";
    }
}
