#pragma once

#include "djmax/domain/Record.h"

#include <cstdint>
#include <string>

namespace djmax {

/// One recommended chart: the score to aim for, what it is worth and how sure the guess is.
struct Recommendation {
    Record record;
    /// The score to aim for: the reference record's score.
    double target = 0.0;
    /// The reference record's DJ POWER, expected for this chart at `target`.
    double referenceDp = 0.0;
    /// `referenceDp` minus the chart's current standing on the board.
    double gain = 0.0;
    bool safe = false;
    /// Confidence, from 0.6 up to below 1.
    double fit = 0.0;
    double rankScore = 0.0;
    /// Effective sample size of the chart's neighbourhood; 7 or more.
    double effectiveSamples = 0.0;
    /// The chart is already on the B100 board.
    bool inside = false;

    /// Field by field; doubles by bit pattern.
    [[nodiscard]] bool operator==(const Recommendation& other) const;
    [[nodiscard]] std::int32_t hashCode() const;
    [[nodiscard]] std::string toString() const;
};

} // namespace djmax
