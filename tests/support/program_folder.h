// A program data folder of a test's own, for a session's shipped_dir (or the
// viewer's data folder): the files the programs ship, copied from the source
// tree, so that a test may leave one out, change one or watch what is opened
// there without touching what other tests read.
#pragma once

#include <filesystem>
#include <set>
#include <string>

#include "common/data_files.h"

// Copies every shipped file (shipped_files()) but those left out into folder,
// made when missing; returns the folder.
inline std::filesystem::path program_folder(const std::filesystem::path& folder,
                                            const std::set<std::string>& left_out = {}) {
    std::filesystem::create_directories(folder);
    for (const std::string& name : shipped_files())
        if (!left_out.count(name))
            std::filesystem::copy_file(std::filesystem::path(DATA_DIR) / name, folder / name,
                                       std::filesystem::copy_options::overwrite_existing);
    return folder;
}
