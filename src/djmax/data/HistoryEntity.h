#pragma once

#include <cstdint>
#include <string>

namespace djmax {

/// One stored history point; `payload` is the JSON text of its curve snapshot.
struct HistoryEntity {
    /// Assigned by the database; 0 in a row not stored yet.
    std::int64_t id = 0;
    std::int64_t userNo = 0;
    std::int32_t button = 0;
    /// Epoch milliseconds of the query that produced the point.
    std::int64_t queriedAt = 0;
    std::string payload;

    [[nodiscard]] bool operator==(const HistoryEntity&) const = default;
    [[nodiscard]] std::int32_t hashCode() const;
    /// "HistoryEntity(id=…, userNo=…, button=…, queriedAt=…, payload=…)".
    [[nodiscard]] std::string toString() const;
};

} // namespace djmax
