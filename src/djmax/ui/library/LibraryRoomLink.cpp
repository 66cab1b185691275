#include "djmax/ui/library/LibraryState.h"

#include <QMetaMethod>

// The library inside the DJMAX room: the room owns the route, the tab, the key mode and the open
// song; the library follows them and hands its navigation back. The room is reached through its
// meta-object, so the library needs no part of the room's code.

namespace djmax::ui {

namespace {

constexpr const char* kStateName = "library-state";

} // namespace

LibraryState* LibraryState::of(QObject* room)
{
    if (room == nullptr) {
        return nullptr;
    }
    auto* state = room->findChild<LibraryState*>(QString::fromLatin1(kStateName), Qt::FindDirectChildrenOnly);
    if (state == nullptr) {
        state = new LibraryState(room);
        state->setObjectName(QString::fromLatin1(kStateName));
        state->setRoom(room);
    }
    return state;
}

void LibraryState::setRoom(QObject* room)
{
    if (room_ == room) {
        return;
    }
    for (const auto& connection : roomConnections_) {
        disconnect(connection);
    }
    roomConnections_.clear();
    room_ = room;
    if (room_ != nullptr) {
        const QMetaObject* meta = room_->metaObject();
        const QMetaMethod pull = metaObject()->method(metaObject()->indexOfSlot("pullRoom()"));
        for (const char* signal : { "navigationChanged()", "layoutChanged()" }) {
            const int index = meta->indexOfSignal(signal);
            if (index >= 0) {
                roomConnections_.append(connect(room_, meta->method(index), this, pull));
            }
        }
        pullRoom();
    }
    Q_EMIT sourceChanged();
}

void LibraryState::pullRoom()
{
    if (room_ == nullptr) {
        return;
    }
    const auto read = [this](const char* name) { return room_->property(name); };
    update([&](LibraryViewState& s) {
        const std::string route = read("route").toString().toStdString();
        const std::int32_t songId = read("songId").toInt();
        if (route == "detail" && (s.route != "detail" || s.songId != songId)) {
            // A newly opened song shows the difficulty it was opened with.
            s.pattern = read("pattern").toString().toStdString();
        }
        s.route = route;
        s.tab = read("tab").toInt();
        s.mode = read("mode").toInt();
        s.songId = songId;
        s.origin = read("origin").toString().toStdString();
        s.detailTransition = read("detailTransition").toString().toStdString();
        s.twoPane = read("twoPane").toBool();
        // Leaving the library for another tab or page puts a saved place back.
        if ((s.route != "home" && s.route != "detail") || (s.route == "home" && s.tab != 0)) {
            restorePlace(s, catalog(), false);
        }
    });
}

} // namespace djmax::ui
