#pragma once

#include "djmax/domain/TierName.h"

#include <cstdint>
#include <optional>
#include <string>

namespace djmax {

/// The player's tier in one key mode, with the next tier when there is one.
struct Tier {
    bool success = false;
    std::int64_t userNo = 0;
    std::optional<std::string> nickname;
    double tierPoint = 0.0;
    TierName tier;
    std::optional<TierName> next;

    /// Field by field; doubles by bit pattern.
    [[nodiscard]] bool operator==(const Tier& other) const;
    [[nodiscard]] std::int32_t hashCode() const;
    [[nodiscard]] std::string toString() const;
};

} // namespace djmax
