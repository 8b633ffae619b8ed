// Report channels: the one road by which the stages put text into report files.
//
// A stage puts its finished sentence into Session::current_text and calls one
// writer; the writer appends it as one line (Windows-1251, CR LF) to its file or
// files. A text is written as it stands, a number in its report form (a blank or
// the minus sign before it, a blank after it), an unset value as an empty line.
//
// The forecast writers drop a line equal to the last line written on their
// channel (channels 1, 6, 7 and 9 are shared by a forecast writer and a topic
// writer; channel 2 belongs to report_append_sol_2 alone) and choose their files
// by forecast_mode: 0 the forecast by days, anything else the year forecast.
// Once the forecast by days has begun its first day (begin_forecast_day), a
// channel is a chapter of the day and announces by the date: it drops a line
// that stood in the chapter on the day before, or that it already holds today,
// whatever it wrote last. A date's chapter thus depends on that date and the
// one before it, never on what the run printed weeks before; the first day of
// a run lists everything in force on it.
//
// File names of the working folder are compared without regard to case: every
// name is spelt in lower case on disk ("1.SOL" and "1.sol" are the file 1.sol),
// through report_path, which every file operation on the working folder uses.
//
// Every helper here may throw ReportFileError (report/report_files.h). Those that
// write, append to, delete or join a file do so within the calculation's run
// (run_calculation, core/session.h): called with no run active they throw
// std::logic_error naming the operation and the file, a fault of the program.
#pragma once

#include <filesystem>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "common/var.h"

struct Session;

// The path of a file of the working folder, in its one spelling on disk.
std::filesystem::path report_path(const Session& s, std::string_view name);

// The line a value gives in a report file, before encoding and line end: a text
// as it is, a number in its report form, unset as the empty line.
std::string report_line_text(const Var& v);

// Appends one line (UTF-8 text, without its line end) to a file of the working
// folder as Windows-1251 followed by CR LF. The writers use it, and so do the
// stages that append to "statist.txt", "0.sol" or "1.SOL" themselves.
void append_report_line(Session& s, std::string_view name, std::string_view line);
// Appends UTF-8 text as it is (encoded, no line end added). Appending "" creates
// a missing file and changes nothing else.
void append_report_text(Session& s, std::string_view name, std::string_view text);
// Writes a whole file of the working folder anew (UTF-8 text, encoded as
// Windows-1251, line ends as they stand in the text): the old file stays as it
// is until the run puts every file of the calculation in place together. A file
// that cannot be written (a full disk) throws ReportFileError and leaves the old
// one.
void stage_report_file(Session& s, std::string_view name, std::string_view text);
// The same for a data file the calculation writes (d22.txt), where the list of
// data files says Vortanel writes it (data_file_written_path,
// common/data_files.h). A file the list does not let Vortanel write, or one it
// would put outside the working folder, where no run keeps the old one, is a
// fault of the program (std::logic_error), and nothing is written.
void stage_data_file(Session& s, std::string_view name, std::string_view text);
// Begins the run of a calculation on the working folder: from here every file it
// writes or deletes is staged (report/report_files.h) until
// s.report_files.commit_run().
void begin_report_run(Session& s);
// Deletes a file of the working folder (the run keeps the old one until the
// calculation is complete); a file that does not exist is no error.
void delete_report_file(Session& s, std::string_view name);
// Creates target anew with the bytes of the sources one after the other; a
// source that does not exist adds nothing.
void join_report_files(Session& s, std::string_view target, std::initializer_list<std::string_view> sources);
void join_report_files(Session& s, std::string_view target, const std::vector<std::string>& sources);
// The content of a file of the working folder, decoded to UTF-8; "" when missing.
std::string read_report_file(Session& s, std::string_view name);
// Writes out and closes every report file, e.g. before a file is shown.
void flush_report_files(Session& s);

// The file channels. A natal channel appends every line to its file. A forecast
// channel drops a line equal to the last line of its memory (channels 1, 6, 7 and
// 9 share the memory of the forecast writer and the topic writer of the same
// number) and chooses its files by forecast_mode.
enum class Channel {
    // clang-format off
    Doc0, Doc1, Doc2, Doc3, Doc4, Doc5, Doc6, Doc7, Doc8, Doc9, Doc10, Doc11, Doc12,
    Statist, StatistSolar,
    // clang-format on
    // "0.sol" and, in the forecast by days, also the chapter file (channel 6: the
    // chapter file in the forecast by days, else "0.sol").
    Forecast1,
    Forecast6,
    Forecast7,
    Forecast9,
    // Topic files of the year forecast.
    Sol1,
    Sol2,
    Sol6,
    Sol7,
    Sol9,
};

// Appends current_text as one line to the files of a channel.
void write(Session& s, Channel channel);

// The forecast by days turns to its next day (its first, at the first call):
// what the forecast channels hold today becomes what stood the day before.
void begin_forecast_day(Session& s);

// The writers by their own names, one for each channel.
inline void report_append_doc_0(Session& s) { write(s, Channel::Doc0); }
inline void report_append_doc_1(Session& s) { write(s, Channel::Doc1); }
inline void report_append_doc_2(Session& s) { write(s, Channel::Doc2); }
inline void report_append_doc_3(Session& s) { write(s, Channel::Doc3); }
inline void report_append_doc_4(Session& s) { write(s, Channel::Doc4); }
inline void report_append_doc_5(Session& s) { write(s, Channel::Doc5); }
inline void report_append_doc_6(Session& s) { write(s, Channel::Doc6); }
inline void report_append_doc_7(Session& s) { write(s, Channel::Doc7); }
inline void report_append_doc_8(Session& s) { write(s, Channel::Doc8); }
inline void report_append_doc_9(Session& s) { write(s, Channel::Doc9); }
inline void report_append_doc_10(Session& s) { write(s, Channel::Doc10); }
inline void report_append_doc_11(Session& s) { write(s, Channel::Doc11); }
inline void report_append_doc_12(Session& s) { write(s, Channel::Doc12); }
inline void report_append_statist(Session& s) { write(s, Channel::Statist); }
inline void report_append_statist_solar(Session& s) { write(s, Channel::StatistSolar); }
inline void report_append_forecast_1(Session& s) { write(s, Channel::Forecast1); }
inline void report_append_forecast_6(Session& s) { write(s, Channel::Forecast6); }
inline void report_append_forecast_7(Session& s) { write(s, Channel::Forecast7); }
inline void report_append_forecast_9(Session& s) { write(s, Channel::Forecast9); }
inline void report_append_sol_1(Session& s) { write(s, Channel::Sol1); }
inline void report_append_sol_2(Session& s) { write(s, Channel::Sol2); }
inline void report_append_sol_6(Session& s) { write(s, Channel::Sol6); }
inline void report_append_sol_7(Session& s) { write(s, Channel::Sol7); }
inline void report_append_sol_9(Session& s) { write(s, Channel::Sol9); }

// The birth-minute check of the primary directions, rect.txt.
// Appends current_text as one line to rect.txt; no repeat check, so one event
// can stand under several ages.
void report_append_rect(Session& s);
// Writes the age line of the direction under test ("В возрасте ", the years,
// the months when there are any, "... у Вас произошли такие события:") to
// rect.txt and adds its length in characters to the check's running length.
// current_text keeps the age line.
void rect_report_age_header(Session& s);
// The age line, then current_text under it: a sentence that opens a group of
// events of its own.
void report_append_rect_after_age_header(Session& s);
