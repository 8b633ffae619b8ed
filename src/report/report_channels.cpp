#include "report/report_channels.h"

#include <cerrno>
#include <cstdio>
#include <system_error>

#include "common/numbers.h"
#include "common/text.h"
#include "core/session.h"

namespace {

void write_line(Session& s, std::string_view name) {
    append_report_line(s, name, report_line_text(s.current_text));
}

// The natal writers write every line.
void natal_writer(Session& s, std::string_view name) { write_line(s, name); }

// A forecast writer writes only a line that differs from its channel's last one,
// then remembers it.
template <typename Targets>
void forecast_writer(Session& s, Var& memory, Targets write_targets) {
    if (s.current_text == memory) return;
    write_targets();
    memory = s.current_text;
}

bool forecast_by_days(const Session& s) { return s.forecast_mode == 0; }

}  // namespace

namespace {

// The path of a file of the working folder as a plain string, built without the
// cost of a path object: also the key under which the report file writer keeps
// the file. Names are lower-cased (they are ASCII), the one spelling on disk.
std::string report_key(const Session& s, std::string_view name) {
    const std::string& dir = s.work_dir.native();
    std::string key;
    key.reserve(dir.size() + 1 + name.size());
    key += dir;
    if (!key.empty() && key.back() != '/') key += '/';
    for (char c : name) key += (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
    return key;
}

}  // namespace

std::filesystem::path report_path(const Session& s, std::string_view name) { return report_key(s, name); }

std::string report_line_text(const Var& v) {
    if (v.is_number()) return num::report_item(v.num());
    return v.text_or_empty();
}

void append_report_text(Session& s, std::string_view name, std::string_view text) {
    s.report_files.append(report_key(s, name), text::to_cp1251(text));
}

void append_report_line(Session& s, std::string_view name, std::string_view line) {
    std::string bytes = text::to_cp1251(line);
    bytes += "\r\n";
    s.report_files.append(report_key(s, name), bytes);
}

void delete_report_file(Session& s, std::string_view name) {
    const auto path = report_path(s, name);
    s.report_files.discard(report_key(s, name));
    std::error_code ec;
    std::filesystem::remove(path, ec);
    if (ec) throw ReportFileError(ReportFileError::Action::Delete, path, ec.value());
}

namespace {

// Appends the bytes of a file to out; false when the file does not exist. Any
// other failure to read it throws, so that no part of a report goes missing.
bool read_bytes(const std::filesystem::path& path, std::string& out) {
    errno = 0;
    std::FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) {
        if (errno == ENOENT) return false;
        throw ReportFileError(ReportFileError::Action::Read, path, errno ? errno : EIO);
    }
    char buffer[1 << 15];
    std::size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, f)) > 0) out.append(buffer, n);
    const bool failed = std::ferror(f);
    const int err = errno ? errno : EIO;
    std::fclose(f);
    if (failed) throw ReportFileError(ReportFileError::Action::Read, path, err);
    return true;
}

template <typename Names>
void join_files(Session& s, std::string_view target, const Names& sources) {
    const auto target_path = report_path(s, target);
    s.report_files.close(report_key(s, target));
    std::string joined;
    for (std::string_view source : sources) {
        const auto path = report_path(s, source);
        s.report_files.close(report_key(s, source));
        read_bytes(path, joined);
    }
    // Created anew, so that nothing of a longer old file is left behind.
    std::error_code ec;
    std::filesystem::remove(target_path, ec);
    if (ec) throw ReportFileError(ReportFileError::Action::Write, target_path, ec.value());
    s.report_files.append(report_key(s, target), joined);
    s.report_files.close(report_key(s, target));
}

}  // namespace

void join_report_files(Session& s, std::string_view target, std::initializer_list<std::string_view> sources) {
    join_files(s, target, sources);
}

void join_report_files(Session& s, std::string_view target, const std::vector<std::string>& sources) {
    join_files(s, target, sources);
}

std::string read_report_file(Session& s, std::string_view name) {
    const auto path = report_path(s, name);
    s.report_files.close(report_key(s, name));
    std::string bytes;
    read_bytes(path, bytes);
    return text::from_cp1251(bytes);
}

void flush_report_files(Session& s) { s.report_files.close_all(); }

void report_append_doc_0(Session& s) { natal_writer(s, "0.doc"); }
void report_append_doc_1(Session& s) { natal_writer(s, "1.doc"); }
void report_append_doc_2(Session& s) { natal_writer(s, "2.doc"); }
void report_append_doc_3(Session& s) { natal_writer(s, "3.doc"); }
void report_append_doc_4(Session& s) { natal_writer(s, "4.doc"); }
void report_append_doc_5(Session& s) { natal_writer(s, "5.doc"); }
void report_append_doc_6(Session& s) { natal_writer(s, "6.doc"); }
void report_append_doc_7(Session& s) { natal_writer(s, "7.doc"); }
void report_append_doc_8(Session& s) { natal_writer(s, "8.doc"); }
void report_append_doc_9(Session& s) { natal_writer(s, "9.doc"); }
void report_append_doc_10(Session& s) { natal_writer(s, "10.doc"); }
void report_append_doc_11(Session& s) { natal_writer(s, "11.doc"); }
void report_append_doc_12(Session& s) { natal_writer(s, "12.doc"); }
void report_append_statist(Session& s) { natal_writer(s, "statist.txt"); }
void report_append_statist_solar(Session& s) { natal_writer(s, "statist_solar.txt"); }

void report_append_forecast_1(Session& s) {
    forecast_writer(s, s.report.last_line_channel_1, [&] {
        write_line(s, "0.sol");
        if (forecast_by_days(s)) write_line(s, "1.doc");
    });
}

void report_append_forecast_6(Session& s) {
    forecast_writer(s, s.report.last_line_channel_6, [&] {
        write_line(s, forecast_by_days(s) ? "6.doc" : "0.sol");
    });
}

void report_append_forecast_7(Session& s) {
    forecast_writer(s, s.report.last_line_channel_7, [&] {
        write_line(s, "0.sol");
        if (forecast_by_days(s)) write_line(s, "7.doc");
    });
}

void report_append_forecast_9(Session& s) {
    forecast_writer(s, s.report.last_line_channel_9, [&] {
        write_line(s, "0.sol");
        if (forecast_by_days(s)) write_line(s, "9.doc");
    });
}

void report_append_sol_1(Session& s) {
    forecast_writer(s, s.report.last_line_channel_1, [&] { write_line(s, "1.SOL"); });
}
void report_append_sol_2(Session& s) {
    forecast_writer(s, s.report.last_line_channel_2, [&] { write_line(s, "2.SOL"); });
}
void report_append_sol_6(Session& s) {
    forecast_writer(s, s.report.last_line_channel_6, [&] { write_line(s, "6.SOL"); });
}
void report_append_sol_7(Session& s) {
    forecast_writer(s, s.report.last_line_channel_7, [&] { write_line(s, "7.SOL"); });
}
void report_append_sol_9(Session& s) {
    forecast_writer(s, s.report.last_line_channel_9, [&] { write_line(s, "9.SOL"); });
}
