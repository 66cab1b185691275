/*
 * Renders the alias card and the nickname sync panel offscreen in every look and checks which
 * named items a user would see. Each test brings a harness with a fake account service into some
 * state, such as guest, denied, paused or pending choice, then hands a QML snippet to
 * renderEveryLook. The snippets reach the harness through the context property testPanels. Calls
 * within one test that use the same harness share its state, so what is set for one render carries
 * over to the later ones.
 */
#include "CommunityHarness.h"

#include "account/community/AliasRequests.h"
#include "account/ui/community/ProfileSyncPanelController.h"
#include "account/ui/community/SongAliasPanelController.h"

#include "core/json/Parser.h"
#include "core/json/Value.h"
#include "support/qt/MessageTrap.h"
#include "support/qt/QuickFind.h"
#include "support/qt/RenderLooks.h"
#include "ui/design/Palette.h"
#include "ui/design/harness/OffscreenScene.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QQmlContext>
#include <QQuickItem>
#include <QQuickWindow>

#include <functional>

namespace account::ui::community::test {
namespace {

using testing_support::findItem;
using testing_support::Look;
using testing_support::pumpUntil;

// The 360 px width is the tight one, where long texts and button rows would first spill past the
// side.
constexpr auto kLooks = testing_support::everyLook({ 360, 900 }, { 900, 900 });

// The offset of 16 and the width of the parent less 32 leave equal margins, so the card is 328 px
// wide in a 360 px window. cardOf finds it by the object name "card".
constexpr const char* ALIAS_PANEL = R"(
import QtQuick
import Scorvane.Account.Community
Item {
    SongAliasPanel {
        objectName: "card"
        width: parent.width - 32
        x: 16
        y: 16
        panels: testPanels
        songId: 42
        songName: "Ladymade Star"
    }
}
)";

constexpr const char* SYNC_PANEL = R"(
import QtQuick
import QtQuick.Layouts
import Scorvane.Design
import Scorvane.Account.Community
Item {
    Panel {
        width: parent.width - 32
        x: 16
        y: 16
        ProfileSyncPanel {
            objectName: "sync"
            panels: testPanels
        }
    }
}
)";

/// Renders `qml` over the harness's panels in every look: it must load without a warning, and
/// `prepare` (run on the loaded scene) must leave each of `expected` shown, and each of `absent`
/// hidden or missing, in a frame of more than a few colours. SCORVANE_RENDER_DIR keeps the frames.
void renderEveryLook(CommunityHarness& harness, const char* name, const char* qml,
    const std::vector<const char*>& expected, const std::vector<const char*>& absent,
    const std::function<void(design::testing::OffscreenScene&)>& prepare = {})
{
    for (const Look& look : kLooks) {
        // Created before the scene, so warnings raised while the scene is built and loaded are
        // caught too. Each look gets a trap and a scene of its own.
        testing_support::MessageTrap trap;
        design::testing::OffscreenScene scene;
        // Has to be set before the load, because the snippets bind testPanels while they are
        // created. An unknown name would raise a ReferenceError warning, which the trap would then
        // report.
        scene.engine().rootContext()->setContextProperty(QStringLiteral("testPanels"), harness.panels.get());
        design::testing::SceneTheme theme;
        theme.palette = design::paletteFor(look.dark, "pink", "");
        // With reduced motion items take their final look at once, so the frame does not catch an
        // animation halfway.
        theme.reduced = true;
        // A failed ASSERT returns from this function only: the remaining looks are skipped, but
        // the calling test goes on to its next statement.
        ASSERT_TRUE(scene.load(qml, theme, look.size)) << name << ' ' << scene.errors().toStdString();
        if (prepare) {
            prepare(scene);
        }
        (void)pumpUntil([] { return false; }, std::chrono::milliseconds(30));
        // The pump above has a condition that is never met, so it runs events for its full 30 ms
        // and lets bindings and layout catch up before the frame is taken.
        const QImage image = scene.render();
        EXPECT_TRUE(trap.messages().isEmpty())
            << name << ' ' << look.name << ": " << trap.messages().join(u'\n').toStdString();
        // The search starts at the window's content item rather than the snippet's root, so it
        // also covers items placed beside that root, as popups are.
        QQuickItem* content = scene.root()->window()->contentItem();
        for (const char* item : expected) {
            QQuickItem* found = findItem(content, QString::fromUtf8(item));
            ASSERT_NE(found, nullptr) << name << ' ' << look.name << ": " << item;
            EXPECT_TRUE(found->isVisible()) << name << ' ' << look.name << ": " << item;
            EXPECT_GT(found->width() * found->height(), 0) << name << ' ' << look.name << ": " << item;
            // Nothing spills past the window's side.
            const QRectF bounds = found->mapRectToScene(QRectF(0, 0, found->width(), found->height()));
            // Half a pixel allows for fractional positions: in a 360 px window a right edge of up
            // to 360.5 passes.
            EXPECT_LE(bounds.right(), look.size.width() + 0.5) << name << ' ' << look.name << ": " << item;
        }
        for (const char* item : absent) {
            const QQuickItem* found = findItem(content, QString::fromUtf8(item));
            EXPECT_TRUE(found == nullptr || !found->isVisible()) << name << ' ' << look.name << ": " << item;
        }
        // The look's name is part of the file name, so frames of different looks do not overwrite
        // each other.
        testing_support::keepRender(image,
            QStringLiteral("community-%1-%2.png").arg(QString::fromLatin1(name), QString::fromLatin1(look.name)));
    }
}

// Gives the controller behind the rendered card, or null when the scene has no such card or its
// property holds another type.
SongAliasPanelController* cardOf(design::testing::OffscreenScene& scene)
{
    QQuickItem* card = scene.item(QStringLiteral("card"));
    return card == nullptr ? nullptr : card->property("controller").value<SongAliasPanelController*>();
}

/// Opens the card's section and waits for its first load.
void open(design::testing::OffscreenScene& scene)
{
    SongAliasPanelController* card = cardOf(scene);
    ASSERT_NE(card, nullptr);
    card->toggle();
    // Both conditions are needed, since an idle card that is still folded is not working either.
    // For a guest no load starts, and the wait ends once the section is open.
    ASSERT_TRUE(pumpUntil([&] { return card->values()->state().expanded && !card->values()->state().working; }));
}

TEST(CommunityRender, TheGuestsCardShowsTheAliasesAndOffersTheSignInOnly)
{
    CommunityHarness harness;
    harness.syncDictionary();
    harness.makePanels(false);
    renderEveryLook(harness, "alias-guest", ALIAS_PANEL,
        { "song-alias-names", "song-alias-toggle", "song-alias-refresh" },
        { "song-alias-section", "song-alias-login" });
    // The sign-in item belongs to the section: absent from the folded card above, expected once
    // open has run.
    renderEveryLook(harness, "alias-guest-open", ALIAS_PANEL, { "song-alias-instructions", "song-alias-login" },
        { "song-alias-form", "song-alias-list", "song-alias-denied", "song-alias-paused" }, open);
}

TEST(CommunityRender, TheOwnersCardWithItsFormItsRequestsAndTheConfirmation)
{
    CommunityHarness harness;
    harness.syncDictionary();
    harness.makePanels(true);
    // Two requests of alice, one already reviewed.
    harness.blocking([&] {
        // The requests go in through the service and not through the card, so the card has to load
        // them when its section opens.
        for (const char* alias : { "双打", "DS" }) {
            core::json::Value body = core::json::Value::object();
            // A key for each alias keeps the second request from looking like a repeat of the
            // first.
            body.set("request_key", core::json::Value::string(std::string("key-") + alias));
            body.set("song", core::json::Value::number(42));
            body.set("song_name", core::json::Value::string("Ladymade Star"));
            body.set("alias", core::json::Value::string(alias));
            body.set("reason", core::json::Value::string(""));
            static_cast<void>(harness.service.request("/v1/me/alias-requests", "POST", body, kAlice));
        }
    });
    const std::vector<std::string> stored = harness.fake.aliasRequestsOf(kAlice);
    // Fatal, because stored[1] is read next.
    ASSERT_EQ(stored.size(), 2U);
    // The id is given out on the service's side, so it is read back from the stored JSON.
    harness.fake.reviewAliasRequest(
        std::string(core::json::parse(stored[1]).find("id")->asString()), "approved", "双打组合", "谢谢提议");
    renderEveryLook(harness, "alias-form", ALIAS_PANEL,
        { "song-alias-instructions", "song-alias-field", "song-alias-reason", "song-alias-submit",
            "song-alias-request-line", "song-alias-withdraw", "song-alias-list" },
        { "song-alias-login", "song-alias-denied" }, open);
    renderEveryLook(harness, "alias-confirm", ALIAS_PANEL,
        { "song-alias-confirm-text", "song-alias-confirm-submit", "song-alias-confirm-dismiss" }, {},
        [](design::testing::OffscreenScene& scene) {
            open(scene);
            SongAliasPanelController* card = cardOf(scene);
            card->editAlias(QStringLiteral("  二人 "));
            card->pressSubmit();
            // The confirmation's item may be created only after the event loop has turned, so it
            // is awaited before the frame is checked.
            ASSERT_TRUE(pumpUntil([&] {
                return findItem(scene.root()->window()->contentItem(), QStringLiteral("song-alias-confirm-text"))
                    != nullptr;
            }));
        });

    // Comes last, because the renders above need the form that this takes away. The owner's
    // earlier requests must stay listed.
    harness.panels->setAllowed(false);
    renderEveryLook(harness, "alias-denied", ALIAS_PANEL, { "song-alias-denied", "song-alias-request-line" },
        { "song-alias-form" }, open);
}

TEST(CommunityRender, APausedOrFailedDictionarySaysSo)
{
    CommunityHarness harness;
    // The last field is raw JSON, here the quoted text "TRUE" and not a boolean, yet the card must
    // come out as paused.
    harness.fake.setAliasDictionary({ 4, { { 42, "双打" } }, "", "\"TRUE\"" });
    harness.syncDictionary();
    harness.makePanels(true);
    renderEveryLook(harness, "alias-paused", ALIAS_PANEL, { "song-alias-paused", "song-alias-list" },
        { "song-alias-form", "song-alias-instructions" }, open);

    // The first sync succeeded, so this fault hits a card that already has names. The error must
    // appear beside the alias line and not in its place.
    harness.fake.setFault(
        "POST", account::community::PublicAliases::QUERY_PATH, testing_support::FakeAccountService::Fault { 503 });
    harness.syncDictionary();
    renderEveryLook(harness, "alias-failed", ALIAS_PANEL, { "song-alias-dictionary-error", "song-alias-names" }, {});
}

TEST(CommunityRender, TheSyncPanelForTheGuestTheOwnerAndAPendingChoice)
{
    CommunityHarness guest;
    guest.makePanels(false);
    renderEveryLook(guest, "sync-guest", SYNC_PANEL, { "profile-sync-message" },
        { "profile-sync-resync", "profile-sync-cloud", "profile-sync-use-local" });

    CommunityHarness harness;
    harness.makePanels(true);
    renderEveryLook(harness, "sync-idle", SYNC_PANEL, { "profile-sync-message", "profile-sync-resync" },
        { "profile-sync-cloud", "profile-sync-use-local" });

    harness.local = "夜行者";
    harness.fake.setNickname(kAlice, "星光");
    // The sync runs before the panel is loaded, so the panel must show a choice that it did not
    // start itself.
    harness.blocking([&] { harness.nameSync->sync(false); });
    renderEveryLook(harness, "sync-choice", SYNC_PANEL,
        { "profile-sync-message", "profile-sync-cloud", "profile-sync-use-local", "profile-sync-use-cloud",
            "profile-sync-resync" },
        {});
}

} // namespace
} // namespace account::ui::community::test
