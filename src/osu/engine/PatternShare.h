#pragma once

#include <string>

namespace osu::engine {

/// One subtype of a recognised pattern.
struct PatternShare {
    std::string name;
    /// A fraction, 0 to 1.
    double ratio = 0.0;

    [[nodiscard]] bool operator==(const PatternShare& other) const;
    [[nodiscard]] std::string toString() const;
};

} // namespace osu::engine
