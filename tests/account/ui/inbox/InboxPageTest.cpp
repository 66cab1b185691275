// The inbox room on screen over a real session: the list, the chat and the dialogs, on both
// themes, narrow and wide.

#include "InboxScene.h"

#include "account/inbox/InboxRowTests.h"
#include "account/ui/inbox/InboxChatController.h"
#include "account/ui/inbox/InboxListController.h"

#include "support/qt/RenderLooks.h"
#include "ui/design/GameAccess.h"

#include <QDir>
#include <QQmlContext>
#include <QSignalSpy>

#include <cstdlib>
#include <tuple>

namespace account::ui::inbox::test {
namespace {

using design::testing::Shade;

// The smallest page most tests here load. The room is not named in it: load() sets the root's
// `room` property once the component exists.
constexpr const char* PAGE = R"(
InboxPage {
    interactive: true
}
)";

// Tests here call serve() before open(), so the messages are in place on the fake before there is
// a session to ask for them.
class InboxPageTest : public InboxScene {
protected:
    // With the default page size, 14 messages arrive in one page, while 25 leave five older ones
    // at the service.
    void serve(std::vector<FakeAccountService::InboxMessage> messages, std::size_t pageSize = 20)
    {
        FakeAccountService::InboxScript script;
        script.messages = std::move(messages);
        script.pageSize = pageSize;
        fake.serveInbox(std::move(script));
    }

    // Null until an item for the admin conversation exists, so waits test it before calling
    // positioned(). The pointer is read from the page again at each call and is best not kept
    // across steps that may close the chat.
    [[nodiscard]] InboxChatController* chat() const
    {
        QQuickItem* page = item("inbox-chat:admin");
        return page != nullptr ? page->property("controller").value<InboxChatController*>() : nullptr;
    }

    /// Keeps a frame for whoever looks at the renders (SCORVANE_RENDER_DIR names a folder).
    void keep(const char* stage, Shade shade, int width)
    {
        const QImage frame = scene.render();
        testing_support::keepRender(frame,
            QStringLiteral("inbox-%1-%2-%3.png")
                .arg(shade == Shade::Dark ? QStringLiteral("dark") : QStringLiteral("light"))
                .arg(width)
                .arg(QString::fromUtf8(stage)));
    }
};

// The parameter is the pair of theme and width that the test body unpacks.
class InboxRenderTest : public InboxPageTest, public ::testing::WithParamInterface<std::tuple<Shade, int>> { };

TEST_P(InboxRenderTest, TheListChatAndDialogsDrawOnEveryThemeAndWidth)
{
    const auto [shade, width] = GetParam();
    // The admin conversation gets a read message 30 hours old and an unread one an hour old. The
    // wait for 标题 3 below therefore proves that the card previews the newer of the two, not the
    // first in the script.
    FakeAccountService::InboxMessage song = messageOf(3, "admin", 1, false);
    song.song = "203";
    serve({ messageOf(1, "admin", 30, true), messageOf(2, "system", 5, false), song });
    open();
    ASSERT_TRUE(load(PAGE, shade, { width, 760 }));
    ASSERT_TRUE(settled());
    ASSERT_TRUE(waitFor([&] { return textOf("inbox-preview") == QStringLiteral("标题 3"); }));
    // At width 360 the card must be wider than 320, at 900 wider than 860.
    const QRectF row = boundsOf("inbox-row:admin");
    EXPECT_GT(row.width(), width - 40.0) << "a card of the full width";
    EXPECT_TRUE(shows("inbox-badge"));
    // The card's layouts are polished before a frame, not when the preview's text arrives.
    EXPECT_TRUE(waitFor([&] { return boundsOf("inbox-date").right() <= boundsOf("inbox-row:admin").right(); }))
        << "the date stays inside its card";
    keep("list", shade, width);

    click("inbox-more");
    ASSERT_TRUE(waitFor([&] { return shows("inbox-clear-cache"); }));
    keep("menu", shade, width);
    click("inbox-clear-cache");
    ASSERT_TRUE(waitFor([&] { return shows("inbox-clear-confirm"); }));
    keep("clear-dialog", shade, width);
    // Cancelling rather than confirming leaves the cached messages alone, so the walk goes on to
    // the chat with the same conversation.
    click("inbox-clear-cancel");
    ASSERT_TRUE(waitFor([&] { return !shows("inbox-clear-confirm"); }));

    click("inbox-row:admin");
    // The chat places its list after it appears. Bounds taken before positioned() holds could
    // still move, and the right click below aims at such bounds.
    ASSERT_TRUE(waitFor([&] { return chat() != nullptr && chat()->positioned(); }));
    ASSERT_TRUE(waitFor([&] { return shows("inbox-song-link"); }));
    keep("chat", shade, width);
    // Bubbles are named by message id, here inbox-bubble:00000000-0000-4000-8000-000000000003.
    const QString bubble = QStringLiteral("inbox-bubble:") + QString::fromStdString(idOf(3));
    // This sends the press without the frame that click() renders first; keep() has just rendered
    // one, so the bubble's bounds are up to date.
    QTest::mouseClick(
        scene.root()->window(), Qt::RightButton, {}, boundsOf(bubble.toUtf8().constData()).center().toPoint());
    ASSERT_TRUE(waitFor([&] { return shows("inbox-copy"); }));
    keep("actions", shade, width);
    // Opens the confirmation only. The test ends with it on screen and deletes nothing.
    click("inbox-delete");
    ASSERT_TRUE(waitFor([&] { return shows("inbox-delete-confirm"); }));
    keep("delete-dialog", shade, width);
}

// Two themes by two widths give four runs.
INSTANTIATE_TEST_SUITE_P(Shades, InboxRenderTest,
    ::testing::Combine(::testing::Values(Shade::Dark, Shade::Light), ::testing::Values(360, 900)),
    [](const ::testing::TestParamInfo<std::tuple<Shade, int>>& param) {
        // Yields names such as Dark_360. GoogleTest accepts only letters, digits and underscores
        // here, and each name must be unique.
        return std::string(std::get<0>(param.param) == Shade::Dark ? "Dark" : "Light") + "_"
            + std::to_string(std::get<1>(param.param));
    });

TEST_F(InboxPageTest, TheChatOpensAtTheOldestUnreadAndReadingClearsTheCount)
{
    // A larger n is newer: message 1 is 59 hours old and message 14 is 46. Messages 1 to 8 are
    // read, which leaves 9 to 14, six in all, for the unread count awaited below.
    std::vector<FakeAccountService::InboxMessage> messages;
    for (int n = 1; n <= 14; ++n) {
        messages.push_back(messageOf(n, "admin", 60 - n, n < 9));
    }
    serve(messages);
    open();
    ASSERT_TRUE(load(PAGE, Shade::Light, { 420, 760 }));
    ASSERT_TRUE(settled());
    ASSERT_TRUE(waitFor([&] { return alice->unread().value() == 6; }));

    click("inbox-row:admin");
    ASSERT_TRUE(waitFor([&] { return chat() != nullptr && chat()->positioned(); }));
    // The oldest unread (9) rests at the bottom edge, the newer ones below it out of view.
    const QRectF list = boundsOf("inbox-chat-list");
    // The temporary string behind c_str() lives until the end of the full expression, so the
    // pointer is still valid while boundsOf() runs.
    const QRectF oldestUnread = boundsOf(("inbox-bubble:" + idOf(9)).c_str());
    EXPECT_NEAR(oldestUnread.bottom(), list.bottom(), 2) << oldestUnread.bottom() << " " << list.bottom();
    ASSERT_TRUE(waitFor([&] { return alice->unread().value() == 5; })) << "only what is on screen with a body is read";
    // The unread count can drop before the service has been told. Waiting for the pending list to
    // empty is what makes the two checks on the fake's own messages meaningful.
    ASSERT_TRUE(waitFor([&] { return session->state().value()->pending.empty(); })) << "and confirmed";
    // Indices start at 0, so [8] is message 9, the one on screen, and [9] is message 10, still
    // below the edge.
    EXPECT_TRUE(fake.inboxMessages()[8].readAt.has_value());
    EXPECT_FALSE(fake.inboxMessages()[9].readAt.has_value());

    chat()->showNewest();
    ASSERT_TRUE(waitFor([&] { return alice->unread().value() == 0; })) << "the newest read in turn";
}

TEST_F(InboxPageTest, OlderHistoryCopyDeleteAndTheSongLink)
{
    // All 25 are read, so no unread message affects where the chat opens. With pages of 20, the
    // session starts with messages 6 to 25 and has to ask for 1 to 5.
    std::vector<FakeAccountService::InboxMessage> messages;
    for (int n = 1; n <= 25; ++n) {
        messages.push_back(messageOf(n, "admin", 100 - n, true));
    }
    messages.back().song = "203";
    serve(messages);
    open();
    ASSERT_TRUE(load(PAGE, Shade::Dark, { 420, 760 }));
    ASSERT_TRUE(settled());
    click("inbox-row:admin");
    ASSERT_TRUE(waitFor([&] { return chat() != nullptr && chat()->positioned(); }));
    ASSERT_EQ(session->rows("admin").size(), 20U);

    chat()->showOlder();
    // Waiting for idle() as well as for the rows lets the requests end before they are counted.
    ASSERT_TRUE(waitFor([&] { return session->rows("admin").size() == 25 && session->idle(); }))
        << "all 20 here were shown: the service is asked";
    // The limit is an upper bound on what is shown, not a row count: it stands at 80 with 25 rows.
    EXPECT_EQ(chat()->shownLimit(), 80);
    // Counts every query sent since the fixture was built, the first load's included, not just
    // those that showOlder() caused.
    EXPECT_EQ(fake.requestsTo("POST", account::inbox::InboxSession::QUERY_PATH).size(), 4U);

    const QString id = QString::fromStdString(idOf(25));
    ASSERT_TRUE(waitFor([&] { return shows("inbox-song-link"); }));
    chat()->openActions(id);
    ASSERT_TRUE(waitFor([&] { return chat()->copyAvailable(); }));
    // Collecting starts before the click, because tryReceive() below is called straight after it
    // with no wait in between.
    auto bar = messageBar.messages().collect();
    click("inbox-copy");
    // Title and body are copied as two lines, joined by a newline.
    EXPECT_EQ(clipboard.text, "标题 25\n正文 25");
    EXPECT_EQ(bar.tryReceive(), std::optional<std::string>("已复制")) << "the message bar says so";
    EXPECT_EQ(chat()->selectedId(), QString()) << "copying closes the dialog";

    // A spy records only signals emitted after it is built, so it must exist before the click.
    QSignalSpy song(room.get(), &InboxRoom::songRequested);
    click("inbox-song-link");
    ASSERT_EQ(song.count(), 1);
    // The first argument of the first emission: the message holds its song as the text "203", and
    // the room hands it on as a number.
    EXPECT_EQ(song.first().first().toInt(), 203);

    // The copy above cleared the selection, so the message has to be selected again before a
    // delete can be asked for.
    chat()->openActions(id);
    chat()->askDelete();
    ASSERT_TRUE(waitFor([&] { return shows("inbox-delete-confirm"); }));
    click("inbox-delete-confirm");
    // Checked without a wait: the dialog closes within the click, while the row stays until the
    // service has answered.
    EXPECT_EQ(chat()->deleteId(), QString()) << "the confirmation closes at once";
    ASSERT_TRUE(waitFor([&] { return session->rows("admin").size() == 24; })) << "gone once the service confirms";
    // The service marks the message hidden and keeps it in its list, so it is still the last
    // element.
    EXPECT_TRUE(fake.inboxMessages().back().hidden);
}

TEST_F(InboxPageTest, SignedOutTheListAsksForASignIn)
{
    // There is no session here, so settled(), which dereferences it, cannot be used; the test
    // waits for items instead.
    open(false);
    ASSERT_TRUE(load(PAGE));
    // A missing row alone would also hold for a page that has not finished building, so the back
    // arrow is awaited with it.
    ASSERT_TRUE(waitFor([&] { return item("inbox-row:admin") == nullptr && shows("inbox-back"); }));
    // item() also returns hidden matches, so null means that the menu button does not exist at
    // all, not just that it is invisible.
    EXPECT_EQ(item("inbox-more"), nullptr);
    EXPECT_TRUE(fake.requestsTo("POST", account::inbox::InboxSession::QUERY_PATH).empty());
}

// The guest's prompt and back arrow answer a click: the sign-in is asked for on behalf of the inbox.
TEST_F(InboxPageTest, TheGuestsSignInButtonAndBackArrowAnswer)
{
    design::GameAccess access;
    std::vector<std::pair<QString, QString>> asked;
    access.setLogin([&](const QString& game, const QString& page) { asked.emplace_back(game, page); });
    // Set before load(), because the QML below names testAccess in a binding that is evaluated
    // while the page is created.
    scene.engine().rootContext()->setContextProperty(QStringLiteral("testAccess"), &access);
    open(false);
    ASSERT_TRUE(load(R"(
InboxPage {
    property int closes: 0
    interactive: true
    Theme.gameAccess: testAccess
    onClose: closes++
}
)"));
    ASSERT_TRUE(waitFor([&] { return shows("login-required-button"); }));
    EXPECT_TRUE(item("login-required-button")->isEnabled());
    click("login-required-button");
    // Comparing the whole vector also proves that one click asks exactly once.
    EXPECT_EQ(asked, (std::vector<std::pair<QString, QString>> { { QStringLiteral("all"), QStringLiteral("inbox") } }));
    click("inbox-back");
    // The QML root counts its own close signals in `closes`, so 1 means closed once and not twice.
    EXPECT_EQ(scene.root()->property("closes").toInt(), 1);
}

} // namespace
} // namespace account::ui::inbox::test
