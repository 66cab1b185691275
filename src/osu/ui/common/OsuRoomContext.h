#pragma once

#include "osu/ui/common/OsuLocalProfile.h"
#include "osu/ui/common/OsuScoresShown.h"

#include "ui/room/RoomContext.h"

#include <QRectF>

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace core {
template <class T> class StateFlow;
}

namespace osu {
class BeatmapSource;
class HistoryStorage;
} // namespace osu

namespace osu::engine {
class BeatmapAnalyser;
class LateAnalyser;
class OsuToolbox;
} // namespace osu::engine

namespace ui {
class DesktopFileChooser;
}

namespace osu::online {
class OsuOnline;
class OsuSearch;
struct OsuMap;
} // namespace osu::online

namespace ui::room {
class ScreenMemory;
}

namespace osu::ui {

class OsuFullscreenStage;

/// What the osu! room gives each of its screens, beside what every room gives. Everything here
/// outlives the screens' objects.
struct OsuRoomContext : ::ui::room::RoomContext {
    /// No app account is signed in: the pages that need one ask for a sign-in instead.
    bool guest = true;
    /// The local data space the room shows; its osu! files lie in accountDataDirectory(storageId).
    std::string storageId;
    /// The data space's local profile, as it changes; never null.
    const core::StateFlow<OsuLocalProfile>* profile = nullptr;
    /// The analysis tool of the signed-in account, kept for the process (OsuSession's).
    std::shared_ptr<engine::OsuToolbox> toolbox;
    /// Where the data space's analysis history is kept; attached to the toolbox by the room.
    std::shared_ptr<HistoryStorage> history;
    /// The room's analysis engine, made on the first analysis and kept for the process.
    std::shared_ptr<engine::BeatmapAnalyser> analyser;
    /// The same engine while it loads late (the page that shows the tool loads it); null when the
    /// engine stands on its own (tests).
    std::shared_ptr<engine::LateAnalyser> lateEngine;
    /// Where a difficulty given by id downloads from.
    std::shared_ptr<BeatmapSource> source;
    /// The desktop's file chooser; null where there is none.
    ::ui::DesktopFileChooser* fileChooser = nullptr;
    /// Reads a file shipped with the app by its path below the resource folder
    /// ("licenses/rosu-pp-js-MIT.txt"), blocking (on a worker); throws when it cannot.
    std::function<std::string(std::string_view path)> readShipped;
    /// The official online view of the shown data space, built for whoever the room was made for
    /// (OsuSession's online stack); none where the app has no online stack.
    std::shared_ptr<::osu::online::OsuOnline> online;
    /// The room's one beatmap search, over the online view's API; none without an online view.
    std::shared_ptr<::osu::online::OsuSearch> search;
    /// The room's hand-over of a difficulty to the analysis tool: its id becomes the tool's input
    /// ("null" for a map without one, which the tool reports as unreadable), the room shows
    /// "analysis" and the download and analysis start. Empty without a tool.
    std::function<void(const ::osu::online::OsuMap& map)> analyse;
    /// The room's hand-over of a difficulty to the preview: the room shows "preview", handing it
    /// the difficulty's "beatmapId" and "setId" (where known), "title" and "version".
    std::function<void(const ::osu::online::OsuMap& map)> previewMap;
    /// Where a screen keeps what it must find again in a room rebuilt for the same opening of the
    /// player graph; null keeps nothing.
    ::ui::room::ScreenMemory* memory = nullptr;
    /// Who owns the space's files kept per owner (card backgrounds): the signed-in account's id, or
    /// "guest".
    std::string owner = "guest";
    /// The score open on "score-detail", kept with the room's saved state. The scores screen writes
    /// it as a score opens and as its map is confirmed; the room drops it when the score view's key
    /// moves on. Never null in a room.
    OsuSelectedScore* selectedScore = nullptr;
    /// The scores screen tells the room what its tab shows after every change (OsuScoresShown):
    /// the ruleset picks the tab's list, another key drops a selection made under the old one and
    /// closes its page, and a refresh shows the page's aurora.
    std::function<void(const OsuScoresShown&)> showScores;
    /// The room's pages stand still: it is in front, no back gesture runs and the last page change
    /// has settled. A score tap opens its detail only then.
    std::function<bool()> pagesSettled;
    /// Where, in the window, the tapped score card stood, which the score detail opens out of and
    /// goes back into; an empty rectangle once it no longer stands for that page (its list shows
    /// another score at its place).
    std::function<void(const QRectF& card)> shareCard;
    /// The preview's fullscreen stage, which the preview screen reports and the room's back
    /// leaves; never null in a room.
    OsuFullscreenStage* fullscreenStage = nullptr;

    [[nodiscard]] const std::shared_ptr<::osu::online::OsuOnline>& osuOnline() const { return online; }
};

} // namespace osu::ui
