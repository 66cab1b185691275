#include "core/text/SearchKey.h"
#include "djmax/domain/Board.h"
#include "djmax/domain/PlanGoal.h"
#include "djmax/domain/PlayerRadar.h"
#include "djmax/domain/Recommend.h"
#include "djmax/domain/Selection.h"
#include "fixtures/djmax/DjmaxFixture.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

using testing_support::DjmaxFixture;

const djmax::CancellationCheck kNever = [] {};

void boardAndSelections(benchmark::State& state)
{
    const auto& records = DjmaxFixture::shared().snapshot(4).scores.records;
    for (auto _ : state) {
        benchmark::DoNotOptimize(djmax::board(records));
        benchmark::DoNotOptimize(djmax::selection(records, false));
        benchmark::DoNotOptimize(djmax::selection(records, true));
    }
}
BENCHMARK(boardAndSelections)->Unit(benchmark::kMicrosecond);

void recommendAll(benchmark::State& state)
{
    const DjmaxFixture& fixture = DjmaxFixture::shared();
    const auto& records = fixture.snapshot(4).scores.records;
    std::size_t items = 0;
    for (auto _ : state) {
        const auto result = djmax::recommend(records, 4, fixture.events, fixture.kNow, djmax::kNoLimit, kNever);
        items = result.items.size();
        benchmark::DoNotOptimize(result);
    }
    state.counters["items"] = static_cast<double>(items);
}
BENCHMARK(recommendAll)->Unit(benchmark::kMillisecond);

void recommendEleven(benchmark::State& state)
{
    const DjmaxFixture& fixture = DjmaxFixture::shared();
    const auto& records = fixture.snapshot(4).scores.records;
    for (auto _ : state) {
        benchmark::DoNotOptimize(djmax::recommend(records, 4, fixture.events, fixture.kNow, 11, kNever));
    }
}
BENCHMARK(recommendEleven)->Unit(benchmark::kMillisecond);

void planGoalFar(benchmark::State& state)
{
    const DjmaxFixture& fixture = DjmaxFixture::shared();
    const auto& snapshot = fixture.snapshot(4);
    std::size_t steps = 0;
    for (auto _ : state) {
        const auto plan = djmax::planGoal(10000.0, &snapshot, fixture.events, fixture.kNow, kNever);
        steps = plan.steps.size();
        benchmark::DoNotOptimize(plan);
    }
    state.counters["steps"] = static_cast<double>(steps);
}
BENCHMARK(planGoalFar)->Unit(benchmark::kMillisecond);

void searchKeyTitle(benchmark::State& state)
{
    const std::string title = state.range(0) == 0 ? "Over The Rainbow (feat. X-Ray)" : "비상 ~Stay With Me~ 風の詩";
    for (auto _ : state) {
        benchmark::DoNotOptimize(core::text::searchKey(title));
    }
}
BENCHMARK(searchKeyTitle)->Arg(0)->Arg(1);

void playerRadarFull(benchmark::State& state)
{
    const DjmaxFixture& fixture = DjmaxFixture::shared();
    const auto& records = fixture.snapshot(4).scores.records;
    for (auto _ : state) {
        benchmark::DoNotOptimize(djmax::playerRadar(fixture.catalog, fixture.radar, records, 4));
    }
}
BENCHMARK(playerRadarFull)->Unit(benchmark::kMillisecond);

} // namespace
