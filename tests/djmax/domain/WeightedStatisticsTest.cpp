/*
 * Pins the weighted quantile and the effective sample size on small inputs that can be worked out
 * by hand. The quantile sorts values by a total order of doubles, adds up their weights and
 * returns the first value whose running weight reaches the threshold. Table cases cover ordinary
 * and degenerate weights, and separate tests cover sort order, refused arguments and sample size.
 */
#include "djmax/domain/WeightedStatistics.h"
#include "core/Failure.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace djmax {
namespace {

struct QuantileCase {
    const char* name;
    std::vector<WeightedValue> values;
    double q;
    double expected;
};

class WeightedQuantileTest : public ::testing::TestWithParam<QuantileCase> { };

TEST_P(WeightedQuantileTest, ReturnsTheFirstValueWhoseRunningWeightReachesTheThreshold)
{
    const QuantileCase& c = GetParam();
    EXPECT_EQ(weightedQuantile(c.values, c.q), c.expected);
}

// In HeavyValueDominates the weights total 10, so 0.6 sets the threshold at 6; the running weight
// goes 1, then 9, and 20 is returned. A NaN weight makes the total NaN, which no running weight
// can reach, hence the fallback to the last value.
INSTANTIATE_TEST_SUITE_P(Examples, WeightedQuantileTest,
    ::testing::Values(QuantileCase { "MiddleOfThreeUnsorted", { { 3, 1 }, { 1, 1 }, { 2, 1 } }, 0.5, 2.0 },
        QuantileCase { "EvenSplitGivesTheLowerMiddle", { { 1, 1 }, { 2, 1 } }, 0.5, 1.0 },
        QuantileCase { "ZeroWeightTopIsNeverReached", { { 1, 1 }, { 2, 1 }, { 3, 0 } }, 1.0, 2.0 },
        QuantileCase { "AllWeightsZeroGiveTheSmallest", { { 5, 0 }, { 7, 0 } }, 0.7, 5.0 },
        QuantileCase { "QuantileZeroGivesTheSmallestWhateverItsWeight", { { 9, 5 }, { 4, 0.001 } }, 0.0, 4.0 },
        QuantileCase { "NaNWeightFallsBackToTheLastValue", { { 1, std::nan("") }, { 2, 1 } }, 0.5, 2.0 },
        QuantileCase { "HeavyValueDominates", { { 10, 1 }, { 20, 8 }, { 30, 1 } }, 0.6, 20.0 }),
    [](const auto& test) { return std::string(test.param.name); });

TEST(WeightedQuantileOrder, SortsByTheTotalOrderOfDoubles)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // -0.0 comes before 0.0 and NaN after +infinity.
    EXPECT_TRUE(std::signbit(weightedQuantile(std::vector<WeightedValue> { { 0.0, 1 }, { -0.0, 1 } }, 0.0)));
    // The weights total 2, so 0.5 is met by the first sorted value, infinity, and 1.0 only by the
    // NaN after it.
    EXPECT_EQ(weightedQuantile(std::vector<WeightedValue> { { nan, 1 }, { INFINITY, 1 } }, 0.5), INFINITY);
    EXPECT_TRUE(std::isnan(weightedQuantile(std::vector<WeightedValue> { { nan, 1 }, { INFINITY, 1 } }, 1.0)));
}

TEST(WeightedQuantileOrder, KeepsEqualValuesInInputOrder)
{
    std::vector<WeightedValue> values { { 2.0, 1.0 }, { 1.0, 3.0 }, { 2.0, 5.0 } };
    sortByValue(values);
    // The weights 1.0 and 5.0 tell the two entries of value 2.0 apart, so an unstable sort could
    // be noticed here.
    EXPECT_EQ(values, (std::vector<WeightedValue> { { 1.0, 3.0 }, { 2.0, 1.0 }, { 2.0, 5.0 } }));
}

TEST(WeightedQuantileOrder, RefusesAnEmptyListAndAQuantileOutOfRange)
{
    const std::vector<WeightedValue> one { { 1.0, 1.0 } };
    EXPECT_THROW((void)weightedQuantile({}, 0.5), core::InvalidArgument);
    // NaN is neither below 0 nor above 1, so it needs a check that refuses whatever is not inside
    // the range.
    for (const double q : { 1.01, -0.01, std::nan("") }) {
        try {
            (void)weightedQuantile(one, q);
            ADD_FAILURE() << q;
        } catch (const core::InvalidArgument& failure) {
            EXPECT_STREQ(failure.what(), "Failed requirement.");
        }
    }
}

TEST(EffectiveSampleSize, MatchesTheWorkedExamples)
{
    EXPECT_EQ(effectiveSampleSize(std::vector<double> { 1, 1, 1, 1 }), 4.0);
    EXPECT_EQ(effectiveSampleSize(std::vector<double> { 2.0 }), 1.0);
    EXPECT_EQ(effectiveSampleSize(std::vector<double> { 1.0, 0.0 }), 1.0);
    EXPECT_EQ(effectiveSampleSize({}), 0.0);
    EXPECT_EQ(effectiveSampleSize(std::vector<double> { 0.0, 0.0 }), 0.0);
}

TEST(EffectiveSampleSize, ThreeOnTheFloorAndFourOneRankAwayStayBelowSeven)
{
    // exp(-0.55) is about 0.577, so the weights sum to 5.308 and their squares to 4.331; 5.308² ÷
    // 4.331 gives about 6.504.
    const double away = std::exp(-0.55);
    const double size = effectiveSampleSize(std::vector<double> { 1, 1, 1, away, away, away, away });
    EXPECT_NEAR(size, 6.504, 0.001);
    EXPECT_LT(size, 7.0);
}

} // namespace
} // namespace djmax
