// The forecasts as the user waits for them: a personal horoscope first (outside
// the timing), then a year forecast, or a forecast by days of 365 days, from the
// click to the joined document, report files written in a temporary folder.
#include <benchmark/benchmark.h>

#include <deque>
#include <filesystem>
#include <optional>
#include <random>
#include <string>

#include "core/platform.h"
#include "core/session.h"
#include "forecast/forecast_driver.h"
#include "mainwin/personal_horoscope.h"

namespace {

namespace fs = std::filesystem;

// A platform that answers the day-count question and shows nothing.
class BenchPlatform : public Platform {
public:
    std::string day_count = "365";
    void message_box(const std::string&, const std::string&) override {}
    std::optional<std::string> input_box(const std::string&, const std::string&, const std::string&) override {
        return day_count;
    }
    DateTime now() override { return {2026, 12, 12, 10, 0, 0}; }
    void show_text_file(const std::string&) override {}
    void edit_database(const std::string&) override {}
    bool start_viewer() override { return true; }
};

class BenchFolder {
public:
    BenchFolder() {
        std::random_device rd;
        do path_ = fs::temp_directory_path() / ("vortanel-bench-" + std::to_string(rd()));
        while (!fs::create_directory(path_));
    }
    ~BenchFolder() {
        std::error_code ec;
        fs::remove_all(path_, ec);
    }
    const fs::path& path() const { return path_; }

private:
    fs::path path_;
};

void personal_horoscope(Session& s) {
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
    f.select_option(f.l_o_1);
    Command30_Click(s);
}

void BM_YearForecast(benchmark::State& state) {
    BenchFolder folder;
    BenchPlatform platform;
    Session s(platform, folder.path());
    personal_horoscope(s);
    s.form.SSTab1.select("Годовой");
    s.form.Solaryear.set_text("2026");
    for (auto _ : state) Compute_Click(s);
}
BENCHMARK(BM_YearForecast)->Unit(benchmark::kMillisecond);

// The forecast by days; the argument is the number of days. Each iteration runs
// in a fresh session, since the day count is asked once per program run.
void BM_ForecastByDays(benchmark::State& state) {
    BenchFolder folder;
    BenchPlatform platform;
    platform.day_count = std::to_string(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        auto s = std::make_unique<Session>(platform, folder.path());
        personal_horoscope(*s);
        s->form.SSTab1.select("Прогноз по дням");
        s->form.TEXT68.set_text("2026");
        s->form.Text62.set_text("1");
        s->form.Text66.set_text("1");
        state.ResumeTiming();
        Command77_Click(*s);
    }
    // items_per_second: days forecast per second.
    state.SetItemsProcessed(state.range(0) * state.iterations());
}
BENCHMARK(BM_ForecastByDays)->Arg(30)->Arg(365)->Unit(benchmark::kMillisecond);

}  // namespace
