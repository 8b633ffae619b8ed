// A fresh temporary folder for the viewer's files, removed with the fixture.
#pragma once

#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>

class ViewerTestFolder {
public:
    ViewerTestFolder() {
        std::random_device rd;
        path_ = std::filesystem::temp_directory_path() / ("quillmer_test_" + std::to_string(rd()) + std::to_string(rd()));
        std::filesystem::create_directories(path_);
    }
    ~ViewerTestFolder() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    ViewerTestFolder(const ViewerTestFolder&) = delete;
    ViewerTestFolder& operator=(const ViewerTestFolder&) = delete;

    std::string str() const { return path_.string(); }
    std::filesystem::path file(const std::string& name) const { return path_ / name; }

    void write(const std::string& name, const std::string& bytes) const {
        std::ofstream out(file(name), std::ios::binary);
        out << bytes;
    }
    std::string read(const std::string& name) const {
        std::ifstream in(file(name), std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    }

private:
    std::filesystem::path path_;
};
