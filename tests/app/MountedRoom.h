#pragma once

#include "AppTestEnvironment.h"
#include "RootWindow.h"

#include "app/Application.h"
#include "app/RoomMount.h"
#include "app/UserGameGraph.h"
#include "core/async/ScopedMainDispatcher.h"
#include "core/async/StateFlow.h"
#include "djmax/data/PreferenceStore.h"
#include "djmax/data/Repository.h"
#include "djmax/data/steam/FakeNotificationCenter.h"
#include "djmax/ui/root/DjmaxRoomController.h"
#include "support/qt/MainBarrier.h"
#include "support/qt/PumpUntil.h"
#include "ui/design/TransientMessages.h"

#include <QCoreApplication>
#include <QEvent>
#include <QQmlEngine>

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace app::testing {

/// The mount over an application of its own, without a window: the guest's graph opened, and the
/// room made over it with `pages`.
class MountedRoom {
public:
    MountedRoom(RoomScreenServices screens, const core::StateFlow<std::int64_t>* opens,
        RoomMount::PublicChecksFactory publicChecks = {})
    {
        installedMain_.emplace(surroundings_.main);
        application_.start();
        mount_ = RoomMount::of(engine_);
        RoomMount::Supplies supplies;
        supplies.screens = std::move(screens);
        supplies.openRequests = opens;
        supplies.publicChecks = std::move(publicChecks);
        mount_->supply(std::move(supplies));
        mount_->start(application_, messages_);
    }

    ~MountedRoom()
    {
        mount_->setSession(QString());
        // The room goes now, and with it the last hold on its graph.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        (void)testing_support::drainMain();
        if (const auto open = application_.currentGraph()) {
            RootWindow::run([this, uid = open->uid()] { application_.closeGames(uid); });
        }
        // Main goes first, so the application waits for its tasks as it closes.
        installedMain_.reset();
    }

    MountedRoom(const MountedRoom&) = delete;
    MountedRoom& operator=(const MountedRoom&) = delete;

    /// The room over the graph of `uid` (the guest's unless given), whose player has finished the
    /// first-run guide unless told.
    djmax::ui::DjmaxRoomController* open(const std::string& uid = "guest", bool guideFinished = true)
    {
        std::shared_ptr<UserGameGraph> graph;
        RootWindow::run([this, &graph, uid, guideFinished] {
            graph = application_.userGames(uid, "");
            if (guideFinished) {
                graph->repository().prefs().completeOnboarding();
            }
        });
        mount_->setSession(QString::fromStdString(graph->session()));
        return mount_->room();
    }

    /// Takes the room away, as a sign-in or sign-out does.
    void close() { mount_->setSession(QString()); }

    djmax::test::FakeNotificationCenter& center() { return *center_; }
    /// The account service the application talks to.
    [[nodiscard]] testing_support::FakeAccountService& accountService() { return surroundings_.accountService; }
    [[nodiscard]] Application& application() { return application_; }
    [[nodiscard]] RoomMount& mount() { return *mount_; }

private:
    testing::AppTestEnvironment surroundings_;
    std::shared_ptr<djmax::test::FakeNotificationCenter> center_ = [this] {
        auto center = std::make_shared<djmax::test::FakeNotificationCenter>();
        surroundings_.notifications = center;
        return center;
    }();
    Application application_ { surroundings_.environment() };
    // The mount is the engine's and uses the application and the messages: declared after them, so
    // it goes first.
    design::TransientMessages messages_;
    QQmlEngine engine_;
    RoomMount* mount_ = nullptr;
    std::optional<core::ScopedMainDispatcher> installedMain_;
};

} // namespace app::testing
