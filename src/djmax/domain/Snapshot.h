#pragma once

#include "djmax/domain/CurveSnapshot.h"
#include "djmax/domain/DjClass.h"
#include "djmax/domain/Scores.h"
#include "djmax/domain/Tier.h"

#include <cstdint>
#include <optional>
#include <string>

namespace djmax {

/// What one refresh learned about one key mode (the `button` of its scores).
struct Snapshot {
    Scores scores;
    std::optional<DjClass> djClass;
    std::optional<Tier> tier;
    std::int64_t queriedAt = 0;

    /// The history point of `snapshot`: player, key mode, conversion score and every chart's score.
    [[nodiscard]] static CurveSnapshot toCurveSnapshot(const Snapshot& snapshot);

    [[nodiscard]] bool operator==(const Snapshot& other) const = default;
    [[nodiscard]] std::int32_t hashCode() const;
    [[nodiscard]] std::string toString() const;
};

} // namespace djmax
