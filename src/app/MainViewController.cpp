#include "app/MainViewController.h"

#include "app/DjmaxApplication.h"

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
