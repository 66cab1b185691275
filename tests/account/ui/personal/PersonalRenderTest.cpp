/*
 * Draws the pages of the personal module offscreen and fails when one warns, misses an item it
 * should show or gives that item no area. A test puts a harness into some state and hands
 * renderEveryLook the QML with the object names to find. The helper loads the QML afresh for each
 * look, lets events run, calls the optional settle step, renders and then checks. Content that
 * must first be opened, such as the accent editor, is opened in the settle step. The harness
 * outlives each render, so a change to its screen carries over to the next one.
 */
#include "AboutHarness.h"

#include "support/qt/MessageTrap.h"
#include "support/qt/QuickFind.h"
#include "support/qt/RenderLooks.h"
#include "ui/design/harness/OffscreenScene.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QQmlContext>
#include <QQuickItem>
#include <QQuickWindow>

#include <functional>

namespace account::ui::personal::test {
namespace {

using testing_support::findItem;
using testing_support::Look;
using testing_support::pumpUntil;

// A narrow and a wide window size. Each look carries its size, a dark flag and the name used in
// messages and picture names.
constexpr auto kLooks = testing_support::everyLook({ 360, 800 }, { 1100, 800 });

/// Renders `qml` (a page of the module over `testScreen` and `testView`) in every look: it must
/// load without a warning, show each of `expected` and draw more than a blank frame.
/// SCORVANE_RENDER_DIR keeps the pictures for a look by eye.
void renderEveryLook(PersonalHarness& harness, const char* name, const QByteArray& qml,
    const std::vector<const char*>& expected, const std::function<void(design::testing::OffscreenScene&)>& settle = {})
{
    for (const Look& look : kLooks) {
        // Set up before the scene, so that warnings raised while the page loads are caught too.
        testing_support::MessageTrap trap;
        design::testing::OffscreenScene scene;
        // Both names must be in the root context before the load, since the page's bindings read
        // them as it is created. The engine does not own these objects; the harness has to outlive
        // the scene.
        scene.engine().rootContext()->setContextProperty(QStringLiteral("testScreen"), harness.screen.get());
        scene.engine().rootContext()->setContextProperty(QStringLiteral("testView"), &harness.view);
        design::testing::SceneTheme theme;
        theme.palette = design::paletteFor(look.dark, "pink", "");
        theme.reduced = true;
        // The imports end in a newline, so `qml` may go on with imports of its own before its root
        // object. A failure here leaves this helper only: the remaining looks are skipped, but the
        // calling test goes on.
        ASSERT_TRUE(scene.load("import QtQuick\nimport Scorvane.Account.Personal\n" + qml, theme, look.size))
            << name << ' ' << scene.errors().toStdString();
        (void)pumpUntil([] { return false; }, std::chrono::milliseconds(30));
        if (settle) {
            // An ASSERT that fails inside the step returns from the step alone; the render and the
            // checks below still run.
            settle(scene);
        }
        // Rendered before the trap is read, so that warnings raised while drawing count as well.
        const QImage image = scene.render();
        EXPECT_TRUE(trap.messages().isEmpty())
            << name << ' ' << look.name << ": " << trap.messages().join(u'\n').toStdString();
        for (const char* item : expected) {
            // The search starts at the window's content item, above the page's root, so it also
            // finds sheets and dialogs placed outside the page. Names are read as UTF-8 because
            // some hold Chinese text.
            QQuickItem* found = findItem(scene.root()->window()->contentItem(), QString::fromUtf8(item));
            ASSERT_NE(found, nullptr) << name << ' ' << look.name << ": " << item;
            // Visibility takes in the parents: an item inside a hidden one fails here.
            EXPECT_TRUE(found->isVisible()) << name << ' ' << look.name << ": " << item;
            // A visible item can still be collapsed: 300 wide by 0 high gives 0 and fails.
            EXPECT_GT(found->width() * found->height(), 0) << name << ' ' << look.name << ": " << item;
        }
        // `name` is part of the file name, so two renders of the same page need different names or
        // the second picture replaces the first.
        testing_support::keepRender(
            image, QStringLiteral("personal-%1-%2.png").arg(QString::fromLatin1(name), QString::fromLatin1(look.name)));
    }
}

// Fake data with a nickname and the failed flag set, the state in which the header has to show
// "my-header-error".
PersonalState failedRefresh()
{
    PersonalState data = FakePersonalBackend::initialData();
    data.preferences.nickname = "Player";
    data.failed = true;
    return data;
}

TEST(PersonalRender, MyPage)
{
    PersonalHarness harness(failedRefresh());
    renderEveryLook(harness, "my", "MyPage { screen: testScreen; view: testView }",
        { "my-header", "my-header-person", "my-header-refresh", "my-header-error", "menu:账号", "menu:记录",
            "menu:设置", "menu:about" });
}

TEST(PersonalRender, AppearancePageAndTheAccentEditor)
{
    PersonalHarness harness;
    renderEveryLook(harness, "appearance", "AppearancePage { screen: testScreen; view: testView }",
        { "appearance-mode", "appearance-accent", "appearance-title-language", "appearance-effects",
            "effect:statusBlur", "accent:custom" });
    // The same page again, now with the editor opened by the settle step. Every look loads a new
    // page, so the step runs once for each.
    renderEveryLook(harness, "accent-editor", "AppearancePage { screen: testScreen; view: testView }",
        { "sheet-panel", "accent-square", "accent-hue", "accent-hex", "accent-preview-dark", "accent-apply" },
        [](design::testing::OffscreenScene& scene) {
            QObject* controller = scene.root()->property("controller").value<QObject*>();
            ASSERT_NE(controller, nullptr);
            // Called by name, so a renamed method still compiles; the missing "accent-square" is
            // then what fails.
            QMetaObject::invokeMethod(controller, "openCustomColor");
            (void)pumpUntil([&] {
                // The outcome of this wait is dropped, because the expected list reports a missing
                // editor with the name of the look.
                return findItem(scene.root()->window()->contentItem(), QStringLiteral("accent-square")) != nullptr;
            });
        });
}

TEST(PersonalRender, ConnectionPage)
{
    PersonalHarness harness;
    renderEveryLook(harness, "connection", "ConnectionPage { screen: testScreen; view: testView }",
        { "identity-status", "identity-status-unset", "query-identity-fields", "identity-field", "connection-save",
            "signup-guide", "signup-guide-windows-note", "signup-open" });
    // Demo mode goes in through the initial data, hence a second harness. The status item changes
    // from "identity-status-unset" to "identity-status-set".
    PersonalState demo = FakePersonalBackend::initialData();
    demo.preferences.demoMode = true;
    PersonalHarness inDemo(demo);
    renderEveryLook(inDemo, "connection-demo", "ConnectionPage { screen: testScreen; view: testView }",
        { "identity-status-set", "connection-exit-demo" });
}

TEST(PersonalRender, HelpPages)
{
    PersonalHarness harness;
    renderEveryLook(harness, "help", "HelpPage { screen: testScreen; view: testView }",
        { "help-intro", "help-topics", "help-topic:signup", "help-topic:feedback" });
    // No topic has been opened on this harness yet, and the detail page then shows "signup". This
    // render has to stay ahead of openHelpTopic below.
    renderEveryLook(harness, "help-signup", "HelpDetailPage { screen: testScreen; view: testView }",
        { "help-detail:signup", "help-signup-guide", "help-signup-trouble", "help-client-guide" });
    harness.screen->openHelpTopic(QStringLiteral("update"));
    renderEveryLook(
        harness, "help-update", "HelpDetailPage { screen: testScreen; view: testView }", { "help-detail:update" });
}

TEST(PersonalRender, AccountPageAsTheGuestAndTheProfileEditorOpen)
{
    PersonalHarness harness;
    renderEveryLook(harness, "account-guest", "AccountPage { screen: testScreen; view: testView }",
        { "login-required", "login-required-button" });
    // The card is put in an Item to give it a width, and its editor is opened as soon as it is
    // complete. toggleEditing flips the state, which works because each look creates a new card.
    renderEveryLook(harness, "profile",
        "Item { ProfileCard { width: parent.width; screen: testScreen; note: \"alice@example.com\"; "
        "Component.onCompleted: controller.toggleEditing() } }",
        { "profile-card", "profile-person", "profile-note", "profile-qq", "profile-name", "profile-save" });
}

TEST(PersonalRender, EveryStepOfTheGuide)
{
    // One row for each step, with the picture name and the items. The "onboarding:N" entry proves
    // that the page stands at the step asked for and not at another.
    const struct {
        int step;
        const char* name;
        std::vector<const char*> expected;
    } steps[] {
        { 0, "guide-welcome",
            { "onboarding:0", "guide-header", "guide-step-chip", "guide-progress", "guide-welcome", "guide-emblem",
                "guide-features", "onboarding-start" } },
        { 1, "guide-connection",
            { "onboarding:1", "guide-back", "guide-connection", "guide-hero", "query-identity-fields",
                "onboarding-next", "onboarding-skip", "signup-guide" } },
        { 2, "guide-appearance",
            { "onboarding:2", "guide-appearance", "appearance-mode", "appearance-accent",
                "onboarding-appearance-next" } },
        { 3, "guide-finish", { "onboarding:3", "guide-finish", "guide-summary", "onboarding-finish" } },
    };
    for (const auto& s : steps) {
        // The step is part of the initial data, so each row gets its own state and harness.
        PersonalState data = FakePersonalBackend::initialData();
        data.preferences.onboardingStep = s.step;
        data.preferences.nickname = "Kite";
        PersonalHarness harness(data);
        renderEveryLook(harness, s.name, "OnboardingPage { screen: testScreen; view: testView }", s.expected);
    }
}

void openReleaseHistory(design::testing::OffscreenScene& scene)
{
    QQuickItem* button = findItem(scene.root()->window()->contentItem(), QStringLiteral("release-history-open"));
    ASSERT_NE(button, nullptr);
    // Emits the button's signal directly, so the button need not be within the window's visible
    // part, as a real click would require.
    QMetaObject::invokeMethod(button, "clicked");
    // The list must exist before the expected items are looked up; the short wait after it lets
    // pending events run before the picture is taken.
    ASSERT_TRUE(pumpUntil([&] {
        return findItem(scene.root()->window()->contentItem(), QStringLiteral("release-history-list")) != nullptr;
    }));
    (void)pumpUntil([] { return false; }, std::chrono::milliseconds(30));
}

TEST(PersonalRender, AboutWithTheUpdatePanelAndItsReleaseHistory)
{
    AboutHarness about(true);
    // Owned by `about`, which must stay alive as long as this reference is used.
    PersonalHarness& harness = *about.harness;
    renderEveryLook(harness, "about", "AboutPage { screen: testScreen; view: testView }",
        { "about-header", "about-version", "about-author", "about-guide", "service-notice-entry", "app-update",
            "release-history-open", "about-feedback", "about-link:反馈QQ群", "about-download" });
    renderEveryLook(harness, "about-history", "AboutPage { screen: testScreen; view: testView }",
        { "dialog-card", "release-history-list", "release-history-0.2.32", "release-history-close" },
        openReleaseHistory);
}

TEST(PersonalRender, AboutWithoutAnUpdaterAndTheWhatsNewDialog)
{
    // Without the updater the page is expected to show "about-update-note" and
    // "about-release-history" in place of the update panel.
    AboutHarness about(false);
    PersonalHarness& harness = *about.harness;
    renderEveryLook(harness, "about-no-updater", "AboutPage { screen: testScreen; view: testView }",
        { "about-update-note", "about-release-history", "about-feedback", "about-legal" });
    // The dialog is rendered alone, with fixed lines, so it depends on no release data; only its
    // links come from the harness's screen.
    renderEveryLook(harness, "whats-new",
        "import Scorvane.Platform\nItem { ReleaseNotesDialog { shown: true; title: \"tarn Wick 0.2.13 更新内容\"; "
        "lines: [\"新增 DJ POWER 目标，可为每个键数单独设置。\", \"吃分推荐根据目标给出分步计划。\"]; "
        "links: testScreen.links; feedbackLink: \"https://qun.example/universal-share/share\" } }",
        { "dialog-card", "dialog-title", "release-notes-line", "release-notes-feedback", "release-notes-close" });
}

} // namespace
} // namespace account::ui::personal::test
