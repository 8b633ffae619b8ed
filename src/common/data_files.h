// The data files of both programs: where each is read from and when. Every
// reader and writer finds its file through this one list (data_file_path,
// Session::data_file); the guide's table of data files (docs/architecture.md)
// says the same in words.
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

// When a program opens a data file. A program asks for a file only where its
// column names an occasion (data_file_path refuses the files it never opens),
// and a test records the files each command opens and holds them against the
// occasions.
enum class DataWhen {
    Never,
    // When the program starts. Vortanel keeps it open to its end, and each query
    // reads it as it stands; the viewer starts anew at each «O.K.» on «Графика».
    AtStart,
    // By each calculation (every command that computes), as it stands when the
    // calculation begins (Session::read_data_file): a change counts from the
    // next one.
    EachCalculation,
    // When the program starts, as AtStart, and again each time «Люди» opens the
    // database's own editor.
    AtStartAndEditor,
    // When the city picker first opens; kept open to the program's end, and each
    // pick reads it as it stands.
    FirstPick,
    // When the city picker first opens, as FirstPick, and again each time
    // «Города» opens the database's own editor.
    FirstPickAndEditor,
    // When the clock of a place is first looked up by its coordinates (a place
    // typed by hand, a city without a zone name); read once a program run, so a
    // change counts after a restart.
    OnceARun,
    // At each «Сохранить».
    EachSave,
    // Written by each personal horoscope and rectification, in place once the
    // calculation is complete.
    EachChart,
    // When the viewer starts and each time its settings form opens; the form's
    // «Да» writes it into the working folder.
    AtStartAndSettings,
};

struct DataFile {
    const char* name;
    DataFrom from;
    DataWhen vortanel, quillmer;
};

// The programs, by their column of the list.
enum class DataProgram { Vortanel,
                         Quillmer };

inline constexpr const char* kPeopleDatabaseName = "DB.sqlite";
inline constexpr const char* kCityDatabaseName = "NewDB.sqlite";
inline constexpr const char* kPersonIdFileName = "basa.txt";
inline constexpr const char* kChartHandoverName = "d22.txt";

// clang-format off
inline constexpr DataFile kDataFiles[] = {
    // The sign-by-body tables of the natal chart and the forecasts.
    {"af.txt",            DataFrom::WorkThenProgram, DataWhen::EachCalculation,    DataWhen::Never},
    {"ekz.txt",           DataFrom::WorkThenProgram, DataWhen::EachCalculation,    DataWhen::Never},
    {"datkos.txt",        DataFrom::WorkThenProgram, DataWhen::EachCalculation,    DataWhen::Never},
    // The glyphs of the square chart (each drawing of it) and of the viewer.
    {"123.txt",           DataFrom::WorkThenProgram, DataWhen::EachCalculation,    DataWhen::AtStart},
    // The viewer's settings.
    {"seting.txt",        DataFrom::WorkThenProgram, DataWhen::Never,              DataWhen::AtStartAndSettings},
    {kCityDatabaseName,   DataFrom::WorkThenProgram, DataWhen::FirstPickAndEditor, DataWhen::Never},
    {kPeopleDatabaseName, DataFrom::Work,            DataWhen::AtStartAndEditor,   DataWhen::Never},
    // The next person id.
    {kPersonIdFileName,   DataFrom::Work,            DataWhen::EachSave,           DataWhen::Never},
    // The chart handed to the viewer.
    {kChartHandoverName,  DataFrom::Work,            DataWhen::EachChart,          DataWhen::AtStart},
    {"zone_areas.bin",    DataFrom::Program,         DataWhen::OnceARun,           DataWhen::Never},
};
// clang-format on

// The entry of a file; a name the list does not hold is a fault of the program
// (std::logic_error).
const DataFile& data_file_entry(std::string_view name);

// When the program opens the file, by its column.
DataWhen data_file_when(DataProgram program, const DataFile& file);

// Where the program reads (or opens) the file, given the working folder and the
// program's data folder (`shipped`, empty when not found). A file read from the
// working folder, else the program's, that is in neither is named in the working
// folder, so that its reader's message names the place where the user's copy
// belongs. A file the list does not hold, or that the program's column says it
// never opens, is a fault of the program (std::logic_error).
std::filesystem::path data_file_path(DataProgram program, std::string_view name, const std::filesystem::path& work,
                                     const std::filesystem::path& shipped);

// Where the program writes the file: in the working folder, whichever copy it
// read. A file read from the program's data folder only is never written
// (std::logic_error), nor one the program never opens.
std::filesystem::path data_file_written_path(DataProgram program, std::string_view name,
                                             const std::filesystem::path& work);

// The files put into the working folder when missing (those read from it, else
// from the program's data folder), in the list's order.
std::vector<std::string> files_copied_in();

// The files shipped with the programs in their data folder (those read from
// the program's data folder, alone or after the working folder's copy), in the
// list's order: what a package installs there.
std::vector<std::string> shipped_files();

// How much of a data file a command reads: far more than any of them holds.
// What follows is never looked at (a table's text after its last field, a glyph
// file's bytes after its glyphs), so a huge file costs no more than this.
inline constexpr std::size_t kDataFileReadLimit = 1 << 20;

// A data file that is read whole (the viewer's hand-over and settings), as
// read_whole_file reads it, when it holds at most kDataFileReadLimit bytes. A
// longer one is not read, and its problem says it is too large: nothing the
// programs write comes near the limit, and refusing it costs no more than the
// limit.
FileBytes read_whole_data_file(const std::filesystem::path& file);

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
