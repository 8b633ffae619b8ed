// Whole runs compared byte for byte with the files kept in the source tree.
//
// Setting VORTANEL_UPDATE_REFERENCE writes the kept files anew from the current
// code instead of comparing (read them before keeping them). A file larger than
// the tree holds plainly is kept compressed as NAME.xz
// (support/compressed_files.h).
#pragma once

#include <filesystem>
#include <map>
#include <string>

// The bytes of a file; "" when it does not exist.
std::string read_file_bytes(const std::filesystem::path& path);

// The files of a folder (not the folders in it) by name with their bytes.
std::map<std::string, std::string> files_of_folder(const std::filesystem::path& folder);

// Expects the produced files (name and bytes) to be exactly the files kept in
// `kept`: the same names, byte for byte the same contents. With
// VORTANEL_UPDATE_REFERENCE set, makes `kept` hold exactly the produced files and
// skips the test.
void expect_kept_files(const std::filesystem::path& kept, const std::map<std::string, std::string>& produced);
