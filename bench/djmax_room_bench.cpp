// The DJMAX room's controller driven with the fixture player (3000 records in 4B): what a tab switch,
// a key-mode change and a route change cost on Main, with every effect that follows them, and the
// recommendation list and goal plan that the scores tab computes off Main.
#include "djmax/ui/root/DjmaxRoomController.h"
#include "djmax/ui/root/RecommendationPlan.h"
#include "djmax/ui/root/RoomBackend.h"
#include "djmax/ui/root/RoomPages.h"

#include "djmax/data/PowerGoals.h"
#include "fixtures/djmax/DjmaxFixture.h"
#include "support/ManualLoop.h"
#include "support/TestClock.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

using testing_support::DjmaxFixture;

/// The fixture player's data, published by a backend that stores nothing.
class FixtureBackend final : public djmax::ui::RoomBackend {
public:
    FixtureBackend()
    {
        const DjmaxFixture& fixture = DjmaxFixture::shared();
        djmax::AppData data;
        data.initialized = true;
        data.catalog = djmax::Shared<djmax::Catalog>(fixture.catalog);
        for (const djmax::Snapshot& snapshot : fixture.snapshots) {
            data.snapshots.emplace(snapshot.scores.button, djmax::Shared<djmax::Snapshot>(snapshot));
        }
        data.events = fixture.events;
        data.preferences.userNo = DjmaxFixture::kUserNo;
        data.preferences.powerGoals.insertOrAssign(djmax::powerGoalKey(DjmaxFixture::kUserNo, 4), 9000.0);
        data_.set(std::move(data));
    }

    [[nodiscard]] const core::StateFlow<djmax::AppData>& data() const override { return data_; }
    [[nodiscard]] const core::EventFlow<std::string>& messages() const override { return messages_; }
    void storeMode(std::int32_t) override { }
    void storeLastGame(const std::string&) override { }
    void storeGoal(std::int64_t, std::int32_t, std::optional<double>) override { }
    void storeBoardSort(bool, bool) override { }
    void storeRecentSearches(const std::string&) override { }
    void storeAnnounced(const std::string&) override { }
    void refresh(bool) override { }
    void shown(std::int32_t, const djmax::Recommendation&, bool) override { }
    void refreshForExport(std::int64_t, std::int32_t, bool) override { }
    [[nodiscard]] std::shared_ptr<djmax::SteamStore> steam() override { return nullptr; }

private:
    core::StateFlow<djmax::AppData> data_ { djmax::AppData {} };
    core::EventFlow<std::string> messages_ { 4 };
};

struct Room {
    Room()
    {
        controller.setResumed(true);
        loop.runUntilIdle();
    }

    testing_support::TestClock clock { DjmaxFixture::kNow };
    testing_support::ManualLoop loop { clock };
    djmax::ui::DjmaxRoomController controller { std::make_shared<FixtureBackend>(),
        std::make_shared<djmax::ui::RoomPages>(), loop, clock,
        djmax::ui::DjmaxRoomController::Options { "bench", { "djmax" }, false } };
};

void selectTab(benchmark::State& state)
{
    Room room;
    int position = 0;
    for (auto _ : state) {
        room.controller.selectTabAt(position);
        benchmark::DoNotOptimize(room.controller.tabPageUrl());
        position = (position + 1) % 5;
    }
}
BENCHMARK(selectTab);

void changeMode(benchmark::State& state)
{
    Room room;
    room.controller.selectTab(1);
    constexpr int modes[] = { 4, 5, 6, 8 };
    int next = 0;
    for (auto _ : state) {
        room.controller.changeMode(modes[next]);
        next = (next + 1) % 4;
    }
}
BENCHMARK(changeMode);

void openAndBack(benchmark::State& state)
{
    Room room;
    for (auto _ : state) {
        room.controller.open(553, QStringLiteral("SC"), QStringLiteral("home"), QStringLiteral("card"), 0);
        room.controller.back();
    }
}
BENCHMARK(openAndBack);

// The recommendations page's computation (off Main in the room), with the goal plan of 9000.
void recommendationPlan(benchmark::State& state)
{
    FixtureBackend backend;
    const djmax::AppData data = backend.data().value();
    for (auto _ : state) {
        benchmark::DoNotOptimize(djmax::ui::computePlan(data, 4, DjmaxFixture::kNow, [] { }));
    }
}
BENCHMARK(recommendationPlan)->Unit(benchmark::kMillisecond);

} // namespace
