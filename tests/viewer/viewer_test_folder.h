// A fresh temporary folder for the viewer's files, removed with the fixture: the
// tests' one temporary folder (support/temp_folder.h) with the viewer tests' way
// of naming its files.
#pragma once

#include <filesystem>
#include <string>

#include "support/temp_folder.h"

class ViewerTestFolder : public TempFolder {
public:
    std::string str() const { return path().string(); }
    std::filesystem::path file(const std::string& name) const { return path() / name; }
    std::string read(const std::string& name) const { return bytes(name); }
};
