#pragma once

#include "osu/data/BeatmapHeader.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace osu {

/// One difficulty held in memory.
struct BeatmapFile {
    /// The display name (beatmapFileName).
    std::string name;
    /// The whole .osu text.
    std::string text;
    BeatmapHeader header;

    friend bool operator==(const BeatmapFile&, const BeatmapFile&) = default;
    [[nodiscard]] std::int32_t hashCode() const;
    [[nodiscard]] std::string toString() const;
};

/// "<artist> - <title> [<version>]", or `fallback` when the title is blank.
[[nodiscard]] std::string beatmapFileName(const BeatmapHeader& header, std::string_view fallback);

/// "osu!", "osu!taiko", "osu!catch", "osu!mania" for 0 to 3, "未知模式" for any other number.
[[nodiscard]] std::string_view modeName(std::int32_t mode);

/// The osu!mania difficulties (mode 3) of a set, ordered stably by key count, then by the
/// lower-cased version name in UTF-16 order.
[[nodiscard]] std::vector<BeatmapFile> maniaOnly(std::vector<BeatmapFile> files);

} // namespace osu
