#include "AppRoom.h"

#include "djmax/data/AppData.h"
#include "djmax/ui/context/RoomTabs.h"
#include "djmax/ui/library/LibraryRoom.h"
#include "djmax/ui/library/LibraryState.h"
#include "djmax/ui/library/RealSongs.h"
#include "djmax/ui/root/DjmaxRoomController.h"
#include "djmax/ui/root/RoomView.h"
#include "fixtures/djmax/DjmaxFixture.h"
#include "support/qt/PumpUntil.h"
#include "support/qt/RenderLooks.h"
#include "ui/design/harness/WidgetScene.h"

#include <gtest/gtest.h>

#include <QAbstractItemModel>
#include <QDir>
#include <QElapsedTimer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQmlProperty>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <tuple>

namespace app {
namespace {

using testing_support::pumpUntil;

/// The visible items named `objectName` below `from`.
QList<QQuickItem*> shownItems(QQuickItem* from, const QString& objectName)
{
    QList<QQuickItem*> found;
    design::testing::collectItems(from, objectName, found);
    found.removeIf([](const QQuickItem* item) {
        for (const QQuickItem* at = item; at != nullptr; at = at->parentItem()) {
            if (!at->isVisible()) {
                return true;
            }
        }
        return item->width() <= 0;
    });
    return found;
}

djmax::AppData chromePlayerData(const std::string& appearance)
{
    const auto& fixture = testing_support::DjmaxFixture::shared();
    djmax::AppData data = djmax::ui::testing::initializedData();
    data.catalog = fixture.catalog;
    for (const djmax::Snapshot& snapshot : fixture.snapshots) {
        data.snapshots.emplace(snapshot.scores.button, snapshot);
    }
    data.preferences.userNo = testing_support::DjmaxFixture::kUserNo;
    data.preferences.nickname = "player";
    data.preferences.appearance = appearance;
    return data;
}

struct WindowCase {
    const char* name;
    QSize size;
    bool twoPane;
    /// "bottomTabBar" or "sideNavigation".
    const char* bar;
};

class RoomChromeTest : public ::testing::TestWithParam<std::tuple<WindowCase, const char*>> { };

// The room as the app builds it, with its pages, in windows of each layout: the chrome's bar
// offers the five tabs and each of the home, library and scores tabs shows its mounted page.
TEST_P(RoomChromeTest, TheRoomShowsTheChromeAndTheMountedTabPages)
{
    const auto& [window, appearance] = GetParam();
    fixtures::AppRoom app;
    const djmax::AppData data = chromePlayerData(appearance);
    app.publish(data);
    djmax::ui::DjmaxRoomController& room = app.room();

    djmax::ui::testing::RoomView roomView(room, window.size);
    ASSERT_NE(roomView.root(), nullptr) << roomView.error().toStdString();
    QQuickWindow& view = roomView.window();
    QQuickItem* const root = roomView.root();

    EXPECT_TRUE(pumpUntil([&] { return room.layout()->twoPane() == window.twoPane; }));
    struct Tab {
        int value;
        const char* label;
        const char* page;
    };
    const Tab tabs[] { { djmax::ui::tabs::HOME, "首页", "steam-home-list" },
        { djmax::ui::tabs::LIBRARY, "曲库", "library-page" }, { djmax::ui::tabs::SCORES, "成绩", "page:home:1" },
        { djmax::ui::tabs::TOOLBOX, "工具箱", nullptr }, { djmax::ui::tabs::MINE, "我的", nullptr } };
    QQuickItem* bar = nullptr;
    ASSERT_TRUE(pumpUntil([&] {
        const QList<QQuickItem*> bars = shownItems(root, QString::fromUtf8(window.bar));
        bar = bars.isEmpty() ? nullptr : bars.front();
        return bar != nullptr;
    }));
    for (const Tab& tab : tabs) {
        SCOPED_TRACE(tab.label);
        const QList<QQuickItem*> items = shownItems(bar, QStringLiteral("tab:") + QString::number(tab.value));
        ASSERT_EQ(items.size(), 1);
        EXPECT_EQ(items.front()->property("label").toString(), QString::fromUtf8(tab.label));
        if (tab.page == nullptr) {
            continue;
        }
        room.selectTab(tab.value);
        ASSERT_TRUE(pumpUntil([&] { return !shownItems(root, QString::fromUtf8(tab.page)).isEmpty(); }));
        EXPECT_TRUE(pumpUntil([&] { return items.front()->property("chosen").toBool(); }));
        const QImage frame = view.grabWindow();
        ASSERT_FALSE(frame.isNull());
        testing_support::keepRender(frame,
            QStringLiteral("room-chrome-%1-%2-tab%3.png")
                .arg(QString::fromUtf8(window.name), QString::fromUtf8(appearance))
                .arg(tab.value));
    }

    // A route opens in the detail pane beside the tab on a wide window, over it on a narrow one.
    room.go(QStringLiteral("favorites"));
    ASSERT_TRUE(pumpUntil([&] { return !shownItems(root, QStringLiteral("routePane")).isEmpty(); }));
    EXPECT_EQ(!shownItems(root, QStringLiteral("tabPane")).isEmpty(), window.twoPane);
}

// The dock over the library tab edits the library's query; Enter keeps the search in the
// player's preferences, and the recent searches the preferences publish are offered.
TEST(RoomChromeSearch, TheDockSearchesTheLibraryAndKeepsRecentSearches)
{
    fixtures::AppRoom app;
    djmax::AppData data = chromePlayerData("dark");
    data.preferences.recentSearches = { "Airwave" };
    app.publish(data);
    djmax::ui::DjmaxRoomController& room = app.room();
    const std::shared_ptr<djmax::ui::testing::FakeRoomBackend>& backend = app.backend;
    djmax::ui::LibraryState* library = app.screen<djmax::ui::LibraryRoom>(djmax::ui::LibraryRoom::kScreen)->state();

    djmax::ui::testing::RoomView roomView(room, QSize(420, 760));
    ASSERT_NE(roomView.root(), nullptr) << roomView.error().toStdString();
    QQuickWindow& view = roomView.window();
    QQuickItem* const root = roomView.root();

    EXPECT_TRUE(shownItems(root, QStringLiteral("searchDock")).isEmpty()) << "no search on the home tab";
    room.selectTab(djmax::ui::tabs::LIBRARY);
    ASSERT_TRUE(pumpUntil([&] { return !shownItems(root, QStringLiteral("searchField")).isEmpty(); }));
    EXPECT_EQ(room.searchHistory()->recentSearches(), QStringList { QStringLiteral("Airwave") });

    QQuickItem* field = shownItems(root, QStringLiteral("searchField")).front();
    field->forceActiveFocus();
    for (const char key : { 'B', 'l', 'u', 'e' }) {
        QTest::keyClick(&view, key);
    }
    EXPECT_EQ(library->query(), QStringLiteral("Blue"));
    QTest::keyClick(&view, Qt::Key_Return);
    ASSERT_TRUE(pumpUntil([&] { return !backend->storedSearches().empty(); }));
    EXPECT_EQ(backend->storedSearches().back(), "Blue\nAirwave");
    EXPECT_TRUE(pumpUntil([&] {
        return room.searchHistory()->recentSearches()
            == QStringList { QStringLiteral("Blue"), QStringLiteral("Airwave") };
    }));

    // The library's query set elsewhere shows in the dock.
    library->setQuery(QStringLiteral("Kamui"));
    EXPECT_TRUE(pumpUntil([&] { return field->property("text").toString() == QStringLiteral("Kamui"); }));
}

struct PaddingCase {
    QSize size;
    /// The bar the last row must clear, or null when nothing floats over the list's foot.
    const char* bar;
    /// The width the rows may take at most, centred in the list.
    double rowWidth;
};

class RoomChromePadding : public ::testing::TestWithParam<PaddingCase> { };

/// A room of the fixture player on its library tab.
struct LibraryRoom {
    explicit LibraryRoom(const char* theme)
        : data(chromePlayerData(theme))
    {
        app.publish(data);
        room.selectTab(djmax::ui::tabs::LIBRARY);
    }

    djmax::AppData data;
    fixtures::AppRoom app;
    djmax::ui::DjmaxRoomController& room = app.room();
};

/// The library list shown under `root` once it holds more than `rows` rows, or null.
QQuickItem* shownLibraryList(QQuickItem* root, int rows)
{
    const QList<QQuickItem*> found = shownItems(root, QStringLiteral("library-page"));
    QQuickItem* list = found.isEmpty() ? nullptr : found.front();
    return list != nullptr && QQmlProperty::read(list, QStringLiteral("count")).toInt() > rows ? list : nullptr;
}

// The library list runs under the glass chrome, yet scrolled to its end its last row stands fully
// above the tab bar and the search dock; its rows keep the content column's width, centred.
TEST_P(RoomChromePadding, TheLibrarysLastRowClearsTheChromeAndItsRowsAreCapped)
{
    const PaddingCase& window = GetParam();
    LibraryRoom library("dark");
    djmax::ui::testing::RoomView roomView(library.room, window.size);
    ASSERT_NE(roomView.root(), nullptr) << roomView.error().toStdString();
    QQuickItem* const root = roomView.root();
    QQuickItem* list = nullptr;
    ASSERT_TRUE(pumpUntil([&] {
        list = shownLibraryList(root, 3);
        return list != nullptr;
    }));
    const QRectF listArea = list->mapRectToItem(root, QRectF(0, 0, list->width(), list->height()));
    EXPECT_DOUBLE_EQ(listArea.bottom(), root->height()) << "the list runs on under the glass";

    const int last = QQmlProperty::read(list, QStringLiteral("count")).toInt() - 1;
    // Scrolled as far as it goes: its content's end and bottom margin at the list's foot.
    const auto end = [list] {
        const auto read
            = [list](const char* name) { return QQmlProperty::read(list, QString::fromLatin1(name)).toDouble(); };
        return read("originY") + read("contentHeight") + read("bottomMargin") - list->height();
    };
    QQuickItem* row = nullptr;
    ASSERT_TRUE(pumpUntil([&] {
        QQmlProperty::write(list, QStringLiteral("contentY"), end());
        list->ensurePolished();
        QMetaObject::invokeMethod(list, "itemAtIndex", Q_RETURN_ARG(QQuickItem*, row), Q_ARG(int, last));
        return row != nullptr
            && std::abs(QQmlProperty::read(list, QStringLiteral("contentY")).toDouble() - end()) < 0.5;
    }));
    (void)roomView.window().grabWindow();
    const QRectF rowArea = row->mapRectToItem(root, QRectF(0, 0, row->width(), row->height()));
    EXPECT_LE(rowArea.width(), window.rowWidth + 0.5);
    EXPECT_NEAR(rowArea.center().x(), listArea.center().x(), 1.0) << "the column is centred";
    EXPECT_GT(rowArea.height(), 0);
    double clear = root->height();
    for (const char* name : { window.bar, "searchDock" }) {
        if (name == nullptr) {
            continue;
        }
        const QList<QQuickItem*> shown = shownItems(root, QString::fromUtf8(name));
        ASSERT_EQ(shown.size(), 1) << name;
        clear = std::min(clear, shown.front()->mapRectToItem(root, QRectF(0, 0, 1, 1)).top());
    }
    EXPECT_LE(rowArea.bottom(), clear) << "the last row ends above the glass";
    EXPECT_GT(rowArea.bottom(), clear - 80) << "and not far above it";
}

// Past a screen of the library the back-to-top button rises above the glass bar; pressed, it
// takes the list back to its top and withdraws.
TEST(RoomChromeBackToTop, TheLibrarysListOffersItsWayBackToTheTop)
{
    LibraryRoom library("light");
    djmax::ui::testing::RoomView roomView(library.room, QSize(400, 800));
    ASSERT_NE(roomView.root(), nullptr) << roomView.error().toStdString();
    QQuickItem* const root = roomView.root();
    QQuickItem* list = nullptr;
    ASSERT_TRUE(pumpUntil([&] {
        list = shownLibraryList(root, 100);
        return list != nullptr;
    }));
    QList<QQuickItem*> buttons;
    design::testing::collectItems(list, QStringLiteral("pageBackToTop"), buttons);
    ASSERT_EQ(buttons.size(), 1);
    QQuickItem* const button = buttons.front();
    const double top = QQmlProperty::read(list, QStringLiteral("contentY")).toDouble();
    EXPECT_FALSE(button->property("shown").toBool());

    QQmlProperty::write(list, QStringLiteral("contentY"), top + 600);
    EXPECT_FALSE(pumpUntil([&] { return button->property("shown").toBool(); }, std::chrono::milliseconds(200)))
        << "less than a screen";
    QQmlProperty::write(list, QStringLiteral("contentY"), top + 2400);
    ASSERT_TRUE(pumpUntil([&] { return button->property("shown").toBool(); }));
    const QRectF place = button->mapRectToItem(root, QRectF(0, 0, 52, 52));
    const QList<QQuickItem*> bars = shownItems(root, QStringLiteral("searchDock"));
    ASSERT_EQ(bars.size(), 1);
    EXPECT_LE(place.bottom(), bars.front()->mapRectToItem(root, QRectF(0, 0, 1, 1)).top()) << "above the glass";
    EXPECT_GT(place.left(), root->width() / 2) << "at the end side";

    QMetaObject::invokeMethod(button, "clicked");
    // The list's origin moves as rows of other heights are built on the way, so its top is asked of
    // the list rather than compared with the first offset.
    const auto read = [list](const char* name) { return QQmlProperty::read(list, QString::fromUtf8(name)).toDouble(); };
    EXPECT_TRUE(pumpUntil([&] { return QQmlProperty::read(list, QStringLiteral("atYBeginning")).toBool(); }))
        << "contentY " << read("contentY") << ", originY " << read("originY") << ", topMargin " << read("topMargin");
    EXPECT_TRUE(pumpUntil([&] { return !button->property("shown").toBool(); }));
    // Where the scroll comes to rest, after its last frame, the top margin still shows.
    double lastY = read("contentY");
    auto stillSince = std::chrono::steady_clock::now();
    ASSERT_TRUE(pumpUntil([&] {
        const auto now = std::chrono::steady_clock::now();
        if (const double y = read("contentY"); y != lastY) {
            lastY = y;
            stillSince = now;
        }
        return now - stillSince > std::chrono::milliseconds(500);
    }));
    EXPECT_TRUE(QQmlProperty::read(list, QStringLiteral("atYBeginning")).toBool())
        << "contentY " << read("contentY") << ", originY " << read("originY");
}

// Browsing a song's pack from its detail saves the library's place: the library's header then
// offers the way back, which returns to the detail, and goes once the place is put back.
TEST(RoomChromeHeaders, TheLibraryOffersTheWayBackToTheDetailItsPackWasOpenedFrom)
{
    fixtures::AppRoom app;
    const djmax::AppData data = chromePlayerData("light");
    app.publish(data);
    djmax::ui::DjmaxRoomController& room = app.room();
    room.selectTab(djmax::ui::tabs::LIBRARY);
    djmax::ui::testing::RoomView roomView(room, QSize(400, 800));
    ASSERT_NE(roomView.root(), nullptr) << roomView.error().toStdString();
    QQuickWindow& view = roomView.window();
    QQuickItem* const root = roomView.root();
    const djmax::Song& song = data.catalog->get().songs.front();
    const auto header = [root] {
        const QList<QQuickItem*> headers = shownItems(root, QStringLiteral("page-header"));
        return headers.isEmpty() ? nullptr : headers.front();
    };
    const auto back = [&]() -> QQuickItem* {
        QQuickItem* shown = header();
        if (shown == nullptr) {
            return nullptr;
        }
        const QList<QQuickItem*> buttons = shownItems(shown, QStringLiteral("page-header-back"));
        return buttons.isEmpty() ? nullptr : buttons.front();
    };
    ASSERT_TRUE(pumpUntil([&] { return header() != nullptr; }));
    EXPECT_EQ(header()->property("title").toString(), QStringLiteral("SONG SELECT"));
    EXPECT_EQ(back(), nullptr) << "nothing saved, no way back";

    room.open(song.title, QString(), QStringLiteral("home"), QStringLiteral("none"));
    ASSERT_TRUE(pumpUntil([&] { return room.location()->route() == QStringLiteral("detail"); }));
    room.view()->openPack(QString::fromStdString(song.dlcCode));
    ASSERT_TRUE(pumpUntil([&] { return room.location()->route() == QStringLiteral("home"); }));
    QQuickItem* button = nullptr;
    ASSERT_TRUE(pumpUntil([&] {
        button = back();
        return button != nullptr;
    }));
    (void)view.grabWindow();
    QTest::mouseClick(&view, Qt::LeftButton, {}, button->mapToScene(QPointF(24, 24)).toPoint());
    EXPECT_TRUE(pumpUntil([&] { return room.location()->route() == QStringLiteral("detail"); }));
    EXPECT_EQ(room.location()->songId(), song.title);
    EXPECT_FALSE(room.location()->placeSaved());
}

class RoomChromeKeys : public ::testing::TestWithParam<WindowCase> { };

// Ctrl and a digit from 1 to 5 choose the tab at that place on the bar, whichever bar the window
// has, the key pressed as the user presses it.
TEST_P(RoomChromeKeys, CtrlAndADigitChooseTheTabAtThatPlace)
{
    const WindowCase& window = GetParam();
    LibraryRoom library("dark");
    djmax::ui::testing::RoomView roomView(library.room, window.size);
    ASSERT_NE(roomView.root(), nullptr) << roomView.error().toStdString();
    QQuickWindow& view = roomView.window();
    view.requestActivate();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&view));
    ASSERT_TRUE(pumpUntil([&] { return !shownItems(roomView.root(), QString::fromUtf8(window.bar)).isEmpty(); }));
    ASSERT_EQ(library.room.location()->tab(), djmax::ui::tabs::LIBRARY);

    struct Press {
        Qt::Key key;
        int tab;
    };
    for (const Press press : { Press { Qt::Key_1, djmax::ui::tabs::HOME }, Press { Qt::Key_5, djmax::ui::tabs::MINE },
             Press { Qt::Key_2, djmax::ui::tabs::LIBRARY }, Press { Qt::Key_4, djmax::ui::tabs::TOOLBOX },
             Press { Qt::Key_3, djmax::ui::tabs::SCORES } }) {
        SCOPED_TRACE(press.tab);
        QTest::keyClick(&view, press.key, Qt::ControlModifier);
        EXPECT_TRUE(pumpUntil([&] { return library.room.location()->tab() == press.tab; }))
            << "on tab " << library.room.location()->tab();
    }
}

INSTANTIATE_TEST_SUITE_P(Windows, RoomChromeKeys,
    ::testing::Values(WindowCase { "narrow", QSize(400, 800), false, "bottomTabBar" },
        WindowCase { "low", QSize(1000, 470), false, "sideNavigation" }),
    [](const ::testing::TestParamInfo<WindowCase>& param) { return std::string(param.param.name); });

INSTANTIATE_TEST_SUITE_P(Windows, RoomChromePadding,
    ::testing::Values(PaddingCase { QSize(400, 800), "bottomTabBar", 400 - 32 },
        // One pane beside the rail: the column stops at 640 in the 908 the rail leaves.
        PaddingCase { QSize(1000, 470), nullptr, 640 }, PaddingCase { QSize(1400, 900), "bottomTabBar", 420 - 32 }));

// The library tab over the whole shipped song list: resizing the window across the two-pane
// width keeps the route, the page and its scroll place.
TEST(RoomChromeResize, CrossingTheTwoPaneWidthKeepsTheLibrarysPageAndPlace)
{
    std::optional<djmax::Catalog> songs = testing_support::realSongCatalog();
    if (!songs) {
        GTEST_SKIP() << "no shared data";
    }
    fixtures::AppRoom app;
    djmax::AppData data = chromePlayerData("dark");
    data.catalog = std::move(*songs);
    data.snapshots.clear();
    app.publish(data);
    djmax::ui::DjmaxRoomController& room = app.room();
    room.selectTab(djmax::ui::tabs::LIBRARY);

    djmax::ui::testing::RoomView roomView(room, QSize(830, 700));
    ASSERT_NE(roomView.root(), nullptr) << roomView.error().toStdString();
    QQuickWindow& view = roomView.window();
    QQuickItem* const root = roomView.root();

    QQuickItem* list = nullptr;
    ASSERT_TRUE(pumpUntil([&] {
        const QList<QQuickItem*> found = shownItems(root, QStringLiteral("library-page"));
        list = found.isEmpty() ? nullptr : found.front();
        return list != nullptr && QQmlProperty::read(list, QStringLiteral("count")).toInt() > 700;
    }));
    QQmlProperty::write(list, QStringLiteral("contentY"), 3000);
    (void)view.grabWindow();
    const double scrolled = QQmlProperty::read(list, QStringLiteral("contentY")).toDouble();

    // Crossing the two-pane width re-lays the rows out; it never rebuilds or touches them.
    auto* rows = QQmlProperty::read(list, QStringLiteral("model")).value<QAbstractItemModel*>();
    ASSERT_NE(rows, nullptr);
    QSignalSpy touched(rows, &QAbstractItemModel::dataChanged);
    QSignalSpy reset(rows, &QAbstractItemModel::modelReset);
    QSignalSpy inserted(rows, &QAbstractItemModel::rowsInserted);
    QSignalSpy removed(rows, &QAbstractItemModel::rowsRemoved);

    QElapsedTimer timer;
    qint64 slowest = 0;
    // The first crossings also pay for first paints (the detail pane, rows at a new width).
    qint64 slowestSettled = 0;
    int crossing = 0;
    for (const int width : { 1000, 830, 1200, 830, 1000, 830, 1000 }) {
        timer.start();
        view.resize(width, 700);
        root->setWidth(width);
        (void)view.grabWindow();
        slowest = std::max(slowest, timer.elapsed());
        if (++crossing > 3) {
            slowestSettled = std::max(slowestSettled, timer.elapsed());
        }
    }
    EXPECT_EQ(touched.count() + reset.count() + inserted.count() + removed.count(), 0);
    EXPECT_TRUE(room.layout()->twoPane());
    EXPECT_EQ(room.location()->route(), QStringLiteral("home"));
    EXPECT_EQ(shownItems(root, QStringLiteral("library-page")).value(0), list);
    EXPECT_NEAR(QQmlProperty::read(list, QStringLiteral("contentY")).toDouble(), scrolled, 1.0);
    // The time, software frame included, goes to the report rather than a bound: on a shared,
    // loaded machine a wall-clock limit would fail at random.
    RecordProperty("slowestResizeMs", static_cast<int>(slowest));
    RecordProperty("slowestSettledResizeMs", static_cast<int>(slowestSettled));
}

INSTANTIATE_TEST_SUITE_P(Windows, RoomChromeTest,
    ::testing::Combine(::testing::Values(WindowCase { "narrow", QSize(400, 800), false, "bottomTabBar" },
                           WindowCase { "wide", QSize(1000, 700), true, "bottomTabBar" },
                           WindowCase { "large", QSize(1400, 900), true, "bottomTabBar" },
                           WindowCase { "low", QSize(1000, 470), false, "sideNavigation" }),
        ::testing::Values("dark", "light")),
    [](const ::testing::TestParamInfo<std::tuple<WindowCase, const char*>>& param) {
        return std::string(std::get<0>(param.param).name) + "_" + std::get<1>(param.param);
    });

} // namespace
} // namespace app
