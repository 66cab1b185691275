#pragma once

#include "osu/ui/common/OsuRoomContext.h"

#include "ui/room/RoomScreen.h"

namespace osu::ui {

/// The osu! room's official beatmap search ("search", the toolbox tab's "官方谱面搜索") and the
/// detail of a found set ("map-detail"), over the room's one search state. Without an online view
/// it makes no object, and its pages show the room's header alone.
class SearchScreen final : public ::ui::room::RoomScreen<OsuRoomContext> {
public:
    [[nodiscard]] QString id() const override { return QStringLiteral("osu-search"); }
    void fillPages(::ui::room::RoomPages& pages) const override;
    [[nodiscard]] QObject* attach(OsuRoomContext& context) const override;
};

} // namespace osu::ui
