#pragma once

#include "core/async/Scope.h"

class QObject;

namespace core {
class Clock;
}

namespace design {
class TransientMessages;
}

namespace images {
class ImageLoaders;
}

namespace ui {
class ExternalLinks;
}

namespace ui::room {

class RoomView;

/// What a room gives each of its screens. A game's room extends it with its own backend and
/// stores; a screen sees only this and never the room's controller. Everything here outlives the
/// screens' objects, which are children of `room` and go with it.
struct RoomContext {
    /// The room's controller: the parent of every screen object.
    QObject& room;
    /// Where the room stands, and the moves a screen may ask of it.
    RoomView& view;
    /// The player graph's scope, joined when the graph closes: a screen's tasks run in children of
    /// it, so nothing they use goes before they end.
    core::Scope& scope;
    core::Clock& clock;
    /// The transient message bar.
    design::TransientMessages& messages;
    ::ui::ExternalLinks& links;
    images::ImageLoaders& images;
    /// Where unexpected failures go: the app's handler.
    core::Scope::FailureHandler report;
};

} // namespace ui::room
