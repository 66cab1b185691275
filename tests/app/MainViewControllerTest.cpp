#include "app/MainViewController.h"

#include "AppTestEnvironment.h"
#include "RootWindow.h"

#include "account/AccountBinding.h"
#include "account/Credential.h"
#include "account/ServiceNotices.h"
#include "app/Application.h"
#include "app/UserGameGraph.h"
#include "core/async/Dispatchers.h"
#include "core/async/MainDispatcher.h"
#include "core/async/ScopedMainDispatcher.h"
#include "core/async/SystemClock.h"
#include "core/async/desktop/QtMainDispatcher.h"
#include "support/qt/MainBarrier.h"
#include "support/qt/PumpUntil.h"
#include "ui/design/Palette.h"
#include "ui/design/PlatformUi.h"
#include "ui/design/Theme.h"
#include "ui/images/ImageLoader.h"
#include "ui/images/ImageLoaders.h"

#include <gtest/gtest.h>

#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QTest>

#include <exception>
#include <future>
#include <memory>
#include <optional>
#include <string>

namespace app {
namespace {

TEST(MainViewControllerCalls, EachGivesANewRootOfTheOneStartedApplication)
{
    testing::AppTestEnvironment surroundings;
    core::QtMainDispatcher mainDispatcher;
    images::ImageLoaders& loaders = surroundings.loaders;
    int applicationsBuilt = 0;
    MainViewController controller([&] {
        ++applicationsBuilt;
        return std::make_unique<Application>(surroundings.environment());
    });
    controller.engine().addImportPath(QStringLiteral("qrc:/qt/qml"));
    EXPECT_EQ(controller.application(), nullptr);
    // The root's screens follow their state on Main, as in the app. Main goes before the
    // application, which then waits for its tasks as it closes.
    core::ScopedMainDispatcher installedMain(mainDispatcher);

    const auto first = controller.makeRootView();
    Application* application = controller.application();
    const auto second = controller.makeRootView();

    EXPECT_NE(first.get(), second.get());
    EXPECT_EQ(controller.application(), application);
    EXPECT_EQ(applicationsBuilt, 1);
    ASSERT_NE(application, nullptr);
    EXPECT_TRUE(application->started());
    (void)loaders.get();
    EXPECT_EQ(surroundings.imageFactoryCalls, 1) << "start installed the application's image loader";

    for (const auto* view : { first.get(), second.get() }) {
        EXPECT_EQ(view->status(), QQuickView::Ready)
            << qPrintable(view->errors().isEmpty() ? QString() : view->errors().first().toString());
        ASSERT_NE(view->rootObject(), nullptr);
        EXPECT_NE(view->rootObject()->findChild<QQuickItem*>(QStringLiteral("account-area")), nullptr);
    }
}

using testing::RootWindow;

const char* const kNotice = R"({"id":"0e0e0e0e-0000-4000-8000-000000000001","title":"维护公告","body":"今晚维护"})";

void typeInto(const RootWindow& root, const char* field, const QString& text)
{
    root.click(field);
    ASSERT_TRUE(testing_support::pumpUntil([&] { return root.item(field)->hasActiveFocus(); })) << field;
    for (const QChar unit : text) {
        QTest::keyClick(root.item(field)->window(), unit.toLatin1(), Qt::NoModifier, 20);
    }
}

TEST(RootContent, APendingNoticeWaitsForTheSignInThenPopsUpOverTheRoomWithTheKeyboard)
{
    testing::AppTestEnvironment surroundings;
    surroundings.accountService.addAccount(
        { "a11ce000-0000-4000-8000-000000000001", "alice@example.com", account::deriveCredential(u"correct horse") });
    surroundings.accountService.publish(
        std::string(R"({"schema":1,"server_time":1700000000,"notices":[)") + kNotice + R"(],"policy":{}})");
    RootWindow root(surroundings);
    ASSERT_TRUE(testing_support::pumpUntil(
        [&] { return root.shows("login-email-input") && root.application().notices().state().value().ready; }));
    ASSERT_TRUE(testing_support::drainMain());
    EXPECT_FALSE(root.shows("service-notice-dialog")) << "no notice over the sign-in screen";

    typeInto(root, "login-email-input", QStringLiteral("alice@example.com"));
    typeInto(root, "login-password-input", QStringLiteral("correct horse"));
    EXPECT_EQ(root.item("login-email-input")->property("text").toString(), QStringLiteral("alice@example.com"));
    EXPECT_FALSE(root.shows("service-notice-dialog"));

    root.click("login-submit");
    ASSERT_TRUE(root.showsSoon("djmax-room"));
    ASSERT_TRUE(root.showsSoon("service-notice-dialog")) << "the notice follows the sign-in";
    QQuickItem* dialog = root.item("service-notice-dialog");
    EXPECT_EQ(design::Theme::of(dialog)->palette(), design::Theme::of(root.item("djmax-room"))->palette())
        << "the notice wears the palette of the room it sits on";
    QQuickItem* keyboard = dialog->window()->activeFocusItem();
    EXPECT_TRUE(
        keyboard != nullptr && (keyboard == dialog->parentItem() || dialog->parentItem()->isAncestorOf(keyboard)))
        << "the dialog holds the keyboard";
    QTest::keyClick(dialog->window(), Qt::Key_Return);
    EXPECT_TRUE(testing_support::pumpUntil([&] { return !root.shows("service-notice-dialog"); }));
}

TEST(RootContent, TheAccountAreaWearsTheSilverPaletteOfTheSystemAppearance)
{
    testing::AppTestEnvironment surroundings;
    RootWindow root(surroundings);
    ASSERT_TRUE(root.showsSoon("login-guest"));
    design::PlatformUi* platform = design::PlatformUi::of(root.engine());
    for (const bool dark : { false, true, false }) {
        platform->setSystemDark(dark);
        EXPECT_EQ(design::Theme::of(root.item("account-area"))->palette(),
            design::ThemePalette(design::paletteFor(dark, "silver", "#D8DFEC")));
        const QRgb background = dark ? qRgb(0x05, 0x05, 0x05) : qRgb(0xF3, 0xF5, 0xFA);
        EXPECT_TRUE(testing_support::pumpUntil([&] { return root.grab().pixel(2, 2) == background; }))
            << std::hex << root.grab().pixel(2, 2);
    }
}

TEST(RootContent, AForcedUpdateShowsTheAnnouncementInPlaceOfTheAccountArea)
{
    testing::AppTestEnvironment surroundings;
    surroundings.accountService.publish(std::string(R"({"schema":1,"server_time":1700000000,"notices":[)") + kNotice
            + R"(],"policy":{"mode":"force","minimum_code":2100000000,"target_code":2100000000,)"
              R"("announcement_id":"0e0e0e0e-0000-4000-8000-000000000001"}})",
        { { "0e0e0e0e-0000-4000-8000-000000000001", kNotice } });
    RootWindow root(surroundings);
    EXPECT_TRUE(testing_support::pumpUntil([&] { return root.shows("force-announcement"); }));
    EXPECT_FALSE(root.shows("account-area"));
    EXPECT_FALSE(root.shows("service-notice-dialog"));
}

TEST(RootContent, AFreshStartOffersTheLoginAndALaterStartAfterASkipShowsTheGuestRooms)
{
    const auto drawn = [](const QImage& frame) {
        int other = 0;
        for (int y = 0; y < frame.height(); y += 4) {
            for (int x = 0; x < frame.width(); x += 4) {
                other += frame.pixel(x, y) != frame.pixel(0, 0) ? 1 : 0;
            }
        }
        return other > 20;
    };
    testing::AppTestEnvironment surroundings;
    {
        RootWindow root(surroundings);
        ASSERT_TRUE(testing_support::pumpUntil([&] { return root.shows("login-guest"); }));
        EXPECT_TRUE(drawn(root.grab()));
    }
    account::AccountBinding::forApp()->guestMode(true);
    RootWindow root(surroundings);
    ASSERT_TRUE(testing_support::pumpUntil([&] { return root.shows("account-rooms"); }));
    EXPECT_TRUE(root.shows("account-bar-sign-in"));
    EXPECT_TRUE(testing_support::pumpUntil([&] { return root.shows("djmax-room"); }))
        << "the room over the guest graph";
    EXPECT_TRUE(drawn(root.grab()));
}

} // namespace
} // namespace app
