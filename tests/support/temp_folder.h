// A fresh working folder for a test, removed with everything in it afterwards,
// and helpers to look at the files in it byte for byte.
#pragma once

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <random>
#include <set>
#include <string>
#include <system_error>
#include <vector>

#include "common/text.h"
#include "report/report_files.h"

#include "support/golden_files.h"

class TempFolder {
public:
    TempFolder() {
        std::random_device rd;
        const auto base = std::filesystem::temp_directory_path();
        for (;;) {
            path_ = base / ("vortanel-test-" + std::to_string(rd()));
            if (std::filesystem::create_directory(path_)) break;
        }
    }
    ~TempFolder() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }

    // Called before every look at the folder below: a session's fixture puts
    // what the session wrote in place there (support/report_run.h).
    std::function<void()> before_reading;

    // The bytes of a file of the folder; "" when it does not exist.
    std::string bytes(const std::string& name) const {
        settle();
        return read_file_bytes(path_ / name);
    }
    bool exists(const std::string& name) const {
        settle();
        return std::filesystem::exists(path_ / name);
    }
    // Every file of the folder (not a folder in it) by name, with its bytes.
    std::map<std::string, std::string> files() const {
        settle();
        std::map<std::string, std::string> out;
        for (const auto& e : std::filesystem::directory_iterator(path_))
            if (e.is_regular_file()) out[e.path().filename().string()] = read_file_bytes(e.path());
        return out;
    }
    void write(const std::string& name, const std::string& bytes) const {
        std::ofstream(path_ / name, std::ios::binary) << bytes;
    }
    // The lines of a report file of the folder (Windows-1251, CR LF) as UTF-8,
    // without their line ends; none when the file does not exist.
    std::vector<std::string> decoded_lines(const std::string& name) const {
        const std::string text = text::from_cp1251(bytes(name));
        std::vector<std::string> out;
        std::size_t start = 0;
        while (start < text.size()) {
            const std::size_t end = text.find("\r\n", start);
            if (end == std::string::npos) {
                out.push_back(text.substr(start));
                break;
            }
            out.push_back(text.substr(start, end - start));
            start = end + 2;
        }
        return out;
    }
    // Names of the files in the folder, sorted. The empty staging folder that a
    // session keeps between its runs (report/report_files.h) is no file of the
    // folder; one that holds anything is listed.
    std::string listing() const {
        settle();
        std::set<std::string> names;
        for (const auto& e : std::filesystem::directory_iterator(path_)) {
            const std::string name = e.path().filename().string();
            if (name == kRunStagingFolder && e.is_directory() && std::filesystem::is_empty(e.path())) continue;
            names.insert(name);
        }
        std::string out;
        for (const auto& n : names) out += (out.empty() ? "" : " ") + n;
        return out;
    }

private:
    void settle() const {
        if (before_reading) before_reading();
    }

    std::filesystem::path path_;
};
