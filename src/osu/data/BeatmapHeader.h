#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace osu {

/// The header values of one .osu text.
struct BeatmapHeader {
    /// 0 osu!, 1 osu!taiko, 2 osu!catch, 3 osu!mania; 0 when absent or unreadable.
    std::int32_t mode = 0;
    /// The key count of an osu!mania difficulty (CircleSize); 0 when absent or unreadable.
    std::int32_t keys = 0;
    /// The Unicode title unless it is blank, else the plain one.
    std::string title;
    /// The Unicode artist unless it is blank, else the plain one.
    std::string artist;
    /// The difficulty name.
    std::string version;
    /// The mapper.
    std::string creator;
    std::optional<std::int64_t> beatmapId;

    friend bool operator==(const BeatmapHeader&, const BeatmapHeader&) = default;
    [[nodiscard]] std::int32_t hashCode() const;
    [[nodiscard]] std::string toString() const;
};

/// The header of a .osu text (which must start with "osu file format" after any leading BOM and
/// line breaks), or none. Reading stops at [HitObjects], or at [Events] or [TimingPoints] once the
/// key count is known, so the bulk of a large file is never looked at. Never fails.
[[nodiscard]] std::optional<BeatmapHeader> parseBeatmapHeader(std::string_view text);

} // namespace osu
