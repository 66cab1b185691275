#include "app/MainViewController.h"

#include "account/ui/AccountUi.h"
#include "app/DjmaxApplication.h"
#include "core/DesktopAppUpdates.h"
#include "core/ReleaseSources.h"
#include "djmax/ui/design/TransientMessages.h"
#include "ui/platform/DesktopLinks.h"
#include "ui/platform/UpdatePanelController.h"

#include <QQmlEngine>
#include <QQuickView>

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
    }
    application_->start();
    if (!updatePanel_) {
        links_ = std::make_unique<ui::DesktopLinks>(djmax::ui::TransientMessages::shared());
        updatePanel_ = std::make_unique<ui::UpdatePanelController>(
            application_->updates(), *links_, core::ReleaseSources::fromBuild());
        QQmlEngine::setObjectOwnership(updatePanel_.get(), QQmlEngine::CppOwnership);
    }
    account::ui::AccountUi* accountUi = account::ui::AccountUi::of(engine_);
    accountUi->setNotices(&application_->notices());
    accountUi->setUpdatePanel(updatePanel_.get());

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
