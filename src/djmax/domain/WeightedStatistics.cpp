/*
 * Weighted quantiles and effective sample size over plain doubles. weightedQuantile copies and
 * sorts its input, then hands over to weightedQuantileOfSorted, which a caller with sorted values
 * can use directly to save that work.
 */
#include "djmax/domain/WeightedStatistics.h"

#include "core/Failure.h"
#include "core/record/DoubleBits.h"

#include <algorithm>

namespace djmax {

void sortByValue(std::vector<WeightedValue>& values)
{
    std::stable_sort(values.begin(), values.end(),
        [](const WeightedValue& a, const WeightedValue& b) { return core::compareDoubles(a.first, b.first) < 0; });
}

double weightedQuantileOfSorted(std::span<const WeightedValue> sorted, double q)
{
    core::require(!sorted.empty() && q >= 0.0 && q <= 1.0);
    double total = 0.0;
    for (const WeightedValue& pair : sorted) {
        total += pair.second;
    }
    const double threshold = total * q;
    double running = 0.0;
    for (const WeightedValue& pair : sorted) {
        running += pair.second;
        // For weights 1, 1, 2 and q = 0.5 the threshold is 2, so the second value is returned.
        if (running >= threshold) {
            return pair.first;
        }
    }
    // Reached when no comparison holds, for instance when a NaN weight makes the threshold NaN.
    return sorted.back().first;
}

double weightedQuantile(std::span<const WeightedValue> values, double q)
{
    core::require(!values.empty() && q >= 0.0 && q <= 1.0);
    std::vector<WeightedValue> sorted(values.begin(), values.end());
    sortByValue(sorted);
    return weightedQuantileOfSorted(sorted, q);
}

double effectiveSampleSize(std::span<const double> weights)
{
    double sum = 0.0;
    for (const double weight : weights) {
        sum += weight;
    }
    // Keeps an empty or all-zero list from dividing 0 by 0.
    if (sum == 0.0) {
        return 0.0;
    }
    double squares = 0.0;
    for (const double weight : weights) {
        squares += weight * weight;
    }
    // Weights 1, 1, 2 give 16 / 6, about 2.67; equal weights give their count.
    return sum * sum / squares;
}

} // namespace djmax
