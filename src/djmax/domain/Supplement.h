#pragma once

#include "core/record/OrderedMap.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace djmax {

/// Extra data about one song from a second data source: tempo, length, note counts, names.
struct Supplement {
    /// The source named when a document gives none.
    static constexpr std::string_view kDefaultSource = "EZ2PATTERN · 2026-10-13";

    std::int32_t sourceId = 0;
    std::string bpm;
    std::string duration;
    /// Key mode as decimal text ("4" … "8") to one note count per difficulty, in PATTERNS order.
    core::OrderedMap<std::string, std::vector<std::int32_t>> notes;
    std::string source { kDefaultSource };
    std::optional<std::string> steamAddedOn;
    std::optional<std::string> koreanName;
    std::optional<std::string> englishName;
    std::optional<std::string> catalogName;

    /// The note count of one chart, or nothing when it is unknown (a count below 1 included).
    [[nodiscard]] std::optional<std::int32_t> note(std::int32_t button, std::string_view pattern) const;

    [[nodiscard]] bool operator==(const Supplement& other) const = default;
    [[nodiscard]] std::int32_t hashCode() const;
    [[nodiscard]] std::string toString() const;
};

} // namespace djmax
