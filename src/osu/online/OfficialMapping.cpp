#include "osu/online/OfficialMapping.h"

#include "osu/online/OnlineTexts.h"

#include "core/Failure.h"
#include "core/PathSegment.h"
#include "core/json/JsonError.h"
#include "core/json/PrimitiveContent.h"
#include "core/json/Value.h"
#include "core/text/Whitespace.h"

#include <climits>
#include <cmath>

namespace osu::online {

using core::json::Value;

namespace {

const Value* member(const Value& object, std::string_view key)
{
    return object.isObject() ? object.find(key) : nullptr;
}

std::optional<std::string_view> content(const Value& object, std::string_view key)
{
    const Value* value = member(object, key);
    return value == nullptr ? std::nullopt : core::json::primitiveContent(*value);
}

/// The Unicode member unless it is missing or blank, then the romanised one, then "".
std::string preferUnicode(const Value& set, std::string_view unicodeKey, std::string_view plainKey)
{
    if (std::optional<std::string> unicode = memberString(set, unicodeKey); unicode && !core::text::isBlank(*unicode)) {
        return *unicode;
    }
    return memberString(set, plainKey).value_or("");
}

std::optional<std::string> coverOf(const Value& set)
{
    const Value& covers = memberObject(set, "covers");
    if (std::optional<std::string> large = memberString(covers, "cover@2x")) {
        return large;
    }
    return memberString(covers, "cover");
}

/// A whole number that fits 32 bits; one that does not is no value.
std::optional<std::int32_t> memberInt(const Value& object, std::string_view key)
{
    const std::optional<std::int64_t> number = memberLong(object, key);
    if (!number || *number < INT32_MIN || *number > INT32_MAX) {
        return std::nullopt;
    }
    return static_cast<std::int32_t>(*number);
}

std::string joinedMods(const Value& score)
{
    std::string mods;
    for (const Value& element : memberArray(score, "mods").elements()) {
        std::optional<std::string_view> acronym;
        if (element.isObject()) {
            acronym = content(element, "acronym");
        } else {
            acronym = core::json::primitiveContent(element);
        }
        if (!acronym) {
            continue;
        }
        if (!mods.empty()) {
            mods += ' ';
        }
        mods += *acronym;
    }
    return core::text::isBlank(mods) ? std::string("NM") : mods;
}

} // namespace

std::optional<std::string> memberString(const Value& object, std::string_view key)
{
    const std::optional<std::string_view> text = content(object, key);
    return text ? std::optional<std::string>(*text) : std::nullopt;
}

std::optional<std::int64_t> memberLong(const Value& object, std::string_view key)
{
    const std::optional<std::string_view> text = content(object, key);
    return text ? core::json::parseInteger(*text) : std::nullopt;
}

std::optional<double> memberDouble(const Value& object, std::string_view key)
{
    const std::optional<std::string_view> text = content(object, key);
    const std::optional<double> number = text ? core::json::parseDecimal(*text) : std::nullopt;
    return number && std::isfinite(*number) ? number : std::nullopt;
}

const Value& memberObject(const Value& object, std::string_view key)
{
    static const Value empty = Value::object();
    const Value* value = member(object, key);
    return value != nullptr && value->isObject() ? *value : empty;
}

const Value& memberArray(const Value& object, std::string_view key)
{
    static const Value empty = Value::array();
    const Value* value = member(object, key);
    return value != nullptr && value->isArray() ? *value : empty;
}

std::string memberGrade(const Value& object, std::string_view key)
{
    const std::optional<std::string_view> text = content(object, key);
    return text && !core::text::isBlank(*text) ? std::string(*text) : std::string("—");
}

bool memberFlag(const Value& object, std::string_view key)
{
    const Value* value = member(object, key);
    if (value == nullptr) {
        return false;
    }
    if (value->isObject() || value->isArray()) {
        throw core::json::JsonError("Expected a primitive but found " + value->summary(), "." + std::string(key));
    }
    const std::optional<std::string_view> text = core::json::primitiveContent(*value);
    return text && core::json::parseBoolean(*text) == true;
}

OsuPlayer parseOfficialPlayer(const Value& user)
{
    const std::optional<std::int64_t> id = memberLong(user, "id");
    if (!id) {
        throw core::InvalidState(std::string(texts::kMissingPlayerId));
    }
    const Value& statistics = memberObject(user, "statistics");
    return OsuPlayer { *id, memberString(user, "username").value_or(""), memberString(user, "avatar_url"),
        memberString(user, "country_code"), memberDouble(statistics, "pp"), memberDouble(statistics, "hit_accuracy"),
        memberLong(statistics, "global_rank"), memberLong(statistics, "country_rank"),
        memberLong(statistics, "play_count"), memberString(user, "playmode"),
        memberDouble(statistics, "global_rank_percent") };
}

OsuMap parseOfficialMap(const Value& beatmap, const Value& beatmapset, std::int32_t fallbackMode)
{
    OsuMap map;
    map.id = memberLong(beatmap, "id");
    map.setId = memberLong(beatmapset, "id");
    if (!map.setId) {
        map.setId = memberLong(beatmap, "beatmapset_id");
    }
    map.title = preferUnicode(beatmapset, "title_unicode", "title");
    map.artist = preferUnicode(beatmapset, "artist_unicode", "artist");
    map.creator = memberString(beatmapset, "creator").value_or("");
    map.version = memberString(beatmap, "version").value_or("");
    map.mode = fallbackMode;
    if (const std::optional<std::int32_t> modeInt = memberInt(beatmap, "mode_int")) {
        map.mode = *modeInt;
    } else if (const std::optional<std::string> name = memberString(beatmap, "mode")) {
        if (const std::optional<Ruleset> mode = rulesetByApiName(*name)) {
            map.mode = indexOf(*mode);
        }
    }
    map.stars = memberDouble(beatmap, "difficulty_rating");
    map.bpm = memberDouble(beatmap, "bpm");
    map.length = memberLong(beatmap, "total_length");
    map.status = memberString(beatmap, "status");
    map.cover = coverOf(beatmapset);
    return map;
}

OsuMapset parseOfficialMapset(const Value& beatmapset)
{
    const std::optional<std::int64_t> id = memberLong(beatmapset, "id");
    if (!id) {
        throw core::InvalidState(std::string(texts::kMissingSetId));
    }
    OsuMapset set { *id, preferUnicode(beatmapset, "title_unicode", "title"),
        preferUnicode(beatmapset, "artist_unicode", "artist"), memberString(beatmapset, "creator").value_or(""),
        memberString(beatmapset, "status"), coverOf(beatmapset), {} };
    for (const Value& element : memberArray(beatmapset, "beatmaps").elements()) {
        if (element.isObject()) {
            set.maps.push_back(parseOfficialMap(element, beatmapset, -1));
        }
    }
    return set;
}

OsuScore parseOfficialScore(const Value& o, Ruleset requested)
{
    const std::optional<std::int32_t> rulesetId = memberInt(o, "ruleset_id");
    std::optional<std::int32_t> named;
    if (const std::optional<std::string> mode = memberString(o, "mode")) {
        if (const std::optional<Ruleset> found = rulesetByApiName(*mode)) {
            named = indexOf(*found);
        }
    }
    const std::optional<std::int32_t> given = rulesetId ? rulesetId : named;

    OsuScore score;
    score.id = memberLong(o, "id");
    score.map = parseOfficialMap(memberObject(o, "beatmap"), memberObject(o, "beatmapset"), given.value_or(-1));
    score.pp = memberDouble(o, "pp");
    if (const std::optional<double> accuracy = memberDouble(o, "accuracy")) {
        score.accuracy = *accuracy * 100;
    }
    score.combo = memberLong(o, "max_combo");
    score.grade = memberGrade(o, "rank");
    score.mods = joinedMods(o);
    score.time = memberString(o, "ended_at");
    if (!score.time) {
        score.time = memberString(o, "created_at");
    }
    if (const Value* lazer = member(o, "is_lazer")) {
        if (const std::optional<std::string_view> text = core::json::primitiveContent(*lazer)) {
            score.lazer = core::json::parseBoolean(*text);
        }
    }
    for (const core::json::Member& entry : memberObject(o, "statistics").members()) {
        if (const std::optional<std::string_view> text = core::json::primitiveContent(entry.value)) {
            score.statistics.emplace_back(std::string(entry.key.view()), std::string(*text));
        }
    }
    score.total = memberLong(o, "total_score");
    if (!score.total) {
        score.total = memberLong(o, "score");
    }
    score.mode = given.value_or(indexOf(requested));
    return score;
}

std::string percentEncode(std::string_view text)
{
    return core::percentEncode(text);
}

} // namespace osu::online
