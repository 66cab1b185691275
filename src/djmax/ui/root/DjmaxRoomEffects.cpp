// The effects of the DJMAX room's controller: the banner, the foreground, the home refresh and the
// prompts follow the navigation and the data from here.
#include "djmax/ui/root/DjmaxRoomController.h"

#include "djmax/ui/context/DjmaxRoomView.h"
#include "djmax/ui/context/RoomBackend.h"
#include "djmax/ui/root/ActivityHeartbeat.h"
#include "djmax/ui/root/RoomBanner.h"

#include "core/Failure.h"
#include "djmax/data/AppData.h"

#include "ui/design/DesignTexts.h"
#include "ui/design/RefreshMessageText.h"
#include "ui/room/ScreenWork.h"

#include <utility>

namespace djmax::ui {

void DjmaxRoomController::follow()
{
    followView();
    const RoomNavigation& at = navigation();
    if (bannerSuppressed()) {
        banner_->hide();
    }
    heartbeat_->follow(at.game, activity_->resumed());

    const bool showing = homeOnScreen();
    if (homeRefresh_ != nullptr && (showing != markedHome_ || showing)) {
        homeRefresh_->markHome("djmax", showing);
    }
    markedHome_ = showing;
    activity_->setHomeShowing(showing);
    // Entering the home with the stored data read asks for the first-entry refresh, which the
    // process's start-up gate lets through once.
    const bool entered = showing && data_->initialized;
    if (entered != homeEntered_) {
        homeEntered_ = entered;
        if (entered) {
            refreshHome(true);
        }
    }
    followPrompts();
}

void DjmaxRoomController::followPrompts()
{
    const RoomNavigation& at = navigation();
    PromptInputs room;
    room.initialized = data_->initialized;
    room.announcedVersion = data_->preferences.announcedVersion;
    room.dismissedNotes = at.dismissedNotes;
    room.resumed = activity_->resumed();
    room.djmaxHome = at.game == "djmax" && at.route == "home";
    room.guide = guide_->kind() == RoomContent::Guide;
    prompts_->follow(room);
}

bool DjmaxRoomController::homeOnScreen() const
{
    const RoomNavigation& at = navigation();
    // Two panes keep the tab's page beside the route's: the home is on screen under any page opened from it.
    return at.game == "djmax" && (at.route == "home" || layout_->twoPane()) && at.tab == tabs::HOME
        && activity_->roomBackAllowed() && activity_->resumed();
}

void DjmaxRoomController::setHomeRefresh(HomeRefreshUi* refresh)
{
    if (homeRefresh_ == refresh) {
        return;
    }
    if (homeRefresh_ != nullptr) {
        homeRefresh_->markHome("djmax", false);
        disconnect(homeRefresh_, nullptr, this, nullptr);
    }
    homeRefresh_ = refresh;
    markedHome_ = false;
    homeEntered_ = false;
    // The home shows the host's refresh and what it found wrong with this room.
    const auto followResult = [this] {
        const bool ours = homeRefresh_ != nullptr && homeRefresh_->resultGame() == QStringLiteral("djmax");
        view_->setHomeRefresh(homeRefresh_ != nullptr ? homeRefresh_->work() : nullptr,
            ours ? homeRefresh_->messageText() : std::nullopt);
    };
    if (homeRefresh_ != nullptr) {
        connect(homeRefresh_, &HomeRefreshUi::changed, this, followResult);
    }
    followResult();
    Q_EMIT homeRefreshChanged();
    follow();
}

void DjmaxRoomController::setUpdatePrompt(UpdatePromptController* prompt)
{
    core::require(updatePrompt_ == nullptr && prompt != nullptr);
    updatePrompt_ = prompt;
    const auto share = [this, prompt] { prompts_->setUpdateNotify(prompt->notify()); };
    const auto allow = [this, prompt] { prompt->setAllowed(prompts_->updateAllowed()); };
    connect(prompt, &UpdatePromptController::changed, this, share);
    connect(prompts_, &RoomPromptsController::changed, prompt, allow);
    // Without a release page to open in a browser the prompt asks for the about page, which only
    // a room that has one can show.
    connect(prompt, &UpdatePromptController::openAbout, this, [this] {
        if (hasRoutePage(QStringLiteral("about"))) {
            go(QStringLiteral("about"));
        }
    });
    share();
    allow();
    Q_EMIT updatePromptChanged();
}

// Messages.

void DjmaxRoomController::takeMessages()
{
    while (messages_) {
        std::optional<std::string> next = messages_->tryReceive();
        if (!next) {
            return;
        }
        banner_->offer(*next, bannerSuppressed());
    }
}

bool DjmaxRoomController::bannerSuppressed() const
{
    // The B100 board without the key mode's records shows the refresh's failure itself.
    const RoomNavigation& at = navigation();
    return at.route == "home" && at.tab == tabs::SCORES && shownScoreTab() == QStringLiteral("b100")
        && data_->error.has_value() && !data_->snapshots.contains(at.mode);
}

void DjmaxRoomController::retryRefresh()
{
    std::string message;
    if (data_->error) {
        message = *data_->error;
    } else if (banner_->message()) {
        message = banner_->message()->text;
    }
    banner_->hide();
    if (design::refreshActionLabel(message) == design::DesignTexts::kCheckSettings) {
        go(QStringLiteral("connection"));
        return;
    }
    services_.backend->refresh(true);
}

// Home.

void DjmaxRoomController::refreshHome()
{
    refreshHome(false);
}

void DjmaxRoomController::refreshHome(bool firstEntry)
{
    if (homeRefresh_ == nullptr) {
        // Alone, the room's home reloads its own data with force.
        view_->reloadHome();
        return;
    }
    HomeRefreshBlock content = view_->homeContent();
    if (firstEntry) {
        homeRefresh_->enterFirstHome("djmax", std::move(content));
    } else {
        homeRefresh_->refresh("djmax", std::move(content), false);
    }
}

} // namespace djmax::ui
