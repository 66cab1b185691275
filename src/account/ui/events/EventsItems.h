#pragma once

#include "account/events/EventReference.h"
#include "account/events/EventsState.h"

#include "ui/design/KeyedItem.h"

#include <QList>
#include <QString>

#include <cstdint>
#include <map>

namespace account::ui::events {

/// What the panel's items are built from besides its state.
struct EventsView {
    bool signedIn = false;
    /// "null" for a guest.
    QString userId;
    bool canParticipate = true;
    QString loginGame = QStringLiteral("djmax");
    std::map<std::int32_t, account::events::EventReference> references;
};

/// The events panel as keyed items, in its order: "tabs"; "skeleton" until the first load ended, or
/// "empty" for an empty page; one "card" per event ("c:" + id) with two or more; "pager"; "error";
/// "notice"; "progress" while a load or an action runs; then the selected event's sections
/// ("unsupported" alone for an unknown type; else "overview" and "signin", "pending", "closed",
/// "verify", or the participant's "identity", "reference", "goal", "photos" (the photo form of
/// the current round), one "submission" per listed submission ("s:" + id), "history",
/// "completed", "points" and "operations"). The texts are the screen's, decided here. Times are Shanghai's.
[[nodiscard]] QList<design::KeyedItem> eventsItems(const account::events::EventsState& state, const EventsView& view);

/// The lock dialog's summary of the goal form now.
[[nodiscard]] QString lockSummary(const account::events::EventsState& state);

/// `seconds` since the epoch in Shanghai as "MM-dd HH:mm".
[[nodiscard]] QString shanghaiMinutes(std::int64_t seconds);

} // namespace account::ui::events
