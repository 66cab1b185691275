#include "djmax/data/AppData.h"
#include "djmax/domain/RadarAxes.h"
#include "djmax/ui/scores/ScoresSession.h"
#include "fixtures/djmax/DjmaxFixture.h"
#include "support/qt/QuickFind.h"
#include "ui/design/Theme.h"
#include "ui/design/harness/SheetReading.h"
#include "ui/design/harness/WidgetScene.h"

#include <gtest/gtest.h>

#include <QMetaObject>
#include <QQuickItem>
#include <QQuickWindow>

#include <string>

namespace djmax::ui {
namespace {

using namespace design::testing;
using testing_support::DjmaxFixture;

/// The text of `objectName` anywhere in the window, popups included.
QString windowText(const OffscreenScene& scene, const char* objectName)
{
    const QQuickItem* item
        = testing_support::findItem(scene.root()->window()->contentItem(), QString::fromUtf8(objectName));
    return item == nullptr ? QString() : item->property("text").toString();
}

TEST(PlayerRadarQmlTest, TheHeaderTogglesThroughTheRoomAndTheSheetExplains)
{
    const DjmaxFixture& fixture = DjmaxFixture::shared();
    AppData data;
    data.catalog = Shared<Catalog>(fixture.catalog);
    data.snapshots.emplace(5, Shared<Snapshot>(fixture.snapshot(5)));
    data.radar = Shared<RadarData>(fixture.radar);
    auto shared = std::make_shared<const AppData>(data);

    ScoresSession session;
    ScoresState state;
    state.data = shared;
    state.button = 5;
    ScoresActions actions;
    actions.radarExpanded = [&session](bool expanded) {
        ScoresState next = session.state();
        next.radarExpanded = expanded;
        session.setState(next);
    };
    session.setActions(actions);
    session.setState(state);

    OffscreenScene scene;
    ASSERT_TRUE(loadWidget(scene, R"(import Scorvane.Scores
        import Scorvane.Djmax.Widgets
        Item { property ScoresSession session: null
            ScoresPage { anchors.fill: parent; session: parent.session } })",
        sceneTheme(Shade::Dark), { 400, 1200 }));
    scene.root()->setProperty("session", QVariant::fromValue(&session));
    settle(scene);
    EXPECT_EQ(textOf(scene, "player-radar-title"), QStringLiteral("玩家特征图 · 5B"));
    EXPECT_EQ(attachedOf(scene, "player-radar-header", "Accessible.name").toString(), QStringLiteral("展开玩家特征图"));
    EXPECT_EQ(itemNamed(scene, "player-radar-canvas"), nullptr);

    session.toggleRadar();
    settle(scene);
    ASSERT_NE(itemNamed(scene, "player-radar-canvas"), nullptr);
    EXPECT_EQ(itemsNamed(scene, "player-radar-axis").size(), 9);
    EXPECT_EQ(attachedOf(scene, "player-radar-header", "Accessible.description").toString(), QStringLiteral("已展开"));
    EXPECT_TRUE(itemNamed(scene, "player-radar-explain")->isEnabled());
    QMetaObject::invokeMethod(itemNamed(scene, "player-radar-explain"), "clicked");
    settle(scene);
    EXPECT_TRUE(windowText(scene, "player-radar-sheet-counts").startsWith(QStringLiteral("按 ")));
    EXPECT_TRUE(windowText(scene, "player-radar-sheet-source").startsWith(QStringLiteral("特征来自 Hangibot · ")));

    session.toggleRadar();
    settle(scene);
    EXPECT_EQ(itemNamed(scene, "player-radar-canvas"), nullptr);
}

/// The scores page of a 5B player with the radar open, its theme provided by the page's own
/// subtree below a window of the other shade (as the room provides it).
class RadarSheetTest : public ::testing::TestWithParam<Shade> {
protected:
    void SetUp() override
    {
        const DjmaxFixture& fixture = DjmaxFixture::shared();
        AppData data;
        data.catalog = Shared<Catalog>(fixture.catalog);
        data.snapshots.emplace(5, Shared<Snapshot>(fixture.snapshot(5)));
        data.radar = Shared<RadarData>(fixture.radar);
        ScoresState state;
        state.data = std::make_shared<const AppData>(data);
        state.button = 5;
        state.radarExpanded = true;
        session.setState(state);
        const design::Palette other = sceneTheme(GetParam() == Shade::Dark ? Shade::Light : Shade::Dark).palette;
        ASSERT_TRUE(loadWidget(scene, R"(import Scorvane.Scores
        import Scorvane.Djmax.Widgets
            Item { property ScoresSession session: null
                ScoresPage { anchors.fill: parent; session: parent.session } })",
            SceneTheme { other, true }, { 420, 800 }));
        design::Theme::of(scene.root())->setPalette(design::ThemePalette(sceneTheme(GetParam()).palette));
        scene.root()->setProperty("session", QVariant::fromValue(&session));
        settle(scene);
    }

    ScoresSession session;
    OffscreenScene scene;
};

TEST_P(RadarSheetTest, TheExplanationSheetReadsWellOnThePagesTheme)
{
    QQuickItem* explain = itemNamed(scene, "player-radar-explain");
    ASSERT_NE(explain, nullptr);
    QMetaObject::invokeMethod(explain, "clicked");
    settle(scene);
    QObject* sheet = itemNamed(scene, "player-radar-sheet");
    ASSERT_NE(sheet, nullptr);
    ASSERT_TRUE(sheet->property("opened").toBool());
    const design::testing::SheetReading reading = readSheet(scene, sheet);
    // The heading, the counts, 9 axes with their figures, the method, the source and "关闭说明".
    EXPECT_GE(reading.texts.size(), 2u + 9 * 3 + 6);
    EXPECT_EQ(reading.below(4.5), "");
    const QImage frame = scene.render();
    EXPECT_TRUE(near(frame.pixel(int(reading.surface.left()) + 4, int(reading.surface.bottom()) - 4),
        qcolor(sceneTheme(GetParam()).palette.panel).rgb(), 2));
    // Taller than the window allows: it scrolls, and "关闭说明" closes it.
    EXPECT_TRUE(sheet->property("flickable").value<QQuickItem*>()->property("interactive").toBool());
    QList<QQuickItem*> close;
    collectItems(scene.root()->window()->contentItem(), QStringLiteral("player-radar-sheet-close"), close);
    ASSERT_EQ(close.size(), 1);
    QMetaObject::invokeMethod(close.first(), "clicked");
    EXPECT_FALSE(sheet->property("opened").toBool());
}

INSTANTIATE_TEST_SUITE_P(Shades, RadarSheetTest, ::testing::Values(Shade::Dark, Shade::Light), shadeName);

} // namespace
} // namespace djmax::ui
