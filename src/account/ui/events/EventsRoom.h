#pragma once

#include "account/AccountUser.h"
#include "account/events/EventReference.h"

#include "core/async/Scope.h"
#include "core/json/Value.h"
#include "ui/room/OverlayRoom.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>

namespace account {
class AccountService;
}

namespace account::events {
class EventsPanel;
}

namespace account::upload {
class EventPhotoSource;
}

namespace ui {
class Clipboard;
}

namespace account::ui::events {

/// The events room of the rooms on screen (an overlay room): the owner (none for
/// the guest) with the right to take part, and the player's local references, which every panel
/// it makes follows. Its panels are the events pages' (the page over the rooms, the DJMAX room's
/// "活动" route). Main thread.
class EventsRoom : public ui::room::OverlayRoom {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The rooms make the events room.")
    Q_PROPERTY(bool signedIn READ signedIn CONSTANT FINAL)

public:
    struct Services {
        /// Outlives the room.
        AccountService& service;
        std::optional<AccountUser> user;
        bool canParticipate = true;
        /// The rooms' scope, whose children run the panels' work.
        core::Scope& scope;
        /// Outlives the room.
        ::ui::Clipboard& clipboard;
        /// Starts a manual refresh of the player's DJMAX records.
        std::function<void()> refreshRecords;
        core::Scope::FailureHandler report;
        /// The chooser of score photos; none picks nothing. Outlives the room.
        account::upload::EventPhotoSource* photos = nullptr;
    };

    explicit EventsRoom(Services services, QObject* parent = nullptr);
    ~EventsRoom() override;

    [[nodiscard]] bool signedIn() const override { return services_.user.has_value(); }

    [[nodiscard]] const std::map<std::int32_t, account::events::EventReference>& references() const
    {
        return references_;
    }
    void setReferences(std::map<std::int32_t, account::events::EventReference> references);
    /// The owner's "events.participate", which the panels follow.
    [[nodiscard]] bool canParticipate() const { return services_.canParticipate; }
    void setCanParticipate(bool canParticipate);

    /// A panel for a page being shown, told whether a full refresh runs.
    [[nodiscard]] std::unique_ptr<account::events::EventsPanel> makePanel();
    /// The signed-in GET of `path` for a thumbnail; a worker's call.
    [[nodiscard]] core::json::Value fetch(const std::string& path) const;
    [[nodiscard]] core::Scope& scope() { return services_.scope; }
    [[nodiscard]] const core::Scope::FailureHandler& report() const { return services_.report; }

Q_SIGNALS:
    void referencesChanged();
    void canParticipateChanged();

private:
    Services services_;
    std::map<std::int32_t, account::events::EventReference> references_;
};

} // namespace account::ui::events
