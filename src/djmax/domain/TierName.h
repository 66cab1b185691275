#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace djmax {

/// One tier of the archive service's tier ladder.
struct TierName {
    std::string name;
    double rating = 0.0;
    std::optional<std::string> code;

    /// Field by field; doubles by bit pattern.
    [[nodiscard]] bool operator==(const TierName& other) const;
    [[nodiscard]] std::int32_t hashCode() const;
    [[nodiscard]] std::string toString() const;
};

} // namespace djmax
