/*
 * Looks a data file up folder by folder, so a copy in the current folder hides the shipped one.
 * The folder list is built anew on each lookup and follows a change of the current folder.
 */
#include "store/data_paths.h"

#include <system_error>

#include "common/work_folder.h"

namespace fs = std::filesystem;

std::vector<fs::path> data_search_folders() {
    std::vector<fs::path> folders;
    std::error_code ec;
    fs::path cwd = fs::current_path(ec);
    if (!ec) folders.push_back(cwd);
    if (auto shipped = shipped_folder(); !shipped.empty()) folders.push_back(shipped);
    return folders;
}

fs::path find_data_file(const std::string& name) {
    std::error_code ec;
    for (const auto& folder : data_search_folders())
        if (fs::is_regular_file(folder / name, ec)) return folder / name;
    return fs::current_path(ec) / name;
}
