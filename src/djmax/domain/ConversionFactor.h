#pragma once

#include <optional>

namespace djmax {

struct Snapshot;

/// The factor from DJ POWER to the conversion score (10000 / maxDjPower) of one snapshot, or
/// nothing when its DJ CLASS figures do not agree with the board computed from its records.
[[nodiscard]] std::optional<double> conversionFactor(const Snapshot& snapshot);

} // namespace djmax
