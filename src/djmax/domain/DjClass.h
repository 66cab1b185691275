#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace djmax {

/// The player's DJ CLASS in one key mode, as the archive service reports it.
struct DjClass {
    bool success = false;
    std::int64_t userNo = 0;
    std::string nickname;
    double djPowerSum = 0.0;
    /// The DJ POWER conversion score, on the 0 to 10000 scale.
    double djPowerConversion = 0.0;
    std::string djClass;
    /// The highest reachable total DJ POWER.
    std::optional<double> maxDjPower;

    /// Field by field; doubles by bit pattern.
    [[nodiscard]] bool operator==(const DjClass& other) const;
    [[nodiscard]] std::int32_t hashCode() const;
    [[nodiscard]] std::string toString() const;
};

} // namespace djmax
