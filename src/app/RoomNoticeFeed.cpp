#include "app/RoomNoticeFeed.h"

#include "account/ServiceNotices.h"
#include "core/async/Dispatchers.h"
#include "core/async/MainDispatcher.h"
#include "djmax/ui/root/DjmaxRoomController.h"
#include "djmax/ui/root/RoomPromptsController.h"

#include <QGuiApplication>

namespace app {

RoomNoticeFeed::RoomNoticeFeed(djmax::ui::DjmaxRoomController& room, account::ServiceNotices& notices)
    : QObject(&room)
    , room_(room)
    , notices_(notices)
{
    room_.prompts()->setNoticesPresent(true);
    // The notice due depends on the game shown, and on the clock, looked at again when the app
    // comes back to the foreground.
    connect(room_.location(), &djmax::ui::RoomLocation::navigationChanged, this, [this] {
        if (room_.location()->game() != game_) {
            update();
        }
    });
    connect(qGuiApp, &QGuiApplication::applicationStateChanged, this, &RoomNoticeFeed::update);
    subscription_ = notices_.state().subscribe(core::Dispatchers::main(), [this](const account::NoticesState& state) {
        state_ = state;
        update();
    });
}

void RoomNoticeFeed::update()
{
    djmax::ui::RoomPromptsController& prompts = *room_.prompts();
    game_ = room_.location()->game();
    if (!state_) {
        return;
    }
    prompts.setNoticesReady(state_->ready);
    prompts.setNoticeActive(
        state_->refreshing || state_->manualOpen || notices_.pending(game_.toStdString()).has_value());
}

} // namespace app
