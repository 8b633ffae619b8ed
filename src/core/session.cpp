#include "core/session.h"

#include <cerrno>
#include <stdexcept>
#include <string>

#include "common/error_words.h"
#include "core/calculation_error.h"
#include "core/entry_values.h"
#include "report/report_channels.h"

void CalculationPlatform::show_text_file(const std::string& path) {
    if (holding_)
        held_.push_back(path);
    else
        desktop_.show_text_file(path);
}

void CalculationPlatform::release_shows() {
    holding_ = false;
    std::vector<std::string> shows;
    shows.swap(held_);
    for (const std::string& path : shows) desktop_.show_text_file(path);
}

Session::Session(Platform& p, std::filesystem::path dir)
    : calculation_platform_(p), platform(calculation_platform_), work_dir(std::move(dir)) {}

Session::~Session() = default;

namespace {

// The state of a calculation as the program starts it, made once and never
// written: copying it costs less than making a quarter of a megabyte anew.
const CalculationState& fresh_calculation_state() {
    static const CalculationState fresh{};
    return fresh;
}

}  // namespace

std::filesystem::path Session::data_file(std::string_view name) const {
    return data_file_path(DataProgram::Vortanel, name, work_dir, shipped_dir);
}

const DataFileRead& Session::read_data_file(std::string_view name) {
    if (data_file_entry(name).vortanel != DataWhen::EachCalculation)
        throw std::logic_error("the file " + std::string(name) + " is not read by each calculation");
    if (const auto held = data_read_.find(name); held != data_read_.end()) return held->second;
    DataFileRead read;
    read.path = data_file(name);
    read.file = read_file_start(read.path, kDataFileReadLimit);
    return data_read_.emplace(std::string(name), std::move(read)).first->second;
}

void Session::begin_calculation(CalculationKind kind) {
    // The files each calculation reads, as they stand when it begins: a change
    // while it runs (while it waits for an answer, say) counts from the next.
    data_read_.clear();
    for (const DataFile& f : kDataFiles)
        if (f.vortanel == DataWhen::EachCalculation) read_data_file(f.name);
    report_files.close_all();
    const bool on_the_chart = kind == CalculationKind::Forecast || kind == CalculationKind::LastChart;
    if (on_the_chart && natal_chart)
        static_cast<CalculationState&>(*this) = natal_chart->state;
    else
        static_cast<CalculationState&>(*this) = fresh_calculation_state();
    // The channel memories and the profession buffer start unset in every
    // calculation, whatever the natal run left.
    report = ReportState{};
    derive_entry_values(*this);
}

void Session::keep_natal_chart() {
    // The chart kept before, where nothing else holds it, is overwritten in
    // place: its texts keep their room, and a quarter of a megabyte is neither
    // freed nor taken anew.
    if (natal_chart && natal_chart.use_count() == 1) {
        natal_chart->state = *this;
        natal_chart->birth.reset();
    } else {
        natal_chart = std::make_shared<NatalChart>(*this);
    }
}

namespace {

// A calculation that stopped: what it left open is closed unwritten, and its
// message is shown once.
bool stopped(Session& s, const std::string& message) {
    s.report_files.abandon_all();
    s.platform.message_box(message, "Vortanel");
    return false;
}

// The run of run_calculation and run_on_last_calculation.
bool run_staged(Session& s, CalculationKind kind, const std::function<bool()>& body) {
    // Whatever way the run ends without completing (an exception included),
    // nothing of it reaches the folder, nothing of it is shown, and the report
    // box shows again what is on disk.
    struct Staged {
        Session& s;
        const std::string report_box = s.form.Text75.text;
        bool done = false;
        ~Staged() {
            if (done) return;
            s.report_files.drop_run();
            s.platform.drop_shows();
            if (s.form.Text75.text != report_box) s.form.Text75.set_text(report_box);
        }
    } staged{s};
    bool committing = false;
    try {
        s.begin_calculation(kind);
        begin_report_run(s);
        s.platform.hold_shows();
        if (!body()) return false;
        committing = true;
        s.report_files.commit_run();
        staged.done = true;
        s.platform.release_shows();
        // A report the calculation rewrote without showing it (0text.doc after
        // a rectification) is shown as it now stands wherever it is open.
        s.platform.report_files_changed();
        return true;
    } catch (const ReportFileError& e) {
        // A commit that failed halfway has put some of the files in place.
        if (committing) s.platform.report_files_changed();
        return stopped(s, e.user_message());
    } catch (const CalculationError& e) {
        return stopped(s, e.user_message());
    }
}

}  // namespace

bool run_calculation(Session& s, CalculationKind kind, const std::function<bool()>& body) {
    struct Running {
        bool& flag;
        bool was = flag;
        explicit Running(bool& f) : flag(f) { flag = true; }
        ~Running() { flag = was; }
    } running{s.calculation_running};
    if (!run_staged(s, kind, body)) return false;
    if (kind == CalculationKind::PersonalHoroscope || kind == CalculationKind::Rectification) s.keep_natal_chart();
    return true;
}

bool run_on_last_calculation(Session& s, const std::function<bool()>& body) {
    return run_staged(s, CalculationKind::LastChart, body);
}

std::string work_folder_refusal(const std::filesystem::path& folder, int error_number) {
    const std::string where = "«" + folder.string() + "»";
    constexpr const char* kClosing = " Эта копия Vortanel будет закрыта.";
    if (error_number == EWOULDBLOCK)
        return "В рабочей папке " + where +
               " уже работает другая копия Vortanel. В одной папке одновременно может "
               "работать только одна программа." +
               std::string(kClosing) +
               " Перейдите в уже открытое окно Vortanel или укажите другую папку в переменной окружения "
               "VORTANEL_HOME.";
    const std::string cause = error_words::cause_or_log(error_number, "Рабочая папка " + where + " не открыта");
    const bool full = error_number == ENOSPC || error_number == EDQUOT;
    const char* advice = full ? "Освободите место на диске" : "Проверьте права на эту папку";
    return "Не удалось открыть рабочую папку " + where + ": " + cause + "." + kClosing + " " + advice +
           " или укажите другую папку в переменной окружения VORTANEL_HOME.";
}

bool take_work_folder(Platform& platform, const std::filesystem::path& folder, WorkFolderLock& lock) {
    lock = lock_work_folder(folder);
    if (!lock.held()) {
        platform.message_box(work_folder_refusal(folder, lock.error_number()), "Vortanel");
        return false;
    }
    recover_interrupted_run(folder);
    return true;
}
