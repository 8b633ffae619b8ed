#include "report/report_channels.h"

#include <array>
#include <cerrno>
#include <cstdio>
#include <stdexcept>
#include <utility>

#include "common/data_files.h"
#include "common/numbers.h"
#include "common/text.h"
#include "core/session.h"

namespace {

// The path of a file of the working folder as a plain string, built without the
// cost of a path object: also the key under which the report file writer keeps
// the file. Names are lower-cased (they are ASCII), the one spelling on disk.
void write_report_key(const Session& s, std::string_view name, std::string& key) {
    const std::string& dir = s.work_dir.native();
    key.clear();
    key.reserve(dir.size() + 1 + name.size());
    key += dir;
    if (!key.empty() && key.back() != '/') key += '/';
    const std::size_t start = key.size();
    key += name;
    for (std::size_t i = start; i < key.size(); ++i)
        if (key[i] >= 'A' && key[i] <= 'Z') key[i] = static_cast<char>(key[i] - 'A' + 'a');
}

std::string report_key(const Session& s, std::string_view name) {
    std::string key;
    write_report_key(s, name, key);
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
    // A calculation writes thousands of lines: their key and bytes are built in
    // strings that keep their room from line to line.
    thread_local std::string key, bytes;
    write_report_key(s, name, key);
    bytes.clear();
    text::append_cp1251(bytes, line);
    bytes += "\r\n";
    s.report_files.append(key, bytes);
}

void delete_report_file(Session& s, std::string_view name) { s.report_files.remove(report_key(s, name)); }

namespace {

void stage_file(Session& s, std::string_view what, const std::string& target, std::string_view text) {
    s.report_files.require_run(what, target);
    // The run keeps the old file until the calculation is complete.
    s.report_files.remove(target);
    s.report_files.append(target, text::to_cp1251(text));
    s.report_files.close(target);
}

}  // namespace

void stage_report_file(Session& s, std::string_view name, std::string_view text) {
    stage_file(s, "stage_report_file", report_key(s, name), text);
}

void stage_data_file(Session& s, std::string_view name, std::string_view text) {
    const std::string target = data_file_written_path(DataProgram::Vortanel, name, s.work_dir).native();
    if (target != report_key(s, name))
        throw std::logic_error("the data file " + target + " is not a file of the working folder's run");
    stage_file(s, "stage_data_file", target, text);
}

void begin_report_run(Session& s) { s.report_files.begin_run(report_key(s, "")); }

namespace {

// Appends the bytes of a file to out; false when the file does not exist. Any
// other failure to read it throws, so that no part of a report goes missing.
bool read_bytes(const Session& s, const std::filesystem::path& path, std::string& out) {
    errno = 0;
    std::FILE* f = std::fopen(s.report_files.read_path(path.native()).c_str(), "rb");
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
    s.report_files.require_run("join into", target_path.native());
    s.report_files.close(report_key(s, target));
    std::string joined;
    for (std::string_view source : sources) {
        const std::string key = report_key(s, source);
        // A chapter this calculation wrote whole is not read back from its file.
        const bool known = s.report_files.whole_content(key, joined);
        s.report_files.close(key);
        if (!known) read_bytes(s, key, joined);
    }
    // Created anew, so that nothing of a longer old file is left behind.
    try {
        s.report_files.remove(report_key(s, target));
    } catch (const ReportFileError& e) {
        throw ReportFileError(ReportFileError::Action::Write, target_path, e.error_number());
    }
    // Left in the writer: a read of the joined document takes it from there.
    s.report_files.append(report_key(s, target), joined);
}

}  // namespace

void join_report_files(Session& s, std::string_view target, std::initializer_list<std::string_view> sources) {
    join_files(s, target, sources);
}

void join_report_files(Session& s, std::string_view target, const std::vector<std::string>& sources) {
    join_files(s, target, sources);
}

std::string read_report_file(Session& s, std::string_view name) {
    const std::string key = report_key(s, name);
    std::string bytes;
    // A file this calculation wrote whole is not read back.
    const bool known = s.report_files.whole_content(key, bytes);
    s.report_files.close(key);
    if (!known) read_bytes(s, key, bytes);
    return text::from_cp1251(bytes);
}

void flush_report_files(Session& s) { s.report_files.close_all(); }

namespace {

// Where a channel's lines go: its memory of the last line (none for a natal
// channel) and its files in the year forecast and in the forecast by days. A
// natal channel names its file in both.
struct Route {
    Var ReportState::*memory;
    std::array<std::string_view, 2> year_files;
    std::array<std::string_view, 2> day_files;
    ReportState::DayLines ReportState::*day_lines = nullptr;
};

constexpr Route natal(std::string_view file) { return {nullptr, {file, {}}, {file, {}}}; }

constexpr Route kRoutes[] = {
    // clang-format off
    natal("0.doc"), natal("1.doc"), natal("2.doc"), natal("3.doc"), natal("4.doc"),
    natal("5.doc"), natal("6.doc"), natal("7.doc"), natal("8.doc"), natal("9.doc"),
    natal("10.doc"), natal("11.doc"), natal("12.doc"),
    natal("statist.txt"), natal("statist_solar.txt"),
    // clang-format on
    {&ReportState::last_line_channel_1, {"0.sol", {}}, {"0.sol", "1.doc"}, &ReportState::day_lines_channel_1},
    {&ReportState::last_line_channel_6, {"0.sol", {}}, {"6.doc", {}}, &ReportState::day_lines_channel_6},
    {&ReportState::last_line_channel_7, {"0.sol", {}}, {"0.sol", "7.doc"}, &ReportState::day_lines_channel_7},
    {&ReportState::last_line_channel_9, {"0.sol", {}}, {"0.sol", "9.doc"}, &ReportState::day_lines_channel_9},
    {&ReportState::last_line_channel_1, {"1.SOL", {}}, {"1.SOL", {}}, &ReportState::day_lines_channel_1},
    {&ReportState::last_line_channel_2, {"2.SOL", {}}, {"2.SOL", {}}, &ReportState::day_lines_channel_2},
    {&ReportState::last_line_channel_6, {"6.SOL", {}}, {"6.SOL", {}}, &ReportState::day_lines_channel_6},
    {&ReportState::last_line_channel_7, {"7.SOL", {}}, {"7.SOL", {}}, &ReportState::day_lines_channel_7},
    {&ReportState::last_line_channel_9, {"9.SOL", {}}, {"9.SOL", {}}, &ReportState::day_lines_channel_9},
};
static_assert(std::size(kRoutes) == static_cast<std::size_t>(Channel::Sol9) + 1, "one route per channel");

}  // namespace

void write(Session& s, Channel channel) {
    const Route& route = kRoutes[static_cast<std::size_t>(channel)];
    const std::string line = report_line_text(s.current_text);
    if (route.day_lines && s.report.announcing_by_date) {
        ReportState::DayLines& chapter = s.report.*route.day_lines;
        if (!chapter.today.insert(line).second || chapter.day_before.count(line) != 0) return;
    } else if (route.memory && s.current_text == s.report.*route.memory) {
        return;
    }
    const auto& files = s.forecast_mode == kForecastByDays ? route.day_files : route.year_files;
    for (std::string_view file : files)
        if (!file.empty()) append_report_line(s, file, line);
    if (route.memory) s.report.*route.memory = s.current_text;
}

void begin_forecast_day(Session& s) {
    ReportState& r = s.report;
    r.announcing_by_date = true;
    for (ReportState::DayLines* chapter : {&r.day_lines_channel_1, &r.day_lines_channel_2, &r.day_lines_channel_6,
                                           &r.day_lines_channel_7, &r.day_lines_channel_9}) {
        chapter->day_before = std::move(chapter->today);
        chapter->today.clear();
    }
}

void report_append_rect(Session& s) { append_report_line(s, "rect.txt", report_line_text(s.current_text)); }

void rect_report_age_header(Session& s) {
    const DirectionsState& d = s.forecast.directions;
    // Each number stands after the blank that ends the text before it and its own
    // leading blank, as the program has always written its ages.
    std::string line = "В возрасте  " + num::display(num::floor_int(d.direction_arc_years));
    if (d.direction_arc_months > 0)
        line += std::string(" лет и примерно ") + " " + num::display(d.direction_arc_months) +
                " месяцев у Вас произошли такие события:";
    else
        line += std::string(" лет ") + " у Вас произошли такие события:";
    s.current_text = line;
    report_append_rect(s);
    s.forecast.directions.rect_text_length += static_cast<double>(text::char_count(line));
}

void report_append_rect_after_age_header(Session& s) {
    const Var sentence = s.current_text;
    rect_report_age_header(s);
    s.current_text = sentence;
    report_append_rect(s);
}
