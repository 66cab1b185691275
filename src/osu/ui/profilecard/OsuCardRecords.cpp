#include "osu/ui/profilecard/OsuCardRecords.h"

#include "osu/online/OsuRecords.h"

#include "core/record/DoubleBits.h"
#include "core/record/HashCode.h"
#include "core/record/TextForm.h"
#include "core/text/Utf8.h"
#include "core/text/Whitespace.h"

namespace osu::ui {

bool operator==(const OsuCardScore& a, const OsuCardScore& b)
{
    return a.index == b.index && a.title == b.title && a.artist == b.artist && a.creator == b.creator
        && a.version == b.version && core::sameValue(a.stars, b.stars) && core::sameValue(a.pp, b.pp)
        && core::sameValue(a.accuracy, b.accuracy) && a.combo == b.combo && a.grade == b.grade && a.mods == b.mods
        && a.mode == b.mode;
}

std::int32_t OsuCardScore::hashCode() const
{
    return core::HashCode()
        .add(index)
        .add(title)
        .add(artist)
        .add(creator)
        .add(version)
        .add(stars)
        .add(pp)
        .add(accuracy)
        .add(combo)
        .add(grade)
        .add(mods)
        .add(mode)
        .value();
}

std::string OsuCardScore::toString() const
{
    return core::TextForm("OsuCardScore")
        .field("index", index)
        .field("title", title)
        .field("artist", artist)
        .field("creator", creator)
        .field("version", version)
        .field("stars", stars)
        .field("pp", pp)
        .field("accuracy", accuracy)
        .field("combo", combo)
        .field("grade", grade)
        .field("mods", mods)
        .field("mode", mode)
        .str();
}

bool operator==(const OsuCardInput& a, const OsuCardInput& b)
{
    return a.user == b.user && a.name == b.name && a.country == b.country && a.mode == b.mode
        && core::sameValue(a.pp, b.pp) && a.rank == b.rank && a.countryRank == b.countryRank
        && core::sameValue(a.accuracy, b.accuracy) && a.plays == b.plays
        && core::sameValue(a.rankPercent, b.rankPercent) && a.queriedAt == b.queriedAt && a.score == b.score;
}

std::int32_t OsuCardInput::hashCode() const
{
    return core::HashCode()
        .add(user)
        .add(name)
        .add(country)
        .add(mode)
        .add(pp)
        .add(rank)
        .add(countryRank)
        .add(accuracy)
        .add(plays)
        .add(rankPercent)
        .add(queriedAt)
        .add(score)
        .value();
}

std::string OsuCardInput::toString() const
{
    return core::TextForm("OsuCardInput")
        .field("user", user)
        .field("name", name)
        .field("country", country)
        .field("mode", mode)
        .field("pp", pp)
        .field("rank", rank)
        .field("countryRank", countryRank)
        .field("accuracy", accuracy)
        .field("plays", plays)
        .field("rankPercent", rankPercent)
        .field("queriedAt", queriedAt)
        .field("score", score)
        .str();
}

std::int32_t OsuCardOptions::hashCode() const
{
    return core::HashCode().add(score).add(cover).add(date).value();
}

std::string OsuCardOptions::toString() const
{
    return core::TextForm("OsuCardOptions").field("score", score).field("cover", cover).field("date", date).str();
}

std::vector<std::string> cardMods(std::string_view mods)
{
    std::vector<std::string> pieces;
    std::size_t pos = 0;
    std::size_t start = 0;
    const auto take = [&](std::size_t end) {
        if (end > start) {
            pieces.emplace_back(mods.substr(start, end - start));
        }
    };
    while (pos < mods.size()) {
        const std::size_t at = pos;
        if (core::text::isWhitespace(core::text::decodeUtf8(mods, pos))) {
            take(at);
            start = pos;
        }
    }
    take(mods.size());
    return pieces;
}

OsuCardScore cardScoreOf(const osu::online::OsuScore& score, std::int32_t index, std::int32_t cardMode)
{
    const osu::online::OsuMap& map = score.map;
    return OsuCardScore { index, map.title, map.artist, map.creator, map.version, map.stars, score.pp, score.accuracy,
        score.combo, score.grade, cardMods(score.mods), score.mode >= 0 && score.mode <= 3 ? score.mode : cardMode };
}

OsuCardInput cardInputOf(
    const osu::online::OsuPlayer& player, std::int32_t mode, std::int64_t queriedAt, std::optional<OsuCardScore> score)
{
    return OsuCardInput { player.id, player.name, player.country, mode, player.pp, player.rank, player.countryRank,
        player.accuracy, player.plays, player.rankPercent, queriedAt, std::move(score) };
}

} // namespace osu::ui
