// One personal horoscope end to end: "Рассчитать" on "Личный" with the report
// files written, joined and read back into the report box.
#include <benchmark/benchmark.h>

#include <memory>

#include "bench_support.h"
#include "core/session.h"
#include "mainwin/data_entry.h"
#include "runs/personal_horoscope.h"
#include "profession/house_formulas/house_pair_links.h"

namespace {

// The reference person with the birth time known to the minute.
void BM_PersonalHoroscope(benchmark::State& state) {
    BenchPlatform platform;
    BenchFolder folder;
    auto s = std::make_unique<Session>(platform, folder.path());
    connect_form_handlers(*s);
    connect_personal_horoscope(*s);
    Formmain& f = s->form;
    type_reference_person(*s);
    f.select_option(f.Option7);
    for (auto _ : state) {
        f.Command30.click();
        benchmark::DoNotOptimize(f.Text75.text.data());
    }
    if (platform.messages) state.SkipWithError("the run showed a message");
}
BENCHMARK(BM_PersonalHoroscope)->Unit(benchmark::kMillisecond);

// The house-pair link pass of the reference person's profession analysis: the
// 66 scorers over every pair of list slots (about 6,000 calls) and the shared
// significators.
void BM_HousePairLinkPass(benchmark::State& state) {
    BenchPlatform platform;
    BenchFolder folder;
    auto s = std::make_unique<Session>(platform, folder.path());
    reference_horoscope(*s);
    for (auto _ : state) {
        s->profession.house_pair_score = {};
        s->profession.house_pair_contacts = {};
        house_pair_link_pass(*s);
        benchmark::DoNotOptimize(s->profession.house_pair_contacts.data());
    }
}
BENCHMARK(BM_HousePairLinkPass)->Unit(benchmark::kMicrosecond);

}  // namespace
