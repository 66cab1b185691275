#include "djmax/data/AppData.h"
#include "djmax/ui/scores/ScoresSession.h"
#include "fixtures/djmax/DjmaxFixture.h"
#include "support/qt/MessageTrap.h"
#include "ui/design/harness/WidgetScene.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QQuickItem>

#include <tuple>

namespace djmax::ui {
namespace {

using namespace design::testing;
using testing_support::DjmaxFixture;

std::shared_ptr<const AppData> renderData()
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

class ScoresRenderTest : public ::testing::TestWithParam<RenderCase> { };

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
    state.data = renderData();
    state.subPage = page.subPage;
    state.radarExpanded = true;
    state.now = DjmaxFixture::kNow;
    session.setState(state);

    OffscreenScene scene;
    const QByteArray qml
        = QByteArray("import Scorvane.Scores\nItem { property ScoresSession session: null\n") + page.qml + "\n}";
    scene.engine().addImportPath(QStringLiteral("qrc:/qt/qml"));
    ASSERT_TRUE(
        loadWidget(scene, QByteArray("import Scorvane.Djmax.Widgets\n") + qml, sceneTheme(shade), { width, 900 }));
    scene.root()->setProperty("session", QVariant::fromValue(&session));
    settle(scene);
    settle(scene);
    EXPECT_NE(itemNamed(scene, page.expect), nullptr) << page.name;
    const QImage frame = scene.render();
    ASSERT_FALSE(frame.isNull());
    EXPECT_TRUE(drawsSomething(frame)) << page.name;
}

INSTANTIATE_TEST_SUITE_P(Pages, ScoresRenderTest,
    ::testing::Combine(
        ::testing::Range(0, 4), ::testing::Values(Shade::Dark, Shade::Light), ::testing::Values(360, 900)),
    [](const auto& tested) {
        return std::string(kPages[std::get<0>(tested.param)].name)
            + (std::get<1>(tested.param) == Shade::Dark ? "Dark" : "Light") + std::to_string(std::get<2>(tested.param));
    });

// The SELECTION 10 candidates of a window 400 dp wide, of the list pane beside a route and of a
// wide window: every row's DJ POWER stays on one line and its gap note is not cut.
TEST(ScoresSelectionRows, ReadWholeFromFourHundredDpUp)
{
    for (const int width : { 400, 420, 1280 }) {
        SCOPED_TRACE(width);
        testing_support::MessageTrap trap;
        ScoresSession session;
        ScoresState state;
        // Demo mode: every chart played perfectly, so every candidate reads "差 0.00 DJP".
        AppData demo = *renderData();
        demo.preferences.demoMode = true;
        state.data = std::make_shared<const AppData>(withDemoData(std::move(demo), DjmaxFixture::kNow));
        state.subPage = "b100";
        state.boardTab = "basic";
        state.now = DjmaxFixture::kNow;
        session.setState(state);

        OffscreenScene scene;
        scene.engine().addImportPath(QStringLiteral("qrc:/qt/qml"));
        ASSERT_TRUE(loadWidget(scene,
            "import Scorvane.Djmax.Widgets\nimport Scorvane.Scores\n"
            "Item { property ScoresSession session: null\n"
            "ScoresPage { objectName: \"board\"; anchors.fill: parent; session: parent.session } }",
            sceneTheme(Shade::Dark), { width, 3000 }));
        scene.root()->setProperty("session", QVariant::fromValue(&session));
        settle(scene);
        // The board opens on B70; the user then picks S10, whose rows the list makes at its width.
        state.boardTab = "selection";
        session.setState(state);
        settle(scene);
        settle(scene);
        const QList<QQuickItem*> notes = itemsNamed(scene, "recordNote");
        const QList<QQuickItem*> powers = itemsNamed(scene, "recordPowerWide");
        ASSERT_GE(notes.size(), 10) << "the candidates of both parts are on the page";
        ASSERT_EQ(powers.size(), notes.size());
        for (qsizetype i = 0; i < notes.size(); ++i) {
            SCOPED_TRACE(notes[i]->property("text").toString().toStdString());
            EXPECT_TRUE(notes[i]->property("text").toString().startsWith(QStringLiteral("差 ")));
            EXPECT_FALSE(notes[i]->property("truncated").toBool());
            EXPECT_GE(notes[i]->width(), notes[i]->implicitWidth() - 0.5);
            EXPECT_EQ(powers[i]->property("lineCount").toInt(), 1);
            EXPECT_GE(powers[i]->width(), powers[i]->implicitWidth() - 0.5);
        }
        EXPECT_TRUE(trap.matching(QStringLiteral("Binding loop")).isEmpty())
            << trap.matching(QStringLiteral("Binding loop")).join(QLatin1Char('\n')).toStdString();
    }
}

} // namespace
} // namespace djmax::ui
