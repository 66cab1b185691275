/*
 * Runs the onboarding page in an offscreen window and drives it with key and mouse events.
 * `GuideScene` puts the page over a fake backend with a chosen stored step and finds out which
 * step is shown by looking for its item. Moves end asynchronously, so the tests pump events until
 * the step changes, then compare the backend's call log and, in some tests, the messages caught by
 * the trap.
 */
#include "PersonalHarness.h"

#include "support/qt/MessageTrap.h"
#include "support/qt/QuickFind.h"
#include "ui/design/harness/OffscreenScene.h"

#include <gtest/gtest.h>

#include <QQmlContext>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <algorithm>
#include <string>
#include <vector>

namespace account::ui::personal::test {
namespace {

using testing_support::findItem;
using testing_support::pumpUntil;

/// The guide as the room shows it: inside the window's back input, after the room's own back
/// handler, which counts what reaches it.
struct GuideScene {
    explicit GuideScene(int storedStep, bool replay = false, bool reduced = true, QSize size = { 400, 800 })
        : harness([&] {
            PersonalState data = FakePersonalBackend::initialData();
            data.preferences.onboardingStep = storedStep;
            return data;
        }())
    {
        // Both names have to be in the context before the load, because the page's bindings read
        // `testScreen` and `testView` as it is created.
        scene.engine().rootContext()->setContextProperty(QStringLiteral("testScreen"), harness.screen.get());
        scene.engine().rootContext()->setContextProperty(QStringLiteral("testView"), &harness.view);
        design::testing::SceneTheme theme;
        theme.palette = design::paletteFor(true, "pink", "");
        theme.reduced = reduced;
        // `roomBacks` goes up only for a back press that the page did not take itself. The forced
        // focus lets key events reach the `BackInput`.
        const QByteArray qml
            = QByteArray("import QtQuick\nimport Scorvane.Design\nimport Scorvane.Account.Personal\n"
                         "BackInput { id: input; property int roomBacks: 0; focus: true\n"
                         "  Component.onCompleted: forceActiveFocus()\n"
                         "  BackHandler { onBack: input.roomBacks++ }\n"
                         "  OnboardingPage { anchors.fill: parent; screen: testScreen; view: testView; "
                         "replay: ")
            + (replay ? "true" : "false") + " } }";
        loaded = scene.load(qml, theme, size);
        // A fatal assertion cannot be used in a constructor, so the result is kept in `loaded` and
        // each test asserts it before going on.
        EXPECT_TRUE(loaded) << scene.errors().toStdString();
        (void)scene.render();
    }

    [[nodiscard]] QQuickItem* item(const char* name) const
    {
        return findItem(scene.root()->window()->contentItem(), QString::fromUtf8(name));
    }
    // Reads the controller from the item of the step on show, so it needs one to be there: with
    // none, `step()` is -1 and the lookup has no item to read from.
    [[nodiscard]] QObject* flow() const
    {
        return findItem(scene.root(), QStringLiteral("onboarding:") + QString::number(step()))
            ->property("flow")
            .value<QObject*>();
    }
    // Tries steps 0 to 3 and returns the lowest one found, or -1 when there is none.
    [[nodiscard]] int step() const
    {
        for (int s = 0; s < 4; ++s) {
            if (findItem(scene.root(), QStringLiteral("onboarding:") + QString::number(s)) != nullptr) {
                return s;
            }
        }
        return -1;
    }
    [[nodiscard]] int roomBacks() const { return scene.root()->property("roomBacks").toInt(); }
    void click(const char* name)
    {
        QQuickItem* target = item(name);
        // A failed assertion leaves only `click`; the calling test carries on and fails at its
        // next wait or check.
        ASSERT_NE(target, nullptr) << name;
        // Scrolled into view first, as the player would.
        QQuickItem* list = item("onboarding-list");
        auto* content = list->property("contentItem").value<QQuickItem*>();
        const qreal top = target->mapToItem(content, QPointF(0, 0)).y();
        // `max` keeps the upper bound of the clamp at 0 or more when the content is shorter than
        // the list. With a content height of 1200 and a list of 800 the limit is 400: a target at
        // 900 asks for 800 and gets 400, one at 60 asks for -40 and gets 0.
        const qreal limit = std::max(0.0, list->property("contentHeight").toReal() - list->height());
        list->setProperty("contentY", std::clamp(top - 100.0, 0.0, limit));
        (void)scene.render();
        // The position is mapped only now, after the scroll and the render, so the click lands on
        // the centre of where the item has moved to.
        QTest::mouseClick(scene.root()->window(), Qt::LeftButton, {},
            target->mapToScene(QPointF(target->width() / 2, target->height() / 2)).toPoint());
    }

    // Member order matters: the trap is built first and destroyed last, so it spans the set-up and
    // teardown of the others. The scene goes before the harness, whose screen and view its QML
    // refers to.
    testing_support::MessageTrap trap;
    PersonalHarness harness;
    design::testing::OffscreenScene scene;
    bool loaded = false;
};

TEST(OnboardingQml, BackAtTheWelcomeReachesTheRoomAndFromTheAppearanceGoesOneStepBack)
{
    GuideScene welcome(0);
    ASSERT_TRUE(welcome.loaded);
    EXPECT_EQ(welcome.step(), 0);
    QTest::keyClick(welcome.scene.root()->window(), Qt::Key_Escape);
    EXPECT_EQ(welcome.roomBacks(), 1);
    EXPECT_EQ(welcome.step(), 0);

    GuideScene appearance(2);
    ASSERT_TRUE(appearance.loaded);
    ASSERT_EQ(appearance.step(), 2);
    QTest::keyClick(appearance.scene.root()->window(), Qt::Key_Escape);
    // The step is stored before the page changes, so the move has to be waited for, unlike the
    // press at the welcome above.
    ASSERT_TRUE(pumpUntil([&] { return appearance.step() == 1; }));
    EXPECT_EQ(appearance.roomBacks(), 0);
    EXPECT_EQ(appearance.harness.backend->calls(), std::vector<std::string> { "onboardingStep:1" });
    ASSERT_NE(appearance.item("guide-connection"), nullptr);
    EXPECT_TRUE(appearance.trap.messages().isEmpty()) << appearance.trap.messages().join(u'\n').toStdString();
}

TEST(OnboardingQml, ASecondTapWhileTheStepIsStoredDoesNothingAndTheButtonShowsDisabled)
{
    GuideScene guide(2);
    ASSERT_TRUE(guide.loaded);
    // Set before the click, so the write hangs inside the backend and the busy state lasts long
    // enough to be seen.
    guide.harness.backend->holdWrites = true;
    guide.click("onboarding-appearance-next");
    ASSERT_TRUE(pumpUntil([&] { return guide.flow()->property("work").value<QObject*>()->property("busy").toBool(); }));
    EXPECT_FALSE(guide.item("onboarding-appearance-next")->isEnabled());
    EXPECT_FALSE(guide.item("guide-back")->isEnabled());
    guide.click("onboarding-appearance-next");
    guide.harness.backend->holdWrites = false;
    ASSERT_TRUE(pumpUntil([&] { return guide.step() == 3; }));
    // A single entry proves that the second click was dropped and not queued until the first write
    // ended.
    EXPECT_EQ(guide.harness.backend->calls(), std::vector<std::string> { "onboardingStep:3" });

    // Entering the room stores the guide as complete and hands the room back.
    guide.click("onboarding-finish");
    ASSERT_TRUE(pumpUntil([&] { return guide.harness.guideFinishes == 1; }));
    EXPECT_EQ(guide.harness.backend->calls().back(), "completeOnboarding");
}

TEST(OnboardingQml, AReplayWalksEveryStepFromTheWelcomeStoringOnlyTheFinish)
{
    // The stored step is 2 on purpose: the replay has to ignore it and open at the welcome.
    GuideScene guide(2, true);
    ASSERT_TRUE(guide.loaded);
    ASSERT_EQ(guide.step(), 0);
    guide.click("onboarding-start");
    ASSERT_TRUE(pumpUntil([&] { return guide.step() == 1; }));
    guide.click("onboarding-skip");
    ASSERT_TRUE(pumpUntil([&] { return guide.step() == 2; }));
    // The appearance step stores each choice itself.
    guide.click("appearance:dark");
    guide.click("onboarding-appearance-next");
    ASSERT_TRUE(pumpUntil([&] { return guide.step() == 3; }));
    guide.click("onboarding-finish");
    ASSERT_TRUE(pumpUntil([&] { return guide.harness.guideFinishes == 1; }));
    // The whole log is compared, so an "onboardingStep:" entry from any of the three moves, or a
    // "configure:" entry from the skipped connection step, would fail here.
    EXPECT_EQ(
        guide.harness.backend->calls(), (std::vector<std::string> { "text:appearance=dark", "completeOnboarding" }));
    EXPECT_TRUE(guide.trap.messages().isEmpty()) << guide.trap.messages().join(u'\n').toStdString();
}

TEST(OnboardingQml, SavingANewNicknameMovesToTheAppearanceStep)
{
    // Four scenes in all: reduced and full motion, each in a narrow and a wide window.
    for (const bool reduced : { true, false }) {
        for (const QSize size : { QSize(400, 800), QSize(1400, 900) }) {
            SCOPED_TRACE(testing::Message() << "reduced " << reduced << ", width " << size.width());
            GuideScene guide(1, false, reduced, size);
            ASSERT_TRUE(guide.loaded);
            ASSERT_EQ(guide.step(), 1);
            guide.click("identity-field");
            for (const QChar c : QStringLiteral("Scorvane Demo")) {
                // The characters travel as the event's text, since `Qt::Key_unknown` itself names
                // no letter.
                QTest::sendKeyEvent(QTest::Click, guide.scene.root()->window(), Qt::Key_unknown, QString(c), {});
            }
            guide.click("onboarding-next");
            ASSERT_TRUE(pumpUntil([&] { return guide.step() == 2; }));
            // Thirty frames of 16 ms, about half a second, give a transition time to play out, so
            // the check below looks at the settled page and not at one halfway through.
            for (int frame = 0; frame < 30; ++frame) {
                QTest::qWait(16);
                (void)guide.scene.render();
            }
            ASSERT_NE(guide.item("guide-appearance"), nullptr);
            // Only the first call is compared: the nickname has to be saved before anything else
            // is written.
            EXPECT_EQ(guide.harness.backend->calls().front(), "configure:nickname=Scorvane Demo");
        }
    }
}

} // namespace
} // namespace account::ui::personal::test
