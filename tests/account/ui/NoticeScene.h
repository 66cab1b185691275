#pragma once

#include "account/NativePreferences.h"
#include "account/ServiceBootstrap.h"
#include "account/ServiceNotices.h"
#include "account/ui/AccountUi.h"

#include "core/AppDirectories.h"
#include "core/AtomicDataFile.h"
#include "core/async/Scope.h"
#include "core/async/ScopedMainDispatcher.h"
#include "core/async/desktop/QtMainDispatcher.h"
#include "core/json/Codec.h"
#include "support/FakeAccountService.h"
#include "support/LoopbackClient.h"
#include "support/ScopedDataHome.h"
#include "support/qt/PumpUntil.h"
#include "support/qt/QuickFind.h"
#include "ui/design/harness/OffscreenScene.h"

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>

#include <ctime>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace account::ui::test {

/// Notice `n`, changed by `change`.
template <class Change = void (*)(ServiceNotice&)>
ServiceNotice noticeOf(
    int n, Change change = [](ServiceNotice&) {})
{
    ServiceNotice notice;
    notice.id = "0e0e0e0e-0000-4000-8000-00000000000" + std::to_string(n);
    notice.title = "公告标题 " + std::to_string(n);
    notice.body = "公告正文 " + std::to_string(n);
    change(notice);
    return notice;
}

inline std::string jsonOf(const ServiceNotice& notice)
{
    return core::json::encode(notice, encodeServiceNotice, core::json::WriteMode::WriteDefaults);
}

/// An account screen rendered offscreen over service notices that talk to a fake service, with Main
/// pumped by the Qt event loop and the app active.
class NoticeScene : public ::testing::Test {
protected:
    void TearDown() override
    {
        // Main never waits: the tasks are joined once the test's thread is no longer Main.
        installedMain.reset();
        scope.cancelAndJoin();
    }

    /// Answers the bootstrap with `notices` and `policy` and waits until they are adopted.
    void publish(const std::vector<ServiceNotice>& listed, const ServicePolicy& policy = {})
    {
        const ServiceBootstrap bootstrap { 1, static_cast<std::int64_t>(std::time(nullptr)), listed, policy };
        fake.server().reply("GET", "/v1/app/bootstrap",
            testing_support::jsonReply(
                200, core::json::encode(bootstrap, encodeServiceBootstrap, core::json::WriteMode::WriteDefaults)));
        notices->start();
        notices->refresh();
        ASSERT_TRUE(testing_support::pumpUntil([&] {
            return notices->state().value().ready && notices->state().value().notices == listed
                && !notices->state().value().refreshing;
        }));
    }

    bool load(const QByteArray& body, QSize size = { 420, 720 })
    {
        AccountUi::of(scene.engine())->setNotices(notices.get());
        const QByteArray qml = "import QtQuick\nimport Scorvane.Design\nimport Scorvane.Account\n" + body;
        const bool loaded = scene.load(qml, design::testing::SceneTheme {}, size);
        EXPECT_TRUE(loaded) << scene.errors().toStdString();
        if (loaded) {
            activate(true);
        }
        return loaded;
    }

    /// Shows and focuses the scene's window, which makes the app active, or hides it.
    void activate(bool active)
    {
        QWindow* window = scene.root()->window();
        if (active) {
            window->show();
            window->requestActivate();
            EXPECT_TRUE(QTest::qWaitForWindowActive(window));
        } else {
            window->hide();
        }
        EXPECT_TRUE(waitFor([&] { return (QGuiApplication::applicationState() == Qt::ApplicationActive) == active; }));
    }

    /// The item named `name` anywhere in the window's visual tree, which also holds what
    /// repeaters made and what was placed over the whole window.
    [[nodiscard]] QQuickItem* item(const char* name) const
    {
        return scene.root() != nullptr
            ? testing_support::findItem(scene.root()->window()->contentItem(), QString::fromUtf8(name))
            : nullptr;
    }

    [[nodiscard]] bool shows(const char* name) const
    {
        QQuickItem* found = item(name);
        return found != nullptr && found->isVisible() && found->opacity() > 0;
    }
    [[nodiscard]] QString textOf(const char* name) const
    {
        QQuickItem* found = item(name);
        return found != nullptr ? found->property("text").toString() : QString();
    }
    bool waitFor(const std::function<bool()>& done) { return testing_support::pumpUntil(done); }

    void click(const char* name)
    {
        QQuickItem* target = item(name);
        ASSERT_NE(target, nullptr) << name;
        (void)scene.render();
        const QPointF centre = target->mapToScene(QPointF(target->width() / 2, target->height() / 2));
        QTest::mouseClick(target->window(), Qt::LeftButton, {}, centre.toPoint());
    }

    /// Whether the frame holds more than its background: something was drawn.
    [[nodiscard]] bool drawsSomething()
    {
        const QImage frame = scene.render();
        const QRgb background = frame.pixel(0, 0);
        int other = 0;
        for (int y = 0; y < frame.height(); y += 2) {
            for (int x = 0; x < frame.width(); x += 2) {
                other += frame.pixel(x, y) != background ? 1 : 0;
            }
        }
        return other > 200;
    }

    testing_support::ScopedDataHome home;
    testing_support::FakeAccountService fake;
    core::QtMainDispatcher mainDispatcher;
    std::optional<core::ScopedMainDispatcher> installedMain { std::in_place, mainDispatcher };
    core::Scope scope { [](std::exception_ptr) { ADD_FAILURE() << "a task failed"; } };
    std::unique_ptr<ServiceNotices> notices = std::make_unique<ServiceNotices>(scope, 100,
        AccountHttp(accountHttpClient(&testing_support::trustTestCa), fake.origin()),
        NoticeCacheFile(core::AtomicDataFile(core::appDataDirectory() + "/qz-public-notices.json")),
        NativePreferences::open("qz-public-notice-read"));
    design::testing::OffscreenScene scene;
};

} // namespace account::ui::test
