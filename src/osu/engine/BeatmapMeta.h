#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace osu::engine {

/// The analysed difficulty's metadata as the analysis page reports it.
struct BeatmapMeta {
    std::string artist;
    /// Shown in preference to `artist` when not blank.
    std::string artistUnicode;
    std::string title;
    /// Shown in preference to `title` when not blank.
    std::string titleUnicode;
    std::string version;
    std::string creator;
    std::optional<std::int64_t> beatmapId;
    std::optional<std::int64_t> beatmapSetId;
    /// 0 when the page gives none.
    std::int32_t keys = 0;
    std::optional<double> od;
    /// The share of long notes, 0 to 1.
    std::optional<double> lnRatio;

    [[nodiscard]] bool operator==(const BeatmapMeta& other) const;
    [[nodiscard]] std::string toString() const;
};

} // namespace osu::engine
