#pragma once

#include <cstdint>

namespace motion {

/// One successful query of a record history: when it ran and the figure it recorded.
struct CurvePoint {
    std::int64_t time = 0;
    double value = 0;

    friend bool operator==(const CurvePoint&, const CurvePoint&) = default;
};

} // namespace motion
