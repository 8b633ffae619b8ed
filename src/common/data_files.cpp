#include "common/data_files.h"

#include <stdexcept>
#include <system_error>

namespace fs = std::filesystem;

const DataFile& data_file_entry(std::string_view name) {
    for (const DataFile& f : kDataFiles)
        if (name == f.name) return f;
    throw std::logic_error("the file " + std::string(name) + " is missing from the list of data files");
}

fs::path data_file_path(std::string_view name, const fs::path& work, const fs::path& program) {
    const DataFile& f = data_file_entry(name);
    if (f.from == DataFrom::Program) return program / name;
    if (f.from == DataFrom::WorkThenProgram) {
        std::error_code ec;
        if (!fs::is_regular_file(work / name, ec) && !program.empty() && fs::is_regular_file(program / name, ec))
            return program / name;
    }
    return work / name;
}

std::vector<std::string> files_copied_in() {
    std::vector<std::string> names;
    for (const DataFile& f : kDataFiles)
        if (f.from == DataFrom::WorkThenProgram) names.emplace_back(f.name);
    return names;
}

std::string table_file_problem(const fs::path& file, const FileBytes& read,
                               const std::function<std::string(const std::string&)>& parse) {
    const std::string shown = "\u00ab" + file.string() + "\u00bb";
    // A missing table comes back from the program's data folder at the next
    // start; a damaged one only once it is deleted.
    if (read.missing) return "Не найден файл таблицы " + shown + ". Перезапустите программу: она восстановит этот файл.";
    if (!read.read) return "Не удалось прочитать файл таблицы " + shown + ": " + read.problem + ".";
    const std::string damage = parse(read.bytes);
    if (!damage.empty())
        return "Файл таблицы " + shown + " поврежден: " + damage + ". Удалите этот файл и перезапустите программу.";
    return "";
}
