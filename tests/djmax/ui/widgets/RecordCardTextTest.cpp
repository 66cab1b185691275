/*
 * Checks the record card's text formatting and its compact limit as plain functions, without
 * building a scene.
 */
#include "djmax/ui/widgets/RecordCardText.h"

#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <string>

namespace djmax::ui {
namespace {

TEST(RecordCardText, FormatsWithTheAppsRounding)
{
    EXPECT_EQ(RecordCardText::rate(100), "100.00%");
    EXPECT_EQ(RecordCardText::rate(99.87), "99.87%");
    EXPECT_EQ(RecordCardText::djPower(12.345), "12.35 DJP");
    // Two decimals are kept even when the last is zero, while a missing value gives a bare dash
    // without the unit.
    EXPECT_EQ(RecordCardText::djPower(123.4), "123.40 DJP");
    EXPECT_EQ(RecordCardText::djPower(std::nullopt), "—");
    EXPECT_EQ(RecordCardText::title(std::nullopt, 42), "曲目 42");
    EXPECT_EQ(RecordCardText::title(std::string("Airwave"), 42), "Airwave");
}

TEST(RecordCardText, IsCompactOnlyBelow160Dp)
{
    EXPECT_TRUE(RecordCardText::compact(159.99));
    EXPECT_FALSE(RecordCardText::compact(160));
    EXPECT_FALSE(RecordCardText::compact(400));
    // NaN is not below 160, so a width that is not a number counts as wide.
    EXPECT_FALSE(RecordCardText::compact(std::numeric_limits<double>::quiet_NaN()));
}

} // namespace
} // namespace djmax::ui
