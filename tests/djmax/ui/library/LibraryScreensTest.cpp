#include "djmax/ui/library/LibrarySource.h"
#include "djmax/ui/library/LibraryState.h"
#include "djmax/ui/widgets/DomainValues.h"
#include "LibraryData.h"
#include "support/qt/PumpUntil.h"
#include "ui/design/Theme.h"
#include "ui/design/harness/WidgetScene.h"

#include <QDir>
#include <QQuickWindow>
#include <QStandardPaths>

namespace djmax::ui {
namespace {

using namespace design::testing;

struct Screen {
    Shade shade;
    QSize size;
};

std::string screenName(const ::testing::TestParamInfo<Screen>& info)
{
    return std::string(info.param.shade == Shade::Dark ? "Dark" : "Light")
        + (info.param.size.width() < 600 ? "Narrow" : "Wide");
}

// Renders the library's screens as the room shows them, and keeps each frame beside the test's
// build for a look by eye.
class LibraryScreensTest : public ::testing::TestWithParam<Screen> {
protected:
    void SetUp() override
    {
        AppData data = test::libraryData();
        data.favorites = { FavoriteEntity { 4, "Dual Strikers" }, FavoriteEntity { 77, "Gone Song" } };
        source.setData(data);
        state.setSource(&source);
        ASSERT_TRUE(loadWidget(scene,
            "import Scorvane.Library\nItem { id: host; property LibraryState state: null\n"
            "LibraryRoom { anchors.fill: parent; state: host.state } }",
            sceneTheme(GetParam().shade), GetParam().size));
        scene.theme()->setResources(
            QVariant::fromValue(SharedResourceData(std::make_shared<const ResourceData>(data.resources.get()))));
        scene.root()->setProperty("state", QVariant::fromValue(&state));
        ASSERT_TRUE(testing_support::pumpUntil([&] { return state.ready() && state.current(); }));
    }

    QImage shot(const char* name)
    {
        settle(scene);
        const QImage frame = scene.render();
        const QString folder = QDir::temp().filePath(QStringLiteral("scorvane-library-screens"));
        QDir().mkpath(folder);
        frame.save(QStringLiteral("%1/%2-%3.png")
                       .arg(folder, QString::fromUtf8(name), QString::fromStdString(screenName(::testing::TestParamInfo<Screen>(GetParam(), 0)))));
        return frame;
    }

    [[nodiscard]] bool shown(const char* objectName)
    {
        // The sheet lives in the window's overlay, outside the root's tree: search the whole window.
        QList<QQuickItem*> found;
        collectItems(scene.root()->window()->contentItem(), QString::fromUtf8(objectName), found);
        return std::any_of(found.begin(), found.end(),
            [](const QQuickItem* item) { return item->isVisible() && item->width() > 0; });
    }

    LibrarySource source;
    LibraryState state;
    OffscreenScene scene;
};

TEST_P(LibraryScreensTest, TheLibraryPageShowsItsSongsAndPacks)
{
    const QImage list = shot("library");
    ASSERT_FALSE(list.isNull());
    EXPECT_TRUE(shown("song-row:4"));
    EXPECT_EQ(textOf(scene, "library-count"), QStringLiteral("5 首"));
    state.setGrid(true);
    ASSERT_TRUE(testing_support::pumpUntil([&] { return state.current(); }));
    (void)shot("library-packs");
    EXPECT_TRUE(shown("pack-badge:VE"));
    EXPECT_TRUE(propertyOf(scene, "pack-badge:VE", "styled").toBool());
    // A look whose colours do not read is drawn neutral.
    EXPECT_FALSE(propertyOf(scene, "pack-badge:R", "styled").toBool());
}

// Without its jacket picture a song of the pack grid would show only two letters: its title shows
// under them, inside the tile.
TEST_P(LibraryScreensTest, ThePackGridNamesSongsWhoseJacketIsMissing)
{
    state.setGrid(true);
    state.toggleSection(QStringLiteral("VE"));
    // The list makes the pack's rows as it lays out, which a frame does.
    ASSERT_TRUE(testing_support::pumpUntil([&] {
        settle(scene);
        return state.current() && shown("jacketTitle");
    }));
    (void)shot("library-pack-titles");
    QList<QQuickItem*> titles;
    collectItems(scene.root(), QStringLiteral("jacketTitle"), titles);
    QStringList shownTitles;
    for (QQuickItem* title : titles) {
        if (!title->isVisible()) {
            continue;
        }
        shownTitles.append(title->property("text").toString());
        QQuickItem* tile = title->parentItem()->parentItem();
        const QRectF inTile = title->mapRectToItem(tile, QRectF(0, 0, title->width(), title->height()));
        EXPECT_GE(inTile.top(), 0);
        EXPECT_LE(inTile.bottom(), tile->height() + 0.5) << "the title stays inside its tile";
        QQuickItem* letters = nullptr;
        for (QQuickItem* sibling : title->parentItem()->childItems()) {
            if (sibling->objectName() == QStringLiteral("jacketPlaceholder")) {
                letters = sibling;
            }
        }
        ASSERT_NE(letters, nullptr);
        EXPECT_GE(title->y(), letters->y() + letters->height()) << "under the two letters";
    }
    shownTitles.sort();
    EXPECT_EQ(shownTitles, (QStringList { QStringLiteral("Dual Strikers"), QStringLiteral("Enemy Storm") }));
}

TEST_P(LibraryScreensTest, TheFilterSheetOpensFromTheLibraryHeader)
{
    settle(scene);
    QQuickItem* button = itemNamed(scene, "library-filter");
    ASSERT_NE(button, nullptr);
    QMetaObject::invokeMethod(button, "clicked");
    ASSERT_TRUE(testing_support::pumpUntil([&] { return shown("library-filter-sheet"); }));
    (void)shot("filter-sheet");
    EXPECT_TRUE(shown("rate:min"));
    EXPECT_TRUE(shown("filter:SC"));
}

TEST_P(LibraryScreensTest, TheSongDetailShowsTheScoreAndTheTimeline)
{
    state.open(4, QString(), QStringLiteral("home"), QStringLiteral("jacket"), 0);
    ASSERT_TRUE(testing_support::pumpUntil([&] { return shown("detail-title"); }));
    (void)shot("detail");
    EXPECT_EQ(textOf(scene, "detail-title"), QStringLiteral("Dual Strikers"));
    EXPECT_TRUE(shown("detail-heart-filled"));
    EXPECT_TRUE(shown("detail-pack"));
}

TEST_P(LibraryScreensTest, TheFavouritesPageListsSongsAndKeepsMissingOnes)
{
    state.setRoute(QStringLiteral("favorites"));
    ASSERT_TRUE(testing_support::pumpUntil([&] { return shown("song-row:4"); }));
    (void)shot("favorites");
    EXPECT_TRUE(shown("favorite-missing:77"));
}

INSTANTIATE_TEST_SUITE_P(Screens, LibraryScreensTest,
    ::testing::Values(Screen { Shade::Dark, { 360, 720 } }, Screen { Shade::Light, { 360, 720 } },
        Screen { Shade::Dark, { 1024, 720 } }, Screen { Shade::Light, { 1024, 720 } }),
    screenName);

} // namespace
} // namespace djmax::ui
