#include "osu/online/VeyraMapping.h"

#include "osu/online/OfficialMapping.h"
#include "osu/online/OnlineTexts.h"
#include "osu/online/VeyraMods.h"

#include "osu/data/VeyraSite.h"

#include "core/DecimalText.h"
#include "core/Failure.h"
#include "core/json/Value.h"
#include "core/text/CaseMapping.h"

#include <array>

namespace osu::online {

using core::json::Value;

namespace {

constexpr std::size_t kScoreLimit = 100;

/// A whole member taken as a 32-bit integer the way the server's own client narrows it: the low
/// 32 bits.
std::optional<std::int32_t> memberNarrow(const Value& object, std::string_view key)
{
    const std::optional<std::int64_t> value = memberLong(object, key);
    if (!value) {
        return std::nullopt;
    }
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(static_cast<std::uint64_t>(*value)));
}

std::optional<std::int64_t> positive(std::optional<std::int64_t> value)
{
    return value && *value > 0 ? value : std::nullopt;
}

std::string statusText(std::optional<std::int64_t> status)
{
    switch (status.value_or(0)) {
    case 2:
        return "ranked";
    case 3:
        return "approved";
    case 4:
        return "qualified";
    case 5:
        return "loved";
    default:
        return "pending";
    }
}

OsuMap mapOf(const Value& beatmap, const VerifiedMaps& verified)
{
    OsuMap map;
    map.id = memberLong(beatmap, "id");
    map.setId = memberLong(beatmap, "set_id");
    map.title = memberString(beatmap, "title").value_or("");
    map.artist = memberString(beatmap, "artist").value_or("");
    map.creator = memberString(beatmap, "creator").value_or("");
    map.version = memberString(beatmap, "version").value_or("");
    map.mode = memberNarrow(beatmap, "mode").value_or(-1);
    map.stars = memberDouble(beatmap, "diff");
    map.bpm = memberDouble(beatmap, "bpm");
    map.length = memberLong(beatmap, "total_length");
    map.status = statusText(memberLong(beatmap, "status"));
    map.provider = "veyra";
    map.md5 = memberString(beatmap, "md5");
    map.officialReference = false;
    return withVerifiedCover(std::move(map), verified);
}

constexpr std::array<std::pair<std::string_view, std::string_view>, 6> kJudgements { {
    { "count_geki", "ngeki" },
    { "count_300", "n300" },
    { "count_katu", "nkatu" },
    { "count_100", "n100" },
    { "count_50", "n50" },
    { "count_miss", "nmiss" },
} };

OsuScore scoreOf(const Value& element, std::int32_t mode, const VerifiedMaps& verified)
{
    if (!element.isObject()) {
        throw core::InvalidArgument(std::string(texts::kVeyraScoreUnreadable));
    }
    if (memberNarrow(element, "mode") != mode) {
        throw core::InvalidState(std::string(texts::kVeyraModeMismatch));
    }
    OsuScore score;
    score.id = memberLong(element, "id");
    score.map = mapOf(memberObject(element, "beatmap"), verified);
    score.pp = memberDouble(element, "pp");
    score.accuracy = memberDouble(element, "acc");
    score.combo = memberLong(element, "max_combo");
    score.grade = memberGrade(element, "grade");
    score.mods = veyraMods(memberLong(element, "mods").value_or(0));
    score.time = memberString(element, "play_time");
    for (const auto& [name, key] : kJudgements) {
        if (const std::optional<std::int64_t> count = memberLong(element, key)) {
            score.statistics.emplace_back(std::string(name), core::decimalText(*count));
        }
    }
    score.total = memberLong(element, "score");
    score.mode = mode;
    return score;
}

} // namespace

const OsuMap* VerifiedMaps::find(std::string_view md5) const
{
    for (const Entry& entry : entries_) {
        if (entry.first == md5) {
            return &entry.second;
        }
    }
    return nullptr;
}

VerifiedMaps VerifiedMaps::with(const std::vector<Entry>& entries) const
{
    VerifiedMaps next = *this;
    for (const Entry& entry : entries) {
        bool replaced = false;
        for (Entry& held : next.entries_) {
            if (held.first == entry.first) {
                held.second = entry.second;
                replaced = true;
                break;
            }
        }
        if (!replaced) {
            next.entries_.push_back(entry);
        }
    }
    if (next.entries_.size() > kLimit) {
        next.entries_.erase(
            next.entries_.begin(), next.entries_.begin() + static_cast<std::ptrdiff_t>(next.entries_.size() - kLimit));
    }
    return next;
}

OsuMap withVerifiedCover(OsuMap map, const VerifiedMaps& verified)
{
    if (!map.md5) {
        return map;
    }
    const OsuMap* twin = verified.find(*map.md5);
    if (twin == nullptr || twin->id != map.id || twin->setId != map.setId) {
        return map;
    }
    map.cover = twin->cover;
    map.officialReference = true;
    return map;
}

bool isMd5Text(std::string_view text)
{
    if (text.size() != 32) {
        return false;
    }
    for (const char c : text) {
        const bool hex = (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
        if (!hex) {
            return false;
        }
    }
    return true;
}

std::string officialCoverAddress(std::string_view assetsOrigin, std::int64_t setId)
{
    return std::string(assetsOrigin) + "/beatmaps/" + core::decimalText(setId) + "/covers/cover@2x.jpg";
}

OsuPlayer parseVeyraPlayer(const Value& reply, Ruleset mode, std::string_view avatarOrigin)
{
    const Value& player = memberObject(reply, "player");
    const Value& info = memberObject(player, "info");
    const Value& stats = memberObject(memberObject(player, "stats"), core::decimalText(indexOf(mode)));
    const std::optional<std::int64_t> id = memberLong(info, "id");
    if (!id || *id < kVeyraLowestUid || *id > kVeyraHighestUid) {
        throw core::InvalidState(std::string(texts::kVeyraNoUid));
    }
    std::optional<std::string> name = memberString(info, "name");
    if (!name) {
        throw core::InvalidState(std::string(texts::kVeyraNoName));
    }
    OsuPlayer result;
    result.id = *id;
    result.name = std::move(*name);
    result.avatar = std::string(avatarOrigin) + "/" + core::decimalText(*id);
    if (const std::optional<std::string> country = memberString(info, "country")) {
        result.country = core::text::toUpperCase(*country);
    }
    result.pp = memberDouble(stats, "pp");
    result.accuracy = memberDouble(stats, "acc");
    result.rank = positive(memberLong(stats, "rank"));
    result.countryRank = positive(memberLong(stats, "country_rank"));
    result.plays = memberLong(stats, "plays");
    return result;
}

std::vector<OsuScore> mapVeyraScores(const Value& reply, Ruleset mode, const VerifiedMaps& verified)
{
    const std::span<const Value> elements = memberArray(reply, "scores").elements();
    const std::size_t count = std::min(elements.size(), kScoreLimit);
    std::vector<OsuScore> scores;
    scores.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        scores.push_back(scoreOf(elements[i], indexOf(mode), verified));
    }
    return scores;
}

} // namespace osu::online
