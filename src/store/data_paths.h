// Where the program finds its shipped tables and databases, and where it keeps
// the people database.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

// The folder the running program sits in ("" when it cannot be told).
std::filesystem::path program_folder();

// The folders searched for a shipped file, in order: beside the program, the
// installed data folder, the working folder.
std::vector<std::filesystem::path> data_search_folders();

// The first existing file of that name in data_search_folders(); when there is
// none, the name in the working folder (so that the caller's error names a path).
std::filesystem::path find_data_file(const std::string& name);

// The user's own data folder: $XDG_DATA_HOME/vortanel, else ~/.local/share/vortanel.
std::filesystem::path user_data_folder();

// The folder that holds the people database: beside the program when that folder
// can be written, else the user's data folder (created when missing).
std::filesystem::path people_database_folder();

// File names of the two databases.
inline constexpr const char* kPeopleDatabaseName = "DB.sqlite";
inline constexpr const char* kCityDatabaseName = "NewDB.sqlite";
