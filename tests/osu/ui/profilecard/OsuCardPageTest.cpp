/*
 * Drives the profile card's QML page over a CardHarness and checks what is on screen, what saving
 * and sharing leave on disk, and which items a guest gets. The page cases keep one order: link the
 * account, build the controller, show the card, wait until it settles, and only then load the page
 * on top of that controller and view. A MessageTrap set before the page gathers messages while it
 * loads and runs, and is later required to be empty. The guest case needs no scene and asks
 * roomPageItems directly.
 */
#include "CardHarness.h"

#include "osu/ui/root/OsuRoomPageItems.h"

#include "support/qt/MessageTrap.h"
#include "support/qt/QuickFind.h"
#include "support/qt/RenderLooks.h"
#include "ui/design/Palette.h"
#include "ui/design/harness/OffscreenScene.h"
#include "ui/design/harness/WidgetScene.h"
#include "ui/export/B100Actions.h"
#include "ui/room/ScreenWork.h"

#include <QDir>
#include <QQmlContext>
#include <QQuickItem>

#include <gtest/gtest.h>

namespace osu::ui {
namespace {

namespace fs = std::filesystem;
using testing::CardHarness;
using testing_support::findShownItem;
using testing_support::Look;
using testing_support::pumpUntil;

// Tests below also pick entries by index, up to 3, so the order and the length of this list matter
// to them.
constexpr auto kLooks = testing_support::everyLook({ 360, 1600 }, { 1000, 1800 });

/// The card page in a scene of its own, over the harness.
class PageScene {
public:
    // The engine receives plain pointers to the controller and the view and does not own them, so
    // the harness has to outlive the page. Tests declare the harness first for that reason.
    PageScene(CardHarness& harness, const Look& look)
    {
        // Both names must exist before load, because the QML text refers to them as soon as its
        // bindings are evaluated.
        scene.engine().rootContext()->setContextProperty(QStringLiteral("testScreen"), harness.controller.get());
        scene.engine().rootContext()->setContextProperty(QStringLiteral("testView"), &harness.view);
        design::testing::SceneTheme theme;
        theme.palette = design::paletteFor(look.dark, "gold", "");
        theme.reduced = true;
        loaded = scene.load("import QtQuick\nimport Scorvane.Osu.ProfileCard\nProfileCardRoutePage { screen: "
                            "testScreen; view: testView }",
            theme, look.size);
        // A constructor cannot hold an ASSERT, which returns from its function. The failure is
        // noted here, and tests stop on `loaded`.
        EXPECT_TRUE(loaded) << scene.errors().toStdString();
    }

    // Renders a frame before each look, so an item that turns up only after further frames is
    // still found within the 20 seconds.
    bool shows(const char* name)
    {
        return pumpUntil(
            [&] {
                (void)scene.render();
                return findShownItem(scene.root(), QString::fromUtf8(name)) != nullptr;
            },
            std::chrono::seconds(20));
    }

    // A single look without waiting, null when no shown item has the name. The checks for absence
    // come after shows() calls, once the page has had frames to settle.
    QQuickItem* shown(const char* name) { return findShownItem(scene.root(), QString::fromUtf8(name)); }

    void keep(const char* state, const char* look)
    {
        const QImage image = scene.render();
        testing_support::keepRender(image,
            QStringLiteral("osu-profile-card-%1-%2.png").arg(QString::fromLatin1(state), QString::fromLatin1(look)));
    }

    design::testing::OffscreenScene scene;
    bool loaded = false;
};

/// The card is in and its PNG made.
bool rendered(CardHarness& world)
{
    // All three must hold at once. A PNG alone is not enough, since work still running could
    // replace it while a test reads the session.
    return world.until([&] {
        return world.controller->card().ready && world.controller->session()->hasPng()
            && !world.controller->session()->work()->busy();
    });
}

TEST(OsuCardPage, TheCardAndItsControlsInEveryLook)
{
    for (const Look& look : kLooks) {
        SCOPED_TRACE(look.name);
        // A new harness for each look, so no choice, message or file carries over from the one
        // before.
        CardHarness world;
        ASSERT_TRUE(world.linked());
        world.online->selectMode(osu::online::Ruleset::Mania);
        world.build();
        world.showCard();
        ASSERT_TRUE(rendered(world));
        // Twice the 1080 × 1440 design size in each direction.
        EXPECT_EQ(world.controller->session()->pixelSize(), QSize(2160, 2880));
        EXPECT_EQ(world.controller->sizeLine(),
            QStringLiteral("2160 × 2880 像素 · PNG原图；预览已缩小，保存和分享使用原图。"));
        testing_support::MessageTrap trap;
        PageScene page(world, look);
        ASSERT_TRUE(page.loaded);
        for (const char* name :
            { "profileCardPreview", "profileCardShare", "profileCardSave", "profileCardSize", "osu-card-mode:3",
                "osu-card-show-score", "osu-card-score-picker", "osu-card-source-default", "osu-card-best-picker",
                "osu-card-bid", "osu-card-bid-button", "backgroundPick", "osu-card-show-date", "osu-card-reload" }) {
            EXPECT_TRUE(page.shows(name)) << name;
        }
        EXPECT_EQ(page.shown("osu-card-source-bid"), nullptr) << "no bid artwork yet";
        EXPECT_TRUE(page.shown("profileCardShare")->isEnabled());
        EXPECT_TRUE(trap.messages().isEmpty()) << trap.messages().join(u'\n').toStdString();
        page.keep("card", look.name);
    }
}

TEST(OsuCardPage, SavingPutsTheCardIntoThePicturesFolderAndSharingKeepsACopy)
{
    CardHarness world;
    ASSERT_TRUE(world.linked());
    world.online->selectMode(osu::online::Ruleset::Mania);
    world.build();
    world.showCard();
    ASSERT_TRUE(rendered(world));
    testing_support::MessageTrap trap;
    PageScene page(world, kLooks[2]);
    ASSERT_TRUE(page.shows("profileCardSave"));
    QMetaObject::invokeMethod(page.shown("profileCardSave"), "clicked");
    ::ui::B100Actions& actions = world.controller->session()->actions();
    // The work is also idle before the action has begun, so the message is what tells a finished
    // action from one not yet started.
    ASSERT_TRUE(world.until([&] { return !actions.work()->busy() && actions.message().has_value(); }));
    EXPECT_TRUE(actions.message()->starts_with("osu! 分享卡片已保存到图片文件夹：")) << *actions.message();
    // With the error code given, a folder that does not exist yields an empty range and a count of
    // 0 instead of an exception.
    const auto pngs = [](const fs::path& folder) {
        std::size_t count = 0;
        std::error_code error;
        for (const auto& entry : fs::directory_iterator(folder, error)) {
            count += entry.path().extension() == ".png" ? 1 : 0;
        }
        return count;
    };
    EXPECT_EQ(pngs(world.temp / "Pictures"), 1U);
    // Without this the wait after sharing would be met at once by the message left from saving.
    actions.setMessage(std::nullopt);
    QMetaObject::invokeMethod(page.shown("profileCardShare"), "clicked");
    ASSERT_TRUE(world.until([&] { return !actions.work()->busy() && actions.message().has_value(); }));
    EXPECT_TRUE(actions.message()->starts_with("已复制到剪贴板")) << *actions.message();
    EXPECT_EQ(pngs(world.temp / "shared"), 1U);
    EXPECT_TRUE(page.shows("profileCardMessage"));
    EXPECT_TRUE(trap.messages().isEmpty()) << trap.messages().join(u'\n').toStdString();
}

TEST(OsuCardPage, WithoutDataTheStatusPanelAndTheControlsInEveryLook)
{
    for (const Look& look : { kLooks[0], kLooks[3] }) {
        SCOPED_TRACE(look.name);
        CardHarness world;
        ASSERT_TRUE(world.linked());
        // Set before the card is shown, so the first scores request already fails and the page has
        // a message but no card.
        world.site.override("/users/7/scores", { 500, "" });
        world.build();
        world.showCard();
        ASSERT_TRUE(world.until([&] { return world.controller->fetchMessage().has_value(); }));
        testing_support::MessageTrap trap;
        PageScene page(world, look);
        ASSERT_TRUE(page.loaded);
        for (const char* name : { "profile-card-message", "profile-card-empty", "osu-card-reload", "osu-card-bid" }) {
            EXPECT_TRUE(page.shows(name)) << name;
        }
        EXPECT_EQ(page.shown("profileCardPreview"), nullptr);
        EXPECT_FALSE(page.shown("osu-card-show-score")->isEnabled());
        EXPECT_EQ(page.shown("osu-card-score-picker"), nullptr);
        EXPECT_TRUE(trap.messages().isEmpty()) << trap.messages().join(u'\n').toStdString();
        page.keep("empty", look.name);
    }
}

TEST(OsuCardPage, AGuestIsAskedToSignIn)
{
    // Only the third value differs between the two calls: true gives a list whose second item is
    // the login, false gives an empty list.
    const QList<design::KeyedItem> items = roomPageItems({ "profile-card", 2, true, true, std::nullopt });
    ASSERT_GE(items.size(), 2);
    EXPECT_EQ(items[1].kind, QStringLiteral("login"));
    EXPECT_EQ(items[1].payload.toMap().value(QStringLiteral("page")).toString(), QStringLiteral("profile-card"));
    EXPECT_TRUE(roomPageItems({ "profile-card", 2, false, true, std::nullopt }).isEmpty()) << "the screen's page shows";
}

} // namespace
} // namespace osu::ui
