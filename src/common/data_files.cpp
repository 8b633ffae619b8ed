/*
 * Decides where each data file is read and written, and reads table files with a size limit. Every
 * path request goes through opened_by, which looks the name up in kDataFiles and refuses a file
 * the program is not meant to open. Such mistakes throw std::logic_error, whereas trouble with a
 * file on disk comes back as text for the user.
 */
#include "common/data_files.h"

#include <stdexcept>
#include <system_error>

namespace fs = std::filesystem;

const DataFile& data_file_entry(std::string_view name) {
    for (const DataFile& f : kDataFiles)
        if (name == f.name) return f;
    throw std::logic_error("the file " + std::string(name) + " is missing from the list of data files");
}

DataWhen data_file_when(DataProgram program, const DataFile& file) {
    return program == DataProgram::Vortanel ? file.vortanel : file.quillmer;
}

namespace {

const DataFile& opened_by(DataProgram program, std::string_view name) {
    const DataFile& f = data_file_entry(name);
    if (data_file_when(program, f) == DataWhen::Never)
        throw std::logic_error("the file " + std::string(name) + " is never opened by " +
                               (program == DataProgram::Vortanel ? "Vortanel" : "the viewer"));
    return f;
}

}  // namespace

// For WorkThenProgram files the copy in the work folder wins, and the shipped one serves only
// while that copy is absent.
fs::path data_file_path(DataProgram program, std::string_view name, const fs::path& work, const fs::path& shipped) {
    const DataFile& f = opened_by(program, name);
    if (f.from == DataFrom::Program) return shipped / name;
    if (f.from == DataFrom::WorkThenProgram) {
        // With an error code, is_regular_file does not throw; a failed check counts as no file.
        std::error_code ec;
        // If neither folder has the file, or no shipped folder is given, the work path is returned
        // even though nothing is there.
        if (!fs::is_regular_file(work / name, ec) && !shipped.empty() && fs::is_regular_file(shipped / name, ec))
            return shipped / name;
    }
    return work / name;
}

fs::path data_file_written_path(DataProgram program, std::string_view name, const fs::path& work) {
    // A WorkThenProgram file is written to the work folder too, and data_file_path then finds that
    // copy first.
    if (opened_by(program, name).from == DataFrom::Program)
        throw std::logic_error("the file " + std::string(name) + " is read from the program's data folder only");
    return work / name;
}

std::vector<std::string> files_copied_in() {
    std::vector<std::string> names;
    for (const DataFile& f : kDataFiles)
        if (f.from == DataFrom::WorkThenProgram) names.emplace_back(f.name);
    return names;
}

std::vector<std::string> shipped_files() {
    std::vector<std::string> names;
    // Takes in both Program and WorkThenProgram files, so it covers everything files_copied_in
    // lists.
    for (const DataFile& f : kDataFiles)
        if (f.from != DataFrom::Work) names.emplace_back(f.name);
    return names;
}

FileBytes read_whole_data_file(const fs::path& file) {
    // One byte more than the limit is requested, so that a file of exactly the limit can be told
    // from a larger one.
    FileBytes read = read_file_start(file, kDataFileReadLimit + 1);
    if (read.read && read.bytes.size() > kDataFileReadLimit) {
        // Starting afresh drops the bytes already read, so a cut-off table is not passed on as a
        // whole one.
        read = FileBytes{};
        read.problem = "файл больше " + std::to_string(kDataFileReadLimit >> 20) + " МБ";
    }
    return read;
}

std::string table_file_problem(const fs::path& file, const FileBytes& read,
                               const std::function<std::string(const std::string&)>& parse) {
    const std::string shown = "\u00ab" + file.string() + "\u00bb";
    // A missing table comes back from the program's data folder at the next
    // start; a damaged one only once it is deleted.
    if (read.missing) return "Не найден файл таблицы " + shown + ". Перезапустите программу: она восстановит этот файл.";
    if (!read.read) return "Не удалось прочитать файл таблицы " + shown + ": " + read.problem + ".";
    // parse returns an empty text for a sound table, otherwise the damage in words; it runs only
    // once the bytes have been read.
    const std::string damage = parse(read.bytes);
    if (!damage.empty())
        return "Файл таблицы " + shown + " поврежден: " + damage + ". Удалите этот файл и перезапустите программу.";
    return "";
}
