#pragma once

#include <QString>

class QObject;

namespace ui::room {

class RoomPages;

/// One screen of a room (the library, the scores, a game's toolbox): the pages it fills, and its
/// object, made when the room is, which its pages are given as `screen`. `Context` is the room's
/// context (RoomContext or a game's extension of it). A screen includes the context and the widgets,
/// never another screen; the room knows its screens only through this interface.
template <class Context> class RoomScreen {
public:
    virtual ~RoomScreen() = default;

    /// The screen's name in its room, which its pages name (RoomPage::screen).
    [[nodiscard]] virtual QString id() const = 0;
    /// Puts the screen's tab and route pages into `pages`.
    virtual void fillPages(RoomPages& pages) const = 0;
    /// Makes the screen's object for the room of `context`, as a child of `context.room`.
    [[nodiscard]] virtual QObject* attach(Context& context) const = 0;
};

} // namespace ui::room
