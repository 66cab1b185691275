#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace osu {

/// What a typed or pasted text names: one difficulty, a beatmap set only, or nothing usable.
struct BeatmapInput {
    enum class Kind { Beatmap, SetOnly, Invalid };

    Kind kind = Kind::Invalid;
    /// The difficulty id (Beatmap) or the set id (SetOnly); 0 for Invalid.
    std::int64_t id = 0;

    [[nodiscard]] static BeatmapInput beatmap(std::int64_t id) { return { Kind::Beatmap, id }; }
    [[nodiscard]] static BeatmapInput setOnly(std::int64_t setId) { return { Kind::SetOnly, setId }; }
    [[nodiscard]] static BeatmapInput invalid() { return {}; }

    friend bool operator==(const BeatmapInput&, const BeatmapInput&) = default;
    [[nodiscard]] std::int32_t hashCode() const;
    /// "Beatmap(id=…)", "SetOnly(setId=…)" or "Invalid".
    [[nodiscard]] std::string toString() const;
};

/// What `text` names: 1 to 10 digits give a difficulty id above 0; a text that holds the official
/// site's host or `siteHost` (the host of the site the app is configured to reach, none when
/// empty), or starts with "osu://" or "/", is searched for a set page link with a difficulty
/// fragment, a difficulty link ("b/", "beatmaps/", "osu/"), a "b=" query and then a bare set link,
/// in that order. Anything else is Invalid. Never fails.
[[nodiscard]] BeatmapInput parseBeatmapInput(std::string_view text, std::string_view siteHost = {});

} // namespace osu
