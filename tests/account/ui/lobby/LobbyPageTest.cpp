// The lobby room on screen over a real session: the list, the detail with its confirmation, the
// form, on both themes, narrow and wide; and the poll, which runs only while the page is in
// front and its window started.

#include "LobbyScene.h"

#include "account/lobby/LobbyReaders.h"
#include "account/ui/lobby/LobbyFormController.h"
#include "support/qt/MainBarrier.h"

#include "support/qt/RenderLooks.h"
#include "ui/design/GameAccess.h"

#include <QDir>
#include <QQmlContext>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <thread>
#include <tuple>

namespace account::ui::lobby::test {
namespace {

using design::testing::Shade;

constexpr const char* PAGE = R"(
LobbyPage {
    interactive: true
}
)";

class LobbyPageTest : public LobbyScene {
protected:
    using LobbyScene::LobbyScene;

    /// Keeps a frame for whoever looks at the renders (SCORVANE_RENDER_DIR names a folder).
    void keep(const char* stage, Shade shade, int width)
    {
        const QImage frame = scene.render();
        testing_support::keepRender(frame,
            QStringLiteral("lobby-%1-%2-%3.png")
                .arg(shade == Shade::Dark ? QStringLiteral("dark") : QStringLiteral("light"))
                .arg(width)
                .arg(QString::fromUtf8(stage)));
    }

    [[nodiscard]] LobbyFormController* form() const
    {
        QQuickItem* page = item("lobby-form");
        return page != nullptr ? page->findChild<LobbyFormController*>() : nullptr;
    }
};

class LobbyRenderTest : public LobbyPageTest, public ::testing::WithParamInterface<std::tuple<Shade, int>> { };

TEST_P(LobbyRenderTest, TheListDetailDialogAndFormDrawOnEveryThemeAndWidth)
{
    const auto [shade, width] = GetParam();
    open();
    ASSERT_TRUE(load(PAGE, shade, { width, 760 }));
    ASSERT_TRUE(waitFor([&] { return shows("lobby-room:r3"); }));
    EXPECT_GT(boundsOf("lobby-room:r1").width(), width - 40.0) << "a card of the full width";
    EXPECT_TRUE(shows("lobby-my-room"));
    keep("list", shade, width);

    click("lobby-room:r1");
    ASSERT_TRUE(waitFor([&] { return shows("lobby-detail-room") && shows("lobby-extend"); })) << detailTrace("r1");
    keep("detail", shade, width);
    click("lobby-copy-room");
    EXPECT_EQ(clipboard.text, "game-r1");
    ASSERT_TRUE(waitFor([&] { return textOf("lobby-copy-room") == QStringLiteral("已复制房间信息"); }));
    auto bar = messageBar.messages().collect();
    click("lobby-copy-password");
    EXPECT_EQ(clipboard.text, "7788");
    EXPECT_EQ(bar.tryReceive(), std::optional<std::string>("已复制")) << "the message bar says so";
    click("lobby-close-room");
    ASSERT_TRUE(waitFor([&] { return shows("lobby-confirm-ok"); }));
    keep("confirm", shade, width);
    click("lobby-confirm-cancel");
    ASSERT_TRUE(waitFor([&] { return !shows("lobby-confirm-ok"); }));

    click("lobby-edit");
    ASSERT_TRUE(waitFor([&] { return form() != nullptr && shows("lobby-form-submit"); }));
    EXPECT_EQ(form()->title(), QStringLiteral("房间 r1"));
    EXPECT_FALSE(form()->lockedEnabled()) << "a stored room keeps its game";
    keep("form", shade, width);
}

INSTANTIATE_TEST_SUITE_P(Shades, LobbyRenderTest,
    ::testing::Combine(::testing::Values(Shade::Dark, Shade::Light), ::testing::Values(360, 900)),
    [](const ::testing::TestParamInfo<std::tuple<Shade, int>>& param) {
        return std::string(std::get<0>(param.param) == Shade::Dark ? "Dark" : "Light") + "_"
            + std::to_string(std::get<1>(param.param));
    });

TEST_F(LobbyPageTest, SignedOutAndNotAllowedShowTheirPanelsOnly)
{
    open(false);
    ASSERT_TRUE(load(PAGE, Shade::Light));
    ASSERT_TRUE(waitFor([&] { return shows("lobby-login"); }));
    EXPECT_FALSE(shows("lobby-refresh"));
    EXPECT_FALSE(shows("lobby-controls"));
    keep("signed-out", Shade::Light, 420);

    scene.root()->setProperty("room", QVariant());
    open(true, false);
    scene.root()->setProperty("room", QVariant::fromValue(room.get()));
    ASSERT_TRUE(waitFor([&] { return shows("lobby-denied"); }));
    EXPECT_FALSE(shows("lobby-refresh"));
    EXPECT_EQ(queries(), 0U) << "no list read for an account without the lobby";
}

// The guest's prompt and back arrow answer a click: the sign-in is asked for on behalf of the lobby
// of the room's game.
TEST_F(LobbyPageTest, TheGuestsSignInButtonAndBackArrowAnswer)
{
    design::GameAccess access;
    std::vector<std::pair<QString, QString>> asked;
    access.setLogin([&](const QString& game, const QString& page) { asked.emplace_back(game, page); });
    scene.engine().rootContext()->setContextProperty(QStringLiteral("testAccess"), &access);
    open(false);
    ASSERT_TRUE(load(R"(
LobbyPage {
    property int closes: 0
    interactive: true
    Theme.gameAccess: testAccess
    onClose: closes++
}
)"));
    ASSERT_TRUE(waitFor([&] { return shows("lobby-sign-in"); }));
    EXPECT_TRUE(item("lobby-sign-in")->isEnabled());
    click("lobby-sign-in");
    EXPECT_EQ(
        asked, (std::vector<std::pair<QString, QString>> { { QStringLiteral("djmax"), QStringLiteral("lobby") } }));
    click("lobby-back");
    EXPECT_EQ(scene.root()->property("closes").toInt(), 1);
}

// Under the account bar the list scrolls beneath it, never over it.
TEST_F(LobbyPageTest, TheScrolledListStaysUnderTheBarAboveIt)
{
    open();
    ASSERT_TRUE(load(R"(
Item {
    property alias room: page.room
    Rectangle {
        width: parent.width
        height: 80
        color: "#ff0000"
    }
    LobbyPage {
        id: page
        y: 80
        width: parent.width
        height: parent.height - 80
        interactive: true
    }
}
)",
        Shade::Light, { 420, 520 }));
    ASSERT_TRUE(waitFor([&] { return shows("lobby-room:r3"); }));
    QQuickItem* list = item("lobby-room-list");
    ASSERT_NE(list, nullptr);
    list->setProperty("contentY", list->property("contentY").toReal() + 300);
    const QImage frame = scene.render();
    int other = 0;
    for (int y = 0; y < 80; y += 4) {
        for (int x = 0; x < frame.width(); x += 4) {
            other += frame.pixelColor(x, y) != QColor(255, 0, 0) ? 1 : 0;
        }
    }
    EXPECT_EQ(other, 0) << "the list draws over the bar";
}

TEST_F(LobbyPageTest, TheHeadingsRefreshButtonReadsTheListAgain)
{
    open();
    ASSERT_TRUE(load(PAGE));
    ASSERT_TRUE(waitFor([&] { return state().loaded && !state().refreshing; }));
    // The loop's start may sync once more; stopped and started again, it syncs exactly once.
    room->setStarted(false);
    ASSERT_TRUE(waitFor([&] { return room->session().use_count() == 1; }));
    std::size_t before = queries();
    room->setStarted(true);
    ASSERT_TRUE(waitFor([&] { return queries() == before + 1 && !state().refreshing; }));
    ASSERT_TRUE(waitFor([&] { return shows("lobby-refresh") && item("lobby-refresh")->isEnabled(); }));
    before = queries();

    click("lobby-refresh");
    ASSERT_TRUE(waitFor([&] { return queries() == before + 1; }));
}

TEST_F(LobbyPageTest, NoPollRunsWhileTheWindowIsMinimisedAndWakingSyncsAtOnce)
{
    open();
    ASSERT_TRUE(load(PAGE));
    ASSERT_TRUE(waitFor([&] { return state().loaded && !state().refreshing; }));
    EXPECT_TRUE(room->polling());
    const std::size_t before = queries();

    room->setStarted(false);
    EXPECT_FALSE(room->polling());
    EXPECT_FALSE(room->session()->active());
    // A refresh asked for meanwhile is refused by the inactive session, so nothing goes out.
    room->session()->refresh();
    ASSERT_TRUE(waitFor([&] { return room->session().use_count() == 1; }));
    EXPECT_EQ(queries(), before);

    room->setStarted(true);
    EXPECT_TRUE(room->polling());
    ASSERT_TRUE(waitFor([&] { return queries() == before + 1; })) << "the loop starts with a sync";
}

TEST_F(LobbyPageTest, WakingWhileAPollIsOutSyncsOnceItEnds)
{
    open();
    ASSERT_TRUE(load(PAGE));
    ASSERT_TRUE(waitFor([&] { return state().loaded && !state().refreshing; }));
    ASSERT_TRUE(waitFor([&] { return room->session().use_count() == 1; }));
    ASSERT_TRUE(testing_support::drainMain());

    // The next list read is held at the service until the test lets it go.
    auto held = std::make_shared<std::atomic<bool>>(true);
    {
        std::lock_guard hold(hookMutex);
        hook = [held](const testing_support::RecordedRequest& request) -> std::optional<testing_support::Reply> {
            if (request.path == "/v1/lobby/rooms/query") {
                while (held->load()) {
                    std::this_thread::sleep_for(std::chrono::milliseconds(1));
                }
            }
            return std::nullopt;
        };
    }
    const std::size_t before = queries();
    room->setStarted(false);
    room->setStarted(true);
    ASSERT_TRUE(waitFor([&] { return queries() == before + 1; })) << "the loop starts with a sync";
    // Minimised and back while that read is out: its answer is dropped, so another one follows it.
    room->setStarted(false);
    room->setStarted(true);
    held->store(false);
    ASSERT_TRUE(waitFor([&] { return queries() == before + 2; })) << "waking syncs once the running poll ends";
}

// A refused form says why on its message line until the fields typed into it are right.
TEST_F(LobbyPageTest, TheFormsValidationTextGoesOnceTheFieldsAreCorrected)
{
    open();
    ASSERT_TRUE(load(PAGE));
    ASSERT_TRUE(waitFor([&] { return state().loaded; }));
    room->openCreate();
    ASSERT_TRUE(waitFor([&] { return shows("lobby-form-submit") && form() != nullptr && form()->enabled(); }));
    click("lobby-form-submit");
    ASSERT_TRUE(waitFor([&] { return shows("lobby-form-message"); }));
    EXPECT_EQ(textOf("lobby-form-message"), QStringLiteral("请填写标题、游戏房名和有效名额"));

    const auto type = [&](const char* name, std::string_view text) {
        click(name);
        for (const char key : text) {
            QTest::keyClick(scene.root()->window(), key);
        }
    };
    type("lobby-form-title", "room");
    EXPECT_EQ(form()->title(), QStringLiteral("room"));
    EXPECT_TRUE(shows("lobby-form-message")) << "the game room is still empty";
    type("lobby-form-game-room", "r-9");
    EXPECT_TRUE(waitFor([&] { return !shows("lobby-form-message"); }));
}

TEST_F(LobbyPageTest, TheFormStopsThePollAndASaveShowsTheNewRoom)
{
    // Alice leaves her room first, so she may create one.
    open();
    ASSERT_TRUE(load(PAGE));
    ASSERT_TRUE(waitFor([&] { return state().loaded; }));
    room->openDetail(QStringLiteral("r3"));
    ASSERT_TRUE(waitFor([&] { return shows("lobby-join"); })) << detailTrace("r3");
    EXPECT_EQ(textOf("lobby-join"), QStringLiteral("请先退出当前房间"));
    room->closeDetail();

    room->openCreate();
    EXPECT_FALSE(room->polling()) << "the form stops the poll";
    ASSERT_TRUE(waitFor([&] { return form() != nullptr; }));
    LobbyFormController* creating = form();
    creating->editTitle(QStringLiteral("  新房间  "));
    creating->editGameRoom(QStringLiteral("room-9"));
    creating->submit();
    // Still in r1: the service refuses, and the form shows its text.
    ASSERT_TRUE(waitFor([&] { return creating->message() == QStringLiteral("你已在其他房间中，请先退出"); }));
    EXPECT_TRUE(room->formOpen());

    room->closeForm();
    EXPECT_TRUE(room->polling()) << "closing the form starts the poll again";
}

// A save whose answer comes after its form closed does not open the room it saved.
TEST_F(LobbyPageTest, ASaveAnsweredAfterItsFormClosedLeadsNowhere)
{
    open();
    ASSERT_TRUE(load(PAGE));
    ASSERT_TRUE(waitFor([&] { return state().loaded; }));
    room->openDetail(QStringLiteral("r1"));
    ASSERT_TRUE(waitFor([&] { return state().detail != nullptr; })) << detailTrace("r1");
    room->openEdit();
    ASSERT_TRUE(waitFor([&] { return form() != nullptr; }));

    // The edit is held at the service until the test lets it go.
    auto held = std::make_shared<std::atomic<bool>>(true);
    auto arrived = std::make_shared<std::atomic<bool>>(false);
    {
        std::lock_guard hold(hookMutex);
        hook = [held, arrived](
                   const testing_support::RecordedRequest& request) -> std::optional<testing_support::Reply> {
            if (request.method == "PUT") {
                arrived->store(true);
                while (held->load()) {
                    std::this_thread::sleep_for(std::chrono::milliseconds(1));
                }
            }
            return std::nullopt;
        };
    }
    form()->editTitle(QStringLiteral("改过的房间"));
    form()->submit();
    ASSERT_TRUE(waitFor([&] { return arrived->load(); }));
    room->closeForm();
    room->closeDetail();
    held->store(false);
    ASSERT_TRUE(waitFor([&] { return !state().busy; }));
    ASSERT_TRUE(testing_support::drainMain());
    EXPECT_EQ(fake.requestsTo("PUT", "/v1/lobby/rooms/r1").size(), 1U);
    EXPECT_FALSE(room->detailOpen()) << "the room stays closed";
    EXPECT_FALSE(room->formOpen());
}

// One room a page: the list offers the rest.
class LobbyPagesTest : public LobbyPageTest {
protected:
    LobbyPagesTest()
        : LobbyPageTest(1)
    {
    }
};

TEST_F(LobbyPagesTest, MoreRoomsLoadsTheNextPageUnderTheFirst)
{
    open();
    ASSERT_TRUE(load(PAGE, Shade::Dark, { 420, 1400 }));
    // The DJMAX rooms, r1 and r3, one a page. The button takes a click once the first read has
    // ended.
    ASSERT_TRUE(
        waitFor([&] { return shows("lobby-room:r1") && shows("lobby-more") && item("lobby-more")->isEnabled(); }));
    EXPECT_EQ(item("lobby-room:r3"), nullptr);

    click("lobby-more");
    ASSERT_TRUE(waitFor([&] { return shows("lobby-room:r3"); }));
    EXPECT_GT(boundsOf("lobby-room:r3").top(), boundsOf("lobby-room:r1").bottom());
    EXPECT_FALSE(shows("lobby-more")) << "the last page offers no more";

    // The poll (here the heading's refresh) keeps what was loaded.
    ASSERT_TRUE(waitFor([&] { return room->session().use_count() == 1; }));
    const std::size_t before = queries();
    click("lobby-refresh");
    ASSERT_TRUE(waitFor([&] { return queries() > before && room->session().use_count() == 1; }));
    EXPECT_EQ(state().rooms->size(), 2U);
    EXPECT_TRUE(shows("lobby-room:r1"));
    EXPECT_TRUE(shows("lobby-room:r3"));
}

} // namespace
} // namespace account::ui::lobby::test
