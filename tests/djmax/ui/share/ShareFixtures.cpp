#include "ShareFixtures.h"

#include "fixtures/djmax/DjmaxFixture.h"

#include <array>

namespace share_test {

using namespace djmax;
using namespace djmax::ui;

AppData fixtureAppData()
{
    const testing_support::DjmaxFixture& fixture = testing_support::DjmaxFixture::shared();
    AppData data;
    data.catalog = Shared<Catalog>(fixture.catalog);
    data.radar = Shared<RadarData>(fixture.radar);
    for (const Snapshot& snapshot : fixture.snapshots) {
        data.snapshots.emplace(snapshot.scores.button, Shared<Snapshot>(snapshot));
    }
    data.preferences.userNo = testing_support::DjmaxFixture::kUserNo;
    data.initialized = true;
    return data;
}

DjmaxCardInput handInput(int modes, bool lord)
{
    DjmaxCardInput input;
    input.user = 4242;
    input.name = "舞台灯光 Stage";
    input.queriedAt = 1748736000000;
    input.main = 6;
    const std::array<std::int32_t, 4> all { 4, 5, 6, 8 };
    const std::array<const char*, 4> classes { "PRO DJ II", "HIGH CLASS IV", "THE LORD OF DJMAX", "" };
    for (int i = 0; i < modes; ++i) {
        DjmaxCardMode mode;
        mode.mode = all[static_cast<std::size_t>(i)];
        mode.klass = lord ? "THE LORD OF DJMAX" : classes[static_cast<std::size_t>(i)];
        mode.lord = mode.klass == "THE LORD OF DJMAX";
        if (!mode.klass.empty()) {
            mode.power = 7000.0 + 1234.5 * i;
            mode.rank = 0xFF5EA2FF;
        }
        input.modes.push_back(mode);
    }
    DjmaxCardRecord record;
    record.title = 101;
    record.name = "Urban Night";
    record.pack = "RESPECT";
    record.pattern = "SC";
    record.level = 12;
    record.score = 99.87;
    record.djpower = 312.45;
    record.maxCombo = true;
    record.badge = 0xFFCC9EFF;
    input.record = record;
    const std::array<const char*, 9> labels { "连打", "爆打", "颤音", "滑动", "同时", "子弹", "长押", "读谱", "变速" };
    for (std::size_t i = 0; i < labels.size(); ++i) {
        input.radar.push_back({ labels[i], 20.0 + 15.0 * static_cast<double>(i), 0xFFFF70D6, 0xFFB81F92 });
    }
    return input;
}

} // namespace share_test
