#include "OsuRoomHarness.h"

#include "account/ui/personal/AboutController.h"
#include "osu/ui/common/OsuPageFrame.h"
#include "ui/design/KeyedListModel.h"

#include "djmax/data/BundledText.h"
#include "support/qt/MessageTrap.h"
#include "support/qt/QuickFind.h"
#include "support/qt/RenderLooks.h"
#include "ui/design/Palette.h"
#include "ui/design/harness/OffscreenScene.h"
#include "ui/platform/LicenseDialogController.h"

#include "ui/platform/AboutLegalController.h"
#include "ui/platform/ShippedComponents.h"

#include <QDir>
#include <QQmlContext>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace osu::ui::testing {
namespace {

using testing_support::findVisibleItem;
using testing_support::Look;
using testing_support::pumpUntil;

constexpr auto kLooks = testing_support::everyLook({ 360, 760 }, { 1000, 760 });

/// The room in a scene of its own, with a stand-in selector.
class RoomScene {
public:
    RoomScene(OsuRoomController& room, const Look& look)
    {
        scene.engine().rootContext()->setContextProperty(QStringLiteral("testRoom"), &room);
        design::testing::SceneTheme theme;
        theme.palette = design::paletteFor(look.dark, "gold", "");
        theme.reduced = true;
        const QByteArray qml = R"(
import QtQuick
import Scorvane.Design
import Scorvane.Osu.Room
OsuRoom {
    controller: testRoom
    switcher: Component { Text { objectName: "test-switcher"; text: "osu!" } }
}
)";
        loaded = scene.load(qml, theme, look.size);
    }

    /// The item `name` on the page on screen, once it shows.
    QQuickItem* soon(const char* name)
    {
        QQuickItem* found = nullptr;
        (void)pumpUntil([&] {
            (void)scene.render();
            found = findVisibleItem(scene.root(), QString::fromUtf8(name));
            return found != nullptr && found->width() > 0 && found->height() > 0;
        });
        return found;
    }

    design::testing::OffscreenScene scene;
    bool loaded = false;
};

struct Place {
    const char* name;
    const char* route;
    int tab;
    std::vector<const char*> shows;
};

TEST(OsuRoomRender, TheFourTabsAndTheAboutPageInEveryLook)
{
    const std::vector<Place> places {
        { "home", "home", 0,
            { "osu-tab-bar", "page-header", "test-switcher", "osu-welcome", "osu-welcome-logo",
                "osu-welcome-mode:3" } },
        { "scores", "home", 1, { "osu-tab-bar", "login-required", "login-required-button" } },
        { "tools", "home", 2, { "osu-tab-bar", "osu-tools", "osu-tool:analysis", "osu-tool:profile-card" } },
        { "mine", "home", 3, { "osu-tab-bar", "osu-mine-profile", "osu-mine-avatar-placeholder", "osu-menu:about" } },
        { "about", "about", 3, { "page-header-back", "about-header", "osu-sources", "osu-credits", "about-legal" } },
    };
    for (const Look& look : kLooks) {
        for (const Place& place : places) {
            OsuRoomHarness harness;
            OsuRoomController& room = harness.open(true, 6 + place.tab);
            room.setResumed(true);
            if (std::string(place.route) != "home") {
                room.go(QString::fromUtf8(place.route));
            }
            testing_support::MessageTrap trap;
            RoomScene scene(room, look);
            ASSERT_TRUE(scene.loaded) << scene.scene.errors().toStdString();
            for (const char* name : place.shows) {
                EXPECT_NE(scene.soon(name), nullptr) << look.name << ' ' << place.name << ": " << name;
            }
            const QImage image = scene.scene.render();
            EXPECT_TRUE(trap.messages().isEmpty())
                << look.name << ' ' << place.name << ": " << trap.messages().join(u'\n').toStdString();
            testing_support::keepRender(image,
                QStringLiteral("osu-%1-%2.png").arg(QString::fromLatin1(place.name), QString::fromLatin1(look.name)));
        }
    }
}

TEST(OsuRoomRender, PagesStandInAColumnAtMost720Wide)
{
    const std::vector<std::pair<int, double>> cases { { 1000, 140 }, { 700, 16 }, { 360, 16 } };
    for (const auto& [width, side] : cases) {
        OsuRoomHarness harness;
        OsuRoomController& room = harness.open(true, 9);
        RoomScene scene(room, { "dark", true, { width, 760 } });
        ASSERT_TRUE(scene.loaded) << scene.scene.errors().toStdString();
        QQuickItem* profile = scene.soon("osu-mine-profile");
        ASSERT_NE(profile, nullptr) << width;
        const QPointF origin = profile->mapToScene(QPointF(0, 0));
        EXPECT_DOUBLE_EQ(origin.x(), side) << width;
        EXPECT_DOUBLE_EQ(profile->width(), width - 2 * side) << width;
    }
}

TEST(OsuRoomRender, TheHeaderFollowsThePageAndBackToTopNeverShowsOnThePreview)
{
    OsuRoomHarness harness;
    OsuRoomController& room = harness.open(true, 8);
    RoomScene scene(room, kLooks[0]);
    ASSERT_TRUE(scene.loaded) << scene.scene.errors().toStdString();
    QQuickItem* title = scene.soon("page-header-title");
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->property("text").toString(), QStringLiteral("工具箱"));
    EXPECT_EQ(findVisibleItem(scene.scene.root(), QStringLiteral("page-header-back")), nullptr)
        << "no back on the home pages";

    room.go(QStringLiteral("preview"));
    ASSERT_NE(scene.soon("osu-in-development"), nullptr);
    auto* preview = room.page(QStringLiteral("preview")).value(QStringLiteral("frame")).value<OsuPageFrame*>();
    EXPECT_TRUE(pumpUntil([&] { return !preview->backToTopAllowed(); }));
    room.back();
    room.go(QStringLiteral("history"));
    auto* history = room.page(QStringLiteral("history")).value(QStringLiteral("frame")).value<OsuPageFrame*>();
    EXPECT_TRUE(pumpUntil([&] { return history->backToTopAllowed(); }));
    QQuickItem* back = scene.soon("page-header-back");
    ASSERT_NE(back, nullptr);
    QMetaObject::invokeMethod(back, "clicked");
    EXPECT_EQ(room.route(), QStringLiteral("home"));
}

TEST(OsuRoomRender, TheNoticesAreTheManifestsComponentsInOrderEachOpeningItsText)
{
    OsuRoomHarness harness;
    OsuRoomController& room = harness.open(true, 9);
    room.go(QStringLiteral("about"));
    RoomScene scene(room, kLooks[2]);
    ASSERT_TRUE(scene.loaded) << scene.scene.errors().toStdString();
    ASSERT_NE(scene.soon("osu-credits"), nullptr);
    auto* about = qobject_cast<account::ui::personal::AboutController*>(room.screen(QStringLiteral("about")));
    ASSERT_NE(about, nullptr);
    ::ui::AboutLegalController* legal = about->legal();
    ASSERT_NE(legal, nullptr);
    EXPECT_FALSE(about->hasAuthorAvatar());
    EXPECT_EQ(about->updatePanel(), nullptr);

    const std::vector<::ui::ShippedComponent> credited = ::ui::componentsOf(
        ::ui::parseShippedComponents(djmax::bundledText(OsuRoomHarness::resources(), ::ui::COMPONENT_MANIFEST)), "osu");
    ASSERT_FALSE(credited.empty());
    const auto app = ::ui::appLicenses([](std::string_view) { return std::string(); });
    const QStringList titles = legal->titles();
    ASSERT_EQ(titles.size(), static_cast<qsizetype>(app.size() + credited.size()));
    for (std::size_t i = 0; i < credited.size(); ++i) {
        const ::ui::ShippedComponent& component = credited[i];
        const QString title = QString::fromStdString(component.name + " · " + component.licence);
        EXPECT_EQ(titles[static_cast<qsizetype>(app.size() + i)], title);
        legal->select(title);
        ::ui::LicenseDialogController* dialog = legal->dialog();
        ASSERT_NE(dialog, nullptr) << component.name;
        ASSERT_TRUE(pumpUntil([&] { return dialog->loaded(); })) << component.name;
        EXPECT_EQ(dialog->text().toStdString(),
            djmax::bundledText(OsuRoomHarness::resources(), "licenses/" + component.licenceFile))
            << component.name;
        legal->dismiss();
    }
    // Each credit is a shipped component, in the manifest's order.
    const QVariantMap creditsPanel = [&] {
        for (const design::KeyedItem& item : about->items()->items()) {
            if (item.key == QStringLiteral("osu-credits")) {
                return item.payload.toMap();
            }
        }
        return QVariantMap();
    }();
    const QVariantList rows = creditsPanel.value(QStringLiteral("rows")).toList();
    ASSERT_EQ(rows.size(), static_cast<qsizetype>(credited.size() + 2));
    for (std::size_t i = 0; i < credited.size(); ++i) {
        EXPECT_EQ(rows[static_cast<qsizetype>(i)].toMap().value(QStringLiteral("text")).toString().toStdString(),
            credited[i].name);
    }
}

} // namespace
} // namespace osu::ui::testing

namespace osu::ui::testing {
namespace {

/// Drags `list` down by `distance` from `from` (window coordinates) with the mouse, in small
/// steps, and waits for it to come back to rest.
void pullDown(QQuickItem* list, QPoint from, int distance)
{
    QQuickWindow* window = list->window();
    QTest::mousePress(window, Qt::LeftButton, {}, from);
    for (int moved = 8; moved <= distance; moved += 8) {
        QTest::mouseMove(window, from + QPoint(0, moved), 4);
    }
    QTest::mouseRelease(window, Qt::LeftButton, {}, from + QPoint(0, distance), 4);
    (void)pumpUntil([&] { return !list->property("moving").toBool(); });
}

TEST(OsuRoomRender, APullOnTheHomeTabRefreshesTheHomesAndOnOtherTabsNothing)
{
    OsuRoomHarness harness;
    OsuRoomController& room = harness.open(false, 6);
    RoomScene scene(room, kLooks[0]);
    ASSERT_TRUE(scene.loaded) << scene.scene.errors().toStdString();
    scene.scene.root()->window()->show();
    ASSERT_NE(scene.soon("osu-welcome-logo"), nullptr);
    ASSERT_TRUE(pumpUntil([&] { return room.homeActive(); }));
    QQuickItem* home = scene.soon("osu-list:home:0");
    ASSERT_NE(home, nullptr);

    pullDown(home, QPoint(180, 150), 480);
    EXPECT_TRUE(pumpUntil([&] { return harness.refreshes == 1; })) << "a pull past the threshold refreshes";
    harness.holdHomeRefresh();
    EXPECT_NE(scene.soon("pull-indicator"), nullptr) << "the indicator shows while the homes refresh";
    pullDown(home, QPoint(180, 150), 480);
    harness.endHomeRefresh();
    pullDown(home, QPoint(180, 150), 120);
    EXPECT_EQ(harness.refreshes, 1) << "not again while one runs, nor for a short pull";

    room.selectTab(3);
    ASSERT_NE(scene.soon("osu-mine-profile"), nullptr);
    QQuickItem* mine = scene.soon("osu-list:home:3");
    ASSERT_NE(mine, nullptr);
    pullDown(mine, QPoint(180, 150), 480);
    EXPECT_EQ(harness.refreshes, 1) << "the personal tab has no pull";
}

TEST(OsuRoomRender, TheAuroraShowsOnTheHomeTabAndOnTheScoresTabWhileEachRefreshes)
{
    OsuRoomHarness harness;
    OsuRoomController& room = harness.open(false, 7);
    RoomScene scene(room, kLooks[2]);
    ASSERT_TRUE(scene.loaded) << scene.scene.errors().toStdString();
    QQuickItem* aurora = scene.soon("osu-refresh-aurora");
    ASSERT_NE(aurora, nullptr);
    const auto active = [&] {
        QQuickItem* shown = scene.soon("osu-refresh-aurora");
        return shown != nullptr && shown->property("active").toBool();
    };
    EXPECT_FALSE(active());
    room.context().showScores({ 3, "official:a", true });
    EXPECT_TRUE(active()) << "the scores tab while its list refreshes";
    harness.holdHomeRefresh();
    room.context().showScores({ 3, "official:a", false });
    EXPECT_FALSE(active()) << "the homes' refresh is the home tab's";
    room.selectTab(0);
    ASSERT_TRUE(pumpUntil([&] { return active(); }));
    harness.endHomeRefresh();
    EXPECT_FALSE(active());
}

TEST(OsuRoomRender, ASwipeFromTheSideDrawsThePageAsACardOverThePageBackLeadsTo)
{
    OsuRoomHarness harness;
    OsuRoomController& room = harness.open(true, 9);
    room.go(QStringLiteral("about"));
    design::testing::OffscreenScene scene;
    scene.engine().rootContext()->setContextProperty(QStringLiteral("testRoom"), &room);
    design::testing::SceneTheme theme;
    ASSERT_TRUE(scene.load(R"(
import QtQuick
import Scorvane.Design
import Scorvane.Osu.Room
BackInput {
    focus: true
    OsuRoom { anchors.fill: parent; controller: testRoom }
}
)",
        theme, { 400, 700 }))
        << scene.errors().toStdString();
    QQuickWindow* window = scene.root()->window();
    window->show();
    ASSERT_TRUE(pumpUntil([&] { return findVisibleItem(scene.root(), QStringLiteral("osu-sources")) != nullptr; }));

    QTest::mousePress(window, Qt::LeftButton, {}, QPoint(2, 300));
    QTest::mouseMove(window, QPoint(20, 300));
    QTest::mouseMove(window, QPoint(150, 310));
    (void)scene.render();
    QQuickItem* leaving = findVisibleItem(scene.root(), QStringLiteral("osu-page:about"));
    QQuickItem* revealed = findVisibleItem(scene.root(), QStringLiteral("osu-page:home"));
    ASSERT_NE(leaving, nullptr);
    ASSERT_NE(revealed, nullptr) << "the page back leads to waits under the one being left";
    QQuickItem* card = findVisibleItem(leaving, QStringLiteral("osu-page-body"));
    ASSERT_NE(card, nullptr);
    bool shrunk = false;
    (void)pumpUntil([&] {
        (void)scene.render();
        const QRectF bounds = card->mapRectToScene(QRectF(0, 0, card->width(), card->height()));
        shrunk = bounds.width() < 399;
        return shrunk;
    });
    EXPECT_TRUE(shrunk) << "the page being left shrinks into a card";

    QTest::mouseRelease(window, Qt::LeftButton, {}, QPoint(150, 310));
    EXPECT_TRUE(pumpUntil([&] { return room.route() == QStringLiteral("home"); })) << "the swipe goes back";
}

} // namespace
} // namespace osu::ui::testing
