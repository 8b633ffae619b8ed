// Reading a whole file without surprises: a missing file, a folder where the
// file should be, or a file that cannot be read gives no bytes and a short
// Russian phrase saying why, never an exception.
#pragma once

#include <filesystem>
#include <string>

struct FileBytes {
    bool read = false;
    std::string bytes;
    std::string problem;  // "" when read; else "файл не найден", "на месте файла папка", ...
};

FileBytes read_whole_file(const std::filesystem::path& file);
