// What every benchmark needs: a platform that shows nothing, a temporary working
// folder, and the reference person typed into the natal boxes.
#pragma once

#include <filesystem>
#include <optional>
#include <random>
#include <string>

#include "core/platform.h"
#include "core/session.h"
#include "report/report_channels.h"
#include "mainwin/data_entry.h"
#include "runs/personal_horoscope.h"

// Shows nothing, answers the input box with day_count (the forecast by days asks
// for it), counts the messages (a notice, such as the atlas's clock for the
// reference person's typed zone, is none), and has a fixed clock.
class BenchPlatform : public Platform {
public:
    std::string day_count = "365";
    int messages = 0;

    void message_box(const std::string&, const std::string&) override { ++messages; }
    void notice(const std::string&, const std::string&) override {}
    std::optional<std::string> input_box(const std::string&, const std::string&, const std::string&) override {
        return day_count;
    }
    bool ask_yes_no(const std::string&, const std::string&) override { return true; }
    DateTime now() override { return {2026, 12, 12, 12, 0, 0}; }
    void show_text_file(const std::string&) override {}
    void edit_database(const std::string&, std::function<void()>) override {}
    bool start_viewer() override { return true; }
};

// A fresh folder under the system's temporary folder, removed at the end.
class BenchFolder {
public:
    BenchFolder() {
        std::random_device rd;
        do path_ = std::filesystem::temp_directory_path() / ("vortanel-bench-" + std::to_string(rd()));
        while (!std::filesystem::create_directory(path_));
    }
    ~BenchFolder() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    BenchFolder(const BenchFolder&) = delete;
    BenchFolder& operator=(const BenchFolder&) = delete;
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

// The report writers under a benchmark write as a calculation's stages do:
// within a run (report/report_files.h), here one that stands for the whole
// benchmark and is dropped at its end, never put in place.
class BenchRun {
public:
    explicit BenchRun(Session& s) : s_(s) { begin_report_run(s_); }
    ~BenchRun() { s_.report_files.drop_run(); }
    BenchRun(const BenchRun&) = delete;
    BenchRun& operator=(const BenchRun&) = delete;

private:
    Session& s_;
};

// 15 May 1985, 14:30 at UTC+3, 55 45 N 37 37 E, the time known to the minute,
// typed on "Личный".
inline void type_reference_person(Session& s) {
    Formmain& f = s.form;
    f.SSTab1.select("Личный");
    f.l_1.set_text("Иван Петров");
    f.l_3.set_text("1985");
    f.l_4.set_text("5");
    f.l_5.set_text("15");
    f.l_6.set_text("14");
    f.l_7.set_text("30");
    f.l_8.set_text("3");
    f.l_10.set_text("55");
    f.l_11.set_text("45");
    f.l_12.set_text("37");
    f.l_13.set_text("37");
}

// The reference person's personal horoscope, the birth time known to the minute,
// computed as "Рассчитать" computes it: the state the profession benchmarks
// start from.
inline void reference_horoscope(Session& s) {
    connect_form_handlers(s);
    connect_personal_horoscope(s);
    type_reference_person(s);
    s.form.select_option(s.form.Option7);
    s.form.Command30.click();
}
