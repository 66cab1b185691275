#pragma once

#include <cstdint>
#include <string>

namespace djmax {

/// The stored latest snapshot of one player in one key mode; `payload` is the snapshot's JSON text.
struct SnapshotEntity {
    std::int64_t userNo = 0;
    std::int32_t button = 0;
    std::string payload;

    [[nodiscard]] bool operator==(const SnapshotEntity&) const = default;
    [[nodiscard]] std::int32_t hashCode() const;
    /// "SnapshotEntity(userNo=…, button=…, payload=…)".
    [[nodiscard]] std::string toString() const;
};

} // namespace djmax
