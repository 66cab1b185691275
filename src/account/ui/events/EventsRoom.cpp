#include "account/ui/events/EventsRoom.h"

#include "account/AccountService.h"
#include "account/events/EventRequest.h"
#include "account/events/EventsPanel.h"

#include "core/async/Dispatchers.h"
#include "core/async/MainDispatcher.h"
#include "ui/platform/Clipboard.h"

namespace account::ui::events {

EventsRoom::EventsRoom(Services services, QObject* parent)
    : OverlayRoom(
        QStringLiteral("events"), QUrl(QStringLiteral("qrc:/qt/qml/Scorvane/Account/Events/EventsPage.qml")), parent)
    , services_(std::move(services))
{
}

EventsRoom::~EventsRoom() = default;

void EventsRoom::setReferences(std::map<std::int32_t, account::events::EventReference> references)
{
    if (references != references_) {
        references_ = std::move(references);
        Q_EMIT referencesChanged();
    }
}

void EventsRoom::setCanParticipate(bool canParticipate)
{
    if (canParticipate != services_.canParticipate) {
        services_.canParticipate = canParticipate;
        Q_EMIT canParticipateChanged();
    }
}

std::unique_ptr<account::events::EventsPanel> EventsRoom::makePanel()
{
    account::events::EventsPanelParams params;
    params.user = services_.user;
    params.references = references_;
    params.onRefreshReference = services_.refreshRecords;
    params.canParticipate = services_.canParticipate;
    ::ui::Clipboard& clipboard = services_.clipboard;
    return std::make_unique<account::events::EventsPanel>(
        account::events::EventsPanel::Collaborators { services_.service, services_.service.transport(), services_.scope,
            core::Dispatchers::main(), services_.scope.clock(),
            [&clipboard](const std::string& text) { clipboard.setText(text); }, services_.report, services_.photos },
        std::move(params));
}

core::json::Value EventsRoom::fetch(const std::string& path) const
{
    return account::events::eventRequest(
        services_.service, services_.user, services_.canParticipate, path, "GET", std::nullopt);
}

} // namespace account::ui::events
