#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace djmax {

/// A player's record on one chart of one key mode.
struct Record {
    std::int32_t title = 0;
    std::string pattern;
    std::int32_t level = 0;
    double score = 0.0;
    bool maxCombo = false;
    std::optional<double> djpower;
    std::optional<double> maxDjpower;
    std::optional<bool> newTab;
    std::optional<std::int32_t> floor;
    std::optional<std::string> floorName;
    std::optional<double> rating;
    std::optional<std::string> updatedAt;

    /// The chart key: title in decimal, ":", pattern (for example "123:MX").
    [[nodiscard]] std::string key() const;
    /// The chart key appended to `out`.
    void appendKey(std::string& out) const;
    /// `updatedAt` as epoch milliseconds, or nothing when absent or not a valid instant.
    [[nodiscard]] std::optional<std::int64_t> updatedMillis() const;

    /// Field by field; doubles by bit pattern.
    [[nodiscard]] bool operator==(const Record& other) const;
    [[nodiscard]] std::int32_t hashCode() const;
    [[nodiscard]] std::string toString() const;
};

} // namespace djmax
