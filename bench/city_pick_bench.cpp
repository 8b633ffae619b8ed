// A city picked from the shipped city database: the click itself, and the
// personal horoscope of a picked city (its zone taken at the birth date).
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "bench_support.h"
#include "core/session.h"
#include "form/city_picker.h"
#include "mainwin/people_db.h"
#include "runs/wiring.h"

namespace {

struct PickedCity {
    const char* country;
    const char* city;
};
// 0: Moscow, whose zone of 1985 comes from the tables of its region; 1: Sydney,
// whose zone comes from the time-zone database.
constexpr PickedCity kCities[] = {{"Россия", "Москва"}, {"Австралия", "Сидней"}};

int index_of(const ListBox& list, const std::string& text) {
    for (std::size_t i = 0; i < list.items.size(); ++i)
        if (list.items[i] == text) return static_cast<int>(i);
    return -1;
}

// The main window over the shipped city table, the reference person typed and
// the city chosen in the picker's lists (not yet clicked).
struct PickerBench {
    BenchPlatform platform;
    BenchFolder folder;
    std::unique_ptr<Session> s = std::make_unique<Session>(platform, folder.path());
    std::shared_ptr<DatabaseHandlers> h = connect_main_window(*s);

    bool choose(const PickedCity& c) {
        type_reference_person(*s);
        s->form.Command4.click();
        CityPickerForm& form = h->picker.form;
        form.strani.list_index = index_of(form.strani, c.country);
        strani_Click(*s, h->picker);
        form.goroda.list_index = index_of(form.goroda, c.city);
        return form.strani.list_index >= 0 && form.goroda.list_index >= 0;
    }
};

void BM_CityPick(benchmark::State& state) {
    PickerBench b;
    if (!b.choose(kCities[state.range(0)])) state.SkipWithError("no such city");
    for (auto _ : state) {
        goroda_Click(*b.s, b.h->picker);
        benchmark::DoNotOptimize(b.s->form.l_8.text.data());
    }
    if (b.platform.messages) state.SkipWithError("the pick showed a message");
}
BENCHMARK(BM_CityPick)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_PersonalHoroscopeOfAPickedCity(benchmark::State& state) {
    PickerBench b;
    if (!b.choose(kCities[state.range(0)])) state.SkipWithError("no such city");
    goroda_Click(*b.s, b.h->picker);
    Formmain& f = b.s->form;
    f.select_option(f.Option7);
    for (auto _ : state) {
        f.Command30.click();
        benchmark::DoNotOptimize(f.Text75.text.data());
    }
    if (b.platform.messages) state.SkipWithError("the run showed a message");
}
BENCHMARK(BM_PersonalHoroscopeOfAPickedCity)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
