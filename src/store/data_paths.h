// Where the program finds its shipped tables and databases.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

// The folders searched for a shipped file, in order: the working folder (the
// current folder, where the user's copies are), then the shipped files' folder.
std::vector<std::filesystem::path> data_search_folders();

// The first existing file of that name in data_search_folders(); when there is
// none, the name in the working folder (so that the caller's error names a path).
std::filesystem::path find_data_file(const std::string& name);

// File names of the two databases.
inline constexpr const char* kPeopleDatabaseName = "DB.sqlite";
inline constexpr const char* kCityDatabaseName = "NewDB.sqlite";
