/*
 * Checks the curve's texts and numbers as plain functions, with no scene. The text tests run with
 * the time zone set to UTC and put it back afterwards, since labels and dates are in local time;
 * the timing tests need no such setup.
 */
#include "ui/design/CurveText.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <limits>
#include <optional>
#include <vector>

namespace design {
namespace {

// 2024-03-05 07:04:09 UTC.
constexpr std::int64_t kMarchFifth = 1709622249000;

class CurveTexts : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (const char* zone = std::getenv("TZ")) {
            saved_ = zone;
        }
        setenv("TZ", "UTC", 1);
    }
    void TearDown() override
    {
        if (saved_) {
            setenv("TZ", saved_->c_str(), 1);
        } else {
            unsetenv("TZ");
        }
    }

private:
    std::optional<std::string> saved_;
};

TEST_F(CurveTexts, LabelDescriptionAndDates)
{
    EXPECT_EQ(CurveText::label({ kMarchFifth, 98.5 }, "%"), "3/5 07:04 · 98.50 %");
    // Values are rounded to two decimals, so 12.345 becomes 12.35, and the unit follows as given.
    EXPECT_EQ(CurveText::label({ kMarchFifth, 12.345 }, "换算分"), "3/5 07:04 · 12.35 换算分");
    // The description counts all points but quotes only the last, so the order of the list
    // matters.
    const std::vector<motion::CurvePoint> points { { 0, 90 }, { kMarchFifth, 98.5 } };
    EXPECT_EQ(CurveText::description(points, "%"), "2 次成功查询，最新 98.50 %");
    EXPECT_EQ(CurveText::date(points.front()), "1970-01-01");
    EXPECT_EQ(CurveText::date(points.back()), "2024-03-05");
}

TEST(CurveTiming, RevealGrowsWithThePointsUpToOneSecond)
{
    // The results fit 520 ms plus 12 for each point: 10 points give 640, and 40 give exactly the
    // limit of 1000.
    EXPECT_EQ(CurveText::revealMs(1), 532);
    EXPECT_EQ(CurveText::revealMs(10), 640);
    EXPECT_EQ(CurveText::revealMs(40), 1000);
    EXPECT_EQ(CurveText::revealMs(400), 1000);
}

TEST(CurveTiming, SliderValuesSelectWholeIndices)
{
    // Fractions are cut, and results are held within 0 to 5 for six points. A NaN has no defined
    // conversion to an integer, so it needs its own answer, 0.
    EXPECT_EQ(CurveText::selectedIndex(2.9, 6), 2);
    EXPECT_EQ(CurveText::selectedIndex(-0.5, 6), 0);
    EXPECT_EQ(CurveText::selectedIndex(9, 6), 5);
    EXPECT_EQ(CurveText::selectedIndex(std::numeric_limits<double>::quiet_NaN(), 6), 0);
}

} // namespace
} // namespace design
