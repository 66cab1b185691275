#pragma once

#include "account/ui/fortune/FortuneLink.h"

#include "osu/online/OsuRecords.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace osu::online {
class OfficialImages;
class OsuOnline;
} // namespace osu::online

namespace osu::ui {

/// The day's candidates among `scores`, in list order: each score's map that is an official
/// reference with a cover of the official hosts, as a song (the cover, ids, title, artist, mapper,
/// ruleset, difficulty name and stars).
[[nodiscard]] std::vector<account::fortune::FortuneSong> osuFortuneCandidates(
    const std::vector<osu::online::OsuScore>& scores, const osu::online::OfficialImages& images);

/// Whether a song of the day names a set the room can open: a beatmap and a set id above 0, and a
/// ruleset 0 to 3.
[[nodiscard]] bool osuFortuneOpenable(const account::fortune::FortuneSong& song);

/// The set to open for `song`: the map of the first listed score that is an official reference
/// with the song's ids, else one built from the song alone (official), as the set's only map.
[[nodiscard]] osu::online::OsuMapset osuFortuneMapset(
    const account::fortune::FortuneSong& song, const std::vector<osu::online::OsuScore>& scores);

/// What the osu! room tells the daily fortune's entry: the beatmaps of the scores its score view
/// lists, whether a song of the day can be opened (for an account, never a guest), and how it
/// opens one: its set's detail page, while the room's home is in front. Main thread.
class OsuFortuneLink final : public account::ui::FortuneLink {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The osu! room makes its link.")

public:
    struct Services {
        bool guest = true;
        /// The official view; none leaves the link without songs.
        std::shared_ptr<osu::online::OsuOnline> online;
        const osu::online::OfficialImages& images;
        /// The room's home is in front, where a song may be opened.
        std::function<bool()> homeInFront;
        /// Opens the detail of `set` with `preferredMapId` chosen.
        std::function<void(const osu::online::OsuMapset& set, std::int64_t preferredMapId)> openSet;
    };

    explicit OsuFortuneLink(Services services, QObject* parent = nullptr);

    /// The score view's list may have changed: the candidates follow it.
    void follow();

    [[nodiscard]] bool canOpen(const account::fortune::FortuneSong& song) const override;
    void open(const account::fortune::FortuneSong& song) override;

private:
    Services services_;
};

} // namespace osu::ui
