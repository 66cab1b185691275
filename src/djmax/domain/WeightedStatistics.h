#pragma once

#include <span>
#include <utility>
#include <vector>

namespace djmax {

/// One observation: a value and its weight.
using WeightedValue = std::pair<double, double>;

/// The q-quantile of weighted values: the first value, in ascending total order of values,
/// at which the running weight reaches total × q; always one of the inputs. Throws
/// core::InvalidArgument for an empty list or q outside [0, 1].
[[nodiscard]] double weightedQuantile(std::span<const WeightedValue> values, double q);

/// As weightedQuantile, for values already in ascending total order (a stable sort's output).
[[nodiscard]] double weightedQuantileOfSorted(std::span<const WeightedValue> sorted, double q);

/// Stable sort of weighted values by value, ascending in the total order of doubles.
void sortByValue(std::vector<WeightedValue>& values);

/// (Σw)² / Σw², summed in list order; 0.0 when Σw is 0 (the empty list included).
[[nodiscard]] double effectiveSampleSize(std::span<const double> weights);

} // namespace djmax
