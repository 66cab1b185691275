#pragma once

#include "account/NoticesState.h"

#include "core/async/Subscription.h"

#include <QObject>
#include <QString>

#include <optional>

namespace account {
class ServiceNotices;
}

namespace djmax::ui {
class DjmaxRoomController;
}

namespace app {

/// Tells the DJMAX room's start-up prompts about the app's service notices: that the app has them,
/// whether their first load has ended, and whether one is due for the room's game (or they are
/// refreshing, or the archive is open). A due notice comes before the room's own prompts, which
/// wait until it is dismissed. A child of the room; Main only.
class RoomNoticeFeed : public QObject {
    Q_OBJECT

public:
    /// `notices` outlives the room.
    RoomNoticeFeed(djmax::ui::DjmaxRoomController& room, account::ServiceNotices& notices);

private:
    void update();

    djmax::ui::DjmaxRoomController& room_;
    account::ServiceNotices& notices_;
    QString game_;
    std::optional<account::NoticesState> state_;
    core::Subscription subscription_;
};

} // namespace app
