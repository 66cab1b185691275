#pragma once

#include "account/lobby/LobbySession.h"

#include "ui/design/KeyedItem.h"

#include <QList>
#include <QString>

namespace account::ui::lobby {

// The lobby's pages as keyed items. Texts from the service go out as plain text.

/// What the room list shows.
struct LobbyListView {
    /// Null while signed out.
    const account::lobby::LobbyState* state = nullptr;
    bool allowed = false;
};

/// In order: "heading" (the refresh button only with a session of an allowed account); signed
/// out "login"; not allowed "denied"; else "controls", "error" (while there is one), "empty"
/// (no rooms), "room-slot:<index>" per room and "more" (while a further page exists).
[[nodiscard]] QList<design::KeyedItem> lobbyListItems(const LobbyListView& view);

/// What the room detail shows.
struct LobbyDetailView {
    /// Null without a session.
    const account::lobby::LobbyState* state = nullptr;
    bool active = false;
    bool copied = false;
};

/// In order: "heading", "error" (while there is one), then "room" and "members" while a room is
/// loaded, else "loading" (the read's failure with "重新读取", or "正在读取房间…").
[[nodiscard]] QList<design::KeyedItem> lobbyDetailItems(const LobbyDetailView& view);

/// The confirmation of a pending action: its title and text ("close", "leave", else a member's id).
[[nodiscard]] QString confirmTitle(const QString& action);
[[nodiscard]] QString confirmText(const QString& action);

} // namespace account::ui::lobby
