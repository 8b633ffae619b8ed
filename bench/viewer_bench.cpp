// One frame of each render window of the chart viewer, as its timer draws it,
// at the shipped size, at full HD and at 4K. Qt runs on its offscreen platform,
// so the figures do not depend on a screen; the frame is what the window's
// timer waits for (the chart, the drawing, the copies and the flip).
#include <benchmark/benchmark.h>

#include <QApplication>

#include <string>

#include "drawing/render_frames.h"
#include "drawing/viewer_state.h"
#include "viewer_reference_chart.h"

namespace {

// Texts need the fonts of a running application. The benchmark always uses the
// offscreen platform, whatever the environment says.
void ensure_app() {
    if (QApplication::instance() != nullptr) return;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "bench";
    static char* argv[] = {name, nullptr};
    new QApplication(argc, argv);
}

void run_frames(benchmark::State& state, RenderKind kind) {
    ensure_app();
    const int wid = static_cast<int>(state.range(0)), hei = static_cast<int>(state.range(1));
    // The viewer tests' charts; the transit steps a minute a tick.
    ViewerState v = reference_chart_state(VIEWER_DATA_DIR);
    choose_picture(v, kind, wid, hei);
    FullScreenDisplay display;
    const std::string problem = render_window_load(v, display, kind);
    if (!problem.empty()) {
        state.SkipWithError(problem.c_str());
        return;
    }
    for (auto _ : state) {
        render_frame(v, display, kind);
        benchmark::DoNotOptimize(display.shown.constBits());
    }
}

void BM_NatalFrame(benchmark::State& state) { run_frames(state, RenderKind::Natal); }
void BM_CompatibilityFrame(benchmark::State& state) { run_frames(state, RenderKind::Compatibility); }
void BM_TransitFrame(benchmark::State& state) { run_frames(state, RenderKind::Transit); }

void frame_sizes(benchmark::internal::Benchmark* b) {
    b->Args({1280, 800})->Args({1920, 1080})->Args({3840, 2160})->Unit(benchmark::kMillisecond);
}

BENCHMARK(BM_NatalFrame)->Apply(frame_sizes);
BENCHMARK(BM_CompatibilityFrame)->Apply(frame_sizes);
BENCHMARK(BM_TransitFrame)->Apply(frame_sizes);

}  // namespace
