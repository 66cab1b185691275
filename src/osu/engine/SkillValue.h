#pragma once

#include <string>

namespace osu::engine {

/// One named MSD skill rating.
struct SkillValue {
    std::string name;
    double value = 0.0;

    [[nodiscard]] bool operator==(const SkillValue& other) const;
    [[nodiscard]] std::string toString() const;
};

} // namespace osu::engine
