#include "app/MainViewController.h"

#include "account/ui/AccountUi.h"
#include "app/DjmaxApplication.h"
#include "core/ReleaseSources.h"

#include <QDesktopServices>
#include <QQuickView>
#include <QUrl>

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
    account::ui::AccountUi* accountUi = account::ui::AccountUi::of(engine_);
    accountUi->setNotices(&application_->notices());
    // The release's download page stands in for the update panel the desktop does not have yet.
    accountUi->setUpdateOpener([page = QString::fromStdString(core::ReleaseSources::fromBuild().pageUrl)] {
        QDesktopServices::openUrl(QUrl(page));
    });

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
