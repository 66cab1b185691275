#include "SearchWorld.h"

#include "osu/ui/common/OsuPageFrame.h"
#include "support/qt/MessageTrap.h"
#include "support/qt/QuickFind.h"
#include "support/qt/RenderLooks.h"
#include "ui/design/Palette.h"
#include "ui/design/harness/OffscreenScene.h"

#include <QDir>
#include <QQmlContext>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <gtest/gtest.h>

namespace osu::ui::testing {
namespace {

using testing_support::findVisibleItem;
using testing_support::Look;
using testing_support::lookName;
using testing_support::pumpUntil;

constexpr auto kLooks = testing_support::everyLook({ 360, 760 }, { 1000, 760 });

/// The search and detail pages of the world's controller in a scene, as the room shows them.
class SearchRenderBase : public ::testing::TestWithParam<Look> {
protected:
    explicit SearchRenderBase(SearchWorld::Options options)
        : world(options)
    {
    }

    void show(const char* page)
    {
        scene.engine().rootContext()->setContextProperty(QStringLiteral("page"), world.controller);
        design::testing::SceneTheme theme;
        theme.palette = design::paletteFor(GetParam().dark, "gold", "");
        theme.reduced = true;
        const QByteArray qml = QByteArray("import QtQuick\nimport Scorvane.Design\nimport Scorvane.Osu.Search\n"
                                          "Item { PageHeading.header: Component { Text { text: \"官方谱面搜索\" } }\n ")
            + page + " { anchors.fill: parent; screen: page } }";
        ASSERT_TRUE(scene.load(qml, theme, GetParam().size)) << scene.errors().toStdString();
        (void)scene.render();
    }

    /// The visible item `name` anywhere in the window, once it shows.
    QQuickItem* soon(const char* name)
    {
        QQuickItem* found = nullptr;
        (void)pumpUntil([&] {
            (void)scene.render();
            found = findVisibleItem(scene.root()->window()->contentItem(), QString::fromUtf8(name));
            return found != nullptr;
        });
        return found;
    }

    [[nodiscard]] QQuickItem* now(const char* name) const
    {
        return findVisibleItem(scene.root()->window()->contentItem(), QString::fromUtf8(name));
    }

    /// Renders a frame, kept as "search-<state>-<look>.png" where SCORVANE_RENDER_DIR names a folder.
    void snapshot(const char* state)
    {
        const QImage frame = scene.render();
        ASSERT_FALSE(frame.isNull());
        testing_support::keepRender(frame,
            QStringLiteral("search-%1-%2.png").arg(QString::fromUtf8(state), QString::fromUtf8(GetParam().name)));
    }

    /// Types `text` (plain ASCII) into the item that has the keyboard focus.
    void type(const char* text)
    {
        for (const char* c = text; *c != '\0'; ++c) {
            QTest::keyClick(scene.root()->window(), *c);
        }
    }

    void click(const char* name)
    {
        QQuickItem* item = soon(name);
        ASSERT_NE(item, nullptr) << name;
        const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
        QTest::mouseClick(scene.root()->window(), Qt::LeftButton, {}, centre.toPoint());
    }

    testing_support::MessageTrap trap;
    SearchWorld world;
    design::testing::OffscreenScene scene;
};

class SearchRenderTest : public SearchRenderBase {
protected:
    SearchRenderTest()
        : SearchRenderBase(SearchWorld::Options {})
    {
    }
};

TEST_P(SearchRenderTest, TheSearchPageBeforeASearch)
{
    show("SearchPage");
    ASSERT_NE(soon("osu-search-query"), nullptr);
    ASSERT_NE(soon("osu-search-submit"), nullptr);
    EXPECT_TRUE(now("osu-search-submit")->isEnabled());
    EXPECT_EQ(now("osu-search-query")->property("placeholderText").toString(),
        QStringLiteral("曲名、作者、bid 或官方谱面链接"));
    snapshot("empty");
    EXPECT_EQ(trap.messages(), QStringList());
}

TEST_P(SearchRenderTest, TypingAndEnterSearchAndTheRowsShow)
{
    show("SearchPage");
    QQuickItem* field = soon("osu-search-query");
    ASSERT_NE(field, nullptr);
    field->forceActiveFocus();
    world.clock.advanceBy(1'000);
    type("sky");
    EXPECT_EQ(world.search().query().value(), "sky");
    QTest::keyClick(scene.root()->window(), Qt::Key_Return);
    ASSERT_TRUE(world.settle());
    QQuickItem* row = soon("osu-search-set:920");
    ASSERT_NE(row, nullptr);
    ASSERT_NE(soon("osu-search-summary"), nullptr);
    EXPECT_EQ(
        now("osu-search-summary")->property("text").toString(), QStringLiteral("已加载 7 个谱包 · 官方匹配 14 个"));
    snapshot("results");

    // Rows keep their size whatever the width: the texts cut, the cover stays square.
    const QQuickItem* cover = findVisibleItem(row, QStringLiteral("osu-search-cover"));
    ASSERT_NE(cover, nullptr);
    EXPECT_EQ(cover->width(), 58);
    EXPECT_EQ(cover->height(), 58);
    const QQuickItem* line = findVisibleItem(row, QStringLiteral("osu-search-line"));
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->property("text").toString(), QStringLiteral("osu!mania / osu! / osu!taiko · 1.80—4.76 ★ · ranked"));
    EXPECT_LE(line->mapRectToScene(QRectF(0, 0, line->width(), line->height())).right(),
        row->mapRectToScene(QRectF(0, 0, row->width(), row->height())).right());

    click("osu-search-set:920");
    ASSERT_TRUE(world.settle());
    EXPECT_EQ(world.moves, (std::vector<QString> { QStringLiteral("map-detail") }));
    EXPECT_EQ(trap.messages(), QStringList());
}

TEST_P(SearchRenderTest, ARunningSearchShowsItsSkeletonsAndCancel)
{
    show("SearchPage");
    world.clock.advanceBy(1'000);
    world.controller->setQuery(QStringLiteral("slow"));
    world.controller->submit();
    ASSERT_NE(soon("osu-search-skeleton:2"), nullptr);
    ASSERT_NE(soon("osu-search-cancel"), nullptr);
    EXPECT_EQ(now("osu-search-submit")->property("text").toString(), QStringLiteral("重新搜索"));
    snapshot("loading");
    click("osu-search-cancel");
    ASSERT_TRUE(world.settle());
    EXPECT_FALSE(world.search().loading().value());
}

TEST_P(SearchRenderTest, AFailedSearchShowsItsMessage)
{
    world.site.override("/beatmapsets/search", { 200, R"({"error":"maintenance"})" }, 1);
    show("SearchPage");
    world.submit(QStringLiteral("sky"));
    QQuickItem* message = soon("osu-search-message");
    ASSERT_NE(message, nullptr);
    EXPECT_EQ(message->property("text").toString(), QStringLiteral("官方搜索暂不可用，请稍后重试"));
    snapshot("error");
}

TEST_P(SearchRenderTest, TheFilterSheetEditsTheFiltersAndEveryDismissalKeepsThem)
{
    show("SearchPage");
    click("osu-search-filters");
    ASSERT_TRUE(world.controller->filtersOpen());
    ASSERT_NE(soon("osu-filter:sort:button"), nullptr);
    QQuickItem* lower = soon("osu-filter:stars:lower:field");
    ASSERT_NE(lower, nullptr);
    lower->forceActiveFocus();
    type("123456789012345");
    EXPECT_EQ(world.search().filters().value().starsMin, "123456789012");
    EXPECT_EQ(lower->property("text").toString(), QStringLiteral("123456789012"));
    ASSERT_NE(soon("osu-filter:stars:lower:field:label"), nullptr) << "the label floats once the field holds text";

    click("osu-filter:sort:button");
    QQuickItem* menu = soon("osu-filter-option:creator_asc");
    ASSERT_NE(menu, nullptr);
    snapshot("sheet-menu");
    const QQuickItem* list = menu->parentItem();
    while (list != nullptr && list->inherits("QQuickListView") == false) {
        list = list->parentItem();
    }
    ASSERT_NE(list, nullptr);
    EXPECT_LE(list->height(), 320) << "a long menu scrolls inside its cap";
    EXPECT_TRUE(list->property("interactive").toBool());
    click("osu-filter-option:plays_desc");
    ASSERT_TRUE(world.settle());
    EXPECT_EQ(world.search().filters().value().sort, "plays_desc");
    ASSERT_NE(soon("osu-filter:sort:button"), nullptr);
    EXPECT_EQ(now("osu-filter:sort:button")->property("text").toString(), QStringLiteral("排序 · 游玩次数"));
    snapshot("sheet");

    QTest::keyClick(scene.root()->window(), Qt::Key_Escape);
    ASSERT_TRUE(pumpUntil([&] { return !world.controller->filtersOpen(); }));
    EXPECT_EQ(world.search().filters().value().sort, "plays_desc") << "the edits stay";
    ASSERT_TRUE(world.settle());
    EXPECT_EQ(now("osu-search-filters")->property("iconColor").value<QColor>(),
        QColor::fromRgba(design::paletteFor(GetParam().dark, "gold", "").ink.argb));
    EXPECT_EQ(trap.matching(QStringLiteral("qml")), QStringList());
}

TEST_P(SearchRenderTest, TheSetDetailChoosesFromAMenuThatScrolls)
{
    world.submit(QStringLiteral("sky"));
    world.clock.advanceBy(1'000);
    world.controller->loadMore();
    ASSERT_TRUE(world.settle());
    world.clock.advanceBy(1'000);
    world.controller->loadMore();
    ASSERT_TRUE(world.settle());
    world.controller->openSet(QStringLiteral("925"));
    ASSERT_TRUE(world.settle());
    show("MapDetailPage");
    ASSERT_NE(soon("osu-map-hero"), nullptr);
    ASSERT_NE(soon("osu-map-info"), nullptr);
    ASSERT_NE(soon("osu-map-analyse"), nullptr) << "a mania difficulty";
    EXPECT_EQ(now("osu-map-chooser-title")->property("text").toString(), QStringLiteral("Level 1"));
    snapshot("detail");

    click("osu-map-chooser");
    QQuickItem* option = soon("osu-map-option:925003");
    ASSERT_NE(option, nullptr);
    const QQuickItem* list = option->parentItem();
    while (list != nullptr && list->inherits("QQuickListView") == false) {
        list = list->parentItem();
    }
    ASSERT_NE(list, nullptr);
    EXPECT_LE(list->height(), 360);
    EXPECT_TRUE(list->property("interactive").toBool()) << "fifty difficulties scroll inside the menu";
    snapshot("detail-menu");
    click("osu-map-option:925003");
    ASSERT_TRUE(world.settle());
    EXPECT_EQ(world.search().selectedMapId().value(), 925003);
    EXPECT_TRUE(pumpUntil([&] { return now("osu-map-chooser")->hasActiveFocus(); }))
        << "the closed chooser gives the keyboard back to the page, where back keys are heard";
    ASSERT_TRUE(pumpUntil([&] {
        (void)scene.render();
        return now("osu-map-chooser-title") != nullptr
            && now("osu-map-chooser-title")->property("text").toString() == QStringLiteral("Level 4");
    }));

    click("osu-map-analyse");
    ASSERT_EQ(world.analysed.size(), 1U);
    EXPECT_EQ(world.analysed[0].id, 925003);
    EXPECT_EQ(trap.matching(QStringLiteral("qml")), QStringList());
}

TEST_P(SearchRenderTest, TheDetailOfASetStillLoadingShowsItsSkeletonAboveTheError)
{
    world.submit(QStringLiteral("sky"));
    world.clock.advanceBy(1'000);
    world.controller->loadMore();
    ASSERT_TRUE(world.settle());
    world.site.override("/beatmapsets/923", { 503, R"({"error":"busy"})" }, 1);
    world.controller->openSet(QStringLiteral("923"));
    ASSERT_TRUE(world.settle());
    show("MapDetailPage");
    ASSERT_NE(soon("osu-map-error"), nullptr);
    ASSERT_NE(soon("osu-map-retry"), nullptr);
    snapshot("detail-error");
    // The retry's answer takes a while, so that the skeleton is there to be seen however fast the
    // loopback is.
    testing_support::FakeOsuApi::Answer slow = world.site.answer("/beatmapsets/923");
    slow.delay = std::chrono::milliseconds(1'500);
    world.site.override("/beatmapsets/923", slow, 1);
    click("osu-map-retry");
    ASSERT_NE(soon("osu-map-loading"), nullptr);
    snapshot("detail-loading");
    ASSERT_TRUE(world.settle());
    ASSERT_NE(soon("osu-map-links"), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Looks, SearchRenderTest, ::testing::ValuesIn(kLooks), lookName);

/// Without the official authorisation.
class UnlinkedRenderTest : public SearchRenderBase {
protected:
    UnlinkedRenderTest()
        : SearchRenderBase(SearchWorld::Options { false })
    {
    }
};

TEST_P(UnlinkedRenderTest, ThePageAsksToConnectAndHasNoSearchButton)
{
    show("SearchPage");
    ASSERT_NE(soon("osu-search-config"), nullptr);
    EXPECT_EQ(now("osu-search-submit"), nullptr);
    ASSERT_NE(soon("osu-search-config:action"), nullptr);
    EXPECT_TRUE(now("osu-search-config:action")->isEnabled());
    snapshot("unlinked");
    click("osu-search-config:action");
    EXPECT_EQ(world.moves, (std::vector<QString> { QStringLiteral("api") }));
    EXPECT_EQ(trap.messages(), QStringList());
}

INSTANTIATE_TEST_SUITE_P(Looks, UnlinkedRenderTest, ::testing::ValuesIn(kLooks), lookName);

} // namespace
} // namespace osu::ui::testing

namespace osu::ui::testing {
namespace {

/// The search page as the room shows it: made by a loader under the item that carries the frame.
class SearchPlaceTest : public ::testing::Test {
protected:
    SearchWorld world;
    design::testing::OffscreenScene scene;
};

TEST_F(SearchPlaceTest, BackFromASetThePageComesBackWhereItStood)
{
    world.submit(QStringLiteral("sky"));
    world.clock.advanceBy(1'000);
    world.controller->loadMore();
    ASSERT_TRUE(world.settle());
    OsuPageFrame frame(QStringLiteral("osu-list:search:-1"), false);
    frame.report(8, 10);
    scene.engine().rootContext()->setContextProperty(QStringLiteral("page"), world.controller);
    scene.engine().rootContext()->setContextProperty(QStringLiteral("testFrame"), &frame);
    design::testing::SceneTheme theme;
    ASSERT_TRUE(scene.load(R"(
import QtQuick
import Scorvane.Osu.Common
Item {
    id: content
    Loader { id: loader; anchors.fill: parent }
    Component.onCompleted: {
        content.OsuPage.frame = testFrame
        loader.setSource("qrc:/qt/qml/Scorvane/Osu/Search/SearchPage.qml", { "screen": page })
    }
}
)",
        theme, { 400, 700 }))
        << scene.errors().toStdString();
    QQuickItem* list = nullptr;
    ASSERT_TRUE(pumpUntil([&] {
        (void)scene.render();
        list = findVisibleItem(scene.root(), QStringLiteral("osu-list:search:-1"));
        return list != nullptr && list->property("count").toInt() > 8;
    }));
    (void)scene.render();
    // The rows above the kept one are out of view: the list stands at its ninth item, 10 px in.
    EXPECT_GT(list->property("contentY").toDouble(), 300);
}

} // namespace
} // namespace osu::ui::testing
