#include "app/MainViewController.h"

#include "app/DjmaxApplication.h"
#include "core/ApplicationIdentity.h"
#include "djmax/ui/steam/PassReminderUi.h"

#include <QQuickView>

#include <algorithm>
#include <limits>
#include <utility>

namespace app {

MainViewController::MainViewController(QQmlEngine& engine, ApplicationFactory makeApplication)
    : engine_(engine)
    , makeApplication_(std::move(makeApplication))
{
}

MainViewController::~MainViewController() = default;

std::unique_ptr<QQuickView> MainViewController::makeRootView()
{
    if (!application_) {
        application_ = makeApplication_();
        const std::int64_t versionCode = core::ApplicationIdentity::fromContext().versionCode;
        // The Linux desktop has no settings page of one app's notifications: permission is a running
        // notification service, so the prompt asks the user to allow notifications in the system.
        djmax::ui::PassReminderUi::of(engine_)->setReminders(application_->reminders(),
            static_cast<std::int32_t>(std::min<std::int64_t>(versionCode, std::numeric_limits<std::int32_t>::max())),
            [] { return false; });
    }
    application_->start();

    auto view = std::make_unique<QQuickView>(&engine_, nullptr);
    view->setResizeMode(QQuickView::SizeRootObjectToView);
    view->setSource(rootContentUrl());
    return view;
}

QUrl MainViewController::rootContentUrl()
{
    return QUrl(QStringLiteral("qrc:/qt/qml/Scorvane/App/RootContent.qml"));
}

} // namespace app
