#include "ui/design/GameSelectorModel.h"

#include "games/GameRegistry.h"
#include "ui/design/harness/OffscreenScene.h"

#include <gtest/gtest.h>

#include <QJSEngine>
#include <QQuickItem>
#include <QSignalSpy>

namespace design {
namespace {

using testing::OffscreenScene;
using testing::SceneTheme;

QVariantMap entry(const GameSelectorModel& model, int index)
{
    return model.games().at(index).toMap();
}

/// DJMAX, osu! and a game still in development, with a capability test the test controls.
class GameSelectorEntries : public ::testing::Test {
protected:
    games::GameRegistry registry { { games::GameDefinition("djmax", "DJMAX", true),
        games::GameDefinition("osu", "osu!", true), games::GameDefinition("chunithm", "Chunithm", false) } };
    QJSEngine js;
    GameSelectorModel model;

    void SetUp() override
    {
        model.setRegistry(registry);
        model.setCurrent(QStringLiteral("djmax"));
    }

    void allowOnly(const QString& keys)
    {
        model.setAllows(js.evaluate(QStringLiteral("(key) => [%1].includes(key)").arg(keys)));
    }
};

TEST_F(GameSelectorEntries, EveryGameIsListedInOrderAndAllowedWithoutATest)
{
    const QVariantList games = model.games();
    ASSERT_EQ(games.size(), 3);
    const char* ids[] = { "djmax", "osu", "chunithm" };
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(entry(model, i).value(QStringLiteral("id")).toString(), QString::fromUtf8(ids[i]));
        EXPECT_TRUE(entry(model, i).value(QStringLiteral("enabled")).toBool());
    }
    EXPECT_TRUE(entry(model, 0).value(QStringLiteral("current")).toBool());
    EXPECT_FALSE(entry(model, 1).value(QStringLiteral("current")).toBool());
    EXPECT_EQ(entry(model, 2).value(QStringLiteral("note")).toString(), QStringLiteral("开发中"));
    EXPECT_EQ(entry(model, 1).value(QStringLiteral("note")).toString(), QString());
}

TEST_F(GameSelectorEntries, AGameWithoutItsCapabilityIsDisabledAndSaysSo)
{
    allowOnly(QStringLiteral("'game.djmax'"));
    for (const int i : { 1, 2 }) {
        EXPECT_FALSE(entry(model, i).value(QStringLiteral("enabled")).toBool());
        EXPECT_EQ(entry(model, i).value(QStringLiteral("note")).toString(), QStringLiteral("此账号未开放"))
            << "the capability note wins over the development note";
    }
    QSignalSpy selected(&model, &GameSelectorModel::selected);
    model.open();
    model.choose(QStringLiteral("osu"));
    EXPECT_EQ(selected.count(), 0);
    EXPECT_TRUE(model.menuOpen()) << "a disabled entry cannot be chosen";
}

TEST_F(GameSelectorEntries, TheButtonNamesTheGameAndTheUnreadMessages)
{
    EXPECT_EQ(model.currentName(), QStringLiteral("DJMAX"));
    EXPECT_EQ(model.accessibleName(), QStringLiteral("切换游戏，当前 DJMAX"));
    model.setUnread(true);
    EXPECT_EQ(model.accessibleName(), QStringLiteral("切换游戏，当前 DJMAX，有未读站内信"));
    model.setCurrent(QStringLiteral("chunithm"));
    EXPECT_EQ(model.currentNote(), QStringLiteral("开发中"));
}

TEST_F(GameSelectorEntries, ChoosingClosesTheMenuThenCallsBackOnlyForAnotherGame)
{
    QSignalSpy selected(&model, &GameSelectorModel::selected);
    model.open();
    model.open();
    EXPECT_TRUE(model.menuOpen()) << "a second click does not toggle";
    model.choose(QStringLiteral("djmax"));
    EXPECT_FALSE(model.menuOpen());
    EXPECT_EQ(selected.count(), 0);

    bool closedFirst = false;
    QObject::connect(&model, &GameSelectorModel::selected, &model, [&] { closedFirst = !model.menuOpen(); });
    model.open();
    model.choose(QStringLiteral("chunithm"));
    ASSERT_EQ(selected.count(), 1);
    EXPECT_EQ(selected.first().first().toString(), QStringLiteral("chunithm"));
    EXPECT_TRUE(closedFirst);
}

TEST_F(GameSelectorEntries, TheRoomsCloseTheMenuAndCallTheirCallback)
{
    QSignalSpy lobby(&model, &GameSelectorModel::lobby);
    QSignalSpy community(&model, &GameSelectorModel::community);
    QSignalSpy events(&model, &GameSelectorModel::events);
    QSignalSpy inbox(&model, &GameSelectorModel::inbox);
    for (const auto room : { GameSelectorModel::Room::Lobby, GameSelectorModel::Room::Community,
             GameSelectorModel::Room::Events, GameSelectorModel::Room::Inbox }) {
        model.open();
        model.chooseRoom(room);
        EXPECT_FALSE(model.menuOpen());
    }
    EXPECT_EQ(lobby.count() + community.count() + events.count() + inbox.count(), 4);
    EXPECT_EQ(inbox.count(), 1);
}

constexpr const char* kSelector = R"(
import QtQuick
import Scorvane.Design
Item {
    GameSelector {
        objectName: "selector"
        current: "osu"
        unread: true
    }
}
)";

TEST(GameSelectorView, TheButtonIsAtMost146WideAndShowsTheUnreadMark)
{
    OffscreenScene scene;
    ASSERT_TRUE(scene.load(kSelector, SceneTheme {}, QSize(400, 300))) << qPrintable(scene.errors());
    const QRectF button = scene.boundsOf(QStringLiteral("game-selector-button"));
    EXPECT_LE(button.width(), 146);
    EXPECT_GE(button.height(), 48);
    QQuickItem* name = scene.item(QStringLiteral("game-selector-name"));
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->property("text").toString(), QStringLiteral("osu!"));
    QQuickItem* mark = scene.item(QStringLiteral("game-selector-unread"));
    ASSERT_NE(mark, nullptr);
    EXPECT_TRUE(mark->isVisible());
    EXPECT_GT(scene.boundsOf(QStringLiteral("game-selector-unread")).left(),
        scene.boundsOf(QStringLiteral("game-selector-name")).left());
    EXPECT_FALSE(scene.item(QStringLiteral("game-selector-note"))->isVisible());
}

constexpr const char* kOpenSelector = R"(
import QtQuick
import Scorvane.Design
Item {
    GameSelector {
        current: "djmax"
        unread: true
        allows: key => key !== "game.osu"
    }
}
)";

TEST(GameSelectorView, TheMenuListsTheGamesThenTheRooms)
{
    OffscreenScene scene;
    ASSERT_TRUE(scene.load(kOpenSelector, SceneTheme {}, QSize(400, 600))) << qPrintable(scene.errors());
    auto* model = scene.root()->findChild<GameSelectorModel*>();
    ASSERT_NE(model, nullptr);
    model->open();
    QObject* menu = scene.root()->findChild<QObject*>(QStringLiteral("game-selector-menu"));
    ASSERT_NE(menu, nullptr);
    EXPECT_TRUE(menu->property("visible").toBool());

    const auto find = [&](const char* name) { return menu->findChild<QQuickItem*>(QString::fromUtf8(name)); };
    QQuickItem* djmax = find("game-entry:djmax");
    QQuickItem* osu = find("game-entry:osu");
    ASSERT_NE(djmax, nullptr);
    ASSERT_NE(osu, nullptr);
    EXPECT_TRUE(djmax->isEnabled());
    EXPECT_FALSE(osu->isEnabled());
    EXPECT_TRUE(djmax->findChild<QQuickItem*>(QStringLiteral("game-entry-check"))->isVisible());
    EXPECT_FALSE(osu->findChild<QQuickItem*>(QStringLiteral("game-entry-check"))->isVisible());
    EXPECT_EQ(osu->findChild<QQuickItem*>(QStringLiteral("game-entry-note"))->property("text").toString(),
        QStringLiteral("此账号未开放"));
    QQuickItem* inbox = find("room-entry:站内信");
    ASSERT_NE(inbox, nullptr);
    EXPECT_TRUE(inbox->findChild<QQuickItem*>(QStringLiteral("inbox-unread"))->isVisible());

    QMetaObject::invokeMethod(inbox, "triggered");
    EXPECT_FALSE(model->menuOpen());
}

} // namespace
} // namespace design
