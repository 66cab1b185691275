// The community browser's rules as tables, over Alice signed in on the fake account service: the
// callback, the ticket, the navigation limits, the errors, the back target, and the owner's web
// data through sign-out and a second owner. No web view but for its keys: what the view would do
// is the browser's signals.

#include "account/ui/site/CommunityBrowser.h"
#include "account/AccountHttp.h"
#include "account/AccountService.h"
#include "account/Credential.h"
#include "account/SessionVault.h"
#include "account/site/CommunitySite.h"
#include "account/ui/site/CommunityBrowserSession.h"
#include "account/ui/site/CommunityRoom.h"
#include "account/ui/site/SiteTexts.h"

#include "core/async/Dispatchers.h"
#include "core/async/Scope.h"
#include "core/async/ScopedMainDispatcher.h"
#include "core/async/SystemClock.h"
#include "core/async/desktop/QtMainDispatcher.h"
#include "support/FakeAccountService.h"
#include "support/InMemoryKeychainStore.h"
#include "support/LoopbackClient.h"
#include "support/ScopedDataHome.h"
#include "support/qt/PumpUntil.h"
#include "support/qt/RenderLooks.h"
#include "ui/design/harness/OffscreenScene.h"
#include "ui/design/harness/WidgetScene.h"
#include "ui/platform/ExternalLinks.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>

#include <cstdlib>
#include <future>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

namespace account::ui::site {
namespace {

using testing_support::FakeAccountService;

// Owner ids of the two accounts registered in the fixture's constructor; rooms and the browser
// session are tied to an owner by them.
const std::string kAlice = "a11ce000-0000-4000-8000-000000000001";
const std::string kBob = "b0b00000-0000-4000-8000-000000000002";
const char* kSite = "https://community.example";

// Stands in for the system's link handling. Both ways of opening go into one list, so a test
// learns that a link left the app but not by which call. The callbacks are never run.
class RecordingLinks final : public ::ui::ExternalLinks {
public:
    void open(const std::string& url, std::function<void()>) override { opened.push_back(url); }
    void openBrowser(const std::string& url, std::function<void()>) override { opened.push_back(url); }
    void searchVideo(std::int32_t, const std::string&, std::string_view, std::int32_t, std::string_view,
        std::function<void(const std::string&)>) override
    {
    }
    void showMessage(const std::string&) override { }
    std::vector<std::string> opened;
};

// Gives each test a fresh fake service, with Alice signed in and no room yet. A test calls
// opened() to get a browser and then plays the part of the web view: it reports addresses and
// finished loads, and reads the browser's answers and signals.
class CommunityBrowserTest : public ::testing::Test {
protected:
    CommunityBrowserTest()
    {
        // The accounts must exist before the login below, which the fake answers from them.
        fake.addAccount({ kAlice, "alice@example.com", deriveCredential(u"pw") });
        fake.addAccount({ kBob, "bob@example.com", deriveCredential(u"pw") });
        signIn("alice@example.com");
        installedMain.emplace(mainDispatcher);
        // Hooked up last, so the first login runs without the browser session; later logins and
        // logouts do reach it.
        service.setBrowserSessionReset(&session);
    }

    ~CommunityBrowserTest() override
    {
        // The order matters. The service lets go of the session first, because the session is
        // declared later and so destroyed earlier. The room goes while everything it was built
        // with still exists. The scope is joined last, so that no task runs on into the
        // destruction of the members.
        service.setBrowserSessionReset(nullptr);
        room.reset();
        installedMain.reset();
        scope.cancelAndJoin();
    }

    /// Runs a blocking call of the service off Main while Main goes on.
    void offMain(const std::function<void()>& call)
    {
        // The async policy is needed: a deferred call would never report ready, and the wait below
        // could not succeed.
        std::future<void> done = std::async(std::launch::async, call);
        // A wait of zero seconds only asks for the state, so events on Main are handled between
        // two looks at it.
        EXPECT_TRUE(testing_support::pumpUntil(
            [&] { return done.wait_for(std::chrono::seconds(0)) == std::future_status::ready; }));
        // Passes on an exception thrown by the call, and joins it if the wait above ran out.
        done.get();
    }

    void signIn(const char* email)
    {
        offMain([this, email] { service.login(email, u"pw"); });
    }

    /// Alice's room, open and in front, with its browser on the begin page.
    CommunityBrowser& opened(const std::string& owner = kAlice)
    {
        // Assigning replaces the room of an earlier call; a test that still needs that one moves
        // it out first.
        room = std::make_unique<CommunityRoom>(
            CommunityRoom::Services { service, session, links, scope, account::site::CommunitySite(kSite), {}, {} },
            owner);
        // Allowed and in front are set before the room opens; with both, opening is expected to
        // create the browser.
        room->setAllowed(true);
        room->setPageActive(true);
        room->openRoom();
        EXPECT_NE(room->browser(), nullptr);
        if (session.profile() == nullptr) {
            // A plain object takes the place of the web profile, so that sign-out and a change of
            // owner have something to drop. A profile the session already holds is left in place.
            session.keepProfile(new QObject());
        }
        room->browser()->begin();
        // Reports the address a real view would be showing by now. A callback is accepted only
        // while this is the begin page.
        room->browser()->setCurrentUrl(QUrl(QString::fromUtf8(kSite) + QStringLiteral("/qz/native/begin")));
        return *room->browser();
    }

    static QUrl callback(const std::string& challenge)
    {
        // The challenge is joined in unescaped, so characters such as "=" reach the browser's
        // check as written.
        return QUrl(QStringLiteral("tarnwick-community://authorize?challenge=") + QString::fromStdString(challenge));
    }
    static QUrl at(const char* path) { return QUrl(QString::fromUtf8(kSite) + QString::fromUtf8(path)); }

    // Counts the ticket requests the fake has received during this test, which shows whether a
    // refused callback sent one after all.
    [[nodiscard]] std::size_t tickets() const { return fake.requestsTo("POST", "/v1/me/community/ticket").size(); }

    // Declaration order is construction order: the service below needs the data home, the fake's
    // origin and the keychain to exist already, and is destroyed before them.
    testing_support::ScopedDataHome home;
    FakeAccountService fake;
    testing_support::InMemoryKeychainStore keychain;
    core::QtMainDispatcher mainDispatcher;
    // Optional, so that the constructor and the destructor decide when the dispatcher is installed
    // and removed.
    std::optional<core::ScopedMainDispatcher> installedMain;
    // An exception that escapes a task fails the test instead of passing unseen.
    core::Scope scope { [](std::exception_ptr) { ADD_FAILURE() << "a task failed"; } };
    AccountService service { AccountHttp(accountHttpClient(&testing_support::trustTestCa), fake.origin()),
        SessionVault(keychain, "test.site-ui-v1", (home.root() / "session.marker").string()), keychain,
        core::systemClock() };
    CommunityBrowserSession session;
    RecordingLinks links;
    std::unique_ptr<CommunityRoom> room;
};

TEST_F(CommunityBrowserTest, aGoodCallbackExchangesTheChallengeAndPostsTheTicket)
{
    fake.serveCommunityTickets();
    CommunityBrowser& browser = opened();
    // The spy stands in for the web view: the HTML to load is its first argument and the base
    // address its second.
    QSignalSpy posted(&browser, &CommunityBrowser::htmlRequested);
    EXPECT_FALSE(browser.navigate(callback(std::string(43, 'c')), true, false)) << "the callback never loads";
    ASSERT_TRUE(testing_support::pumpUntil([&] { return posted.count() == 1; }));
    const QString html = posted.first().at(0).toString();
    EXPECT_TRUE(html.contains(QStringLiteral("action=\"/qz/session/exchange\"")));
    EXPECT_TRUE(html.contains(QStringLiteral("name=\"ticket\" value=\"T")));
    EXPECT_EQ(posted.first().at(1).toUrl(), QUrl(QString::fromUtf8(kSite) + QStringLiteral("/")));
    // The form itself loads over the site's address, once.
    EXPECT_TRUE(browser.navigate(QUrl(QStringLiteral("data:text/html,form")), true, false));
    // The posted form allowed one data address in the main frame, and the line above used it up.
    EXPECT_FALSE(browser.navigate(QUrl(QStringLiteral("data:text/html,form")), true, false));

    // Loading the form does not end the hand-off; that takes a finished load of the landing path.
    EXPECT_TRUE(browser.signingIn());
    browser.finished(at("/explore?tab=new"), {});
    EXPECT_FALSE(browser.signingIn()) << "the landing path ends the hand-off, query or not";
    EXPECT_TRUE(browser.error().isEmpty());
}

TEST_F(CommunityBrowserTest, badChallengesAndCallbacksSendNoTicketRequest)
{
    fake.serveCommunityTickets();
    CommunityBrowser& browser = opened();
    // A challenge has exactly 43 characters. The first two miss that by one on either side, the
    // next two have the length but end in a character that is not allowed, and the last is empty.
    for (const std::string& challenge : { std::string(42, 'c'), std::string(44, 'c'), std::string(42, 'c') + "=",
             std::string(42, 'c') + "+", std::string() }) {
        EXPECT_FALSE(browser.navigate(callback(challenge), true, false)) << challenge;
    }
    // In a sub-frame: refused by its scheme, nothing exchanged.
    EXPECT_FALSE(browser.navigate(callback(std::string(43, 'c')), false, false));
    // While the view shows another page than the begin page.
    browser.setCurrentUrl(at("/explore"));
    // The challenge is now a good one, so the refusal comes from the current address alone. Each
    // case from here on spoils one condition and restores it before the next.
    EXPECT_FALSE(browser.navigate(callback(std::string(43, 'c')), true, false));
    // Another host of the callback scheme.
    browser.setCurrentUrl(at("/qz/native/begin"));
    EXPECT_FALSE(browser.navigate(
        QUrl(QStringLiteral("tarnwick-community://other?challenge=") + QString(43, QLatin1Char('c'))), true, false));
    // A page that is not in front.
    room->setPageActive(false);
    EXPECT_FALSE(browser.navigate(callback(std::string(43, 'c')), true, false));
    // A good callback after them all: its request is the only one the service sees.
    room->setPageActive(true);
    QSignalSpy posted(&browser, &CommunityBrowser::htmlRequested);
    EXPECT_FALSE(browser.navigate(callback(std::string(43, 'c')), true, false));
    // The exchange runs in the background, so the count is read only once its result has arrived.
    ASSERT_TRUE(testing_support::pumpUntil([&] { return posted.count() == 1; }));
    // Covers the whole test: a request sent by one of the refused callbacks would make this 2 or
    // more.
    EXPECT_EQ(tickets(), 1U);
}

TEST_F(CommunityBrowserTest, aTicketThatIsANumberFailsTheTokenRule)
{
    fake.serveCommunityTickets(R"({"ticket":12345})");
    CommunityBrowser& browser = opened();
    static_cast<void>(browser.navigate(callback(std::string(43, 'c')), true, false));
    ASSERT_TRUE(testing_support::pumpUntil([&] { return !browser.error().isEmpty(); }));
    // The number gets as far as the token check, and that check's own message is shown as it
    // stands, unlike the general text for a ticket of another shape.
    EXPECT_EQ(browser.error(), QStringLiteral("Failed requirement."));
    // The error does not end the hand-off; the browser still counts as signing in.
    EXPECT_TRUE(browser.signingIn());
}

TEST_F(CommunityBrowserTest, aTicketOfAnotherShapeShowsTheGeneralText)
{
    // An object where a text belongs cannot be read as a ticket at all, so the user gets the
    // general sign-in text.
    fake.serveCommunityTickets(R"({"ticket":{"value":"x"}})");
    CommunityBrowser& browser = opened();
    static_cast<void>(browser.navigate(callback(std::string(43, 'c')), true, false));
    ASSERT_TRUE(testing_support::pumpUntil([&] { return !browser.error().isEmpty(); }));
    EXPECT_EQ(browser.error(), SiteTexts::signInFailed());
}

TEST_F(CommunityBrowserTest, mainFramesStayOnTheSiteAndOnlyTappedLinksLeave)
{
    CommunityBrowser& browser = opened();
    // `loads` is the answer navigate() must give, `opensOutside` whether the address was handed to
    // the external links. No row has both: an address loads, leaves or is dropped.
    struct Case {
        const char* url;
        bool mainFrame;
        bool tap;
        bool loads;
        bool opensOutside;
    };
    // The main frame needs the exact origin: port 8443 on the same host does not load, and leaves
    // only because it was tapped. A user name in the address is refused too, and a tapped ftp link
    // goes nowhere. Sub-frames may load https, blob, data and about addresses, but not http.
    const Case cases[] = {
        { "https://community.example/m/1", true, false, true, false },
        { "https://community.example:8443/m/1", true, true, false, true },
        { "https://user@community.example/m/1", true, false, false, false },
        { "http://community.example/m/1", true, true, false, true },
        { "https://elsewhere.example/", true, false, false, false },
        { "mailto:someone@example.com", true, true, false, true },
        { "ftp://elsewhere.example/", true, true, false, false },
        { "https://frames.example/embed", false, false, true, false },
        { "blob:https://community.example/1", false, false, true, false },
        { "data:text/html,x", false, false, true, false },
        { "about:blank", false, false, true, false },
        { "http://frames.example/embed", false, false, false, false },
    };
    for (const Case& c : cases) {
        // Cleared for each row, or a link opened by one row would count for the next.
        links.opened.clear();
        EXPECT_EQ(browser.navigate(QUrl(QString::fromUtf8(c.url)), c.mainFrame, c.tap), c.loads) << c.url;
        EXPECT_EQ(!links.opened.empty(), c.opensOutside) << c.url;
    }
    // A refused navigation is no error to the user: none of the rows may leave a text behind.
    EXPECT_TRUE(browser.error().isEmpty());
}

TEST_F(CommunityBrowserTest, errorsOfTheSessionLoadsAndThePage)
{
    CommunityBrowser& browser = opened();
    // Ends the hand-off first, so that the move to "/auth" below is taken as a lost session.
    browser.finished(at("/explore"), {});
    EXPECT_FALSE(browser.navigate(at("/auth"), true, false));
    EXPECT_EQ(browser.error(), SiteTexts::sessionLost());
    EXPECT_FALSE(browser.signingIn()) << "a lost session leaves the hand-off state alone";
    // Starting again clears the old error, so the load errors below begin from an empty text.
    browser.begin();
    EXPECT_TRUE(browser.error().isEmpty());

    // The argument tells whether the load was aborted, as happens when another navigation takes
    // its place.
    browser.loadFailed(true);
    EXPECT_TRUE(browser.error().isEmpty()) << "an aborted load shows nothing";
    browser.loadFailed(false);
    EXPECT_EQ(browser.error(), SiteTexts::loadFailed());
    // The newer error replaces the text of the failed load.
    browser.processTerminated();
    EXPECT_EQ(browser.error(), SiteTexts::pageStopped());

    // Refresh while failed starts the hand-off again rather than reloading.
    QSignalSpy begun(&browser, &CommunityBrowser::loadRequested);
    // Both spies are made after the earlier begin(), so they count only what refresh() asks for.
    QSignalSpy reloaded(&browser, &CommunityBrowser::reloadRequested);
    browser.refresh();
    EXPECT_EQ(begun.count(), 1);
    EXPECT_EQ(reloaded.count(), 0);
}

// Builds a back history in the form the browser takes from the view: a list of maps, each with an
// address and a negative offset that says how many steps back it lies.
QVariantList backOf(std::vector<std::pair<const char*, int>> entries)
{
    QVariantList list;
    for (const auto& [url, offset] : entries) {
        list.append(QVariantMap {
            { QStringLiteral("url"), QUrl(QString::fromUtf8(url)) }, { QStringLiteral("offset"), offset } });
    }
    return list;
}

TEST_F(CommunityBrowserTest, backGoesToTheSitePageBeforeAndNeverIntoTheHandOff)
{
    CommunityBrowser& browser = opened();
    // The only earlier entry is the begin page, which belongs to the hand-off and is no target for
    // going back.
    browser.finished(at("/explore"), backOf({ { "https://community.example/qz/native/begin", -1 } }));
    EXPECT_FALSE(room->canGoBack()) << "from /explore the host's back closes the room";
    // From "/m/1" the nearest entry is "/explore" at -1, with the begin page behind it at -2. Back
    // is possible, and the offset chosen is -1.
    const QVariantList fromPost
        = backOf({ { "https://community.example/qz/native/begin", -2 }, { "https://community.example/explore", -1 } });
    browser.finished(at("/m/1"), fromPost);
    EXPECT_TRUE(room->canGoBack());
    EXPECT_EQ(browser.backOffset(fromPost), -1);
}

TEST_F(CommunityBrowserTest, signingOutClosesTheViewDropsTheProfileAndShowsThePrompt)
{
    CommunityBrowser& browser = opened();
    // These pointers turn null when their objects are deleted. They are taken before the sign-out,
    // because `browser` must not be used once its object is gone.
    QPointer<CommunityBrowser> watched(&browser);
    QPointer<QObject> profile(session.profile());
    QSignalSpy blanked(&browser, &CommunityBrowser::blankRequested);
    // Logging out blocks, so it runs off Main, while Main stays free to close the view and drop
    // the profile.
    offMain([this] { service.logout(); });
    ASSERT_TRUE(testing_support::pumpUntil([&] { return watched.isNull() && profile.isNull(); }));
    // The view was asked once to go blank before its browser was deleted. The spy keeps its record
    // after the sender is gone.
    EXPECT_EQ(blanked.count(), 1);
    EXPECT_EQ(room->browser(), nullptr);
    EXPECT_FALSE(room->signedIn()) << "the page shows its sign-in prompt";
    EXPECT_FALSE(session.owner().has_value());
}

TEST_F(CommunityBrowserTest, aSecondOwnerStartsEmptyAndClosesTheFirstOwnersView)
{
    opened();
    QPointer<CommunityBrowser> first(room->browser());
    QPointer<QObject> firstProfile(session.profile());
    // The same owner again keeps the profile (and the site's session).
    EXPECT_FALSE(session.claim(kAlice));
    // Claiming for the owner already set reports no change and must leave the same profile object
    // in place.
    EXPECT_EQ(session.profile(), firstProfile.data());

    // Moved out because opened() would otherwise destroy it by assigning `room`. With Alice's room
    // still alive, the end of her view can only come from the change of owner.
    std::unique_ptr<CommunityRoom> aliceRoom = std::move(room);
    signIn("bob@example.com");
    opened(kBob);
    EXPECT_NE(room->browser(), nullptr);
    // Let go from the test's own frame, outside any event loop: deferred deletions are sent here.
    const auto gone = [](const QPointer<QObject>& object) {
        // A null receiver means every object: deletions queued with deleteLater() are carried out
        // here.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return object.isNull();
    };
    EXPECT_TRUE(testing_support::pumpUntil([&] { return gone(firstProfile); })) << "the first owner's data go";
    // `first` is tracked by its own type, so each look makes a QObject pointer from its current
    // value, which is null once the browser is deleted.
    EXPECT_TRUE(testing_support::pumpUntil([&] { return gone(QPointer<QObject>(first.data())); }))
        << "the first owner's view closes";
    EXPECT_EQ(session.owner(), kBob);
    // This is Bob's profile: opened() keeps a new one only when the session holds none, so Alice's
    // had already been let go by then.
    EXPECT_NE(session.profile(), nullptr);
    aliceRoom.reset();
}

} // namespace
} // namespace account::ui::site

namespace account::ui::site {
namespace {

// Runs the fixture once for each combination of shade, window width and signed-in state.
class CommunityPageRender : public CommunityBrowserTest,
                            public ::testing::WithParamInterface<std::tuple<design::testing::Shade, int, bool>> {
protected:
    // Belongs to the derived class, so it is destroyed before the base destructor resets the room
    // the page points to.
    design::testing::OffscreenScene scene;
};

// Without the site (which the web view's test of its own would need): the prompt of a signed-out
// room and the notice of an account without the community, on both themes, narrow and wide.
TEST_P(CommunityPageRender, thePromptAndTheNoticeDrawOnEveryThemeAndWidth)
{
    const auto [shade, width, signedIn] = GetParam();
    // Built by hand, since opened() expects a browser and here there must be none. Without an
    // owner the room counts as signed out.
    room = std::make_unique<CommunityRoom>(
        CommunityRoom::Services { service, session, links, scope, account::site::CommunitySite(kSite), {}, {} },
        signedIn ? std::optional(kAlice) : std::nullopt);
    room->setAllowed(false);
    room->openRoom();
    ASSERT_TRUE(scene.load("import QtQuick\nimport Scorvane.Account.Site\nCommunityPage { interactive: true }",
        design::testing::sceneTheme(shade, true), { width, 700 }))
        << scene.errors().toStdString();
    // The room arrives after the page has loaded, so the prompt or notice appears through bindings
    // and has to be waited for. The variant holds a bare pointer; the fixture keeps the room.
    scene.root()->setProperty("room", QVariant::fromValue(room.get()));
    const char* shown = signedIn ? "community-denied" : "community-sign-in";
    ASSERT_TRUE(testing_support::pumpUntil([&] {
        QList<QQuickItem*> found;
        design::testing::collectItems(scene.root(), QString::fromUtf8(shown), found);
        return !found.isEmpty() && found.first()->isVisible();
    }));
    EXPECT_EQ(room->browser(), nullptr) << "nothing loads without the community";
    const QImage frame = scene.render();
    EXPECT_FALSE(frame.isNull());
    // The file name tells all eight pictures apart, for example
    // "site-community-dark-360-community-denied.png".
    testing_support::keepRender(frame,
        QStringLiteral("site-community-%1-%2-%3.png")
            .arg(shade == design::testing::Shade::Dark ? QStringLiteral("dark") : QStringLiteral("light"))
            .arg(width)
            .arg(QString::fromUtf8(shown)));
}

// The web view has the keyboard: a back key the page leaves alone still goes back, as from the
// header's arrow.
TEST_F(CommunityBrowserTest, aBackKeyInTheWebPageGoesBack)
{
    opened();
    design::testing::OffscreenScene scene;
    // The root counts the back requests that reach the host. Its `room` alias leads to the page
    // inside, so the test can set the room on the root object.
    ASSERT_TRUE(scene.load(R"(
import QtQuick
import Scorvane.Design
import Scorvane.Account.Site
BackInput {
    id: input
    property int backs: 0
    property alias room: page.room
    focus: true
    BackHandler { onBack: input.backs++ }
    CommunityPage {
        id: page
        anchors.fill: parent
        interactive: true
    }
}
)",
        design::testing::sceneTheme(design::testing::Shade::Light, true), { 420, 700 }))
        << scene.errors().toStdString();
    scene.root()->setProperty("room", QVariant::fromValue(room.get()));
    QQuickWindow* window = scene.root()->window();
    window->show();
    window->requestActivate();
    // Key events and active focus need an active window, so nothing below may start before this.
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    QQuickItem* view = nullptr;
    ASSERT_TRUE(testing_support::pumpUntil([&] {
        QList<QQuickItem*> found;
        design::testing::collectItems(scene.root(), QStringLiteral("community-view"), found);
        view = found.isEmpty() ? nullptr : found.first();
        // A height above zero shows that the view has been laid out, not merely created.
        return view != nullptr && view->height() > 0;
    }));
    view->forceActiveFocus();
    // Waits until focus sits on an item other than the root. If the root kept it, the key would
    // never pass through the web view and the test would prove nothing.
    ASSERT_TRUE(testing_support::pumpUntil(
        [&] { return window->activeFocusItem() != nullptr && window->activeFocusItem() != scene.root(); }));
    // Goes to the item with focus first, and reaches the root's back handling only if the page
    // leaves it unused.
    QTest::keyClick(window, Qt::Key_Escape);
    EXPECT_TRUE(testing_support::pumpUntil([&] { return scene.root()->property("backs").toInt() == 1; }));
}

// Two shades, two widths and both signed-in states make eight cases.
INSTANTIATE_TEST_SUITE_P(Shades, CommunityPageRender,
    ::testing::Combine(::testing::Values(design::testing::Shade::Dark, design::testing::Shade::Light),
        ::testing::Values(360, 900), ::testing::Bool()),
    [](const ::testing::TestParamInfo<std::tuple<design::testing::Shade, int, bool>>& param) {
        // Test names may hold only letters, digits and underscores; dark, 360 and signed in gives
        // "Dark_360_denied".
        return std::string(std::get<0>(param.param) == design::testing::Shade::Dark ? "Dark" : "Light") + "_"
            + std::to_string(std::get<1>(param.param)) + (std::get<2>(param.param) ? "_denied" : "_signedOut");
    });

} // namespace
} // namespace account::ui::site
