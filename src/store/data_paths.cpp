#include "store/data_paths.h"

#include <unistd.h>

#include <cstdlib>
#include <system_error>

namespace fs = std::filesystem;

fs::path program_folder() {
    std::error_code ec;
    fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    if (ec || exe.empty()) return {};
    return exe.parent_path();
}

std::vector<fs::path> data_search_folders() {
    std::vector<fs::path> folders;
    if (auto p = program_folder(); !p.empty()) folders.push_back(p);
#ifdef VORTANEL_DATA_DIR
    folders.emplace_back(VORTANEL_DATA_DIR);
#endif
    std::error_code ec;
    fs::path cwd = fs::current_path(ec);
    if (!ec) folders.push_back(cwd);
    return folders;
}

fs::path find_data_file(const std::string& name) {
    std::error_code ec;
    for (const auto& folder : data_search_folders())
        if (fs::is_regular_file(folder / name, ec)) return folder / name;
    return fs::current_path(ec) / name;
}

fs::path user_data_folder() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    if (xdg && *xdg && fs::path(xdg).is_absolute()) return fs::path(xdg) / "vortanel";
    const char* home = std::getenv("HOME");
    if (home && *home) return fs::path(home) / ".local" / "share" / "vortanel";
    return fs::current_path() / ".vortanel";
}

fs::path people_database_folder() {
    fs::path beside = program_folder();
    if (!beside.empty() && access(beside.c_str(), W_OK) == 0) return beside;
    fs::path user = user_data_folder();
    std::error_code ec;
    fs::create_directories(user, ec);
    return user;
}
