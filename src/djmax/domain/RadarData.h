#pragma once

#include "core/record/OrderedMap.h"
#include "djmax/domain/RadarChart.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace djmax {

struct Song;

/// The shipped pattern-feature document: one RadarChart per chart key "title:mode:difficulty".
struct RadarData {
    static constexpr std::string_view kDefaultSource = "Hangibot";
    static constexpr std::string_view kDefaultSourceUrl = "https://hangibot.example/";

    std::string source { kDefaultSource };
    std::string sourceUrl { kDefaultSourceUrl };
    /// When the data was taken, as free text.
    std::string fetchedAt;
    core::OrderedMap<std::string, RadarChart> charts;

    /// The entry of one chart of `song`, only when the song has that chart at the entry's level
    /// (data taken before a level change is not used); else null.
    [[nodiscard]] const RadarChart* chart(const Song& song, std::int32_t mode, std::string_view pattern) const;
    /// The entry stored under the chart key of song `title`, whatever its level; else null.
    [[nodiscard]] const RadarChart* entry(std::int32_t title, std::int32_t mode, std::string_view pattern) const;

    [[nodiscard]] bool operator==(const RadarData& other) const = default;
    [[nodiscard]] std::int32_t hashCode() const;
    [[nodiscard]] std::string toString() const;
};

} // namespace djmax
