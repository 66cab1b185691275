#pragma once

#include "osu/engine/SkillValue.h"

#include <optional>
#include <string>
#include <vector>

namespace osu::engine {

/// The Etterna (MinaCalc) values of an analysis.
struct EtternaResult {
    /// The MinaCalc version that computed them.
    std::string version;
    /// Why another version than the requested one was used.
    std::optional<std::string> fallbackReason;
    /// MinaCalc judged the chart invalid.
    bool junk = false;
    /// The overall MSD.
    std::optional<double> overall;
    std::vector<SkillValue> skills;
    /// Why the computation failed.
    std::optional<std::string> error;
    /// MinaCalc does not support the chart's key count.
    bool unsupportedKeys = false;

    [[nodiscard]] bool operator==(const EtternaResult& other) const;
    [[nodiscard]] std::string toString() const;
};

} // namespace osu::engine
