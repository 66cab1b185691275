/*
 * Tests the guide's texts and its two controllers without QML. `Guide` and `Connection` attach a
 * controller to a `PersonalHarness`, whose fake backend can hold or fail a write. Saves run
 * asynchronously, so a test starts an action, pumps until the work is idle or a signal has
 * arrived, and then compares the step, the message and the backend's call log. The harness has to
 * outlive the controller, which is given its screen as a plain pointer.
 */
#include "PersonalHarness.h"

#include "account/ui/personal/GuideTexts.h"
#include "account/ui/personal/OnboardingConnectionController.h"
#include "account/ui/personal/OnboardingController.h"

#include "core/Failure.h"
#include "ui/room/ScreenWork.h"

#include <gtest/gtest.h>

#include <QSignalSpy>

#include <stdexcept>
#include <string>
#include <vector>

namespace account::ui::personal::test {
namespace {

using testing_support::pumpUntil;

// Puts the step straight into the initial state, past the range check of `storeOnboardingStep`, so
// tests can also start from values such as 7.
PersonalState storedStep(int step)
{
    PersonalState data = FakePersonalBackend::initialData();
    data.preferences.onboardingStep = step;
    return data;
}

/// A guide over `harness` as QML makes it: screen and replay set, then complete.
struct Guide {
    // Completion comes last because the first step depends on both settings: a replay opens at 0,
    // an automatic guide at the stored step.
    Guide(PersonalHarness& harness, bool replay)
    {
        flow.setScreen(harness.screen.get());
        flow.setReplay(replay);
        flow.componentComplete();
    }

    /// Moves on and waits until the move has ended.
    bool next()
    {
        const int before = flow.step();
        flow.next();
        // Asks for an idle controller and a changed step. A failed write leaves the step as it
        // was, so this helper does not suit a move that is meant to fail; those tests wait for
        // idle alone.
        return pumpUntil([&] { return !flow.work()->busy() && flow.step() != before; });
    }

    OnboardingController flow;
    // Declared after `flow`, which it watches, and built before the constructor body runs, so a
    // `done` emitted during set-up would be counted too.
    QSignalSpy done { &flow, &OnboardingController::done };
};

TEST(GuideTextsTest, StepsChipsAndThePagePadding)
{
    // A stored step outside 0 to 3, on either side, shows the last step: both 7 and -1 give 3. The
    // chip counts from one, so step 2 reads "3 / 4".
    const struct {
        int stored;
        int shown;
        const char* chip;
        const char* description;
    } steps[] {
        { 0, 0, "1 / 4", "第 1 步，共 4 步" },
        { 2, 2, "3 / 4", "第 3 步，共 4 步" },
        { 3, 3, "4 / 4", "第 4 步，共 4 步" },
        { 7, 3, "4 / 4", "第 4 步，共 4 步" },
        { -1, 3, "4 / 4", "第 4 步，共 4 步" },
    };
    for (const auto& s : steps) {
        EXPECT_EQ(guideStepShown(s.stored), s.shown) << s.stored;
        EXPECT_EQ(guideStepChip(s.shown), s.chip) << s.stored;
        EXPECT_EQ(guideProgressDescription(s.shown), s.description) << s.stored;
    }
    // The widths fit half of what exceeds 600, but at least 20: 1000 gives 200 and 641 gives 20.5,
    // while 620 would give 10 and is raised to 20.
    const struct {
        double width;
        double padding;
    } widths[] { { 1000, 200 }, { 620, 20 }, { 640, 20 }, { 641, 20.5 }, { 360, 20 } };
    for (const auto& w : widths) {
        EXPECT_DOUBLE_EQ(guidePagePadding(w.width), w.padding) << w.width;
    }
}

TEST(GuideTextsTest, TheFinishStepSumsUpTheIdentityAndTheAppearance)
{
    // A nickname of spaces alone, the full-width U+3000 included, counts as none. The token is
    // named even without a nickname, and an unknown method reads like "nickname".
    const struct {
        const char* nickname;
        const char* method;
        const char* summary;
    } identities[] {
        { "", "nickname", "尚未绑定" },
        { " \u3000", "nickname", "尚未绑定" },
        { "", "token", "已配置 Token" },
        { "Kite", "token", "Kite · Token" },
        { "Kite", "nickname", "Kite" },
        { "Kite", "other", "Kite" },
    };
    for (const auto& i : identities) {
        EXPECT_EQ(identitySummary(i.nickname, i.method), i.summary) << i.nickname << '/' << i.method;
    }
    // Matching is exact, case included: "Dark" falls back to the system appearance and "EN" to
    // Korean titles. An unknown accent such as "violet" falls back to gold, although the fake's
    // initial accent is silver.
    const struct {
        const char* appearance;
        const char* accent;
        const char* language;
        const char* summary;
    } looks[] {
        { "system", "gold", "ko", "跟随系统 · 金色 · 韩文曲名" },
        { "dark", "pink", "en", "深色 · 樱花粉 · 英文曲名" },
        { "light", "silver", "ko", "浅色 · 银白 · 韩文曲名" },
        { "Dark", "custom", "EN", "跟随系统 · 自定义 · 韩文曲名" },
        { "", "violet", "", "跟随系统 · 金色 · 韩文曲名" },
    };
    for (const auto& l : looks) {
        EXPECT_EQ(appearanceSummary(l.appearance, l.accent, l.language), l.summary) << l.appearance;
    }
}

TEST(OnboardingControllerTest, AReplayStartsAtTheWelcomeStoresNoMoveAndFinishesOnce)
{
    PersonalHarness harness(storedStep(2));
    Guide guide(harness, true);
    EXPECT_EQ(guide.flow.step(), 0);
    ASSERT_TRUE(guide.next());
    ASSERT_TRUE(guide.next());
    EXPECT_EQ(guide.flow.step(), 2);
    EXPECT_TRUE(guide.flow.forward());
    // Two moves have been made by now, and neither has reached the backend.
    EXPECT_TRUE(harness.backend->calls().empty());
    ASSERT_TRUE(guide.next());
    guide.flow.finish();
    ASSERT_TRUE(pumpUntil([&] { return guide.done.count() == 1; }));
    EXPECT_EQ(harness.backend->calls(), std::vector<std::string> { "completeOnboarding" });
    const PersonalPreferences& prefs = harness.screen->state().preferences;
    // `done` does not promise that the new preferences have already reached the screen, so they
    // are waited for separately.
    ASSERT_TRUE(pumpUntil([&] { return harness.screen->state().preferences.onboardingComplete; }));
    EXPECT_EQ(prefs.onboardingStep, 0);
    // Counted again after the further pumping, to catch a second signal that arrives late.
    EXPECT_EQ(guide.done.count(), 1);
}

TEST(OnboardingControllerTest, TheAutomaticGuideResumesWhereItWasAndStoresEachMoveFirst)
{
    PersonalHarness far(storedStep(7));
    Guide atEnd(far, false);
    EXPECT_EQ(atEnd.flow.step(), 3);

    PersonalHarness harness(storedStep(1));
    Guide guide(harness, false);
    EXPECT_EQ(guide.flow.step(), 1);
    harness.backend->holdWrites = true;
    guide.flow.next();
    // The step stays until it is stored; a second tap meanwhile does nothing.
    EXPECT_TRUE(guide.flow.work()->busy());
    guide.flow.next();
    // Back is the guide's from step 1 on, and waits for nothing either.
    EXPECT_TRUE(guide.flow.back());
    EXPECT_EQ(guide.flow.step(), 1);
    harness.backend->holdWrites = false;
    ASSERT_TRUE(pumpUntil([&] { return !guide.flow.work()->busy(); }));
    EXPECT_EQ(guide.flow.step(), 2);
    // One entry shows that neither the second tap nor the back press was kept for later.
    EXPECT_EQ(harness.backend->calls(), std::vector<std::string> { "onboardingStep:2" });
}

TEST(OnboardingControllerTest, BackAtTheWelcomeIsTheRoomsAndFromLaterStepsGoesOneBack)
{
    PersonalHarness harness(storedStep(2));
    Guide guide(harness, false);
    ASSERT_EQ(guide.flow.step(), 2);
    EXPECT_TRUE(guide.flow.back());
    ASSERT_TRUE(pumpUntil([&] { return !guide.flow.work()->busy(); }));
    EXPECT_EQ(guide.flow.step(), 1);
    EXPECT_FALSE(guide.flow.forward());
    EXPECT_EQ(harness.backend->calls(), std::vector<std::string> { "onboardingStep:1" });

    PersonalHarness atWelcome;
    Guide first(atWelcome, false);
    // False hands the press on to the room; no work is started and nothing is written.
    EXPECT_FALSE(first.flow.back());
    EXPECT_FALSE(first.flow.work()->busy());
    EXPECT_TRUE(atWelcome.backend->calls().empty());
}

TEST(OnboardingControllerTest, AFailedWriteKeepsTheStepAndSaysSoAndAFailedFinishKeepsTheGuide)
{
    PersonalHarness harness(storedStep(2));
    Guide guide(harness, false);
    // A `core::Failure` is an expected error: the player gets the message, but `reported` stays at
    // 0. The `runtime_error` further down gets the same message and is counted.
    harness.backend->failWrite = std::make_exception_ptr(core::Failure("disk full"));
    guide.flow.next();
    ASSERT_TRUE(pumpUntil([&] { return !guide.flow.work()->busy(); }));
    EXPECT_EQ(guide.flow.step(), 2);
    EXPECT_EQ(harness.nextPosted(), std::optional<std::string>("设置未保存，请重试"));
    EXPECT_EQ(harness.reported, 0);

    // The same move now succeeds with no reset, since the backend drops a planted failure as it
    // throws it.
    ASSERT_TRUE(guide.next());
    ASSERT_EQ(guide.flow.step(), 3);
    // Whatever the store throws, the player reads the same; what it did not expect is reported.
    harness.backend->failWrite = std::make_exception_ptr(std::runtime_error("protobuf: bad wire type"));
    guide.flow.finish();
    ASSERT_TRUE(pumpUntil([&] { return !guide.flow.work()->busy(); }));
    EXPECT_EQ(guide.done.count(), 0);
    EXPECT_EQ(guide.flow.step(), 3);
    EXPECT_EQ(harness.nextPosted(), std::optional<std::string>("设置未保存，请重试"));
    EXPECT_EQ(harness.reported, 1);
    EXPECT_FALSE(harness.screen->state().preferences.onboardingComplete);

    // Shows that a failed finish leaves the guide usable: a second try emits `done`.
    guide.flow.finish();
    ASSERT_TRUE(pumpUntil([&] { return guide.done.count() == 1; }));
}

TEST(OnboardingControllerTest, TheFinishSummaryFollowsTheStoredPreferences)
{
    PersonalHarness harness(storedStep(3));
    Guide guide(harness, false);
    EXPECT_EQ(guide.flow.identitySummary(), QStringLiteral("尚未绑定"));
    EXPECT_EQ(guide.flow.appearanceSummary(), QStringLiteral("跟随系统 · 银白 · 韩文曲名"));
    // The three fields change in one publish, so once the identity summary is new the appearance
    // summary can be checked without another wait.
    harness.backend->publish([](PersonalState& data) {
        data.preferences.nickname = "Kite";
        data.preferences.method = "token";
        data.preferences.appearance = "dark";
    });
    ASSERT_TRUE(pumpUntil([&] { return guide.flow.identitySummary() == QStringLiteral("Kite · Token"); }));
    EXPECT_EQ(guide.flow.appearanceSummary(), QStringLiteral("深色 · 银白 · 韩文曲名"));
    // The step is taken once: a later stored step does not move the guide.
    harness.backend->publish([](PersonalState& data) { data.preferences.onboardingStep = 1; });
    // Waits until the screen has the new step; checked earlier, the unchanged guide would prove
    // nothing.
    ASSERT_TRUE(pumpUntil([&] { return harness.screen->state().preferences.onboardingStep == 1; }));
    EXPECT_EQ(guide.flow.step(), 3);
}

/// The connection step over a data space that stores `nickname` by `method`.
struct Connection {
    Connection(const char* nickname, const char* method)
        : harness([&] {
            PersonalState data = FakePersonalBackend::initialData();
            data.preferences.nickname = nickname;
            data.preferences.method = method;
            return data;
        }())
    {
        // Attaching the screen makes the stored method the selected one. The token field starts
        // empty even when a token is the stored method.
        step.setScreen(harness.screen.get());
    }

    PersonalHarness harness;
    OnboardingConnectionController step;
    QSignalSpy advanced { &step, &OnboardingConnectionController::advance };
};

TEST(OnboardingConnectionTest, AnUnchangedIdentityMovesOnWithoutASaveAndANewOneIsSaved)
{
    // `nickname` and `method` are what is stored, `method_` and the typed fields are what the
    // player enters, and `calls` is the whole expected log. Spaces around a nickname do not make
    // it new, so " ABC " over "ABC" saves nothing. A token is handed over exactly as typed, spaces
    // included, and an empty field over a stored token keeps that token.
    const struct {
        const char* name;
        const char* nickname;
        const char* method;
        QString method_;
        QString typedNickname;
        QString typedToken;
        std::vector<std::string> calls;
    } cases[] {
        { "same nickname", "ABC", "nickname", QStringLiteral("nickname"), QStringLiteral("ABC"), {}, {} },
        { "same nickname with spaces", "ABC", "nickname", QStringLiteral("nickname"), QStringLiteral(" ABC "), {}, {} },
        { "another nickname", "ABC", "nickname", QStringLiteral("nickname"), QStringLiteral("ABD"), {},
            { "configure:nickname=ABD" } },
        { "a stored token, none typed", "", "token", QStringLiteral("token"), {}, {}, {} },
        { "a new token", "", "token", QStringLiteral("token"), {}, QStringLiteral(" t0ken "),
            { "configure:token= t0ken " } },
    };
    for (const auto& c : cases) {
        Connection connection(c.nickname, c.method);
        EXPECT_EQ(connection.step.method(), QString::fromLatin1(c.method)) << c.name;
        EXPECT_TRUE(connection.step.token().isEmpty()) << c.name;
        connection.step.setMethod(c.method_);
        connection.step.setNickname(c.typedNickname);
        connection.step.setToken(c.typedToken);
        connection.step.next();
        // Both ways through, with and without a save, have to emit `advance` once.
        ASSERT_TRUE(pumpUntil([&] { return connection.advanced.count() == 1; })) << c.name;
        EXPECT_EQ(connection.harness.backend->calls(), c.calls) << c.name;
        // Matters for the new-token case: the typed token is gone from the field once it has been
        // saved.
        EXPECT_TRUE(connection.step.token().isEmpty()) << c.name;
        EXPECT_TRUE(connection.step.error().isEmpty()) << c.name;
    }
}

TEST(OnboardingConnectionTest, NothingToSaveAFailedSaveAndSkipping)
{
    const QString nothing = QStringLiteral("请填写昵称或Token，也可以暂时先看看");
    Connection unbound("", "nickname");
    EXPECT_FALSE(unbound.step.statusShown());
    // Spaces alone are treated like an empty field.
    unbound.step.setNickname(QStringLiteral("  "));
    unbound.step.next();
    EXPECT_EQ(unbound.step.error(), nothing);
    unbound.step.setNickname(QStringLiteral("K"));
    EXPECT_TRUE(unbound.step.error().isEmpty()) << "an edit clears it";

    // Choosing the token with its field empty is nothing to save, a stored nickname or not.
    Connection named("ABC", "nickname");
    EXPECT_TRUE(named.step.statusShown());
    // The stored nickname does not count for the token method, so the step stays and asks for
    // input instead of moving on as unchanged.
    named.step.setMethod(QStringLiteral("token"));
    named.step.next();
    EXPECT_EQ(named.step.error(), nothing);
    EXPECT_EQ(named.advanced.count(), 0);

    Connection failing("", "token");
    // A stored token method is enough for the status to show, even with no nickname.
    EXPECT_TRUE(failing.step.statusShown());
    failing.step.setToken(QStringLiteral("secret"));
    failing.harness.backend->failConfigure = std::make_exception_ptr(core::Failure("Keychain locked"));
    // The backend waits before it throws, so the save is first seen running and fails only after
    // the release.
    failing.harness.backend->holdWrites = true;
    failing.step.next();
    EXPECT_TRUE(failing.step.work()->busy());
    // Both are ignored while the save runs: the log below has one entry, and `advance` has not
    // been emitted.
    failing.step.next();
    failing.step.skip();
    failing.harness.backend->holdWrites = false;
    ASSERT_TRUE(pumpUntil([&] { return !failing.step.work()->busy(); }));
    EXPECT_EQ(failing.step.error(), QStringLiteral("配置未保存，请重试或暂时先看看"));
    // A failed save keeps the typed token, so the player can retry without entering it again.
    EXPECT_EQ(failing.step.token(), QStringLiteral("secret"));
    EXPECT_EQ(failing.advanced.count(), 0);
    EXPECT_EQ(failing.harness.backend->calls(), std::vector<std::string> { "configure:token=secret" });

    // Once idle, skipping moves on without a save and clears the typed token; the log still holds
    // only the failed attempt.
    failing.step.skip();
    EXPECT_EQ(failing.advanced.count(), 1);
    EXPECT_TRUE(failing.step.token().isEmpty());
    EXPECT_EQ(failing.harness.backend->calls().size(), 1U);
}

} // namespace
} // namespace account::ui::personal::test
