#pragma once

#include "AppTestEnvironment.h"

#include "app/Application.h"
#include "app/MainViewController.h"
#include "app/RoomMount.h"
#include "app/UserGameGraph.h"
#include "core/async/ScopedMainDispatcher.h"
#include "core/async/desktop/QtMainDispatcher.h"
#include "support/qt/PumpUntil.h"
#include "support/qt/QuickFind.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QTest>

#include <algorithm>
#include <chrono>
#include <future>
#include <memory>
#include <optional>

namespace app::testing {

/// The root window of an application over `surroundings`, shown and active, with Main pumped by Qt;
/// the rooms' home refresh runs `publicChecks`, as the app's do, when given.
class RootWindow {
public:
    explicit RootWindow(AppTestEnvironment& surroundings, RoomMount::PublicChecksFactory publicChecks = {})
        : controller_([&] { return std::make_unique<Application>(surroundings.environment()); })
    {
        controller_.engine().addImportPath(QStringLiteral("qrc:/qt/qml"));
        installedMain_.emplace(mainDispatcher_);
        RoomMount::Supplies supplies;
        supplies.publicChecks = std::move(publicChecks);
        supplies.osuScreens = &applicationOsuScreens;
        RoomMount::of(controller_.engine())->supply(std::move(supplies));
        view_ = controller_.makeRootView();
        view_->resize(420, 720);
        view_->show();
        view_->requestActivate();
        EXPECT_TRUE(QTest::qWaitForWindowActive(view_.get()));
    }

    ~RootWindow()
    {
        view_.reset();
        // An open player graph ends before the surroundings its tasks use.
        if (Application* application = controller_.application()) {
            std::async(std::launch::async, [application] {
                if (const auto open = application->currentGraph()) {
                    application->closeGames(open->uid());
                }
            }).wait();
        }
        // Main goes first, so the application waits for its tasks as it closes.
        installedMain_.reset();
    }

    RootWindow(const RootWindow&) = delete;
    RootWindow& operator=(const RootWindow&) = delete;

    [[nodiscard]] QQmlEngine& engine() { return controller_.engine(); }
    [[nodiscard]] Application& application() const { return *controller_.application(); }

    /// Gives the window another size, as the user drags its edge.
    void resize(QSize size) const { view_->resize(size); }

    /// The window as drawn now.
    [[nodiscard]] QImage grab() const { return view_->grabWindow(); }

    /// The item named `name` in the root's visual tree (which holds what repeaters made), or null.
    [[nodiscard]] QQuickItem* item(const char* name) const
    {
        return testing_support::findItem(view_->rootObject(), QString::fromUtf8(name));
    }

    /// The same anywhere in the window, the popups over the root included.
    [[nodiscard]] QQuickItem* itemInWindow(const char* name) const
    {
        QQuickItem* found = item(name);
        return found != nullptr ? found : testing_support::findItem(view_->contentItem(), QString::fromUtf8(name));
    }

    /// The first item named `name` that is visible, or null: a room kept hidden behind another
    /// holds items of the same names.
    [[nodiscard]] QQuickItem* shownItem(const char* name) const
    {
        return testing_support::findVisibleItem(view_->rootObject(), QString::fromUtf8(name));
    }

    /// Whether the item named `name` is in the root's visual tree and visible.
    [[nodiscard]] bool shows(const char* name) const
    {
        const QQuickItem* found = item(name);
        return found != nullptr && found->isVisible();
    }

    /// Whether `name` shows before the pump gives up.
    [[nodiscard]] bool showsSoon(const char* name) const
    {
        return testing_support::pumpUntil([&] { return shows(name); });
    }

    /// Clicks the middle of the item named `name`, scrolled into view.
    void click(const char* name) const
    {
        QQuickItem* target = itemInWindow(name);
        ASSERT_NE(target, nullptr) << name;
        scrollTo(*target);
        (void)grab();
        const QPointF centre = target->mapToScene(QPointF(target->width() / 2, target->height() / 2));
        QTest::mouseClick(view_.get(), Qt::LeftButton, {}, centre.toPoint());
    }

    /// Walks the first-run guide of a new data space as a player in a hurry does (start, leave the
    /// archive for later, keep the appearance, enter) and returns once the room shows again, with
    /// the CLEAR PASS reminders the room then offers on its home declined.
    void passGuide() const
    {
        ASSERT_TRUE(showsSoon("onboarding:0"));
        for (const char* button :
            { "onboarding-start", "onboarding-skip", "onboarding-appearance-next", "onboarding-finish" }) {
            ASSERT_TRUE(settles(button)) << button;
            click(button);
        }
        ASSERT_TRUE(testing_support::pumpUntil([&] { return !shows("room-guide"); }));
        // A new data space meets the running version's release notes first, then the reminder's question.
        ASSERT_TRUE(settles("release-notes-close"));
        click("release-notes-close");
        ASSERT_TRUE(testing_support::pumpUntil([&] { return !shows("release-notes-close"); }));
        if (settles("notification-purpose-decline")) {
            // The sheet rises from below the window, and in a slow run it can stand still there
            // before its rise begins: its buttons take a click once it stands in the window.
            ASSERT_TRUE(testing_support::pumpUntil([&] {
                const QQuickItem* sheet = itemInWindow("sheet-panel");
                return sheet != nullptr && sheet->mapToScene(QPointF(0, sheet->height())).y() <= view_->height() + 0.5;
            }));
            ASSERT_TRUE(settles("notification-purpose-decline"));
            click("notification-purpose-decline");
            ASSERT_TRUE(testing_support::pumpUntil([&] {
                const QQuickItem* sheet = itemInWindow("sheet-panel");
                return sheet == nullptr || !sheet->isVisible();
            }));
        }
    }

    /// Whether the item named `name` shows, fully opaque, and has stood still for a tenth of a
    /// second (its entrance is over) before the pump gives up.
    [[nodiscard]] bool settles(const char* name) const
    {
        QPointF last(-1, -1);
        QElapsedTimer still;
        return testing_support::pumpUntil([&] {
            const QQuickItem* found = itemInWindow(name);
            qreal opacity = found != nullptr && found->isVisible() && found->isEnabled() ? 1 : 0;
            for (const QQuickItem* at = found; at != nullptr; at = at->parentItem()) {
                opacity *= at->opacity();
            }
            const QPointF now = found != nullptr ? found->mapToScene(QPointF(0, 0)) : QPointF(-1, -1);
            if (opacity != 1 || now != last || !still.isValid()) {
                last = now;
                still.start();
                return false;
            }
            return still.elapsed() >= 100;
        });
    }

    /// Runs a blocking call on a thread of its own while Main is pumped here.
    template <class Body> static void run(Body body)
    {
        auto call = std::async(std::launch::async, body);
        ASSERT_TRUE(testing_support::pumpUntil(
            [&] { return call.wait_for(std::chrono::milliseconds(0)) == std::future_status::ready; }));
        call.get();
    }

private:
    // Every list or page around `target` scrolls until its middle shows.
    static void scrollTo(QQuickItem& target)
    {
        for (QQuickItem* around = target.parentItem(); around != nullptr; around = around->parentItem()) {
            if (!around->inherits("QQuickFlickable")) {
                continue;
            }
            // A target already in sight stays put, and the list is never pushed past its ends: a
            // list out of bounds springs back, and a press on a moving list only stops it.
            const QRectF box = target.mapRectToItem(around, QRectF(0, 0, target.width(), target.height()));
            if (box.top() >= 0 && box.bottom() <= around->height()) {
                continue;
            }
            auto* content = around->property("contentItem").value<QQuickItem*>();
            const QPointF middle = target.mapToItem(content, QPointF(target.width() / 2, target.height() / 2));
            const double originY = around->property("originY").toDouble();
            const double lastY
                = std::max(originY, originY + around->property("contentHeight").toDouble() - around->height());
            around->setProperty("contentY", std::clamp(middle.y() - around->height() / 2, originY, lastY));
        }
    }

    core::QtMainDispatcher mainDispatcher_;
    std::optional<core::ScopedMainDispatcher> installedMain_;
    MainViewController controller_;
    std::unique_ptr<QQuickView> view_;
};

} // namespace app::testing
