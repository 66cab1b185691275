#include "support/qt/QuickFind.h"
#include "ui/design/harness/WidgetScene.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QQmlProperty>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace djmax::ui {
namespace {

using design::testing::OffscreenScene;
using design::testing::Shade;

// Pages as the room's page table names them: a long list for the tab, a plain route page, and a
// tab page that offers a search.
constexpr const char* kTabPage = R"(import QtQuick
ListView {
    property QtObject room
    objectName: "tab-list"
    model: 400
    delegate: Rectangle {
        required property int index
        width: ListView.view.width
        height: 48
        color: index % 2 ? "#556677" : "#998877"
    }
})";
constexpr const char* kRoutePage = R"(import QtQuick
Rectangle {
    property QtObject room
    objectName: "route-page"
    color: "#335544"
})";
// A page whose list opens with the header its pane offers.
constexpr const char* kHeadedPage = R"(import QtQuick
import Scorvane.Design
ListView {
    property QtObject room
    objectName: "headed-list"
    model: 3
    header: PageHeadingSlot { width: ListView.view.width }
    delegate: Rectangle {
        width: ListView.view.width
        height: 40
        color: "#556677"
    }
})";
constexpr const char* kSearchPage = R"(import QtQuick
Item {
    property QtObject room
    readonly property QtObject searchState: QtObject { property string query }
    objectName: "search-page"
})";

/// The chrome in an offscreen window, with its pages written to a folder of their own.
struct ChromeScene {
    explicit ChromeScene(QSize size, Shade shade = Shade::Dark, const char* tabPage = "TabPage.qml")
    {
        write("TabPage.qml", kTabPage);
        write("RoutePage.qml", kRoutePage);
        write("SearchPage.qml", kSearchPage);
        write("HeadedPage.qml", kHeadedPage);
        const QByteArray qml = "import QtQuick\nimport Scorvane.Djmax.Chrome\n"
                               "RoomChrome { objectName: 'chrome'; tabPage: ({ url: '"
            + QUrl::fromLocalFile(folder.filePath(QString::fromUtf8(tabPage))).toEncoded()
            + "' }); routePage: ({ url: '"
            + QUrl::fromLocalFile(folder.filePath(QStringLiteral("RoutePage.qml"))).toEncoded()
            + "' }); searchState: tabPageItem && tabPageItem.searchState !== undefined ? tabPageItem.searchState : null"
              "; recentSearches: ['Blythe', 'Airwave'] }";
        loaded = scene.load(qml, design::testing::sceneTheme(shade), size);
    }

    void write(const char* name, const char* text) const
    {
        QFile file(folder.filePath(QString::fromUtf8(name)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
    }

    void resize(int width, int height)
    {
        scene.root()->setSize(QSizeF(width, height));
        scene.root()->window()->resize(width, height);
        (void)scene.render();
    }

    /// The page of file `name`, as the room hands one to the chrome: { url, properties }.
    [[nodiscard]] QVariantMap page(const char* name) const
    {
        return { { QStringLiteral("url"), QUrl::fromLocalFile(folder.filePath(QString::fromUtf8(name))) } };
    }

    /// The visible header of the page in the pane named `pane`, or null.
    [[nodiscard]] QQuickItem* header(const char* pane) const
    {
        QList<QQuickItem*> found;
        if (QQuickItem* holder = scene.item(QString::fromUtf8(pane)); holder != nullptr && holder->isVisible()) {
            design::testing::collectItems(holder, QStringLiteral("page-header"), found);
        }
        found.removeIf([](const QQuickItem* item) { return !item->isVisible(); });
        return found.isEmpty() ? nullptr : found.front();
    }

    [[nodiscard]] static QString titleOf(const QQuickItem* header)
    {
        return header == nullptr ? QString() : header->property("title").toString();
    }

    [[nodiscard]] static bool backShown(QQuickItem* header)
    {
        QList<QQuickItem*> found;
        design::testing::collectItems(header, QStringLiteral("page-header-back"), found);
        return !found.isEmpty() && found.front()->isVisible();
    }

    /// The item named `name`, Repeater delegates included.
    [[nodiscard]] QQuickItem* find(const QString& name) const { return testing_support::findItem(scene.root(), name); }

    [[nodiscard]] bool shown(const char* name) const
    {
        QQuickItem* item = scene.item(QString::fromUtf8(name));
        return item != nullptr && item->isVisible();
    }

    QTemporaryDir folder;
    OffscreenScene scene;
    bool loaded = false;
};

struct FrameCase {
    const char* name;
    QSize size;
    bool twoPane;
    double tabPaneWidth;
    bool bottomBar;
    bool sideBar;
};

class RoomChromeFrame : public testing::TestWithParam<FrameCase> { };

TEST_P(RoomChromeFrame, LaysOutThePanesAndTheBarForTheWindow)
{
    const FrameCase& c = GetParam();
    ChromeScene at(c.size);
    ASSERT_TRUE(at.loaded) << at.scene.errors().toStdString();
    const QImage frame = at.scene.render();
    ASSERT_FALSE(frame.isNull());

    QQuickItem* pane = at.scene.item(QStringLiteral("tabPane"));
    ASSERT_NE(pane, nullptr);
    EXPECT_TRUE(pane->isVisible());
    EXPECT_DOUBLE_EQ(pane->width(), c.tabPaneWidth);
    EXPECT_EQ(at.shown("paneDivider"), c.twoPane);
    EXPECT_EQ(at.shown("panePlaceholder"), c.twoPane);
    EXPECT_EQ(at.shown("bottomTabBar"), c.bottomBar);
    EXPECT_EQ(at.shown("sideNavigation"), c.sideBar);
    EXPECT_TRUE(at.shown("tab-list"));
    // Whatever bar there is offers the five tabs, the home tab chosen.
    for (const int value : { 3, 0, 1, 4, 2 }) {
        QQuickItem* tab = at.find(QStringLiteral("tab:") + QString::number(value));
        ASSERT_NE(tab, nullptr) << value;
        EXPECT_EQ(tab->property("chosen").toBool(), value == 3) << value;
    }
}

INSTANTIATE_TEST_SUITE_P(Windows, RoomChromeFrame,
    testing::Values(FrameCase { "Narrow", QSize(400, 800), false, 400, true, false },
        FrameCase { "ExactlyTwoPane", QSize(840, 480), true, 340, true, false },
        FrameCase { "Wide1000", QSize(1000, 700), true, 400, true, false },
        FrameCase { "Wide1200", QSize(1200, 800), true, 420, true, false },
        // A low, wide window: the rail at the end edge takes its width from the page.
        FrameCase { "Rail", QSize(1000, 470), false, 1000 - 92, false, true }),
    [](const testing::TestParamInfo<FrameCase>& param) { return std::string(param.param.name); });

TEST(RoomChromeRoutes, ResizingAndRoutesKeepTheTabPageAndItsScrollPlace)
{
    ChromeScene at(QSize(400, 800));
    ASSERT_TRUE(at.loaded) << at.scene.errors().toStdString();
    (void)at.scene.render();
    QQuickItem* list = at.scene.item(QStringLiteral("tab-list"));
    ASSERT_NE(list, nullptr);
    QQmlProperty::write(list, QStringLiteral("contentY"), 3000);
    (void)at.scene.render();

    // A route covers the tab on a narrow window without unmaking it.
    at.scene.root()->setProperty("route", QStringLiteral("detail"));
    (void)at.scene.render();
    EXPECT_FALSE(at.shown("tabPane"));
    EXPECT_TRUE(at.shown("route-page"));
    EXPECT_FALSE(at.shown("bottomTabBar"));

    // Across the two-pane width and back, the route stays and so does the list and its place.
    for (const int width : { 1000, 800, 1200, 400 }) {
        SCOPED_TRACE(width);
        at.resize(width, 800);
        EXPECT_EQ(at.scene.item(QStringLiteral("tab-list")), list);
        EXPECT_NEAR(QQmlProperty::read(list, QStringLiteral("contentY")).toDouble(), 3000, 1.0);
        EXPECT_TRUE(at.shown("route-page"));
        EXPECT_EQ(at.shown("tabPane"), width >= 840);
    }

    at.scene.root()->setProperty("route", QStringLiteral("home"));
    (void)at.scene.render();
    EXPECT_EQ(at.scene.root()->property("routePageItem").value<QQuickItem*>(), nullptr);
    EXPECT_TRUE(at.shown("tabPane"));
    EXPECT_NEAR(QQmlProperty::read(list, QStringLiteral("contentY")).toDouble(), 3000, 1.0);
}

TEST(RoomChromeRoutes, TheTabBarReportsTheChosenTab)
{
    ChromeScene at(QSize(400, 800));
    ASSERT_TRUE(at.loaded) << at.scene.errors().toStdString();
    (void)at.scene.render();
    QSignalSpy chosen(at.scene.root(), SIGNAL(selectTab(int)));
    QQuickItem* scores = at.find(QStringLiteral("tab:1"));
    ASSERT_NE(scores, nullptr);
    QQuickWindow* window = at.scene.root()->window();
    window->show();
    QTest::mouseClick(window, Qt::LeftButton, {}, scores->mapToScene(QPointF(scores->width() / 2, 20)).toPoint());
    ASSERT_EQ(chosen.count(), 1);
    EXPECT_EQ(chosen.at(0).at(0).toInt(), 1);
}

// Each pane offers its page the header of that page: the tab's page is "home" with the tab as its
// section, the route's page the route; the song detail has a header of its own, so none is offered.
TEST(RoomChromeHeaders, EachPaneOffersItsPageTheHeaderOfThatPage)
{
    ChromeScene at(QSize(1200, 800), Shade::Dark, "HeadedPage.qml");
    ASSERT_TRUE(at.loaded) << at.scene.errors().toStdString();
    (void)at.scene.render();
    QQuickItem* const chrome = at.scene.root();
    QQuickItem* tabHeader = at.header("tabPane");
    ASSERT_NE(tabHeader, nullptr);
    EXPECT_EQ(ChromeScene::titleOf(tabHeader), QStringLiteral("首页"));
    EXPECT_FALSE(ChromeScene::backShown(tabHeader));
    chrome->setProperty("tab", 1);
    EXPECT_EQ(ChromeScene::titleOf(tabHeader), QStringLiteral("BEST 100"));
    chrome->setProperty("scoreTab", QStringLiteral("recommend"));
    EXPECT_EQ(ChromeScene::titleOf(tabHeader), QStringLiteral("吃分推荐"));
    chrome->setProperty("tab", 0);
    EXPECT_FALSE(ChromeScene::backShown(tabHeader));
    chrome->setProperty("libraryPlaceSaved", true);
    EXPECT_TRUE(ChromeScene::backShown(tabHeader)) << "the library leads back to its saved place";

    QSignalSpy backs(chrome, SIGNAL(back()));
    QQuickWindow* window = chrome->window();
    window->show();
    (void)at.scene.render();
    QList<QQuickItem*> buttons;
    design::testing::collectItems(tabHeader, QStringLiteral("page-header-back"), buttons);
    ASSERT_EQ(buttons.size(), 1);
    QTest::mouseClick(window, Qt::LeftButton, {},
        buttons.front()->mapToScene(QPointF(buttons.front()->width() / 2, buttons.front()->height() / 2)).toPoint());
    EXPECT_EQ(backs.count(), 1);

    chrome->setProperty("routePage", at.page("HeadedPage.qml"));
    chrome->setProperty("route", QStringLiteral("steam-passes"));
    (void)at.scene.render();
    QQuickItem* routeHeader = at.header("routePane");
    ASSERT_NE(routeHeader, nullptr);
    EXPECT_EQ(ChromeScene::titleOf(routeHeader), QStringLiteral("CLEAR PASS"));
    EXPECT_TRUE(ChromeScene::backShown(routeHeader));
    EXPECT_EQ(ChromeScene::titleOf(at.header("tabPane")), QStringLiteral("SONG SELECT")) << "beside it, the tab's";

    chrome->setProperty("route", QStringLiteral("detail"));
    (void)at.scene.render();
    EXPECT_NE(at.scene.item(QStringLiteral("headed-list")), nullptr);
    EXPECT_EQ(at.header("routePane"), nullptr);
}

TEST(RoomChromeSearch, TheDockEditsThePagesSearchAndReportsSubmittedQueries)
{
    ChromeScene at(QSize(400, 800), Shade::Light, "SearchPage.qml");
    ASSERT_TRUE(at.loaded) << at.scene.errors().toStdString();
    (void)at.scene.render();
    ASSERT_TRUE(at.shown("searchDock"));
    QQuickItem* page = at.scene.item(QStringLiteral("search-page"));
    ASSERT_NE(page, nullptr);
    auto* state = page->property("searchState").value<QObject*>();
    ASSERT_NE(state, nullptr);

    QSignalSpy submitted(at.scene.root(), SIGNAL(submitSearch(QString)));
    QQuickItem* field = at.scene.item(QStringLiteral("searchField"));
    ASSERT_NE(field, nullptr);
    QQuickWindow* window = at.scene.root()->window();
    window->show();
    field->forceActiveFocus();
    for (const char key : { 'B', 'l', 'u', 'e' }) {
        QTest::keyClick(window, key);
    }
    EXPECT_EQ(state->property("query").toString(), QStringLiteral("Blue"));
    QTest::keyClick(window, Qt::Key_Return);
    ASSERT_EQ(submitted.count(), 1);
    EXPECT_EQ(submitted.at(0).at(0).toString(), QStringLiteral("Blue"));

    // A query set elsewhere shows in the field.
    state->setProperty("query", QStringLiteral("Airwave"));
    EXPECT_EQ(field->property("text").toString(), QStringLiteral("Airwave"));

    // Without a search on the tab's page the dock stays away.
    ChromeScene plain(QSize(400, 800));
    ASSERT_TRUE(plain.loaded);
    (void)plain.scene.render();
    EXPECT_FALSE(plain.shown("searchDock"));
}

} // namespace
} // namespace djmax::ui
