#include "osu/ui/root/OsuFortuneLink.h"

#include "osu/online/OfficialImages.h"
#include "osu/online/OsuOnline.h"

#include <algorithm>
#include <utility>

namespace osu::ui {

namespace {

using account::fortune::FortuneSong;
using osu::online::OsuMap;
using osu::online::OsuScore;

} // namespace

std::vector<FortuneSong> osuFortuneCandidates(
    const std::vector<OsuScore>& scores, const osu::online::OfficialImages& images)
{
    std::vector<FortuneSong> songs;
    for (const OsuScore& score : scores) {
        const OsuMap& map = score.map;
        if (!map.officialReference) {
            continue;
        }
        std::optional<std::string> cover = images.artworkUrl(map.cover);
        if (!cover) {
            continue;
        }
        FortuneSong song;
        song.artwork = std::move(*cover);
        song.id = map.id;
        song.setId = map.setId;
        song.title = map.title;
        song.artist = map.artist;
        song.subtitle = map.creator;
        if (map.mode >= 0) {
            song.mode = map.mode;
        }
        song.version = map.version;
        song.stars = map.stars;
        songs.push_back(std::move(song));
    }
    return songs;
}

bool osuFortuneOpenable(const FortuneSong& song)
{
    return song.id && *song.id >= 1 && song.setId && *song.setId >= 1 && song.mode && *song.mode >= 0
        && *song.mode <= 3;
}

osu::online::OsuMapset osuFortuneMapset(const FortuneSong& song, const std::vector<OsuScore>& scores)
{
    const auto listed = std::find_if(scores.begin(), scores.end(), [&](const OsuScore& score) {
        return score.map.officialReference && score.map.id == song.id && score.map.setId == song.setId;
    });
    OsuMap map;
    if (listed != scores.end()) {
        map = listed->map;
    } else {
        map.id = song.id;
        map.setId = song.setId;
        map.title = song.title;
        map.artist = song.artist;
        map.creator = song.subtitle;
        map.mode = song.mode.value_or(-1);
        map.version = song.version;
        map.stars = song.stars;
        if (!song.artwork.empty()) {
            map.cover = song.artwork;
        }
    }
    osu::online::OsuMapset set;
    set.id = map.setId.value_or(0);
    set.title = map.title;
    set.artist = map.artist;
    set.creator = map.creator;
    set.status = map.status;
    set.cover = map.cover;
    set.maps = { std::move(map) };
    return set;
}

OsuFortuneLink::OsuFortuneLink(Services services, QObject* parent)
    : FortuneLink(parent)
    , services_(std::move(services))
{
    follow();
}

void OsuFortuneLink::follow()
{
    if (services_.guest || services_.online == nullptr) {
        setCandidates({});
        return;
    }
    setCandidates(osuFortuneCandidates(services_.online->current().scores().value(), services_.images));
}

bool OsuFortuneLink::canOpen(const FortuneSong& song) const
{
    return !services_.guest && osuFortuneOpenable(song);
}

void OsuFortuneLink::open(const FortuneSong& song)
{
    if (!canOpen(song) || !services_.homeInFront || !services_.homeInFront() || !services_.openSet) {
        return;
    }
    const std::vector<OsuScore> scores
        = services_.online != nullptr ? services_.online->current().scores().value() : std::vector<OsuScore> {};
    services_.openSet(osuFortuneMapset(song, scores), *song.id);
}

} // namespace osu::ui
