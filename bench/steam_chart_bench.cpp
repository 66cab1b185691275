// The price-history chart under scrubbing: the point lookup runs on every pointer move and the
// step path is built once per data or size change, both over the longest history kept (10,000
// points). A frame lasts 16.7 ms; both stay far below it.
#include "djmax/ui/steam/SteamChartGeometry.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

namespace {

constexpr std::int64_t kStart = 1'735'689'600'000;
constexpr std::int64_t kStep = 777'000;

djmax::SteamHistoryWindow longWindow(std::size_t count)
{
    djmax::SteamHistoryWindow window;
    window.start = kStart;
    window.points.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        const auto n = static_cast<std::int64_t>(i);
        window.points.push_back(
            { kStart + n * kStep, 1000 + (n * 37) % 2000, static_cast<std::int32_t>(n % 3 == 0 ? 20 : 0) });
    }
    window.end = window.points.back().at;
    return window;
}

void scrubLookup(benchmark::State& state)
{
    const auto window = longWindow(static_cast<std::size_t>(state.range(0)));
    const float width = 1200;
    float x = 0;
    for (auto _ : state) {
        const std::int64_t t = djmax::ui::chartInstantAt(window, x, width);
        benchmark::DoNotOptimize(djmax::ui::pointIndexAtTime(window.points, t));
        x = x >= width ? 0 : x + 0.7F;
    }
}
BENCHMARK(scrubLookup)->Arg(100)->Arg(10'000);

void pathBuild(benchmark::State& state)
{
    const auto window = longWindow(static_cast<std::size_t>(state.range(0)));
    for (auto _ : state) {
        benchmark::DoNotOptimize(djmax::ui::chartPath(window.points, window, 1200, 190));
    }
}
BENCHMARK(pathBuild)->Arg(100)->Arg(10'000)->Unit(benchmark::kMicrosecond);

} // namespace
