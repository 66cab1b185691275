#include "LibraryData.h"
#include "djmax/ui/library/LibrarySource.h"
#include "djmax/ui/library/LibraryState.h"
#include "djmax/ui/widgets/DomainValues.h"
#include "support/qt/PumpUntil.h"
#include "support/qt/QuickFind.h"
#include "support/qt/RenderLooks.h"
#include "support/qt/TextContrast.h"
#include "ui/design/Theme.h"
#include "ui/design/harness/SheetReading.h"
#include "ui/design/harness/WidgetScene.h"

#include <QDir>
#include <QQuickWindow>
#include <QStandardPaths>
#include <QTest>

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
        ASSERT_TRUE(loadRoom(scene, GetParam().size));
    }

    /// The library room over the test's state in `into`, at `size`.
    bool loadRoom(OffscreenScene& into, QSize size)
    {
        if (!loadWidget(into,
                "import Scorvane.Library\nItem { id: host; property LibraryState state: null\n"
                "LibraryPages { anchors.fill: parent; state: host.state } }",
                sceneTheme(GetParam().shade), size)) {
            return false;
        }
        into.theme()->setResources(QVariant::fromValue(
            SharedResourceData(std::make_shared<const ResourceData>(source.data().resources.get()))));
        into.root()->setProperty("state", QVariant::fromValue(&state));
        return testing_support::pumpUntil([&] { return state.ready() && state.current(); });
    }

    QImage shot(const char* name)
    {
        settle(scene);
        const QImage frame = scene.render();
        testing_support::keepRender(frame,
            QStringLiteral("library-%1-%2.png")
                .arg(QString::fromUtf8(name),
                    QString::fromStdString(screenName(::testing::TestParamInfo<Screen>(GetParam(), 0)))));
        return frame;
    }

    [[nodiscard]] bool shown(const char* objectName)
    {
        // The sheet lives in the window's overlay, outside the root's tree: search the whole window.
        QList<QQuickItem*> found;
        collectItems(scene.root()->window()->contentItem(), QString::fromUtf8(objectName), found);
        return std::any_of(
            found.begin(), found.end(), [](const QQuickItem* item) { return item->isVisible() && item->width() > 0; });
    }

    /// The item named `objectName` anywhere in the window, the sheets' overlay included.
    QQuickItem* windowItem(const char* objectName)
    {
        return testing_support::findItem(scene.root()->window()->contentItem(), QString::fromUtf8(objectName));
    }

    /// Opens the filter sheet from the library header; the sheet once it is open, else null.
    QObject* openFilterSheet()
    {
        settle(scene);
        QQuickItem* button = itemNamed(scene, "library-filter");
        if (button == nullptr) {
            return nullptr;
        }
        QMetaObject::invokeMethod(button, "clicked");
        if (!testing_support::pumpUntil([&] { return shown("library-filter-sheet"); })) {
            return nullptr;
        }
        settle(scene);
        QQuickItem* list = windowItem("library-filter-sheet");
        for (QQuickItem* item = list; item != nullptr; item = item->parentItem()) {
            // The list sits in its sheet's popup; the sheet is the item that declares the popup.
            for (QObject* holder = item->parent(); holder != nullptr; holder = holder->parent()) {
                if (holder->property("flickable").value<QQuickItem*>() == list) {
                    return holder;
                }
            }
        }
        return nullptr;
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

TEST_P(LibraryScreensTest, TheFilterSheetTakesTheRoomsThemeAndReadsWell)
{
    // The room provides its theme below a window whose own theme is the other shade.
    const design::Palette palette = sceneTheme(GetParam().shade).palette;
    design::Theme::of(scene.root())->setPalette(design::ThemePalette(palette));
    scene.theme()->setPalette(
        design::ThemePalette(sceneTheme(GetParam().shade == Shade::Dark ? Shade::Light : Shade::Dark).palette));
    scene.theme()->setReduced(true);
    QObject* sheet = openFilterSheet();
    ASSERT_NE(sheet, nullptr);
    (void)shot("filter-sheet-open");
    const design::testing::SheetReading reading = design::testing::readSheet(scene, sheet);
    // Its heading, notes, chips, fields, hint and buttons; the disabled "应用范围" is left out.
    EXPECT_GE(reading.texts.size(), 12u);
    EXPECT_EQ(reading.below(4.5), "");
    const QImage frame = scene.render();
    EXPECT_TRUE(near(frame.pixel(int(reading.surface.left()) + 4, int(reading.surface.bottom()) - 4),
        qcolor(palette.panel).rgb(), 2));
    // The sheet is no taller than its list's 500 dp and its handle, and never leaves the window.
    EXPECT_LE(reading.surface.height(), 500 + 24);
    EXPECT_TRUE(QRectF(QPointF(0, 0), QSizeF(GetParam().size)).contains(reading.surface));
}

TEST_P(LibraryScreensTest, TickingAPackKeepsTheSheetWhereItIs)
{
    scene.theme()->setReduced(true);
    QObject* sheet = openFilterSheet();
    ASSERT_NE(sheet, nullptr);
    auto* list = sheet->property("flickable").value<QQuickItem*>();
    ASSERT_NE(list, nullptr);
    // Down to the packs at the end; the first pack's row lies over the last song row.
    const qreal end = list->property("originY").toReal() + list->property("contentHeight").toReal() - list->height();
    ASSERT_GT(end, list->property("originY").toReal());
    list->setProperty("contentY", end);
    settle(scene);
    QQuickItem* row = windowItem("filter-pack:R");
    QQuickItem* box = windowItem("filter-pack-box:R");
    ASSERT_NE(box, nullptr);
    QQuickWindow* window = scene.root()->window();
    window->show();
    ASSERT_TRUE(testing_support::pumpUntil([&] { return window->isExposed(); }));
    settle(scene);
    const QPoint centre = box->mapToScene(QPointF(box->width() / 2, box->height() / 2)).toPoint();
    QTest::mouseClick(window, Qt::LeftButton, {}, centre);
    ASSERT_TRUE(testing_support::pumpUntil([&] { return state.filterPacks().contains(QStringLiteral("R")); }));
    settle(scene);
    EXPECT_DOUBLE_EQ(list->property("contentY").toReal(), end);
    EXPECT_TRUE(box->property("checked").toBool());
    // The same row, kept rather than made again.
    EXPECT_EQ(windowItem("filter-pack:R"), row);

    // A tap on the pack's badge clears it again, in place, and reaches nothing below the sheet.
    QQuickItem* badge = windowItem("pack-badge:R");
    ASSERT_NE(badge, nullptr);
    const QString route = state.route();
    QTest::mouseClick(
        window, Qt::LeftButton, {}, badge->mapToScene(QPointF(badge->width() / 2, badge->height() / 2)).toPoint());
    ASSERT_TRUE(testing_support::pumpUntil([&] { return !state.filterPacks().contains(QStringLiteral("R")); }));
    settle(scene);
    EXPECT_DOUBLE_EQ(list->property("contentY").toReal(), end);
    EXPECT_FALSE(box->property("checked").toBool());
    EXPECT_EQ(state.route(), route);
}

TEST_P(LibraryScreensTest, APressOnTheSheetNeverReachesTheListBelow)
{
    scene.theme()->setReduced(true);
    settle(scene);
    QObject* sheet = openFilterSheet();
    ASSERT_NE(sheet, nullptr);
    const QRectF panel = design::testing::readSheet(scene, sheet).surface;
    // The lowest song row, which the sheet's panel covers.
    QPointF below;
    const std::function<void(QQuickItem*)> lowest = [&](QQuickItem* item) {
        for (QQuickItem* child : item->childItems()) {
            if (child->objectName().startsWith(QStringLiteral("song-row:")) && child->isVisible()) {
                const QPointF centre = child->mapToScene(QPointF(child->width() / 2, child->height() / 2));
                if (centre.y() > below.y()) {
                    below = centre;
                }
            }
            lowest(child);
        }
    };
    lowest(scene.root());
    ASSERT_TRUE(panel.contains(below)) << below.y() << " " << panel.top();
    QQuickWindow* window = scene.root()->window();
    window->show();
    ASSERT_TRUE(testing_support::pumpUntil([&] { return window->isExposed(); }));
    settle(scene);
    const QString route = state.route();
    QTest::mouseClick(window, Qt::LeftButton, {}, below.toPoint());
    settle(scene);
    EXPECT_EQ(state.route(), route);
}

TEST_P(LibraryScreensTest, TheViewAndLevelChipsReadOnTheirTheme)
{
    const auto expectReadable = [&](const char* name, std::size_t least) {
        settle(scene);
        QQuickItem* row = itemNamed(scene, name);
        ASSERT_NE(row, nullptr) << name;
        const auto texts = testing_support::measureTexts(scene.render(), row, QRectF(scene.render().rect()));
        EXPECT_GE(texts.size(), least) << name;
        for (const auto& text : texts) {
            EXPECT_GE(text.ratio, 4.5) << text.describe().toStdString();
        }
    };
    expectReadable("library-views", 3);
    state.setLevels(true);
    ASSERT_TRUE(testing_support::pumpUntil([&] {
        settle(scene);
        return state.current() && itemNamed(scene, "level-chips") != nullptr;
    }));
    expectReadable("level-chips", 5);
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

// A window short enough that the sheet's pack rows lie over the song rows.
class LibrarySheetOverRowsTest : public LibraryScreensTest { };

TEST_P(LibrarySheetOverRowsTest, ATapOnAPackReachesNoSongRowBelowTheSheet)
{
    scene.theme()->setReduced(true);
    settle(scene);
    std::vector<QRectF> rows;
    const std::function<void(QQuickItem*)> collectRows = [&](QQuickItem* item) {
        for (QQuickItem* child : item->childItems()) {
            if (child->objectName().startsWith(QStringLiteral("song-row:")) && child->isVisible()) {
                rows.push_back(child->mapRectToScene(QRectF(0, 0, child->width(), child->height())));
            }
            collectRows(child);
        }
    };
    collectRows(scene.root());
    QObject* sheet = openFilterSheet();
    ASSERT_NE(sheet, nullptr);
    auto* list = sheet->property("flickable").value<QQuickItem*>();
    list->setProperty(
        "contentY", list->property("originY").toReal() + list->property("contentHeight").toReal() - list->height());
    settle(scene);
    QQuickWindow* window = scene.root()->window();
    window->show();
    ASSERT_TRUE(testing_support::pumpUntil([&] { return window->isExposed(); }));
    settle(scene);
    const QString route = state.route();
    int tapped = 0;
    for (const char* code : { "R", "P1", "VE" }) {
        QQuickItem* badge = windowItem((std::string("pack-badge:") + code).c_str());
        ASSERT_NE(badge, nullptr) << code;
        const QPointF centre = badge->mapToScene(QPointF(badge->width() / 2, badge->height() / 2));
        if (std::none_of(rows.begin(), rows.end(), [&](const QRectF& row) { return row.contains(centre); })) {
            continue;
        }
        ++tapped;
        QTest::mouseClick(window, Qt::LeftButton, {}, centre.toPoint());
        ASSERT_TRUE(testing_support::pumpUntil([&] { return state.filterPacks().contains(QString::fromUtf8(code)); }));
        settle(scene);
        EXPECT_EQ(state.route(), route) << code;
        EXPECT_TRUE(sheet->property("opened").toBool()) << code;
    }
    EXPECT_GE(tapped, 1);
}

INSTANTIATE_TEST_SUITE_P(Screens, LibrarySheetOverRowsTest,
    ::testing::Values(Screen { Shade::Dark, { 360, 620 } }, Screen { Shade::Light, { 360, 620 } }), screenName);

INSTANTIATE_TEST_SUITE_P(Screens, LibraryScreensTest,
    ::testing::Values(Screen { Shade::Dark, { 360, 720 } }, Screen { Shade::Light, { 360, 720 } },
        Screen { Shade::Dark, { 1024, 720 } }, Screen { Shade::Light, { 1024, 720 } }),
    screenName);

} // namespace
} // namespace djmax::ui
