// The events room on screen over the fake account service: the catalogue, an event's sections in
// each state, the lock dialog and a thumbnail, on both themes, narrow and wide.

#include "account/AccountHttp.h"
#include "account/AccountService.h"
#include "account/Credential.h"
#include "account/NativePreferences.h"
#include "account/SessionVault.h"
#include "account/events/EventDrafts.h"
#include "account/events/EventsPanel.h"
#include "account/ui/events/EventThumbnail.h"
#include "account/ui/events/EventTones.h"
#include "account/ui/events/EventsPanelController.h"
#include "account/ui/events/EventsRoom.h"
#include "account/upload/EventPhotoFiles.h"

#include "core/SecureRandom.h"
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
#include "ui/platform/Clipboard.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QDir>
#include <QImage>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <thread>
#include <tuple>

namespace account::ui::events::test {
namespace {

using design::testing::Shade;
using testing_support::FakeAccountService;

// This id has to be the same everywhere a test uses it: the account's login, the room's user, the
// owner of submissions, the draft prefix and the folder of picked photos. A different value in one
// place would detach that data from the signed-in user.
const std::string kAlice = "a11ce000-0000-4000-8000-000000000001";

// Stands in for the system clipboard and keeps just the last copied text, so a test can compare it
// without touching the desktop.
class RecordingClipboard final : public ::ui::Clipboard {
public:
    void setText(const std::string& copied) override { text = copied; }
    std::string text;
};

std::string n(std::int64_t value)
{
    return std::to_string(value);
}

// Whole seconds, cut down from the same system clock that the account service is given; 1,500 ms
// becomes 1. The event times in the scripted JSON use this unit.
std::int64_t now()
{
    return core::systemClock().wallMillis() / 1000;
}

// The times are relative to the moment of the call, so the event is always open: it started an
// hour ago, takes submissions for three more days (259,200 s) and is reviewed for five. The id and
// title go into the JSON unescaped, so they must hold no quotes or backslashes.
std::string pageEventOf(const std::string& id, const std::string& title)
{
    return R"({"id":")" + id + R"(","title":")" + title + R"(","type":"d2_djpower_v1","state":"published","starts":)"
        + n(now() - 3600) + R"(,"submit_ends":)" + n(now() + 3 * 86400) + R"(,"review_ends":)" + n(now() + 5 * 86400)
        + R"(,"rules":"以 Bot 审核为准。","tracks":{"version":1,"legacy":false,"items":[)"
          R"({"id":"score","title":"登峰造极 · 总DJP目标","description":"总 DJ POWER 目标。","form":"total","enabled":true},)"
          R"({"id":"free","title":"自由挑战","form":"text","enabled":true}]}})";
}

// Returns base64 text, the form the thumbnail script serves. A caller that needs the raw JPEG
// bytes has to decode it first, as the submission photos do.
QByteArray jpegOf(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(QColor(0x33, 0x66, 0x99));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPEG", 80);
    return bytes.toBase64();
}

// Shared ground for the tests: the constructor scripts the fake service and logs in, open() builds
// the room, and load() hands that room to a QML scene. They must run in this order, because load()
// passes on whatever room exists at that moment.
class EventsPageTest : public ::testing::Test {
protected:
    EventsPageTest()
    {
        fake.addAccount({ kAlice, "alice@example.com", deriveCredential(u"pw") });
        FakeAccountService::EventsScript script;
        // Only the "current" period has events; any other period gets an empty list. The page
        // number is ignored, and the page count of 2 is what gives the pager a next button.
        // server_now is worked out for each request, not once here.
        script.catalog = [](const std::string& period, std::int32_t, bool) -> std::optional<std::string> {
            if (period != "current") {
                return R"({"pages":1,"server_now":)" + n(now()) + R"(,"items":[]})";
            }
            // The order matters: the first render test expects the sections of ev-round before it
            // has chosen any event.
            return R"({"pages":2,"server_now":)" + n(now()) + R"(,"items":[)" + pageEventOf("ev-round", "春季挑战赛")
                + "," + pageEventOf("ev-join", "夏季练习周") + "," + pageEventOf("ev-goal", "秋季段位赛") + "]}";
        };
        // Fills the sections of a taking-part user at once: a participant on button 6, a running
        // round with a target of 9800, a completed round, and one done and one failed operation,
        // the latter with an error text.
        script.documents["ev-round"]
            = R"({"participant":{"qq":"10001","status":"active","button":6,"player":""},)"
              R"("current_round":{"id":"r-2","number":2,"button":6,"route":"score","track":{"title":"登峰造极"},)"
              R"("target":{"total":9800,"notes":"加油"},"reference":{"player":""}},)"
              R"("rounds":[{"id":"r-1","number":1,"status":"completed","button":6,"route":"score","target":{"total":9000}}],)"
              R"("has_more":true,"operations":[{"state":"done","payload":{"delta":20,"reason":"报名奖励"}},)"
              R"({"state":"failed","payload":{"delta":-5},"result":{"error":"Bot 离线"}}]})";
        // Without a participant the page asks for verification.
        script.documents["ev-join"] = R"({"rounds":[]})";
        // A participant with neither a button nor a current round gets the form for setting a
        // goal.
        script.documents["ev-goal"] = R"({"participant":{"qq":"10001","status":"active","player":""},"rounds":[]})";
        script.points["ev-round/points/0"]
            = { R"({"earned":125,"balance":80,"complete":true,"pages":2,"items":[)"
                R"({"delta":20,"kind":"grant","at":"03-01 20:00","balance":80,"note":"报名奖励"},)"
                R"({"delta":-45,"kind":"draw","at":"02-28 21:30","balance":60}]})" };
        // Each id leads to another result in ThumbnailTest: p-big is shown reduced, p-huge is
        // refused although only its width differs, and p-bad cannot be decoded. The test also asks
        // for p-missing, which is deliberately not scripted.
        script.thumbnails["p-big"] = jpegOf(4000, 3000).toStdString();
        script.thumbnails["p-huge"] = jpegOf(5000, 3000).toStdString();
        script.thumbnails["p-bad"] = "%%% not base64 %%%";
        // The script is moved away here, so every answer must have been added above this line.
        fake.serveEvents(std::move(script));
        // The login runs on the io dispatcher and is awaited, so the session exists before any
        // test body starts. The password must match the one the fake account's credential was
        // derived from.
        scope
            .async(core::Dispatchers::io(),
                [this] {
                    service.login("alice@example.com", u"pw");
                    return true;
                })
            .await();
        installedMain.emplace(mainDispatcher);
    }

    // The room goes first, since it was given the service, the scope and the clipboard. The scope
    // is joined last, while the members its tasks may still use are alive; the members themselves
    // are destroyed only after this method.
    void TearDown() override
    {
        room.reset();
        installedMain.reset();
        scope.cancelAndJoin();
    }

    // For a guest only the room's user is left empty; the service underneath stays logged in from
    // the constructor.
    void open(bool signedIn = true)
    {
        std::optional<AccountUser> user;
        if (signedIn) {
            user = AccountUser { kAlice, "alice@example.com" };
        }
        room = std::make_unique<EventsRoom>(
            EventsRoom::Services { service, user, true, scope, clipboard, [this] { ++refreshes; }, {} });
        // One reference, for button 6, the button that ev-round's participant has. Its total of
        // 9000.5 lies below that round's target of 9800, so the reference bar starts unfinished.
        // queriedAt is in milliseconds, unlike the seconds of now().
        account::events::EventReference six;
        six.button = 6;
        six.player = "4242";
        six.nickname = "Scorvane Demo";
        six.total = 9000.5;
        six.basic = 287.5;
        six.queriedAt = core::systemClock().wallMillis();
        room->setReferences({ { 6, six } });
    }

    // Puts the imports before the body, so callers pass only the root element. On a QML error it
    // records the messages and returns false, which lets the caller's ASSERT_TRUE end the test
    // before anything uses a missing root.
    bool load(const QByteArray& body, Shade shade, QSize size)
    {
        const QByteArray qml = "import QtQuick\nimport Scorvane.Design\nimport Scorvane.Account.Events\n" + body;
        const bool loaded = scene.load(qml, design::testing::sceneTheme(shade, true), size);
        EXPECT_TRUE(loaded) << scene.errors().toStdString();
        if (!loaded) {
            return false;
        }
        // The room is set after loading, so bindings first run without one. The root element must
        // declare a room property: on an undeclared name setProperty() would only add a dynamic
        // property, which QML bindings do not see.
        scene.root()->setProperty("room", QVariant::fromValue(room.get()));
        scene.root()->window()->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(scene.root()->window()));
        return true;
    }

    // Several items can share a name, so a visible one wins over earlier hidden ones. If all are
    // hidden the first is returned, and null means none exists, so a result alone does not prove
    // that something is on screen. The search covers the whole window, not just the page.
    [[nodiscard]] QQuickItem* item(const char* name) const
    {
        QList<QQuickItem*> found;
        design::testing::collectItems(scene.root()->window()->contentItem(), QString::fromUtf8(name), found);
        for (QQuickItem* candidate : found) {
            if (candidate->isVisible()) {
                return candidate;
            }
        }
        return found.isEmpty() ? nullptr : found.first();
    }
    // Stricter than item(): an item that is fully transparent or collapsed to height 0 does not
    // count as shown.
    [[nodiscard]] bool shows(const char* name) const
    {
        const QQuickItem* found = item(name);
        return found != nullptr && found->isVisible() && found->opacity() > 0 && found->height() > 0;
    }
    // In scene coordinates. A missing item gives an empty rectangle, whose right edge is 0, so a
    // check that only asks for an upper limit would pass for it; pair it with a check on the size.
    [[nodiscard]] QRectF boundsOf(const char* name) const
    {
        const QQuickItem* found = item(name);
        return found == nullptr ? QRectF() : found->mapRectToScene(QRectF(0, 0, found->width(), found->height()));
    }
    // Looked up afresh on each call and null until the panel item exists. Tests that call through
    // it directly must have passed idle() first.
    [[nodiscard]] EventsPanelController* controller() const
    {
        QQuickItem* panel = item("events-panel");
        return panel != nullptr ? panel->property("controller").value<EventsPanelController*>() : nullptr;
    }
    bool waitFor(const std::function<bool()>& done) { return testing_support::pumpUntil(done); }
    // All the conditions are needed: not loading is also true before the first load has begun, and
    // a loaded panel can still be busy with an action such as an upload.
    bool idle()
    {
        return waitFor([&] {
            const EventsPanelController* panel = controller();
            return panel != nullptr && panel->panel()->state().loaded && !panel->panel()->state().loading
                && !panel->busy();
        });
    }
    void choose(const char* id) { controller()->chooseEvent(QString::fromUtf8(id)); }

    // Checks nothing, it only keeps the picture. Shade, width and stage are all in the name, as in
    // events-dark-360-goal.png, so the parameter runs do not overwrite one another.
    void keep(const char* stage, Shade shade, int width)
    {
        const QImage frame = scene.render();
        testing_support::keepRender(frame,
            QStringLiteral("events-%1-%2-%3.png")
                .arg(shade == Shade::Dark ? QStringLiteral("dark") : QStringLiteral("light"))
                .arg(width)
                .arg(QString::fromUtf8(stage)));
    }

    // Members are built in this order and destroyed in reverse, and the order carries
    // dependencies: the service below reads the data home, the fake's origin and the keychain
    // while it is being built.
    testing_support::ScopedDataHome home;
    FakeAccountService fake;
    testing_support::InMemoryKeychainStore keychain;
    core::QtMainDispatcher mainDispatcher;
    std::optional<core::ScopedMainDispatcher> installedMain;
    // An exception that escapes a task in this scope fails the running test instead of passing
    // unnoticed.
    core::Scope scope { [](std::exception_ptr) { ADD_FAILURE() << "a task failed"; } };
    AccountService service { AccountHttp(accountHttpClient(&testing_support::trustTestCa), fake.origin()),
        SessionVault(keychain, "test.events-ui-v1", (home.root() / "session.marker").string()), keychain,
        core::systemClock() };
    RecordingClipboard clipboard;
    int refreshes = 0;
    std::unique_ptr<EventsRoom> room;
    design::testing::OffscreenScene scene;
};

constexpr const char* PAGE = R"(
EventsPage {
    interactive: true
}
)";

// Each test of this class runs four times, for two shades and two widths.
class EventsRenderTest : public EventsPageTest, public ::testing::WithParamInterface<std::tuple<Shade, int>> { };

// Walks through one event per state and then the empty period. After each choice it waits for
// idle() and then for the section itself, because the items on screen may follow the panel's state
// a little later.
TEST_P(EventsRenderTest, EverySectionDrawsOnEveryThemeAndWidth)
{
    const auto [shade, width] = GetParam();
    open();
    ASSERT_TRUE(load(PAGE, shade, { width, 1800 }));
    ASSERT_TRUE(idle());
    ASSERT_TRUE(waitFor([&] { return shows("events-points") && shows("events-reference"); }));
    EXPECT_TRUE(shows("events-identity"));
    EXPECT_TRUE(shows("events-history"));
    EXPECT_TRUE(shows("events-completed"));
    EXPECT_TRUE(shows("events-operations"));
    // At a width of 360 the card must be wider than 320, at 900 wider than 860. The next check
    // keeps it from running over the right edge.
    EXPECT_GT(boundsOf("events-overview").width(), width - 40.0) << "a card of the full width";
    EXPECT_LE(boundsOf("events-overview").right(), width);
    keep("participant", shade, width);

    choose("ev-join");
    ASSERT_TRUE(idle());
    ASSERT_TRUE(waitFor([&] { return shows("events-verify"); }));
    // The copied command ends in the id of the chosen event, and copying also brings up the notice
    // awaited next.
    controller()->copyCommand();
    EXPECT_EQ(clipboard.text, "/活动验证码 ev-join");
    ASSERT_TRUE(waitFor([&] { return shows("events-notice"); }));
    keep("verify", shade, width);

    choose("ev-goal");
    ASSERT_TRUE(idle());
    ASSERT_TRUE(waitFor([&] { return shows("events-goal"); }));
    // The goal cannot be confirmed at once: the button is polled until the entered target has
    // enabled it. The null check covers the time in which the form has no such button.
    controller()->setTarget(QStringLiteral("9500"));
    ASSERT_TRUE(
        waitFor([&] { return item("events-goal-confirm") != nullptr && item("events-goal-confirm")->isEnabled(); }));
    keep("goal", shade, width);
    controller()->openConfirm();
    ASSERT_TRUE(waitFor([&] { return shows("events-lock-summary"); }));
    // Adjacent literals are joined, so the title reads as in the scripted track, and the target is
    // the 9500 entered above. The 6B matches the only reference that open() sets.
    EXPECT_EQ(controller()->summary(),
        QStringLiteral(
            "6B · 登峰造极 · "
            "总DJP目标\n目标：9500\n本活动只能选择一个项目，完成后不能改选其他项目。\n本活动只允许一个DJMAX键位。"));
    keep("lock-dialog", shade, width);
    // The dialog is closed without locking anything, so the event stays as it was for the steps
    // that follow.
    controller()->dismissConfirm();
    ASSERT_TRUE(waitFor([&] { return !controller()->confirmOpen(); }));

    // Any period other than "current" has an empty list in the script, which leads to the empty
    // state.
    controller()->choosePeriod(QStringLiteral("history"));
    ASSERT_TRUE(idle());
    ASSERT_TRUE(waitFor([&] { return shows("events-empty"); }));
    keep("empty", shade, width);
}

TEST_P(EventsRenderTest, TheGuestSeesThePublicCatalogueAndTheSignInPrompt)
{
    const auto [shade, width] = GetParam();
    open(false);
    ASSERT_TRUE(load(PAGE, shade, { width, 1200 }));
    ASSERT_TRUE(idle());
    ASSERT_TRUE(waitFor([&] { return shows("events-signin") && shows("event-card"); }));
    // The next button is there because the scripted catalogue reports two pages.
    EXPECT_TRUE(shows("event-pager-next"));
    keep("guest", shade, width);
}

/// A picked photo in Alice's folder, as the picker leaves one.
std::string pickedJpeg(QColor colour)
{
    // The folder belongs to the account, so it must be asked for with the id the room is opened
    // with. The random file name keeps two picked photos from overwriting each other.
    const std::string folder = account::upload::eventSelectedDirectory(kAlice);
    std::filesystem::create_directories(folder);
    const std::string path = folder + "/" + core::randomUuid() + ".jpg";
    QImage image(640, 480, QImage::Format_RGB32);
    image.fill(colour);
    image.save(QString::fromStdString(path), "JPEG", 85);
    return path;
}

TEST_P(EventsRenderTest, ThePhotoFormItsProgressItsFailureAndTheSubmissionCards)
{
    const auto [shade, width] = GetParam();
    // The first part waits until the test has drawn the progress, then is refused once.
    std::atomic<bool> held { false };
    // These flags link two threads: the fake's handler raises held and waits for release, while
    // the test keeps pumping the Qt loop. That holds the upload halfway for as long as the
    // progress is being drawn, without relying on timing.
    std::atomic<bool> release { false };
    std::atomic<int> parts { 0 };
    FakeAccountService::EventUploadScript uploads;
    uploads.intercept = [&](const testing_support::RecordedRequest& request) -> std::optional<testing_support::Reply> {
        // The counter moves only for PUT requests, since the left side is tested first. The first
        // PUT sees 0 and goes on to be held; other methods and later PUTs return nullopt and get
        // the fake's normal answer.
        if (request.method != "PUT" || parts++ != 0) {
            return std::nullopt;
        }
        held = true;
        while (!release) {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return testing_support::jsonReply(409, R"({"detail":"分片冲突，请重试"})");
    };
    fake.serveEventUploads(uploads);
    // Owner and round have to match the signed-in user and ev-round's current round r-2, so that
    // the card appears under that event.
    FakeAccountService::EventSubmission reviewed;
    reviewed.id = "5b5b5b5b-0000-4000-8000-000000000001";
    reviewed.owner = kAlice;
    reviewed.round = "r-2";
    reviewed.status = "approved";
    reviewed.chart = "Urban Night 6B SC";
    reviewed.note = "两张照片分别是结算和选曲画面";
    reviewed.reviewNote = "成绩清楚，已通过。";
    reviewed.created = now() - 7200;
    for (const char* id : { "rp-1", "rp-2" }) {
        FakeAccountService::EventPhoto photo;
        photo.id = id;
        photo.state = "ready";
        // The photo's content is the raw JPEG, so the base64 of jpegOf() is undone first; the byte
        // count is taken from the decoded data.
        const QByteArray bytes = QByteArray::fromBase64(jpegOf(400, 300));
        photo.content.assign(bytes.begin(), bytes.end());
        photo.bytes = bytes.size();
        reviewed.photos.push_back(photo);
    }
    fake.addEventSubmission(reviewed);
    // No status and no photos are set here, so it keeps the defaults of the type. This is the card
    // that offers a withdrawal.
    FakeAccountService::EventSubmission unfinished;
    unfinished.id = "6c6c6c6c-0000-4000-8000-000000000002";
    unfinished.owner = kAlice;
    unfinished.round = "r-2";
    unfinished.chart = "另一首";
    unfinished.created = now() - 600;
    fake.addEventSubmission(unfinished);
    // The draft is stored before open(), so the panel finds it when it loads. User, event and
    // round together form the key, and the two photo paths are separated by a newline, which gives
    // the two entries checked in photoUris below.
    const std::string prefix = account::events::EventDrafts::photoPrefix(kAlice, "ev-round", "r-2");
    NativePreferences::open(account::events::EventDrafts::FILE_NAME)
        .edit()
        .putString(prefix + ":uris", pickedJpeg(QColor(0xcc, 0x44, 0x44)) + "\n" + pickedJpeg(QColor(0x44, 0x99, 0x66)))
        .putString(prefix + ":chart", "Kamui 6B MX")
        .putString(prefix + ":note", "第一轮成绩")
        .commitOrFail();

    open();
    ASSERT_TRUE(load(PAGE, shade, { width, 3200 }));
    ASSERT_TRUE(idle());
    ASSERT_TRUE(waitFor([&] { return shows("events-photos") && shows("events-submission-review"); }));
    EXPECT_EQ(controller()->panel()->state().photoUris.size(), 2u);
    EXPECT_TRUE(shows("events-submission-cancel")) << "the unfinished one offers its withdrawal";
    // Exactly two thumbnails are expected, both from the reviewed submission, as the unfinished
    // one has no photos. Waiting for ready keeps half-loaded pictures out of the kept image.
    ASSERT_TRUE(waitFor([&] {
        QList<QQuickItem*> thumbs;
        design::testing::collectItems(
            scene.root()->window()->contentItem(), QStringLiteral("events-submission-photo"), thumbs);
        return thumbs.size() == 2 && thumbs[0]->property("ready").toBool() && thumbs[1]->property("ready").toBool();
    }));
    keep("photos-form", shade, width);

    controller()->submitPhotos();
    // Once held is true, the first part has reached the fake and cannot finish, so the progress
    // must be on screen.
    ASSERT_TRUE(waitFor([&] { return held.load(); }));
    ASSERT_TRUE(waitFor([&] { return shows("events-photo-progress") && shows("events-photo-bar"); }));
    keep("photos-progress", shade, width);
    release = true;
    ASSERT_TRUE(idle());
    // The refused upload is kept rather than dropped: the submit button now offers a retry, and
    // the chart field stays locked until the upload is cancelled.
    ASSERT_TRUE(waitFor([&] { return shows("events-photo-error") && shows("events-photo-cancel"); }));
    EXPECT_EQ(item("events-photo-submit")->property("text").toString(), QStringLiteral("重试本次上传"));
    EXPECT_FALSE(item("events-photo-chart")->isEnabled());
    keep("photos-failure", shade, width);

    // Cancelling gives up the kept upload, which removes the cancel button and opens the form for
    // editing again.
    controller()->cancelUpload();
    ASSERT_TRUE(idle());
    ASSERT_TRUE(waitFor([&] { return !shows("events-photo-cancel"); }));
    EXPECT_TRUE(item("events-photo-chart")->isEnabled());
}

INSTANTIATE_TEST_SUITE_P(Shades, EventsRenderTest,
    ::testing::Combine(::testing::Values(Shade::Dark, Shade::Light), ::testing::Values(360, 900)),
    [](const ::testing::TestParamInfo<std::tuple<Shade, int>>& param) {
        // Gives names such as Dark_360; GoogleTest allows only letters, digits and underscores in
        // them.
        return std::string(std::get<0>(param.param) == Shade::Dark ? "Dark" : "Light") + "_"
            + std::to_string(std::get<1>(param.param));
    });

class ReferenceBarTest : public EventsPageTest, public ::testing::WithParamInterface<Shade> { };

// The bar under the tiles: 6 dp high, in the ink colour on the way and in the Good tone's colour
// once the reference reaches the round's target (9800).
TEST_P(ReferenceBarTest, IsSixDpHighAndTurnsGoodAtTheTarget)
{
    open();
    ASSERT_TRUE(load(PAGE, GetParam(), { 900, 1800 }));
    ASSERT_TRUE(idle());
    // Built from the same theme as the scene, so the expected colours follow the palette and are
    // not fixed values.
    const design::ThemePalette palette(design::testing::sceneTheme(GetParam(), true).palette);
    const QRgb good = EventTones::colorOf(1, palette).rgb();
    const QRgb ink = palette.ink().rgb();
    // One total below the target and one exactly on it: 9800 of 9800 already counts as reached.
    for (const double total : { 9000.5, 9800.0 }) {
        SCOPED_TRACE(total);
        // Copies the present reference and changes only its total, so nothing else can cause the
        // change of colour.
        account::events::EventReference six = room->references().at(6);
        six.total = total;
        room->setReferences({ { 6, six } });
        ASSERT_TRUE(waitFor([&] { return shows("events-reference-bar"); }));
        const QImage frame = scene.render();
        const QRectF bar = boundsOf("events-reference-bar");
        EXPECT_DOUBLE_EQ(bar.height(), 6.0);
        // Taken near the left end, where the bar is filled in both cases: 9000.5 of 9800 is about
        // 92 per cent. Scene coordinates serve directly as image pixels here.
        const QRgb middle = frame.pixel(QPoint(qRound(bar.left() + 20), qRound(bar.center().y())));
        EXPECT_TRUE(design::testing::near(middle, total >= 9800 ? good : ink, 8))
            << QColor(middle).name().toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Shades, ReferenceBarTest, ::testing::Values(Shade::Dark, Shade::Light),
    [](const ::testing::TestParamInfo<Shade>& param) { return param.param == Shade::Dark ? "Dark" : "Light"; });

class ThumbnailTest : public EventsPageTest, public ::testing::WithParamInterface<Shade> { };

TEST_P(ThumbnailTest, ShowsTheReducedPictureAndKeepsItWhenTheNextFails)
{
    open();
    // load() sets the room on the root element, so the wrapper declares the property and the
    // thumbnail binds to it. The photo id is there from the start, so the room is the last thing
    // the thumbnail waits for.
    ASSERT_TRUE(load(R"(
Item {
    property EventsRoom room
    width: 200
    height: 200
    EventThumbnail {
        objectName: "thumbnail"
        room: parent.room
        width: 96
        height: 96
        photoId: "p-big"
    }
}
)",
        GetParam(), { 200, 200 }));
    auto* thumbnail = qobject_cast<EventThumbnail*>(item("thumbnail"));
    ASSERT_NE(thumbnail, nullptr);
    ASSERT_TRUE(waitFor([&] { return thumbnail->ready(); }));
    // The picture is reduced by eight on both sides, 4000 × 3000 to 500 × 375, and so stays larger
    // than the 96 × 96 item that shows it.
    EXPECT_EQ(thumbnail->image().size(), QSize(500, 375));
    keep("thumbnail", GetParam(), 200);
    const QImage shown = thumbnail->image();
    for (const char* refused : { "p-huge", "p-bad", "p-missing" }) {
        // The count is read before the id changes, so the wait below can end only through this
        // load and not through an earlier one.
        const int ended = thumbnail->finished();
        thumbnail->setPhotoId(QString::fromUtf8(refused));
        ASSERT_TRUE(waitFor([&] { return thumbnail->finished() > ended; })) << refused;
        // Compares the pixels with the copy taken after the first load: a failed load must leave
        // the old picture in place.
        EXPECT_EQ(thumbnail->image(), shown) << refused;
    }
}

TEST_F(EventsPageTest, AThumbnailOvertakenByTheNextPhotoShowsNothingOfIt)
{
    open();
    ASSERT_TRUE(load(R"(
Item {
    property EventsRoom room
    width: 200
    height: 200
    EventThumbnail {
        objectName: "thumbnail"
        room: parent.room
        width: 96
        height: 96
    }
}
)",
        Shade::Light, { 200, 200 }));
    auto* thumbnail = qobject_cast<EventThumbnail*>(item("thumbnail"));
    ASSERT_NE(thumbnail, nullptr);
    // The good picture's answer comes back after the next id was asked for: it is dropped.
    thumbnail->setPhotoId(QStringLiteral("p-big"));
    // Both ids are set without running the Qt loop in between, so the first answer cannot be
    // handled before the second request is made.
    thumbnail->setPhotoId(QStringLiteral("p-bad"));
    ASSERT_TRUE(waitFor([&] { return thumbnail->finished() > 0; }));
    // Leaves time for a late answer to p-big. Without this wait the checks could pass simply
    // because it had not arrived yet. The count must stay at 1: only the load of p-bad is reported
    // as ended, and as it failed with no earlier picture, nothing is ready.
    QTest::qWait(300);
    EXPECT_EQ(thumbnail->finished(), 1);
    EXPECT_FALSE(thumbnail->ready());
}

INSTANTIATE_TEST_SUITE_P(Shades, ThumbnailTest, ::testing::Values(Shade::Dark, Shade::Light),
    [](const ::testing::TestParamInfo<Shade>& param) { return param.param == Shade::Dark ? "Dark" : "Light"; });

} // namespace
} // namespace account::ui::events::test
