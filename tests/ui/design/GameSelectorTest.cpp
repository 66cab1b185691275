/*
 * Exercises the game selector at two levels: the model alone, and the QML element loaded in an
 * offscreen scene. The model combines a registry, a current id and an optional access object into
 * entry maps, which the tests read by key; accepted choices leave it as signals. Whether an entry
 * is enabled follows the capability test held by the access object, and replacing that test
 * refreshes the entries. The view tests compare named QML items with the state expected from the
 * same rules.
 */
#include "ui/design/GameSelectorModel.h"

#include "ui/design/GameAccess.h"

#include "games/GameRegistry.h"
#include "ui/design/harness/OffscreenScene.h"

#include <gtest/gtest.h>

#include <QQmlContext>
#include <QQuickItem>
#include <QSignalSpy>

#include <set>
#include <stdexcept>
#include <string>

namespace design {
namespace {

using testing::OffscreenScene;
using testing::SceneTheme;

// Fetches the list anew on each call, so the map shows the model's state at that moment. The index
// must lie inside the list, since QList::at does not extend it.
QVariantMap entry(const GameSelectorModel& model, int index)
{
    return model.games().at(index).toMap();
}

/// DJMAX, osu! and a game still in development, with a capability test the test controls.
class GameSelectorEntries : public ::testing::Test {
protected:
    // The false on the third game is what gives its entry the note "开发中". The capability keys used
    // below are "game." followed by these ids, such as "game.osu".
    games::GameRegistry registry { { games::GameDefinition("djmax", "DJMAX", true),
        games::GameDefinition("osu", "osu!", true), games::GameDefinition("chunithm", "Chunithm", false) } };
    // Declared before the model, which is given its address: members are destroyed in reverse
    // order, so the model goes first.
    GameAccess access;
    GameSelectorModel model;

    void SetUp() override
    {
        model.setRegistry(registry);
        model.setCurrent(QStringLiteral("djmax"));
    }

    void allowOnly(std::set<std::string> keys)
    {
        // The closure owns the set, because the access object keeps calling it after this function
        // has returned.
        access.setCapabilityTest([keys = std::move(keys)](const std::string& key) { return keys.count(key) > 0; });
        model.setAccess(&access);
    }
};

TEST_F(GameSelectorEntries, EveryGameIsListedInOrderAndAllowedWithoutATest)
{
    const QVariantList games = model.games();
    ASSERT_EQ(games.size(), 3);
    const char* ids[] = { "djmax", "osu", "chunithm" };
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(entry(model, i).value(QStringLiteral("id")).toString(), QString::fromUtf8(ids[i]));
        // No access object is attached here, so even the game in development is enabled; its note
        // informs but does not block.
        EXPECT_TRUE(entry(model, i).value(QStringLiteral("enabled")).toBool());
    }
    EXPECT_TRUE(entry(model, 0).value(QStringLiteral("current")).toBool());
    EXPECT_FALSE(entry(model, 1).value(QStringLiteral("current")).toBool());
    EXPECT_EQ(entry(model, 2).value(QStringLiteral("note")).toString(), QStringLiteral("开发中"));
    EXPECT_EQ(entry(model, 1).value(QStringLiteral("note")).toString(), QString());
}

TEST_F(GameSelectorEntries, AGameWithoutItsCapabilityIsDisabledAndSaysSo)
{
    allowOnly({ "game.djmax" });
    // Entry 1 has no note of its own and entry 2 would say "开发中", so the second pass is the one
    // that shows which note takes precedence.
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

TEST_F(GameSelectorEntries, ANewCapabilityTestListsTheGamesAgain)
{
    model.setAccess(&access);
    EXPECT_TRUE(entry(model, 1).value(QStringLiteral("enabled")).toBool()) << "no test allows every key";
    QSignalSpy changed(&model, &GameSelectorModel::changed);
    access.setCapabilityTest([](const std::string& key) { return key != "game.osu"; });
    // Only the access object was touched, so the model must be listening to it, and one new test
    // must give exactly one signal.
    EXPECT_EQ(changed.count(), 1);
    EXPECT_FALSE(entry(model, 1).value(QStringLiteral("enabled")).toBool());

    // The exception must stay inside the access check: it counts as a refusal and does not reach
    // whoever reads the list.
    access.setCapabilityTest([](const std::string&) -> bool { throw std::runtime_error("no state"); });
    EXPECT_FALSE(entry(model, 0).value(QStringLiteral("enabled")).toBool()) << "a failing test allows nothing";
    // Detaching the access object also drops its failing test, which brings back the default of
    // allowing every game.
    model.setAccess(nullptr);
    EXPECT_TRUE(entry(model, 0).value(QStringLiteral("enabled")).toBool());
}

TEST_F(GameSelectorEntries, AnUnregisteredCurrentGameShowsNoNameAndThrowsNothing)
{
    model.setCurrent(QStringLiteral("nothing"));
    // An id with no registry entry must give empty texts. The accessible name keeps its fixed
    // prefix, including the space that would precede the name.
    EXPECT_NO_THROW({
        EXPECT_EQ(model.currentName(), QString());
        EXPECT_EQ(model.currentNote(), QString());
        EXPECT_EQ(model.accessibleName(), QStringLiteral("切换游戏，当前 "));
        EXPECT_EQ(model.games().size(), 3);
    });
    for (const QVariant& game : model.games()) {
        EXPECT_FALSE(game.toMap().value(QStringLiteral("current")).toBool());
    }
    model.open();
    // The id equals the current one, and choosing the current game normally closes the menu. That
    // it stays open here shows that being registered is required first.
    model.choose(QStringLiteral("nothing"));
    EXPECT_TRUE(model.menuOpen()) << "an unregistered id cannot be chosen";
}

TEST_F(GameSelectorEntries, TheButtonNamesTheGameAndTheUnreadMessages)
{
    EXPECT_EQ(model.currentName(), QStringLiteral("DJMAX"));
    EXPECT_EQ(model.accessibleName(), QStringLiteral("切换游戏，当前 DJMAX"));
    model.setUnread(true);
    // The unread notice is appended after the game's name, so a screen reader says the game first.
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
    // Choosing the game already in use counts as a finished choice: the menu closes, but no signal
    // asks for a switch.
    model.choose(QStringLiteral("djmax"));
    EXPECT_FALSE(model.menuOpen());
    EXPECT_EQ(selected.count(), 0);

    bool closedFirst = false;
    // Reads the menu state during the emission itself. A check after choose() returns could not
    // tell whether closing came before or after the signal.
    QObject::connect(&model, &GameSelectorModel::selected, &model, [&] { closedFirst = !model.menuOpen(); });
    model.open();
    // This game is still in development, yet it can be chosen, because only a refused capability
    // disables an entry.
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
        // Opened again on each pass, since the previous room has closed the menu.
        model.open();
        model.chooseRoom(room);
        EXPECT_FALSE(model.menuOpen());
    }
    EXPECT_EQ(lobby.count() + community.count() + events.count() + inbox.count(), 4);
    EXPECT_EQ(inbox.count(), 1);
}

TEST_F(GameSelectorEntries, AHostListsOnlyTheRoomsItHas)
{
    EXPECT_EQ(model.rooms().size(), 4);
    model.setUnread(true);
    // Rooms are selected by a fixed key, here "inbox", and not by the label shown to the user. The
    // unread state set earlier must survive the filtering and mark the entry.
    model.setShownRooms({ QStringLiteral("inbox") });
    const QVariantList rooms = model.rooms();
    ASSERT_EQ(rooms.size(), 1);
    EXPECT_EQ(rooms.front().toMap().value(QStringLiteral("label")).toString(), QStringLiteral("站内信"));
    EXPECT_TRUE(rooms.front().toMap().value(QStringLiteral("marked")).toBool());
    // An empty list means no rooms at all; it does not restore the default four.
    model.setShownRooms({});
    EXPECT_TRUE(model.rooms().isEmpty());
}

// The page passes no registry, so the text "osu!" expected for the id "osu" has to come from what
// the element sets up for itself.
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
    // The note takes no part in the button when it has nothing to say, as for this game.
    EXPECT_FALSE(scene.item(QStringLiteral("game-selector-note"))->isVisible());
}

constexpr const char* kOpenSelector = R"(
import QtQuick
import Scorvane.Design
Item {
    GameSelector {
        current: "djmax"
        unread: true
        access: gameAccess
    }
}
)";

TEST(GameSelectorView, TheMenuListsTheGamesThenTheRooms)
{
    // Declared before the scene so that it outlives the QML engine, which holds only a pointer to
    // it.
    GameAccess access;
    access.setCapabilityTest([](const std::string& key) { return key != "game.osu"; });
    OffscreenScene scene;
    // Set before loading, because the page's binding to gameAccess is resolved while the page is
    // created.
    scene.engine().rootContext()->setContextProperty(QStringLiteral("gameAccess"), &access);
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
    // The games, the divider, then the rooms in their order.
    const int count = menu->property("count").toInt();
    // Two games, one divider and four rooms make 7. The divider therefore sits at index 2 and the
    // rooms take indexes 3 to 6.
    ASSERT_EQ(count, 7);
    const auto nameAt = [&](int index) {
        QQuickItem* item = nullptr;
        // Called by name through the meta-object, so the test needs no C++ type for the menu. An
        // index without an item leaves the pointer null and yields an empty name.
        QMetaObject::invokeMethod(menu, "itemAt", Q_RETURN_ARG(QQuickItem*, item), Q_ARG(int, index));
        return item != nullptr ? item->objectName() : QString();
    };
    EXPECT_EQ(nameAt(0), QStringLiteral("game-entry:djmax"));
    EXPECT_EQ(nameAt(3), QStringLiteral("room-entry:联机大厅"));
    EXPECT_EQ(nameAt(6), QStringLiteral("room-entry:站内信"));
    QQuickItem* inbox = find("room-entry:站内信");
    ASSERT_NE(inbox, nullptr);
    EXPECT_TRUE(inbox->findChild<QQuickItem*>(QStringLiteral("inbox-unread"))->isVisible());

    // Fires the entry's signal directly, without a mouse position, so the check covers the handler
    // and not the layout.
    QMetaObject::invokeMethod(inbox, "triggered");
    EXPECT_FALSE(model->menuOpen());
}

TEST(GameSelectorView, AnUnregisteredGameLeavesTheButtonBlank)
{
    OffscreenScene scene;
    ASSERT_TRUE(scene.load("import QtQuick\nimport Scorvane.Design\nItem { GameSelector { current: 'nothing' } }",
        SceneTheme {}, QSize(400, 300)))
        << qPrintable(scene.errors());
    QQuickItem* name = scene.item(QStringLiteral("game-selector-name"));
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->property("text").toString(), QString());
    EXPECT_FALSE(scene.item(QStringLiteral("game-selector-note"))->isVisible());
}

} // namespace
} // namespace design
