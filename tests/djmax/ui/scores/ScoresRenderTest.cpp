#include "djmax/data/AppData.h"
#include "djmax/ui/scores/ScoresSession.h"
#include "fixtures/djmax/DjmaxFixture.h"
#include "ui/design/harness/WidgetScene.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QQuickItem>

#include <tuple>

namespace djmax::ui {
namespace {

using namespace design::testing;
using testing_support::DjmaxFixture;

std::shared_ptr<const AppData> fixtureData()
{
    const DjmaxFixture& fixture = DjmaxFixture::shared();
    AppData data;
    data.catalog = Shared<Catalog>(fixture.catalog);
    for (const Snapshot& snapshot : fixture.snapshots) {
        data.snapshots.emplace(snapshot.scores.button, Shared<Snapshot>(snapshot));
    }
    data.histories = std::vector<CurveSnapshot> { Snapshot::toCurveSnapshot(fixture.snapshot(4)),
        Snapshot::toCurveSnapshot(fixture.snapshot(4)) };
    data.events = fixture.events;
    data.radar = Shared<RadarData>(fixture.radar);
    data.preferences.userNo = DjmaxFixture::kUserNo;
    data.preferences.powerGoals.insertOrAssign("djmax:4242:4", 9000.0);
    return std::make_shared<const AppData>(std::move(data));
}

struct Page {
    const char* name;
    const char* qml;
    const char* subPage;
    const char* expect;
};

const Page kPages[] = {
    { "Board", "ScoresPage { anchors.fill: parent; session: parent.session }", "b100", "player-radar-canvas" },
    { "Recommend", "ScoresPage { anchors.fill: parent; session: parent.session }", "recommend", "power-goal-input" },
    { "Stats", "StatsPage { anchors.fill: parent; session: parent.session }", "b100", "stats:coverage" },
    { "Growth", "GrowthPage { anchors.fill: parent; session: parent.session }", "b100", "growth-summary" },
};

using RenderCase = std::tuple<int, Shade, int>;

class ScoresRenderTest : public ::testing::TestWithParam<RenderCase> {};

/// Whether the frame shows more than the background: some pixel differs from the top-left one.
bool drawsSomething(const QImage& image)
{
    const QRgb background = image.pixel(0, 0);
    for (int y = 0; y < image.height(); y += 3) {
        for (int x = 0; x < image.width(); x += 3) {
            if (!near(image.pixel(x, y), background, 8)) {
                return true;
            }
        }
    }
    return false;
}

TEST_P(ScoresRenderTest, EachPageRendersOnBothThemesNarrowAndWide)
{
    const auto [pageIndex, shade, width] = GetParam();
    const Page& page = kPages[pageIndex];
    ScoresSession session;
    ScoresState state;
    state.data = fixtureData();
    state.subPage = page.subPage;
    state.radarExpanded = true;
    state.now = DjmaxFixture::kNow;
    session.setState(state);

    OffscreenScene scene;
    const QByteArray qml = QByteArray("import Scorvane.Scores\nItem { property ScoresSession session: null\n") + page.qml + "\n}";
    scene.engine().addImportPath(QStringLiteral("qrc:/qt/qml"));
    ASSERT_TRUE(loadWidget(scene, QByteArray("import Scorvane.Djmax.Widgets\n") + qml, sceneTheme(shade),
        { width, 900 }));
    scene.root()->setProperty("session", QVariant::fromValue(&session));
    settle(scene);
    settle(scene);
    EXPECT_NE(itemNamed(scene, page.expect), nullptr) << page.name;
    const QImage frame = scene.render();
    ASSERT_FALSE(frame.isNull());
    EXPECT_TRUE(drawsSomething(frame)) << page.name;
}

INSTANTIATE_TEST_SUITE_P(Pages, ScoresRenderTest,
    ::testing::Combine(::testing::Range(0, 4), ::testing::Values(Shade::Dark, Shade::Light), ::testing::Values(360, 900)),
    [](const auto& tested) {
        return std::string(kPages[std::get<0>(tested.param)].name)
            + (std::get<1>(tested.param) == Shade::Dark ? "Dark" : "Light") + std::to_string(std::get<2>(tested.param));
    });

} // namespace
} // namespace djmax::ui
