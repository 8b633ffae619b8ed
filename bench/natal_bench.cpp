// One personal horoscope end to end: "Рассчитать" on "Личный" with the report
// files written, joined and read back into the report box.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "core/session.h"
#include "mainwin/personal_horoscope.h"

namespace {

// Answers nothing, shows nothing; a fixed clock.
class SilentPlatform : public Platform {
public:
    void message_box(const std::string&, const std::string&) override { ++messages; }
    std::optional<std::string> input_box(const std::string&, const std::string&, const std::string&) override {
        return std::nullopt;
    }
    DateTime now() override { return {2026, 12, 12, 12, 0, 0}; }
    void show_text_file(const std::string&) override {}
    void edit_database(const std::string&) override {}
    bool start_viewer() override { return true; }
    int messages = 0;
};

std::filesystem::path fresh_folder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "vortanel-bench-XXXXXX").string();
    if (!mkdtemp(pattern.data())) return std::filesystem::temp_directory_path();
    return pattern;
}

// 15 May 1985, 14:30 at UTC+3, 55 45 N 37 37 E, the time known to the minute.
void BM_PersonalHoroscope(benchmark::State& state) {
    SilentPlatform platform;
    const std::filesystem::path folder = fresh_folder();
    auto s = std::make_unique<Session>(platform, folder);
    connect_personal_horoscope(*s);
    Formmain& f = s->form;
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
    f.select_option(f.Option7);
    for (auto _ : state) {
        f.Command30.click();
        benchmark::DoNotOptimize(f.Text75.text.data());
    }
    if (platform.messages) state.SkipWithError("the run showed a message");
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
}
BENCHMARK(BM_PersonalHoroscope)->Unit(benchmark::kMillisecond);

}  // namespace
