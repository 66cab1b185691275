#include "app/MainViewController.h"

#include "account/AccountService.h"
#include "account/ServiceNotices.h"
#include "account/ui/AccountUi.h"
#include "account/ui/hub/AccountHub.h"
#include "account/ui/personal/PersonalRoomScreen.h"
#include "account/ui/signin/SignInUi.h"
#include "app/AccountGraphs.h"
#include "app/Application.h"
#include "app/OsuRoomScreens.h"
#include "app/PreviewPlatformSetup.h"
#include "app/QqAvatarImageProvider.h"
#include "app/RoomMount.h"
#include "core/ApplicationIdentity.h"
#include "core/DesktopAppUpdates.h"
#include "core/ReleaseSources.h"
#include "djmax/ui/share/QqAvatars.h"
#include "djmax/ui/steam/PassReminderUi.h"
#include "ui/design/TransientMessages.h"
#include "ui/platform/DesktopLinks.h"
#include "ui/platform/UpdatePanelController.h"

#include <QQmlEngine>
#include <QQuickView>

#include <algorithm>
#include <exception>
#include <limits>
#include <utility>

namespace app {

MainViewController::MainViewController(ApplicationFactory makeApplication)
    : makeApplication_(std::move(makeApplication))
    , messages_(design::TransientMessages::shared())
    , engine_(std::make_unique<QQmlEngine>())
{
}

MainViewController::~MainViewController() = default;

std::unique_ptr<QQuickView> MainViewController::makeRootView()
{
    auto view = std::make_unique<QQuickView>(engine_.get(), nullptr);
    showRoot(*view);
    return view;
}

void MainViewController::showRoot(QQuickView& view)
{
    if (!application_) {
        application_ = makeApplication_();
        const std::int64_t versionCode = core::ApplicationIdentity::fromContext().versionCode;
        // The Linux desktop has no settings page of one app's notifications: permission is a running
        // notification service, so the prompt asks the user to allow notifications in the system.
        djmax::ui::PassReminderUi::of(*engine_)->setReminders(application_->reminders(),
            static_cast<std::int32_t>(std::min<std::int64_t>(versionCode, std::numeric_limits<std::int32_t>::max())),
            [] { return false; });
        // The scores page's radar card shows the player's QQ avatar. A load holds the avatars while it
        // runs, so the application may go meanwhile; one asked for after it has gone finds none.
        std::weak_ptr<djmax::ui::QqAvatars> avatars;
        try {
            avatars = application_->qqAvatars();
        } catch (const std::exception&) {
            // No avatar folder or a malformed avatar host: the card shows no avatar.
        }
        engine_->addImageProvider(QStringLiteral("qq-avatars"),
            new QqAvatarImageProvider(
                [avatars](const std::string& qq) {
                    const std::shared_ptr<djmax::ui::QqAvatars> held = avatars.lock();
                    return held == nullptr ? QImage() : held->load(qq, true);
                },
                application_->failureHandler()));
    }
    application_->start();
    if (!updatePanel_) {
        links_ = std::make_unique<ui::DesktopLinks>(messages_);
        updatePanel_ = std::make_unique<ui::UpdatePanelController>(
            application_->updates(), *links_, core::ReleaseSources::fromBuild());
        QQmlEngine::setObjectOwnership(updatePanel_.get(), QQmlEngine::CppOwnership);
    }
    account::ui::AccountUi* accountUi = account::ui::AccountUi::of(*engine_);
    accountUi->setNotices(&application_->notices());
    accountUi->setUpdatePanel(updatePanel_.get());
    account::ui::SignInUi* signInUi = account::ui::SignInUi::of(*engine_);
    signInUi->setService(&application_->accountService());
    signInUi->setNotices(&application_->notices());
    // The application joins its scope before its service goes, so a screen's task that is still
    // running when the screen has gone (a sign-in revoking the tokens it was given) finds it.
    signInUi->setScope(&application_->scope());
    signInUi->setMessages(&messages_);
    if (!graphs_) {
        graphs_ = std::make_unique<AccountGraphs>(*application_);
    }
    account::ui::AccountHub::of(*engine_)->setServices(
        { &application_->accountService(), &application_->binding(), graphs_.get(), &application_->notices().state(),
            &application_->scope(), &messages_, &application_->fortunes(), application_->failureHandler() });
    RoomMount* mount = RoomMount::of(*engine_);
    if (!mount->started()) {
        mount->setOsuScreens(osuRoomScreens([mount] { return mount->personalServices(); },
            desktopPreviewPlatform(application_->userDefaults()), mount->osuCard()));
    }
    mount->start(*application_, messages_);

    view.setResizeMode(QQuickView::SizeRootObjectToView);
    view.setSource(rootContentUrl());
}

QUrl MainViewController::rootContentUrl()
{
    return QUrl(QStringLiteral("qrc:/qt/qml/Scorvane/App/RootContent.qml"));
}

} // namespace app
