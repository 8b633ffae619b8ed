// The data files of both programs: where each is read from and when. Every
// reader finds its file through this one list; the guide's table of data files
// (docs/architecture.md) says the same in words.
//
// The files shipped with the programs lie in the program's data folder
// (shipped_folder, common/work_folder.h). The tables among them that a user may
// change are put into the working folder when missing, and the working folder's
// copy is the one read; the others are read where they lie.
#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "common/file_bytes.h"

// Where a data file is read from.
enum class DataFrom {
    Work,  // the working folder only: the user's own file
    // The working folder's copy, else the program's data folder. The program's
    // copy is put into the working folder at start when it is missing there
    // (prepare_work_folder), for the user to change.
    WorkThenProgram,
    Program,  // the program's data folder only: a copy in the working folder is never read
};

// When a program reads it.
enum class DataWhen {
    Never,
    // By each calculation (every command that computes), as it stands when the
    // calculation begins (Session::read_data_file): a change counts from the
    // next one.
    EachCalculation,
    // Opened at its first use and kept open to the program's end; each query
    // reads it as it stands.
    Open,
    // At each «Сохранить».
    EachSave,
    // Once a program run: a change counts after a restart.
    OnceARun,
    // When the viewer starts (each «O.K.» on «Графика» starts one).
    ViewerStart,
    // When the viewer starts and each time its settings form («Настроики»)
    // opens.
    ViewerStartAndSettings,
};

struct DataFile {
    const char* name;
    DataFrom from;
    DataWhen vortanel, quillmer;
};

inline constexpr const char* kPeopleDatabaseName = "DB.sqlite";
inline constexpr const char* kCityDatabaseName = "NewDB.sqlite";

// clang-format off
inline constexpr DataFile kDataFiles[] = {
    // The sign-by-body tables of the natal chart and the forecasts.
    {"af.txt",            DataFrom::WorkThenProgram, DataWhen::EachCalculation, DataWhen::Never},
    {"ekz.txt",           DataFrom::WorkThenProgram, DataWhen::EachCalculation, DataWhen::Never},
    {"datkos.txt",        DataFrom::WorkThenProgram, DataWhen::EachCalculation, DataWhen::Never},
    // The glyphs of the square chart (each drawing of it) and of the viewer.
    {"123.txt",           DataFrom::WorkThenProgram, DataWhen::EachCalculation, DataWhen::ViewerStart},
    // The viewer's settings, which its settings form writes into the working folder.
    {"seting.txt",        DataFrom::WorkThenProgram, DataWhen::Never,       DataWhen::ViewerStartAndSettings},
    {kCityDatabaseName,   DataFrom::WorkThenProgram, DataWhen::Open,        DataWhen::Never},
    {kPeopleDatabaseName, DataFrom::Work,            DataWhen::Open,        DataWhen::Never},
    // The next person id.
    {"basa.txt",          DataFrom::Work,            DataWhen::EachSave,    DataWhen::Never},
    {"zone_areas.bin",    DataFrom::Program,         DataWhen::OnceARun,    DataWhen::Never},
};
// clang-format on

// The entry of a file; a name the list does not hold is a fault of the program
// (std::logic_error).
const DataFile& data_file_entry(std::string_view name);

// Where the file is read from, given the working folder and the program's data
// folder. A file read from the working folder, else the program's, that is in
// neither is named in the working folder, so that its reader's message names
// the place where the user's copy belongs.
std::filesystem::path data_file_path(std::string_view name, const std::filesystem::path& work,
                                     const std::filesystem::path& program);

// The files put into the working folder when missing (those read from it, else
// from the program's data folder), in the list's order.
std::vector<std::string> files_copied_in();

// How much of a data file a command reads: far more than any of them holds.
// What follows is never looked at (a table's text after its last field, a glyph
// file's bytes after its glyphs), so a huge file costs no more than this.
inline constexpr std::size_t kDataFileReadLimit = 1 << 20;

// A data file as a command read it.
struct DataFileRead {
    std::filesystem::path path;
    FileBytes file;
};

// What keeps a table file from being used, for the user ("" when nothing): it
// is missing, cannot be read, or `parse` refuses its text (parse fills the
// table and returns what is wrong with the text, "" when nothing is). Each
// message names the file and says what the user can do.
std::string table_file_problem(const std::filesystem::path& file, const FileBytes& read,
                               const std::function<std::string(const std::string&)>& parse);
